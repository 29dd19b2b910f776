#include "pfd/StndbyAtt.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/HostValue.h"
#include "base/numerics/Limit.h"
#include "base/text/ConfigControl.h"

namespace {
const char* const kRevisions[] = {
    "%Z% StndbyAtt QX-P-0001-03-1182 StndbyAtt.cpp $Revision: 1.2 $",
    "%Z% StndbyAtt QX-P-0001-03-1182 StndbyAtt.h $Revision: 1.1 $",
};
constexpr int32_t kCircleWidth = 10;
constexpr int32_t kSymbolWidth = 3;
constexpr int32_t kFlagWidth = 30;
// Degrees beyond which a host angle is no attitude at all.
constexpr double kAnyAngle = 360.0;
} // namespace

StndbyAtt::StndbyAtt() = default;

StndbyAtt::~StndbyAtt() = default;

void StndbyAtt::RegisterRevision()
{
    for (const char* ident : kRevisions) {
        AddRevision(ident);
    }
    Indicator.RegisterRevision();
}

void StndbyAtt::Initialise(const SideDisplayContext* context)
{
    if (context == nullptr) {
        ErrorReport.SetError("StndbyAtt::Initialise", "no display context");
        return;
    }
    TakeContext(*context);
    GrowClearRect(2, 2);
    PlaceAdi(*context);
    Initialised = true;
}

void StndbyAtt::PlaceAdi(const SideDisplayContext& context)
{
    ItemPlacement p;
    p.WidthPercent = 19.0;
    p.HeightPercent = 19.0;
    p.XPercent = 10.0;
    p.YPercent = 10.0;
    p.Scale = context.Scale;
    p.OriginX = context.Left;
    p.OriginY = context.Top;
    p.Surface = context.Surface;
    p.Option2 = 1;
    Indicator.SetPlacement(p);
    plat::Point l;
    plat::Point t;
    Indicator.GetLeftCentre(l);
    Indicator.GetTopCentre(t);
    const int32_t half = l.y - t.y;
    Cx = l.x + half;
    Cy = t.y + half;
    Square = {l.x, t.y, l.x + 2 * half, t.y + 2 * half};
    Symbol[0] = {l.x + 2 * half, Cy + 2};
    Symbol[1] = {Cx + 10, Cy + 2};
    Symbol[2] = {Cx + 5, Cy - 3};
    Symbol[3] = {Cx, Cy + 7};
    Symbol[4] = {Cx - 5, Cy - 3};
    Symbol[5] = {Cx - 10, Cy + 7};
    FlagMark = {Cx + 25, Cy - 25, Cx + 15, Cy - 15};
}

void StndbyAtt::Draw(const StandbyDataBlock* block)
{
    if (Inhibited || !Initialised || block == nullptr || Surface == nullptr) {
        return;
    }
    // An attitude that is no number or no angle is a failed attitude: the face level, the flag in
    // view.
    const bool valid = HostValue::InRange(block->Roll, -kAnyAngle, kAnyAngle) &&
                       HostValue::InRange(block->Pitch, -kAnyAngle, kAnyAngle);
    const double roll = valid ? Limit(-70.0, block->Roll, 70.0) : 0.0;
    const double pitch = valid ? Limit(-15.0, block->Pitch, 32.0) : 0.0;
    Indicator.DrawStandby(pitch, roll);
    Surface->DrawEllipseOutline(&Square, kCircleWidth, EcamBlack);
    for (int i = 0; i + 1 < 6; ++i) {
        const LineRecord line{Symbol[i].x, Symbol[i].y, Symbol[i + 1].x, Symbol[i + 1].y};
        Surface->DrawLine(&line, kSymbolWidth, EcamBlack);
    }
    if (block->AttitudeFlag == 0 || !valid) {
        Surface->DrawLine(&FlagMark, kFlagWidth, EcamRed);
    }
}
