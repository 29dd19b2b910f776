#pragma once
// The data screen: a text display of 20 lines of 24 characters under the centre panel. The lines
// live in the shared record (DataScreenText at 104226, with the page at 104706 and the sub-page at
// 104708), where the host and the flight-management computer write their pages (1 to 41); the
// unit draws them, steps page and sub-page on the three keys of its panel and writes page 0
// itself: a blank sub-page, the take-off data page, eight normal checklists, three data pages and
// two flight-phase lines.
//
// Each draw shows the lines first and handles the keys afterwards, so a page written by a draw
// shows on the next one. Line 19 is red and shown once: the draw empties it in the record. Every
// text goes through SafeSprintf into its 24-byte line, so a line holds at most 23 characters.
//
// The unit writes only the text block, the page and the sub-page. The checklists and the take-off
// data page are in CDataScreenDisplayCheckList.cpp, the data pages in CDataScreenDisplayPages.cpp.
#include "app/DataScreenHead.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/HostValue.h"
#include "base/record/DisplaySwitchingBlocks.h"
#include "base/record/EnvironmentBlock.h"
#include "ecam/pages/DisplayEcamLine.h"

#include <cstdint>

class CDataScreenDisplay : public DataScreenHead {
public:
    static constexpr int32_t kLineItems = 24;
    static constexpr int32_t kLineCount = EnvironmentBlock::kDataScreenLines;
    static constexpr int32_t kLineLength = EnvironmentBlock::kDataScreenLineSize;
    static constexpr int32_t kRedLine = kLineCount - 1;
    static constexpr int32_t kLastPage = 41;
    static constexpr int32_t kLastSubPage = 12;
    static constexpr int32_t kTakeOffSubPage = 1;
    static constexpr uint8_t kSubPageUp = 1;
    static constexpr uint8_t kSubPageDown = 255;
    static constexpr int kNameSize = 100;
    static constexpr int kSpeedCount = 6;
    // The bytes Initialise clears from DataScreenText on: the 20 lines, the page and the sub-page.
    static constexpr int kClearedBytes = kLineCount * kLineLength + 4;

    CDataScreenDisplay();
    ~CDataScreenDisplay() override;

    static void RegisterRevision();
    static void RegisterCheckListRevision();

    // 7 to 9: the A330 key block (75924), A320-family flag clear; 10 to 13: the A320-family block
    // (130540), flag set. Any other type changes nothing and gives false.
    bool SetAircraftType(int32_t type) override;
    void Initialise(const DisplayContext* context, int32_t aircraftType) override;
    void Draw() override;
    void SetParameter(const DataScreenFmc* fmc) override;

    // Every line " ", then line 0 the page number.
    void ClearText();
    // Lines 0 to 18 green, 19 red (and emptied in the record afterwards); other indexes nothing.
    void DrawLine(int32_t line, const char* text);
    void ShowPageZero();
    void ShowBlank();
    void ShowPhaseLines();
    void WritePhaseLine(int32_t line, const char* label, const char* name);
    void ShowBasicData();
    void ShowBasicData1();
    void ShowWind();

    // Sub-pages 1 to 9 of page 0.
    void ShowTakeOffData();
    void ShowBeforeStart();
    void ShowAfterStart();
    void ShowBeforeTakeoff();
    void ShowAfterTakeoff();
    void ShowDescent();
    void ShowApproach();
    void ShowLanding();
    void ShowAfterLanding();
    // The six speeds (V1, VR, V2 of FLAP 1+F, then of FLAP 2) by gross weight in tonnes.
    void SetTakeOffSpeeds(double tonnes);
    void SetTakeOffSpeedsA320(double tonnes);

    // Each fills the name buffer and returns it.
    const char* GetEcamPhaseName(int32_t phase);
    const char* GetFmgsPhaseName(uint32_t phase);
    // A third numbering that no page uses.
    const char* GetFlightPhaseName(int32_t phase);

    bool IsInitialised() const { return Initialised; }
    bool IsA320Family() const { return A320Family; }
    const DataScreenKeysBlock* GetKeyBlock() const { return KeyBlock; }
    const DataScreenFmc* GetParameter() const { return Fmc; }
    const DisplayEcamLine& GetLine(int32_t line) const { return Lines[line]; }
    int32_t GetTakeOffSpeed(int index) const { return TakeOffSpeeds[index]; }
    const char* GetErrorText() { return ErrorReport.GetErrorText(); }

    // One line of a checklist.
    struct CheckLine {
        int32_t line;
        const char* text;
    };

private:
    // The ranges of the angles the pages show, in degrees: pitch and latitude within a quarter
    // turn, roll and longitude within a half turn, headings and directions within a full turn
    // either way.
    static constexpr double kQuarterTurn = 90.0;
    static constexpr double kHalfTurn = 180.0;
    static constexpr double kFullTurn = 360.0;

    // A host value as a line's readout text.
    struct Readout {
        char Text[kLineLength];
    };
    // The value as "%*.*f" of the width and precision while it lies in [low, high] and a readout
    // can show it; "---" for any other (NaN, an infinity, an overflow), never digits made of one.
    static Readout ReadoutOf(double value, int width, int precision, double low = -HostValue::kReadoutLimit,
                             double high = HostValue::kReadoutLimit);
    // The line written with SafeSprintf at the line length.
    void WriteLine(int32_t line, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Line 0 the title, then each line's text.
    void WriteCheckList(const char* title, const CheckLine* lines, int count);
    void HandleKeys();
    void StepPage(int32_t step);
    // Page and sub-page, read signed.
    int32_t Page() const;
    int32_t SubPage() const;
    void SetSpeeds(const int32_t (&speeds)[kSpeedCount]);

    DisplayEcamLine Lines[kLineItems];
    QX_Remember NextPageLatch;
    QX_Remember PreviousPageLatch;
    QX_Remember SubPageLatch;
    GenericSimSharedMemory* SharedRecord = nullptr;
    bool Initialised = false;
    bool A320Family = false;
    const DataScreenKeysBlock* KeyBlock = nullptr;
    const DataScreenFmc* Fmc = nullptr;
    int32_t LineLength = kLineLength;
    int32_t TakeOffSpeeds[kSpeedCount] = {};
    char NameBuffer[kNameSize] = {};
};
