// A window class of the test's own that records every message it gets, so
// that a test can tell which messages a subclass passed on to the control's
// own procedure.
#pragma once

#include <vector>

#include "platform/win32/windows_api.h"

namespace spy {

constexpr const char* kClassName = "TarnSpyControl";
// What the spy answers to the messages a test asks about, so that a
// passed-on answer can be told from one of the replacement's own.
constexpr LRESULT kAnswer = 0x5157;

// Registers the class (once).
void registerClass();

// The messages the spy got since the last clear.
std::vector<UINT>& received();
bool receivedMessage(UINT message);

// The spy's own procedure.
WNDPROC spyProcedure();

}  // namespace spy
