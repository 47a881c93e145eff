#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

namespace morrowly::shell {

// GTK's colour chooser, modal to `parent` and preset to `initial` ("#rrggbb"; anything else
// leaves GTK's own choice). `done` is told exactly once: the chosen colour as lower-case
// "#rrggbb", or nothing when the person cancels or the window goes first.
void chooseColor(GtkWindow* parent, const std::string& initial, const std::string& title,
                 std::function<void(std::optional<std::string>)> done);

}  // namespace morrowly::shell
