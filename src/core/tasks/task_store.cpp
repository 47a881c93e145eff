/*
 * Keeps the task list in memory alongside a parallel list of sparse row positions, the ids of
 * deletions still to send, and the last pull time. These are loaded from the row store, or from
 * the older single document when the row store has nothing. Each mutating method first catches up
 * with rows another window changed. It then edits a copy or the list itself while recording in a
 * TaskChanges the positions it wrote or removed. Each such method ends with commit, which writes
 * through the row store and notifies listeners.
 */
#include "core/tasks/task_store.h"

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/blocks/record_fields.h"
#include "core/sounds/sound_refs.h"
#include "core/state/key_value_store.h"
#include "core/tasks/task_completion.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_edits.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/task_tags.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {

using nlohmann::json;

TaskStore::TaskStore(Services& services, state::SettingsStore& settings, TaskRowStore& rows)
    : services_(services),
      settings_(settings),
      rows_(rows),
      document_(services, kTasksKey),
      notifier_(services.events, "tasks") {
  // load runs in the body, once every member it may use, the document and notifier included, is
  // built.
  load();
}

void TaskStore::load() {
  // Rows, when the row store has them, replace the document entirely; the document is read only as
  // a fallback.
  if (auto rows = rows_.load()) {
    tasks_ = std::move(rows->tasks);
    positions_ = std::move(rows->positions);
    pendingDeletedIds_ = std::move(rows->pendingDeletedIds);
    lastPulledAt_ = std::move(rows->lastPulledAt);
    reportDamage(rows->damage);
    return;
  }
  loadDocument();
}

void TaskStore::reportDamage(const RowDamage& damage) {
  if (!damage.unreadableRows.empty()) {
    const std::string notice = "Some saved tasks could not be read and are missing from the list: " +
                               damage.unreadableRows + ".";
    services_.console.error(std::string(kTasksKey) + ": " + notice);
    services_.health.notice(notice);
  }
  if (damage.unreadableValues.empty()) return;
  // Joins the unreadable values into one bracketed text: {"a","b"} gives "[a,b]", because a comma
  // goes in only once something follows the opening bracket.
  std::string rows = "[";
  for (const auto& row : damage.unreadableValues) rows += (rows.size() > 1 ? "," : "") + row;
  const auto count = damage.unreadableValues.size();
  const std::string which = std::to_string(count) + (count == 1 ? " saved task" : " saved tasks");
  document_.keepAside(rows + "]", "Details of " + which + " could not be read and were left out.");
}

void TaskStore::reload() {
  // Cleared first because the document path only appends pending ids, sets lastPulledAt only when
  // it is text, and returns early with no document, so stale values would otherwise survive or
  // repeat.
  tasks_.clear();
  positions_.clear();
  pendingDeletedIds_.clear();
  lastPulledAt_.reset();
  load();
}

void TaskStore::catchUp() {
  if (!rows_.changedElsewhere()) return;
  reload();
  notifier_.changed();
}

// The document as any store reads it; what cannot be taken is reported, never dropped
// silently, and a document the store cannot take whole is kept aside before a change.
void TaskStore::loadDocument() {
  const auto state = document_.read();
  if (!state) return;
  LoadNotes notes;  // stored data left out
  // Static, so the lambda can hand back a reference for a missing member without it dangling.
  static const json kNull;
  const auto member = [&state](const char* name) -> const json& {
    return state->contains(name) ? (*state)[name] : kNull;
  };
  for (const char* name : {"tasks", "pendingDeletedIds"})
    if (!member(name).is_null() && !member(name).is_array())
      notes.push_back(std::string(name) + " is not a list and was left out: " + member(name).dump());

  tasks_ = normalizeStoredTasks(member("tasks"), member("categories"), services_.zone, &notes);
  // Legacy categories live on in the tasks, and a new id loses nothing: said, not kept aside.
  LoadNotes repairs;
  if (!member("categories").is_null())
    repairs.push_back("the legacy category list was folded into the tasks and is not stored again: " +
                      member("categories").dump());
  for (auto& task : tasks_) {
    if (!task.id.empty()) continue;
    task.id = services_.ids.uuidV4();
    repairs.push_back("a task without a usable id was given the id " + task.id);
  }
  positions_.resize(tasks_.size());
  // For gap G, three tasks get positions G, 2G and 3G, leaving room for midpoints between
  // neighbours.
  for (std::size_t i = 0; i < tasks_.size(); ++i) positions_[i] = static_cast<std::int64_t>(i + 1) * kPositionGap;

  if (member("pendingDeletedIds").is_array()) {
    for (const auto& id : member("pendingDeletedIds")) {
      if (id.is_string()) pendingDeletedIds_.push_back(id.get<std::string>());
      else notes.push_back("a pending deletion that is not text was left out: " + id.dump());
    }
  }
  const json& pulled = member("lastPulledAt");
  if (pulled.is_string()) lastPulledAt_ = pulled.get<std::string>();
  else if (!pulled.is_null()) notes.push_back("lastPulledAt is not text and was left out: " + pulled.dump());

  for (const auto& note : repairs) services_.console.warn(std::string(kTasksKey) + ": " + note);
  for (const auto& note : notes) services_.console.warn(std::string(kTasksKey) + ": " + note);
  // Only notes, not repairs, keep the raw stored text aside, and only when storage still returns
  // it.
  if (notes.empty()) return;
  if (const auto text = services_.storage.getItem(kTasksKey))
    document_.keepAside(*text, "Some details of the saved tasks could not be read and were left out.");
}

