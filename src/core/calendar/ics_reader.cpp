/*
 * Reads calendar text into importable events in a single pass. readIcsText passes each unfolded
 * line to Reader. Reader tracks whether a VEVENT is open, keeps the last UID, SUMMARY, DTSTART,
 * DTEND, LOCATION and CATEGORIES in Slots, and turns them into one event or one skip when the
 * event closes. Outside events, Reader records the TZID and X-LIC-LOCATION pair of each VTIMEZONE
 * block in IcsZones. An event resolves its TZIDs only when it closes, so a location helps only
 * events that close after its block.
 */
#include "core/calendar/ics_reader.h"

#include "core/calendar/ics_dates.h"
#include "core/calendar/ics_lines.h"
#include "core/calendar/ics_text.h"
#include "core/calendar/ics_zones.h"

namespace morrowly::calendar {
namespace {

// Progress is reported at most about once per 1 MiB of text.
constexpr std::size_t kProgressStep = 1u << 20;
constexpr std::int64_t kMsPerDay = 86'400'000;

std::string_view trimmedAscii(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::string> nonEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// The last occurrence of one property inside the open event. Values are copied, since a
// folded line's text lives only until the next line is read.
struct Slot {
  bool present = false;
  std::string value;
  std::string tzid;

  void set(const ContentLine& line, bool withZone) {
    present = true;
    value.assign(line.value);
    if (!withZone) return;
    const auto zone = paramValue(line.params, "TZID");
    // A later DTSTART or DTEND without a TZID clears the TZID of an earlier one, because the last
    // occurrence wins.
    tzid.assign(zone ? *zone : std::string_view());
  }
};

class Reader {
 public:
  Reader(const time::Zone& local, IcsReadResult& result) : zones_(local), result_(result) {}

  void line(std::string_view text) {
    const std::string_view trimmed = trimmedAscii(text);
    // A BEGIN:VEVENT while an event is still open closes that event first, so an unclosed event is
    // still kept or counted.
    if (equalsIgnoreCase(trimmed, "BEGIN:VEVENT")) {
      finishEvent();
      openEvent();
    } else if (equalsIgnoreCase(trimmed, "END:VEVENT")) {
      finishEvent();
    } else if (eventOpen_) {
      // Event lines are passed untrimmed, so values keep their surrounding blanks until cleanText
      // or readIcsDate trims them.
      eventLine(text);
    } else {
      timezoneLine(trimmed);
    }
  }

  void finishEvent() {
    if (!eventOpen_) return;
    eventOpen_ = false;
    // An event with no lines between BEGIN and END is neither kept nor counted as skipped.
    if (!eventHasLines_) return;
    std::string uid = cleanText(uid_.value);
    std::string title = cleanText(summary_.value);
    const auto start = instantOf(start_, false);
    // UID and title must stay non-empty after unescaping and trimming, and DTSTART must parse.
    // Otherwise the block counts as skipped.
    if (uid.empty() || title.empty() || !start) {
      ++result_.skipped;
      return;
    }
    auto end = instantOf(end_, true);
    // An end at or before the start is dropped, and the event is kept with no end.
    if (end && *end <= *start) end.reset();
    result_.events.push_back(tasks::ImportedEvent{.title = std::move(title),
                                                  .icsUid = std::move(uid),
                                                  .dueDate = *start,
                                                  .endDate = end,
                                                  .category = nonEmpty(cleanText(categories_.value)),
                                                  .description = std::nullopt,
                                                  .classLocation = nonEmpty(cleanText(location_.value))});
  }

 private:
  void openEvent() {
    eventOpen_ = true;
    eventHasLines_ = false;
    nestedDepth_ = 0;
    for (Slot* slot : {&uid_, &summary_, &start_, &end_, &location_, &categories_}) {
      slot->present = false;
      slot->value.clear();
      slot->tzid.clear();
    }
  }

  void eventLine(std::string_view text) {
    eventHasLines_ = true;
    const auto line = splitContentLine(text);
    if (!line) return;
    if (equalsIgnoreCase(line->name, "BEGIN")) {
      // Nested components such as an alarm raise the depth so their properties are ignored. A
      // stray END never takes the depth below zero.
      ++nestedDepth_;
    } else if (equalsIgnoreCase(line->name, "END")) {
      if (nestedDepth_ > 0) --nestedDepth_;
    } else if (nestedDepth_ == 0) {
      property(*line);
    }
  }

  void property(const ContentLine& line) {
    if (equalsIgnoreCase(line.name, "UID")) uid_.set(line, false);
    else if (equalsIgnoreCase(line.name, "SUMMARY")) summary_.set(line, false);
    else if (equalsIgnoreCase(line.name, "DTSTART")) start_.set(line, true);
    else if (equalsIgnoreCase(line.name, "DTEND")) end_.set(line, true);
    else if (equalsIgnoreCase(line.name, "LOCATION")) location_.set(line, false);
    else if (equalsIgnoreCase(line.name, "CATEGORIES")) categories_.set(line, false);
  }

  // Outside events only the time-zone blocks matter: where each of their TZIDs is.
  void timezoneLine(std::string_view trimmed) {
    if (equalsIgnoreCase(trimmed, "BEGIN:VTIMEZONE")) {
      inTimezone_ = true;
      timezoneId_.clear();
      timezoneLocation_.clear();
      return;
    }
    if (!inTimezone_) return;
    if (equalsIgnoreCase(trimmed, "END:VTIMEZONE")) {
      inTimezone_ = false;
      // A block that lacks either its TZID or its X-LIC-LOCATION registers nothing.
      if (!timezoneId_.empty() && !timezoneLocation_.empty()) zones_.addLocation(timezoneId_, timezoneLocation_);
      return;
    }
    const auto line = splitContentLine(trimmed);
    if (!line) return;
    if (equalsIgnoreCase(line->name, "TZID")) timezoneId_.assign(trimmedAscii(line->value));
    else if (equalsIgnoreCase(line->name, "X-LIC-LOCATION")) timezoneLocation_.assign(trimmedAscii(line->value));
  }

  std::optional<time::Instant> instantOf(const Slot& slot, bool isEnd) {
    if (!slot.present) return std::nullopt;
    const auto date = readIcsDate(slot.value);
    if (!date) return std::nullopt;
    switch (date->form) {
      case IcsDateForm::Utc: {
        const auto& v = date->value;
        // UTC values need no zone. For example, 09:00:00Z adds (9·60·60)·1000 = 32,400,000 ms to
        // the day's start.
        return time::Instant{time::daysSinceEpoch(v.date) * kMsPerDay +
                             ((v.hour * 60LL + v.minute) * 60 + v.second) * 1000};
      }
      // A floating time and a TZID that names no known zone both resolve to zone 0.
      case IcsDateForm::Local: return zones_.toInstant(slot.tzid.empty() ? 0 : zones_.zoneFor(slot.tzid), date->value);
      case IcsDateForm::Date: {
        // Dates ignore any TZID and use zone 0. DTSTART 20250304 with DTEND 20250305 gives
        // 2025-03-04 23:59:59.999 for both, so the end is then dropped as not later than the
        // start.
        const auto day = isEnd ? time::plusDays(date->value.date, -1) : date->value.date;
        return zones_.toInstant(0, time::atTime(day, 23, 59, 59, 999));
      }
    }
    // Reached only for a form value outside the three handled cases.
    return std::nullopt;
  }

  IcsZones zones_;
  IcsReadResult& result_;
  bool eventOpen_ = false;
  bool eventHasLines_ = false;
  int nestedDepth_ = 0;
  Slot uid_, summary_, start_, end_, location_, categories_;
  bool inTimezone_ = false;
  std::string timezoneId_, timezoneLocation_;
};

}  // namespace

IcsReadResult readIcsText(std::string_view text, const time::Zone& local, const IcsProgress& progress) {
  // A byte-order mark is not text, as a UTF-8 decoder would drop it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  IcsReadResult result;
  Reader reader(local, result);
  IcsLineReader lines(text);
  std::size_t nextReport = kProgressStep;
  while (const auto line = lines.next()) {
    reader.line(*line);
    // A 3.5 MiB text reports after roughly 1, 2 and 3 MiB, then once more with the full size.
    if (progress && lines.position() >= nextReport) {
      progress(lines.position(), text.size());
      nextReport = lines.position() + kProgressStep;
    }
  }
  // Closes an event left open at the end of the text; it is kept or skipped like any other.
  reader.finishEvent();
  if (progress) progress(text.size(), text.size());
  return result;
}

nlohmann::json readResultJson(const IcsReadResult& result) {
  auto events = nlohmann::json::array();
  for (const auto& event : result.events) {
    // Optional fields appear only when present, and no description is ever written.
    nlohmann::json item = {{"uid", event.icsUid}, {"title", event.title}, {"dueDate", time::toIso(event.dueDate)}};
    if (event.endDate) item["endDate"] = time::toIso(*event.endDate);
    if (event.classLocation) item["location"] = *event.classLocation;
    if (event.category) item["category"] = *event.category;
    events.push_back(std::move(item));
  }
  return {{"events", std::move(events)}, {"skipped", result.skipped}};
}

}  // namespace morrowly::calendar
