#include "bridge/method_table.h"
#include "core/sync/account_form.h"
#include "core/sync/accounts.h"

namespace morrowly::bridge {
namespace {

sync::Accounts& accounts(CallContext& c) {
  if (!c.app.accounts()) throw std::runtime_error("accounts are not available in this run");
  return *c.app.accounts();
}

}  // namespace

void addSessionMethods(MethodTable& table) {
  table.add("session.getState", [](CallContext& c, const Params&) { return accounts(c).session().state(); });

  // Both answer {error}: the service's message text, or null on success.
  const auto auth = [&table](std::string name, auto operation) {
    table.addAsync("session." + name, [operation](CallContext& c, const Params& p, Reply reply) {
      const std::string email = p.string(0, "e-mail");
      const std::string password = p.string(1, "password");
      operation(accounts(c).session(), email, password, [reply](std::optional<std::string> error) {
        reply(nlohmann::json{{"error", error ? nlohmann::json(*error) : nlohmann::json()}});
      });
    });
  };
  auth("signUp", [](sync::SessionStore& s, const std::string& e, const std::string& p, auto done) { s.signUp(e, p, done); });
  auth("signIn", [](sync::SessionStore& s, const std::string& e, const std::string& p, auto done) { s.signIn(e, p, done); });

  table.addAsync("session.signOut", [](CallContext& c, const Params&, Reply reply) {
    auto& session = accounts(c).session();
    session.signOut([&session, reply] { reply(session.state()); });
  });

  // The account form's texts and whether it may be sent, for the form's current state.
  table.add("session.formView", [](CallContext&, const Params& p) {
    const auto& form = p.object(0, "form state");
    const auto mode = form.value("mode", "signIn") == "signUp" ? sync::FormMode::SignUp : sync::FormMode::SignIn;
    const auto place = form.value("place", "profile") == "signInPage" ? sync::FormPlace::SignInPage : sync::FormPlace::ProfilePage;
    const bool busy = form.value("busy", false);
    return nlohmann::json{{"heading", sync::heading(mode)},
                          {"submitLabel", sync::submitLabel(mode, busy, place)},
                          {"switchModeLabel", sync::switchModeLabel(mode, place)},
                          {"canSubmit", !busy && sync::canSubmit(form.value("email", ""), form.value("password", ""))},
                          {"minPasswordLength", sync::kMinPasswordLength},
                          {"signUpNotice", sync::kSignUpNotice}};
  });
}

}  // namespace morrowly::bridge
