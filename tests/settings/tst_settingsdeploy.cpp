// The Deployment page: export and import through the toolkit's file dialogs,
// bad files refused with a clear message and nothing changed, the central
// configuration file, the templates and the lock, which rebuild the window.

#include "settingsfixture.h"

#include "common/messages.h"
#include "common/textdirection.h"
#include "model/snapshots.h"
#include "support/common_modalanswerer.h"
#include "support/model_filesizelimit.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <sys/fsuid.h>
#include <sys/stat.h>

using namespace zv;
using namespace zvtest;

namespace {

// While it lives, files are reached as an unprivileged user, so that a file
// without read or write rights is out of reach even when the tests run as root.
class AsNobody
{
public:
    // setfsuid() returns the previous id, kept for the destructor. It affects only the calling
    // thread and only access to files, and leaving root this way also drops root's power to pass
    // over permissions. A process that is not root stays as it is, and the permissions bind it
    // already.
    AsNobody() : m_old(int(::setfsuid(65534))) {}
    ~AsNobody() { ::setfsuid(uid_t(m_old)); }
    // A copy would set the old id back a second time, at the wrong moment.
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    int m_old;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening empties an existing file. The order matters: nothing is written unless the file
    // opened, and a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the file dialog with path (a cancel when empty), and records it.
// after runs once the dialog has accepted, before the page acts on the path.
struct FileAnswer
{
    // Build this before the click that opens the dialog: the click does not return until the
    // dialog is closed, so the answer comes from inside it. The function keeps a pointer to this
    // object, which therefore must not be copied or moved.
    explicit FileAnswer(const QString& path, std::function<void()> after = {})
        : answerer([path, after, this](QFileDialog* dialog) {
              title = dialog->windowTitle();
              ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
              filters = dialog->nameFilters();
              // A cancelled dialog returns here, so after() never runs for it. The title and
              // filters above are recorded either way.
              if (path.isEmpty()) {
                  dialog->reject();
                  return;
              }
              chooseFile(dialog, path);
              if (after)
                  after();
          })
    {
    }
    QString title;
    bool ownDialog = false;
    QStringList filters;
    // Declared last, so the fields its function writes to are built before it and destroyed after
    // it.
    DialogAnswerer<QFileDialog> answerer;
};

} // namespace

class SettingsDeployTest : public QObject
{
    Q_OBJECT

public:
    // Every function here ends within seconds. One that waits on something
    // that never comes (a thread or a dialog nobody answers) fails on its own
    // with a stack trace, instead of holding the run until it is killed.
    static void initMain()
    {
        // A limit already set from outside wins. QtTest calls initMain() before it creates the
        // application, early enough for the test run to pick the value up.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
    }

private Q_SLOTS:
    void init();
    void cleanup();

    void exportEnding_data();
    void exportEnding();
    void exportToUnwritableFolder();
    void cancelledDialogsChangeNothing();
    void importReplacesAndRebuilds();
    void refusedImportChangesNothing_data();
    void refusedImportChangesNothing();
    void reflexiveKeyAppliesNoTemplate_data();
    void reflexiveKeyAppliesNoTemplate();
    void badImport_data();
    void badImport();
    void importWithoutSafetySnapshot_data();
    void importWithoutSafetySnapshot();
    void centralFile();
    void templates();
    void lockToggleRebuildsOnDeployPage();

private:
    // Looks the page up on every call. Imports, templates and the lock rebuild the window, so a
    // page pointer kept across one of them would point to a deleted widget.
    QWidget* deploy() const { return f.page(Deploy); }
    QPushButton* button(const QString& text) const { return withText<QPushButton>(deploy(), text); }
    QString exportFile() const;
    int snapshotsNamed(const QString& name) const;

    SettingsFixture f;
    // Held by pointer so that init() can give each test a new folder and cleanup() can remove it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SettingsDeployTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Open to others, so that what an unprivileged user cannot reach is the
    // file or folder under test, not the temporary folder around it.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner
                                                     | QFile::ExeOwner | QFile::ReadOther
                                                     | QFile::ExeOther));
    // The document starts with one fence, which templates() needs in order to see fences being
    // locked and unlocked.
    QVERIFY(f.start({}, [](Document& doc) { doc.addFence(QStringLiteral("Trabajo")); }));
    f.show(Deploy);
}

void SettingsDeployTest::cleanup()
{
    // The program is stopped first, so it no longer uses the folders removed below. The snapshots
    // have to go because the tests count them by name.
    f.stop();
    QDir(Snapshots::defaultDir()).removeRecursively();
    m_dir.reset();
}

