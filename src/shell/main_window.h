#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "bridge/method_table.h"
#include "platform/core_runtime.h"
#include "platform/ics_file_import.h"
#include "platform/media_type.h"
#include "shell/appearance.h"
#include "shell/color_chooser.h"
#include "shell/file_chooser.h"
#include "shell/shell.h"
#include "shell/web_bridge.h"

namespace morrowly::shell {

// The one window: label `main`, the web view with the face, and the core behind it.
class MainWindow : public bridge::WindowHost {
 public:
  MainWindow(GtkApplication* app, const ShellOptions& options);
  ~MainWindow() override;

  std::string label() const override { return "main"; }
  void close() override { gtk_window_close(GTK_WINDOW(window_)); }
  void chooseColor(const std::string& initial, const std::string& title,
                   std::function<void(std::optional<std::string>)> done) override {
    shell::chooseColor(GTK_WINDOW(window_), initial, title, std::move(done));
  }
  void chooseFile(const bridge::FileChoice& choice,
                  std::function<void(std::optional<std::filesystem::path>)> done) override {
    shell::chooseFile(GTK_WINDOW(window_), choice, std::move(done));
  }
  std::string mediaTypeOf(const std::filesystem::path& file) override { return platform::mediaTypeOf(file); }
  void importCalendar(calendar::IcsImportJob job) override {
    platform::startIcsFileImport(imports_, std::move(job), app().services().zone);
  }

  GtkWidget* window() const { return window_; }
  WebKitWebView* view() const { return view_; }
  WebBridge& bridge() { return bridge_; }
  App& app() { return runtime_->app(); }

 private:
  WebKitWebView* createView(const ShellOptions& options);
  void addBootScript(WebKitUserContentManager* manager);
  // The window, the web view under the page and GTK's widgets take the face's theme, so
  // nothing flashes light before a dark page paints and the menu bar matches the page.
  void applyTheme();

  WebBridge bridge_;
  std::unique_ptr<AppearanceWatcher> appearance_;
  std::unique_ptr<platform::CoreRuntime> runtime_;
  // Calendar files the face asked to import, still being read on a worker.
  platform::PendingWork imports_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkCssProvider* windowStyle_ = nullptr;
  std::string appliedTheme_;
};

}  // namespace morrowly::shell
