/*
 * Checks the settings path of the score pool from text to finished address. The first test reads a
 * settings file that mixes usable and refused lines, the second parses a command line and applies
 * its pairs to a settings object, and the third percent-encodes a path and joins it to the upload
 * page. The tests share no state; the first works inside a temporary game folder so that its
 * relative file names land there.
 */
#include <gtest/gtest.h>

#include "ScorePoolSettings.h"
#include "ScorePoolTestSupport.h"
#include "UploadAddress.h"

namespace {

TEST(ScorePoolSettings, TheFileSetsTheAddressesAndRefusesWhatItCannotUse) {
  CGameFolder folder;
  // The refused download, upload and site lines stand after the good ones, so a reader that stored
  // a value before checking it would spoil the addresses or the name expected below.
  const std::string text =
      "# where the lists come from\r\n"
      "download = https://scores.example.invalid/highscores/mainhs.hs.gz\r\n"
      "\n"
      "  upload=http://www.scores.example.invalid/VH_Hsinfo.php  \n"
      "site = Example Scores\n"
      "download = file:///etc/passwd\n"
      "upload = ftp://www.scores.example.invalid/x\n"
      "colour = blue\n"
      "just words\n"
      "site =\n";
  WriteBytes("scorepool.cfg", text.data(), text.size());
  ScorePoolSettings settings;
  std::vector<std::string> refusals;
  // Five refused lines still give 1: a bad line is reported and skipped, and the rest of the file
  // counts.
  ASSERT_EQ(ReadScorePoolSettings("scorepool.cfg", &settings, &refusals), 1);
  EXPECT_EQ(settings.downloadAddress, "https://scores.example.invalid/highscores/mainhs.hs.gz");
  EXPECT_EQ(settings.uploadPage, "http://www.scores.example.invalid/VH_Hsinfo.php");
  EXPECT_EQ(settings.siteName, "Example Scores");
  const std::vector<std::string> expected = {
      "line 6: download must be an http:// or https:// address",
      "line 7: upload must be an http:// or https:// address",
      "line 8: unknown setting \"colour\"",
      "line 9: no \"key = value\"",
      "line 10: site must be a short line of text",
  };
  EXPECT_EQ(refusals, expected);

  // Without the file the placeholders stand: addresses on a domain that never resolves.
  ScorePoolSettings defaults;
  EXPECT_EQ(ReadScorePoolSettings("missing.cfg", &defaults, &refusals), 0);
  EXPECT_EQ(defaults.downloadAddress, "http://varnholt.invalid/highscores/mainhs.hs.gz");
  EXPECT_EQ(defaults.uploadPage, "http://www.varnholt.invalid/VH_Hsinfo.php");
}

TEST(ScorePoolSettings, TheCommandLineStandsOverTheFile) {
  // The count of 10 passed to the parser below must be kept equal to the entries of this array.
  const char* argv[] = {"scorepool", "--headless", "--frames", "12", "--download", "http://127.0.0.1:8080/m.gz",
                        "--site", "Local", "--game-dir", "here"};
  ScorePoolOptions options;
  std::string error;
  ASSERT_EQ(ParseScorePoolCommandLine(10, argv, &options, &error), 1) << error;
  EXPECT_EQ(options.program.headless, 1);
  EXPECT_EQ(options.program.frames, 12);
  EXPECT_EQ(options.program.gameFolder, "here");
  ScorePoolSettings settings;
  // The parser hands the settings back as key and value pairs. Applying them after a file has been
  // read is what lets them replace its values.
  for (const auto& [key, value] : options.settings) ApplyScorePoolSetting(key, value, &settings, nullptr);
  EXPECT_EQ(settings.downloadAddress, "http://127.0.0.1:8080/m.gz");
  EXPECT_EQ(settings.siteName, "Local");

  struct Bad {
    std::vector<const char*> argv;
    const char* error;
  } bad[] = {
      {{"scorepool", "--upload", "javascript:alert(1)"}, "--upload: upload must be an http:// or https:// address"},
      {{"scorepool", "--download"}, "--download: expects a value"},
      {{"scorepool", "--frames", "-3"}, "--frames: expects a frame count"},
      {{"scorepool", "--colour", "blue"}, "--colour: unknown option"},
  };
  // Each case gets fresh options, while error is shared and has to be replaced by every refusal.
  for (const Bad& b : bad) {
    ScorePoolOptions refused;
    EXPECT_EQ(ParseScorePoolCommandLine(static_cast<int>(b.argv.size()), b.argv.data(), &refused, &error), 0);
    EXPECT_EQ(error, b.error);
  }
}

TEST(UploadAddress, ThePathIsEncodedSoTheAddressStaysOne) {
  EXPECT_EQ(PercentEncode("/home/ann/Games/G/mainhs.hs.gz"), "/home/ann/Games/G/mainhs.hs.gz");
  EXPECT_EQ(PercentEncode("/a b&c#d%e+f?g=h\"i'j\\k~l_m-n.o"),
            "/a%20b%26c%23d%25e%2Bf%3Fg%3Dh%22i%27j%5Ck~l_m-n.o");
  // Encoding goes byte by byte, so the two UTF-8 bytes of one letter become two escapes.
  EXPECT_EQ(PercentEncode("/caf\xC3\xA9\n"), "/caf%C3%A9%0A");
  // Left as they are, the & would start a second ul_t parameter and the # would cut the rest off
  // as a fragment.
  EXPECT_EQ(UploadPageAddress("http://www.varnholt.invalid/VH_Hsinfo.php", "/g/a&ul_t=1#x/mainhs.hs.gz", 1700000000),
            "http://www.varnholt.invalid/VH_Hsinfo.php?file_path=/g/a%26ul_t%3D1%23x/mainhs.hs.gz&ul_t=1700000000");
  // A page with a query of its own keeps it.
  EXPECT_EQ(UploadPageAddress("https://h.invalid/up.php?lang=en", "/g/x", 5),
            "https://h.invalid/up.php?lang=en&file_path=/g/x&ul_t=5");
}

}  // namespace
