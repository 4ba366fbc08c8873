#include "platform/c_runtime_streams.h"

#include <cstdio>

#include "platform/win32/windows_api.h"

namespace {

using SetBufferFunction = int(__cdecl*)(FILE*, char*, int, size_t);
// The universal C runtime hands out each standard stream by its index.
using StreamByIndexFunction = FILE*(__cdecl*)(unsigned);
// The older ones give the array of their streams, laid out as <cstdio>'s
// FILE (this build's own runtime is one of them).
using StreamArrayFunction = FILE*(__cdecl*)();

// The VMs of Java 9 and later use the universal runtime; those of Java 5 to
// 8 one of the versioned ones. The launcher's own msvcrt.dll is left as it is.
constexpr const char* kVersionedRuntimes[] = {"msvcr120.dll", "msvcr110.dll", "msvcr100.dll", "msvcr71.dll"};
constexpr unsigned kStandardError = 2;

void unbuffer(HMODULE runtime, FILE* stream)
{
    auto setBuffer = reinterpret_cast<SetBufferFunction>(GetProcAddress(runtime, "setvbuf"));
    if (setBuffer != nullptr && stream != nullptr) {
        setBuffer(stream, nullptr, _IONBF, 0);
    }
}

}  // namespace

namespace platform {

void unbufferLoadedErrorStreams()
{
    if (HMODULE universal = GetModuleHandleA("ucrtbase.dll")) {
        auto streamByIndex = reinterpret_cast<StreamByIndexFunction>(GetProcAddress(universal, "__acrt_iob_func"));
        if (streamByIndex != nullptr) {
            unbuffer(universal, streamByIndex(kStandardError));
        }
    }
    for (const char* name : kVersionedRuntimes) {
        if (HMODULE runtime = GetModuleHandleA(name)) {
            auto streams = reinterpret_cast<StreamArrayFunction>(GetProcAddress(runtime, "__iob_func"));
            if (streams != nullptr) {
                unbuffer(runtime, streams() + kStandardError);
            }
        }
    }
}

}  // namespace platform
