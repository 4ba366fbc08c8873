#include "platform/portable/executable_machine.h"

#include "platform/portable/little_endian.h"

namespace platform::portable {

namespace {

constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kPeSignatureOffsetField = 0x3c;
// "PE\0\0", then the file header, whose first field is the machine.
constexpr std::size_t kPeSignatureSize = 4;

// ELF identification: magic, class, data encoding; e_machine at 18 in both
// classes (after e_ident[16] and e_type).
constexpr std::size_t kElfClassIndex = 4;
constexpr std::size_t kElfDataIndex = 5;
constexpr std::size_t kElfMachineOffset = 18;
constexpr std::uint8_t kElfClass32 = 1;
constexpr std::uint8_t kElfClass64 = 2;
constexpr std::uint8_t kElfDataLittle = 1;
constexpr std::uint8_t kElfDataBig = 2;

std::uint16_t big16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

ExecutableMachine peMachine(const std::uint8_t* bytes, std::size_t size)
{
    ExecutableMachine result;
    if (size < kDosHeaderSize) {
        return result;
    }
    std::uint32_t signature = little32(bytes + kPeSignatureOffsetField);
    // Compared without adding to the offset, which may be anything.
    if (signature > size || size - signature < kPeSignatureSize + 2) {
        return result;
    }
    const std::uint8_t* at = bytes + signature;
    if (at[0] != 'P' || at[1] != 'E' || at[2] != 0 || at[3] != 0) {
        return result;
    }
    result.format = ExecutableFormat::pe;
    result.machine = little16(at + kPeSignatureSize);
    return result;
}

ExecutableMachine elfMachine(const std::uint8_t* bytes, std::size_t size)
{
    ExecutableMachine result;
    if (size < kElfMachineOffset + 2) {
        return result;
    }
    std::uint8_t elfClass = bytes[kElfClassIndex];
    std::uint8_t data = bytes[kElfDataIndex];
    if ((elfClass != kElfClass32 && elfClass != kElfClass64) || (data != kElfDataLittle && data != kElfDataBig)) {
        return result;
    }
    result.format = ExecutableFormat::elf;
    result.elfBits = elfClass == kElfClass64 ? 64 : 32;
    result.elfBigEndian = data == kElfDataBig;
    const std::uint8_t* machine = bytes + kElfMachineOffset;
    result.machine = result.elfBigEndian ? big16(machine) : little16(machine);
    return result;
}

}  // namespace

bool operator==(const ExecutableMachine& a, const ExecutableMachine& b)
{
    return a.format == b.format && a.machine == b.machine && a.elfBits == b.elfBits &&
           a.elfBigEndian == b.elfBigEndian;
}

ExecutableMachine executableMachine(const std::uint8_t* bytes, std::size_t size)
{
    if (size >= 2 && bytes[0] == 'M' && bytes[1] == 'Z') {
        return peMachine(bytes, size);
    }
    if (size >= 4 && bytes[0] == 0x7f && bytes[1] == 'E' && bytes[2] == 'L' && bytes[3] == 'F') {
        return elfMachine(bytes, size);
    }
    return ExecutableMachine();
}

bool imageFitsProcess(const ExecutableMachine& file, const ExecutableMachine& process)
{
    return file.format == ExecutableFormat::unknown || file == process;
}

}  // namespace platform::portable
