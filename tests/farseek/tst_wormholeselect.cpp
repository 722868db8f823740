// Which indexed files a Farseek fence shows, and the counts per extension and
// per category: on a real tree for the folder rules, on hand-made indexes
// where the order of the names matters.

#include "farseek/fixtures.h"
#include "farseek/wormhole.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace zvtest;

namespace {

// An index of one folder holding the given names in that order.
wormhole::Index oneFolder(const QList<QByteArray>& names)
{
    wormhole::Dir root;
    QByteArray files;
    // Names are separated by one zero byte with none at the end, so "a" and "b" become three
    // bytes. The sized constructor is needed because a plain "\0" literal would convert to an
    // empty array.
    for (const QByteArray& name : names)
        files += (files.isEmpty() ? QByteArray() : QByteArray(1, '\0')) + name;
    root.files = files;
    wormhole::Index index;
    index.root = QStringLiteral("/home/ana");
    // The one folder stands for the root itself, so selected paths come out as bare names. Nothing
    // is created on disk under the root path.
    index.dirs = {root};
    return index;
}

QStringList sorted(QStringList list)
{
    // Sorting takes the order of the results out of the comparison but keeps duplicates, so a file
    // listed twice still fails.
    list.sort();
    return list;
}

} // namespace

class WormholeSelectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void select_data();
    void select();
    void extensionOf_data();
    void extensionOf();
    void dottedEntryDecidesPerName_data();
    void dottedEntryDecidesPerName();
    void countsMatchEachFile_data();
    void countsMatchEachFile();
    void launchersArePrograms();
    void formatCounts();
    void scanOptionsServeAllFences();

private:
    QTemporaryDir m_dir;
    // Filled once by initTestCase and only read afterwards, so the rows of select do not depend on
    // each other.
    wormhole::Index m_index;
};

void WormholeSelectTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString root = m_dir.filePath(QStringLiteral("home"));
    makeFile(root + QStringLiteral("/notas.txt"));
    makeFile(root + QStringLiteral("/Documentos/Informe.PDF"));
    makeFile(root + QStringLiteral("/Documentos/2024/acta.pdf"));
    makeFile(root + QStringLiteral("/Documentos/copia.tar.gz"));
    makeFile(root + QStringLiteral("/proyecto/build/salida.pdf"));
    makeFile(root + QStringLiteral("/proyecto/build.pdf"));
    makeFile(root + QStringLiteral("/.oculto/secreto.pdf"));
    makeFile(root + QStringLiteral("/.oculto/Dentro/mas.pdf"));
    makeFile(root + QStringLiteral("/Documentos/.privado.pdf"));
    // The root has to be set before refresh, which walks the tree below it.
    m_index.root = root;
    wormhole::ScanOptions options;
    // Hidden entries go into the index so that the same index serves rows with and without them;
    // leaving them out is then up to select.
    options.includeHidden = true;
    // Seven is the number of folders, not of the nine files: the home folder, Documentos, 2024,
    // proyecto, build, .oculto and Dentro.
    QCOMPARE(wormhole::refresh(m_index, options, false, nullptr), 7);
}

