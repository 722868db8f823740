// The Farseek dialog on its own, over a controller whose home folder holds a
// few files: the controls of both modes, the suggested name, the formats and
// their filter, the live counts, the chosen folders and the spec it builds.

#include "farseek/wormholedialog.h"

#include "app/controller.h"
#include "app/shellbackend.h"
#include "common/i18n.h"
#include "common/messages.h"
#include "farseek/fixtures.h"
#include "farseek/wormhole.h"
#include "farseek/wormholeservice.h"
#include "model/paths.h"
#include "model/store.h"

#include "support/common_modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// Callers use the result at once, so a missing widget, or one of another type, ends the program by
// name instead of returning null. QVERIFY would not do here: on failure it returns without a
// value.
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the Farseek dialog", name);
    return widget;
}

// Finds an item by the key in its user data, because the visible text is translated and can carry
// a count, as in "jpg (1)". Returns null when the key is not in the list, which one test uses to
// wait for a format to turn up.
QListWidgetItem* itemOf(QWidget* dialog, const char* list, const QString& key)
{
    QListWidget* widget = part<QListWidget>(dialog, list);
    for (int i = 0; i < widget->count(); ++i) {
        if (widget->item(i)->data(Qt::UserRole).toString() == key)
            return widget->item(i);
    }
    return nullptr;
}

// Sets the check mark directly on the item; asking for the state it already has changes nothing. A
// missing item records a failure but leaves only this helper, so the calling test goes on.
void check(QWidget* dialog, const char* list, const QString& key, bool on = true)
{
    QListWidgetItem* item = itemOf(dialog, list, key);
    QVERIFY2(item, qPrintable(key));
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QString nameOf(QWidget* dialog)
{
    return part<QLineEdit>(dialog, "name")->text();
}

bool okEnabled(QWidget* dialog)
{
    return part<QPushButton>(dialog, "ok")->isEnabled();
}

// Answers the next folder chooser with the given folder, or cancels it.
void chooseFolder(const QString& folder)
{
    // Call this before the click that opens the chooser. The click does not return while the
    // chooser is open, and the zero timer fires inside the chooser's own event loop, when it is
    // the active modal widget.
    QTimer::singleShot(0, [folder] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        if (folder.isEmpty()) {
            chooser->reject();
            return;
        }
        chooser->setDirectory(folder);
        chooser->selectFile(folder);
        // QFileDialog declares accept() as protected, while QDialog's is public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(chooser)->accept();
    });
}

} // namespace

// init() gives each test a new configuration, store, translation and controller. The home folder
// is the one thing they share, so a test that adds a file there has to take it away again.
class WormholeDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void createShowsDefaults();
    void suggestedNameFollowsChoices();
    void suggestedNameListsInTheLanguage_data();
    void suggestedNameListsInTheLanguage();
    void editShowsTheFence();
    void formatsAndTheirFilter();
    void countsArrive();
    void chosenFolders();
    void specFromControls();
    void sizeFollowsScreen();
    void createdFenceListsItsFiles();

private:
    WormholeDialog* createDialog();
    void waitForCounts(WormholeDialog* dialog);

    // The real home folder of the process, filled once for all the tests.
    QString m_home;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    // The id of the fence that init() adds, whose spec the edit test reads back.
    QString m_farseekId;
};

// Three documents and two pictures. The expected counts, and the list of five formats, hold only
// if the home folder has no other files that a scan would find.
void WormholeDialogTest::initTestCase()
{
    m_home = QDir::homePath();
    makeFile(m_home + QStringLiteral("/Documentos/informe.pdf"));
    makeFile(m_home + QStringLiteral("/Documentos/carta.docx"));
    makeFile(m_home + QStringLiteral("/Documentos/notas.txt"));
    makeFile(m_home + QStringLiteral("/Imágenes/foto.jpg"));
    // The capitals are on purpose: the format list must show this file as "png".
    makeFile(m_home + QStringLiteral("/Imágenes/dibujo.PNG"));
}

