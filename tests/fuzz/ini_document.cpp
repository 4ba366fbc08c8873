// The embedded configuration's reading, its lookups, and the layering of
// the configuration file over it.
//
// Parsing: every name, key and value is text of the input, keys and values
// hold no white space at either end and keys no "=", and the document
// written out again as "[name]" and "key=value" lines reads back the same.
// Lookups in the embedded text are exact (letter case counts) and give the
// first section of a name and the first key of a name in it. The file's
// lookups ignore ASCII letter case. A looked-up value is the file's
// [section] value when that is not empty, else the embedded value followed
// by the file's [section+] value and a blank (none when it starts with one).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/string_list.h"
#include "config/config_source.h"
#include "config/ini_document.h"
#include "platform/portable/ascii_case.h"
#include "support/scratch_folder.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "INI invariant broken: %s\n", what);
    __builtin_trap();
}

bool trimmedOfWhiteSpace(const std::string& text)
{
    return text.empty() || (!isWhiteSpace(text.front()) && !isWhiteSpace(text.back()));
}

std::string written(const IniDocument& document)
{
    std::string text;
    for (const IniSection& section : document.sections) {
        text += "[" + section.name + "]\r\n";
        for (const IniEntry& entry : section.entries) {
            text += entry.key + "=" + entry.value + "\r\n";
        }
    }
    return text;
}

bool sameDocument(const IniDocument& a, const IniDocument& b)
{
    if (a.sections.size() != b.sections.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.sections.size(); ++i) {
        const IniSection& x = a.sections[i];
        const IniSection& y = b.sections[i];
        if (x.name != y.name || x.entries.size() != y.entries.size()) {
            return false;
        }
        for (std::size_t j = 0; j < x.entries.size(); ++j) {
            if (x.entries[j].key != y.entries[j].key || x.entries[j].value != y.entries[j].value) {
                return false;
            }
        }
    }
    return true;
}

void checkParsed(const std::string& text, const IniDocument& document)
{
    for (const IniSection& section : document.sections) {
        if (text.find("[" + section.name + "]") == std::string::npos) {
            fail("a section name that is not in the text between brackets");
        }
        if (section.name.find("\r\n") != std::string::npos) {
            fail("a section name across lines");
        }
        for (const IniEntry& entry : section.entries) {
            if (text.find(entry.key) == std::string::npos || text.find(entry.value) == std::string::npos) {
                fail("a key or value that is not in the text");
            }
            if (!trimmedOfWhiteSpace(entry.key) || !trimmedOfWhiteSpace(entry.value)) {
                fail("a key or value with white space at an end");
            }
            if (entry.key.find('=') != std::string::npos || entry.key.find("\r\n") != std::string::npos ||
                entry.value.find("\r\n") != std::string::npos) {
                fail("a key holding \"=\", or a key or value across lines");
            }
        }
    }
    IniDocument again;
    parseIniText(written(document), again);
    if (!sameDocument(document, again)) {
        fail("the document written out does not read back the same");
    }
}

std::string upperCase(std::string text)
{
    for (char& byte : text) {
        byte = platform::portable::toUpperAscii(byte);
    }
    return text;
}

std::string lowerCase(std::string text)
{
    for (char& byte : text) {
        byte = platform::portable::toLowerAscii(byte);
    }
    return text;
}

// Whether `found` is the first of `items` whose name is exactly `wanted`,
// or null when none is.
template <typename Items, typename NameOf>
bool isFirstNamed(const Items& items, const void* found, const std::string& wanted, NameOf nameOf)
{
    for (const auto& item : items) {
        if (nameOf(item) == wanted) {
            return found == &item;
        }
    }
    return found == nullptr;
}

void checkLookups(const ConfigSource& source, const std::string& section, const std::string& key)
{
    std::string embedded;
    for (const std::string& name : {section, upperCase(section), lowerCase(section)}) {
        const IniSection* found = findSection(source.document, name);
        if (!isFirstNamed(source.document.sections, found, name, [](const IniSection& item) { return item.name; })) {
            fail("findSection did not give the first section of exactly that name");
        }
        for (const std::string& wanted : {key, upperCase(key), lowerCase(key)}) {
            if (found != nullptr && !isFirstNamed(found->entries, findKey(*found, wanted), wanted,
                                                  [](const IniEntry& item) { return item.key; })) {
                fail("findKey did not give the first entry of exactly that key");
            }
        }
    }
    if (const IniSection* found = findSection(source.document, section)) {
        if (const IniEntry* entry = findKey(*found, key)) {
            embedded = entry->value;
        }
    }

    std::string fileValue = readProfileValue(source.filePath, section, key);
    if (readProfileValue(source.filePath, upperCase(section), lowerCase(key)) != fileValue ||
        readProfileValue(source.filePath, lowerCase(section), upperCase(key)) != fileValue) {
        fail("the file's lookup depends on letter case");
    }
    std::string plusValue = readProfileValue(source.filePath, section + "+", key);
    std::string expected = fileValue;
    if (fileValue.empty()) {
        expected = embedded;
        if (!plusValue.empty()) {
            expected += plusValue + (plusValue.front() == ' ' ? "" : " ");
        }
    }
    if (lookupValue(source, section, key) != expected) {
        fail("the layered value is not the one the rule gives");
    }
}

// A name the input picks: one of the document's own, or text of its own.
std::string pickName(FuzzedDataProvider& input, const std::vector<std::string>& names)
{
    if (!names.empty() && input.ConsumeBool()) {
        return names[input.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    }
    return input.ConsumeRandomLengthString(16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::string embeddedText = input.ConsumeRandomLengthString(4096);
    std::string fileText = input.ConsumeRandomLengthString(4096);

    ConfigSource source;
    source.filePath = fuzz::scratchFolder() + "/configuration.ini";
    parseIniText(embeddedText, source.document);
    checkParsed(embeddedText, source.document);

    std::vector<std::string> sectionNames;
    for (const IniSection& section : source.document.sections) {
        sectionNames.push_back(section.name);
    }
    std::string section = pickName(input, sectionNames);
    std::vector<std::string> keys;
    if (const IniSection* found = findSection(source.document, section)) {
        for (const IniEntry& entry : found->entries) {
            keys.push_back(entry.key);
        }
    }
    std::string key = pickName(input, keys);

    if (!fuzz::writeWholeFile(source.filePath, fileText)) {
        fail("cannot write the scratch file");
    }
    checkLookups(source, section, key);
    return 0;
}
