/*
 * Drives the search window through its real controls: a test opens windows on a scope of folders
 * and files, fills in the fields, clicks the buttons and reads back the rows and the status line.
 * window() records each dialog so that cleanup() can delete it, and search() waits for the start
 * button to come back, as searches run in the background. The expected lists depend on the sizes
 * and dates of the small tree that initTestCase writes, so the two must change together.
 */
#include "search/searchdialog.h"

#include "support/files_probe.h"

#include "common/textdirection.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>

using namespace zv;
using filesfakes::writeText;

namespace {

// Finds a child widget by type and object name, at whatever depth. A missing one ends the whole
// program with its name in the message instead of failing one test, so callers use the result
// without a null check.
template <typename T>
T* part(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no %s in the search window", name);
    return widget;
}

QTreeWidget* list(QWidget* d)
{
    return part<QTreeWidget>(d, "resultList");
}

QString status(QWidget* d)
{
    return part<QLabel>(d, "statusLabel")->text();
}

// Looks for the error colour as text in the style sheet. If the window's colour changes, this must
// follow, or the checks that a message is not red would pass without testing anything.
bool isRed(QWidget* d)
{
    return part<QLabel>(d, "statusLabel")->styleSheet().contains(QLatin1String("#d03030"));
}

QStringList rowNames(QWidget* d)
{
    QStringList names;
    for (int i = 0; i < list(d)->topLevelItemCount(); ++i)
        names.append(list(d)->topLevelItem(i)->text(0));
    return names;
}

void setText(QWidget* d, const char* field, const QString& text)
{
    part<QLineEdit>(d, field)->setText(text);
}

// Clicks "Buscar" and waits for the search to end.
bool search(QWidget* d)
{
    // The wait relies on the button being disabled by the time click() returns; otherwise it would
    // end at once. True means that the window is idle again, not that the search was accepted:
    // rejected criteria give true as well, so callers look at the status.
    QPushButton* start = part<QPushButton>(d, "startButton");
    start->click();
    return QTest::qWaitFor([start] { return start->isEnabled(); }, 60000);
}

bool setModified(const QString& path, const QDateTime& when)
{
    // setFileTime needs an open file, and ReadWrite opens it without emptying it, so the sizes the
    // tests count on survive.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class TestSearchDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void listsEachPathOnceAndSortsByValue();
    void rejectedCriteriaKeepTheRows_data();
    void rejectedCriteriaKeepTheRows();
    void sizeAndDateFields_data();
    void sizeAndDateFields();
    void stopKeepsHitsAndClosingEndsTheTask();
    void windowsSearchApart();

private:
    SearchDialog* window(const SearchDialog::Scope& scope);
    QString path(const QString& rel) const { return m_dir.filePath(rel); }

    QTemporaryDir m_dir;
    // A QPointer turns null when its dialog is deleted elsewhere, as happens after close(), so
    // cleanup() does not delete one twice.
    QList<QPointer<SearchDialog>> m_windows;
};

void TestSearchDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // a.txt has 10 bytes, b.txt 9216, c.txt 10240 and vacio.txt none. c.txt keeps the time of this
    // run, while the dates set below put the other three outside the last 30 days. The hidden file
    // is in no expected list, so a search that takes it in by default fails.
    QVERIFY(writeText(path(QStringLiteral("tree/a.txt")), QByteArray(10, 'a')));
    QVERIFY(writeText(path(QStringLiteral("tree/sub/b.txt")), QByteArray(9 * 1024, 'b')));
    QVERIFY(writeText(path(QStringLiteral("tree/sub/c.txt")), QByteArray(10 * 1024, 'c')));
    QVERIFY(writeText(path(QStringLiteral("tree/vacio.txt")), QByteArray()));
    QVERIFY(writeText(path(QStringLiteral("tree/.oculto.txt")), "x"));
    QVERIFY(setModified(path(QStringLiteral("tree/a.txt")), QDateTime(QDate(2020, 1, 5), QTime(10, 0))));
    QVERIFY(setModified(path(QStringLiteral("tree/sub/b.txt")), QDateTime(QDate(2019, 12, 31), QTime(10, 0))));
    QVERIFY(setModified(path(QStringLiteral("tree/vacio.txt")), QDateTime::currentDateTime().addDays(-40)));
}

void TestSearchDialog::cleanup()
{
    // Runs after each test and each data row, also after a failure. The windows go first, then the
    // wait for the shared thread pool, so that no search runs on into the next test.
    for (const QPointer<SearchDialog>& w : std::as_const(m_windows))
        delete w.data();
    m_windows.clear();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
}

SearchDialog* TestSearchDialog::window(const SearchDialog::Scope& scope)
{
    SearchDialog* w = SearchDialog::open(nullptr, scope, nullptr);
    m_windows.append(w);
    return w;
}

