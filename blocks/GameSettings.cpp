/*
 * Fills a settings record with its starting values in one pass: the whole record is zeroed first,
 * then the defaults are written over it.
 */
#include "GameSettings.h"

#include <cstring>

void SetGameSettingsDefaults(GameSettings* settings) {
  if (!settings) return;
  // Has to run before the assignments, because it wipes every word. Calling this on a record in
  // use therefore also drops its pending sound and music requests and its HumanSeats and CpuSeats.
  std::memset(settings, 0, sizeof(*settings));
  settings->TurnSpeed = 2.0f;
  settings->SoftDropSpeed = 5;
  settings->SideSpeed = 5.0f;
  settings->ShadowMode = 1;
  settings->RestartCellAnimation = 1;
  settings->FreeMove = 1;
  settings->ColumnWrap = 1;
  settings->AutoAlign = 0;
  settings->FallSpeed = 1.0f;
  settings->TileAnimationSpeed = 2.0f;
  settings->OptionsPageFlag = 1;
  settings->ShowCharacters = 0;
  settings->Seats = 1;
  settings->DisplayMode = kDisplayModeNormal;
  settings->SpeedStepRows = 15;
  settings->StartFallSpeed = 1.0f;
  static const int32_t kSetupDefaults[kSetupWords] = {4, 4, 4, 1, 1, 0, 0, 4};
  std::memcpy(settings->SetupWords, kSetupDefaults, sizeof(kSetupDefaults));
  settings->SpawnMode = 0;
  settings->LockExplosions = 1;
  settings->RowExplosions = 1;
  settings->Cascade = 1;
  settings->PieceOrder = 0;
  settings->TopOutRule = 0;
  settings->MusicMode = kMusicModeRequested;
  settings->MusicEnabled = 1;
}
