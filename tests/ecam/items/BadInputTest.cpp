// Host values of every kind through the lower area, the hydraulic column and the other items
// that draw host numbers: no crash, no undefined behaviour (under the sanitizers), no text
// longer than its buffer, on the recording and on the Qt device context.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/DisplaySdValue.h"
#include "ecam/items/DisplayValve.h"
#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdBattery.h"
#include "ecam/items/SdPtu.h"
#include "ecam/items/StandardSd.h"
#include "ecam/items/SystemPump.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

class Values {
public:
    explicit Values(uint32_t seed) : engine(seed) {}

    float F32()
    {
        static const float kSpecial[] = {std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity(),
                                         3e38f,
                                         -3e38f,
                                         std::numeric_limits<float>::max(),
                                         -std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::denorm_min(),
                                         0.0f,
                                         -0.0f,
                                         0.1f,
                                         2147483648.0f,
                                         -2147483904.0f};
        if (engine() % 2 == 0) {
            return kSpecial[engine() % std::size(kSpecial)];
        }
        uint32_t bits = engine();
        float f;
        memcpy(&f, &bits, sizeof(f));
        return f;
    }
    int32_t I32()
    {
        static const int32_t kSpecial[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                           -1, 0, 1, 2, 3, 4, 5, 6, 7, 100, 101};
        return engine() % 2 == 0 ? kSpecial[engine() % std::size(kSpecial)] : static_cast<int32_t>(engine());
    }
    uint8_t Byte() { return static_cast<uint8_t>(engine()); }
    void Fill(void* data, size_t size)
    {
        auto* bytes = static_cast<uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) {
            bytes[i] = Byte();
        }
    }

private:
    std::mt19937 engine;
};

SdStandardArea RandomStrip(Values& v)
{
    SdStandardArea s;
    v.Fill(&s, sizeof(s));
    s.SdSat = v.F32();
    s.SdSatStatus = v.I32();
    s.SdTat = v.F32();
    s.SdTatStatus = v.I32();
    s.SdGrossWeight = v.F32();
    s.SdGrossWeightStatus = v.I32();
    s.SdCg = v.F32();
    s.SdCgStatus = v.I32();
    return s;
}

HydSystemData RandomHyd(Values& v)
{
    HydSystemData d;
    v.Fill(&d, sizeof(d));
    d.GaugeLevel = v.I32();
    d.GaugeStatus = v.I32();
    return d;
}

// Every item that draws host values, placed on one surface.
struct Items {
    explicit Items(BaseDisplay& display, double scale)
    {
        auto at = [&](double x, double y, double w, double h) {
            ItemPlacement p;
            p.XPercent = x;
            p.YPercent = y;
            p.WidthPercent = w;
            p.HeightPercent = h;
            p.Scale = scale;
            p.Surface = &display;
            return p;
        };
        strip.SetPlacement(at(0, 88, 100, 12));
        columns[0].ShowFirstBranch();
        columns[0].ShowSecondBranch();
        columns[0].ShowElec();
        columns[0].ShowRat();
        columns[0].SetPlacement(at(5, 5, 25, 60));
        columns[1].SetA320Layout(true);
        columns[1].SetLineEnd(100);
        columns[1].HidePumpSection();
        columns[1].ShowElec();
        columns[1].SetPlacement(at(40, 5, 25, 60));
        ptu.SetPlacement(at(65, 70, 30, 5));
        valve.SetPlacement(at(70, 10, 5, 5));
        pump.SetPlacement(at(80, 10, 5, 5));
        fuel.SetPlacement(at(70, 20, 20, 5));
        value.SetPlacement(at(70, 30, 10, 5));
        value.SetUnits("PSI", SdValueStyle{0, 1, 1, 1});
        value.SetCornerMark(true);
        battery.SetPlacement(at(70, 40, 20, 10));
        battery.SetName("BAT 1");
    }
    void Draw(Values& v, const SdStandardArea& s, const HydSystemData& d)
    {
        strip.Draw(&s);
        columns[0].Draw(d);
        columns[1].DrawA320(d, v.Byte() % 2 == 0);
        ptu.Draw(v.I32());
        valve.SetFromPositionCode(v.I32());
        valve.SetState(v.I32());
        pump.Draw(v.I32());
        fuel.Draw(v.F32(), v.I32());
        fuel.DrawA320(v.F32(), v.I32(), v.Byte() % 2 == 0);
        value.Draw(v.F32(), v.I32());
        value.DrawScaled(v.F32(), v.I32(), 196.848);
        value.DrawWithCornerMark(v.F32(), v.I32(), v.Byte() % 2 == 0);
        battery.Draw(v.F32(), v.I32(), v.F32(), 0, EcamAmber);
        battery.DrawOrOff(v.F32(), v.I32(), v.F32(), v.I32());
        battery.DrawA320(v.F32(), v.I32(), v.F32(), v.I32());
    }

