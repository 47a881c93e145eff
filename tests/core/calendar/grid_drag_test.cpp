/*
 * Tests dragging tasks on the time grid, with each test run once per zone. A successful begin
 * yields the drag state and the pointer target it starts from. For a target given as a day and a
 * minute after midnight, a preview gives the drawn range clipped to that day, and a commit gives a
 * Schedule of new due and end instants. Slots are quarter hours, and committed times are local
 * wall-clock times.
 */
#include "core/calendar/grid_drag.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;
using time::LocalDate;

class GridDragTest : public CalendarTest {
 protected:
  const LocalDate tuesday{2025, 3, 4};
  const LocalDate thursday{2025, 3, 6};

  // A refused drag records a failure but still returns an empty DragStart, so the rest of the test
  // can run.
  DragStart begin(DragKind kind, const OccurrenceRow& row) const {
    const auto start = beginGridDrag(kind, row, zone);
    EXPECT_TRUE(start.has_value());
    return start.value_or(DragStart{});
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, GridDragTest, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

// Imported ICS tasks are read-only for both moving and resizing. The undated row is made while the
// task still has a due date. The due date is then cleared through the same task the row points at.
TEST_P(GridDragTest, ReadOnlyAndUndatedTasksCannotBeDragged) {
  auto imported = task("ics", at(2025, 3, 4, 9, 0));
  imported.kind = tasks::Kind::Ics;
  EXPECT_FALSE(beginGridDrag(DragKind::Move, rowOf(imported), zone));
  EXPECT_FALSE(beginGridDrag(DragKind::ResizeEnd, rowOf(imported), zone));
  auto undated = task("u", at(2025, 3, 4, 9, 0));
  const OccurrenceRow row = rowOf(undated);
  undated.dueDate.reset();
  EXPECT_FALSE(beginGridDrag(DragKind::Move, row, zone));
}

// 09:10 rounds down to 540 and 09:40 up to 585, drawing 45 minutes. Committing at the start target
// stores 09:00–09:45, so the stored times snap. A task with no end stays without one when moved to
// Thursday at 600 (10:00).
TEST_P(GridDragTest, AMoveLandsOnTheQuarterHourAndKeepsTheDrawnLength) {
  const auto t = task("t", at(2025, 3, 4, 9, 10), at(2025, 3, 4, 9, 40));  // drawn 09:00-09:45
  const DragStart start = begin(DragKind::Move, rowOf(t));
  EXPECT_EQ(start.target, (PointerTarget{tuesday, 540}));
  EXPECT_EQ(dragPreview(start.drag, start.target), (PreviewRange{tuesday, 540, 585}));
  EXPECT_EQ(commitGridDrag(start.drag, start.target, zone),
            (Schedule{"t", at(2025, 3, 4, 9, 0), at(2025, 3, 4, 9, 45)}));

  const auto noEnd = task("n", at(2025, 3, 4, 9, 10));
  const DragStart bare = begin(DragKind::Move, rowOf(noEnd));
  EXPECT_EQ(commitGridDrag(bare.drag, {thursday, 600}, zone), (Schedule{"n", at(2025, 3, 6, 10, 0), std::nullopt}));
}

// 1425 is 23:45, the last slot. The preview is cut at 1440, but the committed task keeps its two
// hours and ends at 01:45 the next day.
TEST_P(GridDragTest, ALateMovePreviewStopsAtMidnightButTheTaskKeepsItsLength) {
  const auto t = task("t", at(2025, 3, 4, 9, 0), at(2025, 3, 4, 11, 0));
  const DragStart start = begin(DragKind::Move, rowOf(t));
  const PointerTarget late{thursday, 1425};
  EXPECT_EQ(dragPreview(start.drag, late), (PreviewRange{thursday, 1425, 1440}));
  EXPECT_EQ(commitGridDrag(start.drag, late, zone), (Schedule{"t", at(2025, 3, 6, 23, 45), at(2025, 3, 7, 1, 45)}));
}

// Dropping Thursday's 10:00 occurrence at 840 (14:00) moves the series' Tuesday start to 14:00 as
// well.
TEST_P(GridDragTest, MovingAnOccurrenceShiftsTheWholeSeries) {
  auto classes = task("c", at(2025, 3, 4, 10, 0));  // Tuesday 10:00, on Tuesdays and Thursdays
  classes.recurrence = rule(R"({"frequency":"weekly","interval":1,"weekdays":[2,4]})");
  const auto rows = occurrencesForTask(classes, thursday, thursday, zone);
  ASSERT_EQ(rows.size(), 1u);
  const DragStart start = begin(DragKind::Move, rows[0]);
  EXPECT_EQ(commitGridDrag(start.drag, {thursday, 840}, zone), (Schedule{"c", at(2025, 3, 4, 14, 0), std::nullopt}));
}

// The drop moves the occurrence two days earlier and from 10:00 to 12:00. The series start moves
// the same two days and lands on 12:00 local time, not two elapsed hours shifted by the clock
// change.
TEST_P(GridDragTest, ASeriesMovedAcrossAClockChangeKeepsItsTimeOfDay) {
  // The series is due before the change; its occurrence after it is moved two hours later.
  const LocalDate change = springForwardDay();
  const LocalDate before = time::plusDays(change, -2), after = time::plusDays(change, 1);
  auto daily = task("d", zone.toInstant(time::atTime(before, 10, 0), time::Choose::Earliest));
  daily.recurrence = rule(R"({"frequency":"daily","interval":1})");
  const auto rows = occurrencesForTask(daily, after, after, zone);
  ASSERT_EQ(rows.size(), 1u);
  const DragStart start = begin(DragKind::Move, rows[0]);
  const Schedule moved = commitGridDrag(start.drag, {time::plusDays(change, -1), 12 * 60}, zone);
  EXPECT_EQ(local(moved.dueDate), time::atTime(time::plusDays(before, -2), 12, 0));
}

// The top edge dragged to 690, past the 660 end, stops at 645, leaving 15 minutes. Dragged to 510
// it extends the start to 08:30. The bottom edge's target, 645, is the last slot inside the task.
// Dragged up to 540 it stops at 615.
TEST_P(GridDragTest, ResizingNeverLeavesLessThanAQuarterHour) {
  const auto t = task("t", at(2025, 3, 4, 10, 0), at(2025, 3, 4, 11, 0));
  const DragStart top = begin(DragKind::ResizeStart, rowOf(t));
  EXPECT_EQ(top.target, (PointerTarget{tuesday, 600}));
  EXPECT_EQ(dragPreview(top.drag, {tuesday, 690}), (PreviewRange{tuesday, 645, 660}));
  EXPECT_EQ(commitGridDrag(top.drag, {tuesday, 690}, zone),
            (Schedule{"t", at(2025, 3, 4, 10, 45), at(2025, 3, 4, 11, 0)}));
  EXPECT_EQ(commitGridDrag(top.drag, {tuesday, 510}, zone),
            (Schedule{"t", at(2025, 3, 4, 8, 30), at(2025, 3, 4, 11, 0)}));

  const DragStart bottom = begin(DragKind::ResizeEnd, rowOf(t));
  EXPECT_EQ(bottom.target, (PointerTarget{tuesday, 645}));
  EXPECT_EQ(dragPreview(bottom.drag, {tuesday, 540}), (PreviewRange{tuesday, 600, 615}));
  EXPECT_EQ(commitGridDrag(bottom.drag, {tuesday, 540}, zone),
            (Schedule{"t", at(2025, 3, 4, 10, 0), at(2025, 3, 4, 10, 15)}));
  EXPECT_EQ(dragPreview(bottom.drag, {tuesday, 1425}), (PreviewRange{tuesday, 600, 1440}));
  // The bottom edge dragged onto the last slot ends the task at the next midnight.
  EXPECT_EQ(commitGridDrag(bottom.drag, {tuesday, 1425}, zone),
            (Schedule{"t", at(2025, 3, 4, 10, 0), at(2025, 3, 5, 0, 0)}));
}

// With no end, the base end is the due time plus one slot: 10:00 gives 10:15.
TEST_P(GridDragTest, ATaskWithoutALaterEndResizesFromItsQuarterHour) {
  const auto t = task("t", at(2025, 3, 4, 10, 0));
  const DragStart top = begin(DragKind::ResizeStart, rowOf(t));
  EXPECT_EQ(top.drag.baseEndDate, at(2025, 3, 4, 10, 15));
  EXPECT_EQ(commitGridDrag(top.drag, {tuesday, 540}, zone),
            (Schedule{"t", at(2025, 3, 4, 9, 0), at(2025, 3, 4, 10, 15)}));
}

// A 09:00 slot stays 09:00 on the wall clock despite the shorter day. In New York a drop at 02:30
// lands at 03:00.
TEST_P(GridDragTest, SlotsAreWallClockTimesOnTheDayTheClocksGoForward) {
  const LocalDate change = springForwardDay();
  const auto t = task("t", at(2025, 3, 4, 9, 0), at(2025, 3, 4, 10, 0));
  const DragStart start = begin(DragKind::Move, rowOf(t));
  const Schedule moved = commitGridDrag(start.drag, {change, 9 * 60}, zone);
  EXPECT_EQ(local(moved.dueDate), time::atTime(change, 9, 0));
  // A slot the clocks skip lands where they jump to.
  const Schedule skipped = commitGridDrag(start.drag, {change, skippedHour() * 60 + 30}, zone);
  EXPECT_EQ(local(skipped.dueDate), time::atTime(change, skippedHour() + 1, 0));
}

}  // namespace
}  // namespace morrowly::calendar