void WormholeSelectTest::select_data()
{
    QTest::addColumn<WormholeSpec>("spec");
    QTest::addColumn<QStringList>("expected");

    // The visible PDF files, shared by several rows. Informe.PDF is among them, so matching has to
    // ignore case on the file's side too.
    const QStringList pdfs{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF",
                           "proyecto/build.pdf", "proyecto/build/salida.pdf"};
    QTest::newRow("extension with a dot, blanks and capitals")
        << byExtension({QStringLiteral(" .PDF ")}) << pdfs;
    // Adds three files: two below a hidden folder and one hidden file in a visible folder, since
    // each case is hidden for a different reason.
    WormholeSpec hidden = byExtension({QStringLiteral("pdf")});
    hidden.includeHidden = true;
    QTest::newRow("hidden folders and files when asked")
        << hidden
        << pdfs + QStringList{".oculto/Dentro/mas.pdf", ".oculto/secreto.pdf", "Documentos/.privado.pdf"};
    // The exclusion applies to folder names: build/salida.pdf goes, while build.pdf beside it
    // stays.
    WormholeSpec skipBuild = byExtension({QStringLiteral("pdf")});
    skipBuild.excludes = {QStringLiteral("build")};
    QTest::newRow("excluded folder, but a file of that name stays")
        << skipBuild << QStringList{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF", "proyecto/build.pdf"};
    QTest::newRow("compound extension by its last part")
        << byExtension({QStringLiteral("gz")}) << QStringList{"Documentos/copia.tar.gz"};
    QTest::newRow("compound extension whole")
        << byExtension({QStringLiteral("tar.gz")}) << QStringList{"Documentos/copia.tar.gz"};
    QTest::newRow("tar alone does not match") << byExtension({QStringLiteral("tar")}) << QStringList{};
    // The trailing slash of the root must be tolerated. notas.txt has a wanted extension but lies
    // directly in the home folder, outside the chosen one.
    QTest::newRow("chosen folder and below, not the home folder itself")
        << byExtension({QStringLiteral("pdf"), QStringLiteral("txt")}, {QStringLiteral("Documentos/")})
        << QStringList{"Documentos/2024/acta.pdf", "Documentos/Informe.PDF"};
    // An empty path, the home folder itself, an absolute path and one leading upwards are all
    // dropped. With no root left, the fence searches everywhere instead of showing nothing.
    QTest::newRow("unusable roots mean everywhere")
        << byExtension({QStringLiteral("pdf")},
                       {QString(), QStringLiteral("."), QStringLiteral("/etc"), QStringLiteral("../x")})
        << pdfs;
    // Choosing a folder below a hidden one does not lift the hidden rule; the next row needs
    // includeHidden for the same root.
    QTest::newRow("chosen root below a hidden folder")
        << byExtension({QStringLiteral("pdf")}, {QStringLiteral(".oculto/Dentro")}) << QStringList{};
    // The earlier row holds its own copy of the spec, so changing the variable here does not
    // affect it.
    hidden.roots = {QStringLiteral(".oculto/Dentro")};
    QTest::newRow("chosen root below a hidden folder, hidden wanted")
        << hidden << QStringList{".oculto/Dentro/mas.pdf"};
    // An exclusion wins over a root that names the very same folder.
    skipBuild.roots = {QStringLiteral("proyecto/build")};
    QTest::newRow("chosen root that is excluded") << skipBuild << QStringList{};
    QTest::newRow("files of the home folder when no folder is chosen")
        << byExtension({QStringLiteral("txt")}) << QStringList{"notas.txt"};
    // An empty list of extensions matches nothing, rather than everything.
    QTest::newRow("no extension given") << byExtension({}) << QStringList{};
    // The extension would match four files, so the empty result can only come from the valid flag.
    WormholeSpec invalid = byExtension({QStringLiteral("pdf")});
    invalid.valid = false;
    QTest::newRow("not a Farseek spec") << invalid << QStringList{};
    // Text files count as documents along with PDFs, while copia.tar.gz does not.
    QTest::newRow("by category")
        << byCategory({QStringLiteral("document")}) << (QStringList{"notas.txt"} + pdfs);
    QTest::newRow("by category without categories") << byCategory({}) << QStringList{};
}

void WormholeSelectTest::select()
{
    QFETCH(WormholeSpec, spec);
    QFETCH(QStringList, expected);
    QCOMPARE(sorted(wormhole::select(m_index, spec)), sorted(expected));
}

void WormholeSelectTest::extensionOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("plain") << "Informe.PDF" << "pdf";
    QTest::newRow("compressed tar") << "archivo.TAR.GZ" << "tar.gz";
    QTest::newRow("compressed tar, zstd") << "copia.tar.zst" << "tar.zst";
    // A compound extension needs a name before it. Here only the leading dot precedes tar, so the
    // last part alone counts.
    QTest::newRow("tar alone before nothing") << ".tar.gz" << "gz";
    QTest::newRow("other compound") << "dibujo.svg.gz" << "gz";
    // The dot that hides a file does not start an extension.
    QTest::newRow("hidden without another dot") << ".bashrc" << "";
    QTest::newRow("ending in a dot") << "notas." << "";
    QTest::newRow("none") << "LEEME" << "";
}

void WormholeSelectTest::extensionOf()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(wormhole::extensionOf(name), extension);
}

void WormholeSelectTest::dottedEntryDecidesPerName_data()
{
    QTest::addColumn<QList<QByteArray>>("names");
    // Both orders are tried because a verdict remembered for the extension ts from the first name
    // would be wrong for the second.
    QTest::newRow("dotted name first") << QList<QByteArray>{"x.d.ts", "y.ts"};
    QTest::newRow("plain name first") << QList<QByteArray>{"y.ts", "x.d.ts"};
}

void WormholeSelectTest::dottedEntryDecidesPerName()
{
    // The entry d.ts matches by the end of the name: of two names with the
    // extension ts, only one fits, whichever comes first.
    QFETCH(QList<QByteArray>, names);
    const wormhole::Index index = oneFolder(names);
    QCOMPARE(wormhole::select(index, byExtension({QStringLiteral("d.ts")})), QStringList{"x.d.ts"});
    // The plain entry ts takes both names, so the dotted one narrows the match without changing
    // what ts means.
    QCOMPARE(sorted(wormhole::select(index, byExtension({QStringLiteral("ts")}))),
             (QStringList{"x.d.ts", "y.ts"}));
}

