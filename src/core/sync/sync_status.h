#pragma once

#include <string>

namespace morrowly::sync {

enum class SyncStatus { Idle, Offline, Syncing, Synced, Error };

// The status line of the profile page: the status's name, its text and its tone.
const char* syncStatusName(SyncStatus status);
const char* syncStatusText(SyncStatus status);
const char* syncStatusTone(SyncStatus status);  // "muted", "success" or "danger"

}  // namespace morrowly::sync
