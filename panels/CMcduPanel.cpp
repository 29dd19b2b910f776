#include "panels/CMcduPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ControlDefinition.h"

#include <cstring>

namespace {
const char* const kCMcduPanelSourceIdent = "%Z% McduPanel QX-P-0001-03-2017 McduPanel.cpp $Revision: 1.1 $";
const char* const kCMcduPanelHeaderIdent = "%Z% McduPanel QX-P-0001-03-2017 McduPanel.h $Revision: 1.1 $";

struct LampEntry {
    const char* imageSet;
    int32_t x;
    int32_t y;
};

// By id, in the lamp order: top-left, top-right, bottom-left, bottom-right.
constexpr LampEntry kLamps[CMcduPanel::kLampCount] = {
    {"Lights\\McduTopLeft", 15, 348},
    {"Lights\\McduTopRight", 288, 350},
    {"Lights\\McduBotLeft", 15, 388},
    {"Lights\\McduBotRight", 286, 381},
};
// The ids the lamps are initialised with, by lamp order.
constexpr int32_t kLampIds[CMcduPanel::kLampCount] = {0, 2, 1, 3};

const char* const kLampNames[CMcduPanel::kLampCount] = {"Top Left", "Top Right", "Bottom Left", "Bottom Right"};

// Entries 0 to 6, then entry 8; 7 and 9 are left as they are.
constexpr int32_t kDefaultRows[7] = {45, 76, 97, 119, 141, 163, 185};
constexpr int32_t kDefaultRowEntry8 = 203;
constexpr int32_t kMinimumHoldDown = 4;
constexpr int32_t kMaximumHoldDown = 100;
} // namespace

CMcduPanel::CMcduPanel()
    : CBasePanel(kCMcduPanelSourceIdent, kCMcduPanelHeaderIdent),
      rowOffsets{},
      rowTableSet(false),
      keysDisabled(false),
      slewSwap(true),
      side(0),
      keyRecord(nullptr),
      screenBlock(nullptr),
      screenCopy{},
      scratchPadHasText(false),
      scratchPad{},
      computerTextShown(false),
      entryUnderText{},
      messageShown(false),
      messageColour(0),
      typingArmed(false),
      clrState(kClrIdle),
      clrHoldCounter(0),
      turnCounter(0),
      clrWasPressed(false),
      charRemoved(false),
      holdDownCount(kDefaultHoldDown),
      ackCount(0),
      displayOn(true),
      displayToggleClicks(0),
      displayLeft(0),
      displayTop(0),
      displayRight(0),
      displayBottom(0),
      display(nullptr),
      displayInitialised(false),
      geometry{},
      titleYOffset(0),
      cellX{},
      cellY{},
      drawCounter(0),
      hideLargeRows(false),
      hideSmallRows(false),
      hideTitle(false),
      skipTakeOver(false),
      blankScreen(false),
      displayToggleEnabled(false),
      lskLogArmed(false)
{
    pageLog.SetValue(int32_t{0});
    pageLog.Accept();
}

CMcduPanel::~CMcduPanel() = default;

bool CMcduPanel::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr || side < 0 || side >= kMcduSides) {
        return false;
    }
    if (aircraftType >= 7 && aircraftType <= 9) {
        keyRecord = &record->cockpit.McduKeys[side];
        screenBlock = &record->cockpit.McduScreen[side];
        return true;
    }
    if (aircraftType >= 10 && aircraftType <= 13) {
        keyRecord = &record->a320Cockpit.McduKeysA320[side];
        screenBlock = &record->a320Cockpit.McduScreenCopy[side];
        return true;
    }
    return false;
}

