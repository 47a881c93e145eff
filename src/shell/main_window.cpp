/*
 * Builds the one window around a WebKit view that serves the face from the app scheme, and keeps
 * the shell's colours in step with the face's theme. The constructor creates the appearance
 * watcher and the core runtime before the view, because createView's boot script reads settings
 * and appearance from the core. applyTheme runs once at start and again whenever the bridge
 * reports a settings-store or appearance change, and repaints only when its theme key moves.
 * Navigation is filtered so only app-scheme pages load in the view, while web links a person
 * clicked go to the system browser.
 */
#include "shell/main_window.h"

#include "core/state/settings_rules.h"
#include "core/state/settings_store.h"
#include "core/state/theme.h"
#include "shell/context_menu.h"
#include "shell/scheme.h"
#include "shell/trace.h"

namespace morrowly::shell {
namespace {

// A web link goes to the system browser only when a person clicked it: a script setting
// location or clicking for itself would otherwise carry anything it likes out in the address.
bool clickedByPerson(WebKitNavigationAction* action) {
  return webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
         webkit_navigation_action_is_user_gesture(action);
}

// Only the app's own scheme loads in the window; web links open in the system browser.
gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  // Other decision types, such as responses, are left to WebKit's default handling by returning
  // FALSE.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // Only in-place navigation may stay; a new-window request is ignored even for an app URI, so the
  // page never opens a second view.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && uri && g_str_has_prefix(uri, kAppOrigin)) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // Every other URI is ignored below; a person-clicked http or https link is first handed to the
  // default browser, parented on the window when the view sits in one.
  if (uri && (g_str_has_prefix(uri, "https://") || g_str_has_prefix(uri, "http://")) && clickedByPerson(action)) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
    gtk_show_uri_on_window(GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr, uri, GDK_CURRENT_TIME, nullptr);
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer) {
  // A crashed or killed web process leaves a blank view, so the page is loaded again; FALSE lets
  // other handlers see the signal too.
  webkit_web_view_reload(view);
  return FALSE;
}

}  // namespace

MainWindow::MainWindow(GtkApplication* app, const ShellOptions& options) {
  appearance_ = std::make_unique<AppearanceWatcher>([this](Appearance a) {
    // The watcher exists before runtime_ is set, so a change arriving in between is dropped rather
    // than reaching a null runtime.
    if (runtime_) runtime_->app().setAppearance(a);
  });
  runtime_ = std::make_unique<platform::CoreRuntime>(options.dataFolder, options.start, bridge_,
                                                     appearance_->current());

  window_ = gtk_application_window_new(app);
  gtk_widget_set_name(window_, "main");
  windowStyle_ = gtk_css_provider_new();
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window_), GTK_STYLE_PROVIDER(windowStyle_),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_window_set_title(GTK_WINDOW(window_), "Tidewise");
  gtk_window_set_default_size(GTK_WINDOW(window_), 800, 600);
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(window_), TRUE);

  // createView must follow runtime_ because its boot script reads the core's settings, and
  // applyTheme must follow createView because it paints view_.
  view_ = createView(options);
  applyTheme();
  bridge_.observe([this](std::string_view name, const nlohmann::json& payload) {
    // A store change counts only when its payload is an object whose store field is settings;
    // changes to other stores leave the theme alone.
    const bool settingsChanged = name == "store-changed" && payload.is_object() &&
                                 payload.value("store", "") == "settings";
    if (settingsChanged || name == "appearance-changed") applyTheme();
  });
  // Attached before the page loads so the face can call the core from its first script.
  bridge_.attach(view_, runtime_->app(), *this);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  webkit_web_view_load_uri(view_, kAppOrigin);
  gtk_widget_show_all(window_);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  // Coming back to the window is one of the moments the task sync runs.
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     static_cast<MainWindow*>(self)->runtime_->windowFocused();
                     // FALSE lets GTK's own focus handling run after the sync is started.
                     return FALSE;
                   }),
                   this);
}

