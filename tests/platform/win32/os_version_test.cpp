#include "platform/os_version.h"

#include <gtest/gtest.h>

#include "platform/win32/os_version.h"

namespace {

// The systems the tests run on (Windows, Wine) are of the NT family, 5.0
// or later; a record of a size the system does not know reads nothing.
TEST(SystemVersion, IsReadAndIsOfTheNtFamily)
{
    platform::win32::SystemVersion version;
    ASSERT_TRUE(platform::win32::readSystemVersion(version));
    EXPECT_EQ(version.platformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_GE(version.major, 5u);
    EXPECT_TRUE(platform::isNtFamily());
}

}  // namespace
