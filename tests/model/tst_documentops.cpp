/*
 * Checks the operations that change a document in memory: finding and adding fences, moving files
 * between them, stacking fences as tabs, removing them, and taking over state from another
 * document. The tests start from two fixtures, one built around files and one around tabs, and
 * compare the outcome as short texts made by entriesOf, tabsOf and ruleTargets. tabsConsistent
 * guards the rule that host and tab name each other after each operation that rearranges tabs.
 */
#include "model/model.h"

#include <QTest>
#include <QUuid>

using namespace zv;

namespace {

FenceEntry fileEntry(const QString& name)
{
    return {FenceEntry::File, name};
}

// Entries as text: file names, "-" for a separator.
QString entriesOf(const Document& doc, const QString& id)
{
    QStringList parts;
    // The fence has to exist, because the pointer is used without a check.
    for (const FenceEntry& entry : doc.fence(id)->entries)
        parts.append(entry.kind == FenceEntry::Separator ? QStringLiteral("-") : entry.name);
    return parts.join(QLatin1Char('|'));
}

// Fences A "x|y|-|z" and B "p|q"; the loose file "loose" has a cell in two layouts.
Document filesFixture()
{
    Document doc;
    doc.fences = {Fence{"A"}, Fence{"B"}};
    // The separator carries the text y, the same as a file before it. Operations on the file y
    // must therefore look at the kind of an entry and not only at its name.
    doc.fences[0].entries = {fileEntry("x"), fileEntry("y"), {FenceEntry::Separator, "y"}, fileEntry("z")};
    doc.fences[1].entries = {fileEntry("p"), fileEntry("q")};
    // Two layouts show whether an operation reaches all of them or only one.
    for (const QString signature : {"one", "two"}) {
        doc.layouts[signature].icons.insert("loose", {"DP-1", 1, 2});
        doc.layouts[signature].icons.insert("y", {"DP-1", 0, 0}); // stale, from before y was fenced
    }
    doc.useCount.insert("loose", 4);
    doc.hideExcluded.insert("loose");
    return doc;
}

// Host H with tabs T1, T2 (T2 in front); host A with tab A1 in front; plain C.
// H and A have geometries in two layouts; rules point at H, T1 and C.
Document tabsFixture()
{
    Document doc;
    // The order matters to the tests: hosts are listed in it, and with these six fences in place
    // the first added one gets position 6.
    for (const QString id : {"H", "T1", "T2", "A", "A1", "C"})
        doc.fences.append(Fence{id});
    // Writes the link on both sides. It needs every fence to be in the list already, since the
    // pointers are used unchecked.
    const auto set = [&](const QString& id, const QStringList& tabs, const QString& active) {
        doc.fence(id)->tabs = tabs;
        doc.fence(id)->activeTab = active;
        for (const QString& tab : tabs)
            doc.fence(tab)->hostId = id;
    };
    set("H", {"T1", "T2"}, "T2");
    set("A", {"A1"}, "A1");
    doc.fence("H")->entries = {fileEntry("h1"), {FenceEntry::Separator, {}}, fileEntry("h2")};
    doc.fence("T2")->entries = {fileEntry("t2")};
    doc.fence("C")->entries = {fileEntry("c1")};
    doc.layouts["one"].fences = {{"H", {"DP-1", QRect(1, 1, 300, 200)}}, {"A", {"DP-1", QRect(2, 2, 300, 200)}},
                                 {"C", {"DP-1", QRect(3, 3, 300, 200)}}};
    // Only H has a place in the second layout, so taking over the place of A must also cope with a
    // layout that has none.
    doc.layouts["two"].fences = {{"H", {"HDMI-1", QRect(4, 4, 300, 200)}}};
    for (const QString target : {"H", "T1", "C"})
        doc.rules.append(Rule{RuleKind::Everything, {}, target, true});
    return doc;
}

// The tab structure: every host as "id[tabs]front", in list order.
QString tabsOf(const Document& doc)
{
    // "H[T1,T2]T2 C[]" means that H has two tabs with T2 in front, and that C is a plain fence
    // with no active tab.
    QStringList hosts;
    for (const QString& id : doc.hosts()) {
        const Fence* f = doc.fence(id);
        hosts.append(id + QLatin1Char('[') + f->tabs.join(QLatin1Char(',')) + QLatin1Char(']') + f->activeTab);
    }
    return hosts.join(QLatin1Char(' '));
}

// Invariant 3: tabs name existing fences that name their host back, and back.
bool tabsConsistent(const Document& doc)
{
    for (const Fence& f : doc.fences) {
        for (const QString& tab : f.tabs) {
            // The order of the tests matters: the fence must be known to exist before its host is
            // read.
            if (tab == f.id || !doc.fence(tab) || doc.fence(tab)->hostId != f.id)
                return false;
        }
        if (!f.hostId.isEmpty() && (!doc.fence(f.hostId) || !doc.fence(f.hostId)->tabs.contains(f.id)))
            return false;
    }
    return true;
}

QString ruleTargets(const Document& doc)
{
    QStringList targets;
    for (const Rule& rule : doc.rules)
        targets.append(rule.fence);
    return targets.join(QLatin1Char(','));
}

bool hasGeometry(const Document& doc, const QString& id)
{
    for (const Layout& layout : doc.layouts) {
        if (layout.fences.contains(id))
            return true;
    }
    return false;
}

} // namespace

class TestDocumentOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookups();
    void writingThroughAFenceLeavesCopiesAlone();
    void lookupsSeeChangesMadeToTheList();
    void addFence();
    void assign_data();
    void assign();
    void unassignKeepsCells();
    void forgetFile();
    void renameFile();
    void stackFence_data();
    void stackFence();
    void detachTab_data();
    void detachTab();
    void removeFence_data();
    void removeFence();
    void removeFencePromotesTheFirstExistingTab();
    void importFromKeepsThisMachinesState();
    void restoreLayout();
    void applyTemplate_data();
    void applyTemplate();
};

void TestDocumentOps::lookups()
{
    Document doc = tabsFixture();
    QCOMPARE(doc.fenceOf("t2"), QString("T2"));
    QCOMPARE(doc.fenceOf("nowhere"), QString());
    QCOMPARE(filesFixture().fenceOf("y"), QString("A")); // the separator named y is not a file
    QCOMPARE(doc.hostOf("T1"), QString("H"));
    QCOMPARE(doc.hostOf("H"), QString("H"));
    // An unknown id comes back unchanged, so a result from hostOf does not prove that the fence
    // exists.
    QCOMPARE(doc.hostOf("missing"), QString("missing"));
    QCOMPARE(doc.hosts(), QStringList({"H", "A", "C"}));
    QVERIFY(!doc.fence("missing"));

    const Document files = filesFixture();
    QCOMPARE(files.fence("A")->indexOfFile("z"), 3); // the separator counts as a position
    QCOMPARE(files.fence("A")->indexOfFile("-"), -1);

    Fence portal;
    portal.portalPath = "/srv/share";
    QCOMPARE(portal.portalDir(), QString("/srv/share"));
    portal.portalSub = "a/b";
    QCOMPARE(portal.portalDir(), QString("/srv/share/a/b"));
}

void TestDocumentOps::writingThroughAFenceLeavesCopiesAlone()
{
    const Document original = tabsFixture();
    Document copy = original;
    // Copies of a Qt list share their storage until one is written to. The pointer must therefore
    // lead into storage that belongs to the copy alone, or the title would change in the original
    // too.
    copy.fence("C")->title = "changed";
    QCOMPARE(original.fence("C")->title, QString());
    QCOMPARE(copy.fence("C")->title, QString("changed"));
}

