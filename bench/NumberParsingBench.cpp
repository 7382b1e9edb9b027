// Benchmarks of reading a typed number and of formatting numbers with fixed and exponent patterns.
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Reading a typed box and writing it back formatted, as every accepted input does.
void BM_ParseNumber(benchmark::State& state)
{
    for (auto _ : state) {
        std::string text = " 12,375 ";
        benchmark::DoNotOptimize(zarvel::ParseNumber(text, 0));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ParseNumber);

void BM_FormatFixed(benchmark::State& state)
{
    const double value = static_cast<double>(1234.5678f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarvel::FormatNumber(value, "##0.00 "));
    }
}
BENCHMARK(BM_FormatFixed);

void BM_FormatExponent(benchmark::State& state)
{
    const double value = static_cast<double>(2.1e5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarvel::FormatNumber(value, "0.000E+0"));
    }
}
BENCHMARK(BM_FormatExponent);

} // namespace
