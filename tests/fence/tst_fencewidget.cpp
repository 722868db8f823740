// The fence widget on a running surface: its title and path bars, where the
// body goes, how a stored rectangle is fitted to the screen, the tab and
// path-bar hit areas, and what painting puts at chosen pixels.

#include "fence/fencefixture.h"

#include <QScrollBar>

#include "support/view_menutext.h"
#include "view/view_fixtures.h"

using namespace zv;

// Checks the fence widget by its geometry, its hit areas and the pixels it paints. Each test
// starts a run, adds fences through the fixture and takes the widget by fence id; cleanup() stops
// the run. Changes go through the controller or straight into the document, and the same widget is
// then read again, so that whatever it keeps between paints or tabs is tested too. Stacked fences
// are reached through the widget of their host. Most expected positions are plain pixel numbers
// that must change along with the widget's layout.
class FenceWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_f.run.stop(); }
    void titleAndBody_data();
    void titleAndBody();
    void fittedToSurface();
    void switchingTabResetsBody();
    void tabRects_data();
    void tabRects();
    void portalCrumbs_data();
    void portalCrumbs();
    void crumbClickShowsFolder();
    void paintedPixels_data();
    void paintedPixels();
    void frameFollowsLookAndSize();
    void titleFollowsRename();
    void closeBoxFollowsPointer();
    void lockInTitleColour();
    void tabTitlesWhole_data();
    void tabTitlesWhole();

private:
    FenceFixture m_f;
};

void FenceWidgetTest::titleAndBody_data()
{
    QTest::addColumn<int>("mode"); // -1: the setting (always)
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("hasTitle");
    QTest::addColumn<bool>("shown");
    QTest::newRow("always") << -1 << false << false << true << true;
    QTest::newRow("hidden") << int(TitleMode::Hidden) << false << false << false << false;
    // A stack needs its tabs to be reachable, so they bring back a title that the mode would hide.
    QTest::newRow("hidden with tabs") << int(TitleMode::Hidden) << true << false << true << true;
    // The title keeps its room while it is not drawn.
    QTest::newRow("hover") << int(TitleMode::Hover) << false << false << true << false;
    QTest::newRow("locked") << -1 << false << true << true << true;
}

void FenceWidgetTest::titleAndBody()
{
    QFETCH(int, mode);
    QFETCH(bool, tabs);
    QFETCH(bool, locked);
    QFETCH(bool, hasTitle);
    QFETCH(bool, shown);
    QVERIFY(m_f.start({}));
    const QString id = m_f.add(QRect(40, 40, 300, 240), [&](Fence& f) {
        // A mode of -1 leaves the fence's own titleMode untouched.
        if (mode >= 0)
            f.titleMode = TitleMode(mode);
        f.locked = locked;
    });
    // The fence under test is the host, so its widget and its rectangle outlive the stacking.
    if (tabs) {
        const QString other = m_f.add(QRect(500, 40, 200, 200));
        QVERIFY(m_f.ctl()->stackFence(other, id));
    }
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    QCOMPARE(w->geometry(), QRect(40, 40, 300, 240));
    const int th = w->titleHeight();
    QCOMPARE(th != 0, hasTitle);
    // The title is the font's height plus 12, but at least 26: a font 17 high gives 29, one 12
    // high gives 26.
    if (hasTitle)
        QCOMPARE(th, std::max(26, QFontMetrics(w->font()).height() + 12));
    QCOMPARE(w->titleShown(), shown);

    // An unlocked fence keeps 6 pixels free at the left, right and bottom for resizing. With a
    // title of 29 the body is 288 x 205 at (6, 29); locked, it is 300 x 211 at (0, 29).
    const int m = locked ? 0 : 6;
    QCOMPARE(w->bodyWidget()->geometry(), QRect(m, th, 300 - 2 * m, 240 - th - m));
    QCOMPARE(w->edgesAt(QPoint(0, 0)), locked ? Qt::Edges() : (Qt::LeftEdge | Qt::TopEdge));
    QCOMPARE(w->edgesAt(QPoint(299, 239)), locked ? Qt::Edges() : (Qt::RightEdge | Qt::BottomEdge));
    // The top edge counts only at the corners: halfway along it no resize starts, locked or not.
    QCOMPARE(w->edgesAt(QPoint(150, 3)), Qt::Edges());
}

