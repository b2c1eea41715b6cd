#pragma once
#include <QString>

// Every file of the program lives under the fixed install folder; the names
// are kept as the program has always written them, letter case included.
namespace shared::paths {

inline const QString installFolder = QStringLiteral("C:\\programmi\\Sabrel");
inline const QString installName = QStringLiteral("Sabrel");
inline const QString confCfg = QStringLiteral("C:\\programmi\\Sabrel\\settaggi\\conf.cfg");
inline const QString conf2Cfg = QStringLiteral("C:\\Programmi\\Sabrel\\settaggi\\conf2.cfg");
inline const QString coloreD = QStringLiteral("C:\\programmi\\sabrel\\settaggi\\coloreD.prf");
inline const QString coloreDMenu = QStringLiteral("C:\\programmi\\sabrel\\settaggi\\coloreD.prf ");
inline const QString coloreF = QStringLiteral("C:\\programmi\\sabrel\\settaggi\\coloreF.prf");
inline const QString coloreFMenu = QStringLiteral("C:\\programmi\\sabrel\\settaggi\\coloreF.prf ");
inline const QString undoDat = QStringLiteral("C:\\programmi\\Sabrel\\Undo.dat");
inline const QString dizio = QStringLiteral("C:\\programmi\\Sabrel\\dizio.txt");
inline const QString dizioCount = QStringLiteral("C:\\programmi\\sabrel\\dizio.txt");
inline const QString preferiti = QStringLiteral("C:\\programmi\\Sabrel\\preferiti");
inline const QString prefePage = QStringLiteral("c:\\programmi\\sabrel\\prefe\\pre");
inline const QString prefeFirst = QStringLiteral("C:\\programmi\\sabrel\\prefe\\pre1.prf");
inline const QString prefeFolder = QStringLiteral("C:\\programmi\\Sabrel\\prefe\\");
inline const QString defaultSignFolder = QStringLiteral("C:\\Programmi\\Sabrel\\GR");
inline const QString cardsSignFolder = QStringLiteral("C:\\Programmi\\Sabrel\\gr\\");
inline const QString cardsSignFolderAlt = QStringLiteral("C:\\programmi\\sabrel\\GR\\");
inline const QString cardFolder = QStringLiteral("C:\\programmi\\sabrel\\Cartavo\\");
inline const QString uominiTxt = QStringLiteral("C:\\programmi\\sabrel\\Cartavo\\uomini.txt");
inline const QString specialeTxt = QStringLiteral("C:\\programmi\\sabrel\\Cartavo\\speciale.txt");
inline const QString schedeprefTxt = QStringLiteral("C:\\programmi\\sabrel\\Cartavo\\schedepref.txt");
inline const QString chooserProgrammi = QStringLiteral("C:\\Programmi\\Sabrel\\");
inline const QString chooserC = QStringLiteral("C:\\Sabrel\\");
inline const QString chooserD = QStringLiteral("d:\\Sabrel\\");

// Linux has no registry: the values the About box looks up stand in this
// read-only export, kept in the install.
inline const QString registryStandIn = QStringLiteral("C:\\programmi\\Sabrel\\registro.reg");
// The update page takes its two pictures from here.
inline const QString pagePictures = QStringLiteral("C:\\programmi\\Sabrel\\internet\\index_file\\");

} // namespace shared::paths