QString SettingsDeployTest::exportFile() const
{
    // The name is the same at every call, so a second export in one test replaces the first. An
    // empty result means the export failed.
    const QString path = m_dir->filePath(QStringLiteral("export.quenmark-zlv.json"));
    QString error;
    return f.ctl()->exportConfig(path, &error) ? path : QString();
}

int SettingsDeployTest::snapshotsNamed(const QString& name) const
{
    int count = 0;
    // Lists the folder afresh at each call, so snapshots made since the last count are included.
    for (const SnapshotInfo& info : Snapshots(Snapshots::defaultDir()).list())
        count += info.name == name;
    return count;
}

void SettingsDeployTest::exportEnding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // An ending is added unless the name already ends in .json, and the comparison minds the case:
    // mio.JSON counts as having none and becomes mio.JSON.quenmark-zlv.json.
    QTest::newRow("no ending") << "mio" << "mio.quenmark-zlv.json";
    QTest::newRow("json") << "mio.json" << "mio.json";
    QTest::newRow("upper case JSON") << "mio.JSON" << "mio.JSON.quenmark-zlv.json";
}

void SettingsDeployTest::exportEnding()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Both answerers have to be in place before the click. The second expects no message box, and
    // its empty list later shows that a successful export raises none.
    FileAnswer answer(m_dir->filePath(typed));
    Answerer boxes;
    button(QStringLiteral("Exportar…"))->click();
    QVERIFY(answer.answerer.answered);
    QCOMPARE(answer.title, QStringLiteral("Exportar la configuración"));
    QVERIFY(answer.ownDialog);
    QCOMPARE(answer.filters,
             QStringList{"Configuración de Quenmark Zelvane (*.quenmark-zlv.json *.zelvane.json)"});
    QCOMPARE(answer.answerer.topic, QStringLiteral("despliegue-exportar"));
    QVERIFY(boxes.seen.isEmpty());
    QString error;
    // Importing the file proves two things at once: it was written under the expected name, and
    // its content is a complete export.
    QVERIFY2(f.ctl()->importConfig(m_dir->filePath(written), &error), qPrintable(error));
}

void SettingsDeployTest::exportToUnwritableFolder()
{
    const QString folder = m_dir->filePath(QStringLiteral("solo-lectura"));
    QVERIFY(QDir().mkpath(folder));
    // The owner and others may list and enter the folder but not write to it. Root would pass over
    // that, which is why the test also changes the user.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther));
    const QString target = folder + QStringLiteral("/conf.quenmark-zlv.json");
    std::optional<AsNobody> nobody;
    // The switch comes after the dialog has accepted, so the dialog still works with full rights
    // and only the page's writing meets the read-only folder.
    FileAnswer answer(target, [&nobody] { nobody.emplace(); });
    Answerer boxes;
    button(QStringLiteral("Exportar…"))->click();
    nobody.reset();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Exportar"));
    // Only the beginning is compared, as the reason given by the system follows it. The path goes
    // through isolatedPath() because the page's message shows it that way.
    QVERIFY2(boxes.seen[0].text.startsWith(QStringLiteral("No se pudo escribir «%1»: ").arg(isolatedPath(target))),
             qPrintable(boxes.seen[0].text));
    QVERIFY(!QFile::exists(target));
}

void SettingsDeployTest::cancelledDialogsChangeNothing()
{
    const Document before = f.run.doc();
    Answerer boxes;
    for (const char* text : {"Exportar…", "Importar…", "Elegir…"}) {
        // Each button gets its own answerer, made anew in every round, and an empty path makes it
        // cancel.
        FileAnswer cancel({});
        button(QString::fromUtf8(text))->click();
        QVERIFY(cancel.answerer.answered);
    }
    QVERIFY(boxes.seen.isEmpty());
    QVERIFY(f.run.doc() == before);
    // isValid() comes first so that a folder that was never created cannot pass for an empty one.
    QVERIFY(m_dir->isValid() && QDir(m_dir->path()).isEmpty());
}