void WormholeDialogTest::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Store>(m_config->filePath(QStringLiteral("config.json")));
    Fence* fence = m_store->document().addFence(QStringLiteral("Fotos"));
    // The home folder has a jpg file but no raw one, so the edit dialog meets a format with a
    // count and one without. The folder is given relative to the home folder.
    fence->wormhole = byExtension({QStringLiteral("jpg"), QStringLiteral("raw")}, {QStringLiteral("Imágenes")});
    fence->wormhole.includeHidden = true;
    fence->wormhole.excludes = {QStringLiteral("cache")};
    fence->wormhole.limit = 200;
    // Tests look the fence up again by its id instead of keeping the pointer, as they go on to add
    // other fences to the document.
    m_farseekId = fence->id;
    m_i18n = std::make_unique<I18n>();
    // The controller gets plain pointers to the store and the translations, so both have to
    // outlive it.
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<WindowBackend>(), m_i18n.get());
}

// Runs after a failed test too, when a dialog may still be open.
void WormholeDialogTest::cleanup()
{
    // The dialogs were created over the controller and must go before it. topLevelWidgets()
    // returns a list of its own, so deleting during the loop does not disturb the walk.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<WormholeDialog*>(window))
            delete window;
    }
    // Users go before what they use: first the controller, then the translations and the store it
    // points to.
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
}

// The screen name is made up, which is enough for tests that never press OK. The test that creates
// a real fence passes the primary screen's name instead.
WormholeDialog* WormholeDialogTest::createDialog()
{
    return WormholeDialog::create(m_controller.get(), QStringLiteral("pantalla"), QRect(10, 10, 300, 200),
                                  nullptr);
}

// The label has a colon only once the total has arrived, as in "...carpeta personal: 5". The wait
// keeps the event loop running so that the scan's result can be delivered. Because it depends on
// the label's wording, the test in other languages waits for a list item instead.
void WormholeDialogTest::waitForCounts(WormholeDialog* dialog)
{
    QTRY_VERIFY_WITH_TIMEOUT(part<QLabel>(dialog, "countLabel")->text().contains(u':'), 60000);
}

void WormholeDialogTest::createShowsDefaults()
{
    WormholeDialog* dialog = createDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Crear un Farseek"));
    QCOMPARE(part<QPushButton>(dialog, "ok")->text(), QStringLiteral("Crear"));
    QVERIFY(part<QLineEdit>(dialog, "name")->isVisible());
    QCOMPARE(part<QLineEdit>(dialog, "excludes")->text(), QStringLiteral("node_modules; build; __pycache__"));
    QCOMPARE(part<QSpinBox>(dialog, "limit")->text(), QStringLiteral("Todos"));
    QVERIFY(part<QRadioButton>(dialog, "everywhere")->isChecked());
    QVERIFY(part<QRadioButton>(dialog, "byCategory")->isChecked());
    // The formats stay disabled for as long as the categories are the chosen mode.
    QVERIFY(!part<QListWidget>(dialog, "formats")->isEnabled());
    // With no category checked there is nothing to show, so OK is off. One category is enough to
    // turn it on, because the folders already default to everywhere.
    QVERIFY(!okEnabled(dialog));
    check(dialog, "categories", QStringLiteral("image"));
    QVERIFY(okEnabled(dialog));
    // The picture is taken only after the counts are in, so that it shows the finished dialog.
    waitForCounts(dialog);
    // save() does not create folders, so the target must exist first.
    QDir().mkpath(QString::fromUtf8(ZV_BINARY_DIR "/screenshots"));
    QVERIFY(dialog->grab().save(QString::fromUtf8(ZV_BINARY_DIR "/screenshots/farseek_wormholedialog.png")));
}

