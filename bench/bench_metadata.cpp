// The metadata search's readers next to exiftool over the same few hundred
// files (JPEG, MP3, FLAC, PDF, DOCX), each in one process: files per second of
// both, their ratio, and whether both found the same values. Prints figures;
// it checks nothing. Needs exiftool, ImageMagick, sox, lame and flac.
#include "search/metadata.h"
#include "bench/benchclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace zv;

namespace {

constexpr int kCopies = 60; // of each of the five kinds
const QString kFixtures = QStringLiteral(ZV_SOURCE_DIR "/tests/search/fixtures");

bool run(const QString& program, const QStringList& arguments, const QString& directory)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    std::fprintf(stderr, "%s failed\n", qPrintable(program));
    return false;
}

// Files of ordinary sizes: a 1600 × 1200 photo, a minute of MP3, twenty seconds
// of FLAC; the PDF and DOCX are those of the tests.
bool makeOriginals(const QString& dir)
{
    const QString fixtures = kFixtures + QLatin1Char('/');
    return run("convert", {"-size", "1600x1200", "plasma:", "-quality", "90", "photo.jpg"}, dir)
        && run("exiftool", {"-q", "-overwrite_original", "-TagsFromFile", fixtures + "jpeg-exiftool.jpg",
                            "-all:all", "photo.jpg"}, dir)
        && run("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", "-t", "wavpcm", "tone.wav", "synth", "60",
                       "sine", "440"}, dir)
        && run("lame", {"--quiet", "-b", "128", "--add-id3v2", "--tt", "Canción del mar", "--ta", "Artista Uno",
                        "--tl", "Álbum azul", "--ty", "2021", "tone.wav", "song.mp3"}, dir)
        && run("sox", {"tone.wav", "song.flac", "trim", "0", "20"}, dir)
        && run("metaflac", {"--set-tag=TITLE=Río", "--set-tag=ARTIST=Grupo Flac", "song.flac"}, dir)
        && QFile::copy(fixtures + "pdf-libreoffice.pdf", dir + "/paper.pdf")
        && QFile::copy(fixtures + "office.docx", dir + "/letter.docx") && QFile::remove(dir + "/tone.wav");
}

// exiftool's tag → our name, for the fields compared.
const QHash<QString, QString> kCompared = {
    {"IFD0:Model", "Model"}, {"IFD0:Artist", "Artist"}, {"XMP-dc:Title", "title"},
    {"ID3v2_3:Title", "Title"}, {"ID3v2_3:Artist", "Artist"},
    {"Vorbis:Title", "TITLE"}, {"Vorbis:Artist", "ARTIST"},
    {"PDF:Title", "Title"}, {"PDF:Author", "Author"},
    {"XMP-dc:Creator", "creator"},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString originals = dir.filePath("originals");
    if (!dir.isValid() || !QDir().mkpath(originals) || !makeOriginals(originals))
        return 1;
    QStringList files;
    const QStringList kinds = QDir(originals).entryList(QDir::Files);
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const QString& kind : kinds) {
            const QString name = QStringLiteral("%1-%2").arg(copy, 3, 10, QLatin1Char('0')).arg(kind);
            QFile::copy(originals + QLatin1Char('/') + kind, dir.filePath(name));
            files.append(name);
        }
    }
    // Different titles for the photos and papers, written by exiftool in one run.
    run("exiftool", QStringList{"-q", "-overwrite_original", "-XMP-dc:Title<$FileName", "-PDF:Title<$FileName",
                                "-ext", "jpg", "-ext", "pdf", "."}, dir.path());

    // Ours: the best of three passes, so that both readers meet a warm disk cache.
    QHash<QString, QString> ours;
    const double oursMs = zvbench::fastestMs(3, [&] {
        for (const QString& file : std::as_const(files))
            ours.insert(file, Search::metadataText(dir.filePath(file)));
    });

    QElapsedTimer timer;
    timer.start();
    QProcess exiftool;
    exiftool.setWorkingDirectory(dir.path());
    exiftool.start("exiftool", QStringList{"-j", "-G1", "-q", "-charset", "id3=utf8"} + files);
    exiftool.waitForFinished(600000);
    const qint64 exiftoolNs = timer.nsecsElapsed();
    const QJsonArray report = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array();

    int compared = 0, same = 0;
    for (const QJsonValue& entry : report) {
        const QJsonObject fields = entry.toObject();
        const QString text = ours.value(fields.value("SourceFile").toString());
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const QString name = kCompared.value(field.key());
            if (name.isEmpty())
                continue;
            const QJsonArray values = field->isArray() ? field->toArray() : QJsonArray{*field};
            for (const QJsonValue& value : values) {
                ++compared;
                if (text.contains(name + ": " + value.toString() + "\n"))
                    ++same;
            }
        }
    }

    const double oursRate = files.size() / (oursMs / 1e3);
    const double exiftoolRate = files.size() / (exiftoolNs / 1e9);
    std::printf("files: %lld (%lld of each of %lld kinds)\n", qint64(files.size()), qint64(kCopies), qint64(kinds.size()));
    std::printf("ours:     %8.3f s  %10.0f files/s\n", oursMs / 1e3, oursRate);
    std::printf("exiftool: %8.3f s  %10.0f files/s\n", exiftoolNs / 1e9, exiftoolRate);
    std::printf("ratio:    %8.1f x\n", oursRate / exiftoolRate);
    std::printf("values:   %d of %d compared values the same (exiftool read %lld files)\n", same, compared,
                qint64(report.size()));
    return 0;
}
