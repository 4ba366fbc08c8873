// The folder where the host build's stand-ins for named objects live:
// endpoints of threads that receive messages, named locks, and the exit
// codes that ended processes leave. Private to the user, so that two users
// of one machine never meet and no one else can post or lock there.
#pragma once

#include <string>

namespace platform::posix {

// XDG_RUNTIME_DIR when it is set and is the user's own, else a folder
// "tarn-<uid>" in the temporary folder, created with access for the user
// alone. Empty when neither can be had (a folder of that name that is not
// the user's own, or not private, is refused).
const std::string& userRuntimeFolder();

// `name` as one file name: the name itself when it is short enough,
// otherwise a prefix of it and a hash of the whole, so that long launcher
// paths still give distinct names.
std::string fileNameFor(const std::string& name);

}  // namespace platform::posix
