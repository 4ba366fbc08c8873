#include "vmhost/vm_print_capture.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/jni_calling_convention.h"

namespace {

using PrintHookFunction = jni::jint(TARN_JNICALL*)(std::FILE*, const char*, std::va_list);

// Calls the hook as a VM does: its own stream, a format and its arguments.
void printAsTheVm(std::FILE* stream, const char* format, ...)
{
    const jni::JavaVMOption option = VmPrintCapture::option();
    ASSERT_STREQ(option.optionString, "vfprintf");
    auto hook = reinterpret_cast<PrintHookFunction>(option.extraInfo);
    std::va_list arguments;
    va_start(arguments, format);
    hook(stream, format, arguments);
    va_end(arguments);
}

// What a stream of this process's own C runtime received.
class PassedThrough {
public:
    PassedThrough() : stream_(std::tmpfile()) {}
    ~PassedThrough()
    {
        if (stream_ != nullptr) {
            std::fclose(stream_);
        }
    }
    std::FILE* stream() const { return stream_; }
    std::string text() const
    {
        std::rewind(stream_);
        std::string text;
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream_)) > 0;) {
            text.append(buffer, read);
        }
        return text;
    }

private:
    std::FILE* stream_;
};

TEST(VmPrintCapture, KeepsWhatTheVmPrintsDuringTheCaptureAndPassesAllOfItOn)
{
    PassedThrough stream;
    ASSERT_NE(stream.stream(), nullptr);
    printAsTheVm(stream.stream(), "before %d\n", 1);
    {
        VmPrintCapture capture;
        printAsTheVm(stream.stream(), "Unrecognized option: %s\n", "-Xbogus");
        printAsTheVm(stream.stream(), "%.*s", 5, "Error occurred");
        // A HotSpot warning's first words come alone; the VM writes the rest.
        printAsTheVm(stream.stream(), "%s warning: ", "OpenJDK 64-Bit Server VM");
        EXPECT_EQ(capture.text(), "Unrecognized option: -Xbogus\nError");
    }
    printAsTheVm(stream.stream(), "after\n");
    VmPrintCapture next;
    EXPECT_EQ(next.text(), "");
    EXPECT_EQ(stream.text(),
              "before 1\nUnrecognized option: -Xbogus\nErrorOpenJDK 64-Bit Server VM warning: after\n");
}

TEST(VmPrintCapture, KeepsTheFirst64KiBAndPassesOnTheRest)
{
    PassedThrough stream;
    ASSERT_NE(stream.stream(), nullptr);
    const std::string line(1000, 'x');
    VmPrintCapture capture;
    for (int index = 0; index < 70; ++index) {
        printAsTheVm(stream.stream(), "%s\n", line.c_str());
    }
    const std::string kept = capture.text();
    ASSERT_EQ(kept.size(), 64u * 1024u);
    const std::string all = stream.text();
    EXPECT_EQ(all.size(), 70u * 1001u);
    EXPECT_EQ(kept, all.substr(0, kept.size()));
}

}  // namespace
