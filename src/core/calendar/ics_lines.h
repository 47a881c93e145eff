#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morrowly::calendar {

// Walks calendar text as unfolded lines: CR LF, lone CR and LF all end a line, and a line
// that starts with a blank or a tab continues the one before it (without that first
// character). Lines point into the text unless they were folded, so a 50 MB file is read
// without a second copy of it. A returned line stays valid until the next call.
class IcsLineReader {
 public:
  explicit IcsLineReader(std::string_view text);

  std::optional<std::string_view> next();
  // Bytes of the text consumed so far, for progress reports.
  std::size_t position() const { return pos_; }

 private:
  std::string_view physicalLine();
  bool continuationFollows() const;

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string unfolded_;
};

// One content line cut into its parts: NAME;PARAM=VALUE;...:VALUE.
struct ContentLine {
  std::string_view name;
  std::string_view params;  // everything between the name and the value's ":", without the first ";"
  std::string_view value;
};

// Nothing for a line without ":" or with an empty name. A ":" inside a quoted parameter
// value does not end the parameters; when a quote is left open, the first ":" does.
std::optional<ContentLine> splitContentLine(std::string_view line);

// The value of one parameter (compared without regard to case), quotes removed.
std::optional<std::string_view> paramValue(std::string_view params, std::string_view name);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace morrowly::calendar
