// FirstRunWizard: its pages, moving between them, rebuilding on a language
// change and what finishing or closing it writes.

#include "settings/firstrunwizard.h"

#include "settings/pageparts.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/i18n.h"
#include "desktop/nativedesktop.h"
#include "resources/resources.h"
#include "settings/languagebar.h"
#include "settings/nativeiconspanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zv {

namespace {

// The label has no parent set here; it gets one when addPage puts it into a page's layout, and
// that page then owns it.
QLabel* title(const QString& text)
{
    QLabel* label = pageparts::heading(text, 1.6);
    label->setWordWrap(true);
    return label;
}

// Made without a parent as well, so a label from here must go into a page or it leaks.
QLabel* wrapped(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The two remembered answers are read from the document before buildUi, which copies them into the
// check boxes. From then on only rebuild() changes them, so a language change keeps what the user
// ticked rather than going back to the document.
FirstRunWizard::FirstRunWizard(Controller* controller, QWidget* parent)
    : RebuildingDialog(parent), m_controller(controller)
{
    setWindowIcon(logoIcon());
    resize(720, 520);
    // The suggestion starts ticked only when there are no fences yet.
    m_rememberedSuggested = m_controller->document().fences.isEmpty();
    m_rememberedAutostart = m_controller->document().settings.autostart;
    buildUi();
}

FirstRunWizard::~FirstRunWizard() = default;

// Both page getters answer 0 while there is no stack. The count is otherwise three or four,
// depending on whether the page about the desktop's own icons is added.
int FirstRunWizard::pageCount() const
{
    return m_pageStack ? m_pageStack->count() : 0;
}

int FirstRunWizard::currentPage() const
{
    return m_pageStack ? m_pageStack->currentIndex() : 0;
}

// Runs once from the constructor and again at each rebuild(). It replaces the whole content, so
// the page, button and check box pointers are all assigned anew here, and whatever must survive
// has to be saved in the remembered members first.
void FirstRunWizard::buildUi()
{
    setWindowTitle(tr("Bienvenida"));
    helpctx::setTopic(this, "inicio-asistente");
    // A widget takes only one layout, so this outer one is made the first time and reused; later
    // builds exchange just m_content inside it.
    if (!layout())
        new QVBoxLayout(this);
    // The first time this is null and nothing happens. Later it destroys the old pages and buttons
    // with their connections, since they are all children of this widget.
    delete m_content;
    m_content = new QWidget(this);
    layout()->addWidget(m_content);
    auto* contentLayout = new QVBoxLayout(m_content);
    m_pageStack = new QStackedWidget(m_content);
    contentLayout->addWidget(m_pageStack, 1);

    // Puts the widgets one below the other in a new page at the end of the stack, which takes
    // ownership. The stretch keeps them at the top when the page is higher than they need. The
    // order of the addPage calls is the order the user walks through.
    const auto addPage = [this](const QList<QWidget*>& widgets) {
        auto* pageWidget = new QWidget;
        auto* pageLayout = new QVBoxLayout(pageWidget);
        for (QWidget* w : widgets)
            pageLayout->addWidget(w);
        pageLayout->addStretch(1);
        m_pageStack->addWidget(pageWidget);
    };

    auto* logo = new QLabel;
    logo->setPixmap(logoIcon().pixmap(72, 72));
    auto* languageBar = new LanguageBar(m_controller->i18n()->code());
    // The bar only announces the pick; the controller is what switches the language.
    connect(languageBar, &LanguageBar::languageSelected, m_controller, &Controller::setLanguage);
    addPage({logo, title(tr("Bienvenido a Quenmark Zelvane")),
             wrapped(tr("Quenmark Zelvane ordena los íconos del escritorio en cercos: zonas con "
                        "título que se pueden mover, plegar y ocultar. Primero, elija su idioma.")),
             languageBar});

    const NativeDesktop* native = m_controller->nativeDesktop();
    // Without a native desktop, or with state 0, which the icons panel treats as drawing no icons
    // of its own, this page is left out. The later pages then move up by one, so no code may count
    // on a fixed page number.
    if (native && native->state() != 0) {
        QList<QWidget*> widgets{title(tr("Los íconos de %1").arg(native->displayName()))};
        // This text appears only where the user has to change the desktop by hand.
        if (!native->canChangeAutomatically()) {
            widgets.append(wrapped(
                tr("Desde ahora, Quenmark Zelvane dibuja todos los íconos del escritorio, dentro y "
                   "fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.")
                    .arg(native->displayName())));
        }
        // If a rebuild destroys the panel during a guided change, its destructor lifts the
        // suspension of the surfaces.
        widgets.append(new NativeIconsPanel(m_controller));
        addPage(widgets);
    }

    m_suggestedBox = new QCheckBox(tr("Crear los cercos sugeridos y ordenar el escritorio"));
    m_suggestedBox->setChecked(m_rememberedSuggested);
    // With fences already present the box is disabled but may still be ticked, for instance when
    // they appeared between two builds. That is why done() checks both states.
    m_suggestedBox->setEnabled(m_controller->document().fences.isEmpty());
    addPage({title(tr("Cercos sugeridos")),
             wrapped(tr("Quenmark Zelvane puede crear cuatro cercos, Carpetas, Documentos, "
                        "Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el "
                        "escritorio. Los archivos nuevos irán a su cerco automáticamente.")),
             m_suggestedBox});

    m_autostartBox = new QCheckBox(tr("Iniciar Quenmark Zelvane junto con la sesión"));
    m_autostartBox->setChecked(m_rememberedAutostart);
    QList<QWidget*> closing{title(tr("Todo listo")), wrapped(closingHints()), m_autostartBox};
    // A null result adds nothing; otherwise the returned label goes below the check box.
    if (QLabel* why = pageparts::autostartUnavailable(m_autostartBox))
        closing.append(why);
    addPage(closing);

    // Returns to the page shown before a rebuild. The count can have shrunk meanwhile: page 3 of
    // four becomes page 2 when only three are left. At least three pages exist, so the upper bound
    // is never below the lower one.
    m_pageStack->setCurrentIndex(std::clamp(m_rememberedPage, 0, m_pageStack->count() - 1));

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_backButton = new QPushButton(tr("Atrás"), m_content);
    // The text is left out because updateButtons() sets it according to the page.
    m_nextButton = new QPushButton(m_content);
    m_nextButton->setDefault(true);
    row->addWidget(m_backButton);
    row->addWidget(m_nextButton);
    contentLayout->addLayout(row);
    // Needs no check for the first page, because updateButtons() disables the button there.
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        m_pageStack->setCurrentIndex(m_pageStack->currentIndex() - 1);
        updateButtons();
    });
    connect(m_nextButton, &QPushButton::clicked, this, [this] {
        // On the last page the same button finishes: accept() leads to done() with Accepted, which
        // writes the choices.
        if (m_pageStack->currentIndex() == m_pageStack->count() - 1) {
            accept();
            return;
        }
        m_pageStack->setCurrentIndex(m_pageStack->currentIndex() + 1);
        updateButtons();
    });
    // Must come after both buttons exist and the page is restored, as it reads the current index.
    updateButtons();
}

