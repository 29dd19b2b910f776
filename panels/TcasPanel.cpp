#include "panels/TcasPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "panels/KnobEntry.h"

#include <cstring>

namespace {
const char* const kTcasPanelSourceIdent = "%Z% TcasPanel QX-P-0001-03-20XX TcasPanel.cpp $Revision: 1.1 $";
const char* const kTcasPanelHeaderIdent = "%Z% TcasPanel QX-P-0001-03-204 TcasPanel.h $Revision: 1.1 $";

constexpr char kBlankWindow[] = "    ";

struct KeyRow {
    const char* image;
    PanelPoint at;
    char digit; // 0 for CLR
};

constexpr KeyRow kKeyRows[TcasPanel::kKeys] = {
    {"Buttons\\Atc1", {86, 30}, '1'},  {"Buttons\\Atc2", {116, 30}, '2'}, {"Buttons\\Atc3", {146, 30}, '3'},
    {"Buttons\\Atc4", {86, 64}, '4'},  {"Buttons\\Atc5", {116, 64}, '5'}, {"Buttons\\Atc6", {146, 64}, '6'},
    {"Buttons\\Atc7", {86, 95}, '7'},  {"Buttons\\Atc0", {116, 95}, '0'}, {"Buttons\\AtcClr", {146, 95}, 0},
};

struct KnobRow {
    const char* image;
    PanelPoint at;
    std::initializer_list<int32_t> positions;
    int32_t start;
};

const KnobRow kKnobRows[TcasPanel::kKnobs] = {
    {"Knobs\\Tcas2", {18, 20}, {1, 7}, 7},
    {"Knobs\\Tcas2", {18, 62}, {1, 7}, 7},
    {"Knobs\\Tcas2", {18, 98}, {1, 2, 3}, 2},
    {"Knobs\\Tcas1", {215, 62}, {0, 1, 2, 3, 4}, 0},
};

// The click areas beside knobs 1 to 3, relative to the knob's top-left corner, edges included.
struct KnobZone {
    int32_t knob;
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
    int32_t position;
    bool goesOn; // a hit does not end the search
};

constexpr KnobZone kKnobZones[] = {
    {0, -7, 8, -7, -3, 7, false},   {0, 20, 34, -7, -3, 1, false}, {1, -7, 8, -7, 3, 7, true},
    {1, 20, 34, -7, 3, 1, false},   {2, 37, 61, -3, 2, 1, false},  {2, 37, 61, 14, 16, 2, false},
    {2, 37, 61, 24, 30, 3, false},
};

// The zones are looked at only while the pointer's x relative to knob 1 lies in this range.
constexpr int32_t kZoneColumnLeft = -8;
constexpr int32_t kZoneColumnRight = 80;

// Leading blanks skipped, digits up to the first other character; no digits give 0.
int32_t DecimalValue(const char* text)
{
    while (*text == ' ') {
        ++text;
    }
    int32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
    }
    return value;
}
} // namespace

TcasPanel::TcasPanel()
    : CBasePanel(kTcasPanelSourceIdent, kTcasPanelHeaderIdent), squawkValue(0), digitCount(0), lastKey(kNoKey), squawkText{}, outputs(nullptr),
      inputs(nullptr)
{
}

