#pragma once

// A stand-in for the desktop portal's GlobalShortcuts interface on the test's
// private session bus. It owns the portal's bus name, answers CreateSession
// and BindShortcuts with the Request/Response pattern, answers the version
// property and the host Registry, and can send Activated and Deactivated.
// It runs on a thread of its own, so that blocking calls of the code under
// test get their answer.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class NeighboursFakePortal
{
public:
    struct Record
    {
        int registerCalls = 0;
        QString registeredApp;
        QString preferredTrigger;
        QString description;
        QString sessionHandle;
        QStringList calls;
    };

    NeighboursFakePortal();
    ~NeighboursFakePortal();

    // Owns the bus name and serves; false when the name could not be taken.
    bool start();

    // Answers of the next requests: response codes and the trigger text the
    // binding reports back.
    void setSessionResponse(uint code);
    void setBindResponse(uint code);
    void setTriggerDescription(const QString& text);

    Record record() const;

    void sendActivated(const QString& sessionHandle, const QString& shortcutId, bool pressed);

    class Object;

private:
    QThread m_thread;
    Object* m_object = nullptr;
};
