#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/base/result.h"
#include "core/tasks/task.h"
#include "core/tasks/task_input.h"

namespace morrowly::classes {

// One class task's form on the classes page, as typed; `due` is a local date-and-time
// field's text ("2025-03-04T09:00").
struct ClassForm {
  std::string title;
  std::string course;
  std::string due;
  std::string location;
  std::string grade;
};

// From {title, course, due, location, grade}: each member text, or absent or null for an
// empty field.
Result<ClassForm> readClassForm(const nlohmann::json& value);

// The form's fields as the page first shows them for the task.
ClassForm classFormOf(const tasks::Task& task, const time::Zone& zone);

// The update the form makes of the task, or nothing for a blank title. Blanks are collapsed;
// an emptied course, location or grade keeps the old one; a new due keeps the old length;
// no readable due clears due and end. The rest of the task is kept.
std::optional<tasks::TaskInput> classSaveInput(const tasks::Task& task, const ClassForm& form, const Here& here);

}  // namespace morrowly::classes
