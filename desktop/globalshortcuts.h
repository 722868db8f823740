#pragma once

// The peek shortcut, bound through the GlobalShortcuts interface of the XDG
// desktop portal. Binding is asynchronous: the outcome arrives as bound() or
// failed(); presses and releases as activated() and deactivated().

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;

namespace zv {

class GlobalShortcuts : public QObject
{
    Q_OBJECT

public:
    explicit GlobalShortcuts(QObject* parent = nullptr);
    ~GlobalShortcuts() override;

    // Whether the portal offers global shortcuts; waits at most 2000 ms.
    static bool available();
    void bind(const QString& sequence, const QString& description);
    // The portal's trigger text for a key sequence ("Meta+Space" -> "LOGO+space").
    static QString toPortalTrigger(const QString& sequence);

Q_SIGNALS:
    void activated();
    void deactivated();
    void failed(const QString& message);
    void bound(const QString& trigger);

private Q_SLOTS:
    void onActivated(const QDBusObjectPath& session, const QString& shortcutId,
                     qulonglong timestamp, const QVariantMap& options);
    void onDeactivated(const QDBusObjectPath& session, const QString& shortcutId,
                       qulonglong timestamp, const QVariantMap& options);
    void onSessionResponse(uint response, const QVariantMap& results);
    void onBindResponse(uint response, const QVariantMap& results);

private:
    void send(const QDBusMessage& message);
    QString requestPath(const QString& token) const;

    QDBusConnection m_connection;
    QString m_sessionHandle;
    QString m_preferredTrigger;
    QString m_description;
};

} // namespace zv
