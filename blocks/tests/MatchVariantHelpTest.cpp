/*
 * Checks the help boxes of the match variants against three tables that have to agree: the variant
 * names, each variant's help record, and the topic texts those records point at. The tests go from
 * a variant number to its record, from there to the topic, and then look at the wording or measure
 * it. A variant counts as known when its name is not empty, so a new named variant needs a help
 * record before these tests pass.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BlocksTestSupport.h"
#include "GameFlow.h"
#include "HelpBox.h"
#include "HelpDesign.h"
#include "HelpTexts.h"
#include "LineLayout.h"
#include "MatchVariantHelp.h"
#include "MatchVariants.h"
#include "PanelKit.h"
#include "TextLayer.h"

namespace {

using namespace help_design;

// Every variant the match knows, by its set-up numbers.
int KnownVariant(int variant) { return MatchVariantName(variant)[0] != 0; }

// Covered equals the table's size only if the table has no duplicate records and none for unnamed
// variants.
TEST(MatchVariantHelp, EveryVariantHasAHelpBoxThatSaysHowItIsPlayed) {
  int covered = 0;
  for (int variant = 0; variant <= 10001; ++variant) {
    if (!KnownVariant(variant)) continue;
    ++covered;
    const MatchVariantHelp& help = VariantHelp(variant);
    EXPECT_EQ(help.variant, variant) << MatchVariantName(variant) << " has no help of its own";
    const HelpTopicText* topic = FindHelpTopic(help.topic);
    ASSERT_NE(topic, nullptr) << variant;
    // A variant's own lines go where its topic takes them; a topic without room takes none.
    for (int d = 0; d < kHelpDetailLines; ++d) {
      if (!help.lines[d]) continue;
      EXPECT_NE(topic->detailLines[d], 0) << variant << " line " << d;
    }
  }
  EXPECT_EQ(covered, VariantHelpCount());
}

// Detail line numbers start at 1, with 0 for no room, hence k + 1. Lines that a variant's own text
// takes over don't count.
TEST(MatchVariantHelp, OnePlayerGamesWithSeveralPiecesTellThatSpacePassesControl) {
  for (int variant : {24, 30, 34, 35, 37}) {
    const HelpTopicText* topic = FindHelpTopic(VariantHelp(variant).topic);
    ASSERT_NE(topic, nullptr);
    int space = 0;
    for (int k = 0; k < topic->lineCount; ++k)
      space += std::strstr(topic->lines[k], "Space") != nullptr && topic->detailLines[0] != k + 1 &&
               topic->detailLines[1] != k + 1;
    EXPECT_EQ(space, 1) << MatchVariantName(variant);
  }
}

// Text width is measured again at each display width, since scaled sizes round differently; two
// pixels stay free at the right.
TEST(MatchVariantHelp, TheNamesAndLinesFitTheBoxAtEverySize) {
  for (int width : {640, 800, 1024}) {
    CHeadlessDisplay display(width, width * 3 / 4);
    CTextLayer text;
    const int right = LineUnitsToPixels(kBoxWidthUnits) - 2;
    for (int k = 0; k < VariantHelpCount(); ++k) {
      const MatchVariantHelp& help = VariantHelpAt(k);
      const HelpTopicText& topic = *FindHelpTopic(help.topic);
      const char* name = MatchVariantName(help.variant);
      EXPECT_LE(Scaled(kTopicTitleX) + text.TextWidth(name, Scaled(topic.titleSize)), right) << name;
      for (const char* line : help.lines) {
        if (!line) continue;
        EXPECT_LE(Scaled(kLineX) + text.TextWidth(line, Scaled(topic.lineSize)), right)
            << name << ": \"" << line << "\" at " << width;
      }
    }
  }
}

}  // namespace
