/*
 * Registers the "composer." methods. The reading helpers parse a line, a when word or a category
 * token. The command-bar methods preview a line and submit it. The *Json helpers convert results
 * for the bridge, and they either omit absent parts or send them as null. Submitting gathers the
 * app's task, focus, pomodoro and settings stores into ComposerStores and answers through
 * submitJson.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/category_token.h"
#include "core/calendar/calendar_day.h"
#include "core/composer/composer_submit.h"
#include "core/composer/composer_text.h"
#include "core/composer/composer_view.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::composer;

json hintsJson(const std::vector<Hint>& hints) {
  json out = json::array();
  for (const auto& h : hints) out.push_back({{"key", h.key}, {"label", h.label}, {"partial", h.partial}});
  return out;
}

json parsedJson(const ParsedLine& p) {
  json out = {{"title", p.title}, {"hints", hintsJson(p.hints)}};
  // Optional parts appear only when they are set: "critical" appears only when true, and "tags"
  // only when the list is non-empty.
  if (p.priority) out["priority"] = tasks::priorityName(*p.priority);
  if (p.critical) out["critical"] = true;
  if (p.block) out["block"] = *p.block;
  if (p.category) out["category"] = *p.category;
  if (!p.tags.empty()) out["tags"] = p.tags;
  if (p.dueDate) out["dueDate"] = time::toIso(*p.dueDate);
  if (p.endDate) out["endDate"] = time::toIso(*p.endDate);
  return out;
}

json whenJson(const WhenValue& v) {
  // Each sort has its own shape, and only a date-time carries a full ISO instant.
  switch (v.sort) {
    case WhenValue::Sort::Date: return {{"kind", "date"}, {"date", calendar::isoDayText(v.date)}, {"label", v.label}};
    case WhenValue::Sort::Time:
      return {{"kind", "time"}, {"hour", v.time.hour}, {"minute", v.time.minute}, {"label", v.label}};
    case WhenValue::Sort::DateTime: return {{"kind", "datetime"}, {"at", time::toIso(v.instant)}, {"label", v.label}};
  }
  // Reached only for a sort value outside the three handled cases, and then answers null.
  return nullptr;
}

json previewJson(const ComposerPreview& v) {
  json chips = json::array();
  for (const auto& c : v.chips) chips.push_back({{"key", c.key}, {"text", c.text}, {"partial", c.partial}});
  // "category" always appears: it is null unless a category popover applies, in which case it is
  // replaced below.
  json out = {{"isCommand", v.isCommand},    {"canSubmit", v.canSubmit},     {"understood", v.understood},
              {"status", v.status},          {"summary", answer(v.summary)}, {"chips", chips},
              {"hints", hintsJson(v.hints)}, {"category", nullptr}};
  if (v.category) {
    json options = json::array();
    for (const auto& o : v.category->options)
      options.push_back({{"value", o.value}, {"label", o.label}, {"isNew", o.isNew}});
    out["category"] = {{"query", v.category->query}, {"entry", v.category->entry}, {"options", options}};
  }
  return out;
}

json submitJson(const SubmitOutcome& o) {
  return {{"message", {{"tone", toneName(o.message.tone)}, {"text", o.message.text}}},
          {"clearLine", o.clearLine},
          {"changed", o.changed},
          {"calendarDay", o.calendarDay ? json(calendar::isoDayText(*o.calendarDay)) : json()},
          {"navigateTo", answer(o.navigateTo)}};
}

json categoryTokenJson(const std::string& text) {
  const blocks::CategoryToken t = blocks::readCategoryToken(text);
  // An incomplete token sends only the fragment that was typed so far. A complete one also sends
  // the rest of the line, starting after t.length characters.
  if (!t.complete) return {{"complete", false}, {"fragment", t.text}};
  return {{"complete", true}, {"value", t.text}, {"remaining", text.substr(t.length)}};
}

ComposerMode readMode(const Arg& arg) {
  // A null mode means task mode.
  if (arg.value.is_null()) return ComposerMode::Task;
  const auto mode = composerModeFromName(arg.value.get_ref<const std::string&>());
  if (!mode) arg.fail("must be \"task\" or \"calendar\"");
  return *mode;
}

// Runs the line against the app's stores.
json submit(Call& c, const std::string& line, ComposerMode mode, time::LocalDate calendarDay) {
  // Gathers the four stores that a submitted line may change, taken from the same app as this
  // call.
  ComposerStores stores{c.app.tasks(), c.app.taskFocus(), c.app.pomodoro(), c.app.settings()};
  return submitJson(submitComposerLine(line, mode, calendarDay, stores, c.here));
}

void addReading(MethodTable& t) {
  t.add("composer.parseComposerLine", takes(in::text("text")),
        [](Call& c, const std::string& text) { return parsedJson(parseComposerLine(text, c.here)); });
  t.add("composer.parseWhen", takes(in::text("word")), [](Call& c, const std::string& word) {
    const auto v = parseWhen(word, c.here);
    return v ? whenJson(*v) : json();
  });
  t.add("composer.parseWhenRange", takes(in::text("word")), [](Call& c, const std::string& word) {
    const auto r = parseWhenRange(word, c.here);
    return r ? json{{"start", whenJson(r->start)}, {"end", whenJson(r->end)}} : json();
  });
  t.add("composer.readCategoryToken", takes(in::text("text")), categoryTokenJson);
  t.add("composer.cleanCategoryText", takes(in::text("text")), blocks::cleanCategoryText);
  t.add("composer.categoryToken", takes(in::text("name")), blocks::categoryToken);
  t.add("composer.applyCategory", takes(in::text("line"), in::text("value")), applyCategory);
}

void addCommandBar(MethodTable& t) {
  // What the command bar shows for the line; `entry` is the popover's own field.
  t.add("composer.preview", takes(in::text("line"), in::optional(in::text("entry"))),
        [](Call& c, const std::string& line, const std::optional<std::string>& entry) {
          return previewJson(composerPreview(line, entry, c.app.tasks().tasks(), c.here));
        });
  // The result message and what changed.
  t.add("composer.submit",
        takes(in::text("line"), in::custom<readMode>("mode", kind::text, true), in::addressDay("calendar day")),
        submit);
  // A "/" line alone.
  t.add("composer.runCommand", takes(in::text("line"), in::addressDay("calendar day")),
        [](Call& c, const std::string& line, time::LocalDate calendarDay) {
          // Leading white space is trimmed before the check, so "  /help" still counts as a
          // command.
          if (!trimWhite(line).starts_with('/'))
            throw BadParams("the line is not a command (it must begin with \"/\")");
          // Commands always run in task mode, whatever the calendar day.
          return submit(c, line, ComposerMode::Task, calendarDay);
        });
}

}  // namespace

void addComposerMethods(MethodTable& t) {
  addReading(t);
  addCommandBar(t);
}

}  // namespace morrowly::bridge
