#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/state/settings_store.h"
#include "core/support/fakes.h"
#include "core/tasks/task_store.h"
#include "platform/local_storage.h"

namespace morrowly::testing {

// A fresh database file in its own temporary folder, removed afterwards.
class TempDatabase {
 public:
  TempDatabase() {
    const auto name = "morrowly-test-" + std::to_string(std::random_device{}());
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder_);
  }
  ~TempDatabase() { std::filesystem::remove_all(folder_); }
  std::filesystem::path file() const { return folder_ / "morrowly.db"; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// A store document of `count` tasks titled "Seeded task N"; every seventh repeats daily, so
// completing it appends a copy.
inline std::string seedDocument(int count) {
  using nlohmann::json;
  json list = json::array();
  for (int i = 0; i < count; ++i) {
    json task = {{"id", "seed-" + std::to_string(i)},
                 {"title", "Seeded task " + std::to_string(i)},
                 {"kind", i % 5 == 0 ? "event" : "task"},
                 {"done", false},
                 {"createdAt", "2025-01-01T09:00:00.000Z"},
                 {"updatedAt", "2025-01-01T09:00:00.000Z"},
                 {"children_tasks", json::array()},
                 {"dueDate", "2025-03-01T14:00:00.000Z"},
                 {"tags", json::array({"seed", "n" + std::to_string(i % 10)})},
                 {"notes", "Some longer notes so that the document has a realistic size per task."}};
    if (i % 7 == 0) task["recurrence"] = {{"frequency", "daily"}, {"interval", 1}};
    if (i % 11 == 0) task["legacyField"] = {{"kept", i}};
    list.push_back(task);
  }
  return json{{"state", {{"tasks", list}, {"pendingDeletedIds", json::array()}, {"lastPulledAt", nullptr}}},
              {"version", 0}}
      .dump();
}

// The task store over one connection to the database, as one run of the program has it.
// The fakes supply everything but the storage, which is real.
struct TaskStorageRun {
  explicit TaskStorageRun(const std::filesystem::path& file, fakes::FakeServices& fake)
      : storage(file),
        services{storage.keyValues(), fake.health, fake.clock, fake.scheduler, fake.console,
                 fake.events,         fake.ids,    fake.zone,  fake.locale},
        settings(services, false) {
    EXPECT_TRUE(storage.available()) << storage.error();
  }
  tasks::TaskStore& open() {
    store = std::make_unique<tasks::TaskStore>(services, settings, storage.taskRows());
    return *store;
  }

  platform::LocalStorage storage;
  Services services;
  state::SettingsStore settings;
  std::unique_ptr<tasks::TaskStore> store;
};

}  // namespace morrowly::testing
