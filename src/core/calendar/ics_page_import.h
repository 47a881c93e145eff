#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "core/calendar/ics_reader.h"
#include "core/calendar/ics_status.h"

namespace morrowly::calendar {

// A calendar to import: a file on disk, or the text of one the face was handed (a dropped file).
using IcsSource = std::variant<std::filesystem::path, std::string>;

// One import, read away from the main loop by whoever runs it. Every callback runs on the
// main loop.
struct IcsImportJob {
  IcsSource source;
  // The bytes read so far and the total, now and then.
  std::function<void(std::size_t read, std::size_t total)> progress;
  // Adds what was read to the stores, in one change, and gives the status line.
  std::function<IcsStatus(IcsReadResult)> apply;
  std::function<void(const IcsStatus&)> done;
};

}  // namespace morrowly::calendar
