#pragma once

// Files as real desktops hold them, made by the tools that make such files
// on real machines: photos of 1600x1200 encoded as JPEG at quality 90 with
// camera tags (a third of them taken upright, turned by their orientation
// tag), screenshots as PNG (1920x1080, or as large as a high-resolution
// screen's, 2100x2100), text documents as PDF and drawings as SVG. A few of
// each kind are made once per run, in a folder of their own, and copied
// wherever a desktop needs one; encoding hundreds of them for every desktop
// would take minutes.

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace zvbench {

class RealFiles
{
public:
    // Makes the files with ImageMagick, exiftool and Ghostscript, four at a
    // time, with screenshots of each size asked for.
    bool make(const QList<QSize>& screenshotSizes, QString* error)
    {
        if (!m_dir.isValid()) {
            if (error)
                *error = QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
            return false;
        }
        QList<Command> first;
        for (int i = 0; i < kPhotos; ++i)
            first.append(photoCommand(i));
        for (int i = 0; i < kDocuments; ++i) {
            const QString script = path(QStringLiteral("documento-%1.ps").arg(i));
            if (!writeFile(script, postScript(i), error))
                return false;
            first.append({QStringLiteral("gs"),
                          {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                           QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                           QStringLiteral("-sOutputFile=") + documentPath(i), script}});
        }
        for (int i = 0; i < kDrawings; ++i) {
            if (!writeFile(drawingPath(i), drawing(i), error))
                return false;
        }
        // The screenshots show photos, so those come first, tags and all.
        QList<Command> screenshots;
        for (const QSize& size : screenshotSizes)
            screenshots.append(screenshotCommands(size));
        return runAll(first, error) && runAll(tagCommands(), error) && runAll(screenshots, error);
    }

    // The file to copy for entry n of a desktop with that suffix, a
    // screenshot of that size; empty for kinds not made here.
    QString source(const QString& suffix, int n, QSize screenshot) const
    {
        if (suffix == QLatin1String("jpg"))
            return photoPath(n % kPhotos);
        if (suffix == QLatin1String("png"))
            return screenshotPath(n % kScreenshots, screenshot);
        if (suffix == QLatin1String("pdf"))
            return documentPath(n % kDocuments);
        if (suffix == QLatin1String("svg"))
            return drawingPath(n % kDrawings);
        return {};
    }

private:
    static constexpr int kPhotos = 12;
    static constexpr int kScreenshots = 4;
    static constexpr int kDocuments = 3;
    static constexpr int kDrawings = 3;
    static constexpr int kParallel = 4;

    struct Command
    {
        QString program;
        QStringList arguments;
    };

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString photoPath(int i) const { return path(QStringLiteral("foto-%1.jpg").arg(i)); }
    QString documentPath(int i) const { return path(QStringLiteral("documento-%1.pdf").arg(i)); }
    QString drawingPath(int i) const { return path(QStringLiteral("dibujo-%1.svg").arg(i)); }
    QString screenshotPath(int i, QSize size) const
    {
        return path(QStringLiteral("captura-%1-%2x%3.png").arg(i).arg(size.width()).arg(size.height()));
    }

    static bool writeFile(const QString& path, const QByteArray& contents, QString* error)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size())
            return true;
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }

    // Runs the commands, kParallel at a time; stops at the first that fails.
    static bool runAll(const QList<Command>& commands, QString* error)
    {
        std::vector<std::unique_ptr<QProcess>> running;
        qsizetype next = 0;
        while (next < commands.size() || !running.empty()) {
            while (next < commands.size() && running.size() < size_t(kParallel)) {
                auto process = std::make_unique<QProcess>();
                process->setProcessChannelMode(QProcess::MergedChannels);
                process->start(commands.at(next).program, commands.at(next).arguments);
                ++next;
                running.push_back(std::move(process));
            }
            QProcess& oldest = *running.front();
            if (!oldest.waitForFinished(120000) || oldest.exitStatus() != QProcess::NormalExit
                || oldest.exitCode() != 0) {
                if (error)
                    *error = QStringLiteral("%1 failed: %2 %3")
                                 .arg(oldest.program(), oldest.errorString(),
                                      QString::fromLocal8Bit(oldest.readAll()).trimmed());
                return false;
            }
            running.erase(running.begin());
        }
        return true;
    }

    // A fractal landscape has the fine detail and soft colour changes of a
    // photograph, which is what makes JPEG encoders and decoders work.
    Command photoCommand(int i) const
    {
        return {QStringLiteral("convert"),
                {QStringLiteral("-size"), QStringLiteral("1600x1200"), QStringLiteral("-seed"),
                 QString::number(i + 1), QStringLiteral("plasma:fractal"), QStringLiteral("-sampling-factor"),
                 QStringLiteral("2x2"),
                 QStringLiteral("-quality"), QStringLiteral("90"), photoPath(i)}};
    }

    // Camera tags on every photo; a third are stored on their side with the
    // tag that turns them upright, as phones save portrait photos.
    QList<Command> tagCommands() const
    {
        QList<Command> commands;
        for (const int orientation : {1, 6}) {
            Command tag{QStringLiteral("exiftool"),
                        {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                         QStringLiteral("-Make=Fotocam"), QStringLiteral("-Model=FC-20"),
                         QStringLiteral("-DateTimeOriginal=2025:07:14 18:30:00"),
                         QStringLiteral("-Orientation=%1").arg(orientation)}};
            for (int i = 0; i < kPhotos; ++i) {
                if ((i % 3 == 1) == (orientation == 6))
                    tag.arguments.append(photoPath(i));
            }
            commands.append(tag);
        }
        return commands;
    }

    // A desktop with a panel, a text window and an image viewer showing one
    // of the photos, saved as screenshot tools save them: 8-bit RGB. A
    // taller screen's text window holds more lines.
    QList<Command> screenshotCommands(QSize size) const
    {
        QList<Command> commands;
        const int bottom = size.height() - 80;
        for (int i = 0; i < kScreenshots; ++i) {
            const int x = 60 + 90 * i;
            const int viewer = size.width() - 920 - 60 * i;
            QStringList arguments{
                QStringLiteral("-size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                QStringLiteral("xc:#2e3440"), QStringLiteral("-fill"), QStringLiteral("#3b4252"),
                QStringLiteral("-draw"), QStringLiteral("rectangle 0,0 %1,31").arg(size.width() - 1),
                QStringLiteral("-fill"), QStringLiteral("#d8dee9"),
                QStringLiteral("-pointsize"), QStringLiteral("13"), QStringLiteral("-annotate"),
                QStringLiteral("+12+21"), QStringLiteral("Actividades     Archivos     Editor"),
                QStringLiteral("-annotate"), QStringLiteral("+%1+21").arg(size.width() - 80),
                QStringLiteral("18:%1").arg(10 + i),
                QStringLiteral("-fill"), QStringLiteral("#eceff4"), QStringLiteral("-draw"),
                QStringLiteral("rectangle %1,80 %2,%3").arg(x).arg(x + 860).arg(bottom), QStringLiteral("-fill"),
                QStringLiteral("#4c566a"), QStringLiteral("-draw"),
                QStringLiteral("rectangle %1,80 %2,110").arg(x).arg(x + 860), QStringLiteral("-fill"),
                QStringLiteral("#2e3440")};
            QRandomGenerator random(i + 1);
            static const char* const kWords[] = {"el", "archivo", "de", "la", "carpeta", "informe",
                                                 "ventas", "junio", "resumen", "equipo", "revisar",
                                                 "para", "con", "nuevo", "proyecto", "fecha"};
            for (int line = 0; line < (bottom - 136) / 20 - 1; ++line) {
                QStringList words;
                const int count = int(random.bounded(4, 14));
                for (int w = 0; w < count; ++w)
                    words.append(QLatin1String(kWords[random.bounded(16)]));
                arguments << QStringLiteral("-annotate")
                          << QStringLiteral("+%1+%2").arg(x + 16).arg(136 + 20 * line) << words.join(u' ');
            }
            arguments << QStringLiteral("(") << photoPath(i) << QStringLiteral("-resize")
                      << QStringLiteral("800x600") << QStringLiteral(")") << QStringLiteral("-geometry")
                      << QStringLiteral("+%1+%2").arg(viewer).arg(200 + 40 * i) << QStringLiteral("-composite")
                      << QStringLiteral("PNG24:") + screenshotPath(i, size);
            commands.append({QStringLiteral("convert"), arguments});
        }
        return commands;
    }

    // Three pages of a report: a title, paragraphs and a bar chart.
    static QByteArray postScript(int i)
    {
        QByteArray ps = "%!PS-Adobe-3.0\n";
        QRandomGenerator random(100 + i);
        for (int page = 0; page < 3; ++page) {
            ps += "/Helvetica-Bold findfont 20 scalefont setfont 72 760 moveto (Informe "
                  + QByteArray::number(i + 1) + " - pagina " + QByteArray::number(page + 1) + ") show\n";
            ps += "/Helvetica findfont 11 scalefont setfont\n";
            for (int line = 0; line < 30; ++line) {
                ps += "72 " + QByteArray::number(730 - 14 * line)
                      + " moveto (Las ventas del trimestre crecieron en todas las regiones salvo en "
                        "el norte, donde el equipo revisa los precios.) show\n";
            }
            for (int bar = 0; bar < 8; ++bar) {
                ps += "0.2 0.4 0.8 setrgbcolor " + QByteArray::number(90 + 55 * bar) + " 120 40 "
                      + QByteArray::number(random.bounded(40, 160)) + " rectfill 0 setgray\n";
            }
            ps += "showpage\n";
        }
        return ps;
    }

    static QByteArray drawing(int i)
    {
        static const char* const kColors[][2] = {{"#5e81ac", "#88c0d0"}, {"#bf616a", "#ebcb8b"},
                                                 {"#a3be8c", "#b48ead"}};
        const QByteArray from = kColors[i][0];
        const QByteArray to = kColors[i][1];
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
               "  <defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
               "    <stop offset=\"0\" stop-color=\""
               + from + "\"/><stop offset=\"1\" stop-color=\"" + to
               + "\"/></linearGradient></defs>\n"
                 "  <rect x=\"16\" y=\"16\" width=\"480\" height=\"480\" rx=\"64\" fill=\"url(#g)\"/>\n"
                 "  <circle cx=\"180\" cy=\"200\" r=\"90\" fill=\"#eceff4\" opacity=\"0.8\"/>\n"
                 "  <path d=\"M64 420 C160 300 260 460 448 330 L448 448 L64 448 Z\" fill=\"#2e3440\" "
                 "opacity=\"0.6\"/>\n"
                 "  <text x=\"256\" y=\"120\" font-family=\"sans-serif\" font-size=\"48\" "
                 "text-anchor=\"middle\" fill=\"#2e3440\">Logo "
               + QByteArray::number(i + 1) + "</text>\n</svg>\n";
    }

    QTemporaryDir m_dir;
};

} // namespace zvbench
