// GNOME against a stand-in of GNOME Shell's extensions service: which desktop
// icons extension is switched off and on, with its backup; the wallpaper and
// terminal from the real GSettings schemas; the menu entries and programs.

#include "desktop/gnomedesktop.h"
#include "desktop/gsettings.h"

#include "support/desktop_fakeservice.h"
#include "support/desktop_gsettings.h"
#include "support/desktop_toolstubs.h"

#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

const QString kDing = QStringLiteral("ding@rastersoft.com");
const QString kGtk4 = QStringLiteral("gtk4-ding@smedius.gitlab.com");

// GNOME Shell's extensions service: states by identifier; unknown ones get
// an empty dictionary, as GNOME Shell answers them.
class FakeExtensions
{
public:
    FakeExtensions() : m_service(QStringLiteral("org.gnome.Shell.Extensions"))
    {
        m_service.setHandler([this](const QDBusMessage& call) {
            const QString uuid = call.arguments().value(0).toString();
            if (call.member() == u"GetExtensionInfo") {
                QVariantMap info;
                if (m_states.contains(uuid))
                    info = {{"uuid", uuid}, {"state", double(m_states.value(uuid))}};
                return call.createReply(QVariant::fromValue(info));
            }
            const bool enable = call.member() == u"EnableExtension";
            if (!enable && call.member() != u"DisableExtension")
                return QDBusMessage();
            if (m_refuse)
                return call.createErrorReply("org.freedesktop.DBus.Error.Failed",
                                             "La extensión no se deja cambiar");
            m_states.insert(uuid, enable ? 1 : 2);
            return call.createReply(true);
        });
    }
    bool start() { return m_service.start(); }
    void set(const QString& uuid, int state)
    {
        m_service.locked([&] { m_states.insert(uuid, state); });
    }
    int state(const QString& uuid) const
    {
        return m_service.locked([&] { return m_states.value(uuid, -1); });
    }
    void refuse() { m_service.locked([&] { m_refuse = true; }); }
    // The switches made, as "Disable uuid" or "Enable uuid".
    QStringList switches() const
    {
        QStringList result;
        for (const FakeService::Call& call : m_service.calls()) {
            if (call.member != u"GetExtensionInfo")
                result << call.member.chopped(9) + u' ' + call.arguments.value(0).toString();
        }
        return result;
    }

private:
    FakeService m_service;
    QHash<QString, int> m_states;
    bool m_refuse = false;
};


} // namespace

class GnomeDesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hideAndRestore_data();
    void hideAndRestore();
    void hideAfterCrashKeepsBackup();
    void refused();
    void withoutShell();
    void wallpaper();
    void terminalAndMenus();

private:
    GnomeDesktop m_gnome;
};

void GnomeDesktopTest::initTestCase()
{
    useKeyfileBackend();
}

void GnomeDesktopTest::hideAndRestore_data()
{
    QTest::addColumn<int>("ding");  // -1: unknown to GNOME Shell
    QTest::addColumn<int>("gtk4");
    QTest::addColumn<QString>("switched");
    QTest::newRow("desktop icons active") << 1 << -1 << kDing;
    QTest::newRow("gtk4 port only") << -1 << 1 << kGtk4;
    QTest::newRow("both, the port active") << 2 << 1 << kGtk4;
    QTest::newRow("neither") << -1 << -1 << "";
}

void GnomeDesktopTest::hideAndRestore()
{
    QFETCH(int, ding);
    QFETCH(int, gtk4);
    QFETCH(QString, switched);
    FakeExtensions shell;
    if (ding >= 0)
        shell.set(kDing, ding);
    if (gtk4 >= 0)
        shell.set(kGtk4, gtk4);
    QVERIFY(shell.start());

    QCOMPARE(m_gnome.state(), switched.isEmpty() ? 0 : 1);
    QCOMPARE(m_gnome.canChangeAutomatically(), !switched.isEmpty());
    QJsonObject backup{{"gnome.ding", "old@example.org"}, {"xfce.style", 2}};
    QVERIFY(m_gnome.hide(&backup, nullptr));
    if (switched.isEmpty()) {
        QVERIFY(shell.switches().isEmpty());
        QCOMPARE(backup.value("gnome.ding").toString(), "old@example.org");
        return;
    }
    QCOMPARE(shell.switches(), QStringList{"Disable " + switched});
    QCOMPARE(backup.value("gnome.ding").toString(), switched);
    QCOMPARE(backup.value("xfce.style").toInt(), 2);
    QCOMPARE(m_gnome.state(), 2);
    QVERIFY(!m_gnome.canChangeAutomatically());

    QVERIFY(m_gnome.restore(backup, nullptr));
    QCOMPARE(shell.state(switched), 1);
    QCOMPARE(m_gnome.state(), 1);
    // Nothing recorded, nothing switched.
    QVERIFY(m_gnome.restore(QJsonObject{{"plasma", QJsonObject()}}, nullptr));
    QCOMPARE(shell.switches().size(), 2);
}

