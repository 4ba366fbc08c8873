#include "anchor_colour_values.h"

#include <vector>

namespace {

const char* const kKeyPath[] = {"Software\\Microsoft", "Software\\Microsoft\\Internet Explorer",
                                "Software\\Microsoft\\Internet Explorer\\Settings"};

bool keyExists(const char* path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

}  // namespace

AnchorColourValues::AnchorColourValues()
{
    for (const char* path : kKeyPath) {
        if (!keyExists(path)) {
            createdKeys_[createdCount_++] = path;
        }
    }
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKeyPath[2], 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                        nullptr) != ERROR_SUCCESS) {
        key_ = nullptr;
        return;
    }
    savedLink_ = save(key_, kLinkValue);
    savedVisited_ = save(key_, kVisitedValue);
    remove(kLinkValue);
    remove(kVisitedValue);
}

AnchorColourValues::~AnchorColourValues()
{
    if (key_ == nullptr) {
        return;
    }
    restore(kLinkValue, savedLink_);
    restore(kVisitedValue, savedVisited_);
    RegCloseKey(key_);
    for (int i = createdCount_ - 1; i >= 0; --i) {
        RegDeleteKeyA(HKEY_CURRENT_USER, createdKeys_[i].c_str());
    }
}

std::optional<AnchorColourValues::Saved> AnchorColourValues::save(HKEY key, const char* name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<char> data(size + 1);
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return Saved{type, std::string(data.data(), size)};
}

void AnchorColourValues::restore(const char* name, const std::optional<Saved>& saved)
{
    if (saved) {
        set(name, saved->type, saved->data);
    } else {
        remove(name);
    }
}

bool AnchorColourValues::set(const char* name, DWORD type, const std::string& data)
{
    // The registry counts a string's terminator that the caller left out
    // when the byte after the data is one; a byte that is not keeps the
    // data exactly as given.
    std::string buffer = data + 'x';
    return RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(buffer.data()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool AnchorColourValues::setString(const char* name, const std::string& text)
{
    return set(name, REG_SZ, std::string(text.c_str(), text.size() + 1));
}

void AnchorColourValues::remove(const char* name)
{
    RegDeleteValueA(key_, name);
}
