<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>La dosiero ne estas elportita agordaro de Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Ne eblis skribi “%1”: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Ne eblis legi “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Montri la version.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>La serĉa dosierujo ne ekzistas: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Nevalida regula esprimo en la nomo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Nevalida regula esprimo en la enhavo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Nevalida regula esprimo en la metadatumoj: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Nevalida listo de sufiksoj: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La minimuma grando estas pli granda ol la maksimuma.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La komenca dato estas post la fina.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uzo: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opcioj]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opcioj:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentoj:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Montri ĉi tiun helpon pri la opcioj.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Montri la helpon, kun la ĝeneralaj opcioj de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Montri la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Nekonata opcio: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Nekonataj opcioj: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Mankas valoro post “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” ne akceptas valoron.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Malfermi la agordojn.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Kaŝi aŭ remontri la barilojn kaj la ikonojn.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Fermi Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Alporti la barilojn super la fenestrojn, aŭ redoni ilin (por ligi al klavkombino de la labortablo).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Elporti la tutan agordaron al dosiero.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>dosiero</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Enporti elportitan agordaron.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizilo de labortablaj ikonoj.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>La konservitan agordaron oni povis nek legi nek flankenmeti; ĝi restas kiel ĝi estas kaj ne estas anstataŭigita. Quenmark Zelvane rekomencas de nulo.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>La konservita agordaro estis difektita kaj estis flankenmetita; Quenmark Zelvane rekomencas de nulo.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Fermu Quenmark Zelvane por elporti aŭ enporti el la komandlinio.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Ne eblis enporti: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Agordaro enportita. Ĝi validos kiam Quenmark Zelvane venontfoje malfermiĝos.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Ne eblis elporti: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Ne estas grafika seanco: Quenmark Zelvane malfermiĝas sur la labortablo de la uzanto, ne el fora konekto (SSH) nek el skripto.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>ne estas ordinara dosiero, sed dukto, kontaktingo aŭ aparato</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>estas dosierujo</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>la enhavo ne estas JSON-objekto</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Fona koloro:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opakeco de la fono:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Koloro de la titolo:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Koloro de la titola teksto:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intenso de la koloro:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturo de la koloro:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Konturo:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Montri maldikan konturon</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomoj de la ikonoj:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>En pluraj linioj</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>En unu linio</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Kaŝitaj (videblaj kiam la muso pasas)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Nuancigi la ikonojn:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sen nuancigo</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Per unu koloro</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Aŭtomate, laŭ la fonbildo</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Koloro de la nuancigo:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Forto de la nuancigo:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neono:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonaj koloroj, kun brilo</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grando de la ikonoj:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Tiu de la fasado</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Tiparo de la titolo:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Tiparo de la titolo</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Same kiel la ĝenerala</translation>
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
        <translation>Preni koloron de la ekrano</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Elekti koloron</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Permane</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Dato de ŝanĝo</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grando</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Foje uzita</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Antaŭ enporto</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Montri barilojn kaj ikonojn</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Kaŝi barilojn kaj ikonojn</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Agordoj…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Ĉesigi %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Ne eblis konservi la agordaron: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Antaŭ restaŭro</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Ĉi tiu labortablo ne proponas tutsistemajn klavkombinojn al la aplikaĵoj. En ĝiaj klavaraj agordoj, ligu klavkombinon al la komando “%1 --peek”.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nova barilo</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sen titolo</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Forigi la dosierujan portalon</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la dosierujan portalon “%1”?
