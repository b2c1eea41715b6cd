// Leaving the program: the menu item "&Esci" and the closing of Form1.
#include "app/nemtaro.h"

namespace app {
namespace {

bool sure(platform::Dialogs &dialogs, platform::Icon icon)
{
    return dialogs.message(QStringLiteral("Sei sicuro ?"), platform::Buttons::YesNo, icon, 2,
                           QStringLiteral("Uscita programma:"))
           == platform::Answer::Yes;
}

} // namespace

void Nemtaro::Esci_Click()
{
    // closing asks again (Form_Unload)
    if (sure(dialogs, platform::Icon::None))
        form1().close();
}

bool Nemtaro::Form_Unload()
{
    if (!sure(dialogs, platform::Icon::Question))
        return false;
    endSystem();
    return true;
}

} // namespace app
