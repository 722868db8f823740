// The Layouts page: the snapshot list with its miniature, saving, restoring and
// deleting snapshots, and the miniature's drawing of screens and fences.

#include "settingsfixture.h"

#include "common/messages.h"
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
    Document doc;
    const QString left = doc.addFence(QStringLiteral("Trabajo"))->id;
    const QString right = doc.addFence(QStringLiteral("Fotos"))->id;
    Layout layout;
    layout.fences.insert(left, {QStringLiteral("DP-1"), QRect(100, 100, 400, 300)});
    layout.fences.insert(right, {QStringLiteral("HDMI-1"), QRect(0, 0, 640, 90)});
    doc.layouts.insert(signature, layout);
    doc.lastSignature = signature;
    return doc;
}

QImage paint(const std::optional<Document>& doc)
{
    LayoutPreview preview;
    preview.resize(preview.sizeHint());
    preview.setSnapshot(doc);
    QImage image(preview.size(), QImage::Format_ARGB32);
    preview.render(&image);
    return image;
}

} // namespace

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
    void unreadableSnapshot();

private:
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
    QDir(Snapshots::defaultDir()).removeRecursively();
    QVERIFY(f.start({}, [](Document& doc) { doc.addFence(QStringLiteral("Trabajo")); }));
    f.show(Layouts);
}

void SettingsLayoutsTest::cleanup()
{
    f.stop();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

QString SettingsLayoutsTest::save(const QString& name)
{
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
// scale 0.105, screens of 201.6x113.4 at x 8 and 134.4x107.52 at x 217.6.
void SettingsLayoutsTest::previewDrawsScreensAndFences()
{
    const QImage image = paint(twoScreens(QStringLiteral("DP-1:1920x1080|HDMI-1:1280x1024")));
    const QColor screen(40, 70, 110);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 4 && std::abs(a.green() - b.green()) < 4
               && std::abs(a.blue() - b.blue()) < 4;
    };
    // Inside each screen, outside its fences.
    QVERIFY(near(image.pixelColor(15, 110), screen));
    QVERIFY(near(image.pixelColor(340, 110), screen));
    // The gap between the screens and the space below the shorter one.
    const QColor base = image.pixelColor(2, 2);
    QVERIFY(near(image.pixelColor(213, 60), base));
    QVERIFY(near(image.pixelColor(300, 120), base));
    QVERIFY(near(image.pixelColor(100, 125), base));
    // The fence on DP-1 at (8 + 10.5, 8 + 10.5), 42x31.5: black of alpha 110 over the screen.
    const QColor fenceFill = image.pixelColor(18 + 30, 18 + 25);
    QVERIFY(fenceFill.blue() < screen.blue() - 30);
    QVERIFY(near(image.pixelColor(16, 16), screen));
    // The fence on HDMI-1 fills the top of that screen, too low for a title.
    const QColor top = image.pixelColor(250, 12);
    QVERIFY(top.blue() < screen.blue() - 30);
    // The tall fence has its title drawn in white.
    bool white = false;
    for (int x = 20; x < 60; ++x) {
        for (int y = 19; y < 30; ++y)
            white |= image.pixelColor(x, y).lightness() > 180;
    }
    QVERIFY(white);
}

void SettingsLayoutsTest::previewOfNothing_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<bool>("hasSnapshot");
    QTest::newRow("no snapshot") << QString() << false;
    QTest::newRow("no layouts") << QString() << true;
    QTest::newRow("sizes unreadable") << "pantalla|otra:grande" << true;
}

void SettingsLayoutsTest::previewOfNothing()
{
    QFETCH(QString, signature);
    QFETCH(bool, hasSnapshot);
    std::optional<Document> doc;
    if (hasSnapshot)
        doc = signature.isEmpty() ? Document() : twoScreens(signature);
    const QImage image = paint(doc);
    const QRgb base = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(image.pixel(x, y), base);
    }
}

void SettingsLayoutsTest::previewFallsBackToAnotherLayout()
{
    Document doc = twoScreens(QStringLiteral("DP-1:1920x1080|HDMI-1:1280x1024"));
    doc.lastSignature = QStringLiteral("eDP-1:1366x768");
    const QImage image = paint(doc);
    QVERIFY(image.pixelColor(15, 110) == QColor(40, 70, 110));
}

void SettingsLayoutsTest::emptyFolder()
{
    QCOMPARE(snapshots()->count(), 0);
    QVERIFY(!preview()->snapshot());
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
    QVERIFY2(item->text().endsWith(QStringLiteral(" — Oficina")), qPrintable(item->text()));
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
}

void SettingsLayoutsTest::cancelledSaveSavesNothing()
{
    DialogAnswerer<QInputDialog> cancel([](QInputDialog* dialog) { dialog->reject(); });
    button(QStringLiteral("Guardar una instantánea…"))->click();
    QVERIFY(cancel.answered);
    QCOMPARE(snapshots()->count(), 0);
    QVERIFY(Snapshots(Snapshots::defaultDir()).list().isEmpty());
}

void SettingsLayoutsTest::restoreAndDeleteAskFirst()
{
    save(QStringLiteral("Antes"));
    const QString fence = f.run.doc().fences.first().id;
    f.ctl()->updateFence(fence, [](Fence& fc) { fc.title = QStringLiteral("Cambiado"); });
    snapshots()->setCurrentRow(0);
    const QString shown = snapshots()->item(0)->text();

    {
        Answerer no({{Messages::cancelText()}});
        button(QStringLiteral("Restaurar"))->click();
        QCOMPARE(no.seen.size(), 1);
        QCOMPARE(no.seen[0].title, QStringLiteral("Restaurar"));
        QCOMPARE(no.seen[0].text, QStringLiteral("¿Restaurar «%1»? La distribución actual se guarda "
                                                 "antes como instantánea.")
                                      .arg(shown));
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
    const QString doomed = snapshots()->item(1)->data(Qt::UserRole).toString();
    {
        Answerer no({{Messages::cancelText()}});
        button(QStringLiteral("Borrar"))->click();
        QCOMPARE(no.seen[0].title, QStringLiteral("Borrar"));
        QCOMPARE(no.seen[0].text,
                 QStringLiteral("¿Borrar la instantánea «%1»?").arg(snapshots()->item(1)->text()));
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

void SettingsLayoutsTest::unreadableSnapshot()
{
    save(QStringLiteral("Roto"));
    const QString path = snapshots()->item(0)->data(Qt::UserRole).toString();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"snapshot\": ");
    file.close();
    snapshots()->setCurrentRow(0);
    QVERIFY(!preview()->snapshot());
    Answerer yes({{QStringLiteral("Restaurar")}});
    button(QStringLiteral("Restaurar"))->click();
    QCOMPARE(yes.seen.size(), 2);
    QCOMPARE(yes.seen[1].title, QStringLiteral("Restaurar"));
    QVERIFY(!yes.seen[1].text.isEmpty());
    QCOMPARE(f.run.doc().fences.first().title, QStringLiteral("Trabajo"));
}

QTEST_MAIN(SettingsLayoutsTest)
#include "tst_settingslayouts.moc"
