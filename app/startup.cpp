#include "app/startup.h"

#include "app/commandline.h"
#include "app/controller.h"
#include "app/gnomebackend.h"
#include "app/iconthemes.h"
#include "app/shellbackend.h"
#include "app/singleinstance.h"
#include "common/autostart.h"
#include "common/gnomeshell.h"
#include "common/helpcontext.h"
#include "common/i18n.h"
#include "common/identity.h"
#include "common/messages.h"
#include "common/shellextension.h"
#include "common/textdirection.h"
#include "files/desktopfolder.h"
#include "files/fileops.h"
#include "help/helpwindow.h"
#include "model/configfile.h"
#include "model/jsonfile.h"
#include "model/migration.h"
#include "model/store.h"
#include "resources/resources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace zv::startup {

namespace {

// The signal handler writes into the first, the GUI thread reads the second.
int g_signalFd[2] = {-1, -1};

// The texts of these free functions share one context with the catalogues.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(main)
};

// A terminal lays a line out as it comes: the isolates that keep a path in
// its place within a sentence would only show there as stray marks.
void say(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", identity::kAppName.data(),
                 withoutIsolates(text).toLocal8Bit().constData());
}

void setIdentity()
{
    QCoreApplication::setOrganizationName(QString(identity::kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString(identity::kOrganizationDomain));
    QCoreApplication::setApplicationName(QString(identity::kAppName));
    QCoreApplication::setApplicationVersion(QString(identity::kVersion));
}

// A quit asked for by a signal ends the program even when the orderly way
// hangs: the alarm's default action ends it after this long.
constexpr unsigned kQuitGraceSeconds = 15;

volatile std::sig_atomic_t g_quitAlarmArmed = 0;

void onUnixSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalFd[0], &byte, 1);
    if (!g_quitAlarmArmed) {
        g_quitAlarmArmed = 1;
        ::alarm(kQuitGraceSeconds);
    }
}

// SIGTERM and SIGINT end the program the orderly way (desktop icons restored,
// final save) instead of killing it where it stands.
void installQuitOnSignals(QCoreApplication* application)
{
    ::signal(SIGALRM, SIG_DFL);
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_signalFd[1], &byte, 1);
        Messages::quitApplication();
    });
    struct sigaction action = {};
    action.sa_handler = onUnixSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void runMigration()
{
    const QStringList lines = migration::run();
    for (const QString& line : lines)
        qInfo("%s: migración: %s", identity::kAppName.data(), qPrintable(line));
}

void applyLanguage(I18n& i18n, Store& store)
{
    const QString stored = store.document().settings.language;
    i18n.apply(stored.isEmpty() ? systemLanguage() : stored);
}

// The portals' folders are read while the rest of the start goes on, as the
// desktop folder is.
void readPortalsAhead(const Document& document)
{
    for (const Fence& fence : document.fences) {
        if (fence.isPortal() && !fence.isFarseek())
            DesktopFolder::readAhead(fence.portalDir());
    }
}

QString closeToExportText()
{
    return Tr::tr("Cierre Quenmark Zelvane para exportar o importar desde la línea de órdenes.");
}

// The extension's own start may find the name held by a program on its way
// out: one still ending, or a start that asked the extension before it could
// answer. It waits that long for the name instead of handing its start to a
// program that is about to end, and ending too.
constexpr int kExtensionStartWaitMs = 5000;

// Neither the session's login item nor the extension asks anything of the
// program: forwarded, their start would open the settings of the program that
// runs, at every login.
bool asksNothingOfAProgramThatRuns(const Cli& cli, bool startedByExtension)
{
    return cli.parser.isSet(cli.loginStart) || startedByExtension;
}

// A graphical start that found the program running.
int forwardToPrimary(const Cli& cli, bool startedByExtension)
{
    if (cli.parser.isSet(cli.importFrom)) {
        Messages::warning(nullptr, QString(), closeToExportText());
        return 1;
    }
    if (asksNothingOfAProgramThatRuns(cli, startedByExtension))
        return 0;
    return SingleInstance::sendToPrimary(cli.method()) ? 0 : 1;
}

