/*
 * Builds the text of a backup file from the stores' documents and reads that text back into
 * documents. backupText puts each document under its storage key, beside the format, version,
 * export time and app version. readBackup checks the text in a fixed order: size, JSON validity
 * and nesting, format, version, then each store's document. It stops at the first fault, so the
 * map it returns holds only documents that documentProblem found nothing wrong with.
 */
#include "core/backup/backup_file.h"

#include "core/backup/backup_stores.h"
#include "core/base/bounded_json.h"

namespace morrowly::backup {

using nlohmann::json;

std::string backupText(const StoreDocuments& documents, time::Instant exportedAt, std::string_view appVersion) {
  json stores = json::object();
  // The nlohmann::json object keeps its members ordered by key, so stores come out sorted by
  // storage key whatever order the map is in.
  for (const auto& [key, document] : documents) stores[key] = document;
  const json file = {{"format", kBackupFormat},
                     {"version", kBackupVersion},
                     {"exportedAt", time::toIso(exportedAt)},
                     {"app", appVersion},
                     {"stores", std::move(stores)}};
  // Indented by two spaces, with a final newline so the file ends with a line break.
  return file.dump(2) + "\n";
}

Result<StoreDocuments> readBackup(std::string_view text, const time::Zone& zone) {
  // The size is checked before parsing, so an oversized text is never parsed; the shift by 20
  // turns the byte limit into MiB, so 64u << 20 prints as 64.
  if (text.size() > kMaxBackupBytes)
    return Error{"the file is larger than " + std::to_string(kMaxBackupBytes >> 20) + " MiB, too large for a backup"};
  const json file = parseBoundedJson(text);
  if (file.is_discarded()) {
    // parseBoundedJson gives a discarded value both for invalid text and for text nested too
    // deeply, so the depth scan is run again only to pick the message.
    return Error{nestsDeeperThan(text) ? "the file nests more than " + std::to_string(kMaxJsonDepth) + " levels deep"
                                       : std::string("the file is not valid JSON")};
  }
  if (!file.is_object() || file.value("format", json()) != kBackupFormat)
    return Error{"the file is not a Morrowly backup"};
  const json& version = file.value("version", json());
  // Only an integer of at least 1 counts: 0, 1.5 or the string "1" are all refused here, before
  // the newer-version check.
  if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
    return Error{"the backup has no usable version number"};
  if (version.get<std::int64_t>() > kBackupVersion)
    return Error{"the backup was written by a newer Morrowly (backup version " + version.dump() +
                 "); this one reads version " + std::to_string(kBackupVersion)};
  const auto stores = file.find("stores");
  if (stores == file.end() || !stores->is_object()) return Error{"the backup holds no stores"};

  StoreDocuments documents;
  // The first unknown key or faulty document ends the read with an error; a partly filled map is
  // never returned.
  for (const auto& [key, document] : stores->items()) {
    const BackedUpStore* store = findBackedUpStore(key);
    if (!store) return Error{"the backup holds a store this Morrowly does not know: " + key};
    if (auto problem = documentProblem(*store, document, zone))
      return Error{"the backup's " + std::string(store->what) + " cannot be restored: " + *problem};
    documents.emplace(key, document);
  }
  return documents;
}

}  // namespace morrowly::backup
