/*
 * Turns a ParsedLine into what the command bar shows under the line: a one-sentence summary of the
 * task it would add, and a list of chips built from the parsed hints. summarySentence reads the
 * parsed fields, while composerChips reads only the hints. chipText strips the label prefixes the
 * hints carry, so a chip shows only the value. Neither function changes the line.
 */
#include "core/composer/composer_preview.h"

#include <array>

#include "core/composer/composer_text.h"

namespace morrowly::composer {
namespace {

std::string withoutPrefix(const std::string& text, std::string_view prefix) {
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// Removes the first listed prefix the label starts with, so "Time: 3:00 PM" becomes "3:00 PM". A
// label with none of these prefixes is shown whole.
std::string dueChipText(const std::string& label) {
  for (const std::string_view prefix : {"Date: ", "Time: ", "At: ", "End: ", "End Date: ", "End Time: "}) {
    if (label.starts_with(prefix)) return label.substr(prefix.size());
  }
  return label;
}

std::optional<std::string> chipText(const Hint& hint) {
  // A partial hint shows its label unchanged, and only for these six keys; a partial hint with any
  // other key gets no chip.
  if (hint.partial) {
    static constexpr std::array<std::string_view, 6> kShown{"due", "tag", "category", "block", "priority", "critical"};
    for (const auto key : kShown)
      if (hint.key == key) return hint.label;
    return std::nullopt;
  }
  // A finished hint is reshaped by key, so "Tag: work" gives "#work" and "Category: Home" gives
  // "\"Home\"". Keys not handled here, such as range or due-summary, give no chip.
  if (hint.key == "due") return dueChipText(hint.label);
  if (hint.key == "tag") return "#" + withoutPrefix(hint.label, "Tag: ");
  if (hint.key == "category") return "\"" + withoutPrefix(hint.label, "Category: ") + "\"";
  if (hint.key == "block") return withoutPrefix(hint.label, "Block: ");
  if (hint.key == "priority") return hint.label;
  if (hint.key == "critical") return std::string("Critical");
  return std::nullopt;
}

// Compares the due instant's local day in env.zone with env.today(). With today Tue 4 Mar, a Wed
// due gives "Tomorrow" and a Thu due gives "Thu, 6 Mar".
std::string dueDayText(time::Instant due, const ComposerEnv& env) {
  const time::LocalDate day = time::localDateOf(due, env.zone);
  const time::LocalDate today = env.today();
  if (day == today) return "Today";
  if (day == time::plusDays(today, 1)) return "Tomorrow";
  return weekdayDayMonthText(day, env.locale);
}

}  // namespace

std::optional<std::string> summarySentence(const ParsedLine& line, const ComposerEnv& env) {
  std::vector<std::string> parts;
  if (!line.title.empty()) parts.push_back("Add \"" + line.title + "\"");
  if (line.dueDate) parts.push_back("due " + dueDayText(*line.dueDate, env));
  if (line.block) parts.push_back("in \"" + *line.block + "\"");
  if (line.category) parts.push_back("filed under \"" + *line.category + "\"");
  if (!line.tags.empty()) {
    std::string tags;
    for (const auto& tag : line.tags) tags += (tags.empty() ? "#" : ", #") + tag;
    parts.push_back("tagged " + tags);
  }
  // Critical replaces the priority wording, so a line with both only says "marked critical".
  if (line.critical) {
    parts.push_back("marked critical");
  } else if (line.priority) {
    parts.push_back("marked " + std::string(tasks::priorityName(*line.priority)) + " priority");
  }
  // A line with no title and no parsed field gives nothing, rather than an empty sentence.
  if (parts.empty()) return std::nullopt;
  std::string sentence;
  // Parts are joined with ", " and end with a period, e.g. "Add \"Call\", due Tomorrow, marked
  // critical.".
  for (const auto& part : parts) sentence += (sentence.empty() ? "" : ", ") + part;
  return sentence + ".";
}

std::vector<Chip> composerChips(const ParsedLine& line) {
  std::vector<Chip> chips;
  for (const auto& hint : line.hints) {
    if (auto text = chipText(hint)) chips.push_back({hint.key, std::move(*text), hint.partial});
  }
  return chips;
}

}  // namespace morrowly::composer
