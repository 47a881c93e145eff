#include "platform/ics_file_import.h"

#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include <gio/gio.h>

namespace morrowly::platform {
namespace {

// Larger files are refused rather than risk running out of memory.
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;

struct Job {
  calendar::IcsImportJob import;
  // Zones are not shared between threads: the worker reads with a copy of its own.
  time::Zone zone;
  PendingWork& pending;
  GMainContext* context;
  std::optional<calendar::IcsReadResult> read;  // set by the worker before it returns
};

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return text;
}

// Text never holds a NUL byte; a picture or an archive named .ics does.
std::optional<std::string> textOf(calendar::IcsSource source) {
  auto text = std::holds_alternative<std::string>(source) ? std::move(std::get<std::string>(source))
                                                          : readWholeFile(std::get<std::filesystem::path>(source));
  if (text && text->find('\0') != std::string::npos) return std::nullopt;
  return text;
}

// An idle source on the main context, never g_main_context_invoke: that runs the report right
// here on the worker whenever the main thread does not hold the context at that moment.
void postProgress(GMainContext* context, const std::function<void(std::size_t, std::size_t)>& progress,
                  std::size_t read, std::size_t total) {
  struct Report {
    std::function<void(std::size_t, std::size_t)> progress;
    std::size_t read, total;
  };
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        const auto* report = static_cast<Report*>(data);
        report->progress(report->read, report->total);
        return G_SOURCE_REMOVE;
      },
      new Report{progress, read, total}, [](gpointer data) { delete static_cast<Report*>(data); });
  g_source_attach(source, context);
  g_source_unref(source);
}

void readOnWorker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* job = static_cast<Job*>(data);
  if (const auto text = textOf(std::move(job->import.source))) {
    calendar::IcsProgress progress;
    if (job->import.progress)
      progress = [job](std::size_t read, std::size_t total) {
        postProgress(job->context, job->import.progress, read, total);
      };
    job->read = calendar::readIcsText(*text, job->zone, progress);
  }
  g_task_return_boolean(task, TRUE);
}

void finishOnMainLoop(GObject*, GAsyncResult* result, gpointer) {
  auto* job = static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  const auto status = job->read ? job->import.apply(std::move(*job->read)) : calendar::unreadableFileStatus();
  if (job->import.done) job->import.done(status);
  job->pending.end();
}

}  // namespace

void startIcsFileImport(PendingWork& pending, calendar::IcsImportJob import, const time::Zone& zone) {
  pending.begin();
  GMainContext* context = g_main_context_ref_thread_default();
  auto* job = new Job{std::move(import), zone, pending, context, std::nullopt};
  GTask* task = g_task_new(nullptr, nullptr, finishOnMainLoop, nullptr);
  g_task_set_task_data(task, job, [](gpointer data) {
    auto* finished = static_cast<Job*>(data);
    g_main_context_unref(finished->context);
    delete finished;
  });
  g_task_run_in_thread(task, readOnWorker);
  g_object_unref(task);
}

}  // namespace morrowly::platform
