#pragma once

// The two ways the program starts: as the desktop organiser of a graphical
// session, or on the console (version, help, export, import, forwarding a
// command to the running instance).
namespace zv::startup {

int runConsole(int argc, char** argv);
int runGraphical(int argc, char** argv);

} // namespace zv::startup
