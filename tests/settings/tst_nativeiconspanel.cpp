// The panel for the desktop's own icons: the automatic mode against the real
// Xfce settings daemon and the stand-in Plasma shell, the guided change on LXQt
// through pcmanfm-qt's own settings file, and, against a scripted desktop,
// every state, the guided change with its polling, and failures.

#include "settingsfixture.h"
#include "scripteddesktop.h"

#include "desktop/lxqtdesktop.h"
#include "desktop/xfcedesktop.h"
#include "settings/nativeiconspanel.h"

#include "support/app_envguard.h"
#include "support/desktop_fakeplasmashell.h"
#include "support/desktop_xfconf.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QJsonArray>
#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace zv;
using namespace zvtest;

namespace {

// The tests find buttons by their exact text, so these must match the panel's wording. The
// desktop's display name is part of the first two, which is why the LXQt test spells out its own.
const QString kHideText = QStringLiteral("Ocultar los íconos de Guion");
const QString kShowText = QStringLiteral("Volver a mostrar los íconos de Guion");
const QString kDone = QStringLiteral("Listo, ya lo cambié");

// The Xfce desktop's icon style as another Xfce client reads it.
QString xfceStyle()
{
    // Asks from outside XfceDesktop, so a change is checked where it must arrive and not in the
    // class's own view of it. realDesktops() takes "0" as hidden.
    return xfconfQuery({"--property", "/desktop-icons/style"});
}

// Gives the first group whose title matches exactly, or null when there is none, so callers check
// the result before using it.
QGroupBox* groupTitled(const QWidget* root, const QString& title)
{
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        if (group->title() == title)
            return group;
    }
    return nullptr;
}

// Relies on the status being the first item of the panel's layout. The item after it depends on
// the mode: the check box in the automatic one, the instructions in the guided one.
QLabel* statusOf(const NativeIconsPanel* panel)
{
    return qobject_cast<QLabel*>(panel->layout()->itemAt(0)->widget());
}

} // namespace

class NativeIconsPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void manualStates_data();
    void manualStates();
    void refreshesLeaveOneHandler();
    void automaticSwitch();
    void guided_data();
    void guided();
    void doneEndsAtOnce();
    void leavingResumesSurfaces();
    void changeableSinceRefresh();
    void failedChangeKeepsBackup_data();
    void failedChangeKeepsBackup();
    void pollingKeepsWindowAnswering();
    void realDesktops_data();
    void realDesktops();
    void guidedOnLxqt();
    void generalPage();

private:
    bool start(const std::function<void(Document&)>& prepare = {});
    // The program's surfaces are the outward sign of a guided change: they are away while it runs
    // and come back when it ends, however it ends.
    bool surfacesShown() const { return f.run.surface()->isVisible(); }

    // One fixture serves all the test functions in turn, so cleanup() has to stop it after each.
    SettingsFixture f;
    // Shared with the ScriptedDesktop handed to the program, so a test can change what the desktop
    // answers while the program is running and read what was asked of it.
    std::shared_ptr<DesktopScript> m_script;
};

void NativeIconsPanelTest::init()
{
    // A new script for each test and data row, made before start() passes it on, so no counters or
    // states carry over.
    m_script = std::make_shared<DesktopScript>();
}

void NativeIconsPanelTest::cleanup()
{
    // Runs after a failed test too. realDesktops() has already stopped the fixture by then, so
    // stop() gets called a second time there.
    f.stop();
}

bool NativeIconsPanelTest::start(const std::function<void(Document&)>& prepare)
{
    // The desktop itself is handed over to the program; the test keeps only the script. The
    // prepare function edits the document the program starts with.
    return f.run.start({}, prepare, std::make_unique<ScriptedDesktop>(m_script));
}

void NativeIconsPanelTest::manualStates_data()
{
    // The state numbers used throughout this file: 0 for a desktop that draws no icons, 1 for
    // icons shown, 2 for hidden and 3 when the desktop cannot tell.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("action"); // empty: no button
    QTest::newRow("draws none") << 0 << "Este escritorio no dibuja íconos propios: no hace falta cambiar nada."
                                << "";
    QTest::newRow("shown") << 1
                           << "Guion muestra sus propios íconos debajo de Quenmark Zelvane. Conviene "
                              "ocultarlos para que no aparezcan dos veces."
                           << kHideText;
    QTest::newRow("hidden") << 2 << "Los íconos de Guion están ocultos: Quenmark Zelvane los reemplaza."
                            << kShowText;
    QTest::newRow("unreadable") << 3 << "No se pudo consultar si Guion muestra sus propios íconos." << "";
}

