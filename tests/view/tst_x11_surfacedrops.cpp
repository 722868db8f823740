// Files brought onto the desktop by a real drag and by pasting, on an X server
// with a window manager: they take the free cells nearest the one they were
// aimed at, and an icon already in its cell stays there. A drag that brings
// nothing (a web address alone, a name clash cancelled) is not taken, so the
// program it came from is not told that its files moved.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/view_pointerdrag.h"
#include "support/view_windowmanager.h"

#include "app/x11backend.h"
#include "files/desktopfolder.h"
#include "view/desktopsurface.h"

#include <QStandardPaths>
#include <QtTest>

using namespace zv;

class X11SurfaceDropsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dropOnAnOccupiedCell();
    void pasteOnAnOccupiedCell();
    void dragsThatBringNothing();

private:
    // The screen point in the middle of a grid cell.
    QPoint cellPoint(int column, int row) const;
    QString outside(const QString& name) const;
    std::optional<QPoint> cellOf(const QString& name) const { return m_run.controller->cellOf(name); }

    zvtest::WindowManager m_windowManager;
    zvtest::DragSource m_source;
    RunningController m_run;
    std::unique_ptr<QTemporaryDir> m_outside;
};

void X11SurfaceDropsTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
             "openbox is part of the build root");
    QVERIFY(m_windowManager.start());
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 15000);
    m_source.move(1180, 700);
    m_source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_source));
}

void X11SurfaceDropsTest::cleanupTestCase()
{
    m_windowManager.stop();
}

// An icon sits in cell (2, 1) of a desktop that shows on screen.
void X11SurfaceDropsTest::init()
{
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outside->isValid());
    QVERIFY(m_run.start({QStringLiteral("mio.txt")}, {}, {}, std::make_unique<X11Backend>()));
    QVERIFY(QTest::qWaitForWindowExposed(m_run.surface()));
    m_run.controller->moveToLoose({QStringLiteral("mio.txt")}, m_run.surface()->screenName(),
                                  {QPoint(2, 1)});
    QCOMPARE(cellOf(QStringLiteral("mio.txt")), std::optional<QPoint>(QPoint(2, 1)));
}

void X11SurfaceDropsTest::cleanup()
{
    m_run.stop();
    m_outside.reset();
}

QPoint X11SurfaceDropsTest::cellPoint(int column, int row) const
{
    DesktopSurface* surface = m_run.surface();
    return surface->mapToGlobal(surface->cellRect(QPoint(column, row)).center());
}

QString X11SurfaceDropsTest::outside(const QString& name) const
{
    QFile file(m_outside->filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write("fuera");
    return file.fileName();
}

// Two files dropped on the icon's cell: the first takes the nearest free cell
// (the earlier column of a tie), the second the cell below the aimed one.
void X11SurfaceDropsTest::dropOnAnOccupiedCell()
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(outside(QStringLiteral("a.txt"))),
                   QUrl::fromLocalFile(outside(QStringLiteral("b.txt")))});
    const Qt::DropAction done = m_source.dragAlong(data, {{cellPoint(6, 4)}, {cellPoint(2, 1)}});
    QCOMPARE(done, Qt::MoveAction);
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(QStringLiteral("a.txt")), std::optional<QPoint>(QPoint(1, 1)), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(QStringLiteral("b.txt")), std::optional<QPoint>(QPoint(2, 2)), 10000);
    QCOMPARE(cellOf(QStringLiteral("mio.txt")), std::optional<QPoint>(QPoint(2, 1)));
}

void X11SurfaceDropsTest::pasteOnAnOccupiedCell()
{
    DesktopFolder folder(m_outside->path(), false);
    outside(QStringLiteral("copia.txt"));
    m_run.controller->copyItems(&folder, {QStringLiteral("copia.txt")}, false);
    QVERIFY(zvtest::pointerTo(cellPoint(2, 1)));
    QTest::keyClick(m_run.surface(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(cellOf(QStringLiteral("copia.txt")), std::optional<QPoint>(QPoint(1, 1)),
                              10000);
    QCOMPARE(cellOf(QStringLiteral("mio.txt")), std::optional<QPoint>(QPoint(2, 1)));
}

void X11SurfaceDropsTest::dragsThatBringNothing()
{
    auto* web = new QMimeData;
    web->setUrls({QUrl(QStringLiteral("https://example.org/pagina"))});
    QCOMPARE(m_source.dragAlong(web, {{cellPoint(6, 4)}, {cellPoint(5, 3)}}), Qt::IgnoreAction);

    // The same name is on the desktop already; the question is cancelled.
    const QString clash = outside(QStringLiteral("mio.txt"));
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(clash)});
    zvtest::Answerer answerer({{QStringLiteral("Cancelar")}});
    QCOMPARE(m_source.dragAlong(file, {{cellPoint(6, 4)}, {cellPoint(5, 3)}}), Qt::IgnoreAction);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("El archivo ya existe"));
    QVERIFY(QFile::exists(clash));
    QCOMPARE(QDir(RunningController::desktopDir()).entryList(QDir::Files), QStringList{"mio.txt"});
}

QTEST_MAIN(X11SurfaceDropsTest)
#include "tst_x11_surfacedrops.moc"
