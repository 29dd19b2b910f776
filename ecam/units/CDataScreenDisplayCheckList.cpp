// The built-in normal checklists and the take-off data page of data-screen page 0 (sub-pages 1 to
// 9). Each page writes only its own lines; the others keep the single space the sub-page change
// left. The texts stand as the crews know them, misspellings included, and a text longer than 23
// characters shows cut.
#include "ecam/units/CDataScreenDisplay.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>
#include <iterator>

namespace {
const char* const kRevisions[] = {
    "%Z% DataScreen QX-P-0001-03-1200 CDataScreenDisplayCheckList.cpp $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DataScreen", kRevisions);

constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kKilogramsPerTonne = 1000.0;
// The runway ident the page shows at most, and its text without a flight-management computer.
constexpr int kIdentSize = 10;
const char* const kNoRunway = "xxxx";
constexpr const char* kSeparator = "---  ----  ----  ----  ----  ---";

// A gross-weight band of a speed table: from its lower bound (included) up to the next band's.
struct SpeedBand {
    double fromTonnes;
    int32_t speeds[CDataScreenDisplay::kSpeedCount];
};

constexpr SpeedBand kA330Bands[] = {
    {0.0, {114, 133, 139, 111, 120, 127}},   {140.0, {114, 131, 141, 114, 121, 130}},
    {160.0, {119, 140, 145, 116, 123, 131}}, {170.0, {128, 141, 154, 137, 143, 148}},
    {190.0, {148, 158, 161, 139, 145, 152}}, {210.0, {153, 163, 168, 140, 149, 159}},
    {230.0, {158, 167, 175, 159, 165, 172}},
};

constexpr SpeedBand kA320Bands[] = {
    {0.0, {114, 120, 122, 114, 118, 120}},
    {45.0, {114, 125, 135, 114, 122, 130}},
    {60.0, {119, 135, 145, 119, 130, 135}},
    {70.0, {128, 150, 152, 128, 140, 147}},
};

// The band whose lower bound the weight has reached; the first band below every bound and for NaN.
template <size_t N>
const SpeedBand& BandOf(const SpeedBand (&bands)[N], double tonnes)
{
    size_t band = 0;
    for (size_t i = 1; i < N; ++i) {
        if (tonnes >= bands[i].fromTonnes) {
            band = i;
        }
    }
    return bands[band];
}

// The flap text of a slat/flap configuration code; a single space for a code without one.
const char* FlapText(uint8_t code)
{
    switch (code) {
    case 1:
    case 10: return " 0";
    case 2:
    case 12: return " 1";
    case 3:
    case 13: return " 2";
    case 4:
    case 14: return " 3";
    case 5:
    case 15: return "FULL";
    case 16: return "1+F";
    case 17: return "2 A";
    default: return " ";
    }
}
} // namespace

void CDataScreenDisplay::RegisterCheckListRevision()
{
    g_revisions.Register();
}

void CDataScreenDisplay::ShowTakeOffData()
{
    const EnvironmentBlock& environment = SharedRecord->environment;
    const double windSpeed = environment.GroundWindSpeed * kKnotsPerMetrePerSecond;
    const double windDirection = environment.GroundWindDirection;
    const double reciprocal = Angle180To360(windDirection - 180.0);

    char ident[kIdentSize];
    int32_t length = 0;
    if (Fmc != nullptr) {
        SafeCopy(ident, Fmc->GetTakeOffRunway(), kIdentSize);
        length = plat::SaturateToInt(Fmc->GetTakeOffRunwayLength());
    } else {
        SafeCopy(ident, kNoRunway, kIdentSize);
    }
    const double tonnes =
        static_cast<double>(SharedRecord->cockpit.SdControl.StandardArea.SdGrossWeight) / kKilogramsPerTonne;

    WriteLine(0, "   T/O data : ");
    WriteLine(2, "RNWY ... %s", ident);
    WriteLine(3, "LENGTH ... %dm", length);
    WriteLine(4, "WIND SPD ... %s", ReadoutOf(std::trunc(windSpeed), 0, 0).Text);
    // The reciprocal only of a direction the line shows (0 to 360 degrees).
    const bool shown = HostValue::InRange(windDirection, 0.0, kFullTurn);
    WriteLine(5, "WIND DIR (%s)... %s", ReadoutOf(shown ? std::trunc(windDirection) : NAN, 0, 0).Text,
              ReadoutOf(shown ? std::trunc(reciprocal) : NAN, 0, 0).Text);
    WriteLine(6, "GROSS WGHT ... %s", ReadoutOf(tonnes, 5, 1).Text);

    // Each fit shows its own speeds, under the same two take-off settings.
    if (A320Family) {
        SetTakeOffSpeedsA320(tonnes);
    } else {
        SetTakeOffSpeeds(tonnes);
    }
    WriteLine(7, "FLAP 1+F");
    WriteLine(8, "  V1 ... %d", TakeOffSpeeds[0]);
    WriteLine(9, "  VR ... %d", TakeOffSpeeds[1]);
    WriteLine(10, "  V2 ... %d", TakeOffSpeeds[2]);
    WriteLine(11, "FLAP 2");
    WriteLine(12, "  V1 ... %d", TakeOffSpeeds[3]);
    WriteLine(13, "  VR ... %d", TakeOffSpeeds[4]);
    WriteLine(14, "  V2 ... %d", TakeOffSpeeds[5]);
}

