/*
 * Turns stored JSON task records into Task values without ever failing, and notes each value it
 * repairs or drops. normalizeStoredTasks walks the stored array, skips elements that are not
 * objects, and normalises each object through normalizeStoredTask. It then resolves any legacy
 * categoryId through the legacy category list. Within one record, a field of the wrong type is
 * left out or given a default. A Noter bound to that record writes a line naming the task id, the
 * field, what happened and the stored value. Members the normaliser does not read are copied into
 * extra unchanged.
 */
#include "core/tasks/task_normalize.h"

#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "core/blocks/record_fields.h"
#include "core/tasks/task_kind.h"
#include "core/tasks/task_tags.h"
#include "core/text/unicode_text.h"
#include "core/time/iso_text.h"

namespace morrowly::tasks {

using nlohmann::json;

namespace {

// Members the normaliser reads itself (the record's own and two legacy ones); every other
// member is carried along unchanged.
const std::set<std::string, std::less<>> kKnownMembers = [] {
  // Includes the two legacy members, so categoryId and context are read but never copied into
  // extra.
  std::set<std::string, std::less<>> members(std::begin(kStoredMembers), std::end(kStoredMembers));
  members.insert({"categoryId", "context"});
  return members;
}();

// The text of an identifier or a short text field: numbers read as JavaScript writes them.
std::optional<std::string> textOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // A whole float below 1e15 in size prints without a fraction, so 42.0 reads "42"; any other
    // float keeps the JSON dump's form.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return value.dump();
  }
  return std::nullopt;
}

std::optional<std::string> trimmedText(const json& value) {
  if (!value.is_string()) return std::nullopt;
  // Only strings count, and text that trims to nothing reads as absent, so "  " gives nullopt.
  auto text = text::trimmed(value.get_ref<const std::string&>());
  if (text.empty()) return std::nullopt;
  return text;
}

const json& member(const json& object, const char* name) {
  // A missing member yields a shared null, so callers can test its type without first checking
  // that it is present.
  static const json kNull;
  const auto it = object.find(name);
  return it == object.end() ? kNull : *it;
}

class Noter {
 public:
  Noter(LoadNotes* notes, const json& stored) : notes_(notes), stored_(stored) {}
  void operator()(const char* field, const std::string& what) const {
    // Without a notes vector the noter does nothing, which is why callers may pass nullptr.
    if (!notes_) return;
    const auto id = textOf(member(stored_, "id"));
    // Example line: Task "7": done is not true or false and was read as false; stored value:
    // "yes".
    notes_->push_back("Task " + (id ? "\"" + *id + "\"" : std::string("without id")) + ": " + field + " " + what +
                      "; stored value: " + member(stored_, field).dump());
  }
  // For a member that is present and not null but could not be read.
  void unreadable(const char* field, const char* what = "is not readable and was left out") const {
    // A missing or null member is ordinary absence and is not noted.
    if (!member(stored_, field).is_null()) (*this)(field, what);
  }

 private:
  LoadNotes* notes_;
  // Holds a reference to the record, so a Noter must not outlive the JSON it was built from.
  const json& stored_;
};

void readClassFacts(const json& stored, Task& task, const Noter& note) {
  const json& metadata = member(stored, "metadata");
  const json& classFacts = metadata.is_object() ? member(metadata, "class") : json();
  const auto fact = [&](const char* nested, const char* flat) -> std::optional<std::string> {
    // The nested metadata.class value wins over the flat member, and a disagreement between them
    // is noted on the flat field.
    auto value = classFacts.is_object() ? trimmedText(member(classFacts, nested)) : std::nullopt;
    const auto flatValue = trimmedText(member(stored, flat));
    if (value && flatValue && *flatValue != *value) note(flat, "differs from metadata.class, which wins");
    return value ? value : flatValue;
  };
  task.metadata.location = fact("location", "classLocation");
  task.metadata.grade = fact("grade", "classGrade");
  if (metadata.is_object()) {
    // Every metadata member other than class is dropped, with a note for each.
    for (const auto& [key, value] : metadata.items())
      if (key != "class") note("metadata", "member \"" + key + "\" holds no class facts and was left out");
  } else {
    note.unreadable("metadata");
  }
}

