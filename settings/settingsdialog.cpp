// SettingsDialog: the window frame, the page list with its help topics, the
// locked configuration, rebuilding on a language change and the About page.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/identity.h"
#include "common/messages.h"
#include "resources/resources.h"
#include "settings/languagebar.h"
#include "settings/pageparts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zv {

using namespace pageparts;

namespace {

// Builds the window's content under one root widget that can be thrown away and made again, so a
// new language, lock or configuration is shown by replacing the widgets rather than by updating
// them. buildUi reads the live document, creates the pages and ties the list to the stack; rebuild
// runs it at once, queueRebuild on a later turn of the event loop. Both first store the selected
// row in m_savedRow, from which buildUi restores it. Help topics, list entries and pages are
// matched by position alone, so the three sequences must keep the same order.
const char* const kPageTopics[] = {
    "configuracion-general",      "configuracion-vallas",         "configuracion-apariencia",
    "configuracion-ocultado",     "configuracion-reglas",         "configuracion-distribuciones",
    "configuracion-despliegue",   "configuracion-iconos",         "configuracion-acerca",
};
// The array of topics takes its size from its own initialiser, so nothing ties it to this number
// at compile time: adding a page means changing the topics, the entries, the pages and this count
// together.
constexpr int kPageCount = 9;
// Counted from zero, with General as 0. buildUi leaves this row usable under the lock, because the
// check box that lifts the lock is on that page.
constexpr int kDeployRow = 6;

} // namespace

SettingsDialog::SettingsDialog(Controller* controller, QWidget* parent)
    : RebuildingDialog(parent), m_controller(controller)
{
    setWindowIcon(logoIcon());
    resize(820, 600);
    buildUi();
}

SettingsDialog::~SettingsDialog() = default;

// Answers 0 while no list exists. An existing list without a selection answers -1, which the clamp
// in buildUi turns into 0.
int SettingsDialog::currentRow() const
{
    return m_pageList ? m_pageList->currentRow() : 0;
}

void SettingsDialog::buildUi()
{
    setWindowTitle(tr("Configuración"));
    // A widget holds one layout, so the outer one is made on the first build and reused by later
    // ones.
    if (!layout()) {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    // Takes the list, the pages and the buttons with it, and leaves the outer layout by itself.
    // From here until they are assigned again the member pointers are stale, so the current row
    // has to be read before this method is called.
    delete m_root;
    m_root = new QWidget(this);
    layout()->addWidget(m_root);
    auto* rootLayout = new QHBoxLayout(m_root);

    m_pageList = new QListWidget(m_root);
    m_pageList->setIconSize(QSize(24, 24));
    m_pageList->setFixedWidth(210);
    m_pageList->setSpacing(2);
    const std::pair<QString, const char*> entries[kPageCount] = {
        {tr("General"), "preferences-system"},
        {tr("Cercos"), "view-grid"},
        {tr("Apariencia"), "preferences-desktop-color"},
        {tr("Ocultado"), "view-hidden"},
        {tr("Reglas"), "view-sort"},
        {tr("Distribuciones"), "document-save"},
        {tr("Despliegue"), "document-export"},
        {tr("Íconos"), "preferences-desktop-icons"},
        {tr("Acerca de"), "help-about"},
    };
    for (const auto& [title, icon] : entries) {
        m_pageList->addItem(new QListWidgetItem(
            QIcon::fromTheme(QLatin1StringView(icon), QIcon::fromTheme(QStringLiteral("configure"))),
            title));
    }

    m_pages = new QStackedWidget(m_root);
    // A braced list is evaluated from left to right, so the pages are built and added in the order
    // of the entries.
    for (QWidget* w : {buildGeneral(), buildFences(), buildAppearance(), buildQuickHide(),
                       buildRules(), buildLayouts(), buildDeploy(), buildIcons(), buildAbout()})
        m_pages->addWidget(w);
    for (int i = 0; i < kPageCount; ++i)
        helpctx::setTopic(m_pages->widget(i), kPageTopics[i]);

    // With nine pages this disables rows 0 to 5 and row 7; the last page, About, is left out by
    // the loop's limit.
    if (m_controller->document().settings.configLocked) {
        for (int i = 0; i < m_pages->count() - 1; ++i) {
            if (i != kDeployRow)
                m_pages->widget(i)->setEnabled(false);
        }
    }

    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kPageCount)
            helpctx::setTopic(this, kPageTopics[row]);
    });
    // Comes after the connections, so that the stack turns to the same page as the list.
    m_pageList->setCurrentRow(std::clamp(m_savedRow, 0, m_pages->count() - 1));
    helpctx::setTopic(this, kPageTopics[std::clamp(m_pageList->currentRow(), 0, kPageCount - 1)]);

    auto* column = new QVBoxLayout;
    column->addWidget(m_pages, 1);
    auto* buttons = new QDialogButtonBox(m_root);
    QPushButton* close = buttons->addButton(Messages::closeText(), QDialogButtonBox::RejectRole);
    close->setIcon(QIcon::fromTheme(QStringLiteral("dialog-close")));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    QPushButton* quit = buttons->addButton(tr("Salir de Quenmark Zelvane"),
                                           QDialogButtonBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("quitApp"));
    quit->setIcon(QIcon::fromTheme(QStringLiteral("application-exit")));
    connect(quit, &QPushButton::clicked, m_controller, &Controller::quit);
    QPushButton* help = buttons->addButton(tr("Ayuda"), QDialogButtonBox::HelpRole);
    help->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
    connect(help, &QPushButton::clicked, this,
            [this] { m_controller->showHelp(helpctx::topicFor(m_pages->currentWidget())); });
    column->addWidget(buttons, 0);

    rootLayout->addWidget(m_pageList, 0);
    rootLayout->addLayout(column, 1);
}

void SettingsDialog::rebuild()
{
    m_savedRow = currentRow();
    buildUi();
}

void SettingsDialog::queueRebuild()
{
    m_savedRow = currentRow();
    QMetaObject::invokeMethod(this, &SettingsDialog::buildUi, Qt::QueuedConnection);
}

QWidget* SettingsDialog::buildAbout()
{
    auto* layout = new QVBoxLayout;
    auto* logo = new QLabel;
    logo->setPixmap(logoIcon().pixmap(96, 96));
    layout->addWidget(logo);
    layout->addWidget(heading(QStringLiteral("Quenmark Zelvane %1").arg(identity::kVersion)));
    layout->addWidget(note(tr("Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.")));
    auto* credit = new QLabel(LanguageBar::flagCredit());
    credit->setWordWrap(true);
    credit->setTextFormat(Qt::RichText);
    credit->setOpenExternalLinks(true);
    layout->addWidget(credit);
    layout->addStretch(1);
    return page(layout);
}

} // namespace zv
