#pragma once

#include "core/sync/backend_client.h"
#include "core/sync/network_state.h"
#include "core/sync/session_store.h"
#include "core/sync/table_client.h"
#include "core/sync/task_sync.h"

namespace morrowly::sync {

// What the account and the sync need from the platform beyond the core's services.
struct AccountServices {
  HttpClient& http;
  SecretStore& secrets;
  NetworkState& network;
  BackendConfig config;
};

// The account and the task sync for one data folder, wired together.
class Accounts {
 public:
  Accounts(Services& services, AccountServices platform, tasks::TaskStore& tasks)
      : client_(services, platform.http, platform.secrets, platform.config),
        session_(services, client_),
        table_(platform.http, client_),
        sync_(services, session_, table_, tasks, platform.network) {
    client_.restore();
  }

  BackendClient& client() { return client_; }
  SessionStore& session() { return session_; }
  TaskSync& sync() { return sync_; }

 private:
  BackendClient client_;
  SessionStore session_;
  TableClient table_;
  TaskSync sync_;
};

}  // namespace morrowly::sync
