#pragma once

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>

namespace zv {

// Previews of image files through the shared freedesktop.org thumbnail cache:
// previews made by other programs are reused, missing or outdated ones are
// made on a few threads of its own and written back for everyone. get() never
// waits: it answers from memory or starts a job and answers later through
// ready(). Decoded previews are kept up to a memory bound, the least recently
// asked for giving way first (read again from the disk cache when asked for
// again); that a file has no preview is remembered for its modification time,
// so it is not tried twice while the file stays the same.
class Thumbnails : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QDateTime modified; // the time the job was started for
        QImage image;       // null when the file has no preview
        int edge = 0;       // the longest side it was scaled to fit; 0: as stored
    };

    // Kept at the size drawn, room for many screens full of photos.
    static constexpr qsizetype kDefaultMemoryBound = 64 * 1024 * 1024;

    explicit Thumbnails(QObject* parent = nullptr);
    // Drops the jobs not yet started and waits for the running ones.
    ~Thumbnails() override;

    // The preview of a file, or a null image while it is being read (ready()
    // tells when to ask again) and for a file without one. A positive edge
    // is the largest square the caller draws previews into, in device
    // pixels: previews are kept no larger than the largest edge asked for,
    // so that a screen full of small icons costs little memory and no
    // scaling on every paint.
    QImage get(const QString& path, const QDateTime& modified, int edge = 0);
    // The bytes of decoded previews kept; past it the least recently asked
    // for are dropped at once.
    void setMemoryBound(qsizetype bytes);

    // Safe on any thread: they touch only the file system and their own images.
    static QImage loadValid(const QString& path, const QDateTime& modified);
    static QImage generate(const QString& path, const QDateTime& modified);
    static QString cachePathFor(const QString& path, const QString& sizeFolder);

Q_SIGNALS:
    void ready(const QString& path);

private:
    void finished(const QString& path, const QDateTime& modified, const QImage& image, int edge);
    bool keptLargeEnough(const Entry& entry) const;

    QCache<QString, Entry> m_cache; // costs in bytes
    QHash<QString, QDateTime> m_withoutPreview;
    QSet<QString> m_pending;
    // Runs once the pool has been idle a moment after a burst of previews.
    QTimer m_trimTimer;
    int m_edge = 0; // the largest edge asked for so far; 0: none asked for
    QThreadPool m_pool;
};

} // namespace zv
