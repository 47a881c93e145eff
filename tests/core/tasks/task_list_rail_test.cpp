/*
 * Tests taskListRail, which turns a TaskListState into a tint and seven buttons in a fixed id
 * order: three view buttons, three status filters and one sort button. The active view button and
 * the tint follow the view mode. An active status button asks to be clicked again to show all
 * tasks. The sort button is active while the menu is open or either order differs from its
 * default. It also tests sortMenu, which marks the current task and section orders and says when
 * the section-order controls show.
 */
#include "core/tasks/task_list_rail.h"

#include <gtest/gtest.h>

namespace morrowly::tasks {
namespace {

using Buttons = std::vector<std::string>;

// A button as "title: description", with "*" in front while it is active.
Buttons describe(const TaskListRail& rail) {
  Buttons out;
  for (const auto& b : rail.buttons) out.push_back((b.active ? "*" : "") + b.title + ": " + b.description);
  return out;
}

TEST(TaskListRail, ButtonsFollowTheViewTheStatusAndTheSortChoices) {
  const std::string all = "All tasks: Flat list with no block or category groups";
  const std::string block = "By block: Group tasks by time block";
  const std::string category = "By category: Group tasks by category";
  const std::string unfinished = "Unfinished only: Show only open tasks";
  const std::string completed = "Completed only: Show only finished tasks";
  const std::string history = "History: Show past-due and completed tasks";
  // Due date ascending is the default task order, so this text shows whenever the task sort isn't
  // changed.
  const std::string sort = "Sort tasks: Current: Due date ↑. Open to change.";

  struct Case {
    const char* what;
    TaskListState state;
    ViewMode tint;
    Buttons buttons;
  };
  TaskListState byBlockHistory;
  byBlockHistory.viewMode = ViewMode::Block;
  byBlockHistory.filters.statusFilter = StatusFilter::History;
  TaskListState menuOpen;
  menuOpen.viewMode = ViewMode::Category;
  menuOpen.sortMenuOpen = true;
  menuOpen.filters.statusFilter = StatusFilter::Completed;
  TaskListState titleDesc;
  titleDesc.taskSort = {TaskSortField::Title, SortDirection::Desc};
  TaskListState sectionsByCount;
  sectionsByCount.groupSort = {GroupSortField::TaskCount, SortDirection::Asc};
  TaskListState defaultSectionsReversed;  // "default" ignores the direction
  defaultSectionsReversed.groupSort = {GroupSortField::Default, SortDirection::Desc};
  defaultSectionsReversed.filters.statusFilter = StatusFilter::Unfinished;

  const Case cases[] = {
      {"start", {}, ViewMode::All, {"*" + all, block, category, unfinished, completed, history, sort}},
      {"by block, history",
       byBlockHistory,
       ViewMode::Block,
       {all, "*" + block, category, unfinished, completed, "*History: Click again to show all tasks", sort}},
      {"menu open",
       menuOpen,
       ViewMode::Category,
       {all, block, "*" + category, unfinished, "*Completed only: Click again to show all tasks", history,
        "*Close sort: Hide sort options"}},
      {"title desc",
       titleDesc,
       ViewMode::All,
       {"*" + all, block, category, unfinished, completed, history, "*Sort tasks: Current: Title ↓. Open to change."}},
      {"sections by count",
       sectionsByCount,
       ViewMode::All,
       {"*" + all, block, category, unfinished, completed, history, "*" + sort}},
      {"default sections reversed",
       defaultSectionsReversed,
       ViewMode::All,
       {"*" + all, block, category, "*Unfinished only: Click again to show all tasks", completed, history, sort}},
  };
  for (const auto& c : cases) {
    const TaskListRail rail = taskListRail(c.state);
    EXPECT_EQ(rail.tint, c.tint) << c.what;
    EXPECT_EQ(describe(rail), c.buttons) << c.what;
  }
  Buttons ids;
  for (const auto& b : taskListRail({}).buttons) ids.emplace_back(b.id);
  // The ids keep the same order whatever the state.
  EXPECT_EQ(ids, (Buttons{"all", "block", "category", "unfinished", "completed", "history", "sort"}));
}

TEST(TaskListRail, TheSortMenuMarksTheCurrentOrdersAndShowsSectionOrdersWhenGrouped) {
  struct Case {
    ViewMode viewMode;
    TaskSort taskSort;
    GroupSort groupSort;
    std::string_view currentTask, currentGroup;
    bool showSectionOrder, showSectionDirection;
  };
  // Sections are shown only in the Block and Category views. Their direction shows only when the
  // section order isn't the default, as in the Category row with NearestDue. In the flat view a
  // Label order is still marked current but stays hidden.
  const Case cases[] = {
      {ViewMode::All, {}, {GroupSortField::Label, SortDirection::Asc}, "Due date", "Group name", false, false},
      {ViewMode::Block,
       {TaskSortField::UpdatedAt, SortDirection::Desc},
       {},
       "Updated",
       "Block / category order",
       true,
       false},
      {ViewMode::Category,
       {},
       {GroupSortField::NearestDue, SortDirection::Desc},
       "Due date",
       "Nearest due in group",
       true,
       true},
  };
  for (const auto& c : cases) {
    TaskListState state;
    state.viewMode = c.viewMode;
    state.taskSort = c.taskSort;
    state.groupSort = c.groupSort;
    const SortMenu menu = sortMenu(state);
    // Seven task orders and four section orders are offered, and each list marks exactly one as
    // current.
    ASSERT_EQ(menu.taskSorts.size(), 7u);
    ASSERT_EQ(menu.groupSorts.size(), 4u);
    std::vector<std::string_view> current;
    for (const auto& s : menu.taskSorts)
      if (s.current) current.push_back(s.label);
    for (const auto& s : menu.groupSorts)
      if (s.current) current.push_back(s.label);
    EXPECT_EQ(current, (std::vector<std::string_view>{c.currentTask, c.currentGroup})) << c.currentTask;
    // The shown directions are copied straight from the state, even where the direction control is
    // hidden.
    EXPECT_EQ(menu.taskDirection, c.taskSort.direction);
    EXPECT_EQ(menu.groupDirection, c.groupSort.direction);
    EXPECT_EQ(menu.showSectionOrder, c.showSectionOrder) << viewModeName(c.viewMode);
    EXPECT_EQ(menu.showSectionDirection, c.showSectionDirection) << viewModeName(c.viewMode);
  }
}

}  // namespace
}  // namespace morrowly::tasks