void WormholeDialogTest::suggestedNameFollowsChoices()
{
    WormholeDialog* dialog = createDialog();
    // Pictures are checked before documents, yet the name puts documents first: category names do
    // not follow the order of checking.
    check(dialog, "categories", QStringLiteral("image"));
    check(dialog, "categories", QStringLiteral("document"));
    QCOMPARE(nameOf(dialog), QStringLiteral("Documentos, Imágenes"));

    // By format, in the order of checking; a format checked again goes last.
    part<QRadioButton>(dialog, "byFormat")->setChecked(true);
    // No format is checked yet, so the name suggested from the categories is dropped and OK goes
    // off.
    QCOMPARE(nameOf(dialog), QString());
    QVERIFY(!okEnabled(dialog));
    // The formats come from the scan of the home folder, so there is nothing to check before it
    // has finished.
    waitForCounts(dialog);
    check(dialog, "formats", QStringLiteral("pdf"));
    check(dialog, "formats", QStringLiteral("docx"));
    QCOMPARE(nameOf(dialog), QStringLiteral("pdf, docx"));
    // Unchecking takes pdf out of "pdf, docx" and leaves docx; checking it again appends it,
    // giving "docx, pdf".
    check(dialog, "formats", QStringLiteral("pdf"), false);
    check(dialog, "formats", QStringLiteral("pdf"));
    QCOMPARE(nameOf(dialog), QStringLiteral("docx, pdf"));

    // Once the user types, the name is theirs.
    QTest::keyClicks(part<QLineEdit>(dialog, "name"), QStringLiteral(" mio"));
    // The new format no longer changes the name, but it must still reach the spec, in third place.
    check(dialog, "formats", QStringLiteral("jpg"));
    QCOMPARE(nameOf(dialog), QStringLiteral("docx, pdf mio"));
    QCOMPARE(dialog->spec().extensions, (QStringList{"docx", "pdf", "jpg"}));
}

// The name is read in the interface's language, whose lists are not always
// written with a comma.
void WormholeDialogTest::suggestedNameListsInTheLanguage_data()
{
    // The language code comes first, then the names expected after the same clicks in each mode.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("formats");
    QTest::newRow("en") << "en" << QStringLiteral("Documents, Pictures") << QStringLiteral("pdf, docx");
    // Chinese and Japanese join the names with an ideographic comma and no space; Arabic uses its
    // own comma followed by a space.
    QTest::newRow("zh") << "zh" << QStringLiteral("文档、图片") << QStringLiteral("pdf、docx");
    QTest::newRow("ja") << "ja" << QStringLiteral("ドキュメント、画像") << QStringLiteral("pdf、docx");
    QTest::newRow("ar") << "ar" << QStringLiteral("مستندات، صور") << QStringLiteral("pdf، docx");
}

void WormholeDialogTest::suggestedNameListsInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, categories);
    QFETCH(QString, formats);
    // Applied before the dialog is made, so that its texts are built in this language from the
    // start.
    m_i18n->apply(code);
    // The guard also runs when a failed check leaves the test early. It is destroyed at the end of
    // this function, before cleanup() deletes m_i18n.
    const auto spanishAgain = qScopeGuard([this] { m_i18n->apply(QStringLiteral("es")); });
    WormholeDialog* dialog = createDialog();
    check(dialog, "categories", QStringLiteral("image"));
    check(dialog, "categories", QStringLiteral("document"));
    QCOMPARE(nameOf(dialog), categories);
    part<QRadioButton>(dialog, "byFormat")->setChecked(true);
    // Waits for the item itself, since the colon that waitForCounts() looks for belongs to the
    // wording of the label.
    QTRY_VERIFY_WITH_TIMEOUT(itemOf(dialog, "formats", QStringLiteral("docx")), 60000);
    check(dialog, "formats", QStringLiteral("pdf"));
    check(dialog, "formats", QStringLiteral("docx"));
    QCOMPARE(nameOf(dialog), formats);
}

