// Shapes as sets of squares, compared whatever their place, turn or mirror image.
#pragma once

#include <set>
#include <utility>
#include <vector>

namespace tolvane::test_support {

using Cells = std::vector<std::pair<int, int>>;  // (column, row)

// The same squares moved so that the smallest column and row are 0, sorted: equal for equal shapes.
Cells Normalised(Cells cells);

// The eight images of a shape under turns and mirrors, normalised.
std::set<Cells> Symmetries(const Cells& cells);

}  // namespace tolvane::test_support
