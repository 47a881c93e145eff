#include "bridge/method_table.h"

namespace morrowly::bridge {

void MethodTable::add(std::string name, Handler handler, Audience audience) {
  entries_[std::move(name)] = Entry{std::move(handler), audience};
}

Result<nlohmann::json> MethodTable::call(CallContext& context, std::string_view method,
                                         const nlohmann::json& params) const {
  const auto it = entries_.find(method);
  if (it == entries_.end() ||
      (it->second.audience == Audience::CommandLineOnly && context.caller != Audience::CommandLineOnly)) {
    return Error{"Unknown method: " + std::string(method)};
  }
  if (!params.is_array()) return Error{"Bad params for " + std::string(method) + ": params must be a JSON array"};
  try {
    return it->second.handler(context, Params(params));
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
    addComposerMethods(t);
    addSettingsMethods(t);
    addStorageMethods(t);
    addDatesMethods(t);
    addIcsMethods(t);
    addBlocksMethods(t);
    addCategoriesMethods(t);
    addPomodoroMethods(t);
    addTasksMethods(t);
    addTaskFocusMethods(t);
    return t;
  }();
  return table;
}

}  // namespace morrowly::bridge
