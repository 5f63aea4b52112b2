/*
 * Constructs the application's long-lived services, wiring them to one another and to the runtime.
 */
#include "app/services.h"

#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/runtime.h"

namespace quorin::app {

// Members are built in the order of services.h, so link and errors exist before the dispatcher
// takes them. The parameter config has been moved from, hence this->config for the credentials.
Services::Services(engine::Runtime& runtime, core::Config config)
    : runtime(runtime),
      config(std::move(config)),
      identity(runtime.host.device.info()),
      settings(runtime.host),
      metrics{runtime.stage.area().width, runtime.stage.area().height},
      languages(runtime.host.files.resources, settings),
      random(static_cast<std::uint64_t>(runtime.host.clock.wall() / 1000)),
      dispatcher(runtime.scheduler, link, errors),
      credentials(runtime.host, runtime.scheduler, this->config, errors),
      market(runtime.host.store, link, USER, errors) {}

}  // namespace quorin::app
