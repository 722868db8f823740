/*
 * Checks which help topic a widget leads to and that F1 asks for it. A topic comes from the widget
 * or the nearest parent that has an id, a live Guard overrides it, and with neither the start page
 * "inicio" is the answer. initTestCase() installs the one callback, which appends each topic asked
 * for to m_asked; the F1 tests clear that list first and compare it afterwards.
 */
#include "common/helpcontext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// A settings-like window with a page, a dialog it opened and a bare window.
struct Windows {
    QWidget settings;
    QWidget* page = new QWidget(&settings);
    QLineEdit* field = new QLineEdit(page);
    // Its parent is the window, not the page, so a lookup from dialogField never meets the page's
    // id and ends at "configuracion".
    QDialog* dialog = new QDialog(&settings); // a window of its own, parented
    QLineEdit* dialogField = new QLineEdit(dialog);
    QWidget bare;
    QLineEdit* bareField = new QLineEdit(&bare);

    Windows()
    {
        helpctx::setTopic(&settings, "configuracion");
        helpctx::setTopic(page, "configuracion-reglas");
    }
};

} // namespace

class TestHelpContext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void topics_data();
    void topics();
    void guardsWinAndNest();
    void f1AsksForTheTopicInForce();
    void f1ForNonWidgetsPasses();

private:
    QStringList m_asked;
};

void TestHelpContext::initTestCase()
{
    helpctx::install([this](const QString& topic) { m_asked << topic; });
    const QStringList ids = helpctx::contextTopics();
    QCOMPARE(ids.size(), 33);
    QCOMPARE(ids.first(), u"inicio"_s);
    // A set drops duplicates, so the sizes differ as soon as one id is listed twice.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
}

void TestHelpContext::topics_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("topic");
    QTest::newRow("field on a page") << "field" << "configuracion-reglas";
    QTest::newRow("dialog inherits through its opener") << "dialogField" << "configuracion";
    QTest::newRow("null id is skipped") << "cleared" << "configuracion";
    QTest::newRow("nothing anywhere") << "bareField" << "";
    QTest::newRow("null widget") << "none" << "";
}

void TestHelpContext::topics()
{
    QFETCH(QString, which);
    QFETCH(QString, topic);
    Windows w;
    helpctx::setTopic(nullptr, "vallas"); // ignored, no crash
    // The "none" row matches no branch below and keeps the null.
    QWidget* widget = nullptr;
    if (which == u"field")
        widget = w.field;
    else if (which == u"dialogField")
        widget = w.dialogField;
    else if (which == u"cleared") {
        // A null id takes the page's topic away, so the search goes on to the window instead of
        // stopping at the page.
        helpctx::setTopic(w.page, nullptr);
        widget = w.field;
    } else if (which == u"bareField")
        widget = w.bareField;
    QCOMPARE(helpctx::topicFor(widget), topic);
    // With no guard, the widget's own topic is the one in force; without any
    // topic in reach the answer is the start page.
    QCOMPARE(helpctx::currentTopic(widget), topic.isEmpty() ? u"inicio"_s : topic);
}

void TestHelpContext::guardsWinAndNest()
{
    Windows w;
    {
        helpctx::Guard outer("vallas-borrar");
        QCOMPARE(helpctx::currentTopic(w.field), u"vallas-borrar"_s);
        {
            helpctx::Guard inner("apariencia-colores");
            QCOMPARE(helpctx::currentTopic(w.field), u"apariencia-colores"_s);
            {
                // A null id does not let the outer guard or the page show through: the innermost
                // guard decides, and its answer is empty, not the start page.
                helpctx::Guard empty(nullptr);
                QCOMPARE(helpctx::currentTopic(w.field), QString());
            }
        }
        QCOMPARE(helpctx::currentTopic(w.field), u"vallas-borrar"_s);
    }
    QCOMPARE(helpctx::currentTopic(w.field), u"configuracion-reglas"_s);
}

void TestHelpContext::f1AsksForTheTopicInForce()
{
    Windows w;
    int shortcutFired = 0;
    // A rival for the key: without the help handling, F1 in this window would trigger the action.
    // Window shortcuts need the active window, hence the activation below.
    auto* action = new QAction(&w.settings);
    action->setShortcut(QKeySequence(Qt::Key_F1));
    w.settings.addAction(action);
    connect(action, &QAction::triggered, this, [&] { ++shortcutFired; });
    w.settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.settings));
    w.settings.activateWindow();
    w.field->setFocus();

    m_asked.clear();
    QTest::keyClick(w.field, Qt::Key_F1);
    {
        helpctx::Guard guard("iconos-papelera");
        QTest::keyClick(w.field, Qt::Key_F1);
    }
    QTest::keyClick(w.field, Qt::Key_A); // other keys pass
    QCOMPARE(m_asked, QStringList({u"configuracion-reglas"_s, u"iconos-papelera"_s}));
    QCOMPARE(shortcutFired, 0);
    QCOMPARE(w.field->text(), u"a"_s);
}

void TestHelpContext::f1ForNonWidgetsPasses()
{
    m_asked.clear();
    // A key press sent to an object that is no widget has no parent widgets to search, so nothing
    // may be asked.
    QObject plain;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&plain, &press);
    QVERIFY(m_asked.isEmpty());
}

QTEST_MAIN(TestHelpContext)
#include "tst_helpcontext.moc"
