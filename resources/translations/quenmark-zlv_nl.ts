<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Het bestand is geen geëxporteerde configuratie van Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Kon ‘%1’ niet schrijven: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Kon ‘%1’ niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>De versie tonen.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>De zoekmap bestaat niet: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Ongeldige reguliere expressie in de naam: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Ongeldige reguliere expressie in de inhoud: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Ongeldige reguliere expressie in de metagegevens: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Ongeldige lijst met extensies: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>De minimale grootte is groter dan de maximale.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>De begindatum ligt na de einddatum.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Deze hulp bij de opties tonen.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>De hulp tonen, met de algemene opties van Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Onbekende optie: ‘%1’.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Er ontbreekt een waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>‘%1’ neemt geen waarde aan.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>De instellingen openen.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>De omheiningen en pictogrammen verbergen of weer tonen.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane afsluiten.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>De omheiningen boven de vensters halen, of terugzetten (om aan een sneltoets van het bureaublad te koppelen).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>De volledige configuratie naar een bestand exporteren.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Een geëxporteerde configuratie importeren.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organisator voor bureaubladpictogrammen.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>De opgeslagen configuratie kon niet worden gelezen of opzijgezet; ze blijft zoals ze is en wordt niet overschreven. Quenmark Zelvane begint opnieuw.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>De opgeslagen configuratie was beschadigd en is opzijgezet; Quenmark Zelvane begint opnieuw.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Sluit Quenmark Zelvane af om vanaf de opdrachtregel te exporteren of te importeren.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Importeren mislukt: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Configuratie geïmporteerd. Ze wordt toegepast wanneer Quenmark Zelvane de volgende keer wordt geopend.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Er is geen grafische sessie: Quenmark Zelvane opent op het bureaublad van de gebruiker, niet vanuit een verbinding op afstand (SSH) of vanuit een script.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>is geen gewoon bestand, maar een pipe, een socket of een apparaat</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>is een map</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>de inhoud is geen JSON-object</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Dekking van de achtergrond:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Kleur van de titel:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Tekstkleur van de titel:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Kleursterkte:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Kleurverzadiging:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Een dunne rand tonen</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Namen van de pictogrammen:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Op meerdere regels</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Op één regel</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Verborgen (zichtbaar bij aanwijzen met de muis)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Pictogrammen inkleuren:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Niet inkleuren</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Met één kleur</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatisch, volgens de bureaubladachtergrond</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Kleur van de tint:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Sterkte van de tint:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonkleuren, met gloed</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grootte van de pictogrammen:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Die van de interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Lettertype van de titel:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Lettertype van de titel</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Zoals de algemene instelling</translation>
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
        <translation>Een kleur op het scherm oppikken</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Een kleur kiezen</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Aantal keer gebruikt</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Voor het importeren</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Omheiningen en pictogrammen tonen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Omheiningen en pictogrammen verbergen</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Kon de configuratie niet opslaan: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Voor het herstellen</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Dit bureaublad biedt toepassingen geen globale sneltoetsen. Koppel in de toetsenbordinstellingen van het bureaublad een sneltoets aan de opdracht ‘%1 --peek’.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nieuwe omheining</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>zonder titel</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Mapportaal verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Het mapportaal ‘%1’ verwijderen?
