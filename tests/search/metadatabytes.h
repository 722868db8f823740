#pragma once

// Small builders of binary structures for the metadata reader tests.

#include "support/common_tool.h"
#include "support/files_probe.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <utility>

namespace metadatabytes {

inline QByteArray be16(quint32 v) { QByteArray b(2, 0); qToBigEndian<quint16>(v, b.data()); return b; }
inline QByteArray be32(quint32 v) { QByteArray b(4, 0); qToBigEndian<quint32>(v, b.data()); return b; }
inline QByteArray le16(quint32 v) { QByteArray b(2, 0); qToLittleEndian<quint16>(v, b.data()); return b; }
inline QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian<quint32>(v, b.data()); return b; }
inline QByteArray u16(quint32 v, bool le) { return le ? le16(v) : be16(v); }
inline QByteArray u32(quint32 v, bool le) { return le ? le32(v) : be32(v); }

inline QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes += le16(c.unicode());
    return bytes;
}

inline QByteArray utf16be(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes += be16(c.unicode());
    return bytes;
}

// A zlib stream (what qCompress makes, behind its 4-byte length).
inline QByteArray zlib(const QByteArray& data) { return qCompress(data).mid(4); }

using filesfakes::writeText;

// Writes `archive` with the zip tool from the entries (name, bytes), in
// order, passing it `options` (such as "-0" to store or "-9" to deflate as
// office programs do). True when the tool succeeded.
inline bool zipTool(const QString& archive, const QList<std::pair<QString, QByteArray>>& entries,
                    const QStringList& options)
{
    QTemporaryDir tree;
    if (!tree.isValid())
        return false;
    QStringList args = QStringList{QStringLiteral("-q")} + options + QStringList{archive};
    for (const auto& [name, bytes] : entries) {
        if (!writeText(tree.filePath(name), bytes))
            return false;
        args.append(name);
    }
    // The tool adds to an archive that is already there.
    QFile::remove(archive);
    return zvtest::runTool(QStringLiteral("zip"), args, 60000, tree.path()).succeeded();
}

// Files written one after another into a temporary folder.
class TempFiles
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString newPath(const QString& suffix = {}) { return m_dir.filePath(QString::number(++m_count) + suffix); }
    // Writes the bytes to a new file and returns its path.
    QString write(const QByteArray& bytes)
    {
        const QString path = newPath();
        if (!writeText(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace metadatabytes
