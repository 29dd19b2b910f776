#include "ecam/a320/A320_SdBleed.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% A320_SdBleed QX-P-0001-09 A320_SdBleed.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_SdBleed", kRevisions);
} // namespace

A320_SdBleed::A320_SdBleed() = default;

A320_SdBleed::~A320_SdBleed() = default;

void A320_SdBleed::RegisterRevision()
{
    g_revisions.Register();
    DisplayBleed::RegisterRevision();
}

int32_t A320_SdBleed::RamAirState(int32_t code)
{
    switch (code) {
    case 1: return 0;
    case 2: return 1;
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10: return 5;
    case 6: return 3;
    default: return kNoValve;
    }
}

int32_t A320_SdBleed::PackValveStateOfCode(int32_t code)
{
    return code == 1 ? 0 : code == 2 ? 1 : 5;
}
