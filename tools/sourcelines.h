#pragma once
#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace demo {

// A line of one of the tab-separated demo sources (UTF-8); lines that are
// empty or begin with "#" are comments and never come out.
struct SourceLine
{
    int number = 0;
    QStringList fields;
};

QList<SourceLine> sourceLines(QByteArrayView utf8);

} // namespace demo
