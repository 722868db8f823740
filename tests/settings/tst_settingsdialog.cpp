// The settings window with a running controller: the page list and its help
// topics, the lock, the rebuild on a language change, the buttons, and the
// controls of the General, Fences, Icons and Appearance pages, which write the
// live configuration at once and change what the desktop draws.

#include "settingsfixture.h"

#include "app/iconthemes.h"
#include "common/helpcontext.h"
#include "fence/fencewidget.h"
#include "help/helpwindow.h"
#include "settings/firstrunwizard.h"
#include "settings/languagebar.h"
#include "support/app_fakeshellextension.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

#include <optional>

using namespace zv;
using namespace zvtest;

// Drives a live settings dialog through its own widgets and compares what comes out in up to four
// places: the control, the controller's current Settings, the stored copy that savedSettings
// checks, and the desktop surface. A fresh fixture surrounds each test, so values changed in one
// do not carry over into the next. Controls are looked up by their Spanish text or label, so tests
// that switch the language switch back to Spanish. A language change, like buildUi, fills the
// dialog anew, so page widgets have to be looked up again afterwards; pointers kept across it are
// QPointers that tell when the old ones are gone.
class SettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test recognises these three by name and does not count them as tests: initTestCase runs
    // once at the start, init and cleanup run around each test function and around each row of a
    // data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void pagesAndTopics();
    void helpFollowsShownPage();
    void lockGreysAllButDeployAndAbout();
    void languageChangeRebuildsOnceOnSamePage();
    void secondRequestShowsSameWindow();
    void quitEndsProgram();
    void buildingWritesNothing();
    void switches();
    void numbersAndChoices();
    void pauseFollowsOpeningMode();
    void spacingUnitResetsSpacing();
    void unknownIconSizeWritesNothing();
    void restingVisibilityFollowsChameleon();
    void changesReachDesktop();
    void welcomeWizardOpensBeside();
    // Supplies the rows for the slot of the same name without the suffix. Qt Test pairs the two by
    // name, so they must be renamed together.
    void startWithTheSessionUnavailable_data();
    void startWithTheSessionUnavailable();
    void aboutPage();
    void screenshots();
    void nothingCutInAnyLanguage();

private:
    SettingsFixture f;
    // Topics received by the handler from initTestCase, in the order they were asked for. The
    // handler stays installed for the whole run, so a test must clear the list before counting on
    // its contents.
    QStringList m_askedHelp;
};

void SettingsDialogTest::initTestCase()
{
    // As at start-up: theme icons for the page list and the buttons.
    iconthemes::setup();
    // The lambda holds this, which is valid throughout because the test object outlives all its
    // test functions.
    helpctx::install([this](const QString& topic) { m_askedHelp.append(topic); });
}

void SettingsDialogTest::init()
{
    // A failure here makes Qt Test skip the test function, so the tests can use f.dialog without
    // checking it again.
    QVERIFY(f.start());
}

void SettingsDialogTest::cleanup()
{
    f.stop();
}

// Row numbers tie everything together: titles[row], topics[row], the list item and the stacked
// page must all agree. A page inserted in the middle shifts both lists here as well as the names
// such as Rules and Icons that other tests use as rows.
void SettingsDialogTest::pagesAndTopics()
{
    const QStringList titles{"General",        "Cercos",     "Apariencia", "Ocultado", "Reglas",
                             "Distribuciones", "Despliegue", "Íconos",     "Acerca de"};
    const QStringList topics{"configuracion-general",        "configuracion-vallas",
                             "configuracion-apariencia",     "configuracion-ocultado",
                             "configuracion-reglas",         "configuracion-distribuciones",
                             "configuracion-despliegue",     "configuracion-iconos",
                             "configuracion-acerca"};
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Configuración"));
    QCOMPARE(f.dialog->size(), QSize(820, 600));
    QCOMPARE(f.list()->count(), 9);
    QCOMPARE(f.list()->currentRow(), 0);
    for (int row = 0; row < 9; ++row) {
        QCOMPARE(f.list()->item(row)->text(), titles[row]);
        QVERIFY(!f.list()->item(row)->icon().isNull());
        // Asked before the page is shown, so a page's topic must not depend on it being the
        // current one.
        QCOMPARE(helpctx::topicFor(f.page(row)), topics[row]);
        f.show(row);
        QCOMPARE(f.stack()->currentIndex(), row);
        // F1 with the focus in the list opens the topic of the page shown,
        // with the focus on a control the topic of its page.
        QCOMPARE(helpctx::topicFor(f.dialog), topics[row]);
        // The last label stands for any widget deep inside the page: the lookup from it must
        // arrive at the topic of the page that holds it.
        QCOMPARE(helpctx::topicFor(f.page(row)->findChildren<QLabel*>().last()), topics[row]);
    }
}

