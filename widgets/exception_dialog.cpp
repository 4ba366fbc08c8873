#include "widgets/exception_dialog.h"

#include <string>

#include "platform/message_box.h"
#include "platform/scoped_handle.h"
#include "platform/win32/windows_api.h"
#include "widgets/dialog_placement.h"

namespace widgets {

namespace {

constexpr int kDialogTemplate = 231;
constexpr int kErrorIcon = 204;
constexpr int kReportEdit = 208;
// IDI_ERROR, which the headers spell for the ANSI functions only.
constexpr WORD kSystemErrorIcon = 32513;

// An edit control breaks lines only at CR LF; a report whose program chose
// another line separator would otherwise show as one long line.
std::wstring withWindowsLineEnds(std::u16string_view report)
{
    std::wstring text;
    text.reserve(report.size() + report.size() / 32);
    char16_t previous = 0;
    for (char16_t unit : report) {
        if (unit == u'\n' && previous != u'\r') {
            text += L'\r';
        }
        text += static_cast<wchar_t>(unit);
        previous = unit;
    }
    return text;
}

struct Question {
    std::wstring report;
    ExceptionAnswer answer = ExceptionAnswer::ignore;
    bool answered = false;
};

void answer(HWND dialog, ExceptionAnswer given)
{
    auto* question = reinterpret_cast<Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (question != nullptr && !question->answered) {
        question->answer = given;
        question->answered = true;
    }
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const auto* question = reinterpret_cast<const Question*>(lParam);
        SetDlgItemTextW(dialog, kReportEdit, question->report.c_str());
        SendDlgItemMessageW(dialog, kErrorIcon, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(kSystemErrorIcon))), 0);
        centreDialog(dialog);
        // Ignore has the focus, not the edit, which would select the whole
        // report on taking it.
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    }
    case WM_COMMAND:
        // Stop's identifier is IDCANCEL, which the dialog manager also sends
        // for the close box; Escape never gets here (see the message loop).
        if (LOWORD(wParam) == IDOK) {
            answer(dialog, ExceptionAnswer::ignore);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED &&
            reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDCANCEL)) {
            answer(dialog, ExceptionAnswer::stop);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        answer(dialog, ExceptionAnswer::ignore);
        return TRUE;
    default:
        return FALSE;
    }
}

bool isEscapeFor(HWND dialog, const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
           (message.hwnd == dialog || IsChild(dialog, message.hwnd));
}


struct WindowTraits {
    using Handle = HWND;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle window) noexcept { DestroyWindow(window); }
};
using ScopedWindow = platform::ScopedHandle<WindowTraits>;

}  // namespace

ExceptionAnswer askAboutUncaughtException(std::u16string_view report)
{
    if (!platform::userCanSeeWindows()) {
        return ExceptionAnswer::ignore;
    }
    Question question;
    question.report = withWindowsLineEnds(report);
    // A loop of its own rather than DialogBox's: the dialog manager turns
    // Escape into Stop's identifier, and Escape must ignore.
    const ScopedWindow window(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialogTemplate),
                                                 nullptr, dialogProcedure, reinterpret_cast<LPARAM>(&question)));
    HWND dialog = window.get();
    if (dialog == nullptr) {
        return ExceptionAnswer::ignore;
    }
    ShowWindow(dialog, SW_SHOWNORMAL);
    SetForegroundWindow(dialog);
    MSG message;
    while (!question.answered) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // A quit meant for the thread's own loop: leave it for that loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got == -1) {
            break;
        }
        if (isEscapeFor(dialog, message)) {
            answer(dialog, ExceptionAnswer::ignore);
            continue;
        }
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return question.answer;
}

}  // namespace widgets
