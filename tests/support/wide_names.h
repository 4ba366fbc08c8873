// Names in UTF-8 that no one ANSI code page holds all of: what a user's
// profile folder, a product's install folder or an argument may be called.
// Each must reach the system and come back whole through the seam.
#pragma once

#include <string>
#include <vector>

struct WideName {
    const char* name;
    std::string text;
};

inline const std::vector<WideName>& wideNames()
{
    static const std::vector<WideName> names{
        // Дмитрий: outside code page 1252.
        {"cyrillic", u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439"},
        // 陈表ソ: outside 1252 and 1251; in code page 932, 表 and ソ end with
        // the byte of a backslash.
        {"cjk", u8"\u9648\u8868\u30BD"},
        // 😀: outside every ANSI code page, a surrogate pair in UTF-16.
        {"emoji", u8"\U0001F600"},
        // é Дм 陈 😀, with blanks.
        {"mixed", u8"\u00E9 \u0414\u043C \u9648 \U0001F600"},
    };
    return names;
}
