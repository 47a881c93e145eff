#include "platform/media_type.h"

#include <gio/gio.h>

#include <fstream>
#include <memory>

namespace morrowly::platform {
namespace {

// As much as GIO's own sniffing looks at.
constexpr std::streamsize kSniffBytes = 4096;

// The media type of a guess, or empty when the guess is unsure or says "some bytes".
std::string certainType(gchar* contentType, gboolean uncertain) {
  std::unique_ptr<gchar, decltype(&g_free)> owned(contentType, g_free);
  if (uncertain || !contentType || g_content_type_is_unknown(contentType)) return {};
  std::unique_ptr<gchar, decltype(&g_free)> mime(g_content_type_get_mime_type(contentType), g_free);
  return mime ? std::string(mime.get()) : std::string();
}

}  // namespace

std::string mediaTypeOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kSniffBytes, '\0');
  in.read(head.data(), kSniffBytes);
  head.resize(static_cast<std::size_t>(in.gcount()));

  gboolean uncertain = FALSE;
  if (!head.empty()) {
    auto byContent = certainType(
        g_content_type_guess(nullptr, reinterpret_cast<const guchar*>(head.data()), head.size(), &uncertain),
        uncertain);
    if (!byContent.empty()) return byContent;
  }
  // A guess from the name alone always calls itself unsure; only "unknown" means it has none.
  const std::string name = file.filename().string();
  return certainType(g_content_type_guess(name.c_str(), nullptr, 0, nullptr), FALSE);
}

}  // namespace morrowly::platform
