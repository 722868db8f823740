// The appearance editor in both modes, its colour buttons with the toolkit's
// dialogs and the portal's screen picker, a fence's appearance window, and the
// general look on the Appearance page: what each row shows, what a change
// stores, and the fence on the desktop changing at once.

#include "settingsfixture.h"

#include "app/iconthemes.h"
#include "fence/fencebody.h"
#include "fence/fencewidget.h"
#include "settings/appearanceeditor.h"
#include "settings/colorbutton.h"
#include "settings/fenceappearancedialog.h"
#include "common/textdirection.h"

#include "support/common_modalanswerer.h"
#include "support/neighbours_fakeportal.h"
#include "support/view_menutext.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QThreadPool>

using namespace zv;
using namespace zvtest;
using namespace Qt::StringLiterals;

namespace {

// The text is how the helpers tell this box from a row's own check box. It is Spanish, so nothing
// matches it while the program runs in another language.
const QString kSame = QStringLiteral("Igual que el general");

// The field of the editor's row with that label: the control itself in
// general mode, the control beside its "same" box in per-fence mode.
QWidget* rowOf(const AppearanceEditor* editor, const QString& label)
{
    // Relies on the editor's layout being a form; with any other layout the cast gives null and
    // the loop has nothing to walk.
    auto* form = qobject_cast<QFormLayout*>(editor->layout());
    for (int row = 0; row < form->rowCount(); ++row) {
        auto* text = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        if (text && text->text() == label)
            return form->itemAt(row, QFormLayout::FieldRole)->widget();
    }
    // Null when no row has that label. sameBox() and control() go straight on with the result, so
    // the label they are given must exist in the editor's mode and current language.
    return nullptr;
}

// Labels in the order of the form, so a test can check a row's position as well as its presence.
// Each row must have a QLabel as its label.
QStringList rowLabels(const AppearanceEditor* editor)
{
    auto* form = qobject_cast<QFormLayout*>(editor->layout());
    QStringList labels;
    for (int row = 0; row < form->rowCount(); ++row)
        labels.append(qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text());
    return labels;
}

// Meant for per-fence mode; in general mode the rows have no such box and the result is null.
QCheckBox* sameBox(const AppearanceEditor* editor, const QString& label)
{
    return withText<QCheckBox>(rowOf(editor, label), kSame);
}

template <typename T>
T* control(const AppearanceEditor* editor, const QString& label)
{
    QWidget* row = rowOf(editor, label);
    // In general mode the row can be the control itself, and findChildren() would not return it,
    // so the row is tried first.
    if (auto* self = qobject_cast<T*>(row))
        return self;
    for (T* w : row->findChildren<T*>()) {
        // The outline and neon rows hold two check boxes in per-fence mode, the control and the
        // "same" box. Without this test a search for a QCheckBox could return the wrong one.
        if (!(qobject_cast<QCheckBox*>(w) && qobject_cast<QCheckBox*>(w)->text() == kSame))
            return w;
    }
    return nullptr;
}

QColor swatch(const AppearanceEditor* editor, const QString& label)
{
    return control<ColorButton>(editor, label)->color();
}

// Chooses a colour through the swatch's colour dialog, as a user does.
void chooseColour(ColorButton* button, const QColor& colour)
{
    // The answerer has to exist before the click, because the dialog must be answered by the time
    // click() returns. A failed QVERIFY in a helper leaves just the helper; the calling test runs
    // on with the failure recorded.
    DialogAnswerer<QColorDialog> answer([colour](QColorDialog* dialog) {
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
    // A colour button holds two push buttons: the first opens the colour dialog, the last is the
    // screen picker.
    button->findChild<QPushButton*>()->click();
    QVERIFY(answer.answered);
}

// The editor that a rebuild of the dialog put in place of first; null when
// none came, or when another rebuild followed the first.
AppearanceEditor* editorAfterRebuild(const QDialog* dialog, const QPointer<AppearanceEditor>& first)
{
    // The rebuild destroys the old editor, so its guarded pointer turning null is the sign that it
    // took place.
    if (!QTest::qWaitFor([&first] { return first.isNull(); }))
        return nullptr;
    const QPointer<AppearanceEditor> second = dialog->findChild<AppearanceEditor*>();
    // Gives a second rebuild, if one is queued, the chance to run. It would destroy the editor
    // just found, the guarded pointer would turn null, and the caller's QVERIFY would fail.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    return second;
}

// A look with values unlike the ones an empty look falls back on, such as opacity 70 against 33,
// intensity 150 against 100 and the outline off instead of on. A control that showed its fallback
// instead of the general look would be caught. The icon size is left unset, as it does not come
// from here.
Appearance fullLook()
{
    Appearance look = Appearance::defaults();
    look.background = QColor(10, 20, 30);
    look.titleBackground = QColor(40, 50, 60);
    look.titleText = QColor(200, 210, 220);
    look.opacity = 70;
    look.intensity = 150;
    look.saturation = 50;
    look.outline = false;
    // Fonts are stored as the text of QFont::toString(); the font button shows this one as "DejaVu
    // Serif, 14".
    look.titleFont = QFont(QStringLiteral("DejaVu Serif"), 14).toString();
    look.labels = LabelMode::Single;
    look.tint = TintMode::Auto;
    look.tintColor = QColor(1, 2, 3);
    look.tintStrength = 80;
    look.neon = true;
    return look;
}

// The ColorPicker availability check runs on the thread pool; its answer
// reaches the buttons on the next turn of the event loop.
void settlePickers()
{
    // The order counts: first the pool finishes the checks and posts the answers, then the event
    // loop hands them to the buttons. The other way round the picker buttons would still be in
    // their earlier state.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

// Some tests build an AppearanceEditor by itself and read its value, others open a fence's window
// or the settings page and read the document. Labels are looked up in Spanish, so a test that
// changes the language has to put it back.
class AppearanceEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void perFenceRowsFollowGeneral();
    void generalModeFallbacks();
    void leavingTheGeneralLook_data();
    void leavingTheGeneralLook();
    void unofferedIconSizeKeepsEntry();
    void tintColourSwitchesMode();
    void dialogsChooseOrCancel();
    void screenPicker_data();
    void screenPicker();
    void fenceWindowChangesFence();
    void fenceWindowReset();
    void fenceWindowAfterFenceWent();
    void fenceWindowFollowsLanguage();
    void percentagesInTheLanguage_data();
    void percentagesInTheLanguage();
    void appearancePageStoresWholeLook();
    void screenshot();

private:
    FenceWidget* fenceWidget(const QString& id) const;
    QString fence();

    SettingsFixture f;
};

void AppearanceEditorTest::initTestCase()
{
    // Runs once, ahead of the first controller, which init() starts anew for each test.
    iconthemes::setup();
}

void AppearanceEditorTest::init()
{
    // Starts the controller alone, without the settings window that f.start() would open as well;
    // tests that want the window call f.open().
    QVERIFY(f.run.start({QStringLiteral("notas.txt")}));
}

void AppearanceEditorTest::cleanup()
{
    // Runs after a failed test too, so a dialog that an early return left open is deleted here,
    // before its controller goes.
    f.stop();
}

// Finds the widget on the surface that shows the fence of that id; null when there is none.
FenceWidget* AppearanceEditorTest::fenceWidget(const QString& id) const
{
    for (FenceWidget* w : f.run.surface()->findChildren<FenceWidget*>()) {
        if (w->hostId() == id)
            return w;
    }
    return nullptr;
}

QString AppearanceEditorTest::fence()
{
    // The size matters to the tests that read pixels: they sample the middle of the fence, 20
    // pixels above its bottom edge, which has to be clear of the title and of the single icon.
    const QString id = f.run.addFence(f.run.surface()->screenName(), QRect(40, 40, 320, 240));
    f.ctl()->updateFence(id, [](Fence& fence) {
        fence.title = QStringLiteral("Trabajo");
        // The entry names the file that init() put on the desktop, which gives the fence an icon
        // whose tint can be measured.
        fence.entries = {{FenceEntry::File, QStringLiteral("notas.txt")}};
    });
    return id;
}

void AppearanceEditorTest::perFenceRowsFollowGeneral()
{
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 64; });
    AppearanceEditor editor(f.ctl(), true);
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    const Appearance general = fullLook();
    // The first look holds the fence's own fields, the second the general look that unset fields
    // show. An empty first look makes all rows follow.
    editor.setValue(Appearance(), general);

    const QStringList labels = rowLabels(&editor);
    // One more than the 13 rows of general mode: the icon size is offered per fence only.
    QCOMPARE(labels.size(), 14);
    QCOMPARE(labels[8], QStringLiteral("Tamaño de los íconos:"));
    for (const QString& label : labels) {
        QVERIFY2(sameBox(&editor, label)->isChecked(), qPrintable(label));
        // The first child widget of the row is the control. It is disabled while the row follows
        // the general look, though it goes on showing the general value, as the checks below read.
        QVERIFY2(!sameBox(&editor, label)->parentWidget()->findChildren<QWidget*>().first()->isEnabled(),
                 qPrintable(label));
    }
    QCOMPARE(swatch(&editor, "Color del fondo:"), QColor(10, 20, 30));
    QCOMPARE(swatch(&editor, "Color del título:"), QColor(40, 50, 60));
    QCOMPARE(swatch(&editor, "Color del texto del título:"), QColor(200, 210, 220));
    QCOMPARE(swatch(&editor, "Color del teñido:"), QColor(1, 2, 3));
    QCOMPARE(control<QSlider>(&editor, "Opacidad del fondo:")->value(), 70);
    QCOMPARE(control<QSlider>(&editor, "Intensidad del color:")->maximum(), 200);
    QCOMPARE(control<QSlider>(&editor, "Intensidad del color:")->value(), 150);
    QCOMPARE(control<QSlider>(&editor, "Saturación del color:")->value(), 50);
    QCOMPARE(control<QSlider>(&editor, "Fuerza del teñido:")->value(), 80);
    QVERIFY(!control<QCheckBox>(&editor, "Contorno:")->isChecked());
    QVERIFY(control<QCheckBox>(&editor, "Neón:")->isChecked());
    QCOMPARE(control<QPushButton>(&editor, "Tipografía del título:")->text(),
             QStringLiteral("DejaVu Serif, 14"));
    QCOMPARE(control<QComboBox>(&editor, "Nombres de los íconos:")->currentText(),
             QStringLiteral("En una línea"));
    QCOMPARE(control<QComboBox>(&editor, "Teñir los íconos:")->currentText(),
             QStringLiteral("Automático, según el fondo de pantalla"));
    // The icon size never follows the general look: the desktop's size shows.
    QCOMPARE(control<QComboBox>(&editor, "Tamaño de los íconos:")->currentData().toInt(), 64);

    // Moving every control back and forth through refresh() tells no one.
    editor.setValue(fullLook(), Appearance());
    // The values go from followed to owned and back, so the controls really move; a handler that
    // took those moves for user changes would raise the count.
    editor.refresh();
    editor.setValue(Appearance(), general);
    QCOMPARE(changed.count(), 0);
    // Showing the general values has not copied them: the fence's own look is still empty.
    QCOMPARE(editor.value(), Appearance());
}

void AppearanceEditorTest::generalModeFallbacks()
{
    AppearanceEditor editor(f.ctl(), false);
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    // With both looks empty there is nothing to show but the built-in fallbacks, which the checks
    // below spell out.
    editor.setValue(Appearance(), Appearance());
    QCOMPARE(rowLabels(&editor).size(), 13);
    QVERIFY(!rowLabels(&editor).contains(QStringLiteral("Tamaño de los íconos:")));
    QVERIFY(editor.findChildren<QCheckBox*>().size() == 2); // outline and neon only

    QSlider* opacity = control<QSlider>(&editor, "Opacidad del fondo:");
    QCOMPARE(opacity->value(), 33);
    QCOMPARE(opacity->minimumWidth(), 180);
    // The number beside the slider is written as Spanish does it, with a space before the percent
    // sign.
    QVERIFY(withText<QLabel>(rowOf(&editor, "Opacidad del fondo:"), QLocale().toString(33) + " %"));
    QCOMPARE(swatch(&editor, "Color del texto del título:"), QColor(Qt::black));
    QCOMPARE(control<ColorButton>(&editor, "Color del fondo:")->findChild<QPushButton*>()->text(),
             isolatedPath(QStringLiteral("#000000")));
    QCOMPARE(control<QPushButton>(&editor, "Tipografía del título:")->text(),
             QStringLiteral("La de la interfaz"));
    QVERIFY(control<QCheckBox>(&editor, "Contorno:")->isChecked());
    QVERIFY(!control<QCheckBox>(&editor, "Neón:")->isChecked());
    QCOMPARE(control<QSlider>(&editor, "Intensidad del color:")->value(), 100);
    QCOMPARE(control<QSlider>(&editor, "Fuerza del teñido:")->value(), 60);
    QCOMPARE(control<QComboBox>(&editor, "Teñir los íconos:")->currentText(), QStringLiteral("Sin teñir"));
    QCOMPARE(changed.count(), 0);

    // Every user change sets its field and is told once; dragging a slider
    // tells every step.
    opacity->setValue(34);
    opacity->setValue(35);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(editor.value().opacity, std::optional<int>(35));
    QVERIFY(withText<QLabel>(rowOf(&editor, "Opacidad del fondo:"), QLocale().toString(35) + " %"));
    control<QCheckBox>(&editor, "Neón:")->setChecked(true);
    pick(control<QComboBox>(&editor, "Nombres de los íconos:"),
         QStringLiteral("Ocultas (se ven al pasar el mouse)"));
    QCOMPARE(editor.value().neon, std::optional<bool>(true));
    QCOMPARE(editor.value().labels, std::optional<LabelMode>(LabelMode::Hidden));
    // Changing some rows sets their fields alone. The black on the background button is a fallback
    // for display and does not get stored.
    QCOMPARE(editor.value().background, std::nullopt);
    // Two slider steps, one check box and one combo box make four.
    QCOMPARE(changed.count(), 4);
}

void AppearanceEditorTest::leavingTheGeneralLook_data()
{
    // The label chooses the row to untick and also the branch that builds the expected look, so a
    // new label needs a branch there; an unlisted one is compared as the tint.
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("generalSet");
    QTest::newRow("colour, general set") << "Color del fondo:" << true;
    QTest::newRow("slider, general set") << "Opacidad del fondo:" << true;
    QTest::newRow("font, general set") << "Tipografía del título:" << true;
    QTest::newRow("combo, general set") << "Teñir los íconos:" << true;
    QTest::newRow("colour, general unset") << "Color del fondo:" << false;
    QTest::newRow("font, general unset") << "Tipografía del título:" << false;
    // The general look plays no part in this row: the starting size comes from the desktop's
    // setting.
    QTest::newRow("icon size") << "Tamaño de los íconos:" << false;
}

void AppearanceEditorTest::leavingTheGeneralLook()
{
    QFETCH(QString, label);
    QFETCH(bool, generalSet);
    // Set before the editor is filled, so that leaving the general look has 96 to start from.
    f.ctl()->changeSettings([](Settings& s) { s.iconSize = 96; });
    AppearanceEditor editor(f.ctl(), true);
    const Appearance general = generalSet ? fullLook() : Appearance();
    editor.setValue(Appearance(), general);
    // Created after setValue(), so the counts below belong to the ticking and unticking alone.
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    QCheckBox* same = sameBox(&editor, label);
    // The control comes first in the row's layout, with the "same" box after it.
    QWidget* field = same->parentWidget()->layout()->itemAt(0)->widget();

    same->setChecked(false);
    // The change is told once even where the general look has no value and nothing ends up stored.
    QCOMPARE(changed.count(), 1);
    const Appearance value = editor.value();
    if (label == "Tamaño de los íconos:") {
        QCOMPARE(value.iconSize, std::optional<int>(96));
    } else {
        // The fence starts from the general look's value; a general look
        // without one leaves nothing to start from, and the row follows it still.
        Appearance expected;
        if (label == "Color del fondo:")
            expected.background = general.background;
        else if (label == "Opacidad del fondo:")
            expected.opacity = general.opacity;
        else if (label == "Tipografía del título:")
            expected.titleFont = general.titleFont;
        else
            expected.tint = general.tint;
        QCOMPARE(value, expected);
    }
    // For the slider row the opacity becomes 70, so the box stays unticked and the slider is
    // enabled. For the font with no general font the value stays empty, so the box has ticked
    // itself again and the button stays disabled.
    const bool nowSet = value != Appearance();
    QCOMPARE(same->isChecked(), !nowSet);
    QCOMPARE(field->isEnabled(), nowSet);

    if (nowSet) {
        // Ticking the box drops the fence's own field. The step is skipped when nothing was set,
        // because the box is then ticked already and setting it again would emit no signal.
        same->setChecked(true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(editor.value(), Appearance());
        QVERIFY(!field->isEnabled());
    }
}

void AppearanceEditorTest::unofferedIconSizeKeepsEntry()
{
    AppearanceEditor editor(f.ctl(), true);
    Appearance stored;
    stored.iconSize = 40; // possible in a file written by hand
    // Created before setValue(), so a signal sent while the stored look is being loaded would
    // count too.
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    editor.setValue(stored, Appearance());
    auto* sizes = control<QComboBox>(&editor, "Tamaño de los íconos:");
    // A size missing from the list shows as the first entry, 32 px.
    QCOMPARE(sizes->currentIndex(), 0);
    QCOMPARE(sizes->currentText(), QStringLiteral("32 px"));
    QVERIFY(!sameBox(&editor, "Tamaño de los íconos:")->isChecked());
    // What the box shows must not replace what is stored: the 40 survives until the user picks a
    // size.
    QCOMPARE(editor.value().iconSize, std::optional<int>(40));
    QCOMPARE(changed.count(), 0);
}

void AppearanceEditorTest::tintColourSwitchesMode()
{
    AppearanceEditor editor(f.ctl(), false);
    editor.setValue(Appearance::defaults(), Appearance::defaults());
    // Records the tint mode as a listener reads it at the moment of each signal, which the final
    // value alone would not reveal.
    QList<std::optional<TintMode>> seen;
    connect(&editor, &AppearanceEditor::changed, &editor,
            [&] { seen.append(editor.value().tint); });
    auto* tint = control<ColorButton>(&editor, "Color del teñido:");

    // Sends the button's signal directly, as a choice in its dialog would. The editor reacts with
    // two changes, one for the mode and one for the colour.
    Q_EMIT tint->colorChanged(QColor(Qt::red));
    QCOMPARE(control<QComboBox>(&editor, "Teñir los íconos:")->currentText(),
             QStringLiteral("Con un color"));
    QCOMPARE(editor.value().tint, std::optional<TintMode>(TintMode::Color));
    QCOMPARE(editor.value().tintColor, std::optional<QColor>(Qt::red));
    // The host hears the mode already switched, every time it is told.
    QCOMPARE(seen, (QList<std::optional<TintMode>>{TintMode::Color, TintMode::Color}));

    // The same colour again, with the mode set back by hand: the colour did
    // not change, so the mode stays.
    pick(control<QComboBox>(&editor, "Teñir los íconos:"), QStringLiteral("Sin teñir"));
    // Picking the mode by hand has just added an entry of its own, which must not be counted with
    // the signal below.
    seen.clear();
    Q_EMIT tint->colorChanged(QColor(Qt::red));
    QCOMPARE(editor.value().tint, std::optional<TintMode>(TintMode::Off));
    QCOMPARE(seen.size(), 1);
}

void AppearanceEditorTest::dialogsChooseOrCancel()
{
    AppearanceEditor editor(f.ctl(), false);
    editor.setValue(Appearance::defaults(), Appearance::defaults());
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    auto* background = control<ColorButton>(&editor, "Color del fondo:");
    QPushButton* swatchButton = background->findChild<QPushButton*>();

    {
        // Each answerer lives in its own block, so it is gone before the next dialog opens and
        // cannot answer that one.
        DialogAnswerer<QColorDialog> answer([](QColorDialog* dialog) {
            QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Elegir un color"));
            QCOMPARE(dialog->currentColor(), QColor(Qt::black));
            dialog->reject();
        });
        swatchButton->click();
        QVERIFY(answer.answered);
        QCOMPARE(answer.topic, QStringLiteral("apariencia-colores"));
    }
    // A cancelled dialog neither stores a colour nor tells anyone.
    QCOMPARE(changed.count(), 0);
    {
        DialogAnswerer<QColorDialog> answer([](QColorDialog* dialog) {
            dialog->setCurrentColor(QColor(0x12, 0xab, 0xef));
            dialog->accept();
        });
        swatchButton->click();
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.value().background, std::optional<QColor>(QColor(0x12, 0xab, 0xef)));
    // The button writes the colour in capitals, wrapped so that it keeps its direction inside
    // right-to-left text.
    QCOMPARE(swatchButton->text(), isolatedPath(QStringLiteral("#12ABEF")));

    QPushButton* fontButton = control<QPushButton>(&editor, "Tipografía del título:");
    {
        DialogAnswerer<QFontDialog> answer([](QFontDialog* dialog) {
            QVERIFY(dialog->testOption(QFontDialog::DontUseNativeDialog));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Tipografía del título"));
            dialog->reject();
        });
        fontButton->click();
        QVERIFY(answer.answered);
        QCOMPARE(answer.topic, QStringLiteral("apariencia-colores"));
    }
    // Still the one change from the colour; cancelling the font dialog added none.
    QCOMPARE(changed.count(), 1);
    const QFont chosen(QStringLiteral("DejaVu Sans"), 17);
    {
        DialogAnswerer<QFontDialog> answer([&chosen](QFontDialog* dialog) {
            dialog->setCurrentFont(chosen);
            dialog->accept();
        });
        fontButton->click();
    }
    QCOMPARE(changed.count(), 2);
    QFont stored;
    // The stored text is read back into a font and compared by family and size, as the full text
    // holds more than the user chose.
    QVERIFY(stored.fromString(*editor.value().titleFont));
    QCOMPARE(stored.family(), chosen.family());
    QCOMPARE(stored.pointSize(), 17);
    QCOMPARE(fontButton->text(), QStringLiteral("%1, 17").arg(chosen.family()));
}

void AppearanceEditorTest::screenPicker_data()
{
    // The portal's response code: 0 means that the request went through, 1 that the user cancelled
    // it.
    QTest::addColumn<uint>("code");
    QTest::addColumn<QVariantMap>("results"); // empty: a well-formed colour
    QTest::addColumn<bool>("takes");
    QTest::newRow("picked") << 0u << QVariantMap() << true;
    QTest::newRow("cancelled") << 1u << QVariantMap() << false;
    // The request succeeds but carries a word where a colour belongs, so a code of 0 alone must
    // not be enough to change the look.
    QTest::newRow("malformed colour")
        << 0u << QVariantMap{{QStringLiteral("color"), QStringLiteral("rojo")}} << false;
    QTest::newRow("no colour at all") << 0u << QVariantMap{{QStringLiteral("x"), 1}} << false;
}

void AppearanceEditorTest::screenPicker()
{
    QFETCH(uint, code);
    QFETCH(QVariantMap, results);
    QFETCH(bool, takes);
    {
        // Without the portal there is nothing to pick with.
        AppearanceEditor editor(f.ctl(), false);
        // Waits for the checks to come back with no portal found; looking at the buttons sooner
        // would prove nothing.
        settlePickers();
        // The editor is not shown on the screen, so isVisible() would be false in any case;
        // isVisibleTo() asks whether the picker would show along with its button.
        for (ColorButton* button : editor.findChildren<ColorButton*>())
            QVERIFY(!button->findChildren<QPushButton*>().last()->isVisibleTo(button));
    }
    // Started before the second editor is made, so that the checks of its buttons find a portal.
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    // Requests are kept until the test answers them, which leaves room to use the editor in
    // between.
    portal.setHoldPicks(true);
    AppearanceEditor editor(f.ctl(), true);
    editor.setValue(Appearance(), Appearance::defaults());
    settlePickers();
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    auto* titleColour = control<ColorButton>(&editor, "Color del título:");
    QPushButton* picker = titleColour->findChildren<QPushButton*>().last();
    QVERIFY(picker->isVisibleTo(titleColour));
    QCOMPARE(picker->toolTip(), QStringLiteral("Tomar un color de la pantalla"));
    QVERIFY(!picker->icon().isNull());

    // The row was made the fence's own first, so a pick lands on a set field.
    sameBox(&editor, "Color del título:")->setChecked(false);
    // Unticking the box has already told of a change; it is cleared so that the counts below
    // concern the pick.
    changed.clear();
    picker->click();
    // The request reaches the portal some time after the click, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(portal.pickRequests().size(), 1, 10000);
    // The editor stays usable while the portal waits for the user.
    control<QSlider>(&editor, "Opacidad del fondo:")->setEnabled(true);
    if (results.isEmpty())
        portal.answerPick(portal.pickRequests().first(), code, 1.0, 0.5, 0.0);
    else
        portal.answerPickWith(portal.pickRequests().first(), code, results);
    if (takes) {
        QVERIFY(changed.wait(10000));
        // Built from the same fractions that the portal sends, so the 0.5 is rounded alike on both
        // sides.
        QCOMPARE(editor.value().titleBackground, std::optional<QColor>(QColor::fromRgbF(1.0f, 0.5f, 0.0f)));
        QCOMPARE(titleColour->color(), QColor::fromRgbF(1.0f, 0.5f, 0.0f));
    } else {
        // The answer came and went: the picker that asked is gone.
        QTRY_VERIFY(titleColour->findChildren<QObject*>().size()
                    == titleColour->findChildren<QWidget*>().size()
                           + titleColour->findChildren<QLayout*>().size());
        // Read once the answer has been dealt with, because an ignored answer gives no signal to
        // wait for and an earlier check would pass without proof.
        QCOMPARE(changed.count(), 0);
        // What remains is the colour taken from the general look when the box was unticked.
        QCOMPARE(editor.value().titleBackground, Appearance::defaults().titleBackground);
    }
}

void AppearanceEditorTest::fenceWindowChangesFence()
{
    const QString id = fence();
    // Gives the general look known values: a black background and an opacity of 33, which the
    // checks below start from.
    f.ctl()->changeSettings([](Settings& s) { s.look = Appearance::defaults(); });
    FenceWidget* widget = fenceWidget(id);
    QVERIFY(widget);
    QMenu menu;
    widget->fillFenceMenu(&menu, QString());
    menuAction(&menu, QStringLiteral("Apariencia del cerco…"))->trigger();
    // The window is a child of the fence's widget, which is how it is found here.
    auto* dialog = widget->findChild<FenceAppearanceDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), (u"Apariencia de «"_s + isolatedName(u"Trabajo"_s) + u"»"_s));
    QCOMPARE(dialog->size(), QSize(620, 640));
    QCOMPARE(helpctx::topicFor(dialog), QStringLiteral("apariencia-por-valla"));
    auto* editor = dialog->findChild<AppearanceEditor*>();
    QVERIFY(editor);
    // A scroll area keeps a viewport and puts its content inside, so the area is two parents up
    // from the editor.
    QVERIFY(qobject_cast<QScrollArea*>(editor->parentWidget()->parentWidget()));
    QCOMPARE(rowLabels(editor).size(), 14);
    for (QCheckBox* same : editor->findChildren<QCheckBox*>()) {
        // Leaves out the check boxes of outline and neon, which say nothing about following.
        if (same->text() == kSame)
            QVERIFY(same->isChecked());
    }
    QCOMPARE(swatch(editor, "Color del fondo:"), QColor(Qt::black));

