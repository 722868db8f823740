// The Layouts page: the snapshot list with its miniature, saving, restoring and
// deleting snapshots, and the miniature's drawing of screens and fences.

#include "settingsfixture.h"

#include "common/messages.h"
#include "common/textdirection.h"
#include "model/snapshots.h"
#include "settings/layoutpreview.h"
#include "support/common_modalanswerer.h"

#include <QInputDialog>
#include <QPainter>
#include <QPushButton>

using namespace zv;
using namespace zvtest;

namespace {

// A snapshot document over two screens with one fence on each.
Document twoScreens(const QString& signature)
{
    // The two ids are copied out as strings, since the layout refers to a fence only by id. The
    // caller's signature becomes both the key of the one layout and the document's last signature.
    Document doc;
    const QString left = doc.addFence(QStringLiteral("Trabajo"))->id;
    const QString right = doc.addFence(QStringLiteral("Fotos"))->id;
    Layout layout;
    // Each rectangle counts from the corner of its own screen: (0, 0) on HDMI-1 is drawn at that
    // screen's left edge, not at the left of the desktop.
    layout.fences.insert(left, {QStringLiteral("DP-1"), QRect(100, 100, 400, 300)});
    layout.fences.insert(right, {QStringLiteral("HDMI-1"), QRect(0, 0, 640, 90)});
    doc.layouts.insert(signature, layout);
    doc.lastSignature = signature;
    return doc;
}

// Blending rounds, so each channel may differ by up to 3: a red of 40 matches 43 but not 44. Alpha
// is not compared.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 4 && std::abs(a.green() - b.green()) < 4
           && std::abs(a.blue() - b.blue()) < 4;
}

using Runs = QList<std::pair<int, int>>;

// The stretches of pixels of that colour along one row (Qt::Horizontal, at
// y = line) or one column (at x = line): the first and the last of each.
Runs runs(const QImage& image, const QColor& colour, int line, Qt::Orientation along)
{
    // Both ends of a run are inclusive. Matches at 9, 10, 11 and 219 give {9, 11} and {219, 219}:
    // a pixel extends the last run only when that run ended right before it.
    Runs found;
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QPoint at = along == Qt::Horizontal ? QPoint(i, line) : QPoint(line, i);
        if (!near(image.pixelColor(at), colour))
            continue;
        if (!found.isEmpty() && found.last().second == i - 1)
            found.last().second = i;
        else
            found.append({i, i});
    }
    return found;
}

QImage paint(const std::optional<Document>& doc)
{
    // The widget is never shown. It takes its size hint because the pixel positions in the tests
    // hold for that size alone. The image starts uninitialised, and render() fills it by painting
    // the window background first.
    LayoutPreview preview;
    preview.resize(preview.sizeHint());
    preview.setSnapshot(doc);
    QImage image(preview.size(), QImage::Format_ARGB32);
    preview.render(&image);
    return image;
}

} // namespace

// init() and cleanup() run around each test and each data row, so every one begins with a freshly
// started fixture and no snapshots on disk.
class SettingsLayoutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void previewDrawsScreensAndFences();
    void previewOfNothing_data();
    void previewOfNothing();
    void previewFallsBackToAnotherLayout();
    void emptyFolder();
    void saveListsAndPreviews();
    void cancelledSaveSavesNothing();
    void restoreAndDeleteAskFirst();
    void reflexiveKeyRestoresAndDeletesNothing_data();
    void reflexiveKeyRestoresAndDeletesNothing();
    void unreadableSnapshot();

private:
    // Looked up at each call rather than kept, because init() starts the fixture anew and a stored
    // pointer would outlive its page.
    QWidget* layouts() const { return f.page(Layouts); }
    QListWidget* snapshots() const { return layouts()->findChild<QListWidget*>(); }
    // The miniature has no meta-object of its own to be found by.
    LayoutPreview* preview() const
    {
        for (QWidget* w : layouts()->findChildren<QWidget*>()) {
            if (auto* p = dynamic_cast<LayoutPreview*>(w))
                return p;
        }
        return nullptr;
    }
    QPushButton* button(const QString& text) const { return withText<QPushButton>(layouts(), text); }
    QString save(const QString& name);

    SettingsFixture f;
};

void SettingsLayoutsTest::init()
{
    // The folder is emptied before the start, so that the page opens with no rows, which the
    // counts in the tests build on. The single fence's title later tells a restored document from
    // a changed one.
    QDir(Snapshots::defaultDir()).removeRecursively();
    QVERIFY(f.start({}, [](Document& doc) { doc.addFence(QStringLiteral("Trabajo")); }));
    f.show(Layouts);
}

