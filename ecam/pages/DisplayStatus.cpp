#include "ecam/pages/DisplayStatus.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "ecam/pages/StatusTableLine.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayStatus QX-P-0001-03-1521 DisplayStatus.cpp $Revision: 1.1 $",
    "%Z% DisplayStatus QX-P-0001-03-1521 DisplayStatusInit.cpp $Revision: 1.1 $",
    "%Z% DisplayStatus QX-P-0001-03-1521 DisplayStatusUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayStatus", kRevisions);
} // namespace

DisplayStatus::DisplayStatus() : InopCopy{}, StatusCopy{}, Slots{} {}

DisplayStatus::~DisplayStatus() = default;

void DisplayStatus::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
}

void DisplayStatus::ClearSlots()
{
    std::memset(static_cast<void*>(Slots), 0, sizeof(Slots));
}

bool DisplayStatus::FillFromTable(const StatusTableLine* table, size_t count, int32_t code)
{
    bool found = false;
    for (size_t i = 0; i < count; ++i) {
        const StatusTableLine& line = table[i];
        if (line.Code != code || line.Slot < 0 || line.Slot >= kSlots) {
            continue;
        }
        EcamLineRecord& slot = Slots[line.Slot];
        slot = EcamLineRecord{};
        if (line.Number != 0) {
            SafeSprintf(slot.Text, EcamLineRecord::kTextSize, "MAX SPD  ... %d KTS", line.Number);
        } else {
            SafeCopy(slot.Text, line.Text, EcamLineRecord::kTextSize);
        }
        slot.Attributes = line.Attributes;
        slot.ColourCode = line.Colour;
        found = true;
    }
    return found;
}
