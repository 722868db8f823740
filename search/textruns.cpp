#include "search/textruns.h"

namespace zv::Search {

namespace {

// An entity reference is a short name between '&' and ';'; past this many
// bytes the '&' began none, and the reader has already failed on it.
constexpr int kLongestEntity = 32;

bool startsCharacter(unsigned char c)
{
    return (c & 0xC0) != 0x80;
}

} // namespace

QByteArray TextRunSplitter::feed(QByteArrayView bytes)
{
    if (!m_started && !bytes.isEmpty()) {
        m_started = true;
        // A byte-order mark, or a zero byte among the first: UTF-16 or wider,
        // which one ASCII byte put in would ruin.
        const QByteArrayView head = bytes.first(qMin<qsizetype>(bytes.size(), 4));
        m_wide = head.startsWith("\xfe\xff") || head.startsWith("\xff\xfe") || head.indexOf('\0') >= 0;
    }
    if (m_wide)
        return bytes.toByteArray();
    QByteArray out;
    out.reserve(bytes.size() + 64);
    qsizetype from = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (m_run >= kRun) {
            if (const char* cut = cutBefore(c)) {
                out.append(bytes.sliced(from, i - from));
                out.append(cut);
                from = i;
                m_run = 0;
            }
        }
        step(c);
    }
    out.append(bytes.sliced(from));
    return out;
}

const char* TextRunSplitter::cutBefore(unsigned char c) const
{
    // A line break written as CR LF is one break to the reader; with a cut
    // between them it would be two.
    if (!startsCharacter(c) || (c == '\n' && m_prev1 == '\r'))
        return nullptr;
    switch (m_state) {
    case State::Content:
        return !m_inEntity && c != '<' ? kBreak : nullptr;
    case State::Comment:
        // "--" may not stand inside a comment, nor '-' end one.
        return c != '-' && m_prev1 != '-' ? "--><!--" : nullptr;
    case State::CData:
        return c != ']' && m_prev1 != ']' ? "]]><![CDATA[" : nullptr;
    case State::Open:
    case State::Tag:
        break;
    }
    return nullptr;
}

void TextRunSplitter::step(unsigned char c)
{
    switch (m_state) {
    case State::Content:
        if (c == '<') {
            m_state = State::Open;
            m_head.clear();
            m_inEntity = false;
            break;
        }
        ++m_run;
        if (c == '&') {
            m_inEntity = true;
            m_entityLength = 0;
        } else if (m_inEntity && (c == ';' || ++m_entityLength > kLongestEntity)) {
            m_inEntity = false;
        }
        break;
    case State::Open:
        m_head.append(char(c));
        if (m_head == "!--") {
            m_state = State::Comment;
        } else if (m_head == "![CDATA[") {
            m_state = State::CData;
        } else if (!QByteArrayView("!--").startsWith(m_head) && !QByteArrayView("![CDATA[").startsWith(m_head)) {
            m_state = State::Tag;
            m_quote = 0;
            m_run = 0;
            step(c);
            return;
        }
        m_run = 0;
        break;
    case State::Tag:
        // Quotes only stand around attribute values, which may hold '>'.
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = char(c);
        } else if (c == '>') {
            m_state = State::Content;
            m_run = 0;
        }
        break;
    case State::Comment:
    case State::CData: {
        const unsigned char closer = m_state == State::Comment ? '-' : ']';
        if (c == '>' && m_prev1 == closer && m_prev2 == closer) {
            m_state = State::Content;
            m_run = 0;
        } else {
            ++m_run;
        }
        break;
    }
    }
    m_prev2 = m_prev1;
    m_prev1 = c;
}

} // namespace zv::Search
