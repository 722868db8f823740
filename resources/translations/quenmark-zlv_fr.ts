<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>Le fichier n&apos;est pas une configuration exportée de Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher la version.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Le dossier de recherche n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expression rationnelle non valide dans le nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expression rationnelle non valide dans le contenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expression rationnelle non valide dans les métadonnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Liste d&apos;extensions non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La taille minimale est supérieure à la taille maximale.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La date de début est postérieure à la date de fin.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Afficher cette aide sur les options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Afficher l&apos;aide, y compris les options générales de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Option inconnue&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«&#xa0;%1&#xa0;» ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Ouvrir la configuration.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Masquer ou réafficher les enclos et les icônes.</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quitter Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Faire passer les enclos au-dessus des fenêtres, ou les renvoyer (à associer à un raccourci du bureau).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Exporter toute la configuration dans un fichier.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importer une configuration exportée.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organisateur d&apos;icônes du bureau.</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>La configuration enregistrée n&apos;a pu être ni lue ni mise de côté&#xa0;; elle est laissée telle quelle et ne sera pas écrasée. Quenmark Zelvane repart de zéro.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>La configuration enregistrée était endommagée et a été mise de côté&#xa0;; Quenmark Zelvane repart de zéro.
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Quittez Quenmark Zelvane pour exporter ou importer depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>Impossible d&apos;importer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>Configuration importée. Elle s&apos;appliquera au prochain démarrage de Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Impossible d&apos;exporter&#xa0;: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Aucune session graphique&#xa0;: Quenmark Zelvane s&apos;ouvre sur le bureau de l&apos;utilisateur, pas depuis une connexion distante (SSH) ni depuis un script.</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>ce n&apos;est pas un fichier ordinaire, mais un tube, une socket ou un périphérique</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>le contenu n&apos;est pas un objet JSON</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Couleur du fond&#xa0;:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacité du fond&#xa0;:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Couleur du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Couleur du texte du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Luminosité de la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturation de la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Afficher un contour fin</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Noms des icônes&#xa0;:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Sur plusieurs lignes</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Sur une ligne</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Masqués (visibles au survol)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Teinter les icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sans teinte</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Avec une couleur</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatique, d&apos;après le fond d&apos;écran</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Couleur de la teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Intensité de la teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Néon&#xa0;:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Couleurs néon, avec halo</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Taille des icônes&#xa0;:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Police de l&apos;interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Police du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Comme le réglage général</translation>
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
        <translation>Prendre une couleur à l&apos;écran</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Nombre d&apos;utilisations</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>Avant l&apos;importation</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Afficher les enclos et les icônes</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Masquer les enclos et les icônes</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Impossible d&apos;enregistrer la configuration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Avant la restauration</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Ce bureau n&apos;offre pas de raccourcis globaux aux applications. Dans sa configuration du clavier, associez un raccourci à la commande «&#xa0;%1 --peek&#xa0;».</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nouvel enclos</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Supprimer le portail de dossier</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Supprimer le portail de dossier «&#xa0;%1&#xa0;»&#xa0;?
