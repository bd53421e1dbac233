/*
 * Packs a made-up 300000-byte file, unpacks it again and compares the bytes, then feeds the
 * unpacker broken input. The fixture writes the plain file before each test, and Pack turns it
 * into gzip files in the same scratch folder for the tests to join, cut or damage. A call that
 * fails or is stopped must return 0 and leave no target file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostGzip.h"
#include "HostTestSupport.h"

namespace {

namespace fs = std::filesystem;

class HostGzipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so nothing is written without a
    // scratch folder.
    ASSERT_FALSE(folder_.path().empty());
    // Mostly zeros with scattered records, as a score image is, and over several blocks.
    CTestRandom random(7);
    plain_.assign(300000, '\0');
    // Positions may repeat and a value may be 0, so at most 4000 bytes differ from zero.
    for (int i = 0; i < 4000; ++i) plain_[random.Below(static_cast<int>(plain_.size()))] = static_cast<char>(random.Below(256));
    WriteText(Path("plain"), plain_);
  }
  std::string Path(const char* name) const { return folder_.Path(name); }
  // Needs the "plain" file from SetUp. A failed packing is reported but does not end the test, and
  // the text returned is then whatever the target holds, "" if there is none.
  std::string Pack(const char* name, int level = 9) {
    HostGzipResult result;
    EXPECT_EQ(HostGzipFile(Path("plain").c_str(), Path(name).c_str(), level, {}, &result), 1) << result.error;
    return ReadText(Path(name));
  }

  CScratchFolder folder_{"gzip"};
  std::string plain_;
};

TEST_F(HostGzipTest, PacksAGzipFileThatUnpacksToTheSameBytes) {
  const std::string packed = Pack("plain.gz");
  // A gzip member has a header of at least 10 bytes and a trailer of 8, so 18 is the least it can
  // take.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);  // the gzip header: magic, deflate
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
  EXPECT_EQ(packed[2], 8);
  EXPECT_LT(packed.size(), plain_.size() / 4);

  int64_t lastDone = 0, calls = 0;
  struct Seen {
    int64_t* done;
    int64_t* calls;
  } seen{&lastDone, &calls};
  HostProgress progress;
  progress.context = &seen;
  // The lambda captures nothing, so the counters reach it through the context pointer. Returning 1
  // lets the work go on.
  progress.step = [](void* context, int64_t done, int64_t total) {
    Seen* s = static_cast<Seen*>(context);
    EXPECT_GE(done, *s->done);
    EXPECT_LE(done, total);
    *s->done = done;
    ++*s->calls;
    return 1;
  };
  HostGzipResult result;
  ASSERT_EQ(HostGunzipFile(Path("plain.gz").c_str(), Path("back").c_str(), 300000, progress, &result), 1)
      << result.error;
  EXPECT_EQ(result.written, 300000);
  EXPECT_EQ(ReadText(Path("back")), plain_);
  // Progress counts the packed bytes read, not the 300000 written, so it ends at the size of the
  // gzip file.
  EXPECT_EQ(lastDone, static_cast<int64_t>(packed.size()));
  EXPECT_GT(calls, 0);

  // Two members one after the other unpack one after the other, as gzip writes appended files.
  WriteText(Path("twice.gz"), packed + Pack("other.gz", 1));
  // The limit covers both members together: 2 x 300000 bytes.
  ASSERT_EQ(HostGunzipFile(Path("twice.gz").c_str(), Path("both").c_str(), 600000, {}, &result), 1) << result.error;
  EXPECT_EQ(ReadText(Path("both")), plain_ + plain_);
}

TEST_F(HostGzipTest, AFileThatDoesNotUnpackWholeLeavesNoTarget) {
  const std::string packed = Pack("plain.gz");
  std::string damaged = packed;
  // Flips 40 bytes a third of the way in. The header stays whole, so the file still passes as gzip
  // and fails only in its data.
  for (size_t i = packed.size() / 3; i < packed.size() / 3 + 40; ++i) damaged[i] = static_cast<char>(~damaged[i]);
  std::string badTrailer = packed;
  // The trailer is 4 bytes of checksum and then 4 of length, so the sixth byte from the end lies
  // in the checksum.
  badTrailer[packed.size() - 6] ^= 0x55;  // the checksum no longer matches
  struct Case {
    const char* name;
    std::string bytes;
    int64_t maxBytes;
    const char* reason;
  } cases[] = {
      {"not gzip", "<html>not found</html>", 300000, "not in the gzip format"},
      {"empty", "", 300000, "not in the gzip format"},
      {"cut short", packed.substr(0, packed.size() / 2), 300000, "cut short"},
      {"damaged", damaged, 300000, "damaged"},
      {"wrong checksum", badTrailer, 300000, "damaged"},
      {"trailing bytes", packed + "garbage", 300000, "damaged"},
      {"larger than allowed", packed, 299999, "more than the expected size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(Path("case.gz"), c.bytes);
    // An older target is put there first: after a failure it must be gone too, not left looking
    // like a result.
    WriteText(Path("out"), "old");
    HostGzipResult result;
    EXPECT_EQ(HostGunzipFile(Path("case.gz").c_str(), Path("out").c_str(), c.maxBytes, {}, &result), 0);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(Path("out")));
  }
  HostGzipResult result;
  EXPECT_EQ(HostGunzipFile(Path("missing.gz").c_str(), Path("out").c_str(), 10, {}, &result), 0);
  EXPECT_EQ(HostGzipFile(Path("missing").c_str(), Path("out.gz").c_str(), 9, {}, &result), 0);
  EXPECT_FALSE(fs::exists(Path("out.gz")));

  // Stopped by its caller, the work leaves nothing behind either.
  HostProgress stop;
  // A step that returns 0 asks for a stop. The call then returns 0 as for an error, and only the
  // stopped field tells the two apart.
  stop.step = [](void*, int64_t, int64_t) { return 0; };
  EXPECT_EQ(HostGzipFile(Path("plain").c_str(), Path("out.gz").c_str(), 9, stop, &result), 0);
  EXPECT_EQ(result.stopped, 1);
  EXPECT_FALSE(fs::exists(Path("out.gz")));
  EXPECT_EQ(HostGunzipFile(Path("plain.gz").c_str(), Path("out").c_str(), 300000, stop, &result), 0);
  EXPECT_EQ(result.stopped, 1);
  EXPECT_FALSE(fs::exists(Path("out")));
}

}  // namespace
