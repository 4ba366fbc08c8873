// A JAR file's manifest and the class path entries that its Class-Path
// attribute adds: the launcher needs every path that the class path reaches
// before it asks the VM for a class-data archive.
#pragma once

#include <string>

#include "base/string_list.h"

// The text of META-INF/MANIFEST.MF in the zip file at `jarPath`, stored or
// deflated. False when the file cannot be read, is not a zip file, has no
// such entry, the entry is larger than 1 MiB uncompressed, is encrypted or
// uses another compression method, or its data is damaged (sizes or CRC that
// do not match); `manifest` is then untouched.
bool readJarManifest(const std::string& jarPath, std::string& manifest);

// The pieces of the Class-Path attribute in the manifest's main section (the
// lines before the first blank line), in order, with "/" separators as
// written: attribute names compared ignoring ASCII letter case, the last of
// several Class-Path lines counting, continuation lines joined, line ends
// CR LF, LF or CR, a last line without its end ignored. Each piece is
// percent-decoded (the bytes as the manifest has them, which is UTF-8), a
// "file:" URL is reduced to its path, and pieces with another URL scheme are
// left out.
StringList manifestClassPath(const std::string& manifest);

// The Main-Class attribute of the manifest's main section, read by the same
// rules as Class-Path, without blanks or tabs around it; in UTF-8, with dots as
// written. Empty when there is none.
std::string manifestMainClass(const std::string& manifest);

// The pieces that the VM's class-data archive code reads from the same
// manifest, which follows rules of its own: every CR before an LF and every
// LF with the space after it removed first (so continuation lines are joined
// before anything is split), then, of the lines ended by LF anywhere in the
// file, the last that starts with exactly "Class-Path: ", split at spaces,
// the pieces raw (not decoded).
StringList manifestClassPathAsArchived(const std::string& manifest);