void FenceWidgetTest::fittedToSurface()
{
    QVERIFY(m_f.start({}));
    QTemporaryDir folder;
    const QString id = m_f.add(QRect(100, 100, 300, 250), [&](Fence& f) { f.portalPath = folder.path(); });
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    // A stored rectangle wider than the surface and off its bottom right, as
    // a layout made on a larger screen may hold.
    const QRect stored(100, 600, 1300, 250);
    // Written straight into the document, past the controller, so the surface must be told to lay
    // out again.
    m_f.run.doc().layouts[m_f.ctl()->screenSignature()].fences[id].rect = stored;
    m_f.surface()->relayout();
    const QSize area = m_f.surface()->size();
    // Cut to the surface's width, then pushed left and up into it.
    QCOMPARE(w->geometry(), QRect(0, area.height() - 250, area.width(), 250));
    // Fitting changes only what is shown. On a surface of 1280 x 720 the widget would be at (0,
    // 470, 1280, 250), while the stored rectangle stays as it was, ready for a larger screen.
    QCOMPARE(w->modelRect(), stored);
    QCOMPARE(w->portalBarHeight(), 24);
    QCOMPARE(w->bodyWidget()->y(), w->titleHeight() + 24);

    // Rolled up, the widget shrinks to its title, with no path bar and no resize edges, but the
    // model keeps the height of 250 to unroll to.
    m_f.ctl()->updateFence(id, [](Fence& f) { f.rolledUp = true; });
    QCOMPARE(w->height(), w->titleHeight());
    QCOMPARE(w->modelRect().height(), 250);
    QCOMPARE(w->portalBarHeight(), 0);
    QVERIFY(w->edgesAt(QPoint(0, 0)) == Qt::Edges());
}

void FenceWidgetTest::switchingTabResetsBody()
{
    QStringList files;
    // Thirty entries overflow a fence 200 pixels high, which gives the scroll bar a range that
    // reaches 40.
    for (int i = 0; i < 30; ++i)
        files << QStringLiteral("f%1").arg(i);
    QVERIFY(m_f.start(files));
    const QString host = m_f.add(QRect(40, 40, 220, 200), [&](Fence& f) {
        for (const QString& name : files)
            f.entries.append({FenceEntry::File, name});
    });
    const QString tab = m_f.add(QRect(400, 40, 200, 200));
    QVERIFY(m_f.ctl()->stackFence(tab, host));
    // Puts the host's own contents in front explicitly, so the test does not depend on which tab
    // stacking leaves there.
    m_f.ctl()->setActiveTab(host, host);
    FenceWidget* w = m_f.widget(host);
    QVERIFY(w);
    FenceBody* body = w->bodyWidget();
    QCOMPARE(body->shownFenceId(), host);
    QVERIFY(w->scrollBarWidget()->isVisible());
    w->scrollBarWidget()->setValue(40);
    QCOMPARE(body->scroll(), 40);
    body->setSelection({QStringLiteral("f1")});

    // The same body object now shows another fence, so the scroll offset and the selection of the
    // first must not carry over.
    m_f.ctl()->setActiveTab(host, tab);
    QCOMPARE(body->shownFenceId(), tab);
    QCOMPARE(body->scroll(), 0);
    QVERIFY(body->selection().isEmpty());
}

void FenceWidgetTest::tabRects_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("width"); // 0: from the titles
    // Segmented tabs touch (6 + 90 = 96), while classic ones leave 4 pixels between them (6 + 28 +
    // 4 = 38).
    QTest::newRow("segmented, two") << int(TabStyle::Segmented) << 2 << QList<int>{6, 96} << 90;
    // 188 / 8 - 4 is below the least width.
    QTest::newRow("classic, eight") << int(TabStyle::Classic) << 8
                                    << QList<int>{6, 38, 70, 102, 134, 166, 198, 230} << 28;
    QTest::newRow("classic, two short") << int(TabStyle::Classic) << 2 << QList<int>{6, 66} << 56;
}

