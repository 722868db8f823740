<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Файл не является экспортированной конфигурацией Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Не удалось записать «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Не удалось прочитать «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Показать версию.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Папка для поиска не существует: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Недопустимое регулярное выражение в имени: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Недопустимое регулярное выражение в содержимом: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Недопустимое регулярное выражение в метаданных: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Недопустимый список расширений: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Минимальный размер больше максимального.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Начальная дата позже конечной.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Показать эту справку по параметрам.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Показать справку, включая общие параметры Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Неизвестный параметр: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>После «%1» не хватает значения.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» не принимает значения.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Открыть настройки.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Скрыть или снова показать ограды и значки.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Закрыть Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Вывести ограды поверх окон или вернуть их обратно (чтобы назначить на это комбинацию клавиш рабочего стола).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Экспортировать всю конфигурацию в файл.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Импортировать экспортированную конфигурацию.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Организатор значков рабочего стола.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Сохранённую конфигурацию не удалось ни прочитать, ни отложить в сторону; она оставлена как есть и не будет перезаписана. Quenmark Zelvane начинает с чистого листа.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Сохранённая конфигурация была повреждена и отложена в сторону; Quenmark Zelvane начинает с чистого листа.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Закройте Quenmark Zelvane, чтобы экспортировать или импортировать из командной строки.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Не удалось импортировать: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Конфигурация импортирована. Она вступит в силу при следующем запуске Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Не удалось экспортировать: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Нет графического сеанса: Quenmark Zelvane запускается на рабочем столе пользователя, а не через удалённое подключение (SSH) или из сценария.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>это не обычный файл, а канал, сокет или устройство</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>содержимое не является объектом JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Непрозрачность фона:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Цвет заголовка:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Цвет текста заголовка:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Яркость цвета:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Насыщенность цвета:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Контур:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Показывать тонкий контур</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Подписи значков:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>В несколько строк</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>В одну строку</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Скрыты (видны при наведении мыши)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Тонировать значки:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Без тонирования</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Одним цветом</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Автоматически, по обоям</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Цвет тонирования:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Сила тонирования:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Неон:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Неоновые цвета со свечением</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 пикс.</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Размер значков:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Шрифт интерфейса</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Шрифт заголовка:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Шрифт заголовка</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Как в общих настройках</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a percentage: the number, then the percent sign</comment>
        <translation>%1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>zv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Взять цвет с экрана</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Число открытий</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Перед импортом</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Показать ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Скрыть ограды и значки</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Автоматический</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Перед восстановлением</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Этот рабочий стол не предоставляет приложениям глобальные комбинации клавиш. Назначьте в настройках клавиатуры комбинацию для команды «%1 --peek».</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Новая ограда</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Удалить портал папки</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Удалить портал папки «%1»?
