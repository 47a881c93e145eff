#pragma once

#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

// The repair every reader and writer of a stored list applies: each element normalised,
// the unusable ones dropped, and of records whose names match without regard to case
// only the first kept, in the list's order.
template <class Normalize>
auto normalizeRecordList(const nlohmann::json& loose, Normalize normalize) {
  using Record = typename std::invoke_result_t<Normalize, const nlohmann::json&>::value_type;
  std::vector<Record> kept;
  if (!loose.is_array()) return kept;
  std::set<std::string> seen;
  for (const auto& element : loose) {
    auto record = normalize(element);
    if (record && seen.insert(text::foldName(record->name)).second) kept.push_back(std::move(*record));
  }
  return kept;
}

// Removes every record of the name, whatever its case.
template <class Record>
void eraseByName(std::vector<Record>& records, const std::string& name) {
  const auto folded = text::foldName(name);
  std::erase_if(records, [&](const Record& r) { return text::foldName(r.name) == folded; });
}

// A saved record replaces the one of its name and moves to the end of the list.
template <class Record>
void replaceByName(std::vector<Record>& records, Record record) {
  eraseByName(records, record.name);
  records.push_back(std::move(record));
}

template <class Record>
std::optional<Record> findByName(std::vector<Record> records, const std::string& name) {
  const auto folded = text::foldName(name);
  for (auto& record : records) {
    if (text::foldName(record.name) == folded) return std::move(record);
  }
  return std::nullopt;
}

template <class Record>
nlohmann::json recordsToJson(const std::vector<Record>& records) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& record : records) out.push_back(toJson(record));
  return out;
}

}  // namespace morrowly::blocks
