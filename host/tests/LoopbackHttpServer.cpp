#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Binds a socket to a free port of 127.0.0.1; stores the port. -1 on failure.
int BindLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname then tells which one it was.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

int SendAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    // Without MSG_NOSIGNAL, sending to a client that has hung up would raise SIGPIPE and end the
    // whole test program. A send may take only part of the bytes, hence the loop.
    const ssize_t n = send(fd, bytes, size, MSG_NOSIGNAL);
    if (n <= 0) return 0;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return 1;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

CLoopbackHttpServer::CLoopbackHttpServer() {
  listener_ = BindLoopback(&port_);
  if (listener_ < 0) return;
  if (listen(listener_, 8) != 0) {
    close(listener_);
    listener_ = -1;
    return;
  }
  // Started last, so that Run finds a socket that is already listening. After a failure above
  // there is no thread, and the destructor's joinable check allows for that.
  thread_ = std::thread(&CLoopbackHttpServer::Run, this);
}

CLoopbackHttpServer::~CLoopbackHttpServer() {
  stop_ = 1;
  // Joining comes before closing, as Run still uses the listener. An answer in progress is
  // finished first.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::string CLoopbackHttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void CLoopbackHttpServer::Serve(const std::string& path, const LoopbackAnswer& answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = answer;
}

std::vector<std::string> CLoopbackHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void CLoopbackHttpServer::Run() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The wait ends after 20 ms even without a client, so that the loop sees stop_ soon.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void CLoopbackHttpServer::Answer(int connection) {
  std::string head;
  char buffer[4096];
  // The head may arrive in pieces, so reading goes on until its closing blank line or 64 KiB. A
  // client silent for 2 seconds is dropped without an answer.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 2000) <= 0) return;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<size_t>(n));
  }
  head = head.substr(0, head.find("\r\n\r\n"));
  // "GET /path HTTP/1.1"
  const size_t first = head.find(' ');
  const size_t second = first == std::string::npos ? std::string::npos : head.find(' ', first + 1);
  // In "GET /x HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4. With
  // fewer than two spaces the path is empty.
  const std::string path = second == std::string::npos ? "" : head.substr(first + 1, second - first - 1);
  LoopbackAnswer answer;
  {
    // The answer is copied under the lock and sent without it, so a slow one does not block Serve
    // or Requests. The request is stored before the reply goes out, so a client that has its
    // answer finds it in the list.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(head);
    auto found = answers_.find(path);
    if (found != answers_.end()) {
      answer = found->second;
    } else {
      answer.status = 404;
      answer.body = "not here";
    }
  }
  std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
  if (answer.sendLength) {
    // An announced length of 0 or more replaces the true one, even if the body does not match it.
    const long long length = answer.announcedLength >= 0 ? answer.announcedLength
                                                          : static_cast<long long>(answer.body.size());
    reply += "Content-Length: " + std::to_string(length) + "\r\n";
  }
  if (!answer.location.empty()) reply += "Location: " + answer.location + "\r\n";
  reply += "\r\n";
  if (!SendAll(connection, reply.data(), reply.size())) return;
  // Only the body is cut; the Content-Length above still speaks of the whole, so the client can
  // tell that bytes are missing.
  const size_t bodyBytes = std::min(answer.body.size(), answer.cutAfter);
  if (!SendAll(connection, answer.body.data(), bodyBytes)) return;
  if (answer.holdMilliseconds > 0) {
    pollfd waiting{connection, POLLIN, 0};
    // Keeps the connection open without sending. The wait ends early when the client closes its
    // side, so a stopped download does not hold up the server for the full time.
    poll(&waiting, 1, answer.holdMilliseconds);
  }
}

int UnusedLoopbackPort() {
  int port = 0;
  const int fd = BindLoopback(&port);
  if (fd < 0) return 9;  // the discard port: nothing listens there on a test machine
  close(fd);  // bound but never listened on, so connecting is refused; the port is now free
  return port;
}
