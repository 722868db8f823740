// PlasmaDesktop: the shell scripts, the icon filter of the folder desktops,
// widgets, panels and wallpapers.

#include "desktop/plasmadesktop.h"

#include "desktop/nativedesktop_p.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace zv {

namespace {

const QString kFolderType = QStringLiteral("org.kde.plasma.folder");

// What the backup keeps a folder desktop's filter under: its screen number,
// or for a desktop on no screen (another activity, a screen that is not
// connected), of which there can be several, the screen number and the
// containment's own id. The read and restore scripts share it, so that both
// name a desktop alike.
const QString kBackupKeyFunction = QStringLiteral(R"(function backupKey(d) {
    return d.screen >= 0 ? String(d.screen) : d.screen + ":" + d.id;
})");

// Every record the scripts print ends with a line feed.
const QString kReadScript = kBackupKeyFunction + QStringLiteral(R"(
var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    d.currentConfigGroup = ["General"];
    print(backupKey(d) + "|" + d.type + "|" + d.readConfig("filterMode", 0) + "|"
          + d.readConfig("filterPattern", "*") + "\n");
})");

const QString kHideScript = QStringLiteral(R"(var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.type != "org.kde.plasma.folder")
        continue;
    d.currentConfigGroup = ["General"];
    d.writeConfig("filterMode", 2);
    d.writeConfig("filterPattern", "*");
    d.reloadConfig();
})");

// %1: the saved filters as a JSON object literal.
const QString kRestoreScript = QStringLiteral("var saved = %1;\n") + kBackupKeyFunction
                               + QStringLiteral(R"(
var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.type != "org.kde.plasma.folder")
        continue;
    var key = backupKey(d);
    var s = saved.hasOwnProperty(key) ? saved[key] : {mode: 0, pattern: '*'};
    d.currentConfigGroup = ["General"];
    d.writeConfig("filterMode", s.mode);
    d.writeConfig("filterPattern", s.pattern);
    d.reloadConfig();
})");

const QString kPanelsScript = QStringLiteral(R"(var ps = panels();
for (var i = 0; i < ps.length; ++i) {
    var p = ps[i];
    if (p.screen < 0)
        continue;
    var g = screenGeometry(p.screen);
    print(g.x + "," + g.y + "," + p.location + "\n");
})");

const QString kWidgetsScript = QStringLiteral(R"(var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.screen < 0)
        continue;
    var g = screenGeometry(d.screen);
    var ws = d.widgets();
    for (var j = 0; j < ws.length; ++j) {
        var r = ws[j].geometry;
        print((g.x + r.x) + "," + (g.y + r.y) + "," + r.width + "," + r.height + "\n");
    }
})");

const QString kWallpapersScript = QStringLiteral(R"(var ds = desktops();
ds.sort(function(a, b) { return a.screen - b.screen; });
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    d.currentConfigGroup = ["Wallpaper", d.wallpaperPlugin, "General"];
    print(d.readConfig("Image", "") + "\n");
})");

const QString kSlideshowImageScript = QStringLiteral(R"(var ds = desktops();
for (var i = 0; i < ds.length; ++i) {
    var d = ds[i];
    if (d.screen < 0 || d.wallpaperPlugin != "org.kde.slideshow")
        continue;
    d.currentConfigGroup = ["Wallpaper", d.wallpaperPlugin, "General"];
    var g = screenGeometry(d.screen);
    print(g.x + "," + g.y + "|" + d.readConfig("Image", "") + "\n");
})");

QDBusMessage scriptCall(const QString& script)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script;
    return call;
}

QDBusPendingCall askSlideshows()
{
    return QDBusConnection::sessionBus().asyncCall(scriptCall(kSlideshowImageScript), 5000);
}

QString outputOf(const QDBusMessage& reply, bool* ok)
{
    *ok = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    return *ok ? reply.arguments().constFirst().toString() : QString();
}

// The printed records of a reply, empty lines dropped, each trimmed.
QStringList recordsOf(const QDBusMessage& reply, bool* ok)
{
    QStringList lines = outputOf(reply, ok).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

QStringList records(const QString& script, bool* ok)
{
    return recordsOf(PlasmaDesktop::evaluate(script), ok);
}

// A key the read script makes: a screen number, or a negative screen number
// and a containment id.
bool isBackupKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("^(?:[0-9]+|-[0-9]+:[0-9]+)$"));
    return key.match(text).hasMatch();
}

// The stored filters as the restore script may see them: desktop keys mapped
// to an integer mode and a text pattern. The backup comes from the
// configuration file, which the user or an imported file may have written.
QJsonObject wellFormedFilters(const QJsonObject& saved)
{
    QJsonObject result;
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        if (!isBackupKey(it.key()) || !it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        const QJsonValue mode = entry.value(QLatin1String("mode"));
        const QJsonValue pattern = entry.value(QLatin1String("pattern"));
        const std::optional<int> number = nativedesktop::wholeNumber(mode);
        if (!number || !pattern.isString())
            continue;
        result.insert(it.key(), QJsonObject{{QLatin1String("mode"), *number},
                                            {QLatin1String("pattern"), pattern.toString()}});
    }
    return result;
}

} // namespace

PlasmaDesktop::PlasmaDesktop()
    // Asked early, so that the first menu finds an answer even from a shell
    // that is slow to give one.
    : m_slideshowCall(askSlideshows())
{
}

