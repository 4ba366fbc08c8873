#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <commctrl.h>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"
#include "spy_control.h"
#include "tool_tips.h"

namespace {

LONG_PTR styleOf(HWND window)
{
    return GetWindowLongPtrA(window, GWL_STYLE);
}

// A control attached the way the dialog attaches its link: the window
// lives in a LinkWindow declared after the object, so it goes first.
class HyperlinkAttach : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(colours_.ready()); }

    AnchorColourValues colours_;
    HyperlinkControl link_;
};

TEST_F(HyperlinkAttach, TakesTheControlTextAsLabelAndAddress)
{
    LinkWindow window(SS_LEFT, "https://example.org/java");
    ASSERT_TRUE(link_.attach(window.control()));

    ASSERT_TRUE(link_.label());
    EXPECT_EQ(*link_.label(), "https://example.org/java");
    ASSERT_TRUE(link_.url());
    EXPECT_EQ(*link_.url(), "https://example.org/java");
    EXPECT_NE(styleOf(window.control()) & SS_NOTIFY, 0);
    EXPECT_TRUE(link_.paintLabel());
    EXPECT_FALSE(link_.visited());
    EXPECT_EQ(link_.linkColor(), kDefaultLink);
    EXPECT_EQ(link_.visitedColor(), kDefaultVisited);
    EXPECT_NE(link_.handCursor(), nullptr);

    // The parent's font, and an underlined copy of it for the link.
    EXPECT_EQ(link_.normalFont(), window.font());
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window.control(), WM_GETFONT, 0, 0)), window.font());
    ASSERT_NE(link_.linkFont(), nullptr);
    LOGFONTA normal{};
    LOGFONTA underlined{};
    ASSERT_NE(GetObjectA(window.font(), sizeof normal, &normal), 0);
    ASSERT_NE(GetObjectA(link_.linkFont(), sizeof underlined, &underlined), 0);
    EXPECT_TRUE(underlined.lfUnderline);
    EXPECT_FALSE(normal.lfUnderline);
    EXPECT_EQ(underlined.lfHeight, normal.lfHeight);
    EXPECT_STREQ(underlined.lfFaceName, normal.lfFaceName);

    // The tooltip holds one tool: the link's rectangle, with the address.
    ASSERT_NE(link_.toolTip(), nullptr);
    char className[32] = {};
    GetClassNameA(link_.toolTip(), className, sizeof className);
    EXPECT_STREQ(className, "tooltips_class32");
    EXPECT_EQ(toolCount(link_.toolTip()), 1);
    TOOLINFOA tool{};
    std::string text;
    ASSERT_TRUE(toolAt(link_.toolTip(), 0, tool, text));
    EXPECT_EQ(tool.hwnd, window.control());
    EXPECT_EQ(tool.uId, 1u);
    EXPECT_TRUE(EqualRect(&tool.rect, &link_.linkRect()));
    EXPECT_EQ(text, "https://example.org/java");
}

TEST_F(HyperlinkAttach, RefusesNoWindowAndASecondOne)
{
    EXPECT_FALSE(link_.attach(nullptr));
    EXPECT_EQ(link_.window(), nullptr);

    LinkWindow first(SS_LEFT, "first");
    LinkWindow second(SS_LEFT, "second");
    ASSERT_TRUE(link_.attach(first.control()));
    EXPECT_FALSE(link_.attach(second.control()));
    EXPECT_EQ(link_.window(), first.control());
    EXPECT_EQ(*link_.label(), "first");
}

TEST_F(HyperlinkAttach, WithoutTextHasNeitherRectangleNorTool)
{
    LinkWindow window(SS_LEFT, "");
    ASSERT_TRUE(link_.attach(window.control()));
    EXPECT_FALSE(link_.label());
    EXPECT_FALSE(link_.url());
    EXPECT_FALSE(link_.calcLinkRect());
    EXPECT_TRUE(IsRectEmpty(&link_.linkRect()));
    EXPECT_EQ(toolCount(link_.toolTip()), 0);
    // Nothing to open.
    EXPECT_FALSE(link_.navigate());
}

