#pragma once

// A whole set of in-memory services, new for each input, so no run sees what an earlier one
// stored. The zone and locale are built once: ICU makes them slowly and they never change.
#include "core/base/services.h"
#include "core/state/key_value_store.h"
#include "core/support/fakes.h"
#include "core/time/instant.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::fuzzing {

inline const time::Zone& fuzzZone() {
  static const time::Zone zone = time::Zone::named("America/New_York");
  return zone;
}

inline const time::UserLocale& fuzzLocale() {
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  return locale;
}

// A fixed moment: a run must be repeatable from its input alone.
inline time::Instant fuzzNow() {
  static const time::Instant now = *time::parseIsoInstant("2025-03-04T14:30:00.000Z");
  return now;
}

struct FreshServices {
  MemoryKeyValueStore storage;
  fakes::FakeClock clock{fuzzNow()};
  fakes::FakeScheduler scheduler;
  fakes::RecordingConsole console;
  fakes::RecordingEvents events;
  fakes::SequentialIds ids;
  StorageHealth health{events};
  Services services() {
    return Services{storage, health, clock, scheduler, console, events, ids, fuzzZone(), fuzzLocale()};
  }
};

}  // namespace morrowly::fuzzing
