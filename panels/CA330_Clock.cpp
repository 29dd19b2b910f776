#include "panels/CA330_Clock.h"

#include "panels/KnobEntry.h"
#include "panels/PanelStartChecks.h"

#include <cstring>

namespace {
const char* const kSourceIdent = "%Z% A330_Clock QX-P-0001-03-2030 A330_Clock.cpp $Revision: 1.2 $ ";
const char* const kHeaderIdent = "%Z% A330_Clock QX-P-0001-03-2030 A330_Clock.h $Revision: 1.1 $ ";

constexpr int32_t kButtonId = 1;
constexpr int32_t kLightId = 0;
constexpr int32_t kReadoutCCells = 6;
constexpr int32_t kReadoutCFirstPart = 4;

// A host text of a field's width into a terminated buffer, never reading past the field.
template <size_t N>
void CopyField(char (&out)[N + 1], const char (&field)[N])
{
    const size_t length = strnlen(field, N);
    memcpy(out, field, length);
    out[length] = '\0';
}

} // namespace

CA330_Clock::CA330_Clock()
    : CBasePanel(kSourceIdent, kHeaderIdent), a320Layout(false), inputs(nullptr), outputs(nullptr)
{
}

bool CA330_Clock::CheckAircraftFit()
{
    a320Layout = IsA320Type(aircraftType);
    const bool inputsFit = PointAtBlock(inputs, aircraftType, &CockpitBlock::ClockPanelInputs, &A320CockpitBlock::ClockPanelInputsA320);
    return PointAtBlock(outputs, aircraftType, &CockpitBlock::ClockPanelOutputs, &A320CockpitBlock::ClockPanelOutputsA320) && inputsFit;
}

bool CA330_Clock::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Clock Panel Items");
    if (!InitialiseReadouts(path, y, x)) {
        return false;
    }
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CA330_Clock") || !InitialiseButtons(path) || !InitialiseKnobs(path) ||
        !InitialiseSelectors(path)) {
        return false;
    }
    initialised = true;
    return true;
}

bool CA330_Clock::InitialiseReadouts(const char* path, int32_t y, int32_t x)
{
    struct ReadoutEntry {
        CPanelDisplay* readout;
        int32_t cells;
        int32_t x;
        int32_t y;
    };
    const ReadoutEntry readouts[] = {{&readoutA, 2, 160, 340}, {&readoutB, 2, 195, 340}, {&readoutC, kReadoutCCells, 150, 290}};
    for (const ReadoutEntry& entry : readouts) {
        const PanelDisplayDefinition definition = {entry.cells, path, entry.x, entry.y, x, y, scale};
        if (!entry.readout->Initialise(definition)) {
            SetErrorText(entry.readout->GetErrorText());
            return false;
        }
    }
    return true;
}

bool CA330_Clock::InitialiseButtons(const char* path)
{
    const ControlDefinition first = {kButtonId, path, "Buttons\\DotsTrue", originX, originY, 43, 197, 0, 0, scale};
    if (!button0.Initialise(first)) {
        SetErrorText(button0.GetErrorText());
        return false;
    }
    const ControlDefinition second = {kButtonId, path, "Buttons\\DotsOnGreen", originX, originY, 43, 140, 0, 0, scale};
    if (!button1.Initialise(second)) {
        SetErrorText(button1.GetErrorText());
        return false;
    }
    return true;
}

bool CA330_Clock::InitialiseKnobs(const char* path)
{
    const RotaryKnobDefinition baro = {path, {"RmpKnob.bmp", "RmpKnob.bmp", "RmpKnob.bmp"}, 130, 80, originX, originY, 1,
                                       kBaroMaximum, kBaroMinimum, 0, scale};
    if (!baroKnob.Initialise(baro)) {
        SetErrorText(baroKnob.GetErrorText());
        return false;
    }
    baroKnob.SetValue(kBaroStart);
    const RotaryKnobDefinition cage = {path, {"CageIn.bmp", "CageIn.bmp", "CageOut.bmp"}, 223, 208, originX, originY, 1,
                                       kBaroMaximum, kBaroMinimum, 0, scale};
    if (!cageKnob.Initialise(cage)) {
        SetErrorText(cageKnob.GetErrorText());
        return false;
    }
    const ControlDefinition light = {kLightId, path, "Lights\\StndbyAtt", originX, originY, 150, 130, 0, 0, scale};
    if (!attitudeLight.Initialise(light)) {
        SetErrorText(attitudeLight.GetErrorText());
        return false;
    }
    return true;
}