TEST_F(HyperlinkAttach, UsesTheSystemFontWhenThereIsNoParentFont)
{
    HWND control = CreateWindowExA(0, "STATIC", "alone", WS_POPUP | SS_LEFT, 0, 0, 200, 30, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(link_.attach(control));
    EXPECT_EQ(link_.normalFont(), static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    EXPECT_NE(link_.linkFont(), nullptr);
    DestroyWindow(control);
    EXPECT_EQ(link_.window(), nullptr);
}

TEST_F(HyperlinkAttach, SetLabelAndSetUrlUpdateTextRectangleAndTool)
{
    LinkWindow window(SS_LEFT, "Get Java");
    ASSERT_TRUE(link_.attach(window.control()));
    RECT shortText = link_.linkRect();

    link_.setLabel("Get a Java runtime");
    char text[64] = {};
    GetWindowTextA(window.control(), text, sizeof text);
    EXPECT_STREQ(text, "Get a Java runtime");
    if (gdi::measuresText()) {
        EXPECT_GT(link_.linkRect().right, shortText.right);
    }
    // The address stays what it was.
    EXPECT_EQ(*link_.url(), "Get Java");

    link_.setUrl("https://example.org/other");
    EXPECT_EQ(*link_.url(), "https://example.org/other");
    EXPECT_EQ(toolCount(link_.toolTip()), 1);
    TOOLINFOA tool{};
    std::string tip;
    ASSERT_TRUE(toolAt(link_.toolTip(), 0, tool, tip));
    EXPECT_EQ(tip, "https://example.org/other");
}

struct StaticTypeCase {
    const char* name;
    DWORD style;
    bool paintsLabel;
};

void PrintTo(const StaticTypeCase& c, std::ostream* os)
{
    *os << c.name;
}

class StaticType : public testing::TestWithParam<StaticTypeCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(colours_.ready());
        ASSERT_TRUE(colours_.setString(AnchorColourValues::kLinkValue, "0,128,0"));
        ASSERT_TRUE(colours_.setString(AnchorColourValues::kVisitedValue, "255,0,0"));
    }

    AnchorColourValues colours_;
    HyperlinkControl link_;
};

// Statics that show pictures or frames keep their own painting, and their
// link never reads the user's link colours.
TEST_P(StaticType, PaintsOnlyTextTypesAndGetsMouseInputAlways)
{
    const StaticTypeCase& c = GetParam();
    LinkWindow window(c.style, "link");
    ASSERT_TRUE(link_.attach(window.control()));
    EXPECT_EQ(link_.paintLabel(), c.paintsLabel);
    EXPECT_NE(styleOf(window.control()) & SS_NOTIFY, 0);
    EXPECT_EQ(link_.linkColor(), c.paintsLabel ? RGB(0, 128, 0) : kDefaultLink);
    EXPECT_EQ(link_.visitedColor(), c.paintsLabel ? RGB(255, 0, 0) : kDefaultVisited);
    EXPECT_EQ(link_.linkFont() != nullptr, c.paintsLabel);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaticType,
                         testing::Values(StaticTypeCase{"Left", SS_LEFT, true},
                                         StaticTypeCase{"Centre", SS_CENTER, true},
                                         StaticTypeCase{"Right", SS_RIGHT, true},
                                         StaticTypeCase{"Icon", SS_ICON, false},
                                         StaticTypeCase{"BlackRectangle", SS_BLACKRECT, false},
                                         StaticTypeCase{"WhiteFrame", SS_WHITEFRAME, false},
                                         StaticTypeCase{"Simple", SS_SIMPLE, true},
                                         StaticTypeCase{"LeftNoWordWrap", SS_LEFTNOWORDWRAP, true},
                                         StaticTypeCase{"OwnerDrawn", SS_OWNERDRAW, false},
                                         StaticTypeCase{"Bitmap", SS_BITMAP, false},
                                         StaticTypeCase{"EnhancedMetafile", SS_ENHMETAFILE, false},
                                         StaticTypeCase{"EtchedHorizontal", SS_ETCHEDHORZ, true},
                                         // The type is the whole low byte.
                                         StaticTypeCase{"IconWithoutPrefix", SS_ICON | SS_NOPREFIX, true}),
                         [](const testing::TestParamInfo<StaticTypeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HyperlinkAttach, LeavesTheStyleOfAnotherClassAlone)
{
    spy::registerClass();
    LinkWindow window(spy::kClassName, 0, "link");
    ASSERT_TRUE(link_.attach(window.control()));
    EXPECT_EQ(styleOf(window.control()) & SS_NOTIFY, 0);
    EXPECT_TRUE(link_.paintLabel());
}

// The link's part of the control's life: the control's own procedure gets
// every message the link does not handle, the last ones included.
class HyperlinkMessages : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(colours_.ready());
        spy::registerClass();
        window_ = std::make_unique<LinkWindow>(spy::kClassName, 0, "link");
        ASSERT_TRUE(link_.attach(window_->control()));
        spy::received().clear();
    }

    LPARAM onLink() const
    {
        const RECT& rect = link_.linkRect();
        return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    LPARAM offLink() const { return MAKELPARAM(window_->width() - 2, window_->height() - 2); }

    AnchorColourValues colours_;
    HyperlinkControl link_;
    std::unique_ptr<LinkWindow> window_;
};

