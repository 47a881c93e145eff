#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/base/services.h"

namespace morrowly::sounds {

inline constexpr std::uintmax_t kMaxSoundBytes = 512 * 1024;

inline constexpr std::string_view kNotAudioText = "Choose an audio file (.mp3, .wav, .ogg, .m4a, or .aac).";
inline constexpr std::string_view kTooLargeText = "That file is too large. Keep custom sounds under 512 KB.";
inline constexpr std::string_view kUnreadableText = "Could not read that audio file.";

// What is known of a chosen file before it is read. `mediaType` is what its content (or,
// failing that, its name) says it is; empty when nothing says.
struct SoundFile {
  std::string name;
  std::uintmax_t size = 0;
  std::string mediaType;
};

// Why the file is refused before it is read, or nothing. An audio media type is accepted;
// without one the name's extension decides, unless the content plainly says it is
// something else (text named "song.mp3" is refused).
std::optional<std::string> soundFileProblem(const SoundFile& file);

// The imported sound record {id, name, dataUrl, mimeType} of a file from its whole content
// (empty when it could not be read), or the message refusing it.
Result<nlohmann::json> importedSound(const SoundFile& file, std::string_view content, IdGenerator& ids);

// The name shown for a file: without its last extension, trimmed, or "Custom sound".
std::string soundName(std::string_view fileName);

// The audio page's line after an import.
std::string importedText(std::string_view name);

}  // namespace morrowly::sounds