    // Each step of the slider reaches the fence.
    sameBox(editor, "Opacidad del fondo:")->setChecked(false);
    QCOMPARE(f.run.doc().fence(id)->look.opacity, std::optional<int>(33));
    QSlider* opacity = control<QSlider>(editor, "Opacidad del fondo:");
    // Ends at 100 on purpose: the background is then opaque, and the colour sampled below is not
    // mixed with what lies behind the fence.
    for (int step : {34, 60, 100}) {
        opacity->setValue(step);
        QCOMPARE(f.run.doc().fence(id)->look.opacity, std::optional<int>(step));
    }

    // A colour from the colour dialog turns the fence red at once.
    const QPoint inside(widget->width() / 2, widget->height() - 20);
    const QColor before = widget->grab().toImage().pixelColor(inside);
    sameBox(editor, "Color del fondo:")->setChecked(false);
    chooseColour(control<ColorButton>(editor, "Color del fondo:"), QColor(220, 0, 0));
    QCOMPARE(f.ctl()->fenceLook(id).background, std::optional<QColor>(QColor(220, 0, 0)));
    // The document changes at once but the painting may come later, so the picture is taken again
    // until it differs.
    QTRY_VERIFY(widget->grab().toImage().pixelColor(inside) != before);
    const QColor after = widget->grab().toImage().pixelColor(inside);
    // The bounds ask for a clear red, not for exactly 220, 0, 0.
    QVERIFY2(after.red() > 150 && after.green() < 60 && after.blue() < 60, qPrintable(after.name()));