// gnome-session starts the login items once GNOME Shell has said it is
// ready, and the shell enables its extensions only after that: 0.3 to 1.2 s
// later on an idle GNOME Shell 48, seconds more at a login under load, with
// every login item starting at once. The login item waits that long for the
// extension's service, or for the program its child starts.
constexpr int kExtensionEnableWaitMs = 10000;
constexpr int kExtensionPollMs = 100;

// Where GNOME Shell runs with the extension on in its settings, the extension
// starts the program: it only may not be up yet. False when it does not come.
bool extensionComesUp()
{
    if (!gnomeshell::runs() || !GnomeBackend::extensionEnabledInSettings())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kExtensionEnableWaitMs) {
        QThread::msleep(kExtensionPollMs);
        if (shellextension::isOnBus() || SingleInstance::primaryRunning())
            return true;
    }
    return false;
}

// The login item's start where the program runs already, or where the GNOME
// Shell extension starts it (its service is there or comes, or the start
// would be handed to it): the extension's own start comes without this one,
// and on Wayland nothing else can start the program there.
bool loginStartHasNothingToDo()
{
    return SingleInstance::primaryRunning() || shellextension::isOnBus()
        || GnomeBackend::shouldDelegateToExtension() || extensionComesUp();
}

// Puts an exported configuration in place of the saved one, after a snapshot
// of the one it replaces; the import is only done once it is on disk.
bool importIntoStore(Store& store, const QString& path, QString* error)
{
    const std::optional<Document> imported = configfile::read(path, error);
    if (!imported) {
        *error = Tr::tr("No se pudo importar: %1").arg(*error);
        return false;
    }
    if (!Controller::snapshotBeforeImport(store.document(), error))
        return false;
    store.document().importFrom(*imported);
    autostart::setEnabled(store.document().settings.autostart, nullptr);
    if (!store.saveNow(error)) {
        *error = Tr::tr("No se pudo importar: %1").arg(*error);
        return false;
    }
    return true;
}

// Another start may have written the saved configuration since this one read
// it: an import handed to the extension, written while this program, started
// by the extension, waited for the name. What it reads now is what it saves.
void reloadIfReplaced(Store& store, I18n& i18n, QString* damaged)
{
    if (!store.changedOnDisk())
        return;
    QString error;
    if (!store.load(&error))
        *damaged = commandline::damagedNotice(store, error);
    readPortalsAhead(store.document());
    applyLanguage(i18n, store);
}

// An import handed to the extension goes into the saved configuration, which
// the program that the extension starts reads. The name is held meanwhile: a
// program that holds it is refused as any running program is, and one that
// takes it after finds the import on disk. False when a program held it.
bool importForTheExtension(Store& store, I18n& i18n, const QString& path, QString* damaged)
{
    SingleInstance holder;
    if (!holder.registerPrimary())
        return false;
    reloadIfReplaced(store, i18n, damaged);
    QString error;
    const bool imported = importIntoStore(store, path, &error);
    // Let go before the box: the user may read it while the extension's
    // program starts.
    holder.release();
    if (!imported)
        Messages::warning(nullptr, QString(), error);
    return true;
}

int importOnConsole(Store& store, const QString& path)
{
    QString error;
    if (!importIntoStore(store, path, &error)) {
        say(error);
        return 1;
    }
    say(Tr::tr("Configuración importada. Se aplica la próxima vez que se abra Quenmark Zelvane."));
    return 0;
}

// The language the saved configuration names, read without changing a thing
// (a damaged file stays where it is).
QString languageOnDisk()
{
    QString ignored;
    const std::optional<QJsonObject> root = readJsonFile(Store::defaultPath(), nullptr);
    const QString stored = root ? Document::fromJson(*root, &ignored).settings.language : QString();
    return stored.isEmpty() ? systemLanguage() : stored;
}

