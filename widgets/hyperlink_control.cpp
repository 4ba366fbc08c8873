#include "widgets/hyperlink_control.h"

// Placeholder until the control lands.
HyperlinkControl::HyperlinkControl() = default;
HyperlinkControl::~HyperlinkControl() = default;
bool HyperlinkControl::attach(HWND) { return false; }
void HyperlinkControl::initialize() {}
bool HyperlinkControl::calcLinkRect() { return false; }
void HyperlinkControl::setLabel(const char*) {}
void HyperlinkControl::setUrl(const char*) {}
bool HyperlinkControl::navigate() { return false; }
