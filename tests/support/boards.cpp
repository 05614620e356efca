// SPDX-License-Identifier: GPL-3.0-or-later
// Boards compared as pictures, for the tests' assertions.
#include "boards.h"

#include <sstream>
#include <string>
#include <vector>

namespace gyrell::testing {
namespace {

// Turns a failed comparison of two grids into a readable message. Equality is decided by the grids
// themselves; only when they differ are both pictures split into lines here and set side by side
// by sameBoard.
std::vector<std::string> rows(const Grid& grid)
{
    std::vector<std::string> out;
    std::istringstream picture(grid.toPicture());
    for (std::string line; std::getline(picture, line);) out.push_back(line);
    return out;
}

}  // namespace

::testing::AssertionResult sameBoard(const char* actualText, const char* expectedText, const Grid& actual,
                                     const Grid& expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    const std::vector<std::string> left = rows(actual);
    const std::vector<std::string> right = rows(expected);
    std::ostringstream out;
    out << "The boards differ (left " << actualText << ", right " << expectedText << "; < marks a row that differs):\n";
    // Stops at the shorter picture, so neither vector is read past its end and surplus rows are
    // left out.
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i)
        out << left[i] << "  " << right[i] << (left[i] == right[i] ? "" : "  <") << "\n";
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace gyrell::testing
