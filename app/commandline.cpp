/*
 * Builds the command-line options and turns a parsed line into the name of a single command. The
 * free functions work apart from that parser: they read a raw argument list or an environment
 * handed to them, so their answers depend on nothing stored in a Cli. A start can thus be judged
 * console-only or graphical first and parsed later. The last function words the notice for a
 * configuration that could not be loaded.
 */
#include "app/commandline.h"

#include "common/autostart.h"
#include "model/store.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zv {

namespace {

// The texts of these free functions share one context with the catalogues.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(main)
};

} // namespace

Cli::Cli()
    : version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
              QCoreApplication::translate("QCommandLineParser", "Displays version information.")),
      settings(QStringLiteral("settings"), Tr::tr("Abrir la configuración.")),
      toggleHide(QStringLiteral("toggle-hide"),
                 Tr::tr("Ocultar o volver a mostrar los cercos y los íconos.")),
      quit(QStringLiteral("quit"), Tr::tr("Cerrar Quenmark Zelvane.")),
      peek(QStringLiteral("peek"),
           Tr::tr("Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un "
              "atajo del escritorio).")),
      exportTo(QStringLiteral("export"), Tr::tr("Exportar la configuración completa a un archivo."),
               Tr::tr("archivo")),
      importFrom(QStringLiteral("import"), Tr::tr("Importar una configuración exportada."),
                 Tr::tr("archivo")),
      loginStart(QString(autostart::kLoginOption), QString())
{
    // Hidden only from the help text. The option is still registered below, because the parser
    // reports an unregistered one as unknown. The flag must be set before addOption, which stores
    // a copy.
    loginStart.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.setApplicationDescription(Tr::tr("Organizador de íconos del escritorio."));
    parser.addHelpOption();
    for (const QCommandLineOption* option :
         {&version, &settings, &toggleHide, &quit, &peek, &exportTo, &importFrom, &loginStart})
        parser.addOption(*option);
}

// Needs a parser that has already parsed. The order of the tests is the precedence: --quit
// together with --peek gives "Quit". Anything else, a bare start included, falls through to
// "ShowSettings".
QString Cli::method() const
{
    if (parser.isSet(quit))
        return QStringLiteral("Quit");
    if (parser.isSet(peek))
        return QStringLiteral("Peek");
    if (parser.isSet(toggleHide))
        return QStringLiteral("ToggleQuickHide");
    return QStringLiteral("ShowSettings");
}

namespace commandline {

bool asksNothingGraphical(const QStringList& arguments)
{
    static const QStringList plain{
        QStringLiteral("-h"),         QStringLiteral("-?"), QStringLiteral("--help"),
        QStringLiteral("--help-all"), QStringLiteral("-v"), QStringLiteral("--version"),
        QStringLiteral("--export"),
    };
    // Starts at 1 to skip the program name; an empty list gives false. "--export file" matches
    // through the list, "--export=file" through the prefix.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (plain.contains(argument) || argument.startsWith(QLatin1String("--export=")))
            return true;
    }
    return false;
}

bool isLoginStart(const QStringList& arguments)
{
    // mid(1) of an empty list is empty, so no arguments means false.
    return arguments.mid(1).contains(QLatin1String("--") + autostart::kLoginOption);
}

bool isGraphicalStart(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // One non-empty variable is enough; a variable set to an empty text counts as unset.
    bool display = false;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"})
        display = display || !environment.value(QLatin1String(name)).isEmpty();
    return display && !asksNothingGraphical(arguments);
}

QString fallbackBusAddress(const QProcessEnvironment& environment, uint userId)
{
    // For user 1000 without XDG_RUNTIME_DIR the result is "unix:path=/run/user/1000/bus".
    QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(userId);
    const QString socket = runtime + QStringLiteral("/bus");
    const QFileInfo info(socket);
    // A directory can exist and be writable too, hence the separate test. No connection is tried
    // here.
    if (!info.exists() || info.isDir() || !info.isWritable())
        return QString();
    return QStringLiteral("unix:path=") + socket;
}

QString damagedNotice(const Store& store, const QString& error)
{
    if (store.setAsidePath().isEmpty())
        return Tr::tr("La configuración guardada no se pudo leer ni apartar; se deja como está y no "
                  "se sobrescribe. Quenmark Zelvane empieza de cero.\n%1")
            .arg(error);
    return Tr::tr("La configuración guardada estaba dañada y se apartó; Quenmark Zelvane empieza de "
              "cero.\n%1")
        .arg(error);
}

} // namespace commandline

} // namespace zv
