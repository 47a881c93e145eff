// Reading command-bar lines: typical lines, and long lines built to make a careless reader
// go quadratic (long words after "@", many hyphens, unclosed quotes, many tokens).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/composer/composer_grammar.h"
#include "core/time/instant.h"

namespace {

using namespace morrowly;

// Members are initialized in declaration order, so `env` is built after `zone` and `locale` and
// can take both, together with a fixed instant that all relative dates in the lines are read
// against.
struct World {
  time::Zone zone = time::Zone::named("America/New_York");
  time::UserLocale locale = time::UserLocale::named("en_US");
  composer::ComposerEnv env{*time::parseIsoInstant("2025-03-04T15:00:00.000Z"), zone, locale};
};

// Built on first use and then shared by both benchmarks, so every parse sees the same zone, locale
// and current instant.
World& world() {
  static World w;
  return w;
}

// Each entry becomes its own benchmark. The index in `state.range(0)` selects the line, and the
// range bound below is derived from `size()`, so a new line needs no other edit.
const std::vector<std::string> kTypicalLines = {
    "!high @tomorrow Call the dentist",
    "%work @@engineering #bug Fix login redirect",
    "!! @tonight Ship hotfix",
    "%\"Deep Work\" @4/16 Plan the quarter",
    "@9am-10am Standup",
    "Buy milk",
    "Call @3pm mom about the weekend",
    "@10pm to @1am Night shift",
    "Pay rent #home #bills !m",
    "Read chapter 4 @@\"Book Club\" @2025-03-10",
};

void BM_TypicalLine(benchmark::State& state) {
  const auto& line = kTypicalLines[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(composer::parseComposerLine(line, world().env));
  state.SetLabel(line);
}
// `DenseRange` is inclusive, so ten lines give arguments 0 through 9.
BENCHMARK(BM_TypicalLine)->DenseRange(0, static_cast<int>(kTypicalLines.size()) - 1);

// Appends whole pieces until the string reaches `length`, then cuts it back, so the last piece may
// be partial. For example, "9am-" at 9999 takes 2500 pieces (10000 characters) and drops the final
// "-". `piece` must not be empty, or the loop cannot reach `length`.
std::string repeat(const std::string& piece, std::size_t length) {
  std::string out;
  while (out.size() < length) out += piece;
  out.resize(length);
  return out;
}

// Ten thousand characters of each shape.
const std::vector<std::pair<std::string, std::string>> kLongLines = {
    {"words", repeat("Plan the quarter with the team ", 10000)},
    {"tokens", repeat("#tag !h %Work @@cat @3pm word ", 10000)},
    {"hyphens after @", "@" + repeat("9am-", 9999)},
    {"one word after @", "@" + repeat("x", 9999)},
    {"arrows after @", "@" + repeat("a->", 9999)},
    {"unclosed quote", "@@\"" + repeat("Deep Work ", 9997)},
    {"unclosed block quote", "%\"" + repeat("Deep Work ", 9998)},
    {"priority run", repeat("!", 10000)},
    {"range words", repeat("to ", 10000)},
};

// The label is the shape's short name rather than the line itself. With their prefixes, every long
// line is exactly 10000 characters: "@@\"" plus 9997, or "%\"" plus 9998.
void BM_LongLine(benchmark::State& state) {
  const auto& [name, line] = kLongLines[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(composer::parseComposerLine(line, world().env));
  state.SetLabel(name);
}
// The bound is written by hand for the nine entries of `kLongLines`, and it must be raised when a
// shape is added.
BENCHMARK(BM_LongLine)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
