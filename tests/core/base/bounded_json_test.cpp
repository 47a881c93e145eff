#include <gtest/gtest.h>

#include <string>

#include "core/base/bounded_json.h"

using namespace morrowly;

namespace {

std::string nested(std::size_t depth, const std::string& inside = "1") {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

}  // namespace

TEST(BoundedJson, CountsOnlyTheBracketsThatNest) {
  const struct {
    std::string text;
    std::size_t limit;
    bool deeper;
  } cases[] = {
      {nested(3), 3, false},
      {nested(4), 3, true},
      {R"({"a":{"b":[{}]}})", 4, false},
      {R"({"a":{"b":[{}]}})", 3, true},
      {"[1],[2],[3],[4]", 1, false},       // siblings do not add up
      {R"(["[[[[", "{{{{"])", 1, false},   // brackets inside strings
      {R"(["\"[[[[\\", "]"])", 1, false},  // escaped quotes and backslashes stay inside the string
      {R"(["\\"], [[1]])", 1, true},       // a string ending in a backslash ends there
      {"]]]]" + nested(2), 2, false},      // stray closers never make room for more
  };
  for (const auto& c : cases) EXPECT_EQ(nestsDeeperThan(c.text, c.limit), c.deeper) << c.text;
}

TEST(BoundedJson, RefusesTextDeeperThanTheLimitWithoutBuildingIt) {
  EXPECT_TRUE(parseBoundedJson(nested(70'000)).is_discarded());
  EXPECT_TRUE(parseBoundedJson(nested(kMaxJsonDepth + 1)).is_discarded());
  const auto deepest = parseBoundedJson(nested(kMaxJsonDepth));
  ASSERT_FALSE(deepest.is_discarded());
  EXPECT_EQ(nestingDepth(deepest), kMaxJsonDepth);
  EXPECT_TRUE(parseBoundedJson("{\"a\":").is_discarded());
  EXPECT_EQ(nestingDepth(nlohmann::json::parse(R"({"a":[1,{"b":[]}],"c":2})")), 4u);
  EXPECT_EQ(nestingDepth(nlohmann::json(5)), 0u);
}
