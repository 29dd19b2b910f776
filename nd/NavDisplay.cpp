#include "nd/NavDisplay.h"

#include "nd/NdDrawableBlock.h"

#include "app/BitmapResources.h"
#include "app/EcamColours.h"
#include "app/TextRecord.h"
#include "base/files/LogFileClass.h"
#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/startup/ViewInitialise.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/MonotonicClock.h"
#include "platform/Saturate.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
const char* const kRevisions[] = {
    "%Z% NavDisplay QX-P-0001-03-1600 NavDisplay.cpp $Revision: 1.5 $ ",
    "%Z% NavDisplay QX-P-0001-03-1600 NavDisplay.h $Revision: 1.2 $ ",
};
CRevisionGroup g_revisions("NavDisplay", kRevisions);

constexpr int32_t kHeadingFlagFont = 200;
// Where ROSE VOR and ROSE ILS keep the present position: f32 latitude and longitude at +84 and
// +88 of the block, bytes 4 and 8 of the mode layouts.

int64_t Now() { return plat::MonotonicClock::Instance().NowNanoseconds(); }

ItemPlacement PlaceNotice(const SideDisplayContext& context, double x, double y)
{
    ItemPlacement place;
    place.WidthPercent = 100;
    place.HeightPercent = 10;
    place.XPercent = x;
    place.YPercent = y;
    place.Scale = context.Scale;
    place.OriginX = context.Left;
    place.OriginY = context.Top;
    place.Surface = context.Surface;
    return place;
}
} // namespace

NavDisplay::NavDisplay()
{
    ModeLatch.SetValue(-1);
    ModeLatch.Accept();
    // The buffer and its context exist from the start, so that the pages' layout can measure
    // text whichever comes first, the background bitmap or Initialise.
    if (Buffer.Create(kBufferSide, kBufferSide, EcamBlack)) {
        OwnDc = plat::CreateMemoryDc(Buffer);
        OwnSurface.SetDC(OwnDc.get());
    }
}

NavDisplay::~NavDisplay() = default;

void NavDisplay::RegisterRevision()
{
    g_revisions.Register();
    Ils.RegisterRevision();
    Vor.RegisterRevision();
    Nav.RegisterRevision();
    Arc.RegisterRevision();
    Plan.RegisterRevision();
    Engines.RegisterRevision();
}

void NavDisplay::Initialise(const SideDisplayContext* context)
{
    if (context == nullptr) {
        ErrorReport.SetError("NavDisplay::Initialise", "no display context");
        return;
    }
    RegisterRevision();
    SideDisplayContext page = *context;
    BaseDisplayHead::SetSharedRecord(page.SharedRecord);
    Side = Limit(0, page.Side, 1);
    page.Side = Side;
    const int32_t width = plat::SaturateToInt(static_cast<double>(page.Right) - page.Left);
    const int32_t height = plat::SaturateToInt(static_cast<double>(page.Bottom) - page.Top);
    Left = page.Left;
    Top = page.Top;
    OwnSurfaceUsed = page.Surface == nullptr;
    if (OwnSurfaceUsed) {
        page.Surface = &OwnSurface;
        page.Left = 0;
        page.Top = 0;
        page.Right = width;
        page.Bottom = height;
        OwnSurface.SetScale(page.Scale);
    }
    SetUpArea(page.Surface, page.Left, page.Top, page.Right, page.Bottom);
    GrowClearRect(2, 2);
    Mode = kModeRoseIls;

    ModeChangeNotice.SetPlacement(PlaceNotice(page, 35, 40));
    ModeChangeNotice.SetColour(EcamGreen);
    MapPartialNotice.SetPlacement(PlaceNotice(page, 20, 90));
    MapPartialNotice.SetColour(EcamAmber);

    // The pages in the order ROSE ILS, ROSE VOR, ROSE NAV, ARC, PLAN.
    Ils.Initialise(page);
    Vor.Initialise(page);
    Nav.Initialise(page);
    Arc.Initialise(page);
    Plan.Initialise(page);

    DisplayContext engines;
    engines.Scale = page.Scale;
    engines.Left = page.Left;
    engines.Top = page.Top;
    engines.Right = page.Right;
    engines.Bottom = page.Bottom;
    engines.Surface = page.Surface;
    engines.SharedRecord = page.SharedRecord;
    Engines.Initialise(engines);

    plat::Point edge;
    ModeChangeNotice.GetLeftCentre(edge);
    TimeBox.left = edge.x - MapPartialNotice.ScaleValue(250);
    TimeBox.right = TimeBox.left + MapPartialNotice.ScaleValue(80);
    TimeBox.top = edge.y + MapPartialNotice.ScaleValue(250);
    TimeBox.bottom = TimeBox.top + MapPartialNotice.ScaleValue(20);

    if (page.SharedRecord != nullptr) {
        // Through the start-up record for this message alone; whoever held the writer keeps it.
        StartUpProgressRecord* const previous = ViewInitialise::GetRecord();
        ViewInitialise progress(&page.SharedRecord->startUp.StartUpRecord);
        progress.ShowMessage(OwnSurfaceUsed ? "ND QX-P-0001-03-1600 Local Clipped Version "
                                            : "ND QX-P-0001-03-1600 Main Display Version ");
        ViewInitialise::SetRecord(previous);
    }

    Initialised = true;
    // The maps of ROSE NAV, ARC and PLAN take the unit's side.
    Nav.SetSide(Side);
    Arc.SetSide(Side);
    Plan.SetSide(Side);

    HeadingFlagPoint.x = page.Left + (page.Right - page.Left) / 2;
    HeadingFlagPoint.y = page.Top + plat::SaturateToInt(std::trunc(page.Scale * 200));
    SetUpSelfTestPositions();
}

