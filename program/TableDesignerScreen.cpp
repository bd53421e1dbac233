// The table designer's screen: the card table's designer, opened fresh from --screen or with the
// layout of the custom table whose edit entry opened it; Escape goes back where it came from, and a
// save plays the saved table at once.
#include "CardTable.h"
#include "GameFlow.h"
#include "Log.h"
#include "Program.h"
#include "StoredLayouts.h"
#include "TableDesigner.h"

namespace {

// Where Escape leaves the designer for.
int g_designerReturnScreen = kMainMenuScreen;

}  // namespace

void OpenTableDesigner() {
  g_designerReset = 1;
  g_designerReturnScreen = kMainMenuScreen;
}

void OpenTableDesignerFromTable() {
  // The custom table's edit entry has asked for its layout to be loaded (designerLoadRequest).
  g_designerReset = 1;
  g_designerReturnScreen = kCustomTableScreen;
}

int TableDesignerScreenFrame(int) {
  CCardTable* table = MainCardTable();
  if (!table) return 0;
  if (table->RunTableDesigner(0)) return 1;
  // A save leaves command 200, which plays the table; Escape goes back.
  if (g_nextScreen != 200) *g_screenMode = g_designerReturnScreen;
  return 0;
}

void PlaySavedDesign() {
  if (!g_designerSavedPath[0]) return;
  FindStoredLayouts();
  g_layoutPath = g_designerSavedPath;
  MarkScreenForReset(kCustomTableScreen);
  *g_screenMode = kCustomTableScreen;
  WriteLog("game flow: the saved table %s is played", g_designerSavedPath);
}