La dosierujo kaj ĝiaj dosieroj restas kiel ili estas; neniu dosiero estas forigita.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Forigi la Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la Farseek “%1”?
La dosieroj, kiujn ĝi montras, restas en siaj dosierujoj; neniu dosiero estas forigita.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Forigi la barilon</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la barilon “%1”?
Ĝiaj ikonoj revenas al la labortablo; neniu dosiero estas forigita.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>La nomo de ĉi tiuj eroj ne estas valida teksto, kaj la programo ne povas agi sur ili sen risko tuŝi alian dosieron: %1
Alinomu ilin per ilo, kiu laboras kun la bajtoj de la nomo, ekzemple terminalo.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Ne eblis malfermi</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Ne eblis malfermi “%1”.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Ĉu forigi “%1” definitive?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Ĉu forigi la elektitajn erojn (%1) definitive?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Ĉi tiu ago ne trapasas la rubujon kaj ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Nefidinda lanĉilo</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>La lanĉilo “%1” ne estas markita kiel fidinda.
Rulu ĝin nur se vi scias, de kie ĝi venas.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Fidi kaj ruli</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Ne eblis</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Rubujo</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Ne eblis alinomi</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>La nomo “%1” ne estas valida.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dosierujoj</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumentoj</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Bildoj kaj plurmedio</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programoj</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Rapida rigardo: alporti la barilojn antaŭen</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Nenio estis importita, ĉar ne eblis antaŭe konservi momentfoton de la nuna agordaro en “%1”: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Nenio estis restaŭrita, ĉar ne eblis antaŭe konservi momentfoton de la nuna aranĝo en “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Dekstre alklaku la labortablon por malfermi la menuon de %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Agordi Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Ĉesigi Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La agordaro de Quenmark Zelvane estas ŝlosita</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Ordigi la liberajn ikonojn</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Ordigi la labortablon laŭ la reguloj</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Paĝoj</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Paĝo %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Aldoni paĝon</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Montri barilojn kaj ikonojn</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Kaŝi barilojn kaj ikonojn</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Labortablo de %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fonbildo…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Labortabla menuo de %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Krei barilon ĉi tie</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Krei dosierujan portalon…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Dosierujo, kiun la portalo montros</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Krei Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aspekto de “%1”</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>La ŝanĝoj tuj videblas. Kio estas markita kiel “Same kiel la ĝenerala” sekvas la ĝeneralan agordon.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Ĉio same kiel la ĝenerala</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Alinomi apartigilon</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Apartigilo</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Teksto:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Forigi apartigilon</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Elpreni el la barilo</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualigi</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Ne estas dosieroj de ĉi tiu tipo en la elektitaj dosierujoj.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Serĉante…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Alinomi la barilon</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La agordaro de Quenmark Zelvane estas ŝlosita</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordigi laŭ</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Vidi kiel</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ikonoj</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Uzi la ĝeneralan agordon</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Ĉiam videbla</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Videbla kiam la muso pasas</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Kaŝita</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aspekto de la barilo…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Malfaldi</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Faldi</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Serĉi…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Ŝlosi la barilon</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Ekskluzivi el rapida kaŝado</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Nevidebla ĝis la muso pasas</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Forigi la barilon</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Forigi ĉi tiun langeton</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permesi eniri la subdosierujojn</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Reiri al la dosierujo de la portalo</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Malfermi la dosierujon</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Kion la Farseek montras…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualigi</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Aldoni apartigilon</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Movi al la ekrano</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>En ĉiuj paĝoj</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Paĝo %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Paĝo</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Apartigi ĉi tiun langeton</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sen titolo</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La elektitaĵo en “%1” (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>La dosieruja portalo “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>La dosieroj de la Farseek “%1”</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>La dosieroj kaj dosierujoj de la barilo “%1”</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>La nomo “%1” ne estas valida.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Jam ekzistas ero nomata “%1”.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Ne eblis alinomi “%1”.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Ne eblis krei la dosierujon “%1”.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Ne eblis movi al la rubujo: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Ne eblis forigi: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Ne eblis anstataŭigi “%1”.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Movante al la labortablo…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Kopiante al la labortablo…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Okazis problemoj</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>La dosiero jam ekzistas</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Jam ekzistas ero nomata “%1” sur la labortablo.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Kion vi volas fari?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Konservi ambaŭ</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Anstataŭigi</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Preterlasi</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fari same por la aliaj konfliktoj</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Ne eblas</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Ne eblas meti dosierujon en ĝin mem: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>ĝia nomo ne estas valida teksto, kaj kopii ĝin per tiu nomo povus kopii alian dosieron</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>“%1” ne estis kopiita: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>la cela dosierujo ne plu ekzistas</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>ŝanĝiĝis dum la movado; la originalo restis netuŝita</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>“%1” estis kopiita, sed la originalo restis kie ĝi estis: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>“%1” estis kopiita, sed ne eblis forigi la originalon: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>“%1” restis kie ĝi estis: ĝi ŝanĝiĝis aŭ aldoniĝis dum la movado</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Bonvenon</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Bonvenon al Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane ordigas la labortablajn ikonojn en barilojn: titolitajn zonojn, kiujn oni povas movi, faldi kaj kaŝi. Unue elektu vian lingvon.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>La ikonoj de %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>De nun Quenmark Zelvane desegnas ĉiujn labortablajn ikonojn, en kaj ekster la bariloj. Se %1 daŭre montras siajn proprajn, ili aperos duoble.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Krei la proponitajn barilojn kaj ordigi la labortablon</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Proponitaj bariloj</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane povas krei kvar barilojn, Dosierujoj, Dokumentoj, Bildoj kaj plurmedio, kaj Programoj, kaj meti en ilin tion, kio jam estas sur la labortablo. Novaj dosieroj aŭtomate iros al sia barilo.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Lanĉi Quenmark Zelvane kune kun la seanco</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Ĉio pretas</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Por krei barilon, dekstre alklaku kaj trenu sur la labortablo.
• Duobla alklako sur la titolo faldas la barilon.
• Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj la ikonojn.
• La agordoj troviĝas en la labortabla menuo kaj ĉe la ikono en la sistempleto.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Sekva</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Por krei barilon, dekstre alklaku kaj trenu sur la labortablo.
• Duobla alklako sur la titolo faldas la barilon.
• Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj la ikonojn.
• La agordoj troviĝas en la labortabla menuo, kaj ili ankaŭ malfermiĝas kiam vi denove lanĉas Quenmark Zelvane el la aplikaĵoj.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Antaŭen</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Komenco de la manlibro</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Serĉi en la manlibro…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Enhavo</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Rezultoj</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>“%1” ne troviĝis en la manlibro.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln rezulto. Per F3 vi iras al la sekva trafo en la paĝo.</numerusform>
            <numerusform>%Ln rezultoj. Per F3 vi iras al la sekva trafo en la paĝo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Malfermi per…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Alinomi</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Movi al la rubujo</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Ekskluzivi el rapida kaŝado</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Montri en la dosierujo</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Ecoj</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Alglui</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>La flagoj de la lingvoelektilo venas el la kolekto “flags” de la projekto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, en la publika havaĵo. Tiu de Esperanto estas propra desegnaĵo de Quenmark Zelvane, publikigita laŭ la permesilo &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (publika havaĵo).</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermi</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Malfermi la fonbildon de la labortablo</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Agordoj de la ekrano</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Montri KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Malfermi terminalon</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Montri la labortablon en Dosieroj</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Sekva fonbildo de la labortablo</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Labortablo kaj fonbildo</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fonbildo…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Ŝlosi la ekranon</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Montri la elsalutan ekranon</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Eniri la redaktan reĝimon</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Aldoni aŭ administri fenestraĵojn…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Aktivecoj…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Farite, mi ŝanĝis ĝin</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Kaŝi la ikonojn de %1 dum Quenmark Zelvane estas malfermita</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane desegnas ĉiujn labortablajn ikonojn. Tiuj de %1 revenas mem kiam Quenmark Zelvane fermiĝas.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 montras siajn proprajn ikonojn sub Quenmark Zelvane: ili aperos duoble.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Ĉi tiu labortablo ne desegnas proprajn ikonojn: nenion necesas ŝanĝi.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 montras siajn proprajn ikonojn sub Quenmark Zelvane. Prefere kaŝu ilin, por ke ili ne aperu duoble.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Kaŝi la ikonojn de %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>La ikonoj de %1 estas kaŝitaj: Quenmark Zelvane anstataŭas ilin.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Remontri la ikonojn de %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Ne eblis kontroli, ĉu %1 montras siajn proprajn ikonojn.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Ne eblis fari la ŝanĝon: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Serĉi dosierojn</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Serĉokriterioj</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nomo (ĵokeroj):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Sufiksoj:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Unu aŭ pluraj sufiksoj apartigitaj per komoj, kun ĵokeroj se necese. Ili aldoniĝas al la nomfiltrilo.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Enhavo:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Teksto en la dosiero…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadatumoj:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Aŭtoro, titolo, fotilo, artisto…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Serĉas en tio, kion la dosiero diras pri si mem: aŭtoro kaj titolo de dokumentoj kaj PDF-oj, fotilo kaj dato de fotoj, artisto kaj albumo de muziko. Ne distingas usklecon.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Serĉi en:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Grando:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>senlima</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtoj</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Ŝanĝita:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>inter</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Serĉi en subdosierujoj</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Inkluzivi kaŝitajn dosierojn</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Inkluzivi dosierujojn</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Montras ankaŭ la dosierujojn, kies nomo kongruas. Ne validas por serĉo laŭ enhavo, grando, sufikso aŭ metadatumoj.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Uzi regulan esprimon (nomo, enhavo kaj metadatumoj)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Haltigi</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Vojo</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grando</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Ŝanĝita</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Farite</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln rezulto trovita.</numerusform>
            <numerusform>%Ln rezultoj trovitaj.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Estas nenio por traserĉi: ĉi tiu barilo estas malplena.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Serĉante…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Serĉante… %Ln trovita</numerusform>
            <numerusform>Serĉante… %Ln trovitaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Haltigita: %Ln rezulto.</numerusform>
            <numerusform>Haltigita: %Ln rezultoj.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Malfermi</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Ĉu malfermi %Ln eron samtempe?</numerusform>
            <numerusform>Ĉu malfermi %Ln erojn samtempe?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Malfermi per…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Montri en la dosierujo</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Kopii la vojon</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Kopii la nomon</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Movi al la rubujo</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Alinomi</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Ecoj</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Ĉu movi “%1” al la rubujo?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Ĉu movi %Ln eron al la rubujo?</numerusform>
            <numerusform>Ĉu movi %Ln erojn al la rubujo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Pliaj opcioj</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ĝenerala</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Bariloj</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspekto</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Kaŝado</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Reguloj</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Aranĝoj</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Disvastigo</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ikonoj</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Pri</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Ĉesigi Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Organizilo de labortablaj ikonoj por Linux. Ekosistemo Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dosierujoj</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumentoj</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Bildoj</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Aŭdio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Arĥivoj</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programoj kaj lanĉiloj</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Aliaj</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>La ĝenerala aspekto de la bariloj kaj de la labortablaj ikonoj. Ĉiu barilo povas ŝanĝi ĝin per sia menuo, “Aspekto de la barilo…”.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Koloroj, tiparoj kaj ikonoj</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Iom malheligi la titolbreton</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Malklarigi la fonon malantaŭ la bariloj</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>La malklarigo dependas de la kompostilo: ĝi funkcias en KDE Plasma; en Hyprland ĝi ŝaltiĝas per regulo por “%1”.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Langetoj</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klasikaj</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Rondigitaj</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentitaj</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Substrekitaj</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stilo:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Montri la koloron de ĉiu langeto eĉ kiam ĝi ne estas aktiva</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Por krei langetojn, trenu barilon je ĝia titolo kaj demetu ĝin sur la titolon de alia.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Kameleono</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Kunfandi la ikonojn kun la fono kaj montri ilin akraj kiam la muso alproksimiĝas</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Videbleco en ripozo:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Agordaro de Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Elporti kaj enporti</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Unu sola dosiero kun la tuta agordaro: bariloj, aranĝoj, reguloj kaj aspekto. Utila por instali la saman agordaron en pluraj komputiloj.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Elporti…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Enporti…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Centra agordaro</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(neniu)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Elekti…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Ŝargi ĉe lanĉo el:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Se la dosiero ŝanĝiĝis ekde la lasta fojo (ekzemple en komunigita retdosierujo), Quenmark Zelvane enportas ĝin ĉe lanĉo.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Disvastigaj ŝablonoj</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Ŝlosita: fiksaj bariloj kaj ŝlosita agordaro</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Fleksebla: fiksaj bariloj, libera agordaro</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libera: nenio ŝlosita</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apliki</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Ŝlosado</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Ŝlosi la agordaron (ne eblas krei, ŝanĝi nek forigi barilojn)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Elporti la agordaron</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Elporti</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Enporti agordaron</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Enporti</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La nuna agordaro estos anstataŭigita (antaŭe ĝi estas konservita kiel momentfoto). Ĉu daŭrigi?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Ĉu apliki “%1”?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Lanĉo</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Lanĉi Quenmark Zelvane kune kun la seanco</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Malfermi la bonvenan asistanton</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Labortablaj ikonoj de %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titolbreto</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Ĉiam videbla</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Videbla kiam la muso pasas</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Kaŝita</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titolo de la bariloj:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sen titolo, oni movas la barilon trenante ĝian fonon. Ĉiu barilo povas havi propran agordon per sia menuo.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Falditaj bariloj</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Duobla alklako sur la titolo faldas la barilon, ĝis restas nur la titolo.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Kiam la muso pasas</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Alklakante la titolon</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Kiam la muso haltas super ĝi</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Provizore malfaldi:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Atendo:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Alĝustigo dum movado kaj regrandigo</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Alĝustigi al la aliaj bariloj kaj al la randoj de la ekrano</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>rastrumeroj</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>ikongrandoj</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Interspaco:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Alĝustigi al krado de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Labortablaj paĝoj</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Uzi plurajn paĝojn de bariloj</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Nombro de paĝoj:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Atendo ĉe la rando:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Por ŝanĝi la paĝon, trenu malplenan lokon de la labortablo per la maldekstra butono ĝis la maldekstra aŭ dekstra rando de la ekrano kaj atendu momenton; vi ankaŭ povas elekti ĝin en la labortabla menuo, “Paĝoj”. Ĉiu barilo elektas sian paĝon per sia menuo; ĝi povas esti en ĉiuj.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Por krei barilon, dekstre alklaku kaj trenu sur la labortablo, aŭ elektu “Krei barilon ĉi tie” en la labortabla menuo.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Malgranda</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Meza</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Granda</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Tre granda</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Grandega</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grando de la ikonoj:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Rapida kaŝado</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj la ikonojn</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Kaŝi nur la barilojn kaj lasi la liberajn ikonojn videblaj</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Por ke barilo aŭ ikono restu ĉiam videbla, elektu “Ekskluzivi el rapida kaŝado” en ĝia menuo.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Aŭtomata kaŝado</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Neniam</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Kaŝi barilojn kaj ikonojn post:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Remontri ilin kiam la komputilo denove estas uzata</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Rapida rigardo</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Alportas la barilojn super la malfermitajn fenestrojn. Por reveni, uzu la saman klavkombinon, Esc aŭ alklakon sur malplena loko.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Klavkombino:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Baskuli: unufoje alportas, alifoje redonas</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Dum la klavo estas premata</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Reĝimo:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Aktivigi la klavkombinon</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>La klavkombino estas registrita ĉe la labortablo, kiu eble petos vin konfirmi ĝin la unuan fojon.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Ĉi tiu labortablo ne proponas tutsistemajn klavkombinojn al la aplikaĵoj. En ĝiaj klavaraj agordoj, ligu klavkombinon al la komando “%1 --peek”.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ La labortablo registris alian kombinon por la Rapida rigardo: “%1”. Ĝi ŝanĝeblas en la agordoj de la labortablo, en la paĝo de %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ La labortablo jam uzas ĉi tiun kombinon por “%1”: la Rapida rigardo ne reagos al ĝi. Elektu alian.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Momentfoto konservas la barilojn, ilian enhavon, iliajn poziciojn en ĉiu kombino de ekranoj kaj la regulojn. Kiam vi restaŭras unu, la nuna aranĝo estas antaŭe konservita, se vi volos reveni.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Konservi momentfoton…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaŭri</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Momentfoto</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Ĉu restaŭri “%1”? La nuna aranĝo estas antaŭe konservita kiel momentfoto.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Ĉu forigi la momentfoton “%1”?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sen titolo)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Estas de la tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Havas la sufikson</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>La nomo kongruas kun</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Ŝanĝita antaŭ malpli ol (tagoj)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Ŝanĝita antaŭ pli ol (tagoj)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pli granda ol (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Malpli granda ol (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La celo enhavas</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Ĉio alia</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(ajna dosiero)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Ĉiu nova dosiero de la labortablo iras al la barilo de la unua regulo, kiun ĝi plenumas, de supre malsupren. “Ĉio alia” ricevas tion, kio plenumas neniun; prefere lasu ĝin la lasta.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Apliki la regulojn al novaj dosieroj</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Kondiĉo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valoro</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Barilo</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Supren</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Malsupren</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Ordigi la labortablon nun</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Unue kreu barilon: la reguloj sendas dosierojn al bariloj.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>fakturo*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>Konservi aŭtomatan momentfoton ĉiutage (la lastaj %L1 estas konservataj)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln ikono ordigita.</numerusform>
            <numerusform>%Ln ikonoj ordigitaj.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>En GNOME, Quenmark Zelvane funkcias per sia etendaĵo de GNOME Shell, kiu mem malfermas ĝin. Aktivigu ĝin per:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>La grafika platformo “%1” ne estas subtenata.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>La Wayland-kompostilo de ĉi tiu seanco ne proponas la protokolon layer-shell (zwlr_layer_shell_v1) kaj ne estas GNOME Shell, do Quenmark Zelvane ne povas meti siajn barilojn sub la fenestrojn.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>la dosieron %1 oni povis nek legi nek flankenmeti; ĝi ne estas anstataŭigita</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Krei Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Kion la Farseek montras</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: ia spaca vermtruo!… Ĝi montras, sen movi aŭ kopii ilin, la dosierojn de iu tipo, kiuj troviĝas en iu ajn dosierujo de via hejma dosierujo.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Kion ĝi montras</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Dosieroj de ĉi tiuj kategorioj:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Dosieroj de ĉi tiuj formatoj:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Serĉi formaton</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Nombrante la dosierojn de via hejma dosierujo…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Kie ĝi serĉas</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>En mia tuta hejma dosierujo</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Nur en ĉi tiuj dosierujoj:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Aldoni…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Inkluzivi la kaŝitajn dosierujojn kaj dosierojn</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Inkluzivi aliajn diskojn surmetitajn en mia hejma dosierujo</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Ĉiuj</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Dosierujoj ne trairataj:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Montri maksimume:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Krei</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Dosierujo kie serĉi</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>La dosierujo devas esti en via hejma dosierujo.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Dosieroj trovitaj en via hejma dosierujo: %1</translation>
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
        <translation>Ne disponebla: Quenmark Zelvane ruliĝas en la kompila medio, kiun la seanco ne povas lanĉi.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>En GNOME ne necesas: dum ĝi estas aktiva, ĝia etendaĵo de GNOME Shell lanĉas Quenmark Zelvane je ĉiu ensaluto.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane ne povis malfermiĝi</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Ĝi fermiĝis plurfoje sinsekve tuj post malfermiĝo, do ĝi ne plu malfermiĝos per si mem. La protokolo %1 montras kial. Por reprovi, malfermu ĝin el la aplikaĵa menuo.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>La programo “%1” ne troviĝis.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Neniu instalita programo scipovas montri la rubujon.</translation>
    </message>
</context>
</TS>
