/*
 * Turns a JSON object into a TaskInput or an ImportedEvent, or refuses it with a message naming
 * the first member of a wrong type. Both readers walk the object through one Reader, which looks
 * members up, treats missing and null alike as absent, and keeps only the first failure. Reading
 * goes on after a failure so later fields still fill in, but the result is an Error whenever any
 * failure was recorded. Metadata is read by a nested Reader whose messages carry the
 * "metadata.class." prefix, and its first error is handed back to the outer reader.
 */
#include "core/tasks/task_input.h"

#include "core/tasks/task_kind.h"

namespace morrowly::tasks {

using nlohmann::json;

namespace {

// Reads members of one input object; the first wrong type is kept as the error.
class Reader {
 public:
  explicit Reader(const json& object, std::string prefix = "") : object_(object), prefix_(std::move(prefix)) {}

  // A missing member resolves to a shared static null, so callers test is_null() and cannot tell
  // an absent member from an explicit null.
  const json& at(const char* name) const {
    static const json kNull;
    const auto it = object_.find(name);
    return it == object_.end() ? kNull : *it;
  }
  void fail(const std::string& name, const char* expected) {
    // Only the first failure is kept, so the message names the earliest bad field in call order;
    // with prefix "metadata.class." and name "grade" it reads "metadata.class.grade must be text
    // or null".
    if (error_.empty()) error_ = prefix_ + name + " must be " + expected;
  }
  void adopt(const std::string& error) {
    if (error_.empty()) error_ = error;
  }
  std::optional<std::string> text(const char* name) {
    const json& v = at(name);
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) fail(name, "text or null");
    // A wrong type records the error and then yields nothing, so the field stays absent in the
    // partly filled result.
    return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
  }
  std::optional<time::Instant> instant(const char* name) {
    const json& v = at(name);
    if (v.is_null()) return std::nullopt;
    // A string that parseIsoInstant rejects fails with the same message as a value that is not a
    // string.
    auto parsed = v.is_string() ? time::parseIsoInstant(v.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) fail(name, "ISO 8601 text with a zone, or null");
    return parsed;
  }
  const std::string& error() const { return error_; }

 private:
  const json& object_;
  std::string prefix_;
  std::string error_;
};

ClassFacts readClassFacts(const json& metadata, Reader& reader) {
  ClassFacts facts;
  // Null or absent metadata yields empty facts and records no error.
  if (metadata.is_null()) return facts;
  if (!metadata.is_object()) {
    reader.fail("metadata", "an object or null");
    return facts;
  }
  const auto it = metadata.find("class");
  if (it == metadata.end() || it->is_null()) return facts;
  if (!it->is_object()) {
    reader.fail("metadata.class", "an object or null");
    return facts;
  }
  Reader nested(*it, "metadata.class.");
  facts.location = nested.text("location");
  facts.grade = nested.text("grade");
  // The nested error is taken only if the outer reader has none yet, which keeps the first-failure
  // rule across both readers.
  reader.adopt(nested.error());
  return facts;
}

}  // namespace

Result<TaskInput> readTaskInput(const json& value) {
  if (!value.is_object()) return Error{"a task input must be an object"};
  Reader r(value);
  TaskInput input;
  // A present kind that normalizeKind cannot map is an error; an absent or null kind leaves
  // input.kind empty.
  if (const json& kind = r.at("kind"); !kind.is_null()) {
    input.kind = normalizeKind(kind);
    if (!input.kind) r.fail("kind", "one of task, event, class, reminder, habit, ics");
  }
  // The title is required. A non-text title has already recorded "title must be text or null", so
  // the "must be text" message appears only when the title is missing or null.
  if (auto title = r.text("title")) input.title = *title;
  else r.fail("title", "text");
  input.dueDate = r.instant("dueDate");
  input.endDate = r.instant("endDate");
  if (const json& priority = r.at("priority"); !priority.is_null()) {
    input.priority = priority.is_string() ? priorityFromName(priority.get<std::string>()) : std::nullopt;
    if (!input.priority) r.fail("priority", "low, medium, high or null");
  }
  if (const json& critical = r.at("critical"); !critical.is_null()) {
    if (!critical.is_boolean()) r.fail("critical", "true, false or null");
    // A non-boolean value records an error and leaves critical false.
    input.critical = critical.is_boolean() && critical.get<bool>();
  }
  input.block = r.text("block");
  input.context = r.text("context");
  input.category = r.text("category");
  input.description = r.text("description");
  input.notes = r.text("notes");
  if (const json& tags = r.at("tags"); !tags.is_null()) {
    // Present tags always produce a list, possibly empty, so "given as empty" stays distinct from
    // absent; non-text entries are left out after the failure is recorded.
    input.tags.emplace();
    if (!tags.is_array()) r.fail("tags", "a list of text or null");
    else
      for (const auto& tag : tags) {
        if (tag.is_string()) input.tags->push_back(tag.get<std::string>());
        else r.fail("tags", "a list of text or null");
      }
  }
  input.metadata = readClassFacts(r.at("metadata"), r);
  input.classLocation = r.text("classLocation");
  input.classGrade = r.text("classGrade");
  if (const json& rule = r.at("recurrence"); !rule.is_null()) {
    input.recurrence = normalizeRecurrence(rule);
    if (!input.recurrence) r.fail("recurrence", "a rule with frequency daily, weekly or monthly, or null");
  }
  // Any recorded failure discards the partly filled input.
  if (!r.error().empty()) return Error{r.error()};
  return input;
}

Result<ImportedEvent> readImportedEvent(const json& value) {
  if (!value.is_object()) return Error{"an imported event must be an object"};
  Reader r(value);
  ImportedEvent event;
  // Title and icsUid fall back to empty text when absent; only dueDate is required for an imported
  // event.
  event.title = r.text("title").value_or("");
  event.icsUid = r.text("icsUid").value_or("");
  if (auto due = r.instant("dueDate")) event.dueDate = *due;
  else r.fail("dueDate", "ISO 8601 text with a zone");
  event.endDate = r.instant("endDate");
  event.category = r.text("category");
  event.description = r.text("description");
  event.classLocation = r.text("classLocation");
  if (!r.error().empty()) return Error{r.error()};
  return event;
}

}  // namespace morrowly::tasks
