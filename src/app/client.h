// The whole client: start-up, the return to the start screen, the back key, suspend and resume.
#pragma once

#include "app/services.h"
#include "engine/host/events.h"

namespace quorin::app {

struct Session;

class Client {
 public:
  Client(engine::Runtime& runtime, core::Config config);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  Services& services() { return services_; }
  Session& session() { return *session_; }

  // The reset. It is carried out as soon as the listener or the frame that asked for it is over.
  void get_new_main_stage() { reset_due_ = true; }

  void server_error();
  void reconect_client();

 private:
  void listen_to_platform();
  void begin_session();
  void end_session();
  void reset();
  void after_logo();
  void receive_error(std::string_view reason);
  void connection_lost(std::string_view reason);
  void on_back_key(engine::BackKeyEvent key);
  void ask_to_quit();
  void on_life_event(engine::LifeEvent event);
  void quit() const;

  engine::Runtime& runtime_;
  Services services_;
  std::unique_ptr<Session> session_;
  Scope scope_;
  bool all_success_ = false;  // Start-up has got as far as the start screen.
  bool reset_due_ = false;
  bool opened_elsewhere_ = false;
};

}  // namespace quorin::app
