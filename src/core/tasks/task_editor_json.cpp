/*
 * Converts editor values between the JSON the face uses and the editor's structs. The readers walk
 * an object with FormReader, which skips missing or null members and keeps only the first type
 * error. Every member is read before a bad form is refused with that one message. The writers emit
 * every member, with null for absent optionals, and editorChoices builds the fixed picker lists
 * once.
 */
#include "core/tasks/task_editor_json.h"

#include <string>
#include <string_view>

#include "core/tasks/task_kind.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;

struct RepeatEntry {
  std::optional<Frequency> frequency;
  std::string_view value;
  std::string_view label;
};

// One table serves reading, writing and the choice list; its order is the picker's order.
constexpr RepeatEntry kRepeats[] = {
    {std::nullopt, "none", "Does not repeat"},
    {Frequency::Daily, "daily", "Daily"},
    {Frequency::Weekly, "weekly", "Weekly"},
    {Frequency::Monthly, "monthly", "Monthly"},
};

std::string_view repeatValue(std::optional<Frequency> frequency) {
  for (const auto& entry : kRepeats)
    if (entry.frequency == frequency) return entry.value;
  // Reached only for a frequency missing from the table.
  return "none";
}

// Reads members of one object; a member left out or null keeps the default, and the
// first wrong type is kept as the error.
class FormReader {
 public:
  explicit FormReader(const json& object) : object_(object) {}

  const json* at(const char* name) const {
    const auto it = object_.find(name);
    // Null counts as missing, so a null member keeps the default.
    return it == object_.end() || it->is_null() ? nullptr : &*it;
  }
  void fail(const char* name, const char* expected) {
    // Later failures are dropped, so the message names the first bad member in reading order.
    if (error_.empty()) error_ = std::string(name) + " must be " + expected;
  }
  void text(const char* name, std::string& out) {
    if (const json* v = at(name)) {
      // A wrong type leaves the output unchanged.
      if (v->is_string()) out = v->get<std::string>();
      else fail(name, "text");
    }
  }
  void flag(const char* name, bool& out) {
    if (const json* v = at(name)) {
      if (v->is_boolean()) out = v->get<bool>();
      else fail(name, "true or false");
    }
  }
  const std::string& error() const { return error_; }

 private:
  const json& object_;
  std::string error_;
};

std::optional<Kind> pickableKind(const json& value) {
  const auto kind = normalizeKind(value);
  // A kind that exists but is not pickable is refused like an unknown name.
  if (!kind || !kindInfo(*kind).pickable) return std::nullopt;
  return kind;
}

constexpr const char* kKindsExpected = "one of task, event, class, reminder, habit";

}  // namespace

Result<EditorForm> readEditorForm(const json& value) {
  if (!value.is_object()) return Error{"an editor form must be an object"};
  FormReader r(value);
  EditorForm form;
  if (const json* kind = r.at("kind")) {
    // On failure the kind stays the default Task.
    if (auto picked = pickableKind(*kind)) form.kind = *picked;
    else r.fail("kind", kKindsExpected);
  }
  r.text("title", form.title);
  r.text("dueText", form.dueText);
  r.text("endText", form.endText);
  r.text("untilText", form.untilText);
  if (const json* repeat = r.at("repeat")) {
    bool known = false;
    for (const auto& entry : kRepeats) {
      // A non-string repeat matches no entry and fails. "none" explicitly sets the repeat to
      // nothing.
      if (repeat->is_string() && repeat->get_ref<const std::string&>() == entry.value) {
        form.repeat = entry.frequency;
        known = true;
      }
    }
    if (!known) r.fail("repeat", "none, daily, weekly or monthly");
  }
  // The interval never fails: "abc" gives 1 and 1000 is capped.
  if (const json* interval = r.at("interval")) form.interval = clampInterval(*interval);
  if (const json* weekdays = r.at("weekdays")) {
    if (!weekdays->is_array()) r.fail("weekdays", "a list of weekday numbers");
    else form.weekdays = normalizeWeekdays(*weekdays).value_or(std::vector<int>{});
  }
  if (const json* priority = r.at("priority")) {
    // A null priority was already skipped by at, so it stays unset. Any non-string or unknown name
    // fails here.
    form.priority = priority->is_string() ? priorityFromName(priority->get<std::string>()) : std::nullopt;
    if (!form.priority) r.fail("priority", "low, medium, high or null");
  }
  r.flag("critical", form.critical);
  r.text("block", form.block);
  r.text("category", form.category);
  r.text("tagsText", form.tagsText);
  r.text("description", form.description);
  r.text("notes", form.notes);
  r.flag("detailsOpen", form.detailsOpen);
  if (!r.error().empty()) return Error{r.error()};
  return form;
}

