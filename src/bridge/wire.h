#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/time/instant.h"
#include "core/time/local_time.h"

namespace morrowly {
namespace tasks {
struct Task;
}
namespace blocks {
struct BlockConfig;
}
}  // namespace morrowly

namespace morrowly::bridge {

// How values cross the bridge: each method declares its parameters (a name, the JSON kinds
// they take, whether they may be left out), the table checks every call against them, and
// readers turn each argument into the value the core takes. Every message names the
// argument the way people count: "argument 2 (block record) must be an object".

struct Call;

// Thrown inside the bridge only, and turned into an error reply by the method table.
struct BadParams : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The JSON kinds a parameter takes, as a set of bits.
namespace kind {
inline constexpr std::uint8_t null = 1, text = 2, number = 4, boolean = 8, object = 16, array = 32, any = 63;
}

struct Param {
  std::string_view name;  // in messages and in the method list
  std::uint8_t kinds = kind::any;
  bool optional = false;  // may be left out; it then reads as null
};

// Why the arguments do not fit the declared parameters, in one line; nothing when they fit.
std::optional<std::string> misfit(const std::vector<Param>& params, const nlohmann::json& args);
// "[minute, block record?]": the parameters as the method list and the docs show them.
std::string signature(const std::vector<Param>& params);

// The null a left-out argument or member reads as.
const nlohmann::json& leftOut();

// One argument of a call, as a reader sees it.
struct Arg {
  const nlohmann::json& value;  // null when left out
  std::size_t index;
  const Param& param;
  Call& call;

