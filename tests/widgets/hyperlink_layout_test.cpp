#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"

namespace {

// The text's size in the link font, measured without DrawText.
SIZE textSize(HFONT font, const char* text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32A(screen, text, lstrlenA(text), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

struct AlignmentCase {
    const char* name;
    DWORD style;
    int controlWidth;
    const char* text;
    // Where the text's left edge goes, given the control's and the text's
    // widths.
    LONG (*left)(LONG controlWidth, LONG textWidth);
};

void PrintTo(const AlignmentCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkAlignment : public testing::TestWithParam<AlignmentCase> {
protected:
    void SetUp() override
    {
        if (!gdi::measuresText()) {
            GTEST_SKIP() << gdi::kMissingText;
        }
        ASSERT_TRUE(colours_.ready());
    }

    AnchorColourValues colours_;
    HyperlinkControl link_;
};

TEST_P(LinkAlignment, PlacesTheMeasuredTextAsTheStaticAligns)
{
    const AlignmentCase& c = GetParam();
    LinkWindow window(c.style, c.text, c.controlWidth);
    ASSERT_TRUE(link_.attach(window.control()));
    SIZE text = textSize(link_.linkFont(), c.text);

    const RECT& rect = link_.linkRect();
    EXPECT_EQ(rect.left, c.left(c.controlWidth, text.cx));
    EXPECT_EQ(rect.right - rect.left, text.cx);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.bottom, text.cy);

    // A new size moves it again.
    SetWindowPos(window.control(), nullptr, 0, 0, c.controlWidth + 100, 40, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(link_.linkRect().left, c.left(c.controlWidth + 100, text.cx));
    EXPECT_EQ(link_.linkRect().right - link_.linkRect().left, text.cx);
}

LONG leftAligned(LONG, LONG)
{
    return 0;
}

LONG centred(LONG controlWidth, LONG textWidth)
{
    return (controlWidth - textWidth) / 2;
}

LONG rightAligned(LONG controlWidth, LONG textWidth)
{
    return controlWidth - textWidth;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkAlignment,
    testing::Values(AlignmentCase{"Left", SS_LEFT, 300, "Download Java", leftAligned},
                    AlignmentCase{"Centred", SS_CENTER, 300, "Download Java", centred},
                    AlignmentCase{"CentredOddRoom", SS_CENTER, 301, "Download Java", centred},
                    AlignmentCase{"Right", SS_RIGHT, 300, "Download Java", rightAligned},
                    // One word wider than the control: measured wider, and
                    // moved left of the control's edge.
                    AlignmentCase{"CentredTooWide", SS_CENTER, 21, "Downloadable", centred},
                    AlignmentCase{"RightTooWide", SS_RIGHT, 20, "Downloadable", rightAligned}),
    [](const testing::TestParamInfo<AlignmentCase>& info) { return std::string(info.param.name); });

TEST(LinkLayout, WrapsLongTextOverLinesInTheControlWidth)
{
    if (!gdi::measuresText()) {
        GTEST_SKIP() << gdi::kMissingText;
    }
    AnchorColourValues colours;
    HyperlinkControl link;
    LinkWindow window(SS_LEFT, "Download a Java runtime from the download site", 120, 80);
    ASSERT_TRUE(link.attach(window.control()));
    SIZE oneLine = textSize(link.linkFont(), "Download");
    EXPECT_LE(link.linkRect().right, 120);
    EXPECT_GE(link.linkRect().bottom, 2 * oneLine.cy);
}

}  // namespace