void SettingsDialogTest::helpFollowsShownPage()
{
    f.show(Rules);
    // F1 in the page list asks for the page shown, on a control of another
    // page for that control's page.
    m_askedHelp.clear();
    QTest::keyClick(f.list(), Qt::Key_F1);
    // keyClick hands the event straight to the widget it is given, so this combo box can receive
    // F1 although the Rules page is the one on show. That is what tells the page of the control
    // apart from the page shown.
    QTest::keyClick(comboWith(f.page(Icons), QStringLiteral("Enorme (128 px)")), Qt::Key_F1);
    QCOMPARE(m_askedHelp, QStringList({"configuracion-reglas", "configuracion-iconos"}));
    withText<QPushButton>(f.dialog, QStringLiteral("Ayuda"))->click();
    QTRY_VERIFY(HelpWindow::s_instance);
    QCOMPARE(HelpWindow::s_instance->topic(), QStringLiteral("configuracion-reglas"));
    // The help window is not part of the dialog. Left alive, it would satisfy the wait for an
    // instance at once if another test opened help.
    delete HelpWindow::s_instance.data();
}

void SettingsDialogTest::lockGreysAllButDeployAndAbout()
{
    f.ctl()->changeSettings([](Settings& s) { s.configLocked = true; });
    // Rebuilt by hand, so the check covers a dialog that is built while the lock is already set.
    f.dialog->buildUi();
    QCOMPARE(f.list()->count(), 9);
    // The list itself has to stay usable, or the two pages that remain enabled could not be
    // reached.
    QVERIFY(f.list()->isEnabled());
    for (int row = 0; row < 9; ++row)
        QCOMPARE(f.page(row)->isEnabled(), row == Deploy || row == About);
}

void SettingsDialogTest::languageChangeRebuildsOnceOnSamePage()
{
    f.show(Rules);
    // A QPointer turns null when its object is deleted, which is how this test sees a rebuild
    // without any signal for it.
    QPointer<QListWidget> before = f.list();
    f.ctl()->setLanguage(QStringLiteral("en"));
    // The switch sends a burst of change events; the first rebuild replaces
    // the page list, and no later one follows once the burst has run.
    QTRY_VERIFY(!before);
    // Watches the new list in the same way: if a further rebuild deleted it during the twenty
    // rounds below, this pointer would be null at the check that follows them.
    QPointer<QListWidget> after = f.list();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QVERIFY(after);
    QCOMPARE(f.list()->currentRow(), int(Rules));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(f.settings().language, QStringLiteral("en"));

    // Back through the language chooser of the General page, whose own
    // badge goes with the rebuild it asks for.
    f.show(General);
    auto* bar = f.page(General)->findChild<LanguageBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->current(), QStringLiteral("en"));
    // The badges may become visible only after some turns of the event loop, hence the wait before
    // a mouse click that needs real geometry.
    QTRY_VERIFY(bar->buttons().first()->isVisible());
    LanguageButton* spanish = bar->buttons().first();
    QCOMPARE(spanish->code(), QStringLiteral("es"));
    // The click ends in the deletion of the bar that received it. Once this pointer is null, bar
    // and spanish dangle and must not be touched.
    QPointer<LanguageBar> oldBar = bar;
    QTest::mouseClick(spanish, Qt::LeftButton, {}, spanish->rect().center());
    QTRY_VERIFY(!oldBar);
    QCOMPARE(f.list()->currentRow(), int(General));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Configuración"));
    QCOMPARE(f.settings().language, QStringLiteral("es"));
    QVERIFY(f.savedSettings([](const Settings& s) { return s.language == QStringLiteral("es"); }));
}

// While the window is open, a second request returns the same object and leaves its page alone.
// Closing deletes the window, so the next request builds a new one that starts on General: the
// page shown is not remembered across a close.
void SettingsDialogTest::secondRequestShowsSameWindow()
{
    QPointer<SettingsDialog> first = f.dialog;
    f.show(Layouts);
    f.ctl()->showSettings();
    QVERIFY(f.open());
    QCOMPARE(f.dialog, first);
    QCOMPARE(f.list()->currentRow(), int(Layouts));
    f.dialog->close();
    QTRY_VERIFY(!first);
    QVERIFY(f.open());
    QCOMPARE(f.list()->currentRow(), int(General));
}

