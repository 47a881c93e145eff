/*
 * Reads a stored recurrence into a RecurrenceRule, writes it back, and steps a due date to the
 * next occurrence. normalizeRecurrence pulls each member through member and a normalizer of its
 * own, so any JSON value yields either nothing or a rule whose fields are in range. toStoredJson
 * writes the frequency back by its lowercase name. nextOccurrence works on the zone's local wall
 * clock, so the time of day carries over.
 */
#include "core/tasks/recurrence.h"

#include <algorithm>
#include <cmath>

namespace morrowly::tasks {
namespace {

using nlohmann::json;

std::optional<Frequency> frequencyFrom(const json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  // Names must match exactly; "Daily" or "yearly" gives nothing, and the whole rule is dropped.
  if (text == "daily") return Frequency::Daily;
  if (text == "weekly") return Frequency::Weekly;
  if (text == "monthly") return Frequency::Monthly;
  return std::nullopt;
}

const char* frequencyName(Frequency frequency) {
  switch (frequency) {
    case Frequency::Daily: return "daily";
    case Frequency::Weekly: return "weekly";
    case Frequency::Monthly: return "monthly";
  }
  // Reached only for a value outside the enum's named cases.
  return "daily";
}

int normalizeInterval(const json& value) {
  // Only JSON numbers count: 2.7 gives 2, 0.5 gives 1, 1000 gives 365, and the string "2" gives 1.
  if (!value.is_number()) return 1;
  const double n = value.get<double>();
  if (!std::isfinite(n) || n < 1) return 1;
  return n >= kMaxInterval ? kMaxInterval : static_cast<int>(std::floor(n));
}

// A missing member reads as a shared null, so callers test its type without checking that it
// exists.
const json& member(const json& object, const char* name) {
  static const json kNull;
  const auto it = object.find(name);
  return it == object.end() ? kNull : *it;
}

}  // namespace

std::optional<std::vector<int>> normalizeWeekdays(const json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<int> days;
  // For example, [3, 1.9, 3, 8, "2"] becomes [1, 3]: 1.9 rounds down to 1, the second 3 is a
  // repeat, 8 is out of range, and text is skipped.
  for (const json& element : value) {
    if (!element.is_number()) continue;
    const double n = element.get<double>();
    if (!std::isfinite(n)) continue;
    const double day = std::floor(n);
    if (day < 1 || day > 7) continue;
    if (std::find(days.begin(), days.end(), static_cast<int>(day)) == days.end()) days.push_back(static_cast<int>(day));
  }
  if (days.empty()) return std::nullopt;
  std::sort(days.begin(), days.end());
  return days;
}

std::optional<RecurrenceRule> normalizeRecurrence(const json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto frequency = frequencyFrom(member(value, "frequency"));
  if (!frequency) return std::nullopt;
  RecurrenceRule rule;
  rule.frequency = *frequency;
  rule.interval = normalizeInterval(member(value, "interval"));
  // Weekdays are kept only for a weekly rule; on any other frequency they are ignored.
  if (rule.frequency == Frequency::Weekly) {
    if (auto days = normalizeWeekdays(member(value, "weekdays"))) rule.weekdays = std::move(*days);
  }
  if (const json& until = member(value, "untilDate"); until.is_string()) {
    // When the text does not parse, untilDate stays empty and the rest of the rule stands.
    rule.untilDate = time::parseIsoInstant(until.get_ref<const std::string&>());
  }
  return rule;
}

json toStoredJson(const RecurrenceRule& rule) {
  json out{{"frequency", frequencyName(rule.frequency)}, {"interval", rule.interval}};
  if (!rule.weekdays.empty()) out["weekdays"] = rule.weekdays;
  if (rule.untilDate) out["untilDate"] = time::toIso(*rule.untilDate);
  return out;
}

time::Instant nextOccurrence(time::Instant due, const RecurrenceRule& rule, const time::Zone& zone) {
  using time::Choose;
  // Guards against a rule built by hand with an interval below 1.
  const int interval = std::max(1, rule.interval);
  switch (rule.frequency) {
    case Frequency::Daily: return time::addDays(due, interval, zone, Choose::Earliest);
    case Frequency::Monthly: return time::addMonths(due, interval, zone, Choose::Earliest);
    case Frequency::Weekly: break;
  }
  // Without a weekday list, a weekly rule steps whole weeks from the due date itself.
  if (rule.weekdays.empty()) return time::addWeeks(due, interval, zone, Choose::Earliest);
  time::LocalDateTime local = zone.toLocal(due);
  const int weekday = time::isoWeekday(local.date);
  // The first listed day later in the due date's week. For a Wednesday (3) due date and days [1,
  // 3, 5], that is Friday, two days on.
  const auto later = std::upper_bound(rule.weekdays.begin(), rule.weekdays.end(), weekday);
  if (later != rule.weekdays.end()) {
    return time::addDays(due, *later - weekday, zone, Choose::Earliest);
  }
  // The list wraps: the interval counts from the Monday of the due date's week.
  local.date = time::plusDays(time::mondayOf(local.date), 7LL * interval + rule.weekdays.front() - 1);
  return zone.toInstant(local, Choose::Earliest);
}

}  // namespace morrowly::tasks