    // A tint colour tints the fence's icons, the mode switching by itself.
    auto* body = widget->findChild<FenceBody*>();
    QVERIFY(body);
    const QRect icon = body->itemRect(QStringLiteral("notas.txt"));
    QVERIFY(!icon.isEmpty());
    // Taken after the background has turned red, so whatever differs later comes from the tint.
    const QImage untinted = body->grab(icon).toImage();
    sameBox(editor, "Color del teñido:")->setChecked(false);
    sameBox(editor, "Fuerza del teñido:")->setChecked(false);
    // Full strength makes the green easy to measure; it is set before the colour, while the tint
    // is still off.
    control<QSlider>(editor, "Fuerza del teñido:")->setValue(100);
    chooseColour(control<ColorButton>(editor, "Color del teñido:"), QColor(0, 200, 0));
    QCOMPARE(f.run.doc().fence(id)->look.tint, std::optional<TintMode>(TintMode::Color));
    QTRY_VERIFY(body->grab(icon).toImage() != untinted);
    const QImage tinted = body->grab(icon).toImage();
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const QColor now = tinted.pixelColor(x, y);
            // Unchanged pixels are skipped: the red background around the icon would otherwise
            // outweigh the green of the icon itself.
            if (now == untinted.pixelColor(x, y))
                continue;
            red += now.red();
            green += now.green();
            blue += now.blue();
        }
    }
    // Also fails when no pixel changed, since 0 is not greater than 0.
    QVERIFY2(green > 2 * red && green > 2 * blue,
             qPrintable(QStringLiteral("%1 %2 %3").arg(red).arg(green).arg(blue)));

    // A larger title font makes the fence's title band taller.
    const int titleBefore = widget->titleHeight();
    sameBox(editor, "Tipografía del título:")->setChecked(false);
    {
        DialogAnswerer<QFontDialog> answer([](QFontDialog* dialog) {
            dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Sans"), 30));
            dialog->accept();
        });
        control<QPushButton>(editor, "Tipografía del título:")->click();
        QVERIFY(answer.answered);
    }
    QVERIFY(f.run.doc().fence(id)->look.titleFont);
    // The margin of 10 pixels asks for the growth that a font of 30 points brings, so a small
    // shift in layout does not pass for it.
    QVERIFY2(widget->titleHeight() > titleBefore + 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(titleBefore).arg(widget->titleHeight())));

    // Nothing else of the fence was made its own.
    Appearance expected;
    expected.opacity = 100;
    expected.background = QColor(220, 0, 0);
    expected.tint = TintMode::Color;
    expected.tintColor = QColor(0, 200, 0);
    expected.tintStrength = 100;
    // Copied from the fence, because the exact text depends on how the dialog completes the font;
    // that it is set was checked above.
    expected.titleFont = f.run.doc().fence(id)->look.titleFont;
    QCOMPARE(f.run.doc().fence(id)->look, expected);

    // The general look does not reach a field the fence has made its own,
    // and reaches the others.
    f.ctl()->changeSettings([](Settings& s) { s.look.titleBackground = QColor(0, 0, 200); });
    // The fence's own red stays, while the title background, which the fence has not set, takes
    // the new general blue.
    QCOMPARE(f.ctl()->fenceLook(id).background, std::optional<QColor>(QColor(220, 0, 0)));
    QCOMPARE(f.ctl()->fenceLook(id).titleBackground, std::optional<QColor>(QColor(0, 0, 200)));

    const QPointer<FenceAppearanceDialog> guard(dialog);
    withText<QPushButton>(dialog, QStringLiteral("Cerrar"))->click();
    // Closing destroys the window, but on a later turn of the event loop, so the guarded pointer
    // is polled.
    QTRY_VERIFY(!guard);
    // Changes were stored as they were made, so closing the window neither adds to them nor takes
    // them back.
    QCOMPARE(f.run.doc().fence(id)->look, expected);
}

