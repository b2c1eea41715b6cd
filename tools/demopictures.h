#pragma once
#include "demosources.h"
#include "installwriter.h"
#include "signdrawing.h"

namespace demo {

// The sign pictures of GR, the picture attached to a dictionary entry and
// the two pictures of the update page.
bool writePictures(const DemoSources &sources, const SignDrawing &drawing, const QString &fontPath,
                   InstallWriter &writer);

} // namespace demo