QDBusMessage PlasmaDesktop::evaluate(const QString& script)
{
    return QDBusConnection::sessionBus().call(scriptCall(script), QDBus::Block, 5000);
}

QList<PlasmaDesktop::Entry> PlasmaDesktop::read(bool* ok)
{
    QList<Entry> entries;
    const QStringList lines = records(kReadScript, ok);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'|');
        if (fields.size() < 4)
            continue;
        Entry entry;
        entry.screen = fields[0];
        entry.folder = fields[1] == kFolderType;
        entry.mode = fields[2].toInt(); // 0 when not a whole number
        entry.pattern = fields[3].isEmpty() ? QStringLiteral("*") : fields[3];
        entries.append(entry);
    }
    return entries;
}

int PlasmaDesktop::state() const
{
    bool ok = false;
    const QList<Entry> entries = read(&ok);
    if (!ok || entries.isEmpty())
        return 3;
    for (const Entry& entry : entries) {
        if (entry.folder && (entry.mode != 2 || entry.pattern != QLatin1String("*")))
            return 1;
    }
    return 2;
}

bool PlasmaDesktop::hide(QJsonObject* backup, QString* error)
{
    bool ok = false;
    const QList<Entry> entries = read(&ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("org.kde.plasmashell");
        return false;
    }
    // The values from before the first hide win over what a second hide
    // (after a crash, say) finds already hidden.
    QJsonObject saved = backup ? backup->value(QLatin1String("plasma")).toObject() : QJsonObject();
    for (const Entry& entry : entries) {
        if (entry.folder && !saved.contains(entry.screen))
            saved.insert(entry.screen, QJsonObject{{QLatin1String("mode"), entry.mode},
                                                   {QLatin1String("pattern"), entry.pattern}});
    }
    if (backup)
        backup->insert(QLatin1String("plasma"), saved);
    return nativedesktop::replied(evaluate(kHideScript), error);
}

QString PlasmaDesktop::restoreScript(const QJsonObject& backup)
{
    const QJsonObject filters = wellFormedFilters(backup.value(QLatin1String("plasma")).toObject());
    QString literal = QString::fromUtf8(QJsonDocument(filters).toJson(QJsonDocument::Compact));
    // JSON allows these two in strings, older script engines end a line there.
    literal.replace(QChar(0x2028), QLatin1String("\\u2028"));
    literal.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return kRestoreScript.arg(literal);
}

bool PlasmaDesktop::restore(const QJsonObject& backup, QString* error)
{
    return nativedesktop::replied(evaluate(restoreScript(backup)), error);
}

Qt::Edges PlasmaDesktop::panelEdges(const QRect& screen) const
{
    bool ok = false;
    const QStringList lines = records(kPanelsScript, &ok);
    Qt::Edges edges;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() != 3 || fields[0].toInt() != screen.left()
            || fields[1].toInt() != screen.top())
            continue;
        const QString& location = fields[2];
        if (location == QLatin1String("top"))
            edges |= Qt::TopEdge;
        else if (location == QLatin1String("bottom"))
            edges |= Qt::BottomEdge;
        else if (location == QLatin1String("left"))
            edges |= Qt::LeftEdge;
        else if (location == QLatin1String("right"))
            edges |= Qt::RightEdge;
    }
    return edges;
}

QList<QRect> PlasmaDesktop::desktopWidgets() const
{
    bool ok = false;
    const QStringList lines = records(kWidgetsScript, &ok);
    QList<QRect> rects;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() != 4)
            continue;
        int values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = qRound(fields[i].toDouble());
        rects.append(QRect(values[0], values[1], values[2], values[3]));
    }
    return rects;
}

QStringList PlasmaDesktop::wallpapers() const
{
    bool ok = false;
    const QStringList lines = outputOf(evaluate(kWallpapersScript), &ok).split(u'\n');
    QStringList paths;
    for (const QString& line : lines) {
        const QString path = resolveWallpaper(line.trimmed());
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QStringList PlasmaDesktop::slideshowRecords() const
{
    const auto take = [this] {
        bool ok = false;
        m_slideshows = recordsOf(m_slideshowCall->reply(), &ok);
        m_slideshowCall.reset();
    };
    if (m_slideshowCall && m_slideshowCall->isFinished())
        take();
    if (!m_slideshowCall) {
        m_slideshowCall = askSlideshows();
        const QDeadlineTimer moment(kSlideshowWaitMs);
        while (!m_slideshowCall->isFinished() && !moment.hasExpired())
            QThread::usleep(250);
        if (m_slideshowCall->isFinished())
            take();
    }
    return m_slideshows;
}

QString PlasmaDesktop::wallpaperImage(const QRect& screen) const
{
    const QStringList lines = slideshowRecords();
    for (const QString& line : lines) {
        const qsizetype bar = line.indexOf(u'|');
        if (bar < 0)
            continue;
        const QStringList place = line.left(bar).split(u',');
        if (place.size() != 2 || place[0].toInt() != screen.left()
            || place[1].toInt() != screen.top())
            continue;
        QString image = line.mid(bar + 1).trimmed();
        if (image.startsWith(QLatin1String("file:")))
            image = QUrl(image, QUrl::TolerantMode).toLocalFile();
        return QFileInfo(image).isFile() ? image : QString();
    }
    return {};
}

} // namespace zv
