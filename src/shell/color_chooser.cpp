/*
 * Opens GTK's modal colour dialog and reports the choice through a callback. A heap Pending holds
 * the callback for as long as the response handler stays connected: onResponse answers and
 * destroys the dialog, and release answers nothing if no answer came yet, then frees the Pending.
 */
#include "shell/color_chooser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace morrowly::shell {
namespace {

struct Pending {
  std::function<void(std::optional<std::string>)> done;
  // Makes every path after the first answer a no-op, whichever of onResponse or release comes
  // first.
  bool answered = false;

  void answer(std::optional<std::string> color) {
    if (answered) return;
    answered = true;
    done(std::move(color));
  }
};

// Clamps a channel to 0..1 and rounds to 0..255. For example, 0.5 gives 127.5, which rounds to
// 128, written "80".
int channel(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

std::string colorText(const GdkRGBA& rgba) {
  // Eight bytes hold '#', six hex digits and the terminating NUL, and %02x writes them in lower
  // case.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(rgba.red), channel(rgba.green), channel(rgba.blue));
  return text;
}

void onResponse(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  // Any response other than OK, including closing the window, counts as nothing chosen.
  if (response == GTK_RESPONSE_OK) {
    GdkRGBA rgba;
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
    pending->answer(colorText(rgba));
  } else {
    pending->answer(std::nullopt);
  }
  // Destroying the dialog later runs release, which finds the call answered and only frees the
  // Pending.
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// Runs when the dialog goes, also with its parent window: a call still waiting hears nothing chosen.
void release(gpointer data, GClosure*) {
  auto* pending = static_cast<Pending*>(data);
  pending->answer(std::nullopt);
  delete pending;
}

}  // namespace

void chooseColor(GtkWindow* parent, const std::string& initial, const std::string& title,
                 std::function<void(std::optional<std::string>)> done) {
  GtkWidget* dialog = gtk_color_chooser_dialog_new(title.c_str(), parent);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  // When the parent window goes, the dialog goes too, and release tells the caller nothing was
  // chosen.
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  // Alpha stays off because the reported text carries no alpha.
  gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
  GdkRGBA rgba;
  if (gdk_rgba_parse(&rgba, initial.c_str())) gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &rgba);
  // The handler owns the Pending from here on, and release is the destroy notifier that frees it.
  g_signal_connect_data(dialog, "response", G_CALLBACK(onResponse), new Pending{std::move(done)}, release,
                        GConnectFlags{});
  gtk_widget_show(dialog);
}

}  // namespace morrowly::shell