void SettingsDialogTest::quitEndsProgram()
{
    QSignalSpy quit(f.ctl(), &Controller::quitRequested);
    // Found by object name and not by text, so a wrong caption fails in the comparison below
    // instead of looking like a missing button.
    auto* button = f.dialog->findChild<QPushButton*>(QStringLiteral("quitApp"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Salir de Quenmark Zelvane"));
    button->click();
    QCOMPARE(quit.size(), 1);
}

// Qt controls emit their change signals also when code sets a value, so a build that fills them
// while they are connected would write back what it has just read. The test stores a spread of
// values, rebuilds, and expects neither a signal nor a difference.
void SettingsDialogTest::buildingWritesNothing()
{
    f.ctl()->changeSettings([](Settings& s) {
        s.iconSize = 96;
        s.titleMode = TitleMode::Hidden;
        s.rollOpen = RollOpen::Pause;
        s.chameleon = true;
        s.chameleonMin = 70;
        s.tabStyle = TabStyle::Underline;
        s.autoHideMinutes = 5;
        s.peekHold = true;
    });
    const Settings before = f.settings();
    // Created after changeSettings, so the change made by the test itself is not counted.
    QSignalSpy changed(f.ctl(), &Controller::settingsChanged);
    f.dialog->buildUi();
    QCOMPARE(changed.size(), 0);
    QVERIFY(f.settings() == before);
    // The stored 96 must select its own entry, the fourth, which shows that the rebuilt controls
    // really read the settings and did not merely stay silent.
    QCOMPARE(comboWith(f.page(Icons), QStringLiteral("Muy grande (96 px)"))->currentIndex(), 3);
    QCOMPARE(field<QComboBox>(f.page(Fences), QStringLiteral("Título de los cercos:"))->currentText(),
             QStringLiteral("Oculto"));
    QCOMPARE(field<QSlider>(f.page(AppearancePage), QStringLiteral("Visibilidad en reposo:"))->value(), 70);
}

void SettingsDialogTest::switches()
{
    struct Case
    {
        int row;
        const char* text;
        // A pointer to member lets one table row read the same switch from the live settings and
        // from the saved ones.
        bool Settings::*field;
    };
    const Case cases[] = {
        {General, "Iniciar Quenmark Zelvane junto con la sesión", &Settings::autostart},
        {Fences, "Alinear con los otros cercos y con los bordes de la pantalla", &Settings::snapEnabled},
        {Fences, "Ajustar a una grilla de", &Settings::snapToGrid},
        {Fences, "Usar varias páginas de cercos", &Settings::pagesEnabled},
        {AppearancePage, "Oscurecer un poco la barra de título", &Settings::darkenTitle},
        {AppearancePage, "Desenfocar el fondo detrás de los cercos", &Settings::blur},
        {AppearancePage, "Mostrar el color de cada pestaña aunque no esté activa",
         &Settings::tabColorsInactive},
        {AppearancePage, "Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse",
         &Settings::chameleon},
        {Hiding,
         "Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los "
         "íconos",
         &Settings::quickHideEnabled},
        {Hiding, "Ocultar solo los cercos y dejar visibles los íconos sueltos",
         &Settings::quickHideOnlyFences},
        {Hiding, "Volver a mostrarlos al usar de nuevo el equipo", &Settings::autoHideShowOnReturn},
        {Layouts, "Guardar una instantánea automática por día (se conservan las últimas 14)",
         &Settings::autoSnapshots},
    };
    // All cases run on one dialog and their changes add up. click() does nothing on a disabled
    // button, so a box that depends on another must be enabled by the time its row comes; the
    // order of the table matters for that.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        auto* box = withText<QCheckBox>(f.page(c.row), text);
        QVERIFY2(box, qPrintable(text));
        // Starting from the current value and expecting its opposite keeps the test independent of
        // whether a switch is on or off by default.
        const bool before = f.settings().*c.field;
        QCOMPARE(box->isChecked(), before);
        // A new spy for each case starts from zero, so the count of one below belongs to this
        // click alone.
        QSignalSpy changed(f.ctl(), &Controller::settingsChanged);
        box->click();
        QCOMPARE(f.settings().*c.field, !before);
        QCOMPARE(changed.size(), 1);
        // Copied into a local so that the predicate can capture the member pointer by value.
        const auto field = c.field;
        QVERIFY2(f.savedSettings([field, before](const Settings& s) { return s.*field != before; }),
                 qPrintable(text));
    }
}

void SettingsDialogTest::numbersAndChoices()
{
    struct Number
    {
        int row;
        const char* label;
        int Settings::*field;
        int value;
    };
    const Number numbers[] = {
        {Fences, "Espera:", &Settings::rollPauseMs, 1200},
        {Fences, "Cantidad de páginas:", &Settings::pageCount, 5},
        {Fences, "Espera en el borde:", &Settings::edgeDelayMs, 900},
        {Hiding, "Ocultar cercos e íconos tras:", &Settings::autoHideMinutes, 1},
    };
    for (const Number& n : numbers) {
        auto* spin = field<QSpinBox>(f.page(n.row), QString::fromUtf8(n.label));
        QVERIFY2(spin, n.label);
        QCOMPARE(spin->value(), f.settings().*n.field);
        // setValue works on a disabled spin box too, which the first row needs: the wait is greyed
        // out until the opening mode asks for it. It also clamps to the allowed range, so reading
        // back exactly 1200 shows that the range admits it.
        spin->setValue(n.value);
        QCOMPARE(f.settings().*n.field, n.value);
    }
    // A spin box shows its special text in place of the number when it stands at its minimum, so
    // the lowest setting reads as a word.
    QCOMPARE(field<QSpinBox>(f.page(Hiding), QStringLiteral("Ocultar cercos e íconos tras:"))
                 ->specialValueText(),
             QStringLiteral("Nunca"));

    struct Choice
    {
        int row;
        const char* item;
        // Brings enums, numbers and booleans to int so that one table holds them all: an icon size
        // stays 128, the segmented tab style becomes 2 and a true peekHold becomes 1.
        std::function<int(const Settings&)> value;
        int expected;
    };
    const Choice choices[] = {
        {Fences, "Visible al pasar el mouse", [](const Settings& s) { return int(s.titleMode); }, 1},
        {Fences, "Al hacer clic en el título", [](const Settings& s) { return int(s.rollOpen); }, 1},
        {Icons, "Enorme (128 px)", [](const Settings& s) { return s.iconSize; }, 128},
        {AppearancePage, "Segmentadas", [](const Settings& s) { return int(s.tabStyle); }, 2},
        {Hiding, "Mientras se mantiene apretado", [](const Settings& s) { return int(s.peekHold); }, 1},
    };
    for (const Choice& c : choices) {
        // The combo box is identified by one of its entries, so that text must not occur in
        // another combo box of the same page.
        QComboBox* combo = comboWith(f.page(c.row), QString::fromUtf8(c.item));
        QVERIFY2(combo, c.item);
        pick(combo, QString::fromUtf8(c.item));
        QCOMPARE(c.value(f.settings()), c.expected);
    }
    // One predicate covers both tables, so the saved copy must hold the earlier changes together
    // with the last one.
    QVERIFY(f.savedSettings([](const Settings& s) {
        return s.iconSize == 128 && s.tabStyle == TabStyle::Segmented && s.peekHold
               && s.pageCount == 5 && s.autoHideMinutes == 1;
    }));
}

// The wait only matters in the pause mode, so its field is enabled there alone among the modes
// tried. Changing the mode must leave the stored wait untouched: it reads 500 with the field
// enabled and still 500 once it is greyed out again.
void SettingsDialogTest::pauseFollowsOpeningMode()
{
    QWidget* page = f.page(Fences);
    auto* pause = field<QSpinBox>(page, QStringLiteral("Espera:"));
    auto* mode = field<QComboBox>(page, QStringLiteral("Desplegar temporalmente:"));
    QVERIFY(!pause->isEnabled());
    pick(mode, QStringLiteral("Al detener el mouse encima"));
    QVERIFY(pause->isEnabled());
    QCOMPARE(f.settings().rollOpen, RollOpen::Pause);
    QCOMPARE(f.settings().rollPauseMs, 500);
    pick(mode, QStringLiteral("Al hacer clic en el título"));
    QVERIFY(!pause->isEnabled());
    QCOMPARE(pause->value(), 500);
}

void SettingsDialogTest::spacingUnitResetsSpacing()
{
    QWidget* page = f.page(Fences);
    QComboBox* unit = comboWith(page, QStringLiteral("tamaños de ícono"));
    QSpinBox* spacing = nullptr;
    for (QSpinBox* spin : page->findChildren<QSpinBox*>()) {
        // The box is told apart by its range and its empty suffix. If another box on this page
        // gets a maximum of 200 and no suffix, the loop keeps the last match, and this condition
        // needs something more specific.
        if (spin->maximum() == 200 && spin->suffix().isEmpty())
            spacing = spin;
    }
    QVERIFY(spacing);
    spacing->setValue(37);
    QCOMPARE(f.settings().snapSpacing, 37);
    // The distance is never applied in the unit it was not meant for: each
    // switch is one change.
    QSignalSpy changed(f.ctl(), &Controller::settingsChanged);
    pick(unit, QStringLiteral("tamaños de ícono"));
    // Unit and distance must arrive in one change. Written one after the other, 37 pixels would
    // for a moment mean 37 icon sizes, and the count would be 2. Updating the spin box to the new
    // value must not cause a write of its own either.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.settings().snapSpacingInIcons, true);
    QCOMPARE(f.settings().snapSpacing, 1);
    QCOMPARE(spacing->value(), 1);
    QVERIFY(f.savedSettings([](const Settings& s) { return s.snapSpacingInIcons && s.snapSpacing == 1; }));
    pick(unit, QStringLiteral("píxeles"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(f.settings().snapSpacingInIcons, false);
    // Going back does not recall the earlier 37: each unit has a fixed starting distance, 1 for
    // icon sizes and 10 for pixels.
    QCOMPARE(f.settings().snapSpacing, 10);
    QCOMPARE(spacing->value(), 10);
}

// A stored size that is not among the choices, here 40, shows as the 32 entry, adds no sixth
// entry, and stays 40 in the settings. Opening the window must not round a value that the user has
// not touched.
void SettingsDialogTest::unknownIconSizeWritesNothing()
{
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 40; });
    f.dialog->buildUi();
    QComboBox* size = field<QComboBox>(f.page(Icons), QStringLiteral("Tamaño de los íconos:"));
    QCOMPARE(size->currentText(), QStringLiteral("Pequeño (32 px)"));
    QCOMPARE(size->count(), 5);
    QCOMPARE(f.settings().iconSize, 40);
}

void SettingsDialogTest::restingVisibilityFollowsChameleon()
{
    f.ctl()->changeSettings([](Settings& s) { s.chameleonMin = 95; });
    f.dialog->buildUi();
    QWidget* page = f.page(AppearancePage);
    auto* slider = field<QSlider>(page, QStringLiteral("Visibilidad en reposo:"));
    // The slider shows 90 for the stored 95. Neither building the page nor enabling the slider may
    // write that 90 back; the stored value changes only when the slider is moved, to 20 below.
    QCOMPARE(slider->value(), 90);
    QVERIFY(!slider->isEnabled());
    QCOMPARE(f.settings().chameleonMin, 95);
    withText<QCheckBox>(page, QStringLiteral("Fundir los íconos con el fondo y mostrarlos nítidos "
                                             "al acercar el mouse"))
        ->click();
    QVERIFY(slider->isEnabled());
    QCOMPARE(f.settings().chameleonMin, 95);
    slider->setValue(20);
    QCOMPARE(f.settings().chameleonMin, 20);
}

void SettingsDialogTest::changesReachDesktop()
{
    const QString screen = f.run.surface()->screenName();
    const QString host = f.run.addFence(screen, QRect(40, 40, 320, 220));
    const QString tab = f.run.addFence(screen, QRect(400, 40, 320, 220));
    const QString single = f.run.addFence(screen, QRect(40, 400, 320, 200));
    // Puts the second fence into the first as a tab. The test then has one fence with tabs, found
    // under the id of host, and one without, which later react differently to the title mode.
    QVERIFY(f.ctl()->stackFence(tab, host));
    f.ctl()->commit(true);
    FenceWidget* fence = nullptr;
    FenceWidget* plain = nullptr;
    // The assignment sits inside the retried expression, so the lookup runs again on each attempt
    // until the surface has made the widget; value() gives null for an id it does not hold yet.
    QTRY_VERIFY((fence = f.run.surface()->fenceWidgets().value(host)));
    QTRY_VERIFY((plain = f.run.surface()->fenceWidgets().value(single)));
    QTRY_VERIFY(fence->isVisible());

    // Measured before the icon size changes, since the check below compares against it.
    const QSize cell = f.run.surface()->cellRect(QPoint(0, 0)).size();
    pick(comboWith(f.page(Icons), QStringLiteral("Enorme (128 px)")), QStringLiteral("Enorme (128 px)"));
    QTRY_VERIFY(f.run.surface()->cellRect(QPoint(0, 0)).width() > cell.width());

    // On the grid of 16 pixels, a fence let go between lines lands on the
    // nearest ones (37, 23 away from (40, 400), clear of any neighbour).
    withText<QCheckBox>(f.page(Fences), QStringLiteral("Ajustar a una grilla de"))->click();
    QWidget* surface = f.run.surface();
    // A point on the title bar, 60 pixels in and at half its height. The path is kept in surface
    // coordinates because the fence moves under the pointer during the drag; each event is
    // converted to the fence's coordinates at that moment.
    const QPoint start = plain->mapTo(surface, QPoint(60, plain->titleHeight() / 2));
    const QPoint end = start + QPoint(37, 23);
    QTest::mousePress(plain, Qt::LeftButton, {}, plain->mapFrom(surface, start));
    // Four steps with offsets of (9, 6), (19, 12), (28, 17) and (37, 23), rounded by QPoint, so
    // the last one falls exactly on the release point.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(plain, plain->mapFrom(surface, start + (end - start) * i / 4));
    QTest::mouseRelease(plain, Qt::LeftButton, {}, plain->mapFrom(surface, end));
    // Unsnapped, the corner would be at (77, 423). The nearest multiples of 16 are 80, at a
    // distance of 3 against 13 for 64, and 416, at 7 against 9 for 432.
    QCOMPARE(f.ctl()->fenceGeometry(single)->rect.topLeft(), QPoint(80, 416));

    // The tab style is checked by pixels: this picture is taken just before the switch and any
    // difference afterwards counts, so nothing else may alter the fence in between.
    const QImage classic = fence->grab().toImage();
    pick(comboWith(f.page(AppearancePage), QStringLiteral("Subrayadas")), QStringLiteral("Subrayadas"));
    QTRY_VERIFY(fence->grab().toImage() != classic);

    // A fence without tabs follows the title mode; one with tabs keeps its tab bar.
    QVERIFY(plain->titleShown());
    pick(comboWith(f.page(Fences), QStringLiteral("Oculto")), QStringLiteral("Oculto"));
    QTRY_VERIFY(!plain->titleShown());
    QVERIFY(fence->titleShown());
}

void SettingsDialogTest::welcomeWizardOpensBeside()
{
    // Nothing here draws desktop icons of its own: no group for them.
    for (QGroupBox* group : f.page(General)->findChildren<QGroupBox*>())
        QVERIFY(!group->title().startsWith(QStringLiteral("Íconos del escritorio")));
    withText<QPushButton>(f.page(General), QStringLiteral("Abrir el asistente de bienvenida"))->click();
    // The wizard is found among the dialog's children, and that ownership is what removes it when
    // the dialog closes at the end. The same pointer is used across two language switches, so the
    // rebuild of the dialog must spare this child while it replaces the pages.
    auto* wizard = f.dialog->findChild<FirstRunWizard*>();
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->isVisible());
    // Being non-modal is what leaves the settings window usable next to it.
    QVERIFY(!wizard->isModal());
    QVERIFY(f.dialog->isEnabled());
    // The wizard, a window of its own, follows a language switch as well.
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Bienvenida"));
    f.ctl()->setLanguage(QStringLiteral("en"));
    QTRY_COMPARE(wizard->windowTitle(), QStringLiteral("Welcome"));
    QTRY_COMPARE(f.dialog->windowTitle(), QStringLiteral("Settings"));
    f.ctl()->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(wizard->windowTitle(), QStringLiteral("Bienvenida"));
    QPointer<FirstRunWizard> guard = wizard;
    f.dialog->close();
    QTRY_VERIFY(!guard);
}

