// The product's face in a Windows launcher's resources: its icon, version
// information and manifest, each replacing the launcher's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/icon_file.h"
#include "tools/manifest_settings.h"
#include "tools/resource_tree.h"
#include "tools/version_info.h"

namespace packer {

// What to write; an absent member keeps what the launcher has.
struct Face {
    std::optional<std::vector<IconImage>> icon;
    std::optional<VersionInfo> versionInfo;
    std::optional<ManifestSettings> manifest;
};

// The icon in place of the group Explorer shows (see putIcon), the version
// information as RT_VERSION 1 in its language in place of every RT_VERSION,
// and the manifest as RT_MANIFEST 1 in place of every language of it,
// keeping the first one's language (neutral when there was none). False,
// with the reason in `error`, when the icon finds no free ids; `resources`
// is then untouched.
bool putFace(std::vector<Resource>& resources, const Face& face, std::string& error);

}  // namespace packer
