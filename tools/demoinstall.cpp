/*
 * Turns a source folder and a font into a finished demo install. The sources, the pictures named
 * in the notes and the font are checked while an install already there still stands; only then is
 * that one removed and the new one written, texts before pictures.
 */
#include "demoinstall.h"

#include "demopictures.h"
#include "demosources.h"
#include "demotexts.h"
#include "installfiles.h"
#include "installwriter.h"
#include "signdrawing.h"

#include "shared/fixedpaths.h"

#include <QDir>

namespace demo {
namespace {

// Every note that attaches a picture must name the one the demo draws.
QString checkAttachedPictures(const QList<Entry> &dictionary)
{
    // The note holds a Windows path after its "*", so the slash in immagini/ankh.jpg becomes a
    // backslash before the comparison, which ignores letter case.
    const QString attached = QLatin1Char('*') + shared::paths::installFolder + QLatin1Char('\\')
                             + QString(files::attachedPicture).replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (const Entry &entry : dictionary)
        if (entry.note.startsWith(QLatin1Char('*')) && entry.note.compare(attached, Qt::CaseInsensitive) != 0)
            return QStringLiteral("dizio.tsv: the note %1 names a picture the demo does not hold").arg(entry.note);
    return {};
}

} // namespace

QString makeDemoInstall(const QString &driveC, const QString &fontPath, const QString &sourceFolder)
{
    QString error;
    const auto sources = readSources(sourceFolder, &error);
    if (!sources)
        return error;
    error = checkAttachedPictures(sources->dictionary);
    if (!error.isEmpty())
        return error;
    const SignDrawing drawing(fontPath);
    if (!drawing.isValid())
        return QStringLiteral("cannot load the font %1").arg(fontPath);

    const QString installFolder = QDir(driveC).filePath(QStringLiteral("programmi/") + shared::paths::installName);
    QDir old(installFolder);
    if (old.exists() && !old.removeRecursively())
        return QStringLiteral("cannot remove the old install %1").arg(installFolder);
    InstallWriter writer(installFolder);
    // The pictures are not started when a text fails; the reason for either is read from the
    // writer they share.
    if (!writeTexts(*sources, writer) || !writePictures(*sources, drawing, fontPath, writer))
        return writer.error();
    return {};
}

} // namespace demo
