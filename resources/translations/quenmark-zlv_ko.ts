<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>이 파일은 Quenmark Zelvane에서 내보낸 설정이 아닙니다.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>검색할 폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>이름의 정규 표현식이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>내용의 정규 표현식이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>메타데이터의 정규 표현식이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>확장자 목록이 잘못되었습니다: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>최소 크기가 최대 크기보다 큽니다.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>시작 날짜가 종료 날짜보다 늦습니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>인수:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt 일반 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>알 수 없는 옵션: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>&quot;%1&quot; 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>&quot;%1&quot;은(는) 값을 받지 않습니다.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>설정을 엽니다.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>펜스와 아이콘을 숨기거나 다시 표시합니다.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane를 종료합니다.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>펜스를 창 위로 가져오거나 되돌립니다(바탕 화면 단축키에 지정하는 용도).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>전체 설정을 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>내보낸 설정을 가져옵니다.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>바탕 화면 아이콘 정리 도구.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>저장된 설정을 읽을 수도, 옮겨 둘 수도 없습니다. 그대로 두고 덮어쓰지 않습니다. Quenmark Zelvane를 처음 상태로 시작합니다.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>저장된 설정이 손상되어 다른 곳으로 옮겨 두었습니다. Quenmark Zelvane를 처음 상태로 시작합니다.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>명령줄에서 내보내거나 가져오려면 Quenmark Zelvane를 종료하십시오.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>설정을 가져왔습니다. 다음에 Quenmark Zelvane를 열 때 적용됩니다.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>내보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>그래픽 세션이 없습니다. Quenmark Zelvane는 사용자의 바탕 화면에서 실행되며, 원격 연결(SSH)이나 스크립트에서는 실행할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>일반 파일이 아니라 파이프, 소켓 또는 장치입니다</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>내용이 JSON 객체가 아닙니다</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>배경 불투명도:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>제목 색:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>제목 글자 색:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>색 밝기:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>색 채도:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>윤곽선:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>얇은 윤곽선 표시</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>아이콘 이름:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>여러 줄로</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>한 줄로</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>숨김(마우스를 올리면 표시)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>아이콘 색조:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>색조 없음</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>지정한 색으로</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>자동(배경 화면에 맞춤)</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>색조 색:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>색조 강도:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>네온:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>빛나는 네온 색</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1픽셀</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>아이콘 크기:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>인터페이스 글꼴</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>제목 글꼴:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>제목 글꼴</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>일반 설정과 같음</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a percentage: the number, then the percent sign</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>zv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>화면에서 색 가져오기</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>사용 횟수</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>가져오기 전</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>펜스와 아이콘 표시</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>펜스와 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>설정을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>복원하기 전</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>이 데스크톱 환경은 응용 프로그램에 전역 단축키를 제공하지 않습니다. 키보드 설정에서 &quot;%1 --peek&quot; 명령에 단축키를 지정하십시오.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>새 펜스</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>폴더 포털 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>폴더 포털 &quot;%1&quot;을(를) 삭제하시겠습니까?
폴더와 그 안의 파일은 그대로 남습니다. 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Farseek &quot;%1&quot;을(를) 삭제하시겠습니까?
표시되던 파일은 원래 폴더에 그대로 남습니다. 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>펜스 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>펜스 &quot;%1&quot;을(를) 삭제하시겠습니까?
펜스의 아이콘은 바탕 화면으로 돌아갑니다. 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>다음 항목의 이름은 올바른 텍스트가 아니어서, 다른 파일을 건드릴 위험 없이 작업할 수 없습니다: %1
터미널처럼 이름의 바이트를 직접 다루는 도구로 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구히 삭제</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>&quot;%1&quot;을(를) 영구히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>선택한 항목(%1개)을 영구히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>이 작업은 휴지통을 거치지 않으며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>신뢰할 수 없는 실행기</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>실행기 &quot;%1&quot;은(는) 신뢰할 수 있는 것으로 표시되어 있지 않습니다.
출처를 아는 경우에만 실행하십시오.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>신뢰하고 실행</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>이름을 바꿀 수 없음</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>이름 &quot;%1&quot;은(는) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>이미지와 멀티미디어</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>빠른 보기: 펜스를 맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>아무것도 가져오지 않았습니다. 먼저 현재 설정의 스냅샷을 &quot;%1&quot;에 저장할 수 없었습니다: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>아무것도 복원하지 않았습니다. 먼저 현재 레이아웃의 스냅샷을 &quot;%1&quot;에 저장할 수 없었습니다: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>바탕 화면을 마우스 오른쪽 단추로 클릭하면 %1 메뉴가 열립니다</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane 설정…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane 종료</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane 설정이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>펜스 밖 아이콘 정렬</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>규칙으로 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>페이지 %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>펜스와 아이콘 표시</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>펜스와 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 바탕 화면</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>배경 화면…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 바탕 화면 메뉴…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>여기에 펜스 만들기</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>폴더 포털 만들기…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>포털에 표시할 폴더</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Farseek 만들기…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>&quot;%1&quot; 모양</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>변경 사항은 바로 적용됩니다. &quot;일반 설정과 같음&quot;으로 둔 항목은 일반 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>모두 일반 설정과 같게</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>구분선 이름 바꾸기</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>구분선 제거</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>펜스에서 꺼내기</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>선택한 폴더에 이 종류의 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>검색 중…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>펜스 이름 바꾸기</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane 설정이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>보기 방식</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>일반 설정 사용</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>마우스를 올리면 표시</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>펜스 모양…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>검색…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>펜스 잠그기</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>빠른 숨기기에서 제외</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>마우스를 올릴 때까지 투명</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>펜스 삭제</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>이 탭 삭제</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>하위 폴더로 들어가기 허용</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>포털 폴더로 돌아가기</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Farseek에 표시할 내용…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>구분선 추가</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>화면으로 이동</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>모든 페이지</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>페이지 %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>이 탭 분리</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>&quot;%1&quot;에서 선택한 항목(%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>폴더 포털 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Farseek &quot;%1&quot;의 파일</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>펜스 &quot;%1&quot;의 파일과 폴더</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>이름 &quot;%1&quot;은(는) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>&quot;%1&quot;(이)라는 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>&quot;%1&quot;의 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>폴더 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>휴지통으로 보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>&quot;%1&quot;을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>바탕 화면으로 이동하는 중…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>바탕 화면으로 복사하는 중…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>파일이 이미 있음</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>바탕 화면에 &quot;%1&quot;(이)라는 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>나머지 충돌에도 똑같이 적용</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>할 수 없음</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>폴더를 자기 자신 안으로 옮길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>이름이 올바른 텍스트가 아니어서, 그 이름으로 복사하면 다른 파일이 복사될 수 있습니다</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>&quot;%1&quot;을(를) 복사하지 않았습니다: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>대상 폴더가 더 이상 없습니다</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>이동하는 동안 변경되었습니다. 원본은 건드리지 않았습니다</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>&quot;%1&quot;을(를) 복사했지만 원본은 원래 위치에 그대로 두었습니다: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>&quot;%1&quot;을(를) 복사했지만 원본을 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>&quot;%1&quot;은(는) 원래 위치에 남았습니다: 이동하는 동안 변경되거나 추가되었습니다</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Quenmark Zelvane에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane는 바탕 화면의 아이콘을 펜스로 정리합니다. 펜스는 제목이 있는 영역으로, 옮기고 접고 숨길 수 있습니다. 먼저 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1의 아이콘</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>이제부터 Quenmark Zelvane가 펜스 안팎의 모든 바탕 화면 아이콘을 그립니다. %1이(가) 계속 자체 아이콘을 표시하면 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>추천 펜스를 만들고 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>추천 펜스</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane는 폴더, 문서, 이미지와 멀티미디어, 프로그램의 네 가지 펜스를 만들고 바탕 화면에 있는 항목을 그 안에 배치할 수 있습니다. 새 파일은 자동으로 해당 펜스에 들어갑니다.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>세션이 시작될 때 Quenmark Zelvane 시작</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>모두 준비되었습니다</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• 펜스를 만들려면 바탕 화면에서 마우스 오른쪽 단추를 누른 채 드래그하십시오.
• 제목을 두 번 클릭하면 펜스가 접힙니다.
• 바탕 화면의 빈 곳을 두 번 클릭하면 펜스와 아이콘을 숨기거나 다시 표시합니다.
• 설정은 바탕 화면 메뉴와 시스템 트레이 아이콘에 있습니다.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• 펜스를 만들려면 바탕 화면에서 마우스 오른쪽 단추를 누른 채 드래그하십시오.
• 제목을 두 번 클릭하면 펜스가 접힙니다.
• 바탕 화면의 빈 곳을 두 번 클릭하면 펜스와 아이콘을 숨기거나 다시 표시합니다.
• 설정은 바탕 화면 메뉴에 있으며, 응용 프로그램에서 Quenmark Zelvane를 다시 실행해도 열립니다.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>설명서 처음</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>설명서 검색…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>설명서에서 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>결과 %Ln개. F3 키를 누르면 페이지에서 다음 일치 항목으로 이동합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>다른 프로그램으로 열기…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구히 삭제</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>빠른 숨기기에서 제외</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>언어 선택기의 국기는 &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; 프로젝트의 &quot;flags&quot; 모음에서 가져온 것으로, 퍼블릭 도메인입니다. 에스페란토 깃발은 Quenmark Zelvane가 직접 그린 것으로, &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; 라이선스(퍼블릭 도메인)로 공개되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>바탕 화면 배경 그림 열기</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner 표시</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>터미널 열기</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>파일 관리자에서 바탕 화면 보기</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>다음 바탕 화면 배경 그림</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>바탕 화면과 배경 화면</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>배경 화면…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>로그아웃 화면 표시</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>편집 모드 진입</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>위젯 추가 및 관리…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>활동…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>완료, 변경했습니다</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Quenmark Zelvane가 실행되는 동안 %1 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane가 모든 바탕 화면 아이콘을 그립니다. %1 아이콘은 Quenmark Zelvane를 종료하면 저절로 돌아옵니다.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1이(가) Quenmark Zelvane 아래에 자체 아이콘을 표시하고 있습니다. 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>이 데스크톱 환경은 자체 아이콘을 그리지 않습니다. 아무것도 바꿀 필요가 없습니다.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1이(가) Quenmark Zelvane 아래에 자체 아이콘을 표시하고 있습니다. 아이콘이 두 번 보이지 않도록 숨기는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>%1 아이콘이 숨겨져 있습니다. Quenmark Zelvane가 대신 표시합니다.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 아이콘 다시 표시</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1이(가) 자체 아이콘을 표시하는지 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>변경할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>이름(와일드카드):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  사진_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>쉼표로 구분한 하나 이상의 확장자이며, 필요하면 와일드카드를 쓸 수 있습니다. 이름 필터에 더해 적용됩니다.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>파일 안의 텍스트...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>메타데이터:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>만든 이, 제목, 카메라, 아티스트...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>파일이 자신에 대해 담고 있는 정보에서 검색합니다. 문서와 PDF의 만든 이와 제목, 사진의 카메라와 날짜, 음악의 아티스트와 앨범입니다. 대소문자를 구분하지 않습니다.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>검색 위치:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>하위 폴더 검색</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>숨김 파일 포함</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>폴더 포함</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>이름이 일치하는 폴더도 표시합니다. 내용, 크기, 확장자 또는 메타데이터로 검색할 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>정규 표현식 사용(이름, 내용, 메타데이터)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>준비됨</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>결과를 %Ln개 찾았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>검색할 항목이 없습니다. 이 펜스는 비어 있습니다.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>검색 중...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>검색 중... %Ln개 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>중지됨: 결과 %Ln개.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>항목 %Ln개를 한꺼번에 여시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>다른 프로그램으로 열기…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구히 삭제</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>&quot;%1&quot;을(를) 휴지통으로 이동하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>항목 %Ln개를 휴지통으로 이동하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>추가 옵션</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>펜스</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>배포</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane 종료</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Linux용 바탕 화면 아이콘 정리 도구. Quenmark 생태계의 일부입니다.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>프로그램과 실행기</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>펜스와 바탕 화면 아이콘의 전체 모양입니다. 각 펜스는 메뉴의 &quot;펜스 모양…&quot;에서 따로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>색, 글꼴, 아이콘</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>제목 표시줄을 약간 어둡게</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>펜스 뒤의 배경 흐리게</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>흐림 효과는 컴포지터에 따라 다릅니다. KDE Plasma에서는 동작하며, Hyprland에서는 &quot;%1&quot;에 대한 규칙으로 켭니다.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>둥근 모서리</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>활성화되지 않은 탭도 각 탭의 색 표시</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>탭을 만들려면 펜스의 제목을 끌어서 다른 펜스의 제목 위에 놓으십시오.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>카멜레온</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>아이콘을 배경에 녹아들게 하고, 마우스가 가까이 오면 선명하게 표시</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>평소 보이는 정도:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane 설정(*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>내보내기 및 가져오기</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>펜스, 레이아웃, 규칙, 모양 등 모든 설정을 담은 하나의 파일입니다. 여러 PC에 같은 설정을 설치할 때 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>중앙 설정</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>시작할 때 불러올 위치:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>지난번 이후 파일이 바뀌었으면(예: 네트워크 공유 폴더에 있는 경우) Quenmark Zelvane가 시작할 때 가져옵니다.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>배포 템플릿</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>잠김: 펜스 고정, 설정 잠금</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>유연: 펜스 고정, 설정 자유</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>자유: 잠금 없음</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>설정 잠그기(펜스를 만들거나 바꾸거나 삭제할 수 없음)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>현재 설정이 바뀝니다(그 전에 스냅샷으로 저장됩니다). 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>&quot;%1&quot;을(를) 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>세션이 시작될 때 Quenmark Zelvane 시작</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>시작 마법사 열기</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 바탕 화면 아이콘</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>제목 표시줄</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>마우스를 올리면 표시</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>펜스 제목:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>제목이 없으면 펜스의 배경을 끌어서 옮깁니다. 각 펜스는 메뉴에서 따로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>접힌 펜스</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>제목을 두 번 클릭하면 펜스가 제목만 남도록 접힙니다.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>마우스를 올리면</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>제목을 클릭하면</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>마우스를 위에 멈추면</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>임시로 펼치기:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>대기 시간:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>이동 및 크기 조절 시 맞춤</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>다른 펜스와 화면 가장자리에 맞추기</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>아이콘 크기</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>격자에 맞추기, 격자 크기</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>바탕 화면 페이지</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>펜스 페이지 여러 개 사용</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>페이지 수:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>가장자리 대기 시간:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>페이지를 바꾸려면 바탕 화면의 빈 곳을 마우스 왼쪽 단추로 화면의 왼쪽이나 오른쪽 가장자리까지 끌고 잠시 기다리십시오. 바탕 화면 메뉴의 &quot;페이지&quot;에서 선택할 수도 있습니다. 각 펜스는 메뉴에서 표시할 페이지를 고를 수 있으며, 모든 페이지에 표시할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>펜스를 만들려면 바탕 화면에서 마우스 오른쪽 단추를 누른 채 끌거나, 바탕 화면 메뉴에서 &quot;여기에 펜스 만들기&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>아주 크게</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1(%2픽셀)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>아이콘 크기:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>빠른 숨기기</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>바탕 화면의 빈 곳을 두 번 클릭하여 펜스와 아이콘을 숨기거나 다시 표시</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>펜스만 숨기고 펜스 밖 아이콘은 표시한 채로 두기</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>펜스나 아이콘을 항상 보이게 하려면 해당 메뉴에서 &quot;빠른 숨기기에서 제외&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>다음 시간 후 펜스와 아이콘 숨기기:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>컴퓨터를 다시 사용하면 다시 표시</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>펜스를 열려 있는 창 위로 가져옵니다. 되돌리려면 같은 단축키나 Esc 키를 누르거나 빈 곳을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>단축키:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>전환: 한 번 누르면 가져오고, 다시 누르면 되돌림</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>누르고 있는 동안</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>단축키 사용</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>단축키는 데스크톱 환경에 등록되며, 처음에는 확인을 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>이 데스크톱 환경은 응용 프로그램에 전역 단축키를 제공하지 않습니다. 키보드 설정에서 &quot;%1 --peek&quot; 명령에 단축키를 지정하십시오.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ 데스크톱 환경이 빠른 보기에 다른 키 조합 &quot;%1&quot;을(를) 등록했습니다. 데스크톱 설정의 &quot;%2&quot; 페이지에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ 데스크톱 환경이 이미 이 키 조합을 &quot;%1&quot;에 사용하고 있어 빠른 보기가 반응하지 않습니다. 다른 조합을 선택하십시오.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>스냅샷은 펜스, 펜스의 내용, 모니터 조합별 위치, 규칙을 저장합니다. 스냅샷을 복원할 때는 되돌아갈 수 있도록 현재 레이아웃을 먼저 저장합니다.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>스냅샷 저장…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>&quot;%1&quot;을(를) 복원하시겠습니까? 현재 레이아웃은 먼저 스냅샷으로 저장됩니다.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>스냅샷 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>종류가 다음과 같음</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>확장자가 다음과 같음</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>이름이 다음과 일치</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>수정 후 경과 일수가 다음보다 적음</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>수정 후 경과 일수가 다음보다 많음</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>크기가 다음보다 큼(KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>크기가 다음보다 작음(KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>링크 대상에 다음 포함</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>나머지 모두</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(모든 파일)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>바탕 화면의 새 파일은 위에서부터 차례로 처음 조건을 만족하는 규칙의 펜스로 들어갑니다. &quot;나머지 모두&quot;는 어느 규칙도 만족하지 않는 파일을 받으므로 마지막에 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>새 파일에 규칙 적용</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>펜스</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>지금 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>먼저 펜스를 만드십시오. 규칙은 파일을 펜스로 보냅니다.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>청구서*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source> px</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source> min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>하루에 한 번 자동 스냅샷 저장(최근 %L1개 보관)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>아이콘 %Ln개를 정리했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>GNOME에서 Quenmark Zelvane는 GNOME Shell 확장을 통해 동작하며, 확장이 자동으로 실행합니다. 다음 명령으로 확장을 켜십시오:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>그래픽 플랫폼 &quot;%1&quot;은(는) 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>이 세션의 Wayland 컴포지터는 layer-shell 프로토콜(zwlr_layer_shell_v1)을 제공하지 않고 GNOME Shell도 아니므로, Quenmark Zelvane이 펜스를 창 아래에 놓을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>파일 %1을(를) 읽을 수도, 옮겨 둘 수도 없습니다. 덮어쓰지 않습니다</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Farseek 만들기</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Farseek에 표시할 내용</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: 일종의 우주 웜홀입니다!… 홈 폴더 안 어느 폴더에 있든, 한 종류의 파일을 옮기거나 복사하지 않고 보여 줍니다.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>표시할 내용</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>다음 분류의 파일:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>다음 형식의 파일:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>형식 검색</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>홈 폴더의 파일을 세는 중…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>찾을 위치</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>홈 폴더 전체</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>다음 폴더에서만:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>숨김 폴더와 숨김 파일 포함</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>홈 폴더 안에 마운트된 다른 디스크 포함</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>건너뛸 폴더:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>최대 표시 개수:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>검색할 폴더</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>폴더는 홈 폴더 안에 있어야 합니다.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>홈 폴더에서 찾은 파일: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separa los nombres del nombre automático de un Farseek («Documentos, Imágenes»).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>zv::autostart</name>
    <message>
        <source>No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la sesión no puede iniciar.</source>
        <translation>사용할 수 없음: Quenmark Zelvane가 빌드 환경 안에서 실행 중이며, 세션은 이 환경을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>GNOME에서는 필요 없습니다. GNOME Shell 확장이 켜져 있는 동안 로그인할 때마다 확장이 Quenmark Zelvane를 실행합니다.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>열린 직후 여러 번 연속으로 종료되어 더 이상 자동으로 다시 열지 않습니다. 원인은 로그 %1에서 확인할 수 있습니다. 다시 시도하려면 응용 프로그램 메뉴에서 여십시오.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>프로그램 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>휴지통을 표시할 수 있는 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
</context>
</TS>
