// The donation launcher's dialog: the appeal picture filling the window and its three picture
// buttons. Just Play (the centre, IDOK) ends the dialog to start the game; Later (the right,
// IDCANCEL) ends it to open the product's page; OK (the left, button 3) opens the donation page
// and the dialog stays. Esc and the window's close box act as Later.
//
// Each button is a click area a few units larger than the picture drawn over it; the pictures take
// no clicks, so a click on a picture reaches the button beneath.
#pragma once

#include <string>

#include "DialogWindow.h"
#include "Sprite.h"

// The dialog's results and its controls, by the ids they have always had.
enum PledgeBoxControl {
  kPledgeJustPlay = 1,  // IDOK
  kPledgeLater = 2,     // IDCANCEL
  kPledgeDonate = 3,
  kPledgeAppealPicture = 129,
  kPledgeDonatePicture = 132,
  kPledgeLaterPicture = 133,
  kPledgeJustPlayPicture = 135,
};

// The files beside the program: the game it starts and the two shortcuts it opens.
constexpr const char* kGameProgram = "varnholt";
constexpr const char* kProductShortcut = "Varnholt.url";
constexpr const char* kDonateShortcut = "donate.url";

class CPledgeBoxDlg {
 public:
  // `programFolder` holds the game and the shortcuts; `gameFolder` the pictures (under gfx/).
  CPledgeBoxDlg(const std::string& programFolder, const std::string& gameFolder);
  ~CPledgeBoxDlg();
  CPledgeBoxDlg(const CPledgeBoxDlg&) = delete;
  CPledgeBoxDlg& operator=(const CPledgeBoxDlg&) = delete;

  // Opens the window with its pictures and icon; 0 when it cannot be opened.
  int OnInitDialog();
  // Button 3: opens the donation shortcut; the dialog stays.
  void OnDonate();
  // One frame: 0 while the dialog stays open, else the result it ended with.
  int RunFrame();
  // Runs frames until the dialog ends and returns its result; after frameLimit frames (when it is
  // not -1) it writes the screenshot (when a path is given) and ends with no result (0).
  int DoModal(long frameLimit, const std::string& screenshot);

  const CDialogWindow& window() const { return window_; }

 private:
  std::string programFolder_, gameFolder_;
  CDialogWindow window_;
  Sprite pictures_[4] = {};
};

// What the result asks for: IDOK starts the game beside the program (by its absolute path, with no
// arguments), IDCANCEL opens the product's shortcut; any other result does nothing.
void ActOnPledgeResult(int result, const std::string& programFolder);