// Where no surface can be placed the program says so and ends before it
// migrates, writes or shows anything.
int refuseTheCompositor()
{
    I18n i18n;
    i18n.apply(languageOnDisk());
    say(ShellBackend::unsupportedCompositorText());
    return 1;
}

// How long a start handed to the extension waits for the program it started,
// to pass on what it was asked for: a start at login under load takes seconds.
constexpr int kLaunchedStartWaitMs = 20000;

// The extension starts the program without this start's request. The request
// is passed on once the program holds the name, as to a program that ran.
int forwardToLaunched(const Cli& cli)
{
    QStringList methods;
    if (cli.parser.isSet(cli.settings))
        methods.append(QStringLiteral("ShowSettings"));
    if (cli.parser.isSet(cli.toggleHide))
        methods.append(QStringLiteral("ToggleQuickHide"));
    if (methods.isEmpty())
        return 0;
    QElapsedTimer waited;
    waited.start();
    while (!SingleInstance::primaryRunning()) {
        if (waited.elapsed() > kLaunchedStartWaitMs)
            return 1;
        QThread::msleep(100);
    }
    bool answered = true;
    for (const QString& method : std::as_const(methods))
        answered = SingleInstance::sendToPrimary(method) && answered;
    return answered ? 0 : 1;
}

} // namespace

int runConsole(int argc, char** argv)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty()) {
        const QString address = commandline::fallbackBusAddress(environment, ::getuid());
        if (!address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
    }

    QCoreApplication app(argc, argv);
    setIdentity();
    runMigration();
    Store store(Store::defaultPath());
    QString loadError;
    const bool loaded = store.load(&loadError);
    I18n i18n;
    applyLanguage(i18n, store);
    Cli cli;
    cli.parser.process(app);

    if (cli.parser.isSet(cli.version)) {
        std::printf("%s %s\n", identity::kProductName.data(), identity::kVersion.data());
        return 0;
    }
    if (!loaded)
        say(commandline::damagedNotice(store, loadError));

    const bool primaryRuns = SingleInstance::primaryRunning();
    const bool exporting = cli.parser.isSet(cli.exportTo);
    if (exporting || cli.parser.isSet(cli.importFrom)) {
        if (primaryRuns) {
            say(closeToExportText());
            return 1;
        }
        if (exporting) {
            QString error;
            if (!configfile::write(store.document(), cli.parser.value(cli.exportTo), &error)) {
                say(Tr::tr("No se pudo exportar: %1").arg(error));
                return 1;
            }
            return 0;
        }
        return importOnConsole(store, cli.parser.value(cli.importFrom));
    }
    if (primaryRuns) {
        if (cli.parser.isSet(cli.loginStart))
            return 0;
        return SingleInstance::sendToPrimary(cli.method()) ? 0 : 1;
    }
    if (cli.parser.isSet(cli.quit))
        return 0;
    say(Tr::tr("No hay una sesión gráfica: Quenmark Zelvane se abre en el escritorio del usuario, no "
           "desde una conexión remota (SSH) ni desde un script."));
    return 1;
}

