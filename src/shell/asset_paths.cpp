/*
 * Maps web request paths onto the table of files embedded in the executable and turns stored
 * Brotli bytes back into the original file. Lookups go through resolveAssetPath, which rejects
 * escaping paths before searching, and decompress is applied to the file found.
 */
#include <algorithm>
#include <cctype>

#include <brotli/decode.h>

#include "shell/embedded_files.h"

namespace morrowly::shell {
namespace {

// Case-insensitive substring search, so "%2E" matches "%2e".
bool containsNoCase(std::string_view text, std::string_view needle) {
  return std::search(text.begin(), text.end(), needle.begin(), needle.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

// Any "..", even inside a name such as "a..b", is refused, along with the percent-encoded forms of
// dot, backslash, NUL and slash.
bool triesToEscape(std::string_view path) {
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return true;
  if (path.find("..") != std::string_view::npos) return true;
  for (std::string_view encoded : {"%2e", "%5c", "%00", "%2f"}) {
    if (containsNoCase(path, encoded)) return true;
  }
  return false;
}

// A linear search on exact path equality that returns the first match.
const EmbeddedFile* find(std::span<const EmbeddedFile> files, std::string_view path) {
  const auto it = std::find_if(files.begin(), files.end(), [&](const EmbeddedFile& f) { return f.path == path; });
  return it == files.end() ? nullptr : &*it;
}

}  // namespace

const EmbeddedFile* resolveAssetPath(std::span<const EmbeddedFile> files, std::string_view requestPath) {
  // The query and fragment are dropped first: "/assets/x.js?v=2" looks up "/assets/x.js".
  std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
  if (triesToEscape(path)) return nullptr;
  if (path.empty() || path == "/") return find(files, "/index.html");
  if (const EmbeddedFile* file = find(files, path)) return file;
  // Unknown paths fall back to index.html, which gives null if the table has none.
  return find(files, "/index.html");
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
  // The buffer is exactly the recorded size, so output longer than that fails to decode, and the
  // size check rejects output that came out shorter.
  std::string out(file.size, '\0');
  std::size_t size = out.size();
  if (BrotliDecoderDecompress(file.compressedSize, file.data, &size, reinterpret_cast<uint8_t*>(out.data())) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      size != file.size)
    return std::nullopt;
  return out;
}

}  // namespace morrowly::shell
