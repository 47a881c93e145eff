/*
 * Tests the calendar import bridge methods with a chooser window whose chosen file is set per test
 * and a real worker that reads imports off the main loop. Asynchronous calls write their answer
 * into a shared slot. status() runs the main loop until every pending import ends and then unwraps
 * the answer, so a call answered before that, such as a refusal, can be checked at once. Only one
 * import runs at a time, and each import outcome, bad files included, comes back as a successful
 * call carrying a tone and text.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "bridge/chooser_window.h"
#include "core/state/key_value_store.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Two events with UIDs a and b and no VCALENDAR wrapper, used wherever a small valid import is
// needed.
const std::string kTwoEvents =
    "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Standup\r\nDTSTART:20250304T140000Z\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:Review\r\nDTSTART:20250305T140000Z\r\nEND:VEVENT\r\n";

using testing::ChooserWindow;

class IcsMethods : public testing::BridgeTest {
 protected:
  void SetUp() override {
    // At 17:45 UTC the fake zone shows 12:45 PM, as the last-import line below expects.
    fakes.clock.set(*time::parseIsoInstant("2025-03-01T17:45:00.000Z"));
    context.window = &host;
  }
  // Starts an asynchronous call; its answer lands in the returned slot.
  std::shared_ptr<std::optional<Result<json>>> start(std::string_view method, const json& params) {
    // The slot is shared with the callback, so it stays valid whichever side finishes last.
    auto answer = std::make_shared<std::optional<Result<json>>>();
    methodTable().callAsync(context, method, params, [answer](Result<json> result) { *answer = std::move(result); });
    return answer;
  }
  json status(const std::shared_ptr<std::optional<Result<json>>>& answer) {
    // Turns the main loop for up to twenty seconds. A timeout leaves the slot empty and fails the
    // first check.
    host.finishImports();
    EXPECT_TRUE(answer->has_value());
    if (!answer->has_value()) return nullptr;
    EXPECT_TRUE((*answer)->ok()) << (*answer)->error();
    return (*answer)->ok() ? (*answer)->value() : json();
  }
  std::vector<json> progressEvents() const {
    std::vector<json> found;
    for (const auto& [name, payload] : fakes.events.events)
      if (name == "ics-import-progress") found.push_back(payload);
    return found;
  }

  ChooserWindow host{fakes.zone};
};

TEST_F(IcsMethods, ReadsCalendarTextAsTheFaceGetsIt) {
  // The escaped comma is unescaped in the title, and the event without a UID is counted as skipped
  // rather than returned.
  const auto result = call("ics.readIcsText", {"BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Lunch\\, then walk\r\n"
                                               "DTSTART:20250304T120000Z\r\nDTEND:20250304T130000Z\r\nEND:VEVENT\r\n"
                                               "BEGIN:VEVENT\r\nSUMMARY:No UID\r\nEND:VEVENT\r\n"});
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value(), (json{{"events",
                                   {{{"uid", "a"},
                                     {"title", "Lunch, then walk"},
                                     {"dueDate", "2025-03-04T12:00:00.000Z"},
                                     {"endDate", "2025-03-04T13:00:00.000Z"}}}},
                                  {"skipped", 1}}));
  EXPECT_FALSE(call("ics.readIcsText", {42}).ok());
}

TEST_F(IcsMethods, RecordsAnImportAndRefusesCountsThatAreNotWhole) {
  fakes.clock.set(*time::parseIsoInstant("2025-03-01T08:00:00.000Z"));
  const auto marked = call("calendarIntegrations.markIcsImportComplete", {3});
  ASSERT_TRUE(marked.ok()) << marked.error();
  EXPECT_EQ(marked.value()["lastIcsImportCount"], 3);
  EXPECT_EQ(marked.value()["lastIcsImportAt"], "2025-03-01T08:00:00.000Z");
  EXPECT_EQ(call("calendarIntegrations.getState", json::array()).value(), marked.value());
  // A negative number, a fraction, a number too large to be a count and numeric text are each
  // refused, and the stored count stays 3.
  for (const json& bad : {json(-1), json(1.5), json(1e300), json("3")})
    EXPECT_FALSE(call("calendarIntegrations.markIcsImportComplete", {bad}).ok()) << bad;
  EXPECT_EQ(call("calendarIntegrations.getState", json::array()).value()["lastIcsImportCount"], 3);
}

TEST_F(IcsMethods, ImportsTheChosenFileOnAWorkerThenRemovesEveryImport) {
  const auto file = std::filesystem::path(MORROWLY_TEST_DATA) / "ics" / "web_service_export.ics";
  host.chosen = file;
  EXPECT_EQ(ok("ics.pageView", json::array()),
            (json{{"countLine", "No ICS events imported yet"}, {"lastImportLine", nullptr}, {"canRemoveAll", false}}));

  const auto imported = start("ics.chooseAndImport", json::array());
  // One import at a time: a second one while the first reads is refused, not queued.
  const auto second = start("ics.importText", {kTwoEvents});
  // The refusal is already in its slot before the main loop has run.
  ASSERT_TRUE(second->has_value());
  EXPECT_EQ((*second)->error(), "A calendar file is already being imported: wait for it to finish.");
  EXPECT_EQ(status(imported),
            (json{{"tone", "success"}, {"text", "Imported 30 ICS events as read-only calendar items."}}));

  ASSERT_EQ(host.offered.size(), 1u);
  EXPECT_EQ(host.offered[0].title, "Import calendar file");
  EXPECT_EQ(host.offered[0].patterns, std::vector<std::string>{"*.ics"});
  EXPECT_EQ(host.offered[0].mimeTypes, std::vector<std::string>{"text/calendar"});
  const auto progress = progressEvents();
  ASSERT_FALSE(progress.empty());
  // The last progress event reports the whole file read: read and total both equal the file's
  // size.
  EXPECT_EQ(progress.back(),
            (json{{"read", std::filesystem::file_size(file)}, {"total", std::filesystem::file_size(file)}}));

  EXPECT_EQ(ok("ics.pageView", json::array()),
            (json{{"countLine", "30 read-only ICS events in Morrowly"},
                  {"lastImportLine", "Last import: Mar 1, 2025, 12:45\u202fPM · 30 added"},
                  {"canRemoveAll", true}}));

  // The same file again adds nothing, and the import is free for the next call.
  EXPECT_EQ(status(start("ics.chooseAndImport", json::array()))["text"],
            "Imported 0 ICS events as read-only calendar items. Skipped 30 duplicate or invalid entries.");

  // Removing twice: the first call removes every imported event, and the second finds none and
  // answers with tone info.
  EXPECT_EQ(ok("ics.removeAll", json::array()),
            (json{{"tone", "success"}, {"text", "Removed 30 imported ICS events."}}));
  EXPECT_EQ(ok("ics.removeAll", json::array()),
            (json{{"tone", "info"}, {"text", "No imported ICS events to remove."}}));
  EXPECT_EQ(ok("ics.pageView", json::array())["countLine"], "No ICS events imported yet");
}

TEST_F(IcsMethods, DroppedTextAndCancelledChoicesAnswerWithoutLosingAnything) {
  host.chosen = std::nullopt;
  EXPECT_EQ(status(start("ics.chooseAndImport", json::array())), (json{{"cancelled", true}}));

  EXPECT_EQ(status(start("ics.importText", {kTwoEvents}))["text"],
            "Imported 2 ICS events as read-only calendar items.");
  const auto tasksBefore = ok("tasks.getState", json::array());
  const auto recordBefore = ok("calendarIntegrations.getState", json::array());

  struct Case {
    std::string text;
    calendar::IcsStatus expected;
  };
  // The cases are an empty calendar, an event with no UID, and 16 binary bytes whose length is
  // given so the embedded zero bytes survive. Each answers with an error status carried in a
  // successful call.
  for (const auto& c : std::vector<Case>{
           {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", {"error", "That file did not contain any calendar events."}},
           {"BEGIN:VEVENT\r\nSUMMARY:No UID\r\nEND:VEVENT\r\n", {"error", "No valid events found in that file."}},
           {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {"error", "Could not read that `.ics` file."}},
       }) {
    EXPECT_EQ(status(start("ics.importText", {c.text})), calendar::statusJson(c.expected)) << c.text;
  }
  // None of the failed imports touched the tasks or the import record.
  EXPECT_EQ(ok("tasks.getState", json::array()), tasksBefore);
  EXPECT_EQ(ok("calendarIntegrations.getState", json::array()), recordBefore);
}

TEST_F(IcsMethods, ImportsNeedTheWindowAndText) {
  context.window = nullptr;
  for (const auto& [method, params, message] : std::vector<std::tuple<std::string, json, std::string>>{
           {"ics.chooseAndImport", json::array(), "use `morrowly import FILE.ics`"},
           {"ics.importText", {kTwoEvents}, "use `morrowly import FILE.ics`"},
           {"ics.importText", {42}, "argument 1 (calendar text)"},
       }) {
    const auto answer = start(method, params);
    // Without a window each call is refused at once, before any import is started.
    ASSERT_TRUE(answer->has_value()) << method;
    ASSERT_FALSE((*answer)->ok()) << method;
    EXPECT_NE((*answer)->error().find(message), std::string::npos) << (*answer)->error();
  }
  // A refusal leaves no import claimed behind it.
  context.window = &host;
  EXPECT_EQ(status(start("ics.importText", {kTwoEvents}))["tone"], "success");
}

// Storage that cannot be written: an import that lives in memory only is never a success.
TEST(IcsImportUnstored, AnImportThatWasNotStoredIsAnError) {
  fakes::FakeServices fakes;
  // The key-value store reports itself unavailable, so no write can succeed.
  MemoryKeyValueStore unavailable{/*available=*/false};
  App app{Services{unavailable, fakes.health, fakes.clock, fakes.scheduler, fakes.console, fakes.events, fakes.ids,
                   fakes.zone, fakes.locale},
          Appearance{}};
  ChooserWindow host{fakes.zone};
  CallContext context{app, Audience::Everyone, &host};
  std::optional<Result<json>> answer;
  // The import runs on the worker, and finishImports drives the loop until it answers.
  methodTable().callAsync(context, "ics.importText", {kTwoEvents}, [&](Result<json> result) { answer = result; });
  host.finishImports();
  ASSERT_TRUE(answer);
  ASSERT_FALSE(answer->ok());
  EXPECT_TRUE(answer->error().starts_with("The change was not stored: ")) << answer->error();
}

}  // namespace
}  // namespace morrowly::bridge