void SettingsDeployTest::importReplacesAndRebuilds()
{
    // The file is exported with 96 and the setting then changed to 32, so finding 96 after the
    // import shows that the value came from the file.
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 96; });
    const QString file = exportFile();
    QVERIFY(!file.isEmpty());
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 32; });
    // Turns null when the old page is deleted, which is how the test notices that the window was
    // rebuilt.
    QPointer<QWidget> oldPage = deploy();

    FileAnswer answer(file);
    Answerer boxes({{QStringLiteral("Importar")}});
    button(QStringLiteral("Importar…"))->click();
    QCOMPARE(answer.title, QStringLiteral("Importar una configuración"));
    QCOMPARE(answer.answerer.topic, QStringLiteral("despliegue-importar"));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Importar"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("La configuración actual se reemplaza (antes se "
                                                "guarda como instantánea). ¿Continuar?"));
    QCOMPARE(f.settings().iconSize, 96);
    QCOMPARE(snapshotsNamed(QStringLiteral("Antes de importar")), 1);
    // The settings and the snapshot are there as soon as the click returns, but the rebuild comes
    // later, so it is waited for before the new pages are read.
    QTRY_VERIFY(!oldPage);
    QCOMPARE(f.list()->currentRow(), int(Deploy));
    QCOMPARE(comboWith(f.page(Icons), QStringLiteral("Muy grande (96 px)"))->currentIndex(), 3);
}

void SettingsDeployTest::refusedImportChangesNothing_data()
{
    QTest::addColumn<int>("key"); // 0: a click on "Cancelar"
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void SettingsDeployTest::refusedImportChangesNothing()
{
    QFETCH(int, key);
    const QString file = exportFile();
    // Makes the document differ from the exported file; otherwise an import that went through
    // unnoticed would leave it equal.
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 32; });
    const Document before = f.run.doc();
    FileAnswer answer(file);
    // Key 0 clicks the cancel button by its text, any other value presses that key in the
    // question. Return must end in a cancel too, so the default button may not be the one that
    // imports.
    Answerer boxes({key ? Answerer::Answer::pressing(Qt::Key(key))
                        : Answerer::Answer{Messages::cancelText()}});
    button(QStringLiteral("Importar…"))->click();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].answeredBy, Messages::cancelText());
    QVERIFY(f.run.doc() == before);
    QCOMPARE(snapshotsNamed(QStringLiteral("Antes de importar")), 0);
}

void SettingsDeployTest::reflexiveKeyAppliesNoTemplate_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The locked template, first in the list, is not applied by a reflexive key.
void SettingsDeployTest::reflexiveKeyAppliesNoTemplate()
{
    QFETCH(int, key);
    const Document before = f.run.doc();
    Answerer boxes({Answerer::Answer::pressing(Qt::Key(key))});
    button(QStringLiteral("Aplicar"))->click();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].answeredBy, Messages::cancelText());
    QVERIFY(f.run.doc() == before);
    // The first template would lock the configuration, so this would be set if the key had let it
    // through.
    QVERIFY(!f.settings().configLocked);
}

void SettingsDeployTest::badImport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Shared by the three rows where the file can be read but is no export. The other messages
    // have %1 for the path, filled in by badImport(), and stop before the system's own reason.
    const QString notExport =
        QStringLiteral("El archivo no es una configuración exportada de Quenmark Zelvane.");
    QTest::newRow("plain JSON") << "plain" << notExport;
    QTest::newRow("truncated export") << "truncated" << notExport;
    QTest::newRow("not JSON at all") << "text" << notExport;
    QTest::newRow("folder") << "folder" << "No se pudo leer «%1»: es una carpeta.";
    QTest::newRow("named pipe") << "fifo" << "No se pudo leer «%1»: no es un archivo normal";
    QTest::newRow("vanished") << "vanished" << "No se pudo leer «%1»: ";
    QTest::newRow("unreadable") << "unreadable" << "No se pudo leer «%1»: ";
}

