// The numbered message catalogue and the launcher's one error output.
#pragma once

#include <string>
#include <type_traits>

enum MessageId : unsigned {
#define TARN_MESSAGE(id, name, text) msg##name = id,
#include "resources/messages.def"
#undef TARN_MESSAGE
};

// The catalogue text of `id` in UTF-8; empty
// when the executable has no text for it.
std::string loadMessage(unsigned id);

namespace detail {

inline const char* formatArgument(const std::string& text) { return text.c_str(); }
inline const char* formatArgument(const char* text) { return text; }
template <typename Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
inline int formatArgument(Number number)
{
    // "%d" takes a signed 32-bit number; error codes wrap as the system prints them.
    return static_cast<int>(number);
}

std::string formatLoadedMessage(unsigned id, ...);

}  // namespace detail

// The catalogue text of `id` used as a printf format with `arguments`
// (strings for "%s", numbers for "%d"). The result has no length limit.
template <typename... Arguments>
std::string formatMessage(unsigned id, const Arguments&... arguments)
{
    return detail::formatLoadedMessage(id, detail::formatArgument(arguments)...);
}

// Writes "Error: <text> \n" to standard output in one write: a console
// shows its characters, a file or pipe gets it in the ANSI code page. The
// windowless launcher, which usually has no standard output, also shows
// `text` in a message box and returns once the user has closed it; the
// `detail` (what the VM printed about the failure, say) goes under it
// there, and only there.
void printError(const std::string& text, const std::string& detail = std::string());

// The windowless launcher's box for a VM that ends the process itself while
// it is being created ("Error occurred during initialization of VM"): no
// message of the launcher's comes, so the box holds `vmText` alone. The
// console launcher prints nothing of its own then, and neither does this.
void showVmFailure(const std::string& vmText);

// The title of the windowless launcher's message boxes: the product's name,
// once the configuration has given one; until then (and when it gives
// none), the executable's file name without its extension.
void setErrorBoxTitle(const std::string& title);
