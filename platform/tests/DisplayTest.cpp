#include <gtest/gtest.h>

#include "Display.h"
#include "HostSurface.h"
#include "Pixels.h"
#include "PlatformTestSupport.h"

TEST(Display, OpensTheBackBufferAtTheDisplaySize) {
  CHeadlessDisplay display(640, 480);
  ASSERT_TRUE(display.ok());
  ASSERT_NE(g_backBuffer, nullptr);
  EXPECT_EQ(g_backBuffer->width, 640);
  EXPECT_EQ(g_backBuffer->height, 480);
  EXPECT_EQ(g_clipRect.right, 639);
  EXPECT_EQ(g_clipRect.bottom, 479);
}
