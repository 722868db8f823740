// The X11 backend on a real X server with a real EWMH window manager
// (openbox); every state is read back from the server with xprop.

#include "app/shellbackend.h"
#include "app/x11backend.h"
#include "support/common_tool.h"

#include <KSelectionOwner>
#include <KX11Extras>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace zv;

namespace {

QString xprop(const QStringList& args)
{
    return QString::fromUtf8(zvtest::runTool(QStringLiteral("xprop"), args, 5000).out);
}

QString windowProperty(WId window, const QString& property)
{
    return xprop({QStringLiteral("-id"), QString::number(window), property});
}

// The atoms of _NET_WM_STATE, shortened ("_NET_WM_STATE_BELOW" -> "BELOW").
QStringList states(WId window)
{
    const QString line = windowProperty(window, QStringLiteral("_NET_WM_STATE"));
    QStringList result;
    static const QRegularExpression atom(QStringLiteral("_(?:NET|KDE_NET)_WM_STATE_([A-Z_]+)"));
    for (auto it = atom.globalMatch(line); it.hasNext();)
        result << it.next().captured(1);
    result.sort();
    return result;
}

quint32 desktopOf(WId window)
{
    const QString line = windowProperty(window, QStringLiteral("_NET_WM_DESKTOP"));
    return line.section(u'=', 1).trimmed().toUInt();
}

// What the server says, not what this process has heard of so far.
WId activeWindow()
{
    const QString line = xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    bool ok = false;
    const WId id = line.section(u'#', 1).trimmed().section(u',', 0, 0).toULong(&ok, 16);
    return ok ? id : 0;
}

bool windowManagerRuns()
{
    return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

const QStringList kDesktopStates = {QStringLiteral("BELOW"), QStringLiteral("SKIP_PAGER"),
                                    QStringLiteral("SKIP_SWITCHER"), QStringLiteral("SKIP_TASKBAR"),
                                    QStringLiteral("STICKY")};

// Once it manages the window, openbox keeps only the states it knows: the
// KDE-only switcher state goes, and sticky shows as the all-desktops number.
QString managedStates(QStringList wanted)
{
    wanted.removeAll(QStringLiteral("SKIP_SWITCHER"));
    wanted.removeAll(QStringLiteral("STICKY"));
    return wanted.join(u' ');
}

QString managedStatesOf(WId window)
{
    return managedStates(states(window));
}

} // namespace

class TestX11ShellBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void createPicksX11_data();
    void createPicksX11();
    void statesAreWrittenBeforeMapping();
    void shownSurfaceSitsAtTheDesktopLayer();
    void peekGivesTheFocusBackOnce_data();
    void peekGivesTheFocusBackOnce();
    void putBackWithoutPeekKeepsTheFocus();
    void surfaceGoneDuringPeek();
    void translucencyFollowsTheCompositor();

private:
    std::unique_ptr<QWidget> shownSurface(X11Backend& backend);
    std::unique_ptr<QWidget> otherWindow();

    QProcess m_windowManager;
};

void TestX11ShellBackend::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        QSKIP("openbox is not installed");
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty());
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 15000);
}

void TestX11ShellBackend::cleanupTestCase()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(5000))
            m_windowManager.kill();
    }
}

std::unique_ptr<QWidget> TestX11ShellBackend::shownSurface(X11Backend& backend)
{
    auto surface = std::make_unique<QWidget>();
    QScreen* screen = QGuiApplication::primaryScreen();
    backend.prepare(surface.get(), screen);
    surface->show();
    backend.afterShow(surface.get(), screen);
    if (!QTest::qWaitForWindowExposed(surface.get()))
        return nullptr;
    return surface;
}

std::unique_ptr<QWidget> TestX11ShellBackend::otherWindow()
{
    auto other = std::make_unique<QWidget>();
    other->setWindowTitle(QStringLiteral("other"));
    other->setGeometry(100, 100, 300, 200);
    other->show();
    if (!QTest::qWaitForWindowExposed(other.get()))
        return nullptr;
    return other;
}

