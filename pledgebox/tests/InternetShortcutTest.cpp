/*
 * Checks which shortcut texts yield a web address and which yield nothing. The first test hands
 * text straight to ParseInternetShortcut, so it needs no files; the second goes through
 * ReadInternetShortcut with a temporary folder, for the refusals that depend on the file itself.
 * In both, a refusal shows as an empty address.
 */
#include <gtest/gtest.h>

#include <string>

#include "InternetShortcut.h"
#include "TestFixtures.h"

namespace {

TEST(InternetShortcut, OnlyAWebAddressInItsSectionIsTaken) {
  struct Case {
    const char* name;
    std::string text;
    const char* address;
  } cases[] = {
      {"plain", "[InternetShortcut]\nURL=https://example.invalid/x\n", "https://example.invalid/x"},
      {"as Windows writes it", "\xEF\xBB\xBF[InternetShortcut]\r\nURL=http://example.invalid/\r\nIconIndex=0\r\n",
       "http://example.invalid/"},
      {"any case, blanks", "[internetshortcut]\n  url = https://example.invalid/d  \n", "https://example.invalid/d"},
      {"the first line counts", "[InternetShortcut]\nURL=https://a.invalid/\nURL=https://b.invalid/\n",
       "https://a.invalid/"},
      {"after another section", "[Other]\nURL=https://no.invalid/\n[InternetShortcut]\nURL=https://yes.invalid/\n",
       "https://yes.invalid/"},
      {"in another section only", "[Other]\nURL=https://no.invalid/\n", ""},
      {"no section", "URL=https://example.invalid/\n", ""},
      {"a local program", "[InternetShortcut]\nURL=file:///usr/bin/xterm\n", ""},
      {"another scheme", "[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
      {"a blank inside", "[InternetShortcut]\nURL=http://example.invalid/a b\n", ""},
      {"no address", "[InternetShortcut]\nURL=\n", ""},
      {"empty", "", ""},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
  // which one failed.
  for (const Case& c : cases) EXPECT_EQ(ParseInternetShortcut(c.text), c.address) << c.name;
}

TEST(InternetShortcut, AMissingOrOversizedFileNamesNothing) {
  CTempFolder folder("shortcut");
  const std::string good = "[InternetShortcut]\nURL=https://example.invalid/\n";
  // The good file is read first, to show that the reader works in this folder before the refusals
  // are checked.
  WriteBytes(folder.Path("good.url"), good.data(), good.size());
  EXPECT_EQ(ReadInternetShortcut(folder.Path("good.url")), "https://example.invalid/");
  EXPECT_EQ(ReadInternetShortcut(folder.Path("missing.url")), "");
  EXPECT_EQ(ReadInternetShortcut(folder.folder()), "");  // a folder, not a file
  // The 48 valid bytes stay at the front and 20000 more follow, 20048 in all. The address is still
  // there to be found, so the empty answer must come from the size.
  const std::string padded = good + std::string(20000, '#');
  WriteBytes(folder.Path("big.url"), padded.data(), padded.size());
  EXPECT_EQ(ReadInternetShortcut(folder.Path("big.url")), "");
}

}  // namespace
