#include "core/tasks/task_edits.h"

#include <utility>

#include "core/blocks/record_fields.h"
#include "core/tasks/task_tags.h"

namespace morrowly::tasks {

namespace {

std::optional<std::string> cleaned(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto trimmedText = blocks::trimmed(*text);
  if (trimmedText.empty()) return std::nullopt;
  return trimmedText;
}

// The same, keeping the text's own buffer when it is already clean (a calendar file's
// events are), so a large import copies nothing.
std::optional<std::string> cleaned(std::optional<std::string>&& text) {
  const bool clean = text && blocks::isValidUtf8(*text) && blocks::trimmedView(*text).size() == text->size();
  if (!clean) return cleaned(std::as_const(text));
  if (text->empty()) return std::nullopt;
  return std::move(text);
}

// The fields adding and editing fill alike from the input.
void applyCommonFields(Task& task, const TaskInput& input) {
  task.priority = input.priority;
  task.critical = input.critical;
  task.category = cleaned(input.category);
  task.description = cleaned(input.description);
  task.notes = cleaned(input.notes);
  // The nested class facts win; the flat ones fill in what they leave empty.
  const auto location = cleaned(input.metadata.location) ? cleaned(input.metadata.location) : cleaned(input.classLocation);
  const auto grade = cleaned(input.metadata.grade) ? cleaned(input.metadata.grade) : cleaned(input.classGrade);
  task.metadata = ClassFacts{location, grade};
  task.classLocation = location;
  task.classGrade = grade;
  task.tags = input.tags ? normalizeTags(*input.tags).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
  // A rule means nothing without a due date to step from.
  task.recurrence = input.dueDate ? input.recurrence : std::nullopt;
}

}  // namespace

std::optional<Task> newTask(const TaskInput& input, IdGenerator& ids, time::Instant now) {
  Task task;
  task.title = blocks::trimmed(input.title);
  if (task.title.empty()) return std::nullopt;
  task.id = ids.uuidV4();
  task.kind = input.kind.value_or(Kind::Task);
  task.createdAt = task.updatedAt = now;
  task.dueDate = input.dueDate;
  task.endDate = input.endDate;
  task.block = blocks::normalizeBlockName(input.block ? *input.block : input.context.value_or(""));
  applyCommonFields(task, input);
  return task;
}

std::optional<Task> editedTask(const Task& original, const TaskInput& input, time::Instant now) {
  Task task = original;
  task.title = blocks::trimmed(input.title);
  if (task.title.empty()) return std::nullopt;
  task.dueDate = input.dueDate;
  task.endDate = input.dueDate && input.endDate && *input.endDate >= *input.dueDate ? input.endDate : std::nullopt;
  task.kind = input.kind.value_or(original.kind);
  task.block = blocks::normalizeBlockName(input.block.value_or(""));
  applyCommonFields(task, input);
  task.updatedAt = now;
  return task;
}

Task duplicateOf(const Task& original, std::string id, time::Instant now) {
  Task copy = original;
  copy.id = std::move(id);
  copy.done = false;
  copy.createdAt = copy.updatedAt = now;
  copy.lastCompletedAt.reset();
  copy.icsUid.reset();
  copy.recurringSourceId.reset();
  return copy;
}

void fillImportedTask(Task& task, ImportedEvent&& event, std::string id, time::Instant now) {
  task.id = std::move(id);
  task.kind = Kind::Ics;
  task.title = cleaned(std::move(event.title)).value_or("");
  task.createdAt = task.updatedAt = now;
  task.dueDate = event.dueDate;
  task.endDate = event.endDate;
  task.category = cleaned(std::move(event.category));
  task.description = cleaned(std::move(event.description));
  task.classLocation = cleaned(std::move(event.classLocation));
  task.metadata.location = task.classLocation;
  task.icsUid = cleaned(std::move(event.icsUid));
}

}  // namespace morrowly::tasks
