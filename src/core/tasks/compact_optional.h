#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace morrowly::tasks {

// An optional value the size of one pointer, used like std::optional. A task has a dozen
// optional members and most are unset; held in place (40 bytes for a text, 56 for a rule)
// they made up most of every task, and a large calendar import spent most of its time first
// touching that memory.
template <class T>
class CompactOptional {
 public:
  CompactOptional() = default;
  CompactOptional(std::nullopt_t) {}
  CompactOptional(T value) : value_(std::make_unique<T>(std::move(value))) {}
  CompactOptional(const char* text) requires std::same_as<T, std::string> : CompactOptional(std::string(text)) {}
  CompactOptional(std::optional<T> value) {
    if (value) value_ = std::make_unique<T>(std::move(*value));
  }
  CompactOptional(const CompactOptional& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  CompactOptional(CompactOptional&&) noexcept = default;
  CompactOptional& operator=(const CompactOptional& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  CompactOptional& operator=(CompactOptional&&) noexcept = default;

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  const T& operator*() const { return *value_; }
  T& operator*() { return *value_; }
  const T* operator->() const { return value_.get(); }
  T* operator->() { return value_.get(); }
  template <class U>
  T value_or(U&& fallback) const {
    return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
  }
  void reset() { value_.reset(); }

  friend bool operator==(const CompactOptional& a, const CompactOptional& b) {
    return a.value_ && b.value_ ? *a.value_ == *b.value_ : a.value_ == b.value_;
  }
  friend bool operator==(const CompactOptional& a, std::nullopt_t) { return !a.value_; }
  friend bool operator==(const CompactOptional& a, const std::optional<T>& b) {
    return a.value_ && b ? *a.value_ == *b : a.has_value() == b.has_value();
  }
  friend bool operator==(const CompactOptional& a, const T& b) { return a.value_ && *a.value_ == b; }
  friend bool operator==(const CompactOptional& a, const char* b) requires std::same_as<T, std::string> {
    return a.value_ && *a.value_ == b;
  }

 private:
  std::unique_ptr<T> value_;
};

using OptionalText = CompactOptional<std::string>;

template <class T>
void to_json(nlohmann::json& out, const CompactOptional<T>& value) {
  out = value ? nlohmann::json(*value) : nlohmann::json();
}

}  // namespace morrowly::tasks
