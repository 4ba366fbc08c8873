// The launcher's own lines on a console: characters that no ANSI code page
// holds whole (a user's name in Cyrillic or Chinese in a path) show as they
// are, whatever the code page.
#include "platform/standard_text.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

// A console of the test's own, read back cell by cell; the process's
// standard handles are put back when it ends.
class OwnConsole {
public:
    OwnConsole()
        : output_(GetStdHandle(STD_OUTPUT_HANDLE)), error_(GetStdHandle(STD_ERROR_HANDLE)),
          input_(GetStdHandle(STD_INPUT_HANDLE))
    {
        FreeConsole();
        made_ = AllocConsole() != 0;
    }
    ~OwnConsole()
    {
        FreeConsole();
        SetStdHandle(STD_OUTPUT_HANDLE, output_);
        SetStdHandle(STD_ERROR_HANDLE, error_);
        SetStdHandle(STD_INPUT_HANDLE, input_);
    }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    bool made() const { return made_; }

    // The first `length` cells of row `row`.
    std::u16string row(SHORT row, DWORD length) const
    {
        std::u16string cells(length, u'\0');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(GetStdHandle(STD_OUTPUT_HANDLE), reinterpret_cast<wchar_t*>(cells.data()), length,
                                    COORD{0, row}, &read);
        cells.resize(read);
        return cells;
    }

private:
    HANDLE output_;
    HANDLE error_;
    HANDLE input_;
    bool made_ = false;
};

TEST(StandardText, AConsoleShowsEveryCharacter)
{
    OwnConsole console;
    ASSERT_TRUE(console.made()) << "no console could be made, error " << GetLastError();
    const std::u16string line = u"Error: C:\\Users\\\u0414\u043C\u0438\u0442\u0440\u0438\u0439\\\u9648\\app.ini";
    platform::writeStandardText(platform::StandardStream::output,
                                "Error: C:\\Users\\\u0414\u043C\u0438\u0442\u0440\u0438\u0439\\\u9648\\app.ini\n");
    // A wide character takes two cells on a double-byte console.
    std::u16string shown = console.row(0, static_cast<DWORD>(line.size() + 1));
    shown.erase(shown.find_last_not_of(u' ') + 1);
    EXPECT_EQ(shown, line);
}

}  // namespace
