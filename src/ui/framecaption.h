#pragma once

class QGroupBox;

namespace ui {

// A frame's caption drawn on its top line, as on a Windows frame, not above it.
void setCaptionOnFrame(QGroupBox *frame);

} // namespace ui
