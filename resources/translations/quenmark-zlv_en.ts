<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>The file is not a Quenmark Zelvane settings export.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Could not read &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Show the version.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>The folder to search does not exist: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Invalid regular expression in the name: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Invalid regular expression in the content: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Invalid regular expression in the metadata: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Invalid list of extensions: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>The minimum size is larger than the maximum.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>The start date is after the end date.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Show this help on the options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Show the help, including Qt&apos;s general options.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Missing value after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>Unexpected value after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Open the settings.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Hide the fences and icons, or show them again.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quit Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Bring the fences above the windows, or send them back (to assign to a desktop shortcut).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Export all the settings to a file.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Import exported settings.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Desktop icon organizer.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>The saved settings could not be read or set aside; they are left as they are and will not be overwritten. Quenmark Zelvane starts from scratch.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>The saved settings were damaged and have been set aside; Quenmark Zelvane starts from scratch.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Quit Quenmark Zelvane to export or import from the command line.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Could not import: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Settings imported. They take effect the next time Quenmark Zelvane starts.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Could not export: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>There is no graphical session: Quenmark Zelvane runs on the user&apos;s desktop, not from a remote connection (SSH) or a script.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>it is not a regular file but a pipe, a socket or a device</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Background opacity:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Title color:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Title text color:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Color brightness:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Color saturation:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Outline:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Show a thin outline</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Icon names:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>On several lines</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>On one line</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Hidden (shown on hover)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tint icons:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>No tint</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>With a color</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatic, from the wallpaper</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Tint color:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Tint strength:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neon colors with glow</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Icon size:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Interface font</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Title font:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Title Font</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Same as general</translation>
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
        <translation>Pick a color from the screen</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Choose a Color</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Times Used</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Before Import</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Show Fences and Icons</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hide Fences and Icons</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Quit %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Could not save the settings: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Before Restore</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>This desktop does not offer global shortcuts to applications. In its keyboard settings, assign a shortcut to the command &quot;%1 --peek&quot;.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>New Fence</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Delete Folder Portal</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Delete the folder portal &quot;%1&quot;?
