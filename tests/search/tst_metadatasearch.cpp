// A search by metadata over the files that real tools wrote finds camera
// models, artists, titles, authors and keywords in every format read.
#include "search/searchengine.h"

#include <QFileInfo>
#include <QTest>

using namespace zv;

// Each row runs one search over the fixtures folder and names exactly the files it must find. A
// new fixture that happens to match a row's pattern therefore has to be added to that row.
class TestMetadataSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsFields_data();
    void findsFields();
};

void TestMetadataSearch::findsFields_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("camera in Exif") << "Canon EOS 5D" << QStringList{"jpeg-exiftool.jpg"};
    QTest::newRow("camera written by exiv2") << "NIKON D750" << QStringList{"jpeg-exiv2.jpg"};
    // The bar makes findsFields() run this row as a regular expression, one alternative per
    // camera.
    QTest::newRow("camera in PNG, TIFF and WebP") << "pentax|fujifilm|olympus|ILCE-7"
                                                  << QStringList{"png-text.png", "tiff-big.tif", "tiff-little.tif", "webp-exif.webp"};
    // The field name is part of the searched text, so a query can tie a value to its field.
    QTest::newRow("IPTC keyword") << "Keywords: arena" << QStringList{"jpeg-exiftool.jpg"};
    // Expected names must be listed in sorted order, since the found ones are sorted before the
    // comparison.
    QTest::newRow("artists") << "artista (uno|dos|tres|ogg|opus|m4a|wav)|grupo flac|autor avi|directora"
                             << QStringList{"avi-info.avi", "flac-tags.flac", "mp3-id3v23.mp3", "mp3-id3v24.mp3",
                                            "mp3-lame-v1v2.mp3", "mp4-audio.m4a", "ogg-opus.opus", "ogg-vorbis.ogg",
                                            "quicktime.mov", "wav-info.wav"};
    QTest::newRow("titles") << QString::fromUtf8("canción del mar|río|película corta|vídeo avi")
                            << QStringList{"avi-info.avi", "flac-tags.flac", "mp3-lame-v1v2.mp3", "quicktime.mov"};
    QTest::newRow("author of documents") << QString::fromUtf8("beatriz núñez")
                                         << QStringList{"office.doc", "office.docx", "office.odt", "pdf-libreoffice.pdf",
                                                        "pdf-objectstreams.pdf", "pdf-update.pdf"};
    // The optional s accepts the label in singular or plural; it works as a pattern only because
    // the row also contains a bar.
    QTest::newRow("keywords of documents") << "aves, campo|keywords?: finanzas"
                                           << QStringList{"office.doc", "office.docx", "office.odt", "pdf-ghostscript.pdf",
                                                          "pdf-libreoffice.pdf", "pdf-objectstreams.pdf", "pdf-update.pdf"};
    QTest::newRow("book") << "Carmen Soto" << QStringList{"book.epub"};
    QTest::newRow("updated title") << QString::fromUtf8("Título nuevo") << QStringList{"pdf-update.pdf"};
}

void TestMetadataSearch::findsFields()
{
    QFETCH(QString, metadata);
    QFETCH(QStringList, files);
    Search::Options options;
    options.root = QStringLiteral(ZV_SOURCE_DIR "/tests/search/fixtures");
    options.metadata = metadata;
    // Rows without a bar are searched as plain text.
    options.regex = metadata.contains(QLatin1Char('|'));
    // An empty message means the options are valid; a rejected pattern fails here rather than as
    // an empty result.
    QCOMPARE(Search::validate(options), QString());
    QStringList found;
    // Never asks to stop, so the search runs to its end; hits come in batches that are gathered by
    // file name.
    Search::run(options, [] { return false; }, [&found](const QList<Search::Hit>& hits) {
        for (const Search::Hit& hit : hits)
            found.append(QFileInfo(hit.path).fileName());
    });
    found.sort();
    // Compares whole lists, so a file too many fails as well as one missing.
    QCOMPARE(found, files);
}

QTEST_GUILESS_MAIN(TestMetadataSearch)
#include "tst_metadatasearch.moc"
