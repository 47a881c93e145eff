/*
 * Decides whether the sign-in or sign-up form may be submitted, and picks the button, switch and
 * heading texts from the mode, the busy state and the place where the form is shown.
 */
#include "core/sync/account_form.h"

namespace morrowly::sync {
namespace {

// The shape a browser's e-mail input accepts: something@something, no blanks.
bool looksLikeEmail(const std::string& email) {
  const auto at = email.find('@');
  // Rejects "@x", "x@" and "a@b@c"; no dot is required after the @.
  if (at == std::string::npos || at == 0 || at + 1 >= email.size()) return false;
  if (email.find('@', at + 1) != std::string::npos) return false;
  for (const char c : email)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
  return true;
}

// Counts characters, not bytes, as the form's own length check does.
std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two-byte "é" counts
  // once.
  for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

bool canSubmit(const std::string& email, const std::string& password) {
  return looksLikeEmail(email) && characterCount(password) >= kMinPasswordLength;
}

std::string submitLabel(FormMode mode, bool busy, FormPlace place) {
  // On the sign-in page a busy button shows only an ellipsis.
  if (busy) return place == FormPlace::SignInPage ? "\u2026" : "Please wait\u2026";
  return mode == FormMode::SignUp ? "Create account" : "Sign in";
}

std::string switchModeLabel(FormMode mode, FormPlace place) {
  if (mode == FormMode::SignIn) return "Need an account? Sign up";
  return place == FormPlace::SignInPage ? "Have an account? Sign in" : "Already have an account? Sign in";
}

std::string heading(FormMode mode) { return mode == FormMode::SignUp ? "Sign up" : "Sign in"; }

}  // namespace morrowly::sync
