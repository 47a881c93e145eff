/*
 * Checks that mediaTypeOf judges a file by its content first. It falls back to the name's
 * extension, ignoring case, only when the bytes match nothing known, and gives an empty type when
 * neither helps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/media_type.h"
#include "platform/task_storage_fixture.h"

namespace morrowly::platform {
namespace {

// A real MP3 file, found two folders above the test data folder.
const std::filesystem::path kChime = std::filesystem::path(MORROWLY_TEST_DATA).parent_path().parent_path() /
                                     "web/src/sounds/assets/chew.mp3";

// Bytes with no pattern a sniffer knows.
std::string noise() {
  // A fixed linear congruential sequence from seed 1, keeping bits 16 to 23 of each of 64 states,
  // so the bytes are identical on every run.
  std::string bytes;
  std::uint32_t x = 1;
  for (int i = 0; i < 64; ++i) {
    x = (x * 1103515245u + 12345u) % 0x80000000u;
    bytes += static_cast<char>((x >> 16) & 0xff);
  }
  return bytes;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MediaTypeOf, TheContentSpeaksBeforeTheName) {
  testing::TempDatabase scratch;
  const std::string mp3 = bytesOf(kChime);
  ASSERT_FALSE(mp3.empty()) << kChime;
  const struct {
    const char* name;
    std::string content;
    const char* type;
  } cases[] = {
      {"chime.mp3", mp3, "audio/mpeg"},
      {"chime.data", mp3, "audio/mpeg"},
      {"notes.mp3", "Remember the milk.\nAnd the eggs.\n", "text/plain"},
      {"picture.mp3", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "image/png"},
      // Bytes that say nothing: the name decides, whatever its case.
      {"noise.WAV", noise(), "audio/x-wav"},
      {"noise", noise(), ""},
  };
  for (const auto& c : cases) {
    // Each case is written under its own name in the scratch folder before its type is read.
    const auto file = scratch.folder() / c.name;
    std::ofstream(file, std::ios::binary) << c.content;
    EXPECT_EQ(mediaTypeOf(file), c.type) << c.name;
  }
}

}  // namespace
}  // namespace morrowly::platform
