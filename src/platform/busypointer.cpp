/*
 * Counts live guards and pushes one wait cursor per guard onto Qt's override stack, but only under
 * a GUI application; the count works without one.
 */
#include "platform/busypointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {
int g_depth = 0;
}

BusyPointer::BusyPointer()
{
    ++g_depth;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer()
{
    --g_depth;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

int BusyPointer::depth()
{
    return g_depth;
}

} // namespace platform