void WormholeDialogTest::editShowsTheFence()
{
    // There is no dialog for an id the document does not know, nor for an ordinary fence without a
    // Farseek spec.
    QVERIFY(!WormholeDialog::edit(m_controller.get(), QStringLiteral("no-existe"), nullptr));
    const QString plain = m_store->document().addFence(QStringLiteral("Normal"))->id;
    QVERIFY(!WormholeDialog::edit(m_controller.get(), plain, nullptr));

    WormholeDialog* dialog = WormholeDialog::edit(m_controller.get(), m_farseekId, nullptr);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Qué muestra el Farseek"));
    QCOMPARE(part<QPushButton>(dialog, "ok")->text(), Messages::okText());
    // Editing changes what the fence shows, not its title, so the name field is hidden.
    QVERIFY(!part<QLineEdit>(dialog, "name")->isVisible());
    QVERIFY(part<QRadioButton>(dialog, "byFormat")->isChecked());
    QVERIFY(part<QRadioButton>(dialog, "onlyIn")->isChecked());
    QCOMPARE(part<QListWidget>(dialog, "roots")->item(0)->text(), QStringLiteral("Imágenes"));
    QVERIFY(part<QCheckBox>(dialog, "hidden")->isChecked());
    QVERIFY(!part<QCheckBox>(dialog, "mounts")->isChecked());
    QCOMPARE(part<QLineEdit>(dialog, "excludes")->text(), QStringLiteral("cache"));
    QCOMPARE(part<QSpinBox>(dialog, "limit")->value(), 200);
    // Before anything is touched the dialog must give back the very spec it was opened with, so
    // that an OK without changes alters nothing. This is checked before the counts arrive, so
    // "raw" must survive without a matching file.
    QCOMPARE(dialog->spec(), m_store->document().fence(m_farseekId)->wormhole);

    // A chosen format the home folder no longer has stays, checked, bare.
    waitForCounts(dialog);
    QListWidgetItem* raw = itemOf(dialog, "formats", QStringLiteral("raw"));
    QVERIFY(raw);
    QCOMPARE(raw->text(), QStringLiteral("raw"));
    QCOMPARE(raw->checkState(), Qt::Checked);
    // Only foto.jpg has this format; the chosen "raw" above gets no number at all.
    QCOMPARE(itemOf(dialog, "formats", QStringLiteral("jpg"))->text(), QStringLiteral("jpg (1)"));
}

void WormholeDialogTest::formatsAndTheirFilter()
{
    WormholeDialog* dialog = createDialog();
    waitForCounts(dialog);
    QListWidget* formats = part<QListWidget>(dialog, "formats");
    QStringList shown;
    for (int i = 0; i < formats->count(); ++i)
        shown.append(formats->item(i)->data(Qt::UserRole).toString());
    // Sorted by name, not by count. The png comes from dibujo.PNG.
    QCOMPARE(shown, (QStringList{"docx", "jpg", "pdf", "png", "txt"}));
    // Capitals in the search match too: "PD" keeps pdf and hides docx.
    part<QLineEdit>(dialog, "formatSearch")->setText(QStringLiteral("PD"));
    QVERIFY(!itemOf(dialog, "formats", QStringLiteral("pdf"))->isHidden());
    // Filtered items are hidden, not removed, so itemOf() still finds them and a check mark on one
    // is not lost.
    QVERIFY(itemOf(dialog, "formats", QStringLiteral("docx"))->isHidden());
    part<QLineEdit>(dialog, "formatSearch")->clear();
    for (int i = 0; i < formats->count(); ++i)
        QVERIFY(!formats->item(i)->isHidden());
}

void WormholeDialogTest::countsArrive()
{
    WormholeDialog* dialog = createDialog();
    waitForCounts(dialog);
    // The dialog writes its numbers in the default locale, so the expected texts are built with
    // the same one.
    const QLocale locale;
    // The three are informe.pdf, carta.docx and notas.txt: plain text counts as a document.
    QCOMPARE(itemOf(dialog, "categories", QStringLiteral("document"))->text(),
             QStringLiteral("Documentos (%1)").arg(locale.toString(3)));
    // A category without files stays in the list and shows a zero.
    QCOMPARE(itemOf(dialog, "categories", QStringLiteral("video"))->text(),
             QStringLiteral("Video (%1)").arg(locale.toString(0)));
    // All five files of the home folder: three documents and two pictures.
    QCOMPARE(part<QLabel>(dialog, "countLabel")->text(),
             QStringLiteral("Archivos encontrados en su carpeta personal: %1").arg(locale.toString(5)));
}

