// What the VM prints while it is being created, for the windowless launcher:
// it has no console, so a VM that fails to start would take its reason with
// it. The invocation interface lets the launcher take over the VM's printing
// (the "vfprintf" option); everything still goes on to the stream the VM
// meant, and what comes during the creation is also kept.
#pragma once

#include <string>

#include "base/jni.h"

// Keeps what the VM prints from its construction to its destruction (the
// first 64 KiB; the rest is dropped). One at a time.
class VmPrintCapture {
public:
    VmPrintCapture();
    ~VmPrintCapture();
    VmPrintCapture(const VmPrintCapture&) = delete;
    VmPrintCapture& operator=(const VmPrintCapture&) = delete;

    // What was kept so far, in UTF-8 (the VM prints in the ANSI code page).
    std::string text() const;

    // The option that hands the VM the launcher's printing function. It stays
    // the VM's for the VM's life, and passes everything through after the
    // capture has ended as well.
    static jni::JavaVMOption option();

    // The option that has the VM call the launcher before it ends the
    // process on a failure of its own (a heap it cannot reserve, options
    // that exclude each other). During a capture, what was kept is shown
    // then (showVmFailure); the VM ends the process all the same.
    static jni::JavaVMOption abortOption();
};
