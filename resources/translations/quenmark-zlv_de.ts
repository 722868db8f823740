<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Die Datei ist keine exportierte Einstellungsdatei von Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Versionsinformationen anzeigen.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Der zu durchsuchende Ordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Namen: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Inhalt: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Ungültiger regulärer Ausdruck in den Metadaten: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Ungültige Liste von Dateiendungen: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Die Mindestgröße ist größer als die Höchstgröße.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Das Anfangsdatum liegt nach dem Enddatum.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Diese Hilfe zu den Optionen anzeigen.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Die Hilfe anzeigen, einschließlich der allgemeinen Qt-Optionen.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Versionsinformationen anzeigen.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unbekannte Option: „%1“.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1“ nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Die Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Zäune und Symbole ausblenden oder wieder einblenden.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane beenden.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Die Zäune über die Fenster holen oder zurückschicken (zum Zuweisen an ein Tastenkürzel des Desktops).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Die gesamten Einstellungen in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Exportierte Einstellungen importieren.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Ordnet die Symbole des Desktops.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Die gespeicherten Einstellungen konnten weder gelesen noch beiseitegelegt werden; sie bleiben, wie sie sind, und werden nicht überschrieben. Quenmark Zelvane beginnt von vorn.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Die gespeicherten Einstellungen waren beschädigt und wurden beiseitegelegt; Quenmark Zelvane beginnt von vorn.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Beenden Sie Quenmark Zelvane, um über die Befehlszeile zu exportieren oder zu importieren.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Einstellungen importiert. Sie gelten ab dem nächsten Start von Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Keine grafische Sitzung vorhanden: Quenmark Zelvane läuft auf dem Desktop des Benutzers, nicht über eine Fernverbindung (SSH) oder aus einem Skript.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>keine normale Datei, sondern eine Pipe, ein Socket oder ein Gerät</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>der Inhalt ist kein JSON-Objekt</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Deckkraft des Hintergrunds:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Titelfarbe:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Farbe des Titeltexts:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Farbintensität:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Farbsättigung:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Umriss:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Dünnen Umriss zeigen</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Symbolnamen:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>In mehreren Zeilen</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>In einer Zeile</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Versteckt (beim Überfahren mit der Maus sichtbar)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Symbole einfärben:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Nicht einfärben</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Mit einer Farbe</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatisch, nach dem Hintergrundbild</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Farbe der Einfärbung:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Stärke der Einfärbung:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonfarben mit Leuchten</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Symbolgröße:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Schrift der Oberfläche</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Schrift des Titels:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Schrift des Titels</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Wie allgemein eingestellt</translation>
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
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Nutzungshäufigkeit</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Vor dem Import</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Zäune und Symbole einblenden</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Zäune und Symbole ausblenden</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Vor dem Wiederherstellen</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Dieser Desktop bietet Anwendungen keine globalen Tastenkürzel. Weisen Sie in seinen Tastatureinstellungen dem Befehl „%1 --peek“ ein Kürzel zu.</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Neuer Zaun</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Ordnerportal löschen</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Das Ordnerportal „%1“ löschen?
Der Ordner und seine Dateien bleiben, wie sie sind; es wird keine Datei gelöscht.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek löschen</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Den Farseek „%1“ löschen?
Die Dateien, die er zeigt, bleiben in ihren Ordnern; es wird keine Datei gelöscht.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Zaun löschen</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Den Zaun „%1“ löschen?
Seine Symbole kehren auf den Desktop zurück; es wird keine Datei gelöscht.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>Die Namen dieser Elemente sind kein gültiger Text, und das Programm kann nicht mit ihnen arbeiten, ohne eine andere Datei zu gefährden: %1
Benennen Sie sie mit einem Werkzeug um, das mit den Bytes des Namens arbeitet, etwa in einem Terminal.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>„%1“ endgültig löschen?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Die ausgewählten Elemente (%1) endgültig löschen?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Dieser Vorgang umgeht den Papierkorb und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Nicht vertrauenswürdiger Starter</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Der Starter „%1“ ist nicht als vertrauenswürdig markiert.
Führen Sie ihn nur aus, wenn Sie wissen, woher er stammt.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Vertrauen und ausführen</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Der Name „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Bilder und Multimedia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Schnellansicht: Zäune nach vorn holen</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Es wurde nichts importiert, weil vorher kein Schnappschuss der aktuellen Konfiguration in „%1“ gespeichert werden konnte: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Es wurde nichts wiederhergestellt, weil vorher kein Schnappschuss des aktuellen Layouts in „%1“ gespeichert werden konnte: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Klicken Sie mit der rechten Maustaste auf den Desktop, um das Menü von %1 zu öffnen</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane einrichten …</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane beenden</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Die Einstellungen von Quenmark Zelvane sind gesperrt</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Freie Symbole sortieren</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Desktop nach den Regeln aufräumen</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Zäune und Symbole einblenden</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Zäune und Symbole ausblenden</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Desktop von %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Hintergrundbild …</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Desktop-Menü von %1 …</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Zaun hier erstellen</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Ordnerportal erstellen …</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Ordner, den das Portal zeigen soll</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Farseek erstellen …</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Erscheinungsbild von „%1“</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Änderungen sind sofort sichtbar. Was auf „Wie allgemein eingestellt“ steht, folgt den allgemeinen Einstellungen.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Alles wie allgemein eingestellt</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Trennlinie umbenennen</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Trennlinie entfernen</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Aus dem Zaun nehmen</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>In den gewählten Ordnern gibt es keine Dateien dieser Art.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Suche läuft …</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Zaun umbenennen</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Die Einstellungen von Quenmark Zelvane sind gesperrt</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Allgemeine Einstellung verwenden</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Sichtbar beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Erscheinungsbild des Zauns …</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Zaun sperren</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Vom Schnellausblenden ausnehmen</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Unsichtbar bis zum Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Zaun löschen</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Diesen Tab löschen</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Öffnen von Unterordnern erlauben</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Zurück zum Ordner des Portals</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Was der Farseek zeigt …</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Auf Bildschirm verschieben</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Auf allen Seiten</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Diesen Tab lösen</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>Die Auswahl in „%1“ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Das Ordnerportal „%1“: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Die Dateien des Farseeks „%1“</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Die Dateien und Ordner des Zauns „%1“</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Der Name „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Ein Element namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>„%1“ konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Verschieben in den Papierkorb fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>„%1“ konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Wird auf den Desktop verschoben …</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Wird auf den Desktop kopiert …</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Es gab Probleme</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Auf dem Desktop existiert bereits ein Element namens „%1“.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Für alle weiteren Konflikte übernehmen</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Nicht möglich</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Ein Ordner kann nicht in sich selbst verschoben werden: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>sein Name ist kein gültiger Text, und ein Kopieren über diesen Namen könnte eine andere Datei kopieren</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>„%1“ wurde nicht kopiert: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>der Zielordner existiert nicht mehr</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>wurde während des Verschiebens geändert; das Original wurde nicht angetastet</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>„%1“ wurde kopiert, aber das Original blieb, wo es war: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>„%1“ wurde kopiert, aber das Original konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>„%1“ blieb, wo es war: es wurde während des Verschiebens geändert oder hinzugefügt</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Willkommen bei Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane ordnet die Symbole des Desktops in Zäunen an: Bereiche mit Titel, die sich verschieben, einklappen und ausblenden lassen. Wählen Sie zuerst Ihre Sprache.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Die Symbole von %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Ab jetzt zeichnet Quenmark Zelvane alle Symbole des Desktops, innerhalb und außerhalb der Zäune. Zeigt %1 weiterhin seine eigenen, erscheinen sie doppelt.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Vorgeschlagene Zäune erstellen und den Desktop aufräumen</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Vorgeschlagene Zäune</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane kann vier Zäune erstellen – Ordner, Dokumente, Bilder und Multimedia sowie Programme – und darin einordnen, was schon auf dem Desktop liegt. Neue Dateien kommen automatisch in ihren Zaun.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Um einen Zaun zu erstellen, ziehen Sie mit der rechten Maustaste über den Desktop.
• Ein Doppelklick auf den Titel klappt den Zaun ein.
• Ein Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein.
• Die Einstellungen finden Sie im Desktop-Menü und im Symbol im Systemabschnitt der Kontrollleiste.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Um einen Zaun zu erstellen, ziehen Sie mit der rechten Maustaste über den Desktop.
• Ein Doppelklick auf den Titel klappt den Zaun ein.
• Ein Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein.
• Die Einstellungen finden Sie im Desktop-Menü; sie öffnen sich auch, wenn Sie Quenmark Zelvane noch einmal aus den Anwendungen starten.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Anfang des Handbuchs</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Im Handbuch suchen …</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>„%1“ wurde im Handbuch nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln Ergebnis. Mit F3 geht es zum nächsten Treffer auf der Seite.</numerusform>
            <numerusform>%Ln Ergebnisse. Mit F3 geht es zum nächsten Treffer auf der Seite.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Vom Schnellausblenden ausnehmen</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>Die Flaggen der Sprachauswahl stammen aus der gemeinfreien Sammlung „flags“ des Projekts &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;. Die Esperanto-Flagge ist eine eigene Zeichnung von Quenmark Zelvane, veröffentlicht unter der Lizenz &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (gemeinfrei).</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Anzeige einrichten</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner anzeigen</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Terminal öffnen</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Desktop in Dateien anzeigen</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Nächstes Hintergrundbild</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Arbeitsfläche und Hintergrundbild</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Hintergrundbild …</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Abmeldebildschirm anzeigen</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Bearbeitungsmodus aufrufen</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Widgets hinzufügen oder verwalten …</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Aktivitäten …</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Fertig, ich habe es geändert</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Symbole von %1 ausblenden, solange Quenmark Zelvane läuft</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane zeichnet alle Symbole des Desktops. Die von %1 kehren von selbst zurück, wenn Quenmark Zelvane beendet wird.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 zeigt seine eigenen Symbole unter Quenmark Zelvane: Sie erscheinen doppelt.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Dieser Desktop zeichnet keine eigenen Symbole: Es muss nichts geändert werden.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 zeigt seine eigenen Symbole unter Quenmark Zelvane. Blenden Sie sie am besten aus, damit sie nicht doppelt erscheinen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Symbole von %1 ausblenden</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>Die Symbole von %1 sind ausgeblendet: Quenmark Zelvane ersetzt sie.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Symbole von %1 wieder einblenden</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Es ließ sich nicht feststellen, ob %1 eigene Symbole zeigt.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Die Änderung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (Platzhalter):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  bild_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Dateiendungen:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Eine oder mehrere Dateiendungen, durch Kommas getrennt, bei Bedarf mit Platzhaltern. Sie ergänzen den Namensfilter.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text in der Datei …</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadaten:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, Titel, Kamera, Interpret …</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Sucht in dem, was die Datei über sich selbst sagt: Autor und Titel von Dokumenten und PDFs, Kamera und Datum von Fotos, Interpret und Album von Musik. Groß- und Kleinschreibung spielt keine Rolle.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>In Unterordnern suchen</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Versteckte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Ordner einbeziehen</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Zeigt auch Ordner, deren Name passt. Gilt nicht bei der Suche nach Inhalt, Größe, Dateiendung oder Metadaten.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Regulären Ausdruck verwenden (Name, Inhalt und Metadaten)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Bereit</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln Ergebnis gefunden.</numerusform>
            <numerusform>%Ln Ergebnisse gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Hier gibt es nichts zu durchsuchen: Dieser Zaun ist leer.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Suche läuft … %Ln gefunden</numerusform>
            <numerusform>Suche läuft … %Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Angehalten: %Ln Ergebnis.</numerusform>
            <numerusform>Angehalten: %Ln Ergebnisse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln Element auf einmal öffnen?</numerusform>
            <numerusform>%Ln Elemente auf einmal öffnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Weitere Optionen</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Zäune</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Bereitstellung</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane beenden</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Ordnet die Symbole des Linux-Desktops. Teil des Quenmark-Ökosystems.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Bilder</translation>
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
        <translation>Archive</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programme und Starter</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Das allgemeine Erscheinungsbild der Zäune und der Desktop-Symbole. Jeder Zaun kann es in seinem Menü ändern, „Erscheinungsbild des Zauns …“.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Farben, Schrift und Symbole</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Titelleiste etwas abdunkeln</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Hintergrund hinter den Zäunen weichzeichnen</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Die Unschärfe hängt vom Compositor ab: Sie funktioniert unter KDE Plasma; unter Hyprland wird sie mit einer Regel für „%1“ eingeschaltet.</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentiert</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Farbe jedes Tabs auch zeigen, wenn er nicht aktiv ist</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Um Tabs zu erstellen, ziehen Sie einen Zaun an seinem Titel auf den Titel eines anderen.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Chamäleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Symbole mit dem Hintergrund verschmelzen und bei Annäherung der Maus deutlich zeigen</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Sichtbarkeit in Ruhe:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Einstellungen von Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exportieren und importieren</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Eine einzige Datei mit allen Einstellungen: Zäune, Layouts, Regeln und Erscheinungsbild. So lassen sich dieselben auf mehreren PCs einrichten.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Zentrale Einstellungen</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Beim Start laden aus:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Hat sich die Datei seit dem letzten Mal geändert (zum Beispiel in einem freigegebenen Netzwerkordner), importiert Quenmark Zelvane sie beim Start.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Bereitstellungsvorlagen</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Gesperrt: Zäune fest, Einstellungen gesperrt</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexibel: Zäune fest, Einstellungen frei</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Frei: nichts gesperrt</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Einstellungen sperren (Zäune können nicht erstellt, geändert oder gelöscht werden)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Die aktuellen Einstellungen werden ersetzt (vorher werden sie als Schnappschuss gespeichert). Fortfahren?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>„%1“ anwenden?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Quenmark Zelvane mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Willkommensassistenten öffnen</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Desktop-Symbole von %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Sichtbar beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titel der Zäune:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Ohne Titel wird ein Zaun an seinem Hintergrund verschoben. Jeder Zaun kann in seinem Menü eine eigene Einstellung haben.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Eingeklappte Zäune</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Ein Doppelklick auf den Titel klappt den Zaun bis auf den Titel ein.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Beim Klick auf den Titel</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Wenn die Maus darauf verweilt</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Vorübergehend ausklappen:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Wartezeit:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Einrasten beim Verschieben und Ändern der Größe</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>An anderen Zäunen und den Bildschirmrändern ausrichten</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>Symbolgrößen</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Einrasten an einem Raster von</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Desktop-Seiten</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Mehrere Seiten mit Zäunen verwenden</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Anzahl der Seiten:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Wartezeit am Rand:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Um die Seite zu wechseln, ziehen Sie eine freie Stelle des Desktops mit der linken Maustaste an den linken oder rechten Bildschirmrand und warten einen Moment; Sie können sie auch im Desktop-Menü unter „Seiten“ wählen. Jeder Zaun wählt seine Seite in seinem Menü; er kann auf allen liegen.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Um einen Zaun zu erstellen, ziehen Sie mit der rechten Maustaste über den Desktop oder wählen Sie im Desktop-Menü „Zaun hier erstellen“.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Symbolgröße:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Schnellausblenden</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Nur die Zäune ausblenden, freie Symbole sichtbar lassen</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Damit ein Zaun oder ein Symbol immer sichtbar bleibt, wählen Sie in seinem Menü „Vom Schnellausblenden ausnehmen“.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Automatisches Ausblenden</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Zäune und Symbole ausblenden nach:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Wieder einblenden, sobald der Computer wieder benutzt wird</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Holt die Zäune über die geöffneten Fenster. Zurück geht es mit demselben Kürzel, mit Esc oder mit einem Klick auf eine freie Stelle.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Umschalten: einmal drücken holt sie, nochmals drücken schickt sie zurück</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Solange gedrückt gehalten</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Kürzel aktivieren</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>Das Kürzel wird beim Desktop registriert, der Sie beim ersten Mal um eine Bestätigung bitten kann.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Dieser Desktop bietet Anwendungen keine globalen Tastenkürzel. Weisen Sie in seinen Tastatureinstellungen dem Befehl „%1 --peek“ ein Kürzel zu.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Der Desktop hat für die Schnellansicht eine andere Tastenkombination registriert: „%1“. Ändern lässt sie sich in den Einstellungen des Desktops, auf der Seite „%2“.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Der Desktop verwendet diese Tastenkombination bereits für „%1“: Die Schnellansicht wird nicht darauf reagieren. Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Ein Schnappschuss speichert die Zäune, ihren Inhalt, ihre Positionen für jede Bildschirmkombination und die Regeln. Beim Wiederherstellen wird das aktuelle Layout vorher gespeichert, falls Sie zurückwollen.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Schnappschuss speichern …</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>„%1“ wiederherstellen? Das aktuelle Layout wird vorher als Schnappschuss gespeichert.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Den Schnappschuss „%1“ löschen?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Ist vom Typ</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Hat die Dateiendung</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Der Name passt auf</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Vor weniger als (Tagen) geändert</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Vor mehr als (Tagen) geändert</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Größer als (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Kleiner als (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Das Ziel enthält</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Alles andere</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(beliebige Datei)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Jede neue Datei auf dem Desktop kommt in den Zaun der ersten Regel, die sie erfüllt, von oben nach unten. „Alles andere“ erhält, was keine erfüllt; diese Regel steht am besten zuletzt.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Regeln auf neue Dateien anwenden</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Desktop jetzt aufräumen</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Erstellen Sie zuerst einen Zaun: Regeln schicken Dateien in Zäune.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>rechnung*; *.tmp</translation>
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
        <translation>Täglich einen automatischen Schnappschuss speichern (die letzten %L1 bleiben erhalten)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln Symbol wurde einsortiert.</numerusform>
            <numerusform>%Ln Symbole wurden einsortiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>Unter GNOME arbeitet Quenmark Zelvane über seine GNOME-Shell-Erweiterung, die es selbst startet. Aktivieren Sie sie mit:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>Die Grafikplattform „%1“ wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>Der Wayland-Compositor dieser Sitzung bietet das Protokoll layer-shell (zwlr_layer_shell_v1) nicht an und ist nicht GNOME Shell, daher kann Quenmark Zelvane seine Zäune nicht unter die Fenster legen.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>die Datei %1 konnte weder gelesen noch beiseitegelegt werden; sie wird nicht überschrieben</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Farseek erstellen</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Was der Farseek zeigt</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: eine Art Wurmloch im All! … Er zeigt, ohne sie zu verschieben oder zu kopieren, die Dateien einer Art aus jedem Ordner Ihres persönlichen Ordners.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Was er zeigt</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Dateien dieser Kategorien:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Dateien dieser Formate:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Format suchen</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Dateien in Ihrem persönlichen Ordner werden gezählt …</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Wo er sucht</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In meinem ganzen persönlichen Ordner</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Nur in diesen Ordnern:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Versteckte Ordner und Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Andere in meinem persönlichen Ordner eingehängte Laufwerke einbeziehen</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Nicht durchsuchte Ordner:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Höchstens anzeigen:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Zu durchsuchender Ordner</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Der Ordner muss in Ihrem persönlichen Ordner liegen.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>In Ihrem persönlichen Ordner gefundene Dateien: %1</translation>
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
        <translation>Nicht verfügbar: Quenmark Zelvane läuft in der Build-Umgebung, die die Sitzung nicht starten kann.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>Unter GNOME nicht nötig: Solange sie aktiviert ist, startet seine GNOME-Shell-Erweiterung Quenmark Zelvane bei jeder Anmeldung.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Es wurde mehrmals hintereinander gleich nach dem Start beendet und wird daher nicht mehr von selbst gestartet. Warum, steht im Protokoll %1. Um es erneut zu versuchen, starten Sie es über das Anwendungsmenü.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Kein installiertes Programm kann den Papierkorb anzeigen.</translation>
    </message>
</context>
</TS>
