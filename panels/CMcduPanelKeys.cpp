// The keyboard half of the MCDU panel: key definitions, one turn's key search and the CLR key.
#include "panels/CMcduPanel.h"

#include <cstdio>
#include <cstring>

namespace {
struct KeyEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// By id: L1 to L6, R1 to R6, slew left, up, right, down.
constexpr KeyEntry kLskKeys[CMcduPanel::kLskCount] = {
    {"Buttons\\Lsk", 14, 68},        {"Buttons\\Lsk", 14, 91},      {"Buttons\\Lsk", 14, 112},
    {"Buttons\\Lsk", 14, 136},       {"Buttons\\Lsk", 14, 158},     {"Buttons\\Lsk", 14, 179},
    {"Buttons\\Lsk", 278, 70},       {"Buttons\\Lsk", 278, 91},     {"Buttons\\Lsk", 278, 115},
    {"Buttons\\Lsk", 278, 137},      {"Buttons\\Lsk", 278, 158},    {"Buttons\\Lsk", 278, 179},
    {"Buttons\\McduLeft", 47, 307},  {"Buttons\\McduUp", 87, 307},  {"Buttons\\McduRight", 47, 335},
    {"Buttons\\McduDown", 87, 335},
};
constexpr int32_t kLineSelectKeys = 12;
constexpr int32_t kSlewLeftId = 12;
constexpr int32_t kSlewUpId = 13;
constexpr int32_t kSlewRightId = 14;
constexpr int32_t kSlewDownId = 15;

struct PageKeyEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
    uint32_t code;
};

constexpr PageKeyEntry kPageKeys[CMcduPanel::kPageKeyCount] = {
    {"Buttons\\McduDir", 47, 223, McduPageKeyCode::Dir},
    {"Buttons\\McduProg", 87, 223, McduPageKeyCode::Prog},
    {"Buttons\\McduPerf", 130, 223, McduPageKeyCode::Perf},
    {"Buttons\\McduInit", 170, 223, McduPageKeyCode::Init},
    {"Buttons\\McduData", 210, 223, McduPageKeyCode::Data},
    {"Buttons\\McduFPlan", 47, 251, McduPageKeyCode::FPlan},
    {"Buttons\\McduRadNav", 87, 251, McduPageKeyCode::RadNav},
    {"Buttons\\McduFuel", 130, 251, McduPageKeyCode::FuelPred},
    {"Buttons\\McduSec", 170, 251, McduPageKeyCode::SecFPlan},
    {"Buttons\\McduBlank", 210, 251, McduPageKeyCode::None},
    {"Buttons\\McduMenu", 250, 251, McduPageKeyCode::McduMenu},
    {"Buttons\\McduAprt", 47, 279, McduPageKeyCode::Airport},
    {"Buttons\\McduBlank", 87, 279, McduPageKeyCode::None},
};