void NativeIconsPanelTest::manualStates()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(QString, action);
    // Set before the panel is built, because the panel reads the state in its constructor and the
    // test calls no refresh(). canChange keeps its default, which gives the manual mode without a
    // check box.
    m_script->state = state;
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    panel.show();
    QCOMPARE(statusOf(&panel)->text(), status);
    QVERIFY(statusOf(&panel)->wordWrap());
    QVERIFY(!panel.findChild<QCheckBox*>());
    QVERIFY(!withText<QPushButton>(&panel, kDone)->isVisible());
    QPushButton* button = withText<QPushButton>(&panel, action);
    // With an empty action the lookup may find nothing or a button without text; either way no
    // visible button may result. With an action, the button must exist and show.
    QCOMPARE(button && button->isVisible(), !action.isEmpty());
    for (QLabel* label : panel.findChildren<QLabel*>())
        QCOMPARE(label->isVisible(), label == statusOf(&panel));
}

// If every refresh() connected the button once more, a single click would ask for the instructions
// several times. Passing through state 2 and back also turns the button from hiding to showing and
// back, so a leftover handler of either kind would show in the count.
void NativeIconsPanelTest::refreshesLeaveOneHandler()
{
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    panel.refresh();
    panel.refresh();
    m_script->state = 2;
    panel.refresh();
    m_script->state = 1;
    panel.refresh();
    withText<QPushButton>(&panel, kHideText)->click();
    QCOMPARE(m_script->instructionsAsked.load(), 1);
    QVERIFY(panel.isGuided());
}

void NativeIconsPanelTest::automaticSwitch()
{
    m_script->canChange = true;
    // The setting is off before the program starts; otherwise the icons would be hidden at start
    // and the count below would not be 0.
    QVERIFY(start([](Document& d) { d.settings.hideNativeWhileRunning = false; }));
    QCOMPARE(m_script->hides, 0);
    NativeIconsPanel panel(f.ctl());
    panel.show();
    QSignalSpy written(f.ctl(), &Controller::settingsChanged);
    auto* box = panel.findChild<QCheckBox*>();
    QVERIFY(box);
    QCOMPARE(panel.layout()->indexOf(box), 1);
    QCOMPARE(box->text(), QStringLiteral("Ocultar los íconos de Guion mientras Quenmark Zelvane está abierto"));
    QVERIFY(!box->isChecked());
    QCOMPARE(statusOf(&panel)->text(),
             QStringLiteral("Guion muestra sus propios íconos debajo de Quenmark Zelvane: se verán dos veces."));
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        QVERIFY(!button->isVisible());

    // A refresh shows the setting and never writes it.
    f.ctl()->changeSettings([](Settings& s) { s.hideNativeWhileRunning = true; });
    // Drops the signal caused by the test's own change, so that whatever is counted next comes
    // from refresh().
    written.clear();
    panel.refresh();
    QVERIFY(box->isChecked());
    QCOMPARE(written.count(), 0);
    QCOMPARE(panel.findChildren<QCheckBox*>().size(), 1);

    // The controller does the hiding and the restoring.
    QCOMPARE(m_script->hides, 1);
    // Each toggle must write the settings exactly once. The hide counted before came from
    // changeSettings() above; this restores once, and checking the box again makes the second
    // hide.
    box->setChecked(false);
    QCOMPARE(written.count(), 1);
    QVERIFY(!f.settings().hideNativeWhileRunning);
    QCOMPARE(m_script->restores, 1);
    box->setChecked(true);
    QCOMPARE(written.count(), 2);
    QVERIFY(f.settings().hideNativeWhileRunning);
    QCOMPARE(m_script->hides, 2);
    QCOMPARE(m_script->state.load(), 2);
    QCOMPARE(statusOf(&panel)->text(),
             QStringLiteral("Quenmark Zelvane dibuja todos los íconos del escritorio. Los de Guion "
                            "vuelven solos al cerrar Quenmark Zelvane."));
}

void NativeIconsPanelTest::guided_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("hide") << true;
    QTest::newRow("restore") << false;
}

