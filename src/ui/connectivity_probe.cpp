/*
 * Sends one request to the configured address and judges the connection by whether any answer
 * came.
 */
#include "ui/connectivity_probe.h"

#include "engine/host/device.h"
#include "ui/kit.h"

namespace quorin::ui {

void check_connection(Kit& kit) {
  // The callback and the popup's actions hold kit by reference, so it must outlive both.
  kit.runtime.fetch(
      kit.session, {.url = kit.config.probe_url, .timeout = 5000},
      [&kit](const engine::HttpResponse& response) {
        engine::Device& device = kit.runtime.host.device;
        device.log(response.answered() ? "The internet answers." : "The internet does not answer.");
        if (!response.answered()) {
          kit.popups.pop_up_menu({kit.languages("popup", "no_internet_connection"),
                                  kit.languages("popup", "no_internet_try_again"),
                                  {{Answer::ok, [&kit] { check_connection(kit); }},
                                   {Answer::cancel, [&device] { device.quit(); }}}});
        }
        // Runs with or without an answer.
        kit.activity.progress_bar(false);
      });
}

}  // namespace quorin::ui
