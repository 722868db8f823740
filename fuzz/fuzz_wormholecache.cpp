// Fuzz target: the reader of the Farseek index cache file. An input that
// starts with the file's magic is a whole file; any other is taken for the
// body and wrapped in a valid header and stream first, since changed bytes
// of a compressed stream seldom get past its checksum to the body's reader.
// Whatever the reader accepts must be an index the program can walk safely.
#include "farseek/wormhole.h"

#include "fuzzinput.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray file;
    if (startsWith(data, size, "ZLVW", 4)) {
        file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    } else {
        file = QByteArray("ZLVW\0\0\0\2", 8)
               + qCompress(reinterpret_cast<const uchar*>(data), qsizetype(size), 1);
    }
    const std::optional<zv::wormhole::Index> index = zv::wormhole::load(
        FuzzInput::instance().path(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size())));
    if (!index)
        return 0;
    // Every folder but the first hangs below an earlier one, and the
    // subfolder lists agree with the parents.
    qsizetype listed = 0;
    for (qsizetype i = 0; i < index->dirs.size(); ++i) {
        const zv::wormhole::Dir& dir = index->dirs.at(i);
        if (i == 0 ? dir.parent >= 0 : (dir.parent < 0 || dir.parent >= i))
            abort();
        for (const int child : dir.children) {
            if (child <= i || child >= index->dirs.size() || index->dirs.at(child).parent != i)
                abort();
        }
        listed += dir.children.size();
    }
    if (!index->dirs.isEmpty() && listed != index->dirs.size() - 1)
        abort();
    return 0;
}
