#include "form1rig.h"

#include "ui/picturebox.h"

#include <QTest>

Form1Rig::Form1Rig()
{
    if (!install.isValid())
        return;
    n.Form_Load();
    if (n.ended())
        return;
    n.form1().show();
    m_started = QTest::qWaitForWindowExposed(&n.form1());
}

QStringList Form1Rig::cellNames()
{
    QStringList out;
    for (ui::PictureBox *cell : n.form1().Tavrel)
        out << cell->accessibleName();
    return out;
}