void AppearanceEditorTest::fenceWindowReset()
{
    const QString id = fence();
    f.ctl()->updateFence(id, [](Fence& fence) {
        fence.look.opacity = 90;
        fence.look.tintColor = QColor(Qt::green);
        fence.look.tint = TintMode::Color;
    });
    FenceAppearanceDialog dialog(f.ctl(), id, fenceWidget(id));
    auto* editor = dialog.findChild<AppearanceEditor*>();
    QVERIFY(!sameBox(editor, "Opacidad del fondo:")->isChecked());
    int updates = 0;
    // Connected once the window is built, so that the count covers the reset and nothing before
    // it.
    connect(f.ctl(), &Controller::layoutChanged, &dialog, [&updates] { ++updates; });

    withText<QPushButton>(&dialog, QStringLiteral("Todo igual que el general"))->click();
    QCOMPARE(f.run.doc().fence(id)->look, Appearance());
    // An empty look writes no keys, so the saved fence holds nothing that would hide a later
    // change of the general look.
    QCOMPARE(f.run.doc().fence(id)->look.toJson(), QJsonObject());
    // Three fields were set and the reset clears them in a single update, not one for each row.
    QCOMPARE(updates, 1);
    for (QCheckBox* same : editor->findChildren<QCheckBox*>()) {
        if (same->text() == kSame)
            QVERIFY(same->isChecked());
    }
    QCOMPARE(editor->value(), Appearance());

    // The tint colour remembered before the reset is gone: picking the colour
    // the fence had switches the mode again.
    sameBox(editor, "Color del teñido:")->setChecked(false);
    Q_EMIT control<ColorButton>(editor, "Color del teñido:")->colorChanged(QColor(Qt::green));
    QCOMPARE(f.run.doc().fence(id)->look.tint, std::optional<TintMode>(TintMode::Color));
}

