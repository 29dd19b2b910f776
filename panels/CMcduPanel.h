#pragma once
// One MCDU of the pedestal: twelve line-select keys, four slew arrows, thirteen page keys, forty-one
// character keys, the CLR key and four annunciator lamps. Clicks become the key record of the
// panel's side (key code, page-key code, scratch pad and the two CLR flags); the lamps follow the
// lamp codes of the screen block the panel reads; a message the flight-management side leaves in
// that block replaces the scratch pad and is acknowledged for five turns.
//
// A turn is one Update. Line-select and arrow keys send their code on the first turn of a press
// and 0 on the first turn none is held; page keys hold their code while held; a held character
// key types once (typing is armed again only by a turn without a key). CLR removes the last
// character at once and, held past the hold-down count, the whole scratch pad.
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/record/McduRecords.h"
#include "panels/CBasePanel.h"
#include "panels/CButtonClass.h"
#include "panels/CScreenPosition.h"
#include "panels/CockpitMouseEvent.h"
#include "panels/LightClass.h"

#include <cstdint>

namespace plat {
class Dc;
}

// A lamp's request latch and whether the lamp is lit.
class BaseDisplay;
struct DisplayContext;

struct McduLampRequest {
    QX_Remember request;
    bool lampOn = false;
};

class CMcduPanel : public CBasePanel {
public:
    static constexpr int32_t kLskCount = 16;  // L1 to L6, R1 to R6, then the four arrows
    static constexpr int32_t kPageKeyCount = 13;
    static constexpr int32_t kAlphaCount = 41;
    static constexpr int32_t kLampCount = 4;  // top-left, top-right, bottom-left, bottom-right
    static constexpr int32_t kScratchPadLength = 25;
    static constexpr int32_t kOverflyPosition = 28;
    static constexpr int32_t kDefaultHoldDown = 22;
    // CLR states.
    static constexpr int32_t kClrIdle = 0;
    static constexpr int32_t kClrHolding = 2;
    static constexpr int32_t kClrClearAll = 3;

    CMcduPanel();
    ~CMcduPanel() override;

    bool Initialise(const char* folder, int32_t originY, int32_t originX, int32_t side, double panelScale);
    bool Initialise(const char* folder, int32_t originY, int32_t originX, int32_t side)
    {
        return Initialise(folder, originY, originX, side, 1.0);
    }
    bool CheckAircraftFit() override;
    void RefreshFromSharedMemory() override {}

    void Update(const CockpitMouseEvent* event);
    void Draw(plat::Dc* dc);
    // Unless locked: the screen block into the panel's copies, then the message take-over.
    void CopyScreen();
    void CopyScreensFromSharedMemory() { CopyScreen(); }

    void SetHoldDownTimer(int32_t count);
    void InitialisePanelTimer(double dt);
    void SetDefaultRowPositions();
    void SetRowPositions(const int32_t (&table)[10]);
    void EnableDisplayToggle() { displayToggleEnabled = true; }
    void DisableKeys() { keysDisabled = true; }
    void SetNormalSlewDirection() { slewSwap = false; }

    // Entry points for a host driving the panel without the mouse.
    void SendKey(uint32_t code);
    void SendPageKey(uint32_t code);
    void EnterCharacter(char c);

    // Lamps.
    void UpdateLights();
    void SwitchLightsOff();

    // Scratch pad and messages.
    void AddScratchPadCharacter(char c);
    void RemoveScratchPadCharacrter();
    void ClearScratchPad();
    bool IsScratchPadEmpty() const { return scratchPad[0] == '\0'; }
    // A message or the "CLR" prompt from the computer: never part of the pilot's entry, which
    // waits under it and comes back when it goes.
    bool ShowsComputerText() const { return computerTextShown; }
    // The pilot's entry: the scratch pad, or what the computer's text covers.
    const char* GetEntry() const { return computerTextShown ? entryUnderText : scratchPad; }
    // The computer's text is a message (not the "CLR" prompt), whatever colour it is drawn in.
    bool ShowsMessage() const;
    void TakeScratchPadMessage();
    void AcknowledgeMessage();
    void UpdateMessageAck(bool newMessage);
    void RecoverScratchPad();

