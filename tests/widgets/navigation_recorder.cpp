// What a link opens in the hyperlink tests instead of a browser: a program
// that leaves a record of having run in the file that
// TARN_NAVIGATION_RECORD names (inherited from the test). The record is
// written beside and then moved into place, so that a test that sees the
// file sees it whole.
#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    const char* record = std::getenv("TARN_NAVIGATION_RECORD");
    if (record == nullptr || *record == '\0') {
        return 2;
    }
    std::string partial = std::string(record) + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        return 1;
    }
    std::fputs("opened\n", file);
    std::fclose(file);
    return std::rename(partial.c_str(), record) == 0 ? 0 : 1;
}
