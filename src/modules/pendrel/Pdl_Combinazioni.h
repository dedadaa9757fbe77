#pragma once
// The floor module's default load combinations and load patterns: the
// counters and generators of the ultimate, characteristic, frequent and
// quasi-permanent lists over the floor's actions (G1, G2, Q, the seismic
// action, one action per load pattern, the added actions), and the load
// patterns of the strip that give the largest sagging moment of every span
// and the largest hogging moment over every inner support.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"

namespace pendrel {

class Tpdl_class;
struct TSupp_11_faseDatiCC;
struct TPdl_Carichi_SingoloElem;
using TPdl_Carichi_TraveCont = std::vector<TPdl_Carichi_SingoloElem>;
using TPdl_array_Carichi_TraveCont = std::vector<TPdl_Carichi_TraveCont>;

// ψ0, ψ1, ψ2 of the service load of category `categoria` (0 A residential,
// 1 B offices, 2 C crowds, 3 D shops, 4 E storage, 5 F light traffic,
// 6 G heavy traffic, 7 H roofs; NTC 2018 Tab. 2.5.I).
std::array<float, 3> CoefficientiPsi(int categoria);

constexpr int MaxCombinazioniPdl = 99;

// N: combinations of the list; M: those that involve the added actions.
struct TContoCombinazioni {
    int N = 0, M = 0;
};
using TCarichiAgg = std::vector<checkdata::TPdl_Carichi_Agg>;

// The ultimate (`conSisma`) or characteristic count; the pattern
// combinations are the caller's to add.
TContoCombinazioni ContaCombinazioniSluRare(bool sisma, bool conSisma, const TCarichiAgg& agg);
TContoCombinazioni ContaCombinazioniSLU(bool sisma, const TCarichiAgg& agg);
TContoCombinazioni ContaCombinazioniRare(const TCarichiAgg& agg);
TContoCombinazioni ContaCombinazioniFrequenti(const TCarichiAgg& agg);
TContoCombinazioni ContaCombinazioniQuasiPerm(const TCarichiAgg& agg);

// The generators write the coefficient vectors into table kind 0 (ultimate
// when `ultimo`) or 2 (characteristic) of `tab` and return N; `F` the fixed
// combinations (the first and the seismic ones), `M` those of the added
// actions. The `nPattern` pattern combinations take the numbers after the
// fixed ones in the ultimate list; the caller writes their vectors. The
// two seismic combinations carry G1 and G2 at 1 and the service load at
// `psi2`, the seismic action at +1 and -1.
int GeneraCombinazioniSluRare(bool sisma, int nPattern, const TCarichiAgg& agg, TSupp_11_faseDatiCC& tab, int& M,
                              int& F, float psi0, float fattQ, float fattG2, float fattG1, bool ultimo, float psi2);
inline int GeneraCombinazioniSlu(bool sisma, int nPattern, const TCarichiAgg& agg, TSupp_11_faseDatiCC& tab, int& M,
                                 int& F, float psi0, float fattQ, float fattG2, float fattG1, float psi2)
{
    return GeneraCombinazioniSluRare(sisma, nPattern, agg, tab, M, F, psi0, fattQ, fattG2, fattG1, true, psi2);
}
inline int GeneraCombinazioniRare(bool sisma, int nPattern, const TCarichiAgg& agg, TSupp_11_faseDatiCC& tab,
                                  float psi0)
{
    int M = 0, F = 0;
    return GeneraCombinazioniSluRare(sisma, nPattern, agg, tab, M, F, psi0, 1, 1, 1, false, 0);
}
int GeneraCombinazioniFrequenti(bool sisma, int nPattern, const TCarichiAgg& agg, TSupp_11_faseDatiCC& tab,
                                float psi2, float psi1);
int GeneraCombinazioniQuasiPermanenti(bool sisma, int nPattern, const TCarichiAgg& agg, TSupp_11_faseDatiCC& tab,
                                      float psi2);

// Load patterns of the strip (daN/m per span, factored), rebuilt from the
// model: none for a strip with an inner fixed support or more than 35
// supported span ends; one with every span loaded for a single one.
TPdl_array_Carichi_TraveCont CostruisciCarichiAlternati(const Tpdl_class& m);
// Whether a span other than the last ends on a fixed support (then the
// strip gets no patterns).
bool HaAppoggioTipo2(const Tpdl_class& m);
// Supported span ends of the strip (each member a span).
int ContaEstremiAppoggiati(const Tpdl_class& m);
// Whether span `n` (from 1) lies in an end overhang.
bool CampataInSbalzo(int n, const Tpdl_class& m);
// Whether span `campata` (from 1) is loaded in the hogging pattern of inner
// support `appoggio` (from 1).
bool CampataCaricataPerAppoggio(int appoggio, int campata, const Tpdl_class& m);

} // namespace pendrel
