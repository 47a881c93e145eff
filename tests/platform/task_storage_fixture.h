#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/state/settings_store.h"
#include "core/tasks/task_store.h"
#include "core/support/fakes.h"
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

 private:
  std::filesystem::path folder_;
};

// The task store over one connection to the database, as one run of the program has it.
// The fakes supply everything but the storage, which is real.
struct TaskStorageRun {
  explicit TaskStorageRun(const std::filesystem::path& file, fakes::FakeServices& fake)
      : storage(file),
        services{storage.keyValues(), fake.health, fake.clock, fake.scheduler, fake.console, fake.events, fake.ids},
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
