// Registers the device with the web service that sends push notifications.
#pragma once

namespace quorin::core {
struct Identity;
}
namespace quorin::ui {
struct Kit;
}

namespace quorin::hub {

// Shows the service's answer in an alert.
void push_service_register(ui::Kit& kit, const core::Identity& identity);

}  // namespace quorin::hub
