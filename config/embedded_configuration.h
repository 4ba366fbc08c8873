// The configuration text compiled into the executable, enciphered in two
// stages: the pass phrase (resource 9000) under the product's Upgrade Code,
// and the INI text (resource 8000) under the pass phrase.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LauncherContext;

// The deciphered UTF-16LE text of raw-data resource `id`, with a key derived
// from `keyMaterial`. Empty when the resource is missing or cannot be
// deciphered, so enciphered bytes never pass for text.
std::u16string DecipherResource(std::uint16_t id, const std::string& keyMaterial);

// The deciphered UTF-16LE text of a resource's `bytes`, as DecipherResource
// gives it once it has read them.
std::u16string DecipherBytes(std::vector<std::uint8_t> bytes, const std::string& keyMaterial);

// The INI text in the ANSI code page from the bytes of the two resources
// (empty for a missing one) and the product's Upgrade Code, or empty.
std::string DecipherEmbeddedConfiguration(const std::vector<std::uint8_t>& passPhrase,
                                          const std::vector<std::uint8_t>& configuration,
                                          const std::string& upgradeCode);

// The embedded INI text in the ANSI code page, or empty.
std::string LoadEmbeddedConfiguration(const LauncherContext& context);