void readBlock(const json& stored, Task& task, const Noter& note) {
  const json& block = member(stored, "block");
  const json& context = member(stored, "context");
  if (block.is_string()) {
    task.block = blocks::normalizeBlockName(block);
    if (context.is_string() && !text::isBlank(context.get_ref<const std::string&>()))
      note("context", "is superseded by block and was left out");
    return;
  }
  note.unreadable("block");
  // Without a string block, context is read as the block. If that yields nothing and context is
  // present, context is noted.
  task.block = blocks::normalizeBlockName(context);
  if (!task.block) note.unreadable("context");
}

std::optional<time::Instant> readOptionalTime(const json& stored, const char* field, const time::Zone& zone,
                                              const Noter& note) {
  const json& value = member(stored, field);
  // Null and empty text both mean no time and draw no note.
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) return std::nullopt;
  auto instant = readTimePoint(value, zone);
  if (!instant) note(field, "is not a readable time and was left out");
  return instant;
}

// Every task has both stamps. A missing or unreadable one takes the other; with neither,
// the epoch, so that any real copy from another machine wins the sync's comparison.
void readStamps(const json& stored, Task& task, const time::Zone& zone, const Noter& note) {
  auto created = readTimePoint(member(stored, "createdAt"), zone);
  auto updated = readTimePoint(member(stored, "updatedAt"), zone);
  // note is called directly here, so even an absent stamp is noted, unlike the optional times.
  if (!created) note("createdAt", "is not a readable time and was replaced");
  if (!updated) note("updatedAt", "is not a readable time and was replaced");
  task.createdAt = created.value_or(updated.value_or(time::Instant{}));
  task.updatedAt = updated.value_or(created.value_or(time::Instant{}));
}

}  // namespace

std::optional<time::Instant> readTimePoint(const json& value, const time::Zone& zone) {
  if (value.is_number()) {
    const double ms = value.get<double>();
    // The number is milliseconds. Values beyond the ±8.64e15 range that a JavaScript Date accepts
    // are refused, and the cast truncates any fraction.
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15) return std::nullopt;
    return time::Instant{static_cast<std::int64_t>(ms)};
  }
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  // Text that names its zone is tried first. Only when that fails is the text read as wall-clock
  // time in zone, where an ambiguous time takes the earliest instant.
  if (auto instant = time::parseIsoInstant(text)) return instant;
  // Rarely met: a form without a zone is local time.
  return time::parseIso8601(text, time::LocalDate{}, zone, time::Choose::Earliest);
}

