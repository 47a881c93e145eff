/*
 * Runs a sync: it pushes changed tasks, then pending deletion markers, then pulls pages of rows
 * changed since the stored cursor and merges each page into the local store. Each step starts from
 * the completion callback of the previous TableClient call and carries one shared Run. `running_`
 * keeps runs from overlapping, and `settled_` holds callbacks until finish. Every callback checks
 * `alive_` and returns early once the destructor has cleared it. lastPushTime_ and the pull cursor
 * move only after their steps succeed, so a failed run is repeated in full next time.
 */
#include "core/sync/task_sync.h"

#include "core/sync/task_row_mapping.h"

#include <unordered_map>

namespace morrowly::sync {

using nlohmann::json;

namespace {

// The period of the repeating run while signed in.
constexpr auto kPeriod = std::chrono::milliseconds(30'000);
constexpr const char* kTable = "tasks";

}  // namespace

// The state of one run, held by shared_ptr so it outlives the call that started it and lives
// through every callback of the chain.
struct TaskSync::Run {
  std::string userId;
  // Read before the list is read; it becomes lastPushTime_ only after both uploads succeed.
  std::int64_t pushStart = 0;
  std::optional<std::string> cursor;  // the newest change stamp applied so far
};

TaskSync::TaskSync(Services& services, SessionStore& session, TableClient& table, tasks::TaskStore& tasks,
                   NetworkState& network)
    : services_(services),
      session_(session),
      table_(table),
      tasks_(tasks),
      network_(network),
      notifier_(services.events, "sync") {
  // Sign-in starts the timer and a run; going back online starts a run only when signed in.
  session_.subscribe([this](SessionStatus status) { sessionChanged(status); });
  network_.subscribe([this](bool online) {
    if (online && session_.status() == SessionStatus::SignedIn) run();
  });
  // A session already signed in at construction gets its timer and a first run at once.
  if (session_.status() == SessionStatus::SignedIn) sessionChanged(SessionStatus::SignedIn);
}

// Cleared first so that callbacks still in flight return without touching this object.
TaskSync::~TaskSync() {
  *alive_ = false;
  if (timer_) services_.scheduler.cancel(timer_);
}

json TaskSync::state() const {
  return {{"status", syncStatusName(status_)}, {"text", syncStatusText(status_)}, {"tone", syncStatusTone(status_)}};
}

void TaskSync::sessionChanged(SessionStatus status) {
  if (status == SessionStatus::SignedIn) {
    // The timer is created only once, so repeated sign-in notices add no timers; each still asks
    // for a run, and run returns when one is under way.
    if (!timer_) timer_ = services_.scheduler.every(kPeriod, [this] { run(); });
    run();
  } else if (timer_) {
    // A run under way finishes; only the triggers stop.
    services_.scheduler.cancel(timer_);
    timer_ = 0;
  }
}

void TaskSync::windowFocused() {
  if (session_.status() == SessionStatus::SignedIn) run();
}

// `answer` calls `settled` at once when no run is going, or queues it in settled_ for finish.
// Because it is called after running_ is set, a run started here also queues it.
void TaskSync::run(std::function<void()> settled) {
  const auto answer = [this, &settled] {
    if (!settled) return;
    if (running_) settled_.push_back(std::move(settled));
    else settled();
  };
  if (session_.status() != SessionStatus::SignedIn) return answer();
  if (!network_.online()) {
    setStatus(SyncStatus::Offline);
    return answer();
  }
  const std::string userId = session_.userId();
  // An empty user id starts nothing; with a run under way, `settled` waits for that run.
  if (userId.empty() || running_) return answer();
  running_ = true;
  setStatus(SyncStatus::Syncing);
  answer();
  auto run = std::make_shared<Run>();
  run->userId = userId;
  push(run);
}

// Sends only tasks changed at or after lastPushTime_: with lastPushTime_ 1000, updatedAt 999 is
// skipped and 1000 is sent. parentMap is built only when the first row is needed, so nothing is
// computed when nothing changed.
void TaskSync::push(std::shared_ptr<Run> run) {
  run->pushStart = services_.clock.now().ms;
  const auto& list = tasks_.tasks();
  json rows = json::array();
  std::map<std::string, std::string> parents;
  for (const auto& task : list) {
    // A change in the very millisecond a push started may have missed it: send it again.
    if (task.updatedAt.ms < lastPushTime_) continue;
    if (rows.empty()) parents = parentMap(list);
    const auto parent = parents.find(task.id);
    rows.push_back(taskToRow(task, run->userId,
                             parent == parents.end() ? std::nullopt : std::optional<std::string>(parent->second)));
  }
  // Nothing changed: go straight to the deletions.
  if (rows.empty()) return pushDeletions(run);
  // All changed rows go in one upsert; a failure ends the run before deletions or the pull.
  table_.upsert(kTable, rows, [this, alive = alive_, run](Result<std::monostate> sent) {
    if (!*alive) return;
    if (!sent) return finish(run, sent.error());
    pushDeletions(run);
  });
}

void TaskSync::pushDeletions(std::shared_ptr<Run> run) {
  // Runs only after both uploads succeeded: it records the push start, then begins the pull from
  // the stored cursor.
  const auto done = [this, run] {
    lastPushTime_ = run->pushStart;
    pullPage(run, firstPullPosition(tasks_.lastPulledAt()));
  };
  const std::vector<std::string> ids = tasks_.pendingDeletedIds();
  if (ids.empty()) return done();
  // All markers of one run share a single deletion time.
  const std::string now = time::toIso(services_.clock.now());
  json markers = json::array();
  for (const auto& id : ids) markers.push_back(deletionMarker(id, run->userId, now));
  table_.upsert(kTable, markers, [this, alive = alive_, run, ids, done](Result<std::monostate> sent) {
    if (!*alive) return;
    if (!sent) return finish(run, sent.error());
    // Only what was sent: ids deleted meanwhile stay for the next run.
    tasks_.clearPendingDeletedIds(ids);
    done();
  });
}

void TaskSync::pullPage(std::shared_ptr<Run> run, PullPosition position) {
  // Each page is merged before the next is requested. The cursor tracks the latest
  // server_updated_at seen, compared through laterStamp; rows without a text stamp leave it as it
  // is.
  table_.select(kTable, pageQuery(run->userId, position), [this, alive = alive_, run, position](Result<json> rows) {
    if (!*alive) return;
    if (!rows) return finish(run, rows.error());
    apply(rows.value());
    for (const auto& row : rows.value()) {
      const auto stamp = row.find("server_updated_at");
      if (stamp != row.end() && stamp->is_string())
        run->cursor = run->cursor ? laterStamp(*run->cursor, stamp->get<std::string>()) : stamp->get<std::string>();
    }
    // nextPullPosition decides whether another page follows; when it returns none, the pull is
    // complete.
    if (const auto next = nextPullPosition(position, rows.value())) return pullPage(run, *next);
    // Every page is in: only now may the cursor move past what they held.
    if (run->cursor) {
      const auto& previous = tasks_.lastPulledAt();
      // Takes the later of the stored and new stamps, so the stored cursor never moves back.
      tasks_.setLastPulledAt(previous ? laterStamp(*previous, *run->cursor) : *run->cursor);
    }
    finish(run, std::nullopt);
  });
}

// Indexes the local list by id, then sorts each pulled row into a removal or a candidate upsert.
// The pointers into tasks_.tasks() are used only before the single applyFromRemote call at the
// end.
void TaskSync::apply(const json& rows) {
  std::unordered_map<std::string_view, const tasks::Task*> local;
  local.reserve(tasks_.tasks().size());
  for (const auto& task : tasks_.tasks()) local.emplace(task.id, &task);
  std::vector<tasks::Task> upserts;
  std::vector<std::string> removals;
  for (const auto& row : rows) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || row["id"].get<std::string>().empty()) {
      services_.console.warn("Task sync skipped a pulled row without an id");
      continue;
    }
    const std::string& id = row["id"].get_ref<const std::string&>();
    // A row with any non-null deleted_at removes the task locally, whatever the two change times.
    if (const auto deleted = row.find("deleted_at"); deleted != row.end() && !deleted->is_null()) {
      removals.push_back(id);
      continue;
    }
    const auto found = local.find(id);
    const tasks::Task* mine = found == local.end() ? nullptr : found->second;
    // The remote row keeps the local children list. For example, local at 10:00 and remote at
    // 10:05 takes the remote one; equal times keep the local one.
    auto remote = taskFromRow(row, mine ? mine->childrenTasks : std::vector<std::string>{});
    // The later change wins; on equal times the local copy stays.
    if (!mine || remote.updatedAt > mine->updatedAt) upserts.push_back(std::move(remote));
  }
  // One write for the whole page; the table holds each id once, so order between the
  // two lists does not matter.
  if (!upserts.empty() || !removals.empty()) tasks_.applyFromRemote(std::move(upserts), removals);
}

// The status is set before the callbacks run, and settled_ is moved out first, so a callback that
// starts a new run queues into an empty list rather than the one being walked.
void TaskSync::finish(std::shared_ptr<Run>, std::optional<std::string> error) {
  if (error) services_.console.error("Task sync failed: " + *error);
  running_ = false;
  setStatus(error ? SyncStatus::Error : SyncStatus::Synced);
  auto settled = std::move(settled_);
  settled_.clear();
  for (auto& callback : settled) callback();
}

void TaskSync::setStatus(SyncStatus status) {
  // Every call notifies, even when the status is unchanged.
  status_ = status;
  notifier_.changed();
}

}  // namespace morrowly::sync
