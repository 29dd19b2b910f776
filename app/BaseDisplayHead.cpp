#include "app/BaseDisplayHead.h"

#include "app/BaseDisplay.h"
#include "base/text/CRevisionGroup.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Clock.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% BaseDisplayHead QX-P-0001-03 BaseDisplayHead.cpp $Revision: 1.4 $",
    "%Z% BaseDisplayHead QX-P-0001-03 BaseDisplayHead.h $Revision: 1.3 $",
};
CRevisionGroup g_revisions("BaseDisplayHead", kRevisions);

constexpr int32_t kSelfTestFont = 213;
// Second self-test line below the first, in pixels, whatever the unit's scale.
constexpr int32_t kSelfTestLineGap = 30;
// The diagonal's ends lie this far inside the area's corners.
constexpr int32_t kDiagonalInset = 10;

// origin + trunc(length x percent / 100), saturated.
int32_t PercentAlong(int32_t origin, int32_t length, double percent)
{
    return plat::SaturateToInt(static_cast<double>(origin) + std::trunc(length * percent / 100.0));
}
// low + (high - low) / 2, the half truncated toward zero, without overflow.
int32_t Midpoint(int32_t low, int32_t high)
{
    return static_cast<int32_t>(low + (static_cast<int64_t>(high) - low) / 2);
}
} // namespace

GenericSimSharedMemory* BaseDisplayHead::SharedRecord = nullptr;

BaseDisplayHead::BaseDisplayHead()
{
    RegisterRevision();
    InitialiseTimer();
    SafeSprintf(SelfTestText1, sizeof(SelfTestText1), "%s", "SELF TEST IN PROGRESS");
    SafeSprintf(SelfTestText2, sizeof(SelfTestText2), "%s", "(MAX 40 SEC)");
}

BaseDisplayHead::~BaseDisplayHead() = default;

void BaseDisplayHead::RegisterRevision() { g_revisions.Register(); }

void BaseDisplayHead::ClearToBlack()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&ClearRect, EcamBlack);
    }
}

void BaseDisplayHead::DrawBlank() { ClearToBlack(); }

void BaseDisplayHead::DrawSelfTest()
{
    ClearToBlack();
    if (Surface != nullptr) {
        Surface->DrawCentredText(&SelfTestPoint1, SelfTestText1, EcamBlack, EcamGreen, kSelfTestFont);
        Surface->DrawCentredText(&SelfTestPoint2, SelfTestText2, EcamBlack, EcamGreen, kSelfTestFont);
    }
}

void BaseDisplayHead::DrawDiagonal()
{
    ClearToBlack();
    if (Surface != nullptr) {
        const LineRecord line{Area.left + kDiagonalInset, Area.bottom - kDiagonalInset, Area.right - kDiagonalInset,
                              Area.top + kDiagonalInset};
        Surface->DrawLine(&line, 1, EcamGreen);
    }
}

bool BaseDisplayHead::IsSelected(uint8_t mask) const
{
    if (DisplayIndex < 0 || DisplayIndex >= kPartCount) {
        return false;
    }
    return (mask & (1u << DisplayIndex)) != 0;
}

void BaseDisplayHead::SetAircraftType(int32_t type)
{
    AircraftType = type;
    A320Layout = type >= 10 && type <= 13;
}

bool BaseDisplayHead::UpdateSelfTestCounter(bool powered, int32_t threshold)
{
    SelfTestRunning = false;
    if (!powered) {
        SelfTestCounter = Limit(0, SelfTestCounter + 1, kMaxSelfTestCount);
        return false;
    }
    SelfTestCounter = Limit(0, SelfTestCounter - 1, kMaxSelfTestCount);
    if (SelfTestCounter > threshold) {
        SelfTestRunning = true;
    }
    return SelfTestRunning;
}

void BaseDisplayHead::SetUpSelfTestPositions()
{
    SelfTestPoint1 = plat::Point{Midpoint(Area.left, Area.right), Midpoint(Area.top, Area.bottom)};
    SelfTestPoint2 = plat::Point{SelfTestPoint1.x, SelfTestPoint1.y + kSelfTestLineGap};
}

uint32_t BaseDisplayHead::GetFrameCount() const
{
    return SharedRecord != nullptr ? SharedRecord->control.FrameCounter : 0;
}

uint8_t BaseDisplayHead::GetFlashPhase() const
{
    return SharedRecord != nullptr ? SharedRecord->control.FlashPhase : 0;
}

uint8_t BaseDisplayHead::GetIdleFlashPhase() const
{
    return SharedRecord != nullptr ? SharedRecord->control.IdleFlashPhase : 0;
}

int32_t BaseDisplayHead::PercentToX(double percent) const { return PercentAlong(Area.left, Width, percent); }

int32_t BaseDisplayHead::PercentToY(double percent) const { return PercentAlong(Area.top, Height, percent); }

void BaseDisplayHead::SetMessagePosition() { MessagePoint = plat::Point{PercentToX(85), PercentToY(95)}; }

void BaseDisplayHead::InitialiseTimer() { TickPeriod = 1.0 / static_cast<double>(plat::Clock::kFrequency); }

void BaseDisplayHead::DrawGrid(int32_t step)
{
    if (step <= 0 || Surface == nullptr) {
        return;
    }
    for (int32_t i = 0; i <= Width / step; ++i) {
        const int32_t x = Area.left + i * step;
        const LineRecord line{x, Area.top, x, Area.bottom};
        Surface->DrawLine(&line, 1, EcamRed);
    }
    for (int32_t i = 0; i <= Height / step; ++i) {
        const int32_t y = Area.top + i * step;
        const LineRecord line{Area.left, y, Area.right, y};
        Surface->DrawLine(&line, 1, EcamRed);
    }
}

void BaseDisplayHead::FillRed()
{
    if (Surface != nullptr) {
        Surface->FillRectangle(&Area, EcamRed);
    }
}

void BaseDisplayHead::DrawRedOutline()
{
    if (Surface != nullptr) {
        Surface->DrawRectangle(&Area, 1, EcamRed);
    }
}

void BaseDisplayHead::SetPartHidden(int part, bool hidden)
{
    if (part >= 0 && part < kPartCount) {
        PartHidden[part] = hidden ? 1 : 0;
    }
}

bool BaseDisplayHead::IsPartHidden(int part) const
{
    return part >= 0 && part < kPartCount && PartHidden[part] != 0;
}

void BaseDisplayHead::SetUpArea(BaseDisplay* surface, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Surface = surface;
    Area = plat::Rect{left, top, right, bottom};
    Width = plat::SaturateToInt(static_cast<double>(right) - left);
    Height = plat::SaturateToInt(static_cast<double>(bottom) - top);
    ClearRect = Area;
}

void BaseDisplayHead::TakeContext(const DisplayContext& context)
{
    SharedRecord = context.SharedRecord;
    SetUpArea(context.Surface, context.Left, context.Top, context.Right, context.Bottom);
}

void BaseDisplayHead::TakeContext(const SideDisplayContext& context)
{
    SharedRecord = context.SharedRecord;
    SetUpArea(context.Surface, context.Left, context.Top, context.Right, context.Bottom);
}

void BaseDisplayHead::GrowClearRect(int32_t sides, int32_t bottom)
{
    ClearRect = plat::Rect{Area.left - sides, Area.top - sides, Area.right + sides, Area.bottom + bottom};
}
