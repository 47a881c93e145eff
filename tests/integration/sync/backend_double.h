#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/sync/backend_config.h"

namespace morrowly::integration {

// The backend double the test fixture started (tools/backend-double/start.sh): its
// address and key are read from the folder named by MORROWLY_DOUBLE_STATE.
class BackendDouble {
 public:
  // Throws when the fixture did not start one.
  BackendDouble();
  sync::BackendConfig config() const { return {url_, key_}; }

  // The control interface, answered synchronously (test set-up only).
  nlohmann::json control(const std::string& path, const nlohmann::json& body = nlohmann::json::object()) const;
  void faults(const nlohmann::json& faults) const { control("/_double/faults", faults); }
  void settings(const nlohmann::json& settings) const { control("/_double/settings", settings); }
  long requests() const { return control("/_double/stats")["stats"]["requests"].get<long>(); }
  // The double's own log of requests.
  std::string log() const;

  // A plain synchronous request to the double (a second client in tests).
  nlohmann::json request(const std::string& method, const std::string& path, const nlohmann::json& body,
                         const std::string& token, long* status = nullptr) const;

 private:
  std::string state_;
  std::string url_;
  std::string key_;
};

// A new e-mail address for each test, so tests share one double without meeting.
std::string uniqueEmail(const std::string& tag);

}  // namespace morrowly::integration
