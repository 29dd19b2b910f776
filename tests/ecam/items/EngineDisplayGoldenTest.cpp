// Golden sheets of the engine items: N1 and EPR forms by status, the EGT dial in both sets with its
// latch, the readouts about their thresholds, the centre column in modes 0 to 5, flap/slat
// configurations and alerts, and the engine block in each mode, each drawn offscreen on the Qt
// device context and compared with its stored PNG (PLANDOR_UPDATE_GOLDEN=1 rewrites them).
#include "app/BaseDisplay.h"
#include "app/BaseDisplayHead.h"
#include "ecam/items/DisplayEpr.h"
#include "ecam/items/DisplayEprFf.h"
#include "ecam/items/DisplayFf.h"
#include "ecam/items/DisplayN1Data.h"
#include "ecam/items/DisplayN2.h"
#include "ecam/items/DisplayN3.h"
#include "ecam/items/EgtDial.h"
#include "ecam/items/EngineDisplay.h"
#include "ecam/items/EwdCenter.h"
#include "ecam/items/FlapSlatDisplay.h"
#include "platform/qt/QtDc.h"
#include "EcamGoldenSheet.h"
#include "support/HeapRecord.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using EngineGoldenSheet = EcamGoldenSheet;

N1Record N1(float n1, int32_t status)
{
    N1Record r;
    r.N1 = n1;
    r.Status = status;
    r.ThrustCommand = 85.0;
    r.Limits.MarkShown = 1;
    r.Limits.Limit = 95.0f;
    return r;
}

// Top row, engine-block form: status 0 with trend, 1, 4, 5; bottom rows, the normal update form
// and the A320 form with its transients and REV.
TEST_F(EngineGoldenSheet, N1Forms)
{
    DisplayN1Data block[4];
    const int32_t statuses[] = {0, 1, 4, 5};
    for (int i = 0; i < 4; ++i) {
        block[i].SetPlacement(At(2 + 25 * i, 4, 20, 20));
        N1Record r = N1(static_cast<float>(60 + 10 * i), statuses[i]);
        r.Trend = i == 0 ? 8.0 : 0.0;
        r.AvailShown = i == 0 ? 1 : 0;
        block[i].Draw(r);
    }
    DisplayN1Data normal[2];
    for (int i = 0; i < 2; ++i) {
        normal[i].SetPlacement(At(2 + 25 * i, 36, 20, 20));
        N1Record r = N1(i == 0 ? 50.0f : 99.5f, i == 0 ? 0 : 4);
        r.Trend = -7.0;
        normal[i].Update(r);
    }
    DisplayN1Data a320[2];
    for (int i = 0; i < 2; ++i) {
        a320[i].SetVisibleAlternate();
        a320[i].SetPlacement(At(2 + 25 * i, 68, 20, 20));
        N1Record r = N1(60.0f, 0);
        r.FirstTransientTarget = i == 0 ? 68.5f : 52.0f;
        r.SecondTransientTarget = i == 0 ? 0.0f : 70.0f;
        r.ReverserUnlocked = i == 1 ? 1 : 0;
        a320[i].Update(r);
    }
    EXPECT_TRUE(Matches("engine-n1.png"));
}

TEST_F(EngineGoldenSheet, EprForms)
{
    DisplayEpr block[3];
    const int32_t statuses[] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        block[i].SetPlacement(At(4 + 32 * i, 6, 22, 22));
        EprRecord r;
        r.Epr = 1.32f;
        r.Status = statuses[i];
        r.ThrustCommand = 1.45;
        r.TrendOrTarget = i == 0 ? 0.2 : 0.0;
        r.Limits.MarkShown = 1;
        r.Limits.Limit = 1.6f;
        r.AvailShown = i == 0 ? 1 : 0;
        block[i].Draw(r);
    }
    DisplayEpr a320[3];
    const float eprs[] = {1.25f, 1.5f, 2.0f};
    const double targets[] = {1.45, 1.1, 2.4};
    for (int i = 0; i < 3; ++i) {
        a320[i].SetPlacement(At(4 + 32 * i, 56, 22, 22));
        EprRecord r;
        r.Epr = eprs[i];
        r.TrendOrTarget = targets[i];
        r.ThrustCommand = 1.4;
        r.Limits.Limit = 3.0f;
        r.ReverserDeployed = i == 1 ? 1 : 0;
        a320[i].DrawA320(r);
    }
    EXPECT_TRUE(Matches("engine-epr.png"));
}

