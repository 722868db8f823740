#pragma once

// A stand-in for the Plasma shell on the private bus. Its scripting interface
// really runs the scripts it is sent, in a JavaScript engine, over a small
// model of the shell's desktops and panels, with the scripting functions the
// real shell offers (desktops(), panels(), screenGeometry(), print(), the
// containments' config groups, widgets() and so on). The model is JSON:
//   {"screens": [[x, y, width, height], ...],
//    "desktops": [{"id": 1, "screen": 0, "type": "org.kde.plasma.folder",
//                  "wallpaperPlugin": "org.kde.image",
//                  "config": {"General": {"filterMode": 0}, ...},   // groups joined by "/"
//                  "widgets": [[x, y, width, height], ...]}, ...],
//    "panels": [{"screen": 0, "location": "top"}, ...]}
// Running a script counts "reloads" and "configured" on each desktop; a global
// function evil() sets "broken" in the model, for scripts that must never run
// it. Instead of running scripts it can answer canned output, a reply without
// argument, or an error, and each answer can be late. It takes only the calls
// that the real shell takes, at its object path and interface.

#include "desktop_fakeservice.h"

#include <QJsonObject>
#include <QStringList>

namespace zvtest {

class FakePlasmaShell
{
public:
    enum class Answer { Run, Canned, NoArgument, Error };
    // The calls the shell takes, at its object path, as the real one does.
    static const QList<FakeService::Method> kMethods;

    FakePlasmaShell();
    bool start() { return m_service.start(); }

    void setModel(const QJsonObject& model);
    QJsonObject model() const;
    void setAnswer(Answer answer, const QString& canned = {});
    void setReplyDelay(int ms) { m_service.setReplyDelay(ms); }

    QStringList scripts() const;
    FakeService& service() { return m_service; }

private:
    QDBusMessage evaluate(const QDBusMessage& call);

    FakeService m_service;
    QJsonObject m_model;
    Answer m_answer = Answer::Run;
    QString m_canned;
    QStringList m_scripts;
};

} // namespace zvtest
