#include "base/command_line.h"

#include "base/launcher_context.h"
#include "platform/process.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';

std::size_t skipBlanks(const std::string& text, std::size_t position)
{
    while (position < text.size() && text[position] == kBlank) {
        ++position;
    }
    return position;
}

std::string trimWhiteSpace(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && isWhiteSpace(text[start])) {
        ++start;
    }
    std::size_t end = text.size();
    while (end > start && isWhiteSpace(text[end - 1])) {
        --end;
    }
    return text.substr(start, end - start);
}

}  // namespace

void splitArguments(const std::string& text, StringList& list)
{
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t stop;
        if (text[position] == kQuote) {
            std::size_t closing = text.find(kQuote, position + 1);
            if (closing == std::string::npos) {
                list.push_back(text.substr(position + 1));
                return;
            }
            list.push_back(text.substr(position + 1, closing - position - 1));
            stop = closing + 1;
        } else {
            std::size_t blank = text.find(kBlank, position);
            if (blank == std::string::npos) {
                list.push_back(text.substr(position));
                return;
            }
            list.push_back(text.substr(position, blank - position));
            stop = blank;
        }
        position = skipBlanks(text, stop);
    }
}

void parseCommandLineText(const std::string& commandLine, StringList& list)
{
    StringList pieces;
    splitArguments(trimWhiteSpace(commandLine), pieces);
    if (!pieces.empty()) {
        list.insert(list.end(), pieces.begin() + 1, pieces.end());
    }
}

void parseCommandLine(LauncherContext& context)
{
    StringList vector;
    if (platform::systemArgumentVector(vector)) {
        if (!vector.empty()) {
            context.arguments.insert(context.arguments.end(), vector.begin() + 1, vector.end());
        }
        return;
    }
    parseCommandLineText(platform::processCommandLine(), context.arguments);
}
