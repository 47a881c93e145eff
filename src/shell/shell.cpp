#include "shell/shell.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/channel_server.h"
#include "shell/main_window.h"
#include "shell/menu.h"
#include "shell/menu_events.h"
#include "shell/verb_runner.h"

namespace morrowly::shell {
namespace {

struct ShellState {
  ShellOptions options;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<VerbRunner> verbs;
  std::unique_ptr<platform::ChannelServer> channel;
};

void onStartup(GtkApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  installMenu(app, MenuHandlers{
                       .onCustomItem =
                           [state](const std::string& identifier) {
                             // Emitting only queues the event for the page; nothing waits for a reply.
                             if (!state->window) return;
                             if (auto event = menuEvent(identifier))
                               state->window->bridge().emit(event->name, event->payload);
                           },
                       .onEdit =
                           [state](const char* command) {
                             if (state->window) webkit_web_view_execute_editing_command(state->window->view(), command);
                           },
                       // The face draws the About dialog, in the window's own theme and type.
                       .onAbout =
                           [state] {
                             if (state->window) state->window->bridge().emit("show-about", nullptr);
                           },
                   });
}

// The folder's other processes reach the window through the folder's channel: a verb runs
// against this window's core, so nothing is written behind its back, and a second window
// brings this one forward instead of opening.
void serveFolder(GtkApplication* app, ShellState& state) {
  state.verbs = std::make_unique<VerbRunner>(state.window->app());
  auto channel = platform::ChannelServer::open(
      state.options.dataFolder, [app, &state](std::vector<std::string> verb, platform::ChannelServer::Reply reply) {
        if (!verb.empty()) return state.verbs->run(verb, std::move(reply));
        g_application_activate(G_APPLICATION(app));
        reply({});
      });
  if (channel) state.channel = std::move(channel.value());
  else std::fprintf(stderr, "morrowly: the command line cannot reach this window: %s\n", channel.error().c_str());
}

void onActivate(GtkApplication* app, gpointer data) {
  auto* state = static_cast<ShellState*>(data);
  // Closing the window ends the application, which then releases the window's core.
  if (!state->window) {
    state->window = std::make_unique<MainWindow>(app, state->options);
    serveFolder(app, *state);
  }
  gtk_window_present(GTK_WINDOW(state->window->window()));
}

}  // namespace

int runShell(const ShellOptions& options) {
  g_set_application_name("Morrowly");
  g_set_prgname("morrowly");
  // The data folder's lock, not the session bus, keeps one window per folder, so the
  // application itself asks the bus for nothing.
  GtkApplication* app = gtk_application_new("dev.planner.morrowly", G_APPLICATION_NON_UNIQUE);
  ShellState state{options, nullptr, nullptr, nullptr};
  g_signal_connect(app, "startup", G_CALLBACK(&onStartup), &state);
  g_signal_connect(app, "activate", G_CALLBACK(&onActivate), &state);
  char* argv[] = {const_cast<char*>("morrowly"), nullptr};
  const int status = g_application_run(G_APPLICATION(app), 1, argv);
  // No request reaches the core while it goes.
  state.channel.reset();
  state.verbs.reset();
  state.window.reset();
  g_object_unref(app);
  if (status != 0) std::fprintf(stderr, "morrowly: the application could not run (status %d)\n", status);
  return status;
}

}  // namespace morrowly::shell