void AppearanceEditorTest::fenceWindowAfterFenceWent()
{
    const QString id = fence();
    f.ctl()->updateFence(id, [](Fence& fence) { fence.look.opacity = 90; });
    // Made without a parent, because as a child of the fence's widget it would be destroyed along
    // with it.
    auto* dialog = new FenceAppearanceDialog(f.ctl(), id, nullptr);
    QPointer<AppearanceEditor> first = dialog->findChild<AppearanceEditor*>();
    {
        // Deleting a fence asks for confirmation, and the answerer presses that button.
        Answerer answer({{QStringLiteral("Borrar el cerco")}});
        f.ctl()->deleteFence(id, nullptr);
    }
    QVERIFY(!f.run.doc().fence(id));

    // A control still moves in a window whose fence is gone; this must neither crash nor bring the
    // fence back.
    control<QSlider>(first, "Opacidad del fondo:")->setValue(10);
    QVERIFY(!f.run.doc().fence(id));

    // Two language changes in a row, one rebuild, from nothing stored.
    QEvent change(QEvent::LanguageChange);
    // Both events arrive before the event loop turns, so a rebuild put off until then has to serve
    // the two.
    QCoreApplication::sendEvent(dialog, &change);
    QCoreApplication::sendEvent(dialog, &change);
    AppearanceEditor* second = editorAfterRebuild(dialog, first);
    QVERIFY(second);
    // With the fence gone there is no title to quote.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Apariencia de «»"));
    QCOMPARE(second->value(), Appearance());
    // Neither the 90 the fence had nor the 10 set after it went comes back in the new editor.
    QVERIFY(sameBox(second, "Opacidad del fondo:")->isChecked());
    // No parent owns this window, so the test deletes it.
    delete dialog;
}

