#include "platform/standard_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/portable/utf8.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// WriteConsoleW refuses writes above some tens of kilobytes on older
// systems; a message is far shorter, a trace line may not be.
constexpr std::size_t kConsoleChunk = 8192;

bool writeToConsole(HANDLE console, std::u16string_view text)
{
    while (!text.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min(text.size(), kConsoleChunk));
        DWORD written = 0;
        if (!WriteConsoleW(console, text.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

std::string codePageText(std::u16string_view text)
{
    if (text.empty()) {
        return std::string();
    }
    const auto* units = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_ACP, 0, units, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return std::string();
    }
    std::string narrow(static_cast<std::size_t>(needed), '\0');
    const int written = WideCharToMultiByte(CP_ACP, 0, units, length, narrow.data(), needed, nullptr, nullptr);
    narrow.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return narrow;
}

}  // namespace

void writeStandardText(StandardStream stream, std::string_view utf8)
{
    std::FILE* file = stream == StandardStream::output ? stdout : stderr;
    bool valid = false;
    const std::u16string text = portable::utf16FromUtf8(utf8, valid);
    HANDLE handle = GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // What the C runtime holds goes first, so that the order stays.
        std::fflush(file);
        if (writeToConsole(handle, text)) {
            return;
        }
    }
    const std::string narrow = codePageText(text);
    std::fwrite(narrow.data(), 1, narrow.size(), file);
}

}  // namespace platform
