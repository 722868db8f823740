#pragma once

// A private bus daemon that this process takes for its system bus, with
// stand-ins for UPower and the power-profiles daemon on it: they answer
// org.freedesktop.DBus.Properties.Get from a table the test fills, and own
// only the bus names the test gives them, so that a missing service answers
// as a missing service does. They run on a thread of their own, so that
// blocking calls of the code under test get their answer. Start it before
// anything in the process touches the system bus.

#include <QMutex>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QVariant>

class FarseekFakePower
{
public:
    FarseekFakePower();
    ~FarseekFakePower();

    bool start();

    // Owns the name, or gives it up.
    void setService(const QString& name, bool present);
    // The value Get returns for the property; an invalid value makes Get fail.
    void setProperty(const QString& path, const QString& interface, const QString& property,
                     const QVariant& value);
    // How many Get calls have arrived.
    int calls() const;

    // The usual settings: battery state, charge (invalid: unreadable) and the
    // active profile under the current or the older name (empty: no daemon).
    void setUPower(bool present, const QVariant& onBattery, const QVariant& percentage);
    void setProfile(const QString& current, const QString& legacy);

    class Object;

private:
    QProcess m_daemon;
    QThread m_thread;
    Object* m_object = nullptr;
};
