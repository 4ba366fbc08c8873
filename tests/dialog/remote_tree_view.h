// A tree view of another process, read and worked from outside: item texts
// live in that process, so they are fetched through memory allocated there.
#pragma once

#include <string>
#include <vector>

#include "platform/scoped_handle.h"
#include "platform/win32/windows_api.h"

#include <commctrl.h>

namespace dialog_test {

class RemoteTreeView {
public:
    // `tree` belongs to the process `process` (opened with VM operation,
    // read and write rights).
    RemoteTreeView(HWND tree, HANDLE process);
    ~RemoteTreeView();
    RemoteTreeView(const RemoteTreeView&) = delete;
    RemoteTreeView& operator=(const RemoteTreeView&) = delete;

    bool ready() const { return remote_ != nullptr; }

    HTREEITEM root() const;
    std::vector<HTREEITEM> children(HTREEITEM item) const;
    std::wstring text(HTREEITEM item) const;

    // Opens the item as a user does (the owner fills its children then) and
    // selects it.
    void expand(HTREEITEM item) const;
    void select(HTREEITEM item) const;

private:
    HWND tree_;
    HANDLE process_;
    void* remote_ = nullptr;
};

}  // namespace dialog_test
