#include "platform/silenced_error_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "support/temp_folder.h"

namespace {

// Standard error goes to a file of the test's for its life.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const std::string& path)
    {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~CapturedStandardError()
    {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

private:
    int saved_ = -1;
};

std::string contentOf(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a library prints through the C library or straight to the
// descriptor is dropped; what comes before and after stays, in its order.
TEST(SilencedErrorOutput, DropsWhatIsWrittenWhileItLivesAndPutsTheStreamBack)
{
    TempFolder folder;
    const std::string captured = folder.file("stderr");
    {
        CapturedStandardError capture(captured);
        std::fputs("before ", stderr);
        {
            platform::SilencedErrorOutput silenced;
            std::fputs("decoder error ", stderr);
            ASSERT_EQ(write(STDERR_FILENO, "raw error ", 10), 10);
        }
        std::fputs("after", stderr);
    }
    EXPECT_EQ(contentOf(captured), "before after");
}

}  // namespace
