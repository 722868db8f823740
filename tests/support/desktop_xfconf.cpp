/*
 * Runs the query tool once and turns its outcome into one string: the value, "unset" or a failure
 * text.
 */
#include "support/desktop_xfconf.h"

#include "support/common_tool.h"

namespace zvtest {

QString xfconfQuery(const QStringList& arguments)
{
    const Finished run =
        runTool(QStringLiteral("xfconf-query"), QStringList{"--channel", "xfce4-desktop"} + arguments);
    if (!run.ended)
        return QStringLiteral("failed: no answer");
    if (run.succeeded())
        return QString::fromUtf8(run.out).trimmed();
    const QString error = QString::fromUtf8(run.err).trimmed();
    // Both the exit code and the message must match; other errors stay failures.
    if (run.exitCode == 1 && error.contains(QLatin1String("does not exist")))
        return QStringLiteral("unset");
    return QStringLiteral("failed: ") + error;
}

} // namespace zvtest
