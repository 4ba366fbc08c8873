// The calling thread's locale: the one the system's locale-dependent calls
// follow on it. The text conversions do not: they keep to the process's
// ANSI code page on every thread.
#pragma once

namespace platform {

void useSystemDefaultLocale();

}  // namespace platform
