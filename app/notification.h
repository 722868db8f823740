#pragma once

#include <QString>

class QObject;

// A message from the background for a session without a tray to show it
// (GNOME has none): the desktop's notification service shows it instead.
namespace zv::notification {

// Sends it without waiting. When the service refuses it or does not exist,
// the same title and text show in a window above the others that waits for
// nobody; one such window at a time. context owns the wait for the answer,
// and the window goes with it.
void show(QObject* context, const QString& title, const QString& text, int timeoutMs);

} // namespace zv::notification
