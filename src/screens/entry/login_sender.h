// Opens the connection and sends the login message, in its two forms.
#pragma once

#include "protocol/login.h"
#include "ui/screens/feature.h"

namespace quorin::core {
class Credentials;
struct Identity;
}  // namespace quorin::core

namespace quorin::entry {

class LoginSender : ui::Feature {
 public:
  LoginSender(const ui::Game& game, const core::Identity& identity, core::Credentials& credentials)
      : Feature(game), identity_(identity), credentials_(credentials) {}

  // Play: logs in with the stored pair, or as a guest; nothing while its last login is under way.
  void f_login();
  // Two empty texts play as a guest.
  void auth(const std::string& login, const std::string& password);
  // The pair is stored only once the server has accepted it.
  void log_in_as_typed(const std::string& login, const std::string& password);
  void register_account();

  // The connect rule of the panels, with their popup for a failure, for a request that the reply named
  // `answer` answers. A request that `continues` a recovery stays on the connection of the one before.
  bool connect(std::string_view answer, bool continues = false);

  void accepted();
  // Play works again.
  void refused();
  // The same, when the attempt came to nothing: its connection is not trusted with the next one.
  void failed();

  // What the Registration panel has collected. A guest's login carries it too.
  protocol::AccountData account_data;

 private:
  struct Pair {
    std::string login;
    std::string password;
  };

  void play_with_stored_pair();
  void abandon_attempt();
  void send_login(const std::string& login, const std::string& password);
  void send_account_data();
  template <class Message>
  Message describe_client() const;

  const core::Identity& identity_;
  core::Credentials& credentials_;
  bool MAIN_MENU_FLAG_ = false;
  bool unanswered_ = false;
  std::optional<Pair> typed_;
};

}  // namespace quorin::entry
