// Keeping a library's complaints off the user's standard error for a call
// whose failure the launcher handles itself (an image decoder that prints
// its own error before it returns one).
#pragma once

namespace platform {

// While it lives, what the process's loaded C runtimes write to their
// standard error goes nowhere; its end puts each one's standard error back.
// A runtime whose stream cannot be turned away keeps writing as before.
class SilencedErrorOutput {
public:
    SilencedErrorOutput();
    ~SilencedErrorOutput();
    SilencedErrorOutput(const SilencedErrorOutput&) = delete;
    SilencedErrorOutput& operator=(const SilencedErrorOutput&) = delete;

private:
    // Each silenced runtime (null where one C library serves the process)
    // and the descriptor that keeps its standard error for the end.
    struct Silenced {
        void* runtime = nullptr;
        int savedError = -1;
    };
    static constexpr int kMaxRuntimes = 6;
    Silenced silenced_[kMaxRuntimes];
    int count_ = 0;
};

}  // namespace platform
