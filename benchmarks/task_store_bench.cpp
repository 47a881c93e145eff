// Storage speed of the task store with 10,000 tasks on a real database file: one durable
// change, a cold load, and the whole-document rewrite the rows replace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "core/state/settings_store.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_store.h"
#include "platform/local_storage.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;

namespace {

constexpr int kTasks = 10'000;

// Every task has the same full set of fields, so each record has a realistic size.
std::string seedDocument() {
  json list = json::array();
  for (int i = 0; i < kTasks; ++i) {
    // Adding `i` to 100,000,000,000 gives a 12-digit suffix, for example 7 becomes "100000000007".
    // This keeps every id unique and the same length.
    list.push_back({{"id", "00000000-0000-4000-8000-" + std::to_string(100'000'000'000 + i)},
                    {"kind", i % 5 == 0 ? "event" : "task"},
                    {"title", "Planned task number " + std::to_string(i)},
                    {"done", false},
                    {"createdAt", "2025-01-01T09:00:00.000Z"},
                    {"updatedAt", "2025-01-01T09:00:00.000Z"},
                    {"children_tasks", json::array()},
                    {"dueDate", "2025-03-05T14:30:00.000Z"},
                    {"endDate", "2025-03-05T15:30:00.000Z"},
                    {"priority", "medium"},
                    {"block", "Morning"},
                    {"category", "Work"},
                    {"tags", {"alpha", "beta"}},
                    {"description", "A short description of the thing to do, some words long"},
                    {"notes",
                     "Longer notes about the task, with a few more words to fill the record up to the size "
                     "a planner's task has when the user writes a little about it."},
                    {"recurrence", {{"frequency", "weekly"}, {"interval", 1}, {"weekdays", {1, 3, 5}}}}});
  }
  return json{{"state", {{"tasks", list}, {"pendingDeletedIds", json::array()}, {"lastPulledAt", nullptr}}},
              {"version", 0}}
      .dump();
}

// A data folder with 10,000 tasks already in rows.
struct Folder {
  // Seeds the document under a random folder, then opens a row-backed store over it. Storage and
  // store are destroyed when the constructor returns, so the file already holds rows when a `Run`
  // opens it.
  Folder()
      : path(std::filesystem::temp_directory_path() / ("morrowly-bench-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path);
    platform::LocalStorage storage(file());
    storage.keyValues().setItem(tasks::kTasksKey, seedDocument());
    fakes::FakeServices fake;
    Services services{storage.keyValues(), fake.health, fake.clock, fake.scheduler, fake.console,
                      fake.events,         fake.ids,    fake.zone,  fake.locale};
    state::SettingsStore settings(services, false);
    tasks::TaskStore store(services, settings, storage.taskRows());
    store.setLastPulledAt("2025-01-01T00:00:00.000Z");  // the first change moves the document into rows
  }
  // Removes the whole folder, so each benchmark that declares a `Folder` starts from a freshly
  // seeded file.
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path file() const { return path / "morrowly.db"; }
  std::filesystem::path path;
};

// Per-iteration times, reported as median and 95th percentile in milliseconds.
class Samples {
 public:
  void add(std::chrono::steady_clock::duration d) {
    ms_.push_back(std::chrono::duration<double, std::milli>(d).count());
  }
  // Needs at least one sample. With 1000 samples, the median index is 500 and the 95th percentile
  // index is min(999, 950) = 950. With 20 samples, it is min(19, 19) = 19.
  void report(benchmark::State& state) {
    std::sort(ms_.begin(), ms_.end());
    state.counters["p50_ms"] = ms_[ms_.size() / 2];
    state.counters["p95_ms"] = ms_[std::min(ms_.size() - 1, ms_.size() * 95 / 100)];
  }

 private:
  std::vector<double> ms_;
};

struct Run {
  // Members are initialized in declaration order (`fake`, `storage`, `services`, `settings`,
  // `document`, `store`), so each reference handed on here is already built. `document` is
  // constructed even when the store writes rows.
  explicit Run(const std::filesystem::path& file, bool rows = true)
      : storage(file),
        services{storage.keyValues(), fake.health, fake.clock, fake.scheduler, fake.console,
                 fake.events,         fake.ids,    fake.zone,  fake.locale},
        settings(services, false),
        document(services),
        store(services, settings, rows ? storage.taskRows() : static_cast<tasks::TaskRowStore&>(document)) {}
  fakes::FakeServices fake;
  platform::LocalStorage storage;
  Services services;
  state::SettingsStore settings;
  tasks::DocumentTaskRows document;
  tasks::TaskStore store;
};

// The fixed seed gives the same task sequence on every run. Only the category change is timed;
// choosing the id and advancing the clock one second happen outside the measured span.
void toggles(benchmark::State& state, bool rows) {
  Folder folder;
  Run run(folder.file(), rows);
  std::mt19937 random(7);
  Samples samples;
  for (auto _ : state) {
    // Indexes by position, so the store must hold at least `kTasks` tasks.
    const std::string id = run.store.tasks()[random() % kTasks].id;
    run.fake.clock.advance(1000);
    const auto start = std::chrono::steady_clock::now();
    run.store.setTaskCategory(id, "Cat " + std::to_string(random() % 50));  // one task changed, durably
    samples.add(std::chrono::steady_clock::now() - start);
  }
  samples.report(state);
}

void BM_OneDurableChange(benchmark::State& state) { toggles(state, true); }
void BM_OneChangeRewritingTheWholeDocument(benchmark::State& state) { toggles(state, false); }

// This uses rows, as the default `Run` does, with its own seed so its sequence differs from the
// change benchmarks.
void BM_CompleteRepeatingTask(benchmark::State& state) {
  Folder folder;
  Run run(folder.file());
  std::mt19937 random(11);
  Samples samples;
  for (auto _ : state) {
    const std::string id = run.store.tasks()[random() % kTasks].id;
    const auto start = std::chrono::steady_clock::now();
    run.store.toggleTask(id);  // moves the task on and appends a done copy
    samples.add(std::chrono::steady_clock::now() - start);
  }
  samples.report(state);
}

// The whole `Run` is timed, including opening the database file and building settings. The
// `Folder` is made once, so every round loads the same file.
void BM_ColdLoad(benchmark::State& state) {
  Folder folder;
  Samples samples;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Run run(folder.file());
    benchmark::DoNotOptimize(run.store.tasks().data());
    samples.add(std::chrono::steady_clock::now() - start);
    // The count is checked after the time is taken, so the check does not inflate the sample.
    if (run.store.tasks().size() != kTasks) state.SkipWithError("the rows did not load");
  }
  samples.report(state);
}

}  // namespace

// Iteration counts are fixed. The whole-document rewrite gets only 20 rounds, and the cold load
// 30.
BENCHMARK(BM_OneDurableChange)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_CompleteRepeatingTask)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_OneChangeRewritingTheWholeDocument)->Unit(benchmark::kMillisecond)->Iterations(20);