const Task* TaskStore::findTask(std::string_view id) const {
  const auto index = indexOf(id);
  // The pointer refers into tasks_ and goes stale after any change to or reload of the list.
  return index ? &tasks_[*index] : nullptr;
}

json TaskStore::stateJson() const { return taskStateJson({tasks_, positions_, pendingDeletedIds_, lastPulledAt_}); }

std::optional<std::size_t> TaskStore::indexOf(std::string_view id) const {
  // The first match wins, and ids are compared exactly as stored.
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i].id == id) return i;
  return std::nullopt;
}

std::optional<std::size_t> TaskStore::editableIndexOf(std::string_view id) const {
  const auto index = indexOf(id);
  // Tasks isIcsTask accepts count as not editable, so every method using this leaves them
  // untouched.
  if (!index || isIcsTask(tasks_[*index])) return std::nullopt;
  return index;
}

void TaskStore::replaceAt(std::size_t index, Task task, TaskChanges& changes) {
  tasks_[index] = std::move(task);
  // The task keeps its position, so only that row is marked written.
  changes.written.push_back(positions_[index]);
}

void TaskStore::append(Task task, TaskChanges& changes) { appendNew(changes) = std::move(task); }

Task& TaskStore::appendNew(TaskChanges& changes) {
  // An empty list starts at one gap, otherwise one gap past the last, which keeps positions
  // increasing.
  const std::int64_t position = positions_.empty() ? kPositionGap : positions_.back() + kPositionGap;
  positions_.push_back(position);
  changes.written.push_back(position);
  // The returned reference is valid only until tasks_ next grows, so callers fill it at once.
  return tasks_.emplace_back();
}

void TaskStore::insertAfter(std::size_t index, Task task, TaskChanges& changes) {
  // After the last task there is no neighbour to halve towards, so the new task goes on the end.
  if (index + 1 == tasks_.size()) return append(std::move(task), changes);
  // A gap under 2 holds no whole number strictly between its ends, as with 100 and 101.
  if (positions_[index + 1] - positions_[index] < 2) {
    // No room left between the two: spread every place out again, which rewrites all rows.
    for (std::size_t i = 0; i < positions_.size(); ++i) positions_[i] = static_cast<std::int64_t>(i + 1) * kPositionGap;
    changes.everything = true;
  }
  // Midpoint of the neighbours: 100 and 104 give 102. After respacing with gap G, it is the
  // index's position plus G/2.
  const std::int64_t position = positions_[index] + (positions_[index + 1] - positions_[index]) / 2;
  tasks_.insert(tasks_.begin() + static_cast<std::ptrdiff_t>(index + 1), std::move(task));
  positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(index + 1), position);
  changes.written.push_back(position);
}

