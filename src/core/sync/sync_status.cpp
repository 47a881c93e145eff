/*
 * Maps each sync status to the name, the text and the tone of the status line. A value outside the
 * enum falls back to idle's name and text.
 */
#include "core/sync/sync_status.h"

namespace morrowly::sync {

const char* syncStatusName(SyncStatus status) {
  switch (status) {
    case SyncStatus::Idle: return "idle";
    case SyncStatus::Offline: return "offline";
    case SyncStatus::Syncing: return "syncing";
    case SyncStatus::Synced: return "synced";
    case SyncStatus::Error: return "error";
  }
  return "idle";
}

const char* syncStatusText(SyncStatus status) {
  switch (status) {
    case SyncStatus::Idle: return "Idle";
    case SyncStatus::Offline: return "Offline \u2014 changes will sync when you're back online";
    case SyncStatus::Syncing: return "Syncing\u2026";
    case SyncStatus::Synced: return "Synced";
    case SyncStatus::Error: return "Last sync failed \u2014 will retry automatically";
  }
  return "Idle";
}

const char* syncStatusTone(SyncStatus status) {
  switch (status) {
    case SyncStatus::Synced: return "success";
    case SyncStatus::Error: return "danger";
    // Idle, Offline and Syncing all share the muted tone.
    default: return "muted";
  }
}

}  // namespace morrowly::sync
