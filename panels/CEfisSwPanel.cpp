#include "panels/CEfisSwPanel.h"

#include "panels/KnobEntry.h"
#include "panels/PanelStartChecks.h"

namespace {
const char* const kCEfisSwPanelSourceIdent = "%Z% QX-P-0002 QX-P-0001-03-2012 EfisSwitchingPanel.cpp $Revision: 1.1 $";
const char* const kCEfisSwPanelHeaderIdent = "%Z% QX-P-0002 QX-P-0001-03-2012 EfisSwitchingPanel.h $Revision: 1.1 $";

constexpr int32_t kCEfisSwPanelUp = 0;
constexpr int32_t kCEfisSwPanelRight = 1;
constexpr int32_t kCEfisSwPanelLeft = 7;

struct KnobRow {
    const char* imageA330;
    const char* imageA320;
    PanelPoint at;
};

constexpr KnobRow kKnobRows[CEfisSwPanel::kKnobs] = {
    {"Knobs\\SwPanel", "Knobs\\SwPanel", {35, 43}},
    {"Knobs\\SwPanel", "Knobs\\SwPanel", {137, 43}},
    {"Knobs\\FmKnob", "Knobs\\SwPanel", {235, 43}},
    {"Knobs\\SwPanel2", "Knobs\\SwPanel2", {330, 43}},
};

uint32_t* WordOf(EfisSwitchingKnobsBlock& block, int32_t knob)
{
    uint32_t* const words[CEfisSwPanel::kKnobs] = {&block.Knob1Position, &block.Knob2Position, &block.Knob3Position,
                                                   &block.Knob4Position};
    return words[knob];
}
} // namespace

CEfisSwPanel::CEfisSwPanel() : CBasePanel(kCEfisSwPanelSourceIdent, kCEfisSwPanelHeaderIdent), a320Layout(false), block(nullptr) {}

bool CEfisSwPanel::CheckAircraftFit()
{
    const bool fits = PointAtBlock(block, aircraftType, &CockpitBlock::EfisSwitchingKnobs, &A320CockpitBlock::EfisSwitchingKnobsA320);
    if (fits) {
        a320Layout = IsA320Type(aircraftType);
    }
    return fits;
}

bool CEfisSwPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising EFIS Switching Panel Items");
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CEfisSwPanel")) {
        return false;
    }
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        const KnobRow& row = kKnobRows[knob];
        const KnobDefinition definition = MakeKnobDefinition(path, a320Layout ? row.imageA320 : row.imageA330, GetOrigin(),
                                                             row.at, scale, {kCEfisSwPanelUp, kCEfisSwPanelRight, kCEfisSwPanelLeft});
        if (!knobs[knob].Initialise(definition)) {
            SetErrorText(knobs[knob].GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

void CEfisSwPanel::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (block == nullptr) {
        return;
    }
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        knobs[knob].HandleMouse(event);
        *WordOf(*block, knob) = static_cast<uint32_t>(knobs[knob].GetPosition());
    }
}

void CEfisSwPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (KnobClass& knob : knobs) {
        knob.Draw(*dc);
    }
}

void CEfisSwPanel::RefreshFromSharedMemory()
{
    if (block == nullptr) {
        return;
    }
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        const uint32_t word = *WordOf(*block, knob);
        // Only 0, 1 and 7 are positions of these knobs; anything larger is no position at all.
        if (word < 8) {
            knobs[knob].SetPosition(static_cast<int32_t>(word));
        }
    }
}

void CEfisSwPanel::SetAllKnobs(int32_t position)
{
    for (KnobClass& knob : knobs) {
        knob.SetPosition(position);
    }
}

void CEfisSwPanel::ResetToDefault() { SetAllKnobs(kCEfisSwPanelUp); }

void CEfisSwPanel::SetAllKnobsLeft() { SetAllKnobs(kCEfisSwPanelLeft); }