void WormholeDialogTest::chosenFolders()
{
    WormholeDialog* dialog = createDialog();
    // With a category checked, OK depends from here on only on the folders.
    check(dialog, "categories", QStringLiteral("image"));
    QPushButton* add = part<QPushButton>(dialog, "addRoot");
    QListWidget* roots = part<QListWidget>(dialog, "roots");

    QPushButton* remove = part<QPushButton>(dialog, "removeRoot");
    part<QRadioButton>(dialog, "onlyIn")->setChecked(true);
    // "Only in" with an empty list would search nowhere, so OK is off.
    QVERIFY(!okEnabled(dialog));
    // With nothing in the list, or nothing chosen in it, there is nothing to remove.
    QVERIFY(!remove->isEnabled());
    chooseFolder(m_home + QStringLiteral("/Imágenes"));
    add->click();
    // The same folder a second time must not make a second entry.
    chooseFolder(m_home + QStringLiteral("/Imágenes"));
    add->click();
    QCOMPARE(roots->count(), 1);
    QCOMPARE(roots->item(0)->text(), QStringLiteral("Imágenes"));
    QVERIFY(okEnabled(dialog));
    // The list has an entry now, but none is selected, so there is still nothing to remove.
    QVERIFY(!remove->isEnabled());

    // The home folder itself means everywhere; nothing is added.
    chooseFolder(m_home);
    add->click();
    // The choice moves to "everywhere", while the folder already listed stays in the list for a
    // later return to "only in".
    QVERIFY(part<QRadioButton>(dialog, "everywhere")->isChecked());
    QCOMPARE(roots->count(), 1);

    // A folder outside the home folder is refused with a warning.
    QTemporaryDir outside;
    chooseFolder(outside.path());
    // Has to exist before the click, which does not return until both the chooser and the warning
    // have been closed.
    zvtest::Answerer answerer;
    add->click();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("La carpeta tiene que estar dentro de su carpeta personal."));
    QCOMPARE(roots->count(), 1);

    // Removing the last folder leaves "only in" with nothing: no OK.
    part<QRadioButton>(dialog, "onlyIn")->setChecked(true);
    roots->item(0)->setSelected(true);
    QVERIFY(remove->isEnabled());
    remove->click();
    QCOMPARE(roots->count(), 0);
    QVERIFY(!okEnabled(dialog));
    QVERIFY(!remove->isEnabled());
}

void WormholeDialogTest::specFromControls()
{
    WormholeDialog* dialog = createDialog();
    // Checked in the opposite order to the one the spec must have.
    check(dialog, "categories", QStringLiteral("video"));
    check(dialog, "categories", QStringLiteral("audio"));
    // The text is split at semicolons, each part is trimmed and empty parts are dropped, which
    // leaves "build" and "dist".
    part<QLineEdit>(dialog, "excludes")->setText(QStringLiteral("  build ;; dist ; ; "));
    part<QCheckBox>(dialog, "mounts")->setChecked(true);
    part<QSpinBox>(dialog, "limit")->setValue(150);
    // The whole spec is compared, so the fields not set here must still have their defaults: by
    // category, no folders, hidden files off.
    WormholeSpec expected;
    expected.valid = true;
    expected.categories = {QStringLiteral("audio"), QStringLiteral("video")};
    expected.excludes = {QStringLiteral("build"), QStringLiteral("dist")};
    expected.includeMounts = true;
    expected.limit = 150;
    QCOMPARE(dialog->spec(), expected);
    QCOMPARE(dialog->suggestedTitle(), QStringLiteral("Audio, Video"));
}

void WormholeDialogTest::sizeFollowsScreen()
{
    WormholeDialog* dialog = createDialog();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Forty pixels less than the usable screen height, and at most 720: a usable height of 600
    // gives 560, one of 1080 gives 720.
    QCOMPARE(dialog->height(), std::min(area.height() - 40, 720));
    QVERIFY(dialog->width() >= 520);
    // right() is left() plus the width minus one, and both divisions drop fractions. With an area
    // from 0 to 799 and a dialog 520 wide, x is 399 - 260 = 139; another formula for the centre
    // could be one pixel off.
    QCOMPARE(dialog->pos(), QPoint((area.left() + area.right()) / 2 - dialog->width() / 2,
                                   (area.top() + area.bottom()) / 2 - dialog->height() / 2));
}

