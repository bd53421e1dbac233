/*
 * Downloads from a small server on this machine and checks the stored file, the reported progress
 * and the request that was sent. The fixture holds the scratch folder and the server; a test first
 * registers answers under paths, then builds a request with Request and runs it. The failure cases
 * check that each gives a reason and leaves no file. A separate test lists which addresses count
 * as web addresses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostHttp.h"
#include "HostTestSupport.h"
#include "LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;

class HostHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    ASSERT_TRUE(server_.ok());
  }

  // Every request of a test has the same target path, so a file left by one case would show up in
  // the next. The default limit is 1 MiB, above the 200000 bytes of the largest body served here.
  HostDownloadRequest Request(const std::string& address, int64_t maxBytes = 1 << 20) const {
    HostDownloadRequest request;
    request.address = address;
    request.path = folder_.Path("download.part");
    request.maxBytes = maxBytes;
    request.connectTimeoutSeconds = 5;
    request.stallSeconds = 5;
    return request;
  }

  CScratchFolder folder_{"http"};
  CLoopbackHttpServer server_;
};

struct Progress {
  int64_t received = 0, total = 0;
  int calls = 0;
  int stopAt = -1;  // stop once this many bytes have come
};

// Keeps the latest numbers and returns 0 to stop. With stopAt 1, a call with 0 bytes received goes
// on and one with 100 stops; with -1 it never stops.
int Record(void* context, int64_t received, int64_t total) {
  Progress* progress = static_cast<Progress*>(context);
  progress->received = received;
  progress->total = total;
  ++progress->calls;
  return progress->stopAt < 0 || received < progress->stopAt;
}

TEST_F(HostHttpTest, DownloadsTheBodyFreshFromTheServerWithItsLength) {
  std::string body(200000, '\0');
  // The i / 251 part keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256 is
  // 1. A block stored in the wrong place would therefore show.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 251);
  LoopbackAnswer answer;
  answer.body = body;
  server_.Serve("/highscores/list.gz", answer);

  Progress progress;
  HostDownloadRequest request = Request(server_.Address("/highscores/list.gz"));
  request.progress.step = Record;
  request.progress.context = &progress;
  HostDownloadResult result;
  ASSERT_EQ(HostDownloadFile(request, &result), 1) << result.error;
  EXPECT_EQ(result.httpStatus, 200);
  EXPECT_EQ(result.bytes, static_cast<int64_t>(body.size()));
  EXPECT_EQ(ReadText(request.path), body);
  EXPECT_EQ(progress.total, static_cast<int64_t>(body.size()));
  EXPECT_EQ(progress.received, static_cast<int64_t>(body.size()));

  // The request asks every cache on the way to let the server answer.
  ASSERT_EQ(server_.Requests().size(), 1u);
  const std::string head = server_.Requests()[0];
  EXPECT_NE(head.find("GET /highscores/list.gz HTTP/1.1"), std::string::npos) << head;
  EXPECT_NE(head.find("Cache-Control: no-cache"), std::string::npos) << head;
  EXPECT_NE(head.find("Pragma: no-cache"), std::string::npos) << head;
}

TEST_F(HostHttpTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
  LoopbackAnswer broken;
  broken.body = std::string(1000, 'x');
  // The connection closes after 400 of the 1000 bytes.
  broken.cutAfter = 400;
  server_.Serve("/broken", broken);
  LoopbackAnswer unannounced;
  unannounced.body = std::string(5000, 'y');
  // Without a Content-Length the limit of 1000 can only be noticed while the body is coming in.
  unannounced.sendLength = 0;
  server_.Serve("/long", unannounced);
  LoopbackAnswer announced;
  announced.body = "short";
  // Here the announced length, 1 GiB, breaks the limit although the body has only 5 bytes.
  announced.announcedLength = 1 << 30;
  server_.Serve("/huge", announced);
  LoopbackAnswer toFile;
  toFile.status = 302;
  // A redirect must not turn a web download into reading a local file.
  toFile.location = "file:///etc/passwd";
  server_.Serve("/redirect", toFile);
  LoopbackAnswer slow;
  slow.body = std::string(4000, 'z');
  slow.cutAfter = 100;
  // After 100 of 4000 bytes the server falls silent for up to 20 seconds, so the download cannot
  // complete before the callback has had its chance to stop it.
  slow.holdMilliseconds = 20000;
  server_.Serve("/stopped", slow);
  const std::string down = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x";

  struct Case {
    const char* name;
    std::string address;
    int64_t maxBytes;
    const char* reason;  // a part of the reason
  } cases[] = {
      {"not found", server_.Address("/missing"), 1 << 20, "404"},
      {"cut short", server_.Address("/broken"), 1 << 20, ""},
      {"nothing listening", down, 1 << 20, ""},
      {"longer than allowed", server_.Address("/long"), 1000, "larger than 1000 bytes"},
      {"announced too long", server_.Address("/huge"), 1000, "larger than 1000 bytes"},
      {"redirected to a file", server_.Address("/redirect"), 1 << 20, ""},
      {"a file address", "file:///etc/passwd", 1 << 20, "not an http"},
      {"another scheme", "ftp://127.0.0.1/x", 1 << 20, "not an http"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostDownloadRequest request = Request(c.address, c.maxBytes);
    HostDownloadResult result;
    EXPECT_EQ(HostDownloadFile(request, &result), 0);
    EXPECT_EQ(result.ok, 0);
    EXPECT_FALSE(result.error.empty());
    // Searching for "" succeeds at position 0, so the cases without a fixed wording rest on the
    // check above that there is some reason.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(request.path));
  }

  // The caller stops it from its progress callback.
  Progress progress;
  // The first call that reports any byte at all stops the download.
  progress.stopAt = 1;
  HostDownloadRequest request = Request(server_.Address("/stopped"));
  request.progress.step = Record;
  request.progress.context = &progress;
  HostDownloadResult result;
  EXPECT_EQ(HostDownloadFile(request, &result), 0);
  EXPECT_EQ(result.stopped, 1);
  EXPECT_FALSE(fs::exists(request.path));
}

TEST(HostWebAddress, TakesOnlyPlainHttpAndHttpsAddresses) {
  struct Case {
    const char* address;
    int taken;
  } cases[] = {
      {"http://varnholt.invalid/highscores/mainhs.hs.gz", 1},
      {"HTTPS://www.varnholt.invalid/page.php?file_path=%2Fa%20b&ul_t=5", 1},
      {"http://127.0.0.1:8080/x", 1},
      {"file:///etc/passwd", 0},
      {"javascript:alert(1)", 0},
      {"ftp://host/x", 0},
      {"http://", 0},
      {"http:///etc/passwd", 0},
      {"http://host/a b", 0},
      {"http://host/a\tb", 0},
      {"http://host/\xc3\xa9", 0},
      {"", 0},
      {"/usr/bin/varnholt", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HostIsWebAddress(c.address), c.taken) << c.address;
  EXPECT_EQ(HostIsWebAddress(nullptr), 0);
}

}  // namespace
