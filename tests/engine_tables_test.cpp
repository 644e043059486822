// The search tables of the pieces: what InitPieceShapes stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/puzzle.h"
#include "tests/support/shapes.h"

namespace tolvane {
namespace {

using test_support::Cells;  // (column, row), sorted
using test_support::Normalised;
using test_support::Symmetries;

// Builds the sorted square list of an orientation: the anchor (0, 0) plus the four offsets
// CellDX/CellDY[1..4]. Index 0 of those arrays is not read.
Cells CellsOf(const SearchOrientation& s) {
    Cells cells{{0, 0}};
    for (int i = 1; i <= 4; ++i) cells.emplace_back(s.CellDX[i], s.CellDY[i]);
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Flood fill over the four neighbours from the first square. Each square reached is erased from
// left, so the shape is connected only if left ends empty.
bool Connected(const Cells& cells) {
    std::set<std::pair<int, int>> left(cells.begin(), cells.end());
    std::vector<std::pair<int, int>> todo{cells.front()};
    left.erase(cells.front());
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (auto next : {std::make_pair(x + 1, y), std::make_pair(x - 1, y), std::make_pair(x, y + 1),
                          std::make_pair(x, y - 1)}) {
            if (left.erase(next) != 0) todo.push_back(next);
        }
    }
    return left.empty();
}

TEST(PieceTables, PieceStateStartsFreeWithTheOrientationCounts) {
    const Puzzle puzzle = MakePuzzle();
    // Orientation counts by piece, with index 0 unused. They add up to 63:
    // 4+1+2+8+8+8+4+4+4+4+8+8.
    const int counts[] = {0, 4, 1, 2, 8, 8, 8, 4, 4, 4, 4, 8, 8};
    int total = 0;
    for (int p = 1; p <= kPieces; ++p) {
        EXPECT_EQ(puzzle.PieceState[p].Free, kTrue) << p;
        EXPECT_EQ(puzzle.PieceState[p].TriedOrient, 0) << p;
        EXPECT_EQ(puzzle.PieceState[p].NOrient, counts[p]) << p;
        total += puzzle.PieceState[p].NOrient;
    }
    EXPECT_EQ(total, 63);
    EXPECT_EQ(puzzle.MaxCol, 9);
    EXPECT_EQ(puzzle.MaxRow, 5);
    EXPECT_EQ(puzzle.TabAuto.Last, 0);
}

TEST(PieceTables, EntriesBeyondTheOrientationCountStayZero) {
    const Puzzle puzzle = MakePuzzle();
    const SearchOrientation zero{};
    for (int p = 1; p <= kPieces; ++p) {
        // The slots from NOrient + 1 to kMaxOrient must stay all zero, offsets and ImgNum alike.
        for (int o = puzzle.PieceState[p].NOrient + 1; o <= kMaxOrient; ++o) {
            const SearchOrientation& s = puzzle.PieceShape[p][o];
            EXPECT_TRUE(std::equal(std::begin(s.CellDX), std::end(s.CellDX), std::begin(zero.CellDX)) &&
                        std::equal(std::begin(s.CellDY), std::end(s.CellDY), std::begin(zero.CellDY)) &&
                        s.ImgNum == 0 && s.MinDX == 0 && s.MinDY == 0)
                << p << "." << o;
        }
    }
}

TEST(PieceTables, EveryOrientationIsAPentominoAnchoredAtItsFirstSquareInColumnOrder) {
    const Puzzle puzzle = MakePuzzle();
    int img = 0;
    for (int p = 1; p <= kPieces; ++p) {
        for (int o = 1; o <= puzzle.PieceState[p].NOrient; ++o) {
            const SearchOrientation& s = puzzle.PieceShape[p][o];
            const Cells cells = CellsOf(s);
            // The list is sorted, so equal neighbours would mean two squares on the same cell.
            EXPECT_TRUE(std::adjacent_find(cells.begin(), cells.end()) == cells.end()) << p << "." << o;
            EXPECT_TRUE(Connected(cells)) << p << "." << o;
            // Front (0, 0) means the anchor is the least square in (column, row) order: the top
            // square of the leftmost column. Hence MinDX is always 0.
            EXPECT_EQ(cells.front(), std::make_pair(0, 0)) << p << "." << o << ": anchor not first";
            int minDY = 0;
            for (int i = 1; i <= 4; ++i) minDY = std::min<int>(minDY, s.CellDY[i]);
            EXPECT_EQ(s.MinDX, 0) << p << "." << o;
            EXPECT_EQ(s.MinDY, minDY) << p << "." << o;
            // ImgNum numbers the orientations 1 to 63 without gaps, across all pieces in order.
            EXPECT_EQ(s.ImgNum, ++img) << p << "." << o;
        }
    }
    EXPECT_EQ(img, 63);
}

TEST(PieceTables, EachPieceListsEveryImageOfOneShapeOnceAndThePiecesDiffer) {
    const Puzzle puzzle = MakePuzzle();
    std::set<Cells> seenShapes;
    for (int p = 1; p <= kPieces; ++p) {
        const Cells first = Normalised(CellsOf(puzzle.PieceShape[p][1]));
        // Every distinct image of the first orientation under the set Symmetries gives. The listed
        // orientations must match that set exactly, with no duplicates. seenShapes rejects an
        // image already claimed by an earlier piece, so no two pieces share a shape.
        const std::set<Cells> images = Symmetries(first);
        std::set<Cells> listed;
        for (int o = 1; o <= puzzle.PieceState[p].NOrient; ++o) {
            listed.insert(Normalised(CellsOf(puzzle.PieceShape[p][o])));
        }
        EXPECT_EQ(listed, images) << "piece " << p;
        EXPECT_EQ(listed.size(), static_cast<size_t>(puzzle.PieceState[p].NOrient)) << "piece " << p;
        for (const Cells& image : images) EXPECT_TRUE(seenShapes.insert(image).second) << "piece " << p;
    }
}

// The letters of the pieces, U X I L N F W T Z V P Y, checked by their first orientation's rows.
TEST(PieceTables, FirstOrientationsAreTheLetteredPieces) {
    const Puzzle puzzle = MakePuzzle();
    // clang-format off
    const char* drawings[] = {"",           "##/#./##",  ".#./###/.#.", "#/#/#/#/#", "#./#./#./##",
                              "#./#./##/.#", ".##/##./.#.", "#../##./.##", "###/.#./.#.", "##./.#./.##",
                              "#../#../###", "###/##.",   "#./##/#./#."};
    // clang-format on
    for (int p = 1; p <= kPieces; ++p) {
        // Draws the normalised first orientation row by row: '#' for a square, '.' for a gap, '/'
        // between rows. Piece 1 gives "##/#./##".
        const Cells cells = Normalised(CellsOf(puzzle.PieceShape[p][1]));
        int width = 0, height = 0;
        for (auto [x, y] : cells) {
            width = std::max(width, x + 1);
            height = std::max(height, y + 1);
        }
        std::string drawing;
        for (int y = 0; y < height; ++y) {
            if (y > 0) drawing += '/';
            for (int x = 0; x < width; ++x) {
                drawing += std::binary_search(cells.begin(), cells.end(), std::make_pair(x, y)) ? '#' : '.';
            }
        }
        EXPECT_EQ(drawing, drawings[p]) << "piece " << p;
    }
}

}  // namespace
}  // namespace tolvane