void WormholeDialogTest::createdFenceListsItsFiles()
{
    // From the dialog to the fence's icons: a damaged cache is rebuilt on the
    // way, the first scan lists the files, a change of spec and a new file in
    // a recently changed folder reach the fence too.
    QDir().mkpath(paths::cacheDir());
    QFile cache(paths::cacheFile(QStringLiteral("wormhole.idx")));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    // The magic and version are right and what follows is no valid stream, so the file passes the
    // header and fails after it. The length is given because the text contains NUL bytes; the ñ
    // takes two of the 16.
    cache.write("ZLVW\0\0\0\2 dañado", 16);
    cache.close();
    // These settings have to be in place before start() is called.
    Settings& settings = m_store->document().settings;
    settings.firstRunDone = true;
    settings.peekShortcut.clear();
    settings.autoSnapshots = false;
    m_controller->start();
    // Much shorter waits than a test's 60 seconds, so that several rounds of changes fit in. They
    // are set before the dialog creates the fence that uses the service.
    WormholeService::Timing quick;
    quick.settle = 100;
    quick.throttle = 200;
    quick.minGap = 500;
    m_controller->wormholeService()->setTiming(quick);

    // The pointer turns null when the dialog is deleted, so waiting for null proves that OK closed
    // the dialog and freed it.
    QPointer<WormholeDialog> dialog = WormholeDialog::create(
        m_controller.get(), m_controller->primaryScreenName(), QRect(40, 40, 320, 240), nullptr);
    check(dialog, "categories", QStringLiteral("document"));
    part<QPushButton>(dialog, "ok")->click();
    QTRY_VERIFY(dialog.isNull());
    QString id;
    for (const Fence& fence : m_controller->document().fences) {
        // create() returns the dialog and not the fence, so the new fence is recognised as the
        // Farseek that init() did not add.
        if (fence.wormhole.valid && fence.id != m_farseekId)
            id = fence.id;
    }
    QVERIFY(!id.isEmpty());
    // The name was never typed, so the fence takes the suggested one.
    QCOMPARE(m_controller->document().fence(id)->title, QStringLiteral("Documentos"));
    // The source is asked for again at every try of the waits below, so the list stays right even
    // after the spec has changed. The keys are paths relative to the home folder, sorted for the
    // comparison.
    const auto listed = [&] {
        QStringList keys = m_controller->sourceFor(id)->items().keys();
        keys.sort();
        return keys;
    };
    QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList{"Documentos/carta.docx", "Documentos/informe.pdf",
                                                     "Documentos/notas.txt"}),
                              60000);
    // load() refuses a damaged file, so a result here means the cache was written anew.
    QVERIFY(wormhole::load(paths::cacheFile(QStringLiteral("wormhole.idx"))).has_value());

    dialog = WormholeDialog::edit(m_controller.get(), id, nullptr);
    part<QRadioButton>(dialog, "byFormat")->setChecked(true);
    // The format list of this second dialog has to be filled before pdf can be checked.
    waitForCounts(dialog);
    check(dialog, "formats", QStringLiteral("pdf"));
    part<QPushButton>(dialog, "ok")->click();
    QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList{"Documentos/informe.pdf"}, 60000);
    // By format the suggested name would be "pdf", but editing must leave the title alone.
    QCOMPARE(m_controller->document().fence(id)->title, QStringLiteral("Documentos"));

    // Nothing tells the service about this file; it has to notice the change in the folder by
    // itself.
    makeFile(m_home + QStringLiteral("/Documentos/nuevo.pdf"));
    QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList{"Documentos/informe.pdf", "Documentos/nuevo.pdf"}),
                              60000);
    // The home folder outlives the test, and the other tests count exactly five files in it.
    QVERIFY(QFile::remove(m_home + QStringLiteral("/Documentos/nuevo.pdf")));
}

QTEST_MAIN(WormholeDialogTest)
#include "tst_wormholedialog.moc"
