/*
 * Hooks the web view's context-menu signal. Where the click is on neither editable content nor a
 * selection, no menu is shown at all. Otherwise every item whose stock action is not in the
 * editing list is removed, and the menu is hidden if nothing remains.
 */
#include "shell/context_menu.h"

#include <algorithm>
#include <array>

namespace morrowly::shell {
namespace {

// The stock actions allowed to stay in the menu. Every other item is removed.
constexpr std::array kEditingActions{
    WEBKIT_CONTEXT_MENU_ACTION_CUT,
    WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE,
    WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
    WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI,
    WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS,
    WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING,
    WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING,
};

bool isEditingItem(WebKitContextMenuItem* item) {
  const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
  return std::find(kEditingActions.begin(), kEditingActions.end(), action) != kEditingActions.end();
}

// Returning TRUE shows no menu at all.
gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit, gpointer) {
  // For example, a right-click on plain page text or an image gives no menu.
  if (!webkit_hit_test_result_context_is_editable(hit) && !webkit_hit_test_result_context_is_selection(hit))
    return TRUE;
  // The menu's own list is copied so that removing items does not change the list being walked.
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* entry = items; entry; entry = entry->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(entry->data);
    if (!isEditingItem(item)) webkit_context_menu_remove(menu, item);
  }
  g_list_free(items);
  // If every item was removed, TRUE suppresses the empty menu.
  return webkit_context_menu_get_n_items(menu) == 0;
}

}  // namespace

void keepEditingMenuOnly(WebKitWebView* view) {
  // No user data is passed, since the handler needs no state beyond the signal's arguments.
  g_signal_connect(view, "context-menu", G_CALLBACK(&onContextMenu), nullptr);
}

}  // namespace morrowly::shell
