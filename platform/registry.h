// Reading the system registry, where installed Java runtimes announce
// themselves: machine-wide, or for one user when installed for that user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scoped_handle.h"

namespace platform {

struct RegistryKeyTraits {
    using Handle = void*;
    static Handle invalid() noexcept { return nullptr; }
    static void close(Handle handle) noexcept;
};

using RegistryKey = ScopedHandle<RegistryKeyTraits>;

// The roots the launcher reads: the machine's, where installers for every
// user register, and the current user's, where per-user installs do.
enum class RegistryRoot { localMachine, currentUser };

// Opens `path` (backslash-separated, such as
// "Software\JavaSoft\Java Runtime Environment\1.6.0_10") under `root` for
// reading, in the process's own view. Empty when it cannot be opened.
[[nodiscard]] RegistryKey openRegistryKey(RegistryRoot root, const std::string& path);

// openRegistryKey under the machine's root.
[[nodiscard]] RegistryKey openLocalMachineKey(const std::string& path);

// The name of direct subkey `index` of `key`, in the order the system
// enumerates them (sorted by name without regard to letter case). False past
// the last one, or on failure; `name` is then untouched.
[[nodiscard]] bool subkeyName(const RegistryKey& key, std::uint32_t index, std::string& name);

// The data of value `name` of `key`, as the system stores it, except that a
// string value (plain or with %VAR% references) is given in UTF-8 and ends
// with one NUL. False when the value is missing, has no data or cannot be
// read; `data` is then untouched.
[[nodiscard]] bool readValueData(const RegistryKey& key, const std::string& name, std::vector<std::uint8_t>& data);

}  // namespace platform
