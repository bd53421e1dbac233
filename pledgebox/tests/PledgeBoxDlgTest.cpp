/*
 * Drives the dialog on the headless host, which records the pages and programs it is asked to open
 * instead of starting them. Each test scripts a click or a key, runs frames, passes a result to
 * ActOnPledgeResult and compares the records. One temporary folder serves as both program folder
 * and game folder, and holds the two shortcuts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "DialogWindow.h"
#include "Host.h"
#include "HostInput.h"
#include "HostProcess.h"
#include "PledgeBoxDlg.h"
#include "TestFixtures.h"

namespace {

constexpr const char* kProductPage = "https://www.varnholt.invalid/";
constexpr const char* kDonatePage = "https://www.varnholt.invalid/donate";

void WriteShortcut(const std::string& path, const std::string& address) {
  const std::string text = "[InternetShortcut]\r\nURL=" + address + "\r\n";
  WriteBytes(path, text.data(), text.size());
}

// The host is started and shut down around each test, and both shortcuts are written afresh, so a
// test may overwrite them without affecting the next.
class PledgeBoxDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HostInit(kHostHeadless));
    WriteShortcut(program_.Path(kProductShortcut), kProductPage);
    WriteShortcut(program_.Path(kDonateShortcut), kDonatePage);
  }
  void TearDown() override { HostShutdown(); }

  // Plays the script and runs its two frames; the dialog's result (0: it stays).
  int Play(CPledgeBoxDlg* dialog, const std::string& script) {
    HostSetInputScript(script, nullptr);
    const int first = dialog->RunFrame();
    // The second frame runs only if the first left the dialog open, so a dialog that has ended is
    // not run again.
    return first ? first : dialog->RunFrame();
  }

  CTempFolder program_{"pledgebox"};
};

TEST_F(PledgeBoxDlgTest, EachPictureButtonDoesItsOwnThing) {
  // A click in the middle of each picture (dialog units, as the pictures are laid out), on the
  // margin of the button under it, and on the appeal away from the buttons.
  struct Case {
    const char* name;
    // The point 18,197 is one unit inside the OK button's corner at 17,196 but short of its
    // picture at 21,200, so only the click area can catch it.
    int x, y;  // dialog units
    int result;
    std::vector<std::string> pages;
    // Each program is a list whose first part is its path; Just Play passes no arguments, so its
    // list has one part.
    std::vector<std::vector<std::string>> programs;
  } cases[] = {
      {"OK donates and stays", 54, 215, 0, {kDonatePage}, {}},
      {"Just Play starts the game beside the program", 190, 214, kPledgeJustPlay, {}, {{program_.Path("varnholt")}}},
      {"Later opens the product's page", 326, 215, kPledgeLater, {kProductPage}, {}},
      {"the margin of the OK button", 18, 197, 0, {kDonatePage}, {}},
      {"the appeal", 190, 100, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One host session serves all the cases, so without this the donation page of the first case
    // would still be in the list for the second.
    HostClearRecordedStarts();
    CPledgeBoxDlg dialog(program_.folder(), program_.folder());
    ASSERT_TRUE(dialog.OnInitDialog());
    const HostRect at = DialogUnitsToPixels(c.x, c.y, 0, 0);
    // The script is built from the input frame current at this point, as earlier cases have
    // already used up frames.
    const int result = Play(&dialog, ClickScript(HostInputFrame(), at.left, at.top));
    EXPECT_EQ(result, c.result);
    ActOnPledgeResult(result, program_.folder());
    EXPECT_EQ(HostRecordedPages(), c.pages);
    EXPECT_EQ(HostRecordedPrograms(), c.programs);
    // The dialog that stays keeps running.
    if (!result) {
      EXPECT_EQ(dialog.RunFrame(), 0);
    }
  }
}

TEST_F(PledgeBoxDlgTest, EscapeIsLaterAndABadShortcutOpensNothing) {
  // This one dialog serves all the cases below, even after Esc has ended it: OnDonate uses only
  // the program folder and reads the shortcut anew at each call.
  CPledgeBoxDlg dialog(program_.folder(), program_.folder());
  ASSERT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(Play(&dialog, KeyScript(HostInputFrame(), 0x01)), kPledgeLater);

  struct Case {
    const char* name;
    const char* productText;  // null: no file
    const char* donateText;
  } cases[] = {
      {"a local program", "[InternetShortcut]\nURL=file:///usr/bin/xterm\n", "[InternetShortcut]\nURL=file:///bin/sh\n"},
      {"no address", "[InternetShortcut]\n", "just text"},
      {"no files", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostClearRecordedStarts();
    for (auto [name, text] : {std::pair{kProductShortcut, c.productText}, std::pair{kDonateShortcut, c.donateText}}) {
      // Removed first because SetUp wrote valid shortcuts; with a null text nothing replaces them,
      // and a leftover file would hide the missing-file case.
      std::remove(program_.Path(name).c_str());
      if (text) WriteBytes(program_.Path(name), text, std::char_traits<char>::length(text));
    }
    // OnDonate covers the donation shortcut and the Later result covers the product's, so both
    // texts of a case are tried before the records are checked.
    dialog.OnDonate();
    ActOnPledgeResult(kPledgeLater, program_.folder());
    EXPECT_TRUE(HostRecordedPages().empty());
    EXPECT_TRUE(HostRecordedPrograms().empty());
  }
}

}  // namespace
