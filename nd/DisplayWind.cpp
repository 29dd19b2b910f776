#include "nd/DisplayWind.h"

#include "app/BaseDisplay.h"
#include "app/EcamColours.h"
#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/HostValue.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

namespace {
constexpr float kKnotsPerMetrePerSecond = 1.94384f;
constexpr uint32_t kNoAirspeed = 6;
const char* const kDashes = "- - -";
// The largest speeds in knots the readouts take as real.
constexpr double kHighestSpeedKnots = 2000.0;
constexpr double kHighestWindKnots = 500.0;
} // namespace

DisplayWind::DisplayWind() : Separator("/") {}

void DisplayWind::SetUpPositions()
{
    ItemPercentToPoint(0, 0, GroundSpeedLabel);
    ItemPercentToPoint(30, 0, GroundSpeedValue);
    ItemPercentToPoint(48, 0, AirspeedLabel);
    ItemPercentToPoint(85, 0, AirspeedValue);
    ItemPercentToPoint(0, 40, WindText);
    ItemPercentToPoint(33, 40, SeparatorPoint);
    ItemPercentToPoint(25, 99, ArrowOrigin);
    ArrowLength = ScaleValue(kArrowLength);
    ArrowWidth = GetThinLineWidth();
}

void DisplayWind::SetValues(const WindRecord& record)
{
    if (Surface == nullptr) {
        return;
    }
    ClearRectangle();
    TrueAirspeedKnots = record.TrueAirspeed * kKnotsPerMetrePerSecond;
    GroundSpeedKnots = record.GroundSpeed * kKnotsPerMetrePerSecond;
    // A speed, wind or direction that is no number or beyond any flight's shows as not valid.
    const bool airspeedValid =
        record.TrueAirspeedStatus == 0 && HostValue::InRange(TrueAirspeedKnots, 0.0, kHighestSpeedKnots);
    const bool groundSpeedValid =
        record.GroundSpeedStatus == 0 && HostValue::InRange(GroundSpeedKnots, 0.0, kHighestSpeedKnots);
    const bool windValid = record.HeadingStatus == 0 && record.TrackStatus == 0 &&
                           record.TrueAirspeedStatus != kNoAirspeed &&
                           HostValue::InRange(record.WindSpeed, 0.0, kHighestWindKnots) &&
                           HostValue::InRange(record.WindDirection, -360.0, 720.0) &&
                           HostValue::InRange(record.Heading, -360.0, 720.0);
    TrueAirspeedStatus = record.TrueAirspeedStatus;
    GroundSpeedStatus = record.GroundSpeedStatus;
    GroundSpeed = record.GroundSpeed;
    TrueAirspeed = record.TrueAirspeed;
    Heading = record.Heading;
    Track = record.Track;
    WindSpeed = windValid ? record.WindSpeed : -1;
    WindDirection = record.WindDirection;
    WindDirectionDegrees = record.WindDirection;

    Surface->DrawTextAtPoint(&AirspeedLabel, "TAS", EcamBlack, EcamWhite, kWindFont);
    if (airspeedValid) {
        Surface->DrawCentredInteger(&AirspeedValue, TrueAirspeedKnots, EcamBlack, EcamGreen, kWindFont);
    } else {
        Surface->DrawTextAtPoint(&AirspeedValue, kDashes, EcamBlack, EcamGreen, kWindFont);
    }
    Surface->DrawTextAtPoint(&GroundSpeedLabel, "GS", EcamBlack, EcamWhite, kWindFont);
    if (groundSpeedValid) {
        Surface->DrawCentredInteger(&GroundSpeedValue, GroundSpeedKnots, EcamBlack, EcamGreen, kWindFont);
    } else {
        Surface->DrawTextAtPoint(&GroundSpeedValue, kDashes, EcamBlack, EcamGreen, kWindFont);
    }

    char text[32];
    if (WindSpeed < 1) {
        SafeSprintf(text, sizeof(text), " - - -       - - - ");
    } else {
        const int32_t from = plat::SaturateToInt(ReciprocalCourse(WindDirectionDegrees));
        SafeSprintf(text, sizeof(text), "%03d      % 3d", from, WindSpeed);
    }
    Surface->DrawTextAtPoint(&WindText, text, EcamBlack, EcamGreen, kWindFont);
    Surface->DrawTextAtPoint(&SeparatorPoint, Separator, EcamBlack, EcamWhite, kWindFont);

    if (WindSpeed >= 1) {
        const double angle =
            NormaliseAngle180(NormaliseAngle180(WindDirectionDegrees) - NormaliseAngle180(Heading));
        Surface->DrawNeedleWithArrow(&ArrowOrigin, ArrowLength, angle, ArrowWidth, EcamGreen);
        Surface->DrawNeedle(&ArrowOrigin, ArrowLength, angle, ArrowWidth, EcamGreen);
    }
}
