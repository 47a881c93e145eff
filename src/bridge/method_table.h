#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/wire.h"
#include "core/base/here.h"
#include "core/base/result.h"
#include "core/calendar/ics_page_import.h"

namespace morrowly {
class App;
}

namespace morrowly::bridge {

// Who may call a method: the face in the window, or only the command line (raw
// storage must never reach the page).
enum class Audience { Everyone, CommandLineOnly };

// What the desktop's file chooser offers: its title and one filter of name patterns ("*.ics")
// and media types ("text/calendar"). With a suggested name it asks where to save a new file.
struct FileChoice {
  std::string title;
  std::string filterName;
  std::vector<std::string> patterns;
  std::vector<std::string> mimeTypes;
  std::string saveAs = {};
};

// What the window offers the face; absent on the command line.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual std::string label() const = 0;
  virtual void close() = 0;
  // The desktop's colour chooser over the window: `done` hears "#rrggbb", or nothing.
  virtual void chooseColor(const std::string& initial, const std::string& title,
                           std::function<void(std::optional<std::string>)> done) = 0;
  // The desktop's file chooser over the window: `done` hears the chosen file, or nothing.
  virtual void chooseFile(const FileChoice& choice, std::function<void(std::optional<std::filesystem::path>)> done) = 0;
  // The media type the desktop reads from a file's content, or from its name when the
  // content says nothing ("audio/mpeg"); empty when neither does.
  virtual std::string mediaTypeOf(const std::filesystem::path& file) = 0;
  // Reads a calendar on a worker, so the window keeps drawing through a file of many megabytes.
  virtual void importCalendar(calendar::IcsImportJob job) = 0;
};

// Who calls, on which app. A quiet caller ignores the answer (the page learns of the
// change from `store-changed`), so a store operation need not build the whole state.
struct CallContext {
  App& app;
  Audience caller;
  WindowHost* window = nullptr;
  bool quiet = false;
};

// What a method sees of one call: the app, here and now (taken once for the call), and
// who called. It lives only as long as the call.
struct Call {
  App& app;
  Here here;
  Audience caller;
  WindowHost* window;
  bool quiet = false;
};

// An answer that may come later, on the main loop: exactly once.
using Reply = std::function<void(Result<nlohmann::json>)>;

// The whole contract between the face and the core: method names to operations.
class MethodTable {
 public:
  using Handler = std::function<nlohmann::json(Call&, const std::vector<Arg>&)>;
  // A method that answers later (a network call). It reads its arguments before returning
  // and keeps neither them nor the call.
  using AsyncHandler = std::function<void(Call&, const std::vector<Arg>&, Reply)>;

  struct Method {
    std::vector<Param> params;
    Handler handler;
    AsyncHandler asyncHandler;
    Audience audience = Audience::Everyone;
  };

  // A method answering at once. `fn` takes the arguments as their declarations read them,
  // after the call when its first parameter is `Call&`; what it returns is the answer.
  template <auto... Read, class F>
  Method& add(std::string name, Takes<Read...> params, F fn);
  template <class F>
  Method& add(std::string name, F fn) {
    return add(std::move(name), Takes<>{}, std::move(fn));
  }
  // A method answering later: `fn` takes the call, the arguments and the reply.
  template <auto... Read, class F>
  Method& addAsync(std::string name, Takes<Read...> params, F fn);
  template <class F>
  Method& addAsync(std::string name, F fn) {
    return addAsync(std::move(name), Takes<>{}, std::move(fn));
  }

  // Exactly one answer for every call: the result, or a one-line message for an unknown
  // method, arguments it does not take, a failing operation, or a change not stored.
  Result<nlohmann::json> call(CallContext& context, std::string_view method, const nlohmann::json& params) const;
  // The same for every method, the asynchronous ones included: `reply` is called once,
  // at once for a plain method and when the work is done for an asynchronous one.
  void callAsync(CallContext& context, std::string_view method, const nlohmann::json& params, Reply reply) const;

  std::vector<std::string> names(Audience caller) const;
  // The declared parameters; nothing for an unknown name.
  const std::vector<Param>* params(std::string_view method) const;

