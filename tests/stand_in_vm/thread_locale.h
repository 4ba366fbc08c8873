// The calling thread's locale, which a Windows thread may have apart from
// the system's: a VM thread whose locale differs shows which code page the
// launcher's conversions follow.
#pragma once

#include <string>

namespace stand_in {

// Sets the calling thread's locale to the Windows locale id `localeId`
// (decimal); false when it cannot. The host has no thread locale: nothing
// changes there, and that counts as done.
bool setThreadLocale(const std::string& localeId);

}  // namespace stand_in