void SettingsDialogTest::startWithTheSessionUnavailable_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    // Only the second row needs the service running; the first depends on its environment variable
    // alone.
    QTest::addColumn<bool>("extension"); // its service on the bus
    QTest::addColumn<QString>("reason");
    QTest::newRow("build-root")
        << QByteArray("ZELVANE_BUILD_ROOT") << QByteArray("1") << false
        << QStringLiteral("No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la "
                          "sesión no puede iniciar.");
    // GNOME Shell, whose extension starts the program.
    QTest::newRow("gnome")
        << QByteArray("XDG_CURRENT_DESKTOP") << QByteArray("GNOME") << true
        << QStringLiteral("En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell "
                          "inicia Quenmark Zelvane en cada inicio de sesión.");
}

// Where no entry in the autostart folder can start the program, the setting
// shows as it is stored but greyed out, with the reason beside it, in every
// language.
void SettingsDialogTest::startWithTheSessionUnavailable()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, extension);
    QFETCH(QString, reason);
    // Held in an optional so that the service exists just for rows that ask for it, and declared
    // at function level so that it stays up through the rebuilds below.
    std::optional<zvtest::FakeShellExtension> shell;
    if (extension) {
        shell.emplace();
        QVERIFY(shell->isRunning());
    }
    // Set before buildUi, because the page has to be built under the changed environment to show
    // the reason.
    qputenv(variable.constData(), value);
    // A failed QVERIFY returns from the function at once. The guard unsets the variable on that
    // path too, otherwise later rows and tests would build their pages with it.
    const auto restore = qScopeGuard([&variable] { qunsetenv(variable.constData()); });
    f.dialog->buildUi();
    auto* box = withText<QCheckBox>(f.page(General),
                                    QStringLiteral("Iniciar Quenmark Zelvane junto con la sesión"));
    QVERIFY(box);
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->isChecked(), f.settings().autostart);
    auto* why = withText<QLabel>(f.page(General), reason);
    QVERIFY(why);
    // Sharing a parent puts the explanation in the same container as the greyed box, not somewhere
    // else on the page.
    QCOMPARE(why->parentWidget(), box->parentWidget());

    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/settings");
    QVERIFY(QDir().mkpath(folder));
    f.dialog->resize(820, 600);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    for (const QString& code : {QStringLiteral("es"), QStringLiteral("he"), QStringLiteral("ar")}) {
        QPointer<QListWidget> before = f.list();
        // The first code is normally the current one already. Without a switch there is no
        // rebuild, the old list stays alive, and the wait inside would run into its timeout.
        if (code != f.ctl()->i18n()->code()) {
            f.ctl()->setLanguage(code);
            QTRY_VERIFY(!before);
        }
        f.show(General);
        QCoreApplication::processEvents();
        // The caption is now in another language, so the box is found by type. This relies on
        // General having exactly one check box; a second one added there has to be accounted for
        // here.
        const QList<QCheckBox*> boxes = f.page(General)->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!boxes.first()->isEnabled());
        QVERIFY(f.dialog->grab().toImage().save(
            QStringLiteral("%1/start-unavailable-%2-%3.png").arg(folder, QTest::currentDataTag(), code)));
    }
    f.ctl()->setLanguage(QStringLiteral("es"));
}

