#include "support/common_tool.h"

namespace zvtest {

Finished collect(QProcess& process, bool ended)
{
    Finished result;
    result.ended = ended;
    result.status = process.exitStatus();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

Finished runTool(const QString& program, const QStringList& arguments, int timeoutMs,
                 const QString& workingDir, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    return collect(process, ended);
}

} // namespace zvtest