void AppearanceEditorTest::fenceWindowFollowsLanguage()
{
    const QString id = fence();
    f.ctl()->updateFence(id, [](Fence& fence) { fence.look.opacity = 90; });
    auto* dialog = new FenceAppearanceDialog(f.ctl(), id, fenceWidget(id));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QPointer<AppearanceEditor> first = dialog->findChild<AppearanceEditor*>();

    f.ctl()->setLanguage(QStringLiteral("en"));
    // The switch sends a burst of change events: one rebuild, after it.
    AppearanceEditor* second = editorAfterRebuild(dialog, first);
    QVERIFY(second);
    QCOMPARE(dialog->windowTitle(), u"Appearance of \""_s + isolatedName(u"Trabajo"_s) + u"\""_s);
    QVERIFY(rowOf(second, QStringLiteral("Background opacity:")));
    // No box carries the Spanish text any more, which shows that the rows were made anew in
    // English.
    QVERIFY(!withText<QCheckBox>(second, kSame));
    QVERIFY(withText<QPushButton>(dialog, QStringLiteral("All Same as General")));
    // The new editor is filled from the fence, so the stored 90 outlives the change of language.
    QCOMPARE(control<QSlider>(second, "Background opacity:")->value(), 90);
    // Spanish has to be back before the next test looks up its labels; the title changing again
    // shows that the window follows more than one switch.
    f.ctl()->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(dialog->windowTitle(), (u"Apariencia de «"_s + isolatedName(u"Trabajo"_s) + u"»"_s));
    delete dialog;
}

