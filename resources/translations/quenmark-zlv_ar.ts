<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>هذا الملف ليس إعدادات مُصدَّرة من Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>تعذّرت كتابة «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>تعذّرت قراءة «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>عرض الإصدار.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>مجلد البحث غير موجود: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>تعبير نمطي غير صالح في الاسم: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>تعبير نمطي غير صالح في المحتوى: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>تعبير نمطي غير صالح في البيانات الوصفية: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>قائمة امتدادات غير صالحة: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>الحجم الأدنى أكبر من الحجم الأقصى.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>تاريخ البداية بعد تاريخ النهاية.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>الوسائط:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>عرض هذه المساعدة عن الخيارات.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>عرض المساعدة مع خيارات Qt العامة.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>عرض الإصدار.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>خيار غير معروف: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>تنقص قيمة بعد «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» لا يأخذ قيمة.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>فتح الإعدادات.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>إخفاء الأسيجة والأيقونات أو إظهارها من جديد.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>إغلاق Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>جلب الأسيجة فوق النوافذ أو إعادتها (لإسناده إلى اختصار في سطح المكتب).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>تصدير الإعدادات كاملة إلى ملف.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>استيراد إعدادات مُصدَّرة.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>منظِّم أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>تعذّرت قراءة الإعدادات المحفوظة وتعذّر نقلها جانبًا؛ ستبقى كما هي ولن يُكتب فوقها. يبدأ Quenmark Zelvane من الصفر.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>كانت الإعدادات المحفوظة تالفة فنُقلت جانبًا؛ يبدأ Quenmark Zelvane من الصفر.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>أغلق Quenmark Zelvane لتتمكن من التصدير أو الاستيراد من سطر الأوامر.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>تعذّر الاستيراد: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>استُوردت الإعدادات. ستُطبَّق في المرة القادمة التي يُفتح فيها Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>تعذّر التصدير: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>لا توجد جلسة رسومية: يُفتح Quenmark Zelvane على سطح مكتب المستخدم، لا من اتصال بعيد (SSH) ولا من سكربت.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>ليس ملفًا عاديًا، بل أنبوب أو مقبس أو جهاز</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>المحتوى ليس كائن JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>لون الخلفية:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>عتامة الخلفية:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>لون العنوان:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>لون نص العنوان:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>سطوع اللون:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>تشبّع اللون:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>الإطار:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>إظهار إطار رفيع</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>أسماء الأيقونات:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>على عدة أسطر</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>على سطر واحد</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>مخفية (تظهر عند مرور الفأرة)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>تلوين الأيقونات:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>دون تلوين</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>بلون واحد</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>تلقائي، حسب خلفية الشاشة</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>لون التلوين:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>قوة التلوين:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>نيون:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>ألوان نيون متوهجة</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 بكسل</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>حجم الأيقونات:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>خط الواجهة</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>خط العنوان:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>خط العنوان</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>مثل الإعداد العام</translation>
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
        <translation>التقاط لون من الشاشة</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>اختيار لون</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>عدد مرات الاستخدام</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>قبل الاستيراد</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>إظهار الأسيجة والأيقونات</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>إخفاء الأسيجة والأيقونات</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>إنهاء %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>تعذّر حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>تلقائية</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>قبل الاستعادة</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>سطح المكتب هذا لا يتيح للتطبيقات اختصارات عامة. أسند، في إعدادات لوحة المفاتيح، اختصارًا إلى الأمر «%1 --peek».</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>سياج جديد</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>حذف بوابة المجلد</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>أتريد حذف بوابة المجلد «%1»؟