int runGraphical(int argc, char** argv)
{
    // A large desktop folder takes as long to read as the toolkit takes to
    // set itself up: both at once. What no folder took is dropped once the
    // start is over, or when this returns early.
    DesktopFolder::readAhead(DesktopFolder::defaultDir());
    const auto dropReads = qScopeGuard(&DesktopFolder::dropReadsAhead);
    // The first font asked for makes fontconfig read its configuration files
    // and caches, an eighth of the GUI thread's work before the first window;
    // read here instead, on a worker, the toolkit finds them read.
    (void)QtConcurrent::run([] { FcInit(); });
    QApplication app(argc, argv);
    setIdentity();
    QGuiApplication::setApplicationDisplayName(QString(identity::kDisplayName));
    QGuiApplication::setDesktopFileName(QString(identity::kAppId));
    QApplication::setWindowIcon(logoIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    installQuitOnSignals(&app);
    // Before anything is read or changed: the program that runs, or the one
    // the extension starts, does all of it.
    if (commandline::isLoginStart(QCoreApplication::arguments()) && loginStartHasNothingToDo())
        return 0;
    if (ShellBackend::compositorUnsupported())
        return refuseTheCompositor();
    iconthemes::setup();
    runMigration();

    Store store(Store::defaultPath());
    QString loadError;
    // What to tell of a damaged configuration once the program runs; empty
    // when nothing is to be told.
    QString damaged;
    if (!store.load(&loadError))
        damaged = commandline::damagedNotice(store, loadError);
    readPortalsAhead(store.document());
    I18n i18n;
    applyLanguage(i18n, store);
    helpctx::install([languages = &i18n](const QString& topic) {
        HelpWindow::showHelp(languages->code(), topic);
    });
    Cli cli;
    cli.parser.process(app);

    // A start handed to the extension holds the name only while it writes an
    // import, and lets it go before it asks the extension: the child that the
    // extension starts must find it free.
    const bool startedByExtension = GnomeBackend::startedByExtension();
    const bool delegates = GnomeBackend::shouldDelegateToExtension();
    if (delegates) {
        if (SingleInstance::primaryRunning())
            return forwardToPrimary(cli, startedByExtension);
        if (cli.parser.isSet(cli.quit))
            return 0;
        if (cli.parser.isSet(cli.importFrom)
            && !importForTheExtension(store, i18n, cli.parser.value(cli.importFrom), &damaged))
            return forwardToPrimary(cli, startedByExtension);
        if (GnomeBackend::askExtensionToLaunch()) {
            const int result = forwardToLaunched(cli);
            // This start read the damaged file and set it aside: the program
            // that the extension started found none and cannot say so.
            if (!damaged.isEmpty())
                Messages::warning(nullptr, QString(), damaged);
            return result;
        }
        // No answer: the backend's choice tells the user what to do, before
        // the name is taken, so that the box that says it does not hold the
        // name from the extension's child while the user reads it.
    }
    QString backendError;
    std::unique_ptr<ShellBackend> backend;
    const auto createBackend = [&] {
        backend = ShellBackend::create(&backendError);
        if (!backend)
            Messages::critical(nullptr, QString(), backendError);
        return backend != nullptr;
    };
    if (delegates && !createBackend())
        return 1;
    SingleInstance instance;
    if (!instance.registerPrimary(startedByExtension ? kExtensionStartWaitMs : 0))
        return forwardToPrimary(cli, startedByExtension);
    reloadIfReplaced(store, i18n, &damaged);
    if (cli.parser.isSet(cli.quit))
        return 0;
    if (!backend && !createBackend())
        return 1;

    Controller controller(&store, std::move(backend), &i18n);
    QObject::connect(&instance, &SingleInstance::showSettingsRequested, &controller,
                     &Controller::showSettings);
    QObject::connect(&instance, &SingleInstance::toggleQuickHideRequested, &controller,
                     &Controller::toggleQuickHide);
    QObject::connect(&instance, &SingleInstance::quitRequested, &app,
                     [] { Messages::quitApplication(); });
    QObject::connect(&instance, &SingleInstance::peekRequested, &controller,
                     &Controller::togglePeek);
    controller.start();
    DesktopFolder::dropReadsAhead();

    // A delegating start imported above, before it asked the extension.
    if (cli.parser.isSet(cli.importFrom) && !delegates) {
        QString error;
        if (!controller.importConfig(cli.parser.value(cli.importFrom), &error))
            Messages::warning(nullptr, QString(), error);
    }
    if (!damaged.isEmpty())
        Messages::warning(nullptr, QString(), damaged);
    if (cli.parser.isSet(cli.settings))
        controller.showSettings();
    if (cli.parser.isSet(cli.toggleHide))
        controller.toggleQuickHide();

    const int result = app.exec();
    // A copy still running would hold the end until the quit's alarm kills
    // the program; it stops at its next block and removes what it wrote.
    FileOps::stopTransfers();
    store.saveNow(nullptr);
    return result;
}

} // namespace zv::startup
