// One display-sized frame (800 x 800) drawn through the drawing library onto the Qt device
// context: 2,000 lines (most 1 pixel, some dashed, 3 pixels and square-capped), 40 arcs, 300 short
// texts of which 60 rotated, and 50 small drum blits. The figure to watch is the median time per
// frame.
#include "app/BaseDisplay.h"
#include "platform/Bitmap.h"
#include "platform/qt/QtDc.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_drawing";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(argc, argv);
}

// A fixed pseudo-random sequence, so every run draws the same frame.
struct Sequence {
    uint32_t state = 12345;
    int32_t Next(int32_t below)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(below));
    }
};

constexpr plat::Colour kColours[] = {EcamGreen, EcamWhite, EcamCyan, EcamAmber, EcamMagenta, EcamYellow};

// Parts of the frame, to see where its time goes.
enum Part { Clear = 1, Lines = 2, Arcs = 4, Texts = 8, Rotated = 16, Blits = 32, Whole = 63 };

void DrawFrame(BaseDisplay& display, const DrumWindow* drums, int drumCount, int parts)
{
    Sequence s;
    const plat::Rect area{0, 0, 800, 800};
    if ((parts & Clear) != 0) {
        display.FillRectangle(&area, EcamBlack);
    }
    for (int i = 0; i < 2000 && (parts & Lines) != 0; ++i) {
        const int32_t x = s.Next(760), y = s.Next(760);
        const LineRecord line{x, y, x + s.Next(60) - 30, y + s.Next(60) - 30};
        const plat::Colour colour = kColours[i % 6];
        if (i % 20 == 0) {
            display.DrawDashedLine(&line, 1, colour);
        } else if (i % 13 == 0) {
            display.DrawLine(&line, 3, colour);
        } else if (i % 40 == 1) {
            display.DrawWideLine(&line, 3, EcamGreen);
        } else {
            display.DrawLine(&line, 1, colour);
        }
    }
    for (int i = 0; i < 40 && (parts & Arcs) != 0; ++i) {
        const int32_t r = 100 + s.Next(200);
        const plat::Rect box{400 - r, 400 - r, 400 + r, 400 + r};
        const plat::Point start{800, 400 - s.Next(400)}, end{0, 400 - s.Next(400)};
        display.DrawArc(&box, &start, &end, i % 4 == 0 ? 3 : 1, kColours[i % 6]);
    }
    char text[12]; // any int
    for (int i = 0; i < 240 && (parts & Texts) != 0; ++i) {
        snprintf(text, sizeof(text), "%d", 100 + s.Next(900));
        const TextRecord r{s.Next(740), s.Next(770), text, EcamBlack, kColours[i % 6],
                           static_cast<uint16_t>(i % 2 == 0 ? TextFont160 : TextFont213), EcamWhite};
        display.DrawTextRecord(&r);
    }
    for (int i = 0; i < 60 && (parts & Rotated) != 0; ++i) {
        display.DrawRotatedText(100 + s.Next(600), 100 + s.Next(600), i % 3 == 0 ? "N" : "30", 160, EcamWhite, i * 6.0);
    }
    for (int i = 0; i < 50 && (parts & Blits) != 0; ++i) {
        display.BlitDigitDrum(i * 37.0, &drums[i % drumCount]);
    }
}

void BM_DisplayFrame(benchmark::State& state)
{
    StartGui();
    plat::Bitmap surface;
    surface.Create(800, 800);
    plat::QtDc dc(surface);
    BaseDisplay display;
    display.SetInitialised();
    display.SetDC(&dc);
    display.SetScale(1.0);

    // A digit strip 32 pixels wide, ten digits of 32 pixels.
    plat::Bitmap strip;
    strip.Create(32, 352);
    plat::QtDc stripDc(strip);
    for (int d = 0; d < 11; ++d) {
        char digit[2] = {static_cast<char>('0' + d % 10), '\0'};
        stripDc.TextOut(8, 32 * d + 4, digit);
    }
    constexpr int kDrums = 10;
    plat::Rect windows[kDrums];
    DrumWindow drums[kDrums];
    for (int i = 0; i < kDrums; ++i) {
        windows[i] = plat::Rect{60 * i + 20, 700, 60 * i + 52, 732};
        drums[i].Source = &stripDc;
        drums[i].Bitmap = &strip;
        drums[i].Window = &windows[i];
        drums[i].Reference = 0.0;
        drums[i].Range = 0.0;
        drums[i].PixelsPerUnit = 32;
        drums[i].Vertical = true;
        drums[i].Step = 10.0;
        drums[i].RollSpan = 2.0;
    }
    // Glyphs are rendered on first use; the first frame is not what a running display costs.
    const int parts = static_cast<int>(state.range(0));
    DrawFrame(display, drums, kDrums, parts);
    for (auto _ : state) {
        DrawFrame(display, drums, kDrums, parts);
        benchmark::DoNotOptimize(surface.Pixels()[400 * 800 + 400]);
    }
}
// Argument: the parts drawn (63 the whole frame).
BENCHMARK(BM_DisplayFrame)
    ->Arg(Whole)
    ->Arg(Clear)
    ->Arg(Lines)
    ->Arg(Arcs)
    ->Arg(Texts)
    ->Arg(Rotated)
    ->Arg(Blits)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
