// The text without the characters at either end that `isBlank` names: each
// target says which characters its reader counts as blank.
#pragma once

#include <cstddef>

namespace fuzz {

template <typename Text, typename IsBlank>
Text trimmed(Text text, IsBlank isBlank)
{
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && isBlank(text[start])) {
        ++start;
    }
    while (end > start && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(start, end - start);
}

}  // namespace fuzz