void SettingsDialogTest::aboutPage()
{
    QWidget* page = f.page(About);
    // The version is spelled out, so this line has to change along with the program's version.
    QVERIFY(withText<QLabel>(page, QStringLiteral("Quenmark Zelvane 3.2.3")));
    QVERIFY(withText<QLabel>(page, QStringLiteral("Organizador de íconos del escritorio para Linux. "
                                                  "Ecosistema Quenmark.")));
    bool credit = false;
    // Both conditions must hold for the same label: a link in the text does not open in the
    // browser unless the label is also told to open external links.
    for (QLabel* label : page->findChildren<QLabel*>())
        credit |= label->openExternalLinks() && label->text().contains(QStringLiteral("href"));
    QVERIFY(credit);
    QVERIFY(!f.dialog->windowIcon().isNull());
}

// Pictures of every page for a person to look at, under the build folder.
void SettingsDialogTest::screenshots()
{
    // Something on every page: fences, rules, a snapshot and a shortcut.
    const QString screen = f.run.surface()->screenName();
    const QString work = f.run.addFence(screen, QRect(40, 40, 360, 240));
    const QString photos = f.run.addFence(screen, QRect(440, 40, 300, 400));
    f.ctl()->updateFence(work, [](Fence& fence) { fence.title = QStringLiteral("Trabajo"); });
    f.ctl()->updateFence(photos, [](Fence& fence) { fence.title = QStringLiteral("Fotos"); });
    f.ctl()->setRules({{RuleKind::Extension, QStringLiteral("pdf; odt"), work, true},
                       {RuleKind::Category, QStringLiteral("image"), photos, true},
                       {RuleKind::Everything, QString(), work, false}},
                      true);
    f.ctl()->changeSettings([](Settings& s) { s.peekShortcut = QStringLiteral("Meta+Space"); });
    QString error;
    QVERIFY2(f.ctl()->saveSnapshot(QStringLiteral("Oficina"), &error), qPrintable(error));
    // Rebuilt so that the pages pick up the fences, rules, snapshot and shortcut just stored.
    f.dialog->buildUi();
    f.page(Layouts)->findChild<QListWidget*>()->setCurrentRow(0);

    f.dialog->resize(820, 600);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/settings");
    QVERIFY(QDir().mkpath(folder));
    for (int row = 0; row < 9; ++row) {
        f.show(row);
        QCoreApplication::processEvents();
        const QImage image = f.dialog->grab().toImage();
        // The grabbed image is in device pixels: at a ratio of 2 it measures 1640 by 1200, and
        // dividing gives 820 by 600 again. The comparison also fails if a page forces the window
        // to grow.
        QCOMPARE(image.size() / image.devicePixelRatio(), QSize(820, 600));
        QVERIFY(image.save(QStringLiteral("%1/page-%2.png").arg(folder).arg(row)));
        // A page taller than the window scrolls; its whole length too.
        auto* scroll = qobject_cast<QScrollArea*>(f.page(row));
        QVERIFY(scroll);
        if (scroll->widget()->height() > scroll->viewport()->height()) {
            // Grabbing the inner widget and not the scroll area draws its full height, including
            // what lies outside the viewport.
            QVERIFY(scroll->widget()->grab().toImage().save(
                QStringLiteral("%1/page-%2-whole.png").arg(folder).arg(row)));
        }
    }
}

