// The welcome wizard of a first start, driven page by page as a newcomer
// does: the language, the desktop's own icons, the suggested fences and
// starting with the session; what finishing and closing write; the rebuild
// in a newly chosen language; and a picture of every page.

#include "settingsfixture.h"
#include "scripteddesktop.h"

#include "app/iconthemes.h"
#include "common/helpcontext.h"
#include "common/i18n.h"
#include "settings/firstrunwizard.h"
#include "settings/languagebar.h"
#include "settings/nativeiconspanel.h"
#include "support/app_fakeshellextension.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>

#include <optional>

using namespace zv;
using namespace zvtest;

namespace {

// Both labels are Spanish, so look-ups with them work while the wizard speaks Spanish. firstStart
// applies "es", and after a switch to another language the tests find the check boxes by type
// instead.
const QString kSuggested = QStringLiteral("Crear los cercos sugeridos y ordenar el escritorio");
const QString kAutostart = QStringLiteral("Iniciar Quenmark Zelvane junto con la sesión");

// Looked up afresh on each call, so that no caller holds on to a stack across a rebuild of the
// wizard.
QStackedWidget* pagesOf(const FirstRunWizard* wizard)
{
    return wizard->findChild<QStackedWidget*>();
}

// The text is the one shown at that moment: the button found as "Siguiente" on the first page
// reads "Terminar" on the last, which is why tests keep the pointer in a variable.
QPushButton* button(const FirstRunWizard* wizard, const QString& text)
{
    return withText<QPushButton>(wizard, text);
}

QCheckBox* box(const FirstRunWizard* wizard, const QString& text)
{
    return withText<QCheckBox>(wizard, text);
}

// Titles come in document order, so comparing the list checks the order of the fences as well as
// their names.
QStringList fenceTitles(const Document& doc)
{
    QStringList titles;
    for (const Fence& fence : doc.fences)
        titles.append(fence.title);
    return titles;
}

} // namespace

// The program is started by each test through firstStart and not in init, because the script, the
// environment and the document have to be prepared before the start. cleanup then stops it.
class FirstRunWizardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newcomerFinishes();
    void desktopWithoutOwnIconsAndFences();
    void closingOnlyMarksDone();
    void newLanguageRebuildsOnce();
    void closingPageSaysWhatIsTrueHere_data();
    void closingPageSaysWhatIsTrueHere();

private:
    // Starts as a first start does, with the wizard to come.
    FirstRunWizard* firstStart(int nativeState, const std::function<void(Document&)>& prepare = {});
    void savePage(FirstRunWizard* wizard, const QString& name);

    SettingsFixture f;
    // Shared with the ScriptedDesktop made in firstStart. A test sets id before that call, while
    // state comes from its argument.
    std::shared_ptr<DesktopScript> m_script;
};

void FirstRunWizardTest::initTestCase()
{
    iconthemes::setup();
}

void FirstRunWizardTest::init()
{
    // A new script for each test and each data row, so that an id such as "gnome" does not carry
    // over to the next one.
    m_script = std::make_shared<DesktopScript>();
}

void FirstRunWizardTest::cleanup()
{
    // Qt Test also calls this after a failed check has returned early from a test, so the next
    // start does not meet a program that still runs.
    f.stop();
}

// Starts the program and waits up to five seconds for a visible wizard. The result is null if the
// start fails or no wizard appears, so callers check it first. With nativeState 1 the wizard has
// four pages, among them the one on the desktop's own icons; with 0 it has three. The wizard
// deletes itself on closing, so callers must not delete it.
FirstRunWizard* FirstRunWizardTest::firstStart(int nativeState,
                                               const std::function<void(Document&)>& prepare)
{
    m_script->state = nativeState;
    const bool started = f.run.start({QStringLiteral("informe.pdf"), QStringLiteral("foto.jpg")},
                                     [&prepare](Document& d) {
                                         // Set before prepare runs, so a test can still change any
                                         // setting, this one included.
                                         d.settings.firstRunDone = false;
                                         if (prepare)
                                             prepare(d);
                                     },
                                     std::make_unique<ScriptedDesktop>(m_script));
    if (!started)
        return nullptr;
    // As start-up does before the controller exists: the stored language,
    // else the system's.
    f.run.i18n->apply(QStringLiteral("es"));
    FirstRunWizard* wizard = nullptr;
    const bool shown = QTest::qWaitFor(
        [&wizard] {
            // The wizard has no parent and so is found among the top-level widgets. One that
            // exists but is still hidden does not count, and the wait goes on.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<FirstRunWizard*>(w); found && found->isVisible())
                    wizard = found;
            }
            return wizard != nullptr;
        },
        5000);
    // Handling one event can post others, so several rounds let showing and layout settle before a
    // test measures or clicks.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    return shown ? wizard : nullptr;
}

