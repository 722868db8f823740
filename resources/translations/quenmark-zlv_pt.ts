<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>O arquivo não é uma configuração exportada do Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Não foi possível gravar “%1”: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Não foi possível ler “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Mostrar a versão.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>A pasta da pesquisa não existe: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expressão regular inválida no nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expressão regular inválida no conteúdo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expressão regular inválida nos metadados: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Lista de extensões inválida: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>O tamanho mínimo é maior que o máximo.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>A data inicial é posterior à final.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostrar esta ajuda das opções.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostrar a ajuda, com as opções gerais do Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opção desconhecida: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” não aceita valor.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Abrir as configurações.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Ocultar ou mostrar de novo as cercas e os ícones.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Fechar o Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Trazer as cercas para cima das janelas, ou devolvê-las (para associar a um atalho da área de trabalho).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Exportar a configuração completa para um arquivo.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importar uma configuração exportada.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizador de ícones da área de trabalho.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>A configuração salva não pôde ser lida nem posta de lado; ela fica como está e não é sobrescrita. O Quenmark Zelvane começa do zero.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>A configuração salva estava danificada e foi posta de lado; o Quenmark Zelvane começa do zero.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Feche o Quenmark Zelvane para exportar ou importar pela linha de comando.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Não foi possível importar: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Configuração importada. Ela será aplicada na próxima vez que o Quenmark Zelvane for aberto.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Não foi possível exportar: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Não há uma sessão gráfica: o Quenmark Zelvane abre na área de trabalho do usuário, não a partir de uma conexão remota (SSH) nem de um script.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>não é um arquivo comum, e sim um pipe, um socket ou um dispositivo</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>o conteúdo não é um objeto JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Cor do fundo:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacidade do fundo:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Cor do título:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Cor do texto do título:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intensidade da cor:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturação da cor:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Mostrar um contorno fino</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomes dos ícones:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Em várias linhas</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Em uma linha</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Ocultos (aparecem ao passar o mouse)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tingir os ícones:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sem tingimento</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Com uma cor</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automático, conforme o papel de parede</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Cor do tingimento:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Força do tingimento:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Cores neon, com brilho</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Tamanho dos ícones:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>A da interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Fonte do título:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Fonte do título</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Igual ao geral</translation>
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
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Escolher uma cor</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Vezes usado</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Antes de importar</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostrar cercas e ícones</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Ocultar cercas e ícones</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Não foi possível salvar a configuração: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Antes de restaurar</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Esta área de trabalho não oferece atalhos globais aos aplicativos. Nas configurações de teclado dela, associe um atalho ao comando “%1 --peek”.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nova cerca</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Excluir o portal de pasta</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Excluir o portal de pasta “%1”?
A pasta e os arquivos dela ficam como estão; nenhum arquivo é apagado.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Excluir o Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Excluir o Farseek “%1”?
Os arquivos que ele mostra continuam nas pastas deles; nenhum arquivo é apagado.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Excluir a cerca</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Excluir a cerca “%1”?
Os ícones dela voltam para a área de trabalho; nenhum arquivo é apagado.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>O nome destes itens não é um texto válido, e o programa não pode agir sobre eles sem correr o risco de mexer em outro arquivo: %1
Renomeie-os com uma ferramenta que trabalhe com os bytes do nome, como um terminal.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Não foi possível abrir “%1”.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Excluir permanentemente “%1”?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Excluir permanentemente os itens selecionados (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Esta ação não passa pela lixeira e não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Lançador não confiável</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>O lançador “%1” não está marcado como confiável.
Execute-o somente se souber de onde ele vem.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Confiar e executar</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Não foi possível</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>O nome “%1” não é válido.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Imagens e multimídia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Olhada rápida: trazer as cercas para a frente</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Nada foi importado, porque não foi possível salvar antes um instantâneo da configuração atual em “%1”: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Nada foi restaurado, porque não foi possível salvar antes um instantâneo do layout atual em “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Clique com o botão direito na área de trabalho para abrir o menu do %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Configurar o Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Sair do Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>A configuração do Quenmark Zelvane está bloqueada</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Organizar os ícones soltos</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Organizar a área de trabalho com as regras</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Adicionar uma página</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostrar cercas e ícones</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Ocultar cercas e ícones</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Área de trabalho do %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Papel de parede…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu da área de trabalho do %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Criar cerca aqui</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Criar um portal de pasta…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Pasta que o portal vai mostrar</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Criar um Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aparência de “%1”</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>As mudanças aparecem na hora. O que estiver marcado como “Igual ao geral” segue a configuração geral.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tudo igual ao geral</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Renomear separador</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Remover separador</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Tirar da cerca</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Não há arquivos deste tipo nas pastas escolhidas.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Procurando…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Renomear a cerca</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>A configuração do Quenmark Zelvane está bloqueada</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Exibir como</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Usar o ajuste geral</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visível ao passar o mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aparência da cerca…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Bloquear a cerca</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Excluir da ocultação rápida</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisível até passar o mouse</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Excluir a cerca</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Excluir esta aba</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permitir entrar nas subpastas</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Voltar à pasta do portal</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>O que o Farseek mostra…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Adicionar um separador</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Mover para a tela</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Em todas as páginas</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Separar esta aba</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>A seleção em “%1” (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>O portal de pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Os arquivos do Farseek “%1”</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Os arquivos e pastas da cerca “%1”</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>O nome “%1” não é válido.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Já existe um item chamado “%1”.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Não foi possível renomear “%1”.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Não foi possível criar a pasta “%1”.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Não foi possível mover para a lixeira: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Não foi possível excluir: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Não foi possível substituir “%1”.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Movendo para a área de trabalho…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copiando para a área de trabalho…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Houve problemas</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Já existe um item chamado “%1” na área de trabalho.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fazer o mesmo com os outros conflitos</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Não é possível</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Não é possível levar uma pasta para dentro de si mesma: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>o nome dele não é um texto válido, e copiá-lo por esse nome poderia copiar outro arquivo</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>“%1” não foi copiado: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>a pasta de destino já não existe</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>mudou enquanto era movido; o original não foi tocado</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>“%1” foi copiado, mas o original ficou onde estava: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>“%1” foi copiado, mas não foi possível apagar o original: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>“%1” ficou onde estava: mudou ou foi adicionado enquanto era movido</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Bem-vindo ao Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>O Quenmark Zelvane organiza os ícones da área de trabalho em cercas: áreas com título que podem ser movidas, recolhidas e ocultadas. Primeiro, escolha o seu idioma.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Os ícones do %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>A partir de agora, o Quenmark Zelvane desenha todos os ícones da área de trabalho, dentro e fora das cercas. Se o %1 continuar mostrando os dele, eles aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Criar as cercas sugeridas e organizar a área de trabalho</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Cercas sugeridas</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>O Quenmark Zelvane pode criar quatro cercas, Pastas, Documentos, Imagens e multimídia, e Programas, e colocar nelas o que já está na área de trabalho. Os arquivos novos irão para a cerca deles automaticamente.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Iniciar o Quenmark Zelvane junto com a sessão</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Para criar uma cerca, clique com o botão direito e arraste sobre a área de trabalho.
• Um clique duplo no título recolhe a cerca.
• Um clique duplo em um espaço vazio da área de trabalho oculta e mostra de novo as cercas e os ícones.
• As configurações estão no menu da área de trabalho e no ícone da bandeja do sistema.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Para criar uma cerca, clique com o botão direito e arraste sobre a área de trabalho.
• Um clique duplo no título recolhe a cerca.
• Um clique duplo em um espaço vazio da área de trabalho oculta e mostra de novo as cercas e os ícones.
• As configurações estão no menu da área de trabalho e também se abrem ao iniciar o Quenmark Zelvane de novo pelos aplicativos.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Início do manual</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Procurar no manual…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>“%1” não foi encontrado no manual.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln resultado. Com F3 você passa para a próxima ocorrência na página.</numerusform>
            <numerusform>%Ln resultados. Com F3 você passa para a próxima ocorrência na página.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Abrir com…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Excluir da ocultação rápida</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>As bandeiras do seletor de idioma são da coleção “flags” do projeto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de domínio público. A do esperanto é um desenho próprio do Quenmark Zelvane, publicado sob a licença &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (domínio público).</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Abrir imagem do papel de parede</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Configurações da tela</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Mostrar o KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Abrir terminal</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Mostrar a área de trabalho no Arquivos</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Próxima imagem do papel de parede</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Área de trabalho e papel de parede</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Papel de parede…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Mostrar tela de encerramento de sessão</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Entrar no modo de edição</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Adicionar ou gerenciar widgets…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Atividades…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Pronto, já mudei</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Ocultar os ícones do %1 enquanto o Quenmark Zelvane estiver aberto</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>O Quenmark Zelvane desenha todos os ícones da área de trabalho. Os do %1 voltam sozinhos quando o Quenmark Zelvane é fechado.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>O %1 mostra os próprios ícones por baixo do Quenmark Zelvane: eles aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Esta área de trabalho não desenha ícones próprios: não é preciso mudar nada.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>O %1 mostra os próprios ícones por baixo do Quenmark Zelvane. É melhor ocultá-los para que não apareçam duas vezes.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Ocultar os ícones do %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>Os ícones do %1 estão ocultos: o Quenmark Zelvane os substitui.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Mostrar de novo os ícones do %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Não foi possível verificar se o %1 mostra os próprios ícones.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Não foi possível fazer a mudança: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Procurar arquivos</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critérios de pesquisa</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (curingas):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensões:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Uma ou várias extensões separadas por vírgulas, com curingas se for preciso. Elas se somam ao filtro do nome.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texto dentro do arquivo…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadados:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, título, câmera, artista…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Procura no que o arquivo diz de si mesmo: autor e título de documentos e PDF, câmera e data das fotos, artista e álbum das músicas. Não diferencia maiúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Procurar em subpastas</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Incluir arquivos ocultos</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Incluir pastas</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Também mostra as pastas cujo nome corresponda. Não se aplica ao procurar por conteúdo, tamanho, extensão ou metadados.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usar expressão regular (nome, conteúdo e metadados)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultado encontrado.</numerusform>
            <numerusform>%Ln resultados encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Não há nada onde procurar: esta cerca está vazia.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Procurando…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Procurando… %Ln encontrado</numerusform>
            <numerusform>Procurando… %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Interrompido: %Ln resultado.</numerusform>
            <numerusform>Interrompido: %Ln resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Abrir %Ln item de uma vez?</numerusform>
            <numerusform>Abrir %Ln itens de uma vez?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Abrir com…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Mais opções</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Cercas</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Ocultação</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Implantação</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Sair do Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Organizador de ícones da área de trabalho para Linux. Ecossistema Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programas e lançadores</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>A aparência geral das cercas e dos ícones da área de trabalho. Cada cerca pode mudá-la pelo próprio menu, em “Aparência da cerca…”.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Cores, fontes e ícones</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Escurecer um pouco a barra de título</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Desfocar o fundo atrás das cercas</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>O desfoque depende do compositor: funciona no KDE Plasma; no Hyprland, é ativado com uma regra para “%1”.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Clássicas</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arredondadas</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentadas</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Sublinhadas</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Mostrar a cor de cada aba mesmo quando não estiver ativa</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Para criar abas, arraste uma cerca pelo título e solte-a sobre o título de outra.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Camaleão</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fundir os ícones com o fundo e mostrá-los nítidos ao aproximar o mouse</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilidade em repouso:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Configuração do Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exportar e importar</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Um único arquivo com toda a configuração: cercas, layouts, regras e aparência. Serve para instalar a mesma configuração em vários computadores.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configuração central</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Carregar ao iniciar a partir de:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Se o arquivo mudou desde a última vez (por exemplo, em uma pasta compartilhada da rede), o Quenmark Zelvane o importa ao iniciar.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modelos de implantação</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Bloqueada: cercas fixas e configuração bloqueada</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexível: cercas fixas, configuração livre</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Livre: nada bloqueado</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Bloquear a configuração (não é possível criar, alterar nem excluir cercas)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Exportar a configuração</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importar uma configuração</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>A configuração atual será substituída (antes, ela é salva como instantâneo). Continuar?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Aplicar “%1”?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Iniciar o Quenmark Zelvane junto com a sessão</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Abrir o assistente de boas-vindas</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Ícones da área de trabalho do %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visível ao passar o mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Título das cercas:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sem título, a cerca é movida arrastando o fundo dela. Cada cerca pode ter o próprio ajuste pelo menu dela.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Cercas recolhidas</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Um clique duplo no título recolhe a cerca até deixar só o título.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Ao passar o mouse</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Ao clicar no título</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Ao parar o mouse em cima</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Expandir temporariamente:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Espera:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Ajuste ao mover e redimensionar</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Alinhar com as outras cercas e com as bordas da tela</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>tamanhos de ícone</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Ajustar a uma grade de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Páginas da área de trabalho</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Usar várias páginas de cercas</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Quantidade de páginas:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Espera na borda:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Para mudar de página, arraste um espaço vazio da área de trabalho com o botão esquerdo até a borda esquerda ou direita da tela e espere um momento; você também pode escolhê-la no menu da área de trabalho, em “Páginas”. Cada cerca escolhe a sua página pelo próprio menu; ela pode estar em todas.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Para criar uma cerca, clique com o botão direito e arraste sobre a área de trabalho, ou escolha “Criar cerca aqui” no menu da área de trabalho.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Tamanho dos ícones:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Ocultação rápida</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Clique duplo em um espaço vazio da área de trabalho oculta e mostra de novo as cercas e os ícones</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Ocultar só as cercas e deixar visíveis os ícones soltos</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Para que uma cerca ou um ícone fique sempre visível, escolha “Excluir da ocultação rápida” no menu dele.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Ocultação automática</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Ocultar cercas e ícones após:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Mostrá-los de novo ao voltar a usar o computador</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Olhada rápida</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Traz as cercas para cima das janelas abertas. Para voltar, use o mesmo atalho, Esc ou um clique em um espaço vazio.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Alternar: uma vez traz, outra vez devolve</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Enquanto estiver pressionado</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Ativar o atalho</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>O atalho é registrado na área de trabalho, que pode pedir que você o confirme na primeira vez.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Esta área de trabalho não oferece atalhos globais aos aplicativos. Nas configurações de teclado dela, associe um atalho ao comando “%1 --peek”.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ A área de trabalho registrou outra combinação para a Olhada rápida: “%1”. Ela pode ser mudada nas configurações da área de trabalho, na página do %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ A área de trabalho já usa esta combinação para “%1”: a Olhada rápida não vai responder a ela. Escolha outra.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Um instantâneo guarda as cercas, o conteúdo delas, as posições em cada combinação de monitores e as regras. Ao restaurar um, o layout atual é salvo antes, caso você queira voltar.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Salvar um instantâneo…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restaurar “%1”? O layout atual é salvo antes como instantâneo.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Excluir o instantâneo “%1”?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>É do tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Tem a extensão</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>O nome corresponde a</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modificado há menos de (dias)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modificado há mais de (dias)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Maior que (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Menor que (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>O destino contém</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Todo o resto</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(qualquer arquivo)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Cada arquivo novo da área de trabalho vai para a cerca da primeira regra que ele cumpre, de cima para baixo. “Todo o resto” recebe o que não cumpre nenhuma; é melhor deixá-la por último.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Aplicar as regras aos arquivos novos</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Organizar a área de trabalho agora</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Primeiro crie uma cerca: as regras mandam arquivos para cercas.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>fatura*; *.tmp</translation>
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
        <translation>Salvar um instantâneo automático por dia (os últimos %L1 são mantidos)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln ícone foi organizado.</numerusform>
            <numerusform>%Ln ícones foram organizados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>No GNOME, o Quenmark Zelvane funciona por meio da sua extensão do GNOME Shell, que o abre sozinha. Ative-a com:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>A plataforma gráfica “%1” não é suportada.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>O compositor Wayland desta sessão não oferece o protocolo layer-shell (zwlr_layer_shell_v1) nem é o GNOME Shell, então o Quenmark Zelvane não pode colocar suas cercas abaixo das janelas.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>o arquivo %1 não pôde ser lido nem posto de lado; ele não é sobrescrito</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Criar um Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>O que o Farseek mostra</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: uma espécie de buraco de minhoca espacial!… Mostra, sem movê-los nem copiá-los, os arquivos de um tipo que estão em qualquer pasta da sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>O que mostra</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Arquivos destas categorias:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Arquivos destes formatos:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Procurar um formato</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Contando os arquivos da sua pasta pessoal…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Onde procura</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Em toda a minha pasta pessoal</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Só nestas pastas:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Incluir as pastas e os arquivos ocultos</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Incluir outros discos montados dentro da minha pasta pessoal</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Pastas que não são percorridas:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Mostrar no máximo:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Pasta onde procurar</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>A pasta precisa estar dentro da sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Arquivos encontrados na sua pasta pessoal: %1</translation>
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
        <translation>Indisponível: o Quenmark Zelvane está rodando dentro do ambiente de compilação, que a sessão não consegue iniciar.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>No GNOME não é necessário: enquanto estiver ativada, sua extensão do GNOME Shell inicia o Quenmark Zelvane a cada início de sessão.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Não foi possível abrir o Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Ele fechou várias vezes seguidas logo depois de abrir, então não vai abrir sozinho de novo. O registro %1 mostra o motivo. Para tentar de novo, abra-o pelo menu de aplicativos.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>O programa “%1” não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Nenhum programa instalado sabe mostrar a lixeira.</translation>
    </message>
</context>
</TS>
