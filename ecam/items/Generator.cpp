#include "ecam/items/Generator.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% Generator QX-P-0001-03-1102 Generator.cpp $Revision: 1.1 $",
    "%Z% Generator QX-P-0001-03-1102 Generator.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("Generator", kRevisions);

constexpr int32_t kDigitFont = 213;
// Distance of the digit from the title point, for a full-size display.
constexpr int32_t kDigitOffset = 25;
} // namespace

Generator::Generator() : SystemBox(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void Generator::Initialise(const char* title) { InitialiseWithFont(title, Font); }

void Generator::InitialiseWithFont(const char* title, int32_t font)
{
    SystemBoxSetUp setUp;
    setUp.Font = font;
    setUp.ValueColumn = 25.0;
    setUp.UnitColumn = 65.0;
    setUp.Title = title;
    setUp.Layout = 2;
    setUp.UnitColour = EcamCyan;
    setUp.Units[0] = "%";
    setUp.Units[1] = "V";
    setUp.Units[2] = "Hz";
    SystemBox::Initialise(setUp);
}

void Generator::Draw(const GeneratorValues& values)
{
    SystemBoxValues rows;
    for (int r = 0; r < 3; ++r) {
        rows.Rows[r] = values.Rows[r];
    }
    DrawValuesWithTitleColour(values.TitleColour, values.FrameColour, rows);
}

void Generator::DrawOff() { DrawTitleAndText("OFF", EcamAmber); }

void Generator::DrawOffNumbered(bool ok, int32_t number)
{
    DrawTitleAndText("OFF", EcamWhite);
    DrawTitleLarge(EcamAmber);
    if (Surface == nullptr || (number != 0 && number != 1)) {
        return;
    }
    Surface->DrawTextAt(TitlePoint.x + ScaleValue(kDigitOffset), TitlePoint.y, number == 0 ? "1" : "2", EcamBlack,
                        ok ? EcamWhite : EcamAmber, kDigitFont);
}
