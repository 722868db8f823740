// Fuzz target: the image readers (JPEG, PNG, TIFF, WebP), through the metadata search's own entry point.
#include "search/metadata.h"

#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs of other formats belong to other targets: keep them out of this corpus.
    if (!(startsWith(data, size, "\xff\xd8\xff", 3) || startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)
          || startsWith(data, size, "II*\0", 4) || startsWith(data, size, "MM\0*", 4)
          || (startsWith(data, size, "RIFF", 4) && size >= 12 && memcmp(data + 8, "WEBP", 4) == 0)))
        return -1;
    zv::Search::metadataText(FuzzInput::instance().path(data, size));
    return 0;
}