Папка и её файлы останутся как есть; ни один файл не будет удалён.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Удалить Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Удалить Farseek «%1»?
Файлы, которые он показывает, останутся в своих папках; ни один файл не будет удалён.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Удалить ограду</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Удалить ограду «%1»?
Её значки вернутся на рабочий стол; ни один файл не будет удалён.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>Имена этих элементов не являются допустимым текстом, и программа не может работать с ними, не рискуя задеть другой файл: %1
Переименуйте их инструментом, который работает с байтами имени, например в терминале.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Удалить «%1» безвозвратно?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Удалить выбранные элементы (%1) безвозвратно?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Это действие минует корзину, и его нельзя отменить.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Недоверенный ярлык</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Ярлык «%1» не отмечен как доверенный.
Запускайте его, только если знаете, откуда он взялся.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Доверять и запустить</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Не удалось</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Изображения и мультимедиа</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Быстрый просмотр: вывести ограды на передний план</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Ничего не импортировано: не удалось сначала сохранить снимок текущей конфигурации в «%1»: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Ничего не восстановлено: не удалось сначала сохранить снимок текущего расположения в «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Щёлкните правой кнопкой мыши на рабочем столе, чтобы открыть меню %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Настройки Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Выйти из Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Настройки Quenmark Zelvane заблокированы</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Упорядочить свободные значки</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Навести порядок на рабочем столе по правилам</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Показать ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Скрыть ограды и значки</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Рабочий стол %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Обои…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Меню рабочего стола %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Создать ограду здесь</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Создать портал папки…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Папка, которую покажет портал</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Создать Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Оформление «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Изменения видны сразу. Всё, что отмечено как «Как в общих настройках», следует общим настройкам.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Всё как в общих настройках</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Переименовать разделитель</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Убрать разделитель</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Убрать из ограды</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>В выбранных папках нет файлов этого типа.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Поиск…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Переименовать ограду</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Настройки Quenmark Zelvane заблокированы</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Как в общих настройках</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Всегда виден</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Виден при наведении мыши</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Скрыт</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Оформление ограды…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Заблокировать ограду</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Не скрывать при быстром скрытии</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Невидима до наведения мыши</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Удалить ограду</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Удалить эту вкладку</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Разрешить переход в подпапки</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Вернуться к папке портала</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Что показывает Farseek…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Переместить на экран</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>На всех страницах</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Отделить эту вкладку</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>Выделенное в «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Портал папки «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Файлы Farseek «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Файлы и папки ограды «%1»</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Элемент с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Не удалось переименовать «%1».</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Не удалось переместить в корзину: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Не удалось заменить «%1».</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Перемещение на рабочий стол…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Копирование на рабочий стол…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Возникли проблемы</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>На рабочем столе уже есть элемент с именем «%1».</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Поступить так же с остальными конфликтами</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Невозможно</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Нельзя переместить папку внутрь неё самой: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>его имя не является допустимым текстом, и копирование по этому имени могло бы скопировать другой файл</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>«%1» не скопирован: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>папка назначения больше не существует</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>изменился во время перемещения; оригинал не тронут</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>«%1» скопирован, но оригинал оставлен на месте: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>«%1» скопирован, но удалить оригинал не удалось: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>«%1» остался на месте: он изменился или был добавлен во время перемещения</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Добро пожаловать в Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane размещает значки рабочего стола в оградах: областях с заголовком, которые можно перемещать, сворачивать и скрывать. Сначала выберите язык.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Значки %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Отныне Quenmark Zelvane рисует все значки рабочего стола, как в оградах, так и вне их. Если %1 продолжит показывать свои значки, они будут видны дважды.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Создать предложенные ограды и навести порядок на рабочем столе</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Предложенные ограды</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane может создать четыре ограды — «Папки», «Документы», «Изображения и мультимедиа» и «Программы» — и разместить в них всё, что уже лежит на рабочем столе. Новые файлы будут попадать в свою ограду автоматически.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Запускать Quenmark Zelvane вместе с сеансом</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Чтобы создать ограду, нажмите правую кнопку мыши и протяните по рабочему столу.
• Двойной щелчок по заголовку сворачивает ограду.
• Двойной щелчок по пустому месту рабочего стола скрывает и снова показывает ограды и значки.
• Настройки находятся в меню рабочего стола и в значке в системном лотке.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Чтобы создать ограду, нажмите правую кнопку мыши и протяните по рабочему столу.
• Двойной щелчок по заголовку сворачивает ограду.
• Двойной щелчок по пустому месту рабочего стола скрывает и снова показывает ограды и значки.
• Настройки находятся в меню рабочего стола; они также открываются, если снова запустить Quenmark Zelvane из списка приложений.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>К началу руководства</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Поиск в руководстве…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» в руководстве не найдено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln результат. Клавиша F3 переходит к следующему совпадению на странице.</numerusform>
            <numerusform>%Ln результата. Клавиша F3 переходит к следующему совпадению на странице.</numerusform>
            <numerusform>%Ln результатов. Клавиша F3 переходит к следующему совпадению на странице.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Удалить в корзину</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Не скрывать при быстром скрытии</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>Флаги в выборе языка взяты из коллекции «flags» проекта &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; и являются общественным достоянием. Флаг эсперанто нарисован для Quenmark Zelvane и опубликован под лицензией &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (общественное достояние).</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Открыть изображение обоев</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Настройка экранов</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Показать KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Открыть терминал</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Показать рабочий стол в «Файлах»</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Следующее изображение обоев</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Рабочий стол и обои</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Обои…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Заблокировать экран</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Показать экран завершения сеанса</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Перейти в режим редактирования</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Добавить виджеты или управлять ими…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Комнаты…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Готово, изменено</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Скрывать значки %1, пока открыт Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane рисует все значки рабочего стола. Значки %1 вернутся сами, когда Quenmark Zelvane будет закрыт.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 показывает свои собственные значки под Quenmark Zelvane: они будут видны дважды.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Этот рабочий стол не рисует собственных значков: ничего менять не нужно.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 показывает свои собственные значки под Quenmark Zelvane. Лучше скрыть их, чтобы они не появлялись дважды.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Скрыть значки %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>Значки %1 скрыты: Quenmark Zelvane заменяет их.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Снова показать значки %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Не удалось выяснить, показывает ли %1 свои собственные значки.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Не удалось внести изменение: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Условия поиска</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Имя (шаблоны):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  фото_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Расширения:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Одно или несколько расширений через запятую, при необходимости с шаблонами. Добавляются к фильтру по имени.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Текст внутри файла...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Метаданные:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Автор, название, камера, исполнитель...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Ищет в том, что файл сообщает о себе: автор и название документов и PDF, камера и дата фотографий, исполнитель и альбом музыки. Регистр букв не учитывается.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Искать в:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>без ограничений</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>между</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Искать в подпапках</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Включать скрытые файлы</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Включать папки</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Показывает также папки с подходящим именем. Не применяется при поиске по содержимому, размеру, расширению или метаданным.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Регулярное выражение (имя, содержимое и метаданные)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>Найден %Ln результат.</numerusform>
            <numerusform>Найдено %Ln результата.</numerusform>
            <numerusform>Найдено %Ln результатов.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Искать негде: эта ограда пуста.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Поиск...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Поиск... найден %Ln</numerusform>
            <numerusform>Поиск... найдено %Ln</numerusform>
            <numerusform>Поиск... найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Остановлено: %Ln результат.</numerusform>
            <numerusform>Остановлено: %Ln результата.</numerusform>
            <numerusform>Остановлено: %Ln результатов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Открыть сразу %Ln элемент?</numerusform>
            <numerusform>Открыть сразу %Ln элемента?</numerusform>
            <numerusform>Открыть сразу %Ln элементов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Удалить в корзину</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить безвозвратно</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Удалить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Удалить в корзину %Ln элемент?</numerusform>
            <numerusform>Удалить в корзину %Ln элемента?</numerusform>
            <numerusform>Удалить в корзину %Ln элементов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Дополнительные параметры</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Ограды</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Скрытие</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Расположения</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Развёртывание</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Выйти из Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Организатор значков рабочего стола для Linux. Экосистема Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Программы и ярлыки</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Общее оформление оград и значков рабочего стола. Каждая ограда может изменить его в своём меню, «Оформление ограды…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Цвета, шрифты и значки</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Слегка затемнять заголовок</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Размывать фон за оградами</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Размытие зависит от композитора: оно работает в KDE Plasma; в Hyprland его включает правило для «%1».</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Классические</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Скруглённые</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Сегментированные</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Подчёркнутые</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Показывать цвет каждой вкладки, даже неактивной</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Чтобы создать вкладки, перетащите ограду за заголовок и отпустите на заголовке другой.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Хамелеон</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Растворять значки в фоне и показывать их чётко при приближении мыши</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Видимость в покое:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Настройки Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Экспорт и импорт</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Один файл со всей конфигурацией: ограды, расположения, правила и оформление. Позволяет установить одну и ту же конфигурацию на несколько компьютеров.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Экспортировать…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Импортировать…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Центральная конфигурация</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Загружать при запуске из:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Если файл изменился с прошлого раза (например, в общей сетевой папке), Quenmark Zelvane импортирует его при запуске.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Шаблоны развёртывания</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Заблокированный: ограды закреплены, настройки заблокированы</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Гибкий: ограды закреплены, настройки свободны</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Свободный: ничего не заблокировано</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Заблокировать настройки (нельзя создавать, изменять и удалять ограды)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Текущая конфигурация будет заменена (перед этим она сохраняется как снимок). Продолжить?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Применить «%1»?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Запускать Quenmark Zelvane вместе с сеансом</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Открыть мастер приветствия</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Значки рабочего стола %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Всегда виден</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Виден при наведении мыши</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Скрыт</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Заголовок оград:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Без заголовка ограду перемещают, перетаскивая её фон. У каждой ограды может быть свой вариант в её меню.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Свёрнутые ограды</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Двойной щелчок по заголовку сворачивает ограду, оставляя только заголовок.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>При наведении мыши</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>При щелчке по заголовку</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>При задержке мыши над оградой</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Временно разворачивать:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Привязка при перемещении и изменении размера</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Выравнивать по другим оградам и краям экрана</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>размеров значка</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Промежуток:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Привязывать к сетке с шагом</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Страницы рабочего стола</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Использовать несколько страниц оград</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Число страниц:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Задержка у края:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Чтобы сменить страницу, перетащите пустое место рабочего стола левой кнопкой мыши к левому или правому краю экрана и немного подождите; её также можно выбрать в меню рабочего стола, «Страницы». Каждая ограда выбирает свою страницу в своём меню; она может быть на всех страницах.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Чтобы создать ограду, нажмите правую кнопку мыши и протяните по рабочему столу или выберите «Создать ограду здесь» в меню рабочего стола.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Очень большой</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Огромный</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 пикс.)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Размер значков:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Быстрое скрытие</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Двойной щелчок по пустому месту скрывает и показывает ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Скрывать только ограды, оставляя свободные значки видимыми</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Чтобы ограда или значок оставались видимыми всегда, выберите в их меню «Не скрывать при быстром скрытии».</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Автоматическое скрытие</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Скрывать ограды и значки через:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Снова показывать их, когда пользователь вернётся к компьютеру</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Выводит ограды поверх открытых окон. Чтобы вернуться, нажмите ту же комбинацию, Esc или щёлкните по пустому месту.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Комбинация клавиш:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Переключение: одно нажатие выводит, второе возвращает</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Пока клавиши удерживаются</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Включить комбинацию клавиш</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>Комбинация клавиш регистрируется в рабочем столе, который может попросить подтвердить её в первый раз.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Этот рабочий стол не предоставляет приложениям глобальные комбинации клавиш. Назначьте в настройках клавиатуры комбинацию для команды «%1 --peek».</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Рабочий стол зарегистрировал для быстрого просмотра другую комбинацию: «%1». Её можно изменить в настройках рабочего стола, на странице %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Рабочий стол уже использует эту комбинацию для «%1»: быстрый просмотр не будет на неё реагировать. Выберите другую.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Снимок сохраняет ограды, их содержимое, их положение при каждом сочетании мониторов и правила. Перед восстановлением снимка текущее расположение сохраняется, чтобы к нему можно было вернуться.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Сохранить снимок…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Восстановить «%1»? Текущее расположение сначала будет сохранено как снимок.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Удалить снимок «%1»?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Относится к типу</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Имеет расширение</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Имя соответствует</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Изменён менее чем (дней) назад</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Изменён более чем (дней) назад</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Больше чем (КиБ)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Меньше чем (КиБ)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Цель ссылки содержит</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Всё остальное</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(любой файл)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Каждый новый файл на рабочем столе попадает в ограду первого подходящего правила, сверху вниз. «Всё остальное» получает то, что не подходит ни под одно правило; его лучше оставить последним.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Применять правила к новым файлам</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Ограда</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Навести порядок сейчас</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Сначала создайте ограду: правила отправляют файлы в ограды.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>счёт*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>Сохранять автоматический снимок раз в день (хранятся последние %L1)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>Упорядочен %Ln значок.</numerusform>
            <numerusform>Упорядочено %Ln значка.</numerusform>
            <numerusform>Упорядочено %Ln значков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>В GNOME Quenmark Zelvane работает через своё расширение GNOME Shell, которое запускает его само. Включите его командой:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>Графическая платформа «%1» не поддерживается.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>Композитор Wayland этого сеанса не поддерживает протокол layer-shell (zwlr_layer_shell_v1) и не является GNOME Shell, поэтому Quenmark Zelvane не может разместить свои ограды под окнами.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>файл %1 не удалось ни прочитать, ни отложить в сторону; он не будет перезаписан</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Создать Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Что показывает Farseek</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek — своего рода космическая кротовая нора!… Он показывает, не перемещая и не копируя, файлы одного типа, которые лежат в любой папке вашей домашней папки.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Что показывает</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Файлы этих категорий:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Файлы этих форматов:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Найти формат</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Подсчёт файлов в домашней папке…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Где искать</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Во всей моей домашней папке</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Только в этих папках:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Включать скрытые папки и файлы</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Включать другие диски, смонтированные внутри моей домашней папки</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Не просматривать папки:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Показывать не более:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Папка для поиска</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Папка должна находиться внутри вашей домашней папки.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Файлов найдено в домашней папке: %1</translation>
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
        <translation>Недоступно: Quenmark Zelvane работает внутри среды сборки, которую сеанс запустить не может.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>В GNOME не нужно: пока расширение GNOME Shell включено, оно запускает Quenmark Zelvane при каждом входе в систему.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Не удалось запустить Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Программа несколько раз подряд закрывалась сразу после запуска, поэтому больше не будет запускаться сама. Причина указана в журнале %1. Чтобы попробовать снова, запустите её из меню приложений.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Программа «%1» не найдена.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Ни одна установленная программа не умеет показывать корзину.</translation>
    </message>
</context>
</TS>
