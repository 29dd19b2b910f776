#pragma once
// The display heads of the program, made once for the whole run by the application object and
// handed to the main dialog (and so to the display manager) as one DisplayHeads set: the four PFD
// units (outer and inner screen of each side), the four NDs, the three standby instruments, the
// E/WD and system display heads, the data screen and the display manager's map base. The heads of the other glass
// displays join the same set. The heads are held out of line, so that the shell's sources need not
// see the display subsystems' headers.
#include "app/DisplayUnits.h"

#include <memory>

class ProgramDisplayHeads {
public:
    ProgramDisplayHeads();
    ~ProgramDisplayHeads();
    ProgramDisplayHeads(const ProgramDisplayHeads&) = delete;
    ProgramDisplayHeads& operator=(const ProgramDisplayHeads&) = delete;

    // Pointers to the heads held here; valid as long as this object.
    const DisplayHeads& Heads() const { return heads; }

private:
    struct Units;
    std::unique_ptr<Units> units;
    DisplayHeads heads;
};