struct AlphaKeyEntry {
    char character;
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// The order of the list: A to Z, '-', '+', overfly, 1 to 9, '.', 0, '/'.
constexpr AlphaKeyEntry kAlphaKeys[CMcduPanel::kAlphaCount] = {
    {'A', "Buttons\\McduA", 130, 305}, {'B', "Buttons\\McduB", 161, 305}, {'C', "Buttons\\McduC", 192, 305},
    {'D', "Buttons\\McduD", 223, 305}, {'E', "Buttons\\McduE", 254, 305}, {'F', "Buttons\\McduF", 130, 334},
    {'G', "Buttons\\McduG", 161, 334}, {'H', "Buttons\\McduH", 192, 334}, {'I', "Buttons\\McduI", 223, 334},
    {'J', "Buttons\\McduJ", 254, 334}, {'K', "Buttons\\McduK", 130, 363}, {'L', "Buttons\\McduL", 161, 363},
    {'M', "Buttons\\McduM", 192, 363}, {'N', "Buttons\\McduN", 223, 363}, {'O', "Buttons\\McduO", 254, 363},
    {'P', "Buttons\\McduP", 130, 392}, {'Q', "Buttons\\McduQ", 161, 392}, {'R', "Buttons\\McduR", 192, 392},
    {'S', "Buttons\\McduS", 223, 392}, {'T', "Buttons\\McduT", 254, 392}, {'U', "Buttons\\McduU", 130, 421},
    {'V', "Buttons\\McduV", 161, 421}, {'W', "Buttons\\McduW", 192, 421}, {'X', "Buttons\\McduX", 223, 421},
    {'Y', "Buttons\\McduY", 254, 421}, {'Z', "Buttons\\McduZ", 130, 450}, {'-', "Buttons\\McduMinus", 161, 450},
    {'+', "Buttons\\McduPlus", 192, 450}, {';', "Buttons\\McduOvfy", 223, 450}, {'1', "Buttons\\Mcdu1", 37, 370},
    {'2', "Buttons\\Mcdu2", 67, 370},  {'3', "Buttons\\Mcdu3", 99, 370},  {'4', "Buttons\\Mcdu4", 37, 400},
    {'5', "Buttons\\Mcdu5", 67, 400},  {'6', "Buttons\\Mcdu6", 99, 400},  {'7', "Buttons\\Mcdu7", 37, 430},
    {'8', "Buttons\\Mcdu8", 67, 430},  {'9', "Buttons\\Mcdu9", 99, 430},  {'.', "Buttons\\McduPoint", 37, 460},
    {'0', "Buttons\\Mcdu0", 67, 460},  {'/', "Buttons\\McduSlash", 99, 460},
};

constexpr int32_t kClearId = -1;

const char* const kPageKeyLogs[] = {
    "Unknown key pressed\n", "DIR Key pressed\n",       "PROG Key pressed\n", "PERF Key pressed\n",
    "INIT Key pressed\n",    "F-PLAN Key pressed\n",    "S-PLAN Key pressed\n", "RADNAV Key pressed\n",
    "FUEL PRED Key pressed\n", "MENU Key pressed\n",   "ARPT Key pressed\n", "DATA Key pressed\n",
};
constexpr uint32_t kPageKeyLogCount = sizeof(kPageKeyLogs) / sizeof(kPageKeyLogs[0]);

const char* const kArrowLogs[4] = {"ARROW_UP pressed", "ARROW_DN pressed", "ARROW_L pressed", "ARROW_R pressed"};
} // namespace

bool CMcduPanel::InitialiseLskButtons(const char* folder)
{
    for (int32_t id = 0; id < kLskCount; ++id) {
        if (!InitialiseKey(lskKeys[id], id, folder, kLskKeys[id].imageSet, kLskKeys[id].x, kLskKeys[id].y)) {
            return false;
        }
    }
    return true;
}

bool CMcduPanel::InitialisePageButtons(const char* folder)
{
    for (int32_t id = 0; id < kPageKeyCount; ++id) {
        if (!InitialiseKey(pageKeys[id], id, folder, kPageKeys[id].imageSet, kPageKeys[id].x, kPageKeys[id].y)) {
            return false;
        }
    }
    return true;
}

bool CMcduPanel::InitialiseAlphaButtons(const char* folder)
{
    for (int32_t position = 0; position < kAlphaCount; ++position) {
        const AlphaKeyEntry& entry = kAlphaKeys[position];
        if (!InitialiseKey(alphaKeys[position], entry.character, folder, entry.imageSet, entry.x, entry.y)) {
            return false;
        }
    }
    return true;
}

bool CMcduPanel::InitialiseClearButton(const char* folder)
{
    clrHeld.SetState(false);
    clrHeld.Accept();
    return InitialiseKey(clearKey, kClearId, folder, "Buttons\\McduClr", 254, 450);
}

bool CMcduPanel::CheckLskButtons(const CockpitMouseEvent* event)
{
    int32_t pressedId = -1;
    // Left keys, then right keys, then arrows, each group searched up to its first pressed key.
    const int32_t groups[4] = {0, 6, 12, kLskCount};
    for (int32_t group = 0; group < 3 && pressedId < 0; ++group) {
        for (int32_t id = groups[group]; id < groups[group + 1]; ++id) {
            lskKeys[id].UpdateOnOff(event, false, false);
            if (lskKeys[id].GetState()) {
                pressedId = id;
                break;
            }
        }
    }
    if (pressedId < 0) {
        keyRecord->KeyCode = McduKeyCode::None;
    }
    lskLatch.SetState(pressedId >= 0);
    if (lskLatch.IsRisingEdge()) {
        SendLskKey(pressedId);
        return true;
    }
    return false;
}

