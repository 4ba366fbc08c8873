// The calling thread's locale: the one the system's locale-dependent calls
// follow on it. The text conversions do not depend on it: they are UTF-8's
// on every thread.
#pragma once

namespace platform {

void useSystemDefaultLocale();

}  // namespace platform
