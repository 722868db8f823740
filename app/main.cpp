#include "app/commandline.h"
#include "app/startup.h"

#include <QProcessEnvironment>
#include <QStringList>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (zv::commandline::isGraphicalStart(arguments, QProcessEnvironment::systemEnvironment()))
        return zv::startup::runGraphical(argc, argv);
    return zv::startup::runConsole(argc, argv);
}
