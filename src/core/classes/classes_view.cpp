/*
 * Builds the JSON model of the classes page from the task list. classTasks picks and orders the
 * class tasks, and weekSchedule turns the open, dated ones into five day columns. Every class
 * task, done or not and dated or not, also gets an edit form. Times are shown in the zone taken
 * from `here`.
 */
#include "core/classes/classes_view.h"

#include <string>

#include "core/calendar/clock_text.h"
#include "core/classes/class_form.h"
#include "core/classes/class_schedule.h"
#include "core/time/user_locale.h"

namespace morrowly::classes {
namespace {

using nlohmann::json;
using tasks::Task;

// An empty location or grade is sent as null rather than as an empty string.
json textOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

json entry(const Task& task, const time::Zone& zone) {
  // The due date is dereferenced without a check because only tasks that passed weekSchedule's
  // due-date check reach here. With an end date, the text reads start, " - ", end.
  std::string timeText = calendar::clockText(zone.toLocal(*task.dueDate));
  if (task.endDate) timeText += " - " + calendar::clockText(zone.toLocal(*task.endDate));
  return {{"id", task.id},
          {"title", task.title},
          {"location", textOrNull(classLocation(task))},
          {"timeText", timeText},
          {"grade", textOrNull(classGrade(task))}};
}

json column(const char* label, const std::vector<const Task*>& day, const time::Zone& zone) {
  json entries = json::array();
  // With 6 tasks on a day and a cap of 4, four entries show and moreText reads "+2 more".
  for (std::size_t i = 0; i < day.size() && i < kEntriesPerDay; ++i) entries.push_back(entry(*day[i], zone));
  const std::size_t more = day.size() > kEntriesPerDay ? day.size() - kEntriesPerDay : 0;
  return {{"label", label},
          {"entries", std::move(entries)},
          {"moreText", more ? json("+" + std::to_string(more) + " more") : json(nullptr)},
          {"emptyText", day.empty() ? json("No classes") : json(nullptr)}};
}

json schedule(const std::vector<const Task*>& classes, const time::Zone& zone) {
  const WeekSchedule week = weekSchedule(classes, zone);
  std::size_t count = 0;
  // The count sums the day columns, so a series meeting on three weekdays counts three times in
  // the badge.
  for (const auto& day : week) count += day.size();
  json columns = json::array();
  // With nothing scheduled, the columns array stays empty and only the schedule's emptyText is
  // filled.
  if (count > 0) {
    for (std::size_t i = 0; i < week.size(); ++i) columns.push_back(column(kSchoolDays[i], week[i], zone));
  }
  return {{"title", "Your School Schedule"},
          {"badge", std::to_string(count) + " scheduled"},
          {"columns", std::move(columns)},
          {"emptyText", count > 0 ? json(nullptr)
                                  : json("No scheduled class tasks yet. Assign due dates to your class tasks to "
                                         "place them in the weekly calendar.")}};
}

std::string statusText(const Task& task, const Here& here) {
  std::string text = task.done ? "Completed •" : "Open •";
  // An undated task reads "Open • No schedule" or "Completed • No schedule"; a dated one adds its
  // short local date and clock time.
  if (!task.dueDate) return text + " No schedule";
  const time::LocalDateTime due = here.zone.toLocal(*task.dueDate);
  return text + " " + here.locale.shortDate(due.date) + " " + calendar::clockText(due);
}

json form(const Task& task, const Here& here) {
  const ClassForm fields = classFormOf(task, here.zone);
  return {{"id", task.id},
          {"done", task.done},
          {"fields",
           {{"title", fields.title},
            {"course", fields.course},
            {"due", fields.due},
            {"location", fields.location},
            {"grade", fields.grade}}},
          {"statusText", statusText(task, here)},
          {"toggleLabel", task.done ? "Mark Open" : "Mark Done"}};
}

}  // namespace

json classesView(const std::vector<Task>& list, const Here& here) {
  const auto classes = classTasks(list);
  json items = json::array();
  // Forms cover every class task, including the done and undated ones the schedule leaves out, in
  // the same due-date order.
  for (const Task* task : classes) items.push_back(form(*task, here));
  return {{"heading", "Classes"},
          {"schedule", schedule(classes, here.zone)},
          {"forms",
           {{"title", "Edit Class Tasks"},
            {"items", std::move(items)},
            {"emptyText", classes.empty() ? json("No class tasks yet. Create a task with type `class` and it will "
                                                 "appear here and on the calendar.")
                                          : json(nullptr)}}},
          {"placeholders",
           {{"title", "Class task title"},
            {"course", "Course / class name"},
            {"location", "Location"},
            {"grade", "Grade"}}},
          {"saveLabel", "Save"}};
}

}  // namespace morrowly::classes