void SettingsLayoutsTest::cleanup()
{
    // The program stops first, so that it is not running while its snapshot folder is removed.
    f.stop();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

QString SettingsLayoutsTest::save(const QString& name)
{
    // The answerer must exist before the click, as the dialog is modal and the click returns only
    // once it is closed. The result is the dialog's help topic, or an empty string when no dialog
    // was accepted.
    bool accepted = false;
    DialogAnswerer<QInputDialog> answer([&](QInputDialog* dialog) {
        dialog->setTextValue(name);
        dialog->accept();
        accepted = true;
    });
    button(QStringLiteral("Guardar una instantánea…"))->click();
    return accepted ? answer.topic : QString();
}

// The example of two screens, 1920x1080 and 1280x1024, on a 360x200 preview:
// scale 0.105, screens of 201.6x113.4 at x 8 and 134.4x107.52 at x 217.6, both
// at y 8. The fence on DP-1 at (100, 100), 400x300 becomes (18.5, 18.5),
// 42x31.5; the one on HDMI-1 at (0, 0), 640x90 becomes (217.6, 8), 67.2x9.45.
void SettingsLayoutsTest::previewDrawsScreensAndFences()
{
    const QImage image = paint(twoScreens(QStringLiteral("DP-1:1920x1080|HDMI-1:1280x1024")));
    const QColor screen(40, 70, 110);
    // A grey of that value and alpha laid over a colour.
    const auto over = [](int value, int alpha, const QColor& under) {
        // Adding 127 before dividing rounds to the nearest value. For the fence fill, black of
        // alpha 110 over (40, 70, 110), red is (0 + 40 * 145 + 127) / 255 = 23, and the whole
        // colour (23, 40, 63).
        const auto mix = [&](int c) { return (value * alpha + c * (255 - alpha) + 127) / 255; };
        return QColor(mix(under.red()), mix(under.green()), mix(under.blue()));
    };
    const QColor fence = over(0, 110, screen);
    // The corner lies in the 8 pixel margin, so it gives the background colour whatever the
    // palette is.
    const QColor base = image.pixelColor(0, 0);

    // Fully covered pixels only: the outlines' half pixels blend.
    QCOMPARE(runs(image, screen, 60, Qt::Horizontal), (Runs{{9, 208}, {219, 350}}));
    // The fence spans y 18.5 to 50 and its outline reaches half a pixel further, to 50.5. Pixels
    // 18 to 50 are therefore not plain screen, which leaves 9 to 17 above and 51 onwards below.
    QCOMPARE(runs(image, screen, 40, Qt::Vertical), (Runs{{9, 17}, {51, 119}}));
    QCOMPARE(runs(image, screen, 250, Qt::Vertical), (Runs{{18, 114}}));
    // The right edge is at 18.5 + 42 = 60.5, so the outline fills column 60 and the plain fill
    // ends at 59. Row 45 runs below the title, whose letters would break the run.
    QCOMPARE(runs(image, fence, 45, Qt::Horizontal), (Runs{{19, 59}}));
    QCOMPARE(runs(image, fence, 12, Qt::Horizontal), (Runs{{219, 283}}));
    // Margin, gap between the screens, and margin again. The first screen ends at 209.6 and its
    // outline touches pixel 210, so the gap starts at 211.
    QCOMPARE(runs(image, base, 60, Qt::Horizontal), (Runs{{0, 6}, {211, 216}, {353, 359}}));
    // The fence's left outline, white of alpha 140, covers the pixel column 18
    // whole, over a fill that covers half of it.
    const QColor halfFence((fence.red() + screen.red()) / 2, (fence.green() + screen.green()) / 2,
                           (fence.blue() + screen.blue()) / 2);
    // The half covered fill is (31, 55, 86), and the white outline over it comes to about (154,
    // 165, 179).
    QVERIFY2(near(image.pixelColor(18, 40), over(255, 140, halfFence)),
             qPrintable(image.pixelColor(18, 40).name()));

    // The tall fence has its title in white; the low one has none.
    const auto whiteIn = [&image](const QRect& area) {
        // The limit of 200 keeps outlines from counting as white: even over the plain screen
        // colour they reach a lightness of only about 174.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y).lightness() > 200)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(whiteIn(QRect(21, 19, 37, 14)));
    QVERIFY(!whiteIn(QRect(219, 9, 64, 8)));
}

void SettingsLayoutsTest::previewOfNothing_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<bool>("hasSnapshot");
    QTest::newRow("no snapshot") << QString() << false;
    QTest::newRow("no layouts") << QString() << true;
    // This document does have a layout with fences, but its signature gives no width and height
    // for either screen, so there is nothing to scale.
    QTest::newRow("sizes unreadable") << "pantalla|otra:grande" << true;
}

void SettingsLayoutsTest::previewOfNothing()
{
    QFETCH(QString, signature);
    QFETCH(bool, hasSnapshot);
    // An empty signature stands for a document without layouts. twoScreens() would not do there,
    // as it would insert a layout under the empty key.
    std::optional<Document> doc;
    if (hasSnapshot)
        doc = signature.isEmpty() ? Document() : twoScreens(signature);
    const QImage image = paint(doc);
    const QRgb base = image.pixel(0, 0);
    // Every fifth pixel is enough, since even the low fence, 9.45 pixels high in the example
    // above, would cross a sampled row.
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(image.pixel(x, y), base);
    }
}

