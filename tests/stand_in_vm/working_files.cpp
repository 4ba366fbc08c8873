#include "working_files.h"

#include <cstdio>

#include "new_file.h"
#include "pause.h"

namespace stand_in {

bool fileExists(const char* name)
{
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

void createEmptyFile(const char* name)
{
    if (std::FILE* file = createFile(name)) {
        std::fclose(file);
    }
}

void holdWhileAsked()
{
    if (!fileExists("hold")) {
        return;
    }
    createEmptyFile("holding");
    while (fileExists("hold")) {
        pauseMilliseconds(10);
    }
}

}  // namespace stand_in
