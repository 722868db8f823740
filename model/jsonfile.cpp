#include "model/jsonfile.h"

#include <QJsonDocument>
#include <QSaveFile>

namespace zv {

bool writeJsonFile(const QString& path, const QJsonObject& root, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
        qint64 written = 0;
        // Writing on after a short write makes the device report why it stopped.
        while (written < text.size()) {
            const qint64 n = file.write(text.constData() + written, text.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written == text.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace zv
