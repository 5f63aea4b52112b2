// The settings of the build. Each can be given on the command line, as --set KEY=VALUE, by its name here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::core {

struct Config {
  // The game server
  std::string host;
  int port_listten = 21089;

  // Build flags; their keys begin with an underscore.
  bool DEBUG = false;
  bool AUDIO = true;
  bool LOAD = false;
  std::string CLIENT_VERSION = "1.2.5";

  // The debug build's accounts
  std::string debug_login;
  std::string debug_pass;
  std::string debug_mailbox;
  std::string debug_word;
  std::string debug_recovery_mail;
  std::string debug_recovery_code;
  std::string debug_new_pass;

  // Services beside the game server
  std::string app_store_url;
  std::string google_play_url;
  std::string image_host;
  std::string push_host;
  std::string push_sender;
  std::string probe_url;

  // The plain file in which early versions kept the credentials.
  std::string legacy_credentials_file = "auto_config.txt";

  // The defaults above, with the QUORIN_SETTINGS that the build was configured with.
  static Config of_build();
  static std::vector<std::string_view> keys();

  // Takes "KEY=VALUE". Throws for an unknown key or a value of the wrong kind.
  void set(std::string_view assignment);
};

}  // namespace quorin::core
