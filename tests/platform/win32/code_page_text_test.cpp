// The VM's option strings in the system's code page: exact forms only. Wine
// takes the ANSI code page from the locale, so the suites run once under a
// Western one (1252) and once under Japanese (932); a skip there means the
// locale did not take.
#include "platform/code_page_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <windows.h>

#include "platform/short_path_name.h"
#include "support/temp_folder.h"

namespace {

struct CodePageCase {
    const char* name;
    std::string utf8;
    std::optional<std::string> codePage;  // none: no exact form
};

std::vector<CodePageCase> casesOf(UINT codePage)
{
    switch (codePage) {
    case 1252:
        return {
            {"ascii", "-Xmx1g", "-Xmx1g"},
            {"latin", "Jos\u00E9 M\u00FCller \u20AC", "Jos\xE9 M\xFCller \x80"},
            // Best fit would give "l", "-" and "?" without a word.
            {"polishL", "\u0141\u00F3d\u017A", std::nullopt},
            {"minusSign", "a \u2212 b", std::nullopt},
            {"chinese", "\u9648", std::nullopt},
            {"notUtf8", "\xE9", std::nullopt},
            {"empty", "", ""},
        };
    case 932:
        return {
            {"ascii", "-Xmx1g", "-Xmx1g"},
            {"japanese", "\u8868\u793A", "\x95\x5C\x8E\xA6"},
            {"cyrillic", "\u0414", "\x84" "D"},
            {"accentedLatin", "Jos\u00E9", std::nullopt},
            {"simplifiedChinese", "\u9648", std::nullopt},
            {"empty", "", ""},
        };
    case CP_UTF8:
        return {
            {"anything", "\u0141\u00F3d\u017A \u9648", "\u0141\u00F3d\u017A \u9648"},
            {"notUtf8", "\xE9", std::nullopt},
        };
    default:
        return {};
    }
}

TEST(CodePageText, GivesExactFormsOnly)
{
    const std::vector<CodePageCase> cases = casesOf(GetACP());
    if (cases.empty()) {
        GTEST_SKIP() << "no table for code page " << GetACP();
    }
    for (const CodePageCase& c : cases) {
        std::string out = "untouched";
        const bool converted = platform::codePageTextFromUtf8(c.utf8, out);
        EXPECT_EQ(converted, c.codePage.has_value()) << c.name;
        EXPECT_EQ(out, c.codePage.value_or("untouched")) << c.name;
    }
}

TEST(CodePageText, ReadsTheCodePageBack)
{
    std::string spelt;
    if (!platform::codePageTextFromUtf8("\u8868\u793A", spelt) &&
        !platform::codePageTextFromUtf8("Jos\u00E9", spelt)) {
        GTEST_SKIP() << "no sample for code page " << GetACP();
    }
    std::string again;
    ASSERT_TRUE(platform::codePageTextFromUtf8(platform::utf8FromCodePageText(spelt), again));
    EXPECT_EQ(again, spelt);
}

std::wstring wide(const std::string& utf8)
{
    int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), needed);
    return text;
}

// A folder and a file whose names no code page but UTF-8 holds whole.
TEST(ShortPathName, NamesAnExistingPathInTheCodePage)
{
    TempFolder temp;
    const std::string folder = temp.path() + "\\\u0141\u00F3d\u017A \u9648 \u0414 folder";
    const std::string file = folder + "\\\u2212 archive \u9648.jsa";
    ASSERT_TRUE(CreateDirectoryW(wide(folder).c_str(), nullptr));
    HANDLE created = CreateFileW(wide(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(created, INVALID_HANDLE_VALUE);
    CloseHandle(created);

    for (const std::string& path : {folder, file}) {
        std::string shortForm;
        ASSERT_TRUE(platform::shortPathName(path, shortForm)) << path;
        std::string spelt;
        ASSERT_TRUE(platform::codePageTextFromUtf8(shortForm, spelt)) << shortForm;
        // The form the VM gets reaches the same file through the ANSI functions.
        EXPECT_NE(GetFileAttributesA(spelt.c_str()), INVALID_FILE_ATTRIBUTES) << spelt;
        EXPECT_EQ(GetFileAttributesA(spelt.c_str()), GetFileAttributesW(wide(path).c_str())) << spelt;
    }
    DeleteFileW(wide(file).c_str());
    RemoveDirectoryW(wide(folder).c_str());
}

TEST(ShortPathName, HasNoneForAMissingPath)
{
    TempFolder temp;
    std::string out = "untouched";
    EXPECT_FALSE(platform::shortPathName(temp.path() + "\\missing \u9648\\file.jar", out));
    EXPECT_FALSE(platform::shortPathName(temp.path() + "\\missing.jar", out));
    EXPECT_EQ(out, "untouched");
}

}  // namespace
