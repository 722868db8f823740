<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a percentage: the number, then the percent sign</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln resultado. Con F3 se pasa a la siguiente coincidencia de la página.</numerusform>
            <numerusform>%Ln resultados. Con F3 se pasa a la siguiente coincidencia de la página.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Buscando... %Ln encontrado</numerusform>
            <numerusform>Buscando... %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Detenido: %Ln resultado.</numerusform>
            <numerusform>Detenido: %Ln resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>¿Abrir %Ln elemento a la vez?</numerusform>
            <numerusform>¿Abrir %Ln elementos a la vez?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>¿Mover a la papelera %Ln elemento?</numerusform>
            <numerusform>¿Mover a la papelera %Ln elementos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>Se ordenó %Ln ícono.</numerusform>
            <numerusform>Se ordenaron %Ln íconos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separa los nombres del nombre automático de un Farseek («Documentos, Imágenes»).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::autostart</name>
    <message>
        <source>No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la sesión no puede iniciar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
