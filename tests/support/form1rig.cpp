/*
 * Sets up an install on disk, runs Form_Load against it and waits for Form1; a step that fails, or
 * a Form_Load that ends the program, leaves started() false.
 */
#include "form1rig.h"

#include "keyboard/groups.h"
#include "ui/picturebox.h"

#include <QTest>

namespace {

void writeSmallInstall(const TestInstall &install)
{
    const std::pair<const char *, QByteArray> settings[] = {
        {"settaggi/conf.cfg", " 1 \r\n"},
        {"settaggi/conf2.cfg", "C:\\Programmi\\Sabrel\\GR\r\n"},
        {"settaggi/coloreD.prf", " 8421376 \r\n"},
        {"settaggi/coloreF.prf", " 12632256 \r\n"},
    };
    for (const auto &[file, bytes] : settings)
        install.write(QLatin1String(file), bytes);
    for (int group : {1, 3})
        for (int k = 0; k < keyboard::keyCount; ++k)
            install.writeSign(QStringLiteral("GR"), keyboard::keyCode(group, k));
}

} // namespace

Form1Rig::Form1Rig(Install kind, Start start)
    : install(kind == Install::Demo)
{
    if (!install.isValid())
        return;
    if (kind == Install::Small)
        writeSmallInstall(install);
    if (start == Start::NotStarted)
        return;
    n.Form_Load();
    // A start-up that ended the program has no form to show, so the rig stops here.
    if (n.ended())
        return;
    form1.show();
    // False when the window is not exposed before Qt's time-out.
    m_started = QTest::qWaitForWindowExposed(&form1);
}

QStringList Form1Rig::cellNames()
{
    QStringList out;
    for (ui::PictureBox *cell : form1.Tavrel)
        out << cell->accessibleName();
    return out;
}
