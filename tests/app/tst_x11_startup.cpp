// The real program on an X server with a window manager: it becomes the
// session's instance, its X11 surface takes the screen, a new desktop file gets
// a saved cell, and SIGTERM ends it the orderly way.

#include "app/singleinstance.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"
#include "support/view_windowmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;
using namespace zvtest;

class X11StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void placesOnTheXScreen();

private:
    zvtest::WindowManager m_windowManager;
};

void X11StartupTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY2(m_windowManager.start(), "openbox is part of the build root");
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 10000);
}

void X11StartupTest::cleanupTestCase()
{
    m_windowManager.stop();
}

void X11StartupTest::placesOnTheXScreen()
{
    QVERIFY(saveConfiguration(quietDocument()));

    QProcessEnvironment environment = x11Environment();
    auto program = startProgram(QStringLiteral(ZV_EXECUTABLE), {}, environment);
    QVERIFY(waitFor([] { return SingleInstance::primaryRunning(); }));

    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFile file(desktop + QStringLiteral("/nuevo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // A cell is only handed out on a surface that holds a grid, so a saved
    // cell on the X screen shows that the surface took the screen.
    QVERIFY2(waitFor([] {
                 QFile saved(Store::defaultPath());
                 if (!saved.open(QIODevice::ReadOnly))
                     return false;
                 QString error;
                 const Document doc =
                     Document::fromJson(QJsonDocument::fromJson(saved.readAll()).object(), &error);
                 const IconCell cell = doc.layouts.value(doc.lastSignature)
                                           .icons.value(QStringLiteral("nuevo.txt"), IconCell{});
                 return !cell.screen.isEmpty() && doc.lastSignature.contains(u"x800");
             }),
             program->readAllStandardError().constData());

    const Finished end = terminate(*program);
    QVERIFY(end.ended);
    QCOMPARE(end.status, QProcess::NormalExit);
    QCOMPARE(end.exitCode, 0);
}

QTEST_GUILESS_MAIN(X11StartupTest)
#include "tst_x11_startup.moc"