void NativeIconsPanelTest::guided()
{
    QFETCH(bool, hide);
    // Each row begins in the state opposite to its aim: hiding starts at 1 and waits for 2,
    // restoring starts at 2 and waits for 1.
    m_script->state = hide ? 1 : 2;
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    panel.show();
    QVERIFY(surfacesShown());
    withText<QPushButton>(&panel, hide ? kHideText : kShowText)->click();

    QVERIFY(!surfacesShown());
    QVERIFY(panel.isGuided());
    auto* instructions = qobject_cast<QLabel*>(panel.layout()->itemAt(1)->widget());
    QVERIFY(instructions->isVisible());
    // Plain text keeps characters such as < in the instructions from being taken for markup.
    QCOMPARE(instructions->textFormat(), Qt::PlainText);
    QVERIFY(instructions->text().startsWith(QStringLiteral("Abra la configuración de Guion")));
    QVERIFY(withText<QPushButton>(&panel, kDone)->isVisible());
    QVERIFY(!withText<QPushButton>(&panel, hide ? kHideText : kShowText)->isVisible());

    // Any state but the one aimed at keeps the change going.
    m_script->state = 3;
    // Longer than the interval between polls, so the panel has asked at least once and received
    // the unreadable state before the checks that follow.
    QTest::qWait(3500);
    QVERIFY(panel.isGuided());
    QVERIFY(!surfacesShown());

    m_script->state = hide ? 2 : 1;
    // The end is noticed by a poll, not by a signal, so the test waits for one to come round. The
    // surfaces may return a little later still and get their own wait.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isGuided(), 5000);
    QTRY_VERIFY(surfacesShown());
    QVERIFY(!instructions->isVisible());
    QVERIFY(!withText<QPushButton>(&panel, kDone)->isVisible());
    QVERIFY(withText<QPushButton>(&panel, hide ? kShowText : kHideText)->isVisible());
    // The panel changed nothing itself.
    QCOMPARE(m_script->hides + m_script->restores, 0);
    // The backup records what the program changed itself. Here the user made the change, so there
    // is nothing to give back later.
    QVERIFY(f.settings().nativeIconsBackup.isEmpty());
}

void NativeIconsPanelTest::doneEndsAtOnce()
{
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    panel.show();
    withText<QPushButton>(&panel, kHideText)->click();
    QVERIFY(!surfacesShown());
    withText<QPushButton>(&panel, kDone)->click();
    // Checked without waiting, since the button ends the change by itself and not through a poll.
    // The script is still in state 1, so the panel goes back to offering to hide.
    QVERIFY(!panel.isGuided());
    QTRY_VERIFY(surfacesShown());
    QVERIFY(withText<QPushButton>(&panel, kHideText)->isVisible());
    QVERIFY(!withText<QPushButton>(&panel, kDone)->isVisible());
}

void NativeIconsPanelTest::leavingResumesSurfaces()
{
    QVERIFY(start());
    // On the heap so that it can be deleted in the middle of the guided change; the destructor is
    // then the only thing left to bring the surfaces back.
    auto* panel = new NativeIconsPanel(f.ctl());
    withText<QPushButton>(panel, kHideText)->click();
    QVERIFY(!surfacesShown());
    delete panel;
    QTRY_VERIFY(surfacesShown());
}

// The desktop became changeable by the program after the panel last looked:
// the button changes the icons itself and keeps what it changed.
void NativeIconsPanelTest::changeableSinceRefresh()
{
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    // Flipped after the panel was built in the manual mode. The click has to ask the desktop again
    // instead of relying on what the panel found then.
    m_script->canChange = true;
    withText<QPushButton>(&panel, kHideText)->click();
    QVERIFY(!panel.isGuided());
    QVERIFY(surfacesShown());
    QCOMPARE(m_script->hides, 1);
    // The backup holds the state from before the hiding, here 1, which a restore needs.
    QCOMPARE(f.settings().nativeIconsBackup, (QJsonObject{{"scripted", 1}}));
    // Refreshed in the automatic mode it is in now.
    QVERIFY(panel.findChild<QCheckBox*>());

    // False asks for a restore. It uses up the backup, so the stored object is empty afterwards.
    panel.hideOrRestore(false);
    QCOMPARE(m_script->restores, 1);
    QVERIFY(f.settings().nativeIconsBackup.isEmpty());
}

void NativeIconsPanelTest::failedChangeKeepsBackup_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("hide") << true;
    QTest::newRow("restore") << false;
}