QString FirstRunWizard::closingHints() const
{
    // Stock GNOME shows no tray icons; there a second start of the program
    // (from the applications) opens the settings of the one that runs.
    const NativeDesktop* native = m_controller->nativeDesktop();
    if (native && native->id() == QLatin1StringView("gnome")) {
        return tr("• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.\n"
                  "• Doble clic en el título pliega el cerco.\n"
                  "• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar "
                  "los cercos y los íconos.\n"
                  "• La configuración está en el menú del escritorio, y se abre también al "
                  "iniciar Quenmark Zelvane otra vez desde las aplicaciones.");
    }
    return tr("• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.\n"
              "• Doble clic en el título pliega el cerco.\n"
              "• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar "
              "los cercos y los íconos.\n"
              "• La configuración está en el menú del escritorio y en el ícono de la "
              "bandeja del sistema.");
}

// Has to be called after every change of page. With four pages, indexes 0 to 2 show the text for
// going on and index 3 the one for finishing, by the same test that the click handler uses.
void FirstRunWizard::updateButtons()
{
    m_backButton->setEnabled(m_pageStack->currentIndex() > 0);
    m_nextButton->setText(m_pageStack->currentIndex() == m_pageStack->count() - 1 ? tr("Terminar")
                                                                            : tr("Siguiente"));
}

// The answers and the page are read before buildUi() deletes the widgets that hold them. The next
// build puts them back into the new ones.
void FirstRunWizard::rebuild()
{
    m_rememberedSuggested = m_suggestedBox->isChecked();
    m_rememberedAutostart = m_autostartBox->isChecked();
    m_rememberedPage = m_pageStack->currentIndex();
    buildUi();
}

// Accepting, rejecting and closing the window all pass through here, so this is the one place
// where the wizard's own choices are written.
void FirstRunWizard::done(int result)
{
    if (result == QDialog::Accepted) {
        const bool create = m_suggestedBox->isEnabled() && m_suggestedBox->isChecked();
        const bool autostart = m_autostartBox->isChecked();
        m_controller->changeSettings([autostart](Settings& s) { s.autostart = autostart; });
        if (create)
            m_controller->setupSuggestedFences();
    }
    // Stands outside the condition on purpose: a cancelled wizard also counts as done, though its
    // autostart choice is dropped and no fences are created.
    m_controller->changeSettings([](Settings& s) { s.firstRunDone = true; });
    QDialog::done(result);
}

} // namespace zv
