#include "tools/packer.h"

#include <algorithm>

#include "platform/portable/embedded_configuration_resources.h"
#include "tools/embedded_configuration.h"
#include "tools/face_resources.h"
#include "tools/file_io.h"
#include "tools/icon_file.h"
#include "tools/icon_resources.h"
#include "tools/ini_text.h"
#include "tools/launcher_file.h"
#include "tools/pe_resources.h"
#include "tools/version_info.h"

namespace packer {

namespace {

using platform::portable::kConfigurationResource;
using platform::portable::kPassPhraseResource;

constexpr char kLinuxHasNoFace[] = "a Linux launcher carries no icon, version information or manifest";

bool fail(std::string& error, const std::string& path, const std::string& reason)
{
    error = path + ": " + reason;
    return false;
}

const RawResource* findResource(const std::vector<RawResource>& resources, std::uint16_t id)
{
    auto found = std::find_if(resources.begin(), resources.end(),
                              [id](const RawResource& resource) { return resource.id == id; });
    return found == resources.end() ? nullptr : &*found;
}

// Everything the request asks to write, read and checked.
struct PackInputs {
    std::optional<EncipheredConfiguration> configuration;
    Face face;
};

bool readInputs(const PackRequest& request, PackInputs& inputs, std::string& error)
{
    std::string reason;
    if (!request.iniFile.empty()) {
        Bytes iniBytes;
        if (!readWholeFile(request.iniFile, iniBytes)) {
            return fail(error, request.iniFile, "cannot read the configuration file");
        }
        std::u16string iniText;
        if (!iniTextFromFile(iniBytes, iniText, reason)) {
            return fail(error, request.iniFile, "not a configuration text: " + reason);
        }
        EncipheredConfiguration enciphered;
        if (!encipherConfiguration(iniText, request.upgradeCode, request.passPhrase, enciphered, error)) {
            return false;
        }
        inputs.configuration = std::move(enciphered);
    }
    const FaceRequest& face = request.face;
    if (!face.iconFile.empty()) {
        Bytes bytes;
        std::vector<IconImage> images;
        if (!readWholeFile(face.iconFile, bytes)) {
            return fail(error, face.iconFile, "cannot read the icon file");
        }
        if (!readIconFile(bytes, images, reason)) {
            return fail(error, face.iconFile, reason);
        }
        inputs.face.icon = std::move(images);
    }
    if (!face.versionInfoFile.empty()) {
        Bytes bytes;
        VersionInfo info;
        if (!readWholeFile(face.versionInfoFile, bytes)) {
            return fail(error, face.versionInfoFile, "cannot read the version information file");
        }
        if (!parseVersionInfoText(bytes, info, reason)) {
            return fail(error, face.versionInfoFile, reason);
        }
        inputs.face.versionInfo = std::move(info);
    }
    inputs.face.manifest = face.manifest;
    return true;
}

bool isOfType(const Resource& resource, std::uint16_t type)
{
    return resource.type == ResourceKey::number(type);
}

// The first resource in canonical order for which `select` holds, or null.
template <typename Select>
const Resource* firstOf(const std::vector<Resource>& resources, Select select)
{
    const Resource* first = nullptr;
    for (const Resource& resource : resources) {
        if (select(resource) &&
            (first == nullptr || canonicallyBefore(resource.name, first->name) ||
             (resource.name == first->name && canonicallyBefore(resource.language, first->language)))) {
            first = &resource;
        }
    }
    return first;
}

bool isProcessManifest(const Resource& resource)
{
    return isOfType(resource, kManifestResourceType) && resource.name == ResourceKey::number(kProcessManifestId);
}

bool packWindowsLauncher(const Bytes& launcher, const PackInputs& inputs, Bytes& packed, bool& signatureRemoved,
                         std::string& error)
{
    std::vector<Resource> resources;
    if (!readPeResources(launcher, resources, error)) {
        return false;
    }
    if (inputs.configuration) {
        for (auto [id, bytes] : {std::pair{kConfigurationResource, &inputs.configuration->configuration},
                                 std::pair{kPassPhraseResource, &inputs.configuration->passPhrase}}) {
            putResource(resources, Resource{ResourceKey::number(kRawDataType), ResourceKey::number(id),
                                            ResourceKey::number(0), 0, *bytes});
        }
    }
    return putFace(resources, inputs.face, error) &&
           replacePeResources(launcher, std::move(resources), packed, signatureRemoved, error);
}

std::u16string ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string iconLine(const std::vector<Resource>& resources)
{
    const Resource* group = shownIconGroup(resources);
    std::vector<IconGroupEntry> entries;
    std::string ignored;
    if (group == nullptr) {
        return u"; icon: none\n";
    }
    if (!readIconGroup(group->data, entries, ignored)) {
        return u"; icon: damaged\n";
    }
    std::string line = "; icon:";
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const IconGroupEntry& entry = entries[n];
        line += (n == 0 ? " " : ", ") + std::to_string(entry.width) + "x" + std::to_string(entry.height);
        const Resource* image = firstOf(resources, [&entry](const Resource& resource) {
            return isOfType(resource, kIconResourceType) && resource.name == ResourceKey::number(entry.id);
        });
        if (image != nullptr && image->data.size() >= 4 && image->data[0] == 0x89 && image->data[1] == 'P' &&
            image->data[2] == 'N' && image->data[3] == 'G') {
            line += " PNG";
        }
    }
    return ascii(line + "\n");
}

std::u16string versionLines(const std::vector<Resource>& resources)
{
    const Resource* resource =
        firstOf(resources, [](const Resource& candidate) { return isOfType(candidate, kVersionResourceType); });
    VersionInfo info;
    std::string ignored;
    if (resource == nullptr) {
        return u"; version information: none\n";
    }
    if (!readVersionResource(resource->data, info, ignored)) {
        return u"; version information: damaged\n";
    }
    std::u16string lines = ascii("; version information, language " + languageText(info.language) + ":\n");
    for (const VersionString& string : info.strings) {
        lines += u";   " + string.name + u"=" + string.value + u"\n";
    }
    return lines;
}

std::u16string manifestLine(const std::vector<Resource>& resources)
{
    const Resource* resource = firstOf(resources, isProcessManifest);
    if (resource == nullptr) {
        return u"; manifest: none\n";
    }
    ManifestSummary summary = summarizeManifest(std::string(resource->data.begin(), resource->data.end()));
    auto yesNo = [](bool value) { return value ? std::string("yes") : std::string("no"); };
    return ascii("; manifest: execution level " + summary.executionLevel + ", DPI awareness " +
                 summary.dpiAwareness + ", long paths " + yesNo(summary.longPathAware) + ", UTF-8 code page " +
                 yesNo(summary.utf8CodePage) + ", windowless from Explorer " +
                 yesNo(summary.windowlessFromExplorer) + "\n");
}

}  // namespace

