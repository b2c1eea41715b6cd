/*
 * Converts group numbers to letters, skipping J and K: 9 gives I (73), 10 gives L (76).
 */
#include "keyboard/groups.h"

namespace keyboard {

QChar boxLetter(int gruppo)
{
    return QChar(gruppo + (gruppo < 10 ? 64 : 66));
}

QChar codeLetter(int gruppo)
{
    return boxLetter(gruppo).toLower();
}

QString keyCode(int gruppo, int key)
{
    return codeLetter(gruppo) + QStringLiteral("%1").arg(key + 1, 2, 10, QLatin1Char('0'));
}

} // namespace keyboard
