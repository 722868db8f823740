// The language chooser: where its badges stand at each width, what a click
// reports, the names it shows, its flags, and a picture of it.

#include "settings/languagebar.h"

#include "settings/settingsfixture.h"

#include "app/controller.h"
#include "resources/resources.h"
#include "settings/firstrunwizard.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// The list follows the order of buttons(), so index i stands for the same language in two lists
// taken at different times, and a single comparison covers every badge. The points are relative to
// the bar.
QList<QPoint> positions(const LanguageBar& bar)
{
    QList<QPoint> list;
    for (const LanguageButton* button : bar.buttons())
        list.append(button->pos());
    return list;
}

// How many pixels of the image are close to the colour.
int pixelsNear(const QImage& image, const QColor& colour, const QRect& area)
{
    // The area is counted in the image's own pixels and has to lie inside it. QRect's bottom() and
    // right() are the last row and column still inside, hence the <= in both loops: a height of 42
    // from 0 gives rows 0 to 41.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up, which lets slightly blended edge pixels
            // count. Against 27, 58, 107 a pixel of 40, 70, 120 is off by 13 + 12 + 13 = 38 and
            // counts; one off by 20 in each channel reaches 60 and does not.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < 60)
                ++count;
        }
    }
    return count;
}

} // namespace

class LanguageBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rows_data();
    void rows();
    void lastRowCentredOnItsOwn();
    void clickReports();
    void namesFollowCurrent();
    void mirroredRightToLeft();
    void flags();
    void brokenFlagStillDrawsBadge();
    void screenshot();
    void namesWholeInEveryLanguage();

private:
    void checkWhole(const QWidget* window, const QString& code);
};

void LanguageBarTest::initTestCase()
{
    // QtTest calls this once before the first test function, so the resources are set up before a
    // badge or a flag is drawn.
    initResources();
}

void LanguageBarTest::rows_data()
{
    // A badge is 58 wide with a gap of 4, so n columns take 62n - 4, and 16 more stay free at the
    // sides. Two columns need 120 + 16 = 136, one pixel less leaves one; seven need 430 + 16 =
    // 446. At 1200 there is room for 19 columns, more than there are badges.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("below two cells") << 135 << 1;
    QTest::newRow("two cells") << 136 << 2;
    QTest::newRow("seven") << 446 << 7;
    QTest::newRow("the hint's width") << 512 << 8;
    QTest::newRow("wider than all") << 1200 << 19;
}

void LanguageBarTest::rows()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    LanguageBar bar(QStringLiteral("es"));
    QCOMPARE(bar.buttons().size(), 16);
    QCOMPARE(bar.sizeHint(), QSize(512, 152));
    QVERIFY(bar.hasHeightForWidth());
    // Division rounded up: 16 badges in 7 columns give 22 / 7 = 3 rows, and in 19 columns 34 / 19
    // = 1 row. Three rows are 3 * 72 + 8 = 224 high.
    const int rows = (16 + columns - 1) / columns;
    const QList<QPoint> before = positions(bar);
    QCOMPARE(bar.heightForWidth(width), rows * 72 + 8);
    // Asking moves nothing; a resize moves every badge.
    QCOMPARE(positions(bar), before);
    bar.resize(width, rows * 72 + 8);
    // Qt holds back the resize event of a hidden widget until it is shown, so the positions are
    // read only after this.
    bar.show();
    const QList<QPoint> placed = positions(bar);
    const int inFirstRow = std::min(columns, 16);
    // The first row is centred by the badges really in it, not by the columns that would fit. At
    // 1200 that is (1200 - 988) / 2 = 106 with 16 badges, at 446 it is (446 - 430) / 2 = 8.
    const int firstLeft = (width - (62 * inFirstRow - 4)) / 2;
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(bar.buttons()[i]->size(), QSize(58, 72));
        QCOMPARE(placed[i].y(), (i / columns) * 72 + 4);
        if (i < columns)
            QCOMPARE(placed[i].x(), firstLeft + i * 62);
    }
}

// The two badges left over take 2 * 62 - 4 = 120, so they start at (446 - 120) / 2 = 163 and 163 +
// 62 = 225, in the third row at 2 * 72 + 4 = 148. The full second row keeps its left edge at 8.
void LanguageBarTest::lastRowCentredOnItsOwn()
{
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(446, 224);
    bar.show();
    // Seven, seven, then two under the middle.
    QCOMPARE(bar.buttons()[14]->pos(), QPoint(163, 148));
    QCOMPARE(bar.buttons()[15]->pos(), QPoint(225, 148));
    QCOMPARE(bar.buttons()[7]->pos(), QPoint(8, 76));
}

