// nemtaro_make_layout_pictures <folder> [--font <ttf>]: draws the pictures
// of the program's windows into <folder>, for the build to compile in.
#include "drawingtool.h"
#include "layoutpictures.h"

int main(int argc, char **argv)
{
    return demo::runDrawingTool(argc, argv, "nemtaro_make_layout_pictures <folder> [--font <ttf>]",
                                demo::writeLayoutPictures);
}
