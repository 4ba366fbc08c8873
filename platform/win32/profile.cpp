#include "platform/profile.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page_text.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/portable/utf16_little_endian.h"
#include "platform/portable/utf8.h"
#include "platform/text_conversion.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

// The wide profile functions read an ANSI file through the ANSI code page
// and a UTF-16LE file with its byte-order mark as it is, and write each in
// its own form: only the UTF-16 one can hold any character.

namespace platform {

namespace {

using win32::wideText;

constexpr char kUtf16Mark[] = "\xFF\xFE";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

bool startsWith(const std::string& bytes, std::string_view mark)
{
    return bytes.compare(0, mark.size(), mark) == 0;
}

// The value as the system gives it, whole. A result that fills the buffer
// (or, as Wine cuts a quoted value one short, nearly fills it) may be cut.
std::wstring wholeValue(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                        const std::wstring& defaultValue)
{
    std::wstring buffer(256, L'\0');
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), defaultValue.c_str(),
                                                      buffer.data(), size, file.c_str());
        if (length + 2 < size) {
            buffer.resize(length);
            return buffer;
        }
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

bool representable(const std::string& text)
{
    std::string spelt;
    return codePageTextFromUtf8(text, spelt);
}

// The file's text as UTF-16LE with a byte-order mark: every line, comment
// and blank line as it was, only the encoding changed.
std::string asUtf16File(const std::string& bytes)
{
    std::u16string text;
    if (startsWith(bytes, kUtf8Mark)) {
        bool valid = false;
        text = portable::utf16FromUtf8(std::string_view(bytes).substr(3), valid);
    } else {
        text = utf16FromNarrow(utf8FromCodePageText(bytes));
    }
    const std::vector<std::uint8_t> units = portable::utf16LittleEndian(text);
    std::string file(kUtf16Mark);
    file.append(reinterpret_cast<const char*>(units.data()), units.size());
    return file;
}

// Makes `file` one that the profile functions write in UTF-16: a missing
// file becomes a byte-order mark alone, an ANSI one is converted whole, in
// one step, so that a crash leaves the old file or the new one.
bool convertToUtf16(const std::string& file, const std::wstring& wideFile)
{
    // What the system still holds of the file reaches the disk first.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, wideFile.c_str());
    std::string bytes;
    const bool exists = GetFileAttributesW(wideFile.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (exists && !readWholeFile(file, bytes)) {
        return false;
    }
    if (startsWith(bytes, kUtf16Mark)) {
        return true;
    }
    return replaceFileContent(file, asUtf16File(bytes), exists ? file : std::string());
}

}  // namespace

std::uint32_t readProfileString(const std::string& file, const std::string& section, const std::string& key,
                                const std::string& defaultValue, char* buffer, std::uint32_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::wstring whole = wholeValue(wideText(file), wideText(section), wideText(key), wideText(defaultValue));
    const std::string value = win32::utf8Text(whole.data(), whole.size());
    const std::size_t length = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return static_cast<std::uint32_t>(length);
}

bool writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value)
{
    const std::wstring wideFile = wideText(file);
    // An ANSI file would get "?" (or a look-alike) for a character that the
    // code page lacks: the file is made UTF-16 first.
    if (!(representable(section) && representable(key) && representable(value)) && !convertToUtf16(file, wideFile)) {
        return false;
    }
    return WritePrivateProfileStringW(wideText(section).c_str(), wideText(key).c_str(), wideText(value).c_str(),
                                      wideFile.c_str()) != 0;
}

}  // namespace platform
