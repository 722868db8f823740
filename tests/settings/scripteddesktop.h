#pragma once

// A desktop whose answers the test sets and whose calls it counts, for the
// states and failures no real desktop here can be brought into. The state is
// asked on workers too, so what the test changes is atomic.

#include "desktop/nativedesktop.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace zvtest {

struct DesktopScript
{
    // Set before the controller starts.
    QString id = QStringLiteral("scripted");
    std::atomic<int> state = 1;
    std::atomic<bool> canChange = false;
    std::atomic<bool> refuse = false;
    // How long each question about the state goes unanswered.
    std::atomic<int> stateDelayMs = 0;
    std::atomic<int> stateQuestions = 0;
    std::atomic<int> instructionsAsked = 0;
    int hides = 0;
    int restores = 0;
};

class ScriptedDesktop final : public zv::NativeDesktop
{
public:
    explicit ScriptedDesktop(std::shared_ptr<DesktopScript> script) : m_script(std::move(script)) { }

    QString id() const override { return m_script->id; }
    QString displayName() const override { return QStringLiteral("Guion"); }
    int state() const override
    {
        ++m_script->stateQuestions;
        if (m_script->stateDelayMs > 0)
            QThread::msleep(m_script->stateDelayMs);
        return m_script->state;
    }
    bool canChangeAutomatically() const override { return m_script->canChange; }
    QString hideInstructions() const override
    {
        ++m_script->instructionsAsked;
        return QStringLiteral("Abra la configuración de Guion y quite los íconos.");
    }
    QString restoreInstructions() const override
    {
        ++m_script->instructionsAsked;
        return QStringLiteral("Abra la configuración de Guion y vuelva a poner los íconos.");
    }

    bool hide(QJsonObject* backup, QString* error) override
    {
        ++m_script->hides;
        if (m_script->refuse) {
            // A half-made change writes into the copy it was given; the
            // caller must not keep it.
            backup->insert(QStringLiteral("scripted"), QStringLiteral("a medias"));
            *error = QStringLiteral("Guion se negó");
            return false;
        }
        backup->insert(QStringLiteral("scripted"), m_script->state.load());
        m_script->state = 2;
        return true;
    }

    bool restore(const QJsonObject&, QString* error) override
    {
        ++m_script->restores;
        if (m_script->refuse) {
            *error = QStringLiteral("Guion se negó");
            return false;
        }
        m_script->state = 1;
        return true;
    }

private:
    std::shared_ptr<DesktopScript> m_script;
};

} // namespace zvtest
