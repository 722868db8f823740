#include "common/oddnames.h"

#include "common/messages.h"

#include <QCoreApplication>

namespace zv {

void refuseNotText(QWidget* parent, const QString& title, const QStringList& names)
{
    // The controller's words, where the message was first given.
    Messages::warning(parent, title,
                      QCoreApplication::translate("zv::Controller",
                                                  "El nombre de estos elementos no es texto válido, y el "
                                                  "programa no puede actuar sobre ellos sin arriesgarse a "
                                                  "tocar otro archivo: %1\nCámbieles el nombre con una "
                                                  "herramienta que trabaje con los bytes del nombre, como "
                                                  "una terminal.")
                          .arg(names.join(QLatin1String(", "))));
}

} // namespace zv
