<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Quenmark Zelvane.</source>
        <translation>このファイルは Quenmark Zelvane からエクスポートされた設定ではありません。</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>「%1」に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>「%1」を読み込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>バージョンを表示します。</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>検索するフォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>名前の正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>内容の正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>メタデータの正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>拡張子のリストが無効です: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>最小サイズが最大サイズより大きくなっています。</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>開始日が終了日より後になっています。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>オプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt の一般オプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>不明なオプションです: 「%1」。</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>不明なオプションがあります: %1。</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>「%1」は値を取りません。</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>設定を開きます。</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>フェンスとアイコンを隠す、または再表示します。</translation>
    </message>
    <message>
        <source>Cerrar Quenmark Zelvane.</source>
        <translation>Quenmark Zelvane を終了します。</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>フェンスをウィンドウの前面に出す、または元に戻します (デスクトップのショートカットに割り当てるためのものです)。</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>すべての設定をファイルにエクスポートします。</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>エクスポートした設定をインポートします。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>デスクトップアイコンの整理ツール。</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; se deja como está y no se sobrescribe. Quenmark Zelvane empieza de cero.
%1</source>
        <translation>保存された設定は、読み込むことも退避することもできませんでした。そのまま残し、上書きはしません。Quenmark Zelvane は初期状態で起動します。
%1</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de cero.
%1</source>
        <translation>保存された設定が壊れていたため、退避しました。Quenmark Zelvane は初期状態で起動します。
%1</translation>
    </message>
    <message>
        <source>Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.</source>
        <translation>コマンドラインからエクスポートまたはインポートするには、Quenmark Zelvane を終了してください。</translation>
    </message>
    <message>
        <source>No se pudo importar: %1</source>
        <translation>インポートできませんでした: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane.</source>
        <translation>設定をインポートしました。次に Quenmark Zelvane を起動したときに適用されます。</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>エクスポートできませんでした: %1</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>グラフィカルセッションがありません: Quenmark Zelvane はユーザーのデスクトップで起動するもので、リモート接続 (SSH) やスクリプトからは起動できません。</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>no es un archivo normal, sino una tubería, un socket o un dispositivo</source>
        <translation>通常のファイルではなく、パイプ、ソケット、またはデバイスです</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容が JSON オブジェクトではありません</translation>
    </message>
</context>
<context>
    <name>zv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>背景の不透明度:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>タイトルの色:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>タイトルの文字色:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>色の明るさ:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>色の彩度:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>輪郭:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>細い輪郭を表示する</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>アイコンの名前:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>複数行で表示</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>1 行で表示</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>隠す (マウスを重ねると表示)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>アイコンの色付け:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>色付けしない</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>指定した色で</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>自動 (壁紙に合わせる)</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>色付けの色:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>色付けの強さ:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>ネオン:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>光るネオンカラー</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>アイコンのサイズ:</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>インターフェースのフォント</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>タイトルのフォント:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>タイトルのフォント</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>全般設定と同じ</translation>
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
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>zv::Controller</name>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>使用回数</translation>
    </message>
    <message>
        <source>Antes de importar</source>
        <translation>インポート前</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>フェンスとアイコンを表示</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>フェンスとアイコンを隠す</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>復元前</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>このデスクトップは、アプリケーションにグローバルショートカットを提供していません。キーボードの設定で、コマンド「%1 --peek」にショートカットを割り当ててください。</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>新しいフェンス</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>フォルダーポータルを削除</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>フォルダーポータル「%1」を削除しますか?
フォルダーとその中のファイルはそのまま残ります。ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Borrar el Farseek</source>
        <translation>Farseek を削除</translation>
    </message>
    <message>
        <source>¿Borrar el Farseek «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Farseek「%1」を削除しますか?
