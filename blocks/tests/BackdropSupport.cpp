/*
 * Gives a backdrop test a working game environment and puts the shared theme globals back
 * afterwards. The fixture constructor settles the working folder, opens the log, picks the layout
 * for the display width, then saves the fixture theme's global entries before pointing them at
 * fixture files; the destructor restores them. A test writes layout records and pictures first and
 * calls BuildTheme after. The layout and picture names are relative, so they resolve only while
 * the fixture's folder is current.
 */
#include "BackdropSupport.h"

#include <cstring>
#include <vector>

#include "Display.h"
#include "GameFlow.h"
#include "HostBmp.h"
#include "HostFiles.h"
#include "Log.h"
#include "SceneArt.h"
#include "ThemeArt.h"
#include "ThemeList.h"

namespace {

// Blue comes first because that is the byte order of a 24-bit BMP pixel.
struct Bgr {
  uint8_t b, g, r;
};

constexpr const char* kFixtureName = "gfx/fixture";
constexpr const char* kFixtureLayout = "fixture.bdl";

}  // namespace

int WriteFixturePicture(const std::string& path, int width, int height, const std::function<int(int, int)>& rgbAt) {
  // Rows are packed without padding: a 35-pixel row takes 105 bytes, the width * 3 handed to the
  // writer.
  std::vector<Bgr> rows(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int rgb = rgbAt(x, y);
      rows[static_cast<size_t>(y) * width + x] =
          Bgr{static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16)};
    }
  return HostWriteBmp(path.c_str(), width, height, 24, rows.data(), width * 3, nullptr);
}

int WriteFlatPicture(const std::string& path, int width, int height, int rgb) {
  return WriteFixturePicture(path, width, height, [rgb](int, int) { return rgb; });
}

uint16_t Packed(int rgb) {
  // Drops the low 3, 2 and 3 bits of red, green and blue: 0x406080 gives 8, 24 and 16, packed as
  // 0x4310.
  return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

std::string FixtureSlotPicture(int picture, int variant, int alternative) {
  char path[128];
  FormSlotPicturePath(kFixtureName, picture, variant, alternative, path, sizeof path);
  return path;
}

CBackdropFixture::CBackdropFixture(int width, int height, const std::string& workIn)
    : display_(std::make_unique<CHeadlessDisplay>(width, height)),
      temp_(std::make_unique<CTempFolder>("backdrop", workIn.empty())),
      home_(HostCurrentFolder()),
      playfield_(std::make_unique<CPlayfield>()),
      backdrop_(std::make_unique<CBackdrop>()) {
  temp_->MakeSubfolders({"gfx", "sfx"});
  if (!workIn.empty()) HostChangeFolder(workIn.c_str());
  OpenLogFile("test.log");
  // The flag and DisplayMode both steer SetLayoutForResolution, so they are set before it runs. A
  // width other than 640 or 1024 counts as normal.
  g_smallGraphics = width == 640 ? 1 : 0;
  playfield_->Settings->DisplayMode = width == 640 ? kDisplayModeSmall : width == 1024 ? kDisplayModeLarge
                                                                                      : kDisplayModeNormal;
  backdrop_->playfield = playfield_.get();
  backdrop_->SetLayoutForResolution();
  // The whole fixed-size buffers are saved before the overwrite below; the destructor copies them
  // back.
  std::memcpy(savedName_, g_themeNames[kFixtureTheme], kThemeNameBytes);
  std::memcpy(savedLayout_, g_themeLayoutFiles[kFixtureTheme], kThemeNameBytes);
  savedVoice_ = g_themeHasVoice[kFixtureTheme];
  savedTheme_ = g_backdropTheme;
  std::snprintf(g_themeNames[kFixtureTheme], kThemeNameBytes, "%s", kFixtureName);
  std::snprintf(g_themeLayoutFiles[kFixtureTheme], kThemeNameBytes, "%s", kFixtureLayout);
  g_themeHasVoice[kFixtureTheme] = 0;
}

CBackdropFixture::~CBackdropFixture() {
  // The backdrop holds a raw pointer to the playfield, so it is released and destroyed first.
  backdrop_->Release(0, -1);
  backdrop_.reset();
  playfield_.reset();
  std::memcpy(g_themeNames[kFixtureTheme], savedName_, kThemeNameBytes);
  std::memcpy(g_themeLayoutFiles[kFixtureTheme], savedLayout_, kThemeNameBytes);
  g_themeHasVoice[kFixtureTheme] = savedVoice_;
  g_backdropTheme = savedTheme_;
  g_smallGraphics = 0;
  CloseLogFile();
  HostChangeFolder(home_.c_str());
}

void CBackdropFixture::WriteLayout(const BackdropLayout records[kLayoutRecords]) {
  WriteBackdropLayoutFile(kFixtureLayout, records);
}

void CBackdropFixture::BuildTheme() {
  // The old scene goes before mode and theme change, so a test can build repeatedly.
  backdrop_->Release(0, -1);
  backdrop_->mode = kModePictureSlots;
  g_backdropTheme = kFixtureTheme;
  backdrop_->Build(-1, 0, -1);
}

void PlainSlots(BackdropLayout records[kLayoutRecords], int count, int size) {
  // Clears all kLayoutRecords records, so the array must hold that many; only the first gets
  // slots. Three slots land at x 0, 40 and 80.
  std::memset(records, 0, sizeof(BackdropLayout) * kLayoutRecords);
  for (int k = 0; k < count; ++k) {
    SlotSpec spec;
    spec.picture = k;
    spec.x = 40 * k;
    spec.y = 10;
    spec.frameWidth = spec.frameHeight = size;
    SetSlot(records[0], k, spec);
  }
  records[0].slotCount = count;
}

namespace {

CTempFolder* g_generatedArt = nullptr;

void RemoveGeneratedArt() {
  delete g_generatedArt;
  g_generatedArt = nullptr;
}

}  // namespace

const std::string& GeneratedArtFolder() {
  if (!g_generatedArt) {
    g_generatedArt = new CTempFolder("backdrop-art");
    g_generatedArt->MakeSubfolders({"gfx", "sfx"});
    int layouts = 0;
    WriteSceneArt(g_generatedArt->folder());
    WriteThemeArt(g_generatedArt->folder(), &layouts);
    // Registered inside the first-call branch, so the folder is deleted once, at program exit.
    std::atexit(RemoveGeneratedArt);
  }
  return g_generatedArt->folder();
}