void TaskStore::eraseAt(std::size_t index, TaskChanges& changes) {
  // Recorded before erasing, while the position is still at index.
  changes.removed.push_back(positions_[index]);
  tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(index));
  positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TaskStore::commit(const TaskChanges& changes) {
  // Nothing is written or announced for an empty change set.
  if (changes.empty()) return;
  // Writing is held back while the unreadable stored text could not be kept aside, so storage
  // keeps it. Memory still holds the change.
  if (!document_.overwritable()) {
    services_.console.error(std::string("Unable to update item '") + kTasksKey +
                            "': its unreadable stored text could not be kept aside; the change is kept in memory");
    services_.health.writeFailed("Changes to the tasks are not saved, so that the unreadable saved tasks are not lost");
  } else if (rows_.commit(changes, {tasks_, positions_, pendingDeletedIds_, lastPulledAt_})) {
    services_.health.writeSucceeded();
  } else {
    const std::string why = rows_.lastError();
    services_.console.error(std::string("Unable to update item '") + kTasksKey + "'" + (why.empty() ? "" : ": " + why) +
                            "; the change is kept in memory");
    services_.health.writeFailed(why);
    // Another window's newer rows won: show what storage holds, not the change it refused.
    if (rows_.changedElsewhere()) reload();
  }
  // Listeners are told in every outcome, including after a reload that dropped the change.
  notifier_.changed();
}

void TaskStore::playTaskClick() {
  if (auto event = sounds::playSoundEvent(settings_.state())) services_.events.emit("play-sound", *event);
}

template <class Edit>
void TaskStore::editTask(std::string_view idView, Edit edit) {
  const std::string id(idView);  // the caller's text may live in the list a catch-up replaces
  catchUp();
  const auto index = editableIndexOf(id);
  if (!index) return;
  // Edits a copy, so the stored task changes only through replaceAt, which records the written
  // position.
  Task task = tasks_[*index];
  edit(task);
  // Every edit stamps updatedAt from the clock, whatever the edit changed.
  task.updatedAt = services_.clock.now();
  TaskChanges changes;
  replaceAt(*index, std::move(task), changes);
  commit(changes);
}

void TaskStore::addTask(const TaskInput& input) {
  catchUp();
  auto task = newTask(input, services_.ids, services_.clock.now());
  if (!task) return;
  TaskChanges changes;
  append(std::move(*task), changes);
  commit(changes);
}

void TaskStore::updateTask(std::string_view idView, const TaskInput& input) {
  const std::string id(idView);  // the caller's text may live in the list a catch-up replaces
  catchUp();
  const auto index = editableIndexOf(id);
  if (!index) return;
  auto task = editedTask(tasks_[*index], input, services_.clock.now());
  if (!task) return;
  TaskChanges changes;
  replaceAt(*index, std::move(*task), changes);
  commit(changes);
}

void TaskStore::setTaskSchedule(std::string_view id, std::optional<time::Instant> due,
                                std::optional<time::Instant> end) {
  editTask(id, [&](Task& task) {
    task.dueDate = due;
    task.endDate = end;
  });
}

void TaskStore::setTaskCategory(std::string_view id, const std::optional<std::string>& category) {
  // Trimmed like every category the store writes, so blanks never become a category.
  editTask(id, [&](Task& task) {
    const auto name = text::trimmed(category.value_or(""));
    task.category = name.empty() ? std::nullopt : std::optional(name);
  });
}

void TaskStore::setTaskBlock(std::string_view id, const std::optional<std::string>& block) {
  editTask(id, [&](Task& task) { task.block = blocks::normalizeBlockName(block.value_or("")); });
}

void TaskStore::setTaskTags(std::string_view id, const std::optional<std::vector<std::string>>& tags) {
  editTask(id, [&](Task& task) {
    // No list means an empty tag list, and when normalizeTags yields nothing the tags are cleared
    // too.
    task.tags = normalizeTags(tags ? json(*tags) : json::array()).value_or(std::vector<std::string>{});
  });
}

void TaskStore::removeCategoryFromAllTasks(std::string_view name) {
  const auto key = text::foldName(text::trimmed(name));
  // A blank name matches nothing, so the method returns before even catching up.
  if (key.empty()) return;
  catchUp();
  const auto now = services_.clock.now();
  TaskChanges changes;
  // Names match trimmed and case-folded. Imported calendar tasks are included, as no editable
  // check is made, and all changed tasks share one timestamp.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (!tasks_[i].category || text::foldName(text::trimmed(*tasks_[i].category)) != key) continue;
    Task task = tasks_[i];
    task.category.reset();
    task.updatedAt = now;
    replaceAt(i, std::move(task), changes);
  }
  // With no match the change set is empty and commit does nothing.
  commit(changes);
}

