/*
 * Draws the engine block for two engines from one data block per call, in a layout picked by the
 * engine type. Initialise places the gauges of all the layouts once, so Update only chooses which
 * ones to draw and a change of type needs no new placement. The static Make functions turn the
 * block into gauge records, which the Draw helpers hand to the items. Arrays of four hold two
 * pairs, selected by a first index of 0 or 2. A completed Update ends with the IDLE or ALPHA FLOOR
 * step, whose flash deadline carries over from frame to frame.
 */
#include "ecam/a320/A320EngDisplay.h"

#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"
#include "ecam/items/EngineItemText.h"
#include "ecam/pages/PagePlacement.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% A320EngDisplay QX-P-0001-03-9103 A320EngDisplay.cpp $Revision: 1.3 $",
    "%Z% A320EngDisplay QX-P-0001-03-9103 A320EngDisplay.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("A320EngDisplay", kRevisions);

struct Place {
    double Width;
    double Height;
    // Left edges by engine index: a width of 20 at 2 and 38 gives the centres 2 + 10 = 12 and 38 +
    // 10 = 48.
    double X[2];
    double Y;
};
// E/WD percent; the engine items sit on the engine centres x 12 and 48.
constexpr Place kN1Alternate = {20, 20, {2, 38}, 5};
constexpr Place kN1Normal = {20, 20, {2, 38}, 40};
// Not tied to an engine, so both entries are equal: 100 wide from -20 puts the centre at 30,
// midway between the engines.
constexpr Place kCentre = {100, 100, {-20, -20}, 0};
constexpr Place kEgtSetA = {20, 20, {2, 38}, 28};
constexpr Place kEgtSetB = {20, 20, {2, 38}, 22};
// The set letters do not pair up across gauge kinds: N2 set A is drawn with EGT set B in layout
// EprA, and N2 set B with EGT set A in the N1 layout.
constexpr Place kN2SetA = {10, 10, {7, 43}, 62};
constexpr Place kN2SetB = {10, 10, {7, 43}, 50};
constexpr Place kFuelFlow = {10, 10, {7, 43}, 60};
constexpr Place kEpr = {20, 20, {2, 38}, 2};
// Layout B's labelled N2 readouts sit where layout A has its N2 readouts, under each engine's N1
// gauge: the A330 block's outer places (x 3 and 87 at 48 %) lie in engine 1's N1 gauge and in the
// flap/slat indicator on this screen.
constexpr Place kLabelledN2 = kN2SetA;

// Page units of the anchors.
constexpr int32_t kIdleBelowTop = 40;
constexpr int32_t kAlphaFloorAboveIdle = 15;
// The IDLE rule: N1 below the threshold + 1 and fuel flow above this on both engines.
constexpr float kIdleFuelFlow = 10.0f;
// IdleCondition adds 1 to the thresholds, so IDLE needs N1 below 24 in the N1 layout and below 23
// in layout EprB.
constexpr float kN1LayoutThreshold = 23.0f;
constexpr float kEprBThreshold = 22.0f;
constexpr uint32_t kEprAType = 4;
constexpr uint32_t kN1LayoutType = 5;
constexpr uint32_t kEprBType = EwdCenter::kLabelledN2Mode;
} // namespace

A320EngDisplay::A320EngDisplay()
{
    // The first pair takes the alternate form for the N1 layout, the second the normal form for
    // both EPR layouts. DrawN1Gauges relies on this split through its first index.
    for (int e = 0; e < 2; ++e) {
        N1[e].SetVisibleAlternate();
        N1[2 + e].SetVisible();
    }
    for (EgtDial& dial : Egt) {
        dial.SetA320Scale();
    }
}

A320EngDisplay::~A320EngDisplay() = default;

A320EngDisplay::Layout A320EngDisplay::LayoutOf(uint32_t engineType)
{
    if (engineType == kN1LayoutType) {
        return Layout::N1;
    }
    return engineType == kEprBType ? Layout::EprB : Layout::EprA;
}

void A320EngDisplay::RegisterRevision()
{
    g_revisions.Register();
    // One object stands for its class here, so the second sets, the other engine's items and
    // AnchorCentre need no call of their own.
    Centre.RegisterRevision();
    N1[0].RegisterRevision();
    Egt[0].RegisterRevision();
    N2SetA[0].RegisterRevision();
    Ff[0].RegisterRevision();
    Epr[0].RegisterRevision();
    LabelledN2[0].RegisterRevision();
}

