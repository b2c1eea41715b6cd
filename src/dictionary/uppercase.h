#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dictionary {

// Upper case as the program's texts take it: character by character, so a
// text keeps its length and stays within the code page of its file.
QString maiuscolo(QStringView text);

// Whether two texts in Windows-1252 bytes are equal once both are in upper case.
bool sameUpper(QByteArrayView a, QByteArrayView b);

// Whether `word`, Windows-1252 bytes already in upper case, stands anywhere
// in the upper-case form of `text`: maiuscolo(text).contains(word) on bytes.
bool containsUpper(QByteArrayView text, QByteArrayView word);

} // namespace dictionary