enum class Point { None, OnLink, OffLink, DeviceContext };

struct RoutingCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    Point point;
    LRESULT result;
    bool passedOn;
};

void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageRouting : public HyperlinkMessages, public testing::WithParamInterface<RoutingCase> {};

TEST_P(MessageRouting, AnswersOrPassesOn)
{
    const RoutingCase& c = GetParam();
    POINT off{window_->width() - 2, window_->height() - 2};
    ASSERT_FALSE(PtInRect(&link_.linkRect(), off)) << "the off-link point must lie beside the text";
    HDC memory = CreateCompatibleDC(nullptr);
    WPARAM wParam = c.point == Point::DeviceContext ? reinterpret_cast<WPARAM>(memory) : c.wParam;
    LPARAM lParam = c.point == Point::OnLink ? onLink() : c.point == Point::OffLink ? offLink() : 0;
    LRESULT result = SendMessageA(window_->control(), c.message, wParam, lParam);
    DeleteDC(memory);
    EXPECT_EQ(spy::receivedMessage(c.message), c.passedOn);
    EXPECT_EQ(result, c.passedOn ? spy::kAnswer : c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageRouting,
    testing::Values(RoutingCase{"EraseBackground", WM_ERASEBKGND, 0, Point::DeviceContext, 1, false},
                    RoutingCase{"Paint", WM_PAINT, 0, Point::DeviceContext, 0, false},
                    RoutingCase{"PrintClient", WM_PRINTCLIENT, 0, Point::DeviceContext, 0, false},
                    RoutingCase{"SetFocus", WM_SETFOCUS, 0, Point::None, 0, false},
                    RoutingCase{"KillFocus", WM_KILLFOCUS, 0, Point::None, 0, false},
                    RoutingCase{"MoveOnLink", WM_MOUSEMOVE, 0, Point::OnLink, 0, false},
                    RoutingCase{"MoveOffLink", WM_MOUSEMOVE, 0, Point::OffLink, 0, true},
                    RoutingCase{"MouseLeave", WM_MOUSELEAVE, 0, Point::None, 0, false},
                    RoutingCase{"PressOffLink", WM_LBUTTONDOWN, MK_LBUTTON, Point::OffLink, 0, false},
                    RoutingCase{"ReleaseWithoutCapture", WM_LBUTTONUP, 0, Point::OnLink, 0, false},
                    RoutingCase{"RightPress", WM_RBUTTONDOWN, MK_RBUTTON, Point::OnLink, 0, true},
                    RoutingCase{"Wheel", 0x20A, 0, Point::OnLink, 0, true},
                    RoutingCase{"OtherCharacter", WM_CHAR, 'a', Point::None, 0, false},
                    RoutingCase{"DialogCode", WM_GETDLGCODE, 0, Point::None, DLGC_WANTCHARS, false},
                    RoutingCase{"Enable", WM_ENABLE, TRUE, Point::None, 0, false},
                    RoutingCase{"UpdateUiState", WM_UPDATEUISTATE, 0, Point::None, 0, false},
                    RoutingCase{"Size", WM_SIZE, SIZE_RESTORED, Point::None, 0, false},
                    RoutingCase{"Command", WM_COMMAND, 0, Point::None, 0, true},
                    RoutingCase{"UserMessage", WM_USER + 1, 0, Point::None, 0, true}),
    [](const testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

LOGFONTA logicalFont(HFONT font)
{
    LOGFONTA logical{};
    GetObjectA(font, sizeof logical, &logical);
    return logical;
}

// A font given to the control becomes its own, and the link is drawn and
// measured in an underlined copy of it; the control's own procedure never
// sees the font.
TEST_F(HyperlinkMessages, UnderlinesANewFontAndMeasuresTheTextInIt)
{
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window_->control(), WM_GETFONT, 0, 0)), window_->font());
    RECT before = link_.linkRect();
    widgets::ScopedFont bigger(CreateFontA(-26, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                           DEFAULT_PITCH, "Tahoma"));
    ASSERT_TRUE(bigger);
    EXPECT_EQ(SendMessageA(window_->control(), WM_SETFONT, reinterpret_cast<WPARAM>(bigger.get()), TRUE), 0);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window_->control(), WM_GETFONT, 0, 0)), bigger.get());
    EXPECT_EQ(link_.normalFont(), bigger.get());
    ASSERT_NE(link_.linkFont(), nullptr);
    LOGFONTA underlined = logicalFont(link_.linkFont());
    EXPECT_TRUE(underlined.lfUnderline);
    EXPECT_EQ(underlined.lfHeight, -26);
    EXPECT_STREQ(underlined.lfFaceName, "Tahoma");
    if (gdi::measuresText()) {
        EXPECT_GT(link_.linkRect().bottom, before.bottom);
        EXPECT_GT(link_.linkRect().right, before.right);
    }

    // No font: the system's, underlined.
    SendMessageA(window_->control(), WM_SETFONT, 0, FALSE);
    EXPECT_EQ(SendMessageA(window_->control(), WM_GETFONT, 0, 0), 0);
    underlined = logicalFont(link_.linkFont());
    LOGFONTA system = logicalFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    EXPECT_TRUE(underlined.lfUnderline);
    EXPECT_EQ(underlined.lfHeight, system.lfHeight);
    EXPECT_STREQ(underlined.lfFaceName, system.lfFaceName);
    EXPECT_FALSE(spy::receivedMessage(WM_SETFONT));
    EXPECT_FALSE(spy::receivedMessage(WM_GETFONT));
}

