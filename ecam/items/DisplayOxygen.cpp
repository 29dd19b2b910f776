#include "ecam/items/DisplayOxygen.h"

#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "ecam/items/ItemParts.h"

namespace {
const char* const kRevisions[] = {
    "%Z% DisplayOxygen QX-P-0001-03 DisplayOxygen.cpp $Revision: 1.1 $",
    "%Z% DisplayOxygen QX-P-0001-03 DisplayOxygen.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DisplayOxygen", kRevisions);

constexpr SdTextStyle kLarge{1, 0, 0, 0};
constexpr SdTextStyle kSmall{0, 0, 0, 0};
} // namespace

DisplayOxygen::DisplayOxygen() : BaseDisplayItem(kRevisions[0], kRevisions[1]) { g_revisions.Register(); }

void DisplayOxygen::SetUpPositions()
{
    plat::Rect r;
    CalculateRectangle(r);
    PlacePart(Title, *this, 0, 0, 0, 0);
    Title.SetText("CKPT OXY", kLarge);
    PlacePart(Pressure, *this, 0, 0, 0, 35);
    Pressure.SetFormat(SdValueStyle{0, 0, 1, 0});
    PlacePart(Units, *this, 0, 0, 40, 42);
    Units.SetText("PSI", kSmall);
    PlacePart(Warning, *this, 0, 0, 0, 70);
    Warning.SetText("REGUL LO PR", kLarge);
}

void DisplayOxygen::Draw(const OxygenRecord& record, uint8_t smallFont, uint8_t cornerMark)
{
    if (Surface == nullptr) {
        return;
    }
    // A pressure below zero is no number.
    const auto psi = HostValue::NonNegative(static_cast<float>(record.Pressure * kPsiPerPascal));
    Pressure.SetCornerMark(cornerMark != 0);
    switch (record.Status) {
    case 0:
    case 4:
    case 5:
    case 6: Pressure.DrawWithCornerMark(psi, 0, false); break;
    // The flag only picks the font: the DOORS page passes its flash phase, which resizes the value.
    case 3: Pressure.DrawWithCornerMark(psi, 0, smallFont != 0); break;
    default: break;
    }
    Title.Draw(record.Status == 6 ? EcamAmber : EcamWhite);
    if (record.Status == 5) {
        Warning.Draw(EcamAmber);
    }
    Units.Draw(EcamCyan);
}
