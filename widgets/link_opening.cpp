#include "widgets/link_opening.h"

#include <cstdint>
#include <memory>
#include <string>

#include <objbase.h>
#include <shellapi.h>

#include "platform/text_conversion.h"
#include "platform/thread.h"

namespace widgets {

namespace {

// What the opening thread needs, copied, so that it outlives neither the
// link object nor its window.
struct OpenRequest {
    HWND window;
    UINT doneMessage;
    std::string address;
    LinkOpener opener;
};

// The calling thread's COM apartment, for as long as the object lives.
class ComApartment {
public:
    ComApartment()
        : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (initialised_) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

std::uint32_t openOnThisThread(void* parameter)
{
    std::unique_ptr<OpenRequest> request(static_cast<OpenRequest*>(parameter));
    bool opened = false;
    {
        ComApartment apartment;
        opened = request->opener(request->address.c_str());
    }
    // A window that has gone meanwhile waits for nothing: the post fails.
    static_cast<void>(PostMessageW(request->window, request->doneMessage, opened ? 1 : 0, 0));
    return opened ? 0 : 1;
}

}  // namespace

bool openWithShell(const char* address)
{
    const std::u16string converted = platform::utf16FromNarrow(address);
    const std::wstring wide(converted.begin(), converted.end());
    HINSTANCE result = ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

bool openInBackground(HWND window, UINT doneMessage, const char* address, LinkOpener opener)
{
    auto request = std::make_unique<OpenRequest>(OpenRequest{window, doneMessage, address, opener});
    platform::ThreadHandle thread = platform::startThread(&openOnThisThread, request.get(), 0);
    if (!thread) {
        return false;
    }
    // The thread owns the request now, and runs on when its handle closes.
    static_cast<void>(request.release());
    return true;
}

}  // namespace widgets
