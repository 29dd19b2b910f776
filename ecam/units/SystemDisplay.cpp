/*
 * Turns a page number into a drawn system page. The page table pairs each number with a call on a
 * page member, and Draw looks up the latched number there. Initialise must run first: it takes the
 * context, places the lower area and the message, and initialises each page, while Draw returns at
 * once as long as Surface is null. The latch and the countdown carry state from one draw to the
 * next and decide whether the message or the page is shown.
 */
#include "ecam/units/SystemDisplay.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/text/CRevisionGroup.h"

namespace {
const char* const kRevisions[] = {
    "%Z% SystemDisplay QX-P-0001-03-1500 SystemDisplay.cpp $Revision: 1.1 $",
    "%Z% SystemDisplay QX-P-0001-03-1500 SystemDisplay.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("SystemDisplay", kRevisions);
} // namespace

// The page table: the one place a page number is looked up. A number outside 6 to 31, or one
// whose page is not built yet, selects no page.
//
// Every page follows one contract. Its constructor neither draws nor touches the shared record.
// RegisterRevision is called only from SystemDisplay::RegisterRevision, once per process.
// Initialise (the unit's DisplayContext) keeps the surface and the shared-record pointer, sets the
// page-data pointer to the record's page-data block (69600) and places the page's items. Update,
// without arguments, takes the page-data block again, draws the title and the page's groups from
// it, and writes nothing into the record. A page joins with its member, its row here, its
// RegisterRevision call and its Initialise call in the unit's order.
struct SystemDisplay::PageRow {
    uint32_t Number;
    // A plain function pointer is enough because the lambdas capture nothing; the unit comes in as
    // an argument, so one table serves every SystemDisplay object.
    void (*Update)(SystemDisplay& unit);
};

// Returns the row for the number, or null. The lambdas are written inside a member function, which
// lets them reach the unit's private page members. Two rows may share a member: 17 and 27 both
// draw through FltCtls, with different update methods.
const SystemDisplay::PageRow* SystemDisplay::FindPage(uint32_t number)
{
    static const PageRow kPages[] = {
        {7, [](SystemDisplay& unit) { unit.Bleed.Update(); }},
        {8, [](SystemDisplay& unit) { unit.CabPressure.Update(); }},
        {12, [](SystemDisplay& unit) { unit.Cb.Update(); }},
        {13, [](SystemDisplay& unit) { unit.Apu.Update(); }},
        {14, [](SystemDisplay& unit) { unit.Cond.Update(); }},
        {15, [](SystemDisplay& unit) { unit.Doors.Update(); }},
        {17, [](SystemDisplay& unit) { unit.FltCtls.UpdatePrimSec(); }},
        {19, [](SystemDisplay& unit) { unit.Status.Update(); }},
        {20, [](SystemDisplay& unit) { unit.Cruise.Update(); }},
        {27, [](SystemDisplay& unit) { unit.FltCtls.UpdateElacSec(); }},
        {24, [](SystemDisplay& unit) { unit.A320Cond.Update(); }},
        {28, [](SystemDisplay& unit) { unit.A320Crz.Update(); }},
        {29, [](SystemDisplay& unit) { unit.A320Bleed.Update(); }},
        {22, [](SystemDisplay& unit) { unit.A320Fuel.Update(); }},
        {30, [](SystemDisplay& unit) { unit.A320Eng.Update(); }},
        {31, [](SystemDisplay& unit) { unit.A320Press.Update(); }},
        {6, [](SystemDisplay& unit) { unit.Engine.Update(); }},
        {9, [](SystemDisplay& unit) { unit.ElecAc.Update(); }},
        {10, [](SystemDisplay& unit) { unit.ElecDc.Update(); }},
        {11, [](SystemDisplay& unit) { unit.Hyd.Update(); }},
        {16, [](SystemDisplay& unit) { unit.Wheels.Update(); }},
        {18, [](SystemDisplay& unit) { unit.Fuel.Update(); }},
        {21, [](SystemDisplay& unit) { unit.A320Elec.Update(); }},
        {23, [](SystemDisplay& unit) { unit.A320Hyd.Update(); }},
        {25, [](SystemDisplay& unit) { unit.A320Doors.Update(); }},
        {26, [](SystemDisplay& unit) { unit.A320Wheels.Update(); }},
    };
    // The rows are not in number order, so the search looks at them one by one and cannot stop at
    // the first larger number.
    for (const PageRow& row : kPages) {
        if (row.Number == number) {
            return &row;
        }
    }
    return nullptr;
}

bool SystemDisplay::HasPage(uint32_t number) { return FindPage(number) != nullptr; }

SystemDisplay::SystemDisplay() { FramePeriod = kCountdownStep; }

void SystemDisplay::RegisterRevision()
{
    // Initialise comes here on each call, and g_revisions is shared by all units, so this test
    // keeps a second unit or a repeated Initialise from registering the pages again.
    if (g_revisions.IsRegistered()) {
        return;
    }
    g_revisions.Register();
    Bleed.RegisterRevision();
    Apu.RegisterRevision();
    Doors.RegisterRevision();
    FltCtls.RegisterRevision();
    Cb.RegisterRevision();
    Status.RegisterRevision();
    Cruise.RegisterRevision();
    Cond.RegisterRevision();
    CabPressure.RegisterRevision();
    A320Press.RegisterRevision();
    A320Cond.RegisterRevision();
    A320Crz.RegisterRevision();
    A320Bleed.RegisterRevision();
    A320Fuel.RegisterRevision();
    A320Eng.RegisterRevision();
    Engine.RegisterRevision();
    ElecAc.RegisterRevision();
    ElecDc.RegisterRevision();
    Hyd.RegisterRevision();
    Wheels.RegisterRevision();
    Fuel.RegisterRevision();
    A320Elec.RegisterRevision();
    A320Hyd.RegisterRevision();
    A320Doors.RegisterRevision();
    A320Wheels.RegisterRevision();
    LowerArea.RegisterRevision();
}

void SystemDisplay::Initialise(const DisplayContext* context)
{
    // Runs before the null test, so the idents are registered even when no context is given.
    RegisterRevision();
    if (context == nullptr) {
        return;
    }
    TakeContext(*context);
    ItemOrigin = plat::Point{Area.left, Area.top};

    ItemPlacement p;
    p.Scale = context->Scale;
    p.OriginX = ItemOrigin.x;
    p.OriginY = ItemOrigin.y;
    p.Surface = Surface;
    p.WidthPercent = 100.0;
    p.HeightPercent = StandardSd::kHeightPercent;
    p.XPercent = 0.0;
    p.YPercent = StandardSd::kTopPercent;
    LowerArea.SetPlacement(p);
    GrowClearRect(2, 4);
    // The same placement is reused for the message: scale, origin, surface and full width stay,
    // and only the height and the position change.
    p.HeightPercent = 100.0;
    p.XPercent = 35.0;
    p.YPercent = 45.0;
    Message.SetPlacement(p);
    Message.SetColour(EcamGreen);

    Apu.Initialise(*context);
    // Page 13 serves both families, so the gauge set is chosen here, once per Initialise and not
    // at each draw.
    if (IsA320Layout()) {
        Apu.SelectA320Gauges();
    }
    Bleed.Initialise(*context);
    Cb.Initialise(*context);
    Cond.Initialise(*context);
    Doors.Initialise(*context);
    FltCtls.Initialise(*context);
    CabPressure.Initialise(*context);
    Status.Initialise(*context);
    Cruise.Initialise(*context);
    A320Press.Initialise(*context);
    A320Cond.Initialise(*context);
    A320Crz.Initialise(*context);
    A320Bleed.Initialise(*context);
    A320Fuel.Initialise(*context);
    A320Eng.Initialise(*context);
    Engine.Initialise(*context);
    ElecAc.Initialise(*context);
    ElecDc.Initialise(*context);
    Hyd.Initialise(*context);
    Wheels.Initialise(*context);
    Fuel.Initialise(*context);
    A320Elec.Initialise(*context);
    A320Hyd.Initialise(*context);
    A320Doors.Initialise(*context);
    A320Wheels.Initialise(*context);
    SetUpSelfTestPositions();
}

void SystemDisplay::Draw(const SdControlBlock* block, plat::Dc*)
{
    if (Surface == nullptr || block == nullptr) {
        return;
    }
    Surface->FillRectangle(&ClearRect, EcamBlack);
    PageLatch.SetValue(block->Page.SdPageNumber);
    if (PageLatch.HasChangedAndAccept()) {
        // A change sets the full time instead of adding to it, so a number that changes on every
        // draw keeps the message up and no page appears.
        PleaseWaitCountdown = kPleaseWaitTime;
    }
    // Runs on at every draw and goes below zero while the page stays the same; the test needs only
    // the sign.
    PleaseWaitCountdown -= FramePeriod;
    if (PleaseWaitCountdown > 0.0) {
        DrawPleaseWait();
        return;
    }
    // A negative page number becomes a large unsigned one in the cast and matches no row. Without
    // a row only the lower area is drawn on the black background.
    if (const PageRow* page = FindPage(static_cast<uint32_t>(PageLatch.GetValue())); page != nullptr) {
        page->Update(*this);
    }
    DrawLowerArea(block);
}

void SystemDisplay::DrawLowerArea(const SdControlBlock* block)
{
    if (block != nullptr) {
        LowerArea.Draw(&block->StandardArea);
    }
}

void SystemDisplay::DrawPleaseWait() { Message.DrawTitle("PLEASE WAIT", false); }
