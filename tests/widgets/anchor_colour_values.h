// The current user's link colour values ("Anchor Color" and "Anchor Color
// Visited" under the Internet Explorer settings) under a test's control:
// whatever was there is saved first and put back, and a key the object had
// to create is removed, when the object ends.
#pragma once

#include <optional>
#include <string>

#include "platform/win32/windows_api.h"

// The colours of a link when neither value is set: blue, and purple once visited.
constexpr COLORREF kDefaultLink = RGB(0, 0, 255);
constexpr COLORREF kDefaultVisited = RGB(128, 0, 128);

class AnchorColourValues {
public:
    static constexpr const char* kLinkValue = "Anchor Color";
    static constexpr const char* kVisitedValue = "Anchor Color Visited";

    // Starts with both values removed.
    AnchorColourValues();
    ~AnchorColourValues();
    AnchorColourValues(const AnchorColourValues&) = delete;
    AnchorColourValues& operator=(const AnchorColourValues&) = delete;

    // Whether the settings key could be opened or made.
    bool ready() const { return key_ != nullptr; }

    // Stores `data` (exactly these bytes) as value `name` of type `type`.
    bool set(const char* name, DWORD type, const std::string& data);
    // A string value with its terminator.
    bool setString(const char* name, const std::string& text);
    void remove(const char* name);

private:
    struct Saved {
        DWORD type = 0;
        std::string data;
    };
    static std::optional<Saved> save(HKEY key, const char* name);
    void restore(const char* name, const std::optional<Saved>& saved);

    HKEY key_ = nullptr;
    // The keys this object made, deepest last, removed in reverse.
    std::string createdKeys_[3];
    int createdCount_ = 0;
    std::optional<Saved> savedLink_;
    std::optional<Saved> savedVisited_;
};
