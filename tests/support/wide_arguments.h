// The extra arguments that support/run-with-wide-arguments.sh gives, after
// its marker: 表, "ソ x表" (quoted for its blank, a backslash's byte before
// the closing quote in code page 932), Дмитрий, 😀é and 陈.
#pragma once

#include <string>
#include <vector>

constexpr char kWideArgumentsMarker[] = "--tarn-wide-marker";

inline std::vector<std::string> wideArguments()
{
    return {u8"\u8868", u8"\u30BD x\u8868", u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", u8"\U0001F600\u00E9",
            u8"\u9648"};
}
