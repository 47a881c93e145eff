#pragma once

#include <filesystem>
#include <string>

namespace morrowly::platform {

// The media type GIO reads from the file's first bytes ("audio/mpeg", "text/plain"); when the
// content is not conclusive, the one its name suggests; empty when neither says anything.
// The content comes first, so text renamed "song.mp3" is still text.
std::string mediaTypeOf(const std::filesystem::path& file);

}  // namespace morrowly::platform
