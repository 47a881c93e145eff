/*
 * Round-trips channel requests and replies through their encoders and decoders, checking that
 * every byte comes back. It then feeds the decoders malformed or mismatched input and expects
 * nothing back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/channel_messages.h"

namespace morrowly::platform {
namespace {

using namespace std::string_literals;

TEST(ChannelMessages, RequestsAndRepliesArriveByteForByte) {
  // The verbs cover an empty verb, non-ASCII text, JSON with escaped quotes, invalid UTF-8, an
  // empty argument and an embedded NUL. The s suffix keeps the bytes after that NUL, which a plain
  // literal would cut off.
  const std::vector<std::vector<std::string>> verbs = {
      {},
      {"today"},
      {"add", "-> 5pm Café with Zoë"},
      {"call", "tasks.addTask", R"([{"title":"a\"b"}])"},
      {"import", "/tmp/not\xff utf-8.ics"s, ""s, "nul\0inside"s},
  };
  for (const auto& verb : verbs) EXPECT_EQ(decodeRequest(encodeRequest(verb)), verb);

  // The replies vary the status, carry raw bytes including a NUL, and include a 200,000-byte error
  // stream.
  const std::vector<VerbResult> replies = {
      {0, "", ""},
      {1, "[ ] Café with Zoë · Mar 5, 2026\n", "morrowly: nope\n"},
      {75, "raw \xfe\xff\0bytes"s, std::string(200'000, 'x')},
  };
  for (const auto& reply : replies) {
    const auto decoded = decodeReply(encodeReply(reply));
    ASSERT_TRUE(decoded) << reply.out;
    EXPECT_EQ(std::tie(decoded->status, decoded->out, decoded->err), std::tie(reply.status, reply.out, reply.err));
  }
}

TEST(ChannelMessages, AnythingElseIsRefused) {
  const std::string request = encodeRequest({"call", "app.getVersion", "[]"});
  const std::string reply = encodeReply({0, "0.0.1\n", ""});
  // The last case swaps the eight-byte protocol word found in the encoded request for another word
  // of equal length, so the size stays the same and only that word differs.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"nothing", ""},
      {"cut short", request.substr(0, request.size() / 2)},
      {"a byte more", request + "x"},
      {"text", "call app.getVersion []\n"},
      {"a reply read as a request", reply},
      {"another protocol", std::string(request).replace(request.find("morrowly"), 8, "mourning")},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(decodeRequest(bytes)) << what;
  // Each decoder also refuses the other's messages, and a reply missing its first byte is refused
  // too.
  EXPECT_FALSE(decodeReply(request));
  EXPECT_FALSE(decodeReply(reply.substr(1)));
}

}  // namespace
}  // namespace morrowly::platform
