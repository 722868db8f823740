// Readers not written yet: each recognised format adds nothing until its
// reader lands.
#include "search/metadata_p.h"
#include "search/metadata_pdf_p.h"

namespace zv::Search {

void parseJpeg(QFile&, Collector&) {}
void parsePng(QFile&, Collector&) {}
void parseTiff(const ByteReader&, Collector&) {}
void parseId3(const ByteReader&, Collector&) {}
void parseId3v1(QFile&, Collector&) {}
void parseRiff(QFile&, Collector&) {}
void parseFlac(QFile&, qint64, Collector&) {}
void parseOgg(QFile&, Collector&) {}
void parseMp4Boxes(QFile&, qint64, qint64, const QByteArray&, int, Collector&) {}
void parseZip(QFile&, Collector&) {}
void parseCfb(QFile&, Collector&) {}
void Pdf::read(Collector&) {}

} // namespace zv::Search