void NativeIconsPanelTest::failedChangeKeepsBackup()
{
    QFETCH(bool, hide);
    // Differs from the {"scripted", 1} that a successful hide stores, so an overwritten backup
    // would be told apart from an untouched one.
    const QJsonObject stored{{"scripted", 7}};
    m_script->canChange = true;
    m_script->refuse = true;
    QVERIFY(start([&stored](Document& d) {
        // Keeps the program from trying to hide at start, where the refusal would already take
        // effect.
        d.settings.hideNativeWhileRunning = false;
        d.settings.nativeIconsBackup = stored;
    }));
    NativeIconsPanel panel(f.ctl());
    QSignalSpy written(f.ctl(), &Controller::settingsChanged);
    const bool checked = panel.findChild<QCheckBox*>()->isChecked();
    panel.hideOrRestore(hide);
    // The status joins a fixed beginning with the reason given by the desktop. A refused change
    // writes no settings at all, so the backup and the check box both stay as they were.
    QCOMPARE(statusOf(&panel)->text(), QStringLiteral("No se pudo hacer el cambio: Guion se negó"));
    QCOMPARE(f.settings().nativeIconsBackup, stored);
    QCOMPARE(written.count(), 0);
    QCOMPARE(panel.findChild<QCheckBox*>()->isChecked(), checked);
}

void NativeIconsPanelTest::pollingKeepsWindowAnswering()
{
    QVERIFY(start());
    NativeIconsPanel panel(f.ctl());
    withText<QPushButton>(&panel, kHideText)->click();
    // The desktop stops answering for longer than a poll's interval.
    m_script->stateDelayMs = 2500;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    // Measures how long the event loop was held up: the timer is due every 20 ms, so gaps stay
    // near that while the loop runs. A state question asked on this thread would block it and
    // leave a gap of about 2500 ms, well over the limit of 500.
    connect(&tick, &QTimer::timeout, &panel, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(20);
    QTest::qWait(5000);
    QVERIFY2(longest < 500, qPrintable(QString::number(longest)));
    // Questions do not pile up behind the slow one.
    QVERIFY(m_script->stateQuestions <= 4);

    // The new state is in place before the delay is lifted. A question already under way may still
    // take its 2500 ms and a further poll may be needed, hence the long wait below.
    m_script->state = 2;
    m_script->stateDelayMs = 0;
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isGuided(), 8000);
    QTRY_VERIFY(surfacesShown());
}

void NativeIconsPanelTest::realDesktops_data()
{
    // The same strings are compared with the desktop's id() and choose how each row is prepared.
    QTest::addColumn<QString>("desktop");
    QTest::newRow("Xfce") << "xfce";
    QTest::newRow("KDE Plasma") << "plasma";
}

void NativeIconsPanelTest::realDesktops()
{
    QFETCH(QString, desktop);
    FakePlasmaShell shell;
    const auto filterMode = [&shell] {
        const QJsonArray desktops = shell.model().value("desktops").toArray();
        return desktops[0]["config"]["General"]["filterMode"].toInt();
    };
    // Stays null in the Plasma row, so the program has to find the desktop by itself from the
    // environment; the check of id() shows that it did.
    std::unique_ptr<NativeDesktop> native;
    std::optional<EnvGuard> session;
    if (desktop == "xfce") {
        native = std::make_unique<XfceDesktop>();
    } else {
        shell.setModel(QJsonObject{
            {"screens", QJsonArray{QJsonArray{0, 0, 1280, 800}}},
            {"desktops", QJsonArray{QJsonObject{
                             {"screen", 0},
                             {"type", "org.kde.plasma.folder"},
                             {"config", QJsonObject{{"General", QJsonObject{{"filterMode", 0}}}}}}}}});
        QVERIFY(shell.start());
        // Only the Plasma row changes the variable. It must be set before the program starts, and
        // the guard holds it until the function ends.
        session.emplace("XDG_CURRENT_DESKTOP", "KDE");
    }
    // Hidden at start, as the program does by default.
    QVERIFY(f.run.start({}, {}, std::move(native)));
    QCOMPARE(f.ctl()->nativeDesktop()->id(), desktop);
    const auto hidden = [&] { return desktop == "xfce" ? xfceStyle() == "0" : filterMode() == 2; };
    QVERIFY(hidden());
    QCOMPARE(f.ctl()->nativeDesktop()->state(), 2);

    QVERIFY(f.open());
    auto* group = groupTitled(f.page(General),
                              "Íconos del escritorio de " + f.ctl()->nativeDesktop()->displayName());
    QVERIFY(group);
    auto* panel = group->findChild<NativeIconsPanel*>();
    auto* box = panel->findChild<QCheckBox*>();
    QVERIFY(box && box->isChecked());

    box->setChecked(false);
    // Read at once, without waiting: toggling the box has changed the real desktop by the time the
    // call returns.
    QVERIFY(!hidden());
    QCOMPARE(f.ctl()->nativeDesktop()->state(), 1);
    QVERIFY(f.settings().nativeIconsBackup.isEmpty());
    QVERIFY(statusOf(panel)->text().endsWith(QStringLiteral("se verán dos veces.")));

    box->setChecked(true);
    QVERIFY(hidden());
    QVERIFY(!f.settings().nativeIconsBackup.isEmpty());
    // The saved settings are checked as well as those in memory, since a later run of the program
    // could restore the icons only from what was saved.
    QVERIFY(f.savedSettings([](const Settings& s) {
        return s.hideNativeWhileRunning && !s.nativeIconsBackup.isEmpty();
    }));
    // Given back on the way out.
    f.ctl()->restoreNativeIcons();
    QVERIFY(!hidden());
    f.stop();
}

