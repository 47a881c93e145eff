#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::bridge {

// An optional answer: its value, or null when there is none.
template <class T>
nlohmann::json orNull(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Thrown inside the bridge only, and turned into an error reply by the method table.
struct BadParams : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The positional arguments of one call, with checked access by position.
class Params {
 public:
  explicit Params(const nlohmann::json& args) : args_(args) {}

  std::size_t size() const { return args_.size(); }
  bool has(std::size_t index) const { return index < args_.size() && !args_[index].is_null(); }
  // Any JSON value (missing counts as null).
  const nlohmann::json& any(std::size_t index) const;
  const nlohmann::json& required(std::size_t index, std::string_view what) const;
  std::string string(std::size_t index, std::string_view what) const;
  double number(std::size_t index, std::string_view what) const;
  bool boolean(std::size_t index, std::string_view what) const;
  const nlohmann::json& object(std::size_t index, std::string_view what) const;
  const nlohmann::json& array(std::size_t index, std::string_view what) const;

 private:
  [[noreturn]] void fail(std::size_t index, std::string_view what, std::string_view expected) const;
  const nlohmann::json& args_;
};

}  // namespace morrowly::bridge
