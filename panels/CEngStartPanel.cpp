#include "panels/CEngStartPanel.h"

#include "panels/KnobEntry.h"
#include "panels/PanelStartChecks.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCEngStartPanelSourceIdent = "%Z% EngStartPanel QX-P-0001-03 EngStartPanel.cpp $Revision: 1.1 $";
const char* const kCEngStartPanelHeaderIdent = "%Z% EngStartPanel QX-P-0001-03 EngStartPanel.h $Revision: 1.1 $";

struct Placement {
    PanelPoint masters[CEngStartPanel::kEngines];
    PanelPoint selector;
    PanelPoint annunciators[CEngStartPanel::kEngines];
};

// A330 fit, A320 family.
constexpr Placement kPlacements[2] = {
    {{{130, 40}, {250, 40}}, {150, 243}, {{145, 150}, {268, 150}}},
    {{{110, 35}, {270, 35}}, {162, 140}, {{122, 150}, {290, 150}}},
};
const char* const kMasterImages[CEngStartPanel::kEngines][3] = {
    {"EngStartSw1Up.bmp", "EngStartSw1Up.bmp", "EngStartSw1Dn.bmp"},
    {"EngStartSw2Up.bmp", "EngStartSw2Up.bmp", "EngStartSw2Dn.bmp"},
};
} // namespace

CEngStartPanel::CEngStartPanel() : CBasePanel(kCEngStartPanelSourceIdent, kCEngStartPanelHeaderIdent), inputs(nullptr), outputs(nullptr) {}

bool CEngStartPanel::CheckAircraftFit()
{
    const bool inputsFit = PointAtBlock(inputs, aircraftType, &CockpitBlock::EngStartPanelInputs, &A320CockpitBlock::EngStartPanelInputsA320);
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::EngStartPanelOutputs, &A320CockpitBlock::EngStartPanelOutputsA320) && inputsFit;
}

bool CEngStartPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Engine Start Panel Items");
    if (!CheckRecordAndFit(*this, "CEngStartPanel")) {
        return false;
    }
    originX = x;
    originY = y;
    const Placement& place = kPlacements[IsA320Type(aircraftType) ? 1 : 0];
    for (int32_t engine = 0; engine < kEngines; ++engine) {
        const SwitchEntry entry = {{kMasterImages[engine][0], kMasterImages[engine][1], kMasterImages[engine][2]},
                                   place.masters[engine].x, place.masters[engine].y};
        if (!InitialiseSwitch(masters[engine], entry, kSwitchVertical2, path, originX, originY, scale)) {
            SetErrorText(masters[engine].GetErrorText());
            return false;
        }
    }
    SetMasters(kOff);
    const ControlDefinition annunciatorTable[kEngines] = {
        {0, path, "Buttons\\FireFault", originX, originY, place.annunciators[0].x, place.annunciators[0].y, 0, 0, scale},
        {1, path, "Buttons\\FireFault", originX, originY, place.annunciators[1].x, place.annunciators[1].y, 0, 0, scale},
    };
    for (int32_t engine = 0; engine < kEngines; ++engine) {
        if (!annunciators[engine].Initialise(annunciatorTable[engine])) {
            SetErrorText(annunciators[engine].GetErrorText());
            return false;
        }
    }
    SetEnginesOff();
    const KnobDefinition knob =
        MakeKnobDefinition(path, "Knobs\\StarterKnob", GetOrigin(), place.selector, scale, {kCrank, kNorm, kIgnStart});
    if (!selector.Initialise(knob)) {
        SetErrorText(selector.GetErrorText());
        return false;
    }
    selector.SetPosition(kNorm);
    initialised = true;
    return true;
}

void CEngStartPanel::SetMasters(int32_t position)
{
    for (SwitchClass& master : masters) {
        master.SetPosition(position);
    }
}

void CEngStartPanel::SetEnginesOff()
{
    SetMasters(kOff);
    if (outputs == nullptr) {
        return;
    }
    outputs->MasterOn[0] = 0;
    outputs->MasterOn[1] = 0;
    outputs->Crank = 0;
    outputs->Norm = 1;
    outputs->IgnStart = 0;
}

void CEngStartPanel::SetEnginesRunning()
{
    SetMasters(kOn);
    if (outputs == nullptr) {
        return;
    }
    outputs->MasterOn[0] = 1;
    outputs->MasterOn[1] = 1;
    outputs->Crank = 0;
    outputs->Norm = 1;
    outputs->IgnStart = 0;
}

void CEngStartPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (inputs->RunningRequest != 0) {
        SetEnginesRunning();
    }
    for (int32_t engine = 0; engine < kEngines; ++engine) {
        masters[engine].Update(event);
        outputs->MasterOn[engine] = masters[engine].GetPosition() == kOn ? 1 : 0;
    }
    // The annunciators are lamps only: always in, their states not written.
    for (int32_t engine = 0; engine < kEngines; ++engine) {
        annunciators[engine].SetState(true);
        annunciators[engine].Update(event, inputs->UpperLamps[engine] != 0, inputs->LowerLamps[engine] != 0,
                                    inputs->LampTest != 0);
    }
    selector.Update(event);
    const int32_t position = selector.GetPosition();
    outputs->Crank = position == kCrank ? 1 : 0;
    outputs->Norm = position == kNorm ? 1 : 0;
    outputs->IgnStart = position == kIgnStart ? 1 : 0;
}

void CEngStartPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    masters[0].Draw(*dc);
    masters[1].Draw(*dc);
    selector.Draw(*dc);
    annunciators[0].Draw(*dc);
    annunciators[1].Draw(*dc);
}

void CEngStartPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    for (int32_t engine = 0; engine < kEngines; ++engine) {
        annunciators[engine].Update(nullptr, inputs->UpperLamps[engine] != 0, inputs->LowerLamps[engine] != 0,
                                    inputs->LampTest != 0);
        masters[engine].SetPosition(outputs->MasterOn[engine] != 0 ? kOn : kOff);
    }
    if (outputs->Crank != 0) {
        selector.SetPosition(kCrank);
    } else {
        selector.SetPosition(outputs->Norm != 0 ? kNorm : kIgnStart);
    }
}
