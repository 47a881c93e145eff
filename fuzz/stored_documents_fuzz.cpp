// Any text under any key a store reads at launch: the app must start, and what each store
// made of it must be sound: stored again by its own writer, it reads back the same at the
// next launch with nothing kept aside as damaged.
//
// Input: one byte picking the key (or the secret store's session text), then the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/app/app.h"
#include "core/calendar/integrations_store.h"
#include "core/pomodoro/pomodoro_store.h"
#include "core/state/settings_store.h"
#include "core/state/store_document.h"
#include "core/sync/session.h"
#include "core/tasks/task_store.h"
#include "fresh_services.h"

namespace {

using namespace morrowly;
using nlohmann::json;

void require(bool condition) {
  if (!condition) std::abort();
}

// The four store documents, the former product's keys they move from, and the scattered
// keys older settings were kept under.
constexpr std::array<std::string_view, 16> kKeys{
    "morrowly-settings",
    "morrowly-tasks",
    "morrowly-pomodoro",
    "morrowly-calendar-integrations",
    "tidewise-settings",
    "tidewise-tasks",
    "tidewise-pomodoro",
    "tidewise-calendar-integrations",
    "morrowly.home.day-transition.v1",
    "mwy:zoom-level",
    "mwy-sidebar-state-v2",
    "mwy-toolkit-pinned-panels-v1",
    "mwy.weather.manualCoords",
    "morrowly-block-configs",
    "morrowly-category-configs",
    "tidewise-category-configs",
};

struct Sound {
  json settings, tasks, pomodoro, integrations;
  bool operator==(const Sound&) const = default;
};

Sound soundState(App& app) {
  return {app.settings().state(), app.tasks().stateJson(), pomodoro::persistedFields(app.pomodoro().state()),
          app.calendarIntegrations().state()};
}

void checkSession(const std::string& text) {
  const auto session = sync::sessionFromStored(text);
  if (!session) return;
  const auto again = sync::sessionFromStored(sync::storedSession(*session));
  require(again && again->accessToken == session->accessToken && again->refreshToken == session->refreshToken &&
          again->expiresAt == session->expiresAt && again->user == session->user);
  (void)sync::publicView(*session).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] == 0xff) {
    checkSession(text);
    return 0;
  }

  fuzzing::FreshServices first;
  first.storage.setItem(kKeys[data[0] % kKeys.size()], text);
  (void)state::earlyTheme(first.storage);
  Sound loaded;
  {
    App app(first.services(), Appearance{});
    loaded = soundState(app);
  }

  fuzzing::FreshServices second;
  {
    Services writer = second.services();
    require(state::StoreDocument(writer, "morrowly-settings").write(loaded.settings));
    require(state::StoreDocument(writer, "morrowly-tasks").write(loaded.tasks));
    require(state::StoreDocument(writer, "morrowly-pomodoro").write(loaded.pomodoro));
    require(state::StoreDocument(writer, "morrowly-calendar-integrations").write(loaded.integrations));
  }
  App again(second.services(), Appearance{});
  require(second.storage.keptAside().empty());
  require(soundState(again) == loaded);
  return 0;
}
