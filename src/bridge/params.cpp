/*
 * Gives checked access to a call's JSON arguments by position. required reports a position that is
 * missing, and each typed accessor then checks the JSON kind. A failure throws BadParams with the
 * one-based position, the argument's name and what was expected.
 */
#include "bridge/params.h"

namespace morrowly::bridge {

namespace {
// Lives for the whole program, so any can return a reference to it for a missing position.
const nlohmann::json kNull;
}

const nlohmann::json& Params::any(std::size_t index) const { return index < args_.size() ? args_[index] : kNull; }

void Params::fail(std::size_t index, std::string_view what, std::string_view expected) const {
  // The index is shown from one: index 0 named "title" reads "argument 1 (title) must be a
  // string".
  throw BadParams("argument " + std::to_string(index + 1) + " (" + std::string(what) + ") must be " +
                  std::string(expected));
}

const nlohmann::json& Params::required(std::size_t index, std::string_view what) const {
  // A position past the end fails with "must be given"; a null in range still passes here.
  if (index >= args_.size()) fail(index, what, "given");
  return args_[index];
}

std::string Params::string(std::size_t index, std::string_view what) const {
  const auto& v = required(index, what);
  if (!v.is_string()) fail(index, what, "a string");
  return v.get<std::string>();
}

double Params::number(std::size_t index, std::string_view what) const {
  const auto& v = required(index, what);
  if (!v.is_number()) fail(index, what, "a number");
  // Any JSON number is accepted, integer or not, and is read as a double.
  return v.get<double>();
}

bool Params::boolean(std::size_t index, std::string_view what) const {
  const auto& v = required(index, what);
  if (!v.is_boolean()) fail(index, what, "true or false");
  return v.get<bool>();
}

const nlohmann::json& Params::object(std::size_t index, std::string_view what) const {
  const auto& v = required(index, what);
  if (!v.is_object()) fail(index, what, "an object");
  return v;
}

const nlohmann::json& Params::array(std::size_t index, std::string_view what) const {
  const auto& v = required(index, what);
  if (!v.is_array()) fail(index, what, "an array");
  return v;
}

}  // namespace morrowly::bridge
