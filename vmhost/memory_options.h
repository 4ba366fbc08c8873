// Heap and stack sizes given as a share of the machine's memory, and the
// stack size of the thread that runs the Java VM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory_status.h"

struct LauncherContext;

// The numbers of a memory option: where they start, and each one of the
// ':'-separated list.
struct NumberList {
    std::size_t start = 0;
    std::vector<std::int32_t> numbers;
};

// True for "-Xms", "-Xmx" or "-Xss" tokens that end in a base letter: P or p
// (physical memory), T or t (this process's free address space).
bool isMemoryPercentage(const std::string& token);

// The decimal numbers separated by ':' from the first digit or ':' of `text`
// on; other characters there are skipped. Empty, with the start at the end,
// when there is neither.
NumberList parseNumberList(const std::string& text);

// Rewrites a percentage token (percentage[:minimum MB[:maximum MB]] and a
// base letter) into its absolute size in kilobytes, measured on `figures`.
void rewriteMemoryPercentage(std::string& token, const platform::MemoryFigures& figures);

// Takes the VM thread's stack size from the text after "-Xss" when it is a
// plain number with an optional K, M or G unit.
void applyStackSizeOption(LauncherContext& context, const std::string& value);
