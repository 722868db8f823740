#pragma once

#include <QString>

class QObject;

// A message from the background for a session without a tray to show it
// (GNOME has none): the desktop's notification service shows it instead.
namespace zv::notification {

// Sends it without waiting; a service that refuses it or does not exist is
// logged once the answer comes. context owns the wait for that answer.
void show(QObject* context, const QString& title, const QString& text, int timeoutMs);

} // namespace zv::notification
