// The content test of one file, run on the reader threads: metadata first,
// then the text of documents, and only for other files their raw bytes.
#include "search/metadata.h"
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "common/regularfile.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace zv::Search {

namespace {

constexpr qint64 kHeadSize = 16;
constexpr qint64 kRegexChunk = 4194304;
// Enough history that a match straddling two chunks is still found.
constexpr qsizetype kRegexOverlap = 65536;
constexpr qint64 kPlainRead = 1048576;
// A regular expression's first chunk is completed from the plain first read.
static_assert(kRegexChunk >= kPlainRead);
constexpr char kOleSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr char kZipSignature[] = "PK\x03\x04";

struct Signature
{
    int offset;
    QByteArrayView bytes;
};

constexpr Signature kMediaOrArchive[] = {
    {0, "\xFF\xD8\xFF"},         // JPEG
    {0, "\x89PNG"},              // PNG
    {0, "GIF8"},                 // GIF
    {0, {"II*\0", 4}},           // TIFF, little-endian
    {0, {"MM\0*", 4}},           // TIFF, big-endian
    {0, "RIFF"},                 // WAV, AVI, WebP
    {0, "OggS"},                 // Ogg
    {0, "fLaC"},                 // FLAC
    {0, "ID3"},                  // MP3 with an ID3v2 tag
    {4, "ftyp"},                 // MP4, MOV, M4A, HEIC
    {4, "moov"},                 // QuickTime
    {0, "\x1A\x45\xDF\xA3"},     // Matroska, WebM
    {0, kZipSignature},          // ZIP
    {0, "\x1F\x8B"},             // gzip
    {0, "7z\xBC\xAF"},           // 7z
    {0, "Rar!"},                 // RAR
    {0, "BZh"},                  // bzip2
    {0, "\xFD" "7zXZ"},          // xz
    {0, "\x28\xB5\x2F\xFD"},     // Zstandard
};

QByteArray utf16le(const QString& s)
{
    QByteArray out;
    out.reserve(s.size() * 2);
    for (const QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Up to `size` bytes; fewer only at the end of the file. -1 on an error.
qint64 readSome(int fd, char* into, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

bool containsBytes(QByteArrayView block, QByteArrayView needle)
{
    return block.size() >= needle.size()
        && memmem(block.data(), size_t(block.size()), needle.data(), size_t(needle.size())) != nullptr;
}

} // namespace

ContentTest::ContentTest(const Options* options, const std::function<bool()>* stop)
    : m_options(options),
      m_stop(stop),
      m_utf8(options->content.toUtf8()),
      m_utf16(utf16le(options->content)),
      m_carry(qMax(m_utf8.size(), m_utf16.size()) - 1),
      m_hasContent(!options->content.isEmpty()),
      m_hasMetadata(!options->metadata.isEmpty())
{
}

bool ContentTest::mediaOrArchive(QByteArrayView head)
{
    for (const Signature& s : kMediaOrArchive) {
        if (head.size() >= s.offset + s.bytes.size() && head.sliced(s.offset, s.bytes.size()) == s.bytes)
            return true;
    }
    // An MPEG audio frame: a sync byte, then a byte with its top three bits set.
    return head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
}

bool ContentTest::operator()(const QString& path, Scratch& scratch) const
{
    if (!scratch.compiled) {
        if (m_options->regex) {
            scratch.contentRe = QRegularExpression(m_options->content);
            scratch.metadataRe = QRegularExpression(
                m_options->metadata,
                QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        }
        scratch.compiled = true;
    }
    // Metadata first: a file whose metadata fails is never read for contents.
    return (!m_hasMetadata || matchesMetadata(path, scratch))
        && (!m_hasContent || matchesContent(path, scratch));
}

bool ContentTest::matchesMetadata(const QString& path, const Scratch& scratch) const
{
    const QString text = metadataText(path, *m_stop);
    // Cut short by a stop, the text would answer for part of the file only.
    if ((*m_stop)())
        return false;
    if (m_options->regex)
        return scratch.metadataRe.match(text).hasMatch();
    return text.contains(m_options->metadata, Qt::CaseInsensitive);
}

bool ContentTest::matchesContent(const QString& path, Scratch& scratch) const
{
    if ((*m_stop)())
        return false;
    // The walk saw a regular file, but a fifo may have taken its place since:
    // opened as one, it would hold this reader until a writer came.
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return false;
    const int fd = file.handle();
    if (scratch.buffer.size() < kPlainRead + m_carry)
        scratch.buffer.resize(kPlainRead + m_carry);
    // One read brings the head and, for most files, all of it: each file is
    // opened once and read as few times as its size asks.
    const qint64 first = readSome(fd, scratch.buffer.data(), kPlainRead);
    if (first < 0)
        return false;
    const QByteArrayView head(scratch.buffer.constData(), qMin(first, kHeadSize));
    // Only a ZIP archive can be a document.
    if (head.startsWith(kZipSignature)) {
        bool isDocument = false;
        const bool found = matchesDocument(path, scratch, &isDocument);
        // The document's text is the whole answer: its raw bytes are compressed.
        if (isDocument)
            return found;
    }
    if (mediaOrArchive(head))
        return false;
    if (m_options->regex)
        return searchRegex(fd, first, scratch);
    return searchPlain(fd, first, scratch);
}

bool ContentTest::matchesDocument(const QString& path, const Scratch& scratch, bool* isDocument) const
{
    // The text is looked at part by part, each with the history before it, so
    // the reading ends at the first part that holds the content.
    bool found = false;
    qsizetype lastPart = 0;
    const auto foundFrom = [&](const QString& text, qsizetype from, bool complete) {
        if (!m_options->regex) {
            const qsizetype back = qMax<qsizetype>(0, m_options->content.size() - 1);
            return text.indexOf(m_options->content, qMax<qsizetype>(0, from - back), Qt::CaseSensitive) >= 0;
        }
        const QRegularExpressionMatch match =
            scratch.contentRe.match(text, qMax<qsizetype>(0, from - kRegexOverlap));
        // Until the text is complete, a match that reaches its last line feed
        // may rest on '$', which the text to come could still undo.
        return match.hasMatch() && (complete || match.capturedEnd() < text.size() - 1);
    };
    DocumentReading reading;
    reading.stop = m_stop;
    reading.found = [&](const QString& text, qsizetype partStart) {
        lastPart = partStart;
        found = foundFrom(text, partStart, false);
        return found;
    };
    QString text;
    *isDocument = documentText(path, &text, reading);
    if (!*isDocument || (*m_stop)())
        return false;
    return found || (m_options->regex && foundFrom(text, lastPart, true));
}

bool ContentTest::searchRegex(int fd, qint64 firstRead, const Scratch& scratch) const
{
    // The decoder keeps its state between chunks, so a character split by a
    // chunk boundary is decoded whole.
    QStringDecoder decoder(QStringConverter::Utf8);
    QString window;
    // The first chunk begins with the bytes already read for the head.
    QByteArray chunk(scratch.buffer.constData(), firstRead);
    bool atEnd = firstRead < kPlainRead;
    for (;;) {
        if (!atEnd) {
            const qsizetype had = chunk.size();
            chunk.resize(kRegexChunk);
            const qint64 read = readSome(fd, chunk.data() + had, kRegexChunk - had);
            if (read < 0)
                return false;
            chunk.truncate(had + read);
            atEnd = chunk.size() < kRegexChunk;
        }
        if (chunk.isEmpty())
            return false;
        window = window.right(kRegexOverlap) + decoder.decode(chunk);
        if (scratch.contentRe.match(window).hasMatch())
            return true;
        if (atEnd || (*m_stop)())
            return false;
        chunk.resize(0);
    }
}

bool ContentTest::searchPlain(int fd, qint64 firstRead, Scratch& scratch) const
{
    char* buffer = scratch.buffer.data();
    qsizetype filled = firstRead;
    // A read shorter than asked reached the end of the file.
    bool atEnd = firstRead < kPlainRead;
    if (filled == 0)
        return false;
    // Legacy office documents keep their text in UTF-16.
    const bool ole = !m_utf16.isEmpty() && filled > 7 && QByteArrayView(buffer, 8) == QByteArrayView(kOleSignature, 8);
    for (;;) {
        const QByteArrayView block(buffer, filled);
        if (containsBytes(block, m_utf8) || (ole && containsBytes(block, m_utf16)))
            return true;
        if (atEnd || (*m_stop)())
            return false;
        const qsizetype kept = qMin(m_carry, filled);
        std::memmove(buffer, buffer + filled - kept, size_t(kept));
        const qint64 read = readSome(fd, buffer + kept, kPlainRead);
        if (read <= 0)
            return false;
        atEnd = read < kPlainRead;
        filled = kept + read;
    }
}

} // namespace zv::Search