void FenceWidgetTest::tabRects()
{
    QFETCH(int, style);
    QFETCH(int, tabs);
    QFETCH(QList<int>, lefts);
    QFETCH(int, width);
    QVERIFY(m_f.start({}));
    m_f.settings([style](Settings& s) { s.tabStyle = TabStyle(style); });
    // The host is the first tab, so the loop adds one fence fewer than the row asks for.
    const QString host = m_f.add(QRect(40, 40, 200, 200), {}, QStringLiteral("A"));
    for (int i = 1; i < tabs; ++i) {
        const QString t = m_f.add(QRect(400, 40 + i, 200, 200), {}, QStringLiteral("B"));
        QVERIFY(m_f.ctl()->stackFence(t, host));
    }
    FenceWidget* w = m_f.widget(host);
    QVERIFY(w);
    const QStringList ids = w->tabIds();
    QCOMPARE(ids.size(), tabs);
    const int th = w->titleHeight();
    for (int i = 0; i < tabs; ++i) {
        // QRect's corners lie inside it: a tab at 6 with width 28 covers x 6 to 33, so 5 and 34
        // must miss it. With eight tabs the last one starts at 230, past the fence's 200 pixels,
        // and is still expected to be found.
        const QRect r(lefts.at(i), 4, width, th - 6);
        QCOMPARE(w->tabAt(r.center()), ids.at(i));
        QCOMPARE(w->tabAt(r.topLeft()), ids.at(i));
        QCOMPARE(w->tabAt(r.bottomRight()), ids.at(i));
        QVERIFY(w->tabAt(r.topLeft() - QPoint(1, 0)) != ids.at(i));
        QVERIFY(w->tabAt(r.bottomRight() + QPoint(1, 0)) != ids.at(i));
    }
}

void FenceWidgetTest::portalCrumbs_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("crumbs"); // the up arrow's first, then the parts'
    QTest::newRow("own folder") << QString() << 400 << QStringList{};
    // For a/bb the up arrow leads to a, then come the fence's own folder (the empty path) and a.
    // The last part, bb, is the folder already shown and has no crumb.
    QTest::newRow("two deep") << QStringLiteral("a/bb") << 400 << QStringList{"a", "", "a"};
    QTest::newRow("one deep") << QStringLiteral("a") << 400 << QStringList{"", ""};
    // The parts that do not fit are neither drawn nor clickable.
    QTest::newRow("too long")
        << QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/b/c") << 200 << QStringList{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/b", ""};
}

void FenceWidgetTest::portalCrumbs()
{
    QFETCH(QString, sub);
    QFETCH(int, width);
    QFETCH(QStringList, crumbs);
    QVERIFY(m_f.start({}));
    QTemporaryDir folder;
    // QDir::mkpath refuses an empty name, so the row without a subfolder asks for the folder
    // itself.
    QVERIFY(QDir(folder.path()).mkpath(sub.isEmpty() ? QStringLiteral(".") : sub));
    const QString id = m_f.add(QRect(40, 40, width, 200), [&](Fence& f) {
        f.portalPath = folder.path();
        f.portalSub = sub;
    });
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    // Paints the widget before its crumb rectangles are read, as crumbClickShowsFolder() does
    // again after each change of folder.
    w->grab();
    const QList<std::pair<QString, QRect>>& hit = w->crumbRects();
    QStringList paths;
    for (const auto& [path, rect] : hit)
        paths << path;
    QCOMPARE(paths, crumbs);
    const int th = w->titleHeight();
    if (!sub.isEmpty()) {
        // The up arrow's 18 pixels stand centred in the 24 of the path bar, with 3 above and 3
        // below.
        QCOMPARE(hit.first().second, QRect(6, th + 3, 18, 18));
        QCOMPARE(hit.at(1).second.left(), 29);
        for (qsizetype i = 1; i < hit.size(); ++i) {
            QCOMPARE(hit.at(i).second.top(), th);
            QCOMPARE(hit.at(i).second.height(), 24);
            QVERIFY(hit.at(i).second.width() <= 110);
            QVERIFY(hit.at(i).second.right() < width - 6);
        }
        // QRect::right() is the last pixel inside, hence the 1 before the 14 of the separator: a
        // part ending at 60 is followed by one starting at 75.
        for (qsizetype i = 2; i < hit.size(); ++i) // the separator between parts
            QCOMPARE(hit.at(i).second.left(), hit.at(i - 1).second.right() + 1 + 14);
    }
}