Le dossier et ses fichiers restent tels quels&#xa0;; aucun fichier n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Supprimer le Farseek</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Supprimer le Farseek «&#xa0;%1&#xa0;»&#xa0;?
Les fichiers qu&apos;il affiche restent dans leurs dossiers&#xa0;; aucun fichier n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Supprimer l&apos;enclos</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Supprimer l&apos;enclos «&#xa0;%1&#xa0;»&#xa0;?
Ses icônes retournent sur le bureau&#xa0;; aucun fichier n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>Le nom de ces éléments n&apos;est pas un texte valide, et le programme ne peut pas agir sur eux sans risquer de toucher un autre fichier&#xa0;: %1
Renommez-les avec un outil qui travaille sur les octets du nom, comme un terminal.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Supprimer définitivement «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Supprimer définitivement les éléments sélectionnés (%1)&#xa0;?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Cette action ne passe pas par la corbeille et ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Lanceur non fiable</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Le lanceur «&#xa0;%1&#xa0;» n&apos;est pas marqué comme fiable.
Ne l&apos;exécutez que si vous savez d&apos;où il vient.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Faire confiance et exécuter</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Renommage impossible</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Images et multimédia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Coup d&apos;œil&#xa0;: faire passer les enclos au premier plan</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>Rien n&apos;a été importé, car un instantané de la configuration actuelle n&apos;a pas pu être enregistré au préalable dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>Rien n&apos;a été restauré, car un instantané de la disposition actuelle n&apos;a pas pu être enregistré au préalable dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Faites un clic droit sur le bureau pour ouvrir le menu de %1</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Configurer Quenmark Zelvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quitter Quenmark Zelvane</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La configuration de Quenmark Zelvane est verrouillée</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Trier les icônes libres</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Ranger le bureau selon les règles</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Afficher les enclos et les icônes</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Masquer les enclos et les icônes</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Bureau %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fond d&apos;écran…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu du bureau %1…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Créer un enclos ici</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Créer un portail de dossier…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Dossier que le portail affichera</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Créer un Farseek…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Apparence de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Les modifications sont visibles immédiatement. Ce qui est réglé sur «&#xa0;Comme le réglage général&#xa0;» suit la configuration générale.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tout comme le réglage général</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>Renommer le séparateur</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Retirer le séparateur</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Sortir de l&apos;enclos</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Aucun fichier de ce type dans les dossiers choisis.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Recherche en cours…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Renommer l&apos;enclos</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>La configuration de Quenmark Zelvane est verrouillée</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Afficher comme</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Utiliser le réglage général</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible au survol</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Apparence de l&apos;enclos…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Dérouler</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Enrouler</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Verrouiller l&apos;enclos</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclure du masquage rapide</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisible jusqu&apos;au survol</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Supprimer l&apos;enclos</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Supprimer cet onglet</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permettre d&apos;entrer dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Revenir au dossier du portail</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Contenu du Farseek…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Ajouter un séparateur</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Déplacer vers l&apos;écran</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Sur toutes les pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Détacher cet onglet</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La sélection dans «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Le portail de dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Les fichiers du Farseek «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Les fichiers et dossiers de l&apos;enclos «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Un élément nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>Impossible de déplacer vers la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Impossible de supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Impossible de remplacer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Déplacement vers le bureau…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copie vers le bureau…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Des problèmes sont survenus</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>Un élément nommé «&#xa0;%1&#xa0;» existe déjà sur le bureau.</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Faire de même pour les autres conflits</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Impossible de placer un dossier dans lui-même&#xa0;: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>son nom n&apos;est pas un texte valide, et le copier sous ce nom pourrait copier un autre fichier</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>le dossier de destination n&apos;existe plus</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>a changé pendant le déplacement&#xa0;; l&apos;original n&apos;a pas été touché</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>«&#xa0;%1&#xa0;» a été copié, mais l&apos;original est resté à sa place&#xa0;: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>«&#xa0;%1&#xa0;» a été copié, mais l&apos;original n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>«&#xa0;%1&#xa0;» est resté à sa place&#xa0;: il a changé ou a été ajouté pendant le déplacement</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Bienvenue dans Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane range les icônes du bureau dans des enclos&#xa0;: des zones munies d&apos;un titre que l&apos;on peut déplacer, enrouler et masquer. Choisissez d&apos;abord votre langue.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Les icônes de %1</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Désormais, Quenmark Zelvane dessine toutes les icônes du bureau, dans les enclos et en dehors. Si %1 continue d&apos;afficher les siennes, elles apparaîtront en double.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Créer les enclos suggérés et ranger le bureau</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Enclos suggérés</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane peut créer quatre enclos, Dossiers, Documents, Images et multimédia, et Programmes, et y ranger ce qui se trouve déjà sur le bureau. Les nouveaux fichiers iront automatiquement dans leur enclos.</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Démarrer Quenmark Zelvane avec la session</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Pour créer un enclos, faites glisser la souris sur le bureau en maintenant le bouton droit enfoncé.
• Un double-clic sur le titre enroule l&apos;enclos.
• Un double-clic sur un espace vide du bureau masque et réaffiche les enclos et les icônes.
• La configuration se trouve dans le menu du bureau et dans l&apos;icône de la boîte à miniatures.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• Pour créer un enclos, faites glisser la souris sur le bureau en maintenant le bouton droit enfoncé.
• Un double-clic sur le titre enroule l&apos;enclos.
• Un double-clic sur un espace vide du bureau masque et réaffiche les enclos et les icônes.
• La configuration se trouve dans le menu du bureau&#xa0;; elle s&apos;ouvre aussi quand vous lancez à nouveau Quenmark Zelvane depuis les applications.</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Début du manuel</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Rechercher dans le manuel…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable dans le manuel.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln résultat. F3 passe à l&apos;occurrence suivante de la page.</numerusform>
            <numerusform>%Ln résultats. F3 passe à l&apos;occurrence suivante de la page.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Déplacer vers la corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclure du masquage rapide</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>Les drapeaux du sélecteur de langue proviennent de la collection «&#xa0;flags&#xa0;» du projet &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, dans le domaine public. Celui de l&apos;espéranto est un dessin propre à Quenmark Zelvane, publié sous la licence &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universel&lt;/a&gt; (domaine public).</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>Ouvrir l&apos;image de fond d&apos;écran</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>Configuration de l&apos;affichage</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>Afficher KRunner</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Ouvrir un terminal</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>Afficher le bureau dans Fichiers</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>Image de fond d&apos;écran suivante</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>Bureau et fond d&apos;écran</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fond d&apos;écran…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>Verrouiller l&apos;écran</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>Afficher l&apos;écran de déconnexion</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>Passer en mode édition</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>Ajouter ou gérer des composants graphiques…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>Activités…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>C&apos;est fait, je l&apos;ai changé</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Masquer les icônes de %1 tant que Quenmark Zelvane est ouvert</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane dessine toutes les icônes du bureau. Celles de %1 reviennent d&apos;elles-mêmes à la fermeture de Quenmark Zelvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 affiche ses propres icônes sous Quenmark Zelvane&#xa0;: elles apparaîtront en double.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Ce bureau ne dessine pas ses propres icônes&#xa0;: rien à changer.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 affiche ses propres icônes sous Quenmark Zelvane. Mieux vaut les masquer pour qu&apos;elles n&apos;apparaissent pas en double.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Masquer les icônes de %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>Les icônes de %1 sont masquées&#xa0;: Quenmark Zelvane les remplace.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Réafficher les icônes de %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Impossible de savoir si %1 affiche ses propres icônes.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Impossible d&apos;effectuer le changement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nom (caractères génériques)&#xa0;:</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions&#xa0;:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Une ou plusieurs extensions séparées par des virgules, avec des caractères génériques au besoin. Elles s&apos;ajoutent au filtre du nom.</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texte dans le fichier…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Métadonnées&#xa0;:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Auteur, titre, appareil photo, artiste…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Recherche dans ce que le fichier dit de lui-même&#xa0;: auteur et titre des documents et des PDF, appareil et date des photos, artiste et album de la musique. Ne tient pas compte de la casse.</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Rechercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modifié&#xa0;:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Rechercher dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Inclure les fichiers cachés</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Inclure les dossiers</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Affiche aussi les dossiers dont le nom correspond. Ne s&apos;applique pas à la recherche par contenu, taille, extension ou métadonnées.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Utiliser des expressions rationnelles (nom, contenu et métadonnées)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Prêt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln résultat trouvé.</numerusform>
            <numerusform>%Ln résultats trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Rien à rechercher&#xa0;: cet enclos est vide.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Recherche en cours… %Ln trouvé</numerusform>
            <numerusform>Recherche en cours… %Ln trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %Ln résultat.</numerusform>
            <numerusform>Arrêté&#xa0;: %Ln résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Ouvrir %Ln élément à la fois&#xa0;?</numerusform>
            <numerusform>Ouvrir %Ln éléments à la fois&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Déplacer vers la corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Déplacer «&#xa0;%1&#xa0;» vers la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Déplacer %Ln élément vers la corbeille&#xa0;?</numerusform>
            <numerusform>Déplacer %Ln éléments vers la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Plus d&apos;options</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Enclos</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Déploiement</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quitter Quenmark Zelvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Organisateur d&apos;icônes du bureau pour Linux. Écosystème Quenmark.</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programmes et lanceurs</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>L&apos;apparence générale des enclos et des icônes du bureau. Chaque enclos peut la modifier depuis son menu, «&#xa0;Apparence de l&apos;enclos…&#xa0;».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Couleurs, polices et icônes</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Assombrir légèrement la barre de titre</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>Flouter l&apos;arrière-plan derrière les enclos</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>Le flou dépend du compositeur&#xa0;: il fonctionne sous KDE Plasma&#xa0;; sous Hyprland, il s&apos;active avec une règle pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arrondis</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentés</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Soulignés</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Afficher la couleur de chaque onglet même inactif</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Pour créer des onglets, faites glisser un enclos par son titre et déposez-le sur le titre d&apos;un autre.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Caméléon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fondre les icônes dans le fond et les rendre nettes à l&apos;approche de la souris</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilité au repos&#xa0;:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Configuration de Quenmark Zelvane (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exporter et importer</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Un seul fichier avec toute la configuration&#xa0;: enclos, dispositions, règles et apparence. Il permet d&apos;installer la même sur plusieurs PC.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configuration centrale</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Charger au démarrage depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>Si le fichier a changé depuis la dernière fois (par exemple dans un dossier partagé du réseau), Quenmark Zelvane l&apos;importe au démarrage.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modèles de déploiement</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Verrouillé&#xa0;: enclos fixes et configuration verrouillée</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexible&#xa0;: enclos fixes, configuration libre</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libre&#xa0;: rien de verrouillé</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Verrouiller la configuration (impossible de créer, modifier ou supprimer des enclos)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importer une configuration</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La configuration actuelle sera remplacée (elle est d&apos;abord enregistrée comme instantané). Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Appliquer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>Démarrer Quenmark Zelvane avec la session</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Ouvrir l&apos;assistant de bienvenue</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Icônes du bureau %1</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible au survol</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titre des enclos&#xa0;:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sans titre, l&apos;enclos se déplace en faisant glisser son fond. Chaque enclos peut avoir son propre réglage depuis son menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Enclos enroulés</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Un double-clic sur le titre enroule l&apos;enclos jusqu&apos;à ne laisser que le titre.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Au survol</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Au clic sur le titre</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Quand la souris s&apos;arrête dessus</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Dérouler temporairement&#xa0;:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Aimantation lors du déplacement et du redimensionnement</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Aimanter aux autres enclos et aux bords de l&apos;écran</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>tailles d&apos;icône</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Aligner sur une grille de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Pages de bureau</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Utiliser plusieurs pages d&apos;enclos</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Nombre de pages&#xa0;:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Délai au bord&#xa0;:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Pour changer de page, faites glisser un espace vide du bureau avec le bouton gauche jusqu&apos;au bord gauche ou droit de l&apos;écran et attendez un instant&#xa0;; vous pouvez aussi la choisir dans le menu du bureau, «&#xa0;Pages&#xa0;». Chaque enclos choisit sa page depuis son menu&#xa0;; il peut être sur toutes.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Pour créer un enclos, faites glisser la souris sur le bureau en maintenant le bouton droit enfoncé, ou choisissez «&#xa0;Créer un enclos ici&#xa0;» dans le menu du bureau.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Énorme</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Taille des icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Masquage rapide</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Un double-clic sur un espace vide du bureau masque et réaffiche les enclos et les icônes</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Masquer seulement les enclos et laisser visibles les icônes libres</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Pour qu&apos;un enclos ou une icône reste toujours visible, choisissez «&#xa0;Exclure du masquage rapide&#xa0;» dans son menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Masquage automatique</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Masquer les enclos et les icônes après&#xa0;:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Les réafficher quand l&apos;ordinateur est de nouveau utilisé</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Coup d&apos;œil</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Fait passer les enclos au-dessus des fenêtres ouvertes. Pour revenir, utilisez le même raccourci, Échap ou un clic sur un espace vide.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Raccourci&#xa0;:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Basculer&#xa0;: une pression les fait venir, une autre les renvoie</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Tant que la touche est maintenue</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>Activer le raccourci</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>Le raccourci est enregistré auprès du bureau, qui peut vous demander de le confirmer la première fois.</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>Ce bureau n&apos;offre pas de raccourcis globaux aux applications. Dans sa configuration du clavier, associez un raccourci à la commande «&#xa0;%1 --peek&#xa0;».</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Le bureau a enregistré une autre combinaison pour le Coup d&apos;œil&#xa0;: «&#xa0;%1&#xa0;». Elle se modifie dans la configuration du bureau, à la page de %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Le bureau utilise déjà cette combinaison pour «&#xa0;%1&#xa0;»&#xa0;: le Coup d&apos;œil n&apos;y répondra pas. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Un instantané enregistre les enclos, leur contenu, leurs positions pour chaque combinaison d&apos;écrans et les règles. Lorsque vous en restaurez un, la disposition actuelle est d&apos;abord enregistrée, au cas où vous voudriez revenir en arrière.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Enregistrer un instantané…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restaurer «&#xa0;%1&#xa0;»&#xa0;? La disposition actuelle est d&apos;abord enregistrée comme instantané.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Supprimer l&apos;instantané «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Est du type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>A l&apos;extension</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Le nom correspond à</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modifié il y a moins de (jours)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modifié il y a plus de (jours)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pèse plus de (Kio)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Pèse moins de (Kio)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La cible contient</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Tout le reste</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(n&apos;importe quel fichier)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Chaque nouveau fichier du bureau va dans l&apos;enclos de la première règle qu&apos;il remplit, de haut en bas. «&#xa0;Tout le reste&#xa0;» reçoit ce qui n&apos;en remplit aucune&#xa0;; mieux vaut la laisser en dernier.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Appliquer les règles aux nouveaux fichiers</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Enclos</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Ranger le bureau maintenant</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Créez d&apos;abord un enclos&#xa0;: les règles envoient des fichiers dans des enclos.</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>facture*; *.tmp</translation>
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
        <translation>Enregistrer un instantané automatique par jour (les %L1 derniers sont conservés)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln icône rangée.</numerusform>
            <numerusform>%Ln icônes rangées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>Sous GNOME, Quenmark Zelvane fonctionne au moyen de son extension GNOME Shell, qui le lance d&apos;elle-même. Activez-la avec&#xa0;:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>La plateforme graphique «&#xa0;%1&#xa0;» n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>Le compositeur Wayland de cette session n&apos;offre pas le protocole layer-shell (zwlr_layer_shell_v1) et n&apos;est pas GNOME Shell : Quenmark Zelvane ne peut donc pas placer ses enclos sous les fenêtres.</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>le fichier %1 n&apos;a pu être ni lu ni mis de côté&#xa0;; il n&apos;est pas écrasé</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Créer un Farseek</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Contenu du Farseek</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek&#xa0;: une sorte de trou de ver spatial&#xa0;!… Il affiche, sans les déplacer ni les copier, les fichiers d&apos;un type qui se trouvent dans n&apos;importe quel dossier de votre dossier personnel.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Ce qu&apos;il affiche</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Fichiers de ces catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Fichiers de ces formats&#xa0;:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Rechercher un format</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Décompte des fichiers de votre dossier personnel…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Où il cherche</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Dans tout mon dossier personnel</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Seulement dans ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Inclure les dossiers et les fichiers cachés</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Inclure les autres disques montés dans mon dossier personnel</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Dossiers ignorés&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Afficher au maximum&#xa0;:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Dossier où chercher</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Le dossier doit se trouver dans votre dossier personnel.</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Fichiers trouvés dans votre dossier personnel&#xa0;: %1</translation>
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
        <translation>Non disponible&#xa0;: Quenmark Zelvane tourne dans l&apos;environnement de compilation, que la session ne peut pas lancer.</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>Inutile sous GNOME&#xa0;: tant qu&apos;elle est activée, son extension GNOME Shell lance Quenmark Zelvane à chaque ouverture de session.</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>Il s&apos;est fermé plusieurs fois de suite juste après son ouverture, il ne se rouvrira donc plus de lui-même. Le journal %1 indique pourquoi. Pour réessayer, ouvrez-le depuis le menu des applications.</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>Le programme «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>Aucun programme installé ne sait afficher la corbeille.</translation>
    </message>
</context>
</TS>