void TestDocumentOps::lookupsSeeChangesMadeToTheList()
{
    // Lookups go through an index of the fences; changes made to the list
    // itself, which keep its length and even its storage, must still show.
    Document doc = tabsFixture();
    // Looks something up before the list changes, so that a stale index would have a chance to
    // show.
    QCOMPARE(doc.fence("C")->id, QString("C"));
    // H goes from the front to the end, so every fence changes its position while the length stays
    // six.
    doc.fences.move(0, doc.fences.size() - 1);
    QCOMPARE(doc.fence("H")->id, QString("H"));
    QCOMPARE(doc.fence("C")->id, QString("C"));

    const QString renamed = doc.fences[1].id;
    // Position 1 now holds T2. Only its id changes, neither the length nor the order of the list.
    doc.fences[1].id = "R";
    // The constant view avoids a detach, and comparing addresses shows that the lookup gives the
    // element itself and not a copy.
    QCOMPARE(std::as_const(doc).fence("R"), &doc.fences.at(1));
    QVERIFY(!doc.fence(renamed));

    // Removing C and adding a fence brings the length back to six, so the length alone cannot
    // reveal that the list has changed.
    doc.removeFence("C");
    const QString added = doc.addFence("Nuevo")->id;
    QVERIFY(!doc.fence("C"));
    QCOMPARE(doc.fence(added)->title, QString("Nuevo"));
    // Again one out and one in, this time on the list directly and without any call that could
    // tell the document.
    doc.fences.removeLast();
    doc.fences.append(Fence{"D"});
    QVERIFY(!doc.fence(added));
    QCOMPARE(doc.fence("D")->id, QString("D"));
    QCOMPARE(doc.hostOf("A1"), QString("A"));

    // The index takes no part in the value.
    Document copy = doc;
    // Only the copy has just been searched, so their indexes may differ while their values must
    // still be equal.
    copy.fence("D");
    QCOMPARE(copy, doc);
    // The opposite case: using the index must not make two different documents compare as equal.
    Document other = tabsFixture();
    other.fence("H");
    QVERIFY(!(other == doc));
}

void TestDocumentOps::addFence()
{
    Document doc = tabsFixture();
    const QString id = doc.addFence("Nuevo")->id;
    const QString other = doc.addFence("Otro")->id;
    // fromString gives a null id for text that is no UUID, so this checks the form; the next line
    // checks that it is stored without braces.
    QVERIFY(!QUuid::fromString(id).isNull());
    QVERIFY(!id.startsWith(QLatin1Char('{')));
    QVERIFY(id != other);
    // The fixture has six fences and the two new ones go to the end, at positions 6 and 7.
    QCOMPARE(doc.fences.size(), 8);
    QCOMPARE(doc.fences[6].id, id);
    QCOMPARE(doc.fences[6].title, QString("Nuevo"));
    QVERIFY(doc.fences[6].portalNavigate);
}

void TestDocumentOps::assign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fence");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expectedA");
    QTest::addColumn<QString>("expectedB");

    // The index refers to the list before the file is taken out. y leaves position 1, which moves
    // the target from 3 to 2, so it lands right before z, where it was pointed.
    QTest::newRow("down in its own fence lands where pointed") << "y" << "A" << 3 << "x|-|y|z" << "p|q";
    // Moving up needs no such correction, since the entries before the target keep their
    // positions.
    QTest::newRow("up in its own fence") << "z" << "A" << 1 << "x|z|y|-" << "p|q";
    QTest::newRow("into another fence at a position") << "y" << "B" << 1 << "x|-|z" << "p|y|q";
    QTest::newRow("past the end appends") << "y" << "B" << 3 << "x|-|z" << "p|q|y";
    QTest::newRow("-1 appends") << "y" << "A" << -1 << "x|-|z|y" << "p|q";
    QTest::newRow("a loose file") << "loose" << "B" << 0 << "x|y|-|z" << "loose|p|q";
    // The target is checked before the file is taken out of its old fence, or it would end up in
    // none.
    QTest::newRow("no such fence: nothing moves") << "y" << "nope" << 0 << "x|y|-|z" << "p|q";
}

void TestDocumentOps::assign()
{
    QFETCH(QString, name);
    QFETCH(QString, fence);
    QFETCH(int, index);
    QFETCH(QString, expectedA);
    QFETCH(QString, expectedB);

    Document doc = filesFixture();
    doc.assign(name, fence, index);
    QCOMPARE(entriesOf(doc, "A"), expectedA);
    QCOMPARE(entriesOf(doc, "B"), expectedB);
    // A file in a fence has no cell on the desktop, so a successful move must remove its cell,
    // including the stale one of y. A refused move must leave the cells alone.
    const bool moved = doc.fence(fence) != nullptr;
    for (const Layout& layout : std::as_const(doc.layouts))
        QCOMPARE(layout.icons.contains(name), !moved); // every layout, not only one
}

