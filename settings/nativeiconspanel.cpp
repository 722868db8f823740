// NativeIconsPanel: the two modes, the automatic change and the guided one,
// and watching the desktop until the guided change shows.

#include "settings/nativeiconspanel.h"

#include "app/controller.h"
#include "desktop/nativedesktop.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace zv {

namespace {

// Values of NativeDesktop::state() that the panel acts on. 0 stands for a desktop without icons of
// its own, and other values are treated as a failed query.
constexpr int kShown = 1;
constexpr int kHidden = 2;

} // namespace

// Builds the widgets for both modes; refresh() comes last because it fills and hides them. The
// controller must have a native desktop, since the panel uses that pointer without checking it.
NativeIconsPanel::NativeIconsPanel(Controller* controller, QWidget* parent)
    : QWidget(parent), m_controller(controller)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::AutoText);
    m_instructions = new QLabel(this);
    m_instructions->setWordWrap(true);
    // Plain text, so that characters that look like markup in the instructions are shown as they
    // are.
    m_instructions->setTextFormat(Qt::PlainText);
    m_instructions->hide();
    m_action = new QPushButton(this);
    m_done = new QPushButton(tr("Listo, ya lo cambié"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_action);
    row->addWidget(m_done);
    row->addStretch(1);
    layout->addWidget(m_status);
    layout->addWidget(m_instructions);
    layout->addLayout(row);

    // Only configured here. The timer runs just while a guided change is under way, and whether it
    // is active serves as the mark for that throughout the class.
    m_pollTimer.setInterval(1500);
    connect(&m_pollTimer, &QTimer::timeout, this, &NativeIconsPanel::poll);
    connect(m_done, &QPushButton::clicked, this, &NativeIconsPanel::finishGuided);
    refresh();
}

// A panel closed in the middle of a guided change would otherwise leave the surfaces suspended,
// with nobody left to resume them.
NativeIconsPanel::~NativeIconsPanel()
{
    if (m_pollTimer.isActive())
        m_controller->setSurfacesSuspended(false);
}

// With no known state to pass on, the manual mode asks the desktop itself.
void NativeIconsPanel::refresh()
{
    if (m_controller->nativeDesktop()->canChangeAutomatically())
        refreshAutomatic();
    else
        refreshManual(std::nullopt);
}

void NativeIconsPanel::refreshAutomatic()
{
    const QString name = m_controller->nativeDesktop()->displayName();
    m_instructions->hide();
    m_done->hide();
    m_action->hide();
    // Created at the first automatic refresh and then reused, so its handler is connected only
    // once. Position 1 places it between the status and the instructions.
    if (!m_keepHidden) {
        m_keepHidden = new QCheckBox(this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_keepHidden);
        // The setting is written first, because refresh() reads it back from the document to
        // choose the status text.
        connect(m_keepHidden, &QCheckBox::toggled, this, [this](bool on) {
            m_controller->changeSettings([on](Settings& s) { s.hideNativeWhileRunning = on; });
            refresh();
        });
    }
    m_keepHidden->setText(
        tr("Ocultar los íconos de %1 mientras Quenmark Zelvane está abierto").arg(name));
    const bool keepHidden = m_controller->document().settings.hideNativeWhileRunning;
    {
        // Showing the setting never writes it.
        const QSignalBlocker quiet(m_keepHidden);
        m_keepHidden->setChecked(keepHidden);
    }
    m_status->setText(keepHidden ? tr("Quenmark Zelvane dibuja todos los íconos del escritorio. "
                                      "Los de %1 vuelven solos al cerrar Quenmark Zelvane.")
                                       .arg(name)
                                 : tr("%1 muestra sus propios íconos debajo de Quenmark Zelvane: "
                                      "se verán dos veces.")
                                       .arg(name));
}