void FenceWidgetTest::crumbClickShowsFolder()
{
    QVERIFY(m_f.start({}));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("a/b")));
    const QString id = m_f.add(QRect(40, 40, 400, 200), [&](Fence& f) {
        f.portalPath = folder.path();
        f.portalSub = QStringLiteral("a/b");
    });
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    w->grab();
    // The first rectangle is the up arrow, which goes from a/b to its parent.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->crumbRects().at(0).second.center());
    QCOMPARE(m_f.fence(id)->portalSub, QStringLiteral("a"));
    w->grab();
    // The crumbs have changed with the folder, so they are read anew. The second one stands for
    // the fence's own folder and clears the subfolder.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->crumbRects().at(1).second.center());
    QCOMPARE(m_f.fence(id)->portalSub, QString());
}

void FenceWidgetTest::paintedPixels_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<bool>("darken");
    QTest::addColumn<int>("bodyAlpha");
    // Alpha of the band as it ends up over the body's fill: 84 + 84 * (255 - 84) / 255 is about
    // 140.
    QTest::addColumn<int>("bandAlpha");
    QTest::newRow("transparent") << 0 << false << 0 << 0;
    // The band lies over the body's fill: 84 over 84.
    QTest::newRow("default") << -1 << false << 84 << 140;
    // 95 per cent of 255 is 242. A band of 242 over that would reach only about 254, so 255 shows
    // that darkening takes the band to full opacity and no further.
    QTest::newRow("darkened, capped") << 95 << true << 242 << 255;
}

void FenceWidgetTest::paintedPixels()
{
    QFETCH(int, opacity);
    QFETCH(bool, darken);
    QFETCH(int, bodyAlpha);
    QFETCH(int, bandAlpha);
    QVERIFY(m_f.start({}));
    m_f.settings([darken](Settings& s) { s.darkenTitle = darken; });
    const QString id = m_f.add(QRect(40, 40, 200, 160), [opacity](Fence& f) {
        f.look.background = QColor(200, 0, 0);
        f.look.titleBackground = QColor(0, 0, 200);
        // A negative opacity keeps the one the fence is created with.
        if (opacity >= 0)
            f.look.opacity = opacity;
    }, QString());
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    const int th = w->titleHeight();
    const QImage image = w->grab().toImage();
    const QColor body = image.pixelColor(100, 120);
    const QColor band = image.pixelColor(100, th / 2);
    QCOMPARE(body.alpha(), bodyAlpha);
    QCOMPARE(band.alpha(), bandAlpha);
    // Only the darkened row gets as far as the colour checks; the other two are judged by alpha
    // alone.
    if (bodyAlpha == 255 || bodyAlpha > 200)
        QVERIFY(body.red() > 150 && body.blue() < 50);
    if (bandAlpha == 255)
        QVERIFY(band.blue() > 150 && band.red() < 50);
    // The outline stays when the fill is gone.
    if (bodyAlpha == 0)
        QVERIFY(image.pixelColor(100, 159).alpha() > 0);

    // The highlight is sampled at x 1, in the margin left of the body widget.
    w->setStackHighlight(true);
    const QColor highlight = w->grab().toImage().pixelColor(1, 80);
    QCOMPARE(highlight.rgb(), w->palette().color(QPalette::Highlight).rgb());
}

