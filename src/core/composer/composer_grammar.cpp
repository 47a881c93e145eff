/*
 * Parses one composer line into a ParsedLine: title, priority, critical flag, block, category,
 * tags, due and end instants, and the hints the UI shows. LineReader walks the line left to right,
 * consuming recognised tokens and collecting other words as the title. It stops at a word that
 * starts like a token but does not parse, and hands that rest to readUnfinished as a partial hint.
 * Due and end are resolved last, in the user's zone, once every token is known.
 */
#include "core/composer/composer_grammar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/blocks/block_config.h"
#include "core/blocks/category_token.h"
#include "core/composer/composer_text.h"
#include "core/tasks/task_tags.h"

namespace morrowly::composer {
namespace {

using std::string_view;

constexpr std::array<string_view, 6> kTokenPrefixes{"!!", "!", "@@", "@", "#", "%"};
// Range words count only before any title word is read, so "talk to Sam" keeps "to" in the title.
constexpr std::array<string_view, 4> kRangeWords{"till", "until", "to", "->"};
constexpr std::array<std::pair<string_view, tasks::Priority>, 6> kPriorityWords{{
    {"high", tasks::Priority::High},
    {"h", tasks::Priority::High},
    {"medium", tasks::Priority::Medium},
    {"m", tasks::Priority::Medium},
    {"low", tasks::Priority::Low},
    {"l", tasks::Priority::Low},
}};

bool beginsWithTokenPrefix(string_view text) {
  return std::any_of(kTokenPrefixes.begin(), kTokenPrefixes.end(), [&](string_view p) { return text.starts_with(p); });
}

// The suggested block names, longest first, so "Early Morning" wins over "Morning".
const std::vector<std::string>& blockNamesLongestFirst() {
  // The list is sorted once, on first use; stable sorting keeps the suggestion order among names
  // of equal length.
  static const std::vector<std::string> names = [] {
    auto sorted = blocks::blockNameSuggestions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return sorted;
  }();
  return names;
}

// The parts of a due (or an end) collected while reading; a later token of a sort
// replaces the earlier one.
struct WhenParts {
  std::optional<time::LocalDate> date;
  std::optional<tasks::TimeOfDay> time;
  std::optional<time::Instant> dateTime;

  void take(const WhenValue& v) {
    switch (v.sort) {
      case WhenValue::Sort::Date: date = v.date; break;
      case WhenValue::Sort::Time: time = v.time; break;
      case WhenValue::Sort::DateTime: dateTime = v.instant; break;
    }
  }
  bool onlyTime() const { return time && !date && !dateTime; }

  // A full date-time wins. A date alone means 23:59 that day, so "@fri" is due Friday 23:59, and a
  // time alone falls on baseDay. Each local time is converted in `zone` with Choose::Earliest.
  std::optional<time::Instant> resolve(time::LocalDate baseDay, const time::Zone& zone) const {
    using time::Choose;
    if (dateTime) return dateTime;
    if (date && time) return zone.toInstant(time::atTime(*date, time->hour, time->minute), Choose::Earliest);
    if (date) return zone.toInstant(time::atTime(*date, 23, 59), Choose::Earliest);
    if (time) return zone.toInstant(time::atTime(baseDay, time->hour, time->minute), Choose::Earliest);
    return std::nullopt;
  }
};

class LineReader {
 public:
  explicit LineReader(const ComposerEnv& env) : env_(env) {}

  ParsedLine read(string_view text) {
    text = dropLeadingWhite(text);
    // Only the text up to the first CR or LF is parsed. The break and everything after it are
    // appended to the title as they are, before trimming.
    const std::size_t lineEnd = std::min(text.size(), text.find_first_of("\r\n"));
    string_view line = text.substr(0, lineEnd);
    const string_view tail = text.substr(lineEnd);

    // Reading is capped at kMaxComposerSteps steps; whatever is left after the cap is handled as
    // the rest below.
    for (int step = 0; step < kMaxComposerSteps; ++step) {
      line = dropLeadingWhite(line);
      if (line.empty()) break;
      if (const std::size_t n = readToken(line)) {
        line.remove_prefix(n);
        continue;
      }
      // A word that starts like a token but fails to parse, such as "@xyz", ends reading. It and
      // everything after it stay out of the title.
      if (beginsWithTokenPrefix(line)) break;
      const std::size_t n = nonWhiteLength(line);
      titleWords_.push_back(line.substr(0, n));
      line.remove_prefix(n);
    }
    const string_view rest = dropLeadingWhite(line);
    const bool restIsToken = beginsWithTokenPrefix(rest);
    // Left-over text that does not look like a token becomes one title word, keeping the white
    // space inside it.
    if (!rest.empty() && !restIsToken) titleWords_.push_back(rest);
    std::string title;
    for (const auto word : titleWords_) {
      if (!title.empty()) title += ' ';
      title += word;
    }
    title += tail;
    out_.title = std::string(trimWhite(title));
    if (restIsToken) readUnfinished(rest);
    if (auto tags = tasks::normalizeTags(tags_)) out_.tags = std::move(*tags);
    resolveDueAndEnd();
    return std::move(out_);
  }

