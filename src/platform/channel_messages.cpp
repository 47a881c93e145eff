/*
 * Serializes channel requests and replies as GVariants and checks them on the way back.
 * encodeRequest and encodeReply build a tuple led by the protocol name and flatten it through
 * serialize. decodeRequest and decodeReply go through parse, which keeps only normal-form bytes of
 * the expected type carrying the same name. The byte-string children are then read out with
 * bytesOf.
 */
#include "platform/channel_messages.h"

#include <glib.h>

namespace morrowly::platform {
namespace {

// Each message opens with the protocol's name, so a window and a command line from
// different builds refuse each other instead of misreading.
constexpr const char* kProtocol = "morrowly-channel-1";
// Request: the protocol name, then each argument as an array of bytes rather than a string. That
// way invalid UTF-8 and NUL bytes pass unchanged.
constexpr const char* kRequestType = "(saay)";
// Reply: the protocol name, the 32-bit exit status, then standard output and standard error as
// byte arrays.
constexpr const char* kReplyType = "(siayay)";

GVariant* byteString(std::string_view bytes) {
  // The new variant copies the bytes and is floating, so the builder or g_variant_new that
  // receives it takes ownership.
  return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1);
}

std::string bytesOf(GVariant* container, gsize index) {
  GVariant* value = g_variant_get_child_value(container, index);
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_variant_get_fixed_array(value, &size, 1));
  // An empty array may come back with a null data pointer, so size zero gives an empty string
  // without reading it.
  std::string bytes = size > 0 ? std::string(data, size) : std::string();
  g_variant_unref(value);
  return bytes;
}

std::string serialize(GVariant* value) {
  // Sinking takes over the floating reference from g_variant_new, so the unref below frees the
  // message once its bytes are copied.
  g_variant_ref_sink(value);
  std::string bytes(static_cast<const char*>(g_variant_get_data(value)), g_variant_get_size(value));
  g_variant_unref(value);
  return bytes;
}

// The message, or null unless the bytes are one of `type` in its canonical form and
// carry this protocol's name.
GVariant* parse(const char* type, std::string_view bytes) {
  GBytes* data = g_bytes_new(bytes.data(), bytes.size());
  // FALSE marks the bytes as untrusted, so GLib checks them as they are read. A truncated or
  // foreign message then fails the normal-form test instead of being misread.
  GVariant* value = g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE(type), data, FALSE));
  g_bytes_unref(data);
  if (g_variant_is_normal_form(value)) {
    const gchar* protocol = nullptr;
    // "&s" borrows the string from the message, which stays valid while value is held.
    g_variant_get_child(value, 0, "&s", &protocol);
    if (g_strcmp0(protocol, kProtocol) == 0) return value;
  }
  g_variant_unref(value);
  return nullptr;
}

}  // namespace

std::string encodeRequest(const std::vector<std::string>& verb) {
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE("aay"));
  for (const auto& arg : verb) g_variant_builder_add_value(&args, byteString(arg));
  return serialize(g_variant_new(kRequestType, kProtocol, &args));
}

std::optional<std::vector<std::string>> decodeRequest(std::string_view bytes) {
  GVariant* message = parse(kRequestType, bytes);
  if (!message) return std::nullopt;
  GVariant* args = g_variant_get_child_value(message, 1);
  std::vector<std::string> verb;
  for (gsize i = 0; i < g_variant_n_children(args); ++i) verb.push_back(bytesOf(args, i));
  g_variant_unref(args);
  g_variant_unref(message);
  return verb;
}

std::string encodeReply(const VerbResult& reply) {
  // "@ay" takes the byte-array variants built by byteString as they are.
  return serialize(g_variant_new("(si@ay@ay)", kProtocol, static_cast<gint32>(reply.status), byteString(reply.out),
                                 byteString(reply.err)));
}

std::optional<VerbResult> decodeReply(std::string_view bytes) {
  GVariant* message = parse(kReplyType, bytes);
  if (!message) return std::nullopt;
  gint32 status = 0;
  g_variant_get_child(message, 1, "i", &status);
  VerbResult reply{status, bytesOf(message, 2), bytesOf(message, 3)};
  g_variant_unref(message);
  return reply;
}

}  // namespace morrowly::platform
