// The backdrop's pictures: the files of the five built-in scenes, the well frames, the side panel,
// the star field and the random background, the name forms of a theme's slot pictures and
// overlays, and the sizes their loaders cut. The art generator draws them to exactly this geometry
// (tools/artgen/SceneArt.h, ThemeArt.h).
//
// Sheets have one-pixel borders round each cell (MatchPictures.h's SheetSide) unless marked exact.
// Every picture keys out black (0) but the scene-4 panels, which key out magenta 0xF81F.
#pragma once

#include <cstddef>

// The design screen the scenes are drawn for, and the standard well on it.
constexpr int kDesignWidth = 800, kDesignHeight = 600;
constexpr int kDesignWellLeft = 260, kDesignWellTop = 20;
constexpr int kDesignWellWidth = 280, kDesignWellHeight = 560;

// The colour each built-in scene stands on (0xRRGGBB): what shows where no picture reaches, such as
// the open sky above a tall well. The pictures fade into it at their edges.
constexpr int kSceneGroundColours[5] = {0xB8D8EC, 0x0A2A44, 0x9AB4D0, 0x0E1224, 0x1C1A1E};

// Scene 0, the meadow.
constexpr const char* kMeadowSky = "gfx/meadow_sky.bmp";          // 800 x 350, exact
constexpr const char* kMeadowRise = "gfx/meadow_rise.bmp";        // 280 x 560, exact
constexpr const char* kMeadowBack = "gfx/meadow_back.bmp";        // 800 x 600, exact
constexpr int kSkyWidth = 800, kSkyHeight = 350;
constexpr int kRiseWidth = 280, kRiseHeight = 560;
// The three strips of scenes 0 and 2: four cells in a row, four in a row, four in a column.
constexpr int kStripAWidth = 110, kStripAHeight = 8;
constexpr int kStripBWidth = 66, kStripBHeight = 8;
constexpr int kStripCWidth = 280, kStripCHeight = 7;
constexpr int kStripCells = 4;
constexpr const char* kMeadowStrips[3] = {"gfx/meadow_strip_a.bmp", "gfx/meadow_strip_b.bmp",
                                          "gfx/meadow_strip_c.bmp"};
// The fifteen well frames of scene 0 (frameStyle 0 to 14): one 303 x 572 cell each.
constexpr int kWellFrameStyles = 15;
constexpr int kWellFrameWidth = 303, kWellFrameHeight = 572;
constexpr const char* kWellFramePattern = "gfx/wellframe%02d.bmp";

// Scene 1, the reef.
constexpr const char* kReefRise = "gfx/reef_rise.bmp";      // 400 x 600, exact
constexpr const char* kReefBack = "gfx/reef_back.bmp";      // 640 x 480, exact
constexpr const char* kReefFigure = "gfx/reef_figure.bmp";  // 3 x 2 cells of 84 x 88
constexpr const char* kReefFloor = "gfx/reef_floor.bmp";    // 310 x 18, exact
constexpr const char* kReefWalls = "gfx/reef_walls.bmp";    // 2 x 1 cells of 14 x 580
constexpr int kReefRiseWidth = 400, kReefRiseHeight = 600;
constexpr int kReefBackWidth = 640, kReefBackHeight = 480;
constexpr int kReefFigureWidth = 84, kReefFigureHeight = 88;
constexpr int kFloorWidth = 310, kFloorHeight = 18;
constexpr int kWallWidth = 14, kWallHeight = 580;

// Scene 2, the alpine heights.
constexpr int kAlpineTiles = 7;
constexpr const char* kAlpineTilePattern = "gfx/alpine_cloud%d.bmp";  // 7 pictures, 64 x 40, exact
constexpr int kAlpineTileWidth = 64, kAlpineTileHeight = 40;
constexpr const char* kAlpineFall = "gfx/alpine_fall.bmp";  // 280 x 560, exact
constexpr const char* kAlpineBack = "gfx/alpine_back.bmp";  // 800 x 600, exact
constexpr const char* kAlpineStrips[3] = {"gfx/alpine_strip_a.bmp", "gfx/alpine_strip_b.bmp",
                                          "gfx/alpine_strip_c.bmp"};
constexpr const char* kAlpineFrame = "gfx/alpine_frame.bmp";          // 320 x 600, exact
constexpr const char* kAlpineFrameTall = "gfx/alpine_frametall.bmp";  // 320 x 790, exact
constexpr int kAlpineFrameWidth = 320, kAlpineFrameHeight = 600, kAlpineFrameTallHeight = 790;

// Scene 3, the night.
constexpr const char* kNightFloor = "gfx/night_floor.bmp";    // 310 x 18, exact
constexpr const char* kNightWalls = "gfx/night_walls.bmp";    // 2 x 1 cells of 14 x 580
constexpr const char* kNightFigure = "gfx/night_figure.bmp";  // 8 x 1 cells of 28 x 82
constexpr int kNightFigureWidth = 28, kNightFigureHeight = 82, kNightFigureFrames = 8;

// Scene 4, the works.
constexpr int kWorksFronts = 4;
constexpr const char* kWorksFrontPattern = "gfx/works_front%d.bmp";  // 320 x 600, exact
constexpr const char* kWorksPanels[2] = {"gfx/works_panel0.bmp", "gfx/works_panel1.bmp"};  // exact
constexpr int kWorksPanelWidth = 160, kWorksPanelHeight = 120;
constexpr const char* kWorksLamp = "gfx/works_lamp.bmp";  // 6 x 1 cells of 4 x 4
constexpr int kWorksLampSide = 4, kWorksLampFrames = 6;
constexpr int kWorksFrontWidth = 320, kWorksFrontHeight = 600;

// The side panel of every full build: 304 x 571, exact.
constexpr const char* kSidePanelPicture = "gfx/sidepanel.bmp";
constexpr int kSidePanelWidth = 304, kSidePanelHeight = 571;

// The star field: fourteen 20 x 20 pictures.
constexpr int kStarPictures = 14;
constexpr int kStarSide = 20;
constexpr const char* kStarPattern = "gfx/star%02d.bmp";

// The random background: 800 x 600 base and whole pictures, decorations and clouds at their own
// sizes.
constexpr int kRandomBases = 3, kRandomWholes = 2, kRandomDecorations = 6, kRandomClouds = 3;
constexpr const char* kRandomBasePattern = "gfx/menu_base%d.bmp";
constexpr const char* kRandomWholePattern = "gfx/menu_whole%d.bmp";
constexpr const char* kRandomDecorationPattern = "gfx/menu_deco%d.bmp";
constexpr const char* kRandomCloudPattern = "gfx/menu_cloud%d.bmp";

// A theme's pictures: the theme's name (ThemeList.h) followed by "_p" and the picture number, "_v"
// and the variant when it is above 0, "_a" and the alternative when it is above 0, ".bmp"; the
// weather overlays: "_rain" 0 to 7, "_rainx" (the ninth, of another family) and "_flicker" 0 to 2.
constexpr int kRainOverlays = 8, kFlickerOverlays = 3;
// The paths into `path` (size bytes); 1, or 0 when they do not fit.
int FormSlotPicturePath(const char* themeName, int picture, int variant, int alternative, char* path,
                        size_t size);
int FormRainOverlayPath(const char* themeName, int overlay, char* path, size_t size);  // 8: the ninth
int FormFlickerOverlayPath(const char* themeName, int overlay, char* path, size_t size);
// A numbered picture of a pattern above ("%d", "%02d").
int FormNumberedPath(const char* pattern, int number, char* path, size_t size);
