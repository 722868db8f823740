// Fuzz target: the ZIP reader and the text of office and e-book documents, as
// the content search reads them, plus every entry of whatever archive comes in
// and the bare inflate.
#include "search/searchengine.h"
#include "search/zip.h"

#include "fuzzinput.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::instance().path(data, size);
    QString text;
    zv::Search::documentText(path, &text);

    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const zv::Search::Zip zip(file);
        // Within a budget, as one entry may be named many times: the volume is
        // the document reader's to try, this loop only the odd entries.
        int read = 0;
        qint64 budget = 1 << 20;
        for (auto it = zip.entries().cbegin(); it != zip.entries().cend() && read < 64 && budget > 0; ++it, ++read)
            budget -= zip.data(it.key(), budget).size();
    }

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    zv::Search::inflateData(bytes, size % 2 == 0, 1 << 20);
    return 0;
}
