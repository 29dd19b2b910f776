#include "panels/CEcamCntlPanel.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCEcamCntlPanelSourceIdent = "%Z% EcamCntlPanel QX-P-0023-01-2008 EcamCntlPanel.cpp $Revision: 1.1 $ ";
const char* const kCEcamCntlPanelHeaderIdent = "%Z% EcamCntlPanel QX-P-0023-01-2008 EcamCntlPanel.h $Revision: 1.1 $ ";

struct CEcamCntlPanelKeyEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// By id, which is also the page id.
constexpr CEcamCntlPanelKeyEntry kCEcamCntlPanelKeys[CEcamCntlPanel::kKeyCount] = {
    {"Buttons\\EcamTo", 141, 10},    {"Buttons\\EcamEmer", 231, 10},  {"Buttons\\EcamEng", 96, 42},
    {"Buttons\\EcamBleed", 141, 42}, {"Buttons\\EcamPress", 186, 42}, {"Buttons\\EcamElec", 231, 42},
    {"Buttons\\EcamHyd", 276, 42},   {"Buttons\\EcamFuel", 321, 42},  {"Buttons\\EcamApu", 96, 74},
    {"Buttons\\EcamCond", 141, 74},  {"Buttons\\EcamDoor", 186, 74},  {"Buttons\\EcamWheel", 231, 74},
    {"Buttons\\EcamFctl", 276, 74},  {"Buttons\\EcamAll", 321, 74},   {"Buttons\\EcamClr", 96, 108},
    {"Buttons\\EcamSts", 186, 108},  {"Buttons\\EcamRcl", 231, 108},  {"Buttons\\EcamClr", 321, 108},
};
constexpr int32_t kKnobId = 9;
constexpr PanelPoint kUpperKnob = {30, 30};
constexpr PanelPoint kLowerKnob = {30, 90};

uint8_t InState(const CButtonClass& button) { return button.GetState() ? 1 : 0; }
} // namespace

CEcamCntlPanel::CEcamCntlPanel()
    : CBasePanel(kCEcamCntlPanelSourceIdent, kCEcamCntlPanelHeaderIdent), pageRequest(-1), litKey(-1), inputs(nullptr), outputs(nullptr), mirror(nullptr)
{
    pageLatch.SetValue(-1);
    pageLatch.Accept();
}

