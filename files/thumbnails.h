#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

namespace zv {

// Previews of image files through the shared freedesktop.org thumbnail cache:
// previews made by other programs are reused, missing or outdated ones are
// made on Qt's global thread pool and written back for everyone. get() never
// waits: it answers from memory or starts a job and answers later through
// ready(). Every answer, a missing preview included, is remembered for the
// file's modification time, so nothing is tried twice while a file stays the same.
class Thumbnails : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QDateTime modified; // the time the job was started for
        QImage image;       // null when the file has no preview
    };

    explicit Thumbnails(QObject* parent = nullptr);

    QImage get(const QString& path, const QDateTime& modified);

    // Safe on any thread: they touch only the file system and their own images.
    static QImage loadValid(const QString& path, const QDateTime& modified);
    static QImage generate(const QString& path, const QDateTime& modified);
    static QString cachePathFor(const QString& path, const QString& sizeFolder);

Q_SIGNALS:
    void ready(const QString& path);

private:
    QHash<QString, Entry> m_cache;
    QSet<QString> m_pending;
};

} // namespace zv
