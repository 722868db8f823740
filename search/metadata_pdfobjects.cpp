// The object layer of the PDF reader: tokens and dictionaries of raw PDF text,
// cross-reference tables and streams, objects in the file and in object
// streams, references and stream data.
#include "search/metadata_pdf_p.h"
#include "search/zip.h"

#include <QFile>

#include <cstdlib>
#include <limits>

namespace zv::Search {

namespace {

// Each followed link adds one level, so a chain reaches levels 0 to 16 and loadXref ignores
// anything deeper.
constexpr int kXrefLevels = 17;
// One budget for the whole walk, whatever shape its links take: a table that
// names both an XRefStm and a Prev makes the sections a binary tree, which
// the level bound alone lets grow to 131071 sections of a megabyte each.
constexpr int kXrefSections = 64;
// Counts the bytes that loadXrefTable reads over all classic sections; cross-reference streams are
// charged to kStreamBudget instead.
constexpr qint64 kXrefBudget = 4 * 16777216;
constexpr qint64 kXrefRead = 1048576;
constexpr qint64 kXrefEntries = 10000000;
// The widest row a cross-reference stream may declare, as the sum of its three W widths.
constexpr int kRowBytes = 32;
// objectAt looks for an object's dictionary within this many bytes of its offset. The stream data
// behind it is read separately, so a large stream does not need a larger value.
constexpr qint64 kObjectRead = 262144;
constexpr qint64 kEndstreamSearch = 4194304;
constexpr qint64 kColumns = 4096;
constexpr int kStreamDepth = 4;
constexpr int kReferenceDepth = 4;
// The highest object number that resolve follows, 2^24 - 1. Both cross-reference loaders drop
// higher numbers too, which also keeps the casts to int in the lookups exact.
constexpr qint64 kLastObject = 16777215;
constexpr int kDictionaryEntries = 4096;
// firstInt stops adding digits once its value reaches 2^50. The last step starts below that, so a
// result stays under 2^54 and callers can add such numbers without overflowing a qint64.
constexpr qint64 kIntLimit = qint64(1) << 50;
// Stream bytes one document may have decoded in all: a handful of full-size
// streams, far beyond what its metadata needs.
constexpr qint64 kStreamBudget = 4 * kMaxRead;

qint64 skipWhite(const QByteArray& text, qint64 pos)
{
    while (pos < text.size() && Pdf::isWhite(text.at(pos)))
        ++pos;
    return pos;
}

// Text that is all white space gives an empty result, because start then already stands at the
// end.
QByteArray trimmedWhite(const QByteArray& text)
{
    qint64 start = skipWhite(text, 0);
    qint64 end = text.size();
    while (end > start && Pdf::isWhite(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// The end of the literal string that starts at pos (behind its closing
// parenthesis, or the end of the text).
qint64 literalEnd(const QByteArray& text, qint64 pos)
{
    // The text at pos must be the opening parenthesis. Balanced inner parentheses belong to the
    // string, and a backslash hides the next byte from the count: "(a(b)c)" ends at 7 and "(a\)b)"
    // at 6.
    int depth = 0;
    for (qint64 i = pos; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            ++i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The end of the dictionary ("<<" ... ">>") or array ("[" ... "]") at pos.
qint64 nestedEnd(const QByteArray& text, qint64 pos, bool dictionary)
{
    // Only the bracket kind asked for is counted, while literal strings are jumped over whole, so
    // a bracket inside one cannot close anything. For "<</K<AB>>>" the hex string is passed first
    // and the result is 10; pairing the first two closing brackets would give 9.
    int depth = 0;
    qint64 i = pos;
    while (i < text.size()) {
        const char c = text.at(i);
        if (c == '(') {
            i = literalEnd(text, i);
        } else if (dictionary && c == '<' && i + 1 < text.size() && text.at(i + 1) == '<') {
            ++depth;
            i += 2;
        } else if (dictionary && c == '>' && i + 1 < text.size() && text.at(i + 1) == '>') {
            i += 2;
            if (--depth == 0)
                return i;
        } else if (dictionary && c == '<') {
            // A hex string: its closing bracket must not count towards a ">>".
            const qint64 close = text.indexOf('>', i + 1);
            i = close < 0 ? text.size() : close + 1;
        } else if (!dictionary && (c == '[' || c == ']')) {
            ++i;
            depth += c == '[' ? 1 : -1;
            if (depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return text.size();
}

// The three widths or the subsection numbers of a cross-reference stream: the
// numbers of an array value, read as plain words.
QList<qint64> arrayNumbers(const QByteArray& array, int most)
{
    // The loop ends at the closing bracket, since plainWord returns nothing at a delimiter. A word
    // that is not a number is kept as -1, which the callers reject as a width and treat as an
    // empty subsection as a count.
    QList<qint64> numbers;
    const qint64 bracket = array.indexOf('[');
    qint64 pos = bracket < 0 ? 0 : bracket + 1;
    while (numbers.size() < most) {
        const QByteArray word = Pdf::plainWord(array, pos);
        if (word.isEmpty())
            break;
        numbers.append(Pdf::firstInt(word));
    }
    return numbers;
}

// The caller must ensure that pos + width lies inside data. A width of 0 gives 0, and with more
// than 8 bytes the leading ones are shifted out.
quint64 bigEndian(const QByteArray& data, qint64 pos, int width)
{
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | uchar(data.at(pos + i));
    return value;
}

// Undoes the PNG row filters: each row is one filter byte followed by columns bytes, and an
// incomplete last row is dropped. The row above the first counts as zeros. With 2 columns, the row
// 2 1 1 below a decoded 5 6 becomes 6 7.
QByteArray unpredict(const QByteArray& data, qint64 columns)
{
    QByteArray result;
    QByteArray previous(columns, '\0');
    QByteArray row(columns, '\0');
    const qint64 stride = columns + 1;
    for (qint64 at = 0; at + stride <= data.size(); at += stride) {
        const int filter = uchar(data.at(at));
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + at + 1;
        const auto* up = reinterpret_cast<const uchar*>(previous.constData());
        auto* out = reinterpret_cast<uchar*>(row.data());
        for (qint64 x = 0; x < columns; ++x) {
            // a is the byte to the left, b the one above and c the one above left, all already
            // decoded. That is why the columns must be walked from left to right.
            const int a = x > 0 ? out[x - 1] : 0;
            const int b = up[x];
            const int c = x > 0 ? up[x - 1] : 0;
            int predicted = 0;
            switch (filter) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: {
                // The Paeth filter picks the neighbour closest to a + b - c, with ties going to a,
                // then b. For a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2
                // and 6, and b is taken.
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default: break;
            }
            out[x] = uchar(in[x] + predicted);
        }
        result += row;
        // The decoded row becomes the one above for the next round; the other buffer is
        // overwritten completely.
        std::swap(previous, row);
    }
    return result;
}

} // namespace

bool Pdf::isDelimiter(char c)
{
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']':
    case '{': case '}': case '/': case '%':
        return true;
    default:
        return false;
    }
}

// Returns -1 when the text does not start with a digit after white space, which also covers empty
// text and signed numbers. Reading stops at the first non-digit, so "12 0 R" gives 12, the object
// number of the reference.
qint64 Pdf::firstInt(const QByteArray& text)
{
    qint64 pos = skipWhite(text, 0);
    if (pos >= text.size() || !isDigit(text.at(pos)))
        return -1;
    qint64 value = 0;
    for (; pos < text.size() && isDigit(text.at(pos)) && value < kIntLimit; ++pos)
        value = value * 10 + (text.at(pos) - '0');
    return value;
}

// Returns an empty word at a delimiter or at the end and leaves pos there. Loops over words must
// therefore stop on an empty word, or they would not advance.
QByteArray Pdf::plainWord(const QByteArray& text, qint64& pos)
{
    pos = skipWhite(text, qMax<qint64>(pos, 0));
    const qint64 start = pos;
    while (pos < text.size() && !isWhite(text.at(pos)) && !isDelimiter(text.at(pos)))
        ++pos;
    return text.mid(start, pos - start);
}

// Returns the next token as raw text and moves pos behind it; empty only at the end of the text.
// Strings, arrays and dictionaries come back whole, so a caller can step over a value without
// knowing its kind.
QByteArray Pdf::token(const QByteArray& text, qint64& pos)
{
    pos = qMax<qint64>(pos, 0);
    // A comment may be followed by white space and further comments, so both are skipped in turn
    // until neither is left.
    for (;;) {
        pos = skipWhite(text, pos);
        if (pos >= text.size() || text.at(pos) != '%')
            break;
        while (pos < text.size() && text.at(pos) != '\n' && text.at(pos) != '\r')
            ++pos;
    }
    if (pos >= text.size())
        return {};
    const qint64 start = pos;
    const char c = text.at(pos);
    if (c == '(') {
        pos = literalEnd(text, pos);
    } else if (c == '<' && pos + 1 < text.size() && text.at(pos + 1) == '<') {
        pos = nestedEnd(text, pos, true);
    } else if (c == '<') {
        const qint64 close = text.indexOf('>', pos + 1);
        pos = close < 0 ? text.size() : close + 1;
    } else if (c == '[') {
        pos = nestedEnd(text, pos, false);
    } else {
        ++pos;
        while (pos < text.size() && !isWhite(text.at(pos)) && !isDelimiter(text.at(pos)))
            ++pos;
        if (c != '/') {
            // An indirect reference such as 12 0 R is one token.
            qint64 ahead = pos;
            // The lookahead works on a copy of the position, so a plain number followed by
            // something else is returned alone. In "/Length 12 0 R /N 3" the value is "12 0 R";
            // splitting it would make entries take "0" for a key and stop.
            const QByteArray generation = plainWord(text, ahead);
            if (firstInt(generation) >= 0 && plainWord(text, ahead) == "R")
                pos = ahead;
        }
    }
    return text.mid(start, pos - start);
}

// Reads the first dictionary in the text, skipping whatever precedes it, into names without their
// slash and raw values. A nested dictionary is a single value, so its keys do not appear here.
// Anything that is not a name where a key is due, the closing brackets included, ends the list.
QList<Pdf::Entry> Pdf::entries(const QByteArray& dict)
{
    QList<Entry> result;
    const qint64 open = dict.indexOf("<<");
    if (open < 0)
        return result;
    qint64 pos = open + 2;
    for (int i = 0; i < kDictionaryEntries; ++i) {
        const QByteArray key = token(dict, pos);
        if (key.isEmpty() || key.startsWith(">>") || !key.startsWith('/'))
            break;
        const QByteArray value = token(dict, pos);
        if (value.isEmpty())
            break;
        result.append({key.mid(1), value});
    }
    return result;
}

// The first entry wins when a name is repeated, and a missing name gives an empty value.
// References are returned as written; pass the result to resolve to follow them.
QByteArray Pdf::value(const QByteArray& dict, const QByteArray& name)
{
    const QList<Entry> all = entries(dict);
    for (const Entry& entry : all) {
        if (entry.first == name)
            return entry.second;
    }
    return {};
}

// Follows one reference and returns the trimmed text of the object; any other value comes back
// unchanged. An object that is itself a reference is not followed further.
QByteArray Pdf::resolve(const QByteArray& value)
{
    if (!value.endsWith('R') || m_depth > kReferenceDepth)
        return value;
    const qint64 number = firstInt(value);
    if (number < 1 || number > kLastObject)
        return value;
    // m_depth is raised only during the lookup. Fetching an object from an object stream can need
    // a Length that is itself a reference, possibly into the same stream, and this count is what
    // ends such a circle.
    ++m_depth;
    const Object found = object(int(number));
    --m_depth;
    return trimmedWhite(found.dict);
}

// An unknown number gives an empty object without a stream. Objects in object streams are refused
// from depth 4 on, while those located directly in the file need no nested decoding and are still
// read.
Pdf::Object Pdf::object(int number)
{
    const auto at = m_offsets.constFind(number);
    if (at != m_offsets.cend())
        return objectAt(*at);
    const auto inStream = m_compressed.constFind(number);
    if (inStream != m_compressed.cend() && m_depth < kStreamDepth)
        return objectInStream(inStream->first, inStream->second);
    return {};
}

Pdf::Object Pdf::objectAt(qint64 offset)
{
    const QByteArray bytes = readAt(m_file, offset, kObjectRead);
    const qint64 a = bytes.indexOf("obj");
    if (a < 0)
        return {};
    const qint64 e = bytes.indexOf("endobj", a);
    const qint64 s = bytes.indexOf("stream", a + 3);
    // The dictionary is followed by a stream only if that keyword comes before "endobj". The bytes
    // before it are checked so that the tail of "endstream" does not count as a start.
    if (s >= 0 && (e < 0 || s < e) && !(s >= 3 && bytes.mid(s - 3, 3) == "end")) {
        // Stream data begins after the line end that follows the keyword, which may be one or two
        // bytes. With the keyword at 40 in an object read from 1000 and a CR LF behind it,
        // streamOffset is 1048.
        qint64 data = s + 6;
        if (bytes.mid(data, 2) == "\r\n")
            data += 2;
        else if (data < bytes.size() && (bytes.at(data) == '\n' || bytes.at(data) == '\r'))
            data += 1;
        return {bytes.mid(a + 3, s - a - 3), offset + data};
    }
    return {bytes.mid(a + 3, e < 0 ? -1 : e - a - 3), -1};
}

const Pdf::ObjectStream& Pdf::objectStream(int number)
{
    // The returned reference points at the single cached stream, so it holds only until another
    // stream is loaded.
    if (m_lastStream.number == number && m_lastStream.depth == m_depth)
        return m_lastStream;
    ++m_depth;
    const Object stream = object(number);
    --m_depth;
    m_lastStream = {number, m_depth, streamData(stream), firstInt(value(stream.dict, "N")),
                    firstInt(value(stream.dict, "First")), {}};
    // The header: pairs of an object number and an offset from First, read
    // once, as one document may ask for thousands of objects of one stream.
    qint64 pos = 0;
    // One pair beyond N is tried, since its offset can mark the end of the last object. Reading
    // stops once a pair reaches past First, where the header ends and the objects begin.
    for (qint64 pair = 0; pair <= m_lastStream.count; ++pair) {
        const QByteArray objectNumber = plainWord(m_lastStream.data, pos);
        const QByteArray offset = plainWord(m_lastStream.data, pos);
        if (objectNumber.isEmpty() || offset.isEmpty() || pos > m_lastStream.first)
            break;
        m_lastStream.offsets.append(firstInt(offset));
    }
    return m_lastStream;
}

Pdf::Object Pdf::objectInStream(int number, qint64 index)
{
    const ObjectStream& stream = objectStream(number);
    if (index < 0 || index >= stream.count || stream.first < 0)
        return {};
    // An object runs to the offset of the next one, or to the end of the data if there is no
    // larger one. With the header "11 0 12 45 " and First 11, index 0 is the 45 bytes from 11 and
    // index 1 everything from 56.
    const qint64 start = stream.offsets.value(index, -1);
    const qint64 end = stream.offsets.value(index + 1, -1);
    if (start < 0)
        return {};
    return {stream.data.mid(stream.first + start, start < end ? end - start : -1), -1};
}

QByteArray Pdf::streamData(const Object& object)
{
    // Without a budget, references that alternate between two object streams
    // which inflate to 16 MiB each would decode them again for every reference.
    if (object.streamOffset < 0 || m_streamBytes >= kStreamBudget)
        return {};
    // Length may be a reference. If it is missing, cannot be resolved or is out of range, the data
    // is taken up to the "endstream" keyword instead.
    qint64 length = firstInt(resolve(value(object.dict, "Length")));
    QByteArray data;
    if (length < 1 || length > kMaxRead) {
        data = readAt(m_file, object.streamOffset, kEndstreamSearch);
        const qint64 end = data.indexOf("endstream");
        if (end <= 0)
            return {};
        data.truncate(end);
    } else {
        data = readAt(m_file, object.streamOffset, length);
    }
    const QByteArray filter = value(object.dict, "Filter");
    if (!filter.isEmpty()) {
        // Only a lone FlateDecode filter is decoded, named directly or as exactly
        // "[/FlateDecode]". Other filters give no data, so callers do not parse bytes that are
        // still encoded.
        if ((filter.contains("FlateDecode") && !filter.contains('[')) || filter == "[/FlateDecode]")
            data = inflateData(data, false, qMin(kMaxRead, kStreamBudget - m_streamBytes));
        else
            return {};
    }
    m_streamBytes += data.size();
    const QByteArray parameters = value(object.dict, "DecodeParms");
    // Predictors from 10 on are the PNG ones, where each row carries its own filter byte. Without
    // Columns firstInt gives -1, which becomes the default width of 1.
    if (firstInt(value(parameters, "Predictor")) > 9) {
        const qint64 columns = firstInt(value(parameters, "Columns"));
        if (columns > kColumns)
            return {};
        data = unpredict(data, qMax<qint64>(columns, 1));
    }
    return data;
}

// Sections are loaded from the newest to the oldest, so the loaders skip numbers already known and
// the latest entry for an object stays in force. The number must be at most kLastObject.
bool Pdf::known(qint64 number) const
{
    return m_offsets.contains(int(number)) || m_compressed.contains(int(number));
}

// Follows the chain of sections from offset. A missing Prev arrives as -1 and ends it, and the
// visited offsets stop sections that point back at each other.
void Pdf::loadXref(qint64 offset, int level)
{
    if (offset < 0 || level >= kXrefLevels || m_visited.contains(offset) || m_visited.size() >= kXrefSections
        || stopped())
        return;
    m_visited.insert(offset);
    if (trimmedWhite(readAt(m_file, offset, 64)).startsWith("xref"))
        loadXrefTable(offset, level);
    else
        loadXrefStream(offset, level);
}

void Pdf::loadXrefTable(qint64 offset, int level)
{
    const auto readSection = [&](qint64 length) {
        // Once the budget is spent the length is 0 and readAt returns nothing, so no trailer is
        // found and the section is dropped.
        const QByteArray read = readAt(m_file, offset, qMin(length, kXrefBudget - m_xrefBytes));
        m_xrefBytes += read.size();
        return read;
    };
    // Most tables fit the short first read. Only when it holds no trailer is the section read
    // again with the larger limit, and both reads count towards the budget.
    QByteArray bytes = readSection(kXrefRead);
    qint64 trailerAt = bytes.indexOf("trailer");
    if (trailerAt < 0) {
        bytes = readSection(kMaxRead);
        trailerAt = bytes.indexOf("trailer");
        if (trailerAt < 0)
            return;
    }
    qint64 pos = bytes.indexOf("xref") + 4;
    while (pos < trailerAt) {
        const qint64 first = firstInt(plainWord(bytes, pos));
        const qint64 count = firstInt(plainWord(bytes, pos));
        if (first < 0 || count > kXrefEntries)
            break;
        pos = skipWhite(bytes, pos);
        // Entries are 20 bytes wide: a 10-digit offset, a space, a 5-digit generation, a space and
        // the type at index 17. The subsection "5 2" thus describes objects 5 and 6 in its next 40
        // bytes.
        for (qint64 k = 0; k < count && pos + 17 < trailerAt; ++k, pos += 20) {
            // Object numbers beyond what a reference can name are never asked for.
            const qint64 number = first + k;
            if (bytes.at(pos + 17) == 'n' && number <= kLastObject && !known(number))
                m_offsets.insert(int(number), firstInt(bytes.mid(pos, 10)));
        }
        pos = skipWhite(bytes, pos);
    }
    const QByteArray trailerText = bytes.mid(trailerAt + 7);
    // The first section loaded is the newest, so its trailer is kept and older ones serve only for
    // their links.
    if (m_trailer.isEmpty())
        m_trailer = trailerText;
    // The entries of a hybrid file's stream must be loaded before those of Prev, as they belong to
    // this newer section and the first entry for a number wins.
    const qint64 stream = firstInt(value(trailerText, "XRefStm"));
    if (stream > 0)
        loadXref(stream, level + 1);
    loadXref(firstInt(value(trailerText, "Prev")), level + 1);
}

void Pdf::loadXrefStream(qint64 offset, int level)
{
    // The section is read by its offset, because its object number need not be known yet.
    const Object stream = objectAt(offset);
    if (!value(stream.dict, "Type").contains("XRef"))
        return;
    if (m_trailer.isEmpty())
        m_trailer = stream.dict;
    const QByteArray data = streamData(stream);
    const QList<qint64> widths = arrayNumbers(value(stream.dict, "W"), 3);
    if (widths.size() < 3)
        return;
    const qint64 w1 = widths[0], w2 = widths[1], w3 = widths[2];
    // A sum of 0 would divide by zero below, and the upper bound keeps a row within kRowBytes.
    if (w1 < 0 || w2 < 0 || w3 < 0 || w1 + w2 + w3 == 0 || w1 + w2 + w3 > kRowBytes)
        return;
    const qint64 rowSize = w1 + w2 + w3;
    QList<qint64> sections = arrayNumbers(value(stream.dict, "Index"), std::numeric_limits<int>::max());
    // Without an Index there is a single subsection, from object 0 up to Size.
    if (sections.isEmpty())
        sections = {0, firstInt(value(stream.dict, "Size"))};
    // Rows follow one another across the subsections until one does not fit.
    const qint64 rows = data.size() / rowSize;
    // A real document locates far fewer objects than it has bytes: rows beyond
    // that come from a small stream inflated to 16 MiB of rows, which would take
    // gigabytes of entries across a chain of sections.
    const qint64 most = m_file.size();
    qint64 row = 0;
    for (qsizetype s = 0; s + 1 < sections.size() && row < rows; s += 2) {
        const qint64 first = sections[s], count = sections[s + 1];
        // The row advances even for entries that are skipped, since rows are matched to numbers by
        // position. A huge count is harmless to the loop, which ends with the rows.
        for (qint64 k = 0; k < count && row < rows; ++k, ++row) {
            if (m_offsets.size() + m_compressed.size() >= most)
                return;
            const qint64 at = row * rowSize;
            // A first width of 0 means that every row is of type 1. With widths 1 2 1, the row 01
            // 03 E8 00 puts an object at offset 1000, and 02 00 0C 05 names index 5 of object
            // stream 12.
            const quint64 type = w1 == 0 ? 1 : bigEndian(data, at, int(w1));
            const quint64 field2 = bigEndian(data, at + w1, int(w2));
            const quint64 field3 = bigEndian(data, at + w1 + w2, int(w3));
            const qint64 number = first + k;
            // Object numbers beyond what a reference can name are never asked for.
            if (number < 0 || number > kLastObject || known(number))
                continue;
            if (type == 1)
                m_offsets.insert(int(number), qint64(field2));
            else if (type == 2)
                m_compressed.insert(int(number), {int(field2), int(field3)});
        }
    }
    loadXref(firstInt(value(stream.dict, "Prev")), level + 1);
}

} // namespace zv::Search
