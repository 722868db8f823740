// The action table, offering and running tools, and reading the command line
// of a desktop entry.

#include "desktop/nativemenu.h"

#include "desktop/nativedesktop_p.h"
#include "files/processscope.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace zv::nativemenu {

namespace {

// Turns action ids into menu entries and starts the outside programs behind them. action() takes
// text and icon from a constant table, while appendTools() offers only tools for which
// availableCandidate() finds a program. runTool() makes that choice again when the entry is
// triggered, so a program installed or removed in between changes the outcome. Starting runs
// through startCommand() to startTool(), which detaches the process and then moves it to a scope.
// Separately, desktopFileExec() passes an installed entry's text to desktopEntryExec(), whose word
// list has the program-first form that startCommand() and hasCommand() take.
struct TableEntry
{
    const char* id;
    const char* text;
    const char* iconName;
};

// The translation context given with each text must stay the one NativeDesktop::tr() looks in, or
// the text would be shown untranslated.
constexpr TableEntry kTable[] = {
    {"wallimage", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Abrir imagen de fondo del escritorio"),
     "viewimage"},
    {"display", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Configuración de la pantalla"),
     "preferences-desktop-display"},
    {"run", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Mostrar KRunner"), "system-run"},
    {"terminal", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Abrir terminal"), "utilities-terminal"},
    {"showdesktop", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Mostrar el escritorio en Archivos"),
     "system-file-manager"},
    {"nextwall", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Siguiente imagen de fondo del escritorio"),
     "go-next"},
    {"configdesktop", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Escritorio e imagen de fondo"),
     "preferences-desktop-wallpaper"},
    {"wallpaper", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Fondo de pantalla…"),
     "preferences-desktop-wallpaper"},
    {"lock", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Bloquear pantalla"), "system-lock-screen"},
    {"logout", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Mostrar pantalla de cierre de sesión"),
     "system-log-out"},
    {"editmode", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Entrar en el modo de edición"),
     "edit-entry"},
    {"widgets", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Agregar o administrar widgets…"),
     "view-group"},
    {"activities", QT_TRANSLATE_NOOP("zv::NativeDesktop", "Actividades…"), "activities"},
};

bool onPath(const QString& program)
{
    // findExecutable() also accepts an absolute path to an executable file, so a candidate need
    // not be a bare name.
    return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
}

// The first non-empty candidate whose program is on PATH.
const QStringList* availableCandidate(const ToolAction& tool)
{
    // The result points into the tool's own list and is valid only while that tool lives
    // unchanged. With qterminal missing and xdg-terminal-exec installed, the LXQt terminal tool
    // yields its second candidate.
    for (const QStringList& candidate : tool.candidates) {
        if (hasCommand(candidate))
            return &candidate;
    }
    return nullptr;
}

} // namespace

NativeDesktop::Action action(const QString& id)
{
    for (const TableEntry& entry : kTable) {
        if (id == QLatin1String(entry.id)) {
            NativeDesktop::Action result;
            result.id = id;
            result.text = NativeDesktop::tr(entry.text);
            result.iconName = QLatin1String(entry.iconName);
            return result;
        }
    }
    // An id missing from the table therefore shows up in a menu as a separator, not as an error.
    return {};
}

void appendTools(QList<NativeDesktop::Action>* actions, const QList<ToolAction>& tools)
{
    for (const ToolAction& tool : tools) {
        if (availableCandidate(tool))
            actions->append(action(tool.id));
    }
}

bool runTool(const QList<ToolAction>& tools, const QString& id)
{
    for (const ToolAction& tool : tools) {
        if (tool.id != id)
            continue;
        // The first tool with the id decides; when none of its programs is found, later tools are
        // not tried.
        const QStringList* candidate = availableCandidate(tool);
        if (!candidate)
            return false;
        // An empty folder lets the started program inherit this process's working directory.
        const QString folder =
            id == QLatin1String("terminal") ? nativedesktop::desktopDir() : QString();
        return startCommand(*candidate, folder);
    }
    return false;
}

QList<NativeDesktop::Action> primaryToolActions(const QList<ToolAction>& tools, bool wallpaper)
{
    QList<NativeDesktop::Action> actions;
    // mid() copes with an empty list. When the first tool has no program, the second does not move
    // up in its place.
    appendTools(&actions, tools.mid(0, 1));
    if (wallpaper)
        actions.append(action(QStringLiteral("wallpaper")));
    return actions;
}

QList<NativeDesktop::Action> toolActions(const QList<ToolAction>& tools)
{
    QList<NativeDesktop::Action> actions;
    appendTools(&actions, tools);
    return actions;
}

bool startTool(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (!onPath(program))
        return false;
    qint64 pid = 0;
    // The pid is filled in only by a successful start, so the move to a scope has to come after
    // this test.
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid))
        return false;
    // A failed move leaves the program running in our own scope, which is
    // still better than not running it.
    scope::moveToOwnScope(pid, program);
    return true;
}

bool startCommand(const QStringList& command, const QString& workingFolder)
{
    // The empty test must come first, since first() needs at least one element.
    return !command.isEmpty() && startTool(command.first(), command.mid(1), workingFolder);
}

bool hasCommand(const QStringList& command)
{
    return !command.isEmpty() && onPath(command.first());
}

QStringList desktopFileExec(const QString& id)
{
    QString name = id;
    if (!name.endsWith(QLatin1String(".desktop")))
        name += QLatin1String(".desktop");
    // The user's own applications folder is searched before the system ones, so a personal entry
    // of the same name wins.
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return desktopEntryExec(QString::fromUtf8(file.readAll()));
}

QStringList desktopEntryExec(const QString& text)
{
    bool inMainGroup = false;
    QString exec;
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header switches reading off again, so the Exec line of a "[Desktop
            // Action ...]" group is not taken for the main one.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(QLatin1String("Exec="))) {
            exec = line.mid(5);
            break;
        }
    }
    // Double quotes keep words together: konsole --workdir "/a b" %u splits into four words, and
    // dropping %u leaves three. Without an Exec line the list is empty, which startCommand()
    // answers with false.
    QStringList words = QProcess::splitCommand(exec);
    words.removeIf([](const QString& word) { return word.size() == 2 && word.startsWith(u'%'); });
    return words;
}

} // namespace zv::nativemenu
