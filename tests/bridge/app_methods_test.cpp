/*
 * Tests app-level methods through the method table: answers that carry the new settings state, the
 * wording of argument refusals, and what happens when storage cannot be written. The
 * UnstoredChanges fixture builds an App over a key-value store marked unavailable, so writes fail.
 * It checks that synchronous calls and replies that come later both become "The change was not
 * stored" errors. Reads still see the changes kept in memory, and the storage status reports the
 * problem.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "bridge/composer_verbs.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class AppMethods : public testing::BridgeTest {};

TEST_F(AppMethods, SettingsAnswerWithTheNewStateAndTheStorageStatusIsHealthy) {
  // setTheme answers with the whole settings state, so its theme field is checked directly. The
  // next call reads the same value back.
  EXPECT_EQ(ok("settings.setTheme", {"dark"})["theme"], "dark");
  EXPECT_EQ(ok("settings.getState", json::array())["theme"], "dark");
  // With a default Appearance, "system" resolves to light.
  EXPECT_EQ(ok("theme.resolveTheme", {"system"}), "light");
  EXPECT_EQ(ok("app.storageStatus", json::array()), json({{"ok", true}, {"problem", ""}, {"notices", json::array()}}));
}

TEST_F(AppMethods, BadParamsGetAClearMessageAndChangeNothing) {
  // storage.getItem is unknown to the page audience below, but storage.setItem through this
  // command-line context gets far enough to have its params checked.
  CallContext commandLine{app, Audience::CommandLineOnly};
  expectRefused({
      {"settings.setTheme", {7}, "argument 1 (theme) must be text"},
      {"settings.setZoomLevel", {"big"}, "argument 1 (zoom level) must be a number"},
      {"settings.setSidebar", {json::array()}, "argument 1 (left panel record) must be an object"},
      {"settings.setWeatherCoords", json::array(), "argument 1 (coordinates) must be given"},
      {"settings.removeCustomSound", {nullptr}, "argument 1 (sound id) must be text"},
      {"session.signIn", {"a@b.c"}, "argument 2 (password) must be given"},
      {"session.formView", {"signIn"}, "argument 1 (form state) must be an object"},
      {"session.getState", json::array(), "accounts are not available in this run"},
      {"sync.getState", json::array(), "accounts are not available in this run"},
      {"window.close", json::array(), "there is no window on the command line"},
      {"storage.getItem", {"morrowly-settings"}, "Unknown method: storage.getItem"},
  });
  const auto badKey = methodTable().call(commandLine, "storage.setItem", {"key"});
  ASSERT_FALSE(badKey.ok());
  EXPECT_EQ(badKey.error(), "Bad params for storage.setItem: argument 2 (value) must be given");
  EXPECT_FALSE(fakes.storage.getItem("morrowly-settings"));
}

// Storage that cannot be written: every change stays in memory and says so.
class UnstoredChanges : public ::testing::Test {
 protected:
  Result<json> call(std::string_view method, const json& params) { return methodTable().call(context, method, params); }

  fakes::FakeServices fakes;
  // `available=false` makes every write to this store fail, which feeds the health service the
  // tests read back.
  MemoryKeyValueStore unavailable{/*available=*/false};
  // Services are listed by hand so that the unavailable store takes the place of the fakes' own
  // storage.
  App app{Services{unavailable, fakes.health, fakes.clock, fakes.scheduler, fakes.console, fakes.events, fakes.ids,
                   fakes.zone, fakes.locale},
          Appearance{}};
  CallContext context{app, Audience::Everyone};
};

TEST_F(UnstoredChanges, AChangeThatWasNotStoredIsAnErrorAndTheStatusSaysWhy) {
  // One change each from settings, tasks, the focus timer and the composer. Every one must fail
  // with the same prefix.
  for (const auto& [method, params] : std::vector<std::pair<std::string, json>>{
           {"settings.setTheme", {"dark"}},
           {"tasks.addTask", {{{"title", "Plan"}}}},
           {"pomodoro.start", json::array()},
           {"composer.submit", {"Call mum", "task"}},
       }) {
    const auto result = call(method, params);
    ASSERT_FALSE(result.ok()) << method;
    EXPECT_TRUE(result.error().starts_with("The change was not stored: ")) << result.error();
  }
  const auto status = call("app.storageStatus", json::array());
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(status.value()["ok"], false);
  EXPECT_NE(status.value()["problem"], "");
  EXPECT_TRUE(status.value()["notices"].is_array());
  // What only reads still answers; the change lives on in memory.
  EXPECT_EQ(call("settings.getState", json::array()).value()["theme"], "dark");

  // The composer verb reports the same failure as a command-line result: status 1, nothing on
  // standard output, and the message prefixed with "morrowly: ".
  const auto added = runComposerVerb(app, {"add", "Buy", "milk"});
  ASSERT_TRUE(added);
  EXPECT_EQ(added->status, 1);
  EXPECT_EQ(added->out, "");
  EXPECT_TRUE(added->err.starts_with("morrowly: The change was not stored: ")) << added->err;
}

// The reply is held back and sent only after the health service records a failed write. The
// successful value still becomes an error, so the check happens when the answer is given, not when
// the call starts.
TEST_F(UnstoredChanges, AnAnswerThatComesLaterIsCheckedWhenItComes) {
  MethodTable table;
  Reply later;
  table.addAsync("test.save", [&later](Call&, Reply reply) { later = std::move(reply); });
  std::optional<Result<json>> answer;
  table.callAsync(context, "test.save", json::array(), [&answer](Result<json> result) { answer = std::move(result); });
  // No answer yet, because the handler only stored its reply.
  ASSERT_FALSE(answer);
  fakes.health.writeFailed("the disk is full");
  later(json(true));
  ASSERT_TRUE(answer);
  ASSERT_FALSE(answer->ok());
  EXPECT_EQ(answer->error(), "The change was not stored: the disk is full");
}

}  // namespace
}  // namespace morrowly::bridge
