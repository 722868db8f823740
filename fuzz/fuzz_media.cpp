// Fuzz target: the audio and video tag readers (ID3, RIFF, FLAC, Ogg, MP4, MPEG), through the metadata search's own entry point.
#include "search/metadata.h"

#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs of other formats belong to other targets: keep them out of this corpus.
    if (!(startsWith(data, size, "RIFF", 4) || startsWith(data, size, "fLaC", 4) || startsWith(data, size, "OggS", 4)
          || startsWith(data, size, "ID3", 3)
          || (size >= 8 && (!memcmp(data + 4, "ftyp", 4) || !memcmp(data + 4, "moov", 4) || !memcmp(data + 4, "wide", 4)))
          || (size >= 2 && data[0] == 0xff && (data[1] & 0xe0) == 0xe0)))
        return -1;
    zv::Search::metadataText(FuzzInput::instance().path(data, size));
    return 0;
}
