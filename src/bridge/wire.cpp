/*
 * Implements the argument checks and readers declared in wire.h. misfit compares a call's argument
 * array with the declared parameters: first the count, then each given argument against its kind
 * bits, with null allowed for optional parameters. kindsText turns the bits into the phrase used
 * in messages. The readers run after that check and throw BadParams through Arg::fail or mustBe,
 * naming the argument counted from one. The At readers read members nested inside arguments, and
 * leftOut is the shared null for anything left out.
 */
#include "bridge/wire.h"

#include <cmath>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/block_config.h"
#include "core/calendar/calendar_day.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// The order of this table is the order the kinds appear in messages.
constexpr std::pair<std::uint8_t, const char*> kKindNames[] = {
    {kind::text, "text"},        {kind::number, "a number"}, {kind::boolean, "true or false"},
    {kind::object, "an object"}, {kind::array, "an array"},  {kind::null, "null"}};

// A bit test on the value's JSON type; any other type, such as binary, fits no kind.
bool fits(std::uint8_t kinds, const json& value) {
  switch (value.type()) {
    case json::value_t::null: return kinds & kind::null;
    case json::value_t::string: return kinds & kind::text;
    case json::value_t::boolean: return kinds & kind::boolean;
    case json::value_t::object: return kinds & kind::object;
    case json::value_t::array: return kinds & kind::array;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return kinds & kind::number;
    default: return false;
  }
}

// "text, a number or null".
std::string kindsText(std::uint8_t kinds) {
  std::vector<const char*> names;
  for (const auto& [bit, name] : kKindNames)
    if (kinds & bit) names.push_back(name);
  std::string out;
  // The first name has no separator, the last gets " or " and the others ", ": text|null gives
  // "text or null", and no bits at all give an empty string.
  for (std::size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return out;
}

// The index counts from zero and is shown from one: index 1 with "block record" gives "argument 2
// (block record)".
std::string where(std::size_t index, std::string_view name) {
  return "argument " + std::to_string(index + 1) + " (" + std::string(name) + ")";
}

std::string names(const std::vector<Param>& params) {
  std::string out;
  for (const Param& p : params) out += (out.empty() ? "" : ", ") + std::string(p.name);
  return out;
}

}  // namespace

std::optional<std::string> misfit(const std::vector<Param>& params, const json& args) {
  // Too many arguments are refused first; for example, parameters id and tag with 3 arguments give
  // "takes 2 arguments (id, tag), not 3". Too few pass only when the missing ones are optional.
  if (args.size() > params.size()) {
    const std::size_t n = params.size();
    const std::string takes = n == 0   ? "takes no arguments"
                              : n == 1 ? "takes 1 argument (" + names(params) + ")"
                                       : "takes " + std::to_string(n) + " arguments (" + names(params) + ")";
    return takes + ", not " + std::to_string(args.size());
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Param& param = params[i];
    if (i >= args.size()) {
      // A missing optional argument is skipped here; its reader then sees null.
      if (param.optional) continue;
      return where(i, param.name) + " must be given";
    }
    // An optional parameter also accepts null, but the message lists only the declared kinds.
    if (!fits(param.optional ? param.kinds | kind::null : param.kinds, args[i]))
      return where(i, param.name) + " must be " + kindsText(param.kinds);
  }
  return std::nullopt;
}

std::string signature(const std::vector<Param>& params) {
  std::string out = "[";
  // out.size() > 1 marks every name after the first, since out starts as "["; no parameters give
  // "[]".
  for (const Param& p : params) out += (out.size() > 1 ? ", " : "") + std::string(p.name) + (p.optional ? "?" : "");
  return out + "]";
}

std::string Arg::where() const { return bridge::where(index, param.name); }

void Arg::fail(std::string_view problem) const { throw BadParams(where() + " " + std::string(problem)); }

const json& leftOut() {
  // A function-local static, so every reference returned stays valid for the rest of the run.
  static const json kNull;
  return kNull;
}

std::string field(std::string_view where, std::string_view key) { return std::string(where) + "." + std::string(key); }

const json& member(const json& object, std::string_view key) {
  const auto it = object.find(key);
  // A missing key and a value that is not an object both read as null.
  return it == object.end() ? leftOut() : *it;
}

