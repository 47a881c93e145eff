#pragma once

#include <gtest/gtest.h>

#include <set>

#include "backend_double.h"
#include "machine.h"

namespace morrowly::integration {

inline tasks::TaskInput titled(const std::string& title) {
  tasks::TaskInput input;
  input.title = title;
  return input;
}

inline const tasks::Task* findTitled(Machine& m, const std::string& title) {
  for (const auto& t : m.tasks().tasks())
    if (t.title == title) return &t;
  return nullptr;
}

// Each test gets its own user and data folders on the shared double, and leaves the
// double without faults and with its usual settings.
struct SyncTest : ::testing::Test {
  BackendDouble backend;
  TempFolder temp;
  std::string email = uniqueEmail("sync");
  std::string password = "correct horse 1";

  void TearDown() override {
    backend.faults({});
    backend.settings({{"confirmSignUp", false}, {"accessTtlSeconds", 3600}, {"refreshReuseSeconds", 10}});
  }

  // No id twice, and every task of `a` is in `b` with the same title.
  static void expectSameTasks(Machine& a, Machine& b) {
    std::set<std::string> ids;
    for (const auto& t : a.tasks().tasks()) EXPECT_TRUE(ids.insert(t.id).second) << "duplicate " << t.id;
    EXPECT_EQ(a.titles(), b.titles());
  }
};

}  // namespace morrowly::integration