// A percentage reads as the language writes one: its digits, its percent
// sign, and the two in its order and spacing.
void AppearanceEditorTest::percentagesInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("es") << "es" << "Opacidad del fondo:" << u"90 %"_s;
    QTest::newRow("en") << "en" << "Background opacity:" << u"90%"_s;
    QTest::newRow("tr") << "tr" << "Arka plan opaklığı:" << u"%90"_s;
    // Arabic digits for nine and zero, the Arabic percent sign and an invisible direction mark,
    // written as codes because they are hard to tell apart in an editor.
    QTest::newRow("ar") << "ar" << "عتامة الخلفية:" << u"\u0669\u0660\u066a\u061c"_s;
}

void AppearanceEditorTest::percentagesInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    f.ctl()->changeSettings([](Settings& s) { s.look.opacity = 90; });
    f.ctl()->setLanguage(code);
    // A failed check returns from the test at once; the guard restores Spanish on that path too,
    // or the tests that follow would not find their labels.
    const auto spanishAgain = qScopeGuard([this] { f.ctl()->setLanguage(QStringLiteral("es")); });
    // Made after the change of language, so its labels and numbers are written in the new one from
    // the start.
    AppearanceEditor editor(f.ctl(), false);
    editor.setValue(Appearance(), f.settings().look);
    QWidget* row = rowOf(&editor, label);
    // On failure this lists the labels the editor does have, which shows a changed translation at
    // a glance.
    QVERIFY2(row, qPrintable(rowLabels(&editor).join(u'|')));
    QVERIFY2(withText<QLabel>(row, expected), qPrintable(row->findChildren<QLabel*>().value(0)->text()));
}

