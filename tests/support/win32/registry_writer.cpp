#include "support/registry_writer.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

// Keys written with the system's own wide functions, so that the reading side
// meets them as an installer would leave them. The test program writes in
// the view of its own kind: a 32-bit one on 64-bit Windows writes under
// Software\WOW6432Node, where the 32-bit launcher reads.
struct TestRegistry::Store {
    HKEY hive = HKEY_LOCAL_MACHINE;
    bool created = false;
};

namespace {

std::string below(const std::string& root, const std::string& path)
{
    return path.empty() ? root : root + "\\" + path;
}

HKEY hiveKey(platform::RegistryRoot hive)
{
    return hive == platform::RegistryRoot::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

}  // namespace

TestRegistry::TestRegistry() : root_("Software\\TarnTest\\" + uniqueTestKeyName()), store_(std::make_unique<Store>())
{
    store_->created = createKey("");
}

TestRegistry::TestRegistry(std::string root) : TestRegistry(std::move(root), platform::RegistryRoot::localMachine) {}

TestRegistry::TestRegistry(std::string root, platform::RegistryRoot hive)
    : root_(std::move(root)), hive_(hive), store_(std::make_unique<Store>())
{
    store_->hive = hiveKey(hive);
    HKEY existing = nullptr;
    const std::wstring wideRoot = platform::win32::wideText(root_);
    if (RegOpenKeyExW(store_->hive, wideRoot.c_str(), 0, KEY_READ, &existing) == ERROR_SUCCESS) {
        RegCloseKey(existing);
        return;
    }
    store_->created = createKey("");
}

TestRegistry::~TestRegistry()
{
    if (!store_->created) {
        return;
    }
    const std::wstring root = platform::win32::wideText(root_);
    RegDeleteTreeW(store_->hive, root.c_str());
    RegDeleteKeyW(store_->hive, root.c_str());
    // Fails, as it should, while another run's branch is still there.
    RegDeleteKeyW(store_->hive, L"Software\\TarnTest");
}

bool TestRegistry::ready() const
{
    return store_->created;
}

bool TestRegistry::createKey(const std::string& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(store_->hive, platform::win32::wideText(below(root_, path)).c_str(), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

bool TestRegistry::setString(const std::string& path, const std::string& name, const std::string& text)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(store_->hive, platform::win32::wideText(below(root_, path)).c_str(), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // A string value's data is UTF-16 and ends with its terminator.
    const std::wstring wide = platform::win32::wideText(text);
    LONG result = RegSetValueExW(key, platform::win32::wideText(name).c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(wide.c_str()),
                                 static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
