#pragma once

// A stand-in for GNOME Shell's extensions service on the private bus: the
// states of the extensions it knows, by identifier, switched on and off by
// the calls the real service takes, at its object path and interface.

#include "desktop_fakeservice.h"

#include <QHash>
#include <QStringList>

namespace zvtest {

class FakeGnomeExtensions
{
public:
    static inline const QString kDing = QStringLiteral("ding@rastersoft.com");
    static inline const QString kGtk4Ding = QStringLiteral("gtk4-ding@smedius.gitlab.com");
    static const QList<FakeService::Method> kMethods;

    FakeGnomeExtensions();
    bool start() { return m_service.start(); }
    // The state GNOME Shell reports: 1 active, 2 switched off; an extension
    // never set is unknown to it.
    void set(const QString& uuid, int state);
    int state(const QString& uuid) const; // -1 when unknown
    // Switching is refused with an error from now on.
    void refuse();
    // The switches made, as "Disable uuid" or "Enable uuid".
    QStringList switches() const;

private:
    FakeService m_service;
    QHash<QString, int> m_states;
    bool m_refuse = false;
};

} // namespace zvtest
