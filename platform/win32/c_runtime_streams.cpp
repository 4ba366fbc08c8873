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
using WriteFunction = size_t(__cdecl*)(const void*, size_t, size_t, FILE*);
using FlushFunction = int(__cdecl*)(FILE*);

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

void writeToForeignStream(std::FILE* stream, const char* text, std::size_t length)
{
    // The standard streams lie in their runtime's own image; the runtime is
    // not unloaded while it is asked, since the library calling here uses it.
    HMODULE runtime = nullptr;
    if (stream == nullptr ||
        !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(stream), &runtime)) {
        return;
    }
    auto write = reinterpret_cast<WriteFunction>(GetProcAddress(runtime, "fwrite"));
    auto flush = reinterpret_cast<FlushFunction>(GetProcAddress(runtime, "fflush"));
    if (write == nullptr || flush == nullptr) {
        return;
    }
    write(text, 1, length, stream);
    flush(stream);
}

}  // namespace platform
