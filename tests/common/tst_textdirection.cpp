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
#include <QTimer>
#include <QToolTip>

#include <memory>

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

QTEST_MAIN(TextDirectionTest)
#include "tst_textdirection.moc"
