/*
 * Shows GTK's file dialog without blocking and reports the result through a callback. chooseFile
 * builds the dialog and gives the response signal a heap Pending. onResponse answers with the
 * chosen path or with nothing, then destroys the dialog. Destroying it runs release, which answers
 * nothing and frees the Pending. The answered flag turns the second answer into a no-op, so done
 * runs once whichever path comes first.
 */
#include "shell/file_chooser.h"

namespace morrowly::shell {
namespace {

struct Pending {
  std::function<void(std::optional<std::filesystem::path>)> done;
  // Set by the first answer; any later answer returns before calling done, which is why release
  // can answer even after onResponse already did.
  bool answered = false;

  void answer(std::optional<std::filesystem::path> file) {
    if (answered) return;
    answered = true;
    done(std::move(file));
  }
};

std::optional<std::filesystem::path> chosenFile(GtkFileChooser* chooser) {
  // GTK returns a newly allocated string, or null when nothing is selected; it is copied into the
  // path and then freed.
  gchar* name = gtk_file_chooser_get_filename(chooser);
  if (!name) return std::nullopt;
  std::filesystem::path file(name);
  g_free(name);
  return file;
}

void onResponse(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  // Any response other than accept, including closing the dialog, counts as nothing chosen.
  pending->answer(response == GTK_RESPONSE_ACCEPT ? chosenFile(GTK_FILE_CHOOSER(dialog)) : std::nullopt);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// Runs when the dialog goes, also with its parent window: a call still waiting hears nothing chosen.
void release(gpointer data, GClosure*) {
  auto* pending = static_cast<Pending*>(data);
  pending->answer(std::nullopt);
  delete pending;
}

GtkFileFilter* filterFor(const bridge::FileChoice& choice) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, choice.filterName.c_str());
  for (const auto& pattern : choice.patterns) gtk_file_filter_add_pattern(filter, pattern.c_str());
  for (const auto& type : choice.mimeTypes) gtk_file_filter_add_mime_type(filter, type.c_str());
  return filter;
}

}  // namespace

void chooseFile(GtkWindow* parent, const bridge::FileChoice& choice,
                std::function<void(std::optional<std::filesystem::path>)> done) {
  // A non-empty suggested name picks save mode; an empty saveAs opens instead.
  const bool save = !choice.saveAs.empty();
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      choice.title.c_str(), parent, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
      GTK_RESPONSE_CANCEL, save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  if (save) {
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), choice.saveAs.c_str());
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  }
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
  // With neither patterns nor MIME types no filter is added, so every file shows.
  if (!choice.patterns.empty() || !choice.mimeTypes.empty())
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filterFor(choice));
  g_signal_connect_data(dialog, "response", G_CALLBACK(onResponse), new Pending{std::move(done)}, release,
                        GConnectFlags{});
  gtk_widget_show(dialog);
}

}  // namespace morrowly::shell
