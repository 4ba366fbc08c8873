// The packer's jobs on files: writing an enciphered configuration and the
// product's face (icon, version information, manifest settings) into a
// copy of a launcher, and showing what a launcher carries.
#pragma once

#include <optional>
#include <string>

#include "tools/manifest_settings.h"

namespace packer {

// What a Windows launcher shows of the product; an empty or absent member
// keeps what the launcher has.
struct FaceRequest {
    std::string iconFile;
    std::string versionInfoFile;
    std::optional<ManifestSettings> manifest;

    bool any() const { return !iconFile.empty() || !versionInfoFile.empty() || manifest.has_value(); }
};

// `iniFile` empty: no configuration is embedded, and one the launcher
// carries already stays; `upgradeCode` and `passPhrase` are then unused.
struct PackRequest {
    std::string launcher;
    std::string iniFile;
    std::string upgradeCode;
    std::string passPhrase;
    std::string output;
    FaceRequest face = {};
};

// What the caller should pass on to the one who packs.
struct PackNotes {
    bool signatureRemoved = false;
};

// Writes `output` as a copy of the launcher that carries the INI file's text
// as its embedded configuration and the face asked for. `output` may name
// the launcher itself. Every input is read and checked before anything is
// written. False, with one line's reason in `error`, on any failure; the
// launcher and any existing `output` are then as they were.
bool packLauncher(const PackRequest& request, std::string& error, PackNotes* notes = nullptr);

// The embedded INI text of a packed launcher, as the launcher deciphers it
// with `upgradeCode`. False, with one line's reason in `error`, when the
// launcher carries none or it does not decipher; `iniText` is then
// untouched.
bool showConfiguration(const std::string& launcher, const std::string& upgradeCode, std::u16string& iniText,
                       std::string& error);

// The launcher's face as INI comment lines, each ending with "\n": its
// icon's sizes, its version information's strings and its manifest's
// settings. False, with one line's reason in `error`, when the launcher
// cannot be read; `lines` is then untouched.
bool showFace(const std::string& launcher, std::u16string& lines, std::string& error);

}  // namespace packer
