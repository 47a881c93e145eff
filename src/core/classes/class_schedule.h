#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/zone.h"

namespace morrowly::classes {

// The school days, Monday to Friday, as the schedule's columns.
inline constexpr std::array<const char*, 5> kSchoolDays{"Mon", "Tue", "Wed", "Thu", "Fri"};

// The tasks of kind "class", by due date ascending; those without one last, each group
// keeping the list's order.
std::vector<const tasks::Task*> classTasks(const std::vector<tasks::Task>& list);

// The week's five columns, Monday first: each open class task with a due date on the
// school days of its rule (else of its due date), one task per series and day (the
// repeating one preferred, else the one updated last), each day by due date.
using WeekSchedule = std::array<std::vector<const tasks::Task*>, kSchoolDays.size()>;
WeekSchedule weekSchedule(const std::vector<const tasks::Task*>& classTasks, const time::Zone& zone);

// Where the class meets and its grade: the nested member first, else the flat field.
std::string classLocation(const tasks::Task& task);
std::string classGrade(const tasks::Task& task);

}  // namespace morrowly::classes
