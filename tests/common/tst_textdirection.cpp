// Labels, tooltips and message boxes read in the interface's direction, also
// when their text begins with a word written the other way, and every line of
// a message of several lines goes the same way.

#include "common/i18n.h"
#include "common/messages.h"
#include "common/textdirection.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Invisible marks that give a line the direction the toolkit reads from its
// first letter: the picture of a text laid out the wanted way.
const QChar kLeftMark(0x200E);
const QChar kRightMark(0x200F);

QString marked(const QString& text, Qt::LayoutDirection direction)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line.prepend(direction == Qt::RightToLeft ? kRightMark : kLeftMark);
    return lines.join(u'\n');
}

QImage picture(QWidget* widget)
{
    return widget->grab().toImage();
}

QLabel* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"qtooltip_label"_s && w->isVisible())
            return qobject_cast<QLabel*>(w);
    }
    return nullptr;
}

QLabel* messageLabel(QWidget* box)
{
    return box->findChild<QLabel*>(u"qt_msgbox_label"_s);
}

void addCases()
{
    QTest::addColumn<Qt::LayoutDirection>("interface");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("expected");
    QTest::newRow("Hebrew after the product's name")
        << Qt::RightToLeft
        << u"Quenmark Zelvane ordena los íconos: מסדר את סמלי שולחן העבודה בגדרות."_s
        << Qt::RightToLeft;
    QTest::newRow("Arabic lines after file names")
        << Qt::RightToLeft << u"informe.pdf: تعذّر النسخ\nfoto.png: الملف موجود"_s << Qt::RightToLeft;
    QTest::newRow("a path alone keeps its own way")
        << Qt::RightToLeft << u"/home/ana/Escritorio/informe.pdf"_s << Qt::LeftToRight;
    QTest::newRow("Hebrew name in a Spanish sentence")
        << Qt::LeftToRight << u"«שלום.txt» no se pudo copiar."_s << Qt::LeftToRight;
    QTest::newRow("a Hebrew name alone keeps its own way")
        << Qt::LeftToRight << u"שלום עולם"_s << Qt::RightToLeft;
}

// A text laid out on one line in a paragraph of that direction, as the
// toolkit lays out a label or a message.
class Line
{
public:
    Line(const QString& text, Qt::LayoutDirection direction) : m_layout(text, QFont(u"DejaVu Sans"_s, 10))
    {
        QTextOption option;
        option.setTextDirection(direction);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_layout.createLine().setLineWidth(100000);
        m_layout.endLayout();
    }

    // Where the glyphs of text[from, from + length) stand, from the left;
    // an empty span for characters drawn without ink.
    std::pair<qreal, qreal> span(qsizetype from, qsizetype length) const
    {
        QRectF box;
        for (const QGlyphRun& run : m_layout.glyphRuns(int(from), int(length)))
            box = box.united(run.boundingRect());
        return {box.left(), box.right()};
    }

private:
    QTextLayout m_layout;
};

// The words of a name or path (in the order they are typed) from left to
// right, as text laid out in line shows them; text starts at offset.
QList<int> visualOrder(const Line& line, const QString& text, qsizetype offset, const QStringList& words)
{
    QList<qreal> middles;
    qsizetype from = 0;
    for (const QString& word : words) {
        from = text.indexOf(word, from);
        const auto [left, right] = line.span(offset + from, word.size());
        middles.append((left + right) / 2);
        from += word.size();
    }
    QList<int> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&middles](int a, int b) { return middles.at(a) < middles.at(b); });
    return order;
}