// A330 set: green, amber, red, not available; A320 set: green, red (latching its maximum), then
// back to amber with the maximum kept, and keep-colour.
TEST_F(EngineGoldenSheet, EgtDials)
{
    EgtDial a330[4];
    const EgtRecord a330Records[] = {{850, 900, 600, 0}, {850, 900, 870, 4}, {850, 900, 950, 5}, {850, 900, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        a330[i].SetPlacement(At(2 + 25 * i, 6, 20, 20));
        a330[i].Draw(a330Records[i]);
    }
    EgtDial a320[4];
    for (int i = 0; i < 4; ++i) {
        a320[i].SetA320Scale();
        a320[i].SetPlacement(At(2 + 25 * i, 56, 20, 20));
    }
    a320[0].Draw(EgtRecord{600, 700, 450, 0});
    a320[1].Draw(EgtRecord{600, 700, 760, 5});
    a320[2].Draw(EgtRecord{600, 700, 760, 5});
    a320[2].Draw(EgtRecord{600, 700, 650, 4});
    a320[3].Draw(EgtRecord{600, 700, 650, 6});
    EXPECT_TRUE(Matches("engine-egt.png"));
}

// Rows: N2 (1.9, 2.0, 36.0, 36.1), N2 A320 (0.0, 56.0, 56.1, status 1), N3 and labelled N2
// (status 1, 20, 80), fuel flows (1.0, 2400, status 1).
TEST_F(EngineGoldenSheet, Readouts)
{
    DisplayN2 n2[8];
    const float n2Values[] = {1.9f, 2.0f, 36.0f, 36.1f, 0.0f, 56.0f, 56.1f, 50.0f};
    for (int i = 0; i < 8; ++i) {
        n2[i].SetPlacement(At(5 + 24 * (i % 4), 4 + 16 * (i / 4), 15, 10));
        if (i < 4) {
            n2[i].Draw(n2Values[i], 0);
        } else {
            n2[i].DrawA320(n2Values[i], i == 7 ? 1 : 0);
        }
    }
    DisplayN3 n3[3];
    const float n3Values[] = {80.0f, 20.0f, 80.0f};
    for (int i = 0; i < 3; ++i) {
        n3[i].SetPlacement(At(5 + 30 * i, 40, 15, 12));
        n3[i].DrawWithLabel(n3Values[i], i == 0 ? 1 : 0, i == 2 ? "N2" : "N3");
    }
    DisplayEprFf eprFf[3];
    DisplayFf ff;
    const float ffValues[] = {1.0f, 2400.0f, 2400.0f};
    for (int i = 0; i < 3; ++i) {
        eprFf[i].SetPlacement(At(5 + 30 * i, 64, 15, 12));
        eprFf[i].Draw(ffValues[i], i == 2 ? 1 : 0);
    }
    ff.SetPlacement(At(40, 88, 15, 10));
    ff.Draw(2400.0f, 0);
    EXPECT_TRUE(Matches("engine-readouts.png"));
}

// Six columns side by side, modes 0 to 5, the last two with pounds.
TEST_F(EngineGoldenSheet, CentreColumnModes)
{
    bitmap.Create(6 * 200, 400, EcamBlack);
    dc = std::make_unique<plat::QtDc>(bitmap);
    display.SetDC(dc.get());
    EwdCenter centres[6];
    for (uint32_t mode = 0; mode < 6; ++mode) {
        ItemPlacement p = At(0, 0, 100, 100);
        p.OriginX = static_cast<int32_t>(mode) * 200 - 100;
        centres[mode].SetPlacement(p);
        centres[mode].DrawForMode(mode, mode >= 4 ? 1 : 0);
    }
    EXPECT_TRUE(Matches("engine-centre-modes.png"));
}

// Rows: clean (code 10), 1+F in transit, FULL, maintenance code 1, slat lock, flap relief and
// alpha lock (shown), alpha lock (blank phase).
TEST_F(EngineGoldenSheet, FlapSlatConfigurations)
{
    bitmap.Create(400, 7 * 60, EcamBlack);
    dc = std::make_unique<plat::QtDc>(bitmap);
    display.SetDC(dc.get());
    struct Case {
        int32_t code;
        float flap;
        float slat;
        float flapTarget;
        float slatTarget;
        uint8_t bits;
        uint8_t flash;
    };
    const Case cases[] = {
        {10, 0, 0, 0, 0, 0, 1},       {16, 8, 14, 10, 18, 0, 1},       {15, 30, 26, 32, 27, 0, 1},
        {1, 10, 10, 0, 0, 0, 1},      {13, 17, 22, 22, 22, SlatLockedBit | FlapAmberBit, 1},
        {12, 17, 18, 17, 18, FlapReliefBit | AlphaLockBit, 1},        {12, 17, 18, 17, 18, AlphaLockBit, 0},
    };
    FlapSlatDisplay items[7];
    for (int i = 0; i < 7; ++i) {
        ItemPlacement p = At(2, 0, 84, 12);
        p.OriginY = 60 * i + 6;
        items[i].SetPlacement(p);
        FlapSlatRecord r;
        r.ConfigurationCode = cases[i].code;
        r.FlapAngle = cases[i].flap;
        r.SlatAngle = cases[i].slat;
        r.SelectedFlapAngle = cases[i].flapTarget;
        r.SelectedSlatAngle = cases[i].slatTarget;
        r.AlertBits = cases[i].bits;
        r.FlashPhase = cases[i].flash;
        // Twice: the second frame shows the lock colours.
        items[i].Draw(r);
        items[i].Draw(r);
    }
    EXPECT_TRUE(Matches("engine-flapslat.png"));
}

class EngineBlockSheet : public EngineGoldenSheet, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(EngineBlockSheet, Mode)
{
    HeapSimRecord record;
    BaseDisplayHead::SetSharedRecord(record.Get());
    EwdDataBlock& b = record->cockpit.EwdData;
    const uint32_t mode = GetParam();
    b.EwdEngineMode = mode;
    const bool epr = mode == 0 || mode == 2;
    for (int e = 0; e < 2; ++e) {
        b.EwdEpr[e] = EwdValue{e == 0 ? 1.352f : 1.02f, 0};
        b.EwdN1[e] = EwdValue{e == 0 ? 82.4f : 21.0f, e == 0 ? 0 : 4};
        b.EwdN2[e] = EwdValue{e == 0 ? 91.2f : 30.0f, 0};
        b.EwdN3[e] = EwdValue{93.0f, 0};
        b.EwdEgt[e] = EwdValue{e == 0 ? 640.0f : 880.0f, e == 0 ? 0 : 4};
        b.EwdFuelFlow[e] = EwdValue{e == 0 ? 2800.0f : 600.0f, 0};
        b.EwdThrustCommand[e] = EwdCommand{epr ? 1.4f : 85.0f, 0};
        b.EwdEgtAmberLimit[e] = 850.0f;
        b.EwdEgtRedLimit[e] = 900.0f;
    }
    b.EwdN1Trend[0] = 6.0f;
    b.EwdEprTrend[0] = 0.15f;
    b.EwdEngineAvail[1] = 1;
    b.EwdFuelOnBoard = EwdValue{42000.0f, 0};
    HeapSimRecord::SetText(b.EwdThrustLimitText, epr ? "FLX" : "CLB");
    b.EwdThrustLimitValue = epr ? 1.412f : 89.5f;
    b.EwdFlexShown = epr ? 1 : 0;
    b.EwdFlexTemperature = 54.0f;
    b.EwdN1Mode = mode == 2 ? 1 : 0;
    b.EwdFlapSlatConfig = 13;
    b.EwdFlapAngle = 14.0f;
    b.EwdSlatAngle = 20.0f;
    b.EwdFlapTarget = 22.0f;
    b.EwdSlatTarget = 22.0f;
    b.EwdIdle = 1;
    b.EwdAlphaFloor = mode == 3 ? 1 : 0;
    DisplayContext context;
    context.Scale = kScale;
    context.Right = kSheetSize;
    context.Bottom = kSheetSize;
    context.Surface = &display;
    context.SharedRecord = record.Get();
    EngineDisplay engines;
    engines.Initialise(context);
    engines.Draw(&b);
    const std::string name = "engine-block-mode" + std::to_string(mode) + ".png";
    EXPECT_TRUE(Matches(name.c_str()));
}
INSTANTIATE_TEST_SUITE_P(Modes, EngineBlockSheet, ::testing::Values(0u, 1u, 2u, 3u));

} // namespace
