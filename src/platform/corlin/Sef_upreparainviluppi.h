#pragma once
// Envelopes of the combinations over a stored linear calculation.
//
// An envelope definition (TDatiInviluppo) names, row by row, the load
// condition of each action (row 0 holds -1) and gives, per element group,
// action row and combination, the coefficient of that action. Seismic
// actions (condition kinds 4 to 8) enter every combination with both signs:
// the minimum takes the unfavourable sign of each seismic term, the maximum
// the favourable one. Every extreme keeps the number (from 1) of the
// combination that gives it.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

namespace corlin {

inline constexpr int NumTipiElementoInviluppo = 16;

struct TDatiInviluppo {
    std::vector<int32_t> PosAzioni{-1}; // row -> load condition; row 0 holds -1
    int32_t NumComb = 0;
    // [combination][group][action row], single precision as the tables hold
    // them. It holds only the combinations written so far: a definition of
    // one combination, made per section and limit state during the checks,
    // is one block, not the table of every combination the tables allow.
    std::vector<float> Coeff;
    // Writing grows the table to the combination written; reading a
    // combination not written gives 0. Both refuse indices outside the
    // tables' limits.
    float& C(int gruppo, int riga, int comb);
    float C(int gruppo, int riga, int comb) const;
    // Combinations held by the table (written, or below one written).
    int CombinazioniTenute() const;
};
// One definition per check kind.
using TVetDatiInviluppo = std::array<TDatiInviluppo, NumTipiVerifica>;

// Extremes of a member's deflection line, station by station.
struct TInviluppoDefoAsta {
    TDefoConciAsta Min{}, Max{};
};

// Extremes of six node values with the combination of each.
struct TInviluppoNodo {
    TSefVal6 Min{}, Max{};
    std::array<int16_t, 6> CombMin{}, CombMax{};
};

// Extremes of the forces per unit width of a plate element (its vertices
// then its centre, eight values each) with the combination of each.
struct TInviluppoPiastra {
    TSollPiastra Min{}, Max{};
    std::array<std::array<int16_t, 8>, 5> CombMin{}, CombMax{};
};

// Extremes of the resultants of a section cut or a plate border (entry 0
// unused) with the combination of each.
struct TInviluppoSezione {
    TForzeSezione Min{}, Max{};
    std::array<int16_t, 7> CombMin{}, CombMax{};
};
// The four result families of a section cut, each the extremes of the six
// components with their combinations: 1 what the positive side of the
// plane exerts on the negative side, through all that the cut crosses;
// 2 the same on the other face (what the negative side exerts on the
// positive: the opposite of 1, extremes swapped); 3 and 4 the two faces of
// the share the plates carry (the walls), about the same centre.
struct TFamiglieSezione {
    std::array<TInviluppoSezione, 4> Famiglia;
};
struct TInviluppoBordoPiastra {
    TInviluppoSezione Sopra, Sotto;
    bool Presente = true; // false: the results lack the group's rows (zeros)
};
// Extremes of the soil pressures of one member or plate element at its
// points (as CalcoloTensioniTerreno gives them) with the combination of each.
struct TInviluppoTensioniTerreno {
    std::vector<TSefPunto3D> Punti;
    std::vector<double> Min, Max;
    std::vector<int16_t> CombMin, CombMax;
};

class TPreparaDatiInviluppo {
public:
    TPreparaDatiInviluppo();
    ~TPreparaDatiInviluppo();

    void inizializza(const TVetDatiInviluppo& definizioni, TDatiCalcoloSEF* calcolo);
    void clear();

    int getDatiInviluppi(TTipoVerifica tipo) const;
    // A definition holding only combination `comb` (from 1) of the kind.
    void getDatiInviluppoCombSingola(TTipoVerifica tipo, int comb, TDatiInviluppo& out) const;
    // A definition holding only the seismic combinations of the kind.
    void getDatiInviluppoCombSismiche(TTipoVerifica tipo, int gruppo, TDatiInviluppo& out) const;
    bool CombSismica(TTipoVerifica tipo, int comb) const;

