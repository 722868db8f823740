<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Bu dosya, dışa aktarılmış bir Quenmark Zelvane yapılandırması değil.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>«%1» yazılamadı: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>«%1» okunamadı: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Sürümü gösterir.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Arama klasörü yok: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Addaki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>İçerikteki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Üst verilerdeki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Uzantı listesi geçersiz: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>En küçük boyut, en büyük boyuttan büyük.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Başlangıç tarihi, bitiş tarihinden sonra.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argümanlar:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Seçeneklerle ilgili bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Genel Qt seçenekleri de dahil olmak üzere yardımı gösterir.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Sürümü gösterir.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Bilinmeyen seçenek: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>«%1» seçeneğinden sonra bir değer eksik.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» bir değer almaz.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Ayarları açar.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Çitleri ve simgeleri gizler ya da yeniden gösterir.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane&apos;yi kapatır.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Çitleri pencerelerin üstüne getirir ya da geri gönderir (bir masaüstü kısayoluna atamak için).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Tüm yapılandırmayı bir dosyaya dışa aktarır.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Dışa aktarılmış bir yapılandırmayı içe aktarır.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Masaüstü simgesi düzenleyicisi.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Kayıtlı yapılandırma okunamadı ve bir kenara alınamadı; olduğu gibi bırakılıyor ve üzerine yazılmıyor. Quenmark Zelvane sıfırdan başlıyor.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Kayıtlı yapılandırma bozuktu ve bir kenara alındı; Quenmark Zelvane sıfırdan başlıyor.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Komut satırından dışa veya içe aktarmak için Quenmark Zelvane&apos;yi kapatın.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>İçe aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Yapılandırma içe aktarıldı. Quenmark Zelvane bir sonraki açılışında uygulanacak.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Grafik oturumu yok: Quenmark Zelvane kullanıcının masaüstünde açılır; uzak bir bağlantıdan (SSH) ya da bir betikten açılamaz.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>sıradan bir dosya değil; bir boru, soket ya da aygıt</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>içerik bir JSON nesnesi değil</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Arka plan rengi:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Arka plan opaklığı:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Başlık rengi:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Başlık metni rengi:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Renk parlaklığı:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Renk doygunluğu:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Kenar çizgisi:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>İnce bir kenar çizgisi göster</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Simge adları:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Birkaç satırda</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Tek satırda</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Gizli (fareyle üzerine gelince görünür)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Simgeleri renklendir:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Renklendirme yok</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Tek bir renkle</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Otomatik, duvar kâğıdına göre</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Renklendirme rengi:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Renklendirme gücü:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Parıltılı neon renkler</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 piksel</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Simge boyutu:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Arayüz yazı tipi</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Başlık yazı tipi:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Başlık Yazı Tipi</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Genel ayarla aynı</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a percentage: the number, then the percent sign</comment>
        <translation>%2%1</translation>
    </message>
</context>
<context>
    <name>zv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Ekrandan Renk Seç</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Renk Seç</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Kullanılma Sayısı</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>İçe aktarmadan önce</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Çitleri ve Simgeleri Göster</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Çitleri ve Simgeleri Gizle</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 Uygulamasından Çık</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Ayarlar kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Geri yüklemeden önce</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Bu masaüstü, uygulamalara genel kısayollar sunmuyor. Klavye ayarlarınızda «%1 --peek» komutuna bir kısayol atayın.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Yeni çit</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>adsız</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Klasör Portalını Sil</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>«%1» klasör portalı silinsin mi?
