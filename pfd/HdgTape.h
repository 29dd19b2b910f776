#pragma once
// The horizontal heading scale under the attitude indicator: 50 degrees across the tape around the
// current heading, two-digit labels every 10 degrees, the yellow heading reference, the green track
// diamond, the cyan selected-heading triangle and the magenta ILS course symbol, with digit
// readouts at the tape's ends for targets off the scale.
#include "pfd/PfdCrs.h"
#include "pfd/Tape.h"

#include <cstdint>

struct PfdDataBlock;

class HdgTape : public Tape {
public:
    enum class Where { OnScale, OffLeft, OffRight };
    struct Position {
        Where where = Where::OnScale;
        int32_t x = 0;
    };

    HdgTape();
    ~HdgTape() override;

    void SetUpPositions() override;
    void DrawLabel(int32_t x, int32_t y, double value) override;
    void Draw(const PfdDataBlock* block);

    // Where a heading lies on the tape at the current heading.
    Position HeadingToPosition(double heading) const;
    const PfdCrs& GetCourseSymbol() const { return Course; }
    double GetCurrentHeading() const { return CurrentHeading; }

private:
    void DrawSelectedHeading();
    void DrawCourse();
    void DrawTrackDiamond();
    void DrawHeadingReference();

    PfdCrs Course;
    double CurrentHeading = 0.0;
    double SelectedHeading = 0.0;
    double IlsCourse = 0.0;
    double Drift = 0.0;
    int32_t LabelHeight = 0; // of "99" in font 213
    int32_t TriangleLength = 0;
    int32_t TriangleHalfWidth = 0;
    int32_t TriangleY = 0;
    plat::Rect SideMasks[2];
    int32_t DiamondHalfSize = 0;
    int32_t DiamondY = 0;
    int32_t DigitsWidth = 0;  // of "888" in font 160
    int32_t DigitsHeight = 0;
};