// A caller that already has the state passes it, which spares a second query on the window's
// thread.
void NativeIconsPanel::refreshManual(std::optional<int> knownState)
{
    const NativeDesktop* desktop = m_controller->nativeDesktop();
    const QString name = desktop->displayName();
    m_instructions->hide();
    // Needed only while a guided change waits for the user.
    m_done->setVisible(m_pollTimer.isActive());
    m_action->show();
    // The button's meaning depends on the state, so the old handler goes before a new one is
    // connected. Otherwise each refresh would add one, and after three refreshes a single click
    // would run three of them.
    disconnect(m_action, nullptr, this, nullptr);
    switch (knownState ? *knownState : desktop->state()) {
    case 0:
        m_status->setText(tr("Este escritorio no dibuja íconos propios: no hace falta cambiar nada."));
        m_action->hide();
        break;
    case kShown:
        m_status->setText(tr("%1 muestra sus propios íconos debajo de Quenmark Zelvane. Conviene "
                             "ocultarlos para que no aparezcan dos veces.")
                              .arg(name));
        m_action->setText(tr("Ocultar los íconos de %1").arg(name));
        connect(m_action, &QPushButton::clicked, this, [this] { hideOrRestore(true); });
        break;
    case kHidden:
        m_status->setText(tr("Los íconos de %1 están ocultos: Quenmark Zelvane los reemplaza.").arg(name));
        m_action->setText(tr("Volver a mostrar los íconos de %1").arg(name));
        connect(m_action, &QPushButton::clicked, this, [this] { hideOrRestore(false); });
        break;
    // With the state unknown, neither hiding nor restoring can be offered.
    default:
        m_status->setText(tr("No se pudo consultar si %1 muestra sus propios íconos.").arg(name));
        m_action->hide();
        break;
    }
}

// Either changes the desktop at once and refreshes, or starts the guided way: instructions are
// shown, the surfaces are suspended and the timer polls until onPolled() sees the wanted state or
// the user presses the done button.
void NativeIconsPanel::hideOrRestore(bool hide)
{
    NativeDesktop* desktop = m_controller->nativeDesktop();
    if (desktop->canChangeAutomatically()) {
        // A copy, so whatever hide() writes into it reaches the settings only after success.
        QJsonObject backup = m_controller->document().settings.nativeIconsBackup;
        QString error;
        const bool done = hide ? desktop->hide(&backup, &error)
                               : desktop->restore(backup, &error);
        if (!done) {
            // The backup stays as it was: it still holds what a later restore
            // must give back.
            m_status->setText(tr("No se pudo hacer el cambio: %1").arg(error));
            return;
        }
        // After hiding, the backup is stored for a later restore; after restoring it has served
        // its purpose and is emptied.
        const QJsonObject stored = hide ? backup : QJsonObject();
        m_controller->changeSettings([stored](Settings& s) { s.nativeIconsBackup = stored; });
        refresh();
        return;
    }
    // Remembered so that onPolled() knows which state to wait for.
    m_guidedHide = hide;
    m_instructions->setText(hide ? desktop->hideInstructions() : desktop->restoreInstructions());
    m_instructions->show();
    m_action->hide();
    m_done->show();
    // Suspension and timer belong together: each place that stops the timer must also resume the
    // surfaces, as finishGuided() and onPolled() do.
    m_controller->setSurfacesSuspended(true);
    m_pollTimer.start();
}

// Takes the user's word only for ending the wait; refresh() then shows the state the desktop
// reports. The timer stops first, because refreshManual() keeps the done button visible while it
// is active.
void NativeIconsPanel::finishGuided()
{
    m_pollTimer.stop();
    m_controller->setSurfacesSuspended(false);
    refresh();
}

void NativeIconsPanel::poll()
{
    // The desktop is asked on a worker: one that does not answer would hold
    // the window for seconds at every tick. A tick while the last question
    // is still out asks nothing more.
    if (m_asking)
        return;
    m_asking = true;
    auto* watcher = new QFutureWatcher<int>(this);
    // Connected before the future is set, so that a quick answer is not missed. The watcher is a
    // child of the panel, so if the panel goes first, this handler does not run.
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        // Deletion waits for the event loop, so the result can still be read below.
        watcher->deleteLater();
        m_asking = false;
        onPolled(watcher->result());
    });
    // The worker captures the desktop and not the panel, which may be destroyed before the answer
    // comes.
    watcher->setFuture(QtConcurrent::run(
        [desktop = m_controller->sharedNativeDesktop()] { return desktop->state(); }));
}

void NativeIconsPanel::onPolled(int state)
{
    // The answer may come after the change was ended by other means.
    if (!m_pollTimer.isActive())
        return;
    // When hiding, only state 2 ends the wait, and when restoring, only state 1. Any other answer,
    // a failed query included, leaves the timer running for the next tick.
    if (state != (m_guidedHide ? kHidden : kShown))
        return;
    m_pollTimer.stop();
    m_controller->setSurfacesSuspended(false);
    // The state just received is handed on, so the desktop is not asked again on the window's
    // thread.
    if (m_controller->nativeDesktop()->canChangeAutomatically())
        refreshAutomatic();
    else
        refreshManual(state);
}

} // namespace zv