Klasör ve dosyaları olduğu gibi kalır; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek&apos;i Sil</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>«%1» Farseek&apos;i silinsin mi?
Gösterdiği dosyalar klasörlerinde kalır; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Çiti Sil</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>«%1» çiti silinsin mi?
Simgeleri masaüstüne döner; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>Bu öğelerin adı geçerli bir metin değil ve program, başka bir dosyaya dokunma riskine girmeden bunlar üzerinde işlem yapamaz: %1
Bunları, adın baytlarıyla çalışan bir araçla, örneğin bir uçbirimle yeniden adlandırın.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Açılamadı</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>«%1» açılamadı.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı Olarak Sil</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>«%1» kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Seçili öğeler (%1) kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Bu işlem çöp kutusundan geçmez ve geri alınamaz.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Güvenilmeyen Başlatıcı</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>«%1» başlatıcısı güvenilir olarak işaretlenmemiş.
Yalnızca nereden geldiğini biliyorsanız çalıştırın.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Güven ve Çalıştır</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Yapılamadı</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Yeniden Adlandırılamadı</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>«%1» adı geçerli değil.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Resimler ve Çoklu Ortam</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Hızlı Bakış: çitleri öne getir</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Hiçbir şey içe aktarılmadı, çünkü önce geçerli yapılandırmanın anlık görüntüsü «%1» içine kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Hiçbir şey geri yüklenmedi, çünkü önce geçerli yerleşimin anlık görüntüsü «%1» içine kaydedilemedi: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>%1 menüsünü açmak için masaüstüne sağ tıklayın</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane Ayarları…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane&apos;den Çık</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane ayarları kilitli</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Serbest Simgeleri Sırala</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Masaüstünü Kurallarla Düzenle</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Sayfa Ekle</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Çitleri ve Simgeleri Göster</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Çitleri ve Simgeleri Gizle</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 Masaüstü</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Duvar Kâğıdı…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 Masaüstü Menüsü…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Buraya Çit Oluştur</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Klasör Portalı Oluştur…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Portalın Göstereceği Klasör</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Farseek Oluştur…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>«%1» Görünümü</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Değişiklikler anında görünür. «Genel ayarla aynı» olarak işaretlenenler genel ayarları izler.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tümü Genel Ayarla Aynı</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Ayırıcıyı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Ayırıcıyı Kaldır</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Çitten Çıkar</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Seçilen klasörlerde bu türde dosya yok.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Aranıyor…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Çiti Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane ayarları kilitli</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sıralama Ölçütü</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Görüntüleme Biçimi</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Genel Ayarı Kullan</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Her Zaman Görünür</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Fareyle Üzerine Gelince Görünür</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Çit Görünümü…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Ara…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Çiti Kilitle</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Hızlı Gizlemenin Dışında Tut</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Fareyle Üzerine Gelinene Dek Görünmez</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Çiti Sil</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Bu Sekmeyi Sil</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Alt Klasörlere Girmeye İzin Ver</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Portal Klasörüne Dön</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Farseek Neleri Gösteriyor…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Ayırıcı Ekle</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Ekrana Taşı</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Tüm Sayfalarda</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Bu Sekmeyi Ayır</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>adsız</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>«%1» içinde seçilenler (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>«%1» klasör portalı: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>«%1» Farseek&apos;inin dosyaları</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>«%1» çitinin dosya ve klasörleri</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>«%1» adı geçerli değil.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>«%1» adında bir öğe zaten var.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>«%1» yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>«%1» klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Çöp kutusuna gönderilemedi: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Silinemedi: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>«%1» değiştirilemedi.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Masaüstüne taşınıyor…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Masaüstüne kopyalanıyor…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Sorunlar Oluştu</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Dosya Zaten Var</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Masaüstünde «%1» adında bir öğe zaten var.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>İkisini de Tut</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Diğer çakışmalarda da aynısını yap</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Yapılamaz</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Bir klasör kendi içine taşınamaz: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>adı geçerli bir metin değil ve bu adla kopyalamak başka bir dosyayı kopyalayabilir</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>«%1» kopyalanmadı: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>hedef klasör artık yok</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>taşınırken değişti; özgün dosyaya dokunulmadı</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>«%1» kopyalandı, ancak özgün dosya olduğu yerde bırakıldı: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>«%1» kopyalandı, ancak özgün dosya silinemedi: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>«%1» olduğu yerde kaldı: taşıma sırasında değişti ya da eklendi</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Quenmark Zelvane&apos;ye Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane, masaüstü simgelerini çitlere yerleştirir: taşınabilen, daraltılabilen ve gizlenebilen başlıklı alanlar. Önce dilinizi seçin.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 Simgeleri</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Bundan sonra Quenmark Zelvane, çitlerin içinde ve dışında tüm masaüstü simgelerini çizer. %1 kendi simgelerini göstermeyi sürdürürse simgeler iki kez görünür.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Önerilen çitleri oluştur ve masaüstünü düzenle</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Önerilen Çitler</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane dört çit oluşturabilir (Klasörler, Belgeler, Resimler ve Çoklu Ortam, Programlar) ve masaüstünde zaten bulunanları bunlara yerleştirebilir. Yeni dosyalar kendiliğinden kendi çitlerine gider.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane&apos;yi oturumla birlikte başlat</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Her Şey Hazır</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin.
• Başlığa çift tıklamak çiti daraltır.
• Masaüstünde boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir.
• Ayarlar, masaüstü menüsünde ve sistem tepsisindeki simgede bulunur.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin.
• Başlığa çift tıklamak çiti daraltır.
• Masaüstünde boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir.
• Ayarlar masaüstü menüsünde bulunur; Quenmark Zelvane&apos;yi uygulamalardan yeniden başlattığınızda da açılır.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Kılavuzun Başı</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Kılavuzda ara…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A&apos;dan Z&apos;ye</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>Kılavuzda «%1» bulunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln sonuç. F3 ile sayfadaki bir sonraki eşleşmeye geçilir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Birlikte Aç…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Çöp Kutusuna Taşı</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı Olarak Sil</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Hızlı Gizlemenin Dışında Tut</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>Dil seçicideki bayraklar, &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; projesinin kamu malı «flags» koleksiyonundandır. Esperanto bayrağı, Quenmark Zelvane&apos;ye ait bir çizimdir ve &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; lisansıyla (kamu malı) yayımlanmıştır.</translation>
    </message>
</context>
<context>
    <name>zv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Duvar Kâğıdı Resmini Aç</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Ekran Ayarları</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner&apos;ı Göster</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Uçbirim Aç</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Masaüstünü Dosyalar&apos;da Göster</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Sonraki Duvar Kâğıdı Resmi</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Masaüstü ve Duvar Kâğıdı</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Duvar Kâğıdı…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Ekranı Kilitle</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Oturum Kapatma Ekranını Göster</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Düzenleme Kipine Gir</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Araç Takımı Ekle ya da Yönet…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Etkinlikler…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Tamam, Değiştirdim</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Quenmark Zelvane açıkken %1 simgelerini gizle</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane tüm masaüstü simgelerini çizer. %1 simgeleri, Quenmark Zelvane kapatılınca kendiliğinden geri gelir.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1, kendi simgelerini Quenmark Zelvane&apos;nin altında gösteriyor: simgeler iki kez görünecek.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Bu masaüstü kendi simgelerini çizmiyor: bir şey değiştirmeye gerek yok.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1, kendi simgelerini Quenmark Zelvane&apos;nin altında gösteriyor. İki kez görünmemeleri için gizlenmeleri önerilir.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 Simgelerini Gizle</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>%1 simgeleri gizli: Quenmark Zelvane onların yerini alıyor.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 Simgelerini Yeniden Göster</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1 uygulamasının kendi simgelerini gösterip göstermediği öğrenilemedi.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Değişiklik yapılamadı: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Dosya Ara</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Arama Ölçütleri</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Ad (joker karakterler):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  fotograf_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Uzantılar:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Virgülle ayrılmış bir ya da daha çok uzantı; gerekirse joker karakterlerle. Ad süzgecine eklenir.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>İçerik:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Dosyanın içindeki metin...</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Üst veriler:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Yazar, başlık, fotoğraf makinesi, sanatçı...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Dosyanın kendisi hakkında söylediklerinde arar: belgelerin ve PDF&apos;lerin yazarı ve başlığı, fotoğrafların fotoğraf makinesi ve tarihi, müziğin sanatçısı ve albümü. Büyük/küçük harf ayrımı yapmaz.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Aranacak yer:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sınırsız</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Değiştirilme:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tarih aralığı</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Alt klasörlerde ara</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Gizli dosyaları dahil et</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Klasörleri dahil et</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Adı eşleşen klasörleri de gösterir. İçerik, boyut, uzantı ya da üst verilere göre aramada uygulanmaz.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Düzenli ifade kullan (ad, içerik ve üst veriler)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Hazır</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln sonuç bulundu.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Aranacak bir şey yok: bu çit boş.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Aranıyor...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Aranıyor... %Ln bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Durduruldu: %Ln sonuç.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln öğe aynı anda açılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Birlikte Aç…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Adı Kopyala</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Çöp Kutusuna Taşı</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı Olarak Sil</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>«%1» çöp kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln öğe çöp kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Daha fazla seçenek</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Çitler</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Gizleme</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Yerleşimler</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Dağıtım</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane&apos;den Çık</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Linux için masaüstü simgesi düzenleyicisi. Quenmark ekosistemi.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses dosyaları</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Arşivler</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programlar ve başlatıcılar</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Çitlerin ve masaüstü simgelerinin genel görünümü. Her çit bunu kendi menüsündeki «Çit Görünümü…» ile değiştirebilir.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Renkler, Yazı Tipleri ve Simgeler</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Başlık çubuğunu biraz koyulaştır</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Çitlerin arkasındaki arka planı bulanıklaştır</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Bulanıklık bileşikleştiriciye bağlıdır: KDE Plasma&apos;da çalışır; Hyprland&apos;de «%1» için bir kuralla etkinleştirilir.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Yuvarlak</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Bölümlü</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Biçem:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Etkin olmasa da her sekmenin rengini göster</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Sekme oluşturmak için bir çiti başlığından sürükleyin ve başka bir çitin başlığının üzerine bırakın.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Bukalemun</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Simgeleri arka planla kaynaştır, fare yaklaşınca net göster</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Boştayken görünürlük:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane yapılandırması (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Dışa ve İçe Aktarma</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Tüm yapılandırmayı içeren tek bir dosya: çitler, yerleşimler, kurallar ve görünüm. Aynı yapılandırmayı birkaç bilgisayara kurmaya yarar.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Dışa Aktar…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>İçe Aktar…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Merkezi Yapılandırma</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Başlangıçta şuradan yükle:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Dosya son seferden beri değiştiyse (örneğin ağdaki paylaşılan bir klasörde), Quenmark Zelvane onu başlangıçta içe aktarır.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Dağıtım Şablonları</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Kilitli: sabit çitler ve kilitli ayarlar</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Esnek: sabit çitler, serbest ayarlar</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Serbest: hiçbir şey kilitli değil</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Ayarları kilitle (çit oluşturulamaz, değiştirilemez ve silinemez)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Bir Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Geçerli yapılandırmanın yerine yenisi geçecek (önce anlık görüntü olarak kaydedilir). Devam edilsin mi?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>«%1» uygulansın mı?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane&apos;yi oturumla birlikte başlat</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Karşılama Sihirbazını Aç</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 Masaüstü Simgeleri</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Başlık Çubuğu</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Her zaman görünür</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Fareyle üzerine gelince görünür</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Çit başlıkları:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Başlık yoksa çit, arka planından sürüklenerek taşınır. Her çitin kendi menüsünden kendi ayarı olabilir.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Daraltılmış Çitler</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Başlığa çift tıklamak çiti yalnızca başlığı kalacak biçimde daraltır.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Fareyle üzerine gelince</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Başlığa tıklayınca</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Fare üzerinde durunca</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Geçici olarak genişlet:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Bekleme:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Taşırken ve Boyutlandırırken Hizalama</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Diğer çitlere ve ekran kenarlarına hizala</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>simge boyutu</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Izgaraya hizala, göz boyutu</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Masaüstü Sayfaları</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Birkaç çit sayfası kullan</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Sayfa sayısı:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Kenarda bekleme:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Sayfa değiştirmek için masaüstünde boş bir yeri sol düğmeyle ekranın sol ya da sağ kenarına sürükleyin ve bir süre bekleyin; sayfayı masaüstü menüsündeki «Sayfalar» bölümünden de seçebilirsiniz. Her çit kendi sayfasını kendi menüsünden seçer; tüm sayfalarda da olabilir.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin ya da masaüstü menüsünden «Buraya Çit Oluştur»u seçin.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Çok büyük</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Devasa</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 piksel)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Simge boyutu:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Hızlı Gizleme</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Yalnızca çitleri gizle, serbest simgeler görünür kalsın</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Bir çitin ya da simgenin her zaman görünür kalması için menüsünden «Hızlı Gizlemenin Dışında Tut»u seçin.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Otomatik Gizleme</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Çitleri ve simgeleri şu süreden sonra gizle:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Bilgisayar yeniden kullanılınca yeniden göster</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Hızlı Bakış</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Çitleri açık pencerelerin üstüne getirir. Geri dönmek için aynı kısayolu, Esc tuşunu kullanın ya da boş bir yere tıklayın.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Kısayol:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Aç/kapat: bir basış getirir, ikincisi geri gönderir</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Basılı tutulduğu sürece</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Kip:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Kısayolu etkinleştir</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>Kısayol masaüstüne kaydedilir; masaüstü ilk seferde onaylamanızı isteyebilir.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Bu masaüstü, uygulamalara genel kısayollar sunmuyor. Klavye ayarlarınızda «%1 --peek» komutuna bir kısayol atayın.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Masaüstü, Hızlı Bakış için başka bir tuş birleşimi kaydetti: «%1». Bu, masaüstü ayarlarında %2 sayfasından değiştirilir.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Masaüstü bu tuş birleşimini zaten «%1» için kullanıyor: Hızlı Bakış buna yanıt vermeyecek. Başka bir birleşim seçin.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Anlık görüntü; çitleri, içeriklerini, her monitör birleşimindeki konumlarını ve kuralları saklar. Biri geri yüklenirken, geri dönmek isterseniz diye geçerli yerleşim önce kaydedilir.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Anlık Görüntü Kaydet…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Anlık Görüntü</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>«%1» geri yüklensin mi? Geçerli yerleşim önce anlık görüntü olarak kaydedilir.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>«%1» anlık görüntüsü silinsin mi?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(adsız)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Türü şudur</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Uzantısı şudur</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Adı şununla eşleşiyor</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Değiştirileli şundan az zaman oldu (gün)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Değiştirileli şundan çok zaman oldu (gün)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Şundan büyük (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Şundan küçük (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Hedef şunu içeriyor</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Geri kalan her şey</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(herhangi bir dosya)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Masaüstündeki her yeni dosya, yukarıdan aşağıya, uyduğu ilk kuralın çitine gider. «Geri kalan her şey» hiçbir kurala uymayanları alır; en sonda bırakılması önerilir.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Kuralları yeni dosyalara uygula</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Koşul</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Çit</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Masaüstünü Şimdi Düzenle</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Önce bir çit oluşturun: kurallar dosyaları çitlere gönderir.</translation>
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
        <translation> piksel</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>Günde bir otomatik anlık görüntü kaydet (son %L1 tanesi saklanır)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln simge düzenlendi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>GNOME&apos;da Quenmark Zelvane, kendisini açan GNOME Shell uzantısı aracılığıyla çalışır. Uzantıyı şununla etkinleştirin:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>«%1» grafik platformu desteklenmiyor.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>Bu oturumun Wayland bileşikleştiricisi layer-shell protokolünü (zwlr_layer_shell_v1) sunmuyor ve GNOME Shell değil; bu yüzden Quenmark Zelvane çitlerini pencerelerin altına yerleştiremez.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>%1 dosyası okunamadı ve bir kenara alınamadı; üzerine yazılmıyor</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Farseek Oluştur</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Farseek Neleri Gösteriyor</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: bir tür uzay solucan deliği!… Bir türdeki dosyaları, taşımadan ya da kopyalamadan, ana klasörünüzün herhangi bir klasöründe nerede olurlarsa gösterir.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Neleri Gösteriyor</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Şu kategorilerdeki dosyalar:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Şu biçimlerdeki dosyalar:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Biçim ara</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Ana klasörünüzdeki dosyalar sayılıyor…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Nerede Arıyor</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Tüm ana klasörümde</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Yalnızca şu klasörlerde:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Gizli klasörleri ve dosyaları dahil et</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Ana klasörümün içine bağlanmış diğer diskleri dahil et</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Taranmayacak klasörler:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>En çok şu kadar göster:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Aranacak Klasör</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Klasör, ana klasörünüzün içinde olmalı.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Ana klasörünüzde bulunan dosyalar: %1</translation>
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
        <translation>Kullanılamıyor: Quenmark Zelvane, oturumun başlatamadığı derleme ortamının içinde çalışıyor.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>GNOME&apos;da gerekmez: GNOME Shell uzantısı etkin olduğu sürece Quenmark Zelvane&apos;yi her oturum açılışında başlatır.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane açılamadı</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Açıldıktan hemen sonra art arda birkaç kez kapandı, bu yüzden artık kendiliğinden açılmayacak. Nedenini %1 günlüğünde görebilirsiniz. Yeniden denemek için uygulamalar menüsünden açın.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>«%1» programı bulunamadı.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Yüklü hiçbir program çöp kutusunu gösteremiyor.</translation>
    </message>
</context>
</TS>
