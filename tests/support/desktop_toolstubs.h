#pragma once

// Outside programs for the desktop integration's tests: while an object lives,
// PATH holds only its temporary folder, where each added program is a small
// script that logs one line per start: its name, its working folder and its
// arguments joined by blanks, separated by "|".

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace zvtest {

// The ids of menu entries, in order; "-" for a separator.
template <typename Actions>
QStringList actionIds(const Actions& actions)
{
    QStringList ids;
    for (const auto& action : actions)
        ids.append(action.id.isEmpty() ? QStringLiteral("-") : action.id);
    return ids;
}

class ToolStubs
{
public:
    ToolStubs();
    ~ToolStubs();
    ToolStubs(const ToolStubs&) = delete;
    ToolStubs& operator=(const ToolStubs&) = delete;

    void add(const QStringList& programs);
    void remove(const QString& program);
    QString folder() const { return m_dir.path(); }
    // The starts logged so far, sorted: programs started one after the other
    // may still log in any order.
    QStringList runs() const;
    // Waits (generously) until that many starts were logged.
    bool waitForRuns(int count) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace zvtest
