/*
 * Builds the registration address from the device's identity, fetches it and shows the outcome in
 * an alert.
 */
#include "screens/hub/push_registration.h"

#include <fmt/core.h>

#include <cctype>

#include "core/identity.h"
#include "ui/kit.h"

namespace quorin::hub {
namespace {

// Encodes byte by byte, so a UTF-8 letter beyond ASCII becomes several escapes: "é" gives %C3%A9,
// and "A-b c" gives A%2Db+c.
std::string url_encoded(std::string_view text) {
  std::string encoded;
  // Unsigned, because a negative char must not reach isalnum() and would not format as two hex
  // digits.
  for (const unsigned char c : text) {
    if (c == '\n') encoded += "%0D%0A";
    else if (c == ' ') encoded += '+';
    else if (c < 128 && std::isalnum(c)) encoded += static_cast<char>(c);
    else encoded += fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

void push_service_register(ui::Kit& kit, const core::Identity& identity) {
  engine::Runtime& runtime = kit.runtime;
  const std::string url = fmt::format(
      "{}/adm/push/"
      "apns.php?task=register&appname=zudivad&appversion={}&deviceuid={}&devicetoken={}&devicename={}"
      "&devicemodel={}&deviceversion={}&pushbadge=enabled&pushalert=enabled&pushsound=enabled",
      kit.config.push_host, url_encoded("0.0.1"), url_encoded(identity.dev_uid), identity.dev_token,
      url_encoded(runtime.host.device.info().name), url_encoded(identity.dev_model),
      url_encoded(identity.dev_platform));

  // The answer comes later, so the callback holds only the runtime, which must outlive the
  // request.
  runtime.fetch(kit.session,
                {.url = url, .headers = {"Content-Type: application/json", "Accept-Language: en-US"}},
                [&runtime](const engine::HttpResponse& response) {
                  if (response.answered()) runtime.show_alert("RESPONSE: " + response.body, "", "OK");
                  else runtime.show_alert("Notification Registration Failed", "Error", "OK");
                });
}

}  // namespace quorin::hub
