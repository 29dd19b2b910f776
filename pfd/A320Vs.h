#pragma once
// The vertical speed scale at the right edge of the PFD: a grey scale with graduations, a needle
// pivoting from beyond the right edge, the speed in hundreds of ft/min at the needle's end and the
// bands of a TCAS resolution advisory. This is the A320-family scale (6000 ft/min, labelled);
// A330Vs changes the table, the limits and the graduations through the virtual operations.
#include "app/BaseDisplay.h"
#include "app/BaseDisplayItem.h"
#include "base/numerics/Table.h"
#include "base/record/DisplayBlocks.h"

#include <cstdint>
#include <optional>

class A320Vs : public BaseDisplayItem {
public:
    static constexpr double kFeetPerMinutePerMetrePerSecond = 196.848;
    static constexpr int32_t kMaxGraduations = 13;

    struct Graduation {
        int32_t value;     // ft/min
        const char* label; // null: a mark only
    };

    A320Vs();
    ~A320Vs() override;

    void SetUpPositions() override;
    virtual const char* GetTableIdent() const;
    virtual void CreateTable();
    // Percent of the half height for a magnitude in ft/min; 0 without a table.
    virtual double LookupPercent(double magnitude);
    virtual void DeleteTable();
    virtual void SetUpLimits();
    virtual void SetUpGraduations();
    virtual void DrawGraduations();

    void Draw(const PfdDataBlock* block);

    // The y of a vertical speed in ft/min: larger climb rates are higher.
    int32_t PositionOf(double feetPerMinute);
    bool HasTable() const { return VsTable.has_value(); }
    double GetScaleLimit() const { return ScaleLimit; }
    int32_t GetCentreY() const { return CentreY; }
    int32_t GetHalfHeight() const { return HalfHeight; }
    int32_t GetNeedleEnd() const { return NeedleEnd; }
    int32_t GetQuarter() const { return Quarter; }
    int32_t GetHalfWidth() const { return HalfWidth; }

protected:
    // The table over the class's constant break points; a derived class calls it from CreateTable.
    void MakeTable(const LfiArray* axis, const LfiArray* data);
    // Sets the graduation list and computes each y.
    void PlaceGraduations(const Graduation* list, int32_t count);

    double ScaleLimit = 6000.0;
    int32_t NeedleEnd = 0;
    int32_t MaskStart = 0;
    int32_t MarkFrom = 0;
    int32_t MarkTo = 0;

private:
    void DrawMasks();
    void DrawFailure();
    void DrawNeedle(int32_t y);
    void DrawBands();
    void DrawTcasLetters();
    void DrawDigits(int32_t y);

    std::optional<Table> VsTable;
    const Graduation* Graduations = nullptr;
    int32_t GraduationCount = 0;
    int32_t GraduationY[kMaxGraduations]{};
    int32_t HalfHeight = 0;
    int32_t CentreY = 0;
    int32_t HalfWidth = 0;
    int32_t Quarter = 0;
    plat::Rect UpperMask{};
    plat::Rect LowerMask{};
    plat::Rect SideMask{};
    plat::Point TcasPoint{};
    int32_t TcasSpacing = 0;
    int32_t DigitHeight = 0;
    // Read each frame.
    double Speed = 0.0;
    double ClampedSpeed = 0.0;
    uint32_t Status = 0;
    double Target = 0.0;
    bool AdvisoryActive = false;
    bool AdvisorySense = false;
};
