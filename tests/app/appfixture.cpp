#include "appfixture.h"

#include "keyboard/groups.h"

#include <QBuffer>
#include <QImage>

const QString installText = QStringLiteral("INSTALLARE NUOVAMENTE IL PROGRAMMA     \r\rMancano directory o file di configurazione.");
const QString installTitle = QStringLiteral("ATTENZIONE INSTALLAZIONE ERRATA       ");

QByteArray pictureBytes()
{
    static const QByteArray bytes = [] {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }();
    return bytes;
}

void writeSign(const TestInstall &install, const QString &folder, const QString &code)
{
    install.write(folder + QLatin1Char('/') + code + QStringLiteral(".gif"), pictureBytes());
}

AppFixture::AppFixture(bool demo)
    : install(demo)
{
    if (demo)
        return;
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
            writeSign(install, QStringLiteral("GR"), keyboard::keyCode(group, k));
}
