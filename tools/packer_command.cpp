#include "tools/packer_command.h"

#include <algorithm>
#include <optional>

#include "platform/text_conversion.h"
#include "tools/packer.h"

namespace packer {

namespace {

constexpr char kPackUsage[] = "tarn-pack pack [OPTIONS] LAUNCHER INI UPGRADE_CODE PASS_PHRASE OUTPUT";
constexpr char kBrandUsage[] = "tarn-pack pack OPTIONS LAUNCHER OUTPUT";
constexpr char kShowUsage[] = "tarn-pack show LAUNCHER [UPGRADE_CODE]";
constexpr char kOptions[] =
    "options: --icon FILE.ico, --version-info FILE, "
    "--execution-level asInvoker|highestAvailable|requireAdministrator, "
    "--dpi-awareness permonitorv2|system|unaware, --long-path-aware, --utf8-code-page, --windowless-from-explorer";

struct OptionName {
    const char* name;
    bool takesValue;
};

constexpr OptionName kOptionNames[] = {
    {"--icon", true},
    {"--version-info", true},
    {"--execution-level", true},
    {"--dpi-awareness", true},
    {"--long-path-aware", false},
    {"--utf8-code-page", false},
    {"--windowless-from-explorer", false},
};

int failure(std::ostream& err, const std::string& reason)
{
    err << "tarn-pack: " << reason << '\n';
    return 1;
}

// The text as the launcher sees it, with this system's line ends.
std::string printable(const std::u16string& iniText)
{
    std::string narrow = platform::narrowFromUtf16(iniText);
    std::string lines;
    for (std::size_t n = 0; n < narrow.size(); ++n) {
        if (narrow[n] == '\r' && n + 1 < narrow.size() && narrow[n + 1] == '\n') {
            continue;
        }
        lines += narrow[n];
    }
    if (!lines.empty() && lines.back() != '\n') {
        lines += '\n';
    }
    return lines;
}

const OptionName* optionNamed(const std::string& argument, std::optional<std::string>& inlineValue)
{
    for (const OptionName& option : kOptionNames) {
        std::string name = option.name;
        if (argument == name) {
            inlineValue.reset();
            return &option;
        }
        if (argument.compare(0, name.size() + 1, name + "=") == 0) {
            inlineValue = argument.substr(name.size() + 1);
            return &option;
        }
    }
    return nullptr;
}

// The arguments of `pack` sorted into options and positionals.
struct PackArguments {
    std::vector<std::string> positionals;
    FaceRequest face;
    bool anyOption = false;
};

bool applyOption(const std::string& name, const std::string& value, FaceRequest& face, std::string& error)
{
    if (name == "--icon") {
        face.iconFile = value;
        return true;
    }
    if (name == "--version-info") {
        face.versionInfoFile = value;
        return true;
    }
    // Any manifest setting writes the whole manifest, the others at their defaults.
    ManifestSettings& manifest = face.manifest ? *face.manifest : face.manifest.emplace();
    if (name == "--execution-level" && !executionLevelFromName(value, manifest.executionLevel)) {
        error = name + ": \"" + value + "\" is none of asInvoker, highestAvailable, requireAdministrator";
        return false;
    }
    if (name == "--dpi-awareness" && !dpiAwarenessFromName(value, manifest.dpiAwareness)) {
        error = name + ": \"" + value + "\" is none of permonitorv2, system, unaware";
        return false;
    }
    manifest.longPathAware = manifest.longPathAware || name == "--long-path-aware";
    manifest.utf8CodePage = manifest.utf8CodePage || name == "--utf8-code-page";
    manifest.windowlessFromExplorer = manifest.windowlessFromExplorer || name == "--windowless-from-explorer";
    return true;
}

bool sortPackArguments(const std::vector<std::string>& arguments, PackArguments& sorted, std::string& error)
{
    std::vector<std::string> given;
    for (std::size_t n = 1; n < arguments.size(); ++n) {
        std::optional<std::string> value;
        const OptionName* option = optionNamed(arguments[n], value);
        if (option == nullptr) {
            sorted.positionals.push_back(arguments[n]);
            continue;
        }
        std::string name = option->name;
        if (std::find(given.begin(), given.end(), name) != given.end()) {
            error = name + " is given twice";
            return false;
        }
        given.push_back(name);
        sorted.anyOption = true;
        if (!option->takesValue) {
            if (value) {
                error = name + " takes no value";
                return false;
            }
            value.emplace();
        } else if (!value) {
            if (n + 1 == arguments.size()) {
                error = name + " needs a value";
                return false;
            }
            value = arguments[++n];
        }
        if (option->takesValue && value->empty()) {
            error = name + " needs a value";
            return false;
        }
        if (!applyOption(name, *value, sorted.face, error)) {
            return false;
        }
    }
    return true;
}

int pack(const std::vector<std::string>& arguments, std::ostream& err)
{
    PackArguments sorted;
    std::string error;
    if (!sortPackArguments(arguments, sorted, error)) {
        return failure(err, error);
    }
    const std::vector<std::string>& words = sorted.positionals;
    PackRequest request;
    if (words.size() == 5) {
        request = PackRequest{words[0], words[1], words[2], words[3], words[4], sorted.face};
    } else if (words.size() == 2 && sorted.anyOption) {
        request = PackRequest{words[0], {}, {}, {}, words[1], sorted.face};
    } else {
        auto unknown = std::find_if(words.begin(), words.end(),
                                    [](const std::string& word) { return word.compare(0, 2, "--") == 0; });
        if (unknown != words.end()) {
            return failure(err, "unknown option: " + *unknown);
        }
        return failure(err, std::string("usage: ") + kPackUsage + ", or " + kBrandUsage);
    }
    PackNotes notes;
    if (!packLauncher(request, error, &notes)) {
        return failure(err, error);
    }
    if (notes.signatureRemoved) {
        err << "tarn-pack: " << request.launcher
            << ": its signature was removed, since packing changes the file; sign " << request.output
            << " again after packing\n";
    }
    return 0;
}

int show(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 2 && arguments.size() != 3) {
        return failure(err, std::string("usage: ") + kShowUsage);
    }
    std::u16string iniText;
    std::u16string face;
    std::string error;
    if (!showFace(arguments[1], face, error) ||
        (arguments.size() == 3 && !showConfiguration(arguments[1], arguments[2], iniText, error))) {
        return failure(err, error);
    }
    out << printable(face) << printable(iniText);
    return out.flush() ? 0 : failure(err, "cannot write to standard output");
}

}  // namespace

int runPackerCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::string command = arguments.empty() ? std::string() : arguments[0];
    if (command == "pack") {
        return pack(arguments, err);
    }
    if (command == "show") {
        return show(arguments, out, err);
    }
    if (command == "help" || command == "--help") {
        out << "usage: " << kPackUsage << "\n       " << kBrandUsage << "\n       " << kShowUsage << "\n"
            << kOptions << '\n';
        return 0;
    }
    return failure(err, std::string("usage: ") + kPackUsage + ", or " + kShowUsage);
}

}  // namespace packer
