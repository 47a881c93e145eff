/*
 * Checks how backendErrorMessage turns an HTTP response into user-facing text, and which responses
 * HttpResponse::retryable accepts.
 */
#include <gtest/gtest.h>

#include "core/sync/backend_error.h"

namespace morrowly::sync {
namespace {

// The message comes from msg, message, error_description or error, and error_description wins over
// error. A JSON body with none of these gives its own JSON text. A body that is not JSON, or is
// empty, gives a sentence naming the status.
TEST(BackendErrorMessage, ReadsEveryErrorShapeAsTheOfficialClientsDo) {
  struct Case {
    long status;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {400, R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})",
       "Invalid login credentials"},
      {422, R"({"code":"user_already_exists","message":"User already registered"})", "User already registered"},
      {400, R"({"error":"invalid_request","error_description":"refresh_token required"})", "refresh_token required"},
      {401, R"({"message":"Invalid API key","hint":"Double check"})", "Invalid API key"},
      {400, R"({"error":"invalid_grant"})", "invalid_grant"},
      // No text member: the body's JSON text.
      {500, R"({"code":500})", R"({"code":500})"},
      {502, "<html>Bad gateway</html>", "The server answered with HTTP status 502"},
      {503, "", "The server answered with HTTP status 503"},
  };
  for (const auto& c : cases) EXPECT_EQ(backendErrorMessage({c.status, c.body, ""}), c.expected) << c.body;
}

// Status 0 means no answer came, so the third field, the transport reason, becomes the message.
// Status 0 and 503 are retryable; 400 is not.
TEST(BackendErrorMessage, NoAnswerGivesTheTransportReason) {
  EXPECT_EQ(backendErrorMessage({0, "", "Couldn't connect to server"}), "Couldn't connect to server");
  EXPECT_TRUE(HttpResponse({0, "", ""}).retryable());
  EXPECT_TRUE(HttpResponse({503, "", ""}).retryable());
  EXPECT_FALSE(HttpResponse({400, "", ""}).retryable());
}

}  // namespace
}  // namespace morrowly::sync
