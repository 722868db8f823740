#pragma once

#include "search/metadata_p.h"

#include <QHash>
#include <QList>
#include <QSet>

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

    explicit Pdf(QFile& file) : m_file(file) {}

    // The information dictionary and the XMP metadata of the document.
    void read(Collector& out);

    // Tools on raw PDF text.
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

private:
    void loadXrefTable(qint64 offset, int level);
    void loadXrefStream(qint64 offset, int level);
    Object objectInStream(int stream, int index);
    void scanObjects();

    QFile& m_file;
    QHash<int, qint64> m_offsets;
    QHash<int, std::pair<int, int>> m_compressed; // object stream and index in it
    QByteArray m_trailer;
    QSet<qint64> m_visited;
    int m_depth = 0;
};

} // namespace zv::Search
