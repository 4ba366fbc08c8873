#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"
#include "navigation_record.h"

namespace {

// A shown link with the default colours, as a dialog shows it.
class LinkPainting : public testing::Test {
protected:
    void SetUp() override
    {
        if (!gdi::readsPixels()) {
            GTEST_SKIP() << gdi::kMissingPixels;
        }
        ASSERT_TRUE(colours_.ready());
        ASSERT_TRUE(link_.attach(window_.control()));
        window_.show();
    }

    AnchorColourValues colours_;
    NavigationRecord record_;
    HyperlinkControl link_;
    LinkWindow window_{SS_LEFT, "Download Java", 300, 40};
};

TEST_F(LinkPainting, DrawsTheTextInTheLinkColourOnTheParentsBackground)
{
    for (const std::vector<COLORREF>& pixels : {window_.printed(), window_.onScreen()}) {
        EXPECT_TRUE(hasColour(pixels, kDefaultLink));
        EXPECT_FALSE(hasColour(pixels, kDefaultVisited));
        EXPECT_FALSE(hasColour(pixels, LinkWindow::kUnpainted));
        // The parent's brush fills the corner away from the text.
        EXPECT_EQ(pixels.back(), LinkWindow::kBackground);
    }
}

TEST_F(LinkPainting, RepaintsInTheVisitedColourAfterAnOpen)
{
    link_.setUrl(NavigationRecord::recorderPath().c_str());
    ASSERT_TRUE(link_.navigate());
    EXPECT_TRUE(record_.waitForRecord());
    ASSERT_TRUE(LinkWindow::pumpUntil([this] { return !link_.opening(); }));
    EXPECT_TRUE(link_.visited());

    std::vector<COLORREF> pixels = window_.onScreen();
    EXPECT_TRUE(hasColour(pixels, kDefaultVisited));
    EXPECT_FALSE(hasColour(pixels, kDefaultLink));
}

TEST_F(LinkPainting, DrawsGreyTextWhileDisabled)
{
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    ASSERT_NE(grey, kDefaultLink);
    EnableWindow(window_.control(), FALSE);
    // Redrawn at once, without waiting for the message loop.
    std::vector<COLORREF> pixels = window_.onScreen();
    EXPECT_TRUE(hasColour(pixels, grey));
    EXPECT_FALSE(hasColour(pixels, kDefaultLink));

    EnableWindow(window_.control(), TRUE);
    pixels = window_.onScreen();
    EXPECT_TRUE(hasColour(pixels, kDefaultLink));
    EXPECT_FALSE(hasColour(pixels, grey));
}

TEST_F(LinkPainting, FramesTheTextWhileItHasTheFocus)
{
    std::vector<COLORREF> without = window_.printed();
    SetFocus(window_.control());
    ASSERT_EQ(GetFocus(), window_.control());
    // Focus invalidates the control so that the frame is drawn.
    EXPECT_TRUE(GetUpdateRect(window_.control(), nullptr, FALSE));
    std::vector<COLORREF> with = window_.printed();

    const RECT& rect = link_.linkRect();
    int changed = 0;
    for (int y = 0; y < window_.height(); ++y) {
        for (int x = 0; x < window_.width(); ++x) {
            size_t i = static_cast<size_t>(y) * window_.width() + x;
            if (with[i] == without[i]) {
                continue;
            }
            ++changed;
            bool onBorder = (x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1) &&
                            x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            EXPECT_TRUE(onBorder) << "pixel " << x << "," << y << " changed";
        }
    }
    EXPECT_GT(changed, 0);
}

// The lowest row and the rightmost column that hold `colour`; -1 when none.
POINT farthestWith(const std::vector<COLORREF>& pixels, int width, COLORREF colour)
{
    POINT farthest{-1, -1};
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == colour) {
            farthest.x = std::max<LONG>(farthest.x, static_cast<LONG>(i % width));
            farthest.y = std::max<LONG>(farthest.y, static_cast<LONG>(i / width));
        }
    }
    return farthest;
}

TEST_F(LinkPainting, RedrawsTheTextInANewFontAtOnce)
{
    POINT before = farthestWith(window_.onScreen(), window_.width(), kDefaultLink);
    ASSERT_GE(before.y, 0);
    widgets::ScopedFont bigger(CreateFontA(-26, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                           DEFAULT_PITCH, "Tahoma"));
    ASSERT_TRUE(bigger);
    SendMessageA(window_.control(), WM_SETFONT, reinterpret_cast<WPARAM>(bigger.get()), TRUE);

    // Taller and wider, underline included, without waiting for the loop.
    POINT after = farthestWith(window_.onScreen(), window_.width(), kDefaultLink);
    EXPECT_GT(after.y, before.y + 8);
    EXPECT_GT(after.x, before.x + 20);
}

TEST(LinkColours, PaintsTheUsersLinkColour)
{
    if (!gdi::readsPixels()) {
        GTEST_SKIP() << gdi::kMissingPixels;
    }
    AnchorColourValues colours;
    ASSERT_TRUE(colours.ready());
    ASSERT_TRUE(colours.setString(AnchorColourValues::kLinkValue, "0,128,0"));
    HyperlinkControl link;
    LinkWindow window(SS_LEFT, "Download Java");
    ASSERT_TRUE(link.attach(window.control()));
    EXPECT_EQ(link.linkColor(), RGB(0, 128, 0));
    std::vector<COLORREF> pixels = window.printed();
    EXPECT_TRUE(hasColour(pixels, RGB(0, 128, 0)));
    EXPECT_FALSE(hasColour(pixels, kDefaultLink));
}

TEST(LinkColours, LeavesAFrameStaticToPaintItself)
{
    if (!gdi::readsPixels()) {
        GTEST_SKIP() << gdi::kMissingPixels;
    }
    AnchorColourValues colours;
    HyperlinkControl link;
    LinkWindow window(SS_BLACKFRAME, "Download Java");
    ASSERT_TRUE(link.attach(window.control()));
    ASSERT_FALSE(link.paintLabel());
    // The static draws its frame and leaves the inside alone, where the
    // link would have filled everything and drawn its text.
    std::vector<COLORREF> pixels = window.printed();
    EXPECT_NE(pixels.front(), LinkWindow::kUnpainted);
    EXPECT_NE(pixels.front(), LinkWindow::kBackground);
    EXPECT_EQ(pixels[static_cast<size_t>(window.height() / 2) * window.width() + 10], LinkWindow::kUnpainted);
    EXPECT_FALSE(hasColour(pixels, kDefaultLink));
}

}  // namespace