bool CMcduPanel::Initialise(const char* folder, int32_t originY, int32_t originX, int32_t panelSide, double panelScale)
{
    SetScale(panelScale);
    SetErrorText("Initialising Mcdu Panel Items");
    // Only two sides have records: a third side's key record would lie on the fields that follow.
    if (panelSide < 0 || panelSide >= kMcduSides) {
        SetErrorText("CMcduPanel::Initialise --> Incorrect side");
        return false;
    }
    side = panelSide;
    clrState = kClrIdle;
    clrHoldCounter = 0;
    this->originX = originX;
    this->originY = originY;
    if (GetSharedRecord() == nullptr) {
        SetErrorText("CMcduPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    if (!CheckAircraftFit()) {
        SetErrorText("CMcduPanel::Initialise --> Incorrect aircraft fit");
        return false;
    }
    if (!InitialiseLights(folder) || !InitialiseLskButtons(folder) || !InitialisePageButtons(folder) ||
        !InitialiseAlphaButtons(folder) || !InitialiseClearButton(folder)) {
        return false;
    }
    scratchPadHasText = false;
    initialised = true;
    return true;
}

bool CMcduPanel::InitialiseKey(CButtonClass& key, int32_t id, const char* folder, const char* imageSet, int32_t x, int32_t y)
{
    const ControlDefinition definition = {id, folder, imageSet, originX, originY, x, y, 1, 1, scale};
    if (!key.Initialise(definition)) {
        SetErrorText(key.GetErrorText());
        return false;
    }
    return true;
}

bool CMcduPanel::InitialiseLights(const char* folder)
{
    for (int32_t lamp = 0; lamp < kLampCount; ++lamp) {
        const LampEntry& entry = kLamps[lamp];
        const ControlDefinition definition = {kLampIds[lamp], folder, entry.imageSet, originX, originY,
                                              entry.x, entry.y, 0, 0, scale};
        if (!lamps[lamp].Initialise(definition)) {
            SetErrorText(lamps[lamp].GetErrorText());
            return false;
        }
    }
    return true;
}

void CMcduPanel::UpdateLights()
{
    if (screenBlock == nullptr) {
        return;
    }
    const uint32_t left = screenBlock->LeftLampCode;
    const uint32_t right = screenBlock->RightLampCode;
    lampRequests[0].request.SetState(left == 1 || left == 3);
    lampRequests[1].request.SetState(right == 1 || right == 3);
    lampRequests[2].request.SetState(left == 2 || left == 3);
    lampRequests[3].request.SetState(right == 2 || right == 3);
    for (int32_t lamp = 0; lamp < kLampCount; ++lamp) {
        if (lampRequests[lamp].request.CheckRisingEdge(false)) {
            lampRequests[lamp].lampOn = true;
            log.Log("##MCDU PANEL %s Light Requested On", kLampNames[lamp]);
        }
    }
    for (int32_t lamp = 0; lamp < kLampCount; ++lamp) {
        if (lampRequests[lamp].request.IsFallingEdge()) {
            lampRequests[lamp].lampOn = false;
            log.Log("##MCDU PANEL %s Light Requested Off", kLampNames[lamp]);
        }
    }
    for (int32_t lamp = 0; lamp < kLampCount; ++lamp) {
        lamps[lamp].SetLight(lampRequests[lamp].lampOn, false);
    }
}

void CMcduPanel::SwitchLightsOff()
{
    for (McduLampRequest& lamp : lampRequests) {
        lamp.lampOn = false;
    }
    log.Log("##MCDU PANEL All lights Requested Off from CLR press");
}

void CMcduPanel::SetHoldDownTimer(int32_t count)
{
    if (count >= 0 && count <= kMaximumHoldDown) {
        holdDownCount = count < kMinimumHoldDown ? kMinimumHoldDown : count;
    }
}

void CMcduPanel::InitialisePanelTimer(double dt)
{
    if (dt >= 0.001) {
        holdDownCount = static_cast<int32_t>(2.0 / dt);
        log.Log("CMcduPanel::InitialisePanelTimer->Seting HoldDown Timer to %d based on %f DT", holdDownCount, dt);
    } else {
        holdDownCount = kMinimumHoldDown;
        log.Log("CMcduPanel::InitialisePanelTimer->Seting HoldDown Timer to default 4 frames");
    }
}

void CMcduPanel::SetDefaultRowPositions()
{
    memcpy(rowOffsets, kDefaultRows, sizeof(kDefaultRows));
    rowOffsets[8] = kDefaultRowEntry8;
    rowTableSet = true;
}

void CMcduPanel::SetRowPositions(const int32_t (&table)[10])
{
    memcpy(rowOffsets, table, sizeof(rowOffsets));
    rowTableSet = true;
}

void CMcduPanel::Update(const CockpitMouseEvent* event)
{
    ++turnCounter;
    if (event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        displayToggleClicks = 0;
    }
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (keyRecord == nullptr) {
        return;
    }
    UpdateMessageAck(false);
    UpdateLights();
    if (keysDisabled) {
        return;
    }
    if (CheckLskButtons(event)) {
        return;
    }
    LogLskKey(keyRecord->KeyCode);
    if (CheckPageButtons(event) || CheckAlphaButtons(event) || CheckClearButton(event)) {
        return;
    }
    NothingPressed(event);
}

void CMcduPanel::CheckDisplayToggle(const CockpitMouseEvent* event)
{
    if (!displayToggleEnabled || event == nullptr || MouseCode(*event) != kMouseLeftDown) {
        return;
    }
    PanelPoint pointer;
    screenPosition.GetPointer(pointer);
    const int32_t x = pointer.x - displayLeft;
    const int32_t y = pointer.y - displayTop;
    if (x >= 210 && x <= 225 && y >= 180 && y <= 195) {
        ++displayToggleClicks;
        if (displayToggleClicks == 1) {
            displayOn = !displayOn;
        }
    }
}

void CMcduPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    DrawLskButtons(dc);
    DrawPageButtons(dc);
    DrawAlphaButtons(dc);
    DrawClearButton(dc);
    for (LightClass& lamp : lamps) {
        lamp.Draw(*dc);
    }
    DrawScreen();
}
