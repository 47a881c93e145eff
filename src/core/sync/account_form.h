#pragma once

#include <string>

namespace morrowly::sync {

// The account forms' rules and texts, shared by the profile page's form and the
// sign-in page.
enum class FormMode { SignIn, SignUp };
enum class FormPlace { ProfilePage, SignInPage };

inline constexpr std::size_t kMinPasswordLength = 6;
inline constexpr const char* kSignUpNotice = "Account created. Check your email if confirmation is required.";

// Both fields must be valid before the form can be sent: an e-mail address and a
// password of at least six characters.
bool canSubmit(const std::string& email, const std::string& password);
std::string submitLabel(FormMode mode, bool busy, FormPlace place);
std::string switchModeLabel(FormMode mode, FormPlace place);
std::string heading(FormMode mode);

}  // namespace morrowly::sync
