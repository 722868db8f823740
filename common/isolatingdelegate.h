#pragma once

#include <QStyledItemDelegate>

namespace zv {

// Draws the text of a list's cells as one isolated name or path (see
// textdirection.h), so that a name that mixes scripts, or a path, reads in a
// right-to-left list as it was typed. The isolates exist only on screen: the
// cells keep their plain text, which sorting, copying and finding a row's
// file read.
class IsolatingDelegate : public QStyledItemDelegate
{
public:
    enum class Kind { Name, Path };

    IsolatingDelegate(Kind kind, QObject* parent);

    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    Kind m_kind;
};

} // namespace zv
