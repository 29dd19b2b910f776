#include "ecam/a320/Elex.h"

#include "base/text/CRevisionGroup.h"

namespace {
// The A320-family pages carry the family's placeholder part number (docs/ecam-displays.md).
const char* const kRevisions[] = {
    "%Z% Elex QX-P-0001-09 Elex.cpp $Revision: 1.1 $",
    "%Z% Elex QX-P-0001-09 ElexInit.cpp $Revision: 1.1 $",
    "%Z% Elex QX-P-0001-09 ElexUpdate.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Elex", kRevisions);
} // namespace

Elex::Elex() = default;

Elex::~Elex() = default;

void Elex::RegisterRevision()
{
    g_revisions.Register();
    Title.RegisterRevision();
    Batteries[0].RegisterRevision();
    Lines[0].RegisterRevision();
    Buses[0].RegisterRevision();
    Trs[0].RegisterRevision();
}

bool Elex::IdgLabelWhite(const IdgRecord& idg)
{
    return idg.LabelNormal != 0 && idg.OilTemperature < kIdgHot && idg.LowOilPressure == 0 && idg.Disconnected == 0;
}

const char* Elex::IdgStatusText(const IdgRecord& idg)
{
    if (idg.Disconnected != 0) {
        return "DISC";
    }
    if (idg.LowOilPressure != 0) {
        return "LO PR";
    }
    return idg.OverTemperature != 0 ? "OVER TEMP" : nullptr;
}

// The battery box shows "OFF" at exactly 0.1 V, but 0.1 V is not below 0.1 for the failure.
bool Elex::DcBatFailed(const SdA320ElecView& elec)
{
    return elec.Batteries[0].Volts < kBatteryOff && elec.Batteries[1].Volts < kBatteryOff;
}
