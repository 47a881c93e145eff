/*
 * Exports and restores every store through the key-value storage. exportBackup reads each store's
 * stored text and refuses to export if any would not restore, then builds the file with
 * backupText. restoreBackup checks the whole text with readBackup and keeps a copy of the current
 * data. It then replaces every store's item in one call and has the app reload its stores.
 * restoreSummary turns the outcome into one sentence.
 */
#include "core/backup/backup_transfer.h"

#include "core/backup/backup_file.h"
#include "core/backup/backup_stores.h"
#include "core/base/bounded_json.h"
#include "core/state/key_value_store.h"

namespace morrowly::backup {

namespace {

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Commas between names and "and" before the last: {"a", "b", "c"} gives "a, b and c", one name
    // stands alone, and none gives "".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

Result<std::string> exportBackup(App& app) {
  Services& services = app.services();
  if (!services.storage.available()) return Error{"the data file is unavailable, so there is nothing to export"};
  StoreDocuments documents;
  for (const auto& store : backedUpStores()) {
    const auto item = services.storage.readItem(store.key);
    if (!item) return Error{"the saved " + std::string(store.what) + " could not be read: " + item.error()};
    // A store with nothing saved is left out of the backup; a restore from that backup then lists
    // it under reset.
    if (!item.value()) continue;
    const auto document = parseBoundedJson(*item.value());
    const auto problem = document.is_discarded() ? std::optional<std::string>("it is not valid JSON")
                                                 : documentProblem(store, document, services.zone);
    if (problem) return Error{"the saved " + std::string(store.what) + " cannot be exported: " + *problem};
    documents.emplace(store.key, document);
  }
  return backupText(documents, services.clock.now(), MORROWLY_VERSION);
}

Result<RestoreOutcome> restoreBackup(App& app, std::string_view text) {
  Services& services = app.services();
  auto read = readBackup(text, services.zone);
  // The file is checked before storage availability, so a faulty backup is reported even while
  // storage is down.
  if (!read) return Error{read.error()};
  if (!services.storage.available()) return Error{"the data file is unavailable, so nothing can be restored"};

  RestoreOutcome outcome;
  KeyValueStore::Items items;
  for (const auto& store : backedUpStores()) {
    const auto document = read.value().find(std::string(store.key));
    if (document == read.value().end()) {
      // A store the backup lacks is written with no value and listed under reset.
      items.emplace_back(store.key, std::nullopt);
      outcome.reset.emplace_back(store.what);
    } else {
      items.emplace_back(store.key, document->second.dump());
      outcome.restored.emplace_back(store.what);
    }
  }
  // The copy is kept after all items are built and before anything is replaced, so a failed copy
  // leaves storage untouched.
  auto copy = services.storage.keepCopy("before-restore");
  if (!copy) return Error{"the current data could not be kept aside (" + copy.error() + "), so nothing was restored"};
  outcome.previousData = copy.value();
  if (!services.storage.replaceItems(items)) {
    const std::string detail = services.storage.lastError();
    return Error{"the restore could not be stored" + (detail.empty() ? "" : " (" + detail + ")") +
                 "; nothing was changed"};
  }
  // The running stores reload only after the replacement was stored.
  app.reloadStores();
  return outcome;
}

std::string restoreSummary(const RestoreOutcome& outcome) {
  std::string text = outcome.restored.empty() ? "The backup held no stores" : "Restored " + listed(outcome.restored);
  if (!outcome.reset.empty()) text += "; " + listed(outcome.reset) + " went back to the defaults";
  return text + ". The previous data was kept in " + outcome.previousData + ".";
}

}  // namespace morrowly::backup
