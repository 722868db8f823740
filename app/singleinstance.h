#pragma once

#include <QObject>
#include <QString>

namespace zv {

// The program's one instance per session bus. The first start owns the
// application identifier on the bus and takes four commands there; every later
// start forwards its command and exits. Desktop shortcuts and scripts use the
// same commands.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when this process is the primary instance (also without a session
    // bus). With a wait, a start that finds the name held stands in the bus's
    // queue for it that long: the name passes to it the moment the holder goes.
    bool registerPrimary(int waitForHolderMs = 0);
    // Lets the name and the object go again: for a start that holds the name
    // only while it writes the saved configuration.
    void release();
    // Calls one of the four methods on the primary instance; false on an error
    // reply, no bus, or no answer within kForwardTimeoutMs.
    static bool sendToPrimary(const QString& method);
    static bool primaryRunning();

    // The bus name, which is also the interface name.
    static QString serviceName();
    // The object path: the identifier's components as path components.
    static const QString kPath;

    static constexpr int kForwardTimeoutMs = 3000;

public Q_SLOTS:
    Q_SCRIPTABLE void ShowSettings();
    Q_SCRIPTABLE void ToggleQuickHide();
    Q_SCRIPTABLE void Quit();
    Q_SCRIPTABLE void Peek();

Q_SIGNALS:
    // Emitted at the turn of the event loop after the caller got its answer.
    void showSettingsRequested();
    void toggleQuickHideRequested();
    void quitRequested();
    void peekRequested();

private:
    void emitAfterReply(void (SingleInstance::*request)());
};

} // namespace zv