void TestDocumentOps::unassignKeepsCells()
{
    Document doc = filesFixture();
    doc.unassign("y");
    QCOMPARE(entriesOf(doc, "A"), QString("x|-|z"));
    QCOMPARE(doc.fenceOf("y"), QString());
    // The old cell survives, so the file still has a place when it is loose again.
    QCOMPARE(doc.layouts["one"].icons.value("y"), (IconCell{"DP-1", 0, 0}));
}

void TestDocumentOps::forgetFile()
{
    Document doc = filesFixture();
    doc.assign("loose", "B", -1);
    // assign has just removed the cells of this file, so one is put back to have something of each
    // kind to forget.
    doc.layouts["one"].icons.insert("loose", {"DP-1", 5, 5});
    doc.forgetFile("loose");
    QCOMPARE(doc.fenceOf("loose"), QString());
    QVERIFY(!doc.layouts["one"].icons.contains("loose"));
    QVERIFY(!doc.useCount.contains("loose"));
    QVERIFY(!doc.hideExcluded.contains("loose"));
}

void TestDocumentOps::renameFile()
{
    Document doc = filesFixture();
    // The fixture gives y only an entry and cells; a use count and an exclusion are added so that
    // each place holding a file name is checked.
    doc.useCount.insert("y", 7);
    doc.hideExcluded.insert("y");
    doc.renameFile("y", "y2");
    QCOMPARE(entriesOf(doc, "A"), QString("x|y2|-|z"));
    QCOMPARE(doc.fence("A")->entries[2].name, QString("y")); // the separator keeps its text
    for (const Layout& layout : std::as_const(doc.layouts)) {
        QVERIFY(!layout.icons.contains("y"));
        QCOMPARE(layout.icons.value("y2"), (IconCell{"DP-1", 0, 0}));
    }
    QCOMPARE(doc.useCount.value("y2"), 7);
    QVERIFY(!doc.useCount.contains("y"));
    QCOMPARE(doc.hideExcluded, QSet<QString>({"loose", "y2"}));
}

void TestDocumentOps::stackFence_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<QString>("expected");

    // The fixture as tabsOf shows it, which every refusal must give back.
    const QString unchanged = "H[T1,T2]T2 A[A1]A1 C[]";
    // T1 is itself a tab, so A goes to its host H. A1 moves along behind A, which keeps tabs one
    // level deep, and A comes to the front.
    QTest::newRow("onto a tab joins its host, own tabs follow")
        << "A" << "T1" << true << "H[T1,T2,A,A1]A C[]";
    QTest::newRow("onto a plain fence") << "C" << "A" << true << "H[T1,T2]T2 A[A1,C]C";
    QTest::newRow("a tab refuses") << "T1" << "C" << false << unchanged;
    QTest::newRow("onto itself refuses") << "C" << "C" << false << unchanged;
    // The host of A1 is A, so this would stack A onto itself.
    QTest::newRow("onto its own tab refuses") << "A" << "A1" << false << unchanged;
    QTest::newRow("missing fence refuses") << "X" << "C" << false << unchanged;
    QTest::newRow("missing target refuses") << "C" << "X" << false << unchanged;
}

void TestDocumentOps::stackFence()
{
    QFETCH(QString, id);
    QFETCH(QString, onto);
    QFETCH(bool, stacked);
    QFETCH(QString, expected);

    Document doc = tabsFixture();
    const Document before = doc;
    QCOMPARE(doc.stackFence(id, onto), stacked);
    QCOMPARE(tabsOf(doc), expected);
    QVERIFY(tabsConsistent(doc));
    // A stacked fence shares the place of its host and must not keep one in any layout. A refusal
    // must leave the whole document as it was, not only the tabs.
    if (stacked)
        QVERIFY(!hasGeometry(doc, id));
    else
        QVERIFY(doc == before);
}

