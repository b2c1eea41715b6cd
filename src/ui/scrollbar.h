#pragma once

class QScrollBar;

namespace ui {

// The thumb of a scroll bar as Windows draws one without a page size: a small
// square as thick as the bar, whatever its range, so its position shows. On a
// short bar it shrinks so that every value still has a place of its own.
void setSquareThumb(QScrollBar *bar);

} // namespace ui
