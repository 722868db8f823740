// SettingsDialog: the window frame, the page list with its help topics, the
// locked configuration, rebuilding on a language change and the About page.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/identity.h"
#include "common/messages.h"
#include "resources/resources.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zv {

namespace {

const char* const kPageTopics[] = {
    "configuracion-general",      "configuracion-vallas",         "configuracion-apariencia",
    "configuracion-ocultado",     "configuracion-reglas",         "configuracion-distribuciones",
    "configuracion-despliegue",   "configuracion-iconos",         "configuracion-acerca",
};
constexpr int kPageCount = 9;
constexpr int kDeployRow = 6;

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

QWidget* page(QLayout* layout)
{
    auto* content = new QWidget;
    content->setLayout(layout);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// A page whose controls are not there yet: its heading only.
QWidget* headingPage(const QString& title)
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(title));
    layout->addStretch(1);
    return page(layout);
}

} // namespace

SettingsDialog::SettingsDialog(Controller* controller, QWidget* parent)
    : RebuildingDialog(parent), controller(controller)
{
    setWindowIcon(logoIcon());
    resize(820, 600);
    buildUi();
}

SettingsDialog::~SettingsDialog() = default;

int SettingsDialog::currentRow() const
{
    return pageList ? pageList->currentRow() : 0;
}

void SettingsDialog::buildUi()
{
    setWindowTitle(tr("Configuración"));
    if (!layout()) {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    delete root;
    root = new QWidget(this);
    layout()->addWidget(root);
    auto* rootLayout = new QHBoxLayout(root);

    pageList = new QListWidget(root);
    pageList->setIconSize(QSize(24, 24));
    pageList->setFixedWidth(210);
    pageList->setSpacing(2);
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
        pageList->addItem(new QListWidgetItem(
            QIcon::fromTheme(QLatin1StringView(icon), QIcon::fromTheme(QStringLiteral("configure"))),
            title));
    }

    pages = new QStackedWidget(root);
    for (QWidget* w : {buildGeneral(), buildFences(), buildAppearance(), buildQuickHide(),
                       buildRules(), buildLayouts(), buildDeploy(), buildIcons(), buildAbout()})
        pages->addWidget(w);
    for (int i = 0; i < kPageCount; ++i)
        helpctx::setTopic(pages->widget(i), kPageTopics[i]);

    if (controller->document().settings.configLocked) {
        for (int i = 0; i < pages->count() - 1; ++i) {
            if (i != kDeployRow)
                pages->widget(i)->setEnabled(false);
        }
    }

    connect(pageList, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kPageCount)
            helpctx::setTopic(this, kPageTopics[row]);
    });
    pageList->setCurrentRow(std::clamp(savedRow, 0, pages->count() - 1));
    helpctx::setTopic(this, kPageTopics[std::clamp(pageList->currentRow(), 0, kPageCount - 1)]);

    auto* column = new QVBoxLayout;
    column->addWidget(pages, 1);
    auto* buttons = new QDialogButtonBox(root);
    QPushButton* close = buttons->addButton(Messages::closeText(), QDialogButtonBox::RejectRole);
    close->setIcon(QIcon::fromTheme(QStringLiteral("dialog-close")));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    QPushButton* quit = buttons->addButton(tr("Salir de Quenmark Zelvane"),
                                           QDialogButtonBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("quitApp"));
    quit->setIcon(QIcon::fromTheme(QStringLiteral("application-exit")));
    connect(quit, &QPushButton::clicked, controller, &Controller::quit);
    QPushButton* help = buttons->addButton(tr("Ayuda"), QDialogButtonBox::HelpRole);
    help->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
    connect(help, &QPushButton::clicked, this,
            [this] { controller->showHelp(helpctx::topicFor(pages->currentWidget())); });
    column->addWidget(buttons, 0);

    rootLayout->addWidget(pageList, 0);
    rootLayout->addLayout(column, 1);
}

void SettingsDialog::rebuild()
{
    savedRow = pageList ? pageList->currentRow() : 0;
    buildUi();
}

QWidget* SettingsDialog::buildGeneral()
{
    return headingPage(tr("General"));
}

QWidget* SettingsDialog::buildFences()
{
    return headingPage(tr("Cercos"));
}

QWidget* SettingsDialog::buildAppearance()
{
    return headingPage(tr("Apariencia"));
}

QWidget* SettingsDialog::buildQuickHide()
{
    return headingPage(tr("Ocultado"));
}

QWidget* SettingsDialog::buildRules()
{
    return headingPage(tr("Reglas"));
}

QWidget* SettingsDialog::buildLayouts()
{
    return headingPage(tr("Distribuciones"));
}

QWidget* SettingsDialog::buildDeploy()
{
    return headingPage(tr("Despliegue"));
}

QWidget* SettingsDialog::buildIcons()
{
    return headingPage(tr("Íconos"));
}

QWidget* SettingsDialog::buildAbout()
{
    auto* layout = new QVBoxLayout;
    auto* logo = new QLabel;
    logo->setPixmap(logoIcon().pixmap(96, 96));
    layout->addWidget(logo);
    layout->addWidget(heading(QStringLiteral("Quenmark Zelvane %1").arg(identity::kVersion)));
    layout->addWidget(note(tr("Organizador de íconos del escritorio para Linux. Ecosistema Quenmark.")));
    layout->addStretch(1);
    return page(layout);
}

} // namespace zv