void CDataScreenDisplay::SetSpeeds(const int32_t (&speeds)[kSpeedCount])
{
    for (int i = 0; i < kSpeedCount; ++i) {
        TakeOffSpeeds[i] = speeds[i];
    }
}

void CDataScreenDisplay::SetTakeOffSpeeds(double tonnes)
{
    SetSpeeds(BandOf(kA330Bands, tonnes).speeds);
}

void CDataScreenDisplay::SetTakeOffSpeedsA320(double tonnes)
{
    SetSpeeds(BandOf(kA320Bands, tonnes).speeds);
}

void CDataScreenDisplay::WriteCheckList(const char* title, const CheckLine* lines, int count)
{
    WriteLine(0, "%s", title);
    for (int i = 0; i < count; ++i) {
        WriteLine(lines[i].line, "%s", lines[i].text);
    }
}

void CDataScreenDisplay::ShowBeforeStart()
{
    static constexpr CheckLine kLines[] = {
        {2, "COCKPIT PREP ... CMPLT"},
        {3, "BRIEFING ... CMPLT"},
        {4, "PAX SIGNS ... ON"},
        {6, "FMGS/INSTR  ... SET/CHKD"},
        {7, kSeparator},
        {9, "THRUST LEVERS  ... IDLE"},
        {10, "PARK BRAKE  ... ON"},
        {11, "WINDOWS/DOORS  ... CLSD"},
    };
    WriteCheckList("         BEFORE START ", kLines, std::size(kLines));
    WriteLine(5, "FUEL  ... %s CHKD",
              ReadoutOf(SharedRecord->aircraftState.FuelQuantity / kKilogramsPerTonne, 5, 1).Text);
}

void CDataScreenDisplay::ShowAfterStart()
{
    static constexpr CheckLine kLines[] = {
        {2, "APU ... ON/OFF"},
        {3, "ANTI ICE ... ON/OFF"},
        {4, "ECAM ... CHKD"},
        {5, "GROUND CREW  ... CLEAR"},
    };
    WriteCheckList("         AFTER START ", kLines, std::size(kLines));
}

void CDataScreenDisplay::ShowBeforeTakeoff()
{
    static constexpr CheckLine kLines[] = {
        {3, "FLT CTLS... CHKD"},      {5, "RUDDER TRIM ... ZERO"},
        {6, "IGNITION  ... NORM/ON"}, {7, "CABIN  ... SECURE"},
        {8, "TCAS  ... ON"},          {9, "RADAR... AS RQD"},
        {10, "BREIFING...REVIEWED"},  {11, "PACKS...ON/ON"},
        {12, "DE-RATE...AS RQD"},     {13, kSeparator},
        {14, "T/O MEMEO...NO BLUE"},
    };
    WriteCheckList("         BEFORE TAKEOFF ", kLines, std::size(kLines));
    WriteLine(2, "FLAP ... %s", FlapText(SharedRecord->cockpit.EwdData.EwdFlapSlatConfig));
    const double trim = SharedRecord->aircraftState.StabTrimPosition;
    // Nose down for a positive trim, up for zero and a negative one; no sense without a number.
    if (HostValue::IsShowable(trim)) {
        WriteLine(4, "STAB TRIM... %s%c", ReadoutOf(trim, 4, 1).Text, trim > 0.0 ? 'D' : 'U');
    } else {
        WriteLine(4, "STAB TRIM... %s", ReadoutOf(trim, 4, 1).Text);
    }
}

void CDataScreenDisplay::ShowAfterTakeoff()
{
    static constexpr CheckLine kLines[] = {{2, "ALTIMETERS ... STD/XCHKD"}, {3, "ECAM ... EWD/STAUTS"}};
    WriteCheckList("         AFTER TAKEOFF ", kLines, std::size(kLines));
}

void CDataScreenDisplay::ShowDescent()
{
    static constexpr CheckLine kLines[] = {
        {2, "BREIFING ... CMPLT"},
        {3, "FMGS ... SET/CHKD"},
        {4, "SEAT BELT SIGNS ... ON"},
    };
    WriteCheckList("         DESCENT ", kLines, std::size(kLines));
}

void CDataScreenDisplay::ShowApproach()
{
    static constexpr CheckLine kLines[] = {
        {2, "ALTIMETERS ... QNH/XCHKD"},
        {3, "AUTOBRAKE ... SET/OFF"},
        {4, "ILS/APP AIDS...SET/CHKD"},
        {5, "CABIN CREW PA... GIVEN"},
    };
    WriteCheckList("         APPROACH ", kLines, std::size(kLines));
}

void CDataScreenDisplay::ShowLanding()
{
    static constexpr CheckLine kLines[] = {
        {2, "AUTOTHRUST ... SPD/OFF"},
        {3, "LANDING MEMO...NO BLUE"},
        {4, "CABIN ... SECURE"},
    };
    WriteCheckList("         LANDING ", kLines, std::size(kLines));
}

void CDataScreenDisplay::ShowAfterLanding()
{
    static constexpr CheckLine kLines[] = {
        {2, "RADAR ... OFF"},
        {3, "BEACON ... OFF"},
        {4, "FLAPS ... UP"},
        {5, "ECAM  ... CHKD"},
    };
    WriteCheckList("         AFTER LANDING ", kLines, std::size(kLines));
}