يبقى المجلد وملفاته كما هي؛ لن يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>حذف الـFarseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>أتريد حذف الـFarseek «%1»؟
تبقى الملفات التي يعرضها في مجلداتها؛ لن يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>حذف السياج</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>أتريد حذف السياج «%1»؟
تعود أيقوناته إلى سطح المكتب؛ لن يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>أسماء هذه العناصر ليست نصًا صالحًا، ولا يستطيع البرنامج التعامل معها دون المخاطرة بالمساس بملف آخر: %1
غيّر أسماءها بأداة تعمل على بايتات الاسم، مثل الطرفية.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>تعذّر الفتح</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>تعذّر فتح «%1».</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>أتريد حذف «%1» نهائيًا؟</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>أتريد حذف العناصر المحددة (%1) نهائيًا؟</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>هذا الإجراء لا يمر بالمهملات ولا يمكن التراجع عنه.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>مُشغِّل غير موثوق</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>المُشغِّل «%1» غير معلَّم بأنه موثوق.
لا تشغّله إلا إذا كنت تعرف مصدره.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>الوثوق والتشغيل</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>تعذّر ذلك</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>المهملات</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>تعذّرت إعادة التسمية</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>الاسم «%1» غير صالح.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>مجلدات</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>مستندات</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>صور ووسائط متعددة</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>النظرة السريعة: جلب الأسيجة إلى الأمام</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>لم يُستورد شيء، لأنه تعذّر أولاً حفظ لقطة من الإعدادات الحالية في «%1»: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>لم يُستعد شيء، لأنه تعذّر أولاً حفظ لقطة من التخطيط الحالي في «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>انقر بالزر الأيمن على سطح المكتب لفتح قائمة %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>إعدادات Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>إنهاء Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>إعدادات Quenmark Zelvane مقفلة</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>ترتيب الأيقونات الحرة</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>تنظيم سطح المكتب بالقواعد</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>إضافة صفحة</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>إظهار الأسيجة والأيقونات</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>إخفاء الأسيجة والأيقونات</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>سطح مكتب %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>خلفية الشاشة…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>قائمة سطح مكتب %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>إنشاء سياج هنا</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>إنشاء بوابة مجلد…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>المجلد الذي ستعرضه البوابة</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>إنشاء Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>مظهر «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>تظهر التغييرات فورًا. ما عُلِّم بـ«مثل الإعداد العام» يتبع الإعدادات العامة.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>الكل مثل الإعداد العام</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>إعادة تسمية الفاصل</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>فاصل</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>إزالة الفاصل</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>إخراج من السياج</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>لا توجد ملفات من هذا النوع في المجلدات المختارة.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>جارٍ البحث…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>إعادة تسمية السياج</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>إعدادات Quenmark Zelvane مقفلة</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>الفرز حسب</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>طريقة العرض</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>استخدام الإعداد العام</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>ظاهر دائمًا</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>ظاهر عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>مظهر السياج…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>بسط</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>طيّ</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>قفل السياج</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>استثناء من الإخفاء السريع</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>غير مرئي حتى مرور الفأرة</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>حذف السياج</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>حذف هذا اللسان</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>السماح بدخول المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>العودة إلى مجلد البوابة</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>ما يعرضه الـFarseek…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>إضافة فاصل</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>النقل إلى الشاشة</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>في كل الصفحات</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>فصل هذا اللسان</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>المحدد في «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>بوابة المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>ملفات الـFarseek «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>ملفات السياج «%1» ومجلداته</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>الاسم «%1» غير صالح.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>يوجد بالفعل عنصر باسم «%1».</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>تعذّرت إعادة تسمية «%1».</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>تعذّر النقل إلى المهملات: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>تعذّر الحذف: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>تعذّر استبدال «%1».</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>جارٍ النقل إلى سطح المكتب…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>جارٍ النسخ إلى سطح المكتب…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>حدثت مشكلات</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>يوجد بالفعل عنصر باسم «%1» على سطح المكتب.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>الإبقاء على الاثنين</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>فعل الشيء نفسه مع بقية التعارضات</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>غير ممكن</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>لا يمكن نقل مجلد إلى داخل نفسه: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>اسمه ليس نصًا صالحًا، ونسخه بهذا الاسم قد ينسخ ملفًا آخر</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>لم يُنسخ «%1»: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>مجلد الوجهة لم يعد موجودًا</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>تغيّر أثناء نقله؛ لم يُمَسّ الأصل</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>نُسخ «%1»، لكن تُرك الأصل في مكانه: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>نُسخ «%1»، لكن تعذّر حذف الأصل: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>بقي «%1» في مكانه: تغيّر أو أُضيف أثناء النقل</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>ترحيب</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>مرحبًا بك في Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>يرتّب Quenmark Zelvane أيقونات سطح المكتب في أسيجة: مناطق لها عنوان يمكن نقلها وطيّها وإخفاؤها. اختر لغتك أولًا.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>أيقونات %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>من الآن فصاعدًا يرسم Quenmark Zelvane كل أيقونات سطح المكتب، داخل الأسيجة وخارجها. إذا استمر %1 في عرض أيقوناته، فستظهر مرتين.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>إنشاء الأسيجة المقترحة وتنظيم سطح المكتب</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>الأسيجة المقترحة</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>يستطيع Quenmark Zelvane إنشاء أربعة أسيجة، «مجلدات» و«مستندات» و«صور ووسائط متعددة» و«برامج»، ووضع ما على سطح المكتب فيها. وستذهب الملفات الجديدة إلى سياجها تلقائيًا.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>تشغيل Quenmark Zelvane مع بدء الجلسة</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>كل شيء جاهز</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• لإنشاء سياج، انقر بالزر الأيمن واسحب على سطح المكتب.
• النقر المزدوج على العنوان يطوي السياج.
• النقر المزدوج على مكان فارغ من سطح المكتب يخفي الأسيجة والأيقونات ويعيد إظهارها.
• الإعدادات في قائمة سطح المكتب وفي أيقونة علبة النظام.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• لإنشاء سياج، انقر بالزر الأيمن واسحب على سطح المكتب.
• النقر المزدوج على العنوان يطوي السياج.
• النقر المزدوج على مكان فارغ من سطح المكتب يخفي الأسيجة والأيقونات ويعيد إظهارها.
• الإعدادات في قائمة سطح المكتب، وتُفتح أيضًا عند تشغيل Quenmark Zelvane مرة أخرى من قائمة التطبيقات.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>بداية الدليل</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>البحث في الدليل…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>أ–ي</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>لم يُعثر على «%1» في الدليل.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>لا نتائج. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>نتيجة واحدة. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>نتيجتان. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتائج. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتيجة. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتيجة. اضغط F3 للانتقال إلى التطابق التالي في الصفحة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>فتح باستخدام…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>نقل إلى المهملات</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>استثناء من الإخفاء السريع</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>الأعلام في منتقي اللغة مأخوذة من مجموعة «flags» لمشروع &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;، وهي ملك عام. أما علم الإسبرانتو فرسم خاص بـQuenmark Zelvane، منشور برخصة &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (ملك عام).</translation>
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
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>فتح صورة خلفية سطح المكتب</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>إعدادات الشاشة</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>إظهار KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>فتح الطرفية</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>إظهار سطح المكتب في «الملفات»</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>صورة الخلفية التالية</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>سطح المكتب والخلفية</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>خلفية الشاشة…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>قفل الشاشة</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>إظهار شاشة الخروج</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>الدخول في وضع التحرير</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>إضافة الودجات أو إدارتها…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>الأنشطة…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>تم، غيّرته</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>إخفاء أيقونات %1 ما دام Quenmark Zelvane مفتوحًا</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>يرسم Quenmark Zelvane كل أيقونات سطح المكتب. تعود أيقونات %1 وحدها عند إغلاق Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>يعرض %1 أيقوناته الخاصة تحت Quenmark Zelvane: ستظهر مرتين.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>سطح المكتب هذا لا يرسم أيقونات خاصة به: لا حاجة إلى تغيير شيء.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>يعرض %1 أيقوناته الخاصة تحت Quenmark Zelvane. يُستحسن إخفاؤها حتى لا تظهر مرتين.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>إخفاء أيقونات %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>أيقونات %1 مخفية: يحل Quenmark Zelvane محلها.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>إظهار أيقونات %1 من جديد</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>تعذّر التحقق مما إذا كان %1 يعرض أيقوناته الخاصة.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>تعذّر إجراء التغيير: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>البحث عن ملفات</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>معايير البحث</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>الاسم (أحرف بدل):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  صورة_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>الامتدادات:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>امتداد واحد أو أكثر مفصولة بفواصل، مع أحرف بدل عند الحاجة. تُضاف إلى مرشّح الاسم.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>المحتوى:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>نص داخل الملف...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>البيانات الوصفية:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>المؤلف، العنوان، الكاميرا، الفنان...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>يبحث فيما يقوله الملف عن نفسه: مؤلف المستندات وملفات PDF وعنوانها، وكاميرا الصور وتاريخها، وفنان الموسيقى وألبومها. لا يميّز بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>البحث في:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>بين</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>البحث في المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>تضمين الملفات المخفية</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>تضمين المجلدات</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>يعرض أيضًا المجلدات التي يطابق اسمها. لا ينطبق عند البحث بالمحتوى أو الحجم أو الامتداد أو البيانات الوصفية.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>استخدام تعبير نمطي (الاسم والمحتوى والبيانات الوصفية)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>جاهز</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>لم يُعثر على أي نتيجة.</numerusform>
            <numerusform>عُثر على نتيجة واحدة.</numerusform>
            <numerusform>عُثر على نتيجتين.</numerusform>
            <numerusform>عُثر على %Ln نتائج.</numerusform>
            <numerusform>عُثر على %Ln نتيجة.</numerusform>
            <numerusform>عُثر على %Ln نتيجة.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>لا يوجد ما يُبحث فيه: هذا السياج فارغ.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
            <numerusform>جارٍ البحث... عُثر على %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>توقّف البحث: لا نتائج.</numerusform>
            <numerusform>توقّف البحث: نتيجة واحدة.</numerusform>
            <numerusform>توقّف البحث: نتيجتان.</numerusform>
            <numerusform>توقّف البحث: %Ln نتائج.</numerusform>
            <numerusform>توقّف البحث: %Ln نتيجة.</numerusform>
            <numerusform>توقّف البحث: %Ln نتيجة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>أتريد فتح %Ln عنصر دفعة واحدة؟</numerusform>
            <numerusform>أتريد فتح عنصر واحد؟</numerusform>
            <numerusform>أتريد فتح عنصرين دفعة واحدة؟</numerusform>
            <numerusform>أتريد فتح %Ln عناصر دفعة واحدة؟</numerusform>
            <numerusform>أتريد فتح %Ln عنصرًا دفعة واحدة؟</numerusform>
            <numerusform>أتريد فتح %Ln عنصر دفعة واحدة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>فتح باستخدام…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>نسخ الاسم</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>نقل إلى المهملات</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>أتريد نقل «%1» إلى المهملات؟</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>أتريد نقل %Ln عنصر إلى المهملات؟</numerusform>
            <numerusform>أتريد نقل عنصر واحد إلى المهملات؟</numerusform>
            <numerusform>أتريد نقل عنصرين إلى المهملات؟</numerusform>
            <numerusform>أتريد نقل %Ln عناصر إلى المهملات؟</numerusform>
            <numerusform>أتريد نقل %Ln عنصرًا إلى المهملات؟</numerusform>
            <numerusform>أتريد نقل %Ln عنصر إلى المهملات؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>خيارات إضافية</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>الأسيجة</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>الإخفاء</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>التخطيطات</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>النشر</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>الأيقونات</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>إنهاء Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>منظِّم أيقونات سطح المكتب لنظام Linux. منظومة Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>مجلدات</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>مستندات</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوتيات</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>أرشيفات مضغوطة</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>برامج ومُشغِّلات</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>المظهر العام للأسيجة ولأيقونات سطح المكتب. يمكن لكل سياج تغييره من قائمته، «مظهر السياج…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>الألوان والخطوط والأيقونات</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>تعتيم شريط العنوان قليلًا</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>تمويه الخلفية خلف الأسيجة</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>يعتمد التمويه على المُركِّب: يعمل في KDE Plasma؛ وفي Hyprland يُفعَّل بقاعدة لـ«%1».</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>الألسنة</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>كلاسيكية</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>مستديرة</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>مقسّمة</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>مسطَّرة</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>إظهار لون كل لسان حتى لو لم يكن نشطًا</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>لإنشاء ألسنة، اسحب سياجًا من عنوانه وأفلته فوق عنوان سياج آخر.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>الحرباء</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>دمج الأيقونات في الخلفية وإظهارها واضحة عند اقتراب الفأرة</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>الظهور في وضع السكون:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>إعدادات Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>التصدير والاستيراد</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>ملف واحد فيه كل الإعدادات: الأسيجة والتخطيطات والقواعد والمظهر. يفيد في تثبيت الإعدادات نفسها على عدة حواسيب.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>الإعدادات المركزية</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>التحميل عند البدء من:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>إذا تغيّر الملف منذ آخر مرة (مثلًا في مجلد مشترك على الشبكة)، يستورده Quenmark Zelvane عند البدء.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>قوالب النشر</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>مقفل: أسيجة ثابتة وإعدادات مقفلة</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>مرن: أسيجة ثابتة وإعدادات حرة</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>حر: لا شيء مقفل</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>القفل</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>قفل الإعدادات (لا يمكن إنشاء الأسيجة ولا تغييرها ولا حذفها)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>استيراد إعدادات</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>ستُستبدل الإعدادات الحالية (تُحفظ قبل ذلك كلقطة). أتريد المتابعة؟</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>أتريد تطبيق «%1»؟</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>تشغيل Quenmark Zelvane مع بدء الجلسة</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>فتح معالج الترحيب</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>أيقونات سطح مكتب %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>شريط العنوان</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>ظاهر دائمًا</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>ظاهر عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>عنوان الأسيجة:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>إذا لم يكن للسياج عنوان، يُنقل بسحب خلفيته. يمكن لكل سياج أن يكون له إعداده الخاص من قائمته.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>الأسيجة المطوية</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>النقر المزدوج على العنوان يطوي السياج فلا يبقى منه إلا العنوان.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>عند النقر على العنوان</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>عند توقف الفأرة فوقه</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>البسط المؤقت:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>مدة الانتظار:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>المحاذاة عند النقل وتغيير الحجم</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>المحاذاة مع الأسيجة الأخرى ومع حواف الشاشة</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>أحجام أيقونة</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>التباعد:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>المحاذاة على شبكة خطوتها</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>صفحات سطح المكتب</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>استخدام عدة صفحات من الأسيجة</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>عدد الصفحات:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>الانتظار عند الحافة:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>لتغيير الصفحة، اسحب مكانًا فارغًا من سطح المكتب بالزر الأيسر إلى الحافة اليسرى أو اليمنى للشاشة وانتظر لحظة؛ ويمكنك أيضًا اختيارها من قائمة سطح المكتب، «الصفحات». يختار كل سياج صفحته من قائمته؛ ويمكن أن يكون في كل الصفحات.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>لإنشاء سياج، انقر بالزر الأيمن واسحب على سطح المكتب، أو اختر «إنشاء سياج هنا» من قائمة سطح المكتب.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>ضخم</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 بكسل)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>حجم الأيقونات:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>الإخفاء السريع</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>النقر المزدوج على مكان فارغ من سطح المكتب يخفي الأسيجة والأيقونات ويعيد إظهارها</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>إخفاء الأسيجة فقط وترك الأيقونات الحرة ظاهرة</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>ليبقى سياج أو أيقونة ظاهرًا دائمًا، اختر «استثناء من الإخفاء السريع» من قائمته.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>إخفاء الأسيجة والأيقونات بعد:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>إظهارها من جديد عند العودة إلى استخدام الحاسوب</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>النظرة السريعة</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>تجلب الأسيجة فوق النوافذ المفتوحة. للعودة، استخدم الاختصار نفسه أو Esc أو انقر على مكان فارغ.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>الاختصار:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>تبديل: ضغطة تجلبها وأخرى تعيدها</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>ما دام مضغوطًا</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>تفعيل الاختصار</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>يُسجَّل الاختصار في سطح المكتب، وقد يطلب منك تأكيده في المرة الأولى.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>سطح المكتب هذا لا يتيح للتطبيقات اختصارات عامة. أسند، في إعدادات لوحة المفاتيح، اختصارًا إلى الأمر «%1 --peek».</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ سجّل سطح المكتب تركيبة أخرى للنظرة السريعة: «%1». تُغيَّر في إعدادات سطح المكتب، في صفحة %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ يستخدم سطح المكتب هذه التركيبة بالفعل لـ«%1»: لن تستجيب لها النظرة السريعة. اختر تركيبة أخرى.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>تحفظ اللقطة الأسيجة ومحتواها ومواضعها في كل مجموعة من الشاشات والقواعد. عند استعادة لقطة، يُحفظ التخطيط الحالي قبلها، تحسّبًا لرغبتك في العودة إليه.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>حفظ لقطة…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>أتريد استعادة «%1»؟ يُحفظ التخطيط الحالي قبل ذلك كلقطة.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>أتريد حذف اللقطة «%1»؟</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>من النوع</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>امتداده</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>يطابق الاسم</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>عُدِّل منذ أقل من (أيام)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>عُدِّل منذ أكثر من (أيام)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>حجمه أكبر من (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>حجمه أقل من (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>الهدف يحتوي على</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>كل ما تبقى</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(أي ملف)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>يذهب كل ملف جديد على سطح المكتب إلى سياج أول قاعدة يستوفيها، من الأعلى إلى الأسفل. تستقبل «كل ما تبقى» ما لا يستوفي أي قاعدة؛ ويُستحسن إبقاؤها الأخيرة.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>تطبيق القواعد على الملفات الجديدة</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>مفعّلة</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>السياج</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>تنظيم سطح المكتب الآن</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>أنشئ سياجًا أولًا: القواعد ترسل الملفات إلى الأسيجة.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>فاتورة*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> مللي ثانية</translation>
    </message>
    <message>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <source> min</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>حفظ لقطة تلقائية كل يوم (تُحفظ آخر %L1 لقطة)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>لم تُرتَّب أي أيقونة.</numerusform>
            <numerusform>رُتِّبت أيقونة واحدة.</numerusform>
            <numerusform>رُتِّبت أيقونتان.</numerusform>
            <numerusform>رُتِّبت %Ln أيقونات.</numerusform>
            <numerusform>رُتِّبت %Ln أيقونة.</numerusform>
            <numerusform>رُتِّبت %Ln أيقونة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>في GNOME، يعمل Quenmark Zelvane عبر امتداده لـGNOME Shell، الذي يشغّله تلقائيًا. فعّله بالأمر:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>المنصة الرسومية «%1» غير مدعومة.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>مُركِّب Wayland في هذه الجلسة لا يوفّر بروتوكول layer-shell ‏(zwlr_layer_shell_v1) وليس GNOME Shell، لذا لا يستطيع Quenmark Zelvane وضع أسيجته تحت النوافذ.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>تعذّرت قراءة الملف %1 وتعذّر نقله جانبًا؛ لن يُكتب فوقه</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>إنشاء Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>ما يعرضه الـFarseek</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>الـFarseek: نوع من الثقوب الدودية الفضائية!… يعرض، دون نقلها أو نسخها، ملفات نوع ما موجودة في أي مجلد داخل مجلد المنزل.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>ما يعرضه</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>ملفات من هذه الفئات:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>ملفات بهذه الصيغ:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>البحث عن صيغة</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>جارٍ عدّ الملفات في مجلد المنزل…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>أين يبحث</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>في مجلد المنزل كله</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>في هذه المجلدات فقط:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>إضافة…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>تضمين المجلدات والملفات المخفية</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>تضمين الأقراص الأخرى الموصولة داخل مجلد المنزل</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>مجلدات لا يُبحث فيها:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>العرض بحد أقصى:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>المجلد الذي يُبحث فيه</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>يجب أن يكون المجلد داخل مجلد المنزل.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>الملفات الموجودة في مجلد المنزل: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separa los nombres del nombre automático de un Farseek («Documentos, Imágenes»).</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>zv::autostart</name>
    <message>
        <source>No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la sesión no puede iniciar.</source>
        <translation>غير متاح: يعمل Quenmark Zelvane داخل بيئة البناء، ولا تستطيع الجلسة تشغيلها.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>لا حاجة إليه في GNOME: ما دام امتداده لـGNOME Shell مفعّلًا، فإنه يشغّل Quenmark Zelvane عند كل تسجيل دخول.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>تعذّر فتح Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>أُغلق عدة مرات متتالية فور فتحه، لذا لن يُفتح من تلقاء نفسه مرة أخرى. يبيّن السجل %1 السبب. لإعادة المحاولة، افتحه من قائمة التطبيقات.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>لم يُعثر على البرنامج «%1».</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>لا يوجد برنامج مثبّت يعرف كيف يعرض المهملات.</translation>
    </message>
</context>
</TS>
