/*
 * BridgeTest gives each test a fresh App over FakeServices and a page-audience context with no
 * window. It calls methods synchronously through the shared method table. `ok` expects success and
 * returns the value, or null after recording a failure. `expectRefused` checks that each listed
 * call fails with an error containing the given text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/support/fakes.h"

namespace morrowly::bridge::testing {

// A whole App over the in-memory fakes, called through the same table as the window.
class BridgeTest : public ::testing::Test {
 protected:
  struct Refusal {
    std::string method;
    nlohmann::json params;
    // Matched as a substring, so a case can name just the distinctive part of the message.
    std::string message;  // a part of the error text
  };

  Result<nlohmann::json> call(std::string_view method, const nlohmann::json& params) {
    return methodTable().call(context, method, params);
  }
  nlohmann::json ok(std::string_view method, const nlohmann::json& params) {
    const auto result = call(method, params);
    EXPECT_TRUE(result.ok()) << method << ": " << (result.ok() ? "" : result.error());
    // Returns null on failure so that the rest of the test can run and report more.
    return result.ok() ? result.value() : nlohmann::json();
  }
  void expectRefused(const std::vector<Refusal>& cases) {
    for (const auto& c : cases) {
      const auto result = call(c.method, c.params);
      // Stops at the first case that unexpectedly succeeds, so later cases in the list are not
      // run.
      ASSERT_FALSE(result.ok()) << c.method << " " << c.params;
      EXPECT_NE(result.error().find(c.message), std::string::npos) << result.error();
    }
  }

  // Declared before `app`, which is built from them. `context` comes last and refers to `app`.
  fakes::FakeServices fakes;
  App app{fakes.services(), Appearance{}};
  CallContext context{app, Audience::Everyone};
};

}  // namespace morrowly::bridge::testing
