#include "platform/library_machine.h"

#include <cstdint>

#include "platform/files.h"
#include "platform/portable/executable_machine.h"

namespace platform {

namespace {

portable::ExecutableMachine thisProcess()
{
    portable::ExecutableMachine machine;
    machine.format = portable::ExecutableFormat::elf;
#if defined(__x86_64__)
    machine.machine = portable::kElfMachineX86_64;
#elif defined(__i386__)
    machine.machine = portable::kElfMachineI386;
#elif defined(__aarch64__)
    machine.machine = portable::kElfMachineAarch64;
#else
#error "the machine of this build has no ELF machine number here"
#endif
    machine.elfBits = static_cast<int>(sizeof(void*) * 8);
    machine.elfBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
    return machine;
}

}  // namespace

bool libraryFitsThisProcess(const std::string& path)
{
    FileHandle file = openFileForReading(path);
    if (!file) {
        return true;
    }
    std::uint8_t header[portable::kExecutableHeaderReadSize];
    std::size_t size = readFileAt(file, 0, header, sizeof header);
    return portable::imageFitsProcess(portable::executableMachine(header, size), thisProcess());
}

}  // namespace platform
