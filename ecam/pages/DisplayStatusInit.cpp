#include "base/record/GenericSimSharedMemory.h"
#include "ecam/items/StandardSd.h"
#include "ecam/pages/DisplayStatus.h"
#include "ecam/pages/PagePlacement.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
int32_t Trunc(double value) { return plat::SaturateToInt(std::trunc(value)); }
int32_t Add(int32_t a, int32_t b) { return plat::SaturatingAdd(a, b); }
} // namespace

void DisplayStatus::Initialise(const DisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    RowOffset = 0;
    Title.SetPlacement(PagePlacement::Of(context, 100, 10, 50, 0));
    PlaceColumn(context);
    PlaceLines(context);
    PlaceArrow(context);
}

// The separator, the heading "INOP SYS" with its underline and the 16 rows below it.
void DisplayStatus::PlaceColumn(const DisplayContext& context)
{
    const double s = context.Scale;
    const int32_t x0 = Add(context.Left, Trunc(570.0 * s));
    const int32_t y0 = Add(context.Top, Trunc(100.0 * s));
    SystemLinePixels line;
    line.Scale = s;
    line.X1 = x0;
    line.Y1 = y0;
    line.X2 = x0;
    line.Y2 = Add(context.Top, Trunc(700.0 * s));
    line.Vertical = 1;
    line.Surface = context.Surface;
    Separator.Initialise(line);

    const int32_t h = Surface != nullptr ? Surface->GetTextHeight(kFont, "ABCDE12349") : 0;
    const int32_t w = Surface != nullptr ? Surface->GetTextWidth(kFont, "INOP SYS") : 0;
    Heading = plat::Point{Add(x0, Trunc(25.0 * s)), Add(y0, -Trunc(25.0 * s))};
    Underline = LineRecord{Heading.x, Add(Heading.y, h), Add(Heading.x, w), Add(Heading.y, h)};
    for (int i = 0; i < kRows; ++i) {
        Rows[i] = plat::Point{Add(x0, Trunc(10.0 * s)), Add(y0, plat::SaturateToInt32(static_cast<int64_t>(i + 1) * h))};
    }
}

// The 22 lines from 7 % down to the lower area's frame: at the 4 % pitch of the other ECAM lists
// the last two would lie under the frame, and its top edge would cut the cancelled cautions.
void DisplayStatus::PlaceLines(const DisplayContext& context)
{
    constexpr double kFirstTop = 7.0;
    constexpr double kLineHeight = 3.5;
    constexpr double kPitch = (StandardSd::kTopPercent - kLineHeight - kFirstTop) / (kLineItems - 1);
    for (int k = 0; k < kLineItems; ++k) {
        Lines[k].SetMaxChars(kLineChars);
        Lines[k].SetPlacement(PagePlacement::Of(context, 65, kLineHeight, 2, kFirstTop + kPitch * k));
    }
}

// The arrow below the column, its stem up from the separator's foot, and the thick pen.
void DisplayStatus::PlaceArrow(const DisplayContext& context)
{
    Arrow.SetPlacement(PagePlacement::Of(context, 3, 3, 71.25 - 3.0 / 2.0, 85));
    plat::Point leftCentre;
    Arrow.GetLeftCentre(leftCentre);
    int32_t ends[4];
    Separator.GetEndPoints(ends);
    Stem = LineRecord{ends[0], leftCentre.y, ends[0], Add(leftCentre.y, -kStemLength)};
    PenWidth = Trunc(15.0 * context.Scale);
}
