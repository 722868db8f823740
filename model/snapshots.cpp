/*
 * Keeps each saved arrangement as a JSON file of its own, with the folder path as the only state:
 * nothing is cached, so every listing reads the files again. save() adds a header object to the
 * document's layout JSON, and list() takes name, time and kind from that header, not from the file
 * name. needsDaily() and pruneAutomatic() both work on that list, and pruning relies on its
 * newest-first order. load() goes the other way, from a file to a document, and needs no listing
 * first.
 */
#include "model/snapshots.h"

#include "model/jsonfile.h"
#include "model/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

namespace zv {
namespace {

const QLatin1StringView kHeader{"snapshot"};

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The bare name counts as the first, so the first clash gives "base-2.json" and the next
// "base-3.json".
QString freePath(const QString& folder, const QString& base)
{
    QString path = folder + QLatin1Char('/') + base + QLatin1String(".json");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + base + QStringLiteral("-%1.json").arg(n);
    return path;
}

// A snapshot carries no settings, yet reading a document clamps each fence's
// page to the settings' page count. Reading it against the largest count keeps
// the pages as saved; the document restored into decides what fits.
QJsonObject withoutSettings(QJsonObject root)
{
    root.remove(QLatin1String("useCount"));
    root.insert(QLatin1String("settings"), QJsonObject{{QLatin1String("pageCount"), kMaxPages}});
    return root;
}

} // namespace

Snapshots::Snapshots(const QString& folder) : m_folder(folder) { }

QString Snapshots::defaultDir()
{
    return paths::dataFile(QStringLiteral("snapshots"));
}

std::optional<SnapshotInfo> Snapshots::save(const Document& doc, const QString& name, bool automatic,
                                            QString* error) const
{
    QDir().mkpath(m_folder);
    const QDateTime now = QDateTime::currentDateTime();

    QJsonObject root = doc.layoutJson();
    // The time is written as local time without an offset, so it is read back as local time in
    // whatever zone is then set.
    root.insert(kHeader, QJsonObject{
                             {QLatin1String("name"), name},
                             {QLatin1String("when"), now.toString(Qt::ISODateWithMs)},
                             {QLatin1String("automatic"), automatic},
                         });
    // An automatic snapshot at 14:07:09.042 on 5 March 2024 gets the base
    // "20240305-140709042-auto".
    const QString base = now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
        + (automatic ? QLatin1String("-auto") : QLatin1String("-manual"));
    const QString path = freePath(m_folder, base);

    if (!writeJsonFile(path, root, error))
        return std::nullopt;
    return SnapshotInfo{path, name, now, automatic};
}

QList<SnapshotInfo> Snapshots::list() const
{
    const QDir dir(m_folder);
    QList<SnapshotInfo> snapshots;
    const QStringList entries = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& entry : entries) {
        // A file that cannot be read or parsed turns into an empty object here and is skipped like
        // one without a header, so one bad file does not end the listing.
        const QJsonObject header = readJsonFile(dir.filePath(entry), nullptr).value_or(QJsonObject())
                                       .value(kHeader).toObject();
        if (header.isEmpty())
            continue;
        snapshots.append({
            dir.filePath(entry),
            header.value(QLatin1String("name")).toString(),
            QDateTime::fromString(header.value(QLatin1String("when")).toString(), Qt::ISODate),
            header.value(QLatin1String("automatic")).toBool(false),
        });
    }
    std::sort(snapshots.begin(), snapshots.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        // Undated snapshots sort as the oldest, which makes automatic ones among them the first
        // that pruneAutomatic() deletes.
        if (a.time.isValid() != b.time.isValid())
            return a.time.isValid();
        return a.time > b.time;
    });
    return snapshots;
}

std::optional<Document> Snapshots::load(const QString& path, QString* error) const
{
    const std::optional<QJsonObject> root = readJsonFile(path, error);
    if (!root)
        return std::nullopt;
    // Collected locally because a non-empty text is how a refusal is recognised, even when the
    // caller passes no error pointer.
    QString tooNew;
    Document doc = Document::fromJson(withoutSettings(*root), &tooNew);
    if (!tooNew.isEmpty()) {
        setError(error, tooNew);
        return std::nullopt;
    }
    // Drops the largest page count that withoutSettings() put in for the reading.
    doc.settings = Settings();
    return doc;
}

bool Snapshots::remove(const QString& path) const
{
    // Both sides are compared as cleaned absolute text: a path with ".." is judged by where it
    // leads, and a file in a subfolder is refused. Symbolic links are not resolved.
    const QString holder = QDir::cleanPath(QFileInfo(path).absolutePath());
    if (holder != QDir::cleanPath(QDir(m_folder).absolutePath()))
        return false;
    return QFile::remove(path);
}

bool Snapshots::needsDaily(const QDate& day) const
{
    const QList<SnapshotInfo> snapshots = list();
    // Manual and undated snapshots do not count, so a day that has only those still needs an
    // automatic one.
    return std::none_of(snapshots.begin(), snapshots.end(), [&](const SnapshotInfo& snapshot) {
        return snapshot.automatic && snapshot.time.isValid() && snapshot.time.toLocalTime().date() == day;
    });
}

void Snapshots::pruneAutomatic(int keep) const
{
    int kept = 0;
    // The loop runs over a list made before the first deletion. With keep 2 and automatic
    // snapshots A, B, C from newest to oldest, A and B stay and C goes; a keep of 0 or less
    // deletes all three.
    for (const SnapshotInfo& snapshot : list()) {
        if (!snapshot.automatic)
            continue;
        if (kept < keep)
            ++kept;
        else
            remove(snapshot.path);
    }
}

} // namespace zv
