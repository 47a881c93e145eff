/*
 * Builds the task records for adding, editing, duplicating and importing, and leaves placing them
 * to the store. Texts are trimmed, and empty ones become absent. applyCommonFields fills the
 * fields that adding and editing share, setting the nested and flat class facts to the same
 * values. Imports take an rvalue path that moves texts already valid UTF-8 and trimmed instead of
 * copying them.
 */
#include "core/tasks/task_edits.h"

#include <utility>

#include "core/blocks/record_fields.h"
#include "core/tasks/task_tags.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {

namespace {

// Whitespace-only text becomes absent.
OptionalText cleaned(std::string_view text) {
  auto trimmedText = text::trimmed(text);
  if (trimmedText.empty()) return std::nullopt;
  return trimmedText;
}

OptionalText cleaned(const std::optional<std::string>& text) {
  return text ? cleaned(std::string_view(*text)) : std::nullopt;
}

OptionalText cleaned(const OptionalText& text) { return text ? cleaned(std::string_view(*text)) : std::nullopt; }

// A calendar file's texts are nearly always clean already: those are kept as they are, so a
// large import copies nothing.
bool alreadyClean(const std::string& text) {
  return text::isValidUtf8(text) && text::trimmedView(text).size() == text.size();
}

OptionalText cleaned(OptionalText&& text) {
  // Missing, invalid or untrimmed texts go through the copying overload. Clean text is moved,
  // except the empty string, which becomes absent.
  if (!text || !alreadyClean(*text)) return cleaned(std::as_const(text));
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
  const auto location = cleaned(input.metadata.location) ? cleaned(input.metadata.location)
                                                         : cleaned(input.classLocation);
  const auto grade = cleaned(input.metadata.grade) ? cleaned(input.metadata.grade) : cleaned(input.classGrade);
  task.metadata = ClassFacts{location, grade};
  task.classLocation = location;
  task.classGrade = grade;
  // Tags that normalizeTags rejects, or no tags at all, leave an empty list.
  task.tags = input.tags ? normalizeTags(*input.tags).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
  // A rule means nothing without a due date to step from.
  task.recurrence = input.dueDate ? input.recurrence : std::nullopt;
}

}  // namespace

std::optional<Task> newTask(const TaskInput& input, IdGenerator& ids, time::Instant now) {
  Task task;
  task.title = text::trimmed(input.title);
  // The title is checked before an id is drawn, so a refused title uses no id.
  if (task.title.empty()) return std::nullopt;
  task.id = ids.uuidV4();
  task.kind = input.kind.value_or(Kind::Task);
  task.createdAt = task.updatedAt = now;
  task.dueDate = input.dueDate;
  task.endDate = input.endDate;
  // The input's block is preferred, and its context is used when the block is absent.
  task.block = blocks::normalizeBlockName(input.block ? *input.block : input.context.value_or(""));
  applyCommonFields(task, input);
  return task;
}

std::optional<Task> editedTask(const Task& original, const TaskInput& input, time::Instant now) {
  Task task = original;
  task.title = text::trimmed(input.title);
  if (task.title.empty()) return std::nullopt;
  task.dueDate = input.dueDate;
  // An end is kept only with a due date and never before it; an end equal to the due date is kept.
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
  // The repeat rule is kept, so a duplicate of a repeating task starts its own series.
  copy.lastCompletedAt.reset();
  copy.icsUid.reset();
  copy.recurringSourceId.reset();
  return copy;
}

void fillImportedTask(Task& task, ImportedEvent&& event, std::string id, time::Instant now) {
  task.id = std::move(id);
  task.kind = Kind::Ics;
  // A clean title is moved; any other is trimmed into a new string.
  task.title = alreadyClean(event.title) ? std::move(event.title) : text::trimmed(event.title);
  task.createdAt = task.updatedAt = now;
  task.dueDate = event.dueDate;
  task.endDate = event.endDate;
  task.category = cleaned(std::move(event.category));
  task.description = cleaned(std::move(event.description));
  task.classLocation = cleaned(std::move(event.classLocation));
  // The nested location mirrors the flat one so both forms agree.
  task.metadata.location = task.classLocation;
  task.icsUid = cleaned(OptionalText(std::move(event.icsUid)));
}

}  // namespace morrowly::tasks
