// The ADIRS panel's per-update step and its keypad.
#include "panels/CA320_AdiruPanel.h"

#include <cstring>

namespace {
constexpr int32_t kTwoLampIds = 6;   // ids 0 to 5: the ADR and IR buttons
constexpr int32_t kAdrIds = 3;       // ids 0 to 2: the ADR buttons, with an on/off output
constexpr int32_t kClearId = 17;
constexpr int32_t kEntSignalUpdates = 50;
constexpr int32_t kEntClearsAt = 15;
constexpr int32_t kClearHoldUpdates = 50;
constexpr int32_t kEntryCells = kAdiruTextSize;

enum EntryFormat : int32_t { kLatitudeFirst = 0, kLongitudeFirst = 1, kHeading = 2, kNoFormat = 3 };
} // namespace

void CA320_AdiruPanel::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    if (inputs->OffRequest != 0) {
        SetOffState();
    }
    CockpitMouseEvent copy = {};
    const CockpitMouseEvent* own = nullptr;
    if (event != nullptr) {
        copy = *event;
        own = &copy;
    }
    // The IR pushbuttons always stay in.
    for (int32_t position = 3; position < kTwoLampIds; ++position) {
        buttons[position].SetState(true);
    }
    bool keyWasIn = false;
    for (int32_t position = 0; position < kButtonCount; ++position) {
        UpdateButton(position, own, keyWasIn);
    }
    UpdateEntSignal();
    if (!keyWasIn) {
        lastKey = 0;
        clearHoldCount = 0;
    }
    for (int32_t id = 0; id < kKnobCount; ++id) {
        knobs[id].Update(own);
        outputs->KnobPosition[id] = static_cast<uint32_t>(knobs[id].GetPosition());
    }
    onBatLight.Update(inputs->OnBatLamp != 0, LampTest());
    const size_t length = strnlen(entryText, kDisplayCells);
    memcpy(outputs->KeypadEntry, entryText, length);
    memset(outputs->KeypadEntry + length, 0, sizeof(outputs->KeypadEntry) - length);
}

void CA320_AdiruPanel::UpdateButton(int32_t position, const CockpitMouseEvent* event, bool& keyWasIn)
{
    CButtonClass& button = buttons[position];
    const int32_t id = button.GetId();
    if (id < kTwoLampIds) {
        button.Update(event, Lamp(2 * position), Lamp(2 * position + 1), LampTest());
    } else {
        button.UpdateOnOff(event, Lamp(2 * id), LampTest());
        if (button.GetState()) {
            if (id == kClearId) {
                StepClearHold();
            } else if (id == kEntId) {
                entCount = kEntSignalUpdates;
            }
            KeyPressed(position);
            keyWasIn = true;
        }
    }
    if (id < kAdrIds) {
        QX_Remember& latch = adrLatches[id];
        latch.SetState(button.GetState());
        if (latch.IsRisingEdge()) {
            uint8_t& state = outputs->ButtonState[id];
            state = state == 0 ? 1 : 0;
        }
    } else {
        outputs->ButtonState[position] = button.GetState() ? 1 : 0;
    }
}

void CA320_AdiruPanel::UpdateEntSignal()
{
    if (entCount > 0) {
        outputs->EntSignal = 1;
    } else if (Lamp(2 * entPosition) == 0) {
        outputs->EntSignal = 0;
    }
    // Idle at -1 instead of counting down for ever.
    if (entCount < 0) {
        return;
    }
    --entCount;
    if (entCount == kEntClearsAt) {
        ClearEntry();
        entryShown = 0;
        clearHoldCount = 0;
    }
}

// Holding CLR through 51 updates erases the whole entry.
void CA320_AdiruPanel::StepClearHold()
{
    ++clearHoldCount;
    if (clearHoldCount > kClearHoldUpdates) {
        ClearEntry();
        entryShown = 0;
        clearHoldCount = 0;
    }
}

void CA320_AdiruPanel::KeyPressed(int32_t position)
{
    // A key acts once until an update without a key or another key.
    if (position == lastKey || position < 0 || position >= kButtonCount) {
        return;
    }
    lastKey = position;
    entryShown = 1;
    switch (buttons[position].GetId()) {
    case 6: AddDigit('1'); break;
    case 7: AddLetterOrDigit('N', '2'); break;
    case 8: AddDigit('3'); break;
    case 9: AddLetterOrDigit('W', '4'); break;
    case 10: AddLetterOrDigit('H', '5'); break;
    case 11: AddLetterOrDigit('E', '6'); break;
    case 12: AddDigit('7'); break;
    case 13: AddLetterOrDigit('S', '8'); break;
    case 14: AddDigit('9'); break;
    case 15: AddDigit('0'); break;
    case kClearId:
        --entryCursor;
        if (entryCursor < 1) {
            entryShown = 0;
            ClearEntry();
        }
        entryText[entryCursor] = ' ';
        break;
    default: // ENT, and the ADR and IR buttons
        break;
    }
}

void CA320_AdiruPanel::PutCharacter(char c)
{
    if (entryCursor < kEntryCells) {
        entryText[entryCursor] = c;
        ++entryCursor;
    }
}

void CA320_AdiruPanel::AddDigit(char c)
{
    const bool pointFirst = (entryFormat == kLatitudeFirst && (entryCursor == 5 || entryCursor == 13)) ||
                            (entryFormat == kLongitudeFirst && (entryCursor == 6 || entryCursor == 13));
    if (pointFirst) {
        PutCharacter('.');
    }
    PutCharacter(c);
}

void CA320_AdiruPanel::AddLetterOrDigit(char letter, char digit)
{
    switch (entryFormat) {
    case kLatitudeFirst:
        if (entryCursor == 7) {
            PutCharacter(letter);
        } else {
            AddDigit(digit);
        }
        break;
    case kLongitudeFirst:
        if (entryCursor == 8) {
            PutCharacter(letter);
        } else {
            AddDigit(digit);
        }
        break;
    case kHeading:
        AddDigit(digit);
        break;
    default:
        if (entryCursor != 0) {
            break;
        }
        PutCharacter(letter);
        if (letter == 'N' || letter == 'S') {
            entryFormat = kLatitudeFirst;
        } else if (letter == 'E' || letter == 'W') {
            entryFormat = kLongitudeFirst;
        } else if (letter == 'H') {
            entryFormat = kHeading;
        }
        break;
    }
}

void CA320_AdiruPanel::ClearEntry()
{
    memset(entryText, 0, sizeof(entryText));
    clearHoldCount = 0;
    entryCursor = 0;
    entryFormat = kNoFormat;
}
