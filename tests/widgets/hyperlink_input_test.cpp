#include "widgets/hyperlink_control.h"
#include "widgets/hand_cursor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"
#include "navigation_record.h"

namespace {

// A shown link whose address is the navigation recorder, so that opening
// it runs a program of the test's own instead of a browser.
class LinkInput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(colours_.ready());
        ASSERT_TRUE(link_.attach(window_.control()));
        link_.setUrl(NavigationRecord::recorderPath().c_str());
        window_.show();
        ASSERT_NE(GetFocus(), window_.control());
    }

    LPARAM onLink() const
    {
        const RECT& rect = link_.linkRect();
        return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    LPARAM offLink() const { return MAKELPARAM(window_.width() - 3, window_.height() - 3); }

    // Handles messages until the outcome of the open is back.
    bool waitForOutcome() const
    {
        return LinkWindow::pumpUntil([this] { return !link_.opening(); });
    }

    void send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        SendMessageA(window_.control(), message, wParam, lParam);
    }

    AnchorColourValues colours_;
    NavigationRecord record_;
    HyperlinkControl link_;
    LinkWindow window_{SS_LEFT, "Download Java", 300, 40};
};

enum class Where { OnLink, OffLink };

struct ClickCase {
    const char* name;
    Where press;
    // Where the pointer goes between press and release (a drag), and where
    // it is released.
    Where release;
    bool captures;
    bool opens;
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkClick : public LinkInput, public testing::WithParamInterface<ClickCase> {
protected:
    LPARAM at(Where where) const { return where == Where::OnLink ? onLink() : offLink(); }
};

TEST_P(LinkClick, OpensOnlyWhenPressedAndReleasedOnTheText)
{
    if (!gdi::measuresText()) {
        GTEST_SKIP() << gdi::kMissingText << ", so the text has no place to click";
    }
    const ClickCase& c = GetParam();
    ASSERT_FALSE(PtInRect(&link_.linkRect(), POINT{window_.width() - 3, window_.height() - 3}));

    send(WM_LBUTTONDOWN, MK_LBUTTON, at(c.press));
    EXPECT_EQ(GetCapture() == window_.control(), c.captures);
    EXPECT_EQ(GetFocus() == window_.control(), c.captures);

    send(WM_MOUSEMOVE, MK_LBUTTON, at(c.release));
    send(WM_LBUTTONUP, 0, at(c.release));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(link_.opening(), c.opens);
    if (c.opens) {
        EXPECT_TRUE(record_.waitForRecord());
    }
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(link_.visited(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkClick,
                         testing::Values(ClickCase{"OnTheText", Where::OnLink, Where::OnLink, true, true},
                                         ClickCase{"BesideTheText", Where::OffLink, Where::OffLink, false, false},
                                         ClickCase{"DraggedOff", Where::OnLink, Where::OffLink, true, false},
                                         ClickCase{"DraggedOn", Where::OffLink, Where::OnLink, false, false}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    WPARAM character;
    bool opens;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkKey : public LinkInput, public testing::WithParamInterface<KeyCase> {};

TEST_P(LinkKey, EnterAndSpaceOpen)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(SendMessageA(window_.control(), WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS);
    SetFocus(window_.control());
    EXPECT_EQ(SendMessageA(window_.control(), WM_CHAR, c.character, 1), 0);
    EXPECT_EQ(link_.opening(), c.opens);
    if (c.opens) {
        EXPECT_TRUE(record_.waitForRecord());
    }
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(link_.visited(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkKey,
                         testing::Values(KeyCase{"Enter", '\r', true}, KeyCase{"Space", ' ', true},
                                         KeyCase{"Letter", 'o', false}, KeyCase{"Tab", '\t', false},
                                         KeyCase{"LineFeed", '\n', false}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(LinkInput, AFailedOpenLeavesTheLinkUnvisitedAndUnpainted)
{
    link_.setUrl(record_.missingProgram().c_str());
    ASSERT_TRUE(link_.navigate());
    ASSERT_TRUE(waitForOutcome());
    EXPECT_FALSE(link_.visited());
    if (gdi::readsPixels()) {
        std::vector<COLORREF> pixels = window_.onScreen();
        EXPECT_TRUE(hasColour(pixels, kDefaultLink));
        EXPECT_FALSE(hasColour(pixels, kDefaultVisited));
    }
    // A click does no more.
    send(WM_LBUTTONDOWN, MK_LBUTTON, onLink());
    send(WM_LBUTTONUP, 0, onLink());
    ASSERT_TRUE(waitForOutcome());
    EXPECT_FALSE(link_.visited());
}

TEST_F(LinkInput, ShowsTheHandOnlyOverTheText)
{
    if (!gdi::measuresText() || !gdi::loadsSystemCursors()) {
        GTEST_SKIP() << gdi::kMissingText << " or " << gdi::kMissingCursors;
    }
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(link_.handCursor(), nullptr);

    SetCursor(arrow);
    send(WM_MOUSEMOVE, 0, onLink());
    EXPECT_EQ(GetCursor(), link_.handCursor());

    // Off the text the control's own arrow comes back.
    POINT off{window_.width() - 3, window_.height() - 3};
    ClientToScreen(window_.control(), &off);
    ASSERT_TRUE(SetCursorPos(off.x, off.y));
    SendMessageA(window_.control(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window_.control()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow);

    // On the text the hand is kept.
    SetCursor(link_.handCursor());
    const RECT& rect = link_.linkRect();
    POINT on{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(window_.control(), &on);
    ASSERT_TRUE(SetCursorPos(on.x, on.y));
    EXPECT_EQ(SendMessageA(window_.control(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window_.control()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              1);
    EXPECT_EQ(GetCursor(), link_.handCursor());
}

// The hand at the sizes of the system's cursors at 96, 144 and 192 DPI: the
// drawing is scaled, and its hot spot stays on the fingertip.
struct HandCursorCase {
    int size;
    DWORD hotSpotX;
};

std::ostream& operator<<(std::ostream& out, const HandCursorCase& c)
{
    return out << c.size << " pixels";
}

class HandCursor : public testing::TestWithParam<HandCursorCase> {};

TEST_P(HandCursor, PointsWithTheFingertipAtItsHotSpot)
{
    const HandCursorCase& c = GetParam();
    const widgets::ScopedCursor cursor = widgets::createHandCursor(c.size);
    ASSERT_NE(cursor.get(), nullptr);

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor.get(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, c.hotSpotX);
    EXPECT_EQ(info.yHotspot, 0u);
    // Monochrome: no colour bitmap, a mask of the AND half over the XOR half.
    EXPECT_EQ(info.hbmColor, nullptr);
    ASSERT_NE(info.hbmMask, nullptr);
    BITMAP mask{};
    ASSERT_NE(GetObjectA(info.hbmMask, sizeof mask, &mask), 0);
    EXPECT_EQ(mask.bmWidth, c.size);
    EXPECT_EQ(mask.bmHeight, 2 * c.size);
    if (!gdi::readsPixels()) {
        DeleteObject(info.hbmMask);
        GTEST_SKIP() << gdi::kMissingPixels << ", so the masks cannot be read";
    }

    // The hot spot is an opaque black pixel, the pixels beside the finger on
    // its row transparent; a little lower, inside the finger, white.
    const int stride = mask.bmWidthBytes;
    std::vector<BYTE> bits(static_cast<size_t>(stride) * static_cast<size_t>(mask.bmHeight));
    ASSERT_EQ(GetBitmapBits(info.hbmMask, static_cast<LONG>(bits.size()), bits.data()),
              static_cast<LONG>(bits.size()));
    auto bit = [&](int half, int x, int y) {
        return (bits[static_cast<size_t>((half * c.size + y) * stride + x / 8)] >> (7 - x % 8)) & 1;
    };
    const int hotX = static_cast<int>(c.hotSpotX);
    // The first column past the finger: the drawing's column 7, scaled.
    const int fingerEnd = (7 * c.size + 31) / 32;
    EXPECT_EQ(bit(0, hotX, 0), 0);
    EXPECT_EQ(bit(1, hotX, 0), 0);
    EXPECT_EQ(bit(0, hotX - 1, 0), 1);
    EXPECT_EQ(bit(0, fingerEnd, 0), 1);
    EXPECT_EQ(bit(0, hotX, 2 * c.size / 32), 0);
    EXPECT_EQ(bit(1, hotX, 2 * c.size / 32), 1);
    DeleteObject(info.hbmMask);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandCursor,
                         testing::Values(HandCursorCase{32, 5}, HandCursorCase{48, 8}, HandCursorCase{64, 10}));

// A fixed 32-pixel hand would be half the size of the arrow on a screen of
// 192 DPI, where the system's cursors are 64 pixels.
TEST(LinkCursor, IsAsLargeAsTheSystemsCursors)
{
    AnchorColourValues colours;
    HyperlinkControl link;
    LinkWindow window(SS_LEFT, "link");
    ASSERT_TRUE(link.attach(window.control()));

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(link.handCursor(), &info));
    BITMAP mask{};
    const bool measured = info.hbmMask != nullptr && GetObjectA(info.hbmMask, sizeof mask, &mask) != 0;
    DeleteObject(info.hbmMask);
    ASSERT_TRUE(measured);
    EXPECT_EQ(mask.bmWidth, GetSystemMetrics(SM_CXCURSOR));
}

}  // namespace
