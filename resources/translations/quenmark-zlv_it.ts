<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Il file non è una configurazione esportata da Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Impossibile scrivere «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la versione.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>La cartella di ricerca non esiste: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Espressione regolare non valida nel nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Espressione regolare non valida nel contenuto: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Espressione regolare non valida nei metadati: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Elenco di estensioni non valido: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La dimensione minima è maggiore della massima.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La data iniziale è successiva a quella finale.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostra questo aiuto sulle opzioni.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostra l&apos;aiuto, con le opzioni generali di Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opzione sconosciuta: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» non accetta un valore.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Apre le impostazioni.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Nasconde o mostra di nuovo i recinti e le icone.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Chiude Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Porta i recinti sopra le finestre, o li rimanda indietro (da associare a una scorciatoia del desktop).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Esporta l&apos;intera configurazione in un file.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importa una configurazione esportata.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizzatore delle icone del desktop.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>Non è stato possibile né leggere né mettere da parte la configurazione salvata; resta com&apos;è e non viene sovrascritta. Quenmark Zelvane riparte da zero.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>La configurazione salvata era danneggiata ed è stata messa da parte; Quenmark Zelvane riparte da zero.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Chiudi Quenmark Zelvane per esportare o importare dalla riga di comando.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Impossibile importare: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Configurazione importata. Verrà applicata alla prossima apertura di Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Impossibile esportare: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Nessuna sessione grafica: Quenmark Zelvane si apre sul desktop dell&apos;utente, non da una connessione remota (SSH) né da uno script.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>non è un file normale, ma una pipe, un socket o un dispositivo</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>il contenuto non è un oggetto JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Colore dello sfondo:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacità dello sfondo:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Colore del titolo:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Colore del testo del titolo:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intensità del colore:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturazione del colore:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Mostra un contorno sottile</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomi delle icone:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Su più righe</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Su una riga</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Nascoste (visibili al passaggio del mouse)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tingi le icone:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Senza tinta</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Con un colore</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatica, in base allo sfondo</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Colore della tinta:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Intensità della tinta:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Colori neon, con bagliore</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Dimensione delle icone:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Quello dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Carattere del titolo:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Carattere del titolo</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Come l&apos;impostazione generale</translation>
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
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Numero di utilizzi</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Prima dell&apos;importazione</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostra recinti e icone</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Nascondi recinti e icone</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Configura…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Impossibile salvare la configurazione: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Prima del ripristino</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Questo desktop non offre scorciatoie globali alle applicazioni. Nelle impostazioni della tastiera, associa una scorciatoia al comando «%1 --peek».</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nuovo recinto</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Elimina il portale di cartella</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Eliminare il portale di cartella «%1»?
La cartella e i suoi file restano come sono; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Elimina il Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Eliminare il Farseek «%1»?
I file che mostra restano nelle loro cartelle; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Elimina il recinto</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Eliminare il recinto «%1»?
Le sue icone tornano sul desktop; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>Il nome di questi elementi non è un testo valido e il programma non può agire su di essi senza rischiare di toccare un altro file: %1
Rinominali con uno strumento che lavori sui byte del nome, come un terminale.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Impossibile aprire «%1».</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Eliminare definitivamente «%1»?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Eliminare definitivamente gli elementi selezionati (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Questa azione non passa dal cestino e non può essere annullata.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Lanciatore non attendibile</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Il lanciatore «%1» non è contrassegnato come attendibile.
Eseguilo solo se sai da dove viene.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Considera attendibile ed esegui</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Impossibile</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Il nome «%1» non è valido.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Immagini e multimedia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Colpo d&apos;occhio: porta i recinti in primo piano</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Non è stato importato nulla, perché prima non è stato possibile salvare un&apos;istantanea della configurazione attuale in «%1»: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Non è stato ripristinato nulla, perché prima non è stato possibile salvare un&apos;istantanea della disposizione attuale in «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Fai clic destro sul desktop per aprire il menu di %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Configura Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Esci da Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La configurazione di Quenmark Zelvane è bloccata</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Ordina le icone libere</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Riordina il desktop con le regole</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Aggiungi una pagina</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostra recinti e icone</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Nascondi recinti e icone</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Desktop di %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Sfondo…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu del desktop di %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Crea un recinto qui</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Crea un portale di cartella…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Cartella che il portale mostrerà</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Crea un Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aspetto di «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Le modifiche si vedono subito. Ciò che è impostato su «Come l&apos;impostazione generale» segue la configurazione generale.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tutto come l&apos;impostazione generale</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Rinomina il separatore</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Rimuovi il separatore</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Togli dal recinto</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Nessun file di questo tipo nelle cartelle scelte.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Ricerca in corso…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Rinomina il recinto</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La configurazione di Quenmark Zelvane è bloccata</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Visualizza come</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Usa l&apos;impostazione generale</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visibile</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visibile al passaggio del mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aspetto del recinto…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Srotola</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Arrotola</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Blocca il recinto</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Escludi dall&apos;occultamento rapido</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisibile fino al passaggio del mouse</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Elimina il recinto</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Elimina questa scheda</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Consenti di entrare nelle sottocartelle</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Torna alla cartella del portale</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Cosa mostra il Farseek…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Aggiungi un separatore</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Sposta sullo schermo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>In tutte le pagine</translation>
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
        <translation>Stacca questa scheda</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La selezione in «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Il portale di cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>I file del Farseek «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>I file e le cartelle del recinto «%1»</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Il nome «%1» non è valido.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Esiste già un elemento chiamato «%1».</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Impossibile rinominare «%1».</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossibile spostare nel cestino: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Impossibile eliminare: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Impossibile sostituire «%1».</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Spostamento sul desktop…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copia sul desktop…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Si sono verificati dei problemi</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Esiste già un elemento chiamato «%1» sul desktop.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fai lo stesso con gli altri conflitti</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Operazione non possibile</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Impossibile spostare una cartella dentro sé stessa: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>il suo nome non è un testo valido, e copiarlo con quel nome potrebbe copiare un altro file</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>«%1» non è stato copiato: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>la cartella di destinazione non esiste più</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>è cambiato durante lo spostamento; l&apos;originale non è stato toccato</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>«%1» è stato copiato, ma l&apos;originale è rimasto al suo posto: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>«%1» è stato copiato, ma non è stato possibile eliminare l&apos;originale: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>«%1» è rimasto al suo posto: è cambiato o è stato aggiunto durante lo spostamento</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Benvenuto in Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane ordina le icone del desktop in recinti: zone con un titolo che si possono spostare, arrotolare e nascondere. Per prima cosa, scegli la tua lingua.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Le icone di %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>D&apos;ora in poi Quenmark Zelvane disegna tutte le icone del desktop, dentro e fuori dai recinti. Se %1 continua a mostrare le sue, si vedranno due volte.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Crea i recinti suggeriti e riordina il desktop</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Recinti suggeriti</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane può creare quattro recinti, Cartelle, Documenti, Immagini e multimedia, e Programmi, e sistemarvi ciò che è già sul desktop. I file nuovi andranno automaticamente nel loro recinto.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Avvia Quenmark Zelvane insieme alla sessione</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tutto pronto</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Per creare un recinto, fai clic destro e trascina sul desktop.
• Il doppio clic sul titolo arrotola il recinto.
• Il doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo recinti e icone.
• Le impostazioni sono nel menu del desktop e nell&apos;icona del vassoio di sistema.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Per creare un recinto, fai clic destro e trascina sul desktop.
• Il doppio clic sul titolo arrotola il recinto.
• Il doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo recinti e icone.
• Le impostazioni sono nel menu del desktop e si aprono anche avviando di nuovo Quenmark Zelvane dalle applicazioni.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Inizio del manuale</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Cerca nel manuale…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» non trovato nel manuale.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln risultato. Con F3 passi alla corrispondenza successiva nella pagina.</numerusform>
            <numerusform>%Ln risultati. Con F3 passi alla corrispondenza successiva nella pagina.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Apri con…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Escludi dall&apos;occultamento rapido</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>Le bandiere del selettore della lingua provengono dalla raccolta «flags» del progetto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, di pubblico dominio. Quella dell&apos;esperanto è un disegno originale di Quenmark Zelvane, pubblicato con la licenza &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (pubblico dominio).</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Apri l&apos;immagine di sfondo</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Impostazioni dello schermo</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Mostra KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Apri terminale</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Mostra il desktop in File</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Sfondo successivo</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Desktop e sfondo</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Sfondo…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Blocca lo schermo</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Mostra la schermata di chiusura della sessione</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Entra nella modalità di modifica</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Aggiungi o gestisci oggetti…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Attività…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Fatto, l&apos;ho già cambiato</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Nascondi le icone di %1 mentre Quenmark Zelvane è aperto</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane disegna tutte le icone del desktop. Quelle di %1 tornano da sole quando chiudi Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 mostra le sue icone sotto Quenmark Zelvane: si vedranno due volte.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Questo desktop non disegna icone proprie: non serve cambiare nulla.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 mostra le sue icone sotto Quenmark Zelvane. Conviene nasconderle perché non compaiano due volte.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Nascondi le icone di %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>Le icone di %1 sono nascoste: Quenmark Zelvane le sostituisce.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Mostra di nuovo le icone di %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Impossibile verificare se %1 mostra le sue icone.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Impossibile effettuare la modifica: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (caratteri jolly):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Estensioni:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Una o più estensioni separate da virgole, con caratteri jolly se serve. Si aggiungono al filtro del nome.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Testo all&apos;interno del file…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadati:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autore, titolo, fotocamera, artista…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Cerca in ciò che il file dice di sé: autore e titolo di documenti e PDF, fotocamera e data delle foto, artista e album della musica. Non distingue tra maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>senza limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tra</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Cerca nelle sottocartelle</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Includi i file nascosti</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Includi le cartelle</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Mostra anche le cartelle il cui nome corrisponde. Non vale per la ricerca per contenuto, dimensione, estensione o metadati.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usa espressioni regolari (nome, contenuto e metadati)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln risultato trovato.</numerusform>
            <numerusform>%Ln risultati trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Non c&apos;è niente in cui cercare: questo recinto è vuoto.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Ricerca in corso… %Ln trovato</numerusform>
            <numerusform>Ricerca in corso… %Ln trovati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Interrotta: %Ln risultato.</numerusform>
            <numerusform>Interrotta: %Ln risultati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Aprire %Ln elemento contemporaneamente?</numerusform>
            <numerusform>Aprire %Ln elementi contemporaneamente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Apri con…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copia il percorso</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copia il nome</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Spostare %Ln elemento nel cestino?</numerusform>
            <numerusform>Spostare %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Altre opzioni</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Recinti</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Occultamento</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Disposizioni</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Esci da Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Organizzatore delle icone del desktop per Linux. Ecosistema Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Immagini</translation>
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
        <translation>Archivi compressi</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programmi e lanciatori</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>L&apos;aspetto generale dei recinti e delle icone del desktop. Ogni recinto può cambiarlo dal suo menu, «Aspetto del recinto…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Colori, caratteri e icone</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Scurisci un po&apos; la barra del titolo</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Sfoca lo sfondo dietro i recinti</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>La sfocatura dipende dal compositore: funziona in KDE Plasma; in Hyprland si attiva con una regola per «%1».</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classiche</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arrotondate</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentate</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Sottolineate</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Mostra il colore di ogni scheda anche se non è attiva</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Per creare delle schede, trascina un recinto per il titolo e rilascialo sul titolo di un altro.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Camaleonte</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fondi le icone con lo sfondo e mostrale nitide all&apos;avvicinarsi del mouse</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilità a riposo:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Configurazione di Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Esporta e importa</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Un solo file con tutta la configurazione: recinti, disposizioni, regole e aspetto. Serve a installare la stessa configurazione su più computer.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configurazione centralizzata</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Carica all&apos;avvio da:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Se il file è cambiato dall&apos;ultima volta (per esempio in una cartella condivisa in rete), Quenmark Zelvane lo importa all&apos;avvio.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modelli di distribuzione</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Bloccata: recinti fissi e configurazione bloccata</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flessibile: recinti fissi, configurazione libera</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libera: niente bloccato</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Blocca la configurazione (non si possono creare, modificare né eliminare recinti)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Esporta la configurazione</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importa una configurazione</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La configurazione attuale viene sostituita (prima viene salvata come istantanea). Continuare?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Applicare «%1»?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Avvia Quenmark Zelvane insieme alla sessione</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Apri la procedura guidata di benvenuto</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Icone del desktop di %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barra del titolo</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visibile</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visibile al passaggio del mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titolo dei recinti:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Senza titolo, il recinto si sposta trascinandone lo sfondo. Ogni recinto può avere una propria impostazione dal suo menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Recinti arrotolati</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Il doppio clic sul titolo arrotola il recinto fino a lasciare solo il titolo.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Al passaggio del mouse</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Al clic sul titolo</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Quando il mouse si ferma sopra</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Srotola temporaneamente:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Attesa:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Aggancio durante lo spostamento e il ridimensionamento</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Aggancia agli altri recinti e ai bordi dello schermo</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>dimensioni delle icone</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Aggancia a una griglia di</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Pagine del desktop</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Usa più pagine di recinti</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Numero di pagine:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Attesa sul bordo:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Per cambiare pagina, trascina uno spazio vuoto del desktop con il tasto sinistro fino al bordo sinistro o destro dello schermo e attendi un momento; puoi anche sceglierla nel menu del desktop, «Pagine». Ogni recinto sceglie la sua pagina dal proprio menu; può stare in tutte.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Per creare un recinto, fai clic destro e trascina sul desktop, oppure scegli «Crea un recinto qui» nel menu del desktop.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Dimensione delle icone:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Occultamento rapido</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Il doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo recinti e icone</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Nascondi solo i recinti e lascia visibili le icone libere</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Perché un recinto o un&apos;icona resti sempre visibile, scegli «Escludi dall&apos;occultamento rapido» nel suo menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Occultamento automatico</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Nascondi recinti e icone dopo:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Mostrali di nuovo quando torni a usare il computer</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Colpo d&apos;occhio</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Porta i recinti sopra le finestre aperte. Per tornare indietro, usa la stessa scorciatoia, Esc o un clic su uno spazio vuoto.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Scorciatoia:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Alterna: una volta li porta avanti, la volta dopo li rimanda indietro</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Finché il tasto resta premuto</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Attiva la scorciatoia</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>La scorciatoia viene registrata nel desktop, che la prima volta potrebbe chiederti di confermarla.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Questo desktop non offre scorciatoie globali alle applicazioni. Nelle impostazioni della tastiera, associa una scorciatoia al comando «%1 --peek».</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Il desktop ha registrato un&apos;altra combinazione per il Colpo d&apos;occhio: «%1». Si cambia nelle impostazioni del desktop, nella pagina di %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Il desktop usa già questa combinazione per «%1»: il Colpo d&apos;occhio non risponderà. Scegline un&apos;altra.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Un&apos;istantanea salva i recinti, il loro contenuto, le loro posizioni in ogni combinazione di schermi e le regole. Quando ne ripristini una, la disposizione attuale viene salvata prima, nel caso tu voglia tornare indietro.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Salva un&apos;istantanea…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Ripristinare «%1»? La disposizione attuale viene prima salvata come istantanea.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Eliminare l&apos;istantanea «%1»?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>È del tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Ha l&apos;estensione</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Il nome corrisponde a</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modificato meno di (giorni) fa</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modificato più di (giorni) fa</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pesa più di (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Pesa meno di (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La destinazione contiene</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Tutto il resto</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(qualsiasi file)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Ogni nuovo file del desktop va nel recinto della prima regola che soddisfa, dall&apos;alto verso il basso. «Tutto il resto» riceve ciò che non ne soddisfa nessuna; conviene lasciarla per ultima.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Applica le regole ai file nuovi</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Recinto</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Riordina il desktop ora</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Prima crea un recinto: le regole mandano i file nei recinti.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>fattura*; *.tmp</translation>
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
        <translation>Salva un&apos;istantanea automatica al giorno (si conservano le ultime %L1)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln icona riordinata.</numerusform>
            <numerusform>%Ln icone riordinate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>In GNOME, Quenmark Zelvane funziona tramite la sua estensione di GNOME Shell, che lo apre da sola. Attivala con:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>La piattaforma grafica «%1» non è supportata.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>Il compositore Wayland di questa sessione non offre il protocollo layer-shell (zwlr_layer_shell_v1) e non è GNOME Shell, quindi Quenmark Zelvane non può mettere i suoi recinti sotto le finestre.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>non è stato possibile né leggere né mettere da parte il file %1; non viene sovrascritto</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Crea un Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Cosa mostra il Farseek</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: una specie di cunicolo spazio-temporale!… Mostra, senza spostarli né copiarli, i file di un tipo che si trovano in qualsiasi cartella della tua cartella home.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Cosa mostra</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>File di queste categorie:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>File di questi formati:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Cerca un formato</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Conteggio dei file della tua cartella home…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Dove cerca</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In tutta la mia cartella home</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Solo in queste cartelle:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Includi le cartelle e i file nascosti</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Includi altri dischi montati dentro la mia cartella home</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Cartelle escluse:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Mostra al massimo:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Cartella in cui cercare</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>La cartella deve trovarsi dentro la tua cartella home.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>File trovati nella tua cartella home: %1</translation>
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
        <translation>Non disponibile: Quenmark Zelvane è in esecuzione nell&apos;ambiente di compilazione, che la sessione non può avviare.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>In GNOME non serve: finché è attiva, la sua estensione di GNOME Shell avvia Quenmark Zelvane a ogni accesso.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Impossibile avviare Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Si è chiuso più volte di seguito subito dopo l&apos;apertura, quindi non si riaprirà più da solo. Il registro %1 mostra il perché. Per riprovare, aprilo dal menu delle applicazioni.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Programma «%1» non trovato.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Nessun programma installato è in grado di mostrare il cestino.</translation>
    </message>
</context>
</TS>
