// The Http on libcurl's multi interface, which is started by the first request.
#pragma once

#include "engine/host/network.h"

namespace quorin::engine::desktop {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void get(const HttpRequest& request, Done done) override;
  void poll() override;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace quorin::engine::desktop
