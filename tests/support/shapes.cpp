/*
 * Brings a shape to one canonical form, so equal shapes compare equal wherever they lie.
 * Normalised shifts the cells to column and row 0 and sorts them. Symmetries gathers the
 * normalised images under turns and mirroring.
 */
#include "tests/support/shapes.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace tolvane::test_support {

Cells Normalised(Cells cells) {
    int minX = std::numeric_limits<int>::max(), minY = std::numeric_limits<int>::max();
    for (auto [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    for (auto& [x, y] : cells) {
        x -= minX;
        y -= minY;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::set<Cells> Symmetries(const Cells& cells) {
    std::set<Cells> all;
    Cells c = cells;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < 4; ++turn) {
            all.insert(Normalised(c));
            // (x, y) becomes (-y, x), a quarter turn; four turns bring c back to where it started.
            for (auto& [x, y] : c) std::tie(x, y) = std::make_pair(-y, x);
        }
        // The second pass turns the mirrored shape, giving up to eight images; the set keeps one
        // copy of each, so a symmetric shape gives fewer.
        for (auto& [x, y] : c) x = -x;
    }
    return all;
}

}  // namespace tolvane::test_support
