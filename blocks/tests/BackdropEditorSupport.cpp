/*
 * Drives the backdrop editor by writing the global input state that it reads, then running one
 * frame. The constructor gives the shared words known start values, OpenOn builds a backdrop and
 * opens the editor over it, and the click helpers point, press, run a frame and let go. OpenOn
 * must come before a click on a button, because its frame places the buttons. Two scenes alive
 * together would overwrite each other's pointer, keys and panel positions.
 */
#include "BackdropEditorSupport.h"

#include <cstring>

#include "BackdropEditor.h"
#include "Display.h"
#include "GameFlow.h"
#include "GamePointer.h"
#include "Input.h"
#include "PanelKit.h"
#include "TextEntryKeys.h"

namespace {

void ClearEditorInput() {
  std::memset(g_keyState, 0, sizeof(g_keyState));
  std::memset(&g_mouseState, 0, sizeof(g_mouseState));
  g_clickLatch = 0;
  // Minus one stands for no command, so a test can tell whether a press left one.
  g_nextScreen = -1;
  g_editorRequest = 0;
}

}  // namespace

CEditorScene::CEditorScene(int width, int height) : fixture_(width, height), game_(std::make_unique<CGame>()) {
  g_frameRate = 60.0f;
  game_->backdrop = &fixture_.backdrop();
  game_->playfield = &fixture_.field();
  for (CLineLayout& layout : game_->panels) layout.AllocLines();
  g_pointer.width = g_pointer.height = kPointerBoxSize;
  // Off the display, so that the first frames hover over nothing.
  PointAt(-100, -100);
  ClearEditorInput();
  // The editor's words start as the program starts them.
  g_slotPanelX = g_slotPanelY = 10;
  g_slotListX = 550;
  g_slotListY = 10;
  g_editorDragState = g_slotListDragState = 0;
  g_editorLastTheme = 0;
  g_slotPanelSavedPage = 0;
}

CEditorScene::~CEditorScene() {
  ReleaseSprite(&game_->thumbnailSprite);
  // The game points into the fixture, so it goes first.
  game_.reset();
  ClearEditorInput();
}

void CEditorScene::OpenOn(int mode, const BackdropLayout* records) {
  if (mode == kModePictureSlots) {
    if (records) fixture_.WriteLayout(records);
    fixture_.BuildTheme();
  } else {
    // The old scene is released before the mode changes under it.
    backdrop().Release(0, -1);
    backdrop().mode = mode;
    backdrop().Build(-1, 0, -1);
  }
  // The editor remembers this as the screen to return to.
  field().ScreenMode = 1;
  OpenBackdropEditor(game());
  Frame();
}

void CEditorScene::Frame() { game().RunBackdropEditor(); }

void CEditorScene::PointAt(int x, int y) {
  SetSpritePosition(&g_pointer, x, y);
  g_pointerSpotX = x;
  g_pointerSpotY = y;
  g_pointerX = x + kPointerBoxInset;
  g_pointerY = y + kPointerBoxInset;
}

void CEditorScene::ClickAt(int x, int y) {
  PointAt(x, y);
  g_mouseState.buttons[0] = 0x80;
  g_clickLatch = 1;
  Frame();
  g_mouseState.buttons[0] = 0;
  g_clickLatch = 0;
}

void CEditorScene::ClickButton(const SpriteInstance& button) { ClickAt(button.x + 2, button.y + 2); }

void CEditorScene::ClickRow(float x, float top, float hotY) {
  ClickAt(Scaled(x) + 20, Scaled(top + hotY));
}

void CEditorScene::HoldShift(int left, int right) {
  g_keyState[kKeyCodeLeftShift] = left ? 0x80 : 0;
  g_keyState[kKeyCodeRightShift] = right ? 0x80 : 0;
}