// What the tooltip is given: a copy of every mouse message from the move to
// the wheel, as the control got it.
std::vector<MSG>& relayedToToolTip()
{
    static std::vector<MSG> relayed;
    return relayed;
}

WNDPROC& toolTipProcedure()
{
    static WNDPROC procedure = nullptr;
    return procedure;
}

LRESULT CALLBACK toolTipSpy(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TTM_RELAYEVENT && lParam != 0) {
        relayedToToolTip().push_back(*reinterpret_cast<const MSG*>(lParam));
    }
    return CallWindowProcA(toolTipProcedure(), window, message, wParam, lParam);
}

struct RelayCase {
    const char* name;
    UINT message;
    bool relayed;
};

void PrintTo(const RelayCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToolTipRelay : public HyperlinkMessages, public testing::WithParamInterface<RelayCase> {
protected:
    void SetUp() override
    {
        HyperlinkMessages::SetUp();
        toolTipProcedure() = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(link_.toolTip(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&toolTipSpy)));
        relayedToToolTip().clear();
    }

    void TearDown() override
    {
        SetWindowLongPtrA(link_.toolTip(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(toolTipProcedure()));
    }
};

TEST_P(ToolTipRelay, GetsACopyOfEachMouseMessage)
{
    const RelayCase& c = GetParam();
    SendMessageA(window_->control(), c.message, 0x12, offLink());
    if (!c.relayed) {
        EXPECT_TRUE(relayedToToolTip().empty());
        return;
    }
    ASSERT_EQ(relayedToToolTip().size(), 1u);
    const MSG& relayed = relayedToToolTip()[0];
    EXPECT_EQ(relayed.hwnd, window_->control());
    EXPECT_EQ(relayed.message, c.message);
    EXPECT_EQ(relayed.wParam, 0x12u);
    EXPECT_EQ(relayed.lParam, offLink());
    EXPECT_EQ(relayed.time, 0u);
    EXPECT_EQ(relayed.pt.x, 0);
    EXPECT_EQ(relayed.pt.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolTipRelay,
                         testing::Values(RelayCase{"Move", WM_MOUSEMOVE, true},
                                         RelayCase{"LeftPress", WM_LBUTTONDOWN, true},
                                         RelayCase{"LeftRelease", WM_LBUTTONUP, true},
                                         RelayCase{"RightRelease", WM_RBUTTONUP, true},
                                         RelayCase{"MiddleDoubleClick", WM_MBUTTONDBLCLK, true},
                                         RelayCase{"Wheel", 0x20A, true},
                                         RelayCase{"HorizontalWheel", 0x20E, false},
                                         RelayCase{"Leave", WM_MOUSELEAVE, false},
                                         RelayCase{"SetCursor", WM_SETCURSOR, false},
                                         RelayCase{"NonClientMove", WM_NCMOUSEMOVE, false},
                                         RelayCase{"Character", WM_CHAR, false}),
                         [](const testing::TestParamInfo<RelayCase>& info) { return std::string(info.param.name); });

TEST_F(HyperlinkMessages, PassesTheLastMessagesOnAndLetsGoOfTheWindow)
{
    HWND toolTip = link_.toolTip();
    ASSERT_TRUE(IsWindow(toolTip));
    window_->destroy();

    EXPECT_TRUE(spy::receivedMessage(WM_DESTROY));
    EXPECT_TRUE(spy::receivedMessage(WM_NCDESTROY));
    EXPECT_FALSE(IsWindow(toolTip));
    EXPECT_EQ(link_.window(), nullptr);
    EXPECT_FALSE(link_.calcLinkRect());
}

// A subclass of another part of the program, layered over the control
// the comctl32 way: it counts the messages it sees and passes them on.
LRESULT CALLBACK countingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR seen)
{
    if (message == WM_USER + 7 || message == WM_GETDLGCODE) {
        ++*reinterpret_cast<int*>(seen);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

constexpr UINT_PTR kOtherSubclassId = 77;

// The link shares the control with subclasses made before or after it: it
// takes out only its own, so a later one keeps getting the messages.
TEST(HyperlinkLifetime, ASubclassLayeredOverTheLinkOutlivesIt)
{
    AnchorColourValues colours;
    spy::registerClass();
    LinkWindow window(spy::kClassName, 0, "link");
    int seen = 0;
    {
        HyperlinkControl link;
        ASSERT_TRUE(link.attach(window.control()));
        ASSERT_TRUE(SetWindowSubclass(window.control(), countingSubclass, kOtherSubclassId,
                                      reinterpret_cast<DWORD_PTR>(&seen)));
        // Both work while layered: the other sees the message, the link answers.
        EXPECT_EQ(SendMessageA(window.control(), WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS);
        EXPECT_EQ(seen, 1);
    }
    spy::received().clear();
    EXPECT_EQ(SendMessageA(window.control(), WM_USER + 7, 0, 0), spy::kAnswer);
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(spy::receivedMessage(WM_USER + 7));
    // The link no longer answers; the control's own procedure does.
    EXPECT_EQ(SendMessageA(window.control(), WM_GETDLGCODE, 0, 0), spy::kAnswer);
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(RemoveWindowSubclass(window.control(), countingSubclass, kOtherSubclassId));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.control(), GWLP_WNDPROC)), spy::spyProcedure());
}

// The same with the other subclass made first: taking out the link leaves
// it in place.
TEST(HyperlinkLifetime, ASubclassUnderTheLinkStaysInPlace)
{
    AnchorColourValues colours;
    spy::registerClass();
    LinkWindow window(spy::kClassName, 0, "link");
    int seen = 0;
    ASSERT_TRUE(SetWindowSubclass(window.control(), countingSubclass, kOtherSubclassId,
                                  reinterpret_cast<DWORD_PTR>(&seen)));
    {
        HyperlinkControl link;
        ASSERT_TRUE(link.attach(window.control()));
        EXPECT_EQ(SendMessageA(window.control(), WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS);
    }
    EXPECT_EQ(SendMessageA(window.control(), WM_USER + 7, 0, 0), spy::kAnswer);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(RemoveWindowSubclass(window.control(), countingSubclass, kOtherSubclassId));
}

TEST(HyperlinkLifetime, AnObjectEndingFirstGivesTheProcedureBack)
{
    AnchorColourValues colours;
    spy::registerClass();
    LinkWindow window(spy::kClassName, 0, "link");
    {
        HyperlinkControl link;
        ASSERT_TRUE(link.attach(window.control()));
        EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.control(), GWLP_WNDPROC)), spy::spyProcedure());
    }
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window.control(), GWLP_WNDPROC)), spy::spyProcedure());
    spy::received().clear();
    EXPECT_EQ(SendMessageA(window.control(), WM_GETDLGCODE, 0, 0), spy::kAnswer);
}

}  // namespace