void NavDisplay::LoadBackgroundBitmap(int32_t resourceId)
{
    char path[1024];
    char error[256] = "no file for this id";
    plat::Bitmap loaded;
    const bool named = BitmapResources::GetPath(resourceId, path, sizeof(path));
    bool fits = false;
    if (named && plat::LoadBitmapFile(path, loaded, error, sizeof(error))) {
        fits = !Buffer.IsEmpty() && loaded.Width() == Buffer.Width() && loaded.Height() == Buffer.Height();
        if (!fits) {
            SafeSprintf(error, sizeof(error), "%d x %d instead of %d x %d", loaded.Width(), loaded.Height(),
                        kBufferSide, kBufferSide);
        }
    }
    if (!fits) {
        char text[1400];
        SafeSprintf(text, sizeof(text), "ND background bitmap resource %d (%s) not loaded: %s", resourceId,
                    named ? path : "?", error);
        ErrorReport.SetError("NavDisplay::LoadBackgroundBitmap", text);
        LogFileClass log;
        log.Log("%s", text);
        return;
    }
    // Into the pixels the own context paints: the context stays bound to the same bitmap.
    memcpy(Buffer.Pixels(), loaded.Pixels(), static_cast<size_t>(Buffer.Width()) * Buffer.Height() * sizeof(uint32_t));
    BackgroundLoaded = true;
}

void NavDisplay::Update(const NdDataBlock* block)
{
    if (block == nullptr) {
        return;
    }
    // The route state of the maps is one for the whole program: the ROSE NAV page hands it the
    // present position in the layout of the block's mode, whatever page is shown.
    const NdDataBlock drawable = NdDrawableBlock(*block);
    Nav.UpdatePosition(&drawable, drawable.Mode.NdMode);
}

void NavDisplay::Draw(const NdDataBlock* block, plat::Dc* dc)
{
    if (DrawInhibit || Surface == nullptr) {
        return;
    }
    DrawStart = Now();
    Surface->FillRectangle(&ClearRect, EcamBlack);
    if (block != nullptr && IsSelected(block->Header.PowerBits)) {
        DrawPage(NdDrawableBlock(*block));
    }
    DrawEnd = Now();
    EndOfDraw();
    if (OwnSurfaceUsed) {
        CopyBuffer(dc);
    }
}

const StandardHsi* NavDisplay::PageBase(uint32_t mode)
{
    switch (mode) {
    case kModeRoseVor: return &Vor.GetBase();
    case kModeRoseIls: return &Ils.GetBase();
    case kModeArc: return &Arc.GetBase();
    case kModeRoseNav: return &Nav.GetBase();
    case kModePlan: return &Plan.GetBase();
    default: return nullptr;
    }
}

