#include "widgets/hyperlink_control.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <ostream>
#include <string>

#include "anchor_colour_values.h"
#include "gdi_capabilities.h"
#include "link_window.h"

namespace {

// A stand-in for the shell that tells where and when it was asked to open:
// on which thread, in which COM apartment, and whether the call that asked
// for it (the click's message) had returned by then. It waits up to two
// seconds for the test to say that the call has returned.
struct OpenRequest {
    bool asked = false;
    DWORD thread = 0;
    HRESULT apartment = E_FAIL;
    bool callerHadReturned = false;
    std::string address;
};

struct StandIn {
    HANDLE callerReturned = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Raised as the stand-in returns.
    HANDLE finished = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    OpenRequest request;
    bool answer = true;

    StandIn() = default;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn()
    {
        CloseHandle(callerReturned);
        CloseHandle(finished);
    }
};

StandIn* standIn = nullptr;

bool openWithStandIn(const char* address)
{
    OpenRequest request;
    request.asked = true;
    request.thread = GetCurrentThreadId();
    // S_FALSE: this thread is in a single-threaded apartment already.
    request.apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(request.apartment)) {
        CoUninitialize();
    }
    request.callerHadReturned = WaitForSingleObject(standIn->callerReturned, 2000) == WAIT_OBJECT_0;
    request.address = address;
    standIn->request = request;
    bool answer = standIn->answer;
    SetEvent(standIn->finished);
    return answer;
}

enum class Trigger { Click, Space, Navigate };

struct OpeningCase {
    const char* name;
    Trigger trigger;
    bool opens;
};

void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

// A shown link whose address the stand-in opens.
class StandInLink : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(colours_.ready());
        ASSERT_TRUE(link_.attach(window_.control()));
        link_.setOpener(&openWithStandIn);
        standIn = &standIn_;
        window_.show();
    }

    void TearDown() override
    {
        // Whatever happened, the stand-in stops waiting and the open ends
        // before the test's objects do.
        SetEvent(standIn_.callerReturned);
        if (link_.window() != nullptr) {
            EXPECT_TRUE(LinkWindow::pumpUntil([this] { return !link_.opening(); }));
        }
        standIn = nullptr;
    }

    void trigger(Trigger how)
    {
        HWND control = window_.control();
        const RECT& rect = link_.linkRect();
        LPARAM onLink = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        switch (how) {
        case Trigger::Click:
            SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, onLink);
            SendMessageA(control, WM_LBUTTONUP, 0, onLink);
            break;
        case Trigger::Space:
            SendMessageA(control, WM_CHAR, ' ', 1);
            break;
        case Trigger::Navigate:
            EXPECT_TRUE(link_.navigate());
            break;
        }
    }

    AnchorColourValues colours_;
    StandIn standIn_;
    HyperlinkControl link_;
    LinkWindow window_{SS_LEFT, "https://example.org/java", 300, 40};
};

class LinkOpening : public StandInLink, public testing::WithParamInterface<OpeningCase> {};

// The shell may take seconds to start a browser: the click's message
// returns at once, the open runs on a thread of its own in a COM apartment
// as ShellExecute asks, and its outcome comes back through the window's
// messages.
TEST_P(LinkOpening, RunsAfterTheCallThatAskedReturnedOnAThreadWithCom)
{
    const OpeningCase& c = GetParam();
    if (c.trigger == Trigger::Click && !gdi::measuresText()) {
        GTEST_SKIP() << gdi::kMissingText << ", so the text has no place to click";
    }
    standIn_.answer = c.opens;
    trigger(c.trigger);
    SetEvent(standIn_.callerReturned);
    ASSERT_TRUE(LinkWindow::pumpUntil([this] { return !link_.opening(); }));

    const OpenRequest& request = standIn_.request;
    ASSERT_TRUE(request.asked);
    EXPECT_TRUE(request.callerHadReturned);
    EXPECT_NE(request.thread, GetCurrentThreadId());
    EXPECT_EQ(request.apartment, S_FALSE);
    EXPECT_EQ(request.address, "https://example.org/java");
    EXPECT_EQ(link_.visited(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkOpening,
                         testing::Values(OpeningCase{"Click", Trigger::Click, true},
                                         OpeningCase{"Space", Trigger::Space, true},
                                         OpeningCase{"Navigate", Trigger::Navigate, true},
                                         OpeningCase{"NavigateFails", Trigger::Navigate, false}),
                         [](const testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

// While the browser starts, a second click starts no second one.
TEST_F(StandInLink, OpensOnceWhileAnOpenIsUnderWay)
{
    ASSERT_TRUE(link_.navigate());
    EXPECT_TRUE(link_.opening());
    EXPECT_FALSE(link_.navigate());
    SetEvent(standIn_.callerReturned);
    ASSERT_TRUE(LinkWindow::pumpUntil([this] { return !link_.opening(); }));
    EXPECT_TRUE(link_.visited());
    // Done: the next one starts.
    EXPECT_TRUE(link_.navigate());
}

// A window that goes before the outcome comes back leaves it to nobody.
TEST_F(StandInLink, AnOutcomeForAGoneWindowIsLost)
{
    ASSERT_TRUE(link_.navigate());
    window_.destroy();
    EXPECT_EQ(link_.window(), nullptr);
    EXPECT_FALSE(link_.opening());
    SetEvent(standIn_.callerReturned);
    ASSERT_EQ(WaitForSingleObject(standIn_.finished, 10000), WAIT_OBJECT_0);
    Sleep(100);
    LinkWindow::pump();
    EXPECT_FALSE(link_.visited());
}

}  // namespace
