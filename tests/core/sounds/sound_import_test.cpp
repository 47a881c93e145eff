/*
 * Checks the path of a custom sound import. soundFileProblem vets the declared name, size and
 * type, and soundName derives a display name. importedSound turns the read content into a record
 * with a new id and a base64 data URL, with base64 and importedText supplying the encoding and the
 * confirmation message. Ids come from a sequential fake, so records can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sounds/base64.h"
#include "core/sounds/sound_import.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::sounds;

// The size limit is 524288 bytes, and one byte more is refused. A known audio extension passes
// without a declared type and matches regardless of case. A declared audio or video type passes
// even without an extension.
TEST(SoundFileCheck, RefusesByTypeExtensionAndSize) {
  const std::string notAudio(kNotAudioText), tooLarge(kTooLargeText);
  const struct {
    SoundFile file;
    std::optional<std::string> problem;
  } cases[] = {
      {{"chime.mp3", 524288, "audio/mpeg"}, std::nullopt},
      {{"chime.mp3", 524289, "audio/mpeg"}, tooLarge},
      {{"Bell.WAV", 1000, ""}, std::nullopt},
      {{"clip.webm", 1000, "video/webm"}, std::nullopt},
      {{"voice", 1000, "audio/ogg"}, std::nullopt},
      {{"notes.txt", 1000, ""}, notAudio},
      {{"notes.mp3", 1000, "text/plain"}, notAudio},
      {{"picture.png", 1000, "image/png"}, notAudio},
      {{"huge.txt", 9000000, "text/plain"}, notAudio},
      {{"mp3", 1000, ""}, notAudio},
  };
  // A declared non-audio type is refused even with an audio extension, and it is refused as not
  // audio before size is looked at. A bare name such as mp3 has no extension, so it does not
  // count.
  for (const auto& c : cases) EXPECT_EQ(soundFileProblem(c.file), c.problem) << c.file.name;
}

TEST(SoundFileCheck, NamesTheSoundByTheFileWithoutItsLastExtension) {
  const struct {
    const char* file;
    const char* name;
  } cases[] = {
      {"Bell.WAV", "Bell"}, {".mp3", "Custom sound"},   {"  my song .mp3", "my song"},
      {"a.b.ogg", "a.b"},   {"trailing.", "trailing."}, {"   .wav", "Custom sound"},
      {"noext", "noext"},
  };
  // Surrounding spaces are trimmed, only the last dot and what follows are dropped, and a trailing
  // dot is kept. An empty result falls back to Custom sound.
  for (const auto& c : cases) EXPECT_EQ(soundName(c.file), c.name) << c.file;
}

TEST(SoundImport, RecordCarriesAFreshIdTheContentAsADataUrlAndTheType) {
  fakes::SequentialIds ids;
  const auto wav = importedSound({"Bell.WAV", 3, ""}, "abc", ids);
  ASSERT_TRUE(wav.ok()) << wav.error();
  // The record takes the first id from the sequence, and the content is encoded into the data URL.
  EXPECT_EQ(wav.value(), (json{{"id", "00000000-0000-4000-8000-000000000001"},
                               {"name", "Bell"},
                               {"dataUrl", "data:audio/mpeg;base64,YWJj"},
                               {"mimeType", "audio/mpeg"}}));

  const auto ogg = importedSound({"loop.ogg", 2, "audio/ogg"}, "hi", ids);
  ASSERT_TRUE(ogg.ok());
  EXPECT_EQ(ogg.value()["id"], "00000000-0000-4000-8000-000000000002");
  EXPECT_EQ(ogg.value()["dataUrl"], "data:audio/ogg;base64,aGk=");
  EXPECT_EQ(ogg.value()["mimeType"], "audio/ogg");
}

TEST(SoundImport, RefusesUnreadableAndGrownFiles) {
  fakes::SequentialIds ids;
  const auto empty = importedSound({"chime.mp3", 10, "audio/mpeg"}, "", ids);
  ASSERT_FALSE(empty.ok());
  // Empty content is refused as unreadable even though the declared size is 10.
  EXPECT_EQ(empty.error(), kUnreadableText);
  // Measured small, but the content read is over the limit.
  const auto grown = importedSound({"chime.mp3", 10, "audio/mpeg"}, std::string(kMaxSoundBytes + 1, 'x'), ids);
  ASSERT_FALSE(grown.ok());
  EXPECT_EQ(grown.error(), kTooLargeText);
  // Content of exactly kMaxSoundBytes is accepted, so the limit is inclusive.
  EXPECT_TRUE(importedSound({"chime.mp3", 10, "audio/mpeg"}, std::string(kMaxSoundBytes, 'x'), ids).ok());
}

TEST(Base64, EncodesEveryTailLength) {
  const struct {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
  };
  // The inputs are 0, 1, 2, 3 and 6 bytes long, so padding of two, one and no equals signs is
  // checked. The last case adds a zero byte and bytes above 127.
  for (const auto& c : cases) EXPECT_EQ(base64(c.bytes), c.text) << c.text;
}

TEST(ImportedText, QuotesTheName) {
  EXPECT_EQ(importedText("Bell"), "Imported \"Bell\" and selected it for task clicks.");
}
