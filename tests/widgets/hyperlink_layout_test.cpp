#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"
#include "tool_tips.h"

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

// What moves or resizes a link's text after it was attached.
struct TextChangeCase {
    const char* name;
    void (*change)(HyperlinkControl& link, HWND control);
    // Only measured text changes its rectangle.
    bool needsMeasuring;
};

void PrintTo(const TextChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

HFONT biggerFont()
{
    static HFONT font = CreateFontA(-26, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
    return font;
}

class TextChange : public testing::TestWithParam<TextChangeCase> {
protected:
    void SetUp() override
    {
        if (GetParam().needsMeasuring && !gdi::measuresText()) {
            GTEST_SKIP() << gdi::kMissingText;
        }
        ASSERT_TRUE(colours_.ready());
    }

    AnchorColourValues colours_;
    HyperlinkControl link_;
};

// The tooltip shows the address while the mouse is over the text, so its
// tool keeps the text's rectangle as the text moves.
TEST_P(TextChange, TheToolFollowsTheText)
{
    LinkWindow window(SS_RIGHT, "Download Java", 300, 40);
    ASSERT_TRUE(link_.attach(window.control()));
    RECT before = link_.linkRect();
    TOOLINFOA tool{};
    std::string tip;
    ASSERT_TRUE(toolAt(link_.toolTip(), 0, tool, tip));
    ASSERT_TRUE(EqualRect(&tool.rect, &before));

    GetParam().change(link_, window.control());
    EXPECT_FALSE(EqualRect(&link_.linkRect(), &before));
    ASSERT_TRUE(toolAt(link_.toolTip(), 0, tool, tip));
    EXPECT_TRUE(EqualRect(&tool.rect, &link_.linkRect()));
    EXPECT_EQ(toolCount(link_.toolTip()), 1);
    // The label is the window's text, whichever way it came.
    char text[64] = {};
    GetWindowTextA(window.control(), text, sizeof text);
    ASSERT_TRUE(link_.label());
    EXPECT_EQ(*link_.label(), text);
    EXPECT_EQ(tip, "Download Java");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextChange,
    testing::Values(TextChangeCase{"Resized",
                                   [](HyperlinkControl&, HWND control) {
                                       SetWindowPos(control, nullptr, 0, 0, 360, 40, SWP_NOZORDER | SWP_NOMOVE);
                                   },
                                   false},
                    TextChangeCase{"NewWindowText",
                                   [](HyperlinkControl&, HWND control) {
                                       SetWindowTextA(control, "Download a Java runtime");
                                   },
                                   true},
                    TextChangeCase{"NewLabel",
                                   [](HyperlinkControl& link, HWND) { link.setLabel("Download a Java runtime"); },
                                   true},
                    TextChangeCase{"NewFont",
                                   [](HyperlinkControl&, HWND control) {
                                       SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(biggerFont()),
                                                    FALSE);
                                   },
                                   true}),
    [](const testing::TestParamInfo<TextChangeCase>& info) { return std::string(info.param.name); });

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
