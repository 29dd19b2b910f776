// The radio management panel's communication side: the six standby frequencies, their tuning
// and the transfer to the host.
#include "panels/CA330_Rmp.h"

#include "base/text/TextFunctions.h"

namespace {
// By mode: VHF1 to VHF3 count kHz, HF1 and HF2 kHz, AM hundredths of MHz.
constexpr AccumulatorSetup kCommsDefaults[CA330_Rmp::kCommsModes] = {
    {300000, 30000, 5, 119900, 0.0f, 1000.0}, {300000, 30000, 5, 213900, 0.0f, 1000.0},
    {300000, 30000, 5, 145050, 0.0f, 1000.0}, {8000, 1000, 1, 4532, 0.0f, 1000.0},
    {8000, 1000, 1, 2863, 0.0f, 1000.0},      {15000, 500, 1, 786, 0.0f, 100.0},
};

// By side, then mode. Loaded before any limits exist; Initialise loads the defaults over them.
constexpr int32_t kSidePresets[3][CA330_Rmp::kCommsModes] = {
    {121800, 133800, -1, 3354, 5655, 5655},
    {131800, 133650, -1, 2863, 6679, 5655},
    {131800, 124750, -1, 1267, 2374, 5655},
};

constexpr int32_t kVhfFine = 5;
constexpr int32_t kVhfCoarse = 1000;
constexpr int32_t kAmCoarse = 100;
constexpr int32_t kAm = 5;
} // namespace

void CA330_Rmp::LoadCommsDefaults()
{
    for (int32_t radio = 0; radio < kCommsModes; ++radio) {
        comms[radio].Set(kCommsDefaults[radio]);
    }
}

void CA330_Rmp::LoadSidePresets()
{
    for (int32_t radio = 0; radio < kCommsModes; ++radio) {
        comms[radio].SetValue(kSidePresets[side][radio]);
    }
}

void CA330_Rmp::TuneComms()
{
    if (mode >= 0 && mode < kCommsModes) {
        CAccumulator& standby = comms[mode];
        if (mode < 3) {
            standby.SetStep(fine != 0 ? kVhfFine : kVhfCoarse);
        } else if (mode < kAm) {
            standby.SetStep(1);
        } else {
            standby.SetStep(fine != 0 ? 1 : kAmCoarse);
        }
        standby.Accumulate(knob, event);
    }
    commsTransferLatch.SetState(buttons[kXfr].GetState());
    if (commsTransferLatch.IsRisingEdge() && mode >= 0 && mode < kCommsModes) {
        // The old active frequency becomes the standby one.
        outputs->CommFrequency = static_cast<float>(comms[mode].GetScaled());
        comms[mode].LoadActive(inputs->ActiveFrequency[mode]);
        outputs->CommTransfer = 1;
    }
    outputs->CommMode = static_cast<uint32_t>(mode);
    outputs->CommZero = 0;
    if (inputs->TransferAck != 0) {
        outputs->CommTransfer = 0;
    }
}

void CA330_Rmp::ShowCommsStandby(plat::Dc& dc)
{
    if (mode < 0 || mode >= kCommsModes) {
        return;
    }
    const double scaled = comms[mode].GetScaled();
    if (mode < 3 && !(scaled > 30.001)) {
        SafeCopy(standbyText, "   dAtA", sizeof(standbyText));
    } else {
        SafeSprintf(standbyText, sizeof(standbyText), "%7.3f", scaled);
    }
    standbyDisplay.SetDisplayPadded(standbyText, dc);
}
