/*
 * Checks that a piece and its drag twin stand at the same place, and that only the piece's own
 * strips are visible.
 */
#include "tests/support/piece_checks.h"

#include <gtest/gtest.h>

namespace tolvane::test_support {

void ExpectAtRest(const BoardAndPieces& board, int p) {
    const PieceOrientation& rec = board.Shown(int16_t(p));
    const PieceOrientation& twin = board.ShownTwin(int16_t(p));
    EXPECT_EQ(twin.Left, rec.Left);
    EXPECT_EQ(twin.Top, rec.Top);
    // Strips are numbered from 1. Strip 1 sits at the record's corner itself, so its ImgDX and
    // ImgDY entries are never read.
    for (int k = 1; k <= rec.NImages; ++k) {
        const int32_t dx = k == 1 ? 0 : rec.ImgDX[k];
        const int32_t dy = k == 1 ? 0 : rec.ImgDY[k];
        EXPECT_TRUE(rec.Img[k]->Visible());
        EXPECT_FALSE(twin.Img[k]->Visible());
        // Each later strip is offset from the corner. For example, Left 1000 with ImgDX[2] 480
        // puts strip 2 at 1480.
        EXPECT_EQ(rec.Img[k]->Left(), float(rec.Left + dx));
        EXPECT_EQ(rec.Img[k]->Top(), float(rec.Top + dy));
        EXPECT_EQ(twin.Img[k]->Left(), float(rec.Left + dx));
        EXPECT_EQ(twin.Img[k]->Top(), float(rec.Top + dy));
    }
}

}  // namespace tolvane::test_support
