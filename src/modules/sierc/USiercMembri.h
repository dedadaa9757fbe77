#pragma once
// The member pages of the SI-ERC module window without the window: the bar
// lists of the reinforced-concrete sections split into numbers, the bars
// grouped into four layers (areas, and for columns their levels), and the
// read-only fields of a beam, a column and a wall page, in the order the
// page shows them. The workbook exports group the bars with the same
// routines, so the page and the sheet cannot disagree.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "modules/sierc/UModuloSierc.h"

namespace sierc {

using TVetStr = std::vector<std::string>;

// Section indexes (from 0) of the member sections and the length of one
// member's block in each.
enum TSezioneSiercIndice : int {
    SezDatiGenerali = 0,
    SezInputSismico = 1,
    SezCondStratTop = 2,
    SezGeomorfologia = 3,
    SezTipDestDuso = 4,
    SezCarEComb = 5,
    SezFondazioni = 6,
    SezGeometria = 7,
    SezRegolarita = 8,
    SezIdentificazione = 9,
    SezCADatiStrutturali = 10,
    SezCADatiTravi = 11,
    SezArmLongTravi = 12,
    SezArmTrasvTravi = 13,
    SezTraviRisult = 14,
    SezCAPilastri = 15,
    SezCADatiPilastri = 16,
    SezArmLongPilastri = 17,
    SezArmTrasvPilastri = 18,
    SezPilastriRisult = 19,
    SezCAPareti = 20,
    SezCADatiPareti = 21,
    SezTamponature = 22,
};
inline constexpr std::size_t ValoriIniziDatiStrutturali = 5;
inline constexpr std::size_t BloccoDatiTravi = 16, BloccoArmLongTravi = 4, BloccoArmTrasvTravi = 6,
                             BloccoTraviRisult = 4, BloccoCAPilastri = 3, BloccoCADatiPilastri = 5,
                             BloccoArmLongPilastri = 2, BloccoPilastriRisult = 9, BloccoCAPareti = 2,
                             BloccoCADatiPareti = 37;
inline constexpr std::size_t MaxNumeriListaBarre = 100;

// A value of the file read as a number; one that is not is refused with
// the Italian reason naming `dove` (vantor::EMovra).
double NumeroSierc(const std::string& testo, const char* dove);

// Every separator starts a piece; the characters after it up to the next
// separator form it. Text before the first separator is not a piece; the
// empty text gives none.
TVetStr DividiStringa(const std::string& testo, char separatore);
// A bar list of the file ("@4.00@36.00..."): its numbers. A list that does
// not begin with "@", holds more than 100 numbers or a piece that is not a
// number is refused with the Italian reason (vantor::EMovra).
std::vector<double> NumeriListaBarre(const std::string& lista);

// d·(d·π)/4 for a diameter d in mm: mm², the callers divide by 100 for cm².
double AreaBarra(double d);

// Bars grouped along one axis: the extreme coordinates, two intermediate
// levels (0 where the grouping has none) and the areas (cm²) of the four
// groups, group 1 at the lowest coordinates.
struct TStratiAsse {
    double Min = 0, Max = 0, Livello1 = 0, Livello2 = 0;
    std::array<double, 4> Aree{};
};
// Coordinates in cm, diameters in mm, one of each per bar.
TStratiAsse StratiArmatura(const std::vector<double>& coordinate, const std::vector<double>& diametri);

// A column's bars (x, y pairs) grouped on y (layers parallel to x) and on
// x (layers parallel to y).
struct TStratiPilastro {
    TStratiAsse ParalleliX, ParalleliY;
};
TStratiPilastro StratiPilastro(const std::vector<double>& punti, const std::vector<double>& diametri);

// A beam section's bars grouped by height: group 1 the top layer, group 4
// the bottom one; a flange height hf ≠ 0 reads the section as a T.
std::array<double, 4> StratiTrave(const std::vector<double>& punti, const std::vector<double>& diametri, double bSup,
                                  double bInf, double h, double hf);

// Where a column's stirrup block starts in its section: 6 values for each
// earlier rectangular column, 4 for each circular one, none for another
// shape.
std::size_t PosizioneStaffePilastro(const TModuloSierc& m, std::size_t pilastro);

// One field of a member page: its label, its text and whether the engineer
// may type into it (only the lap lengths).
struct TCampoPaginaSierc {
    std::string Etichetta;
    std::string Valore;
    bool Modificabile = false;
};
struct TPaginaMembroSierc {
    int Pagina = -1; // the window's page; −1 when the member opens none
    std::string Titolo;
    std::vector<TCampoPaginaSierc> Campi;
    const TCampoPaginaSierc* Campo(const std::string& etichetta) const;
};

// The members the file lists.
std::size_t NumeroTraviSierc(const TModuloSierc& m);
std::size_t NumeroPilastriSierc(const TModuloSierc& m);
std::size_t NumeroParetiSierc(const TModuloSierc& m);

// A beam's layered bars, both sections: areas (cm²) of groups 1 to 4 of
// each, bar counts and the smaller minimum diameter (mm).
struct TStratiTraveSierc {
    std::array<std::array<double, 4>, 2> Aree{};
    std::array<std::size_t, 2> NumBarre{};
    double DiametroMinimo = 0;
};
TStratiTraveSierc StratiTraveSierc(const TModuloSierc& m, std::size_t trave);

TPaginaMembroSierc PaginaTrave(const TModuloSierc& m, std::size_t trave);
TPaginaMembroSierc PaginaPilastro(const TModuloSierc& m, std::size_t pilastro);
TPaginaMembroSierc PaginaParete(const TModuloSierc& m, std::size_t parete);

// The texts of the column position codes of the file (0 to 3).
std::string DescrTipoPilastro(int codice);
// A wall's kind as its page and its sheet show it: the item of its code
// (0 "debolmente armata", 1 "fortemente armata"), nothing for a code no
// item has (the box shows no item: no kind is made up for the wall); a
// code that is not a number is refused (vantor::EMovra).
std::string TipologiaPareteSierc(const std::string& codice);

} // namespace sierc
