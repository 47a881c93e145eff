/*
 * Tests importing a custom sound through the chooser window and playing it back. Files are written
 * into a scratch folder, either real MP3 bytes from the chime asset repeated to an exact size or
 * plain text, and then offered as the chooser's answer. An import answers before callAsync
 * returns, so each result is read at once. The tests then check the stored customSounds list, the
 * selected click sound and the play-sound events.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bridge/bridge_fixture.h"
#include "bridge/chooser_window.h"
#include "platform/task_storage_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

const std::filesystem::path kChime = std::filesystem::path(MORROWLY_TEST_DATA).parent_path().parent_path() /
                                     "web/src/sounds/assets/chew.mp3";

class SoundsMethods : public testing::BridgeTest {
 protected:
  void SetUp() override { context.window = &host; }

  // A file in the scratch folder: the chime's MP3 frames repeated to `size` bytes, or `text`.
  std::filesystem::path write(const std::string& name, std::size_t size) {
    std::ifstream in(kChime, std::ios::binary);
    const std::string mp3{std::istreambuf_iterator<char>(in), {}};
    // The loop appends whole copies of the chime until size is reached, and resize cuts the last
    // copy to the exact byte count.
    std::string content;
    while (content.size() < size) content += mp3;
    content.resize(size);
    return write(name, content);
  }
  std::filesystem::path write(const std::string& name, const std::string& content) {
    const auto file = scratch.folder() / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  json import(std::optional<std::filesystem::path> file) {
    host.chosen = std::move(file);
    std::optional<Result<json>> answer;
    methodTable().callAsync(context, "sounds.chooseAndImport", json::array(),
                            [&](Result<json> result) { answer = std::move(result); });
    // The callback has already run by this point, so a missing answer fails here.
    EXPECT_TRUE(answer && answer->ok());
    return answer && answer->ok() ? answer->value() : json();
  }
  json customSounds() { return app.settings().state()["customSounds"]; }
  std::vector<json> plays() const {
    std::vector<json> found;
    for (const auto& [name, payload] : fakes.events.events)
      if (name == "play-sound") found.push_back(payload);
    return found;
  }

  testing::ChooserWindow host{fakes.zone};
  ::morrowly::testing::TempDatabase scratch;
};

TEST_F(SoundsMethods, RefusedFilesStoreNothing) {
  const std::string notAudio = "Choose an audio file (.mp3, .wav, .ogg, .m4a, or .aac).";
  // 524289 is one byte over 512 KB, which is 524288 bytes. Text named .mp3, a .txt file, an empty
  // file and a missing file are each refused.
  const struct {
    std::filesystem::path file;
    std::string message;
  } cases[] = {
      {write("long.mp3", 524289), "That file is too large. Keep custom sounds under 512 KB."},
      {write("notes.mp3", std::string("Not a song, just some words.\n")), notAudio},
      {write("notes.txt", std::string("Not a song.\n")), notAudio},
      {write("empty.mp3", std::string()), "Could not read that audio file."},
      {scratch.folder() / "gone.mp3", "Could not read that audio file."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(import(c.file), (json{{"imported", false}, {"tone", "error"}, {"message", c.message}})) << c.file;
  }
  EXPECT_EQ(import(std::nullopt), json({{"cancelled", true}}));
  // After the cancel and every refusal, nothing was stored and the click sound is still the
  // default.
  EXPECT_EQ(customSounds(), json::array());
  EXPECT_EQ(app.settings().state()["audioPrefs"]["taskClickSoundId"], "builtin:happy");
  EXPECT_EQ(host.offered.back().title, "Choose audio file");
  EXPECT_EQ(host.offered.back().mimeTypes, std::vector<std::string>{"audio/*"});
}

TEST_F(SoundsMethods, AnAcceptedFileIsStoredSelectedAndPlayable) {
  // Exactly 524288 bytes is accepted, and the name loses its outer spaces and its extension.
  EXPECT_EQ(import(write(" Big Bell .mp3", 524288)),
            (json{{"imported", true},
                  {"tone", "success"},
                  {"message", "Imported \"Big Bell\" and selected it for task clicks."}}));
  ASSERT_EQ(customSounds().size(), 1u);
  const json sound = customSounds()[0];
  EXPECT_EQ(sound["name"], "Big Bell");
  EXPECT_EQ(sound["mimeType"], "audio/mpeg");
  EXPECT_EQ(sound["dataUrl"].get<std::string>().substr(0, 27), "data:audio/mpeg;base64,//tQ") << "the first MPEG frame";
  const std::string ref = "custom:" + sound["id"].get<std::string>();

  const json view = ok("sounds.audioPageView", json::array());
  EXPECT_EQ(view["selected"], ref);
  // No volume has been set yet, so the subtitle and the first preview both use 80.
  EXPECT_EQ(view["subtitle"], "Big Bell · 80% volume");

  EXPECT_EQ(ok("sounds.preview", {ref}), true);
  ok("settings.setAudioPrefs", {{{"soundEnabled", true}, {"volume", 30}, {"taskClickSoundId", ref}}});
  ok("sounds.preview", {"builtin:piano"});
  // With sound turned off, preview answers false and sends no play-sound event, so only two plays
  // are recorded.
  ok("settings.setAudioPrefs", {{{"soundEnabled", false}, {"volume", 30}, {"taskClickSoundId", ref}}});
  EXPECT_EQ(ok("sounds.preview", {ref}), false);
  EXPECT_EQ(plays(), (std::vector<json>{{{"ref", ref}, {"volume", 80}}, {{"ref", "builtin:piano"}, {"volume", 30}}}));
}

TEST_F(SoundsMethods, TheChooserNeedsTheWindow) {
  // A command-line context has no window, so the chooser call is refused before callAsync returns.
  CallContext commandLine{app, Audience::CommandLineOnly};
  std::optional<Result<json>> answer;
  methodTable().callAsync(commandLine, "sounds.chooseAndImport", json::array(),
                          [&](Result<json> result) { answer = std::move(result); });
  ASSERT_TRUE(answer && !answer->ok());
  EXPECT_NE(answer->error().find("there is no window"), std::string::npos) << answer->error();
}

}  // namespace
}  // namespace morrowly::bridge
