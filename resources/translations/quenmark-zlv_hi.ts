<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>यह फ़ाइल Quenmark Zelvane से निर्यात की गई सेटिंग्स नहीं है।</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>“%1” में लिखा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>“%1” पढ़ा नहीं जा सका: %2।</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>खोज का फ़ोल्डर मौजूद नहीं है: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>नाम में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>सामग्री में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>मेटाडेटा में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>एक्सटेंशन की अमान्य सूची: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>न्यूनतम आकार अधिकतम से बड़ा है।</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>आरंभ की तारीख अंत की तारीख के बाद की है।</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>तर्क:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>विकल्पों की यह सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>सहायता दिखाएँ, Qt के सामान्य विकल्पों सहित।</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>अज्ञात विकल्प: “%1”।</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1” के बाद मान नहीं है।</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” कोई मान नहीं लेता।</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>सेटिंग्स खोलें।</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>घेरे और आइकन छिपाएँ या फिर से दिखाएँ।</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane बंद करें।</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>घेरों को विंडो के ऊपर लाएँ, या वापस भेजें (डेस्कटॉप के किसी शॉर्टकट को सौंपने के लिए)।</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>पूरी सेटिंग्स किसी फ़ाइल में निर्यात करें।</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>निर्यात की गई सेटिंग्स आयात करें।</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>डेस्कटॉप आइकन व्यवस्थापक।</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>सहेजी गई सेटिंग्स न पढ़ी जा सकीं, न अलग रखी जा सकीं; उन्हें जैसा है वैसा छोड़ा गया है और उन पर कुछ नहीं लिखा जाएगा। Quenmark Zelvane नए सिरे से शुरू हो रहा है।
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>सहेजी गई सेटिंग्स खराब थीं और उन्हें अलग रख दिया गया; Quenmark Zelvane नए सिरे से शुरू हो रहा है।
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>कमांड लाइन से निर्यात या आयात करने के लिए Quenmark Zelvane बंद करें।</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>आयात नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>सेटिंग्स आयात हो गईं। ये अगली बार Quenmark Zelvane खोलने पर लागू होंगी।</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>निर्यात नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>कोई ग्राफ़िकल सत्र नहीं है: Quenmark Zelvane उपयोगकर्ता के डेस्कटॉप पर खुलता है, किसी दूरस्थ कनेक्शन (SSH) या स्क्रिप्ट से नहीं।</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>यह सामान्य फ़ाइल नहीं, बल्कि पाइप, सॉकेट या डिवाइस है</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>सामग्री कोई JSON ऑब्जेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>पृष्ठभूमि का रंग:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>पृष्ठभूमि की अपारदर्शिता:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>शीर्षक का रंग:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>शीर्षक के पाठ का रंग:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>रंग की चमक:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>रंग की संतृप्ति:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>रूपरेखा:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>पतली रूपरेखा दिखाएँ</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>आइकन के नाम:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>कई पंक्तियों में</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>एक पंक्ति में</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>छिपे हुए (माउस ले जाने पर दिखें)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>आइकन रंगें:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>बिना रंगत</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>एक रंग से</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>स्वचालित, वॉलपेपर के अनुसार</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>रंगत का रंग:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>रंगत की तीव्रता:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>नियॉन:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>चमकदार नियॉन रंग</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 पिक्सेल</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>आइकन का आकार:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>इंटरफ़ेस का फ़ॉन्ट</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>शीर्षक का फ़ॉन्ट:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>शीर्षक का फ़ॉन्ट</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>सामान्य सेटिंग जैसा</translation>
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
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>रंग चुनें</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>बदलाव की तारीख</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>उपयोग की संख्या</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>आयात से पहले</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>घेरे और आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>घेरे और आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 छोड़ें</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकीं: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>पुनर्स्थापना से पहले</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>यह डेस्कटॉप अनुप्रयोगों को वैश्विक शॉर्टकट नहीं देता। अपनी कीबोर्ड सेटिंग्स में कमांड “%1 --peek” के लिए एक शॉर्टकट सौंपें।</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>नया घेरा</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>फ़ोल्डर पोर्टल मिटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>फ़ोल्डर पोर्टल “%1” मिटाएँ?
फ़ोल्डर और उसकी फ़ाइलें जैसी हैं वैसी रहेंगी; कोई फ़ाइल नहीं मिटेगी।</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek मिटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Farseek “%1” मिटाएँ?
यह जो फ़ाइलें दिखाता है वे अपने फ़ोल्डरों में रहेंगी; कोई फ़ाइल नहीं मिटेगी।</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>घेरा मिटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>घेरा “%1” मिटाएँ?
इसके आइकन डेस्कटॉप पर लौट जाएँगे; कोई फ़ाइल नहीं मिटेगी।</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>इन वस्तुओं के नाम मान्य पाठ नहीं हैं, और प्रोग्राम किसी दूसरी फ़ाइल को छूने का जोखिम लिए बिना इन पर काम नहीं कर सकता: %1
इनका नाम किसी ऐसे औज़ार से बदलें जो नाम के बाइट्स के साथ काम करता हो, जैसे टर्मिनल।</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>खोला नहीं जा सका</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>“%1” खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से मिटाएँ</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>“%1” को स्थायी रूप से मिटाएँ?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>चुनी गई वस्तुओं (%1) को स्थायी रूप से मिटाएँ?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>यह क्रिया कचरे से होकर नहीं जाती और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>अविश्वसनीय लॉन्चर</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>लॉन्चर “%1” विश्वसनीय के रूप में चिह्नित नहीं है।
इसे तभी चलाएँ जब आप जानते हों कि यह कहाँ से आया है।</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>भरोसा करें और चलाएँ</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>असफल</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>कचरा</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>नाम बदला नहीं जा सका</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>नाम “%1” मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>चित्र और मल्टीमीडिया</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>प्रोग्राम</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>झलक: घेरों को सामने लाएँ</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>कुछ भी आयात नहीं किया गया, क्योंकि पहले मौजूदा सेटिंग्स का स्नैपशॉट “%1” में सहेजा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>कुछ भी पुनर्स्थापित नहीं किया गया, क्योंकि पहले मौजूदा लेआउट का स्नैपशॉट “%1” में सहेजा नहीं जा सका: %2।</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>%1 का मेनू खोलने के लिए डेस्कटॉप पर दायाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane सेटिंग्स…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane छोड़ें</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane की सेटिंग्स लॉक हैं</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>घेरों से बाहर के आइकन क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>नियमों से डेस्कटॉप व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>पृष्ठ जोड़ें</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>घेरे और आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>घेरे और आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 डेस्कटॉप</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>वॉलपेपर…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 डेस्कटॉप मेनू…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>यहाँ घेरा बनाएँ</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>फ़ोल्डर पोर्टल बनाएँ…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>पोर्टल में दिखाया जाने वाला फ़ोल्डर</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Farseek बनाएँ…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1” का रूप</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>बदलाव तुरंत दिखते हैं। “सामान्य सेटिंग जैसा” चिह्नित विकल्प सामान्य सेटिंग्स का पालन करते हैं।</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>सब कुछ सामान्य सेटिंग जैसा</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>विभाजक का नाम बदलें</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>विभाजक</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>पाठ:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>विभाजक हटाएँ</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>घेरे से बाहर निकालें</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>ताज़ा करें</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>चुने गए फ़ोल्डरों में इस प्रकार की कोई फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>खोजा जा रहा है…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>घेरे का नाम बदलें</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane की सेटिंग्स लॉक हैं</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>इसके अनुसार क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>इस रूप में देखें</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>सामान्य सेटिंग का उपयोग करें</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>हमेशा दिखे</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>माउस ले जाने पर दिखे</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>घेरे का रूप…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>फैलाएँ</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>समेटें</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>खोजें…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>घेरा लॉक करें</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>त्वरित छिपाव से बाहर रखें</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>माउस ले जाने तक अदृश्य</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>घेरा मिटाएँ</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>यह टैब मिटाएँ</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>सबफ़ोल्डरों में जाने दें</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>पोर्टल के फ़ोल्डर पर लौटें</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Farseek क्या दिखाता है…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>ताज़ा करें</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>विभाजक जोड़ें</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>स्क्रीन पर ले जाएँ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>सभी पृष्ठों पर</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>यह टैब अलग करें</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1” में चुनी गई वस्तुएँ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>फ़ोल्डर पोर्टल “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Farseek “%1” की फ़ाइलें</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>घेरे “%1” की फ़ाइलें और फ़ोल्डर</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>नाम “%1” मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>“%1” नाम की वस्तु पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>“%1” का नाम बदला नहीं जा सका।</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>फ़ोल्डर “%1” बनाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>कचरे में भेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>मिटाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>“%1” को बदला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>डेस्कटॉप पर ले जाया जा रहा है…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>डेस्कटॉप पर कॉपी किया जा रहा है…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>कुछ समस्याएँ आईं</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>डेस्कटॉप पर “%1” नाम की वस्तु पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>आप क्या करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>दोनों रखें</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>बाकी टकरावों के लिए भी यही करें</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>संभव नहीं</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>किसी फ़ोल्डर को उसी के अंदर नहीं ले जाया जा सकता: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>इसका नाम मान्य पाठ नहीं है, और उस नाम से कॉपी करने पर कोई दूसरी फ़ाइल कॉपी हो सकती है</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>“%1” कॉपी नहीं हुआ: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>गंतव्य फ़ोल्डर अब मौजूद नहीं है</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>ले जाते समय बदल गया; मूल को छुआ नहीं गया</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>“%1” कॉपी हो गया, लेकिन मूल को उसकी जगह पर ही छोड़ दिया गया: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>“%1” कॉपी हो गया, लेकिन मूल को मिटाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>“%1” अपनी जगह पर ही रहा: ले जाते समय यह बदला या जोड़ा गया</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>स्वागत</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Quenmark Zelvane में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane डेस्कटॉप के आइकनों को घेरों में व्यवस्थित करता है: शीर्षक वाले क्षेत्र, जिन्हें खिसकाया, समेटा और छिपाया जा सकता है। पहले अपनी भाषा चुनें।</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 के आइकन</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>अब से Quenmark Zelvane डेस्कटॉप के सभी आइकन बनाता है, घेरों के अंदर भी और बाहर भी। अगर %1 अपने आइकन दिखाता रहा, तो वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>सुझाए गए घेरे बनाएँ और डेस्कटॉप व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>सुझाए गए घेरे</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane चार घेरे (फ़ोल्डर, दस्तावेज़, चित्र और मल्टीमीडिया, तथा प्रोग्राम) बना सकता है और डेस्कटॉप पर पहले से मौजूद चीज़ें उनमें रख सकता है। नई फ़ाइलें अपने-आप अपने घेरे में जाएँगी।</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>सत्र के साथ Quenmark Zelvane शुरू करें</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>सब तैयार है</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• घेरा बनाने के लिए, डेस्कटॉप पर दायाँ बटन दबाकर खींचें।
• शीर्षक पर डबल क्लिक करने से घेरा सिमट जाता है।
• डेस्कटॉप की किसी खाली जगह पर डबल क्लिक करने से घेरे और आइकन छिपते हैं और फिर से दिखते हैं।
• सेटिंग्स डेस्कटॉप मेनू में और सिस्टम ट्रे के आइकन में हैं।</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• घेरा बनाने के लिए, डेस्कटॉप पर दायाँ बटन दबाकर खींचें।
• शीर्षक पर डबल क्लिक करने से घेरा सिमट जाता है।
• डेस्कटॉप की किसी खाली जगह पर डबल क्लिक करने से घेरे और आइकन छिपते हैं और फिर से दिखते हैं।
• सेटिंग्स डेस्कटॉप मेनू में हैं, और ऐप्लिकेशन सूची से Quenmark Zelvane को फिर से शुरू करने पर भी खुलती हैं।</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>पुस्तिका की शुरुआत</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>पुस्तिका में खोजें…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>विषय-सूची</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>वर्णानुक्रम</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>पुस्तिका में “%1” नहीं मिला।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln परिणाम। F3 से पृष्ठ पर अगले मेल पर जाएँ।</numerusform>
            <numerusform>%Ln परिणाम। F3 से पृष्ठ पर अगले मेल पर जाएँ।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>कचरे में भेजें</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से मिटाएँ</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>त्वरित छिपाव से बाहर रखें</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>चिपकाएँ</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>भाषा चयनकर्ता के झंडे &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; परियोजना के “flags” संग्रह से हैं, जो सार्वजनिक डोमेन में है। एस्पेरांतो का झंडा Quenmark Zelvane का अपना चित्र है, जो &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; लाइसेंस (सार्वजनिक डोमेन) के तहत प्रकाशित है।</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>डेस्कटॉप का वॉलपेपर चित्र खोलें</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>डिस्प्ले सेटिंग्स</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner दिखाएँ</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>टर्मिनल खोलें</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>फ़ाइल प्रबंधक में डेस्कटॉप दिखाएँ</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>डेस्कटॉप का अगला वॉलपेपर चित्र</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>डेस्कटॉप और वॉलपेपर</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>वॉलपेपर…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>स्क्रीन लॉक करें</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>लॉग आउट स्क्रीन दिखाएँ</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>संपादन मोड में जाएँ</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>विजेट जोड़ें या प्रबंधित करें…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>गतिविधियाँ…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>हो गया, मैंने बदल दिया</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Quenmark Zelvane खुला रहने तक %1 के आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane डेस्कटॉप के सभी आइकन बनाता है। Quenmark Zelvane बंद करने पर %1 के आइकन अपने-आप लौट आते हैं।</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 Quenmark Zelvane के नीचे अपने आइकन दिखाता है: वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>यह डेस्कटॉप अपने आइकन नहीं बनाता: कुछ बदलने की ज़रूरत नहीं है।</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 Quenmark Zelvane के नीचे अपने आइकन दिखाता है। उन्हें छिपा देना बेहतर है, ताकि वे दो बार न दिखें।</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 के आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>%1 के आइकन छिपे हुए हैं: Quenmark Zelvane उनकी जगह लेता है।</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 के आइकन फिर से दिखाएँ</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>यह पता नहीं चल सका कि %1 अपने आइकन दिखाता है या नहीं।</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>बदलाव नहीं किया जा सका: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>फ़ाइलें खोजें</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>खोज की शर्तें</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>नाम (वाइल्डकार्ड):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  फ़ोटो_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>एक्सटेंशन:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>अल्पविराम से अलग किए गए एक या अधिक एक्सटेंशन, ज़रूरत हो तो वाइल्डकार्ड के साथ। ये नाम के फ़िल्टर के साथ जुड़ते हैं।</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>सामग्री:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>फ़ाइल के अंदर का पाठ...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>मेटाडेटा:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>लेखक, शीर्षक, कैमरा, कलाकार...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>फ़ाइल अपने बारे में जो बताती है उसमें खोजता है: दस्तावेज़ों और PDF के लेखक और शीर्षक, फ़ोटो के कैमरा और तारीख, संगीत के कलाकार और एल्बम। बड़े-छोटे अक्षरों में भेद नहीं करता।</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>इसमें खोजें:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>कोई सीमा नहीं</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>बाइट</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>बदला गया:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>इनके बीच</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>सबफ़ोल्डरों में खोजें</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>छिपी फ़ाइलें शामिल करें</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>फ़ोल्डर शामिल करें</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>जिन फ़ोल्डरों का नाम मेल खाता है, उन्हें भी दिखाता है। सामग्री, आकार, एक्सटेंशन या मेटाडेटा से खोजने पर लागू नहीं होता।</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>रेगुलर एक्सप्रेशन का उपयोग करें (नाम, सामग्री और मेटाडेटा)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>तैयार</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln परिणाम मिला।</numerusform>
            <numerusform>%Ln परिणाम मिले।</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>खोजने के लिए कुछ नहीं है: यह घेरा खाली है।</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>खोजा जा रहा है...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>खोजा जा रहा है... %Ln मिला</numerusform>
            <numerusform>खोजा जा रहा है... %Ln मिले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>रोका गया: %Ln परिणाम।</numerusform>
            <numerusform>रोका गया: %Ln परिणाम।</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln वस्तु एक साथ खोलें?</numerusform>
            <numerusform>%Ln वस्तुएँ एक साथ खोलें?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>पथ कॉपी करें</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>नाम कॉपी करें</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>कचरे में भेजें</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से मिटाएँ</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>“%1” को कचरे में भेजें?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln वस्तु कचरे में भेजें?</numerusform>
            <numerusform>%Ln वस्तुएँ कचरे में भेजें?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>अधिक विकल्प</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>घेरे</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>छिपाव</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>लेआउट</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>परिनियोजन</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane छोड़ें</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Linux के लिए डेस्कटॉप आइकन व्यवस्थापक। Quenmark पारितंत्र का हिस्सा।</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>संपीड़ित फ़ाइलें</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>प्रोग्राम और लॉन्चर</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>घेरों और डेस्कटॉप आइकनों का सामान्य रूप। हर घेरा इसे अपने मेनू के “घेरे का रूप…” से बदल सकता है।</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>रंग, फ़ॉन्ट और आइकन</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>शीर्षक पट्टी को थोड़ा गहरा करें</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>घेरों के पीछे की पृष्ठभूमि धुंधली करें</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>धुंधलापन कंपोज़िटर पर निर्भर करता है: KDE Plasma में काम करता है; Hyprland में यह “%1” के लिए एक नियम से चालू होता है।</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>टैब</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>पारंपरिक</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>गोल</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>खंडित</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>रेखांकित</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>शैली:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>हर टैब का रंग दिखाएँ, भले ही वह सक्रिय न हो</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>टैब बनाने के लिए, किसी घेरे को उसके शीर्षक से खींचें और दूसरे घेरे के शीर्षक पर छोड़ दें।</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>गिरगिट</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>आइकनों को पृष्ठभूमि में घुला दें और माउस पास आने पर उन्हें साफ़ दिखाएँ</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>सामान्य अवस्था में दृश्यता:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane सेटिंग्स (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>निर्यात और आयात</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>सारी सेटिंग्स वाली एक ही फ़ाइल: घेरे, लेआउट, नियम और रूप। इससे कई कंप्यूटरों पर एक जैसी सेटिंग्स लगाई जा सकती हैं।</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>निर्यात करें…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>आयात करें…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>केंद्रीय सेटिंग्स</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(कोई नहीं)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>शुरू होने पर यहाँ से लोड करें:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>अगर फ़ाइल पिछली बार के बाद बदली है (उदाहरण के लिए, नेटवर्क के किसी साझा फ़ोल्डर में), तो Quenmark Zelvane शुरू होते समय उसे आयात करता है।</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>परिनियोजन टेम्पलेट</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>लॉक: घेरे स्थिर, सेटिंग्स लॉक</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>लचीला: घेरे स्थिर, सेटिंग्स खुली</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>मुक्त: कुछ भी लॉक नहीं</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>लॉक</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>सेटिंग्स लॉक करें (घेरे बनाए, बदले या मिटाए नहीं जा सकते)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>सेटिंग्स निर्यात करें</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>निर्यात करें</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>सेटिंग्स आयात करें</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>आयात करें</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>मौजूदा सेटिंग्स बदल दी जाएँगी (पहले उन्हें स्नैपशॉट के रूप में सहेजा जाएगा)। जारी रखें?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>“%1” लागू करें?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>स्टार्टअप</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>सत्र के साथ Quenmark Zelvane शुरू करें</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>स्वागत विज़ार्ड खोलें</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 के डेस्कटॉप आइकन</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>शीर्षक पट्टी</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>हमेशा दिखे</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>माउस ले जाने पर दिखे</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>घेरों का शीर्षक:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>शीर्षक के बिना, घेरे को उसकी पृष्ठभूमि खींचकर खिसकाया जाता है। हर घेरा अपने मेनू से अपनी अलग सेटिंग रख सकता है।</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>समेटे गए घेरे</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>शीर्षक पर डबल क्लिक करने से घेरा सिमटकर केवल शीर्षक रह जाता है।</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>माउस ले जाने पर</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>शीर्षक पर क्लिक करने पर</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>माउस ऊपर रोकने पर</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>अस्थायी रूप से फैलाएँ:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>प्रतीक्षा:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>खिसकाते और आकार बदलते समय संरेखण</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>दूसरे घेरों और स्क्रीन के किनारों से संरेखित करें</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>पिक्सेल</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>आइकन आकार</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>अंतराल:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>ग्रिड से संरेखित करें, ग्रिड का आकार</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>डेस्कटॉप पृष्ठ</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>घेरों के कई पृष्ठों का उपयोग करें</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>पृष्ठों की संख्या:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>किनारे पर प्रतीक्षा:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>पृष्ठ बदलने के लिए, डेस्कटॉप की किसी खाली जगह को बाएँ बटन से स्क्रीन के बाएँ या दाएँ किनारे तक खींचें और एक पल रुकें; आप इसे डेस्कटॉप मेनू के “पृष्ठ” से भी चुन सकते हैं। हर घेरा अपने मेनू से अपना पृष्ठ चुनता है; वह सभी पृष्ठों पर भी हो सकता है।</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>घेरा बनाने के लिए, डेस्कटॉप पर दायाँ बटन दबाकर खींचें, या डेस्कटॉप मेनू में “यहाँ घेरा बनाएँ” चुनें।</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>बहुत बड़ा</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>विशाल</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 पिक्सेल)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>आइकन का आकार:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>त्वरित छिपाव</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>डेस्कटॉप की खाली जगह पर डबल क्लिक करने से घेरे और आइकन छिपते हैं और फिर से दिखते हैं</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>केवल घेरे छिपाएँ और घेरों से बाहर के आइकन दिखते रहने दें</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>किसी घेरे या आइकन को हमेशा दिखता रखने के लिए, उसके मेनू में “त्वरित छिपाव से बाहर रखें” चुनें।</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>स्वतः छिपाव</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>इतनी देर बाद घेरे और आइकन छिपाएँ:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>कंप्यूटर फिर से इस्तेमाल होने पर उन्हें फिर दिखाएँ</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>झलक</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>घेरों को खुली विंडो के ऊपर लाता है। वापस जाने के लिए वही शॉर्टकट, Esc या किसी खाली जगह पर क्लिक का उपयोग करें।</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>शॉर्टकट:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>टॉगल: एक बार दबाने पर सामने लाए, दोबारा दबाने पर वापस भेजे</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>जब तक दबा रहे</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>मोड:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>शॉर्टकट सक्रिय करें</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>शॉर्टकट डेस्कटॉप में दर्ज होता है, जो पहली बार आपसे पुष्टि माँग सकता है।</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>यह डेस्कटॉप अनुप्रयोगों को वैश्विक शॉर्टकट नहीं देता। अपनी कीबोर्ड सेटिंग्स में कमांड “%1 --peek” के लिए एक शॉर्टकट सौंपें।</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ डेस्कटॉप ने झलक के लिए एक दूसरा कुंजी संयोजन दर्ज किया: “%1”। इसे डेस्कटॉप की सेटिंग्स में, %2 पृष्ठ पर बदला जा सकता है।</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ डेस्कटॉप यह कुंजी संयोजन पहले से “%1” के लिए उपयोग करता है: झलक इस पर प्रतिक्रिया नहीं देगी। कोई दूसरा चुनें।</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>स्नैपशॉट घेरों, उनकी सामग्री, मॉनिटरों के हर संयोजन में उनकी स्थिति और नियमों को सहेजता है। कोई स्नैपशॉट पुनर्स्थापित करने पर, मौजूदा लेआउट पहले सहेजा जाता है, ताकि आप वापस जा सकें।</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>स्नैपशॉट सहेजें…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>स्नैपशॉट</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>“%1” पुनर्स्थापित करें? मौजूदा लेआउट पहले स्नैपशॉट के रूप में सहेजा जाएगा।</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>स्नैपशॉट “%1” मिटाएँ?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(शीर्षकहीन)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>इस प्रकार का है</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>इस एक्सटेंशन वाला है</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>नाम इससे मेल खाता है</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>इससे कम दिन पहले बदला गया</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>इससे अधिक दिन पहले बदला गया</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>इससे बड़ा (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>इससे छोटा (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>लक्ष्य में यह शामिल है</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>बाकी सब</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(कोई भी फ़ाइल)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>डेस्कटॉप की हर नई फ़ाइल, ऊपर से नीचे, पहले पूरे होने वाले नियम के घेरे में जाती है। “बाकी सब” उन्हें लेता है जो किसी नियम को पूरा नहीं करतीं; इसे आखिर में रखना बेहतर है।</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>नई फ़ाइलों पर नियम लागू करें</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>शर्त</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>घेरा</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>अभी डेस्कटॉप व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>पहले एक घेरा बनाएँ: नियम फ़ाइलों को घेरों में भेजते हैं।</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>बिल*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> मिलीसेकंड</translation>
    </message>
    <message>
        <source> px</source>
        <translation> पिक्सेल</translation>
    </message>
    <message>
        <source> min</source>
        <translation> मिनट</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>हर दिन एक स्वचालित स्नैपशॉट सहेजें (आखिरी %L1 रखे जाते हैं)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln आइकन व्यवस्थित किया गया।</numerusform>
            <numerusform>%Ln आइकन व्यवस्थित किए गए।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>GNOME में, Quenmark Zelvane अपने GNOME Shell एक्सटेंशन के माध्यम से काम करता है, जो इसे अपने-आप खोलता है। इसे इससे सक्रिय करें:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>ग्राफ़िकल प्लैटफ़ॉर्म “%1” समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>इस सत्र का Wayland कंपोज़िटर layer-shell प्रोटोकॉल (zwlr_layer_shell_v1) नहीं देता और GNOME Shell भी नहीं है, इसलिए Quenmark Zelvane अपने घेरे विंडो के नीचे नहीं रख सकता।</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>फ़ाइल %1 न पढ़ी जा सकी, न अलग रखी जा सकी; उस पर कुछ नहीं लिखा जाएगा</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Farseek बनाएँ</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Farseek क्या दिखाता है</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: अंतरिक्ष के वर्महोल जैसा कुछ!… यह आपके होम फ़ोल्डर के किसी भी फ़ोल्डर में पड़ी एक प्रकार की फ़ाइलों को, उन्हें खिसकाए या कॉपी किए बिना, दिखाता है।</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>क्या दिखाता है</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>इन श्रेणियों की फ़ाइलें:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>इन प्रारूपों की फ़ाइलें:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>कोई प्रारूप खोजें</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>आपके होम फ़ोल्डर की फ़ाइलें गिनी जा रही हैं…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>कहाँ खोजता है</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>मेरे पूरे होम फ़ोल्डर में</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>केवल इन फ़ोल्डरों में:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>जोड़ें…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>छिपे फ़ोल्डर और फ़ाइलें शामिल करें</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>मेरे होम फ़ोल्डर के अंदर माउंट की गई दूसरी डिस्क शामिल करें</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>छोड़े जाने वाले फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>अधिकतम दिखाएँ:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>खोजने का फ़ोल्डर</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>फ़ोल्डर आपके होम फ़ोल्डर के अंदर होना चाहिए।</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>आपके होम फ़ोल्डर में मिली फ़ाइलें: %1</translation>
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
        <translation>उपलब्ध नहीं: Quenmark Zelvane बिल्ड परिवेश के भीतर चल रहा है, जिसे सत्र शुरू नहीं कर सकता।</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>GNOME में इसकी ज़रूरत नहीं: जब तक इसका GNOME Shell एक्सटेंशन सक्रिय है, वह हर लॉगिन पर Quenmark Zelvane शुरू करता है।</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane नहीं खुल सका</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>यह खुलते ही लगातार कई बार बंद हो गया, इसलिए यह अब अपने-आप फिर से नहीं खुलेगा। इसका कारण लॉग %1 में देखें। फिर से कोशिश करने के लिए इसे ऐप्लिकेशन मेनू से खोलें।</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>प्रोग्राम “%1” नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>कोई भी स्थापित प्रोग्राम कचरा नहीं दिखा सकता।</translation>
    </message>
</context>
</TS>
