#include "platform/library_machine.h"

#include <cstdint>

#include "platform/files.h"
#include "platform/portable/executable_machine.h"

namespace platform {

namespace {

portable::ExecutableMachine thisProcess()
{
    portable::ExecutableMachine machine;
    machine.format = portable::ExecutableFormat::pe;
#if defined(__x86_64__) || defined(_M_X64)
    machine.machine = portable::kPeMachineAmd64;
#elif defined(__i386__) || defined(_M_IX86)
    machine.machine = portable::kPeMachineI386;
#elif defined(__aarch64__) || defined(_M_ARM64)
    machine.machine = portable::kPeMachineArm64;
#else
#error "the machine of this build has no PE machine type here"
#endif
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
