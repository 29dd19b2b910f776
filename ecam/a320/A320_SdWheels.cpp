#include "ecam/a320/A320_SdWheels.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% A320_SdWheels QX-P-0001-09 A320_SdWheels.h $Revision: 1.1 $",
    "%Z% A320_SdWheels QX-P-0001-09 A320_SdWheels.cpp $Revision: 1.1 $",
    "%Z% A320_SdWheels QX-P-0001-09 A320_SdWheelsInit.cpp $Revision: 1.1 $",
    "%Z% A320_SdWheels QX-P-0001-09 A320_SdWheelsUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("A320_SdWheels", kRevisions);
} // namespace

A320_SdWheels::A320_SdWheels() = default;

A320_SdWheels::~A320_SdWheels() = default;

void A320_SdWheels::RegisterRevision()
{
    g_revisions.Register();
}

int A320_SdWheels::WheelOfRecord(int r)
{
    constexpr int kWheels[kBrakes] = {0, 2, 1, 3};
    return kWheels[Clamped(r)];
}

uint32_t A320_SdWheels::SpoilerState(const SdA320WheelView::Spoiler& spoiler)
{
    if (spoiler.Valid == 0) {
        return 2;
    }
    return spoiler.Extended != 0 ? 0 : 1;
}

// The host's characters are compared with '1' and '2' only; every other byte is "not '1'" or
// "not '2'".
const char* A320_SdWheels::BscuNumber(char first, char second)
{
    if (first != '1') {
        return "2";
    }
    return second == '2' ? "12" : "1";
}
