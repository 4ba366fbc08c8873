// Putting new content in the place of a file, so that a reader finds either
// the old file whole or the new one, never a part, and so that after a crash
// the disk holds one of them too.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` to a new file beside `target`, flushes it to the disk and
// moves it in place of `target`, replacing a file there or creating it. The
// new file gets the access permissions of `permissionsModel`, so that a copy
// of an executable stays executable, or a new file's default ones when the
// model is empty. False when any step fails (a model that cannot be read
// among them); `target` is then as it was, and nothing is left beside it.
[[nodiscard]] bool replaceFileContent(const std::string& target, std::string_view content,
                                      const std::string& permissionsModel);

}  // namespace platform
