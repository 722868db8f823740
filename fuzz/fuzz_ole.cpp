// Fuzz target: the OLE compound file reader, through the metadata search's own entry point.
#include "search/metadata.h"

#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs of other formats belong to other targets: keep them out of this corpus.
    if (!(startsWith(data, size, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8)))
        return -1;
    zv::Search::metadataText(FuzzInput::instance().path(data, size));
    return 0;
}
