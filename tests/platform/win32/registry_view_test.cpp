#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/windows_api.h"
#include "support/registry_writer.h"

namespace {

// A key of the machine's registry in one view (KEY_WOW64_32KEY or
// KEY_WOW64_64KEY), written and removed with the system's own calls.
class KeyInView {
public:
    KeyInView(std::string path, REGSAM view) : path_(std::move(path)), view_(view) {}
    ~KeyInView()
    {
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), view_, 0);
        // Fails, as it should, while another run's key is still there.
        RegDeleteKeyExA(HKEY_LOCAL_MACHINE, "Software\\TarnTest", view_, 0);
    }
    KeyInView(const KeyInView&) = delete;
    KeyInView& operator=(const KeyInView&) = delete;

    bool setString(const std::string& name, const std::string& text) const
    {
        HKEY created = nullptr;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, nullptr, 0, KEY_WRITE | view_, nullptr, &created,
                            nullptr) != ERROR_SUCCESS) {
            return false;
        }
        platform::RegistryKey key(created);
        return RegSetValueExA(created, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
    }

private:
    std::string path_;
    REGSAM view_;
};

// 64-bit Windows keeps two views of the machine's software keys: a 32-bit
// program sees the 32-bit one (Software\WOW6432Node), where 32-bit runtimes
// register themselves, and a 64-bit program the 64-bit one. The launcher
// reads the view of its own kind, so that it finds the runtimes whose VM it
// can load: the 32-bit launcher the 32-bit runtimes, the 64-bit launcher the
// 64-bit ones.
TEST(RegistryView, TheLauncherReadsTheViewOfItsOwnKind)
{
    BOOL underWow64 = FALSE;
    if (sizeof(void*) == 4 && !(IsWow64Process(GetCurrentProcess(), &underWow64) && underWow64)) {
        GTEST_SKIP() << "32-bit Windows has one view only";
    }
    const std::string path = "Software\\TarnTest\\" + uniqueTestKeyName();
    KeyInView view32(path, KEY_WOW64_32KEY);
    KeyInView view64(path, KEY_WOW64_64KEY);
    ASSERT_TRUE(view32.setString("JavaHome", "C:\\jre-32"));
    ASSERT_TRUE(view64.setString("JavaHome", "C:\\jre-64"));

    platform::RegistryKey key = platform::openLocalMachineKey(path);
    ASSERT_TRUE(key);
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(platform::readValueData(key, "JavaHome", data));
    const std::string expected = sizeof(void*) == 4 ? "C:\\jre-32" : "C:\\jre-64";
    EXPECT_EQ(std::string(data.begin(), data.end()), expected + '\0');
}

}  // namespace
