#include <optional>

#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "core/blocks/category_token.h"
#include "core/composer/composer_submit.h"
#include "core/composer/composer_text.h"
#include "core/composer/composer_view.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::composer;

ComposerEnv composerEnv(CallContext& c) { return bridge::composerEnv(c.app); }

std::string isoDay(time::LocalDate d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

json hintsJson(const std::vector<Hint>& hints) {
  json out = json::array();
  for (const auto& h : hints) out.push_back({{"key", h.key}, {"label", h.label}, {"partial", h.partial}});
  return out;
}

json parsedJson(const ParsedLine& p) {
  json out = {{"title", p.title}, {"hints", hintsJson(p.hints)}};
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
  switch (v.sort) {
    case WhenValue::Sort::Date: return {{"kind", "date"}, {"date", isoDay(v.date)}, {"label", v.label}};
    case WhenValue::Sort::Time:
      return {{"kind", "time"}, {"hour", v.time.hour}, {"minute", v.time.minute}, {"label", v.label}};
    case WhenValue::Sort::DateTime: return {{"kind", "datetime"}, {"at", time::toIso(v.instant)}, {"label", v.label}};
  }
  return nullptr;
}

json messageJson(const ResultMessage& m) { return {{"tone", toneName(m.tone)}, {"text", m.text}}; }

json previewJson(const ComposerPreview& v) {
  json chips = json::array();
  for (const auto& c : v.chips) chips.push_back({{"key", c.key}, {"text", c.text}, {"partial", c.partial}});
  json out = {{"isCommand", v.isCommand},
              {"canSubmit", v.canSubmit},
              {"understood", v.understood},
              {"status", v.status},
              {"summary", v.summary ? json(*v.summary) : json()},
              {"chips", chips},
              {"hints", hintsJson(v.hints)},
              {"category", nullptr}};
  if (v.category) {
    json options = json::array();
    for (const auto& o : v.category->options)
      options.push_back({{"value", o.value}, {"label", o.label}, {"isNew", o.isNew}});
    out["category"] = {{"query", v.category->query}, {"entry", v.category->entry}, {"options", options}};
  }
  return out;
}

// The calendar's day from the address: today when it is absent or not a valid ISO date.
time::LocalDate calendarDayParam(const Params& p, std::size_t index, const ComposerEnv& env) {
  const json& value = p.any(index);
  if (value.is_string())
    if (auto day = readIsoDate(value.get<std::string>())) return *day;
  return env.today();
}

ComposerStores stores(CallContext& c) {
  return ComposerStores{c.app.tasks(), c.app.taskFocus(), c.app.pomodoro(), c.app.settings()};
}

json submitJson(const SubmitOutcome& o) {
  return {{"message", messageJson(o.message)},
          {"clearLine", o.clearLine},
          {"changed", o.changed},
          {"calendarDay", o.calendarDay ? json(isoDay(*o.calendarDay)) : json()},
          {"navigateTo", o.navigateTo ? json(*o.navigateTo) : json()}};
}

}  // namespace

void addComposerMethods(MethodTable& table) {
  table.add("composer.parseComposerLine", [](CallContext& c, const Params& p) {
    return parsedJson(parseComposerLine(p.string(0, "text"), composerEnv(c)));
  });
  table.add("composer.parseWhen", [](CallContext& c, const Params& p) {
    const auto v = parseWhen(p.string(0, "word"), composerEnv(c));
    return v ? whenJson(*v) : json();
  });
  table.add("composer.parseWhenRange", [](CallContext& c, const Params& p) {
    const auto r = parseWhenRange(p.string(0, "word"), composerEnv(c));
    return r ? json{{"start", whenJson(r->start)}, {"end", whenJson(r->end)}} : json();
  });
  table.add("composer.readCategoryToken", [](CallContext&, const Params& p) {
    const std::string text = p.string(0, "text");
    const blocks::CategoryToken t = blocks::readCategoryToken(text);
    if (!t.complete) return json{{"complete", false}, {"fragment", t.text}};
    return json{{"complete", true}, {"value", t.text}, {"remaining", text.substr(t.length)}};
  });
  table.add("composer.cleanCategoryText",
            [](CallContext&, const Params& p) { return json(blocks::cleanCategoryText(p.string(0, "text"))); });
  table.add("composer.categoryToken", [](CallContext&, const Params& p) {
    const auto token = blocks::categoryToken(p.string(0, "name"));
    return token ? json(*token) : json();
  });
  table.add("composer.applyCategory", [](CallContext&, const Params& p) {
    const auto line = applyCategory(p.string(0, "line"), p.string(1, "value"));
    return line ? json(*line) : json();
  });
  // A "/" line alone; [line, calendarDay].
  table.add("composer.runCommand", [](CallContext& c, const Params& p) {
    const std::string line = p.string(0, "line");
    if (!trimWhite(line).starts_with('/')) throw BadParams("the line is not a command (it must begin with \"/\")");
    const ComposerEnv env = composerEnv(c);
    auto s = stores(c);
    return submitJson(submitComposerLine(line, ComposerMode::Task, calendarDayParam(p, 1, env), s, env));
  });
  // [line, entry?] → what the command bar shows for the line.
  table.add("composer.preview", [](CallContext& c, const Params& p) {
    const std::string line = p.string(0, "line");
    std::optional<std::string> entry;
    if (p.has(1)) entry = p.string(1, "entry");
    return previewJson(composerPreview(line, entry, c.app.tasks().tasks(), composerEnv(c)));
  });
  // [line, mode, calendarDay] → the result message and what changed.
  table.add("composer.submit", [](CallContext& c, const Params& p) {
    const auto mode = composerModeFromName(p.has(1) ? p.string(1, "mode") : "task");
    if (!mode) throw BadParams("mode must be \"task\" or \"calendar\"");
    const ComposerEnv env = composerEnv(c);
    auto s = stores(c);
    return submitJson(submitComposerLine(p.string(0, "line"), *mode, calendarDayParam(p, 2, env), s, env));
  });
}

}  // namespace morrowly::bridge