void LanguageBarTest::clickReports()
{
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(512, 152);
    bar.show();
    QSignalSpy selected(&bar, &LanguageBar::languageSelected);
    LanguageButton* german = bar.buttons()[3];
    // The test picks German by its place in the list; this check makes a changed order fail here
    // and not in the signal's argument further down.
    QCOMPARE(german->code(), QStringLiteral("de"));
    QTest::mouseClick(german, Qt::LeftButton, {}, QPoint(29, 20));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toString(), QStringLiteral("de"));
    QVERIFY(german->isSelected());
    QVERIFY(!bar.buttons()[0]->isSelected());
    QCOMPARE(bar.current(), QStringLiteral("de"));
    // Chosen before the signal goes out; chosen again, told again.
    QTest::mouseClick(german, Qt::LeftButton, {}, QPoint(29, 20));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().first().toString(), QStringLiteral("de"));
}

// A badge carries two names: label() is the language's name in the current language, while the
// tooltip checked here is the name in the language itself.
void LanguageBarTest::namesFollowCurrent()
{
    LanguageBar bar(QStringLiteral("fr"));
    QSignalSpy selected(&bar, &LanguageBar::languageSelected);
    for (const LanguageButton* button : bar.buttons()) {
        QCOMPARE(button->isSelected(), button->code() == QStringLiteral("fr"));
        QCOMPARE(button->label(), languageNameIn(button->code(), QStringLiteral("fr")));
    }
    QCOMPARE(bar.buttons()[2]->label(), QStringLiteral("Anglais"));
    QCOMPARE(bar.buttons()[7]->toolTip(), QStringLiteral("العربية"));

    // A code that no badge has leaves nothing selected, and the labels still follow
    // languageNameIn() for that code. Setting the language from code emits nothing, so the spy
    // stays at 0; only clicks report.
    bar.setCurrent(QStringLiteral("xx"));
    for (const LanguageButton* button : bar.buttons()) {
        QVERIFY(!button->isSelected());
        QCOMPARE(button->label(), languageNameIn(button->code(), QStringLiteral("xx")));
    }
    QCOMPARE(selected.count(), 0);
}

void LanguageBarTest::mirroredRightToLeft()
{
    // With Hebrew chosen the badges still start out left to right: their order follows the
    // widget's layout direction, not the language code.
    LanguageBar bar(QStringLiteral("he"));
    bar.resize(512, bar.heightForWidth(512));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QList<QPoint> leftToRight = positions(bar);
    // Right to left, Spanish comes first at the right, each badge where its
    // mirror image stood; and back again.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(bar.layoutDirection(), Qt::RightToLeft);
    for (qsizetype i = 0; i < bar.buttons().size(); ++i) {
        // A badge's left edge becomes its distance from the right side. In a bar 512 wide the
        // first badge stands at 10, so it moves to 512 - 10 - 58 = 444, and the second goes from
        // 72 to 382.
        const QPoint mirrored(bar.width() - leftToRight.at(i).x() - bar.buttonSize().width(),
                              leftToRight.at(i).y());
        QCOMPARE(bar.buttons().at(i)->pos(), mirrored);
    }
    QVERIFY(bar.buttons()[0]->x() > bar.buttons()[1]->x());
    // The direction belongs to the whole application, so it is set back for the tests that follow
    // as well as for the comparison below.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(positions(bar), leftToRight);
}

void LanguageBarTest::flags()
{
    // Every language has a flag that draws, a landscape one, and every flag
    // is a picture of its own.
    QSet<QByteArray> seen;
    for (const LanguageInfo& info : languages()) {
        QSvgRenderer renderer(info.flag);
        QVERIFY2(renderer.isValid(), qPrintable(info.flag));
        QVERIFY2(renderer.viewBoxF().width() > renderer.viewBoxF().height(), qPrintable(info.flag));
        QImage image(44, 30, QImage::Format_ARGB32);
        // A new QImage holds undefined bytes. Without the fill, the opacity check and the
        // comparison of whole pictures would depend on leftovers in memory.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY2(image.pixelColor(22, 15).alpha() == 255, qPrintable(info.flag));
        // The byte array makes its own copy, which outlives the image of this round. A row of 44
        // pixels at 4 bytes needs no padding, so equal pictures give equal bytes: 44 * 4 * 30 =
        // 5280.
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(info.flag));
        seen.insert(bytes);
    }
    QVERIFY(LanguageBar::flagCredit().contains(QStringLiteral("dominio público")));
    QVERIFY(LanguageBar::flagCredit().contains(QStringLiteral("href=")));
}

void LanguageBarTest::brokenFlagStillDrawsBadge()
{
    LanguageButton broken({QStringLiteral("xx"), QStringLiteral("Nada"), QStringLiteral(":/flags/none.svg")},
                          nullptr);
    // In a bar the label comes from the current language; this button has no bar, so the test sets
    // the label and the selection itself.
    broken.setLabel(QStringLiteral("Ninguno"));
    broken.setSelected(true);
    // The counts below are low limits, not exact figures, because fonts and edge smoothing differ
    // between machines. Each area isolates one part of the button: badge, name line, label line.
    const QImage image = broken.grab().toImage();
    // The navy ring around the badge and the navy name under it.
    QVERIFY(pixelsNear(image, QColor(0x1b, 0x3a, 0x6b), QRect(0, 0, 58, 42)) > 20);
    QVERIFY(pixelsNear(image, QColor(0x1b, 0x3a, 0x6b), QRect(0, 44, 58, 13)) > 5);
    // The light body of the badge.
    QVERIFY(pixelsNear(image, QColor(0xe0, 0xe8, 0xf0), QRect(15, 8, 28, 28)) > 100);
    QVERIFY(pixelsNear(image, QColor(0x9c, 0xa3, 0xaf), QRect(0, 57, 58, 12)) > 3);
}