// Whether `shown`, set into the right-to-left sentence at %1, reads there as
// `text` reads on its own in its own direction, and stands where %1 stands:
// left of the sentence's words before it and right of those after it.
bool keepsItsOrder(const QString& sentence, const QString& shown, const QString& text, const QStringList& words,
                   Qt::LayoutDirection own, QString* why)
{
    const qsizetype at = sentence.indexOf(u"%1"_s);
    const QString whole = QString(sentence).replace(at, 2, shown);
    const Line line(whole, Qt::RightToLeft);
    const qsizetype offset = at + shown.indexOf(text);
    if (visualOrder(line, text, offset, words) != visualOrder(Line(text, own), text, 0, words)) {
        *why = u"its words read in another order"_s;
        return false;
    }
    const auto [low, high] = line.span(offset, text.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if ((i >= at && i < at + shown.size()) || whole[i].isSpace())
            continue;
        const auto [left, right] = line.span(i, 1);
        const bool before = i < at;
        if ((before && left < high) || (!before && right > low)) {
            *why = u"\"%1\" of the sentence stands inside it or on its other side"_s.arg(whole[i]);
            return false;
        }
    }
    return true;
}

} // namespace

class TextDirectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void rule_data();
    void rule();
    void plainLabel_data();
    void plainLabel();
    void messageBox_data();
    void messageBox();
    void documentLabelTextChanged();
    void toolTip();
    void followsALanguageSwitch();
    void isolatedTextKeepsItsOrder_data();
    void isolatedTextKeepsItsOrder();
};

void TextDirectionTest::initTestCase()
{
    // One font with Latin, Hebrew, Arabic and the marks, so that the marks of
    // the pictures to compare with bring in no other font's line height.
    QApplication::setFont(QFont(u"DejaVu Sans"_s, 10));
    QToolTip::setFont(QFont(u"DejaVu Sans"_s, 9));
    followInterfaceDirection();
}

void TextDirectionTest::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TextDirectionTest::rule_data()
{
    addCases();
    QTest::newRow("a number reads left to right") << Qt::RightToLeft << u"-14 %"_s
                                                  << Qt::LeftToRight;
}

void TextDirectionTest::rule()
{
    QFETCH(Qt::LayoutDirection, interface);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, expected);
    QCOMPARE(textDirectionIn(text, interface), expected);
}

void TextDirectionTest::plainLabel_data()
{
    addCases();
}

void TextDirectionTest::plainLabel()
{
    QFETCH(Qt::LayoutDirection, interface);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, expected);
    QApplication::setLayoutDirection(interface);
    for (const bool wrap : {false, true}) {
        QLabel label(text);
        QLabel reference(marked(text, expected));
        for (QLabel* l : {&label, &reference}) {
            l->setWordWrap(wrap);
            l->resize(640, 80);
        }
        QVERIFY2(picture(&label) == picture(&reference), wrap ? "wrapped" : "one line");
    }
}

void TextDirectionTest::messageBox_data()
{
    addCases();
}

void TextDirectionTest::messageBox()
{
    // A message box lays its text out as a document, one paragraph per line.
    QFETCH(Qt::LayoutDirection, interface);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, expected);
    QApplication::setLayoutDirection(interface);
    QMessageBox reference(QMessageBox::Warning, u"Hubo problemas"_s, marked(text, expected));
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    const QImage wanted = picture(messageLabel(&reference));

    QImage shown;
    QTimer::singleShot(0, this, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = picture(messageLabel(box));
        box->accept();
    });
    Messages::warning(nullptr, u"Hubo problemas"_s, text);
    QVERIFY(shown == wanted);
}

void TextDirectionTest::toolTip()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QString text = u"Quenmark Zelvane: הצגה והסתרה של הגדרות"_s;
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        QToolTip::showText(owner.mapToGlobal(QPoint(20, 20)), i == 0 ? text : marked(text, Qt::RightToLeft),
                           &owner);
        QLabel* tip = nullptr;
        QTRY_VERIFY((tip = shownToolTip()));
        pictures[i] = picture(tip);
        QToolTip::hideText();
        QTRY_VERIFY(!shownToolTip());
    }
    QVERIFY(pictures[0] == pictures[1]);
}

