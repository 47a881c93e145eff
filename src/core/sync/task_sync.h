#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/store_document.h"
#include "core/sync/network_state.h"
#include "core/sync/pull_pages.h"
#include "core/sync/session_store.h"
#include "core/sync/sync_status.h"
#include "core/sync/table_client.h"
#include "core/tasks/task_store.h"

namespace morrowly::sync {

// Mirrors the task list to the backend table `tasks` while signed in: pushes what
// changed here, then pulls what changed elsewhere, the later `updatedAt` winning.
class TaskSync {
 public:
  TaskSync(Services& services, SessionStore& session, TableClient& table, tasks::TaskStore& tasks,
           NetworkState& network);
  ~TaskSync();
  TaskSync(const TaskSync&) = delete;
  TaskSync& operator=(const TaskSync&) = delete;

  // Starts a run when one is due and none is under way. `settled`, when given, is
  // called once that run (or the one under way) has ended, or at once when none runs.
  void run(std::function<void()> settled = {});
  // The shell reports that the window regained focus.
  void windowFocused();

  SyncStatus status() const { return status_; }
  bool running() const { return running_; }
  // {status, text, tone}
  nlohmann::json state() const;
  std::uint64_t revision() const { return notifier_.revision(); }

 private:
  struct Run;
  void sessionChanged(SessionStatus status);
  void push(std::shared_ptr<Run> run);
  void pushDeletions(std::shared_ptr<Run> run);
  void pullPage(std::shared_ptr<Run> run, PullPosition position);
  void apply(const nlohmann::json& rows);
  void finish(std::shared_ptr<Run> run, std::optional<std::string> error);
  void setStatus(SyncStatus status);

  Services& services_;
  SessionStore& session_;
  TableClient& table_;
  tasks::TaskStore& tasks_;
  NetworkState& network_;
  state::ChangeNotifier notifier_;
  SyncStatus status_ = SyncStatus::Idle;
  bool running_ = false;
  // Milliseconds on this machine's clock when the last successful push began; 0 at
  // every start, so the first push of each start sends the whole list.
  std::int64_t lastPushTime_ = 0;
  Scheduler::TimerId timer_ = 0;
  std::vector<std::function<void()>> settled_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morrowly::sync
