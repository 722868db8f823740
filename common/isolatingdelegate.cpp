#include "common/isolatingdelegate.h"

#include "common/textdirection.h"

namespace zv {

IsolatingDelegate::IsolatingDelegate(Kind kind, QObject* parent) : QStyledItemDelegate(parent), m_kind(kind) {}

QString IsolatingDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Numbers and dates keep the base's formatting in the locale's digits.
    if (value.typeId() != QMetaType::QString)
        return QStyledItemDelegate::displayText(value, locale);
    const QString text = value.toString();
    if (text.isEmpty())
        return text;
    return m_kind == Kind::Path ? isolatedPath(text) : isolatedName(text);
}

} // namespace zv
