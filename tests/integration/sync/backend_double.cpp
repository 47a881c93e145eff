/*
 * Drives the backend double that the test fixture started. The constructor reads the double's URL
 * and key from files in the folder named by MORROWLY_DOUBLE_STATE. request sends one blocking
 * libcurl request carrying that key and an optional bearer token. control routes the double's own
 * /_double/ endpoints through request, and log reads the double's request log from the same
 * folder. uniqueEmail makes addresses that don't collide between tests.
 */
#include "backend_double.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace morrowly::integration {
namespace {

// Only the first line is kept, so a trailing newline is left out. A missing file leaves the text
// empty, which the constructor rejects.
std::string readTrimmed(const std::string& file) {
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  return text;
}

// libcurl write callback: appends each chunk to the string given through CURLOPT_WRITEDATA. It
// returns the full byte count, which tells libcurl the chunk was taken.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

BackendDouble::BackendDouble() {
  const char* state = std::getenv("MORROWLY_DOUBLE_STATE");
  if (!state) throw std::runtime_error("MORROWLY_DOUBLE_STATE is not set: run these tests through ctest");
  state_ = state;
  url_ = readTrimmed(state_ + "/url");
  key_ = readTrimmed(state_ + "/key");
  // An empty URL or key means the state files were missing or blank.
  if (url_.empty() || key_.empty()) throw std::runtime_error("the backend double is not running");
}

nlohmann::json BackendDouble::request(const std::string& method, const std::string& path, const nlohmann::json& body,
                                      const std::string& token, long* status) const {
  CURL* curl = curl_easy_init();
  std::string answer;
  // A null body sends no payload. text must outlive curl_easy_perform, because libcurl does not
  // copy CURLOPT_POSTFIELDS data.
  const std::string text = body.is_null() ? "" : body.dump();
  curl_slist* headers = curl_slist_append(nullptr, ("apikey: " + key_).c_str());
  headers = curl_slist_append(headers, "Content-Type: application/json");
  // Lets a POST that conflicts on an existing row merge into it instead of failing, which the
  // tests' upserts rely on.
  headers = curl_slist_append(headers, "Prefer: resolution=merge-duplicates");
  if (!token.empty()) headers = curl_slist_append(headers, ("Authorization: Bearer " + token).c_str());
  curl_easy_setopt(curl, CURLOPT_URL, (url_ + path).c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  // Without POSTFIELDS, the custom method is sent with no body, as for a GET.
  if (!text.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  const CURLcode rc = curl_easy_perform(curl);
  long code = 0;
  // code stays 0 when no response arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  // Freed before the possible throw, so a failed request leaks neither the list nor the handle.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) throw std::runtime_error("the backend double did not answer " + path);
  if (status) *status = code;
  // Parsing without exceptions means an empty or non-JSON answer becomes a discarded value instead
  // of throwing.
  return nlohmann::json::parse(answer, nullptr, false);
}

nlohmann::json BackendDouble::control(const std::string& path, const nlohmann::json& body) const {
  // /_double/stats is the only GET, and its body is dropped. Every other path is POSTed with the
  // given body.
  return request(path == "/_double/stats" ? "GET" : "POST", path, path == "/_double/stats" ? nlohmann::json() : body,
                 "");
}

std::string BackendDouble::log() const {
  std::ifstream in(state_ + "/double.log");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string uniqueEmail(const std::string& tag) {
  static std::atomic<int> count{0};
  // The atomic counter keeps two calls within one clock tick distinct, and the tick count
  // separates runs whose counters both start at zero.
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return tag + "-" + std::to_string(now) + "-" + std::to_string(++count) + "@example.test";
}

}  // namespace morrowly::integration
