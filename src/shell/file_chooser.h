#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "bridge/method_table.h"

namespace morrowly::shell {

// GTK's file chooser for opening one file (or naming one to save, when `choice` suggests a name), modal to `parent`,
// offering the one filter of `choice`. `done` is told exactly once: the chosen file, or nothing when the person cancels
// or the window goes first.
void chooseFile(GtkWindow* parent, const bridge::FileChoice& choice,
                std::function<void(std::optional<std::filesystem::path>)> done);

}  // namespace morrowly::shell
