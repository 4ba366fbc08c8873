#include "platform/file_names.h"

#include "platform/environment.h"
#include "platform/text_conversion.h"
#include "platform/win32/windows_api.h"

namespace platform {

namespace {

// In UTF-16, as the file system compares names: "/" as "\", runs of
// separators as one (a leading pair, which starts a UNC name, kept) and no
// final separator.
std::u16string folderNameForComparison(const std::string& path)
{
    std::u16string wide = utf16FromNarrow(path);
    std::u16string name;
    for (char16_t c : wide) {
        bool separator = c == u'\\' || c == u'/';
        if (separator && name.size() > 1 && name.back() == u'\\') {
            continue;
        }
        name.push_back(separator ? u'\\' : c);
    }
    while (name.size() > 1 && name.back() == u'\\') {
        name.pop_back();
    }
    return name;
}

}  // namespace

bool sameFolderName(const std::string& a, const std::string& b)
{
    std::u16string x = folderNameForComparison(a);
    std::u16string y = folderNameForComparison(b);
    // The file system's own comparison of names: ordinal, letter case ignored.
    return CompareStringOrdinal(reinterpret_cast<const wchar_t*>(x.c_str()), static_cast<int>(x.size()),
                                reinterpret_cast<const wchar_t*>(y.c_str()), static_cast<int>(y.size()),
                                TRUE) == CSTR_EQUAL;
}

char pathSeparator()
{
    return '\\';
}

bool isRelativePath(const std::string& path)
{
    // Either slash starts at a root (a UNC name too), and a drive letter's
    // colon ties the rest to that drive.
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) {
        return false;
    }
    bool driveLetter = path.size() > 1 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return !driveLetter;
}

bool configFilePathBeside(const std::string& launcherPath, std::string& configPath)
{
    // The last "." of the whole path, so that a launcher without extension in
    // a dotted folder still names a file (C:\My.Apps\tool gives C:\My.ini).
    std::string::size_type dot = launcherPath.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    configPath = launcherPath.substr(0, dot + 1) + "ini";
    return true;
}

std::string userConfigRoot()
{
    return environmentVariable("APPDATA");
}

std::string userCacheRoot()
{
    // Local, not roaming: a cache must not travel with the profile.
    return environmentVariable("LOCALAPPDATA");
}

}  // namespace platform
