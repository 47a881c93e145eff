#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morrowly::shell {

// One file of the built face, Brotli-compressed into the executable at build time.
struct EmbeddedFile {
  const char* path;  // "/index.html", "/assets/index-abc.js"
  const unsigned char* data;
  std::size_t compressedSize;
  std::size_t size;
  const char* mimeType;
};

std::span<const EmbeddedFile> embeddedFiles();

// The file a request path names. Unknown paths give index.html so every route loads the
// face; paths that try to leave the table (dot segments, encoded dots, backslashes, NUL)
// give nullopt and are answered 404.
const EmbeddedFile* resolveAssetPath(std::span<const EmbeddedFile> files, std::string_view requestPath);

// The original bytes, or nullopt when the stored data does not decode to its size.
std::optional<std::string> decompress(const EmbeddedFile& file);

}  // namespace morrowly::shell
