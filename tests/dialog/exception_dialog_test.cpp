// Dialog 231, "Java Exception": in the resources for a failure-check
// decision that asks the user. Created hidden from the program's own
// resources, as such a decision would create it.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/windows_api.h"

namespace {

constexpr int kExceptionDialog = 231;
constexpr int kReportEdit = 208;

INT_PTR CALLBACK quietDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string text(HWND window)
{
    char buffer[256];
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

std::string className(HWND window)
{
    char buffer[64];
    GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

struct ChildSearch {
    std::string text;
    HWND found;
};

BOOL CALLBACK matchText(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<ChildSearch*>(parameter);
    if (text(window) == search->text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND childWithText(HWND dialog, const std::string& wanted)
{
    ChildSearch search{wanted, nullptr};
    EnumChildWindows(dialog, matchText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class ExceptionDialog : public testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kExceptionDialog), nullptr,
                                     quietDialogProcedure, 0);
        ASSERT_NE(dialog_, nullptr);
    }
    void TearDown() override { DestroyWindow(dialog_); }

    HWND dialog_ = nullptr;
};

TEST_F(ExceptionDialog, HoldsTheTextsAndButtonsOfTheQuestion)
{
    EXPECT_EQ(text(dialog_), "Java Exception");
    for (const char* wanted : {"Uncaught Exception", "The java process has thrown the following uncaught exception:",
                               "Press Ignore to continue and ignore the exception or press Stop to close the "
                               "application.",
                               "WARNING: If you choose to Stop the application any unsaved data will be lost."}) {
        EXPECT_NE(childWithText(dialog_, wanted), nullptr) << wanted;
    }
    HWND ignore = GetDlgItem(dialog_, IDOK);
    HWND stop = GetDlgItem(dialog_, IDCANCEL);
    ASSERT_NE(ignore, nullptr);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(text(ignore), "Ignore");
    EXPECT_EQ(text(stop), "Stop");
    EXPECT_EQ(GetWindowLongA(ignore, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongA(stop, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(LOWORD(SendMessageA(dialog_, DM_GETDEFID, 0, 0)), IDOK);
}

TEST_F(ExceptionDialog, ReportIsAScrollingReadOnlyEdit)
{
    HWND report = GetDlgItem(dialog_, kReportEdit);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(className(report), "Edit");
    const LONG style = GetWindowLongA(report, GWL_STYLE);
    for (LONG wanted : {ES_MULTILINE, ES_READONLY, WS_VSCROLL, WS_HSCROLL}) {
        EXPECT_EQ(style & wanted, wanted) << std::hex << wanted;
    }
}

TEST_F(ExceptionDialog, ReportShowsADozenFramesOfSeventyCharacters)
{
    HWND report = GetDlgItem(dialog_, kReportEdit);
    ASSERT_NE(report, nullptr);
    RECT client;
    GetClientRect(report, &client);
    HDC context = GetDC(report);
    HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(report, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics;
    GetTextMetricsA(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(report, context);
    EXPECT_GE(client.bottom / metrics.tmHeight, 12);
    EXPECT_GE(client.right / metrics.tmAveCharWidth, 70);
}

}  // namespace
