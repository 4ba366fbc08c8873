// What Windows made of this process's manifest: its DPI awareness and its
// ANSI code page.
#pragma once

#include <string>

namespace face_probe {

// "unaware", "system", "per-monitor" or "per-monitor-v2"; from the thread's
// DPI awareness context where the system has one (Windows 10 1607 and
// later), otherwise "system" or "unaware" from IsProcessDPIAware.
std::string dpiAwareness();

// GetACP(): 65001 where the manifest asks for UTF-8.
unsigned ansiCodePage();

}  // namespace face_probe
