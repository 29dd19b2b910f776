// One full MCDU screen drawn onto the Qt device context: the title, six large and six small rows of
// 24 cells each (every colour code, both fonts, the symbol characters among them), the scratch pad
// and the scroll arrows. The figure to watch is the median time per screen.
#include "app/BaseDisplay.h"
#include "app/DisplayContext.h"
#include "base/record/GenericSimSharedMemory.h"
#include "panels/CMcduPanel.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_mcdu";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

void Fill(McduCell (&row)[kMcduColumns], const char* text, int32_t shift, bool large)
{
    static constexpr uint8_t kCodes[] = {4, 8, 12, 16, 20, 24, 28};
    for (int32_t column = 0; column < kMcduShownColumns; ++column) {
        const uint8_t code = kCodes[(column + shift) % 7];
        row[column] = {static_cast<uint8_t>(text[column]), static_cast<uint8_t>(code | (large && column % 3 != 0 ? 2 : 0))};
    }
}

void BM_McduScreen(benchmark::State& state)
{
    StartGui();
    auto record = std::make_unique<GenericSimSharedMemory>();
    CBasePanel::SetSharedMemory(record.get());
    plat::Bitmap surface;
    surface.Create(256, 256);
    plat::QtDc dc(surface);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&dc);
    display.SetScale(0.4);

    McduScreenBlock& screen = record->a320Cockpit.McduScreenCopy[0];
    Fill(screen.Title, "  {   F-PLN  A320  }    ", 0, true);
    const char* const large[6] = {"EGLL10L#    ~1234^56&TW@", "[1230]/FL350 ?  I0I0 ;;;", "ABCDEFGHIJKLMNOPQRSTUVWX",
                                  "0123456789./-+ABCDEFGHIJ", "@@@@  [  ]  {}{} ~#~#  I", "DEST  EDDF  0415   12.5 "};
    const char* const small[6] = {"FROM   SPD/ALT   TIME   ", "BRG 123^ TRK 045^  DIST ", "UTC  EFOB  T.WIND  & ^  ",
                                  "<RETURN      INSERT*    ", "REQUEST   ~#   ALTN 0 I ", "SEC F-PLN  [ ]  @  ;    "};
    for (int32_t row = 0; row < 6; ++row) {
        Fill(screen.LargeRows[row], large[row], row, true);
        Fill(screen.SmallRows[row], small[row], row + 3, false);
    }
    screen.Powered = 1;
    screen.ScrollArrows = 1;
    strcpy(screen.Message, "NOT IN DATA BASE  0I;");
    screen.MessageColour = 1;

    CMcduPanel panel;
    panel.SetAircraftType(13);
    panel.CheckAircraftFit();
    DisplayContext context;
    context.Scale = 0.4;
    context.Left = 20;
    context.Top = 20;
    context.Right = 235;
    context.Bottom = 190;
    context.Surface = &display;
    context.SharedMemory = record.get();
    panel.InitialiseDisplay(context);
    panel.CopyScreen();
    for (auto _ : state) {
        // Side 0 draws on every second call.
        panel.DrawScreen();
        panel.DrawScreen();
        benchmark::DoNotOptimize(surface);
    }
    CBasePanel::SetSharedMemory(nullptr);
}

} // namespace

BENCHMARK(BM_McduScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
