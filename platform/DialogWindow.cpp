/*
 * Runs a small dialog window on the 16-bit display: a list of widgets, with an optional OK/Cancel
 * question on top. After Open, each round of the caller's loop uses ReadEvents, which turns mouse
 * and key changes into a clicked id or an answer, and PresentFrame, which redraws everything and
 * waits out the frame. While a question is up it takes all clicks and keys. Wrapped texts are
 * cached by widget position and dropped when the window opens or closes.
 */
#include "DialogWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "Bitmap.h"
#include "Display.h"
#include "Host.h"
#include "HostBlit.h"
#include "HostBmp.h"
#include "HostCursor.h"
#include "HostDisplay.h"
#include "HostInput.h"
#include "HostText.h"
#include "Input.h"
#include "KeyCodes.h"
#include "Log.h"
#include "Pixels.h"
#include "SurfaceText.h"

namespace {

// Packs 8-bit channels into 5-6-5 bits by dropping the low ones: Rgb(238, 236, 232) gives 29, 59,
// 29, which is 0xEF7D.
constexpr uint16_t Rgb(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The look: a light window, dark text, bevelled buttons and a blue bar.
constexpr uint16_t kWindowColour = Rgb(238, 236, 232);
constexpr uint16_t kTextColour = Rgb(24, 24, 28);
constexpr uint16_t kDisabledText = Rgb(150, 148, 144);
constexpr uint16_t kEtchDark = Rgb(164, 160, 154);
constexpr uint16_t kEtchLight = Rgb(255, 255, 255);
constexpr uint16_t kButtonFace = Rgb(226, 224, 220);
constexpr uint16_t kButtonPressed = Rgb(206, 204, 200);
constexpr uint16_t kButtonBorder = Rgb(112, 110, 106);
constexpr uint16_t kButtonShadow = Rgb(176, 172, 166);
constexpr uint16_t kDefaultBorder = Rgb(28, 84, 150);
constexpr uint16_t kTroughColour = Rgb(250, 250, 250);
constexpr uint16_t kTroughBorder = Rgb(172, 168, 162);
constexpr uint16_t kBarColour = Rgb(38, 118, 206);
constexpr uint16_t kQuestionShadow = Rgb(120, 118, 114);

constexpr int kQuestionWidth = 330, kQuestionHeight = 132;
constexpr int kAnswerWidth = 75, kAnswerHeight = 23;

// Right and bottom lie outside the filled area. An empty or inverted rectangle draws nothing, so
// callers may pass one that Inset has shrunk too far.
void Fill(HostSurface* surface, int left, int top, int right, int bottom, uint16_t colour) {
  if (right <= left || bottom <= top) return;
  const HostRect rect{left, top, right, bottom};
  FillSurface(surface, colour, &rect);
}

// A one-pixel outline just inside the rectangle.
void Outline(HostSurface* surface, const HostRect& r, uint16_t colour) {
  Fill(surface, r.left, r.top, r.right, r.top + 1, colour);
  Fill(surface, r.left, r.bottom - 1, r.right, r.bottom, colour);
  Fill(surface, r.left, r.top, r.left + 1, r.bottom, colour);
  Fill(surface, r.right - 1, r.top, r.right, r.bottom, colour);
}

HostRect Inset(const HostRect& r, int by) { return HostRect{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Half-open like Fill, so two buttons that share an edge never both claim a pixel.
int Inside(const HostRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Uses the same font and edge style as the drawing code; otherwise the wraps and the centring
// would not match what is drawn.
int Measure(const std::string& text, int size) {
  return HostMeasureText(text.c_str(), static_cast<int>(text.size()), size, kHostFontRegular, kHostEdgeNone,
                         nullptr);
}

// Breaks a word wider than the box where it must, so the line never leaves the box.
void BreakLongWord(std::string* line, int width, int size, std::vector<std::string>* lines) {
  // What still fits stays in *line, so the next word can join it. At least one character is cut
  // off each time, which ends the loop even in a box narrower than a character.
  while (line->size() > 1 && Measure(*line, size) > width) {
    size_t fits = 1;
    while (fits + 1 < line->size() && Measure(line->substr(0, fits + 1), size) <= width) ++fits;
    lines->push_back(line->substr(0, fits));
    line->erase(0, fits);
  }
}

// Splits at line breaks first, then fills each line with as many words as fit the width.
std::vector<std::string> WrapAt(const std::string& text, int width, int size) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The `<=` gives an empty last paragraph its own line: "a\n" makes two lines and an empty text
  // makes one.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    std::string line;
    size_t at = 0;
    while (at <= paragraph.size()) {
      size_t blank = paragraph.find(' ', at);
      if (blank == std::string::npos) blank = paragraph.size();
      const std::string word = paragraph.substr(at, blank - at);
      // Blanks at the start of a line vanish because an empty line takes the word alone; double
      // blanks inside a line are kept.
      const std::string joined = line.empty() ? word : line + " " + word;
      // An empty line takes its word whatever the width; BreakLongWord then cuts it if it is too
      // wide.
      if (line.empty() || Measure(joined, size) <= width) {
        line = joined;
      } else {
        lines.push_back(line);
        line = word;
      }
      BreakLongWord(&line, width, size, &lines);
      at = blank + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The text wrapped at the largest size at which it fits the box (the smallest one when none does),
// from the cache while the text and the box's size are the ones it was made for.
const DialogWrappedText& Wrap(const std::string& text, const HostRect& box, DialogWrappedText* wrapped) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (wrapped->made && wrapped->boxWidth == width && wrapped->boxHeight == height && wrapped->text == text)
    return *wrapped;
  // Each try overwrites the last one, so when no size fits, the lines of the smallest size remain.
  // Five lines of height 20 fill a box 100 high exactly and are accepted; six send the loop to the
  // next smaller size.
  for (int size = kDialogTextSize; size >= kDialogMinTextSize; --size) {
    wrapped->size = size;
    wrapped->lineHeight = HostTextHeight(size, kHostFontRegular);
    wrapped->lines = WrapAt(text, width, size);
    if (static_cast<int>(wrapped->lines.size()) * wrapped->lineHeight <= height) break;
  }
  // One width for each line, at the chosen size; DrawTextIn reads both lists with the same index.
  wrapped->lineWidths.clear();
  for (const std::string& line : wrapped->lines) wrapped->lineWidths.push_back(Measure(line, wrapped->size));
  wrapped->made = 1;
  wrapped->text = text;
  wrapped->boxWidth = width;
  wrapped->boxHeight = height;
  return *wrapped;
}

void DrawTextIn(HostSurface* surface, const std::string& text, const HostRect& box, DialogTextAlign align,
                uint16_t colour, DialogWrappedText* cache) {
  if (text.empty()) return;
  const DialogWrappedText& wrapped = Wrap(text, box, cache);
  const int total = static_cast<int>(wrapped.lines.size()) * wrapped.lineHeight;
  // Centring works in both directions, while other text starts at the top left.
  int y = align == kTextCentred ? box.top + (box.bottom - box.top - total) / 2 : box.top;
  // Text taller than its box would start above it: 60 pixels in a box of 40 gives -10. Starting at
  // the top keeps the first line in view.
  if (y < box.top) y = box.top;
  const HostTextLook look{kHostFontRegular, kHostEdgeNone, colour, colour};
  for (size_t i = 0; i < wrapped.lines.size(); ++i) {
    const std::string& line = wrapped.lines[i];
    const int width = wrapped.lineWidths[i];
    const int x = align == kTextCentred ? box.left + (box.right - box.left - width) / 2 : box.left;
    HostDrawStyledText(surface, line.c_str(), static_cast<int>(line.size()), x, y, wrapped.size, look, &box);
    y += wrapped.lineHeight;
  }
}

void DrawGroupBox(HostSurface* surface, const DialogWidget& w) {
  const int titleHeight = HostTextHeight(kDialogTextSize, kHostFontRegular);
  // The frame starts half a title height down, so its top line runs through the middle of the
  // title.
  const HostRect frame{w.rect.left, w.rect.top + titleHeight / 2, w.rect.right, w.rect.bottom};
  Outline(surface, HostRect{frame.left + 1, frame.top + 1, frame.right, frame.bottom}, kEtchLight);
  // Drawn after the light outline, which lies one pixel down and to the right, so the dark line
  // wins where they cross and the frame looks etched.
  Outline(surface, HostRect{frame.left, frame.top, frame.right - 1, frame.bottom - 1}, kEtchDark);
  if (w.text.empty()) return;
  const int width = Measure(w.text, kDialogTextSize);
  const int left = w.rect.left + (w.rect.right - w.rect.left - width) / 2;
  // Wipes the frame line behind the title with 3 pixels to spare on each side, so it has to follow
  // the outlines.
  Fill(surface, left - 3, w.rect.top, left + width + 3, w.rect.top + titleHeight, kWindowColour);
  const HostTextLook look{kHostFontRegular, kHostEdgeNone, kTextColour, kTextColour};
  HostDrawStyledText(surface, w.text.c_str(), static_cast<int>(w.text.size()), left, w.rect.top, kDialogTextSize,
                     look, &w.rect);
}

void DrawButton(HostSurface* surface, const DialogWidget& w, int pressed, DialogWrappedText* label) {
  const HostRect& r = w.rect;
  HostRect face = r;
  // The default ring takes the outermost pixel and the face shrinks by one, so the button stays
  // inside the rectangle that is tested for clicks.
  if (w.isDefault && w.enabled) {
    Outline(surface, r, kDefaultBorder);
    face = Inset(r, 1);
  }
  Fill(surface, face.left, face.top, face.right, face.bottom, pressed ? kButtonPressed : kButtonFace);
  Outline(surface, face, kButtonBorder);
  const HostRect inner = Inset(face, 1);
  if (!pressed) {
    Fill(surface, inner.left, inner.top, inner.right, inner.top + 1, kEtchLight);
    Fill(surface, inner.left, inner.top, inner.left + 1, inner.bottom, kEtchLight);
    // The shadow follows the highlight and so takes the two corners they share, top right and
    // bottom left.
    Fill(surface, inner.left, inner.bottom - 1, inner.right, inner.bottom, kButtonShadow);
    Fill(surface, inner.right - 1, inner.top, inner.right, inner.bottom, kButtonShadow);
  }
  HostRect box = Inset(face, 2);
  // The label moves one pixel down and right with the press. The box keeps its size, so the cached
  // wrap stays valid.
  if (pressed) {
    ++box.left;
    ++box.top;
    ++box.right;
    ++box.bottom;
  }
  DrawTextIn(surface, w.text, box, kTextCentred, w.enabled ? kTextColour : kDisabledText, label);
}

void DrawProgress(HostSurface* surface, const DialogWidget& w) {
  Fill(surface, w.rect.left, w.rect.top, w.rect.right, w.rect.bottom, kTroughColour);
  Outline(surface, w.rect, kTroughBorder);
  const HostRect inner = Inset(w.rect, 2);
  // Leaves the trough empty and keeps a zero range out of the division below.
  if (w.range <= 0 || w.position <= 0) return;
  const long long span = inner.right - inner.left;
  // A position past the range counts as full, and the wide type keeps the product from
  // overflowing. In a bar 200 wide the span is 196, so 50 of 200 fills 49 pixels.
  const long long filled = span * std::min(w.position, w.range) / w.range;
  Fill(surface, inner.left, inner.top, inner.left + static_cast<int>(filled), inner.bottom, kBarColour);
}

// Drawn at the picture's own size from the widget's top left corner; the right and bottom of the
// rectangle play no part. A picture without a frame is skipped.
void DrawPicture(HostSurface* surface, const DialogWidget& w) {
  HostSurface* frame = CurrentFrameSurface(w.picture);
  if (!frame) return;
  const HostRect to{w.rect.left, w.rect.top, w.rect.left + frame->width, w.rect.top + frame->height};
  HostBlit(surface, &to, frame, nullptr, kBlitKeyed);
}

}  // namespace

HostRect DialogUnitsToPixels(int x, int y, int width, int height) {
  auto across = [](int units) { return static_cast<int>(std::lround(units * 1.5)); };
  auto down = [](int units) { return static_cast<int>(std::lround(units * 1.625)); };
  return HostRect{across(x), down(y), across(x + width), down(y + height)};
}

// The sprite must be zeroed or already made, since its old content is released first. On any
// failure after that it is left empty, so the old picture is gone even when the new file cannot be
// read.
int LoadDialogPicture(Sprite* sprite, const char* path, uint32_t colourKey) {
  if (!sprite || !path) return 0;
  ReleaseSprite(sprite);
  *sprite = Sprite{};
  BitmapFile bitmap = {};
  if (!LoadBitmapFile(&bitmap, path)) return 0;
  const int width = bitmap.infoHeader.biWidth, height = bitmap.infoHeader.biHeight;
  const int made = CreateSprite(sprite, 0, 0, width, height, 1, kSpriteStill | kSpriteVisible, kMemorySystem,
                                colourKey, 16) &&
                   CopyBitmapToFrame(sprite, &bitmap, 0, 0, 0, 1);
  // Runs whether or not the sprite was made, so neither way out keeps the file's pixels.
  FreeBitmapPixels(&bitmap);
  if (!made) {
    ReleaseSprite(sprite);
    *sprite = Sprite{};
    WriteLog("dialog: picture %s could not be made", path);
  }
  return made;
}

CDialogWindow::~CDialogWindow() { Close(); }

// Opening an open window closes it first. 0 means the display could not be made; a missing icon
// does not stop the window.
int CDialogWindow::Open(int width, int height, const char* caption, const char* iconPath) {
  Close();
  if (!InitDisplay(width, height, 16, 1)) {
    ShutdownDisplay();  // whatever was made before the failure
    return 0;
  }
  // From here on Close has something to undo. The failure above comes before this, so it must shut
  // the display down itself.
  open_ = 1;
  ForgetWrappedTexts();
  g_drawRect = HostRect{0, 0, width, height};
  LoadDialogPicture(&icon_, iconPath, 0xF81F);
  HostSetWindowLook(caption, CurrentFrameSurface(&icon_), 0);
  InitDirectInput();
  InitKeyboard();
  InitMouse();
  // The dialogs draw no pointer of their own.
  HostShowSystemCursor(1);
  return 1;
}

void CDialogWindow::Close() {
  // The destructor and Open both call this on windows that may not be open.
  if (!open_) return;
  ReleaseSprite(&icon_);
  icon_ = Sprite{};
  // The reverse of Open: the devices go before DirectInput, and the display last.
  ReleaseKeyboard();
  ReleaseMouse();
  ReleaseDirectInput();
  ShutdownDisplay();
  open_ = 0;
  ForgetWrappedTexts();
}

// The wraps are measured with the open fonts; a window opened again makes them afresh.
void CDialogWindow::ForgetWrappedTexts() {
  widgetTexts_.clear();
  questionText_ = DialogWrappedText{};
  for (DialogWrappedText& answer : answerTexts_) answer = DialogWrappedText{};
}

DialogWidget* CDialogWindow::Find(int id) {
  for (DialogWidget& w : widgets_)
    if (w.id == id) return &w;
  return nullptr;
}

const DialogWidget* CDialogWindow::Find(int id) const {
  for (const DialogWidget& w : widgets_)
    if (w.id == id) return &w;
  return nullptr;
}

// An unknown id is ignored, as in the other setters. The cached wrap needs no reset, because Wrap
// compares the text.
void CDialogWindow::SetText(int id, const std::string& text) {
  if (DialogWidget* w = Find(id)) w->text = text;
}

void CDialogWindow::Enable(int id, int enabled) {
  if (DialogWidget* w = Find(id)) w->enabled = enabled ? 1 : 0;
}

void CDialogWindow::SetProgress(int id, int position, int range) {
  if (DialogWidget* w = Find(id)) {
    w->position = position;
    w->range = range;
  }
}

// Returns at once; the answer arrives in a later ReadEvents. A second question replaces the one on
// show.
void CDialogWindow::AskQuestion(const std::string& text) {
  question_ = text;
  asking_ = 1;
}

// Centred, and shrunk on a small display to leave 8 pixels at each side: a display 300 wide gives
// a panel 284 wide.
HostRect CDialogWindow::QuestionRect() const {
  const int width = std::min(kQuestionWidth, g_displayWidth - 16);
  const int height = std::min(kQuestionHeight, g_displayHeight - 16);
  const int left = (g_displayWidth - width) / 2, top = (g_displayHeight - height) / 2;
  return HostRect{left, top, left + width, top + height};
}

// The two buttons stand 6 pixels either side of the centre. On a display 550 wide the centre is
// 275, so OK covers 194..269 and Cancel 281..356.
HostRect CDialogWindow::AnswerRect(int answer) const {
  const HostRect panel = QuestionRect();
  const int centre = (panel.left + panel.right) / 2;
  const int left = answer == kAnswerOk ? centre - 6 - kAnswerWidth : centre + 6;
  const int top = panel.bottom - 12 - kAnswerHeight;
  return HostRect{left, top, left + kAnswerWidth, top + kAnswerHeight};
}

// 0 means nothing was hit, so a clickable widget needs a non-zero id. While a question is up only
// its two answers can be hit.
int CDialogWindow::ButtonAt(int x, int y) const {
  if (asking_) {
    for (int answer : {kAnswerOk, kAnswerCancel})
      if (Inside(AnswerRect(answer), x, y)) return answer;
    return 0;
  }
  // The last widget drawn is the one on top.
  for (auto w = widgets_.rbegin(); w != widgets_.rend(); ++w)
    if ((w->kind == kWidgetButton || w->kind == kWidgetHotspot) && w->enabled && Inside(w->rect, x, y))
      return w->id;
  return 0;
}

// Meant for one call a frame: a click is found by comparing the button with its state at the
// previous call.
DialogEvents CDialogWindow::ReadEvents() {
  DialogEvents events;
  HostWindowEvents window;
  HostPumpEvents(&window);
  g_displaySuspended = window.suspended;
  ReadInputDevices();
  events.closeRequested = window.quitRequested;

  int clicked = 0;
  const int leftDown = (g_mouseState.buttons[0] & 0x80) != 0;
  // The press only marks a button; the click is decided at the release.
  if (leftDown && !leftWasDown_) {
    pressed_ = ButtonAt(g_pointerX, g_pointerY);
    // Widget ids and answer codes share pressed_, so this records which of the two it holds.
    pressedAsking_ = asking_;
  }
  if (!leftDown && leftWasDown_) {
    // The release must be on the button that was pressed, and in the same mode. A press on a
    // widget thus cannot answer a question that appeared before the release.
    if (pressed_ && pressedAsking_ == asking_ && ButtonAt(g_pointerX, g_pointerY) == pressed_) clicked = pressed_;
    pressed_ = 0;
  }
  leftWasDown_ = leftDown;
  const int enter = g_keyWentDown[kKeyCodeEnter] || g_keyWentDown[kKeyCodePadEnter];
  const int escape = g_keyWentDown[kKeyCodeEscape] != 0;

  if (asking_) {
    // In one frame a click on an answer beats Enter, and Enter beats Escape.
    if (clicked == kAnswerOk || (!clicked && enter)) events.answer = kAnswerOk;
    if (clicked == kAnswerCancel || (!clicked && !enter && escape)) events.answer = kAnswerCancel;
    if (events.answer) asking_ = 0;
    // Leaves before the widget keys below, so the Enter that answers the question does not also
    // press the default button.
    return events;
  }
  // Enter stands for a click on the default widget; if several enabled ones are marked, the last
  // wins.
  if (!clicked && enter)
    for (const DialogWidget& w : widgets_)
      if (w.isDefault && w.enabled) clicked = w.id;
  events.clicked = clicked;
  events.escape = escape;
  return events;
}

void CDialogWindow::Draw(HostSurface* surface) const {
  Fill(surface, 0, 0, surface->width, surface->height, kWindowColour);
  // Keeps one cache entry for each widget. If the list changes order, Wrap sees a different text
  // or box and measures again.
  widgetTexts_.resize(widgets_.size());
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const DialogWidget& w = widgets_[i];
    switch (w.kind) {
      case kWidgetGroupBox: DrawGroupBox(surface, w); break;
      case kWidgetText: DrawTextIn(surface, w.text, w.rect, w.align, kTextColour, &widgetTexts_[i]); break;
      case kWidgetButton: {
        // Looks pressed just while a release would count, so sliding off the button raises it
        // again.
        const int held = !asking_ && pressed_ == w.id && leftWasDown_ && Inside(w.rect, g_pointerX, g_pointerY);
        DrawButton(surface, w, held, &widgetTexts_[i]);
        break;
      }
      // Nothing to draw: it is a clickable area, found by ButtonAt.
      case kWidgetHotspot: break;
      case kWidgetProgress: DrawProgress(surface, w); break;
      case kWidgetPicture: DrawPicture(surface, w); break;
    }
  }
  // Last, so that the panel covers the widgets.
  if (asking_) DrawQuestion(surface);
}

void CDialogWindow::DrawQuestion(HostSurface* surface) const {
  const HostRect panel = QuestionRect();
  // Drawn first and 3 pixels off, so the panel leaves just a strip of it at the right and bottom.
  Fill(surface, panel.left + 3, panel.top + 3, panel.right + 3, panel.bottom + 3, kQuestionShadow);
  Fill(surface, panel.left, panel.top, panel.right, panel.bottom, kWindowColour);
  Outline(surface, panel, kButtonBorder);
  Outline(surface, Inset(panel, 1), kEtchLight);
  // Ends 8 pixels above the buttons; a full-size panel leaves 302 by 77 pixels for the text.
  const HostRect text{panel.left + 14, panel.top + 12, panel.right - 14, AnswerRect(kAnswerOk).top - 8};
  DrawTextIn(surface, question_, text, kTextCentred, kTextColour, &questionText_);
  for (int answer : {kAnswerOk, kAnswerCancel}) {
    DialogWidget button;
    button.kind = kWidgetButton;
    button.rect = AnswerRect(answer);
    button.text = answer == kAnswerOk ? "OK" : "Cancel";
    button.isDefault = answer == kAnswerOk;
    const int held = pressed_ == answer && pressedAsking_ && leftWasDown_ && Inside(button.rect, g_pointerX, g_pointerY);
    // The button is rebuilt for each frame, so its wrapped label is kept in the window instead.
    DrawButton(surface, button, held, &answerTexts_[answer == kAnswerOk ? 0 : 1]);
  }
}

// No path counts as success. The picture comes from the back buffer, so call this before Close.
int CDialogWindow::WriteScreenshot(const std::string& path) const {
  if (path.empty()) return 1;
  if (open_ && g_backBuffer && HostWriteSurfaceBmp(path.c_str(), g_backBuffer)) return 1;
  WriteLog("dialog: the screenshot %s could not be written", path.c_str());
  return 0;
}

void CDialogWindow::PresentFrame() {
  if (!open_ || !g_backBuffer) return;
  Draw(g_backBuffer);
  ::PresentFrame();
  // A headless run is not paced and goes as fast as it can.
  if (HostIsHeadless()) return;
  // A window rests out the rest of its frame, so the dialog never spins a core.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point due = lastFrame_ + std::chrono::milliseconds(16);
  const Clock::time_point now = Clock::now();
  if (now < due) std::this_thread::sleep_until(due);
  // On time, the next frame counts from the due time, so a late wake-up does not add up. After a
  // late frame it counts from now: last 100 ms, due 116, reached at 140, next due 156, with no
  // rush to catch up.
  lastFrame_ = std::max(now, due);
}
