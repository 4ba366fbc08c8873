// The names of the class-data cache's archives in the user's cache folder.
// The archives of one launcher, runtime, class path and working folder share
// a prefix; the rest of the name follows the size and last write of every
// JAR that the class path reaches. The VM refuses an archive once one of
// them has changed, and, asked to write one only where there is none, would
// never write another: a new stamp gives a new name, which it writes.
#pragma once

#include <string>

#include "base/string_list.h"

// "<launcher base name>-<hash of runtime, class path and working folder>-":
// relative class path entries are resolved against the working folder.
std::string archiveNamePrefix(const std::string& launcherBaseName, const std::string& vmLibraryPath,
                              const std::string& classPath, const std::string& workingFolder);

// A hash of each path with its stamp; a path where nothing is counts as
// such, so that a JAR that appears there later changes the hash too.
std::string stampsHash(const StringList& paths);

// The prefix, the hash of the stamps and ".jsa".
std::string archiveFileName(const std::string& prefix, const std::string& stamps);

// The archives, by file name, that `fileNames` (of the cache folder) hold
// for `prefix` under other stamps: each once, whether the archive, its
// ".lock" file or both are there. The name that the launcher gave before
// stamps were part of it ("<base>-<hash>.jsa") is among them; `current`
// and every other name are not.
StringList outdatedArchiveNames(const StringList& fileNames, const std::string& prefix,
                                const std::string& current);
