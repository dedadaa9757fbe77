#pragma once
// What the writers of the foundation annex share: the bearing-capacity
// factors kept in the check records and the table that prints them, one
// table per family of factors.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"

namespace nubrel {
class TInputMovra;
}

namespace report {

class TTabellaRigaRel;

// A bearing-capacity term of a plinth record: the acting, limit and design
// loads, the safety factor, run, passed and code (19 bytes), then the
// factors of the governing combination.
inline constexpr std::size_t DimTesteTerminePortanza = 19;

// The factors as the check engine lays them out (its own image of the
// record), read from `p`.
checks::TRisPortanzaCompatta FattoriPortanzaDaRecord(const uint8_t* p);

// The number of the factor tables of a bearing method of the preferences
// (0 Terzaghi .. 9 Eurocode 7): the method + 1, the rock method of Terzaghi
// as Brinch Hansen's four; 5 and above have no factor tables.
int TabellaFattoriPortanza(int metodo);

// One row of the factor tables: its identifying cells and, per combination
// group, the factors (nullptr: not computed or not asked, every cell "-").
struct TRigaFattoriRel {
    std::vector<std::string> id;
    std::vector<const checks::TRisPortanzaCompatta*> gruppi;
};

// The factor tables of a set of rows, in the order of the theory: limit
// load, shape, depth (methods 2 and above), inclinations of the base, of
// the ground and of the load (3 and above), then the inertial and the
// kinematic seismic factors when the preferences account for them.
// `ident` names and sizes the identifying columns. With one group the rows
// are the plinths' (a column per factor, the seismic tables only from
// method 3); with four groups they are A1 Lt, A1 Bt, A2 Lt, A2 Bt under the
// group headers, the short-term groups printing only their cohesion term of
// the inertial factors and none of the kinematic ones.
void TabelleFattoriPortanzaRel(int tabella, const std::vector<std::pair<std::string, int>>& ident,
                               const std::vector<TRigaFattoriRel>& righe);

// A figure of the annex's tables with two decimals ("%.2f"); a value that
// rounds to zero prints "0.00" whatever its sign.
std::string NumeroDueDecimaliFnd(double v);

// A figure of a table cell fitted to its column: a number wider than the
// column's text width (twips, at a type size of `corpo` points, Times) loses
// decimals, rounded, until it fits or has none; a word processor would
// otherwise split it over two lines, and "102500.0" over "0" reads as
// another number. Any other text comes back as it is.
std::string AdattaNumeroAColonnaFnd(const std::string& testo, double larghezza, int corpo);
// The width in twips of `testo` in Times at `corpo` points, from the
// advance widths of its characters (an upper bound for the digits, signs and
// points of a figure).
double LarghezzaTestoTimesFnd(const std::string& testo, int corpo);
// The figures of the row about to be written (the table's own row) fitted to
// their columns (`larghezze`, twips, as the table's columns have them): the
// writer narrows a table wider than the page's text to it, every column in
// proportion, so each figure gets the width its column has there, less the
// gap on either side of the cell's text, at the current type size. Cells
// past the widths and texts that are not plain figures stay as they are.
void AdattaCelleAColonneFnd(TTabellaRigaRel& tabella, const std::vector<int>& larghezze);

// The foundation-beam spans of ".Campate" the soil tables report (concrete,
// shape 'F', not a raft rib, of a ticked storey), in file order: `f` gets
// the span's id cells (number, members, first-last fixed line) and its soil
// block of the group (0 ultimate, 1 damage limit). Nothing when the records
// are missing or stale.
void PercorriTraviFondazioneRel(
    const nubrel::TInputMovra& m, int gruppo,
    const std::function<void(std::vector<std::string> id, const checkdata::TCampataPortFondAx& b)>& f);

// The same over the concrete rafts of ".Platee" of a ticked storey: id cells
// number and fixed lines ("-" when the model has no such raft).
void PercorriPlateeFondazioneRel(
    const nubrel::TInputMovra& m, int gruppo,
    const std::function<void(std::vector<std::string> id, const checkdata::TPLateaPortFondAx& b)>& f);

} // namespace report
