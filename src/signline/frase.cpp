#include "signline/signline.h"

#include "platform/dialogs.h"
#include "shared/modulo1.h"

namespace signline {
namespace {

// The count of signs as the box shows it: a blank where a minus would stand,
// up to 15 significant digits, no zero before the decimal point
// (" 2", " 2.33333333333333", " .333333333333333").
QString printedCount(double value)
{
    QString digits = QString::number(value, 'g', 15);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return QLatin1Char(' ') + digits;
}

} // namespace

void SignLine::frase_Click()
{
    const double signs = double(m.lineadisplay.size()) / 3;
    m_dialogs.message(QStringLiteral("Codice frase: ") + m.lineadisplay + QStringLiteral("\r\r")
                          + QStringLiteral("Numero caratteri: ") + printedCount(signs),
                      platform::Buttons::Ok, platform::Icon::Information, 1, QStringLiteral("sistema"), true);
}

} // namespace signline
