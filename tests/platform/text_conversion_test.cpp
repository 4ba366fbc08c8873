#include "platform/text_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConversion, AsciiRoundTripsInEveryCodePage)
{
    std::string narrow = "Main class was not specified in INI file. %s %d\n";
    std::u16string wide = u"Main class was not specified in INI file. %s %d\n";
    EXPECT_EQ(platform::narrowFromUtf16(wide), narrow);
    EXPECT_EQ(platform::utf16FromNarrow(narrow), wide);
    EXPECT_EQ(platform::narrowFromUtf16(u""), "");
    EXPECT_EQ(platform::utf16FromNarrow(""), u"");
}

TEST(TextConversion, AsciiBytesAreNeverLeadBytes)
{
    for (int byte = 0; byte < 0x80; ++byte) {
        EXPECT_FALSE(platform::isLeadByte(static_cast<unsigned char>(byte))) << byte;
    }
}

TEST(TextConversion, NextCharacterStepsOverAsciiAndStopsAtTheEnd)
{
    const char* text = "a,b";
    EXPECT_EQ(platform::nextCharacter(text), text + 1);
    EXPECT_EQ(platform::nextCharacter(text + 1), text + 2);
    EXPECT_EQ(platform::nextCharacter(text + 3), text + 3);
}

TEST(TextConversion, DoubleByteNextCharacterTakesATrailByteAlong)
{
    if (!platform::isLeadByte(0x81)) {
        GTEST_SKIP() << "the ANSI code page has no double-byte characters";
    }
    // Run by the double_byte_arguments test. 0x81 0x2C is one character of
    // a double-byte code page, its second byte the code of a comma.
    const char* text = "\x81,x";
    EXPECT_EQ(platform::nextCharacter(text), text + 2);
}

}  // namespace
