// A value that an ANSI file cannot hold: the file is rewritten once as
// UTF-16LE, every line kept, rather than given "?" or a look-alike.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

#include "platform/code_page_text.h"
#include "platform/portable/utf8.h"
#include "support/profile_files.h"
#include "support/temp_folder.h"

namespace {

std::string utf8(std::u16string_view text)
{
    return platform::portable::utf8FromUtf16(text);
}

// A word that the ANSI code page has beyond ASCII, so that the file's own
// text must be decoded, not copied, when it becomes UTF-16.
std::u16string codePageWord()
{
    return GetACP() == 932 ? u"\u8868\u793A" : u"caf\u00E9";
}

// Comments, two sections, and a blank line before each section when asked.
std::u16string settings(std::u16string_view jrePath, bool blankLines = false)
{
    const std::u16string gap = blankLines ? u"\r\n" : u"";
    return u"; Product settings\r\n" + gap + u"[Java Runtime Environment]\r\nJRE Path=" + std::u16string(jrePath) +
           u"\r\n" + gap + u"[Application]\r\n; where the log goes\r\nOutput File=C:\\Logs\\" + codePageWord() +
           u".log\r\nSingle Instance=yes\r\n";
}

struct Value {
    std::string section;
    std::string key;
    std::u16string value;
};

void expectValues(const std::string& path, const std::vector<Value>& values)
{
    for (const Value& v : values) {
        EXPECT_EQ(profileValue(path, v.section, v.key), utf8(v.value)) << v.key;
    }
}

class ProfileInCodePage : public testing::Test {
protected:
    void SetUp() override
    {
        if (GetACP() != 1252 && GetACP() != 932) {
            GTEST_SKIP() << "no sample for code page " << GetACP();
        }
        ASSERT_TRUE(platform::codePageTextFromUtf8(utf8(settings(u"C:\\Old\\")), ansiFile_));
    }

    std::vector<Value> others() const
    {
        return {{"Application", "Output File", u"C:\\Logs\\" + codePageWord() + u".log"},
                {"Application", "Single Instance", u"yes"}};
    }

    TempFolder folder_;
    std::string ansiFile_;
};

// "陈" is in neither code page, "Ł" not in 932 nor 1252 (which would write "L").
TEST_F(ProfileInCodePage, AValueTheCodePageLacksMakesTheFileUtf16)
{
    const std::string path = folder_.writeFile("app.ini", ansiFile_);
    const std::u16string jrePath = u"C:\\Users\\\u9648 \u0141ukasz\\jre\\";
    expectValues(path, others());

    ASSERT_TRUE(platform::writeProfileString(path, "Java Runtime Environment", "JRE Path", utf8(jrePath)));

    EXPECT_EQ(fileBytes(path), utf16File(settings(jrePath)));
    expectValues(path, others());
    expectValues(path, {{"Java Runtime Environment", "JRE Path", jrePath}});
}

TEST_F(ProfileInCodePage, AValueTheCodePageHoldsKeepsTheFileAnsi)
{
    const std::string path = folder_.writeFile("app.ini", ansiFile_);
    ASSERT_TRUE(platform::writeProfileString(path, "Java Runtime Environment", "JRE Path", "C:\\Java\\"));

    std::string expected;
    ASSERT_TRUE(platform::codePageTextFromUtf8(utf8(settings(u"C:\\Java\\")), expected));
    EXPECT_EQ(fileBytes(path), expected);
    expectValues(path, others());
}

TEST_F(ProfileInCodePage, AUtf16FileTakesAnyValueAsItIs)
{
    const std::string path = folder_.writeFile("app.ini", utf16File(settings(u"C:\\Old\\")));
    const std::u16string jrePath = u"C:\\\u9648\\\u0414\\jre\\";
    ASSERT_TRUE(platform::writeProfileString(path, "Java Runtime Environment", "JRE Path", utf8(jrePath)));
    EXPECT_EQ(fileBytes(path), utf16File(settings(jrePath)));
}

TEST_F(ProfileInCodePage, ANewFileForSuchAValueIsUtf16)
{
    const std::string path = folder_.file("new.ini");
    ASSERT_TRUE(platform::writeProfileString(path, "Java Runtime Environment", "JRE Path", utf8(u"C:\\\u9648\\")));
    EXPECT_EQ(fileBytes(path), utf16File(u"[Java Runtime Environment]\r\nJRE Path=C:\\\u9648\\\r\n"));
}

// Windows keeps a file's blank lines when it writes a value. Wine's writer
// drops every one of them, in an ANSI file as in a UTF-16 one, the file
// converted here among them (it runs on its own, as an expected failure).
TEST(ProfileBlankLines, StayWhenTheFileBecomesUtf16)
{
    if (GetACP() != 1252 && GetACP() != 932) {
        GTEST_SKIP() << "no sample for code page " << GetACP();
    }
    TempFolder folder;
    std::string ansiFile;
    ASSERT_TRUE(platform::codePageTextFromUtf8(utf8(settings(u"C:\\Old\\", true)), ansiFile));
    const std::string path = folder.writeFile("app.ini", ansiFile);
    const std::u16string jrePath = u"C:\\\u9648\\jre\\";
    ASSERT_TRUE(platform::writeProfileString(path, "Java Runtime Environment", "JRE Path", utf8(jrePath)));
    EXPECT_EQ(fileBytes(path), utf16File(settings(jrePath, true)));
}

}  // namespace
