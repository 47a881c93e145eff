// Any call the page could send (raw storage is the command line's alone): a method of the table and any params, on an
// app over fresh in-memory storage. Every call is answered exactly once, with an answer the transport can send, and
// whatever it stored reads back without anything being kept aside as damaged.
//
// Input: a few calls, each a line with the method name and a line with the params text, so
// a call can change what an earlier one made (ids are 00000000-0000-4000-8000-000000000001,
// ...002, in order). A name the table does not have is replaced by one picked with its
// first byte, so mutations keep reaching real methods.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "fresh_services.h"

namespace {

using namespace morrowly;

void require(bool condition) {
  if (!condition) std::abort();
}

// Methods that reach outside the process or wait on a person: the account and the sync
// speak to the backend, the weather to its service and the location service, the choosers
// wait for a desktop dialog and a calendar text is read on the window's worker. Without a
// window or accounts they only refuse.
constexpr std::array<std::string_view, 4> kSkippedPrefixes{"session.", "sync.", "weather.", "window."};
constexpr std::array<std::string_view, 4> kSkippedMethods{"app.chooseColor", "ics.chooseAndImport", "ics.importText",
                                                          "sounds.chooseAndImport"};

bool skipped(std::string_view name) {
  return std::any_of(kSkippedPrefixes.begin(), kSkippedPrefixes.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); }) ||
         std::find(kSkippedMethods.begin(), kSkippedMethods.end(), name) != kSkippedMethods.end();
}

constexpr int kMaxCalls = 8;

std::string_view nextLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

const std::vector<std::string>& callable() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> kept;
    for (auto& name : bridge::methodTable().names(bridge::Audience::Everyone))
      if (!skipped(name)) kept.push_back(std::move(name));
    return kept;
  }();
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto& names = callable();
  fuzzing::FreshServices fresh;
  {
    App app(fresh.services(), Appearance{});
    bridge::CallContext context{app, bridge::Audience::Everyone};
    for (int calls = 0; !input.empty() && calls < kMaxCalls; ++calls) {
      std::string method(nextLine(input));
      const std::string_view paramsText = nextLine(input);
      if (std::find(names.begin(), names.end(), method) == names.end())
        method = names[(method.empty() ? 0 : static_cast<unsigned char>(method[0])) % names.size()];
      // Parsed as the window's transport parses a call; a text that is not JSON is sent as
      // the one argument, so the methods meet arbitrary text too.
      nlohmann::json params = nlohmann::json::parse(paramsText, nullptr, false);
      if (params.is_discarded()) params = nlohmann::json::array({std::string(paramsText)});

      int answers = 0;
      bridge::methodTable().callAsync(context, method, params, [&](Result<nlohmann::json> result) {
        ++answers;
        const nlohmann::json answer = result.ok() ? nlohmann::json{{"result", result.value()}}
                                                  : nlohmann::json{{"error", result.error()}};
        (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!result.ok()) require(!result.error().empty());
      });
      require(answers == 1);
    }
  }
  // The next launch reads what these calls stored: nothing of it may look damaged.
  App next(fresh.services(), Appearance{});
  require(fresh.storage.keptAside().empty());
  return 0;
}
