<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>该文件不是从 Quenmark Zelvane 导出的配置。</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>搜索文件夹不存在：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>名称中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>内容中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>元数据中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>扩展名列表无效：%1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>最小大小大于最大大小。</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>开始日期晚于结束日期。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>显示选项帮助。</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>显示帮助，包括 Qt 的通用选项。</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>未知选项：“%1”。</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1”不接受值。</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>打开设置。</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>隐藏或重新显示围栏和图标。</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>退出 Quenmark Zelvane。</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>将围栏置于窗口之上，或将其送回（用于分配给桌面快捷键）。</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>将全部设置导出到文件。</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>导入已导出的设置。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>桌面图标整理工具。</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>无法读取也无法移走已保存的设置；它将保持原样，不会被覆盖。Quenmark Zelvane 将从头开始。
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>已保存的设置已损坏，已将其移走；Quenmark Zelvane 将从头开始。
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>请先关闭 Quenmark Zelvane，再从命令行导出或导入。</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>无法导入：%1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>设置已导入。将在下次打开 Quenmark Zelvane 时生效。</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>无法导出：%1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>没有图形会话：Quenmark Zelvane 需在用户的桌面中打开，不能通过远程连接（SSH）或脚本打开。</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>不是普通文件，而是管道、套接字或设备</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容不是 JSON 对象</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>背景不透明度：</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>标题颜色：</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>标题文字颜色：</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>颜色亮度：</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>颜色饱和度：</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>轮廓：</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>显示细轮廓</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>图标名称：</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>多行显示</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>单行显示</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>隐藏（鼠标悬停时显示）</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>图标着色：</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>不着色</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>使用指定颜色</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>自动，根据壁纸</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>着色颜色：</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>着色强度：</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>霓虹：</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>带光晕的霓虹色</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 像素</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>图标大小：</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>界面字体</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>标题字体：</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>标题字体</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>与常规设置相同</translation>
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
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>导入前</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>隐藏围栏和图标</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>恢复前</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>此桌面不向应用程序提供全局快捷键。请在桌面的键盘设置中，为命令“%1 --peek”分配一个快捷键。</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>新围栏</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>删除文件夹门户</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>要删除文件夹门户“%1”吗？
该文件夹及其中的文件保持不变；不会删除任何文件。</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>删除 Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>要删除 Farseek“%1”吗？
它显示的文件仍留在原来的文件夹中；不会删除任何文件。</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>删除围栏</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>要删除围栏“%1”吗？
其中的图标将回到桌面；不会删除任何文件。</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>这些项目的名称不是有效的文本，程序无法处理它们，否则可能误操作其他文件：%1
请使用能按字节处理文件名的工具（如终端）为它们重命名。</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>要永久删除“%1”吗？</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>要永久删除所选的项目（%1 个）吗？</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>此操作不经过回收站，且无法撤销。</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>不受信任的启动器</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>启动器“%1”未被标记为受信任。
请仅在您清楚其来源时运行它。</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>信任并运行</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名称“%1”无效。</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>图片和多媒体</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>速览：将围栏置于最前</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>未导入任何内容，因为无法先在“%1”中保存当前设置的快照：%2。</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>未恢复任何内容，因为无法先在“%1”中保存当前布局的快照：%2。</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>右键单击桌面可打开 %1 的菜单</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane 设置…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>退出 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane 的设置已锁定</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>排列零散图标</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>按规则整理桌面</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>隐藏围栏和图标</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 桌面</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁纸…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 桌面菜单…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>在此处创建围栏</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>创建文件夹门户…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>门户要显示的文件夹</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>创建 Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1”的外观</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>更改会立即生效。标为“与常规设置相同”的项目将跟随常规设置。</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>全部与常规设置相同</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>重命名分隔符</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>移除分隔符</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>移出围栏</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>所选文件夹中没有这种类型的文件。</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>正在搜索…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>重命名围栏</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane 的设置已锁定</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>查看方式</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>使用常规设置</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>鼠标悬停时可见</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>围栏外观…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>搜索…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>锁定围栏</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>不参与快速隐藏</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>鼠标悬停前不可见</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>删除围栏</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>删除此标签页</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>允许进入子文件夹</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>返回门户文件夹</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Farseek 显示的内容…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>添加分隔符</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>移到屏幕</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>分离此标签页</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1”中的所选项目（%2）</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>文件夹门户“%1”：%2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Farseek“%1”中的文件</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>围栏“%1”中的文件和文件夹</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名称“%1”无效。</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>已存在名为“%1”的项目。</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>无法重命名“%1”。</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>无法移到回收站：%1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>无法删除：%1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>无法替换“%1”。</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>正在移动到桌面…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>正在复制到桌面…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>桌面上已存在名为“%1”的项目。</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>您想要怎么做？</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>对其余冲突执行相同操作</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>无法执行</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>不能将文件夹移入其自身：%1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>其名称不是有效的文本，按该名称复制可能会复制到其他文件</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>未复制“%1”：%2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>目标文件夹已不存在</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>移动期间已更改；原文件未被改动</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>已复制“%1”，但原文件留在了原处：%2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>已复制“%1”，但无法删除原文件：%2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>“%1”留在了原处：它在移动期间被更改或添加</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>欢迎使用 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane 将桌面图标整理到围栏中：围栏是带标题的区域，可以移动、收起和隐藏。首先，请选择您的语言。</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 的图标</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>从现在起，Quenmark Zelvane 会绘制桌面上的所有图标，无论是否在围栏中。如果 %1 继续显示它自己的图标，图标将显示两次。</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>创建建议的围栏并整理桌面</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>建议的围栏</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane 可以创建四个围栏：文件夹、文档、图片和多媒体、程序，并将桌面上已有的内容放入其中。新文件会自动进入对应的围栏。</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>登录时启动 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• 要创建围栏，请在桌面上按住右键拖动。
• 双击标题可收起围栏。
• 双击桌面空白处可隐藏或重新显示围栏和图标。
• 设置位于桌面菜单和系统托盘图标中。</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• 要创建围栏，请在桌面上按住右键拖动。
• 双击标题可收起围栏。
• 双击桌面空白处可隐藏或重新显示围栏和图标。
• 设置位于桌面菜单中；从应用程序中再次启动 Quenmark Zelvane 也会打开设置。</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>手册首页</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>搜索手册…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>手册中未找到“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln 个结果。按 F3 跳到本页的下一个匹配处。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>不参与快速隐藏</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>语言选择器中的旗帜来自 &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; 项目的“flags”集合，属于公有领域。世界语的旗帜是 Quenmark Zelvane 自己绘制的，以 &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; 许可证发布（公有领域）。</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>打开桌面壁纸图片</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>显示 KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>打开终端</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>在文件管理器中显示桌面</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>下一张桌面壁纸</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>桌面和壁纸</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁纸…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>显示注销屏幕</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>进入编辑模式</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>添加或管理小部件…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>活动…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>好了，我已更改</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>在 Quenmark Zelvane 运行时隐藏 %1 的图标</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane 会绘制桌面上的所有图标。关闭 Quenmark Zelvane 后，%1 的图标会自动恢复。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 在 Quenmark Zelvane 下方显示它自己的图标：图标会显示两次。</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>此桌面不绘制自己的图标：无需更改任何设置。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 在 Quenmark Zelvane 下方显示它自己的图标。建议将其隐藏，以免图标显示两次。</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>隐藏 %1 的图标</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>%1 的图标已隐藏：由 Quenmark Zelvane 代替显示。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>重新显示 %1 的图标</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>无法查询 %1 是否显示它自己的图标。</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>无法完成更改：%1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>搜索条件</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>名称（通配符）：</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  照片_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>一个或多个扩展名，用逗号分隔，需要时可使用通配符。与名称筛选条件叠加使用。</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>文件中的文字…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>元数据：</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>作者、标题、相机、艺术家…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>搜索文件对自身的描述：文档和 PDF 的作者与标题、照片的相机与日期、音乐的艺术家与专辑。不区分大小写。</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>搜索位置：</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>介于</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>搜索子文件夹</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>包括隐藏文件</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>包括文件夹</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>同时显示名称匹配的文件夹。按内容、大小、扩展名或元数据搜索时不适用。</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>使用正则表达式（名称、内容和元数据）</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>就绪</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>找到 %Ln 个结果。</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>没有可搜索的内容：此围栏为空。</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>正在搜索…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>正在搜索… 已找到 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>已停止：%Ln 个结果。</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>要同时打开 %Ln 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>要将“%1”移到回收站吗？</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>要将 %Ln 个项目移到回收站吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>更多选项</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>围栏</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>退出 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>适用于 Linux 的桌面图标整理工具。Quenmark 生态系统的一员。</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>程序和启动器</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>围栏和桌面图标的总体外观。每个围栏都可以在其菜单的“围栏外观…”中单独更改。</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>颜色、字体和图标</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>稍微调暗标题栏</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>模糊围栏后面的背景</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>模糊效果取决于合成器：在 KDE Plasma 中可用；在 Hyprland 中需为“%1”添加一条规则来启用。</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>即使标签页未激活也显示其颜色</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>要创建标签页，请按住一个围栏的标题拖动，并将其放到另一个围栏的标题上。</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>变色龙</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>让图标融入背景，鼠标靠近时清晰显示</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>静止时的可见度：</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane 设置（*.%1.json *.zelvane.json）</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>导出和导入</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>一个包含全部设置的文件：围栏、布局、规则和外观。可用于在多台电脑上安装相同的设置。</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>集中设置</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>启动时从此处加载：</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>如果文件自上次以来发生了变化（例如位于网络共享文件夹中），Quenmark Zelvane 会在启动时导入它。</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>部署模板</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>锁定：围栏固定，设置锁定</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>灵活：围栏固定，设置可改</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>自由：不锁定任何内容</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>锁定设置（无法创建、更改或删除围栏）</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>当前设置将被替换（替换前会保存为快照）。要继续吗？</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>要应用“%1”吗？</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>登录时启动 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>打开欢迎向导</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 的桌面图标</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>鼠标悬停时可见</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>围栏标题：</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>没有标题时，可拖动围栏的背景来移动它。每个围栏都可以在其菜单中单独设置。</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>收起的围栏</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>双击标题可将围栏收起，只留下标题。</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>鼠标悬停时</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>单击标题时</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>鼠标在其上停留时</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>临时展开：</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>等待时间：</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>移动和调整大小时吸附</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>吸附到其他围栏和屏幕边缘</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>图标大小</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>吸附到网格，网格大小</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>桌面页面</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>使用多页围栏</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>页数：</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>边缘等待时间：</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>要切换页面，请用左键将桌面空白处拖到屏幕的左边缘或右边缘，并稍等片刻；也可以在桌面菜单的“页面”中选择。每个围栏可在其菜单中选择所在的页面，也可以出现在所有页面上。</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>要创建围栏，请在桌面上按住右键拖动，或在桌面菜单中选择“在此处创建围栏”。</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>很大</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>巨大</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1（%2 像素）</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>图标大小：</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>快速隐藏</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>双击桌面空白处可隐藏或重新显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>仅隐藏围栏，零散图标保持可见</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>要让某个围栏或图标始终可见，请在其菜单中选择“不参与快速隐藏”。</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>空闲多久后隐藏围栏和图标：</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>再次使用电脑时重新显示</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>速览</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>将围栏置于打开的窗口之上。要返回，请使用同一快捷键、按 Esc 或单击空白处。</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>快捷键：</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>切换：按一次置前，再按一次送回</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>按住期间</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>启用快捷键</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>快捷键会注册到桌面，首次使用时桌面可能会要求您确认。</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>此桌面不向应用程序提供全局快捷键。请在桌面的键盘设置中，为命令“%1 --peek”分配一个快捷键。</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ 桌面为速览注册了另一个组合键：“%1”。可在桌面设置的“%2”页面中更改。</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ 桌面已将此组合键用于“%1”：速览不会响应它。请选择其他组合键。</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>快照会保存围栏、其内容、在每种显示器组合下的位置以及规则。恢复快照时，会先保存当前布局，以便您可以回退。</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>保存快照…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>要恢复“%1”吗？当前布局会先保存为快照。</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>要删除快照“%1”吗？</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>类型为</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>扩展名为</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>名称匹配</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>修改距今少于（天）</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>修改距今多于（天）</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>大于（KiB）</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>小于（KiB）</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>链接目标包含</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>其他所有文件</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>（任意文件）</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>桌面上的每个新文件会进入从上到下第一条满足条件的规则所指定的围栏。“其他所有文件”接收不满足任何规则的文件，建议将其放在最后。</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>对新文件应用规则</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>围栏</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>立即整理桌面</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>请先创建一个围栏：规则会将文件送入围栏。</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>发票*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>每天自动保存一个快照（保留最近 %L1 个）</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>已整理 %Ln 个图标。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>在 GNOME 中，Quenmark Zelvane 通过其 GNOME Shell 扩展运行，由该扩展自动打开。请用以下命令启用它：

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>不支持图形平台“%1”。</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>此会话的 Wayland 合成器不提供 layer-shell 协议（zwlr_layer_shell_v1），也不是 GNOME Shell，因此 Quenmark Zelvane 无法将围栏放在窗口下方。</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>无法读取也无法移走文件 %1；不会覆盖它</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>创建 Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Farseek 显示的内容</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek：就像太空中的虫洞！… 它显示主文件夹中任意文件夹里某种类型的文件，而无需移动或复制它们。</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>显示的内容</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>以下类别的文件：</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>以下格式的文件：</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>搜索格式</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>正在统计主文件夹中的文件…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>整个主文件夹</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>仅在以下文件夹中：</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>包括隐藏的文件夹和文件</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>包括挂载在主文件夹内的其他磁盘</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>跳过的文件夹：</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>最多显示：</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>要搜索的文件夹</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>该文件夹必须位于您的主文件夹内。</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>在主文件夹中找到的文件：%1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separa los nombres del nombre automático de un Farseek («Documentos, Imágenes»).</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>zv::autostart</name>
    <message>
        <source>No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la sesión no puede iniciar.</source>
        <translation>不可用：Quenmark Zelvane 运行在构建环境中，会话无法启动它。</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>在 GNOME 中无需此项：只要其 GNOME Shell 扩展处于启用状态，每次登录时都会由它启动 Quenmark Zelvane。</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>无法打开 Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>它在打开后不久连续关闭了多次，因此不会再自动打开。原因请查看日志 %1。如需重试，请从应用程序菜单中打开它。</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>找不到程序“%1”。</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>没有已安装的程序能够显示回收站。</translation>
    </message>
</context>
</TS>
