#pragma once

#include <QDBusConnection>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

class QDBusVirtualObject;

// Small stand-ins for the session services that launching and opening talk
// to: the systemd user manager, the file manager interface and the desktop
// portal's OpenURI. They speak the real interfaces on the test's private
// session bus, answer from a thread of their own (so that a blocking call from
// the GUI thread is answered), and record what arrived.
namespace filesfakes {

struct UnitCall
{
    QString unit;
    QString mode;
    QStringList properties; // "name=value" in the order sent; arrays joined by ","
    int auxUnits = -1;
    QString signature;
};

struct FileManagerCall
{
    QString method;
    QStringList uris;
    QString startupId;
};

struct PortalCall
{
    QString parentWindow;
    QString openedPath; // what the passed descriptor refers to
    QVariantMap options;
    QString signature;
};

class Services
{
public:
    enum Which { Systemd = 1, FileManager = 2, Portal = 4 };

    explicit Services(int which);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    bool registered() const { return m_registered; }

    QList<UnitCall> unitCalls() const;
    QList<FileManagerCall> fileManagerCalls() const;
    QList<PortalCall> portalCalls() const;

    // Used by the handlers on the service thread.
    void recordUnit(const UnitCall& call);
    void recordFileManager(const FileManagerCall& call);
    void recordPortal(const PortalCall& call);
    bool claimUnitName(const QString& unit);

private:
    mutable QMutex m_mutex;
    QList<UnitCall> m_units;
    QStringList m_knownUnits;
    QList<FileManagerCall> m_fileManager;
    QList<PortalCall> m_portal;
    QThread m_thread;
    QString m_connectionName;
    QList<QDBusVirtualObject*> m_objects;
    bool m_registered = false;
};

} // namespace filesfakes