void WormholeSelectTest::countsMatchEachFile_data()
{
    // Names whose type the last part alone does not give (svg.gz is a picture,
    // gz an archive; Makefile has a type, otro none), in both orders.
    const QList<QByteArray> names{"dibujo.svg.gz", "copia.gz",  "a.JPG",       "b.jpg",   "c",
                                  ".bashrc",       "notas.",    "Makefile",    "otro",    "LEEME",
                                  "z.tar.gz",      "z.tar.xz",  "informe.pdf", "tema.mp3", "video.mkv",
                                  ".oculto.txt",   "script.sh", "datos.xyz123"};
    // A result kept from one name and reused for another with the same last part would differ
    // between the orders, as with dibujo.svg.gz and copia.gz.
    QList<QByteArray> reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::newRow("in order") << names;
    QTest::newRow("reversed") << reversed;
}

void WormholeSelectTest::countsMatchEachFile()
{
    QFETCH(QList<QByteArray>, names);
    const wormhole::Index index = oneFolder(names);
    QMap<QString, int> truth;
    // The expected counts come from asking about each name on its own, with nothing carried over
    // from one name to the next.
    for (const QByteArray& name : names)
        ++truth[wormhole::categoryOfName(QString::fromUtf8(name), false)];
    // Comparing maps also compares keys, so a category with a count of zero would fail as well.
    QCOMPARE(wormhole::categoryCounts(index), truth);
    // A fixed number guards against both sides being wrong in the same way: dibujo.svg.gz, a.JPG
    // and b.jpg are the three pictures.
    QCOMPARE(truth.value(QStringLiteral("image")), 3);

    // Selecting by category decides the same way.
    for (auto it = truth.cbegin(); it != truth.cend(); ++it) {
        WormholeSpec spec = byCategory({it.key()});
        // The counts include .bashrc and .oculto.txt, so the selection must admit hidden files to
        // reach the same totals.
        spec.includeHidden = true;
        QCOMPARE(wormhole::select(index, spec).size(), it.value());
    }
}

void WormholeSelectTest::launchersArePrograms()
{
    const wormhole::Index index = oneFolder({"navegador.desktop", "notas.txt"});
    // The launcher must count as a program and not as a document; the selections below have to
    // split the two files in the same way.
    const QMap<QString, int> expected{{QStringLiteral("document"), 1}, {QStringLiteral("program"), 1}};
    QCOMPARE(wormhole::categoryCounts(index), expected);
    QCOMPARE(wormhole::select(index, byCategory({QStringLiteral("program")})),
             QStringList{"navegador.desktop"});
    QCOMPARE(wormhole::select(index, byCategory({QStringLiteral("document")})), QStringList{"notas.txt"});
}

void WormholeSelectTest::formatCounts()
{
    const wormhole::Index index = oneFolder({"a.JPG", "b.jpg", "c", "copia.tar.gz", ".bashrc", "notas."});
    // a.JPG and b.jpg fall together under the lower-case key, and copia.tar.gz counts once, under
    // its compound extension. The other three names have no extension and get no entry.
    const QMap<QString, int> expected{{QStringLiteral("jpg"), 2}, {QStringLiteral("tar.gz"), 1}};
    QCOMPARE(wormhole::formatCounts(index), expected);
    // A default index has no folders at all and must give an empty map.
    QCOMPARE(wormhole::formatCounts(wormhole::Index()), (QMap<QString, int>()));
}

void WormholeSelectTest::scanOptionsServeAllFences()
{
    WormholeSpec a = byExtension({QStringLiteral("pdf")});
    // One scan feeds all fences, so a folder may be skipped only if every valid fence excludes it.
    // Here dist has to be scanned for the second fence, which leaves build.
    a.excludes = {QStringLiteral("build"), QStringLiteral("dist")};
    WormholeSpec b = byExtension({QStringLiteral("txt")});
    b.excludes = {QStringLiteral("build")};
    // Wishes to include add up instead: one fence asking for hidden files is enough.
    b.includeHidden = true;
    WormholeSpec notFarseek;
    // This spec is left at its default, not valid, so its wish for mounts must not reach the
    // options.
    notFarseek.includeMounts = true;
    const wormhole::ScanOptions both = wormhole::scanOptionsFor({a, b, notFarseek});
    QCOMPARE(both.excludes, QStringList{QStringLiteral("build")});
    QVERIFY(both.includeHidden);
    QVERIFY(!both.includeMounts);
    // With no valid spec to combine, the options fall back to a fixed list of excluded folders,
    // with hidden files and mounts off.
    const wormhole::ScanOptions none = wormhole::scanOptionsFor({notFarseek});
    QCOMPARE(none.excludes, (QStringList{"__pycache__", "build", "node_modules"}));
    QVERIFY(!none.includeHidden && !none.includeMounts);
}

QTEST_GUILESS_MAIN(WormholeSelectTest)
#include "tst_wormholeselect.moc"
