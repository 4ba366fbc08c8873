// What Windows made of this process's manifest: its DPI awareness and its
// ANSI code page.
#pragma once

#include <string>

namespace face_probe {

// "unaware", "system", "per-monitor" or "per-monitor-v2"; from the thread's
// DPI awareness context where the system has one (Windows 10 1607 and
// later), otherwise "system" or "unaware" from IsProcessDPIAware.
std::string dpiAwareness();

// A setting of the process's manifest as the system read it
// (QueryActCtxSettingsW): the text of element `name` in the settings
// namespace `settingsNamespace`, or "none" when the manifest has none.
std::string manifestSetting(const wchar_t* settingsNamespace, const wchar_t* name);

// GetACP(): 65001 where the manifest asks for UTF-8.
unsigned ansiCodePage();

}  // namespace face_probe
