/*
 * Registers the application's actions and builds its menu bar from them. Custom items share one
 * string-targeted action, app.menu, whose target is the item's identifier. Each editing item gets
 * its own action carrying a WebKit editing command. Both kinds call into one heap MenuHandlers
 * owned by the application object, while quit calls g_application_quit directly. Accelerators are
 * bound per detailed action name, so a custom item's shortcut fires app.menu with that item's
 * identifier.
 */
#include "shell/menu.h"

#include <webkit2/webkit2.h>

#include <memory>

namespace morrowly::shell {
namespace {

// A custom menu entry: the label shown, the identifier passed to onCustomItem, and an optional
// accelerator.
struct Item {
  const char* label;
  const char* identifier;
  const char* accel;  // nullptr: none
};

void appendCustom(GtkApplication* app, GMenu* menu, const Item& item) {
  GMenuItem* entry = g_menu_item_new(item.label, nullptr);
  // The string target makes the entry activate app.menu with its identifier as the parameter.
  g_menu_item_set_action_and_target(entry, "app.menu", "s", item.identifier);
  g_menu_append_item(menu, entry);
  g_object_unref(entry);
  if (item.accel) {
    // For settings with <Control>comma this binds app.menu('settings'), so the key sends the same
    // target as a click.
    const std::string detailed = std::string("app.menu('") + item.identifier + "')";
    const char* accels[] = {item.accel, nullptr};
    gtk_application_set_accels_for_action(app, detailed.c_str(), accels);
  }
}

GMenu* section(GMenu* parent) {
  GMenu* s = g_menu_new();
  g_menu_append_section(parent, nullptr, G_MENU_MODEL(s));
  // The parent menu keeps its own reference, so the returned pointer stays usable for as long as
  // the parent lives.
  g_object_unref(s);
  return s;
}

void addSubmenu(GMenu* bar, const char* title, GMenu* menu) {
  g_menu_append_submenu(bar, title, G_MENU_MODEL(menu));
  // Takes over the caller's reference to menu; from here on the bar keeps it alive.
  g_object_unref(menu);
}

// One editing action per row: the menu label, the action name under app., the WebKit command it
// runs and its accelerator.
struct EditItem {
  const char* label;
  const char* action;
  const char* command;
  const char* accel;
};

constexpr EditItem kEdit[] = {
    {"_Undo", "undo", WEBKIT_EDITING_COMMAND_UNDO, "<Control>z"},
    {"_Redo", "redo", WEBKIT_EDITING_COMMAND_REDO, "<Control><Shift>z"},
    {"Cu_t", "cut", WEBKIT_EDITING_COMMAND_CUT, "<Control>x"},
    {"_Copy", "copy", WEBKIT_EDITING_COMMAND_COPY, "<Control>c"},
    {"_Paste", "paste", WEBKIT_EDITING_COMMAND_PASTE, "<Control>v"},
    {"Select _All", "select-all", WEBKIT_EDITING_COMMAND_SELECT_ALL, "<Control>a"},
};

}  // namespace

void installMenu(GtkApplication* app, MenuHandlers handlers) {
  auto* shared = new MenuHandlers(std::move(handlers));
  // The application owns the handlers and frees them with its object data; every action below
  // receives this one pointer as its data.
  g_object_set_data_full(G_OBJECT(app), "morrowly-menu-handlers", shared,
                         [](gpointer p) { delete static_cast<MenuHandlers*>(p); });

  // One action carries every custom item; its target is the item's identifier.
  GSimpleAction* menuAction = g_simple_action_new("menu", G_VARIANT_TYPE_STRING);
  g_signal_connect(menuAction, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant* target, gpointer data) {
                     static_cast<MenuHandlers*>(data)->onCustomItem(g_variant_get_string(target, nullptr));
                   }),
                   shared);
  g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(menuAction));
  g_object_unref(menuAction);

  GSimpleAction* about = g_simple_action_new("about", nullptr);
  g_signal_connect(about, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer data) {
                     static_cast<MenuHandlers*>(data)->onAbout();
                   }),
                   shared);
  g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(about));
  g_object_unref(about);

  GSimpleAction* quit = g_simple_action_new("quit", nullptr);
  g_signal_connect(quit, "activate",
                   G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer app) { g_application_quit(G_APPLICATION(app)); }),
                   app);
  g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(quit));
  g_object_unref(quit);
  const char* quitAccels[] = {"<Control>q", nullptr};
  gtk_application_set_accels_for_action(app, "app.quit", quitAccels);

  for (const EditItem& item : kEdit) {
    GSimpleAction* action = g_simple_action_new(item.action, nullptr);
    // The command is a string literal in static storage, so the pointer is stored without a copy
    // and the handler reads it back from its own action.
    g_object_set_data(G_OBJECT(action), "command", const_cast<char*>(item.command));
    g_signal_connect(action, "activate", G_CALLBACK(+[](GSimpleAction* self, GVariant*, gpointer data) {
                       static_cast<MenuHandlers*>(data)->onEdit(
                           static_cast<const char*>(g_object_get_data(G_OBJECT(self), "command")));
                     }),
                     shared);
    g_action_map_add_action(G_ACTION_MAP(app), G_ACTION(action));
    g_object_unref(action);
  }

  GMenu* bar = g_menu_new();

  GMenu* appMenu = g_menu_new();
  g_menu_append(section(appMenu), "About Morrowly", "app.about");
  appendCustom(app, section(appMenu), {"Settings...", "settings", "<Control>comma"});
  g_menu_append(section(appMenu), "Quit Morrowly", "app.quit");
  addSubmenu(bar, "Morrowly", appMenu);

  GMenu* edit = g_menu_new();
  GMenu* history = section(edit);
  GMenu* clipboard = section(edit);
  for (const EditItem& item : kEdit) {
    const std::string action = std::string("app.") + item.action;
    // Undo and redo go to the first section, and the four clipboard and selection items to the
    // second, each keeping kEdit's order.
    g_menu_append(std::string(item.action) == "undo" || std::string(item.action) == "redo" ? history : clipboard,
                  item.label, action.c_str());
  }
  addSubmenu(bar, "Edit", edit);

  GMenu* view = g_menu_new();
  GMenu* zoom = section(view);
  // Zoom and panel identifiers are the ones menuEvent turns into the face's menu-zoom and panel
  // events.
  for (const Item& item : {Item{"Zoom In", "zoom_in", "<Control>equal"}, Item{"Zoom Out", "zoom_out", "<Control>minus"},
                           Item{"Actual Size", "zoom_reset", "<Control>0"}})
    appendCustom(app, zoom, item);
  GMenu* panels = section(view);
  for (const Item& item : {Item{"Toggle Left Panel", "toggle_left_panel", "<Control>1"},
                           Item{"Toggle Right Panel", "toggle_right_panel", "<Control>2"}})
    appendCustom(app, panels, item);
  addSubmenu(bar, "View", view);

  GMenu* tasks = g_menu_new();
  appendCustom(app, tasks, {"Create Task", "create_task", "<Control>n"});
  addSubmenu(bar, "Tasks", tasks);

  GMenu* go = g_menu_new();
  // Go items pass no accelerator, so appendCustom binds none for them.
  for (const Item& item :
       {Item{"Home", "home", nullptr}, Item{"Calendar", "calendar", nullptr}, Item{"Tasks", "tasks", nullptr},
        Item{"Blocks", "blocks", nullptr}, Item{"Pomodoro", "pomodoro", nullptr}})
    appendCustom(app, go, item);
  addSubmenu(bar, "Go", go);

  gtk_application_set_menubar(app, G_MENU_MODEL(bar));
  g_object_unref(bar);

  // Edit accelerators are bound by plain action name, one per row of kEdit.
  for (const EditItem& item : kEdit) {
    const std::string action = std::string("app.") + item.action;
    const char* accels[] = {item.accel, nullptr};
    gtk_application_set_accels_for_action(app, action.c_str(), accels);
  }
}

}  // namespace morrowly::shell