  // "argument 2 (block record)".
  std::string where() const;
  // Throws BadParams: "argument 2 (block record) " + problem.
  [[noreturn]] void fail(std::string_view problem) const;
};

// A declared parameter that reads to the value `Read` makes of its argument.
template <auto Read>
struct Input {
  Param param;
};

// The parameters of one method, in order.
template <auto... Read>
struct Takes {
  std::vector<Param> params;
};

template <auto... Read>
Takes<Read...> takes(Input<Read>... inputs) {
  return {{inputs.param...}};
}

// Readers: each trusts the kinds the table has checked and refuses what they cannot read.
const nlohmann::json& readJson(const Arg& arg);
std::string readText(const Arg& arg);
double readNumber(const Arg& arg);
template <int Low, int High>
int readWhole(const Arg& arg);
bool readBoolean(const Arg& arg);
std::vector<std::string> readTextList(const Arg& arg);
time::Instant readInstant(const Arg& arg);
// Null, or anything that is not time text, counts as no time.
std::optional<time::Instant> readLooseInstant(const Arg& arg);
time::LocalDate readDay(const Arg& arg);
// The day of a page's address: left out, null or not a valid day means today.
time::LocalDate readAddressDay(const Arg& arg);
// Tasks in their stored form, read as the store reads them.
tasks::Task readStoredTask(const Arg& arg);
std::vector<tasks::Task> readStoredTasks(const Arg& arg);
// The task of the store with that id.
const tasks::Task& readTaskId(const Arg& arg);
blocks::BlockConfig readBlockRecord(const Arg& arg);

template <auto Read>
auto readOptional(const Arg& arg) -> std::optional<std::remove_cvref_t<decltype(Read(arg))>> {
  if (arg.value.is_null()) return std::nullopt;
  return Read(arg);
}

// Readers of values where they sit, for members of arguments: `where` names the place in
// messages ("argument 1 (drag).kind").
std::string field(std::string_view where, std::string_view key);
// The member, or null when the object lacks it.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);
// Throws BadParams: where + " must be " + expected.
[[noreturn]] void mustBe(std::string_view where, std::string_view expected);
const nlohmann::json& objectAt(const nlohmann::json& value, std::string_view where);
bool booleanAt(const nlohmann::json& value, std::string_view where);
// A whole number from `low` to `high`.
int wholeNumberAt(const nlohmann::json& value, std::string_view where, int low, int high);
time::Instant instantAt(const nlohmann::json& value, std::string_view where);
time::LocalDate dayAt(const nlohmann::json& value, std::string_view where);

template <int Low, int High>
int readWhole(const Arg& arg) {
  return wholeNumberAt(arg.value, arg.where(), Low, High);
}

// The argument read by a reader of values where they sit.
template <auto Read>
auto readAt(const Arg& arg) -> decltype(Read(arg.value, std::string_view())) {
  return Read(arg.value, arg.where());
}

// The declarations, by the kind of value each reads to.
namespace in {
// Any JSON, null when left out: for the record rules, which make what they can of anything.
inline Input<readJson> any(std::string_view name) { return {{name, kind::any, true}}; }
// The JSON as given, of one of `kinds`, for an operation of the core that takes JSON.
inline Input<readJson> given(std::string_view name, std::uint8_t kinds) { return {{name, kinds}}; }
inline Input<readText> text(std::string_view name) { return {{name, kind::text}}; }
inline Input<readNumber> number(std::string_view name) { return {{name, kind::number}}; }
template <int Low, int High>
Input<readWhole<Low, High>> whole(std::string_view name) {
  return {{name, kind::number}};
}
inline Input<readBoolean> boolean(std::string_view name) { return {{name, kind::boolean}}; }
inline Input<readJson> object(std::string_view name) { return {{name, kind::object}}; }
inline Input<readJson> array(std::string_view name) { return {{name, kind::array}}; }
// A name the core normalises itself; null names nothing.
inline Input<readJson> name(std::string_view name) { return {{name, kind::text | kind::null}}; }
inline Input<readJson> optionalName(std::string_view name) { return {{name, kind::text | kind::null, true}}; }
inline Input<readTextList> textList(std::string_view name) { return {{name, kind::array}}; }
inline Input<readInstant> instant(std::string_view name) { return {{name, kind::text}}; }
inline Input<readLooseInstant> looseInstant(std::string_view name) { return {{name, kind::any, true}}; }
inline Input<readDay> day(std::string_view name) { return {{name, kind::text}}; }
inline Input<readAddressDay> addressDay(std::string_view name) { return {{name, kind::any, true}}; }
inline Input<readStoredTask> storedTask(std::string_view name) { return {{name, kind::object}}; }
inline Input<readStoredTasks> storedTasks(std::string_view name) { return {{name, kind::array}}; }
inline Input<readTaskId> taskId(std::string_view name) { return {{name, kind::text}}; }
inline Input<readBlockRecord> blockRecord(std::string_view name) { return {{name, kind::object}}; }
// A reader of the feature's own, of the argument or of its value where it sits; an
// optional one reads the null of a left-out argument.
template <auto Read>
auto custom(std::string_view name, std::uint8_t kinds, bool optional = false) {
  const Param param{name, optional ? static_cast<std::uint8_t>(kinds | kind::null) : kinds, optional};
  if constexpr (std::is_invocable_v<decltype(Read), const Arg&>) {
    return Input<Read>{param};
  } else {
    return Input<readAt<Read>>{param};
  }
}
// May be left out or null: reads to nothing then.
template <auto Read>
Input<readOptional<Read>> optional(Input<Read> input) {
  return {{input.param.name, static_cast<std::uint8_t>(input.param.kinds | kind::null), true}};
}
}  // namespace in

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A result as it crosses: JSON as it is, nothing as null, a time point as ISO 8601 UTC
// text, a record through its feature's writer (the stored form for tasks and rules), a list
// element by element, anything else as nlohmann writes it.
template <class T>
nlohmann::json answer(const T& value) {
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    return value;
  } else if constexpr (kIsOptional<T>) {
    return value ? answer(*value) : nlohmann::json(nullptr);
  } else if constexpr (std::is_same_v<T, time::Instant>) {
    return time::toIso(value);
  } else if constexpr (requires { toStoredJson(value); }) {
    return toStoredJson(value);
  } else if constexpr (requires { toJson(value); }) {
    return toJson(value);
  } else if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
    return nlohmann::json(value);
  } else {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& element : value) out.push_back(answer(element));
    return out;
  }
}

}  // namespace morrowly::bridge
