/*
 * Drives a dialog window headlessly through scripted mouse and key input and checks the events it
 * reports and the pixels it draws. The fixture starts the host and opens a 300 x 200 window for
 * each test, and the tests fill it with widgets through Add. Input travels as text:
 * PressAndRelease and Key write frame-relative script lines, Play shifts them to the host's
 * current frame, and ReadEvents, called once per frame, turns them into events. Drawing tests call
 * PresentFrame first and then read the shared back buffer, so pixels read before that call would
 * show the previous state.
 */
#include <gtest/gtest.h>

#include <string>

#include "DialogWindow.h"
#include "Display.h"
#include "Host.h"
#include "HostInput.h"
#include "TestFixtures.h"

namespace {

class DialogWindowTest : public ::testing::Test {
 protected:
  // The host has to be up before the window opens, and TearDown undoes the two in reverse order.
  void SetUp() override {
    ASSERT_TRUE(HostInit(kHostHeadless));
    ASSERT_TRUE(window_.Open(300, 200, "test", "missing-icon.bmp"));
  }
  void TearDown() override {
    window_.Close();
    HostShutdown();
  }

  // The local widget ends with this call, so the reference comes from Find. Tests use it to set
  // fields that have no parameter here, such as isDefault, enabled and picture.
  DialogWidget& Add(int id, DialogWidgetKind kind, HostRect rect, const char* text = "") {
    DialogWidget widget;
    widget.id = id;
    widget.kind = kind;
    widget.rect = rect;
    widget.text = text;
    window_.Add(widget);
    return *window_.Find(id);
  }

  // Plays the script text (frames counted from now) and returns the events of its last frame.
  DialogEvents Play(const std::string& lines, int frames) {
    // Script frames are absolute while the callers count from 0. If the host stands at frame 7, "1
    // mouse button 0 up" becomes "frame 8 mouse button 0 up". Each line needs a blank after its
    // number, because the text is split there and the blank is kept as the separator.
    const long long first = HostInputFrame();
    std::string script;
    size_t start = 0;
    while (start < lines.size()) {
      size_t end = lines.find('\n', start);
      if (end == std::string::npos) end = lines.size();
      const std::string line = lines.substr(start, end - start);
      const size_t space = line.find(' ');
      script += "frame " + std::to_string(first + std::stoll(line.substr(0, space))) + line.substr(space) + "\n";
      start = end + 1;
    }
    HostSetInputScript(script, nullptr);
    DialogEvents last;
    // Frames without a click, answer or escape do not overwrite the result, so a click reported in
    // the first frame survives a quiet second one. With no event at all the default DialogEvents
    // comes back.
    for (int i = 0; i < frames; ++i) {
      const DialogEvents events = window_.ReadEvents();
      if (events.clicked || events.answer || events.escape) last = events;
    }
    return last;
  }
  // The left button pressed at one point and released at another.
  DialogEvents PressAndRelease(int x0, int y0, int x1, int y1) {
    // In both frames the move is written ahead of the button change, so that press and release are
    // meant for their own points. Two frames are played to take in the release as well, which
    // leaves no button down for the next call.
    return Play("0 mouse at " + std::to_string(x0) + " " + std::to_string(y0) + "\n0 mouse button 0 down\n1 mouse at " +
                    std::to_string(x1) + " " + std::to_string(y1) + "\n1 mouse button 0 up",
                2);
  }
  DialogEvents Key(int code) { return Play("0 key down " + std::to_string(code) + "\n1 key up " + std::to_string(code), 2); }

  CDialogWindow window_;
};

TEST(DialogUnits, TheDialogsSizesInWindowPixels) {
  struct Case {
    int x, y, width, height;
    HostRect pixels;
  } cases[] = {
      {0, 0, 257, 126, {0, 0, 386, 205}},      // the score merge tool
      {0, 0, 380, 251, {0, 0, 570, 408}},      // the donation launcher
      {6, 7, 367, 237, {9, 11, 560, 397}},     // room for its 550 x 385 appeal
      {21, 200, 67, 31, {32, 325, 132, 375}},  // the OK picture
      {88, 105, 32, 14, {132, 171, 180, 193}},
  };
  for (const Case& c : cases) {
    // The expected values scale x by 1.5 and y by 1.625 and round to the nearest pixel. Edges are
    // converted, not sizes: in the third case the bottom is (7 + 237) x 1.625 = 396.5, giving 397,
    // whereas a rounded top of 11 plus a rounded height of 385 would give 396.
    const HostRect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height);
    EXPECT_EQ(r.left, c.pixels.left);
    EXPECT_EQ(r.top, c.pixels.top);
    EXPECT_EQ(r.right, c.pixels.right);
    EXPECT_EQ(r.bottom, c.pixels.bottom);
  }
}

