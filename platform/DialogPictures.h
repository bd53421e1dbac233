// The pictures of the two small programs, pledgebox and scorepool: their files under the game
// folder and their sizes in pixels. The art generator draws each to exactly this size; the
// programs load them by these names. See-through pixels are the magenta key 0xF81F.
#pragma once

struct DialogPicture {
  const char* path;
  int width, height;
};

// pledgebox: the appeal, and the three button faces that lie over its lower band.
constexpr DialogPicture kPledgeAppealArt{"gfx/pledgeappeal.bmp", 550, 385};
constexpr DialogPicture kPledgeJustPlayArt{"gfx/pledgejustplay.bmp", 220, 50};
constexpr DialogPicture kPledgeOkArt{"gfx/pledgeok.bmp", 100, 50};
constexpr DialogPicture kPledgeLaterArt{"gfx/pledgelater.bmp", 100, 50};
// The programs' window icons.
constexpr DialogPicture kPledgeBoxIconArt{"gfx/pledgeboxicon.bmp", 48, 48};
constexpr DialogPicture kScorePoolIconArt{"gfx/scorepoolicon.bmp", 48, 48};
