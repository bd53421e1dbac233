// The window of the game's two small programs (the score merge tool and the donation launcher):
// one fixed window laid out as a table of widgets, drawn in one plain look, with one hit test for
// the pointer and the keys a dialog answers to.
//
// Widgets are placed in window pixels and drawn in table order. A text wraps at its blanks (and
// at line breaks) inside its box and, when it does not fit, is drawn at the largest size that does
// (down to kDialogMinTextSize), so no text ever leaves its box. A button is clicked when the left
// mouse button goes down and comes up again over it while it is enabled; Enter clicks the default
// button. A hotspot is a button that draws nothing (a picture drawn over it shows where it is);
// texts, frames, bars and pictures take no clicks, so a click on a picture reaches the button
// beneath. A question (a text with OK and Cancel) can stand over the widgets: while it does only
// its buttons take clicks, Enter answers OK and Esc Cancel.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "HostSurface.h"
#include "Sprite.h"

enum DialogWidgetKind {
  kWidgetGroupBox,  // an etched frame with its title centred in the top edge
  kWidgetText,
  kWidgetButton,
  kWidgetHotspot,   // a button without a face
  kWidgetProgress,  // a bar filled to position / range
  kWidgetPicture,   // the picture's frame at the box's corner, its key see-through
};

enum DialogTextAlign { kTextLeft, kTextCentred };  // centred both across and down the box

struct DialogWidget {
  int id = 0;
  DialogWidgetKind kind = kWidgetText;
  HostRect rect = {0, 0, 0, 0};
  std::string text;
  DialogTextAlign align = kTextLeft;
  int enabled = 1;
  int isDefault = 0;  // Enter clicks it
  int position = 0, range = 100;
  const Sprite* picture = nullptr;
};

// The answers to a question.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;

constexpr int kDialogTextSize = 11;  // the dialogs' text, em size in pixels
constexpr int kDialogMinTextSize = 8;

// What the player did in one frame.
struct DialogEvents {
  int clicked = 0;         // the id of the button clicked; 0 for none
  int escape = 0;          // Esc went down (while no question stands)
  int closeRequested = 0;  // the window's close box or the desktop asked to close it
  int answer = 0;          // the question was answered (kAnswerOk or kAnswerCancel) and is gone
};

// A text broken into the lines of a box at the largest size that fits, kept with the text and the
// box size it was made for, so that a window wraps and measures it again only when either changes.
struct DialogWrappedText {
  int made = 0;
  std::string text;
  int boxWidth = 0, boxHeight = 0;
  int size = kDialogTextSize;
  int lineHeight = 0;
  std::vector<std::string> lines;
  std::vector<int> lineWidths;  // each line's width at `size`
};

// A size in dialog units and the window pixels it takes: 1.5 pixels across, 1.625 down per unit,
// rounded at both edges so neighbouring boxes meet.
HostRect DialogUnitsToPixels(int x, int y, int width, int height);

// Loads a 24-bit BMP as a one-frame sprite of its own size whose key is see-through. 0 (logged)
// when the file is missing or refused; the sprite is then left empty.
int LoadDialogPicture(Sprite* sprite, const char* path, uint32_t colourKey);

class CDialogWindow {
 public:
  CDialogWindow() = default;
  ~CDialogWindow();
  CDialogWindow(const CDialogWindow&) = delete;
  CDialogWindow& operator=(const CDialogWindow&) = delete;

  // Opens the display at width x height in a window that keeps its size, with the caption and the
  // icon picture (a missing icon is no error), and starts the keyboard and the mouse. 1 on success.
  int Open(int width, int height, const char* caption, const char* iconPath);
  // Releases the icon, the input devices and the display.
  void Close();

  void Add(const DialogWidget& widget) { widgets_.push_back(widget); }
  // The widget with the id; null when there is none.
  DialogWidget* Find(int id);
  const DialogWidget* Find(int id) const;
  void SetText(int id, const std::string& text);
  void Enable(int id, int enabled);
  void SetProgress(int id, int position, int range);

  void AskQuestion(const std::string& text);
  int Asking() const { return asking_; }
  const std::string& question() const { return question_; }
  // Where the question's OK (kAnswerOk) and Cancel (kAnswerCancel) buttons stand.
  HostRect AnswerRect(int answer) const;

  // The frame's events: pumps the window's events and reads the keyboard and the mouse.
  DialogEvents ReadEvents();
  // Draws the widgets (and the question) into the back buffer and shows it; on a real window it
  // then rests out the rest of a sixtieth of a second.
  void PresentFrame();

  // Writes the frame last shown as a BMP; 1, also for an empty path (nothing asked).
  int WriteScreenshot(const std::string& path) const;

  // The id of the enabled button (or hotspot) under the point; 0 for none. While a question
  // stands, only its buttons: kAnswerOk or kAnswerCancel.
  int ButtonAt(int x, int y) const;

 private:
  void Draw(HostSurface* surface) const;
  void DrawQuestion(HostSurface* surface) const;
  void ForgetWrappedTexts();
  HostRect QuestionRect() const;

  std::vector<DialogWidget> widgets_;
  Sprite icon_ = {};
  int open_ = 0;
  int leftWasDown_ = 0;
  int pressed_ = 0;  // the button the left button went down on, while it is held
  int pressedAsking_ = 0;  // and whether the question stood then
  int asking_ = 0;
  std::string question_;
  // The wrapped texts of the widgets (by their place in widgets_), the question and its answers.
  mutable std::vector<DialogWrappedText> widgetTexts_;
  mutable DialogWrappedText questionText_;
  mutable DialogWrappedText answerTexts_[2];
  std::chrono::steady_clock::time_point lastFrame_{};
};
