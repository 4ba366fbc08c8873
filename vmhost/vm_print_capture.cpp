#include "vmhost/vm_print_capture.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/messages.h"
#include "platform/c_runtime_streams.h"
#include "platform/code_page_text.h"
#include "platform/jni_calling_convention.h"
#include "platform/lock.h"

namespace {

// A VM that fails for a reason it can tell tells it in a few lines; a
// flood (every class loaded, say) must not fill the box or the memory.
constexpr std::size_t kKeptBytes = 64 * 1024;
constexpr char kWarningStart[] = "%s warning: ";

struct CaptureState {
    platform::Lock lock;
    bool capturing = false;
    std::string text;
};

// Never destroyed: the VM's threads may still print while the process ends.
CaptureState& state()
{
    static CaptureState* shared = new CaptureState;
    return *shared;
}

std::string formatted(const char* format, std::va_list arguments)
{
    std::va_list measuring;
    va_copy(measuring, arguments);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        text.resize(static_cast<std::size_t>(length));
    }
#pragma GCC diagnostic pop
    return text;
}

void keep(const std::string& text)
{
    CaptureState& shared = state();
    platform::LockGuard guard(shared.lock);
    if (shared.capturing && shared.text.size() < kKeptBytes) {
        shared.text.append(text, 0, kKeptBytes - shared.text.size());
    }
}

// The VM calls this wherever it would call its C runtime's vfprintf, with
// one of that runtime's streams.
jni::jint TARN_JNICALL printHook(std::FILE* stream, const char* format, std::va_list arguments)
{
    if (format == nullptr) {
        return 0;
    }
    const std::string text = formatted(format, arguments);
    // A HotSpot warning hands only its first words ("<VM> warning: ")
    // to the hook and writes the rest past it: kept alone, they would run
    // into the next line of the box.
    if (std::strcmp(format, kWarningStart) != 0) {
        keep(text);
    }
    platform::writeToForeignStream(stream, text.data(), text.size());
    return static_cast<jni::jint>(text.size());
}

// The VM calls this just before it ends the process, having printed why.
void TARN_JNICALL abortHook()
{
    std::string kept;
    {
        CaptureState& shared = state();
        platform::LockGuard guard(shared.lock);
        if (!shared.capturing) {
            return;
        }
        kept = shared.text;
    }
    showVmFailure(platform::utf8FromCodePageText(kept));
}

}  // namespace

VmPrintCapture::VmPrintCapture()
{
    CaptureState& shared = state();
    platform::LockGuard guard(shared.lock);
    shared.capturing = true;
    shared.text.clear();
}

VmPrintCapture::~VmPrintCapture()
{
    CaptureState& shared = state();
    platform::LockGuard guard(shared.lock);
    shared.capturing = false;
    shared.text.clear();
    shared.text.shrink_to_fit();
}

std::string VmPrintCapture::text() const
{
    CaptureState& shared = state();
    platform::LockGuard guard(shared.lock);
    return platform::utf8FromCodePageText(shared.text);
}

jni::JavaVMOption VmPrintCapture::option()
{
    static char name[] = "vfprintf";
    return jni::JavaVMOption{name, reinterpret_cast<void*>(&printHook)};
}

jni::JavaVMOption VmPrintCapture::abortOption()
{
    static char name[] = "abort";
    return jni::JavaVMOption{name, reinterpret_cast<void*>(&abortHook)};
}
