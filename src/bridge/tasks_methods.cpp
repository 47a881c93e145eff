/*
 * Registers the "tasks." bridge methods in three groups: store operations, record rules and the
 * editor. addTasksMethods is the single entry point and calls the three in turn. Each argument is
 * declared with takes and in, so the table checks its JSON kind before any reader runs. The custom
 * readers then turn arguments into core types through readOrFail, which makes any failed Result a
 * BadParams naming the argument. Operations act on App::tasks through StoreMethods, and the editor
 * methods build their answers from the settings, the store's tasks and the call's locale and zone.
 */
#include <deque>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/tasks/block_names.h"
#include "core/tasks/category_names.h"
#include "core/tasks/task_accent.h"
#include "core/tasks/task_editor_event.h"
#include "core/tasks/task_editor_json.h"
#include "core/tasks/task_kind.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/task_store.h"
#include "core/tasks/task_tags.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::tasks;

// Unwraps a Result, or throws BadParams with the argument's place in front of the reader's error,
// such as "argument 1 (task input): " followed by that error; the Result is taken by value so its
// value can be moved out.
template <class T>
T readOrFail(Result<T> read, const std::string& where) {
  if (!read.ok()) throw BadParams(where + ": " + read.error());
  return std::move(read.value());
}

TaskInput readInput(const Arg& arg) { return readOrFail(readTaskInput(arg.value), arg.where()); }

// Reads the array one element at a time; one element that fails stops the whole call, with "
// element" added to the argument's place in the message.
std::deque<ImportedEvent> readEvents(const Arg& arg) {
  std::deque<ImportedEvent> events;
  for (const json& event : arg.value) events.push_back(readOrFail(readImportedEvent(event), arg.where() + " element"));
  return events;
}

// Declared as an object, so the table refuses any other kind before readTaskInput sees it.
Input<readInput> taskInput() { return in::custom<readInput>("task input", kind::object); }

EditorForm readForm(const Arg& arg) { return readOrFail(readEditorForm(arg.value), arg.where()); }
// Null, which also stands for a left-out opener because the declaration at tasks.editorOpen is
// optional, gives a default EditorOpener instead of an error.
EditorOpener readOpener(const Arg& arg) {
  return arg.value.is_null() ? EditorOpener{} : readOrFail(readEditorOpener(arg.value), arg.where());
}
Input<readForm> editorForm(std::string_view name) { return in::custom<readForm>(name, kind::object); }

void addOperations(MethodTable& t) {
  // Every operation answers with the store's new state, except those that give a result.
  const StoreMethods<TaskStore> op{t, "tasks.", &App::tasks, [](const TaskStore& s) { return s.stateJson(); }};
  op.getState();
  op("addTask", takes(taskInput()), &TaskStore::addTask);
  op("updateTask", takes(in::text("id"), taskInput()), &TaskStore::updateTask);
  op("setTaskSchedule",
     takes(in::text("id"), in::optional(in::instant("due time")), in::optional(in::instant("end time"))),
     &TaskStore::setTaskSchedule);
  op("setTaskCategory", takes(in::text("id"), in::optional(in::text("category"))), &TaskStore::setTaskCategory);
  op("setTaskBlock", takes(in::text("id"), in::optional(in::text("block"))), &TaskStore::setTaskBlock);
  op("setTaskTags", takes(in::text("id"), in::optional(in::textList("tags"))), &TaskStore::setTaskTags);
  // A tag chip's remove button; an unknown id changes nothing, as for every operation.
  op("removeTag", takes(in::text("id"), in::text("tag")),
     [](TaskStore& store, const std::string& id, const std::string& tag) {
       // The task is looked up first so that tagsWithout works on its current tags; an unknown id
       // skips setTaskTags altogether.
       if (const Task* task = store.findTask(id)) store.setTaskTags(id, tagsWithout(task->tags, tag));
     });
  op("removeCategoryFromAllTasks", takes(in::text("category name")), &TaskStore::removeCategoryFromAllTasks);
  op("toggleTask", takes(in::text("id")), &TaskStore::toggleTask);
  op("removeTask", takes(in::text("id")), &TaskStore::removeTask);
  op("duplicateTask", takes(in::text("id")), &TaskStore::duplicateTask);
  op("clearPendingDeletedIds", takes(in::textList("identifiers")), &TaskStore::clearPendingDeletedIds);
  op("setLastPulledAt", takes(in::text("pull time")), &TaskStore::setLastPulledAt);
  op("upsertFromRemote", takes(in::storedTask("task record")), &TaskStore::upsertFromRemote);
  op("removeFromRemote", takes(in::text("id")), &TaskStore::removeFromRemote);

  // Added on the table directly rather than through op because it answers with counts, as
  // {"imported": n, "skipped": m}, not with the store's state; the events are moved into the
  // store.
  t.add("tasks.importIcsTasks", takes(in::custom<readEvents>("imported events", kind::array)),
        [](Call& c, std::deque<ImportedEvent> events) {
          const auto counts = c.app.tasks().importIcsTasks(std::move(events));
          return json{{"imported", counts.imported}, {"skipped", counts.skipped}};
        });
  t.add("tasks.removeAllIcsTasks", [](Call& c) { return c.app.tasks().removeAllIcsTasks(); });
}

