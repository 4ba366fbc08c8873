// The stand-in keeps a String's characters as UTF-8, which is also what
// GetStringUTFChars hands out and what the record shows.
#pragma once

#include <cstddef>
#include <string>

#include "vmhost/jni.h"

namespace stand_in {

// The UTF-8 form of `count` UTF-16 code units; a surrogate without its
// partner becomes U+FFFD, so that the record shows it went wrong.
std::string utf8FromUtf16(const jni::jchar* units, std::size_t count);

}  // namespace stand_in
