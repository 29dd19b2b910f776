#include "nd/StandardHsi.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/Limit.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "nd/NdDrawableBlock.h"
#include "platform/Saturate.h"

namespace {
constexpr int32_t kMessageFont = 213;

struct Notice {
    const char* Text;
    plat::Colour Colour;
};
} // namespace

StandardHsi::StandardHsi() = default;

StandardHsi::~StandardHsi() = default;

void StandardHsi::Initialise(const SideDisplayContext& context)
{
    Surface = context.Surface;
    SharedRecord = context.SharedRecord;
    Side = static_cast<int32_t>(Limit(0, context.Side, 1));
    Block = SharedRecord != nullptr ? &SharedRecord->cockpit.NdData[Side] : nullptr;

    ItemPlacement place;
    place.Scale = context.Scale;
    place.OriginX = context.Left;
    place.OriginY = context.Top;
    place.Surface = context.Surface;
    place.WidthPercent = 28;
    place.HeightPercent = 11;
    Wind.SetPlacement(place);
    place.WidthPercent = 100;
    place.HeightPercent = 10;
    place.XPercent = 30;
    place.YPercent = 40;
    TcasChangeModeTitle.SetPlacement(place);
    TcasChangeModeTitle.SetColour(EcamRed);
    TcasReduceRangeTitle.SetPlacement(place);
    TcasReduceRangeTitle.SetColour(EcamRed);

    const auto scaled = [&context](int32_t n) { return BaseDisplay::ScaleInteger(n, context.Scale); };
    MessageBox = plat::Rect{context.Left + scaled(80), context.Top + scaled(745), context.Left + scaled(720),
                            context.Top + scaled(780)};
    MessagePoint = plat::Point{MessageBox.left + (MessageBox.right - MessageBox.left) / 2, MessageBox.top + scaled(5)};
}

void StandardHsi::ReadNdValues(const NdDataBlock* block)
{
    if (block == nullptr) {
        Heading = SelectedHeading = Track = Course = kInvalidAngle;
        return;
    }
    Heading = block->HeadingStatus == 0 ? block->Heading : kInvalidAngle;
    SelectedHeading = block->SelectedHeadingStatus == 0 ? block->SelectedHeading : kInvalidAngle;
    Track = block->TrackStatus == 0 ? block->Track : kInvalidAngle;
    Course = block->IlsCourseStatus == 0 ? block->IlsCourse : kInvalidAngle;
}

void StandardHsi::BuildWind(const NdDataBlock& block, double heading, uint32_t headingStatus)
{
    WindValues.GroundSpeed = block.GroundSpeed;
    WindValues.GroundSpeedStatus = block.GroundSpeedStatus;
    WindValues.TrueAirspeed = block.TrueAirspeed;
    WindValues.TrueAirspeedStatus = block.TrueAirspeedStatus;
    WindValues.Heading = static_cast<float>(heading);
    WindValues.HeadingStatus = headingStatus;
    WindValues.Track = block.Track;
    WindValues.TrackStatus = block.TrackStatus;
    WindValues.WindSpeed = plat::SaturateToInt(block.WindSpeed);
    WindValues.WindDirection = plat::SaturateToInt(block.WindDirection);
    Wind.SetValues(WindValues);
}

void StandardHsi::UpdateWind()
{
    if (Block != nullptr) {
        const NdDataBlock block = NdDrawableBlock(*Block);
        BuildWind(block, block.Heading, block.HeadingStatus);
    }
}

void StandardHsi::UpdateWindWithHeading(double heading)
{
    if (Block != nullptr) {
        BuildWind(NdDrawableBlock(*Block), heading, 0);
    }
}

void StandardHsi::DrawMessage(int32_t side)
{
    if (Surface == nullptr || SharedRecord == nullptr) {
        return;
    }
    const int32_t s = static_cast<int32_t>(Limit(0, side, 1));
    const NdCommonBlock& common = SharedRecord->cockpit.NdCommonData[s];
    const Notice* notice = nullptr;
    static constexpr Notice kOffside{"OFFSIDE FM CNTL", EcamWhite};
    static constexpr Notice kAccuracy{"NAV ACCUR DOWNGRADE", EcamAmber};
    static constexpr Notice kSelectOffside{"SELECT OFFSIDE RNG/MODE", EcamAmber};
    static constexpr Notice kGps{"GPS PRIMARY LOST", EcamAmber};
    static constexpr Notice kTaOnly{"TA ONLY", EcamWhite};
    if (common.NdNotices[0] != 0) {
        notice = &kOffside;
    } else if (common.NdNotices[1] != 0) {
        notice = &kAccuracy;
    } else if (common.SideNumber == side) {
        notice = &kSelectOffside;
    } else if (common.NdNotices[2] != 0) {
        notice = &kGps;
    } else if (common.Tcas.TaOnly != 0) {
        notice = &kTaOnly;
    }
    if (notice == nullptr) {
        return;
    }
    SafeSprintf(MessageText, sizeof(MessageText), "%s", notice->Text);
    Surface->DrawCentredText(&MessagePoint, MessageText, EcamBlack, notice->Colour, kMessageFont);
    Surface->DrawRectangle(&MessageBox, 1, notice->Colour);
}

void StandardHsi::TcasReduceRange(uint16_t range, bool tcas)
{
    if (tcas && range >= kTcasReduceRange) {
        TcasReduceRangeTitle.DrawTitle("TCAS:REDUCE RANGE", false);
    }
}

void StandardHsi::TcasChangeMode() { TcasChangeModeTitle.DrawTitle("TCAS:CHANGE MODE", false); }
