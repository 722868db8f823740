// A desktop of 30 icons as the user sees it, saved for inspection under the
// build folder: a selection, a hovered icon, a rename editor, the drop cell of
// a drag and labels broken across lines. Every icon shows a picture of its
// type (or its preview).

#include "support/app_runningcontroller.h"
#include "view/view_fixtures.h"

#include "app/iconthemes.h"
#include "files/thumbnails.h"
#include "view/desktopsurface.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

using namespace zv;

namespace {

QStringList desktopNames()
{
    const QStringList kinds{"txt", "pdf", "odt", "ods", "odp", "zip", "mp3", "ogg", "mp4",
                            "sh",  "py",  "html", "docx", "xlsx", "tar.gz", "iso", "svg", "json"};
    QStringList names;
    for (int i = 0; i < kinds.size(); ++i)
        names.append(QStringLiteral("documento %1.%2").arg(i + 1).arg(kinds.at(i)));
    // Names without a space, which break between their parts.
    names[12] = QStringLiteral("carta-01-diciembre.docx");
    names[13] = QStringLiteral("informe_trimestral_2024.xlsx");
    for (int i = 0; i < 4; ++i)
        names.append(QStringLiteral("foto de las vacaciones %1.png").arg(i + 1));
    return names;
}

} // namespace

class SurfaceScreenshotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { iconthemes::setup(); }
    void cleanup() { m_run.stop(); }
    void thirtyIcons();

private:
    RunningController m_run;
};

void SurfaceScreenshotTest::thirtyIcons()
{
    const QStringList files = desktopNames();
    QVERIFY(m_run.start(files, {}, {}, std::make_unique<RecordingBackend>(nullptr, false)));
    const QString desktop = RunningController::desktopDir();
    // Pictures for the previews, folders and a launcher; the rest stay as written.
    const QList<QColor> colours{QColor(200, 60, 50), QColor(60, 160, 90), QColor(40, 90, 200),
                                QColor(230, 180, 40)};
    for (int i = 0; i < 4; ++i) {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(colours.at(i));
        QPainter(&picture).fillRect(40, 40, 120, 80, Qt::white);
        QVERIFY(picture.save(desktop + QStringLiteral("/foto de las vacaciones %1.png").arg(i + 1)));
    }
    for (const char* folder : {"Proyectos", "Facturas 2024", "Música", "Descargas antiguas",
                               "Capturas de pantalla", "Plantillas", "Escuela"})
        QDir().mkpath(desktop + u'/' + QString::fromUtf8(folder));
    QFile launcher(desktop + QStringLiteral("/terminal.desktop"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("[Desktop Entry]\nType=Application\nName=Terminal\nExec=xterm\nIcon=utilities-terminal\n");
    launcher.close();

    Controller* ctl = m_run.controller.get();
    DesktopSurface* s = m_run.surface();
    s->resize(1024, 700);
    QTRY_COMPARE_WITH_TIMEOUT(s->visibleItems().size(), 30, 10000);
    const QStringList names = s->visibleItems();

    // Previews arrive in the background.
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("foto de las vacaciones %1.png").arg(i + 1);
        const ItemInfo* info = ctl->desktopFolder()->item(name);
        QVERIFY(info);
        QTRY_VERIFY_WITH_TIMEOUT(!ctl->thumbnails()->get(info->path, info->modified).isNull(), 20000);
    }

    s->setSelection({names.at(2), names.at(3), names.at(11)});
    const QPoint hovered = s->itemRect(names.at(7)).center();
    send(s, QEvent::MouseMove, hovered, Qt::NoButton, Qt::NoButton);
    s->startRename(QStringLiteral("Proyectos"));
    QVERIFY(s->isRenaming());
    const QSize grid = s->gridSize();
    const QRect dropCell = s->cellRect(QPoint(grid.width() - 2, grid.height() - 2));
    s->dragHover(dropCell.center(), true);

    const QImage shot = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QString::fromUtf8(ZV_BINARY_DIR "/screenshots"));
    QVERIFY(shot.save(QString::fromUtf8(ZV_BINARY_DIR "/screenshots/desktop-surface.png")));

    // Every icon square shows a picture: pixels apart from the background
    // (the thinnest type icons, a prompt sign, have about 60).
    const QColor background(43, 47, 54);
    for (const QString& name : names) {
        const QRect icon = ctl->desktopMetrics().iconRect(s->itemRect(name));
        int drawn = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
            for (int x = icon.left(); x <= icon.right(); ++x)
                drawn += shot.pixelColor(x, y) != background ? 1 : 0;
        }
        QVERIFY2(drawn > 40, qPrintable(name));
    }
    s->finishRename(false);
}

QTEST_MAIN(SurfaceScreenshotTest)
#include "tst_surfacescreenshot.moc"
