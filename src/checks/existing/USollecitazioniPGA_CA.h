#pragma once
// The forces of the reinforced-concrete span and column checks at a step of
// the linear seismic assessment. A step checks each combination of the
// scaled action on its own, as the analysis gives it (N, M and V of one
// combination together, not the extremes of an envelope); on the first
// step, when the limit state has seismic combinations, only those: the
// first step classes the members on the seismic action itself.
//
// The shear of the brittle mechanisms of an existing building may come from
// the elastic forces with q = 1.5 (Circolare 2019 C8.7.2.2.1, the assessment
// preferences TaglioEsistentiQ15 and TaglioRinforzatiQ15); the shear on the
// seismic combinations alone (C8.7.2.3.5) reads the step's seismic
// combinations as the analysis gives them.
//
// Units: the load cases as the section checks take them (daN, daN·cm, N
// compression positive). Plain functions: no state, safe from any thread.
#include <cstddef>
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TListaElem;
struct TElemsAsteVerif;
}

namespace checks {

// The PGA (g) that a step multiplier of the assessment stands for at a
// limit state (`tipo` SLV, SLD 1 or SLC 8): λ ag S ST of the site's hazard
// at that state, S the soil factor of its ag, F0 and Tc*. Capacities are
// kept in this unit, as their texts print them.
double PGAMoltiplicatoreStatoLimite(const nubrel::TInputMovra& modello, corlin::TTipoVerifica tipo, double lamda);

// Which of the `n` combinations of a step are used (entry k - 1 for
// combination k); `sismiche` marks the seismic ones (entry k for
// combination k, entry 0 unused; missing entries are not seismic). On the
// first step with at least one seismic combination, the seismic ones; else
// all of them.
std::vector<bool> CombinazioniUsatePGA(const std::vector<bool>& sismiche, std::size_t n, bool primoPasso);

// A beam section's load cases: one per used combination of `diag`, N kept
// or cleared by the preferences on axial force (as for the envelopes), the
// second moment only with ConsideraM12, the torsion only with `torsione`;
// then in descending order of |M1|. The moment keeps the section engine's
// sign (positive hogging), as GeneraCarichiSezioneDaInviluppo gives it.
checkdata::TListaCarichiSezione CarichiTraveCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                            const std::vector<bool>& usate, char16_t forma,
                                                            float etichetta, bool torsione,
                                                            const checkdata::TPrefCarichiTrave& p);
// A column section's load cases: one per used combination of `diag`, the
// shears and the torsion (only with `torsione`) as magnitudes.
checkdata::TListaCarichiSezione CarichiColonnaCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                              const std::vector<bool>& usate, bool torsione);
// The seismic-only shear's cases of a section: one per seismic combination
// of `diag` (flags as in CombinazioniUsatePGA), its N and its two shears.
// Empty when none is seismic.
checkdata::TListaCarichiSezione CarichiSismiciCombinazioniPGA(const checkdata::TVetSollAsta& diag,
                                                              const std::vector<bool>& sismiche, float etichetta);
// The gravity case of the assessment at a section (the permanent loads
// alone): N and M1 with their signs, the shears and the torsion as
// magnitudes, no second moment.
checkdata::TCarichiSEZIONE CaricoGravitaPGA(const checkdata::TSollAsta& g, float etichetta);

// What the gathering of an element's cases needs.
struct TOpzioniCarichiPGA {
    bool Trave = true;               // a beam span (else a column)
    char16_t Forma = u'R';
    bool Torsione = false;
    bool PrimoPasso = false;
    // The shear demand from the elastic forces with q = 1.5 (DiagSluPgaElas).
    bool Elastiche = false;
    bool Sismiche = false;           // the seismic-only shear's cases too
    bool Gravita = false;            // the gravity cases (DiagSluPgag) too
    checkdata::TPrefCarichiTrave Pref;
    // The assessment's preferences of the run (TRisorseVerifica::
    // PreferenzePGA); null: those of the working files, read here.
    const corlin::TPGA_PreferenzeCalcolo* PreferenzePGA = nullptr;
};
// Per check section (the rows of `m` in order, each row's sections in
// order) the design cases, the shear cases (the elastic forces' when asked
// for and held by every section, else empty: the design cases carry the
// shear), the seismic-only cases and the gravity case. A section without
// combinations is refused with an Italian error.
struct TCarichiPGA_CA {
    checkdata::TCARICHIELEMENTO Progetto, Taglio, Sismici, Gravita;
};
TCarichiPGA_CA CarichiSezioniPGA(const checkdata::TVetSezVerAste& m, const TOpzioniCarichiPGA& o);

// Whether the element's shear demand comes from the elastic forces with
// q = 1.5: its first model member has bars given (an existing member) and
// the preference of strengthened members (when it is strengthened: an FRP
// or strap record applied by the preferences, or a jacketing `camicia`) or
// of the others asks for it.
bool AzioniElasticheElementoPGA(const nubrel::TInputMovra& m, const corlin::TPGA_PreferenzeCalcolo& p,
                                const checkdata::TListaElem& aste, bool camicia);

// The cases of an element at a step of the assessment: fills the
// combinations of the step into its check sections `m` (laid out on the
// solver members of `el`; `fattore` the storey's action-increase factor),
// the elastic forces with q = 1.5 when the element's preferences ask for
// them (AzioniElasticheElementoPGA of its model members `aste`; `o.Elastiche`
// is set here), and gathers them. The assessment preferences are
// `o.PreferenzePGA`, or those of the working files.
TCarichiPGA_CA CarichiPassoPGA_CA(const nubrel::TInputMovra& modello, corlin::TPreparaDatiInviluppo& inv,
                                  corlin::TDatiCalcoloSEF& calc, const checkdata::TElemsAsteVerif& el,
                                  const checkdata::TListaElem& aste, bool camicia, corlin::TTipoVerifica tipo,
                                  double fattore, TOpzioniCarichiPGA o, checkdata::TVetSezVerAste& m);

// The site's elastic response curve of the limit state of check kind
// `tipo` (0 SLV, 1 SLD, 8 SLC), with the damping correction and no
// behaviour factor, sampled as the solver input samples the design ones
// (0 to 4 s every 0.01 s, cm/s²). Another kind is refused.
corlin::TSpettro CurvaElasticaStatoLimite(const nubrel::TInputMovra& m, corlin::TTipoVerifica tipo);
// The same of the vertical component (NTC 2018 (3.2.10)).
corlin::TSpettro CurvaElasticaVerticaleStatoLimite(const nubrel::TInputMovra& m, corlin::TTipoVerifica tipo);

} // namespace checks
