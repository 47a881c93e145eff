#include "shell/shell.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/composer_verbs.h"
#include "platform/running_instance.h"
#include "shell/main_window.h"
#include "shell/menu.h"
#include "shell/menu_events.h"

namespace morrowly::shell {
namespace {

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

// A command line handed over by another process: none opens (or raises) the window, a verb
// runs against this window's core so nothing is written behind its back.
int onCommandLine(GApplication* app, GApplicationCommandLine* commandLine, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  int argc = 0;
  char** argv = g_application_command_line_get_arguments(commandLine, &argc);
  std::vector<std::string> verb;
  for (int i = 1; i < argc; ++i)
    if (i > 1 || std::string_view(argv[i]) != "--") verb.emplace_back(argv[i]);
  g_strfreev(argv);
  if (verb.empty() || !state->window) {
    g_application_activate(app);
    if (verb.empty()) return 0;
  }
  const auto output = bridge::runComposerVerb(state->window->app(), verb);
  if (!output) {
    g_application_command_line_printerr(commandLine, "morrowly: the window does not run %s\n", verb[0].c_str());
    return 2;
  }
  if (!output->out.empty()) g_application_command_line_print(commandLine, "%s", output->out.c_str());
  if (!output->err.empty()) g_application_command_line_printerr(commandLine, "%s", output->err.c_str());
  return output->status;
}

}  // namespace

int runShell(const ShellOptions& options) {
  g_set_application_name("Morrowly");
  g_set_prgname("morrowly");
  // One window per data folder, which also answers the command line's verbs on that
  // folder; a driven window stands alone.
  const auto flags = options.automation ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_HANDLES_COMMAND_LINE;
  const std::string id = platform::applicationIdFor(options.dataFolder, options.defaultDataFolder);
  GtkApplication* app = gtk_application_new(id.c_str(), flags);
  ShellState state{options, nullptr};
  g_signal_connect(app, "startup", G_CALLBACK(&onStartup), &state);
  g_signal_connect(app, "activate", G_CALLBACK(&onActivate), &state);
  g_signal_connect(app, "command-line", G_CALLBACK(&onCommandLine), &state);
  char* argv[] = {const_cast<char*>("morrowly"), nullptr};
  const int status = g_application_run(G_APPLICATION(app), 1, argv);
  state.window.reset();
  g_object_unref(app);
  if (status != 0) std::fprintf(stderr, "morrowly: the application could not run (status %d)\n", status);
  return status;
}

}  // namespace morrowly::shell
