#pragma once
// The regional building-data file of Calabria (".SIERC") and the picking
// rules of its representative members: the kind table, the value formats
// shared by every section, the frame of a section (header, count, values),
// the reader that splits a file back into its sections, and the choices the
// picking window makes (basement estimate, combinations offered, elements
// that can be picked, the record rebuilt from the picks).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace sierc {

using checkdata::TDatiSierc;
using checkdata::TDatiSierc_Elem;

struct TInfoTipoElemSierc {
    const char* Caption;
    const char* Descrizione;
    const char* Abbreviazione;
    uint8_t R, G, B;
};
inline constexpr int NumTipiElemSierc = 14;
extern const std::array<TInfoTipoElemSierc, NumTipiElemSierc> TabInfoTipoElemSierc;

// Kinds a family admits: columns 1..4, beams 5..12, walls 13; 0 (none)
// always, as it clears a pick.
enum class TVisVerSelElem : uint8_t { SelElem_Travi, SelElem_Pilastri, SelElem_Pareti, SelElem_Colonna };
bool TipoAmmesso(TVisVerSelElem famiglia, uint8_t tipo);

// Texts of a kind in the data file: the member ("Pilastro interno", ...,
// "Solaio tipo", "Ultimo solaio") and a beam's direction ("Interna X", ...);
// empty for any other code.
std::string DescrizioneTipoElemSierc(uint8_t tipo);
std::string DescrizioneDirezioneTrave(uint8_t tipo);
// The value for y when the wall from (xi, yi) to (xf, yf) runs closer to
// the y axis (its direction strictly between 45° and 135° or 225° and
// 315°), else the value for x (the diagonals included).
double ValorePerDirezioneParete(double xi, double yi, double xf, double yf, double valoreX, double valoreY);

// ---- value formats (the decimal point is always ".")
std::string FmtF(double v, int decimali = 2); // "%f" is two decimals
std::string FmtI(int64_t v);
std::string FmtB(bool v);

// ---- the sections of the file, in file order
inline constexpr int NumSezioniSierc = 23;
extern const std::array<const char*, NumSezioniSierc> IntestazioniSezioniSierc;

// Appends the count line and then the values of one section.
void AccodaValoriSezione(const std::vector<std::string>& valoriSezione, std::vector<std::string>& righe);

struct TSezioneSierc {
    std::string Intestazione;
    std::vector<std::string> Valori;
};
// Splits the lines of a data file into its sections. A header that is not
// the expected one, a count that is not a number or exceeds the lines left,
// or lines after the last section are refused with the Italian reason
// (vantor::EMovra); `finale` lines after the last section (the module
// window's own trailer) are allowed when `ammettiCoda` is set.
std::vector<TSezioneSierc> LeggiSezioniSierc(const std::vector<std::string>& righe, bool ammettiCoda = false);
std::vector<std::string> LeggiRigheFile(const std::filesystem::path& nome);
// Written beside the target and renamed over it.
void ScriviRigheFile(const std::filesystem::path& nome, const std::vector<std::string>& righe);

// ---- picking choices
// Storeys counted from 1 while either stiffness exceeds ten times its
// smallest value over the storeys; entry 0 holds no storey.
int StimaPianiInterrati(const std::vector<double>& rigX, const std::vector<double>& rigY);

struct TCombinazioniOfferte {
    std::vector<int> NoSism, SismX, SismY;
};
// `coeff(comb, pos)` is the coefficient of action position pos in
// combination comb; `posSismiche` the positions of the seismic X, Y, Z
// actions and of the two further seismic kinds (0 when absent).
TCombinazioniOfferte ClassificaCombinazioni(int numComb, const std::array<int, 5>& posSismiche,
                                            const std::function<double(int, int)>& coeff);

// A picking entry: the kind assigned and whether the element can be picked.
struct TDatiElem_VisRisVer {
    uint8_t Val = 0;
    bool Pre = false;
};
using TVetDatiVer = std::vector<TDatiElem_VisRisVer>; // entry n = check element n, entry 0 unused

// Pickability from a record: checked, reinforced concrete, of a shape the
// family admits, with a visible end node (walls: new check and seismic, or
// a non-linear static model).
bool CampataSelezionabile(const checkdata::TCampata& c, bool nodoVisibile);
bool ColonnaSelezionabile(const checkdata::TColonna& c, bool nodoVisibile);
bool PareteSelezionabile(const checkdata::TParete& p, bool nonLineareStatica);

// Gives back to the entries the kinds stored in the record (a stored pick
// beyond the array or no longer pickable is left out).
void RipristinaTipi(const std::vector<TDatiSierc_Elem>& scelti, TVetDatiVer& dati);
// Rebuilds a family's picks from its entries, in increasing number.
std::vector<TDatiSierc_Elem> ScelteDaDatiVer(const TVetDatiVer& dati);
// Assigns a kind to an element: false (and nothing changed) when the
// element cannot be picked or the family does not admit the kind.
bool AssegnaTipo(TVisVerSelElem famiglia, TVetDatiVer& dati, int numero, uint8_t tipo);

} // namespace sierc
