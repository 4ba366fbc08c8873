// The handler that std::terminate calls, in place of libstdc++'s verbose
// one: that one names the uncaught exception's type through the library's
// demangler, which alone added about 46 KB to each launcher. The launcher
// throws nothing across its own code, so a terminate is a fault whose type
// name would help no user; one line and the abort that the library's own
// handler ends with are enough. Linked into the launchers themselves (not
// an archive), so that the library's copy is never pulled in.
#include <cstdio>
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::fputs("terminate called: the launcher stopped on an internal error\n", stderr);
    std::abort();
}

}  // namespace __gnu_cxx
