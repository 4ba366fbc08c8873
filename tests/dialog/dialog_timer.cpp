#include "dialog_timer.h"

#include <utility>

namespace dialog_test {

namespace {

// The timer procedure learns only the timer's id; one worked dialog at a
// time on the test thread.
WhileShown* current = nullptr;

struct ThreadWindowSearch {
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK matchCaption(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<ThreadWindowSearch*>(parameter);
    char text[128];
    if (IsWindowVisible(window) && GetWindowTextA(window, text, sizeof text) > 0 && *search->caption == text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

constexpr UINT kTickMilliseconds = 10;

}  // namespace

WhileShown::WhileShown(std::string caption, std::function<void(HWND)> step, int press)
    : caption_(std::move(caption)), step_(std::move(step)), press_(press)
{
    current = this;
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, tick);
}

WhileShown::~WhileShown()
{
    if (timer_ != 0) {
        KillTimer(nullptr, timer_);
    }
    current = nullptr;
}

void CALLBACK WhileShown::tick(HWND, UINT, UINT_PTR, DWORD)
{
    WhileShown* self = current;
    if (self == nullptr || self->timer_ == 0) {
        return;
    }
    ThreadWindowSearch search{&self->caption_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), matchCaption, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        return;
    }
    KillTimer(nullptr, self->timer_);
    self->timer_ = 0;
    self->ran_ = true;
    self->step_(search.found);
    PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(self->press_, BN_CLICKED), 0);
    PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

}  // namespace dialog_test