void SettingsDeployTest::badImport()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString chosen = exportFile();
    QVERIFY(!chosen.isEmpty());
    QFile goodFile(chosen);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    // Read while the file is still good, since the truncated row needs half of its bytes.
    const QByteArray bytes = goodFile.readAll();
    goodFile.close();

    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 32; });
    const Document before = f.run.doc();
    // The user chooses a good export; it turns bad while the question is up,
    // once the file dialog is gone. A dialog still listing the folder would
    // read a file that became a pipe, and wait for a writer for ever.
    std::optional<AsNobody> nobody;
    // Runs when the question is answered with "Importar", before the page opens the file. A
    // QVERIFY that fails in here leaves only this function, not the test.
    const auto spoil = [&] {
        const QByteArray native = QFile::encodeName(chosen);
        // Valid JSON with a real setting in it, yet it must be refused: parsing well does not make
        // a file an export.
        if (kind == u"plain")
            QVERIFY(writeFile(chosen, R"({"settings": {"iconSize": 64}})"));
        else if (kind == u"truncated")
            QVERIFY(writeFile(chosen, bytes.left(bytes.size() / 2)));
        else if (kind == u"text")
            QVERIFY(writeFile(chosen, "Hola"));
        else if (kind == u"folder")
            QVERIFY(QFile::remove(chosen) && QDir().mkdir(chosen));
        else if (kind == u"fifo")
            QVERIFY(QFile::remove(chosen) && ::mkfifo(native.constData(), 0600) == 0);
        else if (kind == u"vanished")
            QVERIFY(QFile::remove(chosen));
        else if (kind == u"unreadable") {
            QVERIFY(QFile::setPermissions(chosen, {}));
            // Taking the permissions away does not stop root from reading, so this row also
            // changes the user.
            nobody.emplace();
        }
    };
    FileAnswer answer(chosen);
    // The first answer spoils the file and lets the import begin. The second, given when the
    // warning is up, hands the rights back before the rest of the window goes on working.
    Answerer boxes({{QStringLiteral("Importar"), false, spoil},
                    {Messages::okText(), false, [&nobody] { nobody.reset(); }}});
    button(QStringLiteral("Importar…"))->click();
    nobody.reset();
    QVERIFY(answer.answerer.answered && !answer.answerer.refused);
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen[1].title, QStringLiteral("Importar"));
    const QString warned = boxes.seen[1].text;
    // The message for files that are no export has no place for the path, and QString::arg() would
    // print a warning for a text without %1.
    const QString expected = message.contains(u"%1") ? message.arg(isolatedPath(chosen)) : message;
    QVERIFY2(warned.startsWith(expected), qPrintable(warned));
    QVERIFY(f.run.doc() == before);
    QCOMPARE(snapshotsNamed(QStringLiteral("Antes de importar")), 0);
}

void SettingsDeployTest::importWithoutSafetySnapshot_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("snapshot folder is a file") << false;
    QTest::newRow("disk full") << true;
}

// The copy of the configuration in force is what lets the user go back:
// without it the import changes nothing and says why.
void SettingsDeployTest::importWithoutSafetySnapshot()
{
    QFETCH(bool, diskFull);
    const QString file = exportFile();
    QVERIFY(!file.isEmpty());
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 32; });
    const Document before = f.run.doc();
    const QString folder = Snapshots::defaultDir();
    if (!diskFull) {
        // A plain file where the folder should be makes it impossible to create a snapshot there,
        // whatever rights the user has.
        QDir(folder).removeRecursively();
        QVERIFY(writeFile(folder, "not a folder"));
    }
    std::optional<FileSizeLimit> full;
    FileAnswer answer(file);
    // The limit starts only once the import is confirmed, so the export and the file dialog are
    // not affected. It is lifted when the warning is answered, and again after the click in case
    // no warning came.
    Answerer boxes({{QStringLiteral("Importar"), false, [&] { if (diskFull) full.emplace(0); }},
                    {Messages::okText(), false, [&full] { full.reset(); }}});
    button(QStringLiteral("Importar…"))->click();
    full.reset();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen[1].title, QStringLiteral("Importar"));
    const QString expected = QStringLiteral("No se importó nada, porque no se pudo guardar antes una "
                                            "instantánea de la configuración actual en «%1»: ")
                                 .arg(isolatedPath(folder));
    QVERIFY2(boxes.seen[1].text.startsWith(expected), qPrintable(boxes.seen[1].text));
    QVERIFY(f.run.doc() == before);
    // With a file in its place there is no folder to list, so that row checks that the file was
    // left alone.
    if (diskFull)
        QCOMPARE(snapshotsNamed(QStringLiteral("Antes de importar")), 0);
    else
        QVERIFY(QFileInfo(folder).isFile());
}

void SettingsDeployTest::centralFile()
{
    auto* edit = deploy()->findChild<QLineEdit*>();
    QCOMPARE(edit->placeholderText(), QStringLiteral("(ninguna)"));
    // The spaces around the path must be gone from the stored setting. setText() does not emit
    // editingFinished(), the signal the page acts on, so the test sends it by hand.
    edit->setText(QStringLiteral("  /srv/comun/zelvane.quenmark-zlv.json  "));
    Q_EMIT edit->editingFinished();
    QCOMPARE(f.settings().loadAtStartPath, QStringLiteral("/srv/comun/zelvane.quenmark-zlv.json"));

    const QString file = exportFile();
    {
        // The braces end this answerer before the next one is made, so two never wait for a file
        // dialog at the same time.
        FileAnswer answer(file);
        button(QStringLiteral("Elegir…"))->click();
        QCOMPARE(answer.title, QStringLiteral("Configuración central"));
        QCOMPARE(answer.answerer.topic, QStringLiteral("despliegue-central"));
    }
    QCOMPARE(f.settings().loadAtStartPath, file);
    {
        FileAnswer cancel({});
        // A cancelled choice keeps the path set before; only an emptied field clears it, as the
        // last lines show.
        button(QStringLiteral("Elegir…"))->click();
    }
    QCOMPARE(f.settings().loadAtStartPath, file);
    edit->clear();
    Q_EMIT edit->editingFinished();
    QVERIFY(f.settings().loadAtStartPath.isEmpty());
}

