#include "base/messages.h"

#include <cstdarg>
#include <cstdio>

#include "platform/launcher_kind.h"
#include "platform/message_box.h"
#include "platform/standard_text.h"
#include "platform/string_resources.h"
#include "platform/text_conversion.h"

std::string loadMessage(unsigned id)
{
    if (id > 0xFFFF) {
        return std::string();
    }
    return platform::narrowFromUtf16(platform::loadStringResource(static_cast<std::uint16_t>(id)));
}

namespace detail {

std::string formatLoadedMessage(unsigned id, ...)
{
    std::string format = loadMessage(id);
    if (format.empty()) {
        return std::string();
    }
    std::va_list arguments;
    va_start(arguments, id);
    std::va_list measuring;
    va_copy(measuring, arguments);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int length = std::vsnprintf(nullptr, 0, format.c_str(), measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
        text.resize(static_cast<std::size_t>(length));
    }
#pragma GCC diagnostic pop
    va_end(arguments);
    return text;
}

}  // namespace detail

namespace {

std::string& errorBoxTitle()
{
    static std::string title;
    return title;
}

// The message as the catalogue has it, then an empty line, then the detail
// without its last line ends.
std::string errorBoxText(const std::string& text, const std::string& detail)
{
    std::string::size_type end = detail.find_last_not_of("\r\n");
    if (end == std::string::npos) {
        return text;
    }
    std::string box = text;
    if (!box.empty() && box.back() != '\n') {
        box += '\n';
    }
    box += '\n';
    box.append(detail, 0, end + 1);
    return box;
}

}  // namespace

void printError(const std::string& text, const std::string& detail)
{
    platform::writeStandardText(platform::StandardStream::output, "Error: " + text + " \n");
    if (platform::launcherIsWindowless()) {
        // A redirected output has the line before the box waits for the user.
        std::fflush(stdout);
        platform::showErrorBox(errorBoxTitle(), errorBoxText(text, detail));
    }
}

void showVmFailure(const std::string& vmText)
{
    std::string::size_type end = vmText.find_last_not_of("\r\n");
    if (platform::launcherIsWindowless() && end != std::string::npos) {
        platform::showErrorBox(errorBoxTitle(), vmText.substr(0, end + 1));
    }
}

void setErrorBoxTitle(const std::string& title)
{
    errorBoxTitle() = title;
}