MainWindow::~MainWindow() {
  // Clears the observer first so a late bridge event cannot call applyTheme on a window being torn
  // down.
  bridge_.observe(nullptr);
  if (windowStyle_) {
    gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(windowStyle_));
    g_object_unref(windowStyle_);
  }
}

void MainWindow::applyTheme() {
  App& app = runtime_->app();
  const std::string theme = state::normalizeTheme(app.settings().state().value("theme", nlohmann::json()));
  const bool dark = state::resolveTheme(theme, app.appearance()) == "dark";
  // The key joins the chosen theme with its resolved side, so a change of system appearance under
  // the same theme still repaints, while two calls that yield the same key do the work only once.
  const std::string key = theme + (dark ? ":dark" : ":light");
  if (key == appliedTheme_) return;
  appliedTheme_ = key;
  // The canvas colours of the face's two themes.
  const char* canvas = dark ? "#09090b" : "#fafafa";
  GdkRGBA background;
  gdk_rgba_parse(&background, canvas);
  // The view's own background shows before and between page paints, so it takes the canvas colour
  // too.
  webkit_web_view_set_background_color(view_, &background);
  const std::string css = std::string("window#main { background-color: ") + canvas + "; }";
  gtk_css_provider_load_from_data(windowStyle_, css.c_str(), -1, nullptr);
  appearance_->followTheme(theme, dark);
}

WebKitWebView* MainWindow::createView(const ShellOptions& options) {
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  registerAppScheme(context);
  if (options.automation) {
    // Automation is switched on only when the options ask for it. A driver session then gets the
    // app's name and version, and its create-web-view request returns the existing view rather
    // than a new one, so the driver steers the main window.
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started",
                     G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                       WebKitApplicationInfo* info = webkit_application_info_new();
                       webkit_application_info_set_name(info, "Morrowly");
                       webkit_application_info_set_version(info, 0, 0, 1);
                       webkit_automation_session_set_application_info(session, info);
                       webkit_application_info_unref(info);
                       g_signal_connect(session, "create-web-view",
                                        G_CALLBACK(+[](WebKitAutomationSession*, gpointer self) {
                                          return GTK_WIDGET(static_cast<MainWindow*>(self)->view());
                                        }),
                                        self);
                     }),
                     this);
  }

  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  addBootScript(manager);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            manager, "is-controlled-by-automation", options.automation, nullptr));
  // The view holds its own references to the manager and the context, so the local ones are
  // dropped right after it is made.
  g_object_unref(manager);
  g_object_unref(context);

  WebKitSettings* settings = webkit_web_view_get_settings(view);
  // Developer tools appear when the variable is set to anything, even an empty value.
  webkit_settings_set_enable_developer_extras(settings, g_getenv("MORROWLY_DEVTOOLS") != nullptr);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

  keepEditingMenuOnly(view);
  g_signal_connect(view, "decide-policy", G_CALLBACK(&onDecidePolicy), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(&onWebProcessTerminated), nullptr);
  // Does nothing unless the first-paint trace variable is set.
  traceFirstPaint(view);
  return view;
}

// The face's first paint already has the stored theme and the settings, with no round trip.
void MainWindow::addBootScript(WebKitUserContentManager* manager) {
  App& app = runtime_->app();
  const std::string theme = state::earlyTheme(app.services().storage);
  const std::string resolved = state::resolveTheme(theme, app.appearance());
  const nlohmann::json boot = {
      {"version", MORROWLY_VERSION},
      {"settings", app.settings().state()},
      {"appearance", {{"dark", app.appearance().dark}, {"reducedMotion", app.appearance().reducedMotion}}},
      {"resolvedTheme", resolved}};
  const std::string source =
      "window.__morrowlyBoot = " + boot.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
      ";\n(function(){var dark=window.__morrowlyBoot.resolvedTheme==='dark';"
      "var apply=function(){document.documentElement.classList.toggle('dark',dark);};"
      "if(document.documentElement)apply();else document.addEventListener('readystatechange',apply,{once:true});})();";
  // Top frame only, injected before any of the page's own scripts run.
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

}  // namespace morrowly::shell
