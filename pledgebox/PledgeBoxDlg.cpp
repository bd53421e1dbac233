/*
 * Builds the donation window from two tables, one of click areas and one of pictures, and turns
 * its input into a result. OnInitDialog must succeed before any frame is run; DoModal then repeats
 * RunFrame until it gives a non-zero result or the frame limit is reached. The donation click is
 * handled inside the loop, while the other results leave it and are carried out by
 * ActOnPledgeResult, which needs no dialog.
 */
#include "PledgeBoxDlg.h"

#include <cstdio>

#include "DialogPictures.h"
#include "HostProcess.h"
#include "InternetShortcut.h"

namespace {

constexpr int kWidthUnits = 380, kHeightUnits = 251;
constexpr uint32_t kPictureKey = 0xF81F;
constexpr const char* kIconPicture = kPledgeBoxIconArt.path;

// The click areas under the pictures (dialog units).
struct ButtonLayout {
  int id;
  int x, y, width, height;
};
// Just Play's area starts at 114,195 and its picture at 117,199, which leaves a clickable margin
// of 3 units on the left and 4 at the top.
const ButtonLayout kButtons[] = {
    {kPledgeJustPlay, 114, 195, 153, 38},
    {kPledgeLater, 289, 196, 74, 39},
    {kPledgeDonate, 17, 196, 74, 38},
};

// The pictures, the appeal first so the button faces lie over it (position in dialog units).
struct PictureLayout {
  int id;
  int x, y;
  const char* file;
};
const PictureLayout kPictures[] = {
    {kPledgeAppealPicture, 6, 7, kPledgeAppealArt.path},
    {kPledgeJustPlayPicture, 117, 199, kPledgeJustPlayArt.path},
    {kPledgeLaterPicture, 293, 200, kPledgeLaterArt.path},
    {kPledgeDonatePicture, 21, 200, kPledgeOkArt.path},
};
// The count must match both the pictures_ array and the loop in OnInitDialog, which use the same
// index as this table.
static_assert(sizeof(kPictures) / sizeof(kPictures[0]) == 4);

}  // namespace

CPledgeBoxDlg::CPledgeBoxDlg(const std::string& programFolder, const std::string& gameFolder)
    : programFolder_(programFolder), gameFolder_(gameFolder) {}

CPledgeBoxDlg::~CPledgeBoxDlg() {
  // This also runs after a failed OnInitDialog, when the sprites are still in their zeroed state.
  for (Sprite& picture : pictures_) ReleaseSprite(&picture);
  window_.Close();
}

int CPledgeBoxDlg::OnInitDialog() {
  const HostRect size = DialogUnitsToPixels(0, 0, kWidthUnits, kHeightUnits);
  const std::string icon = gameFolder_ + "/" + kIconPicture;
  if (!window_.Open(size.right, size.bottom, "Donate Now and help Varnholt Develop and Grow into a great game.",
                    icon.c_str()))
    return 0;
  for (const ButtonLayout& button : kButtons) {
    DialogWidget widget;
    widget.id = button.id;
    widget.kind = kWidgetHotspot;
    widget.rect = DialogUnitsToPixels(button.x, button.y, button.width, button.height);
    window_.Add(widget);
  }
  for (int i = 0; i < 4; ++i) {
    const PictureLayout& layout = kPictures[i];
    const std::string path = gameFolder_ + "/" + layout.file;
    LoadDialogPicture(&pictures_[i], path.c_str(), kPictureKey);
    DialogWidget widget;
    widget.id = layout.id;
    widget.kind = kWidgetPicture;
    const HostRect at = DialogUnitsToPixels(layout.x, layout.y, 0, 0);
    // Only the corner is converted from dialog units; the size is the loaded picture's own, in
    // pixels.
    widget.rect = HostRect{at.left, at.top, at.left + pictures_[i].width, at.top + pictures_[i].height};
    // The widget points into this dialog's own array, so the sprites must stay in place while the
    // window draws.
    widget.picture = &pictures_[i];
    window_.Add(widget);
  }
  return 1;
}

void CPledgeBoxDlg::OnDonate() {
  if (!OpenInternetShortcut(programFolder_ + "/" + kDonateShortcut))
    std::fprintf(stderr, "pledgebox: %s names no web page to open\n", kDonateShortcut);
}

int CPledgeBoxDlg::RunFrame() {
  // Later tests override earlier ones: if Just Play is clicked in the same frame as Esc, the
  // result is Later. A donation click in such a frame still opens its page before the dialog ends.
  const DialogEvents events = window_.ReadEvents();
  int result = 0;
  if (events.clicked == kPledgeDonate) OnDonate();
  if (events.clicked == kPledgeJustPlay) result = kPledgeJustPlay;
  if (events.clicked == kPledgeLater || events.escape || events.closeRequested) result = kPledgeLater;
  // The dialog redraws every frame, so the page opening leaves nothing stale behind.
  if (!result) window_.PresentFrame();
  return result;
}

int CPledgeBoxDlg::DoModal(long frameLimit, const std::string& screenshot) {
  for (long frame = 0;; ++frame) {
    // Tested before the frame runs: a limit of 2 runs frames 0 and 1 and then takes the
    // screenshot, and a limit of 0 runs none. The count starts at 0 and rises, so -1 is not
    // reached.
    if (frame == frameLimit) {
      if (!window_.WriteScreenshot(screenshot))
        std::fprintf(stderr, "pledgebox: the screenshot %s could not be written\n", screenshot.c_str());
      return 0;
    }
    // Zero means "stay open", so a result that ends the dialog must be non-zero.
    if (const int result = RunFrame()) return result;
  }
}

void ActOnPledgeResult(int result, const std::string& programFolder) {
  if (result == kPledgeJustPlay) {
    const std::string game = programFolder + "/" + kGameProgram;
    // A failed start is only reported on stderr; the caller gets no result, so the exit status
    // stays as it was.
    if (!HostStartProgram(game, {})) std::fprintf(stderr, "pledgebox: %s could not be started\n", game.c_str());
  } else if (result == kPledgeLater) {
    if (!OpenInternetShortcut(programFolder + "/" + kProductShortcut))
      std::fprintf(stderr, "pledgebox: %s names no web page to open\n", kProductShortcut);
  }
}
