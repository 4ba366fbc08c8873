#include "vm_print.h"

#include <cstdarg>
#include <cstdio>

#include "platform/jni_calling_convention.h"

namespace stand_in {

namespace {

using PrintHook = jni::jint(TARN_JNICALL*)(std::FILE*, const char*, std::va_list);

PrintHook hook = nullptr;

// The hook is called with the stream and the arguments exactly as the VM
// would hand them to its C runtime's vfprintf.
void print(std::FILE* stream, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    if (hook != nullptr) {
        hook(stream, format, arguments);
    } else {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::vfprintf(stream, format, arguments);
#pragma GCC diagnostic pop
    }
    va_end(arguments);
}

}  // namespace

void takePrintHook(const jni::JavaVMOption& option)
{
    hook = reinterpret_cast<PrintHook>(option.extraInfo);
}

void printError(const char* format, const char* value)
{
    print(stderr, format, value);
}

}  // namespace stand_in
