// The host build's question for a missing runtime: the dialog's text on the
// terminal, and a prompt for the folder in place of the folder browser.
#include <cstdio>
#include <string>

#include "discovery/java_home.h"
#include "discovery/runtime_question.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "resources/download_address.h"

namespace {

// One line from standard input without its line end; false at the end of
// input or on a read error.
bool readLine(std::string& line)
{
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF) {
        if (c == '\n') {
            return true;
        }
        line += static_cast<char>(c);
    }
    return !line.empty();
}

// What a user types at a shell prompt means the same here: "~/" is the home
// folder, and a relative folder is taken from the current one, so that the
// saved "JRE Path" still holds from another folder.
std::string folderFromAnswer(const std::string& answer)
{
    const char separator = platform::pathSeparator();
    if (answer[0] == separator) {
        return answer;
    }
    if (answer == "~" || answer.compare(0, 2, std::string("~") + separator) == 0) {
        const std::string home = platform::environmentVariable("HOME");
        if (!home.empty()) {
            return home + answer.substr(1);
        }
    }
    return platform::currentDirectory() + separator + answer;
}

void print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

bool askUserForRuntime(const std::string& message, int jvmType, RuntimeChoice& choice)
{
    if (!platform::standardStreamsAreTerminals()) {
        return false;
    }
    print(message + "\n" + TARN_DOWNLOAD_ADDRESS + "\n");
    std::string answer;
    for (;;) {
        print("JRE Path: ");
        if (!readLine(answer)) {
            print("\n");
            return false;
        }
        if (answer.empty()) {
            return false;
        }
        const std::string jrePath = asJavaHome(folderFromAnswer(answer));
        const std::string vmLibraryPath = probeJavaHome(jrePath, jvmType);
        if (!vmLibraryPath.empty()) {
            choice.jrePath = jrePath;
            choice.vmLibraryPath = vmLibraryPath;
            return true;
        }
        print("No Java VM that this program can use was found in " + jrePath + "\n");
    }
}