void TestX11ShellBackend::createPicksX11_data()
{
    QTest::addColumn<QByteArray>("backendVariable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("X11 session") << QByteArray() << QStringLiteral("x11");
    QTest::newRow("test window wins") << QByteArray("window") << QStringLiteral("window");
}

void TestX11ShellBackend::createPicksX11()
{
    QFETCH(QByteArray, backendVariable);
    QFETCH(QString, expected);
    if (backendVariable.isEmpty())
        qunsetenv("ZELVANE_BACKEND");
    else
        qputenv("ZELVANE_BACKEND", backendVariable);
    // As in the extension's child on X11: the programs it opens from the
    // desktop must not inherit the mark, or a start of ours from one of them
    // would pass for the extension's child, which asks nothing of the program.
    qputenv("ZELVANE_GNOME_SHELL", "1");
    QString error;
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    qunsetenv("ZELVANE_BACKEND");
    QVERIFY2(backend, qPrintable(error));
    QCOMPARE(backend->name(), expected);
    QVERIFY(error.isEmpty());
    QVERIFY(!qEnvironmentVariableIsSet("ZELVANE_GNOME_SHELL"));
}

void TestX11ShellBackend::statesAreWrittenBeforeMapping()
{
    X11Backend backend;
    QWidget surface;
    backend.prepare(&surface, QGuiApplication::primaryScreen());
    QVERIFY(!surface.isVisible());
    // The window manager reads these when it first manages the window.
    QCOMPARE(states(surface.winId()), kDesktopStates);
    QCOMPARE(desktopOf(surface.winId()), 0xFFFFFFFFu);
    // A desktop window: the lowest layer, whatever has the focus.
    QCOMPARE(windowProperty(surface.winId(), QStringLiteral("_NET_WM_WINDOW_TYPE")).section(u'=', 1).trimmed(),
             QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP"));
    QVERIFY(surface.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(surface.windowFlags() & Qt::WindowStaysOnBottomHint);
    QCOMPARE(surface.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

void TestX11ShellBackend::shownSurfaceSitsAtTheDesktopLayer()
{
    X11Backend backend;
    const std::unique_ptr<QWidget> surface = shownSurface(backend);
    QVERIFY(surface);
    const WId window = surface->winId();
    QTRY_COMPARE(managedStatesOf(window), managedStates(kDesktopStates));
    QCOMPARE(desktopOf(window), 0xFFFFFFFFu);
    // Frameless as far as the window manager is concerned, covering the work area.
    QTRY_VERIFY(windowProperty(window, QStringLiteral("_NET_FRAME_EXTENTS"))
                    .contains(QLatin1String("= 0, 0, 0, 0")));
    QTRY_COMPARE(surface->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

void TestX11ShellBackend::peekGivesTheFocusBackOnce_data()
{
    QTest::addColumn<bool>("closeOtherDuringPeek");
    QTest::newRow("other window stays") << false;
    QTest::newRow("other window closed meanwhile") << true;
}

void TestX11ShellBackend::peekGivesTheFocusBackOnce()
{
    QFETCH(bool, closeOtherDuringPeek);
    X11Backend backend;
    const std::unique_ptr<QWidget> first = shownSurface(backend);
    const std::unique_ptr<QWidget> second = shownSurface(backend);
    std::unique_ptr<QWidget> other = otherWindow();
    QVERIFY(first && second && other);
    const WId otherId = other->winId();
    QTRY_COMPARE(activeWindow(), otherId);
    // The backend remembers what this process has heard; let the news arrive.
    QTRY_COMPARE(KX11Extras::activeWindow(), otherId);

    backend.setPeek(first.get(), true);
    QTRY_COMPARE(activeWindow(), first->winId());
    QTRY_VERIFY(states(first->winId()).contains(QLatin1String("ABOVE")));
    QVERIFY(!states(first->winId()).contains(QLatin1String("BELOW")));
    backend.setPeek(second.get(), true);
    QTRY_COMPARE(activeWindow(), second->winId());

    if (closeOtherDuringPeek) {
        other.reset();
        QTRY_VERIFY(!xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
                         .contains(QStringLiteral("0x%1").arg(otherId, 0, 16)));
    }

    // The first one going back is not the end of the peek: no focus moves.
    backend.setPeek(first.get(), false);
    QTRY_VERIFY(states(first->winId()).contains(QLatin1String("BELOW")));
    QVERIFY(!states(first->winId()).contains(QLatin1String("ABOVE")));
    QTest::qWait(300);
    QCOMPARE(activeWindow(), second->winId());

    backend.setPeek(second.get(), false);
    QTRY_VERIFY(states(second->winId()).contains(QLatin1String("BELOW")));
    if (closeOtherDuringPeek) {
        QTest::qWait(300);
        QCOMPARE(activeWindow(), second->winId());
    } else {
        QTRY_COMPARE(activeWindow(), otherId);
        QTRY_COMPARE(KX11Extras::activeWindow(), otherId);
    }

    // A new peek remembers afresh: nothing is left over from this one.
    if (!closeOtherDuringPeek) {
        backend.setPeek(first.get(), true);
        QTRY_COMPARE(activeWindow(), first->winId());
        backend.setPeek(first.get(), false);
        QTRY_COMPARE(activeWindow(), otherId);
    }
}

void TestX11ShellBackend::surfaceGoneDuringPeek()
{
    // The screen of one surface goes away while both are up: the other one
    // going down is the end of the peek.
    X11Backend backend;
    std::unique_ptr<QWidget> first = shownSurface(backend);
    const std::unique_ptr<QWidget> second = shownSurface(backend);
    const std::unique_ptr<QWidget> other = otherWindow();
    QVERIFY(first && second && other);
    QTRY_COMPARE(activeWindow(), other->winId());
    QTRY_COMPARE(KX11Extras::activeWindow(), other->winId());

    backend.setPeek(first.get(), true);
    backend.setPeek(second.get(), true);
    QTRY_COMPARE(activeWindow(), second->winId());
    first.reset();
    backend.setPeek(second.get(), false);
    QTRY_COMPARE(activeWindow(), other->winId());
}

void TestX11ShellBackend::putBackWithoutPeekKeepsTheFocus()
{
    X11Backend backend;
    const std::unique_ptr<QWidget> surface = shownSurface(backend);
    const std::unique_ptr<QWidget> other = otherWindow();
    QVERIFY(surface && other);
    QTRY_COMPARE(activeWindow(), other->winId());
    QTRY_COMPARE(KX11Extras::activeWindow(), other->winId());

    backend.setPeek(surface.get(), false);
    backend.setPeek(surface.get(), false);
    QTest::qWait(300);
    QCOMPARE(activeWindow(), other->winId());
    QVERIFY(states(surface->winId()).contains(QLatin1String("BELOW")));
    QTRY_COMPARE(KX11Extras::activeWindow(), other->winId());

    // The extra put-backs did not unbalance the count.
    backend.setPeek(surface.get(), true);
    QTRY_COMPARE(activeWindow(), surface->winId());
    backend.setPeek(surface.get(), false);
    QTRY_COMPARE(activeWindow(), other->winId());
}

void TestX11ShellBackend::translucencyFollowsTheCompositor()
{
    X11Backend backend;
    QVERIFY(!backend.supportsTranslucency());
    // A compositing manager announces itself by owning this selection.
    KSelectionOwner compositor("_NET_WM_CM_S0");
    QSignalSpy claimed(&compositor, &KSelectionOwner::claimedOwnership);
    compositor.claim(false);
    QVERIFY(claimed.count() > 0 || claimed.wait(20000));
    // The news travels through the X server's selection events, which a loaded
    // machine may deliver late.
    QTRY_VERIFY_WITH_TIMEOUT(backend.supportsTranslucency(), 20000);
    compositor.release();
    QTRY_VERIFY_WITH_TIMEOUT(!backend.supportsTranslucency(), 20000);
}

QTEST_MAIN(TestX11ShellBackend)
#include "tst_x11_shellbackend.moc"
