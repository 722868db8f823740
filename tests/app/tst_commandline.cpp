// Which way a start goes, what a second start forwards, and the notice after a
// failed load of the saved configuration.

#include "app/commandline.h"
#include "model/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;

// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row. The rows hold the arguments without the program name; the test
// bodies put that in front themselves.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void graphicalStart_data();
    void graphicalStart();
    void forwardedMethod_data();
    void forwardedMethod();
    void fallbackBus();
    void damagedNotice();
};

void CommandLineTest::graphicalStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("graphical");

    // With no display variable set, even a start without options is not graphical.
    QTest::newRow("no display") << QStringList{} << QString() << false;
    QTest::newRow("x11") << QStringList{} << QStringLiteral("DISPLAY") << true;
    QTest::newRow("wayland") << QStringList{"--settings"} << QStringLiteral("WAYLAND_DISPLAY") << true;
    QTest::newRow("platform") << QStringList{"--peek"} << QStringLiteral("QT_QPA_PLATFORM") << true;
    // Import takes a file as export does, yet it needs the running program, so with a display it
    // counts as a graphical start.
    QTest::newRow("import stays graphical") << QStringList{"--import", "f.json"}
                                            << QStringLiteral("DISPLAY") << true;
    // The joined form with an equals sign and the separate form in the next row must both be
    // recognised as an export.
    QTest::newRow("export prefix") << QStringList{"--export=f.json"} << QStringLiteral("DISPLAY")
                                   << false;
    QTest::newRow("export") << QStringList{"--export", "f.json"} << QStringLiteral("DISPLAY")
                            << false;
    QTest::newRow("version") << QStringList{"-v"} << QStringLiteral("DISPLAY") << false;
    // One option that needs no display decides for the whole line, even behind an option such as
    // --settings that does open something.
    QTest::newRow("help-all") << QStringList{"--settings", "--help-all"}
                              << QStringLiteral("DISPLAY") << false;
    QTest::newRow("question mark") << QStringList{"-?"} << QStringLiteral("DISPLAY") << false;
    // Matched whole: a file named like an option is only a value.
    QTest::newRow("no prefix match") << QStringList{"--versions"} << QStringLiteral("DISPLAY")
                                     << true;
}

void CommandLineTest::graphicalStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(bool, graphical);
    // A default-constructed environment is empty, so the display variables of the machine running
    // the test cannot change the result.
    QProcessEnvironment environment;
    if (!variable.isEmpty())
        environment.insert(variable, QStringLiteral(":0"));
    // An empty variable counts as unset.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"),
                       variable == QLatin1String("WAYLAND_DISPLAY") ? QStringLiteral("w-0") : QString());
    // Index 0 has to be the program name, because the functions under test skip it; without it the
    // first option of each row would go unread.
    arguments.prepend(QStringLiteral("quenmark-zlv"));
    QCOMPARE(commandline::isGraphicalStart(arguments, environment), graphical);
    // The program name itself never counts.
    QVERIFY(!commandline::asksNothingGraphical(QStringList{"--export"}));
}

void CommandLineTest::forwardedMethod_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("method");

    QTest::newRow("nothing") << QStringList{} << "ShowSettings";
    QTest::newRow("settings") << QStringList{"--settings"} << "ShowSettings";
    QTest::newRow("toggle") << QStringList{"--toggle-hide"} << "ToggleQuickHide";
    QTest::newRow("peek") << QStringList{"--peek"} << "Peek";
    // Two options at once still give one method to forward: toggle and peek together yield Peek,
    // peek and quit together yield Quit.
    QTest::newRow("peek beats toggle") << QStringList{"--toggle-hide", "--peek"} << "Peek";
    QTest::newRow("quit beats peek") << QStringList{"--peek", "--quit"} << "Quit";
}

void CommandLineTest::forwardedMethod()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, method);
    Cli cli;
    arguments.prepend(QStringLiteral("quenmark-zlv"));
    // parse() is used instead of process(), which would end the test program on a bad option; here
    // the parser's error text becomes the failure message.
    QVERIFY2(cli.parser.parse(arguments), qPrintable(cli.parser.errorText()));
    QCOMPARE(cli.method(), method);
}

void CommandLineTest::fallbackBus()
{
    QTemporaryDir runtime;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The runtime folder exists but holds no entry named bus yet, so the result is an empty string
    // and not a path that leads nowhere.
    QCOMPARE(commandline::fallbackBusAddress(environment, 1000), QString());

    // A plain file is enough here, as the function looks for the path and does not connect to it.
    QFile socket(runtime.filePath(QStringLiteral("bus")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    QCOMPARE(commandline::fallbackBusAddress(environment, 1000),
             QStringLiteral("unix:path=") + runtime.path() + QStringLiteral("/bus"));

    // Without a runtime folder the user's standard one is tried.
    QCOMPARE(commandline::fallbackBusAddress(QProcessEnvironment(), 4242424), QString());
}

void CommandLineTest::damagedNotice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cut-off JSON makes load() fail and move the file aside, which is the state the first notice
    // has to describe.
    file.write("{ cut off");
    file.close();

    Store moved(path);
    QString error;
    // The load has to come before the notice, since it fills both the error text and the path the
    // file was set aside to.
    QVERIFY(!moved.load(&error));
    QVERIFY(!moved.setAsidePath().isEmpty());
    const QString setAside = commandline::damagedNotice(moved, error);
    QVERIFY(setAside.contains(QStringLiteral("se apartó")));
    QVERIFY(setAside.endsWith(error));

    // A store that moved nothing must not say it did.
    Store kept(path);
    // This store was never loaded, so it has no set-aside path, and the notice carries just the
    // reason it is given.
    const QString notMoved = commandline::damagedNotice(kept, QStringLiteral("sin permiso"));
    QVERIFY(!notMoved.contains(QStringLiteral("se apartó")));
    QVERIFY(notMoved.endsWith(QStringLiteral("sin permiso")));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
