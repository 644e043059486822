// Pictures of one colour, for the toolkit's tests.
#pragma once

#include <QColor>

#include "toolkit/toolkit.h"

namespace tolvane::test_support {

// A width x height pixel picture filled with color, transparency included.
tk::Picture Filled(int width, int height, QColor color);

}  // namespace tolvane::test_support