 private:
  // The length of the token at the head, or 0 when none is there.
  std::size_t readToken(string_view head) {
    // Range words are tried before the prefix switch. head is never empty here, because the loop
    // stops on an empty line.
    if (std::size_t n = readRangeWord(head)) return n;
    switch (head[0]) {
      case '!':
        if (std::size_t n = readCritical(head)) return n;
        return readPriority(head);
      case '%': return readBlock(head);
      case '@':
        if (head.starts_with("@@")) return readCategory(head);
        return readWhen(head);
      case '#': return readTag(head);
      default: return 0;
    }
  }

  std::size_t readRangeWord(string_view head) {
    if (!titleWords_.empty()) return 0;
    for (const auto word : kRangeWords) {
      if (startsWithNoCase(head, word) && endsToken(head, word.size())) {
        rangeMode_ = true;
        hint("range", "Range end…");
        return word.size();
      }
    }
    return 0;
  }

  std::size_t readCritical(string_view head) {
    // Only "!!" alone or followed by a space is critical. "!!x" falls through to readPriority,
    // fails there, and ends reading with a "Critical…" hint.
    if (head != "!!" && !head.starts_with("!! ")) return 0;
    out_.critical = true;
    hint("critical", "Critical");
    return 2;
  }

  std::size_t readPriority(string_view head) {
    // "!" followed by a space means high priority and consumes one character. Otherwise "!h" or
    // "!high", in any case, give the level and consume the sign and the word.
    if (head.starts_with("! ")) return setPriority(tasks::Priority::High, "High priority", 1);
    const std::size_t n = std::min<std::size_t>(nonWhiteLength(head.substr(1)), 7);
    const string_view word = head.substr(1, n);
    if (!endsToken(head, n + 1)) return 0;
    for (const auto& [name, priority] : kPriorityWords) {
      if (equalsNoCase(word, name))
        return setPriority(priority, "Priority: " + std::string(tasks::priorityName(priority)), n + 1);
    }
    return 0;
  }

  std::size_t setPriority(tasks::Priority priority, std::string label, std::size_t length) {
    out_.priority = priority;
    hint("priority", std::move(label));
    return length;
  }

  std::size_t readBlock(string_view head) {
    const string_view afterSign = head.substr(1);
    const string_view spaced = dropLeadingWhite(afterSign);
    // A quoted name may follow after white space. For `% "Deep Focus"` the length is 2 (sign and
    // blank), plus the closing quote's index 11, plus 1, which makes 14 characters in all. Empty
    // quotes are rejected by close > 1.
    if (!spaced.empty() && (spaced[0] == '"' || spaced[0] == '\'')) {
      const std::size_t close = spaced.find(spaced[0], 1);
      if (close != string_view::npos && close > 1 && endsToken(spaced, close + 1)) {
        const string_view name = trimWhite(spaced.substr(1, close - 1));
        const std::size_t length = head.size() - spaced.size() + close + 1;
        if (!name.empty()) return setBlock(std::string(name), length);
      }
    }
    // Known block names match without regard to case and are stored in their suggested spelling,
    // not as typed.
    for (const auto& name : blockNamesLongestFirst()) {
      if (startsWithNoCase(afterSign, name) && endsToken(afterSign, name.size()))
        return setBlock(name, name.size() + 1);
    }
    const std::size_t n = wordLength(afterSign);
    if (n > 0 && endsToken(afterSign, n)) return setBlock(std::string(afterSign.substr(0, n)), n + 1);
    return 0;
  }

  std::size_t setBlock(std::string name, std::size_t length) {
    hint("block", "Block: " + name);
    out_.block = std::move(name);
    return length;
  }

  std::size_t readCategory(string_view head) {
    blocks::CategoryToken token = blocks::readCategoryToken(head);
    // An unfinished "@@" token is not consumed, so reading stops and readUnfinished records its
    // fragment.
    if (!token.complete) return 0;
    setCategory(std::move(token.text));
    return token.length;
  }

  void setCategory(std::string value) {
    hint("category", "Category: " + value);
    out_.category = std::move(value);
  }

