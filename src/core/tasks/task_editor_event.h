#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/tasks/task.h"

namespace morrowly::tasks {

// What the editor shows in place of the form for an imported calendar event, which stays
// read-only so that it keeps matching its source file.
struct ReadOnlyEvent {
  struct Fact {
    std::string_view caption;
    std::string value;
  };

  std::string title;
  std::string_view icon;
  std::string_view badgeFamily;
  std::string_view eyebrow;
  std::string_view note;
  std::vector<Fact> facts;  // only those the task has, in a fixed order
  std::string typeLine;     // "Type: ICS"
};

ReadOnlyEvent readOnlyEvent(const Task& task, const Here& here);

nlohmann::json toJson(const ReadOnlyEvent& event);

}  // namespace morrowly::tasks
