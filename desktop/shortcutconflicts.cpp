// Reading GTK accelerators and portal trigger descriptions as Qt key sequences.

#include "desktop/shortcutconflicts.h"

#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>

namespace zv::shortcutconflicts {

namespace {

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

const QRegularExpression& modifierToken()
{
    static const QRegularExpression re(QStringLiteral("<([^>]+)>"));
    return re;
}

// One key combination with a key Qt knows, printed in portable form; else empty.
QString singleShortcut(const QString& text)
{
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown || keys[0].key() == 0)
        return {};
    return keys.toString(QKeySequence::PortableText);
}

} // namespace

QString fromGtkAccelerator(const QString& accelerator)
{
    QStringList modifiers;
    auto it = modifierToken().globalMatch(accelerator);
    while (it.hasNext()) {
        const QString name = it.next().captured(1).toLower();
        const auto found = modifierNames().constFind(name);
        if (found == modifierNames().cend())
            return {};
        if (!modifiers.contains(*found))
            modifiers.append(*found);
    }
    QString key = accelerator;
    key.remove(modifierToken());
    key = key.trimmed();
    if (key.isEmpty())
        return {};
    const auto named = keyNames().constFind(key.toLower());
    if (named != keyNames().cend()) {
        key = *named;
    } else {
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
    const qsizetype angle = text.indexOf(u'<');
    if (angle >= 0)
        return fromGtkAccelerator(text.mid(angle));
    const QString direct = singleShortcut(text);
    if (!direct.isEmpty())
        return direct;
    return fromGtkAccelerator(text.section(u' ', -1));
}

} // namespace zv::shortcutconflicts