// The explicit files and every folder run one after the other, and a path
// that two of them report is listed once. Size and time columns sort by the
// bytes and the instant, not by the texts they show.
void TestSearchDialog::listsEachPathOnceAndSortsByValue()
{
    // a.txt is covered by the file list and by tree, b.txt and c.txt by tree and again by sub, yet
    // only three rows are expected.
    SearchDialog* w = window({[] { return QStringLiteral("Cerco de prueba"); },
                              {path(QStringLiteral("tree")), path(QStringLiteral("tree/sub"))},
                              {path(QStringLiteral("tree/a.txt")), path(QStringLiteral("tree/sub"))}});
    QCOMPARE(status(w), QStringLiteral("Listo"));
    QCOMPARE(part<QLabel>(w, "scopeLabel")->text(), QStringLiteral("Cerco de prueba"));
    setText(w, "nameEdit", QStringLiteral("  [abc].txt "));
    QVERIFY(search(w));
    QCOMPARE(status(w), QStringLiteral("3 resultado(s) encontrado(s)."));
    QVERIFY(!isRed(w));
    // Until a header is clicked the rows read A to Z by name.
    QCOMPARE(rowNames(w), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));

    QTreeWidget* rows = list(w);
    // The sizes are 10, 9216 and 10240 bytes. Sorted as texts, one starting with 10 would come
    // before one starting with 9, and c.txt would precede b.txt.
    rows->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(rowNames(w), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    const QTreeWidgetItem* b = rows->topLevelItem(1);
    QCOMPARE(b->data(0, Qt::UserRole).toString(), path(QStringLiteral("tree/sub/b.txt")));
    QCOMPARE(b->text(1), QDir::toNativeSeparators(path(QStringLiteral("tree/sub"))));
    // The name and the path are shown isolated, so that they keep their order
    // in a right-to-left list; the cells keep their plain texts to sort by.
    const QModelIndex bName = rows->model()->index(1, 0);
    const QModelIndex bPath = rows->model()->index(1, 1);
    const auto shown = [rows](const QModelIndex& index) {
        auto* delegate = qobject_cast<QStyledItemDelegate*>(rows->itemDelegateForIndex(index));
        return delegate ? delegate->displayText(index.data(), QLocale()) : QString();
    };
    QCOMPARE(shown(bName), isolatedName(QStringLiteral("b.txt")));
    QCOMPARE(shown(bPath), isolatedPath(b->text(1)));
    QCOMPARE(b->text(2), QLocale().formattedDataSize(9 * 1024, 2, QLocale::DataSizeIecFormat));
    QCOMPARE(b->text(3), QLocale().toString(QDateTime(QDate(2019, 12, 31), QTime(10, 0)), QLocale::ShortFormat));
    rows->sortByColumn(3, Qt::AscendingOrder);
    QCOMPARE(rowNames(w), (QStringList{QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("c.txt")}));
    // A click on the name header, then on it again, turns the order round;
    // the next search keeps what the user chose.
    QHeaderView* header = rows->header();
    // The section's position is given in viewport coordinates, so the click goes to
    // header->viewport(). Its middle keeps clear of the edges used for resizing.
    const QPoint nameHeader(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                            header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    // The delay before this click outlasts the double-click interval; any sooner, the two could be
    // taken for one double click.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader,
                      QApplication::doubleClickInterval() + 50);
    QCOMPARE(rowNames(w), (QStringList{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    QVERIFY(search(w));
    QCOMPARE(rowNames(w), (QStringList{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}));

    QDir().mkpath(QString::fromUtf8(ZV_BINARY_DIR "/screenshots"));
    QVERIFY(w->grab().save(QString::fromUtf8(ZV_BINARY_DIR "/screenshots/search_searchdialog.png")));

    // A language change while idle relabels the window and keeps what the
    // status said, the count in the new language's digits; the rows found,
    // and the size field's placeholder, take those digits too.
    const QLocale before;
    // sendEvent returns only when the window has handled the event, so the default locale can be
    // put back at once; the checks below name the Arabic locale themselves.
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(w, &change);
    QLocale::setDefault(before);
    const QLocale arabic(QStringLiteral("ar_EG"));
    QCOMPARE(status(w), arabic.toString(3) + QStringLiteral(" resultado(s) encontrado(s)."));
    QCOMPARE(part<QLineEdit>(w, "minSizeEdit")->placeholderText(), arabic.toString(0));
    QCOMPARE(rows->topLevelItemCount(), 3);
    const QTreeWidgetItem* first = rows->topLevelItem(2);
    QCOMPARE(first->text(0), QStringLiteral("a.txt"));
    QCOMPARE(first->text(2), arabic.formattedDataSize(10, 2, QLocale::DataSizeIecFormat));
    QCOMPARE(first->text(3), arabic.toString(QDateTime(QDate(2020, 1, 5), QTime(10, 0)), QLocale::ShortFormat));
    // The comparisons above would also hold if both sides used the digits 0 to 9; this one demands
    // the Arabic-Indic digit one.
    QVERIFY(first->text(2).contains(QChar(0x0661))); // ١
}

void TestSearchDialog::rejectedCriteriaKeepTheRows_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("firstRoot");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty fence") << true << QString() << QString() << QString()
                                 << QStringLiteral("No hay nada en qué buscar: este cerco está vacío.");
    QTest::newRow("first folder gone") << false << QStringLiteral("gone") << QString() << QString()
                                       << QStringLiteral("La carpeta de búsqueda no existe: ");
    QTest::newRow("sizes crossed") << false << QStringLiteral("tree") << QStringLiteral("10") << QStringLiteral("5")
                                   << QStringLiteral("El tamaño mínimo es mayor que el máximo.");
}

void TestSearchDialog::rejectedCriteriaKeepTheRows()
{
    QFETCH(bool, empty);
    QFETCH(QString, firstRoot);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, message);
    // This window gets rows first, to show later that a rejected search leaves them alone. The
    // second window has bad criteria from the start and must stay empty.
    SearchDialog* w = window({{}, {path(QStringLiteral("tree"))}, {}});
    QVERIFY(search(w));
    const int before = list(w)->topLevelItemCount();
    QVERIFY(before > 0);

    SearchDialog::Scope scope;
    if (!empty) {
        // Only the first folder is validated, so the second one cannot rescue it.
        scope.roots = {path(firstRoot), path(QStringLiteral("tree"))};
        scope.files = {path(QStringLiteral("tree/a.txt"))};
        // The status is compared whole, and the message about a missing folder ends in its path,
        // so the path is added in the same isolated form.
        if (firstRoot == u"gone")
            message += isolatedPath(path(firstRoot));
    }
    SearchDialog* rejected = window(scope);
    setText(rejected, "minSizeEdit", min);
    setText(rejected, "maxSizeEdit", max);
    QVERIFY(search(rejected));
    QCOMPARE(status(rejected), message);
    QVERIFY(isRed(rejected));
    QCOMPARE(list(rejected)->topLevelItemCount(), 0);

    // The same on a window with rows: they stay; the next good search clears the red.
    setText(w, "minSizeEdit", QStringLiteral("10"));
    setText(w, "maxSizeEdit", QStringLiteral("5"));
    QVERIFY(search(w));
    QVERIFY(isRed(w));
    QCOMPARE(list(w)->topLevelItemCount(), before);
    setText(w, "maxSizeEdit", QString());
    QVERIFY(search(w));
    QVERIFY(!isRed(w));
}

void TestSearchDialog::sizeAndDateFields_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("between");
    QTest::addColumn<bool>("folders");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("locale"); // of the interface; empty: the test's own

    const QStringList all{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                          QStringLiteral("vacio.txt")};
    const QStringList upTo100{QStringLiteral("a.txt"), QStringLiteral("vacio.txt")};
    const QStringList from10To9216{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    const QStringList from10To10240{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    QTest::newRow("blank bounds") << QString() << QStringLiteral("  ") << false << false << all << QString();
    // Text that is no number acts like zero on either side. A minimum of 0 excludes nothing; a
    // maximum of 0, in the next row, leaves only the empty file, and sub is not listed although
    // folders are ticked.
    QTest::newRow("minimum not a number") << QStringLiteral("abc") << QString() << false << false << all
                                          << QString();
    QTest::newRow("maximum not a number") << QString() << QStringLiteral("abc") << false << true
                                          << QStringList{QStringLiteral("vacio.txt")} << QString();
    // 10 and 9216 are the exact sizes of a.txt and b.txt, so both ends belong to the range; c.txt
    // at 10240 is over.
    QTest::newRow("bytes inclusive") << QStringLiteral("10") << QStringLiteral("9216") << false << false
                                     << from10To9216 << QString();
    // The dates are left as the window sets them. a.txt and b.txt are years old and vacio.txt 40
    // days, which leaves c.txt, written in this run.
    QTest::newRow("modified in the last 30 days") << QString() << QString() << true << false
                                                  << QStringList{QStringLiteral("c.txt")} << QString();
    QTest::newRow("dates also list folders") << QString() << QString() << true << true
                                             << QStringList{QStringLiteral("c.txt"), QStringLiteral("sub")}
                                             << QString();
    // Sizes are read in the digits of the interface's language and in the
    // digits 0 to 9 alike, with the language's group separator.
    QTest::newRow("Arabic-Indic maximum") << QString() << QStringLiteral("\u0661\u0660\u0660") << false
                                          << false << upTo100 << QStringLiteral("ar_EG");
    QTest::newRow("Latin maximum in Arabic") << QString() << QStringLiteral("100") << false << false << upTo100
                                             << QStringLiteral("ar_EG");
    QTest::newRow("Arabic-Indic bounds with a group separator")
        << QStringLiteral("\u0661\u0660") << QStringLiteral("\u0661\u0660\u066C\u0662\u0664\u0660") << false
        << false << from10To10240 << QStringLiteral("ar_EG");
    QTest::newRow("Arabic-Indic digits in Spanish") << QString() << QStringLiteral("\u0661\u0660\u0660") << false
                                                    << false << upTo100 << QStringLiteral("es_ES");
    // In Spanish the point groups digits: 10.240 means 10240 bytes. Read as a fraction just above
    // 10, it would lose b.txt and c.txt.
    QTest::newRow("Spanish group separator") << QStringLiteral("10") << QStringLiteral("10.240") << false
                                             << false << from10To10240 << QStringLiteral("es_ES");
}

void TestSearchDialog::sizeAndDateFields()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, between);
    QFETCH(bool, folders);
    QFETCH(QStringList, found);
    QFETCH(QString, locale);
    const QLocale before;
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    // A failed check returns from the slot at once, so a guard restores the locale; left changed,
    // it would reach the rows that follow.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    SearchDialog* w = window({{}, {path(QStringLiteral("tree"))}, {}});
    setText(w, "minSizeEdit", min);
    setText(w, "maxSizeEdit", max);
    part<QCheckBox>(w, "dateCheck")->setChecked(between);
    part<QCheckBox>(w, "foldersCheck")->setChecked(folders);
    QVERIFY(search(w));
    QStringList names = rowNames(w);
    names.sort();
    QCOMPARE(names, found);
}