void A320EngDisplay::Initialise(const DisplayContext& context)
{
    RegisterRevision();
    // The owner sets the heads' process-wide record pointer; this takes only the area.
    SetUpArea(context.Surface, context.Left, context.Top, context.Right, context.Bottom);
    GrowClearRect(2, 2);
    PlaceItems(context);
    // PlaceItems has to come first, because the anchor must have its placement before its top
    // centre is read. Only the x of that point is used; the heights count from the top of the
    // area.
    AnchorCentre.SetFlag();
    plat::Point top;
    AnchorCentre.GetTopCentre(top);
    // Pixels per page unit. At a scale of 0.5, IDLE lies 40 * 0.5 = 20 pixels below the top, and
    // ALPHA FLOOR 7 pixels higher (7.5 cut to 7), at 13.
    const double scale = static_cast<double>(Width) / BaseDisplayItem::kPageUnits;
    IdlePoint = plat::Point{top.x, Area.top + static_cast<int32_t>(kIdleBelowTop * scale)};
    AlphaFloorPoint = plat::Point{top.x, IdlePoint.y - static_cast<int32_t>(kAlphaFloorAboveIdle * scale)};
    // Set last, so that Update cannot draw before the items and both text points are in place.
    Initialised = true;
}

void A320EngDisplay::PlaceItems(const DisplayContext& context)
{
    const auto place = [&](BaseDisplayItem& item, const Place& p, int engine) {
        item.SetPlacement(PagePlacement::Of(context, p.Width, p.Height, p.X[engine], p.Y));
    };
    for (int e = 0; e < 2; ++e) {
        place(N1[e], kN1Alternate, e);
        place(N1[2 + e], kN1Normal, e);
    }
    place(AnchorCentre, kCentre, 0);
    place(Centre, kCentre, 0);
    for (int e = 0; e < 2; ++e) {
        place(Egt[e], kEgtSetA, e);
        place(Egt[2 + e], kEgtSetB, e);
        place(N2SetA[e], kN2SetA, e);
        place(N2SetB[e], kN2SetB, e);
        place(Ff[e], kFuelFlow, e);
        place(Epr[e], kEpr, e);
        place(LabelledN2[e], kLabelledN2, e);
    }
}

N1Record A320EngDisplay::MakeN1Record(const EwdDataBlock& block, int engine, bool n1Layout, bool eprLayout)
{
    // An index outside the pair is clamped, not rejected: -1 reads engine 0 and 5 reads engine 1.
    const int e = Engine(engine);
    N1Record r;
    r.N1 = block.EwdN1[e].Value;
    r.Status = block.EwdN1[e].Status;
    // An invalid command goes in as 0.0, so the stale value in the block never reaches the gauge.
    r.ThrustCommand = block.EwdThrustCommand[e].Invalid != 0 ? 0.0 : block.EwdThrustCommand[e].Value;
    r.Trend = block.EwdN1Trend[e];
    r.TransientMarksOff = block.EwdTransients[e].MarksOff;
    r.FirstTransientTarget = block.EwdTransients[e].First;
    r.SecondTransientTarget = block.EwdTransients[e].Second;
    r.Limits = EwdN1LimitsOf(block, e);
    // In the EPR layouts this flag and the two reverser flags stay 0 here, because MakeEprRecord
    // carries them to the EPR gauge.
    r.AvailShown = n1Layout ? block.EwdEngineAvail[e] : 0;
    r.NoBox = eprLayout && block.EwdN1Mode == 0 ? 1 : 0;
    r.ReverserUnlocked = n1Layout ? block.EwdReverserUnlocked[e] : 0;
    r.ReverserDeployed = n1Layout ? block.EwdReverserDeployed[e] : 0;
    return r;
}

EprRecord A320EngDisplay::MakeEprRecord(const EwdDataBlock& block, int engine)
{
    const int e = Engine(engine);
    EprRecord r;
    r.Epr = block.EwdEpr[e].Value;
    r.Status = block.EwdEpr[e].Status;
    r.ThrustCommand = block.EwdThrustCommand[e].Invalid != 0 ? 0.0 : block.EwdThrustCommand[e].Value;
    r.TrendOrTarget = block.EwdTransients[e].MarksOff != 0 ? block.EwdTransients[e].First : 0.0;
    r.Limits = EwdEprLimitsOf(block, e);
    r.AvailShown = block.EwdEngineAvail[e];
    r.ReverserUnlocked = block.EwdReverserUnlocked[e];
    r.ReverserDeployed = block.EwdReverserDeployed[e];
    return r;
}

EgtRecord A320EngDisplay::MakeEgtRecord(const EwdDataBlock& block, int engine)
{
    const int e = Engine(engine);
    return EgtRecord{block.EwdEgtAmberLimit[e], block.EwdEgtRedLimit[e], block.EwdEgt[e].Value,
                     block.EwdEgt[e].Status};
}