TEST_F(DialogWindowTest, TextsWrapAndShrinkButNeverLeaveTheirBox) {
  const HostRect box{40, 30, 200, 80};
  const char* texts[] = {
      "A short line",
      "-You will upload your High Scores file from www.varnholt.invalid, in your web browser. Your upload path is "
      "saved in your ClipBoard, so all you have to do is paste it, and click on Upload,  Thank You.",
      "Saved.\n/home/somebody/games/a-folder-name-without-any-blank/varnholt/mainhs.hs.gz",
  };
  Add(1, kWidgetText, box);
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    window_.SetText(1, text);
    window_.PresentFrame();
    // The corner pixel lies outside the box, which starts at (40, 30), so it serves as the colour
    // of bare window. Any pixel that differs from it counts as ink.
    const uint16_t background = PixelAt(g_backBuffer, 0, 0);
    int inked = 0, outside = 0;
    for (int y = 0; y < g_backBuffer->height; ++y)
      for (int x = 0; x < g_backBuffer->width; ++x) {
        if (PixelAt(g_backBuffer, x, y) == background) continue;
        const int in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        inked += in;
        outside += !in;
      }
    // The lower bound keeps the test from passing when nothing is drawn, since an empty window
    // would also have no ink outside the box.
    EXPECT_GT(inked, 40);
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(DialogWindowTest, AClickIsAPressAndAReleaseOnOneEnabledButton) {
  Add(10, kWidgetButton, HostRect{10, 10, 90, 40}, "Start").isDefault = 1;
  Add(11, kWidgetButton, HostRect{100, 10, 180, 40}, "Stop").enabled = 0;
  Add(12, kWidgetHotspot, HostRect{10, 100, 120, 160});
  // The picture lies wholly inside the hotspot and is added after it. A click at (60, 130) hits
  // both and has to report 12, so pictures must not catch clicks; (12, 102) hits the hotspot
  // alone.
  Sprite picture = {};
  DialogWidget& face = Add(13, kWidgetPicture, HostRect{20, 110, 110, 150});
  face.picture = &picture;

  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    int clicked;
  } cases[] = {
      {"on the button", 50, 25, 60, 30, 10},
      {"released off it", 50, 25, 150, 90, 0},
      {"pressed off it", 150, 90, 50, 25, 0},
      {"a disabled button", 140, 25, 140, 25, 0},
      {"on the picture over a hotspot", 60, 130, 60, 130, 12},
      {"the hotspot's margin", 12, 102, 12, 102, 12},
      {"nowhere", 200, 180, 200, 180, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PressAndRelease(c.x0, c.y0, c.x1, c.y1).clicked, c.clicked) << c.name;
  EXPECT_EQ(window_.ButtonAt(60, 130), 12);

  EXPECT_EQ(Key(0x1C).clicked, 10);  // Enter: the default button
  // Disabling the default button must silence Enter too, not just the mouse.
  window_.Enable(10, 0);
  EXPECT_EQ(Key(0x1C).clicked, 0);
  EXPECT_EQ(Key(0x01).escape, 1);
}

TEST_F(DialogWindowTest, AQuestionTakesTheInputUntilItIsAnswered) {
  // This button covers the whole window, so any click the question lets through would show up as
  // clicked == 1.
  Add(1, kWidgetButton, HostRect{0, 0, 300, 200}, "Under");
  window_.AskQuestion("Upload now?");
  ASSERT_EQ(window_.Asking(), 1);
  // The button beneath takes no click, and Esc is the question's.
  EXPECT_EQ(PressAndRelease(5, 5, 5, 5).clicked, 0);
  EXPECT_EQ(window_.Asking(), 1);
  DialogEvents events = Key(0x01);
  EXPECT_EQ(events.answer, kAnswerCancel);
  EXPECT_EQ(events.escape, 0);
  EXPECT_EQ(window_.Asking(), 0);

  window_.AskQuestion("Upload now?");
  EXPECT_EQ(Key(0x1C).answer, kAnswerOk);
  window_.AskQuestion("Upload now?");
  // The middle of the Cancel answer is computed from its rectangle, so the test does not depend on
  // where the question places it. The click must come back as an answer alone, with nothing passed
  // on to the button below.
  const HostRect cancel = window_.AnswerRect(kAnswerCancel);
  const int x = (cancel.left + cancel.right) / 2, y = (cancel.top + cancel.bottom) / 2;
  events = PressAndRelease(x, y, x, y);
  EXPECT_EQ(events.answer, kAnswerCancel);
  EXPECT_EQ(events.clicked, 0);
  EXPECT_EQ(PressAndRelease(5, 5, 5, 5).clicked, 1);  // answered, the window takes clicks again
}

TEST_F(DialogWindowTest, TheBarFillsItsShareOfTheTrough) {
  // The box is 204 pixels wide with a 2-pixel edge on each side, so the inside runs from x = 22 up
  // to but not including 222. At 50 of 200 the bar takes 50 of those pixels, 22 to 71.
  Add(5, kWidgetProgress, HostRect{20, 50, 224, 70});
  window_.SetProgress(5, 50, 200);  // a quarter of the 200 inner pixels
  window_.PresentFrame();
  const uint16_t filled = PixelAt(g_backBuffer, 22, 60), empty = PixelAt(g_backBuffer, 221, 60);
  // Without this check the loop below would pass on a trough of one single colour.
  EXPECT_NE(filled, empty);
  for (int x = 22; x < 222; ++x) EXPECT_EQ(PixelAt(g_backBuffer, x, 60), x < 72 ? filled : empty) << x;
  // A range of 0 and a position past the range are drawn, never divided by or overrun.
  window_.SetProgress(5, 10, 0);
  window_.PresentFrame();
  EXPECT_EQ(PixelAt(g_backBuffer, 22, 60), empty);
  // 500 of 100 must stop at a full bar: the last inner pixel, 221, is filled while 223, in the
  // edge, is not.
  window_.SetProgress(5, 500, 100);
  window_.PresentFrame();
  EXPECT_EQ(PixelAt(g_backBuffer, 221, 60), filled);
  EXPECT_NE(PixelAt(g_backBuffer, 223, 60), filled);
}

}  // namespace