void CMcduPanel::SendLskKey(int32_t id)
{
    // A message stays in the scratch pad but is never sent as the entry, also once it is drawn in
    // white (a colour code or a character the screen cannot draw); the entry waits under it.
    const bool message = ShowsMessage();
    if (message) {
        keyRecord->ScratchPad[0] = '\0';
    } else {
        CopyScratchPadToKeys();
    }
    uint32_t code = McduKeyCode::None;
    if (id >= 0 && id < kLineSelectKeys) {
        code = McduKeyCode::LskL1 + static_cast<uint32_t>(id);
    } else if (id == kSlewLeftId) {
        code = McduKeyCode::SlewLeft;
    } else if (id == kSlewRightId) {
        code = McduKeyCode::SlewRight;
    } else if (id == kSlewUpId) {
        code = slewSwap ? McduKeyCode::SlewDown : McduKeyCode::SlewUp;
    } else if (id == kSlewDownId) {
        code = slewSwap ? McduKeyCode::SlewUp : McduKeyCode::SlewDown;
    }
    keyRecord->KeyCode = code;
    LogLskKey(code);
    if (id >= 0 && id < kLineSelectKeys && !message) {
        ClearScratchPad();
    }
}

void CMcduPanel::LogLskKey(uint32_t code)
{
    if (code == McduKeyCode::None) {
        lskLogArmed = true;
        return;
    }
    char text[64];
    if (code >= McduKeyCode::LskL1 && code < McduKeyCode::LskR1) {
        snprintf(text, sizeof(text), "LSK_L%02u pressed", code);
    } else if (code >= McduKeyCode::LskR1 && code < McduKeyCode::SlewUp) {
        snprintf(text, sizeof(text), "LSK_R%02u pressed", code - McduKeyCode::LskR1 + 1);
    } else if (code >= McduKeyCode::SlewUp && code <= McduKeyCode::SlewRight) {
        snprintf(text, sizeof(text), "%s", kArrowLogs[code - McduKeyCode::SlewUp]);
    } else {
        snprintf(text, sizeof(text), "Uknown Lsk pressed");
    }
    if (!lskLogArmed) {
        return;
    }
    if (IsScratchPadEmpty()) {
        log.Log("%s", text);
    } else {
        log.Log("%s With scratch pad entry : %s", text, scratchPad);
    }
    lskLogArmed = false;
}

bool CMcduPanel::CheckPageButtons(const CockpitMouseEvent* event)
{
    int32_t pressed = -1;
    for (int32_t id = 0; id < kPageKeyCount; ++id) {
        pageKeys[id].UpdateOnOff(event, false, false);
        if (pageKeys[id].GetState()) {
            pressed = id;
            break;
        }
    }
    keyRecord->PageKeyCode = McduPageKeyCode::None;
    if (pressed < 0) {
        return false;
    }
    keyRecord->PageKeyCode = kPageKeys[pressed].code;
    LogPageKey(kPageKeys[pressed].code);
    return true;
}

void CMcduPanel::LogPageKey(uint32_t code)
{
    if (code == McduPageKeyCode::None) {
        return;
    }
    pageLog.SetValue(code);
    if (pageLog.HasChangedAndAccept()) {
        log.Log("%s", kPageKeyLogs[code < kPageKeyLogCount ? code : 0]);
    }
}

bool CMcduPanel::CheckAlphaButtons(const CockpitMouseEvent* event)
{
    for (int32_t position = 0; position < kAlphaCount; ++position) {
        alphaKeys[position].UpdateOnOff(event, false, false);
        if (!alphaKeys[position].GetState()) {
            continue;
        }
        // The overfly key only types into an empty entry; the search goes on past it.
        if (position == kOverflyPosition && GetEntry()[0] != '\0') {
            continue;
        }
        TypeCharacter(kAlphaKeys[position].character);
        return true;
    }
    return false;
}

// A key typed over a message or the "CLR" prompt takes it away and goes onto the entry under it.
void CMcduPanel::TypeCharacter(char c)
{
    if (typingArmed && ShowsComputerText()) {
        DismissComputerText();
    }
    AddScratchPadCharacter(c);
    scratchPadHasText = true;
    typingArmed = false;
}

