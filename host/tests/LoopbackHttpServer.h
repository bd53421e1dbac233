// A small HTTP server for the tests that download: it listens on the loopback address at a free
// port, on a thread of its own, and answers each request from a table of paths, one connection at
// a time. An answer can be cut short or announce a length it does not send, to stand for a broken
// transfer.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoopbackAnswer {
  int status = 200;
  std::string body;
  int sendLength = 1;             // send a Content-Length header
  long long announcedLength = -1;  // the length to announce; -1: the body's own
  size_t cutAfter = std::string::npos;  // close the connection after this many body bytes
  int holdMilliseconds = 0;       // then keep it open this long (a stalled transfer), unless the
                                  // client goes first
  std::string location;           // a Location header (for a redirect)
};

class CLoopbackHttpServer {
 public:
  CLoopbackHttpServer();
  ~CLoopbackHttpServer();
  CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
  CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

  int ok() const { return listener_ >= 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Address(const std::string& path) const;
  // Answers requests for `path` so from now on; paths without an answer get a 404.
  void Serve(const std::string& path, const LoopbackAnswer& answer);
  // The head (request line and headers) of every request received so far.
  std::vector<std::string> Requests() const;

 private:
  void Run();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> stop_{0};
  mutable std::mutex mutex_;
  std::map<std::string, LoopbackAnswer> answers_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A port on the loopback address where nothing listens (a server that is down).
int UnusedLoopbackPort();
