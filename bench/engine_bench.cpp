// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// The engine's hot paths: one draw of each type, clock reseed included, and the conversions.

#include <benchmark/benchmark.h>

#include <string>

#include "conversions.h"
#include "practice_state.h"
#include "problem_generator.h"
#include "random_source.h"

namespace {

// Times problem drawing and the text conversions, one call per iteration. The draw benchmarks
// build one record and one random source before the loop and reuse them, so the timing covers
// drawProblem, with the reseed it does on each call, and applyProblem. With Base 30 the answers
// stay between -59 and 120, so the overflow exits are not taken.
void drawWithReseed(benchmark::State& state) {
  PracticeState record;
  record.Base = 30;
  ClockRandomSource random;
  const auto type = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    auto problem = drawProblem(record, type, random);
    benchmark::DoNotOptimize(problem);
  }
}
// Any other type fails before the reseed and would time only the early return.
BENCHMARK(drawWithReseed)->Arg(1)->Arg(2)->Arg(3)->ArgName("type");

void drawAndApply(benchmark::State& state) {
  PracticeState record;
  record.Base = 30;
  ClockRandomSource random;
  for (auto _ : state) {
    auto problem = drawProblem(record, 3, random);
    if (problem) applyProblem(record, *problem);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(drawAndApply);

void textToInt16Number(benchmark::State& state) {
  const std::string text = " -12345 ";
  for (auto _ : state) benchmark::DoNotOptimize(textToInt16(text));
}
BENCHMARK(textToInt16Number);

void textToInt16HugePaste(benchmark::State& state) {
  const std::string text(100000, '9');
  for (auto _ : state) benchmark::DoNotOptimize(textToInt16(text));
}
BENCHMARK(textToInt16HugePaste);

void hexColour(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(textToInt32("&H00FF0000"));
}
BENCHMARK(hexColour);

void int16Text(benchmark::State& state) {
  int16_t value = -32768;
  // The increment wraps from 32767 to -32768, so 65,536 iterations pass through every 16-bit
  // value.
  for (auto _ : state) benchmark::DoNotOptimize(int16ToText(value++));
}
BENCHMARK(int16Text);

}  // namespace