Result<EditorOpener> readEditorOpener(const json& value) {
  if (!value.is_object()) return Error{"an editor opener must be an object"};
  FormReader r(value);
  EditorOpener opener;
  if (const json* kind = r.at("kind")) {
    // On failure the opener's kind stays unset, so createForm falls back to Task.
    opener.kind = pickableKind(*kind);
    if (!opener.kind) r.fail("kind", kKindsExpected);
  }
  r.text("dueText", opener.dueText);
  r.text("endText", opener.endText);
  r.text("block", opener.block);
  r.text("category", opener.category);
  if (!r.error().empty()) return Error{r.error()};
  return opener;
}

json toJson(const EditorForm& form) {
  return {{"kind", kindName(form.kind)},
          {"title", form.title},
          {"dueText", form.dueText},
          {"endText", form.endText},
          {"untilText", form.untilText},
          {"repeat", repeatValue(form.repeat)},
          {"interval", form.interval},
          {"weekdays", form.weekdays},
          {"priority", form.priority ? json(priorityName(*form.priority)) : json()},
          {"critical", form.critical},
          {"block", form.block},
          {"category", form.category},
          {"tagsText", form.tagsText},
          {"description", form.description},
          {"notes", form.notes},
          {"detailsOpen", form.detailsOpen}};
}

json toJson(const EditorView& view) {
  return {{"form", toJson(view.form)},
          {"dueLabel", view.dueLabel},
          {"showEnd", view.showEnd},
          {"showRepeat", view.showRepeat},
          {"showSemesterEnd", view.showSemesterEnd},
          {"showEvery", view.showEvery},
          {"unitWord", view.unitWord},
          {"weekdaysCaption", view.weekdaysCaption},
          {"message", view.message ? json(*view.message) : json()},
          {"canSubmit", view.canSubmit}};
}

json toJson(const EditorTexts& texts) {
  return {{"eyebrow", texts.eyebrow}, {"heading", texts.heading}, {"submitText", texts.submitText}};
}

const json& editorChoices() {
  // The static local is built on the first call only, and later calls return the same object.
  static const json choices = [] {
    json kinds = json::array();
    for (const Kind kind : kPickableKinds) {
      const KindInfo& info = kindInfo(kind);
      kinds.push_back({{"value", kindName(kind)},
                       {"label", info.label},
                       {"pickerText", info.pickerText},
                       {"icon", info.icon},
                       {"badgeFamily", info.badgeFamily}});
    }
    json repeats = json::array();
    for (const auto& entry : kRepeats) repeats.push_back({{"value", entry.value}, {"label", entry.label}});
    // The "None" entry's null value is what readEditorForm reads back as no priority.
    const json priorities = json::array({{{"value", nullptr}, {"label", "None"}},
                                         {{"value", "low"}, {"label", "Low"}},
                                         {{"value", "medium"}, {"label", "Medium"}},
                                         {{"value", "high"}, {"label", "High"}}});
    const char* captions[] = {"M", "T", "W", "T", "F", "S", "S"};
    const char* tips[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    json weekdays = json::array();
    // Day numbers are ISO, so day 1 takes the first caption, Monday's.
    for (int day = 1; day <= 7; ++day)
      weekdays.push_back({{"day", day}, {"caption", captions[day - 1]}, {"tooltip", tips[day - 1]}});
    return json{{"kinds", kinds}, {"repeats", repeats}, {"priorities", priorities}, {"weekdays", weekdays}};
  }();
  return choices;
}

}  // namespace morrowly::tasks
