#include "folder_browser.h"

#include <commctrl.h>

#include <cwctype>
#include <vector>

#include "launcher_process.h"
#include "remote_tree_view.h"
#include "utf8_text.h"

namespace dialog_test {

namespace {

struct OwnedSearch {
    DWORD processId;
    HWND owner;
    HWND found;
};

BOOL CALLBACK matchOwned(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<OwnedSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // A tooltip of a control is owned by the control's dialog too.
    if (processId == search->processId && GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) &&
        className(window) != TOOLTIPS_CLASSA) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK matchTree(HWND window, LPARAM parameter)
{
    if (className(window) == "SysTreeView32") {
        *reinterpret_cast<HWND*>(parameter) = window;
        return FALSE;
    }
    return TRUE;
}

std::wstring lower(std::wstring text)
{
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return text;
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// What the tree offers at a level, for a failure message.
std::string listed(const RemoteTreeView& tree, const std::vector<HTREEITEM>& items)
{
    std::string list;
    for (HTREEITEM item : items) {
        list += (list.empty() ? "" : ", ") + ("\"" + utf8FromUtf16(tree.text(item)) + "\"");
    }
    return list;
}

// The shell names a drive "label (C:)"; the computer that holds the drives
// has a name of its own language, so it is found by what it holds.
HTREEITEM findDrive(const RemoteTreeView& tree, const std::string& drive, std::string& failure)
{
    const std::wstring wanted = L"(" + lower(utf16FromUtf8(drive)) + L")";
    HTREEITEM desktop = tree.root();
    tree.expand(desktop);
    for (HTREEITEM place : tree.children(desktop)) {
        tree.expand(place);
        for (HTREEITEM item : tree.children(place)) {
            if (lower(tree.text(item)).find(wanted) != std::wstring::npos) {
                return item;
            }
        }
    }
    failure = "no drive " + drive + " below any of " + listed(tree, tree.children(desktop));
    return nullptr;
}

}  // namespace

HWND waitForOwnedWindow(DWORD processId, HWND owner, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;) {
        OwnedSearch search{processId, owner, nullptr};
        EnumWindows(matchOwned, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr || GetTickCount() - start >= milliseconds) {
            return search.found;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

bool chooseFolder(HWND browser, HANDLE process, const std::string& path, std::string& failure)
{
    HWND treeWindow = nullptr;
    EnumChildWindows(browser, matchTree, reinterpret_cast<LPARAM>(&treeWindow));
    if (treeWindow == nullptr) {
        failure = "the folder browser has no tree view";
        return false;
    }
    RemoteTreeView tree(treeWindow, process);
    if (!tree.ready()) {
        failure = "no memory in the launcher's process for the tree's texts";
        return false;
    }
    const std::vector<std::string> parts = splitPath(path);
    if (parts.empty()) {
        failure = "no path";
        return false;
    }
    HTREEITEM item = findDrive(tree, parts[0], failure);
    if (item == nullptr) {
        return false;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        // Opening a folder fills its children.
        tree.expand(item);
        const std::vector<HTREEITEM> children = tree.children(item);
        HTREEITEM next = nullptr;
        for (HTREEITEM child : children) {
            if (lower(tree.text(child)) == lower(utf16FromUtf8(parts[i]))) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            failure = "no folder \"" + parts[i] + "\" among " + listed(tree, children);
            return false;
        }
        item = next;
    }
    tree.select(item);
    PostMessageA(GetDlgItem(browser, IDOK), BM_CLICK, 0, 0);
    return true;
}

}  // namespace dialog_test
