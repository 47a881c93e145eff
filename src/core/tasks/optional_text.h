/*
 * Holds an optional string behind a single unique_ptr and offers the std::optional<std::string>
 * operations that callers use, plus comparisons and JSON output. An unset value is a null pointer.
 * A copy allocates its own string, while a move hands the pointer over and leaves the source
 * unset.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace morrowly::tasks {

// An optional text the size of one pointer, used like std::optional<std::string>. A task has
// ten of them and most are unset; at 40 bytes each they made up half of every task, and a
// large calendar import spent most of its time first touching that memory.
class OptionalText {
 public:
  OptionalText() = default;
  OptionalText(std::nullopt_t) {}
  OptionalText(std::string text) : text_(std::make_unique<std::string>(std::move(text))) {}
  OptionalText(const char* text) : OptionalText(std::string(text)) {}
  OptionalText(std::optional<std::string> text) {
    if (text) text_ = std::make_unique<std::string>(std::move(*text));
  }
  // A deep copy, so that two tasks never share one string.
  OptionalText(const OptionalText& other) : text_(other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr) {}
  // Like the unique_ptr it holds, a moved-from value is left unset.
  OptionalText(OptionalText&&) noexcept = default;
  OptionalText& operator=(const OptionalText& other) {
    if (this != &other) text_ = other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr;
    return *this;
  }
  OptionalText& operator=(OptionalText&&) noexcept = default;

  bool has_value() const { return text_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  // Dereferencing requires has_value(); unlike value(), it makes no check.
  const std::string& operator*() const { return *text_; }
  std::string& operator*() { return *text_; }
  const std::string* operator->() const { return text_.get(); }
  std::string* operator->() { return text_.get(); }
  const std::string& value() const {
    if (!text_) throw std::bad_optional_access();
    return *text_;
  }
  // Returns a copy, either of the text or of the fallback.
  std::string value_or(std::string_view fallback) const { return text_ ? *text_ : std::string(fallback); }
  void reset() { text_.reset(); }
  std::string& emplace(std::string text) {
    text_ = std::make_unique<std::string>(std::move(text));
    return *text_;
  }
  explicit operator std::optional<std::string>() const { return text_ ? std::optional(*text_) : std::nullopt; }

  friend bool operator==(const OptionalText& a, const OptionalText& b) {
    // Two unset values are equal, and a set value never equals an unset one, because then only the
    // pointers are compared, one of them null.
    return a.text_ && b.text_ ? *a.text_ == *b.text_ : a.text_ == b.text_;
  }
  friend bool operator==(const OptionalText& a, std::nullopt_t) { return !a.text_; }
  friend bool operator==(const OptionalText& a, const std::optional<std::string>& b) {
    return a.text_ && b ? *a.text_ == *b : a.has_value() == b.has_value();
  }
  // An unset value equals no string, not even an empty one.
  friend bool operator==(const OptionalText& a, const std::string& b) { return a.text_ && *a.text_ == b; }
  friend bool operator==(const OptionalText& a, const char* b) { return a.text_ && *a.text_ == b; }

 private:
  std::unique_ptr<std::string> text_;
};

inline void to_json(nlohmann::json& out, const OptionalText& text) {
  // An unset value is written as JSON null.
  out = text ? nlohmann::json(*text) : nlohmann::json();
}

}  // namespace morrowly::tasks
