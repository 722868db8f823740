// `cmake --install` into a fresh prefix with a space in its path, and staged
// below a folder (DESTDIR) the way packagers install: the program, its
// applications menu entry, its icon, its AppStream metainfo and its GNOME
// Shell extension land where the desktop looks for them; what names the
// program names its final place, as does the install manifest; the validators
// accept the entry and the metainfo; and the autostart entry the installed
// program writes starts the same file with the same icon as the menu entry.

#include "app/gnomebackend.h"
#include "app/gnomeextensiontexts.h"
#include "common/autostart.h"
#include "common/i18n.h"
#include "common/identity.h"
#include "model/configfile.h"
#include "resources/resources.h"
#include "support/app_launch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace zv;
using namespace zvtest;
using namespace Qt::StringLiterals;

namespace {

QString appId()
{
    return QString(identity::kAppId);
}

QString extensionDir()
{
    return QStringLiteral("share/gnome-shell/extensions/") + GnomeBackend::extensionUuid();
}

// What the shell runs of the extension, and nothing of the tests'.
QStringList extensionFiles()
{
    QStringList files{u"metadata.json"_s, u"extension.js"_s, u"compat.js"_s,
                      u"launcher.js"_s,   u"notice.js"_s,    u"surfaces.js"_s,
                      u"service.js"_s,    u"texts.json"_s,   u"program"_s};
    files.sort();
    return files;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a key of a desktop entry, as written (escapes and all).
QByteArray entryValue(const QByteArray& entry, const QByteArray& key)
{
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith(QByteArray(key + '=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

QString programIn(const QString& prefix)
{
    return prefix + QStringLiteral("/bin/") + identity::kAppName;
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void laysOutTheFiles_data();
    void laysOutTheFiles();
    void theManifestNamesEveryFileWhereItEndsUp();
    void namesTheProgramWhereItEndsUp_data();
    void namesTheProgramWhereItEndsUp();
    void theIconIsAnSvgImage();
    void validatorsAcceptEntryAndMetainfo();
    void theEntrySpeaksEveryLanguage();
    void theExtensionStartsTheInstalledProgram();
    void theExtensionHoldsNothingOfTheTests();
    void theExtensionSpeaksEveryLanguage();
    void autostartAgreesWithTheMenuEntry();

private:
    QString path(const QString& relative) const { return m_prefix + u'/' + relative; }
    QString stagedPath(const QString& relative) const { return m_stage + m_finalPrefix + u'/' + relative; }
    QString entryPath() const { return path(QStringLiteral("share/applications/") + appId() + QStringLiteral(".desktop")); }

    QTemporaryDir m_dir;
    QString m_prefix;
    // The staged install: its files lie below m_stage until a package puts
    // them into m_finalPrefix.
    QString m_stage;
    const QString m_finalPrefix = QStringLiteral("/opt/quenmark zlv");
    QStringList m_manifest;
};

void InstallTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program's own file path is the canonical one: so is the prefix.
    m_prefix = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/mi prefijo");
    const Finished install =
        runTool(QStringLiteral("cmake"),
                {QStringLiteral("--install"), QStringLiteral(ZV_BINARY_DIR), QStringLiteral("--prefix"),
                 m_prefix},
                120000);
    QVERIFY2(install.succeeded(), QByteArray(install.out + install.err).constData());

    // Only the one component there is: its manifest has a name of its own,
    // which the whole installs of other tests in the same build folder do not
    // write over.
    m_stage = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/paquete");
    QProcessEnvironment staging = QProcessEnvironment::systemEnvironment();
    staging.insert(QStringLiteral("DESTDIR"), m_stage);
    const Finished staged = runTool(QStringLiteral("cmake"),
                                    {QStringLiteral("--install"), QStringLiteral(ZV_BINARY_DIR),
                                     QStringLiteral("--prefix"), m_finalPrefix,
                                     QStringLiteral("--component"), QStringLiteral("Unspecified")},
                                    120000, {}, staging);
    QVERIFY2(staged.succeeded(), QByteArray(staged.out + staged.err).constData());
    m_manifest = QString::fromUtf8(readAll(QStringLiteral(ZV_BINARY_DIR "/install_manifest_Unspecified.txt")))
                     .split(u'\n', Qt::SkipEmptyParts);
}

void InstallTest::laysOutTheFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("program") << QStringLiteral("bin/") + identity::kAppName;
    QTest::newRow("menu entry") << QStringLiteral("share/applications/") + appId() + QStringLiteral(".desktop");
    QTest::newRow("icon") << QStringLiteral("share/icons/hicolor/scalable/apps/") + appId() + QStringLiteral(".svg");
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/") + appId() + QStringLiteral(".metainfo.xml");
    for (const QString& file : extensionFiles())
        QTest::newRow(qPrintable(file)) << extensionDir() + u'/' + file;
}

void InstallTest::laysOutTheFiles()
{
    QFETCH(QString, file);
    for (const QString& where : {path(file), stagedPath(file)}) {
        const QFileInfo info(where);
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
    }
}

// Each file below the staging folder is listed once, without the folder.
void InstallTest::theManifestNamesEveryFileWhereItEndsUp()
{
    QStringList staged;
    QDirIterator files(m_stage, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        staged << files.next().mid(m_stage.size());
    staged.sort();
    QStringList manifest = m_manifest;
    manifest.sort();
    QCOMPARE(manifest, staged);
}

void InstallTest::namesTheProgramWhereItEndsUp_data()
{
    QTest::addColumn<bool>("staged");
    QTest::newRow("installed in place") << false;
    QTest::newRow("staged for a package") << true;
}

// The menu entry and the file that tells the GNOME Shell extension what to
// start are written at install time.
void InstallTest::namesTheProgramWhereItEndsUp()
{
    QFETCH(bool, staged);
    const QString program = programIn(staged ? m_finalPrefix : m_prefix);
    const auto written = [&](const QString& relative) {
        return readAll(staged ? stagedPath(relative) : path(relative));
    };
    QCOMPARE(written(extensionDir() + QStringLiteral("/program")), program.toUtf8() + '\n');
    const QByteArray entry =
        written(QStringLiteral("share/applications/") + appId() + QStringLiteral(".desktop"));
    QCOMPARE(entryValue(entry, "Exec"), '"' + program.toUtf8() + '"');
}

void InstallTest::theIconIsAnSvgImage()
{
    const Finished drawn = runTool(
        QStringLiteral("rsvg-convert"),
        {stagedPath(QStringLiteral("share/icons/hicolor/scalable/apps/") + appId() + QStringLiteral(".svg"))});
    QVERIFY2(drawn.succeeded(), drawn.err.constData());
    const QImage image = QImage::fromData(drawn.out, "PNG");
    QVERIFY(!image.isNull());
    // Drawn, not blank.
    QVERIFY(image.pixelColor(image.rect().center()).alpha() > 0);
}

void InstallTest::validatorsAcceptEntryAndMetainfo()
{
    const Finished entry = runTool(QStringLiteral("desktop-file-validate"), {entryPath()});
    QVERIFY2(entry.succeeded() && entry.out.isEmpty() && entry.err.isEmpty(),
             QByteArray(entry.out + entry.err).constData());
    const QString metainfoPath = path(QStringLiteral("share/metainfo/") + appId() + QStringLiteral(".metainfo.xml"));
    const Finished metainfo = runTool(QStringLiteral("appstreamcli"),
                                      {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                       QStringLiteral("--no-net"), QStringLiteral("--explain"), metainfoPath});
    const QByteArray said = metainfo.out + metainfo.err;
    QVERIFY2(metainfo.succeeded(), said.constData());
    // Not even a pedantic remark: each issue is a line of its own that starts
    // with its severity.
    static const QRegularExpression issue(QStringLiteral("^[EWIP]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!QString::fromUtf8(said).contains(issue), said.constData());
    // The release is the version the program reports.
    const QByteArray release = "<release version=\"" + QByteArray(identity::kVersion) + "\" date=\""
        + QByteArray(identity::kReleaseDate) + "\"/>";
    QVERIFY(readAll(metainfoPath).contains(release));
}

// The comment is the program's description in every language of its catalogues.
void InstallTest::theEntrySpeaksEveryLanguage()
{
    const QByteArray entry = readAll(entryPath());
    QVERIFY(!entryValue(entry, "Comment").isEmpty());
    const QStringList catalogues = QDir(QStringLiteral(ZV_SOURCE_DIR "/resources/translations"))
                                       .entryList({QStringLiteral("quenmark-zlv_*.ts")});
    QCOMPARE(catalogues.size(), 16);
    for (const QString& catalogue : catalogues) {
        const QByteArray code = catalogue.section(u'_', 1).section(u'.', 0, 0).toLatin1();
        QVERIFY2(!entryValue(entry, "Comment[" + code + "]").isEmpty(), code.constData());
    }
    QCOMPARE(entryValue(entry, "Comment[es]"), QByteArray("Organizador de íconos del escritorio."));
    QCOMPARE(entryValue(entry, "Comment[fr]"), QByteArray("Organisateur d'icônes du bureau."));
}

void InstallTest::theExtensionStartsTheInstalledProgram()
{
    const QJsonObject metadata =
        QJsonDocument::fromJson(readAll(path(extensionDir() + QStringLiteral("/metadata.json")))).object();
    QCOMPARE(metadata.value(u"uuid").toString(), GnomeBackend::extensionUuid());
    // Only the shell versions it was run on.
    QCOMPARE(metadata.value(u"shell-version").toArray(),
             (QJsonArray{QStringLiteral("48"), QStringLiteral("50"), QStringLiteral("51")}));
}

void InstallTest::theExtensionHoldsNothingOfTheTests()
{
    QStringList installed = QDir(path(extensionDir())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    installed.sort();
    QCOMPARE(installed, extensionFiles());
}

// The texts it shows, in each of the program's languages as its catalogues
// have them.
void InstallTest::theExtensionSpeaksEveryLanguage()
{
    initResources();
    const QJsonObject texts =
        QJsonDocument::fromJson(readAll(path(extensionDir() + QStringLiteral("/texts.json")))).object();
    QCOMPARE(texts.size(), languages().size());
    for (const LanguageInfo& language : languages()) {
        const QJsonObject own = texts.value(language.code).toObject();
        QTranslator catalogue;
        QVERIFY(language.code == u"es"
                || catalogue.load(QStringLiteral(":/i18n/quenmark-zlv_%1.qm").arg(language.code)));
        for (const gnomeextension::Text& text : gnomeextension::kTexts) {
            const QString expected = language.code == u"es"
                ? QString::fromUtf8(text.source)
                : catalogue.translate(gnomeextension::kContext, text.source, text.name);
            QVERIFY2(!expected.isEmpty(), qPrintable(language.code + u' ' + QLatin1String(text.name)));
            QCOMPARE(own.value(QLatin1String(text.name)).toString(), expected);
        }
    }
}

// The program writes its autostart entry itself, here after a console import
// that switches it on; the menu entry was written by the install.
void InstallTest::autostartAgreesWithTheMenuEntry()
{
    Document doc;
    doc.settings.autostart = true;
    const QString exported = m_dir.filePath(QStringLiteral("export.json"));
    QString error;
    QVERIFY2(configfile::write(doc, exported, &error), qPrintable(error));
    const Finished imported = runProgram(path(QStringLiteral("bin/")) + identity::kAppName,
                                         {QStringLiteral("--import"), exported},
                                         consoleEnvironment(), 120000);
    QVERIFY2(imported.succeeded(), imported.err.constData());

    const QByteArray autostartEntry = readAll(autostart::filePath());
    const QByteArray menuEntry = readAll(entryPath());
    QVERIFY(!entryValue(autostartEntry, "Exec").isEmpty());
    // The same program; the login item's start says that it is one.
    QCOMPARE(entryValue(menuEntry, "Exec") + " --" + autostart::kLoginOption.data(),
             entryValue(autostartEntry, "Exec"));
    QCOMPARE(entryValue(menuEntry, "Icon"), entryValue(autostartEntry, "Icon"));
    QCOMPARE(entryValue(menuEntry, "StartupWMClass"), entryValue(autostartEntry, "StartupWMClass"));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
