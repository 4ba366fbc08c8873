// Prints the X server's top-level window events as they happen, one line
// each, for the splash-screen tests and benchmark:
//   ready
//   <microseconds> create <window> <width>x<height>
//   <microseconds> map <window>
//   <microseconds> unmap <window>
//   <microseconds> destroy <window>
// "ready" comes once the server delivers the events, so that a program
// started after it is seen from its first window. The time is the system
// clock's (as a shell's EPOCHREALTIME). Runs until it is ended.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>

namespace {

long long microseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_watch: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const long long now = microseconds();
        switch (event.type) {
        case CreateNotify:
            std::printf("%lld create 0x%lx %dx%d\n", now, event.xcreatewindow.window, event.xcreatewindow.width,
                        event.xcreatewindow.height);
            break;
        case MapNotify:
            std::printf("%lld map 0x%lx\n", now, event.xmap.window);
            break;
        case UnmapNotify:
            std::printf("%lld unmap 0x%lx\n", now, event.xunmap.window);
            break;
        case DestroyNotify:
            std::printf("%lld destroy 0x%lx\n", now, event.xdestroywindow.window);
            break;
        default:
            continue;
        }
        std::fflush(stdout);
    }
}
