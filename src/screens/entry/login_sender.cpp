#include "screens/entry/login_sender.h"

#include <utility>

#include "core/credentials.h"
#include "core/identity.h"
#include "core/lib.h"
#include "protocol/escape.h"

namespace quorin::entry {

void LoginSender::f_login() try {
  if (MAIN_MENU_FLAG_) return;
  MAIN_MENU_FLAG_ = true;
  kit_.sounds.play(kit_.sounds.button_click);
  // Until the storage has answered, nobody knows whether this is a guest; a pair that it would not give up
  // is asked for once more.
  if (credentials_.unreadable()) credentials_.load_auto_config();
  if (!credentials_.settled()) kit_.activity.progress_bar(true);
  credentials_.when_settled(kit_.session, [this] { play_with_stored_pair(); });
} catch (...) {
  errors_.report("f_login");
}

void LoginSender::play_with_stored_pair() try {
  if (kit_.config.DEBUG) return auth("", "");
  if (credentials_.complete()) return auth(credentials_.auto_login(), credentials_.auto_pass());
  // A new guest now would leave the old one's account behind for good: he is asked, for a keyring may never
  // give it up again.
  if (credentials_.unreadable()) {
    kit_.activity.progress_bar(false);
    kit_.popups.pop_up_menu({kit_.languages("popup", "attention"),
                             kit_.languages("popup", "credentials_unreadable"),
                             {{ui::Answer::yes,
                               [this] {
                                 credentials_.leave_unreadable();
                                 auth("", "");
                               }},
                              {ui::Answer::no, [this] { refused(); }}}});
    return;
  }
  auth("", "");
} catch (...) {
  errors_.report("f_login");
  refused();
}

void LoginSender::auth(const std::string& login, const std::string& password) try {
  abandon_attempt();
  const auto failed = [this] {
    kit_.activity.progress_bar(false);  // Or it would keep the notice from being answered.
    kit_.popups.notice("connection_error", "connection_faild_all", [this] { refused(); });
  };
  if (!link_.open(kit_.session, protocol::reply::AuthUser::reply, failed)) return;

  kit_.activity.progress_bar(true);
  if (!login.empty() || !password.empty()) return send_login(login, password);
  account_data.registration = false;
  send_account_data();
} catch (...) {
  errors_.report("auth");
  refused();
}

void LoginSender::log_in_as_typed(const std::string& login, const std::string& password) {
  abandon_attempt();
  if (!connect(protocol::reply::AuthUser::reply)) return;
  typed_ = Pair{login, password};
  send_login(login, password);
}

void LoginSender::register_account() {
  abandon_attempt();
  if (!connect(protocol::reply::RegistrationResponse::reply)) return;
  account_data.registration = true;
  account_data.token = identity_.dev_token;
  send_account_data();
}

bool LoginSender::connect(std::string_view answer, bool continues) {
  const auto failed = [this] {
    refused();
    kit_.activity.progress_bar(false);
    kit_.popups.pop_up_menu({kit_.languages("popup", "error"),
                             "Can't connect to the server!",
                             {{ui::Answer::ok, [this] { link_.ip.reset(); }}}});
  };
  kit_.activity.progress_bar(true);
  return continues ? link_.keep_open(kit_.session, answer, failed) : link_.open(kit_.session, answer, failed);
}

void LoginSender::accepted() {
  if (typed_) credentials_.store(typed_->login, typed_->password);
  typed_.reset();
  unanswered_ = false;
  // A guest's conversion sends what is left: `registration` and `token`, as this screen set them.
  account_data.login.clear();
  account_data.nick.clear();
  account_data.pwd.clear();
}

void LoginSender::refused() {
  typed_.reset();
  unanswered_ = false;
  MAIN_MENU_FLAG_ = false;
}

void LoginSender::failed() {
  abandon_attempt();
  refused();
  kit_.activity.progress_bar(false);
}

// Replies do not say what they answer: a late one to an earlier login would pass for the next one's, and have
// a pair stored that the server never accepted.
void LoginSender::abandon_attempt() {
  typed_.reset();
  if (std::exchange(unanswered_, false)) link_.close();
}

// The keys that both forms have.
template <class Message>
Message LoginSender::describe_client() const {
  Message message;
  message.online_time = kit_.wall_clock();
  message.device = identity_.DEVICE;
  message.uid = identity_.dev_uid;
  message.arch = identity_.archID;
  message.resolution = core::number_text(kit_.metrics.W) + "x" + core::number_text(kit_.metrics.H);
  message.locale = kit_.languages.LANG();
  message.ver = kit_.config.CLIENT_VERSION;
  return message;
}

void LoginSender::send_login(const std::string& login, const std::string& password) {
  auto message = describe_client<protocol::Login>();
  message.login_data = {protocol::escape(login), protocol::escape(password), identity_.dev_token};
  link_.send_request_to_server(message);
  unanswered_ = true;
}

void LoginSender::send_account_data() {
  auto message = describe_client<protocol::NewAccount>();
  message.token = identity_.dev_token;
  message.model = identity_.dev_model;
  message.platform = identity_.dev_platform;
  message.data = account_data;
  link_.send_request_to_server(message);
  unanswered_ = true;
}

}  // namespace quorin::entry
