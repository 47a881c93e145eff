#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace morrowly::shell {

struct MenuHandlers {
  std::function<void(const std::string& identifier)> onCustomItem;
  std::function<void(const char* editingCommand)> onEdit;
  std::function<void()> onAbout;
};

// Builds the five menus, their actions and accelerators on the application.
void installMenu(GtkApplication* app, MenuHandlers handlers);

}  // namespace morrowly::shell
