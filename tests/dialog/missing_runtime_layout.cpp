#include "missing_runtime_layout.h"

#include <cwchar>

namespace dialog_test {

namespace {

INT_PTR CALLBACK quietDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

void append(std::vector<WORD>& words, const wchar_t* text)
{
    for (; *text != L'\0'; ++text) {
        words.push_back(static_cast<WORD>(*text));
    }
    words.push_back(0);
}

void appendDword(std::vector<WORD>& words, DWORD value)
{
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

// An extended dialog template without controls and without WS_VISIBLE.
std::vector<WORD> emptyTemplate()
{
    std::vector<WORD> words;
    words.push_back(1);       // version
    words.push_back(0xFFFF);  // extended template
    appendDword(words, 0);    // help id
    appendDword(words, 0);    // extended style
    appendDword(words, kDialogStyle & ~WS_VISIBLE);
    words.push_back(0);  // controls
    words.push_back(0);  // x
    words.push_back(0);  // y
    words.push_back(kDialogWidth);
    words.push_back(kDialogHeight);
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    append(words, L"");  // no title
    words.push_back(kFontPoints);
    words.push_back(FW_NORMAL);
    words.push_back(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, character set
    append(words, kFontFace);
    return words;
}

}  // namespace

DialogUnits::DialogUnits()
{
    const std::vector<WORD> words = emptyTemplate();
    window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                         nullptr, quietDialogProcedure, 0);
}

DialogUnits::~DialogUnits()
{
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

RECT DialogUnits::pixels(const RECT& units) const
{
    RECT position{units.left, units.top, units.left, units.top};
    RECT size{0, 0, units.right - units.left, units.bottom - units.top};
    MapDialogRect(window_, &position);
    MapDialogRect(window_, &size);
    return RECT{position.left, position.top, position.left + size.right, position.top + size.bottom};
}

int DialogUnits::textWidth(const std::string& text) const
{
    HDC context = GetDC(window_);
    HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(context, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(window_, context);
    return size.cx;
}

}  // namespace dialog_test