表示しているファイルは元のフォルダーに残ります。ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>フェンスを削除</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>フェンス「%1」を削除しますか?
アイコンはデスクトップに戻ります。ファイルは削除されません。</translation>
    </message>
    <message>
        <source>El nombre de estos elementos no es texto válido, y el programa no puede actuar sobre ellos sin arriesgarse a tocar otro archivo: %1
Cámbieles el nombre con una herramienta que trabaje con los bytes del nombre, como una terminal.</source>
        <translation>これらの項目の名前は有効なテキストではないため、別のファイルを操作してしまうおそれがあり、処理できません: %1
ターミナルなど、名前のバイト列を直接扱えるツールで名前を変更してください。</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>「%1」を完全に削除しますか?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>選択した項目 (%1 個) を完全に削除しますか?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>この操作はゴミ箱を経由せず、元に戻せません。</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>信頼されていないランチャー</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>ランチャー「%1」は信頼済みとしてマークされていません。
入手元がわかっている場合にのみ実行してください。</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>信頼して実行</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名前「%1」は無効です。</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>画像とマルチメディア</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>クイックビュー: フェンスを前面に表示</translation>
    </message>
    <message>
        <source>No se importó nada, porque no se pudo guardar antes una instantánea de la configuración actual en «%1»: %2.</source>
        <translation>何もインポートしませんでした。先に現在の設定のスナップショットを「%1」に保存できなかったためです: %2。</translation>
    </message>
    <message>
        <source>No se restauró nada, porque no se pudo guardar antes una instantánea de la distribución actual en «%1»: %2.</source>
        <translation>何も復元しませんでした。先に現在のレイアウトのスナップショットを「%1」に保存できなかったためです: %2。</translation>
    </message>
</context>
<context>
    <name>zv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>デスクトップを右クリックすると %1 のメニューが開きます</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane…</source>
        <translation>Quenmark Zelvane の設定…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane を終了</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane の設定はロックされています</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>フェンス外のアイコンを並べ替え</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>ルールでデスクトップを整理</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>フェンスとアイコンを表示</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>フェンスとアイコンを隠す</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 デスクトップ</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁紙…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 デスクトップメニュー…</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>ここにフェンスを作成</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>フォルダーポータルを作成…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>ポータルに表示するフォルダー</translation>
    </message>
    <message>
        <source>Crear un Farseek…</source>
        <translation>Farseek を作成…</translation>
    </message>
</context>
<context>
    <name>zv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>「%1」の外観</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>変更はすぐに反映されます。「全般設定と同じ」にした項目は全般設定に従います。</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>すべて全般設定と同じにする</translation>
    </message>
</context>
<context>
    <name>zv::FenceBody</name>
    <message>
        <source>Renombrar separador</source>
        <translation>区切りの名前を変更</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>区切り</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>区切りを削除</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>フェンスから取り出す</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>選択したフォルダーにこの種類のファイルはありません。</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>検索中…</translation>
    </message>
