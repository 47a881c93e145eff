/*
 * Answers every request on the app scheme from the embedded files. A path is resolved to an entry,
 * decompressed and returned with its MIME type, or answered with a plain-text 404 or 500. Each
 * response, errors included, carries the content-security policy and the nosniff header.
 */
#include "shell/scheme.h"

#include <cstring>

#include "shell/embedded_files.h"

namespace morrowly::shell {
namespace {

void respond(WebKitURISchemeRequest* request, int status, const char* reason, const char* mimeType, char* bytes,
             gsize size) {
  // The stream takes the buffer and frees it with g_free, so callers must pass memory from
  // g_strdup or g_memdup2.
  GInputStream* stream = g_memory_input_stream_new_from_data(bytes, static_cast<gssize>(size), g_free);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, mimeType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mimeType);
  soup_message_headers_append(headers, "Content-Security-Policy", kContentSecurityPolicy);
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  // The request keeps what it needs, so both local references are dropped once it is finished.
  g_object_unref(stream);
}

void handle(WebKitURISchemeRequest* request, gpointer) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  // A request without a path is served as the root.
  const EmbeddedFile* file = resolveAssetPath(embeddedFiles(), path ? path : "/");
  if (!file) {
    respond(request, 404, "Not Found", "text/plain; charset=utf-8", g_strdup("Not found"), std::strlen("Not found"));
    return;
  }
  const auto bytes = decompress(*file);
  if (!bytes) {
    respond(request, 500, "Internal Server Error", "text/plain; charset=utf-8", g_strdup("Damaged file"),
            std::strlen("Damaged file"));
    return;
  }
  // The decompressed bytes go away when bytes leaves scope, so the stream gets its own copy.
  char* copy = static_cast<char*>(g_memdup2(bytes->data(), bytes->size()));
  respond(request, 200, "OK", file->mimeType, copy, bytes->size());
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kAppScheme, &handle, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Lets WebKit treat the scheme as secure and allow CORS requests to it.
  webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

}  // namespace morrowly::shell
