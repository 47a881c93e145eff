// Push and pull of 10,000 tasks against the backend double (started by
// tools/backend-double/start.sh DIR; run with MORROWLY_DOUBLE_STATE=DIR).
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/sync/task_row_mapping.h"
#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

constexpr int kTasks = 10'000;

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One user whose machine holds 10,000 tasks, made once for all runs.
struct Setup {
  BackendDouble backend;
  TempFolder temp;
  std::string email = uniqueEmail("bench");
  std::unique_ptr<Machine> writer;

  Setup() {
    writer = std::make_unique<Machine>(temp / "writer", backend.config());
    writer->signUp(email, "benchmark password");
    writer->settle();
    for (int i = 0; i < kTasks; ++i) {
      tasks::TaskInput input;
      input.title = "Task " + std::to_string(i);
      input.category = "Bench";
      input.tags = std::vector<std::string>{"a", "b"};
      writer->tasks().addTask(input);
    }
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

// Rows built from the store and upserted in one request, until the service has answered
// (wall time: the service's own work on its database is most of it).
void BM_Push10000Tasks(benchmark::State& state) {
  auto& s = setup();
  Machine& m = *s.writer;
  sync::TableClient table(m.http(), m.client());
  for (auto _ : state) {
    const auto& list = m.tasks().tasks();
    const auto parents = sync::parentMap(list);
    nlohmann::json rows = nlohmann::json::array();
    // Every task as changed just now, so the service really writes each row.
    const auto now = m.clock().now();
    for (auto task : list) {
      task.updatedAt = now;
      const auto parent = parents.find(task.id);
      rows.push_back(
          sync::taskToRow(task, m.client().session()->userId(),
                          parent == parents.end() ? std::nullopt : std::optional<std::string>(parent->second)));
    }
    bool done = false;
    table.upsert("tasks", rows, [&](Result<std::monostate> r) {
      if (!r) state.SkipWithError(r.error().c_str());
      done = true;
    });
    m.runUntil([&] { return done; }, 60);
  }
  state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_Push10000Tasks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A new machine of the same user signs in and pulls and stores every row. The figure is
// the main thread's own time (parsing, merging, storing); waiting for the network and
// the server is not in it (see wall_ms).
void BM_PullAndApply10000Rows(benchmark::State& state) {
  auto& s = setup();
  int n = 0;
  double wall = 0;
  for (auto _ : state) {
    Machine reader(s.temp / ("reader" + std::to_string(n++)), s.backend.config());
    // Signing in starts the run that pulls every row into the empty machine.
    const auto start = std::chrono::steady_clock::now();
    const double cpu = threadCpuSeconds();
    reader.signIn(s.email, "benchmark password");
    reader.settle();
    state.SetIterationTime(threadCpuSeconds() - cpu);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (reader.tasks().tasks().size() != kTasks) state.SkipWithError("not every row arrived");
  }
  state.counters["wall_ms"] = benchmark::Counter(wall * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PullAndApply10000Rows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
}  // namespace morrowly::integration
