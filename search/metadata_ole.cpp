// Document properties of OLE compound files (the older Office formats): the
// summary information stream, found through the file's allocation tables and
// directory.
#include "search/metadata_p.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace zv::Search {

namespace {

constexpr quint32 kMarker = 0xfffffffa; // this and above: end of chain, free, FAT, DIFAT
constexpr int kDifatSectors = 4096;
constexpr qsizetype kFatSectors = 8192;
constexpr qint64 kChainBytes = 16777215;
constexpr qint64 kStreamSize = 16777216;
constexpr quint32 kProperties = 256;

// Finds a stream in a compound file. readTables must have returned true before summaryStream is
// called, since it sets the sector sizes and loads the tables the stream is looked up in.
class Cfb
{
public:
    explicit Cfb(QFile& file) : m_file(file) {}

    bool readTables(const QByteArray& header);
    // The summary information stream, or nothing.
    QByteArray summaryStream();

private:
    QByteArray chain(quint32 start, const QByteArray& table, bool mini, const QByteArray& miniStream) const;
    QList<quint32> fatSectors(const QByteArray& header) const;

    QFile& m_file;
    int m_sectorShift = 9;
    int m_miniShift = 6;
    qint64 m_miniCutoff = 4096;
    // An end-of-chain value: without a root entry the mini stream comes out empty.
    quint32 m_rootStart = 0xfffffffe;
    QByteArray m_fat;
    QByteArray m_directory;
    QByteArray m_miniFat;
};

// Collects the sectors of a stream. Entry n of table holds the number of the sector after n: with
// start 3, entry 3 = 7 and entry 7 = 0xfffffffe, the result is sectors 3 and 7. Mini sectors are
// cut from miniStream, others read from the file.
QByteArray Cfb::chain(quint32 start, const QByteArray& table, bool mini, const QByteArray& miniStream) const
{
    const qint64 sectorSize = qint64(1) << (mini ? m_miniShift : m_sectorShift);
    QByteArray data;
    QSet<quint32> taken;
    for (quint32 sector = start; sector < kMarker;) {
        if (taken.contains(sector) || data.size() > kChainBytes)
            break;
        taken.insert(sector);
        // File sectors count from behind the header, which takes the room of one sector: with
        // shift 9, sector 0 is at 512. Mini sectors count from 0 in their stream.
        if (mini)
            data += miniStream.mid(qint64(sector) * sectorSize, sectorSize);
        else
            data += readAt(m_file, (qint64(sector) + 1) << m_sectorShift, sectorSize);
        if (qint64(sector) * 4 + 4 > table.size())
            break;
        sector = num(table, qint64(sector) * 4, 4, true);
    }
    return data;
}

QList<quint32> Cfb::fatSectors(const QByteArray& header) const
{
    QList<quint32> sectors;
    // The header lists up to 109 FAT sectors, (512 - 76) / 4; further ones come from the DIFAT
    // chain that starts at field 68.
    for (qint64 at = 76; at < 512; at += 4) {
        const quint32 sector = num(header, at, 4, true);
        if (sector >= kMarker)
            break;
        sectors.append(sector);
    }
    const qint64 sectorSize = qint64(1) << m_sectorShift;
    // The last entry links to the next DIFAT sector: of 128 entries in 512 bytes, 127 are FAT
    // sectors and the link is at 508.
    const qint64 perSector = sectorSize / 4 - 1;
    quint32 difat = num(header, 68, 4, true);
    for (int i = 0; i < kDifatSectors && difat < kMarker; ++i) {
        const QByteArray bytes = readAt(m_file, (qint64(difat) + 1) << m_sectorShift, sectorSize);
        for (qint64 k = 0; k < perSector; ++k) {
            // An entry beyond the bytes read counts as 0.
            const quint32 sector = num(bytes, 4 * k, 4, true);
            if (sector < kMarker)
                sectors.append(sector);
        }
        // More sectors than a FAT may have: stop gathering, nothing will be read.
        if (sectors.size() > kFatSectors)
            break;
        difat = num(bytes, 4 * perSector, 4, true);
        if (bytes.size() < 4 * perSector + 4)
            break;
    }
    return sectors;
}

bool Cfb::readTables(const QByteArray& header)
{
    m_sectorShift = num(header, 30, 2, true);
    m_miniShift = num(header, 32, 2, true);
    if ((m_sectorShift != 9 && m_sectorShift != 12) || m_miniShift != 6)
        return false;
    m_miniCutoff = num(header, 56, 4, true);
    const QList<quint32> sectors = fatSectors(header);
    if (sectors.size() > kFatSectors)
        return false;
    const qint64 sectorSize = qint64(1) << m_sectorShift;
    // Joined in list order, so that the entry for sector n lies at byte 4 * n, as chain expects.
    for (const quint32 sector : sectors)
        m_fat += readAt(m_file, (qint64(sector) + 1) << m_sectorShift, sectorSize);
    m_directory = chain(num(header, 48, 4, true), m_fat, false, {});
    m_miniFat = chain(num(header, 60, 4, true), m_fat, false, {});
    return !m_directory.isEmpty();
}

QByteArray Cfb::summaryStream()
{
    static const QString name = QChar(5) + QStringLiteral("SummaryInformation");
    QByteArray miniStream;
    bool miniLoaded = false;
    for (qint64 at = 0; at + 128 <= m_directory.size(); at += 128) {
        const int type = uchar(m_directory.at(at + 66));
        const quint32 start = num(m_directory, at + 116, 4, true);
        // The root entry comes first in the format, so its start is known before a small stream
        // needs it.
        if (type == 5) {
            m_rootStart = start;
            continue;
        }
        // Counts bytes with the closing zero: the 19 characters sought give 40, of which 38 are
        // compared.
        const quint32 nameLength = num(m_directory, at + 64, 2, true);
        if (type != 2 || nameLength < 2 || nameLength > 64)
            continue;
        if (text16(m_directory.mid(at, nameLength - 2), true) != name)
            continue;
        const qint64 size = num(m_directory, at + 120, 4, true);
        if (size > kStreamSize)
            continue;
        QByteArray data;
        // Streams below the cutoff live in the mini stream, which is itself a normal chain
        // starting at the root entry.
        if (size < m_miniCutoff) {
            if (!miniLoaded) {
                miniStream = chain(m_rootStart, m_fat, false, {});
                miniLoaded = true;
            }
            data = chain(start, m_miniFat, true, miniStream);
        } else {
            data = chain(start, m_fat, false, {});
        }
        // Chains deliver whole sectors: 5000 bytes come as ten sectors of 512, or 5120.
        data.truncate(size);
        return data;
    }
    return {};
}

} // namespace

