/*
 * Splits calendar text into unfolded content lines and cuts each line into its name, parameters
 * and value. IcsLineReader::next takes one physical line at a time and copies into its own buffer
 * only when a folded line follows, so most lines are views into the text. splitContentLine and
 * paramValue both use unquotedFind to pass over separators inside double quotes. equalsIgnoreCase
 * folds ASCII letters only.
 */
#include "core/calendar/ics_lines.h"

namespace morrowly::calendar {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The end of a parameter list part that starts at `from`: the next `stop` outside quotes.
std::size_t unquotedFind(std::string_view text, char stop, std::size_t from) {
  // Each quote flips the state, so an unmatched quote hides every later stop and the result is
  // npos.
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (!quoted && text[i] == stop) return i;
  }
  return std::string_view::npos;
}

}  // namespace

IcsLineReader::IcsLineReader(std::string_view text) : text_(text) {}

std::string_view IcsLineReader::physicalLine() {
  const std::size_t start = pos_;
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  pos_ = end;
  // At the end of the text pos_ stays at its size, so the next call to next() returns nothing.
  if (pos_ < text_.size()) {
    // CR LF is one line end; a lone CR or LF is one too.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return text_.substr(start, end - start);
}

bool IcsLineReader::continuationFollows() const {
  return pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t');
}

std::optional<std::string_view> IcsLineReader::next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const std::string_view line = physicalLine();
  // Without a fold the line is returned as a view into the text, with no copy.
  if (!continuationFollows()) return line;
  unfolded_.assign(line);
  while (continuationFollows()) unfolded_.append(physicalLine().substr(1));
  return std::string_view(unfolded_);
}

std::optional<ContentLine> splitContentLine(std::string_view line) {
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && line[nameEnd] != ';' && line[nameEnd] != ':') ++nameEnd;
  // nameEnd of 0 means the line starts with ";" or ":"; nameEnd at the size means there is
  // neither.
  if (nameEnd == 0 || nameEnd == line.size()) return std::nullopt;
  const std::string_view name = line.substr(0, nameEnd);
  if (line[nameEnd] == ':') return ContentLine{name, {}, line.substr(nameEnd + 1)};
  const std::size_t paramsStart = nameEnd + 1;
  std::size_t colon = unquotedFind(line, ':', paramsStart);
  // With an open quote, for example `DTSTART;TZID="Europe/Paris:20250304T090000`, no unquoted ":"
  // exists, so the first ":" after the name ends the parameters and the value becomes
  // "20250304T090000".
  if (colon == std::string_view::npos) colon = line.find(':', paramsStart);
  if (colon == std::string_view::npos) return std::nullopt;
  return ContentLine{name, line.substr(paramsStart, colon - paramsStart), line.substr(colon + 1)};
}

std::optional<std::string_view> paramValue(std::string_view params, std::string_view name) {
  std::size_t start = 0;
  // The `<=` also checks an empty last part. Empty params check one empty part, then start becomes
  // 1 and the loop ends.
  while (start <= params.size()) {
    std::size_t end = unquotedFind(params, ';', start);
    if (end == std::string_view::npos) end = params.size();
    const std::string_view param = params.substr(start, end - start);
    const std::size_t eq = param.find('=');
    if (eq != std::string_view::npos && equalsIgnoreCase(param.substr(0, eq), name)) {
      std::string_view value = param.substr(eq + 1);
      // Only a matching pair of outer quotes is removed, so `"abc` stays as it is. When a name
      // appears more than once, the first match is returned.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      return value;
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // A length mismatch is settled before any character is compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

}  // namespace morrowly::calendar
