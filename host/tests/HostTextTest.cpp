// The font service when a font file is damaged or empty: it says which face failed, with the file
// and why, and the text of that face is drawn in the other; with neither there is no text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Host.h"
#include "HostText.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = testing::TempDir() + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

class FontProblems : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(HostInit(kHostHeadless), 1); }
  void TearDown() override {
    HostCloseFonts();
    HostUseFontFiles(nullptr, nullptr);
    HostShutdown();
  }
  // Opens the fonts again from the given files.
  int Reopen(const char* regular, const char* bold) {
    HostCloseFonts();
    HostUseFontFiles(regular, bold);
    return HostOpenFonts();
  }
};

TEST_F(FontProblems, AFaceThatDoesNotOpenIsNamedWithItsFileAndWhy) {
  const std::string damaged = WriteFile("damaged.ttf", std::string("\0\1\0\0 not a font at all", 23));
  const std::string empty = WriteFile("empty.ttf", "");
  struct Case {
    const char* name;
    std::string regular, bold;
    int textShown;
    std::string file, why;  // the start of the reason
  };
  const Case cases[] = {
      {"a damaged regular face", damaged, "", 1, damaged, "is no font"},
      {"an empty bold face", "", empty, 1, empty, "is empty"},
      {"neither face", damaged, empty, 0, damaged, "is no font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reopen(c.regular.empty() ? nullptr : c.regular.c_str(), c.bold.empty() ? nullptr : c.bold.c_str()),
              c.textShown);
    const char* file = nullptr;
    const char* why = HostFontProblem(&file);
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(std::string(file), c.file);
    EXPECT_EQ(std::string(why).rfind(c.why, 0), 0u) << why;
    EXPECT_EQ(HostTextWidth("Score", 20, kHostFontRegular) > 0, c.textShown != 0);
    EXPECT_EQ(HostTextWidth("Score", 20, kHostFontBold) > 0, c.textShown != 0);
  }
  // The system's faces open without a word.
  EXPECT_EQ(Reopen(nullptr, nullptr), 1);
  EXPECT_EQ(HostFontProblem(nullptr), nullptr);
  std::remove(damaged.c_str());
  std::remove(empty.c_str());
}

}  // namespace
