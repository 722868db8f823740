#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QFile;

// Shared by the metadata readers and the other readers of the search engine
// (the ZIP reader among them). Every reader works on bytes anyone can craft: it
// reads through these bounded functions, never reports an error, and ends
// quietly at the first structure that does not fit, keeping what it found.
namespace zv::Search {

// The metadata lines of one file, and what reading that file may still cost.
// Every walk ends once the collector is full, so a stop request of the search
// and a spent budget end the reading of the file wherever it is.
struct Collector
{
    static constexpr qsizetype kMaxValue = 4096;
    static constexpr qsizetype kFullAt = 262143;
    // Tag bytes one file may have read, however many tags and directories it
    // holds: a RIFF file may carry thousands of ID3 tags sharing one large
    // frame, and TIFF directories may point at a million others.
    static constexpr qint64 kTagBudget = 16777216;
    // A small read costs about as much as a page: counted as this many bytes,
    // thousands of tiny frame headers spend the budget as large frames do.
    static constexpr qint64 kLeastRead = 512;
    // TIFF directories walked per file, over all of its Exif blocks.
    static constexpr int kTiffDirectories = 64;

    explicit Collector(const std::function<bool()>* stop = nullptr) : m_stop(stop) {}

    QString text;

    // Appends "name: value" (or the value alone for an empty name) once the
    // value is cleaned of control characters, cut and trimmed; does nothing
    // for a blank value or once the text is full.
    void add(const QString& name, const QString& value);
    bool full() const;
    // Takes the cost of reading `bytes` of tags from the budget; false, and
    // full from then on, when the budget does not cover it.
    bool spend(qint64 bytes);
    qint64 spent() const { return m_spent; }
    // Counts one more TIFF directory; false, and full from then on, past the
    // most a file may have walked.
    bool enterTiffDirectory();
    int tiffDirectories() const { return m_tiffDirectories; }
    const std::function<bool()>* stopRequest() const { return m_stop; }

private:
    const std::function<bool()>* m_stop;
    qint64 m_spent = 0;
    int m_tiffDirectories = 0;
    mutable bool m_over = false; // budget spent or stop requested
};

// Bytes of a source at (offset, length): fewer at its end, none when nothing
// can be read. Offsets are relative to the start of the source.
using ByteReader = std::function<QByteArray(qint64 offset, qint64 length)>;

inline constexpr qint64 kMaxRead = 16777216;

// At most len bytes of file from pos; empty when len is below 1 or above
// kMaxRead, when pos is negative or when seeking fails. Moves the file position.
QByteArray readAt(QFile& file, qint64 pos, qint64 len);
// A reader over file from base on; file must outlive it.
ByteReader fileReader(QFile& file, qint64 base);
// A reader over bytes; bytes must outlive it.
ByteReader bufferReader(const QByteArray& bytes);
// The unsigned integer of width bytes (1 to 4) at pos; 0 when it does not lie
// wholly inside bytes.
quint32 num(const QByteArray& bytes, qint64 pos, int width, bool littleEndian);
// The 28-bit ID3 synchsafe number of the 4 bytes at pos; missing bytes count 0.
quint32 synchsafe(const QByteArray& bytes, qint64 pos);
// UTF-8 up to the first zero byte, Latin-1 when that is not valid UTF-8.
QString text8(QByteArray bytes);
// UTF-16 (a byte-order mark wins over littleEndian), up to the first U+0000.
QString text16(QByteArray bytes, bool littleEndian);

// Image metadata.
void parseJpeg(QFile& file, Collector& out);
void parsePng(QFile& file, Collector& out);
void parseTiff(const ByteReader& read, Collector& out);
void parsePhotoshop(const QByteArray& segment, Collector& out);
QString tiffTagName(unsigned tag);

// Audio and video tags.
void parseId3(const ByteReader& read, Collector& out);
QStringList id3Parts(int encoding, const QByteArray& bytes);
void parseId3v1(QFile& file, Collector& out);
void parseRiff(QFile& file, Collector& out);
void parseFlac(QFile& file, qint64 start, Collector& out);
void parseOgg(QFile& file, Collector& out);
void parseVorbisComment(const QByteArray& data, qint64 pos, Collector& out);
void parseMp4Boxes(QFile& file, qint64 start, qint64 end, const QByteArray& parentType, int depth,
                   Collector& out);
void parseIlst(const QByteArray& ilst, Collector& out);
QString id3Name(const QByteArray& id);
QString riffInfoName(const QByteArray& id);
QString mp4Name(const QByteArray& type);

// XML metadata and ZIP-based documents.
void parseXml(const QByteArray& xml, Collector& out, QStringView scope);
void parseZip(QFile& file, Collector& out);
QString joinValues(const QList<QString>& values);

// OLE compound files (PDF has its own reader, in metadata_pdf_p.h).
void parseCfb(QFile& file, Collector& out);

} // namespace zv::Search