void TestDocumentOps::detachTab_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("detached");
    QTest::addColumn<QString>("expected");

    // The detached fence shows up right after H because it keeps its position in the list; it is
    // not moved to the end.
    QTest::newRow("the front tab: the host comes to the front")
        << "T2" << true << "H[T1]H T2[] A[A1]A1 C[]";
    QTest::newRow("a back tab: the front stays") << "T1" << true << "H[T2]T2 T1[] A[A1]A1 C[]";
    // The front becomes A and not an empty text, although no tab is left; the fixture's plain C
    // has an empty one.
    QTest::newRow("the last tab, in front: the host's own id") << "A1" << true << "H[T1,T2]T2 A[]A A1[] C[]";
    QTest::newRow("a host refuses") << "H" << false << "H[T1,T2]T2 A[A1]A1 C[]";
    QTest::newRow("missing refuses") << "X" << false << "H[T1,T2]T2 A[A1]A1 C[]";
}

void TestDocumentOps::detachTab()
{
    QFETCH(QString, id);
    QFETCH(bool, detached);
    QFETCH(QString, expected);

    Document doc = tabsFixture();
    QCOMPARE(doc.detachTab(id), detached);
    QCOMPARE(tabsOf(doc), expected);
    QVERIFY(tabsConsistent(doc));
}

void TestDocumentOps::removeFence_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("hostInFront");
    QTest::addColumn<QString>("expectedTabs");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<QString>("expectedRules");
    // The heir is the fence that takes over the place of the removed one; it is empty where nobody
    // does.
    QTest::addColumn<QString>("heir");

    // T1 becomes the host and T2 its tab. The files of H are returned without the separator, and
    // the rule for H goes instead of being passed on to T1.
    QTest::newRow("host: first tab takes over, the front tab stays")
        << "H" << false << "T1[T2]T2 A[A1]A1 C[]" << QStringList{"h1", "h2"} << "T1,C" << "T1";
    QTest::newRow("host in front: the first tab comes to the front")
        << "H" << true << "T1[T2]T1 A[A1]A1 C[]" << QStringList{"h1", "h2"} << "T1,C" << "T1";
    // A1 is left without tabs and names itself as active. A had no files, so the returned list is
    // empty.
    QTest::newRow("host with one tab: it stands alone in front")
        << "A" << false << "H[T1,T2]T2 A1[]A1 C[]" << QStringList{} << "H,T1,C" << "A1";
    QTest::newRow("front tab: the host comes to the front")
        << "T2" << false << "H[T1]H A[A1]A1 C[]" << QStringList{"t2"} << "H,T1,C" << QString();
    QTest::newRow("plain fence") << "C" << false << "H[T1,T2]T2 A[A1]A1" << QStringList{"c1"} << "H,T1" << QString();
    QTest::newRow("missing: nothing changes")
        << "X" << false << "H[T1,T2]T2 A[A1]A1 C[]" << QStringList{} << "H,T1,C" << QString();
}

void TestDocumentOps::removeFence()
{
    QFETCH(QString, id);
    QFETCH(bool, hostInFront);
    QFETCH(QString, expectedTabs);
    QFETCH(QStringList, expectedFiles);
    QFETCH(QString, expectedRules);
    QFETCH(QString, heir);

    Document doc = tabsFixture();
    if (hostInFront)
        doc.fence("H")->activeTab = "H";
    const Document before = doc;
    QCOMPARE(doc.removeFence(id), expectedFiles);
    QCOMPARE(tabsOf(doc), expectedTabs);
    QVERIFY(tabsConsistent(doc));
    QCOMPARE(ruleTargets(doc), expectedRules);
    QVERIFY(!hasGeometry(doc, id));
    if (!heir.isEmpty()) {
        // For a layout in which the removed fence had no place, both sides give a default
        // geometry, so the heir must not have been given one there.
        for (const QString signature : {"one", "two"})
            QCOMPARE(doc.layouts[signature].fences.value(heir), before.layouts[signature].fences.value(id));
    }
}

