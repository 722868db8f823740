// The owner of a key sequence among the desktop's shortcuts, and reading GTK
// accelerators and portal trigger descriptions as Qt key sequences.

#include "desktop/shortcutconflicts.h"

#include "common/identity.h"
#include "desktop/gsettings.h"

#include <KGlobalAccel>
#include <KGlobalShortcutInfo>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

namespace zv::shortcutconflicts {

namespace {

// The keys are in lower case because fromGtkAccelerator lowers each name before looking it up; a
// new entry in mixed case would never be found. Several GTK names share one Qt modifier, and a
// name not listed makes the whole accelerator unreadable.
const QHash<QString, QString>& modifierNames()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("primary"), QStringLiteral("Ctrl")},
        {QStringLiteral("control"), QStringLiteral("Ctrl")},
        {QStringLiteral("ctrl"), QStringLiteral("Ctrl")},
        {QStringLiteral("ctl"), QStringLiteral("Ctrl")},
        {QStringLiteral("alt"), QStringLiteral("Alt")},
        {QStringLiteral("mod1"), QStringLiteral("Alt")},
        {QStringLiteral("shift"), QStringLiteral("Shift")},
        {QStringLiteral("super"), QStringLiteral("Meta")},
        {QStringLiteral("meta"), QStringLiteral("Meta")},
        {QStringLiteral("mod4"), QStringLiteral("Meta")},
        {QStringLiteral("hyper"), QStringLiteral("Meta")},
    };
    return table;
}

// These are the key names longer than one character, again in lower case, with Qt's portable names
// as values. Letters, digits and function keys need no entry, as fromGtkAccelerator handles them
// by their form.
const QHash<QString, QString>& keyNames()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("space"), QStringLiteral("Space")},
        {QStringLiteral("return"), QStringLiteral("Return")},
        {QStringLiteral("escape"), QStringLiteral("Esc")},
        {QStringLiteral("tab"), QStringLiteral("Tab")},
        {QStringLiteral("backspace"), QStringLiteral("Backspace")},
        {QStringLiteral("delete"), QStringLiteral("Del")},
        {QStringLiteral("insert"), QStringLiteral("Ins")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("end"), QStringLiteral("End")},
        {QStringLiteral("page_up"), QStringLiteral("PgUp")},
        {QStringLiteral("page_down"), QStringLiteral("PgDown")},
        {QStringLiteral("prior"), QStringLiteral("PgUp")},
        {QStringLiteral("next"), QStringLiteral("PgDown")},
        {QStringLiteral("left"), QStringLiteral("Left")},
        {QStringLiteral("right"), QStringLiteral("Right")},
        {QStringLiteral("up"), QStringLiteral("Up")},
        {QStringLiteral("down"), QStringLiteral("Down")},
        {QStringLiteral("print"), QStringLiteral("Print")},
        {QStringLiteral("pause"), QStringLiteral("Pause")},
        {QStringLiteral("menu"), QStringLiteral("Menu")},
    };
    return table;
}

// At least one character is needed between the brackets, so "<>" is not taken for a modifier and
// stays in the key part.
const QRegularExpression& modifierToken()
{
    static const QRegularExpression re(QStringLiteral("<([^>]+)>"));
    return re;
}

// One key combination with a key Qt knows, printed in portable form; else empty.
QString singleShortcut(const QString& text)
{
    // Reading and printing again gives one fixed spelling, which lets gsettingsOwner compare
    // shortcuts as plain text: "Shift+Ctrl+A" comes out as "Ctrl+Shift+A". A sequence of two
    // combinations such as "Ctrl+K, Ctrl+C" has a count of 2 and is refused.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown || keys[0].key() == 0)
        return {};
    return keys.toString(QKeySequence::PortableText);
}

} // namespace

// Collects the bracketed modifiers, takes what is left as the key and lets Qt check the joined
// text. For "<Primary><Shift>a" the modifiers are Ctrl and Shift and the key "a" becomes "A".
QString fromGtkAccelerator(const QString& accelerator)
{
    QStringList modifiers;
    auto it = modifierToken().globalMatch(accelerator);
    while (it.hasNext()) {
        const QString name = it.next().captured(1).toLower();
        const auto found = modifierNames().constFind(name);
        // An unknown modifier rejects the whole text; dropping it would yield a different shortcut
        // from the one written.
        if (found == modifierNames().cend())
            return {};
        // Two names can mean the same modifier: "<Primary><Control>x" must give a single Ctrl.
        if (!modifiers.contains(*found))
            modifiers.append(*found);
    }
    QString key = accelerator;
    key.remove(modifierToken());
    key = key.trimmed();
    // Nothing is left when the text holds modifiers alone, and that is no shortcut.
    if (key.isEmpty())
        return {};
    const auto named = keyNames().constFind(key.toLower());
    if (named != keyNames().cend()) {
        key = *named;
    } else {
        // F1 to F35 are the only longer names accepted outside the table, so "f12" becomes "F12"
        // while "F36" or "XF86AudioPlay" gives an empty result.
        static const QRegularExpression functionKey(
            QStringLiteral("^[Ff]([1-9]|[12][0-9]|3[0-5])$"));
        if (key.size() != 1 && !functionKey.match(key).hasMatch())
            return {};
        key = key.toUpper();
    }
    modifiers.append(key);
    return singleShortcut(modifiers.join(u'+'));
}