Task normalizeStoredTask(const json& stored, const time::Zone& zone, LoadNotes* notes) {
  static const json kEmpty = json::object();
  // A record that is not an object is read as empty, so every field takes its fallback.
  const json& in = stored.is_object() ? stored : kEmpty;
  const Noter note(notes, in);
  Task task;

  for (const auto& [key, value] : in.items())
    if (!kKnownMembers.contains(key)) task.extra[key] = value;

  if (auto id = textOf(member(in, "id"))) task.id = std::move(*id);
  else note.unreadable("id", "is not text");
  if (auto title = textOf(member(in, "title"))) task.title = std::move(*title);
  else note.unreadable("title", "is not text and was left out");
  const json& done = member(in, "done");
  if (done.is_boolean()) task.done = done.get<bool>();
  else note.unreadable("done", "is not true or false and was read as false");

  // Falls back to the legacy type member, then to Kind::Task. kind is noted whenever it is present
  // but unreadable, even if type supplied the value.
  task.kind = normalizeKind(member(in, "kind")).value_or(normalizeKind(member(in, "type")).value_or(Kind::Task));
  if (!normalizeKind(member(in, "kind"))) note.unreadable("kind", "is not a known kind");

  readStamps(in, task, zone, note);
  task.dueDate = readOptionalTime(in, "dueDate", zone, note);
  task.endDate = readOptionalTime(in, "endDate", zone, note);
  task.lastCompletedAt = readOptionalTime(in, "lastCompletedAt", zone, note);

  if (const json& priority = member(in, "priority"); priority.is_string()) {
    task.priority = priorityFromName(priority.get_ref<const std::string&>());
    // An exact name is tried first, then a trimmed and folded form, so " High " can still match.
    if (!task.priority) task.priority = priorityFromName(text::foldName(text::trimmed(priority.get<std::string>())));
  }
  if (!task.priority) note.unreadable("priority", "is not low, medium or high and was left out");
  const json& critical = member(in, "critical");
  // critical is false unless stored as the boolean true.
  task.critical = critical.is_boolean() && critical.get<bool>();
  if (!critical.is_boolean()) note.unreadable("critical", "is not true or false and was left out");

  // These fields go through textOf, so a stored number is kept as its text rather than dropped.
  const auto asIs = [&](const char* field, OptionalText& target) {
    target = textOf(member(in, field));
    if (!target) note.unreadable(field, "is not text and was left out");
  };
  asIs("description", task.description);
  asIs("notes", task.notes);
  asIs("recurringSourceId", task.recurringSourceId);

  // The category is trimmed, and blank text counts as no category without a note.
  task.category = trimmedText(member(in, "category"));
  if (!member(in, "category").is_string()) note.unreadable("category", "is not text and was left out");
  readClassFacts(in, task, note);
  readBlock(in, task, note);

  const json& tags = member(in, "tags");
  task.tags = normalizeTags(tags).value_or(std::vector<std::string>{});
  if (!tags.is_null() && !tags.is_array()) note("tags", "is not a list and was left out");
  else if (tags.is_array())
    for (const auto& tag : tags)
      if (!tag.is_string() && !tag.is_null()) note("tags", "holds an element that is not text, left out");

  const json& rule = member(in, "recurrence");
  task.recurrence = normalizeRecurrence(rule);
  // The untilDate check tells a rule kept without its end apart from a rule dropped entirely.
  if (!task.recurrence) note.unreadable("recurrence", "is not a valid rule and was left out");
  else if (!task.recurrence->untilDate && rule.is_object() && rule.contains("untilDate") &&
           !rule["untilDate"].is_null() && rule["untilDate"] != "")
    note("recurrence", "has an untilDate that is not a readable time; the rest of the rule was kept");

  task.icsUid = trimmedText(member(in, "icsUid"));
  // Blank text reads as no icsUid without a note; only a value that is not a string is noted.
  if (!task.icsUid && !member(in, "icsUid").is_string()) note.unreadable("icsUid", "is not text and was left out");

  const json& children = member(in, "children_tasks");
  // Null children are skipped silently, while other non-text children are noted. An absent
  // children_tasks leaves the list empty without a note.
  if (children.is_array()) {
    for (const auto& child : children) {
      if (child.is_string()) task.childrenTasks.push_back(child.get<std::string>());
      else if (!child.is_null()) note("children_tasks", "holds an identifier that is not text, left out");
    }
  } else {
    note.unreadable("children_tasks", "is not a list and was left out");
  }
  return task;
}

std::vector<Task> normalizeStoredTasks(const json& stored, const json& legacyCategories, const time::Zone& zone,
                                       LoadNotes* notes) {
  std::map<std::string, std::string, std::less<>> categoryNames;
  // Entries whose id or name is not text are skipped, and emplace keeps the first name seen for a
  // repeated id.
  if (legacyCategories.is_array()) {
    for (const auto& entry : legacyCategories) {
      if (!entry.is_object()) continue;
      const json& id = member(entry, "id");
      const json& name = member(entry, "name");
      if (id.is_string() && name.is_string())
        categoryNames.emplace(id.get<std::string>(), text::trimmed(name.get<std::string>()));
    }
  }
  std::vector<Task> tasks;
  // A stored value that is not an array gives an empty list.
  if (!stored.is_array()) return tasks;
  tasks.reserve(stored.size());
  for (const auto& element : stored) {
    if (!element.is_object()) {
      if (notes) notes->push_back("A stored task that is not an object was left out: " + element.dump());
      continue;
    }
    Task task = normalizeStoredTask(element, zone, notes);
    const json& categoryId = member(element, "categoryId");
    const auto key = textOf(categoryId);
    // The categoryId is consulted only when the record has no category of its own, and an empty
    // text id counts as absent. A numeric id is matched by its text, so 5 finds "5".
    if (!task.category && !categoryId.is_null() && !(key && key->empty())) {
      const auto found = key ? categoryNames.find(*key) : categoryNames.end();
      // An id that is not found, or that maps to a blank name, is noted against this record.
      if (found != categoryNames.end() && !found->second.empty()) task.category = found->second;
      else Noter(notes, element)("categoryId", "names no legacy category and was left out");
    }
    tasks.push_back(std::move(task));
  }
  return tasks;
}

}  // namespace morrowly::tasks