void SettingsDeployTest::templates()
{
    QComboBox* templates = comboWith(deploy(), QStringLiteral("Libre: nada bloqueado"));
    pick(templates, QStringLiteral("Bloqueada: cercos fijos y configuración bloqueada"));
    {
        Answerer boxes({{QStringLiteral("Aplicar")}});
        button(QStringLiteral("Aplicar"))->click();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Plantillas de despliegue"));
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("¿Aplicar «Bloqueada: cercos fijos y configuración bloqueada»?"));
        QCOMPARE(boxes.seen[0].topic, QStringLiteral("despliegue-plantillas"));
    }
    QVERIFY(f.settings().configLocked);
    QVERIFY(f.run.doc().fences.first().locked);
    // The settings change during the click, while the window is rebuilt afterwards, so the
    // disabled page is waited for.
    QTRY_VERIFY(!f.page(General)->isEnabled());
    QCOMPARE(f.list()->currentRow(), int(Deploy));
    // Under the lock only the group with the lock itself stays usable, which leaves a way to undo
    // it from this page.
    for (QGroupBox* group : deploy()->findChildren<QGroupBox*>())
        QCOMPARE(group->isEnabled(), group->title() == u"Bloqueo");

    // Unlocked by hand, then the free template.
    withText<QCheckBox>(deploy(), QStringLiteral("Bloquear la configuración (no se pueden crear, "
                                                 "cambiar ni borrar cercos)"))
        ->click();
    QTRY_VERIFY(f.page(General)->isEnabled());
    // The combo box is looked up again because the earlier pointer belonged to a page that the
    // rebuilds have replaced.
    pick(comboWith(deploy(), QStringLiteral("Libre: nada bloqueado")),
         QStringLiteral("Libre: nada bloqueado"));
    {
        Answerer boxes({{QStringLiteral("Aplicar")}});
        // The configuration is unlocked already, so no page changes its enabled state this time.
        // Waiting for the old page to go is what shows that the rebuild has happened.
        QPointer<QWidget> old = deploy();
        button(QStringLiteral("Aplicar"))->click();
        QTRY_VERIFY(!old);
    }
    // Unlocking the configuration by hand did not release the fence; the free template does.
    QVERIFY(!f.run.doc().fences.first().locked);
    QVERIFY(!f.settings().configLocked);
    QCOMPARE(comboWith(deploy(), QStringLiteral("Libre: nada bloqueado"))->currentIndex(), 0);
}

void SettingsDeployTest::lockToggleRebuildsOnDeployPage()
{
    const QString text =
        QStringLiteral("Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)");
    // No answerer is set up, since the lock is switched without a question.
    withText<QCheckBox>(deploy(), text)->click();
    QVERIFY(f.settings().configLocked);
    // Another page's state is watched, because Deployment itself stays enabled and would show no
    // difference.
    QTRY_VERIFY(!f.page(Fences)->isEnabled());
    QCOMPARE(f.list()->currentRow(), int(Deploy));
    // Every page stays in the list; only Deployment and About can be used.
    QVERIFY(f.list()->isEnabled());
    QCOMPARE(f.list()->count(), 9);
    for (int row = 0; row < 9; ++row)
        QCOMPARE(f.page(row)->isEnabled(), row == Deploy || row == About);
    // The box belongs to the rebuilt page, so being checked shows that the new page was filled
    // from the settings. The second click goes to this new box as well.
    QVERIFY(withText<QCheckBox>(deploy(), text)->isChecked());
    withText<QCheckBox>(deploy(), text)->click();
    QVERIFY(!f.settings().configLocked);
    QTRY_VERIFY(f.page(Fences)->isEnabled());
    QCOMPARE(f.list()->currentRow(), int(Deploy));
}

QTEST_MAIN(SettingsDeployTest)
#include "tst_settingsdeploy.moc"
