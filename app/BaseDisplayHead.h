#pragma once
// The base of every glass display unit (E/WD, SD, ND, PFD, the standby instruments and the data
// screen): its rectangle in the cockpit picture and the surface it draws through, the power-up
// self test with its counter, the three fallback pictures the display manager draws instead of the
// unit's own (blank, self test, diagonal line), the screen position whose bit the unit takes from
// the per-display bit masks of the shared record, the A320-family layout flag, three getters of
// shared-record values and a few layout aids. Units own their pages and items as members.
//
// Screen positions: 0 captain PFD, 1 first officer PFD, 2 captain ND, 3 first officer ND, 4 upper
// ECAM (E/WD), 5 lower ECAM (SD).
#include "app/DisplayContext.h"
#include "base/text/QX_ErrorReport.h"
#include "platform/Dc.h"

#include <cstdint>

class BaseDisplay;
struct GenericSimSharedMemory;

class BaseDisplayHead {
public:
    static constexpr int kPartCount = 6;
    static constexpr int32_t kMaxSelfTestCount = 300;
    static constexpr int kSelfTestTextSize = 50;

    BaseDisplayHead();
    virtual ~BaseDisplayHead();
    BaseDisplayHead(const BaseDisplayHead&) = delete;
    BaseDisplayHead& operator=(const BaseDisplayHead&) = delete;

    static void RegisterRevision();

    // The three fallback pictures; each first fills ClearRect with black.
    virtual void DrawBlank();
    // "SELF TEST IN PROGRESS" and "(MAX 40 SEC)" centred on the two self-test points, green.
    virtual void DrawSelfTest();
    // One green line from 10 pixels inside the bottom-left corner to 10 inside the top-right.
    virtual void DrawDiagonal();

    void SetDisplayIndex(int32_t index) { DisplayIndex = index; }
    int32_t GetDisplayIndex() const { return DisplayIndex; }
    // Bit (1 << DisplayIndex) of the mask; false for an index outside 0..5.
    bool IsSelected(uint8_t mask) const;
    // Aircraft types 10 to 13 select the A320-family layout. The type must be set before the
    // unit's Initialise for the A320-family pages to be built.
    void SetAircraftType(int32_t type);
    int32_t GetAircraftType() const { return AircraftType; }
    bool IsA320Layout() const { return A320Layout; }

    // Called once per paint with the unit's power bit: the counter rises by one per unpowered
    // paint up to 300 and runs back down once power returns; the result (also kept for
    // IsSelfTestRunning) is true while powered and the counter is above the threshold.
    bool UpdateSelfTestCounter(bool powered, int32_t threshold);
    bool IsSelfTestRunning() const { return SelfTestRunning; }
    int32_t GetSelfTestCounter() const { return SelfTestCounter; }
    // The two self-test lines: the first centred on the area's centre, the second 30 pixels lower.
    void SetUpSelfTestPositions();

    // Shared-record values, 0 while no record is set.
    uint32_t GetFrameCount() const;
    uint8_t GetFlashPhase() const;
    uint8_t GetIdleFlashPhase() const;

    // Area left + trunc(Width x percent / 100), and the same for y.
    int32_t PercentToX(double percent) const;
    int32_t PercentToY(double percent) const;
    // MessagePoint = (PercentToX(85), PercentToY(95)).
    void SetMessagePosition();
    plat::Point GetMessagePosition() const { return MessagePoint; }

    // TickPeriod: seconds per tick of the high-resolution counter.
    void InitialiseTimer();
    double GetTickPeriod() const { return TickPeriod; }
    // Called by the units after storing DrawEnd; nothing here.
    void EndOfDraw() {}

    // Layout aids: a red grid of the step over the area (nothing for a step of 0 or less), the
    // area filled red, the area outlined red.
    void DrawGrid(int32_t step);
    void FillRed();
    void DrawRedOutline();
    void SetTestFlag(uint8_t flag) { TestFlag = flag; }

    // Suppression of one of the six parts a unit may draw its picture in; parts outside 0..5 are
    // never hidden.
    void SetPartHidden(int part, bool hidden);
    bool IsPartHidden(int part) const;

    const plat::Rect& GetArea() const { return Area; }
    const plat::Rect& GetClearRect() const { return ClearRect; }
    int32_t GetWidth() const { return Width; }
    int32_t GetHeight() const { return Height; }
    BaseDisplay* GetSurface() const { return Surface; }

    // The one record every unit reads through. Units store their context's pointer in their
    // Initialise; all are given the same record, so the last store wins harmlessly. The record
    // belongs to the shared-memory object: nothing here releases it; Reset forgets it (tests).
    static void SetSharedRecord(GenericSimSharedMemory* record) { SharedRecord = record; }
    static GenericSimSharedMemory* GetSharedRecord() { return SharedRecord; }
    static void ResetSharedRecord() { SharedRecord = nullptr; }

protected:
    // For the units' Initialise: surface, area, width and height; ClearRect = the area.
    void SetUpArea(BaseDisplay* surface, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The same from a context record, storing its shared-record pointer first.
    void TakeContext(const DisplayContext& context);
    void TakeContext(const SideDisplayContext& context);
    // ClearRect = the area grown by sides pixels left, top and right and by bottom pixels below.
    void GrowClearRect(int32_t sides, int32_t bottom);

    QX_ErrorReport ErrorReport;
    BaseDisplay* Surface = nullptr;
    uint8_t PartHidden[kPartCount] = {};
    bool SelfTestRunning = false;
    int32_t DisplayIndex = 0;
    uint8_t TestFlag = 0;
    plat::Rect Area;
    // Seconds; set by a unit for its own count-down timers; the base never reads it.
    double FramePeriod = 0.0;
    int32_t Width = 0;
    int32_t Height = 0;
    plat::Rect ClearRect;
    bool A320Layout = false;
    int32_t AircraftType = 0;
    double TickPeriod = 0.0;
    // High-resolution counter values the E/WD, ND and PFD take around their drawing.
    int64_t DrawStart = 0;
    int64_t DrawEnd = 0;
    plat::Point MessagePoint;
    int32_t SelfTestCounter = 0;
    char SelfTestText1[kSelfTestTextSize] = {};
    char SelfTestText2[kSelfTestTextSize] = {};
    plat::Point SelfTestPoint1;
    plat::Point SelfTestPoint2;

    static GenericSimSharedMemory* SharedRecord;

private:
    void ClearToBlack();
};
