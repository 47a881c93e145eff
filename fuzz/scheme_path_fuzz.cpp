// Any bytes as the path of a morrowly://app/ request: the scheme serves only a file of its
// table, the very one named, or the page for an unknown route; nothing that tries to climb
// out of the table (dot segments, backslashes, NUL, their percent-encodings) is served.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/embedded_files.h"

namespace {

using morrowly::shell::EmbeddedFile;

void require(bool condition) {
  if (!condition) std::abort();
}

// The data is never read: only the paths matter to the lookup.
constexpr std::array<EmbeddedFile, 5> kFiles{{
    {"/index.html", nullptr, 0, 0, "text/html"},
    {"/assets/index-3f2a.js", nullptr, 0, 0, "text/javascript"},
    {"/assets/index-9c1e.css", nullptr, 0, 0, "text/css"},
    {"/fonts/inter.woff2", nullptr, 0, 0, "font/woff2"},
    {"/sounds/chime.mp3", nullptr, 0, 0, "audio/mpeg"},
}};

bool hasNoCase(std::string_view text, std::string_view needle) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(needle) != std::string::npos;
}

bool climbs(std::string_view path) {
  if (path.find("..") != std::string_view::npos) return true;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return true;
  for (std::string_view encoded : {"%2e", "%5c", "%00", "%2f"})
    if (hasNoCase(path, encoded)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  const EmbeddedFile* file = morrowly::shell::resolveAssetPath(kFiles, request);
  const std::string_view path = request.substr(0, request.find_first_of("?#"));

  if (climbs(path)) {
    require(file == nullptr);
    return 0;
  }
  // Always an answer from the table: the file named, or the page for any other route.
  require(file != nullptr && file >= kFiles.data() && file < kFiles.data() + kFiles.size());
  if (file != &kFiles[0]) require(std::string_view(file->path) == path);
  if (file == &kFiles[0] && path != "/index.html" && !path.empty() && path != "/")
    require(std::none_of(kFiles.begin(), kFiles.end(), [&](const EmbeddedFile& f) { return f.path == path; }));
  return 0;
}