bool packLauncher(const PackRequest& request, std::string& error, PackNotes* notes)
{
    Bytes launcher;
    if (!readWholeFile(request.launcher, launcher)) {
        return fail(error, request.launcher, "cannot read the launcher");
    }
    LauncherKind kind = launcherKindOf(launcher);
    if (kind == LauncherKind::elf && request.face.any()) {
        return fail(error, request.launcher,
                    std::string(kLinuxHasNoFace) + "; give --icon, --version-info and the manifest settings "
                                                   "to Windows launchers only");
    }
    PackInputs inputs;
    if (!readInputs(request, inputs, error)) {
        return false;
    }
    Bytes packed;
    bool signatureRemoved = false;
    std::string reason;
    if (kind == LauncherKind::pe) {
        if (!packWindowsLauncher(launcher, inputs, packed, signatureRemoved, reason)) {
            return fail(error, request.launcher, reason);
        }
    } else {
        std::vector<RawResource> resources;
        if (inputs.configuration) {
            resources = {{kConfigurationResource, inputs.configuration->configuration},
                         {kPassPhraseResource, inputs.configuration->passPhrase}};
        }
        if (!writeRawResources(launcher, resources, packed, reason)) {
            return fail(error, request.launcher, reason);
        }
    }
    if (!writeFileInPlace(request.output, packed, request.launcher)) {
        return fail(error, request.output, "cannot write the packed launcher");
    }
    if (notes != nullptr) {
        notes->signatureRemoved = signatureRemoved;
    }
    return true;
}

bool showConfiguration(const std::string& launcher, const std::string& upgradeCode, std::u16string& iniText,
                       std::string& error)
{
    Bytes file;
    if (!readWholeFile(launcher, file)) {
        return fail(error, launcher, "cannot read the launcher");
    }
    std::vector<RawResource> resources;
    std::string reason;
    if (!readRawResources(file, resources, reason)) {
        return fail(error, launcher, reason);
    }
    const RawResource* configuration = findResource(resources, kConfigurationResource);
    const RawResource* passPhrase = findResource(resources, kPassPhraseResource);
    if (configuration == nullptr || passPhrase == nullptr) {
        return fail(error, launcher, "carries no embedded configuration");
    }
    EncipheredConfiguration enciphered{configuration->bytes, passPhrase->bytes};
    if (!decipherConfiguration(enciphered, upgradeCode, iniText, reason)) {
        return fail(error, launcher, reason);
    }
    return true;
}

bool showFace(const std::string& launcher, std::u16string& lines, std::string& error)
{
    Bytes file;
    if (!readWholeFile(launcher, file)) {
        return fail(error, launcher, "cannot read the launcher");
    }
    std::string reason;
    switch (launcherKindOf(file)) {
    case LauncherKind::elf:
        lines = ascii(std::string("; ") + kLinuxHasNoFace + "\n");
        return true;
    case LauncherKind::pe: {
        std::vector<Resource> resources;
        if (!readPeResources(file, resources, reason)) {
            return fail(error, launcher, reason);
        }
        lines = iconLine(resources) + versionLines(resources) + manifestLine(resources);
        return true;
    }
    case LauncherKind::unknown:
        break;
    }
    // The reason the other readers give.
    std::vector<RawResource> ignored;
    readRawResources(file, ignored, reason);
    return fail(error, launcher, reason);
}

}  // namespace packer
