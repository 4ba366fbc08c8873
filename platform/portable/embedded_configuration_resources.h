// The raw-data resources that carry a launcher's embedded configuration:
// the packer writes them, the launcher reads them.
#pragma once

#include <cstdint>

namespace platform::portable {

// The INI text, enciphered with the pass phrase.
constexpr std::uint16_t kConfigurationResource = 8000;
// The pass phrase, enciphered with the product's Upgrade Code.
constexpr std::uint16_t kPassPhraseResource = 9000;

}  // namespace platform::portable
