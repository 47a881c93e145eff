/*
 * Checks a chosen file before import, then turns its content into the stored sound record.
 * Acceptance first weighs the media type against the lowercased name extension, then the size. The
 * record embeds the whole content as a base64 data URL under a fresh id.
 */
#include "core/sounds/sound_import.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/sounds/base64.h"

namespace morrowly::sounds {
namespace {

// Includes ".webm", which the refusal text does not name.
constexpr std::array<std::string_view, 6> kAudioExtensions{".mp3", ".wav", ".ogg", ".m4a", ".aac", ".webm"};

std::string lowerExtension(std::string_view name) {
  // The last dot decides, and the dot is kept: "Song.Final.MP3" gives ".mp3"; a name with no dot
  // gives an empty text that matches nothing.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Containers that may hold only sound (a .webm or .m4a clip) are not a reason to refuse.
bool plainlyNotAudio(std::string_view type) {
  // An empty type never refuses a file here, so an untyped file falls to the name check.
  return !type.empty() && !type.starts_with("audio/") && !type.starts_with("video/") && type != "application/ogg";
}

std::string_view trimmed(std::string_view text) {
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::string> soundFileProblem(const SoundFile& file) {
  const bool byType = file.mediaType.starts_with("audio/");
  const bool byName = std::ranges::find(kAudioExtensions, lowerExtension(file.name)) != kAudioExtensions.end();
  // E.g. "text/plain" named "song.mp3" is refused, "video/webm" named "clip.webm" passes by name,
  // and "video/mp4" named "x.mp4" matches neither. The type check comes before the size check, so
  // a large non-audio file gets the not-audio text.
  if (plainlyNotAudio(file.mediaType) || !(byType || byName)) return std::string(kNotAudioText);
  // The limit is inclusive: exactly 512 KB is accepted.
  if (file.size > kMaxSoundBytes) return std::string(kTooLargeText);
  return std::nullopt;
}

Result<nlohmann::json> importedSound(const SoundFile& file, std::string_view content, IdGenerator& ids) {
  // The size read is the one that counts: the file may have grown since it was chosen.
  if (auto problem = soundFileProblem({file.name, content.size(), file.mediaType})) return Error{*problem};
  // Zero bytes pass the size check, so emptiness is caught separately as an unreadable file.
  if (content.empty()) return Error{std::string(kUnreadableText)};
  // A file accepted by its name alone, with no media type, is labeled "audio/mpeg".
  const std::string type = file.mediaType.empty() ? "audio/mpeg" : file.mediaType;
  return nlohmann::json{{"id", ids.uuidV4()},
                        {"name", soundName(file.name)},
                        {"dataUrl", "data:" + type + ";base64," + base64(content)},
                        {"mimeType", type}};
}

std::string soundName(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  // A trailing dot is kept, so "song." stays "song." while "song.mp3" gives "song"; ".mp3" strips
  // to nothing and falls back to "Custom sound".
  if (dot != std::string_view::npos && dot + 1 < fileName.size()) fileName = fileName.substr(0, dot);
  const auto name = trimmed(fileName);
  return name.empty() ? "Custom sound" : std::string(name);
}

std::string importedText(std::string_view name) {
  return "Imported \"" + std::string(name) + "\" and selected it for task clicks.";
}

}  // namespace morrowly::sounds
