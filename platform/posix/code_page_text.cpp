#include "platform/code_page_text.h"

// The ANSI code page of this build is UTF-8: every text has its form.

namespace platform {

bool codePageTextFromUtf8(std::string_view utf8, std::string& out)
{
    out.assign(utf8);
    return true;
}

std::string utf8FromCodePageText(std::string_view text)
{
    return std::string(text);
}

}  // namespace platform