namespace {

// What on the page shown is cut short or stands alone: a page that scrolls
// sideways, a line of text narrower than its words, a wrapped text shorter
// than its lines, a group with nothing in it.
QStringList cutOrEmpty(const QScrollArea* page, const QWidget* window)
{
    // Collects the texts at fault so that the failure message can name them; an empty list means
    // the page passes.
    QStringList faults;
    // Two separate cases: the content is wider than its viewport, or the page itself reaches past
    // the window. A page starting at x = 200 and 640 wide ends at 840, outside a window of 820.
    if (page->widget()->width() > page->viewport()->width()
        || page->mapTo(window, QPoint(page->width(), 0)).x() > window->width())
        faults.append(QStringLiteral("wider than the window"));
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the page did, so labels hidden on
        // purpose are skipped. Empty labels have no words to cut.
        if (!label->isVisibleTo(page) || label->text().isEmpty())
            continue;
        // A wrapped label gives way in height, so it is measured by the height its text needs at
        // the present width: with room for two lines and text for three it is cut. A label on a
        // single line is measured by its preferred width.
        const bool cut = label->wordWrap()
                             ? label->height() < label->heightForWidth(label->width())
                             : label->width() < label->sizeHint().width();
        if (cut)
            faults.append(label->text());
    }
    // Check boxes and radio buttons are abstract buttons too, so this loop covers their captions
    // along with those of push buttons.
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(page) && !button->text().isEmpty()
            && button->width() < button->sizeHint().width())
            faults.append(button->text());
    }
    for (const QGroupBox* group : page->findChildren<QGroupBox*>()) {
        bool filled = false;
        // A group's title is painted by the group itself and is not a child widget, so a group
        // with nothing but a title counts as empty, as does one whose children are all hidden.
        for (const QWidget* child : group->findChildren<QWidget*>())
            filled |= child->isVisibleTo(group);
        if (!filled)
            faults.append(group->title());
    }
    return faults;
}

} // namespace

