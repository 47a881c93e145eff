// Golden files: every NAME.ics in tests/data/ics, and every file of the shared calendar
// samples, is read in New York time and compared with its NAME.expected.json. After a
// deliberate change, run the suite with MORROWLY_UPDATE_GOLDEN=1 to rewrite them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/calendar/ics_reader.h"

namespace morrowly::calendar {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  std::string name;
  fs::path input;
  fs::path expected;
};

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.input.filename(); }

std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> cases;
  const fs::path own = fs::path(MORROWLY_TEST_DATA) / "ics";
  for (const auto& entry : fs::directory_iterator(own))
    if (entry.path().extension() == ".ics")
      cases.push_back(
          {entry.path().stem().string(), entry.path(), own / (entry.path().stem().string() + ".expected.json")});
  // The shared samples are read where they are; their expected results live with ours.
  const fs::path shared = fs::path(MORROWLY_SHARED_DATA) / "ics-samples";
  if (fs::exists(shared))
    for (const auto& entry : fs::recursive_directory_iterator(shared))
      if (entry.path().extension() == ".ics") {
        const std::string name = entry.path().parent_path().filename().string() + "_" + entry.path().stem().string();
        cases.push_back({"samples_" + name, entry.path(), own / "samples" / (name + ".expected.json")});
      }
  std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return cases;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class IcsGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(IcsGolden, ReadsAsExpected) {
  const auto& golden = GetParam();
  const auto actual = readResultJson(readIcsText(readFile(golden.input), time::Zone::named("America/New_York")));
  if (std::getenv("MORROWLY_UPDATE_GOLDEN")) {
    fs::create_directories(golden.expected.parent_path());
    std::ofstream(golden.expected) << actual.dump(2) << "\n";
    return;
  }
  ASSERT_TRUE(fs::exists(golden.expected))
      << golden.expected.filename() << " is missing; run with MORROWLY_UPDATE_GOLDEN=1";
  const auto expected = nlohmann::json::parse(readFile(golden.expected));
  EXPECT_EQ(expected, actual) << "read result:\n" << actual.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Files, IcsGolden, testing::ValuesIn(goldenCases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace morrowly::calendar