void mustBe(std::string_view where, std::string_view expected) {
  throw BadParams(std::string(where) + " must be " + std::string(expected));
}

const json& objectAt(const json& value, std::string_view where) {
  if (!value.is_object()) mustBe(where, "an object");
  return value;
}

bool booleanAt(const json& value, std::string_view where) {
  if (!value.is_boolean()) mustBe(where, "true or false");
  return value.get<bool>();
}

int wholeNumberAt(const json& value, std::string_view where, int low, int high) {
  // 2.0 counts as whole, while 2.5, NaN and infinities do not; the range is inclusive, so with 0
  // to 59 the value 60 is refused, and the cast only runs on values inside that range.
  const bool whole = value.is_number() && std::isfinite(value.get<double>()) &&
                     value.get<double>() == std::floor(value.get<double>());
  if (!whole || value.get<double>() < low || value.get<double>() > high)
    mustBe(where, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(value.get<double>());
}

const json& readJson(const Arg& arg) { return arg.value; }

std::string readText(const Arg& arg) { return arg.value.get<std::string>(); }

double readNumber(const Arg& arg) { return arg.value.get<double>(); }

bool readBoolean(const Arg& arg) { return arg.value.get<bool>(); }

std::vector<std::string> readTextList(const Arg& arg) {
  std::vector<std::string> list;
  for (const json& item : arg.value) {
    // fail throws, so a non-text item never reaches the list; the table has already checked that
    // the argument is an array.
    if (!item.is_string()) arg.fail("must hold only text");
    list.push_back(item.get<std::string>());
  }
  return list;
}

time::Instant instantAt(const json& value, std::string_view where) {
  // A value that is not text and text that does not parse get the same message.
  const auto instant = value.is_string() ? time::parseIsoInstant(value.get_ref<const std::string&>()) : std::nullopt;
  if (!instant) mustBe(where, "ISO 8601 time text with a zone, such as 2025-03-04T14:30:00.000Z");
  return *instant;
}

time::LocalDate dayAt(const json& value, std::string_view where) {
  const auto day = value.is_string() ? calendar::readIsoDay(value.get_ref<const std::string&>()) : std::nullopt;
  if (!day) mustBe(where, "a day as YYYY-MM-DD");
  return *day;
}

time::Instant readInstant(const Arg& arg) { return instantAt(arg.value, arg.where()); }

// Never throws: anything unreadable is just no time.
std::optional<time::Instant> readLooseInstant(const Arg& arg) {
  return arg.value.is_string() ? time::parseIsoInstant(arg.value.get_ref<const std::string&>()) : std::nullopt;
}

time::LocalDate readDay(const Arg& arg) { return dayAt(arg.value, arg.where()); }

time::LocalDate readAddressDay(const Arg& arg) {
  const auto day = arg.value.is_string() ? calendar::readIsoDay(arg.value.get_ref<const std::string&>()) : std::nullopt;
  // A missing, non-text or invalid day falls back to today as the call's location sees it.
  return day.value_or(arg.call.here.today());
}

tasks::Task readStoredTask(const Arg& arg) { return tasks::normalizeStoredTask(arg.value, arg.call.here.zone); }

std::vector<tasks::Task> readStoredTasks(const Arg& arg) {
  std::vector<tasks::Task> list;
  list.reserve(arg.value.size());
  for (const json& element : arg.value) {
    // One element that is not an object fails the whole list.
    if (!element.is_object()) arg.fail("element must be an object");
    list.push_back(tasks::normalizeStoredTask(element, arg.call.here.zone));
  }
  return list;
}

const tasks::Task& readTaskId(const Arg& arg) {
  // get_ref needs text, which the table has checked through the kind::text declaration.
  const tasks::Task* task = arg.call.app.tasks().findTask(arg.value.get_ref<const std::string&>());
  if (!task) arg.fail("names no task");
  return *task;
}

blocks::BlockConfig readBlockRecord(const Arg& arg) {
  auto block = blocks::normalizeBlockConfig(arg.value);
  // An empty result from normalizeBlockConfig is refused with what the record needs.
  if (!block) arg.fail("needs a name, startMinutes and endMinutes");
  return std::move(*block);
}

}  // namespace morrowly::bridge