    const char* GetScratchPad() const { return scratchPad; }
    bool IsMessageShown() const { return messageShown; }
    bool IsDisplayOn() const { return displayOn; }
    int32_t GetHoldDownCount() const { return holdDownCount; }
    int32_t GetSide() const { return side; }
    bool IsLampOn(int32_t lamp) const { return lamp >= 0 && lamp < kLampCount && lampRequests[lamp].lampOn; }
    const CButtonClass& GetLskKey(int32_t id) const { return lskKeys[id]; }
    const CButtonClass& GetPageKey(int32_t id) const { return pageKeys[id]; }
    const CButtonClass& GetAlphaKey(int32_t position) const { return alphaKeys[position]; }
    const CButtonClass& GetClearKey() const { return clearKey; }
    const LightClass& GetLamp(int32_t lamp) const { return lamps[lamp]; }
    const McduKeyRecord* GetKeyRecord() const { return keyRecord; }
    const McduScreenBlock* GetScreenBlock() const { return screenBlock; }
    // The screen: geometry from the context's rectangle, its surface kept for drawing.
    void InitialiseDisplay(const DisplayContext& context);
    void SetUpCharacterPositions();
    // Forwards to the surface's CreateFonts; false before InitialiseDisplay.
    bool CreateFonts(const int32_t (&sizes)[7]);
    bool IsDisplayInitialised() const { return displayInitialised; }
    void DrawScreen();
    void DrawTitle();
    void DrawLargeLines();
    void DrawSmallLines();
    bool DrawScratchPad(bool shownAsMessage);
    void DrawScrollArrows();
    void DrawAttributedCharacter(char c, int32_t x, int32_t y, bool large, uint8_t colourCode);
    void DrawCharacter(int32_t x, int32_t y, char c, uint32_t colour, bool large);
    void DrawBox(int32_t x, int32_t y, uint32_t colour);
    void DrawBracket(int32_t x, int32_t y, bool closing);
    int32_t GetCharacterX(int32_t row, int32_t column) const;
    int32_t GetCharacterY(int32_t row, int32_t column, bool large) const;
    int32_t GetLabelY(int32_t row, int32_t column) const;
    // Nothing in the program calls these: a layout check, a progress line, two test screens.
    void DrawLayoutGrid();
    void DrawPageUpdateMessage();
    void WriteLargeTestPattern();
    void WriteSmallTestPattern();

    struct Geometry {
        int32_t width;  // usable width W
        int32_t height; // H
        int32_t topMargin;
        int32_t rowPitch;
        int32_t columnWidth;
        int32_t largeHeight;
        int32_t smallHeight;
        int32_t heightDifference;
        int32_t boxSize;
        int32_t scratchPadY;
    };
    const Geometry& GetGeometry() const { return geometry; }

private:
    bool InitialiseLights(const char* folder);
    bool InitialiseLskButtons(const char* folder);
    bool InitialisePageButtons(const char* folder);
    bool InitialiseAlphaButtons(const char* folder);
    bool InitialiseClearButton(const char* folder);
    bool InitialiseKey(CButtonClass& key, int32_t id, const char* folder, const char* imageSet, int32_t x, int32_t y);

    bool CheckLskButtons(const CockpitMouseEvent* event);
    void SendLskKey(int32_t id);
    void LogLskKey(uint32_t code);
    bool CheckPageButtons(const CockpitMouseEvent* event);
    void LogPageKey(uint32_t code);
    bool CheckAlphaButtons(const CockpitMouseEvent* event);
    bool CheckClearButton(const CockpitMouseEvent* event);
    void ClearKeyHeld();
    void SetClearRequest(bool request);
    void SendClearPressed();
    void TypeCharacter(char c);
    void DismissComputerText();
    void RestoreEntry();
    void NothingPressed(const CockpitMouseEvent* event);
    void CheckDisplayToggle(const CockpitMouseEvent* event);
    void DrawLskButtons(plat::Dc* dc);
    void DrawPageButtons(plat::Dc* dc);
    void DrawAlphaButtons(plat::Dc* dc);
    void DrawClearButton(plat::Dc* dc);
    // Draw false: copy the block's part into the panel's copy; true: draw it.
    void ProcessLargeLines(bool draw);
    void ProcessSmallLines(bool draw);
    void CopyScratchPadToKeys();

    int32_t rowOffsets[10];
    bool rowTableSet;
    bool keysDisabled;
    bool slewSwap;
    int32_t side;
    CButtonClass lskKeys[kLskCount];
    CButtonClass pageKeys[kPageKeyCount];
    CButtonClass alphaKeys[kAlphaCount];
    CButtonClass clearKey;
    LightClass lamps[kLampCount]; // top-left, top-right, bottom-left, bottom-right
    QX_Remember lskLatch;
    McduKeyRecord* keyRecord;
    McduScreenBlock* screenBlock; // the block the panel reads
    McduScreenBlock screenCopy; // +8 to +699 copied by CopyScreen; +0 to +7 stay zero
    bool scratchPadHasText;
    char scratchPad[kScratchPadLength + 2];
    bool computerTextShown;
    char entryUnderText[kScratchPadLength + 2];
    bool messageShown;
    uint32_t messageColour;
    bool typingArmed;
    int32_t clrState;
    int32_t clrHoldCounter;
    int32_t turnCounter;
    bool clrWasPressed;
    bool charRemoved;
    int32_t holdDownCount;
    int32_t ackCount;
    bool displayOn;
    int32_t displayToggleClicks;
    CScreenPosition screenPosition;
    int32_t displayLeft;
    int32_t displayTop;
    int32_t displayRight;
    int32_t displayBottom;
    BaseDisplay* display;
    bool displayInitialised;
    Geometry geometry;
    int32_t titleYOffset;
    int32_t cellX[kMcduRows][kMcduColumns];
    int32_t cellY[kMcduRows][kMcduColumns];
    int32_t drawCounter;
    // Screen switches nothing sets: hide large rows (and title), hide small rows (and the message
    // take-over while drawing), hide the title, skip the take-over while drawing, draw no character.
    bool hideLargeRows;
    bool hideSmallRows;
    bool hideTitle;
    bool skipTakeOver;
    bool blankScreen;
    QX_Remember pageLog;
    LogFileClass log;
    QX_Remember clrHeld;
    McduLampRequest lampRequests[kLampCount];
    bool displayToggleEnabled;
    bool lskLogArmed;
};
