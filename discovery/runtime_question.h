// Asking the user for the folder of a Java runtime: a modal dialog in the
// Windows build, a prompt on the terminal in the host build.
#pragma once

#include <string>

// What the user confirmed: a Java home with its final separator, and the VM
// library of the configured VM type found in it.
struct RuntimeChoice {
    std::string jrePath;
    std::string vmLibraryPath;
};

// Shows `message` (which names the runtime that is needed) and the download
// address, and lets the user choose a folder that holds a VM library for
// `jvmType`. True when the user confirmed one; `choice` then holds it.
// False on cancel, or when the question cannot be asked at all.
bool askUserForRuntime(const std::string& message, int jvmType, RuntimeChoice& choice);
