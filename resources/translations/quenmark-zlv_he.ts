<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>הקובץ אינו הגדרות שיוצאו מ־Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>לא ניתן לכתוב את «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>לא ניתן לקרוא את «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>הצגת הגרסה.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>תיקיית החיפוש אינה קיימת: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>ביטוי רגולרי לא תקין בשם: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>ביטוי רגולרי לא תקין בתוכן: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>ביטוי רגולרי לא תקין במטא־נתונים: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>רשימת סיומות לא תקינה: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>הגודל המזערי גדול מהגודל המרבי.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>תאריך ההתחלה מאוחר מתאריך הסיום.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>ארגומנטים:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>הצגת העזרה הזאת על האפשרויות.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>הצגת העזרה, כולל האפשרויות הכלליות של Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>הצגת הגרסה.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>אפשרות לא מוכרת: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>חסר ערך אחרי «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» אינו מקבל ערך.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>פתיחת ההגדרות.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>הסתרת המתחמים והסמלים או הצגתם מחדש.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>סגירת Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>הבאת המתחמים אל מעל לחלונות או החזרתם (כדי לשייך זאת לקיצור מקשים של שולחן העבודה).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>ייצוא כל ההגדרות לקובץ.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>ייבוא הגדרות שיוצאו.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>מארגן סמלים לשולחן העבודה.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>לא ניתן היה לקרוא את ההגדרות השמורות או להעביר אותן הצידה; הן נשארות כמו שהן ולא ייכתב עליהן. Quenmark Zelvane מתחיל מאפס.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>ההגדרות השמורות היו פגומות והועברו הצידה; Quenmark Zelvane מתחיל מאפס.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>יש לסגור את Quenmark Zelvane כדי לייצא או לייבא משורת הפקודה.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>הייבוא נכשל: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>ההגדרות יובאו. הן יחולו בפעם הבאה ש־Quenmark Zelvane ייפתח.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>הייצוא נכשל: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>אין הפעלה גרפית: Quenmark Zelvane נפתח בשולחן העבודה של המשתמש, לא מחיבור מרוחק (SSH) ולא מתוך סקריפט.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>אינו קובץ רגיל אלא צינור, שקע או התקן</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>התוכן אינו אובייקט JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>צבע הרקע:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>אטימות הרקע:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>צבע הכותרת:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>צבע טקסט הכותרת:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>בהירות הצבע:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>רוויית הצבע:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>קו מתאר:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>הצגת קו מתאר דק</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>שמות הסמלים:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>בכמה שורות</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>בשורה אחת</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>מוסתרים (מופיעים במעבר העכבר)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>צביעת הסמלים:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>ללא צביעה</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>בצבע אחד</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>אוטומטית, לפי תמונת הרקע</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>צבע הצביעה:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>עוצמת הצביעה:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>ניאון:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>צבעי ניאון זוהרים</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 פיקסלים</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>גודל הסמלים:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>הגופן של הממשק</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>גופן הכותרת:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>גופן הכותרת</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>כמו ההגדרה הכללית</translation>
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
        <translation>דגימת צבע מהמסך</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>בחירת צבע</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>תאריך שינוי</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>מספר שימושים</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>לפני ייבוא</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>הצגת המתחמים והסמלים</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>הסתרת המתחמים והסמלים</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>יציאה מ־%1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>לא ניתן לשמור את ההגדרות: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>אוטומטית</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>לפני שחזור</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>שולחן עבודה זה אינו מציע ליישומים קיצורי מקשים גלובליים. יש לשייך, בהגדרות המקלדת, קיצור מקשים לפקודה «%1 --peek».</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>מתחם חדש</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ללא כותרת</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>מחיקת פורטל התיקייה</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>למחוק את פורטל התיקייה «%1»?
