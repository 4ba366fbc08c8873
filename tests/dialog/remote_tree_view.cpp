#include "remote_tree_view.h"


namespace dialog_test {

namespace {

constexpr int kTextCharacters = 260;
// The item record, then its text.
constexpr SIZE_T kRemoteBytes = sizeof(TVITEMW) + kTextCharacters * sizeof(wchar_t);

}  // namespace

RemoteTreeView::RemoteTreeView(HWND tree, HANDLE process) : tree_(tree), process_(process)
{
    remote_ = VirtualAllocEx(process_, nullptr, kRemoteBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteTreeView::~RemoteTreeView()
{
    if (remote_ != nullptr) {
        VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
    }
}

HTREEITEM RemoteTreeView::root() const
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

std::vector<HTREEITEM> RemoteTreeView::children(HTREEITEM item) const
{
    std::vector<HTREEITEM> found;
    auto child = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
    while (child != nullptr) {
        found.push_back(child);
        child = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)));
    }
    return found;
}

std::wstring RemoteTreeView::text(HTREEITEM item) const
{
    auto* remoteText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote_) + sizeof(TVITEMW));
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    record.pszText = remoteText;
    record.cchTextMax = kTextCharacters;
    const wchar_t nothing = L'\0';
    if (!WriteProcessMemory(process_, remote_, &record, sizeof record, nullptr) ||
        !WriteProcessMemory(process_, remoteText, &nothing, sizeof nothing, nullptr) ||
        !SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote_))) {
        return std::wstring();
    }
    // The control may answer with a text of its own instead of the buffer.
    if (!ReadProcessMemory(process_, remote_, &record, sizeof record, nullptr)) {
        return std::wstring();
    }
    wchar_t text[kTextCharacters] = {};
    if (!ReadProcessMemory(process_, record.pszText, text, sizeof text - sizeof(wchar_t), nullptr)) {
        return std::wstring();
    }
    return text;
}

void RemoteTreeView::expand(HTREEITEM item) const
{
    SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

void RemoteTreeView::select(HTREEITEM item) const
{
    SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

}  // namespace dialog_test
