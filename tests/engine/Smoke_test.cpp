/*
 * Checks that StripSwitch takes the slash off "/u".
 */
#include <gtest/gtest.h>
#include "engine/RightsCheck.h"
TEST(Smoke, StripSwitch) { EXPECT_EQ(tarvo::StripSwitch("/u"), "u"); }
