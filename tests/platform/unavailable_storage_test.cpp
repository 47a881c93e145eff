// A data file that cannot be opened: the program runs in memory, says so from the start, and
// every change and import reports that it was not stored.
#include <glib.h>

#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "platform/core_runtime.h"
#include "platform/ics_import_verb.h"
#include "platform/task_storage_fixture.h"

using namespace morrowly;
using morrowly::testing::TempDatabase;
namespace fs = std::filesystem;

// Random bytes give a damaged file that is copied, with a notice; a folder where the file should
// be cannot be opened and leaves nothing to copy.
TEST(UnavailableStorage, EveryChangeAndImportSaysItWasNotStored) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    bool damaged;
  } cases[] = {
      {"random bytes",
       [](const fs::path& file) {
         std::mt19937 random(9);
         std::ofstream out(file, std::ios::binary);
         for (int i = 0; i < 32 * 1024; ++i) out.put(static_cast<char>(random()));
       },
       true},
      {"a folder in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDatabase db;
    c.spoil(db.file());
    fakes::RecordingEvents events;
    platform::CoreRuntime runtime(db.folder(), std::nullopt, events, Appearance{});
    const StorageHealth& health = runtime.app().services().health;

    EXPECT_FALSE(health.ok());
    EXPECT_NE(health.problem().find("could not be opened"), std::string::npos) << health.problem();
    // Only a damaged file is copied; the notice says where.
    EXPECT_EQ(health.notices().size(), c.damaged ? 1u : 0u);

    // Each change that could not be stored must add exactly one to the failure count.
    const auto before = health.failures();
    runtime.app().tasks().addTask(tasks::readTaskInput({{"title", "Lost"}}).value());
    EXPECT_EQ(health.failures(), before + 1);
    std::optional<platform::VerbResult> imported;
    platform::PendingWork pending;
    // The import finishes through its callback, so the loop turns the default GLib main context,
    // blocking until `imported` is set.
    platform::startIcsImportVerb(runtime.app(), pending, fs::path(MORROWLY_TEST_DATA) / "ics" / "all_day.ics",
                                 [&](platform::VerbResult result) { imported = std::move(result); });
    while (!imported) g_main_context_iteration(nullptr, TRUE);
    // The import must end with status 1 while health still reports the failure.
    EXPECT_EQ(imported->status, 1);
    EXPECT_FALSE(health.ok());
  }
}
