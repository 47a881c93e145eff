// The start-up baseline: a GTK3 window holding a web view on an empty page, set up like
// the app's window and traced by the same code, so the two differ only in what they load.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/trace.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "empty page");
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  g_signal_connect(window, "destroy", G_CALLBACK(&gtk_main_quit), nullptr);

  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  g_object_unref(context);
  morrowly::shell::traceFirstPaint(view);

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  webkit_web_view_load_uri(view, "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
