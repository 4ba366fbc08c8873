#include "platform/text_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/thread.h"

namespace {

// What the conversions make of text outside ASCII: Latin, Cyrillic and
// Japanese characters, which any two ANSI code pages would convert
// differently.
struct ConversionResults {
    std::string narrow;
    std::u16string wideAgain;
    std::vector<bool> leadBytes;
};

ConversionResults convertSample()
{
    ConversionResults results;
    results.narrow = platform::narrowFromUtf16(u"\u00C4\u00DF \u0439\u0416 \u8868\u793A");
    results.wideAgain = platform::utf16FromNarrow(results.narrow);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        results.leadBytes.push_back(platform::isLeadByte(static_cast<unsigned char>(byte)));
    }
    return results;
}

UINT ansiCodePageOf(LCID locale)
{
    UINT codePage = 0;
    GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                   reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR));
    return codePage;
}

struct OtherLocaleRun {
    UINT threadCodePage = 0;
    ConversionResults results;
};

// Japanese (code page 932, double-byte), or Russian (1251) where the
// process's own code page is 932.
std::uint32_t convertInALocaleOfAnotherCodePage(void* parameter)
{
    auto& run = *static_cast<OtherLocaleRun*>(parameter);
    LCID other = MAKELCID(GetACP() == 932 ? 0x0419 : 0x0411, SORT_DEFAULT);
    if (!SetThreadLocale(other)) {
        return 1;
    }
    run.threadCodePage = ansiCodePageOf(GetThreadLocale());
    run.results = convertSample();
    return 0;
}

// A thread's locale need not be the system's (a new thread's is not
// dependably the creating thread's): the conversions on a thread of
// another locale give what they give on this one, UTF-8.
TEST(TextConversion, AThreadsOwnLocaleDoesNotChangeTheCodePage)
{
    ConversionResults own = convertSample();
    OtherLocaleRun run;
    platform::ThreadHandle thread = platform::startThread(convertInALocaleOfAnotherCodePage, &run, 0);
    ASSERT_TRUE(thread);
    std::uint32_t exitCode = 1;
    ASSERT_TRUE(platform::waitForThread(thread, exitCode));
    ASSERT_EQ(exitCode, 0u) << "the thread's locale could not be set";
    ASSERT_NE(run.threadCodePage, GetACP()) << "the thread's locale has the process's code page";

    EXPECT_EQ(own.narrow, u8"\u00C4\u00DF \u0439\u0416 \u8868\u793A");
    EXPECT_EQ(own.wideAgain, u"\u00C4\u00DF \u0439\u0416 \u8868\u793A");
    EXPECT_EQ(run.results.narrow, own.narrow);
    EXPECT_EQ(run.results.wideAgain, own.wideAgain);
    EXPECT_EQ(run.results.leadBytes, own.leadBytes);
}

// The outside_the_code_page tests run the conversions and the seam's calls
// under the ANSI code page that TARN_TEST_ANSI_CODE_PAGE names, which Wine
// takes from the locale; they would prove nothing under another.
TEST(AnsiCodePage, IsTheOneTheTestRunAsksFor)
{
    const char* asked = std::getenv("TARN_TEST_ANSI_CODE_PAGE");
    if (asked == nullptr) {
        GTEST_SKIP() << "no code page asked for";
    }
    EXPECT_EQ(GetACP(), static_cast<UINT>(std::strtoul(asked, nullptr, 10)));
}

}  // namespace
