#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/base/storage_health.h"
#include "core/time/instant.h"

namespace morrowly {

class KeyValueStore;

// The small interfaces the core asks of its platform. Real adapters live in
// src/platform; tests use the fakes in tests/core.

class Clock {
 public:
  virtual ~Clock() = default;
  virtual time::Instant now() const = 0;
};

// Timers run on the main loop, one callback at a time, like every core operation.
class Scheduler {
 public:
  using TimerId = std::uint64_t;
  virtual ~Scheduler() = default;
  virtual TimerId after(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
  virtual TimerId every(std::chrono::milliseconds period, std::function<void()> callback) = 0;
  virtual void cancel(TimerId id) = 0;
};

// The diagnostic console: messages for developers, never for the user's eyes.
class Console {
 public:
  enum class Level { Info, Warning, Error };
  virtual ~Console() = default;
  virtual void log(Level level, std::string_view message) = 0;
  void warn(std::string_view message) { log(Level::Warning, message); }
  void error(std::string_view message) { log(Level::Error, message); }
};

// Events from the core to the face: store changes and the few things the core asks
// the face to do.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit(std::string_view name, const nlohmann::json& payload) = 0;
};

// Random version-4 UUIDs for new records.
class IdGenerator {
 public:
  virtual ~IdGenerator() = default;
  virtual std::string uuidV4() = 0;
};

// The desktop's appearance as the platform last reported it.
struct Appearance {
  bool dark = false;
  bool reducedMotion = false;
};

struct Services {
  KeyValueStore& storage;
  StorageHealth& health;
  Clock& clock;
  Scheduler& scheduler;
  Console& console;
  EventSink& events;
  IdGenerator& ids;
  // Built once by whoever builds the services: the machine's zone, the user's locale.
  const time::Zone& zone;
  const time::UserLocale& locale;

  Here here() const { return {clock.now(), zone, locale}; }
};

}  // namespace morrowly
