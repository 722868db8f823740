// A newcomer's first start of the real program on an X server with a window
// manager, with no configuration at all: the welcome wizard comes up by
// itself, the user clicks through it to the end, and the suggested fences
// take the desktop's files. A picture of the screen is saved at every page.

#include "common/identity.h"
#include "model/model.h"
#include "model/store.h"
#include "support/app_launch.h"
#include "support/view_windowmanager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

QByteArray xdotool(const QStringList& arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments, 10000).out.trimmed();
}

// The wizard's window, found by its title as the window manager shows it.
QString wizardWindow()
{
    return QString::fromUtf8(xdotool({"search", "--onlyvisible", "--name", "^Bienvenida"}))
        .section(u'\n', 0, 0);
}

QImage screen(const QString& file)
{
    QProcess::execute(QStringLiteral("import"), {"-window", "root", file});
    return QImage(file);
}

std::optional<Document> savedDocument()
{
    QFile file(Store::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString error;
    return Document::fromJson(QJsonDocument::fromJson(file.readAll()).object(), &error);
}

const Fence* fenceTitled(const Document& doc, const QString& title)
{
    for (const Fence& fence : doc.fences) {
        if (fence.title == title)
            return &fence;
    }
    return nullptr;
}

bool holds(const Fence* fence, const QString& name)
{
    if (!fence)
        return false;
    for (const FenceEntry& entry : fence->entries) {
        if (entry.name == name)
            return true;
    }
    return false;
}

} // namespace

class FirstRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void newcomerClicksThrough();

private:
    WindowManager m_windowManager;
};

void FirstRunTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY2(m_windowManager.start(), "openbox is part of the build root");
    QTRY_VERIFY_WITH_TIMEOUT(WindowManager::runs(), 10000);
}

void FirstRunTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void FirstRunTest::newcomerClicksThrough()
{
    QVERIFY(!QFile::exists(Store::defaultPath()));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const char* name : {"informe.pdf", "foto.jpg"}) {
        QFile file(desktop + u'/' + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/wizard");
    QVERIFY(QDir().mkpath(folder));

    // A Spanish-speaking newcomer, started as a session starts the program.
    QProcessEnvironment environment = x11Environment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    auto program = startProgram(QStringLiteral(ZV_EXECUTABLE), {}, environment);

    QString window;
    QVERIFY2(waitFor([&window] { return !(window = wizardWindow()).isEmpty(); }, 30000),
             program->readAllStandardError().constData());

    // The window manager gives the wizard the size it asked for, so the
    // "Siguiente" button (on the last page "Terminar") stands at its
    // bottom-right corner.
    const QByteArray geometry = xdotool({"getwindowgeometry", "--shell", window});
    QVERIFY2(geometry.contains("WIDTH=720\nHEIGHT=520"), geometry.constData());

    // With no desktop of its own drawing icons here: the language, the
    // suggested fences, and the last page; each click turns the page.
    QImage previous;
    for (int page = 1; page <= 3; ++page) {
        xdotool({"windowactivate", "--sync", window});
        QTest::qWait(500);
        const QImage shot = screen(QStringLiteral("%1/primer-inicio-%2.png").arg(folder).arg(page));
        QVERIFY(!shot.isNull());
        QVERIFY2(shot != previous, qPrintable(QStringLiteral("page %1 did not change").arg(page)));
        previous = shot;
        xdotool({"mousemove", "--window", window, "660", "488", "click", "1"});
    }
    QVERIFY(waitFor([] { return wizardWindow().isEmpty(); }, 10000));

    // Finished: marked done, and the files sorted into the suggested fences.
    std::optional<Document> saved;
    QVERIFY(waitFor([&saved] {
        saved = savedDocument();
        return saved && saved->settings.firstRunDone && saved->fences.size() == 4;
    }));
    QVERIFY(holds(fenceTitled(*saved, QStringLiteral("Documentos")), QStringLiteral("informe.pdf")));
    QVERIFY(holds(fenceTitled(*saved, QStringLiteral("Imágenes y multimedia")),
                  QStringLiteral("foto.jpg")));
    QTest::qWait(1000);
    QVERIFY(!screen(folder + QStringLiteral("/primer-inicio-cercos.png")).isNull());

    const Finished end = terminate(*program);
    QVERIFY(end.ended);
    QCOMPARE(end.exitCode, 0);
}

QTEST_GUILESS_MAIN(FirstRunTest)
#include "tst_x11_firstrun.moc"