bool CA330_Clock::InitialiseSelectors(const char* path)
{
    const PanelPoint origin = GetOrigin();
    if (!dmcSelector.Initialise(MakeKnobDefinition(path, "Knobs\\DmcSw", origin, {22, 253}, scale, {0, 1, 3, 7}))) {
        SetErrorText(dmcSelector.GetErrorText());
        return false;
    }
    if (!ecamSelector.Initialise(MakeKnobDefinition(path, "Knobs\\EcamSw", origin, {22, 320}, scale, {0, 1, 7}))) {
        SetErrorText(ecamSelector.GetErrorText());
        return false;
    }
    return true;
}

void CA330_Clock::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    baroKnob.Update(event);
    bool pulled = false;
    bool pushed = false;
    cageKnob.GetWheelAction(event, pulled, pushed);
    outputs->CageRequest = pulled ? 1 : 0;
    outputs->BaroSetting = static_cast<uint32_t>(baroKnob.GetValue());
    const bool test = inputs->LampTest != 0;
    button0.Update(event, false, inputs->Button0LowerLamp != 0, test);
    // Button 0's lower lamp shows its own state from the next update on.
    inputs->Button0LowerLamp = button0.GetState() ? 1 : 0;
    outputs->Button0State = inputs->Button0LowerLamp;
    button1.Update(event, false, inputs->Button1LowerLamp != 0, test);
    outputs->Button1State = button1.GetState() ? 1 : 0;
    dmcSelector.Update(event);
    outputs->DmcSelector = static_cast<uint8_t>(dmcSelector.GetPosition());
    ecamSelector.Update(event);
    outputs->SwitchingSelector = static_cast<uint8_t>(ecamSelector.GetPosition());
    if (inputs->CageRequest != 0) {
        outputs->CageRequest = 1;
    }
}

void CA330_Clock::SetCageRequest()
{
    if (outputs != nullptr) {
        outputs->CageRequest = 1;
    }
}

void CA330_Clock::DrawReadouts(plat::Dc& dc)
{
    char a[sizeof(inputs->ReadoutA) + 1];
    char b[sizeof(inputs->ReadoutB) + 1];
    char c[sizeof(inputs->ReadoutC) + 1];
    CopyField(a, inputs->ReadoutA);
    CopyField(b, inputs->ReadoutB);
    CopyField(c, inputs->ReadoutC);
    readoutA.SetDisplay(a, dc);
    readoutB.SetDisplay(b, dc);
    // The first four characters as text, the last two cell by cell.
    char firstPart[kReadoutCCells + 1] = "      ";
    memcpy(firstPart, c, strnlen(c, kReadoutCFirstPart));
    readoutC.SetDisplay(firstPart, dc);
    const size_t length = strlen(c);
    for (int32_t cell = kReadoutCFirstPart; cell < kReadoutCCells; ++cell) {
        const char blank = ' ';
        readoutC.SetDisplayNumber(static_cast<size_t>(cell) < length ? &c[cell] : &blank, dc, cell);
    }
}

void CA330_Clock::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    DrawReadouts(*dc);
    button0.Draw(*dc);
    button1.Draw(*dc);
    cageKnob.Draw(*dc);
    if (!a320Layout) {
        ecamSelector.Draw(*dc);
        dmcSelector.Draw(*dc);
    }
}

void CA330_Clock::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    const bool test = inputs->LampTest != 0;
    button0.SetState(outputs->Button0State != 0);
    button0.Update(nullptr, false, outputs->Button0State != 0, test);
    button1.SetState(outputs->Button1State != 0);
    button1.Update(nullptr, false, inputs->Button1LowerLamp != 0, test);
    dmcSelector.SetPosition(outputs->DmcSelector);
    ecamSelector.SetPosition(outputs->SwitchingSelector);
}

const CPanelDisplay& CA330_Clock::GetReadout(int32_t index) const
{
    if (index == 0) {
        return readoutA;
    }
    return index == 1 ? readoutB : readoutC;
}
