#pragma once

#include <webkit2/webkit2.h>

namespace morrowly::shell {

// The engine's own menu (Back, Reload, Inspect) has no place in a desktop program: the face
// draws its own menus, and only text being edited or selected keeps the engine's editing items.
void keepEditingMenuOnly(WebKitWebView* view);

}  // namespace morrowly::shell