void AppearanceEditorTest::appearancePageStoresWholeLook()
{
    const QString id = fence();
    f.ctl()->changeSettings([](Settings& s) {
        // Starts from an empty look with one field set, so the test can tell filled-in defaults
        // from what was there before.
        s.look = Appearance();
        s.look.titleText = QColor(Qt::yellow);
    });
    QVERIFY(f.open());
    AppearanceEditor* editor = nullptr;
    // The page has other groups as well, so the editor is taken from the one with this title.
    for (QGroupBox* group : f.page(AppearancePage)->findChildren<QGroupBox*>()) {
        if (group->title() == QStringLiteral("Colores, letras e íconos"))
            editor = group->findChild<AppearanceEditor*>();
    }
    QVERIFY(editor);
    QCOMPARE(rowLabels(editor).size(), 13);
    QCOMPARE(swatch(editor, "Color del texto del título:"), QColor(Qt::yellow));

    FenceWidget* widget = fenceWidget(id);
    const QPoint inside(widget->width() / 2, widget->height() - 20);
    const QColor before = widget->grab().toImage().pixelColor(inside);
    Q_EMIT control<ColorButton>(editor, "Color del fondo:")->colorChanged(QColor(0, 0, 230));
    // Unlike a fence, which stores just its own fields, the page stores a complete look: the
    // defaults, the yellow that was set before and the new blue.
    Appearance expected = Appearance::defaults();
    expected.titleText = QColor(Qt::yellow);
    expected.background = QColor(0, 0, 230);
    QCOMPARE(f.settings().look, expected);
    QTRY_VERIFY(widget->grab().toImage().pixelColor(inside) != before);
    const QColor after = widget->grab().toImage().pixelColor(inside);
    // The background is only 33 % opaque by default and what lies behind shows through, so blue is
    // asked to lead red by 20 and no more.
    QVERIFY2(after.blue() > after.red() + 20, qPrintable(after.name()));
    // Saving is delayed, so the file is read again until it holds the expected look or five
    // seconds pass.
    QVERIFY(f.savedSettings([&](const Settings& s) { return s.look == expected; }));
}

// A picture of a fence's appearance window beside the fence it changed.
void AppearanceEditorTest::screenshot()
{
    const QString id = fence();
    f.ctl()->updateFence(id, [](Fence& fence) {
        fence.look.background = QColor(30, 90, 160);
        fence.look.opacity = 80;
        fence.look.titleBackground = QColor(10, 40, 90);
        fence.look.tint = TintMode::Color;
        fence.look.tintColor = QColor(240, 160, 40);
    });
    // With a portal running the colour buttons show their screen pickers, which belong in the
    // pictures.
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    auto* dialog = new FenceAppearanceDialog(f.ctl(), id, fenceWidget(id));
    // Settled before the window is shown, so the picker buttons are in place when the picture is
    // taken.
    settlePickers();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    FenceWidget* widget = fenceWidget(id);
    QCoreApplication::processEvents();
    const QImage fenceImage = widget->grab().toImage();
    const QImage dialogImage = dialog->grab().toImage();
    // The 40 extra pixels of width are 20 left of the fence and 20 between the two pictures: a
    // fence 320 wide puts the window at 360. The height keeps 20 above and below the taller one.
    QImage both(fenceImage.width() + dialogImage.width() + 40,
                std::max(fenceImage.height(), dialogImage.height()) + 40, QImage::Format_ARGB32);
    both.fill(QColor(90, 110, 120));
    QPainter painter(&both);
    painter.drawImage(20, 20, fenceImage);
    painter.drawImage(fenceImage.width() + 40, 20, dialogImage);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/settings");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(both.save(folder + QStringLiteral("/fence-appearance.png")));

    // The general look's editor on its page.
    QVERIFY(f.open());
    f.dialog->resize(820, 900);
    f.show(AppearancePage);
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
    // The page's colour buttons run their own checks, separate from those of the fence's window.
    settlePickers();
    QVERIFY(f.dialog->grab().toImage().save(folder + QStringLiteral("/appearance-editor.png")));
    delete dialog;
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(AppearanceEditorTest)
#include "tst_appearanceeditor.moc"
