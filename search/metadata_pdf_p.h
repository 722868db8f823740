#pragma once

#include "search/metadata_p.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

#include <utility>

namespace zv::Search {

// A minimal read-only PDF reader: locates objects through the cross-reference
// data (tables, streams, hybrids, incremental updates, object streams),
// follows references and inflates streams, all on raw PDF text, with every walk
// bounded. It never builds a parse tree and never decrypts. One reader serves
// one call of the metadata search.
class Pdf
{
public:
    struct Object
    {
        QByteArray dict;          // the text between "obj" and "stream" (or "endobj")
        qint64 streamOffset = -1; // where the stream data starts in the file
    };
    using Entry = std::pair<QByteArray, QByteArray>;

    // `stop`, when set, is polled between cross-reference sections: once it
    // answers true the walk ends.
    explicit Pdf(QFile& file, const std::function<bool()>* stop = nullptr) : m_file(file), m_stop(stop) {}

    // The information dictionary and the XMP metadata of the document.
    void read(Collector& out);

    // Tools on raw PDF text.
    static bool isWhite(char c) { return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isDelimiter(char c);
    static qint64 firstInt(const QByteArray& text);
    static QByteArray plainWord(const QByteArray& text, qint64& pos);
    static QByteArray token(const QByteArray& text, qint64& pos);
    static QList<Entry> entries(const QByteArray& dict);
    static QByteArray value(const QByteArray& dict, const QByteArray& name);

    // Reading the file.
    void loadXref(qint64 offset, int level);
    Object object(int number);
    QByteArray resolve(const QByteArray& value);
    QByteArray streamData(const Object& object);
    const QByteArray& trailer() const { return m_trailer; }
    // Cross-reference sections read so far, and the bytes read for them.
    int sectionsRead() const { return m_visited.size(); }
    qint64 xrefBytesRead() const { return m_xrefBytes; }

private:
    struct ObjectStream
    {
        int number = -1;
        int depth = -1; // what a stream decodes to can depend on the nesting
        QByteArray data;
        qint64 count = -1; // N
        qint64 first = -1; // First
        QList<qint64> offsets; // of the objects from First, in header order
    };

    void loadXrefTable(qint64 offset, int level);
    void loadXrefStream(qint64 offset, int level);
    Object objectAt(qint64 offset);
    Object objectInStream(int stream, qint64 index);
    const ObjectStream& objectStream(int number);
    bool known(qint64 number) const;
    bool stopped() const { return m_stop && *m_stop && (*m_stop)(); }
    void scanObjects();

    QFile& m_file;
    const std::function<bool()>* m_stop;
    QHash<int, qint64> m_offsets;
    QHash<int, std::pair<int, int>> m_compressed; // object stream and index in it
    QByteArray m_trailer;
    QSet<qint64> m_visited;
    int m_depth = 0;
    // The object stream decoded last: the objects a reader asks for tend to
    // share one, and decoding it again for each would multiply the work.
    ObjectStream m_lastStream;
    qint64 m_streamBytes = 0; // decoded so far
    qint64 m_xrefBytes = 0;   // read at classic cross-reference sections
};

} // namespace zv::Search
