#include "vmhost/java_options_variable.h"

#include <string_view>

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The java command's options whose value is the next word, and the VM's
// own spelling, with the value after '='.
struct ValuedOption {
    std::string_view name;
    std::string_view vmName;  // empty: dropped with its value
};

constexpr ValuedOption kValuedOptions[] = {
    {"-cp", ""},
    {"-classpath", ""},
    {"--class-path", ""},
    {"-p", "--module-path"},
    {"--module-path", "--module-path"},
    {"--upgrade-module-path", "--upgrade-module-path"},
    {"--add-modules", "--add-modules"},
    {"--limit-modules", "--limit-modules"},
    {"--add-exports", "--add-exports"},
    {"--add-opens", "--add-opens"},
    {"--add-reads", "--add-reads"},
    {"--patch-module", "--patch-module"},
    {"--enable-native-access", "--enable-native-access"},
};

// Options after which the java command runs no program, or runs another one.
constexpr std::string_view kNotAllowed[] = {
    "-jar", "-m", "--module", "-d", "--describe-module", "--list-modules", "--validate-modules",
    "--source", "--dry-run", "-version", "--version", "-fullversion", "--full-version",
    "-h", "-help", "--help", "-?", "-X", "--help-extra",
};

constexpr std::string_view kIgnored[] = {"-client", "-server", "-showversion", "--show-version", "--disable-@files"};
constexpr std::string_view kIgnoredPrefixes[] = {"-XshowSettings", "-splash:"};

// The words of `text`; false at a quote that nothing closes.
bool splitWords(const std::string& text, StringList& words)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (isWhiteSpace(text[at])) {
            ++at;
            continue;
        }
        std::string word;
        while (at < text.size() && !isWhiteSpace(text[at])) {
            char byte = text[at];
            if (byte == '"' || byte == '\'') {
                std::size_t closing = text.find(byte, at + 1);
                if (closing == std::string::npos) {
                    return false;
                }
                word.append(text, at + 1, closing - at - 1);
                at = closing + 1;
            } else {
                word += byte;
                ++at;
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool isNotAllowed(std::string_view word)
{
    for (std::string_view option : kNotAllowed) {
        // "--module=app" and "--source=21" too.
        if (word == option || (startsWith(option, "--") && word.size() > option.size() &&
                                                          startsWith(word, option) && word[option.size()] == '=')) {
            return true;
        }
    }
    return false;
}

bool isIgnored(std::string_view word)
{
    for (std::string_view option : kIgnored) {
        if (word == option) {
            return true;
        }
    }
    for (std::string_view prefix : kIgnoredPrefixes) {
        if (startsWith(word, prefix)) {
            return true;
        }
    }
    return false;
}

const ValuedOption* valuedOption(std::string_view word)
{
    for (const ValuedOption& option : kValuedOptions) {
        if (word == option.name) {
            return &option;
        }
    }
    return nullptr;
}

JavaOptions fault(JavaOptions options, JavaOptionsFault kind, const std::string& word)
{
    options.fault = kind;
    options.faultyOption = word;
    return options;
}

}  // namespace

JavaOptions parseJavaOptions(const std::string& text)
{
    JavaOptions options;
    StringList words;
    if (!splitWords(text, words)) {
        return fault(std::move(options), JavaOptionsFault::unmatchedQuote, std::string());
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.empty()) {
            continue;
        }
        if (word[0] == '@') {
            return fault(std::move(options), JavaOptionsFault::notAllowed, word);
        }
        if (word[0] != '-') {
            return fault(std::move(options), JavaOptionsFault::mainClass, word);
        }
        if (isNotAllowed(word)) {
            return fault(std::move(options), JavaOptionsFault::notAllowed, word);
        }
        if (isIgnored(word)) {
            options.ignored.push_back(word);
            continue;
        }
        if (startsWith(word, "--class-path=")) {
            options.ignored.push_back(word);
            continue;
        }
        if (const ValuedOption* valued = valuedOption(word)) {
            if (i + 1 >= words.size()) {
                return fault(std::move(options), JavaOptionsFault::valueMissing, word);
            }
            const std::string& value = words[++i];
            if (valued->vmName.empty()) {
                options.ignored.push_back(word + " " + value);
            } else {
                options.vmOptions.push_back(std::string(valued->vmName) + "=" + value);
            }
            continue;
        }
        options.vmOptions.push_back(word);
    }
    return options;
}