The folder and its files stay as they are; no file is deleted.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Delete Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Delete the Farseek &quot;%1&quot;?
The files it shows stay in their folders; no file is deleted.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Delete Fence</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Delete the fence &quot;%1&quot;?
Its icons go back to the desktop; no file is deleted.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>The names of these items are not valid text, and the program cannot act on them without risking touching another file: %1
Rename them with a tool that works with the bytes of the name, such as a terminal.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Could Not Open</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Could not open &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Permanently delete &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Permanently delete the selected items (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>This action does not go through the trash and cannot be undone.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Untrusted Launcher</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>The launcher &quot;%1&quot; is not marked as trusted.
Run it only if you know where it comes from.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Trust and Run</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Could Not Rename</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>The name &quot;%1&quot; is not valid.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Pictures and Media</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Peek: bring the fences to the front</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Nothing was imported, because a snapshot of the current configuration could not be saved first in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Nothing was restored, because a snapshot of the current layout could not be saved first in &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Right-click the desktop to open the %1 menu</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane Settings…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quit Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>The Quenmark Zelvane settings are locked</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Sort Loose Icons</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Tidy Up Desktop with Rules</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Show Fences and Icons</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hide Fences and Icons</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 Desktop</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Wallpaper…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 Desktop Menu…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Create Fence Here</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Create Folder Portal…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Folder the Portal Will Show</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Create Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Appearance of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Changes show at once. Whatever is set to &quot;Same as general&quot; follows the general settings.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>All Same as General</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Rename Separator</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Remove Separator</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Remove from Fence</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>There are no files of this kind in the chosen folders.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Searching…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Rename Fence</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>The Quenmark Zelvane settings are locked</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sort By</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>View As</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Use General Setting</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Always Visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible on Hover</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Fence Appearance…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Unroll</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Roll Up</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Search…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Lock Fence</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclude from Quick-Hide</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisible Until Hovered</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Delete Fence</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Delete This Tab</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Allow Entering Subfolders</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Back to Portal Folder</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>What the Farseek Shows…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Add Separator</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Move to Screen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>On All Pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Detach This Tab</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>The selection in &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>The folder portal &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>The files of the Farseek &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>The files and folders of the fence &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>The name &quot;%1&quot; is not valid.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>An item named &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Could not rename &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Could not move to the trash: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Could not delete: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Could not replace &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Moving to the desktop…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copying to the desktop…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>There Were Problems</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>File Already Exists</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>An item named &quot;%1&quot; already exists on the desktop.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>What do you want to do?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Do the same for the other conflicts</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Not Possible</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>A folder cannot be moved into itself: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>its name is not valid text, and copying it by that name could copy another file</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>&quot;%1&quot; was not copied: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>the destination folder no longer exists</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>changed while it was being moved; the original was left untouched</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>&quot;%1&quot; was copied, but the original was left where it was: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>&quot;%1&quot; was copied, but the original could not be deleted: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>&quot;%1&quot; stayed where it was: it changed or was added while the move ran</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Welcome to Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane arranges the desktop icons in fences: titled areas that can be moved, rolled up and hidden. First, choose your language.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>The Icons of %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>From now on, Quenmark Zelvane draws all the desktop icons, inside and outside the fences. If %1 keeps showing its own, they will appear twice.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Create the suggested fences and tidy up the desktop</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Suggested Fences</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane can create four fences, Folders, Documents, Pictures and Media, and Programs, and place what is already on the desktop in them. New files will go to their fence automatically.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Start Quenmark Zelvane with the session</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>All Set</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• To create a fence, right-click and drag on the desktop.
• Double-clicking the title rolls the fence up.
• Double-clicking an empty spot on the desktop hides and shows the fences and icons.
• The settings are in the desktop menu and in the system tray icon.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• To create a fence, right-click and drag on the desktop.
• Double-clicking the title rolls the fence up.
• Double-clicking an empty spot on the desktop hides and shows the fences and icons.
• The settings are in the desktop menu, and they also open when you start Quenmark Zelvane again from the applications.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Start of the Manual</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Search the manual…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>&quot;%1&quot; was not found in the manual.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln result. Press F3 to go to the next match on the page.</numerusform>
            <numerusform>%Ln results. Press F3 to go to the next match on the page.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Open With…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclude from Quick-Hide</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>The flags of the language chooser come from the &quot;flags&quot; collection of the &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; project, in the public domain. The Esperanto flag is Quenmark Zelvane&apos;s own drawing, published under the &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; license (public domain).</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Open Wallpaper Image</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Display Settings</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Show KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Open Terminal</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Show Desktop in Files</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Next Wallpaper Image</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Desktop and Wallpaper</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Wallpaper…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Lock Screen</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Show Logout Screen</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Enter Edit Mode</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Add or Manage Widgets…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Activities…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Done, I Changed It</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Hide the icons of %1 while Quenmark Zelvane is running</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane draws all the desktop icons. Those of %1 come back by themselves when Quenmark Zelvane quits.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 shows its own icons beneath Quenmark Zelvane: they will appear twice.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>This desktop draws no icons of its own: nothing needs to change.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 shows its own icons beneath Quenmark Zelvane. It is best to hide them so that they do not appear twice.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Hide the Icons of %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>The icons of %1 are hidden: Quenmark Zelvane replaces them.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Show the Icons of %1 Again</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Could not find out whether %1 shows its own icons.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Could not make the change: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Search Files</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Search Criteria</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (wildcards):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>One or more extensions separated by commas, with wildcards if needed. They add to the name filter.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text inside the file…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadata:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Author, title, camera, artist…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Searches what the file says about itself: author and title of documents and PDFs, camera and date of photos, artist and album of music. Not case-sensitive.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Search in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>between</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Search subfolders</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Include folders</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Also shows the folders whose name matches. Does not apply when searching by content, size, extension or metadata.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Use regular expressions (name, content and metadata)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Ready</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln result found.</numerusform>
            <numerusform>%Ln results found.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>There is nothing to search: this fence is empty.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Searching…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Searching… %Ln found</numerusform>
            <numerusform>Searching… %Ln found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Stopped: %Ln result.</numerusform>
            <numerusform>Stopped: %Ln results.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Open %Ln item at once?</numerusform>
            <numerusform>Open %Ln items at once?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Open With…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copy Name</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Move &quot;%1&quot; to the trash?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Move %Ln item to the trash?</numerusform>
            <numerusform>Move %Ln items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>More options</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Fences</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Hiding</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quit Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Desktop icon organizer for Linux. Quenmark ecosystem.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programs and launchers</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>The general appearance of the fences and of the desktop icons. Each fence can change it from its menu, &quot;Fence Appearance…&quot;.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Colors, Fonts and Icons</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Darken the title bar slightly</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Blur the background behind fences</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Blur depends on the compositor: it works on KDE Plasma; on Hyprland it is turned on with a rule for &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmented</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Show each tab&apos;s color even when it is not active</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>To create tabs, drag a fence by its title and drop it on the title of another.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Chameleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Blend the icons into the background and show them sharply as the mouse comes near</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Resting visibility:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane settings (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Export and Import</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>A single file with all the settings: fences, layouts, rules and appearance. Use it to set up the same on several PCs.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Central Settings</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Load at startup from:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>If the file has changed since the last time (for example, in a shared network folder), Quenmark Zelvane imports it at startup.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Deployment Templates</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Locked: fixed fences and locked settings</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexible: fixed fences, free settings</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Free: nothing locked</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Lock the settings (fences cannot be created, changed or deleted)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Export Settings</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Import Settings</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>The current settings will be replaced (they are saved as a snapshot first). Continue?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Apply &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Start Quenmark Zelvane with the session</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Open Welcome Wizard</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 Desktop Icons</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Title Bar</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Always Visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible on Hover</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Fence titles:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Without a title, a fence is moved by dragging its background. Each fence can have its own setting from its menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Rolled-Up Fences</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Double-clicking the title rolls the fence up to its title alone.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>On hover</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>When the title is clicked</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>When the mouse rests on it</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Unroll temporarily:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Snapping When Moving and Resizing</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Snap to other fences and to the screen edges</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>icon sizes</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Snap to a grid of</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Desktop Pages</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Use several pages of fences</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Number of pages:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Edge delay:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>To change pages, drag an empty spot of the desktop with the left button to the left or right edge of the screen and wait a moment; you can also choose the page in the desktop menu, &quot;Pages&quot;. Each fence chooses its page from its menu; it can be on all of them.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>To create a fence, right-click and drag on the desktop, or choose &quot;Create Fence Here&quot; in the desktop menu.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Very large</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Huge</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Icon size:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Quick-Hide</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Double-clicking an empty spot on the desktop hides and shows the fences and icons</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Hide only the fences and leave the loose icons visible</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>To keep a fence or an icon always visible, choose &quot;Exclude from Quick-Hide&quot; in its menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Auto-Hide</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Hide fences and icons after:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Show them again when the computer is used again</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Peek</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Brings the fences above the open windows. To go back, use the same shortcut, Esc or a click on an empty spot.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Toggle: press once to bring them, again to send them back</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>While held down</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Activate Shortcut</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>The shortcut is registered with the desktop, which may ask you to confirm it the first time.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>This desktop does not offer global shortcuts to applications. In its keyboard settings, assign a shortcut to the command &quot;%1 --peek&quot;.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ The desktop registered another key combination for Peek: &quot;%1&quot;. You can change it in the desktop&apos;s settings, on the %2 page.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ The desktop already uses this key combination for &quot;%1&quot;: Peek will not respond to it. Choose another.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>A snapshot saves the fences, their contents, their positions on each combination of monitors, and the rules. When you restore one, the current layout is saved first, in case you want to go back.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Save Snapshot…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restore &quot;%1&quot;? The current layout is saved as a snapshot first.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Delete the snapshot &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Is of type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Has extension</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Name matches</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modified less than (days) ago</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modified more than (days) ago</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Larger than (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Smaller than (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Target contains</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Everything else</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(any file)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Each new file on the desktop goes to the fence of the first rule it meets, from top to bottom. &quot;Everything else&quot; receives what meets none; it is best kept last.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Apply the rules to new files</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Fence</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Tidy Up Desktop Now</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Create a fence first: rules send files to fences.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>invoice*; *.tmp</translation>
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
        <translation>Save an automatic snapshot every day (the last %L1 are kept)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln icon was sorted.</numerusform>
            <numerusform>%Ln icons were sorted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>On GNOME, Quenmark Zelvane works through its GNOME Shell extension, which starts it by itself. Turn it on with:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>The graphics platform &quot;%1&quot; is not supported.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>This session&apos;s Wayland compositor does not offer the layer-shell protocol (zwlr_layer_shell_v1) and is not GNOME Shell, so Quenmark Zelvane cannot place its fences below the windows.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>the file %1 could not be read or set aside; it is not overwritten</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Create Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>What the Farseek Shows</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: a kind of space wormhole!… It shows, without moving or copying them, the files of one kind that are in any folder of your home folder.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>What It Shows</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Files of these categories:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Files of these formats:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Search for a format</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Counting the files in your home folder…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Where It Looks</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In my whole home folder</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Only in these folders:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Include hidden folders and files</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Include other disks mounted inside my home folder</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Folders to skip:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Show at most:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Folder to Search</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>The folder must be inside your home folder.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Files found in your home folder: %1</translation>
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
        <translation>Not available: Quenmark Zelvane runs inside the build environment, which the session cannot start.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>Not needed on GNOME: while it is turned on, its GNOME Shell extension starts Quenmark Zelvane at every login.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane could not start</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>It closed several times in a row right after it opened, so it will not open again by itself. The log %1 shows why. To try again, open it from the applications menu.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>The program &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>No installed program can show the trash.</translation>
    </message>
</context>
</TS>
