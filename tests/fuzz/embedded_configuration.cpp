// The embedded configuration: two enciphered resources whose bytes, like
// the Upgrade Code that keys them, come from outside. Deciphering must hold
// for any of them, agree with what the packer shows, and give back the text
// that the packer enciphered.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "base/string_list.h"
#include "config/embedded_configuration.h"
#include "config/ini_document.h"
#include "platform/text_conversion.h"
#include "tools/embedded_configuration.h"

namespace {

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "embedded_configuration: %s\n", what);
    std::abort();
}

bool hasOuterWhiteSpace(const std::string& text)
{
    return !text.empty() && (isWhiteSpace(text.front()) || isWhiteSpace(text.back()));
}

// Every part of the parsed text comes from one of its lines, trimmed.
void checkParsed(const std::string& text)
{
    IniDocument document;
    parseIniText(text, document);
    for (const IniSection& section : document.sections) {
        if (text.find("[" + section.name + "]") == std::string::npos ||
            section.name.find("\r\n") != std::string::npos) {
            broken("a section name is not a header of the text");
        }
        for (const IniEntry& entry : section.entries) {
            if (text.find(entry.key) == std::string::npos || text.find(entry.value) == std::string::npos ||
                (entry.key + entry.value).find("\r\n") != std::string::npos || hasOuterWhiteSpace(entry.key) ||
                hasOuterWhiteSpace(entry.value)) {
                broken("an entry is not a trimmed part of one line of the text");
            }
        }
    }
}

std::u16string unitsOf(const std::string& bytes)
{
    std::u16string text;
    for (std::size_t n = 0; n + 1 < bytes.size(); n += 2) {
        text += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[n]) | static_cast<std::uint8_t>(bytes[n + 1]) << 8);
    }
    return text;
}

// Any resource bytes under any key.
void checkDeciphering(const std::string& upgradeCode, const packer::Bytes& passPhrase,
                      const packer::Bytes& configuration)
{
    std::string text = DecipherEmbeddedConfiguration(passPhrase, configuration, upgradeCode);
    // Each UTF-16 unit of the resource becomes at most three bytes.
    if (text.size() > configuration.size() / 2 * 3) {
        broken("the text is longer than the resource can give");
    }
    std::u16string shown;
    std::string error;
    if (packer::decipherConfiguration({configuration, passPhrase}, upgradeCode, shown, error) &&
        platform::narrowFromUtf16(shown) != text) {
        broken("the packer shows another text than the launcher reads");
    }
    checkParsed(text);
}

// The text as the packer enciphers it comes back as it was.
void checkRoundTrip(const std::string& upgradeCode, const std::string& passPhrase, const std::u16string& iniText)
{
    packer::EncipheredConfiguration enciphered;
    std::string error;
    if (!packer::encipherConfiguration(iniText, upgradeCode, passPhrase, enciphered, error)) {
        if (!upgradeCode.empty() && !passPhrase.empty()) {
            broken("the packer refused to encipher with a pass phrase and an Upgrade Code");
        }
        return;
    }
    std::string text = DecipherEmbeddedConfiguration(enciphered.passPhrase, enciphered.configuration, upgradeCode);
    if (text != platform::narrowFromUtf16(iniText)) {
        broken("the launcher does not read back the text the packer enciphered");
    }
    std::u16string shown;
    if (packer::decipherConfiguration(enciphered, upgradeCode, shown, error) && shown != iniText) {
        broken("the packer shows another text than it enciphered");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::string upgradeCode = input.ConsumeRandomLengthString(80);
    std::string passPhrase = input.ConsumeRandomLengthString(80);
    std::string rest = input.ConsumeRemainingBytesAsString();
    checkDeciphering(upgradeCode, packer::Bytes(passPhrase.begin(), passPhrase.end()),
                     packer::Bytes(rest.begin(), rest.end()));
    checkRoundTrip(upgradeCode, passPhrase, unitsOf(rest));
    return 0;
}
