#include "core/tasks/task_tags.h"

#include <gtest/gtest.h>

namespace morrowly::tasks {
namespace {

using Tags = std::vector<std::string>;

TEST(TaskTags, RemovingATagIgnoresCaseAndKeepsTheRestNormalised) {
  struct Case {
    Tags tags;
    std::string removed;
    std::optional<Tags> left;
  };
  const Case cases[] = {
      {{"Gym-Bag", "work"}, "gym-bag", Tags{"work"}},
      {{"errands", "Gym-Bag"}, " GYM-BAG ", Tags{"errands"}},
      {{"a", " B ", "b", ""}, "A", Tags{"B"}},  // the rest trimmed, repeats and blanks dropped
      {{"a", "b"}, "c", Tags{"a", "b"}},
      {{"Work"}, "work", std::nullopt},  // no tags left: none stored
  };
  for (const auto& c : cases) EXPECT_EQ(tagsWithout(c.tags, c.removed), c.left) << c.removed;
}

}  // namespace
}  // namespace morrowly::tasks