QString fromTriggerDescription(const QString& description)
{
    const QString text = description.trimmed();
    if (text.isEmpty())
        return {};
    // Text before the first bracket is dropped, so "Press <Control>space" is read as "Ctrl+Space".
    const qsizetype angle = text.indexOf(u'<');
    if (angle >= 0)
        return fromGtkAccelerator(text.mid(angle));
    const QString direct = singleShortcut(text);
    if (!direct.isEmpty())
        return direct;
    // As a last try the final word is read as a key without modifiers: "Press F5" gives "F5". A
    // final word like "Ctrl+A" has no brackets and is refused there.
    return fromGtkAccelerator(text.section(u' ', -1));
}

namespace {

constexpr int kKdeCallTimeoutMs = 2000;

// Asked over the bus ourselves rather than through KGlobalAccel, whose calls
// wait up to 25 s on a daemon that does not answer: the settings window asks
// on the GUI thread while the user types a shortcut.
QList<KGlobalShortcutInfo> kdeShortcutsOn(const QKeySequence& sequence)
{
    // The types must be registered before the call is built, or Qt could not marshal the arguments
    // or read the reply. The static initializer does this once, on the first use.
    static const bool registered = [] {
        qDBusRegisterMetaType<QKeySequence>();
        qDBusRegisterMetaType<KGlobalAccel::MatchType>();
        qDBusRegisterMetaType<KGlobalShortcutInfo>();
        qDBusRegisterMetaType<QList<KGlobalShortcutInfo>>();
        return true;
    }();
    Q_UNUSED(registered);
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"),
                                                       QStringLiteral("/kglobalaccel"),
                                                       QStringLiteral("org.kde.KGlobalAccel"),
                                                       QStringLiteral("globalShortcutsByKey"));
    // Equal asks for shortcuts with exactly this sequence, leaving out longer ones that merely
    // begin with it or are contained in it.
    call << QVariant::fromValue(sequence) << QVariant::fromValue(KGlobalAccel::Equal);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kKdeCallTimeoutMs);
    // A failed or timed-out call gives the same empty list as a free sequence, so callers cannot
    // tell the two apart.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<KGlobalShortcutInfo>>(reply.arguments().constFirst());
}

QString kdeOwner(const QKeySequence& sequence)
{
    const QList<KGlobalShortcutInfo> owners = kdeShortcutsOn(sequence);
    // The first owner that is not this application is named; skipping our own entry must not end
    // the search, as another owner may follow it.
    for (const KGlobalShortcutInfo& owner : owners) {
        // Our own peek shortcut is not a conflict.
        if (owner.componentUniqueName() == identity::kAppName)
            continue;
        const QString component = owner.componentFriendlyName();
        // The component is added only when it says something new. An action "Show Desktop" of
        // "KWin" reads "Show Desktop (KWin)", while equal names are given once.
        if (component.isEmpty() || component == owner.friendlyName())
            return owner.friendlyName();
        return QStringLiteral("%1 (%2)").arg(owner.friendlyName(), component);
    }
    return {};
}

QString gsettingsOwner(const QKeySequence& sequence)
{
    // Both sides are in portable text. A binding that cannot be read gives an empty string, which
    // matches nothing because systemOwner has already turned empty sequences away.
    const QString wanted = sequence.toString(QKeySequence::PortableText);
    const QList<gsettings::Keybinding> keybindings = gsettings::keybindings();
    for (const gsettings::Keybinding& keybinding : keybindings) {
        for (const QString& binding : keybinding.bindings) {
            if (fromGtkAccelerator(binding) != wanted)
                continue;
            if (!keybinding.description.isEmpty())
                return keybinding.description;
            // Without a description, the schema and key still identify the setting that holds the
            // binding.
            return keybinding.schema + u' ' + keybinding.key;
        }
    }
    return {};
}

} // namespace

QString systemOwner(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return {};
    // The variable can be a colon-separated list such as "ubuntu:GNOME", so the name is searched
    // for within it. When it is unset no owner is reported, and every desktop other than KDE goes
    // to the GSettings keybindings.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return kdeOwner(sequence);
    if (desktop.isEmpty())
        return {};
    return gsettingsOwner(sequence);
}

} // namespace zv::shortcutconflicts
