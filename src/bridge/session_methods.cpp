/*
 * Registers the session.* bridge methods, which sign in, sign up and sign out through the
 * accounts' SessionStore and describe the account form. Each store method goes through session(),
 * so in a run without accounts every one of them fails with the same message instead of touching a
 * null pointer. Sign-up and sign-in share one template that calls the chosen SessionStore member
 * and answers from its callback. formView works only on the JSON it is given and reads no app
 * state.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/sync/account_form.h"
#include "core/sync/accounts.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Throws rather than returning when accounts() is null, so callers can use the reference without
// checking it.
sync::SessionStore& session(Call& c) {
  if (!c.app.accounts()) throw std::runtime_error("accounts are not available in this run");
  return c.app.accounts()->session();
}

// Both answer {error}: the service's message text, or null on success.
template <auto Operation>
void authenticate(Call& c, const std::string& email, const std::string& password, Reply reply) {
  (session(c).*Operation)(email, password, [reply](std::optional<std::string> error) {
    reply(json{{"error", answer(error)}});
  });
}

// The account form's texts and whether it may be sent, for the form's current state.
json formView(const json& form) {
  // The match is exact: any mode other than "signUp", including a missing mode, counts as sign-in.
  // Likewise, any place other than "signInPage" counts as the profile page.
  const auto mode = form.value("mode", "signIn") == "signUp" ? sync::FormMode::SignUp : sync::FormMode::SignIn;
  const auto place = form.value("place", "profile") == "signInPage" ? sync::FormPlace::SignInPage
                                                                    : sync::FormPlace::ProfilePage;
  // Busy changes the submit label and also blocks sending, whatever the email and password hold.
  const bool busy = form.value("busy", false);
  return {{"heading", sync::heading(mode)},
          {"submitLabel", sync::submitLabel(mode, busy, place)},
          {"switchModeLabel", sync::switchModeLabel(mode, place)},
          {"canSubmit", !busy && sync::canSubmit(form.value("email", ""), form.value("password", ""))},
          {"minPasswordLength", sync::kMinPasswordLength},
          {"signUpNotice", sync::kSignUpNotice}};
}

}  // namespace

void addSessionMethods(MethodTable& t) {
  t.add("session.getState", [](Call& c) { return session(c).state(); });
  t.addAsync("session.signUp", takes(in::text("e-mail"), in::text("password")),
             authenticate<&sync::SessionStore::signUp>);
  t.addAsync("session.signIn", takes(in::text("e-mail"), in::text("password")),
             authenticate<&sync::SessionStore::signIn>);
  t.addAsync("session.signOut", [](Call& c, Reply reply) {
    auto& s = session(c);
    // The reply reads the state through the captured reference when sign-out finishes, not when
    // the call began.
    s.signOut([&s, reply] { reply(s.state()); });
  });
  t.add("session.formView", takes(in::object("form state")), formView);
}

}  // namespace morrowly::bridge