void TaskStore::toggleTask(std::string_view idView) {
  const std::string id(idView);  // the caller's text may live in the list a catch-up replaces
  catchUp();
  const auto index = editableIndexOf(id);
  if (!index) return;
  // A reference into tasks_, read fully before replaceAt overwrites that slot.
  const Task& task = tasks_[*index];
  // The click plays only when the task is being marked done.
  if (!task.done) playTaskClick();
  const auto now = services_.clock.now();
  TaskChanges changes;
  // A repeating task with a due date is not flipped. completeRepeating gives the task to keep in
  // its place and possibly a done copy, which is appended at the end.
  if (!task.done && task.recurrence && task.dueDate) {
    auto completion = completeRepeating(task, now, services_.zone, services_.ids);
    replaceAt(*index, std::move(completion.task), changes);
    if (completion.doneCopy) append(std::move(*completion.doneCopy), changes);
  } else {
    Task flipped = task;
    flipped.done = !flipped.done;
    flipped.updatedAt = now;
    replaceAt(*index, std::move(flipped), changes);
  }
  commit(changes);
}

void TaskStore::removeTask(std::string_view idView) {
  const std::string id(idView);  // the caller's text may be the removed task's own id
  catchUp();
  TaskChanges changes;
  // Walks backwards, so erasing never shifts an index still to be visited. Every task with the id
  // goes, imported calendar ones included.
  for (std::size_t i = tasks_.size(); i-- > 0;)
    if (tasks_[i].id == id) eraseAt(i, changes);
  // The id is queued for deletion once, even when no task had it.
  if (std::find(pendingDeletedIds_.begin(), pendingDeletedIds_.end(), id) == pendingDeletedIds_.end()) {
    pendingDeletedIds_.emplace_back(id);
    changes.bookkeeping = true;
  }
  commit(changes);
}

void TaskStore::duplicateTask(std::string_view idView) {
  const std::string id(idView);  // the caller's text may live in the list a catch-up replaces
  catchUp();
  const auto index = editableIndexOf(id);
  if (!index) return;
  TaskChanges changes;
  // The copy takes a fresh id and lands right after its source, which may respace every position.
  insertAfter(*index, duplicateOf(tasks_[*index], services_.ids.uuidV4(), services_.clock.now()), changes);
  commit(changes);
}

namespace {

// Which events to skip: a blank title, or a UID the store already holds or an earlier event
// of the file carries. UIDs are grouped by sorting their hashes, which costs far less than a
// hash set's node for each or comparing the texts themselves.
std::vector<bool> skippedEvents(const std::vector<Task>& tasks, const std::deque<ImportedEvent>& events) {
  struct Uid {
    std::size_t hash;
    std::size_t order;  // 0 for the store's own, else 1 + the event's index
    std::string_view text;
  };
  std::vector<Uid> uids;
  uids.reserve(tasks.size() + events.size());
  const auto add = [&uids](std::string_view text, std::size_t order) {
    uids.push_back({std::hash<std::string_view>{}(text), order, text});
  };
  for (const auto& task : tasks)
    if (task.icsUid) add(*task.icsUid, 0);
  std::vector<bool> skipped(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    // A blank-titled event is skipped and its UID is not added, so it cannot make a later event
    // with that UID a repeat.
    skipped[i] = text::isBlank(events[i].title);
    // Event UIDs are trimmed. An empty one is never compared, so such an event is skipped only for
    // a blank title.
    if (const auto uid = text::trimmedView(events[i].icsUid); !skipped[i] && !uid.empty()) add(uid, i + 1);
  }
  // Sorting by order within a hash puts the store's UIDs first and the events in file order, so
  // the first holder of a text is the one kept.
  std::sort(uids.begin(), uids.end(),
            [](const Uid& a, const Uid& b) { return a.hash != b.hash ? a.hash < b.hash : a.order < b.order; });
  // Within a run of equal hashes (nearly always a run of one), an entry whose text an earlier
  // one shares is a repeat. The store may hold a UID twice already; only events are skipped.
  for (std::size_t k = 1, run = 0; k < uids.size(); ++k) {
    if (uids[k].hash != uids[k - 1].hash) {
      run = k;
      continue;
    }
    // Equal hashes with different texts share a run but never match, so a collision skips nothing.
    const auto earlier = std::span(uids).subspan(run, k - run);
    const auto same = [&](const Uid& uid) { return uid.text == uids[k].text; };
    // Suppose the store holds A and events 0 to 2 carry A, B, B. A0 is followed by A1, which skips
    // event 0, and B2 by B3, which skips event 2.
    if (uids[k].order > 0 && std::any_of(earlier.begin(), earlier.end(), same)) skipped[uids[k].order - 1] = true;
  }
  return skipped;
}

}  // namespace

