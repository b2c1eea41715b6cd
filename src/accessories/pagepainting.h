#pragma once
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

namespace accessories {

struct Form7;

// The page as printed: the sign row at its scroll value and, when shown, the
// text below it, both where the settings window's page shows them. `area` is
// where the 20 by 25 cm page lies on the painter's device.
void paintPage(QPainter &painter, const QRectF &area, const Form7 &page);

// The page at its real size (smaller only where the paper's printable area
// is) from the top left of the printable area. false when the device cannot
// be painted on.
bool renderPage(QPagedPaintDevice &device, const Form7 &page);

} // namespace accessories
