/*
 * Tests taskListItems, which flattens a TaskListView into section headers, task rows and stack
 * links and cuts that flat list to a window of {first, count}. It also tests taskListItemCount,
 * which gives the length of the whole list. The fixture uses New York time and builds each view at
 * 08:00 on 10 March 2025. Its tasks form one daily series whose two finished copies stack under
 * the running task, plus three single tasks. Expanding "run" inserts the copies after the link,
 * which shifts later lines and the count.
 */
#include "core/tasks/task_list_items.h"

#include <gtest/gtest.h>

#include "core/tasks/recurrence.h"
#include "support/fakes.h"
#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::english;
using testing::makeTask;
using Lines = std::vector<std::string>;

// A line as "§label (count)", a row's task id ("*" marks an open stack's other rows), or
// the link's text.
std::string describe(const TaskListItem& item) {
  switch (item.type) {
    case TaskListItemType::Section: return "§" + item.section->label + " (" + item.section->countText + ")";
    case TaskListItemType::StackLink: return "link: " + std::string(item.expanded ? "Collapse series" : "collapsed");
    case TaskListItemType::Row: return item.task->id + (item.inStack ? "*" : "");
  }
  // Reached only for a type outside the three enumerators handled above.
  return {};
}

class TaskListItems : public ::testing::Test {
 protected:
  time::Zone zone = time::Zone::named("America/New_York");
  time::Instant at(int day, int hour) const {
    // Turns a local March 2025 day and hour into an instant; Earliest picks the earlier instant
    // when a local time occurs twice.
    return zone.toInstant(time::atTime({2025, 3, day}, hour, 0), time::Choose::Earliest);
  }

  struct Case {
    ViewMode viewMode;
    std::vector<std::string> expanded;
    TaskListWindow window;
    std::size_t itemCount;
    Lines lines;
  };

  TaskListView view(ViewMode mode) {
    TaskListState state;
    state.viewMode = mode;
    // Every view uses the same tasks, settings and time, so only the grouping mode changes between
    // cases.
    return taskListView(tasks, state, settings, at(10, 8), zone, english());
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  // A daily stretch due today, completed twice: the running task is due the day after
  // tomorrow, the finished copies today and tomorrow.
  std::vector<Task> tasks{
      makeTask("c2",
               [&](Task& t) {
                 t.block = "Morning";
                 t.category = "Gym";
                 t.done = true;
                 t.dueDate = at(11, 9);
                 // recurringSourceId ties this finished copy to "run", so it is stacked under that
                 // task instead of shown on its own.
                 t.recurringSourceId = "run";
               }),
      makeTask("run",
               [&](Task& t) {
                 t.block = "Morning";
                 t.category = "Gym";
                 t.dueDate = at(12, 9);
                 t.recurrence = *normalizeRecurrence({{"frequency", "daily"}, {"interval", 1}});
               }),
      makeTask("c1",
               [&](Task& t) {
                 t.block = "Morning";
                 t.category = "Gym";
                 t.done = true;
                 t.dueDate = at(10, 9);
                 t.recurringSourceId = "run";
               }),
      makeTask("lift",
               [&](Task& t) {
                 // The lower-case "gym" still shares a section with "Gym" in the category view, as
                 // the keys test below shows.
                 t.category = "gym";
                 t.dueDate = at(10, 12);
               }),
      makeTask("call", [&](Task& t) { t.dueDate = at(10, 18); }),
      makeTask("read"),
  };
};

TEST_F(TaskListItems, TheWindowCutsTheFlatListAnywhere) {
  const std::vector<std::string> none, open{"run"};
  // All collapsed is one header plus lift, call, run, link and read, which makes 6. Opening the
  // stack adds c1 and c2 for 8. The header counts 4 series (lift, call, the run stack, read)
  // across 6 tasks. A window {4, 3} starts at the link. In the category view (7 lines), {2, 3}
  // crosses into the next section, {6, 10} is clipped to the last line, and {7, 5} and a zero
  // count give nothing.
  const Case cases[] = {
      {ViewMode::All,
       none,
       {0, 100},
       6,
       {"§All tasks (4 series · 6 occurrences)", "lift", "call", "run", "link: collapsed", "read"}},
      // An open stack: the running task, the link, then the rest open first and each by due time.
      {ViewMode::All,
       open,
       {0, 100},
       8,
       {"§All tasks (4 series · 6 occurrences)", "lift", "call", "run", "link: Collapse series", "c1*", "c2*", "read"}},
      {ViewMode::All, open, {4, 3}, 8, {"link: Collapse series", "c1*", "c2*"}},
      {ViewMode::Block,
       none,
       {0, 100},
       7,
       {"§Morning (1 series · 3 occurrences)", "run", "link: collapsed", "§Unassigned (3 tasks)", "lift", "call",
        "read"}},
      // Across a section's end, from a header, clipped at the list's end, and past it.
      {ViewMode::Category, none, {2, 3}, 7, {"run", "link: collapsed", "§Unassigned (2 tasks)"}},
      {ViewMode::Category, none, {4, 2}, 7, {"§Unassigned (2 tasks)", "call"}},
      {ViewMode::Category, none, {6, 10}, 7, {"read"}},
      {ViewMode::Category, none, {7, 5}, 7, {}},
      {ViewMode::Category, open, {0, 0}, 9, {}},
  };
  for (const auto& c : cases) {
    const TaskListView shown = view(c.viewMode);
    Lines lines;
    for (const auto& item : taskListItems(shown, c.expanded, c.window)) lines.push_back(describe(item));
    EXPECT_EQ(lines, c.lines) << viewModeName(c.viewMode) << " from " << c.window.first;
    // The count ignores the window and depends only on the view and the expanded stacks.
    EXPECT_EQ(taskListItemCount(shown, c.expanded), c.itemCount) << viewModeName(c.viewMode);
  }
}

TEST_F(TaskListItems, KeysNameTheSameLineInEveryAnswer) {
  const TaskListView byCategory = view(ViewMode::Category);
  Lines keys;
  // Keys come from content, not position: a section key is built from the mode and lower-cased
  // name, with none for unassigned; a link uses its running task's id; a row uses the task id.
  for (const auto& item : taskListItems(byCategory, {"run"}, {0, 100})) keys.push_back(item.key);
  EXPECT_EQ(keys,
            (Lines{"section:category:gym", "lift", "run", "link:run", "c1", "c2", "section:category", "call", "read"}));
  // A window of one line returns only the header of the flat list.
  EXPECT_EQ(taskListItems(view(ViewMode::All), {}, {0, 1})[0].key, "section:all");
}

}  // namespace
}  // namespace morrowly::tasks