void SettingsLayoutsTest::previewFallsBackToAnotherLayout()
{
    Document doc = twoScreens(QStringLiteral("DP-1:1920x1080|HDMI-1:1280x1024"));
    // No layout is stored under this signature, so the preview has to take the one that exists.
    doc.lastSignature = QStringLiteral("eDP-1:1366x768");
    const QImage image = paint(doc);
    // The point is inside the first screen, left of the fence and below it. Nothing is blended
    // there, so the colour must match exactly.
    QVERIFY(image.pixelColor(15, 110) == QColor(40, 70, 110));
}

void SettingsLayoutsTest::emptyFolder()
{
    QCOMPARE(snapshots()->count(), 0);
    QVERIFY(!preview()->snapshot());
    // No answers are prepared: with no row selected, neither button may open a box.
    Answerer boxes;
    button(QStringLiteral("Restaurar"))->click();
    button(QStringLiteral("Borrar"))->click();
    QVERIFY(boxes.seen.isEmpty());
}

void SettingsLayoutsTest::saveListsAndPreviews()
{
    QCOMPARE(save(QStringLiteral("  Oficina  ")), QStringLiteral("pantallas-guardar"));
    QCOMPARE(snapshots()->count(), 1);
    QListWidgetItem* item = snapshots()->item(0);
    QVERIFY2(item->text().endsWith(QStringLiteral(" — ") + isolatedName(QStringLiteral("Oficina"))), qPrintable(item->text()));
    // The row carries its file's path, which later tests use to reach the file itself.
    const QString path = item->data(Qt::UserRole).toString();
    QCOMPARE(Snapshots(Snapshots::defaultDir()).list().first().path, path);

    snapshots()->setCurrentRow(0);
    QVERIFY(preview()->snapshot());
    QCOMPARE(preview()->snapshot()->fences.first().title, QStringLiteral("Trabajo"));
    snapshots()->setCurrentItem(nullptr);
    QVERIFY(!preview()->snapshot());

    // A name of blanks only is passed on empty.
    save(QStringLiteral("   "));
    QCOMPARE(snapshots()->count(), 2);
    QStringList names;
    for (const SnapshotInfo& info : Snapshots(Snapshots::defaultDir()).list())
        names.append(info.name);
    // Sorted so that the check does not depend on the list's order; the empty name comes first.
    names.sort();
    QCOMPARE(names, (QStringList{QString(), QStringLiteral("Oficina")}));
}

void SettingsLayoutsTest::cancelledSaveSavesNothing()
{
    DialogAnswerer<QInputDialog> cancel([](QInputDialog* dialog) { dialog->reject(); });
    button(QStringLiteral("Guardar una instantánea…"))->click();
    // Without this check the test would also pass if the dialog had never opened.
    QVERIFY(cancel.answered);
    QCOMPARE(snapshots()->count(), 0);
    QVERIFY(Snapshots(Snapshots::defaultDir()).list().isEmpty());
}

