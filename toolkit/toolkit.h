// The window toolkit: forms and controls measured in twips (15 twips a pixel), message and input
// boxes, yield, clock, end, application folder and title. Game code sees only these classes; no Qt
// type appears here. Conversion to pixels happens inside the toolkit. This header brings in all of it;
// each class group has a header of its own.
//
// Lightweight controls (Image, Label, Line) are painted by their container (a form or a picture box)
// in stacking order, beneath every windowed control (PictureBox, CommandButton, ListBox, StatusBar).
// A press on a lightweight control captures the mouse for it until the release: moves and the release
// go to that control, with coordinates from its top-left corner, even while it is hidden. Hit-testing
// picks the topmost visible lightweight control under the pointer whose picture is not transparent
// there (an image without a picture is hit anywhere in its rectangle).
//
// Painting: writing a property (a position, a picture, a caption, a panel text, a visibility) takes
// effect at once, so that a read returns it, and marks what it changes; nothing is painted by the
// write itself. A window is painted when control returns to the event loop (the end of a handler, a
// yield, a modal box), at Refresh, and at the frames of a PaintPacer. So the screen only ever shows
// states that a handler left whole.
#pragma once

#include "toolkit/app.h"                   // message and input boxes, yield, clock, end, folder, title
#include "toolkit/basics.h"                // colours, twips, mouse buttons, fonts, rectangles
#include "toolkit/container.h"             // what holds controls
#include "toolkit/control.h"               // what every control has
#include "toolkit/form.h"                  // top-level windows
#include "toolkit/image_list.h"            // pictures by index
#include "toolkit/lightweight_controls.h"  // Image, Label, Line
#include "toolkit/menu.h"                  // menu entries
#include "toolkit/paint_pacer.h"           // painting during a long handler
#include "toolkit/picture.h"               // bitmaps
#include "toolkit/picture_box.h"           // panels and text canvases
#include "toolkit/timer.h"                 // ticks
#include "toolkit/windowed_controls.h"     // CommandButton, ListBox, StatusBar
