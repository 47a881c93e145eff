// The task list's view query over 10,000 tasks, through the method table as the face calls
// it: the first screenful of the flat list, grouped by block and by category, and while
// searching; the whole unwindowed answer beside them for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/tasks/task_document.h"
#include "support/fakes.h"

namespace {

using namespace morrowly;
using nlohmann::json;

// Counts base tasks only. Each tenth one also adds two finished copies, so the stored list holds
// 10,000 + 1,000 × 2 = 12,000 entries.
constexpr int kTasks = 10'000;

// Titles with shared words and accents so the collation and the search do real work; every
// tenth task repeats with two finished copies beside it, so the list holds stacks.
json seedDocument() {
  // In the arrays below, indexing by `i` modulo the array length lands on the trailing `nullptr`
  // once per cycle, and that task leaves the field unset. So every fifth task has no block, every
  // seventh no category and every fourth no priority.
  const char* words[] = {"Call", "Écrire", "review", "Plan", "order", "Gym", "Read", "Zoë", "email", "Fix"};
  const char* blocks[] = {"Morning", "Deep Work", "Evening", "Admin", nullptr};
  const char* categories[] = {"Work", "Gym", "Home", "Errands", "Study", "Family", nullptr};
  const char* priorities[] = {"high", "medium", "low", nullptr};
  json list = json::array();
  for (int i = 0; i < kTasks; ++i) {
    // Days run 1 to 28, so every date exists in March.
    const int day = 1 + i % 28;
    json task = {{"id", "task-" + std::to_string(i)},
                 {"title", std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " " + std::to_string(i % 97)},
                 {"done", i % 7 == 0},
                 {"createdAt", "2025-01-01T09:00:00.000Z"},
                 {"updatedAt", "2025-02-01T09:00:00.000Z"},
                 {"tags", {std::string("tag") + std::to_string(i % 13)}},
                 {"notes", "Some notes about the task, a sentence or two as people write them."}};
    // Every fifth task has no due date. The day is zero-padded, so 5 becomes "2025-03-05".
    if (i % 5 != 0)
      task["dueDate"] = "2025-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T14:00:00.000Z";
    if (blocks[i % 5]) task["block"] = blocks[i % 5];
    if (categories[i % 7]) task["category"] = categories[i % 7];
    if (priorities[i % 4]) task["priority"] = priorities[i % 4];
    // The copies are taken from `task` before it is pushed, so they carry its fields. They get ids
    // like "task-10-1", point back through `recurringSourceId`, lose the recurrence, and precede
    // their source in the list.
    if (i % 10 == 0) {
      task["recurrence"] = {{"frequency", "daily"}, {"interval", 1}};
      for (int copy = 1; copy <= 2; ++copy) {
        json done = task;
        done["id"] = task["id"].get<std::string>() + "-" + std::to_string(copy);
        done["done"] = true;
        done["recurringSourceId"] = task["id"];
        done.erase("recurrence");
        list.push_back(std::move(done));
      }
    }
    list.push_back(std::move(task));
  }
  // The list is wrapped in the stored document shape, with no pending deletions, no pull time and
  // version 0.
  return json{{"state", {{"tasks", list}, {"pendingDeletedIds", json::array()}, {"lastPulledAt", nullptr}}},
              {"version", 0}};
}

struct World {
  fakes::FakeServices fake;
  std::unique_ptr<App> app;
  // The document and the clock must be in place before `App` is constructed, since it reads them
  // when it loads.
  World() {
    fake.storage.setItem(tasks::kTasksKey, seedDocument().dump());
    fake.clock.set(*time::parseIsoInstant("2025-03-10T12:00:00.000Z"));
    app = std::make_unique<App>(fake.services(), Appearance{});
  }
  // Goes through the method table by name, as the bridge would. A failed call throws, which ends
  // the whole benchmark run rather than skipping one case.
  json call(const json& params) {
    bridge::CallContext context{*app, bridge::Audience::Everyone};
    auto result = bridge::methodTable().call(context, "taskList.view", params);
    if (!result.ok()) throw std::runtime_error(result.error());
    return std::move(result.value());
  }
};

World& world() {
  static World w;
  return w;
}

void measure(benchmark::State& state, const json& params) {
  world();  // the store is loaded once, outside the measured calls
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = world().call(params).dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(std::to_string(bytes / 1024) + " KiB of JSON");
}

// Asks for rows 0 through 49, the first screenful.
const json kWindow = {{"first", 0}, {"count", 50}};

// The parameters are a JSON array: an options object, then optionally the window. An empty object
// gives the default flat view.
void BM_FlatWindow(benchmark::State& state) { measure(state, json::array({json::object(), kWindow})); }
void BM_ByBlockWindow(benchmark::State& state) { measure(state, {{{"viewMode", "block"}}, kWindow}); }
void BM_ByCategoryWindow(benchmark::State& state) { measure(state, {{{"viewMode", "category"}}, kWindow}); }
void BM_SearchWindow(benchmark::State& state) { measure(state, {{{"searchText", "call"}}, kWindow}); }
void BM_TitleOrderWindow(benchmark::State& state) { measure(state, {{{"taskSort", {{"field", "title"}}}}, kWindow}); }
// Without the window, the whole list is answered, for comparison with the windowed cases.
void BM_FlatWhole(benchmark::State& state) { measure(state, json::array({json::object()})); }

BENCHMARK(BM_FlatWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByBlockWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByCategoryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleOrderWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatWhole)->Unit(benchmark::kMillisecond);

}  // namespace