void TextDirectionTest::documentLabelTextChanged()
{
    // A label that lays its text out as a document and whose text changes
    // once shown is read again: a path alone, in a right-to-left interface,
    // then reads left to right.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto richLabel = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::RichText);
        label->resize(500, 40);
        return label;
    };
    const QString after = u"/home/ana/Escritorio/notas.txt"_s;
    const std::unique_ptr<QLabel> reference(richLabel(marked(after, Qt::LeftToRight)));
    const std::unique_ptr<QLabel> label(richLabel(u"Quenmark Zelvane מסדר את סמלי שולחן העבודה."_s));
    const QImage first = picture(label.get());
    label->setText(after);
    QVERIFY(picture(label.get()) != first);
    QVERIFY(picture(label.get()) == picture(reference.get()));
}

void TextDirectionTest::followsALanguageSwitch()
{
    // Applying a language installs the rule along with the interface's direction.
    I18n i18n;
    const QString text = u"Quenmark Zelvane מסדר את סמלי שולחן העבודה."_s;
    for (const QString& code : {u"he"_s, u"es"_s}) {
        i18n.apply(code);
        QLabel label(text);
        QLabel reference(marked(text, languageDirection(code)));
        label.resize(500, 40);
        reference.resize(500, 40);
        QVERIFY2(picture(&label) == picture(&reference), qPrintable(code));
    }
}

void TextDirectionTest::isolatedTextKeepsItsOrder_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("spanish"); // a sentence of the program, with %1
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words"); // its words in the order they are typed
    QTest::addColumn<bool>("path");
    QTest::addColumn<Qt::LayoutDirection>("own"); // how the text reads on its own
    QTest::addColumn<bool>("bareMoves"); // set in bare, it reads otherwise

    QTest::newRow("a name, Latin first, in a question")
        << u"zv::Controller"_s << u"¿Eliminar definitivamente «%1»?"_s << u"notes ملاحظات.txt"_s
        << QStringList{u"notes"_s, u"ملاحظات"_s, u"txt"_s} << false
        << Qt::LeftToRight << true;
    QTest::newRow("a name ending in a version, in a scope")
        << u"zv::FenceWidget"_s << u"Los archivos y carpetas del cerco «%1»"_s << u"Docs مستندات 2.0"_s
        << QStringList{u"Docs"_s, u"مستندات"_s, u"2.0"_s} << false
        << Qt::LeftToRight << true;
    QTest::newRow("a name, Hebrew first, in a message")
        << u"zv::Controller"_s << u"No se pudo abrir «%1»."_s << u"דוח report.md"_s
        << QStringList{u"דוח"_s, u"report"_s, u"md"_s} << false << Qt::RightToLeft
        << false;
    QTest::newRow("a path through three scripts")
        << u"Search"_s << u"La carpeta de búsqueda no existe: %1"_s << u"مستندات/work 2025/עבודה/final"_s
        << QStringList{u"مستندات"_s, u"work"_s, u"2025"_s, u"עבודה"_s, u"final"_s} << true
        << Qt::LeftToRight << true;
}

// A name that mixes scripts, or a path, set into an Arabic sentence through
// the shared isolates, reads as it reads on its own and stays at its place;
// set in bare, the sentence takes its words apart.
void TextDirectionTest::isolatedTextKeepsItsOrder()
{
    QFETCH(QString, context);
    QFETCH(QString, spanish);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(bool, path);
    QFETCH(Qt::LayoutDirection, own);
    QFETCH(bool, bareMoves);
    I18n i18n;
    i18n.apply(u"ar"_s);
    const QString sentence =
        QCoreApplication::translate(context.toUtf8().constData(), spanish.toUtf8().constData());
    i18n.apply(u"es"_s);
    QVERIFY2(sentence != spanish && sentence.contains(u"%1"_s), qPrintable(sentence));

    const QString shown = path ? isolatedPath(text) : isolatedName(text);
    QString why;
    QVERIFY2(keepsItsOrder(sentence, shown, text, words, own, &why), qPrintable(why));
    if (bareMoves)
        QVERIFY(!keepsItsOrder(sentence, text, text, words, own, &why));
}

QTEST_MAIN(TextDirectionTest)
#include "tst_textdirection.moc"