// Fences of one size and look share the picture of their frame: a fence
// recoloured or resized must not keep the one it had.
void FenceWidgetTest::frameFollowsLookAndSize()
{
    QVERIFY(m_f.start({}));
    // At full opacity the sampled pixel is exactly the background colour, so it can be compared
    // without a tolerance.
    const auto red = [](Fence& f) {
        f.look.background = QColor(200, 0, 0);
        f.look.opacity = 100;
    };
    const QString id = m_f.add(QRect(40, 40, 200, 160), red);
    const QString twin = m_f.add(QRect(300, 40, 200, 160), red);
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w && m_f.widget(twin));
    // Both fences are painted before the change, so any shared picture of the frame exists by
    // then.
    QCOMPARE(w->grab().toImage().pixelColor(100, 120).rgb(), QColor(200, 0, 0).rgb());
    QCOMPARE(m_f.widget(twin)->grab().toImage().pixelColor(100, 120).rgb(), QColor(200, 0, 0).rgb());

    m_f.ctl()->updateFence(id, [](Fence& f) { f.look.background = QColor(0, 160, 0); });
    QCOMPARE(w->grab().toImage().pixelColor(100, 120).rgb(), QColor(0, 160, 0).rgb());
    // The twin has to stay red: recolouring one fence must not paint over the picture the other
    // still uses.
    QCOMPARE(m_f.widget(twin)->grab().toImage().pixelColor(100, 120).rgb(), QColor(200, 0, 0).rgb());

    m_f.ctl()->setFenceGeometry(id, m_f.surface()->screenName(), QRect(40, 40, 240, 220));
    const QImage larger = w->grab().toImage();
    QCOMPARE(larger.size(), QSize(240, 220) * larger.devicePixelRatio());
    // This point lies outside the old 200 x 160, so a picture kept from before the resize could
    // not fill it.
    QCOMPARE(larger.pixelColor(230, 200).rgb(), QColor(0, 160, 0).rgb());
}

// The title keeps its layout from paint to paint, but not past a rename.
void FenceWidgetTest::titleFollowsRename()
{
    QVERIFY(m_f.start({}));
    const QString id = m_f.add(QRect(40, 40, 200, 160), {}, QStringLiteral("Fotos"));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    // Takes the title's strip only, so that a difference between two pictures comes from there.
    const auto band = [w] { return w->grab(QRect(0, 0, w->width(), w->titleHeight())).toImage(); };
    const QImage photos = band();
    m_f.ctl()->updateFence(id, [](Fence& f) { f.title = QStringLiteral("Música"); });
    QVERIFY(band() != photos);
    m_f.ctl()->updateFence(id, [](Fence& f) { f.title = QStringLiteral("Fotos"); });
    // Going back to the first title must give the same pixels again, which also shows that the
    // difference above came from the text and not from chance.
    QCOMPARE(band(), photos);
}

void FenceWidgetTest::closeBoxFollowsPointer()
{
    QVERIFY(m_f.start({}));
    const QString open = m_f.add(QRect(40, 40, 200, 160));
    const QString locked = m_f.add(QRect(400, 40, 200, 160), [](Fence& f) { f.locked = true; });
    for (const QString& id : {open, locked}) {
        FenceWidget* w = m_f.widget(id);
        QVERIFY(w);
        const QPoint centre = w->closeButtonRect().center();
        // Taken while the pointer is off the fence, as the reference for the next picture; the
        // move to the free surface at the end of the loop ensures this for the second fence.
        const QImage outside = w->grab().toImage();
        // Over the body, well away from the box: being anywhere on the fence is enough to show it.
        QVERIFY(FenceFixture::hover(w, QPoint(100, 100)));
        const QImage inside = w->grab().toImage();
        // The box shows only on an unlocked fence under the pointer.
        QCOMPARE(inside.pixelColor(centre) != outside.pixelColor(centre), id == open);
        QVERIFY(FenceFixture::hover(w, centre));
        const QImage hot = w->grab().toImage();
        // On the box itself the pointer turns it red. The sample lies 4 pixels left of the centre,
        // and a locked fence is left out because it has no box to light.
        if (id == open)
            QVERIFY(hot.pixelColor(centre.x() - 4, centre.y()).red() > 150);
        QVERIFY(FenceFixture::hover(m_f.surface(), QPoint(900, 650)));
    }
}

