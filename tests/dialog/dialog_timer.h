// Works a modal dialog of this thread from inside its own message loop: a
// thread timer waits for the dialog to show, runs a step on it and then
// presses a button, as a user would between looking and clicking.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/windows_api.h"

namespace dialog_test {

class WhileShown {
public:
    // Once this thread shows a visible window with `caption`, runs
    // `step(dialog)` and then sends the dialog the commands `press`, then
    // Cancel: a press that cannot end it (a disabled OK) ends it as Cancel
    // instead of leaving the test waiting.
    WhileShown(std::string caption, std::function<void(HWND dialog)> step, int press);
    ~WhileShown();
    WhileShown(const WhileShown&) = delete;
    WhileShown& operator=(const WhileShown&) = delete;

    bool ran() const { return ran_; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR timer, DWORD);

    std::string caption_;
    std::function<void(HWND)> step_;
    int press_;
    UINT_PTR timer_ = 0;
    bool ran_ = false;
};

}  // namespace dialog_test
