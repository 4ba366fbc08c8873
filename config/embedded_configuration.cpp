#include "config/embedded_configuration.h"

#include <vector>

#include "launch/launcher_context.h"
#include "platform/cipher.h"
#include "platform/portable/embedded_configuration_resources.h"
#include "platform/portable/utf16_little_endian.h"
#include "platform/raw_resource.h"
#include "platform/text_conversion.h"

std::u16string DecipherResource(std::uint16_t id, const std::string& keyMaterial)
{
    std::vector<std::uint8_t> buffer;
    if (!platform::loadRawResource(id, buffer)) {
        return std::u16string();
    }
    if (!platform::rc4WithDerivedKey(keyMaterial, buffer)) {
        return std::u16string();
    }
    return platform::portable::textFromUtf16LittleEndian(buffer);
}

std::string LoadEmbeddedConfiguration(const LauncherContext& context)
{
    const std::string upgradeCode = context.upgradeCode;
    std::string passPhrase =
        platform::narrowFromUtf16(DecipherResource(platform::portable::kPassPhraseResource, upgradeCode));
    std::u16string text = DecipherResource(platform::portable::kConfigurationResource, passPhrase);
    if (text.empty()) {
        return std::string();
    }
    return platform::narrowFromUtf16(text);
}
