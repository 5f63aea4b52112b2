/*
 * Fetches HTTP bodies without blocking the caller. get() prepares a curl handle and adds it to one
 * multi handle; poll() then moves the transfers along and hands finished ones to their callbacks,
 * on the thread that calls it. Nothing advances between polls, so poll() has to be called
 * regularly.
 */
#include "engine/desktop/curl_http.h"

#include <curl/curl.h>

#include <map>

#include "engine/desktop/sdl.h"

namespace quorin::engine::desktop {
namespace {

// 64 * 2^20, which is 67,108,864 bytes.
constexpr std::size_t largest_body = 64 << 20;

// Members are destroyed from the last to the first, so the handle goes before the header list it
// points to.
struct Transfer {
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy;
  HttpResponse response;
  Http::Done done;
};

std::size_t append_to_body(char* bytes, std::size_t, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // Taking fewer bytes than curl offers makes it end the transfer with an error, which poll()
  // reports as status 0.
  if (body.size() + count > largest_body) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

struct CurlHttp::Transfers {
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::map<CURL*, Transfer> running;

  // Handles must leave the multi handle before either is cleaned up; this body runs before both
  // members are destroyed.
  ~Transfers() {
    for (const auto& entry : running) curl_multi_remove_handle(multi.get(), entry.first);
  }
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const HttpRequest& request, Done done) {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  CURL* easy = curl_easy_init();
  if (!easy) throw std::runtime_error("cannot start an HTTP request");
  // Map nodes do not move, so the body's address given to curl below stays good while other
  // requests come and go.
  Transfer& transfer = transfers_->running[easy];
  transfer.easy.reset(easy);
  transfer.done = std::move(done);
  for (const std::string& header : request.headers) {
    // Appending returns the head of the list, so ownership is let go for the call and taken back
    // from its result.
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), header.c_str()));
  }

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_to_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  curl_multi_add_handle(transfers_->multi.get(), easy);
}

void CurlHttp::poll() {
  if (!transfers_ || transfers_->running.empty()) return;
  CURLM* multi = transfers_->multi.get();
  int count = 0;
  curl_multi_perform(multi, &count);

  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    CURL* easy = message->easy_handle;
    long status = 0;
    // The result is read before the handle is removed, because removal invalidates the message. A
    // failed transfer keeps status 0, even if part of its body came.
    if (message->data.result == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);

    // Taken out of the map before the callback runs, so that the callback may call get() again.
    Transfer transfer = std::move(transfers_->running.extract(easy).mapped());
    transfer.response.status = static_cast<int>(status);
    transfer.done(transfer.response);
  }
}

}  // namespace quorin::engine::desktop