void LanguageBarTest::screenshot()
{
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/settings");
    QVERIFY(QDir().mkpath(folder));
    for (const auto& [code, width] : {std::pair{QStringLiteral("es"), 512}, std::pair{QStringLiteral("ja"), 446}}) {
        LanguageBar bar(code);
        bar.resize(width, bar.heightForWidth(width));
        const QImage image = bar.grab().toImage();
        // The flag of a badge at rest shows inside its badge.
        QVERIFY(image.save(QStringLiteral("%1/language-bar-%2.png").arg(folder, code)));
    }
    // Large, to see the flags themselves.
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(512, 152);
    QImage big(bar.size() * 3, QImage::Format_ARGB32);
    // With a ratio of 3 the bar is painted in its usual 512 by 152 coordinates onto 1536 by 456
    // pixels, so the flags are drawn at the larger size instead of being enlarged afterwards.
    big.setDevicePixelRatio(3);
    big.fill(Qt::white);
    bar.render(&big);
    QVERIFY(big.save(folder + QStringLiteral("/language-bar-large.png")));
}

// Every name of the chooser in a window, whole: each line as wide as its
// text, the two lines apart, every badge inside the bar and the bar inside
// the window.
void LanguageBarTest::checkWhole(const QWidget* window, const QString& code)
{
    // Only a visible bar counts, because a window may also hold one on a page that is not showing.
    // The check for null below leaves just this helper, before the pointer is used.
    const LanguageBar* bar = nullptr;
    for (const LanguageBar* candidate : window->findChildren<LanguageBar*>()) {
        if (candidate->isVisible())
            bar = candidate;
    }
    QVERIFY(bar);
    QCOMPARE(bar->current(), code);
    const QString where = QString::fromLatin1(window->metaObject()->className()) + u' ' + code + u' ';
    QVERIFY2(bar->mapTo(window, QPoint(bar->width(), 0)).x() <= window->width(), qPrintable(where));
    for (const LanguageButton* button : bar->buttons()) {
        QCOMPARE(button->label(), languageNameIn(button->code(), code));
        const QString what = where + button->name() + u" / "_s + button->label();
        QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(what));
        QVERIFY2(QFontMetricsF(button->nameFont()).horizontalAdvance(button->name()) <= button->width(),
                 qPrintable(what));
        QVERIFY2(QFontMetricsF(button->labelFont()).horizontalAdvance(button->label()) <= button->width(),
                 qPrintable(what));
        const LanguageButton::LineInk name = button->nameInk();
        const LanguageButton::LineInk label = button->labelInk();
        // Compares the ink of the two lines, not their font heights, since scripts reach
        // differently far above and below the line. Each ink value is measured from the top of its
        // own line.
        QVERIFY2(LanguageButton::kNameTop + name.inkBottom < button->labelTop() + label.inkTop, qPrintable(what));
        QVERIFY2(button->labelTop() + label.inkBottom <= button->height(), qPrintable(what));
    }
}

void LanguageBarTest::namesWholeInEveryLanguage()
{
    // The settings window and the wizard at the sizes they open with, both
    // open while the language is switched through all sixteen.
    zvtest::SettingsFixture f;
    QVERIFY(f.start());
    QVERIFY(f.open());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    // On the heap because WA_DeleteOnClose makes Qt delete it after close(); a wizard on the stack
    // would be deleted twice.
    auto* wizard = new FirstRunWizard(f.ctl());
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    for (const LanguageInfo& info : languages()) {
        f.ctl()->setLanguage(info.code);
        // The bar is looked up anew at every try: switching the language can replace the window's
        // contents, so for a moment there may be no bar, and a pointer kept from before could be
        // stale.
        QTRY_VERIFY(f.dialog->findChild<LanguageBar*>() && f.dialog->findChild<LanguageBar*>()->current() == info.code);
        // Brings up the page with the chooser, since checkWhole() accepts only a visible bar.
        f.show(0);
        QTRY_VERIFY(wizard->findChild<LanguageBar*>()->current() == info.code);
        // Lets posted layout and resize events run, so that checkWhole() measures the final
        // geometry.
        QCoreApplication::processEvents();
        checkWhole(f.dialog, info.code);
        checkWhole(wizard, info.code);
    }
    wizard->close();
    f.stop();
}

QTEST_MAIN(LanguageBarTest)
#include "tst_languagebar.moc"
