// Byte sequences and the UTF-16 that Java's own decoder makes of them
// (`new String(bytes, StandardCharsets.UTF_8)`), which the UTF-8 decoder
// must give too: the unit tests hold every build's decoder to this table,
// and the host build's utf8_as_java test holds the table, and the decoder,
// to each JDK on the machine.
#pragma once

#include <string>
#include <vector>

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u16string text;
    // Whether the bytes are all UTF-8 (Java's reporting decoder takes them).
    bool valid;
};

inline const std::vector<Utf8Case>& utf8Cases()
{
    static const std::vector<Utf8Case> cases{
        {"empty", "", u"", true},
        {"oneToFourBytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"a\u00E9\u20AC\U0001F600", true},
        {"lowestOfEachLength", std::string("\0\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10), std::u16string(u"\0\u0080\u0800\U00010000", 5), true},
        {"highestOfEachLength", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u007F\u07FF\uFFFF\U0010FFFF", true},
        {"besideTheSurrogates", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000", true},

        // A byte that continues nothing, or starts nothing, is one U+FFFD.
        {"loneContinuations", "\x80" "a\xBF\x80", u"\uFFFDa\uFFFD\uFFFD", false},
        {"leadsOfNoSequence", "\xC0" "a\xC1" "a\xF5" "a\xF7" "a\xF8" "a\xFE" "a\xFF", u"\uFFFDa\uFFFDa\uFFFDa\uFFFDa\uFFFDa\uFFFDa\uFFFD", false},

        // Overlong forms and values past U+10FFFF break at the lead byte (C0,
        // C1, F5-F7) or at the second, so that each continuation byte after it
        // is one more U+FFFD.
        {"overlongTwoBytes", "\xC0\xAF", u"\uFFFD\uFFFD", false},
        {"overlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},
        {"overlongFourBytes", "\xF0\x8F\xBF\xBF" "a", u"\uFFFD\uFFFD\uFFFD\uFFFDa", false},
        {"pastTheLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"leadPastF4", "\xF5\x80\x80\x80" "a", u"\uFFFD\uFFFD\uFFFD\uFFFDa", false},
        {"leadOfFiveBytes", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"overlongCutAtTheSecondByte", "\xE0\x9F", u"\uFFFD\uFFFD", false},

        // A surrogate's encoding, whole or cut, is one U+FFFD in Java, where
        // Unicode's maximal subparts would make three of it.
        {"encodedSurrogate", "\xED\xA0\x80", u"\uFFFD", false},
        {"encodedSurrogatePair", "\xED\xA0\x80\xED\xB0\x80", u"\uFFFD\uFFFD", false},
        {"encodedSurrogateThenAscii", "\xED\xBF\xBF" "a", u"\uFFFDa", false},
        {"cutSurrogate", "\xED\xA0" "a\xED\xA0", u"\uFFFDa\uFFFD", false},

        // A sequence cut short is one U+FFFD, and the byte that broke it
        // starts the next.
        {"cutAtTheEnd", "a\xE2\x82", u"a\uFFFD", false},
        {"cutFourBytesAtTheEnd", "\xF0\x9F\x98", u"\uFFFD", false},
        {"leadAloneAtTheEnd", "a\xC3", u"a\uFFFD", false},
        {"cutByAscii", "\xE2\x82" "a\xF0\x9F\x98" "b\xC3" "c", u"\uFFFDa\uFFFDb\uFFFDc", false},
        {"cutByAnotherSequence", "\xE2\x82\xC3\xA9\xF0\x9F\xE2\x82\xAC", u"\uFFFD\u00E9\uFFFD\u20AC", false},
        {"cutAfterTheHighestSecondByte", "\xF4\x8F" "a", u"\uFFFDa", false},
    };
    return cases;
}