void SettingsLayoutsTest::restoreAndDeleteAskFirst()
{
    save(QStringLiteral("Antes"));
    const QString fence = f.run.doc().fences.first().id;
    // The title changes after the save, so the snapshot holds «Trabajo» and the running document
    // «Cambiado». The title then shows whether a restore took place.
    f.ctl()->updateFence(fence, [](Fence& fc) { fc.title = QStringLiteral("Cambiado"); });
    snapshots()->setCurrentRow(0);
    const QString shown = snapshots()->item(0)->text();

    {
        // Each answerer lives in its own block, so that it is gone before the next one is set up.
        Answerer no({{Messages::cancelText()}});
        button(QStringLiteral("Restaurar"))->click();
        QCOMPARE(no.seen.size(), 1);
        QCOMPARE(no.seen[0].title, QStringLiteral("Restaurar"));
        QCOMPARE(no.seen[0].text, QStringLiteral("¿Restaurar «%1»? La distribución actual se guarda "
                                                 "antes como instantánea.")
                                      .arg(isolatedName(shown)));
        QCOMPARE(no.seen[0].topic, QStringLiteral("pantallas-restaurar"));
    }
    QCOMPARE(f.run.doc().fences.first().title, QStringLiteral("Cambiado"));
    {
        Answerer yes({{QStringLiteral("Restaurar")}});
        button(QStringLiteral("Restaurar"))->click();
        QCOMPARE(yes.seen.size(), 1);
    }
    QCOMPARE(f.run.doc().fences.first().title, QStringLiteral("Trabajo"));
    // The safety snapshot joined the list.
    QCOMPARE(snapshots()->count(), 2);

    snapshots()->setCurrentRow(1);
    // The path is read now, because the row that holds it disappears with the deletion.
    const QString doomed = snapshots()->item(1)->data(Qt::UserRole).toString();
    {
        Answerer no({{Messages::cancelText()}});
        button(QStringLiteral("Borrar"))->click();
        QCOMPARE(no.seen[0].title, QStringLiteral("Borrar"));
        QCOMPARE(no.seen[0].text,
                 QStringLiteral("¿Borrar la instantánea «%1»?").arg(isolatedName(snapshots()->item(1)->text())));
    }
    QVERIFY(QFile::exists(doomed));
    {
        Answerer yes({{QStringLiteral("Borrar")}});
        snapshots()->setCurrentRow(1);
        button(QStringLiteral("Borrar"))->click();
    }
    QVERIFY(!QFile::exists(doomed));
    QCOMPARE(snapshots()->count(), 1);
}

void SettingsLayoutsTest::reflexiveKeyRestoresAndDeletesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const QString& button : {QStringLiteral("Restaurar"), QStringLiteral("Borrar")}) {
        QTest::addRow("%s, Return", qPrintable(button)) << button << int(Qt::Key_Return);
        QTest::addRow("%s, Escape", qPrintable(button)) << button << int(Qt::Key_Escape);
    }
}

void SettingsLayoutsTest::reflexiveKeyRestoresAndDeletesNothing()
{
    // The local variable hides the member function of the same name, hence the this-> in the call
    // below.
    QFETCH(QString, button);
    QFETCH(int, key);
    save(QStringLiteral("Antes"));
    const QString fence = f.run.doc().fences.first().id;
    f.ctl()->updateFence(fence, [](Fence& fc) { fc.title = QStringLiteral("Cambiado"); });
    snapshots()->setCurrentRow(0);
    const QString path = snapshots()->item(0)->data(Qt::UserRole).toString();

    // The box gets a key press instead of a click on a named button. Return and Escape must both
    // end on Cancel.
    Answerer boxes({Answerer::Answer::pressing(Qt::Key(key))});
    this->button(button)->click();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, button);
    QCOMPARE(boxes.seen[0].answeredBy, Messages::cancelText());
    QCOMPARE(f.run.doc().fences.first().title, QStringLiteral("Cambiado"));
    QVERIFY(QFile::exists(path));
    // A restore saves the current layout first, so a single snapshot shows that none was begun.
    QCOMPARE(Snapshots(Snapshots::defaultDir()).list().size(), 1);
}

void SettingsLayoutsTest::unreadableSnapshot()
{
    save(QStringLiteral("Roto"));
    const QString path = snapshots()->item(0)->data(Qt::UserRole).toString();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The JSON breaks off after the key, so it cannot be parsed, while the row saved earlier still
    // points to the file. Closing flushes the text before the row is selected.
    file.write("{\"snapshot\": ");
    file.close();
    snapshots()->setCurrentRow(0);
    QVERIFY(!preview()->snapshot());
    Answerer yes({{QStringLiteral("Restaurar")}});
    button(QStringLiteral("Restaurar"))->click();
    // The first box is the question, the second reports the failure; a restore that works shows
    // only the first.
    QCOMPARE(yes.seen.size(), 2);
    QCOMPARE(yes.seen[1].title, QStringLiteral("Restaurar"));
    QVERIFY(!yes.seen[1].text.isEmpty());
    QCOMPARE(f.run.doc().fences.first().title, QStringLiteral("Trabajo"));
}

// The class with Q_OBJECT is defined in a source file, so its moc output is included here; without
// it the meta-object would be missing at link time.
QTEST_MAIN(SettingsLayoutsTest)
#include "tst_settingslayouts.moc"
