// Golden views: every NAME.view.json in tests/data/calendar holds a task list, the stored
// categories, the clock and a page request; the view built from it in New York time and
// US English is compared with NAME.expected.json. After a deliberate change, run the
// suite with MORROWLY_UPDATE_GOLDEN=1 to rewrite them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_view.h"
#include "core/tasks/task_normalize.h"
#include "support/fakes.h"

namespace morrowly::calendar {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// MORROWLY_TEST_DATA must be defined at build time as the root folder of the test data.
const fs::path kFolder = fs::path(MORROWLY_TEST_DATA) / "calendar";
constexpr const char* kSuffix = ".view.json";

// Turns each file name ending in ".view.json" into a case name by cutting the suffix. The size
// check skips a file named exactly ".view.json", which would give an empty name.
std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kFolder)) {
    const std::string file = entry.path().filename().string();
    if (file.size() > std::string(kSuffix).size() && file.ends_with(kSuffix))
      names.push_back(file.substr(0, file.size() - std::string(kSuffix).size()));
  }
  // directory_iterator yields entries in no set order. Sorting keeps the list of cases and their
  // order the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

// A missing or empty file yields empty text. json::parse throws on that, failing the case.
json readJson(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// A fresh set of fakes and settings per case keeps one case's stored data out of the next. Tasks
// are normalised as stored tasks in New York time.
json buildView(const json& input) {
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  settings.setCategoryConfigs(input.value("categoryConfigs", json::array()));
  const auto zone = time::Zone::named("America/New_York");
  std::vector<tasks::Task> list;
  for (const auto& stored : input.at("tasks")) list.push_back(tasks::normalizeStoredTask(stored, zone));
  const auto locale = time::UserLocale::named("en_US");
  const json& request = input.at("request");
  // A missing "day" becomes empty text, which readIsoDay turns into no day. A missing
  // "customDayCount" falls back to kDefaultCustomDayCount.
  ViewRequest req{*readView(request.at("view").get<std::string>()), readIsoDay(request.value("day", "")),
                  request.value("customDayCount", kDefaultCustomDayCount)};
  // "now" is read as an ISO instant and passed in, so the view never depends on the real clock.
  const ViewContext context{list, settings, *time::parseIsoInstant(input.at("now").get<std::string>()), zone, locale};
  return calendarView(req, context);
}

class CalendarViewGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(CalendarViewGolden, BuildsAsExpected) {
  const fs::path expectedPath = kFolder / (GetParam() + ".expected.json");
  const json actual = buildView(readJson(kFolder / (GetParam() + kSuffix)));
  // In update mode the built view is written with two-space indents and a final newline, and
  // nothing is compared.
  if (std::getenv("MORROWLY_UPDATE_GOLDEN")) {
    std::ofstream(expectedPath) << actual.dump(2) << "\n";
    return;
  }
  ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath.filename() << " is missing; run with MORROWLY_UPDATE_GOLDEN=1";
  // Both sides are parsed JSON, so spacing and key order in the expected file do not matter.
  EXPECT_EQ(readJson(expectedPath), actual) << "view:\n" << actual.dump(2);
}

// The case name is used unchanged as the test name. File names therefore need to be made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Views, CalendarViewGolden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace morrowly::calendar
