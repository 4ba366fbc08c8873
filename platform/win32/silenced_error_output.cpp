#include "platform/silenced_error_output.h"

#include "platform/win32/windows_api.h"

namespace {

using DupFunction = int(__cdecl*)(int);
using Dup2Function = int(__cdecl*)(int, int);
using OpenFunction = int(__cdecl*)(const char*, int, ...);
using CloseFunction = int(__cdecl*)(int);
using FlushAllFunction = int(__cdecl*)();

// The runtimes that a VM and its libraries bring: the universal one (Java 9
// and later) and the versioned ones (Java 5 to 8). The launcher's own
// msvcrt.dll writes nothing during the call.
constexpr const char* kRuntimes[] = {"ucrtbase.dll", "msvcr120.dll", "msvcr110.dll", "msvcr100.dll", "msvcr71.dll"};
constexpr int kStandardError = 2;
constexpr int kWriteOnly = 1;  // _O_WRONLY, the same in every runtime

template <typename Function>
Function runtimeFunction(HMODULE runtime, const char* name)
{
    // Through a plain function pointer, as the export's real type is not FARPROC's.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(runtime, name)));
}

}  // namespace

namespace platform {

// Each runtime's descriptor 2 is pointed at NUL through the runtime's own
// functions, and back at the end.
SilencedErrorOutput::SilencedErrorOutput()
{
    for (const char* name : kRuntimes) {
        HMODULE runtime = GetModuleHandleA(name);
        if (runtime == nullptr || count_ == kMaxRuntimes) {
            continue;
        }
        auto dup = runtimeFunction<DupFunction>(runtime, "_dup");
        auto dup2 = runtimeFunction<Dup2Function>(runtime, "_dup2");
        auto open = runtimeFunction<OpenFunction>(runtime, "_open");
        auto close = runtimeFunction<CloseFunction>(runtime, "_close");
        auto flushAll = runtimeFunction<FlushAllFunction>(runtime, "_flushall");
        if (dup == nullptr || dup2 == nullptr || open == nullptr || close == nullptr || flushAll == nullptr) {
            continue;
        }
        flushAll();
        int saved = dup(kStandardError);
        if (saved < 0) {
            continue;
        }
        int null = open("NUL", kWriteOnly);
        if (null >= 0 && dup2(null, kStandardError) == 0) {
            silenced_[count_].runtime = runtime;
            silenced_[count_].savedError = saved;
            ++count_;
            saved = -1;
        }
        if (null >= 0) {
            close(null);
        }
        if (saved >= 0) {
            close(saved);
        }
    }
}

SilencedErrorOutput::~SilencedErrorOutput()
{
    for (int index = 0; index < count_; ++index) {
        auto runtime = static_cast<HMODULE>(silenced_[index].runtime);
        runtimeFunction<FlushAllFunction>(runtime, "_flushall")();
        runtimeFunction<Dup2Function>(runtime, "_dup2")(silenced_[index].savedError, kStandardError);
        runtimeFunction<CloseFunction>(runtime, "_close")(silenced_[index].savedError);
    }
}

}  // namespace platform
