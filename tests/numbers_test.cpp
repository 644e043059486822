#include <gtest/gtest.h>

#include "toolkit/numbers.h"

TEST(RoundHalfEven, HalvesGoToEven) {
    EXPECT_EQ(tk::RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(tk::RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(tk::RoundHalfEven(-0.5), 0.0);
}
