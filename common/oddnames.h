#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zv {

// Tells, under title, that the named files cannot be acted on through their
// names: those are not valid text, and the text shown for them reaches
// another file or none. The desktop, the fences, transfers and the search
// results give the same message.
void refuseNotText(QWidget* parent, const QString& title, const QStringList& names);

} // namespace zv