void A320EngDisplay::Update(const EwdDataBlock* block)
{
    if (!Initialised || block == nullptr || Surface == nullptr) {
        return;
    }
    const uint32_t type = block->EwdEngineMode;
    const Layout layout = LayoutOf(type);
    // The column names the gauges of the layout drawn: every type but 5 and 6 is layout A, whose
    // column is type 4's (types 1 and 3 would name the A330 N1 layout's gauges and fuel flows).
    Centre.DrawForMode(layout == Layout::EprA ? kEprAType : type, block->EwdFuelFlowUnitsLbs);
    // Must be set before any N1 gauge is drawn: DrawN1Gauges passes it on to MakeN1Record, where
    // it decides NoBox.
    EprLayout = layout != Layout::N1;
    if (layout == Layout::N1) {
        DrawN1Layout(*block);
        DrawIdleOrAlphaFloor(*block, IdleCondition(*block, kN1LayoutThreshold));
        return;
    }
    DrawEprGauges(*block);
    if (layout == Layout::EprB) {
        // Both EPR layouts use the second pairs of N1 gauges and EGT dials, and false keeps the
        // engine flags off the N1 gauges.
        DrawN1Gauges(*block, 2, false);
        DrawEgtDials(*block, 2);
        for (int e = 0; e < 2; ++e) {
            LabelledN2[e].DrawWithLabel(block->EwdN2[e].Value, block->EwdN2[e].Status, "N2");
        }
        DrawIdleOrAlphaFloor(*block, IdleCondition(*block, kEprBThreshold));
        return;
    }
    DrawEgtDials(*block, 2);
    DrawN1Gauges(*block, 2, false);
    for (int e = 0; e < 2; ++e) {
        N2SetA[e].DrawA320(block->EwdN2[e].Value, block->EwdN2[e].Status);
    }
    // Layout EprA takes the host's idle flag as it is; the other two layouts work the condition
    // out from N1 and fuel flow.
    DrawIdleOrAlphaFloor(*block, block->EwdIdle != 0);
}

void A320EngDisplay::DrawN1Layout(const EwdDataBlock& block)
{
    DrawN1Gauges(block, 0, true);
    DrawEgtDials(block, 0);
    for (int e = 0; e < 2; ++e) {
        N2SetB[e].DrawA320(block.EwdN2[e].Value, block.EwdN2[e].Status);
    }
    // Fuel flow readouts are drawn in this layout only, though Initialise places them whatever the
    // type.
    for (int e = 0; e < 2; ++e) {
        Ff[e].Draw(block.EwdFuelFlow[e].Value, block.EwdFuelFlow[e].Status);
    }
}

void A320EngDisplay::DrawEprGauges(const EwdDataBlock& block)
{
    for (int e = 0; e < 2; ++e) {
        Epr[e].DrawA320(MakeEprRecord(block, e));
    }
}

void A320EngDisplay::DrawN1Gauges(const EwdDataBlock& block, int first, bool n1Layout)
{
    for (int e = 0; e < 2; ++e) {
        // With first = 2, engines 0 and 1 use gauges 2 and 3; the record still takes the engine
        // index without the offset.
        N1[first + e].Update(MakeN1Record(block, e, n1Layout, EprLayout));
    }
}

void A320EngDisplay::DrawEgtDials(const EwdDataBlock& block, int first)
{
    for (int e = 0; e < 2; ++e) {
        Egt[first + e].Draw(MakeEgtRecord(block, e));
    }
}

bool A320EngDisplay::IdleCondition(const EwdDataBlock& block, float n1Threshold)
{
    // NaN fails every comparison, so it never shows IDLE.
    const float n1Limit = n1Threshold + 1.0f;
    // Both engines must pass, and the comparisons are strict: with a threshold of 23, an N1 of
    // 23.9 passes and 24.0 does not. A fuel flow of exactly 10 fails too, so one engine without
    // fuel flow is enough to suppress IDLE.
    return block.EwdN1[0].Value < n1Limit && block.EwdN1[1].Value < n1Limit &&
           block.EwdFuelFlow[0].Value > kIdleFuelFlow && block.EwdFuelFlow[1].Value > kIdleFuelFlow;
}

void A320EngDisplay::DrawIdleOrAlphaFloor(const EwdDataBlock& block, bool idleCondition)
{
    // ALPHA FLOOR takes precedence and returns before the flash deadline is touched, so an idle
    // condition that lapses and returns meanwhile does not start a new flash period.
    if (block.EwdAlphaFloor != 0) {
        DrawEngineText(Surface, AlphaFloorPoint, "ALPHA FLOOR", TextCentred | TextFont160, EcamAmber);
        return;
    }
    const uint32_t frame = GetFrameCount();
    if (!idleCondition) {
        // Restarted on each frame without the condition, so the flash period counts from the last
        // such frame: if that was frame 1000, IDLE flashes until about frame 1600.
        IdleFlash.Restart(frame);
        return;
    }
    // Leaving the text out in the nonzero phase makes the flash; once the deadline has passed, the
    // phase is ignored and IDLE stays steady.
    if (IdleFlash.IsFlashing(frame) && GetIdleFlashPhase() != 0) {
        return;
    }
    DrawEngineText(Surface, IdlePoint, "IDLE", TextCentred | TextFont160, EcamGreen);
}
