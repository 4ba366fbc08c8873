#include "vmhost/vm_option_spelling.h"

#include "base/trace.h"
#include "platform/code_page_text.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/short_path_name.h"
#include "vmhost/launcher_relative_paths.h"

namespace {

enum class PathShape {
    // A search list of paths with the search path's separator between them.
    list,
    // Files named with the same separator, that the VM may still have to
    // write: none is ever left out.
    files,
    // One path, the whole value.
    single,
    // A library or JAR, then "=" and its own options.
    agent,
};

struct PathOption {
    const char* prefix;
    PathShape shape;
};

// The options that name paths. Any other "-D" property's value is tried
// as one path last: a product's own properties often hold a folder.
constexpr PathOption kPathOptions[] = {
    {"-Djava.class.path=", PathShape::list},
    {"-Djava.library.path=", PathShape::list},
    {"-Djdk.module.path=", PathShape::list},
    {"-Djdk.module.upgrade.path=", PathShape::list},
    {"-Djava.ext.dirs=", PathShape::list},
    {"-Djava.endorsed.dirs=", PathShape::list},
    {"-Xbootclasspath/a:", PathShape::list},
    {"-Xbootclasspath/p:", PathShape::list},
    {"-Xbootclasspath:", PathShape::list},
    // A dynamic archive may name its base archive before it.
    {"-XX:SharedArchiveFile=", PathShape::files},
    {"-XX:ArchiveClassesAtExit=", PathShape::single},
    {"-XX:AOTCache=", PathShape::single},
    {"-XX:AOTConfiguration=", PathShape::single},
    {"-XX:AOTCacheOutput=", PathShape::single},
    {"-XX:ErrorFile=", PathShape::single},
    {"-XX:HeapDumpPath=", PathShape::single},
    {"-XX:VMOptionsFile=", PathShape::single},
    {"-XX:Flags=", PathShape::single},
    {"-Xloggc:", PathShape::single},
    {"-javaagent:", PathShape::agent},
    {"-agentpath:", PathShape::agent},
};

constexpr const char* kJavaCommandProperty = "-Dsun.java.command=";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// `path` in the code page: as it stands, in its short form, or, for a
// file still to be written (a class-data archive the VM makes at exit),
// its folder's short form and its own name.
bool pathInCodePage(const std::string& path, std::string& out, const CodePageSpelling& spelling)
{
    if (spelling.codePageText(path, out)) {
        return true;
    }
    std::string shortForm;
    if (spelling.shortPath(path, shortForm) && spelling.codePageText(shortForm, out)) {
        return true;
    }
    const std::string::size_type separator = lastPathSeparator(path);
    if (separator == std::string::npos || separator == 0) {
        return false;
    }
    std::string folder;
    std::string name;
    if (!spelling.shortPath(path.substr(0, separator), folder) ||
        !spelling.codePageText(folder + path.substr(separator), name)) {
        return false;
    }
    out = std::move(name);
    return true;
}

bool pathListInCodePage(const std::string& list, bool leaveOutMissing, std::string& out,
                        const CodePageSpelling& spelling)
{
    const char separator = platform::searchPathSeparator();
    std::string written;
    bool first = true;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = list.find(separator, start);
        const std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string spelt;
        if (pathInCodePage(entry, spelt, spelling)) {
            written += (first ? "" : std::string(1, separator)) + spelt;
            first = false;
        } else if (!leaveOutMissing || spelling.exists(entry)) {
            return false;
        } else {
            trace([&] {
                return "path " + entry + " left out of a VM option: it names nothing, and the code page cannot write it";
            });
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    out = std::move(written);
    return true;
}

bool valueInCodePage(const std::string& value, PathShape shape, std::string& out, const CodePageSpelling& spelling)
{
    switch (shape) {
    case PathShape::list:
        return pathListInCodePage(value, true, out, spelling);
    case PathShape::files:
        return pathListInCodePage(value, false, out, spelling);
    case PathShape::single:
        return pathInCodePage(value, out, spelling);
    case PathShape::agent: {
        // The agent's own options follow the first "=" and are no path.
        const std::string::size_type equals = value.find('=');
        std::string path;
        std::string rest;
        if (!pathInCodePage(value.substr(0, equals), path, spelling) ||
            (equals != std::string::npos && !spelling.codePageText(value.substr(equals), rest))) {
            return false;
        }
        out = path + rest;
        return true;
    }
    }
    return false;
}

}  // namespace

const CodePageSpelling& systemSpelling()
{
    static const CodePageSpelling spelling{platform::codePageTextFromUtf8, platform::shortPathName,
                                           platform::findFirstMatches};
    return spelling;
}

bool vmOptionInCodePage(const std::string& option, std::string& out, const CodePageSpelling& spelling)
{
    if (spelling.codePageText(option, out)) {
        return true;
    }
    std::string prefix;
    PathShape shape = PathShape::single;
    for (const PathOption& candidate : kPathOptions) {
        if (startsWith(option, candidate.prefix)) {
            prefix = candidate.prefix;
            shape = candidate.shape;
            break;
        }
    }
    if (prefix.empty() && startsWith(option, "-D") && !startsWith(option, kJavaCommandProperty)) {
        const std::string::size_type equals = option.find('=');
        if (equals == std::string::npos) {
            return false;
        }
        prefix = option.substr(0, equals + 1);
    }
    std::string spelt;
    std::string value;
    if (prefix.empty() || !spelling.codePageText(prefix, spelt) ||
        !valueInCodePage(option.substr(prefix.size()), shape, value, spelling)) {
        return false;
    }
    out = spelt + value;
    return true;
}

bool vmOptionsInCodePage(const StringList& options, StringList& out, std::string& faulty,
                         const CodePageSpelling& spelling)
{
    StringList written;
    for (const std::string& option : options) {
        std::string spelt;
        if (vmOptionInCodePage(option, spelt, spelling)) {
            written.push_back(std::move(spelt));
            continue;
        }
        if (startsWith(option, kJavaCommandProperty)) {
            trace([&] { return "VM option " + option + " left out: the code page cannot write it"; });
            continue;
        }
        faulty = option;
        return false;
    }
    out = std::move(written);
    return true;
}