ImportCounts TaskStore::importIcsTasks(std::deque<ImportedEvent> events) {
  catchUp();
  // Decided first, while every event is still held, since the UIDs compared are views into them.
  const auto skipped = skippedEvents(tasks_, events);
  tasks_.reserve(tasks_.size() + events.size());
  positions_.reserve(positions_.size() + events.size());
  const auto now = services_.clock.now();
  ImportCounts counts;
  TaskChanges changes;
  changes.written.reserve(events.size());
  // Each event goes as soon as its task is made: a large file's events and its tasks are
  // never all held at once.
  for (std::size_t i = 0; !events.empty(); events.pop_front(), ++i) {
    // i keeps counting popped events, so it still indexes skipped.
    if (skipped[i]) {
      ++counts.skipped;
      continue;
    }
    ++counts.imported;
    // Made in its place in the list: a task is large, and a large import moves none.
    fillImportedTask(appendNew(changes), std::move(events.front()), services_.ids.uuidV4(), now);
  }
  commit(changes);
  return counts;
}

int TaskStore::removeAllIcsTasks() {
  catchUp();
  TaskChanges changes;
  for (std::size_t i = tasks_.size(); i-- > 0;)
    if (isIcsTask(tasks_[i])) eraseAt(i, changes);
  commit(changes);
  // Counts the positions erased, which is the number of tasks removed.
  return static_cast<int>(changes.removed.size());
}

void TaskStore::clearPendingDeletedIds(const std::vector<std::string>& ids) {
  catchUp();
  const auto sent = [&ids](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  const auto kept = std::remove_if(pendingDeletedIds_.begin(), pendingDeletedIds_.end(), sent);
  // Nothing matched, so there is no write and no notice.
  if (kept == pendingDeletedIds_.end()) return;
  pendingDeletedIds_.erase(kept, pendingDeletedIds_.end());
  TaskChanges changes;
  changes.bookkeeping = true;
  commit(changes);
}

void TaskStore::setLastPulledAt(std::string pulledAt) {
  catchUp();
  lastPulledAt_ = std::move(pulledAt);
  TaskChanges changes;
  changes.bookkeeping = true;
  commit(changes);
}

void TaskStore::upsertFromRemote(Task task) {
  catchUp();
  TaskChanges changes;
  // Remote tasks are taken as given: no editable check is made and no new updatedAt is stamped.
  if (const auto index = indexOf(task.id)) replaceAt(*index, std::move(task), changes);
  else append(std::move(task), changes);
  commit(changes);
}

void TaskStore::removeFromRemote(std::string_view idView) {
  const std::string id(idView);  // the caller's text may be the removed task's own id
  catchUp();
  TaskChanges changes;
  // Unlike removeTask, the id is not queued for deletion.
  for (std::size_t i = tasks_.size(); i-- > 0;)
    if (tasks_[i].id == id) eraseAt(i, changes);
  commit(changes);
}

void TaskStore::applyFromRemote(std::vector<Task> upserts, const std::vector<std::string>& removals) {
  catchUp();
  TaskChanges changes;
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(tasks_.size() + upserts.size());
  // emplace keeps the first index for a repeated id, matching indexOf.
  for (std::size_t i = 0; i < tasks_.size(); ++i) index.emplace(tasks_[i].id, i);
  for (auto& task : upserts) {
    if (const auto it = index.find(task.id); it != index.end()) {
      replaceAt(it->second, std::move(task), changes);
    } else {
      // Indexed before the move, while task.id still holds the id, so a later upsert of that id in
      // the batch replaces this appended task.
      index.emplace(task.id, tasks_.size());
      append(std::move(task), changes);
    }
  }
  // Removals run after the upserts, so an id in both ends up gone. The index map is not used once
  // erasing shifts indices.
  if (!removals.empty()) {
    const std::unordered_set<std::string> gone(removals.begin(), removals.end());
    for (std::size_t i = tasks_.size(); i-- > 0;)
      if (gone.count(tasks_[i].id)) eraseAt(i, changes);
  }
  commit(changes);
}

}  // namespace morrowly::tasks
