// The display table of the piece orientations as data, and the pictures of ImageList1 that it uses.
#pragma once

#include "toolkit/toolkit.h"

namespace tolvane {

// The 74 hand-play picture strips of ImageList1, in their order, with their keys; each strip is
// outlined along the piece's outer edge and left open where another strip of the piece meets it.
void FillImageList1(tk::ImageList& list);

}  // namespace tolvane
