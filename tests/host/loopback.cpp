/*
 * Plays the far side of a TCP connection for a test, with plain blocking sockets. The constructor
 * listens on a free port, `accept` takes a connection, and `receive`, `send` and `hang_up` then
 * act on that one until another replaces it.
 */
#include "host/loopback.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace quorin::test {
namespace {

bool readable(int socket, int wait) {
  pollfd watched{socket, POLLIN, 0};
  // A closed or failed connection counts as readable too; `receive` then gets no bytes and returns
  // an empty string.
  return poll(&watched, 1, wait) > 0;
}

}  // namespace

Loopback::Loopback() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one, and getsockname writes it back into
  // `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, any, size) || listen(listener_, 32) || getsockname(listener_, any, &size)) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
}

Loopback::~Loopback() {
  hang_up();
  close(listener_);
}

bool Loopback::accept(int wait) {
  if (!readable(listener_, wait)) return false;
  // Only now that another connection waits: a timeout leaves the present one open.
  hang_up();
  connection_ = ::accept(listener_, nullptr, nullptr);
  const int on = 1;
  return setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

std::string Loopback::receive() const {
  if (!readable(connection_, 5000)) throw std::runtime_error("nothing arrived");
  std::string bytes(1 << 17, '\0');
  const auto count = recv(connection_, bytes.data(), bytes.size(), 0);
  return bytes.substr(0, count > 0 ? count : 0);
}

void Loopback::send(std::string_view bytes) const {
  ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // SIOCOUTQ tells how many bytes are still unacknowledged. After about five seconds of waiting
  // the call returns all the same.
  int unacknowledged = 0;
  for (int tries = 0;
       tries < 5000 && ioctl(connection_, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0; ++tries)
    usleep(1000);
}

void Loopback::hang_up(bool abruptly) {
  if (connection_ < 0) return;
  // Lingering for zero seconds makes close send a reset; with lingering off it closes in the
  // orderly way.
  const linger at_once{abruptly, 0};
  setsockopt(connection_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
  close(std::exchange(connection_, -1));
}

}  // namespace quorin::test
