#include "shell/shell.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>

#include "shell/main_window.h"
#include "shell/menu.h"
#include "shell/menu_events.h"

namespace morrowly::shell {
namespace {

inline constexpr const char* kApplicationId = "dev.planner.morrowly";

struct ShellState {
  ShellOptions options;
  std::unique_ptr<MainWindow> window;
};

void onStartup(GtkApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  installMenu(app, MenuHandlers{
                       .onCustomItem =
                           [state](const std::string& identifier) {
                             // Emitting only queues the event for the page; nothing waits for a reply.
                             if (!state->window) return;
                             if (auto event = menuEvent(identifier)) state->window->bridge().emit(event->name, event->payload);
                           },
                       .onEdit =
                           [state](const char* command) {
                             if (state->window) webkit_web_view_execute_editing_command(state->window->view(), command);
                           },
                       .onAbout = [state] { if (state->window) state->window->showAbout(); },
                   });
}

void onActivate(GtkApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  // Closing the window ends the application, which then releases the window's core.
  if (!state->window) state->window = std::make_unique<MainWindow>(app, state->options);
  gtk_window_present(GTK_WINDOW(state->window->window()));
}

}  // namespace

int runShell(const ShellOptions& options) {
  g_set_application_name("Morrowly");
  g_set_prgname("morrowly");
  // One instance per user on the default data folder; a test with its own folder or a
  // driven window stands alone.
  const auto flags = options.defaultDataFolder && !options.automation ? G_APPLICATION_DEFAULT_FLAGS
                                                                      : G_APPLICATION_NON_UNIQUE;
  GtkApplication* app = gtk_application_new(kApplicationId, flags);
  ShellState state{options, nullptr};
  g_signal_connect(app, "startup", G_CALLBACK(&onStartup), &state);
  g_signal_connect(app, "activate", G_CALLBACK(&onActivate), &state);
  char* argv[] = {const_cast<char*>("morrowly"), nullptr};
  const int status = g_application_run(G_APPLICATION(app), 1, argv);
  state.window.reset();
  g_object_unref(app);
  if (status != 0) std::fprintf(stderr, "morrowly: the application could not run (status %d)\n", status);
  return status;
}

}  // namespace morrowly::shell