התיקייה והקבצים שבה נשארים כמו שהם; אף קובץ לא יימחק.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>מחיקת ה־Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>למחוק את ה־Farseek «%1»?
הקבצים שהוא מציג נשארים בתיקיות שלהם; אף קובץ לא יימחק.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>מחיקת המתחם</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>למחוק את המתחם «%1»?
הסמלים שלו חוזרים לשולחן העבודה; אף קובץ לא יימחק.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>השמות של פריטים אלה אינם טקסט תקין, והתוכנה אינה יכולה לפעול עליהם בלי להסתכן בפגיעה בקובץ אחר: %1
יש לשנות את שמם בכלי שעובד עם הבתים של השם, כמו מסוף.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>לא ניתן לפתוח</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>לא ניתן לפתוח את «%1».</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>למחוק את «%1» לצמיתות?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>למחוק לצמיתות את הפריטים שנבחרו (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>פעולה זו אינה עוברת דרך האשפה ואי אפשר לבטל אותה.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>משגר לא מהימן</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>המשגר «%1» אינו מסומן כמהימן.
יש להפעיל אותו רק אם ידוע מאיפה הגיע.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>מתן אמון והפעלה</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>הפעולה נכשלה</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>אשפה</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>שינוי השם נכשל</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>השם «%1» אינו תקין.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>תמונות ומולטימדיה</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>תוכנות</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>הצצה: הבאת המתחמים לחזית</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>דבר לא יובא, כי לא ניתן היה לשמור קודם תמונת מצב של ההגדרות הנוכחיות ב־«%1»: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>דבר לא שוחזר, כי לא ניתן היה לשמור קודם תמונת מצב של הפריסה הנוכחית ב־«%1»: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>יש ללחוץ לחיצה ימנית על שולחן העבודה כדי לפתוח את התפריט של %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>הגדרות Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>יציאה מ־Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>ההגדרות של Quenmark Zelvane נעולות</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>מיון הסמלים החופשיים</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>סידור שולחן העבודה לפי הכללים</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>עמודים</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>עמוד %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>הוספת עמוד</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>הצגת המתחמים והסמלים</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>הסתרת המתחמים והסמלים</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>שולחן העבודה של %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>תמונת רקע…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>תפריט שולחן העבודה של %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>יצירת מתחם כאן</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>יצירת פורטל תיקייה…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>התיקייה שהפורטל יציג</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>יצירת Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>המראה של «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>השינויים נראים מיד. מה שמסומן «כמו ההגדרה הכללית» הולך לפי ההגדרות הכלליות.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>הכול כמו ההגדרה הכללית</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>שינוי שם המפריד</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>מפריד</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>הסרת המפריד</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>הוצאה מהמתחם</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>אין קבצים מסוג זה בתיקיות שנבחרו.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>מתבצע חיפוש…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>שינוי שם המתחם</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>ההגדרות של Quenmark Zelvane נעולות</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>מיון לפי</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>תצוגה בתור</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>רשימה</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>שימוש בהגדרה הכללית</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>גלויה תמיד</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>גלויה במעבר העכבר</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>מוסתרת</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>מראה המתחם…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>הרחבה</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>צמצום</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>חיפוש…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>נעילת המתחם</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>החרגה מההסתרה המהירה</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>בלתי נראה עד מעבר העכבר</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>מחיקת המתחם</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>מחיקת הלשונית הזאת</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>אפשור כניסה לתיקיות משנה</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>חזרה לתיקיית הפורטל</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>מה ה־Farseek מציג…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>הוספת מפריד</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>העברה למסך</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>בכל העמודים</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>עמוד %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>עמוד</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>ניתוק הלשונית הזאת</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ללא כותרת</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>הפריטים שנבחרו ב־«%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>פורטל התיקייה «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>הקבצים של ה־Farseek «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>הקבצים והתיקיות של המתחם «%1»</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>השם «%1» אינו תקין.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>כבר קיים פריט בשם «%1».</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>לא ניתן לשנות את השם של «%1».</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>לא ניתן ליצור את התיקייה «%1».</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>לא ניתן להעביר לאשפה: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>לא ניתן למחוק: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>לא ניתן להחליף את «%1».</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>מתבצעת העברה לשולחן העבודה…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>מתבצעת העתקה לשולחן העבודה…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>היו בעיות</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>הקובץ כבר קיים</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>כבר קיים בשולחן העבודה פריט בשם «%1».</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>מה לעשות?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>שמירת שניהם</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>החלת אותה בחירה על שאר ההתנגשויות</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>לא אפשרי</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>אי אפשר להעביר תיקייה אל תוך עצמה: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>השם שלו אינו טקסט תקין, והעתקה לפי שם זה עלולה להעתיק קובץ אחר</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>העתקת «%1» נכשלה: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>תיקיית היעד כבר לא קיימת</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>השתנה בזמן ההעברה; לא נגעו במקור</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>העתקת «%1» הצליחה, אבל המקור נשאר במקומו: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>העתקת «%1» הצליחה, אבל לא ניתן היה למחוק את המקור: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>«%1» נשאר במקומו: הוא השתנה או נוסף בזמן ההעברה</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>ברוכים הבאים</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>ברוכים הבאים ל־Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane מסדר את סמלי שולחן העבודה במתחמים: אזורים עם כותרת שאפשר להזיז, לצמצם ולהסתיר. קודם כול, יש לבחור שפה.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>הסמלים של %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>מעכשיו Quenmark Zelvane מצייר את כל הסמלים בשולחן העבודה, בתוך המתחמים ומחוצה להם. אם %1 ימשיך להציג את הסמלים שלו, הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>יצירת המתחמים המוצעים וסידור שולחן העבודה</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>מתחמים מוצעים</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane יכול ליצור ארבעה מתחמים, «תיקיות», «מסמכים», «תמונות ומולטימדיה» ו«תוכנות», ולמקם בהם את מה שכבר נמצא בשולחן העבודה. קבצים חדשים יגיעו למתחם שלהם אוטומטית.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>הפעלת Quenmark Zelvane עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>הכול מוכן</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• כדי ליצור מתחם, יש ללחוץ לחיצה ימנית ולגרור על שולחן העבודה.
• לחיצה כפולה על הכותרת מצמצמת את המתחם.
• לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה מחדש את המתחמים והסמלים.
• ההגדרות נמצאות בתפריט שולחן העבודה ובסמל שבמגש המערכת.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• כדי ליצור מתחם, יש ללחוץ לחיצה ימנית ולגרור על שולחן העבודה.
• לחיצה כפולה על הכותרת מצמצמת את המתחם.
• לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה מחדש את המתחמים והסמלים.
• ההגדרות נמצאות בתפריט שולחן העבודה, והן נפתחות גם כשמפעילים שוב את Quenmark Zelvane מרשימת היישומים.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>תחילת המדריך</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>חיפוש במדריך…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>א–ת</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» לא נמצא במדריך.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>תוצאה אחת. F3 עובר להתאמה הבאה בעמוד.</numerusform>
            <numerusform>%Ln תוצאות. F3 עובר להתאמה הבאה בעמוד.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>פתיחה באמצעות…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>החרגה מההסתרה המהירה</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>הדבקה</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>הדגלים בבורר השפה לקוחים מאוסף «flags» של המיזם &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, והם נחלת הכלל. דגל האספרנטו הוא ציור של Quenmark Zelvane עצמו, המתפרסם ברישיון &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (נחלת הכלל).</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>פתיחת תמונת הרקע של שולחן העבודה</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>הגדרות תצוגה</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>הצגת KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>פתיחת מסוף</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>הצגת שולחן העבודה ב«קבצים»</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>תמונת הרקע הבאה</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>שולחן עבודה ותמונת רקע</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>תמונת רקע…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>נעילת המסך</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>הצגת מסך היציאה</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>מעבר למצב עריכה</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>הוספה או ניהול של וידג׳טים…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>פעילויות…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>זהו, שיניתי</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>הסתרת הסמלים של %1 כל עוד Quenmark Zelvane פתוח</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane מצייר את כל הסמלים בשולחן העבודה. הסמלים של %1 חוזרים מעצמם כשסוגרים את Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 מציג את הסמלים שלו מתחת ל־Quenmark Zelvane: הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>שולחן עבודה זה אינו מצייר סמלים משלו: אין צורך לשנות דבר.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 מציג את הסמלים שלו מתחת ל־Quenmark Zelvane. כדאי להסתיר אותם כדי שלא יופיעו פעמיים.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>הסתרת הסמלים של %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>הסמלים של %1 מוסתרים: Quenmark Zelvane מחליף אותם.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>הצגה מחדש של הסמלים של %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>לא ניתן לברר אם %1 מציג סמלים משלו.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>לא ניתן לבצע את השינוי: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>חיפוש קבצים</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>תנאי חיפוש</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>שם (תווים כלליים):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  תמונה_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>סיומות:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>סיומת אחת או יותר מופרדות בפסיקים, עם תווים כלליים לפי הצורך. הן מתווספות למסנן השם.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>תוכן:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>טקסט בתוך הקובץ...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>מטא־נתונים:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>יוצר, כותרת, מצלמה, אמן...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>מחפש במה שהקובץ אומר על עצמו: היוצר והכותרת של מסמכים ו־PDF, המצלמה והתאריך של תמונות, האמן והאלבום של מוזיקה. ללא הבחנה בין אותיות רישיות לקטנות.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>חיפוש בתוך:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>ללא הגבלה</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>בתים</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>שינוי אחרון:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>בין</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>חיפוש בתיקיות משנה</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>הכללת קבצים מוסתרים</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>הכללת תיקיות</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>מציג גם תיקיות ששמן תואם. לא חל בחיפוש לפי תוכן, גודל, סיומת או מטא־נתונים.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>שימוש בביטוי רגולרי (שם, תוכן ומטא־נתונים)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>שינוי אחרון</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>מוכן</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>נמצאה תוצאה אחת.</numerusform>
            <numerusform>נמצאו %Ln תוצאות.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>אין במה לחפש: המתחם הזה ריק.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>מתבצע חיפוש...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>מתבצע חיפוש... נמצאה %Ln</numerusform>
            <numerusform>מתבצע חיפוש... נמצאו %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>נעצר: תוצאה אחת.</numerusform>
            <numerusform>נעצר: %Ln תוצאות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>פתיחה</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>לפתוח פריט אחד?</numerusform>
            <numerusform>לפתוח %Ln פריטים בבת אחת?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>פתיחה באמצעות…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>העתקת הנתיב</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>העתקת השם</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>להעביר את «%1» לאשפה?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>להעביר פריט אחד לאשפה?</numerusform>
            <numerusform>להעביר %Ln פריטים לאשפה?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>אפשרויות נוספות</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>מתחמים</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>כללים</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>פריסות</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>הטמעה</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>יציאה מ־Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>מארגן סמלים לשולחן העבודה בלינוקס. מערכת Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>שמע</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>ארכיונים</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>תוכנות ומשגרים</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>המראה הכללי של המתחמים ושל סמלי שולחן העבודה. כל מתחם יכול לשנות אותו מהתפריט שלו, «מראה המתחם…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>צבעים, גופנים וסמלים</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>הכהיית שורת הכותרת מעט</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>טשטוש הרקע שמאחורי המתחמים</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>הטשטוש תלוי במנהל הקומפוזיציה: הוא עובד ב־KDE Plasma; ב־Hyprland מפעילים אותו באמצעות כלל עבור «%1».</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>לשוניות</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>קלאסיות</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>מעוגלות</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>מפולחות</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>עם קו תחתון</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>סגנון:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>הצגת הצבע של כל לשונית גם כשאינה פעילה</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>כדי ליצור לשוניות, יש לגרור מתחם בכותרת שלו ולשחרר אותו על הכותרת של מתחם אחר.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>זיקית</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>מיזוג הסמלים ברקע והצגה חדה שלהם כשהעכבר מתקרב</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>נראות במנוחה:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>הגדרות Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>ייצוא וייבוא</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>קובץ אחד עם כל ההגדרות: מתחמים, פריסות, כללים ומראה. שימושי להתקנת אותן הגדרות בכמה מחשבים.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>ייצוא…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>ייבוא…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>הגדרות מרכזיות</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(אין)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>בחירה…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>טעינה בהפעלה מתוך:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>אם הקובץ השתנה מאז הפעם הקודמת (למשל בתיקייה משותפת ברשת), Quenmark Zelvane מייבא אותו בהפעלה.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>תבניות הטמעה</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>נעולה: מתחמים קבועים והגדרות נעולות</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>גמישה: מתחמים קבועים, הגדרות חופשיות</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>חופשית: שום דבר לא נעול</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>נעילה</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>נעילת ההגדרות (אי אפשר ליצור, לשנות או למחוק מתחמים)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>ייצוא ההגדרות</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>ייבוא הגדרות</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>ההגדרות הנוכחיות יוחלפו (קודם הן נשמרות כתמונת מצב). להמשיך?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>להחיל את «%1»?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>הפעלת Quenmark Zelvane עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>פתיחת אשף קבלת הפנים</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>סמלי שולחן העבודה של %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>שורת הכותרת</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>גלויה תמיד</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>גלויה במעבר העכבר</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>מוסתרת</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>כותרת המתחמים:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>בלי כותרת, מזיזים את המתחם בגרירת הרקע שלו. לכל מתחם יכולה להיות הגדרה משלו מהתפריט שלו.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>מתחמים מצומצמים</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>לחיצה כפולה על הכותרת מצמצמת את המתחם עד שנשארת רק הכותרת.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>במעבר העכבר</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>בלחיצה על הכותרת</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>כשהעכבר נעצר מעליו</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>הרחבה זמנית:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>השהיה:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>הצמדה בהזזה ובשינוי גודל</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>יישור למתחמים האחרים ולשולי המסך</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>פיקסלים</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>גדלי סמל</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>מרווח:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>הצמדה לרשת בגודל</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>עמודי שולחן העבודה</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>שימוש בכמה עמודים של מתחמים</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>מספר העמודים:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>השהיה בשוליים:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>כדי להחליף עמוד, יש לגרור מקום ריק בשולחן העבודה בלחצן השמאלי אל השוליים השמאליים או הימניים של המסך ולהמתין רגע; אפשר גם לבחור אותו בתפריט שולחן העבודה, «עמודים». כל מתחם בוחר את העמוד שלו מהתפריט שלו; הוא יכול להיות בכל העמודים.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>כדי ליצור מתחם, יש ללחוץ לחיצה ימנית ולגרור על שולחן העבודה, או לבחור «יצירת מתחם כאן» בתפריט שולחן העבודה.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>קטן</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>גדול</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>גדול מאוד</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>ענק</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 פיקסלים)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>גודל הסמלים:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>הסתרה מהירה</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה מחדש את המתחמים והסמלים</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>הסתרת המתחמים בלבד והשארת הסמלים החופשיים גלויים</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>כדי שמתחם או סמל יישארו גלויים תמיד, יש לבחור «החרגה מההסתרה המהירה» בתפריט שלהם.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>הסתרה אוטומטית</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>הסתרת המתחמים והסמלים אחרי:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>הצגה מחדש כשחוזרים להשתמש במחשב</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>הצצה</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>מביאה את המתחמים אל מעל לחלונות הפתוחים. כדי לחזור, יש להשתמש באותו קיצור, ב־Esc או ללחוץ על מקום ריק.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>קיצור מקשים:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>החלפה: לחיצה אחת מביאה, לחיצה נוספת מחזירה</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>כל עוד המקשים לחוצים</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>הפעלת קיצור המקשים</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>קיצור המקשים נרשם בשולחן העבודה, שעשוי לבקש לאשר אותו בפעם הראשונה.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>שולחן עבודה זה אינו מציע ליישומים קיצורי מקשים גלובליים. יש לשייך, בהגדרות המקלדת, קיצור מקשים לפקודה «%1 --peek».</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ שולחן העבודה רשם צירוף אחר להצצה: «%1». משנים אותו בהגדרות שולחן העבודה, בעמוד של %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ שולחן העבודה כבר משתמש בצירוף הזה עבור «%1»: ההצצה לא תגיב לו. יש לבחור צירוף אחר.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>תמונת מצב שומרת את המתחמים, את התוכן שלהם, את המיקומים שלהם בכל צירוף של צגים ואת הכללים. בשחזור תמונת מצב, הפריסה הנוכחית נשמרת קודם, למקרה שיהיה צורך לחזור אליה.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>שמירת תמונת מצב…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>תמונת מצב</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>לשחזר את «%1»? הפריסה הנוכחית תישמר קודם כתמונת מצב.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>למחוק את תמונת המצב «%1»?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(ללא כותרת)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>מסוג</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>בעל הסיומת</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>השם תואם את</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>שונה לפני פחות מ־(ימים)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>שונה לפני יותר מ־(ימים)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>גדול מ־(KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>קטן מ־(KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>היעד מכיל</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>כל השאר</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(כל קובץ)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>כל קובץ חדש בשולחן העבודה הולך למתחם של הכלל הראשון שהוא עונה עליו, מלמעלה למטה. «כל השאר» מקבל את מה שאינו עונה על אף כלל; כדאי להשאיר אותו אחרון.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>החלת הכללים על קבצים חדשים</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>תנאי</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>מתחם</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>הזזה למעלה</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>הזזה למטה</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>סידור שולחן העבודה עכשיו</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>קודם יש ליצור מתחם: הכללים שולחים קבצים למתחמים.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>חשבונית*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> אלפיות שנייה</translation>
    </message>
    <message>
        <source> px</source>
        <translation> פיקסלים</translation>
    </message>
    <message>
        <source> min</source>
        <translation> דקות</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>שמירת תמונת מצב אוטומטית בכל יום (%L1 האחרונות נשמרות)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>סודר סמל אחד.</numerusform>
            <numerusform>סודרו %Ln סמלים.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>ב־GNOME, Quenmark Zelvane פועל דרך ההרחבה שלו ל־GNOME Shell, שפותחת אותו מעצמה. יש להפעיל אותה כך:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>הפלטפורמה הגרפית «%1» אינה נתמכת.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>מנהל הקומפוזיציה של Wayland בהפעלה זו אינו מציע את הפרוטוקול layer-shell ‏(zwlr_layer_shell_v1) ואינו GNOME Shell, ולכן Quenmark Zelvane לא יכול להציב את המתחמים שלו מתחת לחלונות.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>לא ניתן היה לקרוא את הקובץ %1 או להעביר אותו הצידה; לא ייכתב עליו</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>יצירת Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>מה ה־Farseek מציג</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: מעין חור תולעת בחלל!… הוא מציג, בלי להזיז או להעתיק אותם, את הקבצים מסוג מסוים שנמצאים בכל תיקייה שבתוך תיקיית הבית.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>מה הוא מציג</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>קבצים מהקטגוריות האלה:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>קבצים בתבניות האלה:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>חיפוש תבנית</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>ספירת הקבצים בתיקיית הבית…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>איפה הוא מחפש</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>בכל תיקיית הבית שלי</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>רק בתיקיות האלה:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>הוספה…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>הכללת תיקיות וקבצים מוסתרים</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>הכללת כוננים אחרים שמעוגנים בתוך תיקיית הבית שלי</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>תיקיות שלא נסרקות:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>להציג לכל היותר:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>תיקייה לחיפוש</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>התיקייה צריכה להיות בתוך תיקיית הבית.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>קבצים שנמצאו בתיקיית הבית: %1</translation>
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
        <translation>לא זמין: Quenmark Zelvane פועל בתוך סביבת הבנייה, ואי אפשר להפעיל אותה עם הכניסה למערכת.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>ב־GNOME אין בכך צורך: כל עוד ההרחבה שלו ל־GNOME Shell פעילה, היא מפעילה את Quenmark Zelvane בכל כניסה למערכת.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>לא ניתן היה לפתוח את Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>התוכנה נסגרה כמה פעמים ברציפות מיד לאחר שנפתחה, ולכן לא תיפתח שוב מעצמה. ביומן %1 מופיעה הסיבה. כדי לנסות שוב, יש לפתוח אותה מתפריט היישומים.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>התוכנה «%1» לא נמצאה.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>אף תוכנה מותקנת אינה יודעת להציג את האשפה.</translation>
    </message>
</context>
</TS>
