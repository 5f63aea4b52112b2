// Everything that differs from one platform to the next. A port implements these and feeds a Runtime its
// events.
#pragma once

namespace quorin::engine {

class Audio;
class Clock;
class Device;
class Http;
class Network;
class Push;
class Renderer;
class Secrets;
class Store;
struct Files;

struct Host {
  Clock& clock;
  Renderer& renderer;
  Audio& audio;
  Network& network;
  Http& http;
  const Files& files;
  Secrets& secrets;
  Store& store;
  Push& push;
  Device& device;
};

}  // namespace quorin::engine
