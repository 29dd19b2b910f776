#pragma once
// Starting the companion programs (the loading banner, the viewer): always the program file
// itself through the platform's process start, with an argument vector and no shell, so no
// character of a configured path can change what runs.
#include <cstdint>

// The viewer program, outside this system; nothing in the front end starts it.
inline constexpr char kViewerProgram[] = "Startscope";

// Starts the program file at path with no arguments and returns at once, without waiting for
// it. False with the system's reason in reason (reasonSize bytes, cut).
bool StartProgram(const char* path, char* reason, int32_t reasonSize);
// The same with one option and its value after the program ("path option value").
bool StartProgramWithOption(const char* path, const char* option, const char* value, char* reason, int32_t reasonSize);

// Starts the program file of that name in the running program's own folder, as StartProgram.
bool StartOwnProgram(const char* name, char* reason, int32_t reasonSize);

// The file name in the running program's own folder ("<folder>/<name>"). False (out empty) when
// the folder cannot be read or the result does not fit size bytes; a path is never cut.
bool ProgramInOwnFolder(const char* name, char* out, int32_t size);
