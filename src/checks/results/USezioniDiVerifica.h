#pragma once
// The check sections of a reinforced-concrete span or column as its check
// saw them, for the check-section viewer: one item per check section (a
// span: every section of every check element the record keeps bars for; a
// column: foot, middle and head), each with its outline and bars placed as
// the checker placed them, the bars grouped by diameter, and, for the
// sections whose results the record keeps (the span's start, middle and
// end entries, the column's three), the abscissa, the governing forces,
// the resisting moments, the safety factor and the outcome. Nothing is
// computed: every value comes from the record and the section type.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UFerriParete.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TColonna;
struct TParete;
}

namespace checks {

// A bar diameter of a section and how many bars have it.
struct TDatoDiam {
    int NumFer = 0;
    uint8_t Diam = 0; // mm
};

// The results the record keeps for one check section (daN, daN·m, cm;
// the signs as the element's result window shows them).
struct TRisultatoSezioneDiVerifica {
    int Entrata = 0;          // result entry: 0 start or foot, 1 middle, 2 end or head
    std::string Nome;         // "inizio", "mezzeria", "fine", "piede", "testa"
    float Ascissa = 0;        // cm from the element's start (span) or foot (column)
    float N = 0, Mx = 0, My = 0, MRx = 0, MRy = 0; // daN, daN·m
    float AreaFerri = 0;      // cm²
    float CoeffSic = 0;
    bool Verificata = false;  // the factor as printed (two decimals) not below 1
};

struct TSezioneDiVerifica {
    int Elemento = 1, Sezione = 1;        // from 1
    std::string Voce;                     // "Elem 1 Sez 2"
    quarnet::TSezioneNew Disegno;         // outline and bars (cm); empty when not available
    std::string Avviso;                   // why there is no picture, when there is none
    std::vector<TDatoDiam> Diametri;      // the bars' diameters, smallest first
    TFerriFacceSezione Ferri;             // span: the two faces' bars of the section
    std::vector<TRisultatoSezioneDiVerifica> Risultati; // none when the record keeps none for it
    std::vector<std::string> Testo;       // the side text, one entry per line
    TGrafPoligoni Poligoni;               // a wall: the plan drawing of its piece (cm)
    // -1 no results kept, 0 passed, 1 failed (any of its results).
    int Esito() const;
};

struct TSezioniDiVerifica {
    std::string Tipo;      // "Trave", "Pilastro" or "Parete"
    int32_t Ni = 0, Nf = 0; // start and end node (a column: foot and head)
    std::vector<TSezioneDiVerifica> Sezioni;
    std::string Avviso;    // why there is no section at all
};

// The distinct diameters of the section's bars, smallest first.
std::vector<TDatoDiam> ListaDiametriSezione(const quarnet::TSezioneNew& s);

TSezioniDiVerifica SezioniDiVerificaCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c);
TSezioniDiVerifica SezioniDiVerificaColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c);

// The check sections of a concrete wall, record `numParete` (from 0) of
// the wall file of the results `base`: one item "Elem i Sez j" per member
// i of the wall and piece j, each with the plan drawing of piece j (the
// member does not enter: items of one piece draw the same), its bars from
// `fonti`. The text names the wall and its two nodes only.
// A missing or damaged file, or a wall file in use by a running check,
// stops with its Italian error.
TSezioniDiVerifica SezioniDiVerificaPareteCA(const nubrel::TInputMovra& m, const std::filesystem::path& base,
                                             int numParete, IFontiFerriParete& fonti);

// The item to select first for result entry `numSez` (1 start or foot, 2
// middle, 3 end or head, as the result window's tabs count them): the
// section that entry comes from; the first item for 0 or less, or when no
// section holds that entry. For a wall `numSez` is the piece's tab (from 1):
// item numSez - 1, the first when out of range.
int SezionePreselezionata(const TSezioniDiVerifica& s, int numSez);

} // namespace checks
