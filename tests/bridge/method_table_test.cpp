/*
 * Tests the bridge method table: how every registered method checks its argument count, how
 * declared parameter kinds turn into messages or converted values, how a quiet caller is answered,
 * and that docs/bridge.md holds one row per method with its signature. The first and last tests
 * walk methodTable().names(Audience::CommandLineOnly), so they cover each method visible to that
 * audience.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bridge/bridge_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class MethodTableTest : public testing::BridgeTest {
 protected:
  CallContext commandLine{app, Audience::CommandLineOnly};
};

TEST_F(MethodTableTest, EveryMethodRefusesAnArgumentItDoesNotTakeAndDoesNothing) {
  const auto eventsBefore = fakes.events.events.size();
  // Each method gets one argument more than it declares, all text, so the count check must fail
  // before any argument is used.
  for (const std::string& name : methodTable().names(Audience::CommandLineOnly)) {
    const std::size_t declared = methodTable().params(name)->size();
    const auto result = methodTable().call(commandLine, name, json(std::vector<json>(declared + 1, "extra")));
    ASSERT_FALSE(result.ok()) << name;
    EXPECT_TRUE(result.error().starts_with("Bad params for " + name + ": takes ")) << result.error();
    EXPECT_TRUE(result.error().ends_with(", not " + std::to_string(declared + 1))) << result.error();
  }
  // No event was sent and no task was added, so the count check runs before any method body.
  EXPECT_EQ(fakes.events.events.size(), eventsBefore) << "a refused call changed a store";
  EXPECT_TRUE(app.tasks().tasks().empty());
}

TEST_F(MethodTableTest, ArgumentsAreCheckedAgainstTheDeclaredParameters) {
  MethodTable table;
  // in::optional lets the second argument be left out or null, and the signature marks it with a
  // question mark.
  table.add("test.place", takes(in::number("minute"), in::optional(in::text("block name"))),
            [](double minute, const std::optional<std::string>& block) {
              return block.value_or("") + std::to_string(int(minute));
            });
  table.add("test.name", takes(in::name("name")), [](const json& name) { return name; });
  table.add("test.nothing", [] { return 1; });
  EXPECT_EQ(signature(*table.params("test.place")), "[minute, block name?]");

  // Null counts as a missing number for minute but is accepted for the optional block name and for
  // in::name. 9.5 reaches the handler as a double and int() cuts it to 9, giving Work9.
  const struct {
    const char* method;
    json args;
    std::string answer;  // the error, or the result as JSON text
  } cases[] = {
      {"test.place", json::array(), "Bad params for test.place: argument 1 (minute) must be given"},
      {"test.place", {"ten"}, "Bad params for test.place: argument 1 (minute) must be a number"},
      {"test.place", {nullptr}, "Bad params for test.place: argument 1 (minute) must be a number"},
      {"test.place", {1, 2}, "Bad params for test.place: argument 2 (block name) must be text or null"},
      {"test.place", {1, "a", 3}, "Bad params for test.place: takes 2 arguments (minute, block name), not 3"},
      {"test.place", {9}, "\"9\""},
      {"test.place", {9, nullptr}, "\"9\""},
      {"test.place", {9.5, "Work"}, "\"Work9\""},
      {"test.name", {{"Work"}}, "Bad params for test.name: argument 1 (name) must be text or null"},
      {"test.name", {nullptr}, "null"},
      {"test.nothing", {1}, "Bad params for test.nothing: takes no arguments, not 1"},
      {"test.nothing", json::object(), "Bad params for test.nothing: params must be a JSON array"},
      {"test.other", json::array(), "Unknown method: test.other"},
  };
  for (const auto& c : cases) {
    const auto result = table.call(context, c.method, c.args);
    // A success is compared as its dumped JSON, so string results keep their quotes.
    EXPECT_EQ(result.ok() ? result.value().dump() : result.error(), c.answer) << c.method << " " << c.args;
  }
}

// A quiet caller gets null for a change, which is still made and stored; refusals and
// plain queries answer as for anyone.
TEST_F(MethodTableTest, AQuietCallChangesTheStoreAndAnswersNull) {
  // The fourth argument makes the call quiet, and there is no window.
  CallContext quiet{app, Audience::Everyone, nullptr, true};
  const auto& table = methodTable();
  const auto added = table.call(quiet, "tasks.addTask", json::array({{{"title", "Write report"}}}));
  ASSERT_TRUE(added.ok()) << added.error();
  EXPECT_TRUE(added.value().is_null());
  const json tasks = ok("tasks.getState", json::array())["tasks"];
  ASSERT_EQ(tasks.size(), 1u);

  const auto toggled = table.call(quiet, "tasks.toggleTask", json::array({tasks[0]["id"]}));
  ASSERT_TRUE(toggled.ok());
  EXPECT_TRUE(toggled.value().is_null());
  EXPECT_TRUE(ok("tasks.getState", json::array())["tasks"][0]["done"].get<bool>());

  // A refusal still answers with its error, and a query still returns its value.
  EXPECT_FALSE(table.call(quiet, "tasks.toggleTask", json::array({1, 2})).ok());
  EXPECT_EQ(table.call(quiet, "pomodoro.timeText", json::array({59})).value(), "0:59");
}

// The table's own list, read back from the docs: a method added, renamed or given other
// parameters without its line in docs/bridge.md fails here.
TEST_F(MethodTableTest, TheDocsListEveryMethodWithItsParameters) {
  // docs/bridge.md is found two folders above the test data folder.
  const auto docs = std::filesystem::path(MORROWLY_TEST_DATA).parent_path().parent_path() / "docs" / "bridge.md";
  std::ifstream in(docs);
  ASSERT_TRUE(in) << docs;
  std::stringstream text;
  text << in.rdbuf();
  for (const std::string& name : methodTable().names(Audience::CommandLineOnly)) {
    // The row must match exactly: the method name and its signature, each in backticks, between
    // table bars.
    const std::string row = "| `" + name + "` | `" + signature(*methodTable().params(name)) + "` |";
    EXPECT_NE(text.str().find(row), std::string::npos) << "docs/bridge.md lacks the row " << row;
  }
}

}  // namespace
}  // namespace morrowly::bridge