void NavDisplay::DrawPage(const NdDataBlock& block)
{
    if (!Initialised) {
        return;
    }
    Mode = block.Mode.NdMode;
    ModeLatch.SetValue(Mode);
    if (ModeLatch.HasChangedAndAccept()) {
        ModeChangeCountdown = kModeChangePaints;
    }
    GenericSimSharedMemory* const record = GetSharedRecord();
    PlanCentreId = record != nullptr ? static_cast<int16_t>(record->cockpit.FmgsRouteForNd.NdFirstWayPointId[Side]) : 0;

    // One case per page; the PLAN page takes PlanCentreId beside the block.
    switch (Mode) {
    case kModeRoseVor: Vor.Update(&block); break;
    case kModeRoseIls: Ils.Update(&block); break;
    case kModeArc: Arc.Update(&block); break;
    case kModeRoseNav: Nav.Update(&block); break;
    case kModePlan: Plan.Update(&block, PlanCentreId); break;
    case kModeEngines:
        if (record != nullptr) {
            Engines.Draw(&record->cockpit.EwdData);
        }
        break;
    default: break;
    }

    if (ModeChangeCountdown > std::numeric_limits<int32_t>::min()) {
        --ModeChangeCountdown;
    }
    if (ModeChangeCountdown > 0) {
        ModeChangeNotice.DrawTitle("MODE CHANGE", false);
    }
    const StandardHsi* const page = PageBase(Mode);
    if (page != nullptr && page->IsMapPartial()) {
        MapPartialNotice.SetColour(EcamAmber);
        MapPartialNotice.DrawTitle("MAP PARTIALLY DISPLAYED", false);
    }
    DrawTime();
    if (block.HeadingStatus != 0) {
        Surface->DrawCentredText(&HeadingFlagPoint, "HDG", EcamBlack, EcamRed, kHeadingFlagFont);
    }
}

void NavDisplay::DrawTime()
{
    GenericSimSharedMemory* const record = GetSharedRecord();
    if (record == nullptr) {
        return;
    }
    char time[6];
    SafeCopy(time, record->cockpit.NdCommonData[Side].TimeText, sizeof(time));
    // hh:mm from the first four characters; a shorter text shows what it has.
    char text[6] = {};
    const size_t length = strlen(time);
    size_t out = 0;
    for (size_t i = 0; i < 2 && i < length; ++i) {
        text[out++] = time[i];
    }
    text[out++] = ':';
    for (size_t i = 2; i < 4 && i < length; ++i) {
        text[out++] = time[i];
    }
    TextRecord readout;
    readout.X = TimeBox.left + 2;
    readout.Y = TimeBox.top;
    readout.Text = text;
    readout.Background = EcamDarkGrey;
    readout.Colour = EcamGreen;
    readout.Flags = TextFont213;
    readout.LineColour = EcamWhite;
    Surface->DrawTextRecord(&readout);
}

void NavDisplay::CopyBuffer(plat::Dc* target)
{
    if (target != nullptr && BackgroundLoaded) {
        target->BitBlt(Left, Top, Width, Height, Buffer, 0, 0);
    }
}

void NavDisplay::DrawBlank(plat::Dc* dc)
{
    BaseDisplayHead::DrawBlank();
    if (OwnSurfaceUsed) {
        CopyBuffer(dc);
    }
}

void NavDisplay::DrawSelfTest(plat::Dc* dc)
{
    BaseDisplayHead::DrawSelfTest();
    if (OwnSurfaceUsed) {
        CopyBuffer(dc);
    }
}

void NavDisplay::DrawFrame(plat::Dc* dc)
{
    // The head's diagonal is the frame picture: cleared area, one green line 10 pixels inside the
    // corners.
    DrawDiagonal();
    if (OwnSurfaceUsed) {
        CopyBuffer(dc);
    }
}

void NavDisplay::SetTerrainPatterns(const TerrainPatterns* patterns)
{
    Nav.SetTerrainPatterns(patterns);
    Arc.SetTerrainPatterns(patterns);
}

void NavDisplay::SetTerrainPattern(const TerrainPatterns* patterns, bool all)
{
    Nav.SetTerrainPattern(patterns, all);
    Arc.SetTerrainPattern(patterns, all);
}
