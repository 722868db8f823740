#include "app/commandline.h"
#include "app/startup.h"

#include <QProcessEnvironment>
#include <QStringList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // One arena for every thread, set before any thread starts. A thread's
    // own arena keeps the memory at its end for good (malloc_trim does not
    // reach it), so each thread that once decoded a whole picture for a
    // preview held its megabytes for the life of the program; the one arena
    // reuses them between threads and gives them back when the burst of
    // previews is over. The threads allocate little besides.
    mallopt(M_ARENA_MAX, 1);
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (zv::commandline::isGraphicalStart(arguments, QProcessEnvironment::systemEnvironment()))
        return zv::startup::runGraphical(argc, argv);
    return zv::startup::runConsole(argc, argv);
}
