#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zv::Search {

// Cuts the long runs of an XML stream that Qt's XML reader would hold whole,
// as one token, before giving it back: character data, CDATA sections and
// comments. Each run of more than kRun bytes is closed and opened again (an
// empty element between two pieces of text, "]]><![CDATA[", "--><!--"),
// which leaves the text the reader gives unchanged: the text of a document
// then comes a bounded piece at a time, whatever one of its runs holds.
// Only UTF-8 (or ASCII) streams are cut: a cut never falls inside a
// character or an entity reference. A stream in UTF-16 passes unchanged.
class TextRunSplitter
{
public:
    static constexpr qsizetype kRun = 65536;
    // The element that separates two pieces of character data.
    static constexpr char kBreak[] = "<zv-cut/>";

    // The next bytes of the stream, cut where a run grew too long.
    QByteArray feed(QByteArrayView bytes);

private:
    enum class State { Content, Open, Tag, Comment, CData };

    // Where a run may be cut before byte c, and with what.
    const char* cutBefore(unsigned char c) const;
    void step(unsigned char c);

    State m_state = State::Content;
    bool m_started = false;
    bool m_wide = false; // UTF-16: never cut
    qsizetype m_run = 0;
    // After '<', the start of the markup until its kind is known.
    QByteArray m_head;
    char m_quote = 0;
    bool m_inEntity = false;
    int m_entityLength = 0;
    unsigned char m_prev1 = 0;
    unsigned char m_prev2 = 0;
};

} // namespace zv::Search
