#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/tasks/task.h"

namespace morrowly::classes {

// At most this many entries show in a day's column; the rest are counted as "+N more".
inline constexpr std::size_t kEntriesPerDay = 4;

// The classes page: the week's schedule of open class tasks and one form per class task.
//   {heading,
//    schedule {title, badge, columns [{label, entries [{id, title, location, timeText, grade}],
//              moreText, emptyText}] (empty when nothing is scheduled), emptyText},
//    forms {title, items [{id, done, fields {title, course, due, location, grade}, statusText,
//           toggleLabel}], emptyText}, placeholders {title, course, location, grade}, saveLabel}
nlohmann::json classesView(const std::vector<tasks::Task>& list, const Here& here);

}  // namespace morrowly::classes
