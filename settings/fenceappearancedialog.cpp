// FenceAppearanceDialog: the window around the appearance editor of one
// fence, its reset to the general look and its rebuild on a language change.

#include "settings/fenceappearancedialog.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/messages.h"
#include "common/textdirection.h"
#include "settings/appearanceeditor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zv {

FenceAppearanceDialog::FenceAppearanceDialog(Controller* controller, const QString& fenceId,
                                             QWidget* parent)
    : RebuildingDialog(parent), m_controller(controller), m_fenceId(fenceId)
{
    helpctx::setTopic(this, "apariencia-por-valla");
    new QVBoxLayout(this);
    buildUi();
    resize(620, 640);
}

void FenceAppearanceDialog::buildUi()
{
    const Fence* fence = m_controller->document().fence(m_fenceId);
    setWindowTitle(tr("Apariencia de «%1»").arg(fence ? isolatedName(fence->title) : QString()));

    delete m_content;
    m_content = new QWidget(this);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* intro = new QLabel(tr("Los cambios se ven en el acto. Lo marcado como «Igual que el "
                                "general» sigue a la configuración general."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_editor = new AppearanceEditor(m_controller, true);
    // A fence that went meanwhile shows a look with nothing of its own.
    m_editor->setValue(fence ? fence->look : Appearance(), m_controller->document().settings.look);
    scroll->setWidget(m_editor);
    layout->addWidget(scroll, 1);
    connect(m_editor, &AppearanceEditor::changed, this, &FenceAppearanceDialog::applyEdit);

    auto* buttons = new QDialogButtonBox;
    QPushButton* reset = buttons->addButton(tr("Todo igual que el general"),
                                            QDialogButtonBox::ResetRole);
    QPushButton* close = buttons->addButton(Messages::closeText(), QDialogButtonBox::RejectRole);
    close->setIcon(QIcon::fromTheme(QStringLiteral("dialog-close")));
    connect(reset, &QPushButton::clicked, this, &FenceAppearanceDialog::resetToGeneral);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
    this->layout()->addWidget(m_content);
}

void FenceAppearanceDialog::applyEdit()
{
    m_controller->updateFence(m_fenceId, [look = m_editor->value()](Fence& f) { f.look = look; });
}

void FenceAppearanceDialog::resetToGeneral()
{
    m_controller->updateFence(m_fenceId, [](Fence& f) { f.look = Appearance(); });
    // Told to the editor without a change of its own, so the fence is
    // updated once.
    m_editor->setValue(Appearance(), m_controller->document().settings.look);
}

} // namespace zv
