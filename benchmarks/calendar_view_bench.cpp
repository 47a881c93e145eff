// The calendar's view query over a large task list: a month, a week and a day of 1,000
// repeating tasks (daily, weekly on chosen days, monthly, some with an end and a
// category), built and written out as the JSON the bridge sends.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/calendar/calendar_view.h"
#include "core/calendar/occurrences.h"
#include "core/tasks/task_normalize.h"
#include "support/fakes.h"

namespace {

using namespace morrowly;
using nlohmann::json;

constexpr int kTasks = 1000;

struct World {
  time::Zone zone = time::Zone::named("America/New_York");
  time::UserLocale locale = time::UserLocale::named("en_US");
  time::Instant now = *time::parseIsoInstant("2025-03-12T15:00:00.000Z");
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  std::vector<tasks::Task> list;

  World() {
    settings.setCategoryConfigs(json::array(
        {{{"name", "Work"}, {"color", "#3b82f6"}, {"icon", "briefcase"}}, {{"name", "Gym"}, {"color", "#22c55e"}}}));
    const char* rules[] = {R"({"frequency":"daily","interval":1})",
                           R"({"frequency":"weekly","interval":1,"weekdays":[1,3,5]})",
                           R"({"frequency":"weekly","interval":2})", R"({"frequency":"monthly","interval":1})",
                           R"({"frequency":"daily","interval":2,"untilDate":"2025-03-25T12:00:00.000Z"})"};
    const char* categories[] = {"Work", "Gym", "Errands", nullptr};
    for (int i = 0; i < kTasks; ++i) {
      // Series that began up to four weeks before the month, at quarter hours through the day.
      const time::Instant due{*time::parseIsoInstant("2025-02-01T11:00:00.000Z")};
      json stored = {{"id", "task-" + std::to_string(i)},
                     {"title", "Task " + std::to_string(i)},
                     {"kind", i % 3 == 0 ? "event" : "habit"},
                     {"createdAt", "2025-02-01T00:00:00.000Z"},
                     {"updatedAt", "2025-02-01T00:00:00.000Z"},
                     {"dueDate", time::toIso(due.plusMs((i % 28) * 86'400'000LL + (i % 56) * 15 * 60'000LL))},
                     {"recurrence", json::parse(rules[i % 5])}};
      if (i % 2 == 0)
        stored["endDate"] = time::toIso(due.plusMs((i % 28) * 86'400'000LL + (i % 56 + 3) * 15 * 60'000LL));
      if (categories[i % 4]) stored["category"] = categories[i % 4];
      if (i % 7 == 0) stored["priority"] = "high";
      list.push_back(tasks::normalizeStoredTask(stored, zone));
    }
  }

  json view(calendar::CalendarView view) const {
    const calendar::ViewContext context{list, settings, now, zone, locale};
    return calendar::calendarView({view, time::LocalDate{2025, 3, 12}, 7}, context);
  }
};

World& world() {
  static World w;
  return w;
}

void BM_View(benchmark::State& state) {
  const auto view = static_cast<calendar::CalendarView>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = world().view(view).dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(std::string(calendar::viewName(view)) + ", " + std::to_string(bytes / 1024) + " KiB of JSON");
}
BENCHMARK(BM_View)
    ->Arg(static_cast<int>(calendar::CalendarView::Month))
    ->Arg(static_cast<int>(calendar::CalendarView::Week))
    ->Arg(static_cast<int>(calendar::CalendarView::Day))
    ->Unit(benchmark::kMillisecond);

// The expansion alone, for the month grid's 42 days.
void BM_MonthOccurrences(benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto byDay = calendar::occurrencesByDay(world().list, {2025, 2, 24}, {2025, 4, 6}, world().zone);
    rows = 0;
    for (const auto& [day, list] : byDay) rows += list.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(BM_MonthOccurrences)->Unit(benchmark::kMillisecond);

}  // namespace
