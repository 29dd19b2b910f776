// Cost of the bounded formatter and tokeniser that every text of the system goes through.
#include "base/text/TextFunctions.h"

#include <benchmark/benchmark.h>

#include <cstring>

static void BM_SafeSprintf(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(SafeSprintf(buffer, sizeof(buffer), "%s %d %.2f", "FL", 350, 0.78));
    }
}
BENCHMARK(BM_SafeSprintf);

static void BM_Tokenise(benchmark::State& state)
{
    static const char kLine[] = "EGLL 51.4775 -0.461389 83 2 -2.5 1828.8 LONDON HEATHROW";
    char line[sizeof(kLine)];
    char* tokens[16];
    for (auto _ : state) {
        memcpy(line, kLine, sizeof(kLine));
        benchmark::DoNotOptimize(Tokenise(line, " ", tokens, 16));
    }
}
BENCHMARK(BM_Tokenise);
