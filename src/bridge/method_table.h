#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/params.h"
#include "core/app/app.h"
#include "core/base/result.h"

namespace morrowly::bridge {

// Who may call a method: the face in the window, or only the command line (raw
// storage must never reach the page).
enum class Audience { Everyone, CommandLineOnly };

// What the window offers the face; absent on the command line.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual std::string label() const = 0;
  virtual void close() = 0;
};

struct CallContext {
  App& app;
  Audience caller;
  WindowHost* window = nullptr;
};

using Handler = std::function<nlohmann::json(CallContext&, const Params&)>;
// An answer that may come later, on the main loop: exactly once.
using Reply = std::function<void(Result<nlohmann::json>)>;
// A method that answers later (a network call). It reads its params before returning
// and keeps neither them nor the context, which live only as long as the call.
using AsyncHandler = std::function<void(CallContext&, const Params&, Reply)>;

// The whole contract between the face and the core: method names to operations.
class MethodTable {
 public:
  void add(std::string name, Handler handler, Audience audience = Audience::Everyone);
  void addAsync(std::string name, AsyncHandler handler, Audience audience = Audience::Everyone);

  // Exactly one answer for every call: the result, or a one-line message for an unknown
  // method, bad params or a failing operation.
  Result<nlohmann::json> call(CallContext& context, std::string_view method, const nlohmann::json& params) const;
  // The same for every method, the asynchronous ones included: `reply` is called once,
  // at once for a plain method and when the work is done for an asynchronous one.
  void callAsync(CallContext& context, std::string_view method, const nlohmann::json& params, Reply reply) const;

  std::vector<std::string> names(Audience caller) const;

 private:
  struct Entry {
    Handler handler;
    AsyncHandler asyncHandler;
    Audience audience;
  };
  const Entry* find(CallContext& context, std::string_view method, std::string& error, const nlohmann::json& params) const;
  std::map<std::string, Entry, std::less<>> entries_;
};

// The table with every feature's methods.
const MethodTable& methodTable();

// Each feature adds its own methods.
void addAppMethods(MethodTable& table);
void addCalendarMethods(MethodTable& table);
void addComposerMethods(MethodTable& table);
void addSettingsMethods(MethodTable& table);
void addStorageMethods(MethodTable& table);
void addDatesMethods(MethodTable& table);
void addIcsMethods(MethodTable& table);
void addBlocksMethods(MethodTable& table);
void addCategoriesMethods(MethodTable& table);
void addPomodoroMethods(MethodTable& table);
void addSessionMethods(MethodTable& table);
void addSyncMethods(MethodTable& table);
void addTasksMethods(MethodTable& table);
void addTaskFocusMethods(MethodTable& table);
void addTaskListMethods(MethodTable& table);
void addHomeMethods(MethodTable& table);

}  // namespace morrowly::bridge