 private:
  Method& insert(std::string name, std::vector<Param> params);
  const Method* find(CallContext& context, std::string_view method, const nlohmann::json& params,
                     std::string& error) const;
  std::map<std::string, Method, std::less<>> methods_;
};

// A store's state as the answer to a change, built only for a caller who reads it.
template <class State>
nlohmann::json stateFor(const Call& call, State state) {
  return call.quiet ? nlohmann::json() : state();
}

// Methods that change one store and answer with its new state, so the face needs no second
// round trip, or with null to a quiet call: `op` is a member of the store, or takes the
// store first.
template <class Store>
class StoreMethods {
 public:
  StoreMethods(MethodTable& table, std::string prefix, Store& (App::*store)(), nlohmann::json (*state)(const Store&))
      : table_(table), prefix_(std::move(prefix)), store_(store), state_(state) {}

  template <auto... Read, class Op>
  void operator()(std::string_view name, Takes<Read...> params, Op op) const {
    table_.add(prefix_ + std::string(name), std::move(params),
               [store = store_, state = state_, op](Call& c, auto&&... values) {
                 Store& s = (c.app.*store)();
                 std::invoke(op, s, std::forward<decltype(values)>(values)...);
                 return stateFor(c, [&] { return state(s); });
               });
  }
  template <class Op>
  void operator()(std::string_view name, Op op) const {
    (*this)(name, Takes<>{}, op);
  }
  // The state alone, as `<store>.getState`.
  void getState() const {
    table_.add(prefix_ + "getState", [store = store_, state = state_](Call& c) { return state((c.app.*store)()); });
  }

 private:
  MethodTable& table_;
  std::string prefix_;
  Store& (App::*store_)();
  nlohmann::json (*state_)(const Store&);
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
void addWeatherMethods(MethodTable& table);
void addSoundsMethods(MethodTable& table);
void addClassesMethods(MethodTable& table);
void addToolkitMethods(MethodTable& table);
void addBackupMethods(MethodTable& table);

namespace detail {

template <auto Read>
using ReadType = decltype(Read(std::declval<const Arg&>()));

// Braced, so the arguments are read in order and the first bad one is the one reported.
template <auto... Read, std::size_t... I>
std::tuple<ReadType<Read>...> readAll(const std::vector<Arg>& args, std::index_sequence<I...>) {
  return {Read(args[I])...};
}

template <class F, class... V>
nlohmann::json invoke(F& fn, Call& call, std::tuple<V...>&& values) {
  return std::apply(
      [&](auto&&... v) -> nlohmann::json {
        if constexpr (std::is_invocable_v<F&, Call&, V...>) {
          if constexpr (std::is_void_v<std::invoke_result_t<F&, Call&, V...>>) {
            fn(call, std::forward<decltype(v)>(v)...);
            return nullptr;
          } else {
            return answer(fn(call, std::forward<decltype(v)>(v)...));
          }
        } else if constexpr (std::is_void_v<std::invoke_result_t<F&, V...>>) {
          fn(std::forward<decltype(v)>(v)...);
          return nullptr;
        } else {
          return answer(fn(std::forward<decltype(v)>(v)...));
        }
      },
      std::move(values));
}

}  // namespace detail

template <auto... Read, class F>
MethodTable::Method& MethodTable::add(std::string name, Takes<Read...> params, F fn) {
  Method& method = insert(std::move(name), std::move(params.params));
  method.handler = [fn = std::move(fn)](Call& call, const std::vector<Arg>& args) mutable {
    return detail::invoke(fn, call, detail::readAll<Read...>(args, std::make_index_sequence<sizeof...(Read)>{}));
  };
  return method;
}

template <auto... Read, class F>
MethodTable::Method& MethodTable::addAsync(std::string name, Takes<Read...> params, F fn) {
  Method& method = insert(std::move(name), std::move(params.params));
  method.asyncHandler = [fn = std::move(fn)](Call& call, const std::vector<Arg>& args, Reply reply) mutable {
    std::apply([&](auto&&... v) { fn(call, std::forward<decltype(v)>(v)..., std::move(reply)); },
               detail::readAll<Read...>(args, std::make_index_sequence<sizeof...(Read)>{}));
  };
  return method;
}

}  // namespace morrowly::bridge
