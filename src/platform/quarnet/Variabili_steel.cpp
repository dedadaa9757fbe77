// Fixed-size stored forms of the material and stud records: the named
// fields first, zeros up to the record's size.
#include "platform/quarnet/Variabili_steel.h"

namespace quarnet {

std::string SteelPackNomeFile;

namespace {

// Pads the record written since `inizio` to `dimensione` bytes; on reading
// passes the unused tail.
void Completa(vantor::TFlusso& s, int64_t inizio, std::size_t dimensione)
{
    // The padding is the fixed size less the bytes written since inizio, so whatever follows
    // starts at a predictable offset. The fields must never take more than dimensione: the
    // subtraction is unsigned and would wrap to a huge count instead of going negative.
    s.ScriviZeri(dimensione - static_cast<std::size_t>(s.Posizione() - inizio));
}
void Salta(vantor::TFlusso& s, int64_t inizio, std::size_t dimensione)
{
    // Measured from the record's start rather than from the last field, so a read ends exactly
    // dimensione bytes after inizio whatever the tail holds.
    s.Salta(static_cast<int64_t>(dimensione) - (s.Posizione() - inizio));
}

} // namespace

// The sequence of writes is the stored format. Leggi has to take the fields in the same order and
// with the same limit of 40 on the name, otherwise the values after the mismatch are read from the
// wrong bytes.
void TMat_Steel::Scrivi(vantor::TFlusso& s) const
{
    // Taken before the first field, because Completa counts the record's bytes from here.
    const int64_t i = s.Posizione();
    s.ScriviByte(Codice);
    s.ScriviShortString(Nome, 40);
    for (float v : {Fattore, Fy, Fu, Densita, E})
        s.ScriviSingle(v);
    Completa(s, i, Dimensione);
}

void TMat_Steel::Leggi(vantor::TFlusso& s)
{
    const int64_t i = s.Posizione();
    Codice = s.LeggiByte();
    Nome = s.LeggiShortString(40);
    // Pointers rather than values, so that the loop fills the members themselves.
    for (float* v : {&Fattore, &Fy, &Fu, &Densita, &E})
        *v = s.LeggiSingle();
    Salta(s, i, Dimensione);
}

TMat_Steel Def_Steel(uint8_t codice, const std::string& nome, float fattore, float fy, float fu, float densita, float e)
{
    // Positional initialisation: the order must follow the declaration of the struct. The five
    // floats in a row would let a swap compile unnoticed.
    return {codice, nome, fattore, fy, fu, densita, e};
}

void TMat_Concrete::Scrivi(vantor::TFlusso& s) const
{
    const int64_t i = s.Posizione();
    s.ScriviByte(Classe);
    // The unit weight comes before the name here, unlike in the two steel records, where the name
    // follows the first byte directly.
    s.ScriviSingle(PesoUnita);
    s.ScriviShortString(Nome, 40);
    for (float v : {Fattore, GammaC, Resistenza1, Resistenza2})
        s.ScriviSingle(v);
    Completa(s, i, Dimensione);
}

void TMat_Concrete::Leggi(vantor::TFlusso& s)
{
    const int64_t i = s.Posizione();
    Classe = s.LeggiByte();
    PesoUnita = s.LeggiSingle();
    Nome = s.LeggiShortString(40);
    for (float* v : {&Fattore, &GammaC, &Resistenza1, &Resistenza2})
        *v = s.LeggiSingle();
    Salta(s, i, Dimensione);
}

TMat_Concrete Def_Concrete(uint8_t classe, float pesoUnita, const std::string& nome, float fattore, float gammaC,
                           float resistenza1, float resistenza2)
{
    return {classe, pesoUnita, nome, fattore, gammaC, resistenza1, resistenza2};
}

void TMat_BarraM::Scrivi(vantor::TFlusso& s) const
{
    const int64_t i = s.Posizione();
    s.ScriviByte(Classe);
    s.ScriviShortString(Nome, 40);
    for (float v : {Fattore, Ftk, Fyk, GammaS, Euk})
        s.ScriviSingle(v);
    // The flag is one field more than TMat_Steel has within the same 149 bytes, so the padding
    // after it is shorter.
    s.ScriviBoolean(Flag);
    Completa(s, i, Dimensione);
}

void TMat_BarraM::Leggi(vantor::TFlusso& s)
{
    const int64_t i = s.Posizione();
    Classe = s.LeggiByte();
    Nome = s.LeggiShortString(40);
    for (float* v : {&Fattore, &Ftk, &Fyk, &GammaS, &Euk})
        *v = s.LeggiSingle();
    Flag = s.LeggiBoolean();
    Salta(s, i, Dimensione);
}

TMat_BarraM Def_BarraM(uint8_t classe, const std::string& nome, float fattore, float ftk, float fyk, float gammaS,
                       float euk, bool flag)
{
    return {classe, nome, fattore, ftk, fyk, gammaS, euk, flag};
}

// No padding is needed: seven singles, a 32-bit integer and a byte make 7 x 4 + 4 + 1 = 33 bytes,
// which is Dimensione. A new field would change the stored size.
void TPiolo::Scrivi(vantor::TFlusso& s) const
{
    for (float v : {Pio_Fi, Pio_FiTesta, Pio_H, Pio_HTesta, Pio_Interasse, Riservato1, Riservato2})
        s.ScriviSingle(v);
    s.ScriviInteger(Pio_Passo);
    s.ScriviByte(Pio_NumMax);
}

void TPiolo::Leggi(vantor::TFlusso& s)
{
    for (float* v : {&Pio_Fi, &Pio_FiTesta, &Pio_H, &Pio_HTesta, &Pio_Interasse, &Riservato1, &Riservato2})
        *v = s.LeggiSingle();
    Pio_Passo = s.LeggiInteger();
    Pio_NumMax = s.LeggiByte();
}

} // namespace quarnet
