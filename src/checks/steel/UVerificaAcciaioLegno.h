#pragma once
// The steel and timber member checkers of the check run (columns and beam
// spans), and the check of a masonry column under vertical load.
//
// A steel or timber element is checked as one chain of finite-element
// members: its sections carry the forces of every load condition of the
// solver, and the model's own combination tables of the storey combine
// them (ultimate, and the serviceability kinds the element asks for). The
// member check objects make the checks (section class, resistance,
// buckling, lateral-torsional buckling, deflection for steel; kmod, kh,
// kc, kcrit and deflection for timber); their input and output stay in the
// limit-state block of the element's record, so that viewers and reports can
// show them without running the check again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/vantor/Strutture.h"

namespace corlin {
class TDatiCalcoloSEF;
}

namespace checks {

class TGiornaleVerifiche;

// The check kinds handed to the set-up of a steel or timber chain: first the
// limit state; then 1 (damage-limitation strength) under the 2008 and 2018
// codes when the preferences ask it (a steel column only for use class III
// or IV); then 2, 3, 4 (characteristic, frequent, quasi-permanent) as the
// element's serviceability flags ask (a span also for its deflection flags).
struct TOpzioniTipiVerificaAsta {
    bool Colonna = false;
    bool Acciaio = false;
    uint8_t StatoLimite = 0;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t ClasseUso = 2;
    bool SldResistenza = false;
    bool Valutazione = false;   // PGA assessment: no further kinds
};
std::vector<int> TipiVerificaAsta(const TOpzioniTipiVerificaAsta& o, const checkdata::TCampataColonnaVerSle& sle);

// The seismic load conditions of the solver act both ways: a combination
// with seismic terms enters the check once for every choice of the signs of
// its equivalent static ones (G + E and G - E, and so on for each), in the
// order of the table. A response-curve condition (`modali`, entry a for
// base action a: its forces are the magnitudes of the modal combination)
// has no sign to choose: its terms are the combination's box S ± |E|, and
// each sign choice of the others enters once per corner of that box (the
// two senses S + |E| and S - |E|, then the other six of
// checkdata::AltriAngoliScatola: N, My, Mz each at either end), so that
// the least compression also meets both moments at their largest. More than
// the check's 300 combinations is an Italian error, never a silent cut.
void CombinazioniSismicheConSegni(const std::vector<checkdata::TAzioneBase>& azioni,
                                  std::vector<checkdata::TCombinazioneAsta>& comb,
                                  const std::vector<bool>& modali = {});

// The deflection of a beam span in each load condition of the solver
// (cm x 100, one per force column): the vertical displacement of the span's
// stations relative to the chord of its two ends, at the station where the
// conditions without seismic terms together deflect it most. (The
// displacement of the members' end nodes alone would only show how far the
// supports moved.)
std::array<float, checkdata::MaxColonneForze> FrecceRelativeCampata(corlin::TDatiCalcoloSEF& calc,
                                                                    const checkdata::TElemsAsteVerif& el,
                                                                    const std::vector<checkdata::TAzioneBase>& azioni);

// Titles of the member checks as the report shows them.
std::string TitoloColonnaAcciaio(int filo, const std::string& piano);
std::string TitoloColonnaLegno(int nodoTesta, const std::string& piano);
std::string TitoloCampataAcciaio(int ni, int nf, const std::string& piano);
std::string TitoloCampataLegno(int ni, int nf, const std::string& piano);

// The checkers as the registry calls them (limit states only; an element
// that cannot be checked raises an Italian error naming the cause).
bool VerificaColonnaAcciaioModello(checkdata::TColonna& c, TRisorseVerifica& r);
bool VerificaColonnaLegnoModello(checkdata::TColonna& c, TRisorseVerifica& r);
bool VerificaCampataAcciaioModello(checkdata::TCampata& c, TRisorseVerifica& r);
bool VerificaCampataLegnoModello(checkdata::TCampata& c, TRisorseVerifica& r);

void RegistraVerificatoriAcciaioLegno(TRegistroVerificatori& reg);

// Outcome code of a timber check for the log, from the ratios the check
// stored: 0 satisfied, 26 bending with axial force, 5 shear, 8 buckling of
// a column, 10 lateral-torsional buckling of a beam, 25 deflection or a
// check that could not run (no section or material).
int32_t CodiceEsitoLegno(const quarnet::TQORVA_Result_Verifiche& o, bool colonna);
// Text of a timber outcome code: two lines, "Calcolazione sospesa!" and the
// failed check; "" for an unknown code.
std::string TestoEsitoMembraturaLegno(int codice);
// The failures of the steel and timber blocks of an element, one log line
// each (the steel check's message, the timber code's text).
void VisualizzaErroriAcciaioLegno(uint8_t materiale, const checkdata::TCampata_MatAcciaioCarp& acciaio,
                                  const checkdata::TCampata_MatLegno& legno, TGiornaleVerifiche& g);

// ---------------------------------------------------------------------------
// Masonry column under vertical load: NRd = Φ fd A, Φ from the slenderness
// λ = h0 / t and the eccentricity ratio m = 6 e / t (the Italian code's
// table for masonry members, linear interpolation, no extrapolation).

// Φ of the table; an Italian error beyond the table (λ over 20, m over 2, or
// the blank cells of the slender members with large eccentricity).
double FattorePhiMuratura(double lambda, double m);

// Units: cm, daN, daN/cm².
struct TDatiPilastroMuratura {
    double B = 0, T = 0;        // sides; T the thickness in the plane of the eccentricity (the smaller)
    double H0 = 0;              // effective height
    double fk = 0;              // characteristic compressive strength
    double GammaM = 0;          // partial factor of the masonry
    double NEd = 0;             // axial load, compression positive
    double Es = 0;              // eccentricity of the loads at the ends
    double Ev = 0;              // eccentricity at mid-height from lateral loads
};
struct TEsitoPilastroMuratura {
    double Lambda = 0, Ea = 0, E1 = 0, E2 = 0, M1 = 0, M2 = 0, Phi1 = 0, Phi2 = 0;
    double fd = 0, NRd = 0, Rapporto = 0;
    bool Superata = false;
};
// The ends (e1 = |es| + ea, ea = h0 / 200) and mid-height (e2 = e1 / 2 +
// |ev|); each eccentricity at most 0.33 t. Bad data or a member beyond the
// table raises an Italian error.
TEsitoPilastroMuratura VerificaPilastroMuratura(const TDatiPilastroMuratura& d);

// A masonry column of the model under its ultimate load cases at the head
// and foot sections (N compression positive, daN; M1, M2 daN·cm). Each case
// is checked in both planes of the section, the side of that plane as the
// thickness (λ = h0 / t), each plane with its own end moment: M1 bends the
// plane of the side h (as the concrete columns take it), M2 the plane of the
// side b. A case with no load is skipped; a tension or a moment with no
// axial force raises an Italian error, as does a member beyond the table.
struct TCasoColonnaMuratura {
    double N = 0, M1 = 0, M2 = 0;
};
struct TRisultatoColonnaMuratura {
    TEsitoPilastroMuratura Peggiore; // the case and plane of the highest ratio
    double NEd = 0, Es = 0, T = 0;   // its axial force, end eccentricity and thickness
    int Casi = 0;                    // load cases checked
    bool Superata = false;
};
TRisultatoColonnaMuratura VerificaColonnaMuratura(double b, double h, double h0, double fk, double gammaM,
                                                  const std::vector<TCasoColonnaMuratura>& casi);

// The check run's masonry column: the section and masonry of its section
// type, h0 the column's height (an isolated member, ρ = 1), the load cases of
// its head and foot. Sets `Mat_Mur.Eseguita` and the outcome; an error
// leaves the column failed with its reason.
bool VerificaColonnaMuraturaModello(checkdata::TColonna& c, TRisorseVerifica& r);

} // namespace checks
