/*
 * Registers the sounds.* bridge methods: an audio page view, a preview that emits a play-sound
 * event, and an import that asks the window for an audio file. The import runs inside the
 * file-choice callback. importSoundFile measures the file, checks its facts, reads at most one
 * byte past the size limit, builds a record and adds it to the settings. Every refusal answers
 * with imported false, the error tone and a message. A cancelled choice answers {cancelled: true}.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/sounds/audio_page.h"
#include "core/sounds/sound_import.h"
#include "core/sounds/sound_refs.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Throws when the call carries no window, so a method that needs a file dialog fails before asking
// for one.
WindowHost& window(Call& c) {
  if (!c.window) throw std::runtime_error("there is no window on the command line");
  return *c.window;
}

FileChoice audioChoice() {
  return {"Choose audio file", "Audio files", {"*.mp3", "*.wav", "*.ogg", "*.m4a", "*.aac", "*.webm"}, {"audio/*"}};
}

// At most `limit` bytes: a file that grew past the limit since it was measured reads as too
// large rather than being read whole. Empty when it cannot be read.
std::string contentOf(const fs::path& file, std::uintmax_t limit) {
  std::ifstream in(file, std::ios::binary);
  std::string content;
  content.resize(static_cast<std::size_t>(limit));
  in.read(content.data(), static_cast<std::streamsize>(limit));
  // gcount is the number of bytes actually read, so a short file shrinks the buffer to its own
  // length. Only a bad stream empties it; reaching end of file does not. A file that cannot be
  // opened reads zero bytes and also comes back empty.
  content.resize(in.bad() ? 0 : static_cast<std::size_t>(in.gcount()));
  return content;
}

json refused(std::string_view message) { return {{"imported", false}, {"tone", "error"}, {"message", message}}; }

// Checks the file before reading it, then reads, records and selects it.
json importSoundFile(App& app, WindowHost& host, const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return refused(sounds::kUnreadableText);
  const sounds::SoundFile facts{file.filename().string(), size, host.mediaTypeOf(file)};
  if (auto problem = sounds::soundFileProblem(facts)) return refused(*problem);
  // Reading one byte past kMaxSoundBytes makes content longer than the limit visible. That shows a
  // file that grew after passing the size check.
  const auto record = sounds::importedSound(facts, contentOf(file, sounds::kMaxSoundBytes + 1), app.services().ids);
  if (!record) return refused(record.error());
  // The sound is recorded only after the size, checks, read and record have all succeeded.
  app.settings().addCustomSound(record.value());
  return {{"imported", true},
          {"tone", "success"},
          {"message", sounds::importedText(record.value()["name"].get<std::string>())}};
}

}  // namespace

void addSoundsMethods(MethodTable& t) {
  t.add("sounds.audioPageView", [](Call& c) { return sounds::audioPageView(c.app.settings().state()); });
  t.add("sounds.preview", takes(in::text("sound reference")), [](Call& c, const std::string& ref) {
    const auto event = sounds::playSoundEvent(c.app.settings().state(), ref);
    // An event is emitted only when playSoundEvent returns one for the reference. The answer tells
    // whether it did.
    if (event) c.app.services().events.emit("play-sound", *event);
    return event.has_value();
  });
  t.addAsync("sounds.chooseAndImport", [](Call& c, Reply reply) {
    WindowHost& host = window(c);
    host.chooseFile(audioChoice(), [&app = c.app, &host, reply](std::optional<fs::path> file) {
      reply(file ? importSoundFile(app, host, *file) : json{{"cancelled", true}});
    });
  });
}

}  // namespace morrowly::bridge
