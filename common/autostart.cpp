#include "common/autostart.h"

#include "common/identity.h"
#include "common/regularfile.h"
#include "common/savefile.h"
#include "common/shellextension.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zv::autostart {

namespace {

// An Exec argument inside double quotes: quote the four characters that keep
// a meaning there, then apply the string-value escapes on top, then keep "%"
// from being read as a field code.
QString execArgument(const QString& path)
{
    QString quoted;
    quoted.reserve(path.size() + 8);
    for (const QChar c : path) {
        if (c == u'"' || c == u'$' || c == u'\\' || c == u'`')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QLatin1StringView("\\\\"));
    // A line break would end the Exec line early and start a line of its
    // own; string values spell these characters as escapes instead.
    quoted.replace(u'\n', QLatin1StringView("\\n"));
    quoted.replace(u'\r', QLatin1StringView("\\r"));
    quoted.replace(u'\t', QLatin1StringView("\\t"));
    quoted.replace(u'%', QLatin1StringView("%%"));
    return quoted;
}

// Shown in every session, GNOME's included: no desktop name tells GNOME
// Shell, whose extension starts the program itself, from Budgie or GNOME
// Flashback, which list GNOME too. The option lets the program know the start
// for one at login, which ends quietly where the program runs already or the
// extension starts it.
QByteArray entryText()
{
    const QString text = QLatin1StringView("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=")
        + identity::kProductName + QLatin1StringView("\nExec=\"") + execArgument(executable())
        + QLatin1StringView("\" --") + kLoginOption
        + QLatin1StringView("\nIcon=") + identity::kAppId
        + QLatin1StringView("\nStartupWMClass=") + identity::kAppName
        + QLatin1StringView("\n"
                            "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

// scripts/run starts the program inside the build root on a host whose own
// libraries are too old for it: no file of it can be started by the user's
// session, and an entry naming one would only fail at the next login.
bool runsInBuildRoot()
{
    return qEnvironmentVariable("ZELVANE_BUILD_ROOT") == QLatin1StringView("1");
}

QString buildRootReason()
{
    return QCoreApplication::translate("zv::autostart",
                                       "No disponible: Quenmark Zelvane corre dentro del entorno "
                                       "de compilación, que la sesión no puede iniciar.");
}

// The entry this very program wrote: one that names its own file.
bool ownEntryThere()
{
    QFile file;
    return openRegularFile(file, filePath(), nullptr) && file.readAll() == entryText();
}

} // namespace

QString executable()
{
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    if (!appImage.isEmpty()) {
        const QFileInfo info(appImage);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QCoreApplication::applicationFilePath();
}

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1StringView("/autostart/") + identity::kAppId + QLatin1StringView(".desktop");
}

bool isEnabled()
{
    return QFileInfo::exists(filePath());
}

bool upToDate(bool enabled)
{
    if (!enabled)
        return !QFileInfo::exists(filePath());
    // From the build root the one wanted state is no entry of its own; an
    // entry of an installed program stays as it is.
    if (runsInBuildRoot())
        return !ownEntryThere();
    QFile file;
    if (!openRegularFile(file, filePath(), nullptr))
        return false;
    return file.readAll() == entryText();
}

bool setEnabled(bool enabled, QString* error)
{
    const QString path = filePath();
    if (enabled && runsInBuildRoot()) {
        if (ownEntryThere())
            QFile::remove(path);
        if (error)
            *error = buildRootReason();
        return false;
    }
    if (enabled) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeFileAtomically(path, entryText(), error);
    }
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.remove()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString unavailableReason()
{
    if (runsInBuildRoot())
        return buildRootReason();
    // Its service is there while the extension is enabled: it started this
    // program, and starts it at every login.
    if (shellextension::isOnBus()) {
        return QCoreApplication::translate("zv::autostart",
                                           "En GNOME no hace falta: mientras esté activada, su "
                                           "extensión de GNOME Shell inicia Quenmark Zelvane en "
                                           "cada inicio de sesión.");
    }
    return {};
}

} // namespace zv::autostart