bool CMcduPanel::CheckClearButton(const CockpitMouseEvent* event)
{
    bool upFailure = false;
    if ((event == nullptr || MouseCode(*event) != kMouseLeftDown) && clrWasPressed) {
        log.Log("----------------------- %d Clr Button is not pressed", turnCounter);
        upFailure = true;
    }
    clearKey.UpdateOnOff(event, false, false);
    if (!clearKey.GetState()) {
        if (clrWasPressed) {
            log.Log("----------------------- %d Clear Being Released %s", turnCounter, scratchPad);
            clrWasPressed = false;
        }
        return false;
    }
    log.Log("----------------------- %d Clear Being Pressed %s Cntr = %d", turnCounter, scratchPad, clrHoldCounter);
    // CLR on a message or on the "CLR" prompt clears it whole; the press then counts as a
    // character removed.
    const bool dismissing = clrState == kClrIdle && ShowsComputerText();
    messageShown = false;
    clrWasPressed = true;
    SwitchLightsOff();
    if (upFailure) {
        log.Log("------------------>>>>>> %d Mouse button Up faliure", turnCounter);
    }
    if (dismissing) {
        DismissComputerText();
        clrHoldCounter = 0;
        clrState = kClrHolding;
        charRemoved = true;
    } else {
        ClearKeyHeld();
    }
    clrHeld.SetState(true);
    if (clrHeld.IsRisingEdge()) {
        log.Log("    <<<<<  %d Clr Pressed This Frame %s", turnCounter, scratchPad);
        if (!charRemoved && IsScratchPadEmpty()) {
            log.Log("----------------------- %d Request a CLR cmd to MCDU ", turnCounter);
            SetClearRequest(true);
        } else {
            SendClearPressed();
        }
    }
    return true;
}

void CMcduPanel::ClearKeyHeld()
{
    switch (clrState) {
    case kClrIdle:
        clrHoldCounter = 0;
        clrState = kClrHolding;
        RemoveScratchPadCharacrter();
        CopyScratchPadToKeys();
        break;
    case kClrHolding:
        ++clrHoldCounter;
        if (clrHoldCounter > holdDownCount) {
            clrState = kClrClearAll;
        }
        break;
    default:
        clrHoldCounter = 0;
        ClearScratchPad();
        clrState = kClrIdle;
        break;
    }
}

void CMcduPanel::SetClearRequest(bool request)
{
    if (keyRecord->ClrPressed != 0 && !request) {
        log.Log("----------------------- %d Clear Cancel Ack from MCDU %s", turnCounter, scratchPad);
        keyRecord->ClrPressed = 0;
    }
    keyRecord->ClrRequest = request ? 1 : 0;
}

void CMcduPanel::SendClearPressed()
{
    keyRecord->ClrPressed = 1;
    keyRecord->ClrRequest = 0;
}

void CMcduPanel::NothingPressed(const CockpitMouseEvent* event)
{
    clrHeld.SetState(false);
    clrHeld.Accept();
    typingArmed = true;
    if (clrState != kClrIdle) {
        log.Log("----------------------- %d Nothing being Pressed %s", turnCounter, scratchPad);
    }
    clrState = kClrIdle;
    SetClearRequest(false);
    CheckDisplayToggle(event);
}

void CMcduPanel::SendKey(uint32_t code)
{
    if (keyRecord == nullptr) {
        return;
    }
    keyRecord->KeyCode = code;
    CopyScratchPadToKeys();
}

void CMcduPanel::SendPageKey(uint32_t code)
{
    if (keyRecord != nullptr) {
        keyRecord->PageKeyCode = code;
    }
}

void CMcduPanel::EnterCharacter(char c)
{
    if (keyRecord == nullptr) {
        return;
    }
    if (c == '&') {
        ClearKeyHeld();
        return;
    }
    TypeCharacter(c);
}

void CMcduPanel::DrawLskButtons(plat::Dc* dc)
{
    for (CButtonClass& key : lskKeys) {
        key.Draw(*dc);
    }
}

void CMcduPanel::DrawPageButtons(plat::Dc* dc)
{
    for (CButtonClass& key : pageKeys) {
        key.Draw(*dc);
    }
}

void CMcduPanel::DrawAlphaButtons(plat::Dc* dc)
{
    for (CButtonClass& key : alphaKeys) {
        key.Draw(*dc);
    }
}

void CMcduPanel::DrawClearButton(plat::Dc* dc)
{
    clearKey.Draw(*dc);
}