// Every page in every language at the window's size: a translation longer
// than the Spanish widens the window rather than cutting a text.
void SettingsDialogTest::nothingCutInAnyLanguage()
{
    f.ctl()->changeSettings([](Settings& s) { s.peekShortcut = QStringLiteral("Meta+Space"); });
    f.dialog->resize(820, 600);
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    for (const LanguageInfo& language : languages()) {
        // As in the other language loops, the wait for the old list to go applies only if the
        // language really changes.
        QPointer<QListWidget> before = f.list();
        if (language.code != f.ctl()->i18n()->code()) {
            f.ctl()->setLanguage(language.code);
            QTRY_VERIFY(!before);
        }
        for (int row = 0; row < 9; ++row) {
            f.show(row);
            // Lets pending layout work finish first; sizes read right after the switch could still
            // be those from before it.
            QCoreApplication::processEvents();
            const QStringList faults = cutOrEmpty(qobject_cast<QScrollArea*>(f.page(row)), f.dialog);
            // The message names language, row and texts, because the first failing page ends the
            // test and nothing after it is measured.
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1, page %2: %3")
                                                      .arg(language.code)
                                                      .arg(row)
                                                      .arg(faults.join(QStringLiteral(" | ")))));
        }
    }
    f.ctl()->setLanguage(QStringLiteral("es"));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below for the program to link.
QTEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"