</context>
<context>
    <name>zv::FenceWidget</name>
    <message>
        <source>Renombrar el cerco</source>
        <translation>フェンスの名前を変更</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>La configuración de Quenmark Zelvane está bloqueada</source>
        <translation>Quenmark Zelvane の設定はロックされています</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>全般設定を使用</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>マウスを重ねると表示</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>フェンスの外観…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>フェンスをロック</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>クイック非表示から除外</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>マウスを重ねるまで透明</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>フェンスを削除</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>このタブを削除</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>サブフォルダーへの移動を許可</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>ポータルのフォルダーに戻る</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek…</source>
        <translation>Farseek に表示する内容…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>区切りを追加</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>画面に移動</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>このタブを切り離す</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>「%1」で選択した項目 (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>フォルダーポータル「%1」: %2</translation>
    </message>
    <message>
        <source>Los archivos del Farseek «%1»</source>
        <translation>Farseek「%1」のファイル</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>フェンス「%1」のファイルとフォルダー</translation>
    </message>
</context>
<context>
    <name>zv::FileOps</name>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名前「%1」は無効です。</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>「%1」という名前の項目はすでに存在します。</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>「%1」の名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera: %1</source>
        <translation>ゴミ箱に移動できませんでした: %1</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>削除できませんでした: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>「%1」を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>デスクトップに移動しています…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>デスクトップにコピーしています…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>ファイルはすでに存在します</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.</source>
        <translation>デスクトップに「%1」という名前の項目がすでに存在します。</translation>
    </message>
    <message>
        <source>¿Qué desea hacer?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>両方とも残す</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>残りの競合にも同じ操作を適用する</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>実行できません</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>フォルダーをそれ自身の中に移動することはできません: %1</translation>
    </message>
    <message>
        <source>su nombre no es texto válido, y copiarlo por ese nombre podría copiar otro archivo</source>
        <translation>名前が有効なテキストではないため、その名前でコピーすると別のファイルをコピーしてしまうおそれがあります</translation>
    </message>
    <message>
        <source>«%1» no se copió: %2</source>
        <translation>「%1」はコピーされませんでした: %2</translation>
    </message>
    <message>
        <source>la carpeta de destino ya no existe</source>
        <translation>移動先のフォルダーがもうありません</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>cambió mientras se movía; no se tocó el original</source>
        <translation>移動中に変更されました。元のファイルには手を付けていません</translation>
    </message>
    <message>
        <source>Se copió «%1», pero el original se dejó donde estaba: %2</source>
        <translation>「%1」をコピーしましたが、元のファイルは元の場所に残しました: %2</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original: %2</source>
        <translation>「%1」をコピーしましたが、元のファイルを削除できませんでした: %2</translation>
    </message>
    <message>
        <source>«%1» se quedó donde estaba: cambió o se añadió mientras se movía</source>
        <translation>「%1」は元の場所に残りました: 移動中に変更または追加されました</translation>
    </message>
</context>
<context>
    <name>zv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Bienvenido a Quenmark Zelvane</source>
        <translation>Quenmark Zelvane へようこそ</translation>
    </message>
    <message>
        <source>Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Quenmark Zelvane は、デスクトップのアイコンをフェンスに整理します。フェンスはタイトル付きの領域で、移動したり、折りたたんだり、隠したりできます。まず、言語を選んでください。</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 のアイコン</translation>
    </message>
    <message>
        <source>Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>これからは、フェンスの内外を問わず、デスクトップのすべてのアイコンを Quenmark Zelvane が描画します。%1 も自身のアイコンを表示し続けると、アイコンが二重に表示されます。</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>おすすめのフェンスを作成してデスクトップを整理する</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>おすすめのフェンス</translation>
    </message>
    <message>
        <source>Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Quenmark Zelvane は「フォルダー」「ドキュメント」「画像とマルチメディア」「プログラム」の 4 つのフェンスを作成し、デスクトップにあるものをそこに配置できます。新しいファイルは自動的に該当するフェンスに入ります。</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>セッション開始時に Quenmark Zelvane を起動する</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>準備ができました</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• フェンスを作成するには、デスクトップ上で右クリックしたままドラッグします。
• タイトルをダブルクリックすると、フェンスが折りたたまれます。
• デスクトップの空いている場所をダブルクリックすると、フェンスとアイコンを隠したり再表示したりできます。
• 設定は、デスクトップのメニューとシステムトレイのアイコンから開けます。</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio, y se abre también al iniciar Quenmark Zelvane otra vez desde las aplicaciones.</source>
        <translation>• フェンスを作成するには、デスクトップ上で右クリックしたままドラッグします。
• タイトルをダブルクリックすると、フェンスが折りたたまれます。
• デスクトップの空いている場所をダブルクリックすると、フェンスとアイコンを隠したり再表示したりできます。
• 設定は、デスクトップのメニューから開けます。アプリケーション一覧から Quenmark Zelvane をもう一度起動しても開きます。</translation>
    </message>
</context>
<context>
    <name>zv::HelpWindow</name>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>マニュアルの先頭</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>マニュアルを検索…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>マニュアルに「%1」は見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%Ln 件見つかりました。F3 キーでページ内の次の一致箇所に移動します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ItemView</name>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>アプリケーションで開く…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>クイック非表示から除外</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>フォルダー内に表示</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>zv::LanguageBar</name>
    <message>
        <source>Las banderas del selector de idioma son de la colección «flags» del proyecto &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt;, de dominio público. La del esperanto es un dibujo propio de Quenmark Zelvane, publicado bajo la licencia &lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; (dominio público).</source>
        <translation>言語選択の旗は &lt;a href=&quot;%1&quot;&gt;Linux Mint&lt;/a&gt; プロジェクトの「flags」コレクションのもので、パブリックドメインです。エスペラントの旗は Quenmark Zelvane 独自の絵で、&lt;a href=&quot;%2&quot;&gt;CC0 1.0 Universal&lt;/a&gt; ライセンス (パブリックドメイン) で公開されています。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>zv::NativeDesktop</name>
    <message>
        <source>Abrir imagen de fondo del escritorio</source>
        <translation>デスクトップの壁紙画像を開く</translation>
    </message>
    <message>
        <source>Configuración de la pantalla</source>
        <translation>ディスプレイの設定</translation>
    </message>
    <message>
        <source>Mostrar KRunner</source>
        <translation>KRunner を表示</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
    <message>
        <source>Mostrar el escritorio en Archivos</source>
        <translation>デスクトップをファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Siguiente imagen de fondo del escritorio</source>
        <translation>次の壁紙画像</translation>
    </message>
    <message>
        <source>Escritorio e imagen de fondo</source>
        <translation>デスクトップと壁紙</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁紙…</translation>
    </message>
    <message>
        <source>Bloquear pantalla</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Mostrar pantalla de cierre de sesión</source>
        <translation>ログアウト画面を表示</translation>
    </message>
    <message>
        <source>Entrar en el modo de edición</source>
        <translation>編集モードに入る</translation>
    </message>
    <message>
        <source>Agregar o administrar widgets…</source>
        <translation>ウィジェットを追加または管理…</translation>
    </message>
    <message>
        <source>Actividades…</source>
        <translation>アクティビティ…</translation>
    </message>
</context>
<context>
    <name>zv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>変更しました</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto</source>
        <translation>Quenmark Zelvane の実行中は %1 のアイコンを隠す</translation>
    </message>
    <message>
        <source>Quenmark Zelvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Quenmark Zelvane.</source>
        <translation>デスクトップのすべてのアイコンは Quenmark Zelvane が描画します。%1 のアイコンは、Quenmark Zelvane を終了すると自動的に元に戻ります。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces.</source>
        <translation>%1 は Quenmark Zelvane の下に自身のアイコンを表示しています: アイコンが二重に表示されます。</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>このデスクトップは独自のアイコンを描画しません: 変更は不要です。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 は Quenmark Zelvane の下に自身のアイコンを表示しています。二重に表示されないよう、隠すことをおすすめします。</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 のアイコンを隠す</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.</source>
        <translation>%1 のアイコンは隠されています: 代わりに Quenmark Zelvane が表示します。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 のアイコンを再表示</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1 が自身のアイコンを表示しているかどうかを確認できませんでした。</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>変更できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>zv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>検索条件</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>名前 (ワイルドカード):</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  写真_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>カンマで区切った 1 つ以上の拡張子です。必要ならワイルドカードも使えます。名前のフィルターに加えて適用されます。</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>ファイル内のテキスト…</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>メタデータ:</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>作成者、タイトル、カメラ、アーティスト…</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>ファイル自身が持つ情報を検索します: 文書や PDF の作成者とタイトル、写真のカメラと撮影日、音楽のアーティストとアルバム。大文字と小文字は区別しません。</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>検索場所:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>サブフォルダーも検索</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>隠しファイルを含める</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>フォルダーを含める</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>名前が一致するフォルダーも表示します。内容、サイズ、拡張子、メタデータで検索する場合は適用されません。</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>正規表現を使用 (名前、内容、メタデータ)</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>準備完了</translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln 件見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>検索対象がありません: このフェンスは空です。</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>検索中…</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>検索中… %Ln 件見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>停止しました: %Ln 件の結果。</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln 個の項目を一度に開きますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>アプリケーションで開く…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>フォルダー内に表示</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>「%1」をゴミ箱に移動しますか?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln 個の項目をゴミ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>その他のオプション</translation>
    </message>
</context>
<context>
    <name>zv::SettingsDialog</name>
    <message>
        <source>Configuración</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>フェンス</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>配備</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Salir de Quenmark Zelvane</source>
        <translation>Quenmark Zelvane を終了</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.</source>
        <translation>Linux 用デスクトップアイコン整理ツール。Quenmark エコシステムの一部です。</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>プログラムとランチャー</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>フェンスとデスクトップアイコンの全般的な外観です。各フェンスは、メニューの「フェンスの外観…」から個別に変更できます。</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>色、フォント、アイコン</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>タイトルバーを少し暗くする</translation>
    </message>
    <message>
        <source>Desenfocar el fondo detrás de los cercos</source>
        <translation>フェンスの背後をぼかす</translation>
    </message>
    <message>
        <source>El desenfoque depende del compositor: funciona en KDE Plasma; en Hyprland se activa con una regla para «%1».</source>
        <translation>ぼかしはコンポジターに依存します: KDE Plasma では機能します。Hyprland では「%1」に対するルールで有効にします。</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>セグメント</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>非アクティブなタブにもそれぞれの色を表示する</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>タブを作成するには、フェンスのタイトルをドラッグして、別のフェンスのタイトルの上にドロップします。</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>カメレオン</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>アイコンを背景に溶け込ませ、マウスが近づくとはっきり表示する</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>通常時の見え方:</translation>
    </message>
    <message>
        <source>Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)</source>
        <translation>Quenmark Zelvane の設定 (*.%1.json *.zelvane.json)</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>エクスポートとインポート</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>フェンス、レイアウト、ルール、外観など、すべての設定を 1 つのファイルにまとめます。複数の PC に同じ設定を導入するのに使えます。</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>集中設定</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>起動時の読み込み元:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Quenmark Zelvane lo importa al iniciar.</source>
        <translation>前回からファイルが変更されている場合 (ネットワークの共有フォルダーにある場合など)、Quenmark Zelvane は起動時にそれをインポートします。</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>配備テンプレート</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>ロック: フェンスは固定、設定もロック</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>柔軟: フェンスは固定、設定は自由</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>自由: 何もロックしない</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>設定をロックする (フェンスの作成、変更、削除はできなくなります)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>設定をエクスポート</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>設定をインポート</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>現在の設定は置き換えられます (その前にスナップショットとして保存されます)。続行しますか?</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>「%1」を適用しますか?</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Iniciar Quenmark Zelvane junto con la sesión</source>
        <translation>セッション開始時に Quenmark Zelvane を起動する</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>ようこそウィザードを開く</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 のデスクトップアイコン</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>タイトルバー</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>マウスを重ねると表示</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>フェンスのタイトル:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>タイトルがない場合は、フェンスの背景をドラッグして移動します。各フェンスは、メニューから個別に設定できます。</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>折りたたんだフェンス</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>タイトルをダブルクリックすると、フェンスはタイトルだけの状態に折りたたまれます。</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>マウスを重ねたとき</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>タイトルをクリックしたとき</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>マウスを止めたとき</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>一時的に展開:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>待ち時間:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>移動とサイズ変更時の吸着</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>ほかのフェンスや画面の端に吸着する</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>アイコンサイズ</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>グリッドに吸着、グリッド幅:</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>デスクトップページ</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>フェンスのページを複数使用する</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>ページ数:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>端での待ち時間:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>ページを切り替えるには、デスクトップの空いている場所を左ボタンで画面の左端または右端までドラッグして、少し待ちます。デスクトップのメニューの「ページ」から選ぶこともできます。各フェンスは、メニューから表示するページを選べます。すべてのページに表示することもできます。</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>フェンスを作成するには、デスクトップ上で右クリックしたままドラッグするか、デスクトップのメニューで「ここにフェンスを作成」を選びます。</translation>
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
        <translation>特大</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>巨大</translation>
    </message>
    <message>
        <source>%1 (%2 px)</source>
        <translation>%1 (%2 px)</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>アイコンのサイズ:</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>クイック非表示</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>デスクトップの空いている場所をダブルクリックして、フェンスとアイコンを隠す/再表示する</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>フェンスだけを隠し、フェンス外のアイコンは表示したままにする</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>フェンスやアイコンを常に表示しておくには、そのメニューで「クイック非表示から除外」を選びます。</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>自動非表示</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>フェンスとアイコンを隠すまでの時間:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>コンピューターを再び使い始めたら再表示する</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>クイックビュー</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>開いているウィンドウの前面にフェンスを表示します。元に戻すには、同じショートカット、Esc キー、または空いている場所のクリックを使います。</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>ショートカット:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>切り替え: 1 回押すと前面に出し、もう一度押すと戻す</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>押している間だけ</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Activar el atajo</source>
        <translation>ショートカットを有効にする</translation>
    </message>
    <message>
        <source>El atajo se registra en el escritorio, que puede pedirle confirmarlo la primera vez.</source>
        <translation>ショートカットはデスクトップに登録されます。初回は確認を求められることがあります。</translation>
    </message>
    <message>
        <source>Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su configuración de teclado, un atajo al comando «%1 --peek».</source>
        <translation>このデスクトップは、アプリケーションにグローバルショートカットを提供していません。キーボードの設定で、コマンド「%1 --peek」にショートカットを割り当ててください。</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ デスクトップは、クイックビューに別のキーの組み合わせ「%1」を登録しました。デスクトップの設定の「%2」ページで変更できます。</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ デスクトップは、このキーの組み合わせをすでに「%1」に使用しています: クイックビューはこれに反応しません。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>スナップショットには、フェンス、その内容、モニターの組み合わせごとの位置、ルールが保存されます。スナップショットを復元するときは、元に戻せるように現在のレイアウトが先に保存されます。</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>スナップショットを保存…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>「%1」を復元しますか? 現在のレイアウトは先にスナップショットとして保存されます。</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>スナップショット「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>種類が次と一致</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>拡張子が次と一致</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>名前が次と一致</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>更新からの経過日数が次より少ない</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>更新からの経過日数が次より多い</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>サイズが次より大きい (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>サイズが次より小さい (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>リンク先に次を含む</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>その他すべて</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(任意のファイル)</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>デスクトップの新しいファイルは、上から順に見て最初に条件を満たしたルールのフェンスに入ります。「その他すべて」はどのルールにも当てはまらないものを受け取るので、最後に置くことをおすすめします。</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>新しいファイルにルールを適用する</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>フェンス</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>今すぐデスクトップを整理</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>先にフェンスを作成してください: ルールはファイルをフェンスに振り分けるものです。</translation>
    </message>
    <message>
        <source>factura*; *.tmp</source>
        <translation>請求書*; *.tmp</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %L1)</source>
        <translation>自動スナップショットを 1 日 1 回保存する (最新の %L1 個を保持)</translation>
    </message>
    <message numerus="yes">
        <source>Se ordenaron %Ln íconos.</source>
        <translation>
            <numerusform>%Ln 個のアイコンを整理しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::ShellBackend</name>
    <message>
        <source>En GNOME, Quenmark Zelvane funciona a través de su extensión de GNOME Shell, que lo abre sola. Actívela con:

gnome-extensions enable %1</source>
        <translation>GNOME では、Quenmark Zelvane は GNOME Shell 拡張機能を通じて動作し、拡張機能が自動的に起動します。次のコマンドで有効にしてください:

gnome-extensions enable %1</translation>
    </message>
    <message>
        <source>La plataforma gráfica «%1» no está soportada.</source>
        <translation>グラフィックプラットフォーム「%1」はサポートされていません。</translation>
    </message>
    <message>
        <source>El compositor de Wayland de esta sesión no ofrece el protocolo layer-shell (zwlr_layer_shell_v1) ni es GNOME Shell, así que Quenmark Zelvane no puede poner sus cercos debajo de las ventanas.</source>
        <translation>このセッションの Wayland コンポジターは layer-shell プロトコル (zwlr_layer_shell_v1) を提供しておらず、GNOME Shell でもないため、Quenmark Zelvane はフェンスをウィンドウの下に置けません。</translation>
    </message>
</context>
<context>
    <name>zv::Store</name>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>ファイル %1 を読み込むことも退避することもできませんでした。上書きはしません</translation>
    </message>
</context>
<context>
    <name>zv::WormholeDialog</name>
    <message>
        <source>Crear un Farseek</source>
        <translation>Farseek を作成</translation>
    </message>
    <message>
        <source>Qué muestra el Farseek</source>
        <translation>Farseek に表示する内容</translation>
    </message>
    <message>
        <source>Farseek: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Farseek: 宇宙のワームホールのようなもの！… ホームフォルダー内のどのフォルダーにあっても、指定した種類のファイルを、移動もコピーもせずに表示します。</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>表示する内容</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>次のカテゴリーのファイル:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>次の形式のファイル:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>形式を検索</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>ホームフォルダーのファイルを数えています…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>検索する場所</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>ホームフォルダー全体</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>次のフォルダーのみ:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>隠しフォルダーと隠しファイルを含める</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>ホームフォルダー内にマウントされたほかのディスクを含める</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>除外するフォルダー:</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>最大表示数:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>検索するフォルダー</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>フォルダーはホームフォルダー内にある必要があります。</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>ホームフォルダーで見つかったファイル: %1</translation>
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
        <translation>利用できません: Quenmark Zelvane はビルド環境の中で動作しており、セッションからは起動できません。</translation>
    </message>
    <message>
        <source>En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell inicia Quenmark Zelvane en cada inicio de sesión.</source>
        <translation>GNOME では不要です: GNOME Shell 拡張機能が有効なあいだは、拡張機能がログインのたびに Quenmark Zelvane を起動します。</translation>
    </message>
</context>
<context>
    <name>zv::gnomeextension</name>
    <message>
        <source>Quenmark Zelvane no se pudo abrir</source>
        <comment>gaveUpTitle</comment>
        <translation>Quenmark Zelvane を起動できませんでした</translation>
    </message>
    <message>
        <source>Se cerró varias veces seguidas nada más abrirse, así que no se volverá a abrir solo. En el registro %1 se ve por qué. Para intentarlo de nuevo, ábralo desde el menú de aplicaciones.</source>
        <comment>gaveUpBody</comment>
        <extracomment>%1 is the full path of the log file.</extracomment>
        <translation>起動直後に何度も続けて終了したため、今後は自動的に起動しません。原因はログ %1 で確認できます。もう一度試すには、アプリケーションメニューから起動してください。</translation>
    </message>
</context>
<context>
    <name>zv::launcher</name>
    <message>
        <source>No se encontró el programa «%1».</source>
        <translation>プログラム「%1」が見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>zv::trash</name>
    <message>
        <source>Ningún programa instalado sabe mostrar la papelera.</source>
        <translation>ゴミ箱を表示できるプログラムがインストールされていません。</translation>
    </message>
</context>
</TS>