void parseCfb(QFile& file, Collector& out)
{
    static const QHash<quint32, QString> names = {
        {2, QStringLiteral("Title")},     {3, QStringLiteral("Subject")},
        {4, QStringLiteral("Author")},    {5, QStringLiteral("Keywords")},
        {6, QStringLiteral("Comments")},  {7, QStringLiteral("Template")},
        {8, QStringLiteral("LastAuthor")}, {18, QStringLiteral("Application")},
    };
    const QByteArray header = readAt(file, 0, 512);
    Cfb cfb(file);
    if (header.size() < 512 || !cfb.readTables(header))
        return;
    const QByteArray stream = cfb.summaryStream();
    if (stream.size() <= 47 || num(stream, 0, 2, true) != 0xfffe)
        return;
    // The section starts with its size and the property count, then come pairs of id and offset,
    // eight bytes apiece, from section + 8.
    const qint64 section = num(stream, 44, 4, true);
    const quint32 count = num(stream, section + 4, 4, true);
    for (quint32 i = 0; i < count && i < kProperties; ++i) {
        const QString name = names.value(num(stream, section + 8 + 8 * i, 4, true));
        if (name.isEmpty())
            continue;
        const qint64 p = section + num(stream, section + 12 + 8 * i, 4, true);
        const quint32 type = num(stream, p, 4, true);
        const qint64 length = num(stream, p + 4, 4, true);
        // Type 30 gives its length in bytes, type 31 in UTF-16 units, hence the doubling.
        if (type == 30)
            out.add(name, text8(stream.mid(p + 8, length)));
        else if (type == 31)
            out.add(name, text16(stream.mid(p + 8, 2 * length), true));
    }
}

} // namespace zv::Search
