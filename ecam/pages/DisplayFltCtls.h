#pragma once
// The flight-controls page of the system display in both its forms on one object: page 17 draws
// the A330 form (three PRIM and two SEC computers, twelve spoilers, two ailerons a wing), page 27
// the A320 form (two ELAC and three SEC computers, ten numbered spoilers, one aileron a wing, ok
// flags, indication states and scale colours). Both forms share the items placed once by
// Initialise and differ only in the spoiler row, the computer boxes, the wing lines and the
// page-data fields they read (the FltCtls view of the page-data block, read in place).
//
// The A320 form switches the scale marks (left aileron and left elevator on, the right ones off)
// and sets the aileron neutral marks on every frame, and nothing resets them: a page 17 drawn
// after page 27 shows the elevator indexes on the sides the A320 form left them. Only Initialise
// switches the left elevator's marks off.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "app/SdTitle.h"
#include "base/record/SdPageData.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/FltCtlsRudder.h"
#include "ecam/items/FltCtlsSysId.h"
#include "ecam/items/SdFccBox.h"
#include "ecam/items/SdOutLine.h"
#include "ecam/items/SdSurfaceLine.h"
#include "ecam/items/SdSurfaceRecord.h"
#include "ecam/items/SdText.h"
#include "ecam/items/Spoilers.h"

#include <cstdint>

struct GenericSimSharedMemory;

class DisplayFltCtls {
public:
    // The hydraulic-system letter boxes, in the order they are placed.
    enum LetterBox : int {
        SpeedBrakeLetters,
        PitchTrimLetters,
        RudderLetters,
        A330LeftAileron1,
        A330LeftAileron2,
        A330RightAileron2,
        A330RightAileron1,
        A330LeftElevator,
        A330RightElevator,
        A320LeftAileron,
        A320RightAileron,
        A320LeftElevator,
        A320RightElevator,
        kLetterBoxes,
    };
    enum Scale : int { LeftAileron, RightAileron, LeftElevator, RightElevator, kScales };
    enum Legend : int { LeftAil, RightAil, LeftElev, RightElev, SpeedBrake, PitchTrim, kLegends };
    // The label points sit above the four "AIL"/"ELEV" legends, in the same order.
    static constexpr int kLabelPoints = 4;
    enum Computer : int { Prim1, Prim2, Prim3, A330Sec1, A330Sec2, Elac1, Elac2, A320Sec1, A320Sec2, A320Sec3, kComputers };
    static constexpr int kAnchors = 8;
    enum WingLine : int { LowerLeft, LowerRight, UpperLeft, UpperRight, kWingLines };
    static constexpr int kA330Spoilers = 12;
    static constexpr int kA320Spoilers = 10;
    // Spoiler states of the rows: deflected, retracted, failed.
    static constexpr uint32_t kSpoilerDeflected = 0;
    static constexpr uint32_t kSpoilerRetracted = 1;
    static constexpr uint32_t kSpoilerFailed = 2;
    static constexpr int32_t kNotAvailableState = 1;
    static constexpr double kAileronNeutral = -0.08;

    DisplayFltCtls();
    ~DisplayFltCtls();
    DisplayFltCtls(const DisplayFltCtls&) = delete;
    DisplayFltCtls& operator=(const DisplayFltCtls&) = delete;

    // The page's idents, then one item of each class.
    void RegisterRevision();
    // Surface and pointers from the context, then every placement and derived point.
    void Initialise(const DisplayContext& context);
    // Page 17; nothing before Initialise.
    void UpdatePrimSec();
    // Page 27; nothing before Initialise.
    void UpdateElacSec();

    // 2 when not available, else 0 when deflected and 1 when retracted.
    static uint32_t SpoilerState(const SdFltCtlsSpoiler& spoiler);

    const SdPageDataBlock* GetPageData() const { return PageData; }
    const SdSurfaceLine& GetScale(Scale s) const { return Scales[s]; }
    const FltCtlsSysId& GetLetterBox(LetterBox b) const { return Letters[b]; }
    const SdText& GetLegend(Legend l) const { return Legends[l]; }
    plat::Point GetLabelPoint(int k) const { return LabelPoints[k >= 0 && k < kLabelPoints ? k : 0]; }
    const SdFccBox& GetComputer(Computer c) const { return Computers[c]; }
    const DisplaySdValue& GetPitchTrimValue() const { return PitchTrimValue; }
    plat::Point GetPitchTrimDirectionPoint() const { return DirectionPoint; }
    const FltCtlsRudder& GetRudder() const { return Rudder; }
    const SdOutLine& GetTail() const { return Tail; }
    const Spoilers& GetA330Spoilers() const { return A330SpoilerRow; }
    const Spoilers& GetA320Spoilers() const { return A320SpoilerRow; }
    const SdText& GetAnchor(int k) const { return Anchors[k >= 0 && k < kAnchors ? k : 0]; }
    int32_t GetTickLength() const { return TickLength; }
    const LineRecord& GetA330WingLine(WingLine w) const { return A330Wing[w]; }
    const LineRecord& GetA320WingLine(WingLine w) const { return A320Wing[w]; }

private:
    void PlaceTitle(const DisplayContext& context);
    void PlaceA330Spoilers(const DisplayContext& context);
    void PlaceScales(const DisplayContext& context);
    void PlaceLetterBoxes(const DisplayContext& context, int first, int last);
    void PlaceWingLines(const DisplayContext& context);
    void PlaceLegends(const DisplayContext& context);
    void PlaceComputers(const DisplayContext& context, int first, int last);
    void PlacePitchTrimValue(const DisplayContext& context);
    void PlaceTailAndRudder(const DisplayContext& context);
    void PlaceA320Spoilers(const DisplayContext& context);

    void DrawSpoilers(Spoilers& row, int count);
    void DrawThreeLetters(LetterBox box, const uint8_t (&letters)[3]);
    // The speed-brake and pitch-trim letters.
    void DrawSharedLetters();
    void DrawWingLines(const LineRecord (&lines)[kWingLines]);
    void DrawLegends();
    void DrawComputer(Computer c, const char* name, char digit, int flag);
    void DrawPitchTrim();
    void DrawRudder();
    static SdSurfaceRecord SurfaceRecord(const SdFltCtlsSurface& surface, bool negated);

    BaseDisplay* Surface = nullptr;
    GenericSimSharedMemory* SharedRecord = nullptr;
    const SdPageDataBlock* PageData = nullptr;
    SdTitle Title;
    Spoilers A330SpoilerRow;
    SdSurfaceLine Scales[kScales];
    FltCtlsSysId Letters[kLetterBoxes];
    SdText Legends[kLegends];
    plat::Point LabelPoints[kLabelPoints];
    SdFccBox Computers[kComputers];
    DisplaySdValue PitchTrimValue;
    plat::Point DirectionPoint;
    int32_t DirectionDrop = 0;
    SdOutLine Tail;
    FltCtlsRudder Rudder;
    Spoilers A320SpoilerRow;
    SdText Anchors[kAnchors];
    int32_t TickLength = 0;
    LineRecord A330Wing[kWingLines];
    LineRecord A320Wing[kWingLines];
};
