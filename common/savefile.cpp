#include "common/savefile.h"

#include "common/textdirection.h"

#include <QSaveFile>

namespace zv {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        qint64 written = 0;
        // Writing on after a short write makes the device report why it stopped.
        while (written < bytes.size()) {
            const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written == bytes.size() && file.commit())
            return true;
    }
    if (error) {
        // The toolkit's text may name the file ("Existing file … is not
        // writable"); set into a sentence, a path keeps its place only
        // inside an isolate.
        *error = file.errorString();
        error->replace(path, isolatedPath(path));
    }
    return false;
}

} // namespace zv