De map en haar bestanden blijven zoals ze zijn; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>De Farseek ‘%1’ verwijderen?
De bestanden die hij toont blijven in hun mappen; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Omheining verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>De omheining ‘%1’ verwijderen?
Haar pictogrammen gaan terug naar het bureaublad; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>De naam van deze items is geen geldige tekst, en het programma kan er niets mee doen zonder het risico een ander bestand te raken: %1
Wijzig hun naam met een hulpmiddel dat met de bytes van de naam werkt, zoals een terminal.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Openen mislukt</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Kon ‘%1’ niet openen.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>‘%1’ definitief verwijderen?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>De geselecteerde items (%1) definitief verwijderen?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Deze actie gaat niet via de prullenbak en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Niet-vertrouwde starter</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>De starter ‘%1’ is niet als vertrouwd gemarkeerd.
Voer hem alleen uit als u weet waar hij vandaan komt.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Vertrouwen en uitvoeren</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Naam wijzigen mislukt</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>De naam ‘%1’ is niet geldig.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Afbeeldingen en multimedia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programma’s</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Snelle blik: omheiningen naar voren halen</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Er is niets geïmporteerd, omdat er eerst geen momentopname van de huidige configuratie bewaard kon worden in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Er is niets hersteld, omdat er eerst geen momentopname van de huidige indeling bewaard kon worden in ‘%1’: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Klik met de rechtermuisknop op het bureaublad om het menu van %1 te openen</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane instellen…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane afsluiten</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>De configuratie van Quenmark Zelvane is vergrendeld</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Losse pictogrammen ordenen</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Bureaublad ordenen met de regels</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Een pagina toevoegen</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Omheiningen en pictogrammen tonen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Omheiningen en pictogrammen verbergen</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Bureaublad van %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Achtergrond…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Bureaubladmenu van %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Hier een omheining maken</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Een mapportaal maken…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Map die het portaal zal tonen</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Een Farseek maken…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Uiterlijk van ‘%1’</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Wijzigingen zijn meteen zichtbaar. Wat op ‘Zoals de algemene instelling’ staat, volgt de algemene configuratie.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Alles zoals de algemene instelling</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Scheidingslijn hernoemen</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Scheidingslijn verwijderen</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Uit de omheining halen</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Er zijn geen bestanden van dit type in de gekozen mappen.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Zoeken…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Omheining hernoemen</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>De configuratie van Quenmark Zelvane is vergrendeld</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Weergeven als</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>De algemene instelling gebruiken</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Altijd zichtbaar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Zichtbaar bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Uiterlijk van de omheining…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Uitklappen</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Inklappen</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Omheining vergrendelen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Uitsluiten van snel verbergen</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Onzichtbaar tot aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Omheining verwijderen</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Dit tabblad verwijderen</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Submappen openen toestaan</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Terug naar de map van het portaal</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>De map openen</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Wat de Farseek toont…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Een scheidingslijn toevoegen</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Naar scherm verplaatsen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Op alle pagina’s</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Dit tabblad losmaken</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>zonder titel</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>De selectie in ‘%1’ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Het mapportaal ‘%1’: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>De bestanden van de Farseek ‘%1’</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>De bestanden en mappen van de omheining ‘%1’</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>De naam ‘%1’ is niet geldig.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Er bestaat al een item met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Kon de naam van ‘%1’ niet wijzigen.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Kon de map ‘%1’ niet aanmaken.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Kon niet naar de prullenbak verplaatsen: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Kon niet verwijderen: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Kon ‘%1’ niet vervangen.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Verplaatsen naar het bureaublad…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Kopiëren naar het bureaublad…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Er waren problemen</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Er bestaat al een item met de naam ‘%1’ op het bureaublad.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Hetzelfde doen bij de andere conflicten</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Niet mogelijk</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Een map kan niet in zichzelf worden geplaatst: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>de naam is geen geldige tekst, en via die naam kopiëren zou een ander bestand kunnen kopiëren</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>‘%1’ is niet gekopieerd: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>de doelmap bestaat niet meer</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>‘%1’: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>is tijdens het verplaatsen gewijzigd; het origineel is niet aangeraakt</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>‘%1’ is gekopieerd, maar het origineel is blijven staan waar het stond: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>‘%1’ is gekopieerd, maar het origineel kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>‘%1’ is gebleven waar het stond: het is tijdens het verplaatsen gewijzigd of toegevoegd</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Welkom bij Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane ordent de bureaubladpictogrammen in omheiningen: vlakken met een titel die u kunt verplaatsen, inklappen en verbergen. Kies eerst uw taal.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>De pictogrammen van %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Vanaf nu tekent Quenmark Zelvane alle bureaubladpictogrammen, binnen en buiten de omheiningen. Als %1 zijn eigen pictogrammen blijft tonen, ziet u ze dubbel.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>De voorgestelde omheiningen maken en het bureaublad ordenen</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Voorgestelde omheiningen</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane kan vier omheiningen maken, Mappen, Documenten, Afbeeldingen en multimedia, en Programma’s, en er alles in plaatsen wat al op het bureaublad staat. Nieuwe bestanden gaan automatisch naar hun omheining.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane samen met de sessie starten</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Alles klaar</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Om een omheining te maken, klikt u met de rechtermuisknop en sleept u over het bureaublad.
• Dubbelklikken op de titel klapt de omheining in.
• Dubbelklikken op een lege plek van het bureaublad verbergt de omheiningen en pictogrammen en toont ze weer.
• De instellingen staan in het bureaubladmenu en bij het pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Om een omheining te maken, klikt u met de rechtermuisknop en sleept u over het bureaublad.
• Dubbelklikken op de titel klapt de omheining in.
• Dubbelklikken op een lege plek van het bureaublad verbergt de omheiningen en pictogrammen en toont ze weer.
• De instellingen staan in het bureaubladmenu en gaan ook open als u Quenmark Zelvane opnieuw start vanuit de toepassingen.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Begin van de handleiding</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Zoeken in de handleiding…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>‘%1’ is niet gevonden in de handleiding.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln resultaat. Met F3 gaat u naar de volgende overeenkomst op de pagina.</numerusform>
            <numerusform>%Ln resultaten. Met F3 gaat u naar de volgende overeenkomst op de pagina.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Openen met…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Uitsluiten van snel verbergen</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Tonen in de map</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>De vlaggen van de taalkeuze komen uit de verzameling ‘flags’ van het project &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, in het publieke domein. Die van het Esperanto is een eigen tekening van Quenmark Zelvane, uitgegeven onder de licentie &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (publiek domein).</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Achtergrondafbeelding openen</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Scherminstellingen</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner tonen</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Terminal openen</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Bureaublad tonen in Bestanden</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Volgende achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Bureaublad en achtergrond</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Achtergrond…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Scherm vergrendelen</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Afmeldscherm tonen</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Bewerkmodus openen</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Widgets toevoegen of beheren…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Activiteiten…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Klaar, ik heb het gewijzigd</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>De pictogrammen van %1 verbergen zolang Quenmark Zelvane open is</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane tekent alle bureaubladpictogrammen. Die van %1 komen vanzelf terug wanneer Quenmark Zelvane wordt afgesloten.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 toont zijn eigen pictogrammen onder Quenmark Zelvane: u ziet ze dubbel.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Dit bureaublad tekent geen eigen pictogrammen: u hoeft niets te wijzigen.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 toont zijn eigen pictogrammen onder Quenmark Zelvane. Verberg ze het best, zodat ze niet dubbel verschijnen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>De pictogrammen van %1 verbergen</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>De pictogrammen van %1 zijn verborgen: Quenmark Zelvane vervangt ze.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>De pictogrammen van %1 weer tonen</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Kon niet nagaan of %1 zijn eigen pictogrammen toont.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Kon de wijziging niet doorvoeren: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Zoekcriteria</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Naam (jokertekens):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensies:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Eén of meer extensies, gescheiden door komma’s, zo nodig met jokertekens. Ze komen bij het naamfilter.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Tekst in het bestand…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metagegevens:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Auteur, titel, camera, artiest…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Zoekt in wat het bestand over zichzelf zegt: auteur en titel van documenten en pdf’s, camera en datum van foto’s, artiest en album van muziek. Niet hoofdlettergevoelig.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>geen limiet</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Gewijzigd:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tussen</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>In submappen zoeken</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Verborgen bestanden meenemen</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Mappen meenemen</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Toont ook de mappen waarvan de naam overeenkomt. Geldt niet bij zoeken op inhoud, grootte, extensie of metagegevens.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Reguliere expressie gebruiken (naam, inhoud en metagegevens)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Klaar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultaat gevonden.</numerusform>
            <numerusform>%Ln resultaten gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Er is niets om in te zoeken: deze omheining is leeg.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Zoeken…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Zoeken… %Ln gevonden</numerusform>
            <numerusform>Zoeken… %Ln gevonden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Gestopt: %Ln resultaat.</numerusform>
            <numerusform>Gestopt: %Ln resultaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln item tegelijk openen?</numerusform>
            <numerusform>%Ln items tegelijk openen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Openen met…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Tonen in de map</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>‘%1’ naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln item naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%Ln items naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Meer opties</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Omheiningen</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Indelingen</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Uitrol</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane afsluiten</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Organisator voor bureaubladpictogrammen voor Linux. Quenmark-ecosysteem.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Afbeeldingen</translation>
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
        <translation>Archieven</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programma’s en starters</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Het algemene uiterlijk van de omheiningen en de bureaubladpictogrammen. Elke omheining kan het wijzigen via haar menu, ‘Uiterlijk van de omheining…’.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Kleuren, lettertypen en pictogrammen</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>De titelbalk iets donkerder maken</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>De achtergrond achter de omheiningen vervagen</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Vervaging hangt af van de compositor: ze werkt in KDE Plasma; in Hyprland wordt ze ingeschakeld met een regel voor ‘%1’.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Afgerond</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Gesegmenteerd</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>De kleur van elk tabblad tonen, ook als het niet actief is</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Om tabbladen te maken, sleept u een omheining aan haar titel en laat u haar los op de titel van een andere.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Kameleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>De pictogrammen laten opgaan in de achtergrond en scherp tonen als de muis dichterbij komt</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Zichtbaarheid in rust:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Configuratie van Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exporteren en importeren</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Eén bestand met de hele configuratie: omheiningen, indelingen, regels en uiterlijk. Handig om dezelfde configuratie op meerdere computers te installeren.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Centrale configuratie</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Bij het starten laden uit:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Als het bestand sinds de vorige keer is gewijzigd (bijvoorbeeld in een gedeelde netwerkmap), importeert Quenmark Zelvane het bij het starten.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Uitrolsjablonen</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Vergrendeld: vaste omheiningen en vergrendelde configuratie</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexibel: vaste omheiningen, vrije configuratie</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Vrij: niets vergrendeld</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Vergrendeling</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>De configuratie vergrendelen (omheiningen kunnen niet worden gemaakt, gewijzigd of verwijderd)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>De configuratie exporteren</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Een configuratie importeren</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>De huidige configuratie wordt vervangen (ze wordt eerst als momentopname bewaard). Doorgaan?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>‘%1’ toepassen?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane samen met de sessie starten</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>De welkomstassistent openen</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Bureaubladpictogrammen van %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titelbalk</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Altijd zichtbaar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Zichtbaar bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titel van de omheiningen:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Zonder titel verplaatst u een omheining door haar achtergrond te slepen. Elke omheining kan via haar menu een eigen instelling krijgen.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Ingeklapte omheiningen</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Dubbelklikken op de titel klapt de omheining in tot alleen de titel overblijft.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Bij klikken op de titel</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Als de muis erboven stilstaat</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Tijdelijk uitklappen:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Wachttijd:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Uitlijnen bij verplaatsen en van grootte veranderen</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Uitlijnen op de andere omheiningen en op de schermranden</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>pictogramgrootten</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Tussenruimte:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Uitlijnen op een raster van</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Bureaubladpagina’s</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Meerdere pagina’s met omheiningen gebruiken</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Aantal pagina’s:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Wachttijd aan de rand:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Om van pagina te wisselen, sleept u een lege plek van het bureaublad met de linkermuisknop naar de linker- of rechterrand van het scherm en wacht u even; u kunt de pagina ook kiezen in het bureaubladmenu, ‘Pagina’s’. Elke omheining kiest haar pagina via haar menu; ze kan op alle pagina’s staan.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Om een omheining te maken, klikt u met de rechtermuisknop en sleept u over het bureaublad, of kiest u ‘Hier een omheining maken’ in het bureaubladmenu.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Middelgroot</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Zeer groot</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grootte van de pictogrammen:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Snel verbergen</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Dubbelklikken op een lege plek van het bureaublad verbergt de omheiningen en pictogrammen en toont ze weer</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Alleen de omheiningen verbergen en losse pictogrammen zichtbaar laten</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Om een omheining of een pictogram altijd zichtbaar te houden, kiest u ‘Uitsluiten van snel verbergen’ in het menu ervan.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Omheiningen en pictogrammen verbergen na:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Weer tonen wanneer de computer opnieuw wordt gebruikt</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Snelle blik</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Haalt de omheiningen boven de open vensters. Om terug te gaan gebruikt u dezelfde sneltoets, Esc of een klik op een lege plek.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Sneltoets:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Wisselen: eenmaal drukken haalt ze naar voren, nogmaals drukken zet ze terug</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Zolang de toets ingedrukt blijft</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>De sneltoets inschakelen</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>De sneltoets wordt bij het bureaublad geregistreerd, dat u de eerste keer om bevestiging kan vragen.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Dit bureaublad biedt toepassingen geen globale sneltoetsen. Koppel in de toetsenbordinstellingen van het bureaublad een sneltoets aan de opdracht ‘%1 --peek’.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Het bureaublad heeft een andere combinatie geregistreerd voor Snelle blik: ‘%1’. U wijzigt die in de instellingen van het bureaublad, op de pagina van %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Het bureaublad gebruikt deze combinatie al voor ‘%1’: Snelle blik zal er niet op reageren. Kies een andere.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Een momentopname bewaart de omheiningen, hun inhoud, hun posities bij elke combinatie van beeldschermen en de regels. Bij het herstellen van een momentopname wordt de huidige indeling eerst bewaard, voor het geval u terug wilt.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Een momentopname opslaan…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>‘%1’ herstellen? De huidige indeling wordt eerst als momentopname bewaard.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>De momentopname ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(zonder titel)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Is van het type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Heeft de extensie</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>De naam komt overeen met</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Gewijzigd minder dan (dagen) geleden</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Gewijzigd meer dan (dagen) geleden</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Groter dan (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Kleiner dan (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Het doel bevat</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Al het overige</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(elk bestand)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Elk nieuw bestand op het bureaublad gaat naar de omheining van de eerste regel waaraan het voldoet, van boven naar beneden. ‘Al het overige’ krijgt wat aan geen enkele regel voldoet; zet die regel het best als laatste.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>De regels toepassen op nieuwe bestanden</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Omheining</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Het bureaublad nu ordenen</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Maak eerst een omheining: de regels sturen bestanden naar omheiningen.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>factuur*; *.tmp</translation>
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
        <translation>Elke dag een automatische momentopname opslaan (de laatste %L1 worden bewaard)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln pictogram geordend.</numerusform>
            <numerusform>%Ln pictogrammen geordend.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>In GNOME werkt Quenmark Zelvane via zijn GNOME Shell-extensie, die het programma zelf opent. Schakel die in met:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>Het grafische platform ‘%1’ wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>De Wayland-compositor van deze sessie biedt het protocol layer-shell (zwlr_layer_shell_v1) niet aan en is geen GNOME Shell, dus Quenmark Zelvane kan zijn omheiningen niet onder de vensters plaatsen.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>het bestand %1 kon niet worden gelezen of opzijgezet; het wordt niet overschreven</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Een Farseek maken</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Wat de Farseek toont</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: een soort wormgat in de ruimte!… Toont, zonder ze te verplaatsen of te kopiëren, de bestanden van een bepaald type die in een willekeurige map van uw persoonlijke map staan.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Wat hij toont</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Bestanden uit deze categorieën:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Bestanden in deze formaten:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Een formaat zoeken</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>De bestanden in uw persoonlijke map worden geteld…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Waar hij zoekt</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In mijn hele persoonlijke map</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Alleen in deze mappen:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Verborgen mappen en bestanden meenemen</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Andere schijven meenemen die in mijn persoonlijke map zijn aangekoppeld</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Mappen die worden overgeslagen:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Hoogstens tonen:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Map om in te zoeken</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>De map moet in uw persoonlijke map liggen.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Bestanden gevonden in uw persoonlijke map: %1</translation>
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
        <translation>Niet beschikbaar: Quenmark Zelvane draait in de bouwomgeving, die de sessie niet kan starten.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>In GNOME niet nodig: zolang die is ingeschakeld, start zijn GNOME Shell-extensie Quenmark Zelvane bij elke aanmelding.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane kon niet worden gestart</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Het programma werd meerdere keren achter elkaar kort na het openen afgesloten en wordt daarom niet meer vanzelf geopend. In het logboek %1 staat waarom. Open het via het toepassingenmenu om het opnieuw te proberen.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Het programma ‘%1’ is niet gevonden.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Geen enkel geïnstalleerd programma kan de prullenbak tonen.</translation>
    </message>
</context>
</TS>
