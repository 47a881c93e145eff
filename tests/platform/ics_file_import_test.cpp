/*
 * Runs startIcsFileImport on either a file path or text and drives the main loop until its pending
 * work is done. It then checks what reached the progress, apply and done callbacks.
 */
#include <glib.h>

#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ics_file_import.h"

namespace morrowly::platform {
namespace {

// offMainThread becomes true if progress or apply ever runs on a thread other than the one that
// started the import.
struct Outcome {
  std::vector<std::size_t> progress;
  std::optional<calendar::IcsReadResult> applied;
  std::optional<calendar::IcsStatus> status;
  bool offMainThread = false;
};

Outcome runImport(calendar::IcsSource source) {
  Outcome outcome;
  PendingWork pending;
  const auto mainThread = std::this_thread::get_id();
  startIcsFileImport(pending,
                     {.source = std::move(source),
                      .progress =
                          [&](std::size_t read, std::size_t) {
                            outcome.offMainThread |= std::this_thread::get_id() != mainThread;
                            outcome.progress.push_back(read);
                          },
                      .apply =
                          [&](calendar::IcsReadResult read) {
                            outcome.offMainThread |= std::this_thread::get_id() != mainThread;
                            outcome.applied = read;
                            // The status comes from the number of events applied and the count the
                            // reader skipped.
                            return calendar::importedStatus(static_cast<int>(read.events.size()), read.skipped);
                          },
                      .done = [&](const calendar::IcsStatus& status) { outcome.status = status; }},
                     time::Zone::local());
  // The import registers exactly one piece of pending work. The loop below blocks on the main
  // context until that count drops to zero or twenty seconds pass.
  EXPECT_EQ(pending.count(), 1u);
  const gint64 deadline = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
  while (pending.count() > 0 && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  return outcome;
}

TEST(IcsFileImport, ReadsOnAWorkerAndAppliesOnTheMainLoop) {
  const auto path = std::filesystem::path(MORROWLY_TEST_DATA) / "ics" / "web_service_export.ics";
  const auto outcome = runImport(path);
  ASSERT_TRUE(outcome.applied);
  EXPECT_EQ(outcome.applied->events.size(), 30u);
  EXPECT_EQ(outcome.status->text, "Imported 30 ICS events as read-only calendar items.");
  ASSERT_FALSE(outcome.progress.empty());
  // The last progress report equals the file's size in bytes, so the whole file was read.
  EXPECT_EQ(outcome.progress.back(), std::filesystem::file_size(path));
  EXPECT_FALSE(outcome.offMainThread);
}

TEST(IcsFileImport, AFileThatCannotBeReadChangesNothing) {
  // A missing file and a folder both end with the unreadable-file status, and apply is never
  // called.
  for (const auto& path : {std::filesystem::path(MORROWLY_TEST_DATA) / "ics" / "no-such-file.ics",
                           std::filesystem::path(MORROWLY_TEST_DATA) / "ics"}) {
    const auto outcome = runImport(path);
    EXPECT_FALSE(outcome.applied) << path;
    EXPECT_EQ(outcome.status, calendar::unreadableFileStatus()) << path;
  }
}

TEST(IcsFileImport, ReadsTheTextOfAFileTooButNotBinaryData) {
  const auto text = runImport(
      std::string("BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Lunch\r\nDTSTART:20250304T120000Z\r\nEND:VEVENT\r\n"));
  ASSERT_TRUE(text.applied);
  EXPECT_EQ(text.applied->events.size(), 1u);

  // The start of a picture renamed .ics: its header holds NUL bytes.
  const auto picture = runImport(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\nBEGIN:VEVENT\n", 30));
  // Passing the length of 30 keeps the string's NUL bytes. With those bytes present, the content
  // is refused before apply is called.
  EXPECT_FALSE(picture.applied);
  EXPECT_EQ(picture.status, calendar::unreadableFileStatus());
}

}  // namespace
}  // namespace morrowly::platform
