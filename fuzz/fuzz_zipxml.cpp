// Fuzz target: the metadata of ZIP-based documents through the metadata
// search's entry point, and the XML metadata reader on its own (XML inside an
// archive is mostly compressed, out of a mutator's reach).
#include "search/metadata.h"
#include "search/metadata_p.h"

#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (startsWith(data, size, "PK\3\4", 4)) {
        zv::Search::metadataText(FuzzInput::instance().path(data, size));
        return 0;
    }
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    zv::Search::Collector whole, scoped;
    zv::Search::parseXml(xml, whole, {});
    zv::Search::parseXml(xml, scoped, u"metadata");
    return 0;
}
