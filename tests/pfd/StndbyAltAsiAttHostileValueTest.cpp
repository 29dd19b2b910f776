// The failed picture of the standby instruments for each value of the standby block a host can
// spoil: NaN, both infinities, +-1e30 and, for a value that cannot be negative, -50; the
// barometric setting (an integer) its type's limits and -50. The altitude shows the altimeter's
// red window with no counter digits and no needle, the pitch and the roll the attitude's red flag
// mark, the airspeed no needle (the indicator has no flag: a speed it cannot point at has no
// pointer), the barometric setting a blank window. No text may hold "nan", "inf", more digits
// than the counter's five or a minus sign the good value did not show.
#include "StandbyFixture.h"

#include "app/EcamColours.h"
#include "pfd/StndbyAlt.h"
#include "pfd/StndbyAsi.h"
#include "pfd/StndbyAtt.h"
#include "support/HostileValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Instrument : uint8_t { Altimeter, Airspeed, Attitude };
enum class Failed : uint8_t { RedWindow, NoNeedle, FlagMark, BlankBaro };

struct StandbyCase {
    const char* Name;
    Instrument Unit;
    double StandbyDataBlock::*Value; // null: the barometric setting
    bool CanBeNegative;
    Failed Picture;
};

const StandbyCase kStandbyCases[] = {
    {"Altitude", Instrument::Altimeter, &StandbyDataBlock::Altitude, true, Failed::RedWindow},
    {"Airspeed", Instrument::Airspeed, &StandbyDataBlock::Airspeed, false, Failed::NoNeedle},
    {"Pitch", Instrument::Attitude, &StandbyDataBlock::Pitch, true, Failed::FlagMark},
    {"Roll", Instrument::Attitude, &StandbyDataBlock::Roll, true, Failed::FlagMark},
    {"BaroSetting", Instrument::Altimeter, nullptr, false, Failed::BlankBaro},
};

class StandbyHostileValue : public StandbyFixture, public ::testing::WithParamInterface<StandbyCase> {
protected:
    StandbyHostileValue()
    {
        const SideDisplayContext altimeter = Context(10, 10, 79, 79);
        alt.Initialise(&altimeter);
        const SideDisplayContext airspeed = Context(100, 10, 79, 79);
        asi.Initialise(&airspeed);
        const SideDisplayContext attitude = Context(100, 100, 200, 200);
        att.Initialise(&attitude);
    }
    // A good standby block: 3000 ft, 250 kt, level flight, 1013, both flags set.
    void WriteGood()
    {
        block.AltimeterFlag = 1;
        block.AttitudeFlag = 1;
        block.Altitude = 914.4;
        block.Airspeed = 128.6;
        block.Pitch = 2.5;
        block.Roll = 0.0;
        block.BaroSetting = 1013;
    }
    void Draw()
    {
        dc.Clear();
        switch (GetParam().Unit) {
        case Instrument::Altimeter: alt.Draw(&block); break;
        case Instrument::Airspeed: asi.Draw(&block); break;
        case Instrument::Attitude: att.Draw(&block); break;
        }
    }
    bool ShowsFailedPicture() const
    {
        switch (GetParam().Picture) {
        case Failed::RedWindow: {
            const std::vector<plat::DcRecord> red = Of(plat::DcOp::FillRect, EcamRed);
            const bool window = std::any_of(red.begin(), red.end(), [this](const plat::DcRecord& r) {
                return r.box.left == alt.GetFlagWindow().left && r.box.top == alt.GetFlagWindow().top;
            });
            const std::vector<std::string> texts = Texts();
            const bool digits = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
                return t != "1013" && t.find_first_of("0123456789") != std::string::npos;
            });
            return window && !digits && NoNeedle();
        }
        case Failed::NoNeedle: return NoNeedle();
        case Failed::FlagMark: return !Of(plat::DcOp::LineTo, EcamRed).empty();
        case Failed::BlankBaro: return HasText("    ") && !HasText("1013");
        }
        return false;
    }
    // No needle: its grey inner half is not drawn (the counter's boxes are white lines too).
    bool NoNeedle() const { return Of(plat::DcOp::LineTo, EcamDarkGrey).empty(); }
    int Minuses() const
    {
        const std::vector<std::string> texts = Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [](const std::string& t) { return t.find('-') != std::string::npos; }));
    }

    StndbyAlt alt;
    StndbyAsi asi;
    StndbyAtt att;
};

TEST_P(StandbyHostileValue, ShowsTheFailedPictureAndNoArtefact)
{
    const StandbyCase& c = GetParam();
    WriteGood();
    Draw();
    Draw();
    ASSERT_FALSE(ShowsFailedPicture()) << c.Name << ": the good value";
    const int goodMinuses = Minuses();
    std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e30, -1e30};
    if (c.Value == nullptr) {
        values = {static_cast<double>(std::numeric_limits<int32_t>::min()),
                  static_cast<double>(std::numeric_limits<int32_t>::max()), 0.0};
    }
    if (!c.CanBeNegative) {
        values.push_back(-50.0);
    }
    for (const double value : values) {
        WriteGood();
        if (c.Value != nullptr) {
            block.*c.Value = value;
        } else {
            block.BaroSetting = static_cast<int32_t>(value);
        }
        Draw();
        Draw();
        const std::string what = std::string(c.Name) + " = " + std::to_string(value);
        EXPECT_TRUE(ShowsFailedPicture()) << what;
        EXPECT_LE(Minuses(), goodMinuses) << what << ": a minus sign";
        for (const std::string& text : Texts()) {
            EXPECT_EQ(hostile::ArtefactIn(text.c_str(), 5), "") << what << ": \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, StandbyHostileValue, ::testing::ValuesIn(kStandbyCases),
                         [](const ::testing::TestParamInfo<StandbyCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
