// A file's version information as Windows reads it (version.dll), as the
// lines of the version-info file it was packed from: "Name=value" for each
// known string of the first translation, the translation's "Language" and
// "CodePage" in hex, and the fixed numbers as "fixed FileVersion=a.b.c.d"
// and "fixed ProductVersion=a.b.c.d".
#pragma once

#include <string>
#include <vector>

namespace face_probe {

// The lines in UTF-8; false, with what failed in `failure`, when the file
// has no version information that Windows can read.
bool readVersionInformation(const std::wstring& file, std::vector<std::string>& lines, std::string& failure);

}  // namespace face_probe