// A failed QVERIFY here leaves this helper and marks the test as failed, but the calling test
// carries on. A picture of the same name from an earlier run is overwritten.
void FirstRunWizardTest::savePage(FirstRunWizard* wizard, const QString& name)
{
    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/wizard");
    QVERIFY(QDir().mkpath(folder));
    QCoreApplication::processEvents();
    QVERIFY(wizard->grab().toImage().save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

void FirstRunWizardTest::newcomerFinishes()
{
    FirstRunWizard* wizard = firstStart(1);
    QVERIFY(wizard);
    // Turns null once the wizard is deleted. After the last click the plain pointer may dangle, so
    // the end of the test asks the guard instead.
    QPointer<FirstRunWizard> guard(wizard);
    QVERIFY(!wizard->parentWidget());
    QVERIFY(!wizard->isModal());
    QVERIFY(wizard->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Bienvenida"));
    QCOMPARE(wizard->size(), QSize(720, 520));
    QVERIFY(!wizard->windowIcon().isNull());
    QCOMPARE(helpctx::topicFor(wizard), QStringLiteral("inicio-asistente"));
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(pagesOf(wizard)->count(), 4);

    // The language page.
    QCOMPARE(pagesOf(wizard)->currentIndex(), 0);
    QVERIFY(withText<QLabel>(wizard, QStringLiteral("Bienvenido a Quenmark Zelvane")));
    auto* bar = pagesOf(wizard)->currentWidget()->findChild<LanguageBar*>();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->current(), QStringLiteral("es"));
    QVERIFY(bar->buttons().first()->isSelected());
    // The bar's height depends on its width. If it got less than it needs at this width, part of
    // its content would be cut off.
    QVERIFY(bar->height() >= bar->heightForWidth(bar->width()));
    QVERIFY(!button(wizard, QStringLiteral("Atrás"))->isEnabled());
    QPushButton* next = button(wizard, QStringLiteral("Siguiente"));
    QVERIFY(next->isDefault());
    savePage(wizard, QStringLiteral("1-idioma"));

    // The desktop's own icons, which the program cannot change here.
    next->click();
    QCOMPARE(pagesOf(wizard)->currentIndex(), 1);
    QVERIFY(button(wizard, QStringLiteral("Atrás"))->isEnabled());
    QVERIFY(withText<QLabel>(wizard, QStringLiteral("Los íconos de Guion")));
    QVERIFY(withText<QLabel>(
        wizard, QStringLiteral("Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, "
                               "dentro y fuera de los cercos. Si Guion sigue mostrando los suyos, se "
                               "verán dos veces.")));
    auto* panel = pagesOf(wizard)->currentWidget()->findChild<NativeIconsPanel*>();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(button(wizard, QStringLiteral("Ocultar los íconos de Guion"))->isVisible());
    savePage(wizard, QStringLiteral("2-iconos"));

    // The suggested fences: offered, as the desktop has none yet.
    next->click();
    QVERIFY(withText<QLabel>(wizard, QStringLiteral("Cercos sugeridos")));
    QVERIFY(box(wizard, kSuggested)->isChecked());
    QVERIFY(box(wizard, kSuggested)->isEnabled());
    savePage(wizard, QStringLiteral("3-cercos"));

    next->click();
    QCOMPARE(pagesOf(wizard)->currentIndex(), 3);
    QCOMPARE(next->text(), QStringLiteral("Terminar"));
    QVERIFY(withText<QLabel>(wizard, QStringLiteral("Todo listo")));
    QCheckBox* autostart = box(wizard, kAutostart);
    QVERIFY(autostart->isChecked());
    savePage(wizard, QStringLiteral("4-listo"));
    // The box now differs from the stored value, which is still true. That makes it visible
    // whether the page writes at once or when the wizard finishes.
    autostart->setChecked(false);
    QVERIFY(f.settings().autostart); // nothing written before the end

    next->click();
    // Deletion on close is deferred to the event loop, so this has to wait and cannot check at
    // once.
    QTRY_VERIFY(!guard);
    QVERIFY(!f.settings().autostart);
    QVERIFY(f.settings().firstRunDone);
    // Four fences are expected although the desktop was started with two names, informe.pdf and
    // foto.jpg.
    QCOMPARE(fenceTitles(f.run.doc()), (QStringList{"Carpetas", "Documentos", "Imágenes y multimedia",
                                                    "Programas"}));
    QVERIFY(f.savedSettings([](const Settings& s) { return s.firstRunDone && !s.autostart; }));
}

void FirstRunWizardTest::desktopWithoutOwnIconsAndFences()
{
    // A fence that already exists turns the suggestion off: its box is unchecked and disabled, and
    // finishing leaves "Mío" as the sole fence. State 0 drops the icons page, so two clicks lead
    // from the language to the last page.
    FirstRunWizard* wizard = firstStart(0, [](Document& d) { d.addFence(QStringLiteral("Mío")); });
    QVERIFY(wizard);
    QPointer<FirstRunWizard> guard(wizard);
    QCOMPARE(pagesOf(wizard)->count(), 3);
    QVERIFY(!wizard->findChild<NativeIconsPanel*>());
    QPushButton* next = button(wizard, QStringLiteral("Siguiente"));
    next->click();
    QCheckBox* suggested = box(wizard, kSuggested);
    QVERIFY(!suggested->isChecked());
    QVERIFY(!suggested->isEnabled());
    next->click();
    QCOMPARE(next->text(), QStringLiteral("Terminar"));
    next->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(fenceTitles(f.run.doc()), QStringList{"Mío"});
    QVERIFY(f.settings().autostart);
    QVERIFY(f.settings().firstRunDone);
}

void FirstRunWizardTest::closingOnlyMarksDone()
{
    // Stored as false so that ticking the box later differs from it. Had closing saved the
    // choices, autostart would read true at the end.
    FirstRunWizard* wizard = firstStart(1, [](Document& d) { d.settings.autostart = false; });
    QVERIFY(wizard);
    QPointer<FirstRunWizard> guard(wizard);
    button(wizard, QStringLiteral("Siguiente"))->click();
    // A guided change is running when the window goes: the fences come back.
    button(wizard, QStringLiteral("Ocultar los íconos de Guion"))->click();
    QVERIFY(!f.run.surface()->isVisible());
    button(wizard, QStringLiteral("Siguiente"))->click();
    button(wizard, QStringLiteral("Siguiente"))->click();
    box(wizard, kAutostart)->setChecked(true);
    wizard->close();
    QTRY_VERIFY(!guard);
    QTRY_VERIFY(f.run.surface()->isVisible());
    QVERIFY(!f.settings().autostart);
    // The box for the suggested fences was left as it was found, yet closing creates none.
    QVERIFY(f.run.doc().fences.isEmpty());
    QVERIFY(f.settings().firstRunDone);
}

void FirstRunWizardTest::newLanguageRebuildsOnce()
{
    FirstRunWizard* wizard = firstStart(1);
    QVERIFY(wizard);
    // Choices made on later pages, then back to the first.
    QPushButton* next = button(wizard, QStringLiteral("Siguiente"));
    next->click();
    next->click();
    // This box and the autostart box are the two choices that have to survive the rebuild; they
    // are counted again afterwards.
    box(wizard, kSuggested)->setChecked(false);
    next->click();
    box(wizard, kAutostart)->setChecked(false);
    for (int i = 0; i < 3; ++i)
        button(wizard, QStringLiteral("Atrás"))->click();
    QCOMPARE(pagesOf(wizard)->currentIndex(), 0);

    // The rebuild deletes the old bar, so this pointer turning null is the sign that it has
    // happened.
    QPointer<LanguageBar> before = wizard->findChild<LanguageBar*>();
    LanguageButton* german = nullptr;
    for (LanguageButton* b : before->buttons()) {
        if (b->code() == QStringLiteral("de"))
            german = b;
    }
    QTest::mouseClick(german, Qt::LeftButton, {}, QPoint(29, 20));
    // The setting and the translation change within the click itself, while the pages are replaced
    // later from the event loop. Hence plain compares here and a wait for the old bar.
    QCOMPARE(f.settings().language, QStringLiteral("de"));
    QCOMPARE(f.ctl()->i18n()->code(), QStringLiteral("de"));
    QTRY_VERIFY(!before);
    QPointer<LanguageBar> after = wizard->findChild<LanguageBar*>();
    // Gives a second rebuild the time to show itself. It would delete the new bar as well, and the
    // check of the pointer below would fail.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QVERIFY(after);
    QCOMPARE(after->current(), QStringLiteral("de"));
    for (LanguageButton* b : after->buttons())
        QCOMPARE(b->isSelected(), b->code() == QStringLiteral("de"));
    QCOMPARE(pagesOf(wizard)->currentIndex(), 0);
    QCOMPARE(pagesOf(wizard)->count(), 4);
    // Counted over all pages, hidden ones included, and without their labels, which are German by
    // now.
    const auto boxes = wizard->findChildren<QCheckBox*>();
    int unchecked = 0;
    for (QCheckBox* b : boxes)
        unchecked += b->isChecked() ? 0 : 1;
    QCOMPARE(unchecked, 2);
    savePage(wizard, QStringLiteral("1-idioma-de"));

    // Two change events in a row, one rebuild, on the page the user is on.
    button(wizard, QStringLiteral("Weiter"))->click();
    button(wizard, QStringLiteral("Weiter"))->click();
    // sendEvent delivers at once and does not take ownership, so a single event on the stack can
    // be sent twice.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(wizard, &change);
    QCoreApplication::sendEvent(wizard, &change);
    QTRY_VERIFY(!after);
    QPointer<LanguageBar> third = wizard->findChild<LanguageBar*>();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QVERIFY(third);
    // Two clicks on "Weiter" led from page 0 to page 2, and the rebuild has to return there and
    // not to the first page.
    QCOMPARE(pagesOf(wizard)->currentIndex(), 2);
    f.ctl()->setLanguage(QStringLiteral("es"));
}

// Each row describes one desktop and what the last page must say on it. An empty variable leaves
// the environment alone. An empty reason means that the autostart box can be used; otherwise it is
// disabled and the reason is shown.
void FirstRunWizardTest::closingPageSaysWhatIsTrueHere_data()
{
    QTest::addColumn<QString>("desktopId");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("extension"); // its service on the bus
    QTest::addColumn<QString>("settingsAt");
    QTest::addColumn<QString>("reason");
    const QString tray = QStringLiteral("• La configuración está en el menú del escritorio y en el ícono de "
                                        "la bandeja del sistema.");
    QTest::newRow("elsewhere") << QStringLiteral("scripted") << QByteArray() << QByteArray() << false
                               << tray << QString();
    QTest::newRow("build-root")
        << QStringLiteral("scripted") << QByteArray("ZELVANE_BUILD_ROOT") << QByteArray("1") << false
        << tray
        << QStringLiteral("No disponible: Quenmark Zelvane corre dentro del entorno de compilación, que la "
                          "sesión no puede iniciar.");
    // No tray on GNOME; a second start opens the settings of the program
    // that runs, and the Shell extension starts it with the session.
    QTest::newRow("gnome")
        << QStringLiteral("gnome") << QByteArray("XDG_CURRENT_DESKTOP") << QByteArray("GNOME") << true
        << QStringLiteral("• La configuración está en el menú del escritorio, y se abre también al iniciar "
                          "Quenmark Zelvane otra vez desde las aplicaciones.")
        << QStringLiteral("En GNOME no hace falta: mientras esté activada, su extensión de GNOME Shell "
                          "inicia Quenmark Zelvane en cada inicio de sesión.");
    // Budgie lists GNOME too, but runs no GNOME Shell: the autostart entry is
    // what starts the program there.
    QTest::newRow("budgie") << QStringLiteral("budgie") << QByteArray("XDG_CURRENT_DESKTOP")
                            << QByteArray("Budgie:GNOME") << false << tray << QString();
}

// The last page says where the settings are and whether the session can
// start the program, as it is on this desktop; pictures in Spanish, Hebrew
// and Arabic.
void FirstRunWizardTest::closingPageSaysWhatIsTrueHere()
{
    QFETCH(QString, desktopId);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, extension);
    QFETCH(QString, settingsAt);
    QFETCH(QString, reason);
    // Lives until the test function ends, so the service stays on the bus while the wizard is open
    // and is gone before the next row.
    std::optional<zvtest::FakeShellExtension> shell;
    if (extension) {
        shell.emplace();
        QVERIFY(shell->isRunning());
    }
    // Set before firstStart, so that the program already starts in this environment.
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    // Runs on every way out, early returns from failed checks included, so the variable does not
    // reach the next row.
    const auto restore = qScopeGuard([&variable] {
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
    });
    m_script->id = desktopId;
    FirstRunWizard* wizard = firstStart(0);
    QVERIFY(wizard);
    QPointer<FirstRunWizard> guard(wizard);
    // Goes by the page count and not by a fixed number of clicks. With three pages it clicks at 0
    // and 1 and stops at 2.
    while (wizard->currentPage() + 1 < wizard->pageCount())
        button(wizard, QStringLiteral("Siguiente"))->click();
    QWidget* closing = pagesOf(wizard)->currentWidget();
    const QLabel* hints = nullptr;
    for (const QLabel* label : closing->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("• Para crear un cerco")))
            hints = label;
    }
    QVERIFY(hints);
    // The line break in front makes the whole last line match, not just its ending.
    QVERIFY2(hints->text().endsWith(u'\n' + settingsAt), qPrintable(hints->text()));
    QCheckBox* autostart = box(wizard, kAutostart);
    QVERIFY(autostart->isChecked());
    QCOMPARE(autostart->isEnabled(), reason.isEmpty());
    QCOMPARE(bool(withText<QLabel>(closing, reason)), !reason.isEmpty());

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    for (const QString& code : {QStringLiteral("es"), QStringLiteral("he"), QStringLiteral("ar")}) {
        // The wizard is already in Spanish on the first round. Without a change of language there
        // would be no rebuild, and the wait for the old box to go would time out.
        if (code != f.ctl()->i18n()->code()) {
            QPointer<QCheckBox> before = pagesOf(wizard)->currentWidget()->findChild<QCheckBox*>();
            f.ctl()->setLanguage(code);
            QTRY_VERIFY(!before);
        }
        QCoreApplication::processEvents();
        // Each rebuild has to stay on the last page, with the box enabled or disabled as before.
        QCOMPARE(wizard->currentPage(), wizard->pageCount() - 1);
        const auto boxes = pagesOf(wizard)->currentWidget()->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->isEnabled(), reason.isEmpty());
        // The row and the language are both in the name, as in listo-gnome-he, so the twelve
        // pictures do not overwrite each other.
        savePage(wizard, QStringLiteral("listo-%1-%2").arg(tag, code));
    }
    f.ctl()->setLanguage(QStringLiteral("es"));
    // Waits for the Spanish page to be back, since the button below is looked up by its Spanish
    // text.
    QTRY_VERIFY(box(wizard, kAutostart));
    button(wizard, QStringLiteral("Terminar"))->click();
    QTRY_VERIFY(!guard);
    // Finishing keeps autostart on, also in the rows where its box is checked but disabled.
    QVERIFY(f.settings().autostart);
    QVERIFY(f.settings().firstRunDone);
}

QTEST_MAIN(FirstRunWizardTest)
#include "tst_firstrunwizard.moc"
