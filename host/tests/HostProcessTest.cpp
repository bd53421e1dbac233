/*
 * Checks how programs and web pages are started, once for real with the touch program and once in
 * recording mode, where accepted starts are only written to lists. The recording switch and the
 * lists live outside the fixture, so it clears the lists before each test and resets both
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "HostProcess.h"
#include "HostTestSupport.h"

namespace {

namespace fs = std::filesystem;

class HostProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    HostClearRecordedStarts();
  }
  void TearDown() override {
    HostRecordStarts(0);
    HostClearRecordedStarts();
  }
  CScratchFolder scratch_{"process"};
  // Refers into scratch_, which must therefore stay declared before it.
  const fs::path& folder_ = scratch_.path();
};

TEST_F(HostProcessTest, StartsAProgramWithItsArgumentsAsTheyStand) {
  HostRecordStarts(0);
  const std::string touch = fs::exists("/usr/bin/touch") ? "/usr/bin/touch" : "/bin/touch";
  // A shell would split this name, run the part after ';' and expand '$HOME'.
  const fs::path made = folder_ / "a b; touch $HOME 'c' & #d";
  ASSERT_EQ(HostStartProgram(touch, {made.string()}), 1);
  // The start does not wait for the program to finish, so the test looks for the file for up to
  // 500 x 10 ms, 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(made); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(made));
  // Exactly one entry shows that the name was not split into several files.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

  // Only an absolute path to a program that can run is started.
  EXPECT_EQ(HostStartProgram("touch", {(folder_ / "x").string()}), 0);
  EXPECT_EQ(HostStartProgram((folder_ / "missing").string(), {}), 0);
  EXPECT_EQ(HostStartProgram(made.string(), {}), 0);  // a plain file, not a program
  EXPECT_TRUE(HostRecordedPrograms().empty());
}

TEST_F(HostProcessTest, RecordedStartsStartNothing) {
  HostRecordStarts(1);
  ASSERT_EQ(HostStartsRecorded(), 1);
  EXPECT_EQ(HostStartProgram("/opt/game/varnholt", {}), 1);
  EXPECT_EQ(HostStartProgram("/usr/bin/touch", {(folder_ / "never").string()}), 1);
  // A bare name is refused in recording mode too, so recorded results match the rules for real
  // starts.
  EXPECT_EQ(HostStartProgram("varnholt", {}), 0);
  EXPECT_EQ(HostOpenWebPage("https://www.varnholt.invalid/donate"), 1);
  EXPECT_EQ(HostOpenWebPage("file:///usr/bin/xterm"), 0);
  EXPECT_EQ(HostOpenWebPage("http://host/a b"), 0);

  // Each entry is the program followed by its arguments, in the order of the calls; refused starts
  // do not appear.
  const std::vector<std::vector<std::string>> programs = {
      {"/opt/game/varnholt"}, {"/usr/bin/touch", (folder_ / "never").string()}};
  EXPECT_EQ(HostRecordedPrograms(), programs);
  EXPECT_EQ(HostRecordedPages(), std::vector<std::string>{"https://www.varnholt.invalid/donate"});
  // Gives a program started by mistake time to make its file before the check.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(folder_ / "never"));
}

}  // namespace
