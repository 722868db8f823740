#pragma once

// A writer of small PDF documents for the tests of the search's readers.

#include "search/metadatabytes.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <utility>

namespace metadatabytes {

inline QByteArray streamObject(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " >>\nstream\n" + data + "\nendstream";
}

// Writes a PDF section by section: objects, then a classic table or a
// cross-reference stream for the objects of that section.
class PdfWriter
{
public:
    PdfWriter() : m_bytes("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n") {}

    qint64 object(int number, const QByteArray& body)
    {
        m_section.insert(number, m_bytes.size());
        m_bytes += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
        return m_section.value(number);
    }
    void raw(const QByteArray& bytes) { m_bytes += bytes; }

    // A classic table of this section's objects; free entries fill the gaps.
    qint64 table(const QByteArray& trailer, const QList<int>& free = {})
    {
        const qint64 at = m_bytes.size();
        const int last = m_section.isEmpty() ? 0 : m_section.lastKey();
        m_bytes += "xref\n0 " + QByteArray::number(last + 1) + "\n";
        for (int n = 0; n <= last; ++n) {
            if (m_section.contains(n) && !free.contains(n))
                m_bytes += QByteArray::number(m_section.value(n)).rightJustified(10, '0') + " 00000 n \n";
            else
                m_bytes += "0000000000 65535 f \n";
        }
        m_bytes += "trailer\n<< " + trailer + " >>\n";
        m_section.clear();
        return at;
    }

    // A cross-reference stream object (number n) for this section's objects and
    // the given objects held in object streams.
    qint64 xrefStream(int n, const QByteArray& dict, const QMap<int, std::pair<int, int>>& compressed = {})
    {
        const qint64 at = m_bytes.size();
        m_section.insert(n, at);
        QMap<int, QByteArray> rows;
        for (auto it = m_section.cbegin(); it != m_section.cend(); ++it)
            rows.insert(it.key(), QByteArray(1, '\1') + be32(it.value()) + be16(0));
        for (auto it = compressed.cbegin(); it != compressed.cend(); ++it)
            rows.insert(it.key(), QByteArray(1, '\2') + be32(it->first) + be16(it->second));
        QByteArray data, index;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            index += QByteArray::number(it.key()) + " 1 ";
            data += it.value();
        }
        const QByteArray packed = zlib(data);
        m_bytes += QByteArray::number(n) + " 0 obj\n"
                 + streamObject("/Type /XRef /W [1 4 2] /Index [" + index + "] /Filter /FlateDecode /Length "
                                    + QByteArray::number(packed.size()) + " " + dict,
                                packed)
                 + "\nendobj\n";
        m_section.clear();
        return at;
    }

    QByteArray finish(qint64 xref) const
    {
        return m_bytes + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QMap<int, qint64> m_section;
};

} // namespace metadatabytes
