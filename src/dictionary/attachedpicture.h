#pragma once
#include <QImage>

namespace dictionary {

// The window imm1 as the search uses it, so the search runs without a screen.
class AttachedPicture
{
public:
    virtual ~AttachedPicture() = default;
    // imm1 comes up, created when it is not open.
    virtual void show() = 0;
    // The picture of its Picture1; called after show().
    virtual void setPicture(const QImage &picture) = 0;
};

} // namespace dictionary