namespace {

// Saves a picture under the build folder for people to look at. A failed check here marks the test
// as failed but returns only from this function, so the caller goes on.
void saveShot(QWidget* w, const QString& name)
{
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(w->grab().save(folder + u'/' + name + QStringLiteral(".png")));
}

} // namespace

void FenceWidgetTest::lockInTitleColour()
{
    zvtest::useIconTheme();
    QVERIFY(m_f.start({}));
    const QColor text(255, 210, 0);
    const QString id = m_f.add(QRect(40, 40, 240, 160), [&](Fence& f) {
        f.locked = true;
        f.look.titleBackground = QColor(20, 20, 30);
        f.look.opacity = 100;
        f.look.titleText = text;
    }, QStringLiteral("Cerrado"));
    FenceWidget* w = m_f.widget(id);
    QVERIFY(w);
    saveShot(w, QStringLiteral("fence_locked"));
    // The padlock reads on a dark band as the title does: drawn in its colour.
    const QImage image = w->grab().toImage();
    const int th = w->titleHeight();
    // Counts the pixels close to the title's colour in a square of 14 x 14 at the left end of the
    // title, centred on its height.
    int lit = 0;
    for (int y = th / 2 - 7; y < th / 2 + 7; ++y) {
        for (int x = 8; x < 22; ++x)
            lit += near(image.pixelColor(x, y), text, 40) ? 1 : 0;
    }
    // Twelve of the 196 are enough: a padlock leaves much of the square empty, and its smoothed
    // edges blend with the band. The count is printed on failure.
    QVERIFY2(lit >= 12, qPrintable(QString::number(lit)));
}

void FenceWidgetTest::tabTitlesWhole_data()
{
    QTest::addColumn<int>("points"); // of the look's title font; 0: the widget's
    QTest::addColumn<QString>("title"); // of the tab in front
    QTest::newRow("widget font") << 0 << QStringLiteral("Proyectos del mundo");
    QTest::newRow("larger title font") << 12 << QStringLiteral("Proyectos 2025");
}

void FenceWidgetTest::tabTitlesWhole()
{
    QFETCH(int, points);
    QFETCH(QString, title);
    QVERIFY(m_f.start({}));
    // Must be the font the widget draws with, as the widths below are measured in it; a row with 0
    // points leaves the look's font unset.
    QFont titleFont = QApplication::font();
    if (points > 0)
        titleFont.setPointSize(points);
    const auto look = [&](Fence& f) {
        if (points > 0)
            f.look.titleFont = titleFont.toString();
    };
    const QString host = m_f.add(QRect(40, 40, 560, 200), look, QStringLiteral("Varios"));
    const QString tab = m_f.add(QRect(40, 300, 200, 200), look, title);
    QVERIFY(m_f.ctl()->stackFence(tab, host));
    // Brings the longer title to the front, where it is drawn bold and needs the most room.
    m_f.ctl()->setActiveTab(host, tab);
    FenceWidget* w = m_f.widget(host);
    QVERIFY(w);
    saveShot(w, QStringLiteral("fence_tabs_") + QString::number(points));
    // Each title fits the room its tab gives it in the font it is drawn in,
    // bold for the tab in front.
    for (const auto& [id, rect] : w->tabRects()) {
        QFont font = titleFont;
        font.setWeight(id == tab ? QFont::DemiBold : QFont::Normal);
        const QString shown = m_f.fence(id)->title;
        // Of a tab's width 12 pixels are not for the text: a tab of 100 has room for a title of
        // 88.
        QVERIFY2(QFontMetrics(font).horizontalAdvance(shown) <= rect.width() - 12, qPrintable(shown));
    }
}

QTEST_MAIN(FenceWidgetTest)
#include "tst_fencewidget.moc"
