#include "record.h"

#include <cstdio>

#include "environment_variable.h"
#include "platform/lock.h"

namespace stand_in {

void record(const char* kind, const std::string& value)
{
    std::string path = environmentVariable("TARN_STAND_IN_VM_RECORD");
    if (path.empty()) {
        return;
    }
    // Whole lines, one thread at a time: workers record beside main.
    // Never destroyed: workers may still record after a program's exit().
    static auto& recordLock = *new platform::Lock;
    platform::LockGuard guard(recordLock);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        return;
    }
    std::string line = kind;
    if (!value.empty()) {
        line += ' ';
        line += value;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

std::string hexNumber(std::int32_t number)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(number));
    return text;
}

}  // namespace stand_in
