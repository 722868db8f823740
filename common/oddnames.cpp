/*
 * Turns the bytes of a file name into a QString key and back without losing any, even where they
 * are not valid text. nameKey tries the platform's decoding first and escapes single bytes only
 * when that fails; nameOfKey undoes the escapes, and shownName goes through it to get a readable
 * name. Both directions depend on the same escape base and on isEscape, so they must change
 * together.
 */
#include "common/oddnames.h"

#include "common/messages.h"
#include "common/textdirection.h"

#include <QCoreApplication>
#include <QFile>

namespace zv {

namespace {

// Bytes below 0x80 always count as valid sequences, so escapes fall between U+DC80 and U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// A low surrogate right after a high one is the second half of a real character, such as an emoji,
// and must not be read as an escaped byte.
bool isEscape(QChar c, QChar before)
{
    return c.isLowSurrogate() && !before.isHighSurrogate();
}

// The length of the valid UTF-8 sequence that starts raw at `at`, or 0: no
// overlong forms, no encoded surrogates, nothing above U+10FFFF.
qsizetype sequenceAt(QByteArrayView raw, qsizetype at)
{
    // Past the end this yields 0, which no continuation range admits, so a sequence cut short is
    // refused without a length check.
    const auto byte = [&raw](qsizetype i) { return i < raw.size() ? uchar(raw.at(i)) : 0; };
    const auto follows = [&byte](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 80 80 would be overlong and ED A0 80 would encode the surrogate U+D800, so these two
        // leads narrow the second byte's range.
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
        const uchar high = lead == 0xED ? 0x9F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uchar low = lead == 0xF0 ? 0x90 : 0x80;
        const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

QString nameKey(QByteArrayView raw)
{
    const QString decoded = QFile::decodeName(raw.toByteArray());
    // Decoding puts U+FFFD in place of a bad byte, and that encodes to other bytes; only a name
    // that survives the round trip is keyed by its text.
    if (QFile::encodeName(decoded) == raw)
        return decoded;
    QString key;
    key.reserve(raw.size());
    for (qsizetype at = 0; at < raw.size();) {
        const qsizetype length = sequenceAt(raw, at);
        if (length == 0) {
            // In "caf\xe9" the last byte has no continuation, so it becomes U+DCE9; nameOfKey
            // subtracts the base and gets E9 back.
            key += QChar(char16_t(kEscapeBase + uchar(raw.at(at))));
            ++at;
        } else {
            key += QString::fromUtf8(raw.sliced(at, length));
            at += length;
        }
    }
    return key;
}

QByteArray nameOfKey(QStringView key)
{
    QByteArray raw;
    raw.reserve(key.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < key.size(); ++at) {
        if (!isEscape(key.at(at), at > 0 ? key.at(at - 1) : QChar()))
            continue;
        // The text between two escapes is encoded as one run, which keeps surrogate pairs whole.
        raw += key.sliced(start, at - start).toUtf8();
        raw += char(key.at(at).unicode() - kEscapeBase);
        start = at + 1;
    }
    return raw + key.sliced(start).toUtf8();
}

QString shownName(const QString& key)
{
    for (qsizetype at = 0; at < key.size(); ++at) {
        if (isEscape(key.at(at), at > 0 ? key.at(at - 1) : QChar()))
            return QFile::decodeName(nameOfKey(key));
    }
    return key;
}

void refuseNotText(QWidget* parent, const QString& title, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown.append(isolatedName(shownName(name)));
    // The controller's words, where the message was first given.
    Messages::warning(parent, title,
                      QCoreApplication::translate("zv::Controller",
                                                  "El nombre de estos elementos no es texto válido, y el "
                                                  "programa no puede actuar sobre ellos sin arriesgarse a "
                                                  "tocar otro archivo: %1\nCámbieles el nombre con una "
                                                  "herramienta que trabaje con los bytes del nombre, como "
                                                  "una terminal.")
                          .arg(shown.join(QLatin1String(", "))));
}

} // namespace zv
