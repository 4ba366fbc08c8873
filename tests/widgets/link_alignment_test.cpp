#include "widgets/link_alignment.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/case_name.h"

namespace {

struct ShiftCase {
    const char* name;
    LONG_PTR style;
    LONG clientRight;
    LONG measuredRight;
    UINT alignment;
    LONG shift;
};

void PrintTo(const ShiftCase& c, std::ostream* os)
{
    *os << "style " << c.style << ", client right " << c.clientRight << ", measured right " << c.measuredRight;
}

class LinkShift : public testing::TestWithParam<ShiftCase> {};

TEST_P(LinkShift, MovesTheMeasuredTextAsTheStyleAligns)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(widgets::linkTextAlignment(c.style), c.alignment);
    EXPECT_EQ(widgets::linkRectShift(c.style, c.clientRight, c.measuredRight), c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkShift,
    testing::Values(
        ShiftCase{"LeftStaysPut", SS_LEFT, 101, 40, 0, 0},
        ShiftCase{"CentreTakesHalfTheSpace", SS_CENTER, 101, 40, DT_CENTER, 30},
        ShiftCase{"RightTakesAllTheSpace", SS_RIGHT, 101, 40, DT_RIGHT, 61},
        ShiftCase{"CentreWithNoSpace", SS_CENTER, 100, 100, DT_CENTER, 0},
        // Text wider than the control: moved left, the half truncated
        // toward zero (-31 / 2 is -15, not -16).
        ShiftCase{"CentreOfWiderTextHalvesTowardZero", SS_CENTER, 50, 81, DT_CENTER, -15},
        ShiftCase{"RightOfWiderTextMovesLeft", SS_RIGHT, 50, 81, DT_RIGHT, -31},
        // Other style bits do not change the alignment.
        ShiftCase{"CentreWithOtherStyleBits", SS_CENTER | SS_NOTIFY | SS_NOPREFIX | WS_CHILD, 101, 40, DT_CENTER, 30},
        ShiftCase{"RightWithOtherStyleBits", SS_RIGHT | SS_NOTIFY | WS_VISIBLE, 101, 40, DT_RIGHT, 61},
        ShiftCase{"LeftWithOtherStyleBits", SS_LEFT | SS_NOTIFY | WS_VISIBLE, 101, 40, 0, 0}),
    caseName<ShiftCase>);

}  // namespace
