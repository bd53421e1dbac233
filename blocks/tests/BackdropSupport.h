// Fixtures of the backdrop tests: a headless display with the main playfield and a backdrop on the
// heap, working in a scratch game folder; small 24-bit pictures written in a line; a fixture theme
// (theme 4) whose layout the test writes; and the game's own generated art, made once per test
// program for the tests of the built-in scenes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Backdrop.h"
#include "BackdropLayout.h"
#include "BackdropPictures.h"
#include "Playfield.h"
#include "TestFixtures.h"
#include "ThemeArtParts.h"

// Writes a width x height 24-bit BMP whose pixel (x, y) is rgbAt(x, y) (0xRRGGBB; 0 is see-through
// for the backdrop's key-0 sprites). 1 on success.
int WriteFixturePicture(const std::string& path, int width, int height,
                        const std::function<int(int, int)>& rgbAt);
// One colour everywhere.
int WriteFlatPicture(const std::string& path, int width, int height, int rgb);
// The RGB565 of 0xRRGGBB as the loader packs it.
uint16_t Packed(int rgb);

// The fixture theme: theme 4's name and layout file, pointed at "fixture" files in the folder.
constexpr int kFixtureTheme = 4;
// The path of picture p (variant v, alternative a) of the fixture theme.
std::string FixtureSlotPicture(int picture, int variant = 0, int alternative = 0);

class CBackdropFixture {
 public:
  // A headless display of width x height with DisplayMode chosen to match, working in a scratch
  // folder, or in `workIn` when it is given (the generated art's folder).
  explicit CBackdropFixture(int width = 800, int height = 600, const std::string& workIn = "");
  ~CBackdropFixture();
  CBackdropFixture(const CBackdropFixture&) = delete;
  CBackdropFixture& operator=(const CBackdropFixture&) = delete;

  CBackdrop& backdrop() { return *backdrop_; }
  CPlayfield& field() { return *playfield_; }
  GameSettings& options() { return *playfield_->Settings; }
  const CTempFolder& folder() const { return *temp_; }

  // Writes the records as the fixture theme's layout file.
  void WriteLayout(const BackdropLayout records[kLayoutRecords]);
  // Mode 10 on the fixture theme, built whole.
  void BuildTheme();

 private:
  std::unique_ptr<CHeadlessDisplay> display_;
  std::unique_ptr<CTempFolder> temp_;
  std::string home_;
  std::unique_ptr<CPlayfield> playfield_;
  std::unique_ptr<CBackdrop> backdrop_;
  char savedName_[kThemeNameBytes];
  char savedLayout_[kThemeNameBytes];
  int32_t savedVoice_;
  int32_t savedTheme_;
};

// A layout of `count` plain still slots of size x size at (x0 + 40 k, 10), picture k, layer 0.
void PlainSlots(BackdropLayout records[kLayoutRecords], int count, int size = 16);

// The folder the game's own art was generated into, once for the whole test program.
const std::string& GeneratedArtFolder();
