// The class-data cache: the VM keeps the classes of one program in an
// archive of the user's, written at the end of a run and mapped at the start
// of the next, which shortens every start after the first.
#pragma once

#include <string>

#include "base/string_list.h"

struct LauncherContext;

// The options that ask the VM for the archive of this runtime and class
// path, to be placed after the class path option and before `vmParameters`
// (the configured VM parameters, split), so that those still win. Empty when
// "Class Data Cache" is off, or when the archive cannot be used safely: a
// runtime before Java 19 (whose VM would refuse the options), one without
// its own base archive, VM parameters that choose their own sharing, a class
// path that reaches a folder, a cache folder that cannot be written, or
// another start that holds the archive. With options, `context` holds the
// archive's lock, so that no other start writes it while this one may; when
// the archive is still to be written, the outdated ones that JARs since
// changed have made are removed first.
StringList classDataCacheOptions(LauncherContext& context, const std::string& classPath,
                                 const StringList& vmParameters);

// The first of `vmParameters` that chooses the VM's class sharing or names
// an archive of its own; empty when none does.
std::string ownSharingOption(const StringList& vmParameters);

// The feature release of a JAVA_VERSION text: 8 for "1.8.0_401", 25 for
// "25.0.1"; 0 when the text holds no digits.
int javaFeatureRelease(const std::string& version);