    StandardSd strip;
    HydSysLine columns[2];
    SdPtu ptu;
    DisplayValve valve;
    SystemPump pump;
    DisplayFuelUsed fuel;
    DisplaySdValue value;
    SdBattery battery;
};

constexpr int kRounds = 400;
// The longest text buffer of these items, terminator excluded.
constexpr int32_t kLongestText = 19;

TEST_F(EcamItemFixture, RandomHostValuesOnTheRecordingContext)
{
    Items items(display, 1.0);
    Values v(20261217);
    for (int round = 0; round < kRounds; ++round) {
        dc.Clear();
        const SdStandardArea strip = RandomStrip(v);
        const HydSystemData hyd = RandomHyd(v);
        items.Draw(v, strip, hyd);
        ASSERT_EQ(dc.Dropped(), 0);
        for (const plat::DcRecord& text : Texts()) {
            ASSERT_LE(text.textLength, kLongestText) << round << ": " << text.text;
        }
    }
}

TEST(EcamItemsOnQt, RandomHostValuesOnTheQtContext)
{
    BaseDisplay::ResetRotatedFonts();
    plat::Bitmap bitmap;
    bitmap.Create(400, 400, EcamBlack);
    auto dc = std::make_unique<plat::QtDc>(bitmap);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(dc.get());
    display.SetScale(0.5);
    {
        Items items(display, 0.5);
        Values v(4242);
        for (int round = 0; round < kRounds / 4; ++round) {
            const SdStandardArea strip = RandomStrip(v);
            const HydSystemData hyd = RandomHyd(v);
            items.Draw(v, strip, hyd);
        }
    }
    display.SetDC(nullptr);
    dc.reset();
    BaseDisplay::ResetRotatedFonts();
    SUCCEED();
}

TEST_F(EcamItemFixture, ItemsDrawNothingBeforePlacement)
{
    StandardSd strip;
    HydSysLine column;
    SdPtu ptu;
    DisplayValve valve;
    SystemPump pump;
    DisplayFuelUsed fuel;
    DisplaySdValue value;
    SdBattery battery;
    const SdStandardArea area{};
    const HydSystemData hyd{};
    strip.Draw(&area);
    column.Draw(hyd);
    column.DrawA320(hyd, true);
    ptu.Draw(1);
    valve.SetState(0);
    pump.Draw(1);
    fuel.Draw(1.0f, 0);
    fuel.DrawA320(1.0f, 0, true);
    value.Draw(1.0f, 0);
    value.DrawWithCornerMark(1.0f, 0, true);
    battery.Draw(28.0f, 0, 1.0f, 0, EcamAmber);
    battery.DrawOrOff(28.0f, 0, 1.0f, 0);
    battery.DrawA320(28.0f, 0, 1.0f, 0);
    battery.DrawValues(EcamWhite, SystemBoxValues{});
    battery.DrawText("OFF", EcamWhite);
    battery.DrawRow(0, EcamBlack, "1", EcamWhite);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