    TInviluppoDiagAsta GetDiagAsta(int asta, TTipoVerifica tipo, int gruppo, const std::vector<double>* posizioni,
                                   double fattore);
    TInviluppoDiagAsta GetDiagAstaUtente(int asta, TTipoVerifica tipo, const TDatiInviluppo& def, int gruppo,
                                         const std::vector<double>* posizioni, double fattore);
    // The envelope of the kind's combinations with the elastic response
    // curve in place of the design one (TDatiCalcoloSEF::GetDiagAstaElastica):
    // the seismic terms as the analysis with q = 1 gives them, the others
    // unchanged; the vertical one by modes on `elasticaVerticale` when given.
    TInviluppoDiagAsta GetDiagAstaElastica(int asta, TTipoVerifica tipo, int gruppo, const TSpettro& elastica,
                                           const std::vector<double>* posizioni, double fattore,
                                           const TSpettro* elasticaVerticale = nullptr);
    std::vector<TInviluppoNodo> getCinNodi(TTipoVerifica tipo, int gruppo);
    // The displacements and rotations of node `nodo` (1..NumNodi) over the
    // kind's combinations, or over those of `def` (a single combination:
    // min and max differ by the signs of its seismic terms). A node the
    // input does not have is a range error.
    TInviluppoNodo getCinNodo(int nodo, TTipoVerifica tipo, int gruppo);
    TInviluppoNodo getCinNodoUtente(int nodo, TTipoVerifica tipo, const TDatiInviluppo& def, int gruppo);
    // The reactions of every node over the kind's combinations (entry 0 empty).
    std::vector<TInviluppoNodo> getReazNodi(TTipoVerifica tipo, int gruppo);
    // The deflection line of member `asta` (the stations of GetDefoAsta)
    // over the combinations of `def`, e.g. a single combination.
    TInviluppoDefoAsta GetDefoAstaUtente(int asta, TTipoVerifica tipo, const TDatiInviluppo& def, int gruppo);
    TInviluppoNodo getReazNodo(int nodo, TTipoVerifica tipo, int gruppo);
    TInviluppoNodo getReazNodoMaster(int master, TTipoVerifica tipo, int gruppo);
    // Plate envelopes: one element, or every element of a group (entry 0 empty).
    TInviluppoPiastra GetDiagPiastra(int piastra, int elemento, TTipoVerifica tipo, int gruppo);
    std::vector<TInviluppoPiastra> GetDiagPiastre(int piastra, TTipoVerifica tipo, int gruppo);
    // The same over the combinations of `def` (e.g. a single combination).
    TInviluppoNodo getReazNodoUtente(int nodo, TTipoVerifica tipo, const TDatiInviluppo& def, int gruppo);
    TInviluppoNodo getReazNodoMasterUtente(int master, TTipoVerifica tipo, const TDatiInviluppo& def, int gruppo);

    // Extremes over the kind's combinations of `n` values that `valori`
    // gives per load condition (seismic conditions taken with both signs).
    void InviluppoValori(TTipoVerifica tipo, int gruppo, std::size_t n,
                         const std::function<std::vector<double>(int)>& valori, std::vector<double>& min,
                         std::vector<double>& max) const;
    // The same over the combinations of `def` (e.g. a single combination:
    // min and max differ only by the signs of its seismic terms).
    void InviluppoValoriUtente(const TDatiInviluppo& def, int gruppo, std::size_t n,
                               const std::function<std::vector<double>(int)>& valori, std::vector<double>& min,
                               std::vector<double>& max) const;
    // Section cuts (see TDatiCalcoloSEF::getSectCutForce) over the
    // combinations of the kind, or of `def`.
    TFamiglieSezione getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                     const TOpzioniSelezione_SC& opzioni, TTipoVerifica tipo, int gruppo);
    TFamiglieSezione getSectCutForceUtente(TTipoVerifica tipo, const TDatiInviluppo& def, const TPoint3DS& p1,
                                           const TPoint3DS& p2, const TPoint3DS& p3,
                                           const TOpzioniSelezione_SC& opzioni, int gruppo);
    // Forces at the borders of a wall (see TDatiCalcoloSEF::getDiagBordoPiastra).
    TInviluppoBordoPiastra getDiagBordoPiastra(const std::vector<int>& piastre, int posizione, TTipoVerifica tipo,
                                               int gruppo);
    // Soil pressures under every member (entry 0 empty; a member not on
    // soil has no points) and under the elements of a plate group.
    std::vector<TInviluppoTensioniTerreno> getTensioniTerrenoAste(TTipoVerifica tipo, int gruppo);
    std::vector<TInviluppoTensioniTerreno> getTensioniTerrenoPiastra(int piastra, TTipoVerifica tipo, int gruppo);

private:
    struct Impl;
    std::unique_ptr<Impl> p_;
};

} // namespace corlin
