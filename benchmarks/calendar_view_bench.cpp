// The calendar's view query over large task lists, built and written out as the JSON the
// bridge sends: 1,000 repeating tasks (daily, weekly on two days, monthly; some with an end
// and a category) in each view, series begun long before the shown span, and a month with
// 200 tasks on one day, whose cell carries only its first three items.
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

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kQuarterMs = 15 * 60'000;
const time::LocalDate kShownDay{2025, 3, 12};

struct World {
  time::Zone zone = time::Zone::named("America/New_York");
  time::UserLocale locale = time::UserLocale::named("en_US");
  time::Instant now = *time::parseIsoInstant("2025-03-12T15:00:00.000Z");
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};

  World() {
    settings.setCategoryConfigs(json::array(
        {{{"name", "Work"}, {"color", "#3b82f6"}, {"icon", "briefcase"}}, {{"name", "Gym"}, {"color", "#22c55e"}}}));
  }

  // `count` series whose first occurrences spread over the four weeks after `firstDue`, at
  // quarter hours through the day.
  std::vector<tasks::Task> repeating(int count, const char* firstDue) const {
    const char* rules[] = {R"({"frequency":"daily","interval":1})",
                           R"({"frequency":"weekly","interval":1,"weekdays":[2,4]})",
                           R"({"frequency":"monthly","interval":1})"};
    const char* categories[] = {"Work", "Gym", "Errands", nullptr};
    const time::Instant due = *time::parseIsoInstant(firstDue);
    std::vector<tasks::Task> list;
    for (int i = 0; i < count; ++i) {
      const time::Instant start = due.plusMs((i % 28) * kDayMs + (i % 56) * kQuarterMs);
      json stored = task(i, start);
      stored["kind"] = i % 3 == 0 ? "event" : "habit";
      stored["recurrence"] = json::parse(rules[i % 3]);
      if (i % 2 == 0) stored["endDate"] = time::toIso(start.plusMs(3 * kQuarterMs));
      if (categories[i % 4]) stored["category"] = categories[i % 4];
      if (i % 7 == 0) stored["priority"] = "high";
      list.push_back(tasks::normalizeStoredTask(stored, zone));
    }
    return list;
  }

  // `count` one-off tasks on the shown day, spread over its hours.
  std::vector<tasks::Task> oneDay(int count) const {
    const time::Instant morning = *time::parseIsoInstant("2025-03-12T12:00:00.000Z");
    std::vector<tasks::Task> list;
    for (int i = 0; i < count; ++i)
      list.push_back(tasks::normalizeStoredTask(task(i, morning.plusMs((i % 40) * kQuarterMs)), zone));
    return list;
  }

  json view(const std::vector<tasks::Task>& list, calendar::CalendarView view) const {
    const calendar::ViewContext context{list, settings, now, zone, locale};
    return calendar::calendarView({view, kShownDay, 7}, context);
  }

 private:
  static json task(int i, time::Instant due) {
    return {{"id", "task-" + std::to_string(i)},
            {"title", "Task " + std::to_string(i)},
            {"createdAt", "2024-01-01T00:00:00.000Z"},
            {"updatedAt", "2024-01-01T00:00:00.000Z"},
            {"dueDate", time::toIso(due)}};
  }
};

World& world() {
  static World w;
  return w;
}

const std::vector<tasks::Task>& recentSeries() {
  static const auto list = world().repeating(1000, "2025-02-01T11:00:00.000Z");
  return list;
}

// Series begun a year before the shown month: the view steps through a year of each.
const std::vector<tasks::Task>& oldSeries() {
  static const auto list = world().repeating(1000, "2024-02-01T11:00:00.000Z");
  return list;
}

const std::vector<tasks::Task>& crowdedDay() {
  static const auto list = world().oneDay(200);
  return list;
}

void measureView(benchmark::State& state, const std::vector<tasks::Task>& list) {
  const auto view = static_cast<calendar::CalendarView>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = world().view(list, view).dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(std::string(calendar::viewName(view)) + ", " + std::to_string(bytes / 1024) + " KiB of JSON");
}

void BM_RepeatingView(benchmark::State& state) { measureView(state, recentSeries()); }
BENCHMARK(BM_RepeatingView)
    ->Arg(static_cast<int>(calendar::CalendarView::Week))
    ->Arg(static_cast<int>(calendar::CalendarView::Month))
    ->Arg(static_cast<int>(calendar::CalendarView::Day))
    ->Unit(benchmark::kMillisecond);

void BM_YearOldSeriesView(benchmark::State& state) { measureView(state, oldSeries()); }
BENCHMARK(BM_YearOldSeriesView)
    ->Arg(static_cast<int>(calendar::CalendarView::Week))
    ->Arg(static_cast<int>(calendar::CalendarView::Month))
    ->Unit(benchmark::kMillisecond);

// 200 tasks on one day of the month grid: the cell carries three items and "+197 more".
void BM_CrowdedMonth(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const json view = world().view(crowdedDay(), calendar::CalendarView::Month);
    const std::string text = view.dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  const json view = world().view(crowdedDay(), calendar::CalendarView::Month);
  for (const json& cell : view["days"])
    if (cell["day"] == "2025-03-12" && (cell["items"].size() != 3 || cell["moreText"] != "+197 more"))
      state.SkipWithError("the crowded cell does not carry exactly three items and +197 more");
  state.SetLabel(std::to_string(bytes / 1024) + " KiB of JSON");
}
BENCHMARK(BM_CrowdedMonth)->Unit(benchmark::kMillisecond);

// The expansion alone, for the month grid's 42 days.
void BM_MonthOccurrences(benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto byDay = calendar::occurrencesByDay(recentSeries(), {2025, 2, 24}, {2025, 4, 6}, world().zone);
    rows = 0;
    for (const auto& [day, list] : byDay) rows += list.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(BM_MonthOccurrences)->Unit(benchmark::kMillisecond);

}  // namespace
