#include "bridge/method_table.h"

namespace morrowly::bridge {

void MethodTable::add(std::string name, Handler handler, Audience audience) {
  entries_[std::move(name)] = Entry{std::move(handler), {}, audience};
}

void MethodTable::addAsync(std::string name, AsyncHandler handler, Audience audience) {
  entries_[std::move(name)] = Entry{{}, std::move(handler), audience};
}

const MethodTable::Entry* MethodTable::find(CallContext& context, std::string_view method, std::string& error,
                                            const nlohmann::json& params) const {
  const auto it = entries_.find(method);
  if (it == entries_.end() ||
      (it->second.audience == Audience::CommandLineOnly && context.caller != Audience::CommandLineOnly)) {
    error = "Unknown method: " + std::string(method);
    return nullptr;
  }
  if (!params.is_array()) {
    error = "Bad params for " + std::string(method) + ": params must be a JSON array";
    return nullptr;
  }
  return &it->second;
}

void MethodTable::callAsync(CallContext& context, std::string_view method, const nlohmann::json& params,
                            Reply reply) const {
  std::string error;
  const Entry* entry = find(context, method, error, params);
  if (!entry || !entry->asyncHandler) {
    reply(entry ? call(context, method, params) : Result<nlohmann::json>(Error{error}));
    return;
  }
  try {
    entry->asyncHandler(context, Params(params), reply);
  } catch (const BadParams& e) {
    reply(Error{"Bad params for " + std::string(method) + ": " + e.what()});
  } catch (const std::exception& e) {
    reply(Error{std::string(method) + " failed: " + e.what()});
  }
}

Result<nlohmann::json> MethodTable::call(CallContext& context, std::string_view method,
                                         const nlohmann::json& params) const {
  std::string error;
  const Entry* entry = find(context, method, error, params);
  if (!entry) return Error{error};
  if (!entry->handler) return Error{std::string(method) + " answers later: call it asynchronously"};
  try {
    return entry->handler(context, Params(params));
  } catch (const BadParams& e) {
    return Error{"Bad params for " + std::string(method) + ": " + e.what()};
  } catch (const std::exception& e) {
    return Error{std::string(method) + " failed: " + e.what()};
  }
}

std::vector<std::string> MethodTable::names(Audience caller) const {
  std::vector<std::string> result;
  for (const auto& [name, entry] : entries_) {
    if (entry.audience == Audience::Everyone || caller == Audience::CommandLineOnly) result.push_back(name);
  }
  return result;
}

const MethodTable& methodTable() {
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
    return t;
  }();
  return table;
}

}  // namespace morrowly::bridge
