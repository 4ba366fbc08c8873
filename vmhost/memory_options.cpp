#include "vmhost/memory_options.h"

#include <algorithm>
#include <limits>

#include "base/launcher_context.h"

namespace {

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The number at `index`, 0 where the list is shorter.
std::int32_t numberAt(const NumberList& list, std::size_t index)
{
    return index < list.numbers.size() ? list.numbers[index] : 0;
}

// Megabytes in kilobytes, as the sizes are compared.
std::uint64_t kilobytesOf(std::int32_t megabytes)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(megabytes)) * 1024;
}

std::uint32_t clampedSize(double kilobytes)
{
    // Beyond 32 bits the conversion is undefined; the free address space of
    // a 64-bit process gets there with ordinary percentages.
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    if (!(kilobytes > 0)) {
        return 0;
    }
    return kilobytes >= kLargest ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(kilobytes);
}

std::uint32_t clampedSize(std::uint64_t kilobytes)
{
    return kilobytes > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                  : static_cast<std::uint32_t>(kilobytes);
}

}  // namespace

bool isMemoryPercentage(const std::string& token)
{
    if (token.size() < 4) {
        return false;
    }
    const std::string prefix = token.substr(0, 4);
    if (prefix != "-Xms" && prefix != "-Xmx" && prefix != "-Xss") {
        return false;
    }
    char base = token.back();
    return base == 'P' || base == 'p' || base == 'T' || base == 't';
}

NumberList parseNumberList(const std::string& text)
{
    NumberList list;
    list.start = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i]) || text[i] == ':') {
            list.start = i;
            break;
        }
    }
    if (list.start == text.size()) {
        return list;
    }
    // Unsigned arithmetic, so that an overlong number wraps instead of overflowing.
    std::vector<std::uint32_t> numbers{0};
    for (std::size_t i = list.start; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            numbers.back() = numbers.back() * 10 + static_cast<std::uint32_t>(text[i] - '0');
        } else if (text[i] == ':') {
            numbers.push_back(0);
        }
    }
    for (std::uint32_t number : numbers) {
        list.numbers.push_back(static_cast<std::int32_t>(number));
    }
    return list;
}

void rewriteMemoryPercentage(std::string& token, const platform::MemoryFigures& figures)
{
    NumberList list = parseNumberList(token);
    const std::int32_t percentage = numberAt(list, 0);
    const std::int32_t minimum = numberAt(list, 1);
    const std::int32_t maximum = numberAt(list, 2);
    const double factor = static_cast<std::uint32_t>(percentage) * 0.01;

    const char baseLetter = token.empty() ? '\0' : token.back();
    const std::uint64_t base =
        (baseLetter == 'T' || baseLetter == 't') ? figures.availableVirtual : figures.totalPhysical;
    const std::uint64_t baseKilobytes = base >> 10;

    std::uint32_t size = clampedSize(static_cast<double>(baseKilobytes) * factor);
    if (maximum != 0 && size > kilobytesOf(maximum)) {
        size = clampedSize(kilobytesOf(maximum));
    }
    // The minimum comes last, so it wins over a lower maximum.
    if (kilobytesOf(minimum) > size) {
        size = clampedSize(kilobytesOf(minimum));
    }
    token = token.substr(0, list.start) + std::to_string(size) + "K";
}

void applyStackSizeOption(LauncherContext& context, const std::string& value)
{
    if (value.empty()) {
        return;
    }
    std::uint64_t unit = 1;
    switch (value.back()) {
    case 'K':
    case 'k':
        unit = 1024;
        break;
    case 'M':
    case 'm':
        unit = 1048576;
        break;
    case 'G':
    case 'g':
        unit = 1073741824;
        break;
    default:
        break;
    }
    NumberList list = parseNumberList(value);
    if (list.start != 0 || list.numbers.size() != 1) {
        return;
    }
    // The list's numbers wrap at 32 bits, and so would their product: a
    // size past the thread's limit must stay large, not become 0 or 1 GiB.
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < value.size() && isDigit(value[i]); ++i) {
        number = std::min<std::uint64_t>(number * 10 + static_cast<std::uint64_t>(value[i] - '0'),
                                         std::numeric_limits<std::uint32_t>::max());
    }
    context.threadStackSize = clampedSize(number * unit);
}