bool CEcamCntlPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    // The set-up text is the electrical panel's.
    GenericSimSharedMemory* record = BeginInitialise("Initialising Electrical Panel Items", "CEcamCntlPanel::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    inputs = &record->a320Cockpit.EcamControlPanelInputsA320;
    outputs = &record->a320Cockpit.EcamControlPanelA320;
    mirror = &record->cockpit.EcamControlPanelMirror;
    outputs->PageRequest = -1;
    for (int32_t id = 0; id < kKeyCount; ++id) {
        const ControlDefinition definition = {id, path, kCEcamCntlPanelKeys[id].imageSet, originX, originY, kCEcamCntlPanelKeys[id].x, kCEcamCntlPanelKeys[id].y,
                                              1, 1, scale};
        if (!keys[id].Initialise(definition)) {
            SetErrorText(keys[id].GetErrorText());
            return false;
        }
    }
    const ControlDefinition coverDefinition = {kEmerCanc, path, "Guards\\EmerCancel", originX, originY,
                                               kCEcamCntlPanelKeys[kEmerCanc].x, kCEcamCntlPanelKeys[kEmerCanc].y, 0, 0, scale};
    if (!cover.Initialise(coverDefinition)) {
        SetErrorText(cover.GetErrorText());
        return false;
    }
    CButtonClass* const knobs[2] = {&upperKnob, &lowerKnob};
    const PanelPoint places[2] = {kUpperKnob, kLowerKnob};
    for (int32_t unit = 0; unit < 2; ++unit) {
        const ControlDefinition definition = {kKnobId, path, "Buttons\\DuKnob", originX, originY, places[unit].x,
                                              places[unit].y, 0, 1, scale};
        if (!knobs[unit]->Initialise(definition)) {
            SetErrorText(knobs[unit]->GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

int32_t CEcamCntlPanel::SelectPage(int32_t request)
{
    if (outputs == nullptr) {
        return -1;
    }
    const bool alwaysTaken = request == kEmerCanc || (request >= kAll && request <= kClr2);
    if (inputs->SelectionInhibit != 0 && !alwaysTaken) {
        return -1;
    }
    outputs->PageRequest = inputs->HostPage == request ? -1 : request;
    return outputs->PageRequest;
}

bool CEcamCntlPanel::UpdatePageKeys(const CockpitMouseEvent* event)
{
    if (inputs->LitButton == kNoLitKey) {
        litKey = kNoLitKey;
    }
    for (int32_t id = 0; id < kKeyCount; ++id) {
        if (inputs->LitButton == id) {
            litKey = id;
        }
        if (inputs->SelectionInhibit != 0) {
            litKey = kNoLitKey;
        }
        if (id == kEmerCanc && cover.IsClosed()) {
            continue;
        }
        keys[id].UpdateOnOff(event, litKey == id, inputs->LampTest != 0);
        if (keys[id].GetState()) {
            pageLatch.SetValue(id);
            const uint16_t count = static_cast<uint16_t>(outputs->HoldCount + 1);
            outputs->HoldCount = count > kHoldCountWrap ? kHoldCountRestart : count;
            return true;
        }
    }
    return false;
}

void CEcamCntlPanel::UpdateFunctionKeys(const CockpitMouseEvent* event)
{
    const bool lamp = inputs->SelectionInhibit == 0 && inputs->ClrLamp != 0;
    const bool test = inputs->LampTest != 0;
    keys[kClr].UpdateOnOff(event, lamp, test);
    keys[kClr2].UpdateOnOff(event, lamp, test);
    if (lamp) {
        keys[kSts].UpdateOnOff(event, lamp, test);
    }
    outputs->ClrIn = keys[kClr].GetState() || keys[kClr2].GetState() ? 1 : 0;
    outputs->RclIn = InState(keys[kRcl]);
    outputs->StsIn = InState(keys[kSts]);
}

void CEcamCntlPanel::UpdateKnobs(const CockpitMouseEvent* event)
{
    upperKnob.UpdateOnOff(event, false, false);
    lowerKnob.UpdateOnOff(event, false, false);
    cover.Update(event);
    outputs->UpperDuOn = upperKnob.GetState() ? 0 : 1;
    outputs->LowerDuOn = lowerKnob.GetState() ? 0 : 1;
}

void CEcamCntlPanel::CopyToMirror()
{
    mirror->UpperDuOn = outputs->UpperDuOn;
    mirror->LowerDuOn = outputs->LowerDuOn;
    mirror->ClrIn = outputs->ClrIn;
    mirror->RclIn = outputs->RclIn;
    mirror->StsIn = outputs->StsIn;
    mirror->HoldCount = outputs->HoldCount;
    mirror->PageRequest = outputs->PageRequest;
}

void CEcamCntlPanel::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    const bool held = UpdatePageKeys(event);
    if (!held) {
        outputs->HoldCount = 0;
    }
    UpdateFunctionKeys(event);
    if (pageLatch.HasChanged()) {
        pageLatch.Accept();
        pageRequest = pageLatch.GetValue();
    }
    pageRequest = SelectPage(pageRequest);
    if (!held) {
        pageLatch.SetValue(pageRequest);
    }
    UpdateKnobs(event);
    CopyToMirror();
}

void CEcamCntlPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& key : keys) {
        key.Draw(*dc);
    }
    cover.Draw(*dc);
    upperKnob.Draw(*dc);
    lowerKnob.Draw(*dc);
}

void CEcamCntlPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    const bool test = inputs->LampTest != 0;
    for (int32_t id = 0; id < kKeyCount; ++id) {
        keys[id].UpdateOnOff(nullptr, outputs->PageRequest == id, test);
    }
    upperKnob.SetState(outputs->UpperDuOn == 0);
    upperKnob.UpdateOnOff(nullptr, false, test);
    lowerKnob.SetState(outputs->LowerDuOn == 0);
    lowerKnob.UpdateOnOff(nullptr, false, test);
}