// The record's rules, for the face and for scripts.
void addRecordRules(MethodTable& t) {
  // Any JSON, null included, is accepted but must be given; the record is read in the call's time
  // zone.
  t.add("tasks.normalizeStoredTask", takes(in::given("stored task", kind::any)),
        [](Call& c, const json& stored) { return normalizeStoredTask(stored, c.here.zone); });
  // The legacy categories may be left out and then read as null.
  t.add("tasks.normalizeStoredTasks", takes(in::given("stored tasks", kind::any), in::any("legacy categories")),
        [](Call& c, const json& stored, const json& legacyCategories) {
          return normalizeStoredTasks(stored, legacyCategories, c.here.zone);
        });
  // Answers the kind's name, or null when normalizeKind makes nothing of the value.
  t.add("tasks.normalizeKind", takes(in::any("value")), [](const json& value) {
    const auto kind = normalizeKind(value);
    return kind ? json(kindName(*kind)) : json();
  });
  t.add("tasks.normalizeTags", takes(in::any("value")), normalizeTags);
  t.add("tasks.parseTagList", takes(in::text("tags text")), parseTagList);
  // The optional from normalizeKind is passed on as is, empty when the value names no kind.
  t.add("tasks.kindInfo", takes(in::any("kind")), [](const json& value) { return kindInfo(normalizeKind(value)); });
  // The record goes through normalizeStoredTask before the test, so a raw stored record is
  // accepted.
  t.add("tasks.isIcsTask", takes(in::storedTask("task record")), isIcsTask);
  t.add("tasks.taskAccent", takes(in::storedTask("task record")),
        [](Call& c, const Task& task) { return taskAccent(task, c.app.settings()); });
}

// Everything an editor shows when it opens, so the face draws it from one answer.
json editorOpening(Call& c, EditorMode mode, const EditorForm& form, const Task* task) {
  // Starts from the fixed choices, then sets the blocks and categories derived from the settings
  // and the store's current tasks in the call's locale.
  json choices = editorChoices();
  choices["blocks"] = blockNameChoices(c.app.settings(), c.app.tasks().tasks(), c.here.locale);
  choices["categories"] = categoryNameChoices(c.app.settings(), c.app.tasks().tasks(), c.here.locale);
  // The view is built with no earlier form; taskId is null when creating.
  return {{"mode", mode == EditorMode::Create ? "create" : "edit"},
          {"taskId", task ? json(task->id) : json()},
          {"texts", toJson(editorTexts(mode))},
          {"view", toJson(editorView(form, nullptr, c.here))},
          {"choices", std::move(choices)}};
}

void addEditor(MethodTable& t) {
  t.add("tasks.editorOpen", takes(in::custom<readOpener>("opener", kind::object, true)),
        [](Call& c, const EditorOpener& opener) {
          return editorOpening(c, EditorMode::Create, createForm(opener), nullptr);
        });
  // An imported event opens read-only, in place of the form.
  t.add("tasks.editorOpenTask", takes(in::taskId("id")), [](Call& c, const Task& task) {
    if (isIcsTask(task))
      return json{{"mode", "event"}, {"taskId", task.id}, {"event", toJson(readOnlyEvent(task, c.here))}};
    return editorOpening(c, EditorMode::Edit, editForm(task, c.here.zone), &task);
  });
  // The earlier form is passed as a pointer into the optional, or as null when it was left out or
  // null.
  t.add("tasks.editorView", takes(editorForm("form"), in::optional(editorForm("form before"))),
        [](Call& c, EditorForm form, const std::optional<EditorForm>& before) {
          return editorView(std::move(form), before ? &*before : nullptr, c.here);
        });
  // Creates the task, or changes the one named; a form the editor would not submit is
  // refused with its reason and nothing is stored.
  t.add("tasks.editorSave", takes(editorForm("form"), in::optional(in::taskId("id"))),
        [](Call& c, const EditorForm& form, const std::optional<Task>& editing) {
          // Checked before the input is built, so an imported task is never rewritten.
          if (editing && isIcsTask(*editing)) throw std::runtime_error("imported calendar events are read-only");
          // Receives the task being edited, or null for a new task.
          auto input = buildTaskInput(form, editing ? &*editing : nullptr, c.here);
          // The reason is thrown as it stands, with no argument prefix.
          if (!input.ok()) throw std::runtime_error(input.error());
          TaskStore& store = c.app.tasks();
          if (editing) store.updateTask(editing->id, input.value());
          else store.addTask(input.value());
          // The state is read after the add or update, so the answer includes the change.
          return stateFor(c, [&] { return store.stateJson(); });
        });
}

}  // namespace

// Each group adds its own method names.
void addTasksMethods(MethodTable& t) {
  addOperations(t);
  addRecordRules(t);
  addEditor(t);
}

}  // namespace morrowly::bridge