void TestDocumentOps::removeFencePromotesTheFirstExistingTab()
{
    // A hand-edited file can leave a host naming a tab that does not exist.
    Document doc = tabsFixture();
    // The list is now ghost, T1, T2. Taking the first name blindly would promote a fence that does
    // not exist and lose the place of H.
    doc.fence("H")->tabs.prepend("ghost");
    doc.removeFence("H");
    QCOMPARE(tabsOf(doc), QString("T1[T2]T2 A[A1]A1 C[]"));
    QVERIFY(tabsConsistent(doc));
    QCOMPARE(doc.layouts["one"].fences.value("T1").rect, QRect(1, 1, 300, 200));
}

void TestDocumentOps::importFromKeepsThisMachinesState()
{
    Document doc = tabsFixture();
    doc.settings.firstRunDone = true;
    doc.settings.nativeIconsBackup = QJsonObject{{"desktop", "plasma"}};

    Document other = filesFixture();
    other.lastSignature = "DP-1:1920x1080";
    other.rulesEnabled = false;
    other.settings.language = "de";
    other.settings.hideNativeWhileRunning = false;
    // Set against the value in doc, so an import that copies this flag would be noticed.
    other.settings.firstRunDone = false;

    doc.importFrom(other);
    // Everything comes from the other document, including its last signature and language; only
    // the first-run flag and the native icons backup stay as they were.
    Document expected = other;
    expected.settings.firstRunDone = true;
    expected.settings.nativeIconsBackup = QJsonObject{{"desktop", "plasma"}};
    QVERIFY(doc == expected);
}

void TestDocumentOps::restoreLayout()
{
    Document doc = filesFixture();
    doc.lastSignature = "kept";
    // Three pages allow the numbers 0 to 2, so the page 5 of the snapshot has to end as 2.
    doc.settings.pageCount = 3;
    const Document before = doc;

    Document snapshot = tabsFixture();
    snapshot.hideExcluded = {"h1"};
    snapshot.rulesEnabled = false;
    snapshot.useCount.insert("h1", 9);
    snapshot.lastSignature = "ignored";
    snapshot.fence("C")->page = 5;
    snapshot.fence("A")->page = -1;

    // Fences, layouts, exclusions and rules come from the snapshot. Settings, use counts and the
    // last signature stay, although the snapshot has other values for them.
    doc.restoreLayout(snapshot);
    QCOMPARE(tabsOf(doc), tabsOf(snapshot));
    QVERIFY(doc.layouts == snapshot.layouts);
    QCOMPARE(doc.hideExcluded, snapshot.hideExcluded);
    QCOMPARE(ruleTargets(doc), ruleTargets(snapshot));
    QCOMPARE(doc.rulesEnabled, false);
    QVERIFY(doc.settings == before.settings);
    QCOMPARE(doc.useCount, before.useCount);
    QCOMPARE(doc.lastSignature, QString("kept"));
    // Pages are fitted to the page count in force; "every page" stays.
    QCOMPARE(doc.fence("C")->page, 2);
    QCOMPARE(doc.fence("A")->page, -1);
}

void TestDocumentOps::applyTemplate_data()
{
    QTest::addColumn<Document::Template>("which");
    QTest::addColumn<bool>("fencesLocked");
    QTest::addColumn<bool>("configLocked");

    QTest::newRow("locked") << Document::Locked << true << true;
    QTest::newRow("flexible unlocks the configuration, locks fences") << Document::Flexible << true << false;
    QTest::newRow("free") << Document::Free << false << false;
}

void TestDocumentOps::applyTemplate()
{
    QFETCH(Document::Template, which);
    QFETCH(bool, fencesLocked);
    QFETCH(bool, configLocked);

    Document doc = tabsFixture();
    // Starts from the opposite of what is expected, here and for the fences below, so a template
    // that leaves a flag untouched fails.
    doc.settings.configLocked = !configLocked;
    for (Fence& f : doc.fences)
        f.locked = !fencesLocked;
    doc.applyTemplate(which);
    QCOMPARE(doc.settings.configLocked, configLocked);
    for (const Fence& f : std::as_const(doc.fences))
        QCOMPARE(f.locked, fencesLocked); // tabs too
}

QTEST_GUILESS_MAIN(TestDocumentOps)
#include "tst_documentops.moc"
