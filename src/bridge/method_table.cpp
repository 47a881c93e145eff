/*
 * Dispatches calls through the method table. find resolves a name for the caller's audience and
 * checks the params array against the declared parameters. call or callAsync then builds a Call
 * with here taken once, turns the params into Arg values and runs the handler. Any exception
 * becomes an error reply, with its own prefix for bad params. A StoredCheck taken before the
 * handler turns an otherwise good answer into an error if a write failed during the call.
 * methodTable builds the single table once, from every feature.
 */
#include "bridge/method_table.h"

#include "bridge/stored_check.h"
#include "core/app/app.h"

namespace morrowly::bridge {
namespace {

// Positions past the end of the given values get leftOut(). For example, with three parameters and
// the values [a], arguments 2 and 3 are left out.
std::vector<Arg> argsOf(Call& call, const std::vector<Param>& params, const nlohmann::json& values) {
  std::vector<Arg> args;
  args.reserve(params.size());
  for (std::size_t i = 0; i < params.size(); ++i)
    args.push_back(Arg{i < values.size() ? values[i] : leftOut(), i, params[i], call});
  return args;
}

// A call during which a write failed made a change that lives in memory only: it is not
// answered as done.
Result<nlohmann::json> checked(const StoredCheck& check, Result<nlohmann::json> result) {
  // Errors pass through unchanged; only a successful answer is checked for an unstored change.
  if (!result.ok()) return result;
  if (auto problem = check.notStored()) return Error{std::move(*problem)};
  return result;
}

Result<nlohmann::json> failure(std::string_view method, const std::exception& e) {
  // BadParams messages get the "Bad params for" prefix; any other exception reads "<method>
  // failed: ...".
  if (dynamic_cast<const BadParams*>(&e)) return Error{"Bad params for " + std::string(method) + ": " + e.what()};
  return Error{std::string(method) + " failed: " + e.what()};
}

}  // namespace

MethodTable::Method& MethodTable::insert(std::string name, std::vector<Param> params) {
  // operator[] reuses an existing entry of the same name, so a later registration replaces an
  // earlier one. The audience is reset to Everyone and may be changed through the returned
  // reference.
  Method& method = methods_[std::move(name)];
  method = Method{std::move(params), {}, {}, Audience::Everyone};
  return method;
}

const MethodTable::Method* MethodTable::find(CallContext& context, std::string_view method,
                                             const nlohmann::json& params, std::string& error) const {
  const auto it = methods_.find(method);
  // A command-line-only method gets the same message as a missing name when the window calls it,
  // so its existence is not revealed.
  if (it == methods_.end() ||
      (it->second.audience == Audience::CommandLineOnly && context.caller != Audience::CommandLineOnly)) {
    error = "Unknown method: " + std::string(method);
    return nullptr;
  }
  if (!params.is_array()) {
    error = "Bad params for " + std::string(method) + ": params must be a JSON array";
    return nullptr;
  }
  // Argument shapes are checked against the declarations before any handler runs.
  if (auto problem = misfit(it->second.params, params)) {
    error = "Bad params for " + std::string(method) + ": " + *problem;
    return nullptr;
  }
  return &it->second;
}

void MethodTable::callAsync(CallContext& context, std::string_view method, const nlohmann::json& params,
                            Reply reply) const {
  std::string error;
  const Method* entry = find(context, method, params, error);
  if (!entry || !entry->asyncHandler) {
    // A plain method called this way answers at once through call, which looks the method up
    // again. A lookup that failed answers with its error.
    reply(entry ? call(context, method, params) : Result<nlohmann::json>(Error{error}));
    return;
  }
  Call call{context.app, context.app.services().here(), context.caller, context.window, context.quiet};
  // The check travels with the reply: the work that may fail to store ends only then.
  Reply whenDone = [check = StoredCheck(context.app.services().health), reply](Result<nlohmann::json> result) {
    reply(checked(check, std::move(result)));
  };
  try {
    entry->asyncHandler(call, argsOf(call, entry->params, params), std::move(whenDone));
  } catch (const std::exception& e) {
    reply(failure(method, e));
  }
}

Result<nlohmann::json> MethodTable::call(CallContext& context, std::string_view method,
                                         const nlohmann::json& params) const {
  std::string error;
  const Method* entry = find(context, method, params, error);
  if (!entry) return Error{error};
  // An asynchronous method has no plain handler and is refused here.
  if (!entry->handler) return Error{std::string(method) + " answers later: call it asynchronously"};
  Call call{context.app, context.app.services().here(), context.caller, context.window, context.quiet};
  // Taken before the handler, so only writes that fail during this call count against it.
  const StoredCheck check(context.app.services().health);
  try {
    return checked(check, entry->handler(call, argsOf(call, entry->params, params)));
  } catch (const std::exception& e) {
    return failure(method, e);
  }
}

std::vector<std::string> MethodTable::names(Audience caller) const {
  std::vector<std::string> result;
  for (const auto& [name, method] : methods_) {
    // Command-line callers see every method; anyone else sees only those open to Everyone.
    if (method.audience == Audience::Everyone || caller == Audience::CommandLineOnly) result.push_back(name);
  }
  return result;
}

const std::vector<Param>* MethodTable::params(std::string_view method) const {
  const auto it = methods_.find(method);
  return it == methods_.end() ? nullptr : &it->second.params;
}

const MethodTable& methodTable() {
  // Built on first use; C++ guarantees that a function-local static is initialized once.
  static const MethodTable table = [] {
    MethodTable t;
    addAppMethods(t);
    addCalendarMethods(t);
    addComposerMethods(t);
    addSettingsMethods(t);
    addStorageMethods(t);
    addDatesMethods(t);
    addIcsMethods(t);
    addBlocksMethods(t);
    addCategoriesMethods(t);
    addPomodoroMethods(t);
    addSessionMethods(t);
    addSyncMethods(t);
    addTasksMethods(t);
    addTaskFocusMethods(t);
    addTaskListMethods(t);
    addHomeMethods(t);
    addWeatherMethods(t);
    addSoundsMethods(t);
    addClassesMethods(t);
    addToolkitMethods(t);
    addBackupMethods(t);
    return t;
  }();
  return table;
}

}  // namespace morrowly::bridge
