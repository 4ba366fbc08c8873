// Names a parameterized test's cases after the `name` field of its case
// table, so that a failure reads as the case it is rather than its place
// in the table.
#pragma once

#include <string>

#include <gtest/gtest.h>

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
