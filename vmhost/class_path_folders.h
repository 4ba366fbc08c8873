// The folders that a class path reaches. A VM that writes a class-data
// archive at exit ends the process with a failure when any of them holds
// files, so the archive is asked for only when there are none.
#pragma once

#include <string>

// The first folder that the class path reaches, or empty when it reaches
// none: an entry that is a folder (an empty entry stands for the working
// folder, as it does for the VM's class loader), or a folder that a JAR's
// manifest names in its Class-Path, followed from JAR to JAR.
std::string folderOnClassPath(const std::string& classPath);