// A content search that would read for a very long time: the hit found first
// is shown, "Detener" ends it, and closing a window mid-search lets the task end.
void TestSearchDialog::stopKeepsHitsAndClosingEndsTheTask()
{
    // A folder of its own keeps the huge file out of the tree the other tests search. It is
    // removed on return, so the slot first waits for the pool to finish reading.
    QTemporaryDir dir;
    QVERIFY(writeText(dir.filePath(QStringLiteral("aguja.txt")), "hay una aguja aquí"));
    QFile huge(dir.filePath(QStringLiteral("pajar.bin")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(1) << 40)); // sparse: a terabyte of zeros to read
    huge.close();

    SearchDialog* w = window({{}, {dir.path()}, {}});
    setText(w, "contentEdit", QStringLiteral("aguja"));
    QPushButton* start = part<QPushButton>(w, "startButton");
    QPushButton* stop = part<QPushButton>(w, "stopButton");
    start->click();
    // The search is still busy with the huge file, so the row can only appear in time if hits are
    // handed over before the end.
    QTRY_COMPARE_WITH_TIMEOUT(rowNames(w), QStringList{QStringLiteral("aguja.txt")}, 30000);
    QCOMPARE(status(w), QStringLiteral("Buscando... 1 encontrado(s)"));
    QVERIFY(!start->isEnabled());
    // Stopping is not immediate: the stop button goes off at once, but start comes back only when
    // the search has ended. The hit found by then stays and is counted.
    stop->click();
    QVERIFY(!stop->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QCOMPARE(status(w), QStringLiteral("Detenido: 1 resultado(s)."));

    start->click();
    QTRY_COMPARE_WITH_TIMEOUT(list(w)->topLevelItemCount(), 1, 30000);
    w->close();
    // The dialog is deleted some time after close(), which the tracked pointer shows by turning
    // null; w must not be used from here on. first() is this window because cleanup() empties the
    // list after each test.
    QTRY_VERIFY_WITH_TIMEOUT(m_windows.first().isNull(), 30000);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
}

void TestSearchDialog::windowsSearchApart()
{
    SearchDialog* one = window({{}, {path(QStringLiteral("tree/sub"))}, {}});
    SearchDialog* two = window({{}, {}, {path(QStringLiteral("tree/a.txt"))}});
    setText(one, "contentEdit", QStringLiteral("b"));
    setText(two, "contentEdit", QStringLiteral("a"));
    // Started without waiting, so that both searches can be under way together. b.txt holds only
    // b's and a.txt only a's, so a row landing in the wrong window breaks the lists below.
    part<QPushButton>(one, "startButton")->click();
    QVERIFY(search(two));
    QTRY_VERIFY_WITH_TIMEOUT(part<QPushButton>(one, "startButton")->isEnabled(), 60000);
    QCOMPARE(rowNames(one), QStringList{QStringLiteral("b.txt")});
    QCOMPARE(rowNames(two), QStringList{QStringLiteral("a.txt")});
}

QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
