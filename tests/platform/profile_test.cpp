// One behaviour for both builds: on Windows these cases run against the
// system's profile functions, on Linux against the reader and writer that
// take their place.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/code_page_text.h"
#include "platform/file_names.h"
#include "platform/portable/utf8.h"
#include "support/profile_files.h"
#include "support/temp_folder.h"

namespace {

// Names and values as the launcher holds them.
std::string utf8(std::u16string_view text)
{
    return platform::portable::utf8FromUtf16(text);
}

// An ANSI file's bytes: the text in the build's code page. A code page
// that lacks a character gets the UTF-8 bytes, and the case then fails on
// the value it reads.
std::string codePageFile(std::u16string_view text)
{
    std::string bytes = utf8(text);
    static_cast<void>(platform::codePageTextFromUtf8(utf8(text), bytes));
    return bytes;
}

struct ProfileReadCase {
    const char* name;
    std::optional<std::string> file;  // no file when empty
    std::string section;
    std::string key;
    std::string expected;
    std::uint32_t size = 256;
    std::string defaultValue = "default";
};

class ReadProfile : public testing::TestWithParam<ProfileReadCase> {};

TEST_P(ReadProfile, GivesTheValueTheSystemGives)
{
    const ProfileReadCase& c = GetParam();
    TempFolder folder;
    std::string path = c.file ? folder.writeFile("case.ini", *c.file) : folder.file("missing.ini");
    // One byte more than the size, to see that nothing is written past it.
    std::string buffer(c.size + 1, '#');
    std::uint32_t length = platform::readProfileString(path, c.section, c.key, c.defaultValue, buffer.data(), c.size);
    EXPECT_STREQ(buffer.data(), c.expected.c_str());
    EXPECT_EQ(length, c.expected.size());
    EXPECT_EQ(buffer[c.size], '#');
}

const std::string kLongValue(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadProfile,
    testing::Values(
        ProfileReadCase{"plainValue", "[s]\r\nk=v\r\n", "s", "k", "v"},
        // Section names
        ProfileReadCase{"namesIgnoreAsciiLetterCase", "[SeC]\r\nKeY=v\r\n", "sEc", "kEy", "v"},
        ProfileReadCase{"nonAsciiLettersKeepTheirCase", codePageFile(u"[\u00C9]\r\nk=v\r\n"), utf8(u"\u00E9"), "k",
                        "default"},
        ProfileReadCase{"blanksAroundHeaderIgnored", " \t[s] \t\r\nk=v\r\n", "s", "k", "v"},
        ProfileReadCase{"blanksInsideBracketsIgnored", "[ \ts\t ]\r\nk=v\r\n", "s", "k", "v"},
        ProfileReadCase{"blanksAroundAskedNamesIgnored", "[s]\r\nk=v\r\n", "  s  ", "\tk ", "v"},
        ProfileReadCase{"headerNameEndsAtLastBracket", "[s]x]\r\nk=v\r\n", "s]x", "k", "v"},
        ProfileReadCase{"textAfterHeaderIgnored", "[s] ; note\r\nk=v\r\n", "s", "k", "v"},
        ProfileReadCase{"openBracketAloneMakesAKey", "[s]\r\n[t=v\r\n", "s", "[t", "v"},
        ProfileReadCase{"semicolonBeforeBracketMakesNoHeader", ";[s]\r\nk=v\r\n", "s", "k", "default"},
        ProfileReadCase{"onlyFirstOfTwoSectionsCounts", "[s]\r\na=1\r\n[S]\r\nb=2\r\n", "s", "b", "default"},
        ProfileReadCase{"keysBeforeAnyHeaderBelongToNone", "k=v\r\n[s]\r\nj=w\r\n", "s", "k", "default"},
        ProfileReadCase{"keyOfTheNextSectionNotFound", "[s]\r\n[t]\r\nk=v\r\n", "s", "k", "default"},
        // Keys
        ProfileReadCase{"blanksAroundKeyIgnored", "[s]\r\n \t k \t= v\r\n", "s", "k", "v"},
        ProfileReadCase{"blanksInsideKeyKept", "[s]\r\na b=v\r\n", "s", "a b", "v"},
        ProfileReadCase{"firstOfTwoKeysCounts", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
        ProfileReadCase{"keyWithoutEqualsGivesDefault", "[s]\r\nk\r\n", "s", "k", "default"},
        ProfileReadCase{"keyWithoutEqualsHidesALaterOne", "[s]\r\nk\r\nk=v\r\n", "s", "k", "default"},
        ProfileReadCase{"firstEqualsEndsKey", "[s]\r\nk==v=w\r\n", "s", "k", "=v=w"},
        ProfileReadCase{"semicolonLineIsAKey", "[s]\r\n;k=v\r\n", "s", ";k", "v"},
        ProfileReadCase{"semicolonLineHidesNothing", "[s]\r\n;k=v\r\nk=w\r\n", "s", "k", "w"},
        ProfileReadCase{"quotesAroundKeyKept", "[s]\r\n\"k\"=v\r\n", "s", "k", "default"},
        // Values
        ProfileReadCase{"blanksAroundValueRemoved", "[s]\r\nk=  v w  \r\n", "s", "k", "v w"},
        ProfileReadCase{"controlBlanksAroundValueRemoved", "[s]\r\nk=\t\v\f\x1Av\x1A\f\v\t\r\n", "s", "k", "v"},
        ProfileReadCase{"noBreakSpaceIsNoBlank", codePageFile(u"[s]\r\nk=\u00A0v\u00A0\r\n"), "s", "k",
                        utf8(u"\u00A0v\u00A0")},
        ProfileReadCase{"emptyValueIsNoDefault", "[s]\r\nk=\r\n", "s", "k", ""},
        ProfileReadCase{"blankValueIsEmpty", "[s]\r\nk= \t \r\n", "s", "k", ""},
        // Quotes
        ProfileReadCase{"doubleQuotesRemoved", "[s]\r\nk=\"v w\"\r\n", "s", "k", "v w"},
        ProfileReadCase{"singleQuotesRemoved", "[s]\r\nk='v w'\r\n", "s", "k", "v w"},
        ProfileReadCase{"blanksOutsideQuotesRemoved", "[s]\r\nk=  \"v w\" \t\r\n", "s", "k", "v w"},
        ProfileReadCase{"blanksInsideQuotesKept", "[s]\r\nk=\" v w \"\r\n", "s", "k", " v w "},
        ProfileReadCase{"unmatchedOpeningQuoteKept", "[s]\r\nk=\"v w\r\n", "s", "k", "\"v w"},
        ProfileReadCase{"unmatchedClosingQuoteKept", "[s]\r\nk=v w\"\r\n", "s", "k", "v w\""},
        ProfileReadCase{"differentQuotesKept", "[s]\r\nk=\"v w'\r\n", "s", "k", "\"v w'"},
        ProfileReadCase{"onlyTheOuterPairRemoved", "[s]\r\nk=\"a\" \"b\"\r\n", "s", "k", "a\" \"b"},
        ProfileReadCase{"innerPairKept", "[s]\r\nk=\"'v'\"\r\n", "s", "k", "'v'"},
        ProfileReadCase{"loneQuoteKept", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        ProfileReadCase{"emptyQuotesGiveEmpty", "[s]\r\nk=\"\"\r\n", "s", "k", ""},
        ProfileReadCase{"quotesInsideKept", "[s]\r\nk=a\"b\"c\r\n", "s", "k", "a\"b\"c"},
        // A value is a C string: it ends at a NUL, and quotes are looked for before it.
        ProfileReadCase{"valueEndsAtNul", std::string("[s]\r\nk=a\0 b\r\n", 13), "s", "k", "a"},
        ProfileReadCase{"quotesEndingPastNulKept", std::string("[s]\r\nk=\"a\0b\"\r\n", 14), "s", "k", "\"a"},
        ProfileReadCase{"utf16ValueEndsAtNul", utf16File(std::u16string(u"[s]\r\nk=a\0 b", 11)), "s", "k", "a"},
        // Line ends
        ProfileReadCase{"lineFeeds", "[s]\nk=v\nj=w\n", "s", "j", "w"},
        ProfileReadCase{"loneCarriageReturns", "[s]\rk=v\rj=w\r", "s", "j", "w"},
        ProfileReadCase{"mixedLineEnds", "[s]\n\rk=v\r\r\nj=w", "s", "j", "w"},
        ProfileReadCase{"noFinalLineEnd", "[s]\r\nk=v", "s", "k", "v"},
        // Encodings
        ProfileReadCase{"utf16WithMark", utf16File(u"[s]\r\nk= \"v w\" \r\n"), "s", "k", "v w"},
        ProfileReadCase{"utf16NonAscii", utf16File(u"[s]\r\nk=caf\u00E9 \u9648\r\n"), "s", "k",
                        utf8(u"caf\u00E9 \u9648")},
        ProfileReadCase{"utf16NamesIgnoreLetterCase", utf16File(u"[SEC]\r\nKEY=v"), "sec", "key", "v"},
        ProfileReadCase{"utf16LoneCarriageReturns", utf16File(u"[s]\rk=v\rj=w"), "s", "j", "w"},
        ProfileReadCase{"utf8MarkSkipped", "\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "v"},
        ProfileReadCase{"ansiReadThroughTheCodePage", codePageFile(u"[s]\r\nk=caf\u00E9\r\n"), "s", "k",
                        utf8(u"caf\u00E9")},
        // Buffer size
        ProfileReadCase{"valueCutToBuffer", "[s]\r\nk=abcdefghij\r\n", "s", "k", "abcd", 5},
        ProfileReadCase{"valueFillingBuffer", "[s]\r\nk=abcd\r\n", "s", "k", "abcd", 5},
        ProfileReadCase{"valueOneShortOfBuffer", "[s]\r\nk=abc\r\n", "s", "k", "abc", 5},
        ProfileReadCase{"quotedValueCutToBuffer", "[s]\r\nk=\"abcdef\"\r\n", "s", "k", "abcd", 5},
        ProfileReadCase{"utf16ValueCutToBuffer", utf16File(u"[s]\r\nk=abcdefgh"), "s", "k", "abcd", 5},
        ProfileReadCase{"longValueWhole", "[s]\r\nk=" + kLongValue + "\r\n", "s", "k", kLongValue, 512},
        ProfileReadCase{"longValueCut", "[s]\r\nk=" + kLongValue + "\r\n", "s", "k", kLongValue.substr(0, 255), 256},
        ProfileReadCase{"bufferOfOneByte", "[s]\r\nk=abc\r\n", "s", "k", "", 1},
        // Defaults
        ProfileReadCase{"missingFile", std::nullopt, "s", "k", "default"},
        ProfileReadCase{"emptyFile", "", "s", "k", "default"},
        ProfileReadCase{"missingSection", "[s]\r\nk=v\r\n", "t", "k", "default"},
        ProfileReadCase{"missingKey", "[s]\r\nk=v\r\n", "s", "j", "default"},
        ProfileReadCase{"emptyDefault", "[s]\r\n", "s", "k", "", 256, ""},
        ProfileReadCase{"defaultCutToBuffer", "[s]\r\n", "s", "k", "def", 4, "defaultvalue"},
        ProfileReadCase{"defaultLosesTrailingBlanks", "[s]\r\n", "s", "k", "  dv", 256, "  dv  "},
        ProfileReadCase{"defaultLosesQuotes", "[s]\r\n", "s", "k", "dv", 256, "\"dv\"" }),
    [](const testing::TestParamInfo<ProfileReadCase>& info) { return std::string(info.param.name); });

TEST(ReadProfileBuffer, OfNoBytesIsLeftUntouched)
{
    TempFolder folder;
    std::string path = folder.writeFile("case.ini", "[s]\r\nk=v\r\n");
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(platform::readProfileString(path, "s", "k", "default", buffer, 0), 0u);
    EXPECT_EQ(std::string(buffer, 4), "####");
}

// Files in the form the system writes (CRLF, no blank lines, no blanks
// around names): both builds give the same bytes.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // no file when empty
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

class WriteProfile : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteProfile, GivesTheFileTheSystemGives)
{
    const WriteCase& c = GetParam();
    TempFolder folder;
    std::string path = c.before ? folder.writeFile("case.ini", *c.before) : folder.file("new.ini");
    ASSERT_TRUE(platform::writeProfileString(path, c.section, c.key, c.value));
    EXPECT_EQ(fileBytes(path), c.after);
    EXPECT_EQ(profileValue(path, c.section, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProfile,
    testing::Values(
        WriteCase{"replacesValue", "[s]\r\nk=v\r\n[t]\r\nk=w\r\n", "s", "k", "new", "[s]\r\nk=new\r\n[t]\r\nk=w\r\n"},
        WriteCase{"replacesRuntimePath", "[Java Runtime Environment]\r\nJRE Path=C:\\Old\\\r\n",
                  "Java Runtime Environment", "JRE Path", "C:\\Program Files\\Java\\jre\\",
                  "[Java Runtime Environment]\r\nJRE Path=C:\\Program Files\\Java\\jre\\\r\n"},
        WriteCase{"keepsTheFilesLetterCase", "[S]\r\nK=v\r\n", "s", "k", "new", "[S]\r\nK=new\r\n"},
        WriteCase{"replacesOnlyTheFirstKey", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "new", "[s]\r\nk=new\r\nk=2\r\n"},
        WriteCase{"replacesQuotedValue", "[s]\r\nk=\"v\"\r\n", "s", "k", "new", "[s]\r\nk=new\r\n"},
        WriteCase{"givesKeyWithoutEqualsItsValue", "[s]\r\nk\r\nz=1\r\n", "s", "k", "new", "[s]\r\nk=new\r\nz=1\r\n"},
        WriteCase{"sameValueLeavesFile", "[s]\r\nk = v\r\n", "s", "k", "v", "[s]\r\nk = v\r\n"},
        WriteCase{"keepsCommentLines", "[s]\r\n;comment\r\nk=v\r\n", "s", "k", "new", "[s]\r\n;comment\r\nk=new\r\n"},
        WriteCase{"addsKeyAtEndOfSection", "[s]\r\nk=v\r\n[t]\r\nx=y\r\n", "s", "j", "new",
                  "[s]\r\nk=v\r\nj=new\r\n[t]\r\nx=y\r\n"},
        WriteCase{"addsKeyToEmptySection", "[s]\r\n[t]\r\n", "s", "k", "new", "[s]\r\nk=new\r\n[t]\r\n"},
        WriteCase{"addsKeyToFirstOfTwoSections", "[s]\r\na=1\r\n[s]\r\nk=2\r\n", "s", "k", "new",
                  "[s]\r\na=1\r\nk=new\r\n[s]\r\nk=2\r\n"},
        WriteCase{"keyBeforeAnyHeaderIsNotTheSections", "k=1\r\n[s]\r\nj=2\r\n", "s", "k", "new",
                  "k=1\r\n[s]\r\nj=2\r\nk=new\r\n"},
        WriteCase{"addsKeyAfterHeaderWithoutLineEnd", "[s]", "s", "k", "new", "[s]\r\nk=new\r\n"},
        WriteCase{"addsSectionAtEnd", "[s]\r\nk=v\r\n", "t", "j", "new", "[s]\r\nk=v\r\n[t]\r\nj=new\r\n"},
        WriteCase{"addsSectionAfterLastLineWithoutLineEnd", "[s]\r\nk=v", "t", "j", "new",
                  "[s]\r\nk=v\r\n[t]\r\nj=new\r\n"},
        WriteCase{"createsMissingFile", std::nullopt, "s", "k", "v", "[s]\r\nk=v\r\n"},
        WriteCase{"fillsEmptyFile", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
        WriteCase{"utf16StaysUtf16", utf16File(u"[s]\r\nk=v\r\n"), "s", "k", "new", utf16File(u"[s]\r\nk=new\r\n")},
        WriteCase{"addsSectionToUtf16", utf16File(u"[s]\r\nk=v\r\n"), "t", "k", "new",
                  utf16File(u"[s]\r\nk=v\r\n[t]\r\nk=new\r\n")},
        WriteCase{"keepsUtf8Mark", "\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "new", "\xEF\xBB\xBF[s]\r\nk=new\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Files in any other form: the system rewrites them in its own, this
// build's writer keeps their bytes; both must give the new value and leave
// every other value as it was.
struct Entry {
    std::string section;
    std::string key;
    std::string value;
};

struct KeepCase {
    const char* name;
    std::string before;
    Entry written;
    std::vector<Entry> others;
};

class WriteProfileKeeps : public testing::TestWithParam<KeepCase> {};

TEST_P(WriteProfileKeeps, EveryOtherValue)
{
    const KeepCase& c = GetParam();
    TempFolder folder;
    std::string path = folder.writeFile("case.ini", c.before);
    for (const Entry& other : c.others) {
        ASSERT_EQ(profileValue(path, other.section, other.key), other.value) << "before: " << other.key;
    }
    ASSERT_TRUE(platform::writeProfileString(path, c.written.section, c.written.key, c.written.value));
    EXPECT_EQ(profileValue(path, c.written.section, c.written.key), c.written.value);
    for (const Entry& other : c.others) {
        EXPECT_EQ(profileValue(path, other.section, other.key), other.value) << "after: " << other.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProfileKeeps,
    testing::Values(
        KeepCase{"blanksAndBlankLines",
                 "; settings\r\n\r\n  [ s ]  \r\n  k  =  old  \r\nj = 'w'\r\n\r\n[t]\r\nk = x\r\n",
                 {"s", "k", "new"},
                 {{"s", "j", "w"}, {"t", "k", "x"}}},
        KeepCase{"keyAddedBeforeBlankLine", "[s]\r\nk=v\r\n\r\n[t]\r\nk=x\r\n", {"s", "j", "new"},
                 {{"s", "k", "v"}, {"t", "k", "x"}, {"t", "j", kNoValue}}},
        KeepCase{"lineFeeds", "[s]\nk=v\n\n[t]\nx=y\n", {"s", "j", "new"}, {{"s", "k", "v"}, {"t", "x", "y"}}},
        KeepCase{"loneCarriageReturns", "[s]\rk=v\r[t]\rx=y\r", {"t", "z", "new"},
                 {{"s", "k", "v"}, {"t", "x", "y"}}},
        KeepCase{"sectionAddedToLineFeedFileWithoutFinalLineEnd", "[s]\nk=v", {"t", "j", "new"},
                 {{"s", "k", "v"}, {"s", "j", kNoValue}}},
        KeepCase{"utf16WithLineFeeds", utf16File(u"[s]\n  k = caf\u00E9 \n[t]\nx=\"y\"\n"), {"t", "x", "new"},
                 {{"s", "k", utf8(u"caf\u00E9")}}},
        KeepCase{"laterDuplicatesStayHidden", "[s]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", {"s", "j", "new"},
                 {{"s", "k", "1"}}}),
    [](const testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

TEST(WriteProfileFailure, InAMissingFolderCreatesNothing)
{
    TempFolder folder;
    std::string path = folder.file("missing") + platform::pathSeparator() + "new.ini";
    EXPECT_FALSE(platform::writeProfileString(path, "s", "k", "v"));
    EXPECT_EQ(profileValue(path, "s", "k"), kNoValue);
}

TEST(WriteProfileFailure, OverAFolderLeavesIt)
{
    TempFolder folder;
    EXPECT_FALSE(platform::writeProfileString(folder.path(), "s", "k", "v"));
    EXPECT_EQ(profileValue(folder.path(), "s", "k"), kNoValue);
}

}  // namespace
