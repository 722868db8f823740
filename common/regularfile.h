#pragma once

#include <QIODevice>
#include <QString>

class QFile;

namespace zv {

// Opens path (links followed) for reading only when it is a regular file. A
// fifo, socket or device is never opened for reading: a fifo without a writer
// blocks its reader for ever, and a device may never end. The check holds for
// the file actually opened, not only for what the path named a moment before.
// On failure error, if not null, gets why. `mode` may add flags such as
// Unbuffered to the read-only opening.
bool openRegularFile(QFile& file, const QString& path, QString* error,
                     QIODevice::OpenMode mode = QIODevice::ReadOnly);

// The reason given for a fifo, socket or device.
QString notRegularFileText();

} // namespace zv