// Without pcmanfm-qt at hand the program cannot restart LXQt's desktop, so the
// user changes the file manager's preferences; the panel sees the change in
// the file the file manager keeps them in.
void NativeIconsPanelTest::guidedOnLxqt()
{
    // An empty folder as the whole PATH leaves no tool to be found, which puts the panel in the
    // guided mode. It is declared before the guard, so PATH is put back before the folder is
    // removed.
    QTemporaryDir noTools;
    const EnvGuard path("PATH", QFile::encodeName(noTools.path()));
    const auto setHideItems = [](bool hidden) {
        QSettings settings(LxqtDesktop::settingsPath(), QSettings::IniFormat);
        settings.setValue("Desktop/HideItems", hidden);
        // sync() writes the file at once, so the panel's next poll can see the change, and
        // status() then tells whether the writing worked.
        settings.sync();
        return settings.status() == QSettings::NoError;
    };
    // Fixes the starting state before the program reads the file; the real file may be missing or
    // say otherwise.
    QVERIFY(setHideItems(false));
    QVERIFY(f.run.start({}, {}, std::make_unique<LxqtDesktop>()));
    QVERIFY(!f.ctl()->nativeDesktop()->canChangeAutomatically());

    QVERIFY(f.open());
    auto* group = groupTitled(f.page(General), QStringLiteral("Íconos del escritorio de LXQt"));
    QVERIFY(group);
    auto* panel = group->findChild<NativeIconsPanel*>();
    QCOMPARE(statusOf(panel)->text(),
             QStringLiteral("LXQt muestra sus propios íconos debajo de Quenmark Zelvane. Conviene "
                            "ocultarlos para que no aparezcan dos veces."));
    withText<QPushButton>(panel, QStringLiteral("Ocultar los íconos de LXQt"))->click();
    QVERIFY(!surfacesShown());

    QVERIFY(setHideItems(true));
    // Only the file has changed, with no call into the program, so the end of the guided change
    // shows that polling reads the file again.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isGuided(), 5000);
    QTRY_VERIFY(surfacesShown());
    QCOMPARE(statusOf(panel)->text(),
             QStringLiteral("Los íconos de LXQt están ocultos: Quenmark Zelvane los reemplaza."));
    QVERIFY(withText<QPushButton>(panel, QStringLiteral("Volver a mostrar los íconos de LXQt"))->isVisible());
    // Nothing was stored: the program changed nothing of LXQt's.
    QVERIFY(f.settings().nativeIconsBackup.isEmpty());
}

void NativeIconsPanelTest::generalPage()
{
    QVERIFY(start());
    QVERIFY(f.open());
    auto* group = groupTitled(f.page(General), QStringLiteral("Íconos del escritorio de Guion"));
    QVERIFY(group);
    QVERIFY(group->findChild<NativeIconsPanel*>());
    // A guided change from the settings window ends when the window goes.
    withText<QPushButton>(group, kHideText)->click();
    QVERIFY(!surfacesShown());
    // Takes the panel along as a child of the window while its change is still running.
    // leavingResumesSurfaces() covers the same for a panel on its own.
    delete f.dialog.data();
    QTRY_VERIFY(surfacesShown());
}

QTEST_MAIN(NativeIconsPanelTest)
#include "tst_nativeiconspanel.moc"
