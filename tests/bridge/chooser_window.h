#pragma once

#include <glib.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "bridge/method_table.h"
#include "platform/ics_file_import.h"
#include "platform/media_type.h"

namespace morrowly::bridge::testing {

// The window's part of a file import: a chooser that answers with `chosen`, the desktop's
// real media type guess and the real calendar worker.
class ChooserWindow : public WindowHost {
 public:
  explicit ChooserWindow(const time::Zone& zone) : zone_(zone) {}

  std::string label() const override { return "main"; }
  void close() override {}
  void chooseColor(const std::string&, const std::string&,
                   std::function<void(std::optional<std::string>)> done) override {
    done(std::nullopt);
  }
  void chooseFile(const FileChoice& choice, std::function<void(std::optional<std::filesystem::path>)> done) override {
    offered.push_back(choice);
    done(chosen);
  }
  std::string mediaTypeOf(const std::filesystem::path& file) override { return platform::mediaTypeOf(file); }
  void importCalendar(calendar::IcsImportJob job) override {
    platform::startIcsFileImport(pending, std::move(job), zone_);
  }

  // Runs the main loop until every import has answered.
  void finishImports() {
    const gint64 deadline = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (pending.count() > 0 && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  }

  std::optional<std::filesystem::path> chosen;
  std::vector<FileChoice> offered;
  platform::PendingWork pending;

 private:
  const time::Zone& zone_;
};

}  // namespace morrowly::bridge::testing
