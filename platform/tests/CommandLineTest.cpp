/*
 * Runs the command-line parser on literal argument lists and compares the filled options with
 * expected values. Each list goes through one helper, which puts a program name in front and
 * passes the pointers on, so the cases hold just the options themselves. A result of 1 means the
 * line was accepted, and 0 means it was refused with a non-empty error text. The last test checks
 * the display mode numbers against the pixel sizes they select.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// The list is taken by value, so the insertion changes a private copy. Slot 0 must hold a program
// name, and the count includes it: {"--display", "3"} arrives as three arguments.
int Parse(std::vector<const char*> arguments, ProgramOptions* options, std::string* error = nullptr) {
  arguments.insert(arguments.begin(), "varnholt");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

}  // namespace

TEST(CommandLine, DefaultsAndEveryOption) {
  ProgramOptions defaults;
  ASSERT_EQ(Parse({}, &defaults), 1);
  EXPECT_EQ(defaults.displayMode, 1);
  EXPECT_EQ(defaults.windowed, 1);
  EXPECT_EQ(defaults.headless, 0);
  // Frames, screen and backdrop use -1 for "not given", while variant rests at 0 and needs
  // hasVariant to tell an explicit choice from none.
  EXPECT_EQ(defaults.frames, -1);
  EXPECT_EQ(defaults.variant, 0);
  EXPECT_EQ(defaults.hasVariant, 0);
  EXPECT_EQ(defaults.screen, -1);
  EXPECT_EQ(defaults.backdrop, -1);

  ProgramOptions options;
  // --play-demo is left out here because it cannot be combined with --record-demo; it gets its own
  // parse below.
  ASSERT_EQ(Parse({"--display", "2", "--fullscreen", "--headless", "--frames", "3", "--screenshot",
                   "out.bmp", "--seed", "77", "--game-dir", "/tmp/g", "--script", "s.txt", "--variant", "22",
                   "--record-demo", "match.dem", "--screen", "12", "--backdrop", "5", "--layout", "Spider"},
                  &options),
            1);
  EXPECT_EQ(options.displayMode, 2);
  EXPECT_EQ(options.windowed, 0);
  EXPECT_EQ(options.headless, 1);
  EXPECT_EQ(options.frames, 3);
  EXPECT_EQ(options.screenshot, "out.bmp");
  EXPECT_EQ(options.hasSeed, 1);
  EXPECT_EQ(options.seed, 77u);
  EXPECT_EQ(options.gameFolder, "/tmp/g");
  EXPECT_EQ(options.script, "s.txt");
  EXPECT_EQ(options.variant, 22);
  EXPECT_EQ(options.hasVariant, 1);
  EXPECT_EQ(options.recordDemo, "match.dem");
  EXPECT_EQ(options.playDemo, "");
  EXPECT_EQ(options.screen, 12);
  EXPECT_EQ(options.backdrop, 5);
  EXPECT_EQ(options.layout, "Spider");

  ProgramOptions playing;
  ASSERT_EQ(Parse({"--play-demo", "match.dem"}, &playing), 1);
  EXPECT_EQ(playing.playDemo, "match.dem");
  EXPECT_EQ(playing.recordDemo, "");
}

TEST(CommandLine, RefusesBadValues) {
  // The rows cover missing values, empty strings, numbers out of range, an unknown option, and
  // numbers with trailing text: "1x" and "1e3" must not be accepted as 1.
  const std::vector<std::vector<const char*>> bad = {
      {"--display", "3"},  {"--display", "-1"}, {"--display"},        {"--frames", "x"},
      {"--frames", "-2"},  {"--seed", "1e3"},   {"--screenshot"},     {"--game-dir", ""},
      {"--what"},          {"--display", "1x"},  {"--variant"},        {"--variant", "-1"},
      {"--variant", "x"},  {"--variant", "100000"}, {"--record-demo"},  {"--play-demo", ""},
      {"--screen"},        {"--screen", "-1"},   {"--screen", "x"},   {"--backdrop"},
      {"--backdrop", "-1"}, {"--layout"}, {"--layout", ""},
      // One demo at a time, even on two files.
      {"--record-demo", "a.dem", "--play-demo", "b.dem"},
  };
  for (const auto& arguments : bad) {
    // Fresh objects for each row keep an error text from an earlier row from satisfying the check.
    ProgramOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, &options, &error), 0) << arguments[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(CommandLine, DisplaySizes) {
  int width = 0, height = 0;
  ASSERT_TRUE(DisplaySizeForMode(0, &width, &height));
  // Packs both sizes into one number, which works while the height stays below 1000: 640 * 1000 +
  // 480 = 640480.
  EXPECT_EQ(width * 1000 + height, 640480);
  ASSERT_TRUE(DisplaySizeForMode(2, &width, &height));
  EXPECT_EQ(width * 1000 + height, 1024768);
  EXPECT_FALSE(DisplaySizeForMode(3, &width, &height));
}
