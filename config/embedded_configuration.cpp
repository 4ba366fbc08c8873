#include "config/embedded_configuration.h"

#include <utility>
#include <vector>

#include "base/launcher_context.h"
#include "base/trace.h"
#include "platform/cipher.h"
#include "platform/portable/embedded_configuration_resources.h"
#include "platform/portable/utf16_little_endian.h"
#include "platform/raw_resource.h"
#include "platform/text_conversion.h"

std::u16string DecipherBytes(std::vector<std::uint8_t> bytes, const std::string& keyMaterial)
{
    // No text to decipher: the launcher without a packed configuration
    // asks the system's cipher for nothing.
    if (bytes.empty() || !platform::rc4WithDerivedKey(keyMaterial, bytes)) {
        return std::u16string();
    }
    return platform::portable::textFromUtf16LittleEndian(bytes);
}

std::u16string DecipherResource(std::uint16_t id, const std::string& keyMaterial)
{
    std::vector<std::uint8_t> bytes;
    if (!platform::loadRawResource(id, bytes)) {
        return std::u16string();
    }
    return DecipherBytes(std::move(bytes), keyMaterial);
}

std::string DecipherEmbeddedConfiguration(const std::vector<std::uint8_t>& passPhrase,
                                          const std::vector<std::uint8_t>& configuration,
                                          const std::string& upgradeCode)
{
    std::string key = platform::narrowFromUtf16(DecipherBytes(passPhrase, upgradeCode));
    std::u16string text = DecipherBytes(configuration, key);
    if (text.empty()) {
        return std::string();
    }
    return platform::narrowFromUtf16(text);
}

std::string LoadEmbeddedConfiguration(const LauncherContext& context)
{
    // A missing resource deciphers as an empty one: to no text.
    std::vector<std::uint8_t> passPhrase;
    std::vector<std::uint8_t> configuration;
    static_cast<void>(platform::loadRawResource(platform::portable::kPassPhraseResource, passPhrase));
    static_cast<void>(platform::loadRawResource(platform::portable::kConfigurationResource, configuration));
    if (!configuration.empty()) {
        // Said each time it is deciphered: a start needs it once.
        trace([] { return std::string("deciphering the embedded configuration"); });
    }
    return DecipherEmbeddedConfiguration(passPhrase, configuration, context.upgradeCode);
}