  std::size_t readTag(string_view head) {
    const std::size_t n = wordLength(head.substr(1));
    if (n == 0 || !endsToken(head, n + 1)) return 0;
    const std::string word(head.substr(1, n));
    hint("tag", "Tag: " + word);
    // Tags are gathered raw and normalised together by normalizeTags once the line is read.
    tags_.push_back(word);
    return n + 1;
  }

  std::size_t readWhen(string_view head) {
    const std::size_t n = nonWhiteLength(head.substr(1));
    const string_view word = head.substr(1, n);
    if (!rangeMode_) {
      // Before any range starts, one word may carry both ends. It fills due and end and switches
      // to range mode, so a later "@" token sets the end instead.
      if (auto range = parseWhenRange(word, env_)) {
        due_.take(range->start);
        end_.take(range->end);
        rangeMode_ = true;
        hint("due", range->start.label);
        hint("due", "End " + range->end.label);
        return n + 1;
      }
    }
    auto when = parseWhen(word, env_);
    if (!when) return 0;
    (rangeMode_ ? end_ : due_).take(*when);
    hint("due", rangeMode_ ? "End " + when->label : when->label);
    return n + 1;
  }

  // The token the line stopped at, or (after the step limit) one left unread.
  void readUnfinished(string_view rest) {
    // label("Tag", "fo") gives "Tag: fo…"; with nothing typed it gives "Tag…".
    const auto label = [](std::string_view name, string_view typed) {
      return typed.empty() ? std::string(name) + "…" : std::string(name) + ": " + std::string(typed) + "…";
    };
    if (rest.starts_with("!!") && rest.size() > 2 && rest[2] != ' ') {
      partialHint("critical", "Critical…");
    } else if (rest.starts_with("!")) {
      partialHint("priority", "Priority…");
    } else if (rest.starts_with("@@")) {
      blocks::CategoryToken token = blocks::readCategoryToken(rest);
      if (token.complete) return setCategory(std::move(token.text));
      partialHint("category", label("Category", token.text));
      out_.categoryFragment = std::move(token.text);
    } else if (rest.starts_with("%")) {
      partialHint("block", label("Block", rest.substr(1)));
    } else if (rest.starts_with("#")) {
      partialHint("tag", label("Tag", rest.substr(1)));
    } else {
      // Only a single "@" prefix can reach this branch, because readUnfinished runs only on rest
      // that looks like a token. A bare "@" shows "Time…".
      partialHint("due", rest.size() > 1 ? label("Due", rest.substr(1)) : "Time…");
    }
  }

  void resolveDueAndEnd() {
    const time::Zone& zone = env_.zone;
    out_.dueDate = due_.resolve(env_.today(), zone);
    // An end with no date of its own is anchored to the due's local day, or to today when there is
    // no due.
    const time::LocalDate endBase = out_.dueDate ? time::localDateOf(*out_.dueDate, zone) : env_.today();
    out_.endDate = end_.resolve(endBase, zone);
    // "@10pm to @1am": an end given as a time alone that is not after the due is the next day's.
    if (out_.dueDate && out_.endDate && *out_.endDate <= *out_.dueDate && end_.onlyTime())
      out_.endDate = time::addDays(*out_.endDate, 1, zone, time::Choose::Earliest);
    if (out_.dueDate) hint("due-summary", "Due: " + env_.locale.mediumDateTime(zone.toLocal(*out_.dueDate)));
    if (out_.endDate) hint("end-summary", "End: " + env_.locale.mediumDateTime(zone.toLocal(*out_.endDate)));
  }

  void hint(std::string key, std::string label) { out_.hints.push_back({std::move(key), std::move(label), false}); }
  void partialHint(std::string key, std::string label) {
    out_.hints.push_back({std::move(key), std::move(label), true});
  }

  // env_ is held by reference, so the reader must not outlive the environment; parseComposerLine
  // only ever builds a temporary reader.
  const ComposerEnv& env_;
  ParsedLine out_;
  WhenParts due_, end_;
  bool rangeMode_ = false;
  std::vector<string_view> titleWords_;
  nlohmann::json tags_ = nlohmann::json::array();
};

}  // namespace

bool ParsedLine::hasPartialHint() const {
  return std::any_of(hints.begin(), hints.end(), [](const Hint& h) { return h.partial; });
}

// A fresh reader is made for each call, since read moves its result out and keeps state between
// tokens.
ParsedLine parseComposerLine(std::string_view text, const ComposerEnv& env) { return LineReader(env).read(text); }

}  // namespace morrowly::composer