bool TcasPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising Tcas Panel Items");
    const PanelDisplayDefinition display = {kDigits, path, 220, 18, x, y, scale};
    if (!window.Initialise(display)) {
        SetErrorText(window.GetErrorText());
        return false;
    }
    originX = x;
    originY = y;
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        SetErrorText("TcasPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    outputs = &record->a320Cockpit.TcasPanelOutputs;
    inputs = &record->a320Cockpit.TcasPanelInputs;
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        const KnobRow& row = kKnobRows[knob];
        if (!knobs[knob].Initialise(MakeKnobDefinition(path, row.image, GetOrigin(), row.at, scale, row.positions))) {
            SetErrorText(knobs[knob].GetErrorText());
            return false;
        }
    }
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        knobs[knob].SetPosition(kKnobRows[knob].start);
    }
    for (int32_t key = 0; key < kKeys; ++key) {
        const KeyRow& row = kKeyRows[key];
        const ControlDefinition definition = {key, path, row.image, originX, originY, row.at.x, row.at.y, 1, 1, scale};
        if (!keys[key].Initialise(definition)) {
            SetErrorText(keys[key].GetErrorText());
            return false;
        }
    }
    struct LightRow {
        LightClass* light;
        int32_t id;
        const char* image;
        PanelPoint at;
    };
    const LightRow lights[] = {
        {&sysLight, 11, "Lights\\AtcSys", {190, 14}},
        {&offLight, 12, "Lights\\AtcOff", {190, 14}},
        {&atcLight, 13, "Lights\\AtcLight", {185, 65}},
    };
    for (const LightRow& row : lights) {
        const ControlDefinition definition = {row.id, path, row.image, originX, originY, row.at.x, row.at.y, 0, 0, scale};
        if (!row.light->Initialise(definition)) {
            SetErrorText(row.light->GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

void TcasPanel::WriteKnob(int32_t knob)
{
    uint32_t* const words[kKnobs] = {&outputs->Knob1Position, &outputs->Knob2Position, &outputs->Knob3Position,
                                     &outputs->Knob4Position};
    *words[knob] = static_cast<uint32_t>(knobs[knob].GetPosition());
}

void TcasPanel::ResetToDefault()
{
    knobs[0].SetPosition(1);
    knobs[3].SetPosition(4);
    if (outputs != nullptr) {
        WriteKnob(0);
        WriteKnob(3);
    }
}

void TcasPanel::SetSquawk(int32_t code)
{
    squawkValue = code;
    digitCount = kDigits;
    SafeSprintf(squawkText, kDigits + 1, "%d", code);
}

void TcasPanel::HandleKnobZones(const CockpitMouseEvent* event)
{
    if (event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        return;
    }
    PanelPoint local[3];
    for (int32_t knob = 0; knob < 3; ++knob) {
        knobs[knob].GetLocalPointer(local[knob], event);
    }
    if (local[0].x < kZoneColumnLeft || local[0].x > kZoneColumnRight) {
        return;
    }
    for (const KnobZone& zone : kKnobZones) {
        const PanelPoint& at = local[zone.knob];
        if (at.x >= zone.left && at.x <= zone.right && at.y >= zone.top && at.y <= zone.bottom) {
            knobs[zone.knob].SetPosition(zone.position);
            WriteKnob(zone.knob);
            if (!zone.goesOn) {
                return;
            }
        }
    }
}

void TcasPanel::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (outputs == nullptr) {
        return;
    }
    if (inputs->TcasResetRequest != 0) {
        ResetToDefault();
    }
    for (int32_t knob = 0; knob < kKnobs; ++knob) {
        knobs[knob].HandleMouse(event);
        WriteKnob(knob);
    }
    HandleKnobZones(event);
    bool anyPressed = false;
    for (int32_t key = 0; key < kKeys; ++key) {
        keys[key].UpdateOnOff(event, false, false);
        const bool pressed = keys[key].GetState();
        anyPressed = anyPressed || pressed;
        EnterKey(key, pressed);
    }
    if (!anyPressed) {
        EnterKey(kNoKey, false);
    }
    const bool test = inputs->TcasLightTest != 0;
    sysLight.SetLight(inputs->SysLamp != 0, test);
    atcLight.SetLight(inputs->AtcLamp != 0, test);
    if (inputs->TransponderOn == 0) {
        EnterKey(kTransponderOff, false);
    }
    outputs->Squawk = static_cast<uint32_t>(squawkValue);
}

void TcasPanel::EnterKey(int32_t index, bool pressed)
{
    if (index == kNoKey || index == kTransponderOff) {
        lastKey = index;
        return;
    }
    if (!pressed || index == lastKey) {
        return;
    }
    if (index == kClearKey) {
        digitCount = 0;
        squawkValue = 0;
        memcpy(squawkText, kBlankWindow, sizeof(kBlankWindow));
    } else if (digitCount < kDigits) {
        squawkText[digitCount] = kKeyRows[index].digit;
        ++digitCount;
    }
    lastKey = index;
    squawkText[kDigits + 1] = '\0';
    squawkValue = DecimalValue(squawkText);
}

void TcasPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    for (CButtonClass& key : keys) {
        key.Draw(*dc);
    }
    for (KnobClass& knob : knobs) {
        knob.Draw(*dc);
    }
    const bool on = inputs != nullptr && inputs->TransponderOn != 0;
    if (on) {
        sysLight.Draw(*dc);
        window.SetDisplayPadded(squawkText, *dc);
    } else {
        offLight.Draw(*dc);
        window.SetDisplayPadded(kBlankWindow, *dc);
    }
    atcLight.Draw(*dc);
}
