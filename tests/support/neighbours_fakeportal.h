#pragma once

// A stand-in for the desktop portal's GlobalShortcuts and Screenshot interfaces
// on the test's private session bus. It owns the portal's bus name, answers
// CreateSession, BindShortcuts and PickColor with the Request/Response pattern,
// answers the version property and the host Registry, and can send Activated
// and Deactivated.
// It runs on a thread of its own, so that blocking calls of the code under
// test get their answer.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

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

    // The Screenshot interface's version (2 by default; PickColor came with 2).
    void setScreenshotVersion(uint version);
    // How the next picks are answered: a response code and, for code 0, the
    // colour's channels; held picks wait for answerPick().
    void setPickAnswer(uint code, double red, double green, double blue);
    void setHoldPicks(bool hold);
    // The request paths of the picks asked for so far, oldest first.
    QStringList pickRequests() const;
    void answerPick(const QString& requestPath, uint code, double red, double green, double blue);
    // Answers a held pick with results as given, well-formed or not.
    void answerPickWith(const QString& requestPath, uint code, const QVariantMap& results);

    void sendActivated(const QString& sessionHandle, const QString& shortcutId, bool pressed);

    class Object;

private:
    QThread m_thread;
    Object* m_object = nullptr;
};
