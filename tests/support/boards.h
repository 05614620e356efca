// SPDX-License-Identifier: GPL-3.0-or-later
// Boards compared as pictures: a failure shows both boards side by side, the rows that differ marked.
#pragma once

#include <gtest/gtest.h>

#include "grid.h"

namespace gyrell::testing {

// For EXPECT_PRED_FORMAT2(sameBoard, actual, expected): equal boards, or both pictures in the message.
::testing::AssertionResult sameBoard(const char* actualText, const char* expectedText, const Grid& actual,
                                     const Grid& expected);

}  // namespace gyrell::testing
