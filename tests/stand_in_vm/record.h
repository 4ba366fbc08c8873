// The stand-in VM's record of what the launcher gave it: one line per
// event, appended to the file named by TARN_STAND_IN_VM_RECORD (nothing is
// recorded when it is unset). The line formats are listed in
// stand_in_vm.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace stand_in {

// Appends "<kind> <value>" (or "<kind>" alone when the value is empty) and a
// line end. Each line is written and closed at once, so a process that ends
// in the middle of the run keeps every line written before.
void record(const char* kind, const std::string& value = std::string());

// A 32-bit number as the record shows versions: "0x00010002".
std::string hexNumber(std::int32_t number);

}  // namespace stand_in
