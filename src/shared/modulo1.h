#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace shared {

// The block of state that every window shares. The application owns the one
// instance and hands it by reference. Numbers wrap as their types do: compute
// in int and convert back (255 + 1 in a uint8_t is 0).
struct Modulo1
{
    uint8_t modoricerca = 0;
    QString codicecorrente;
    uint8_t cursore = 0;
    QString lineadisplay;
    QString campoitaliano;
    uint8_t gruppo = 0;
    std::array<std::array<QString, 54>, 19> tabellatasti;
    QString dirgeroglifici;
    QString dirproposta;
    QString camponote;
    QString campotraslitterazione;
    std::array<QString, 33> listapreferiti;
    int16_t numsuggerimenti = 0;
    int16_t prefselezionato = 0;
    int16_t offsetdisplay = 0;
    int16_t posinserimento = 0;
    std::array<QString, 12> selezionecelle;
    uint8_t cellaselezionata = 0;
    int16_t memoriapreferiti = 0;
    bool schedeaperte = false;
    bool inserimentofacilitato = false;
    int16_t postopreferito = 0;
};

// Wrapping conversions for the block's numbers.
inline uint8_t byte(int value) { return static_cast<uint8_t>(value); }
inline int16_t word(int value) { return static_cast<int16_t>(value); }

} // namespace shared

namespace shared {

// Values of modoricerca.
constexpr uint8_t terminepresente = 1;
constexpr uint8_t dividiinparole = 2;
constexpr uint8_t cercasimile = 3;
constexpr uint8_t iniziaper = 4;
constexpr uint8_t finisceper = 5;
constexpr uint8_t geroglificomancante = 6;

// The wildcard sign for one or more missing signs.
inline const QString segnomancante = QStringLiteral("p47");

} // namespace shared
