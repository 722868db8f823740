<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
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
</context>
<context>
    <name>zv</name>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Cli</name>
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
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar</source>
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
        <source>Nueva carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegar</source>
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
        <source>No se pudo crear el enlace «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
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
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>إغلاق</translation>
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
</context>
<context>
    <name>zv::Snapshots</name>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zv::commandline</name>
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
</context>
<context>
    <name>zv::startup</name>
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
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