void GnomeDesktopTest::hideAfterCrashKeepsBackup()
{
    FakeExtensions shell;
    shell.set(kDing, 2);
    QVERIFY(shell.start());
    QCOMPARE(m_gnome.state(), 2);
    QJsonObject backup{{"gnome.ding", kDing}};
    QVERIFY(m_gnome.hide(&backup, nullptr));
    QCOMPARE(backup.value("gnome.ding").toString(), kDing);
    QVERIFY(shell.switches().isEmpty());
}

void GnomeDesktopTest::refused()
{
    FakeExtensions shell;
    shell.set(kDing, 1);
    shell.refuse();
    QVERIFY(shell.start());
    QString error;
    QJsonObject backup;
    QVERIFY(!m_gnome.hide(&backup, &error));
    QCOMPARE(error, "La extensión no se deja cambiar");
    error.clear();
    QVERIFY(!m_gnome.restore(QJsonObject{{"gnome.ding", kDing}}, &error));
    QCOMPARE(error, "La extensión no se deja cambiar");
}

void GnomeDesktopTest::withoutShell()
{
    QCOMPARE(m_gnome.state(), 0);
    QVERIFY(!m_gnome.canChangeAutomatically());
    QJsonObject backup;
    QVERIFY(m_gnome.hide(&backup, nullptr));
    QVERIFY(backup.isEmpty());
    QString error;
    QVERIFY(!m_gnome.restore(QJsonObject{{"gnome.ding", kDing}}, &error));
    QVERIFY(!error.isEmpty());
}

void GnomeDesktopTest::wallpaper()
{
    // The schema's default names a file this system does not have.
    QVERIFY(m_gnome.wallpapers().isEmpty());
    QTemporaryDir dir;
    const QString image = dir.filePath("fondo.png");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(gsettings::setString("org.gnome.desktop.background", "picture-uri",
                                 QUrl::fromLocalFile(image).toString()));
    QCOMPARE(m_gnome.wallpapers(), QStringList{image});
}

void GnomeDesktopTest::terminalAndMenus()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ToolStubs stubs;
    stubs.add({"xdg-terminal-exec", "kgx", "gnome-control-center"});
    QCOMPARE(GnomeDesktop::terminalCommand(),
             (QStringList{"xdg-terminal-exec", "--dir=" + desktop}));
    QCOMPARE(actionIds(m_gnome.primaryActions({})),
             (QStringList{"showdesktop", "terminal", "wallpaper", "display"}));
    QCOMPARE(actionIds(m_gnome.desktopActions({})), (QStringList{"showdesktop", "terminal", "display"}));
    QVERIFY(m_gnome.hasWallpaperSettings());
    QVERIFY(m_gnome.triggerDesktopAction("terminal", {}));
    QVERIFY(m_gnome.triggerDesktopAction("wallpaper", {}));
    QVERIFY(m_gnome.triggerDesktopAction("display", {}));
    QVERIFY(!m_gnome.triggerDesktopAction("lock", {}));
    QVERIFY(stubs.waitForRuns(3));
    QCOMPARE(stubs.runs(),
             (QStringList{"gnome-control-center|" + QDir::currentPath() + "|background",
                          "gnome-control-center|" + QDir::currentPath() + "|display",
                          "xdg-terminal-exec|" + desktop + "|--dir=" + desktop}));

    // Without it, the configured terminal when it is installed, else kgx.
    stubs.remove("xdg-terminal-exec");
    const QString schema = QStringLiteral("org.gnome.desktop.default-applications.terminal");
    QVERIFY(gsettings::setString(schema, "exec", "mi-terminal --nueva"));
    QCOMPARE(GnomeDesktop::terminalCommand(), QStringList{"kgx"});
    stubs.add({"mi-terminal"});
    QCOMPARE(GnomeDesktop::terminalCommand(), (QStringList{"mi-terminal", "--nueva"}));
    stubs.remove("mi-terminal");
    stubs.remove("kgx");
    stubs.remove("gnome-control-center");
    QVERIFY(GnomeDesktop::terminalCommand().isEmpty());
    QCOMPARE(actionIds(m_gnome.primaryActions({})), QStringList{"showdesktop"});
    QVERIFY(!m_gnome.triggerDesktopAction("terminal", {}));
}

QTEST_GUILESS_MAIN(GnomeDesktopTest)
#include "tst_gnomedesktop.moc"
