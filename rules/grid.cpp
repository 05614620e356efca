// SPDX-License-Identifier: GPL-3.0-or-later
// The picture form of a board, so that tests and bug reports show the board they mean, and its count of blocks.
#include "grid.h"

#include <stdexcept>
#include <vector>

namespace gyrell {

namespace {

// A character's position in this string is its cell code: codeOf searches it and charOf indexes
// it, so the two directions agree.
constexpr std::string_view Codechars = ".123456789abcdef#";

Cell codeOf(char ch)
{
    // 'g' is a second spelling of a resting launcher. toPicture writes '#' for it, so a picture
    // using 'g' reads back equal as a board but not as text.
    if (ch == 'g') return Code::Launcher;
    const auto at = Codechars.find(ch);
    if (at == std::string_view::npos) throw std::invalid_argument(std::string("unknown cell character ") + ch);
    return static_cast<Cell>(at);
}

char charOf(Cell code)
{
    // Cell is signed, so both ends are checked. A code outside 0..16 prints as '?', which codeOf
    // rejects.
    if (code >= 0 && code < static_cast<int>(Codechars.size())) return Codechars[static_cast<std::size_t>(code)];
    return '?';
}

}  // namespace

void Grid::layRing()
{
    for (int i = 0; i < Gridsize; ++i) {
        (*this)(i, 0) = Code::Launcher;
        (*this)(i, Gridsize - 1) = Code::Launcher;
        (*this)(0, i) = Code::Launcher;
        (*this)(Gridsize - 1, i) = Code::Launcher;
    }
}

int occupiedInterior(const Grid& grid)
{
    int n = 0;
    for (int c = Firstinterior; c <= Lastinterior; ++c)
        for (int r = Firstinterior; r <= Lastinterior; ++r) n += grid(c, r) > Code::Empty;
    return n;
}

Grid Grid::fromPicture(std::string_view picture)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char ch : picture) {
        if (ch == '\n') {
            // Empty lines are dropped, so an empty row has to be spelled out in dots.
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else if (ch != ' ' && ch != '\t' && ch != '\r') {
            line += ch;
        }
    }
    // The last line may lack its newline.
    if (!line.empty()) lines.push_back(line);

    Grid grid;
    int offset = 0;
    // Character (0, 0) of the small form lands on cell (1, 1), inside the ring.
    if (lines.size() == 16) {
        grid.layRing();
        offset = 1;
    } else if (lines.size() != Gridsize) {
        throw std::invalid_argument("a board picture has 16 or 18 lines");
    }
    const std::size_t width = lines.size();
    for (std::size_t r = 0; r < lines.size(); ++r) {
        if (lines[r].size() != width) throw std::invalid_argument("a board picture line has the wrong width");
        // The text is indexed row first, the grid column first.
        for (std::size_t c = 0; c < width; ++c)
            grid(static_cast<int>(c) + offset, static_cast<int>(r) + offset) = codeOf(lines[r][c]);
    }
    return grid;
}

std::string Grid::toPicture() const
{
    std::string out;
    for (int r = 0; r < Gridsize; ++r) {
        for (int c = 0; c < Gridsize; ++c) out += charOf((*this)(c, r));
        out += '\n';
    }
    return out;
}

}  // namespace gyrell
