// Shows that the test run's Wine really runs programs of this build's kind:
// a runner that starts nothing cannot print this line and exit with 7. (Debian's
// wine64 without its 32-bit DLLs takes a 32-bit program, prints nothing and
// exits 0.)
#include <cstdio>

int main()
{
    std::puts("tarn runner guard: running");
    return 7;
}
