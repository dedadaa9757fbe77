#pragma once
// Existing reinforced-concrete columns that carry a strengthening, as their
// bending and chord-rotation checks take them:
// - a reinforced-concrete jacket (strengthening type of kind 15) is worked
//   out as one monolithic section, the jacket's concrete and bars included,
//   and its resisting moment and chord rotations are then cut by
//   FattoreCamiciaCA (Circolare 2019 C8.7.4.2.1);
// - an FRP wrap confines the concrete where it lies (CNR-DT 200 R1/2013
//   4.5.2: fccd and εccu of the parabola-rectangle law) and adds its term to
//   the empirical collapse rotation of a wrapped end (EN 1998-3 A.4.4.3).
// The bars a jacket lays are the ones the pushover's fibre sections take:
// one layout for both roads.
//
// Units: cm, cm², daN, daN/cm², daN·cm; bar diameters mm. Plain functions:
// no state, safe from any thread.
#include <array>
#include <vector>

#include "checks/UIncrementiRinforzoTrave.h"
#include "checks/URotazioniCorda.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace vantor2 {
struct Consolidamento_Record;
}

namespace checks {

// The bars that a strengthening type of kind 15 to 19 lays in the added
// concrete of a B × H rectangle whose added concrete has the cover `cop`
// (cm): corner bars and intermediate bars inside the jacket's stirrups, as
// its cross-section detail lays them (kind 15 also its supplementary inner
// bars at `copArmInterna` from the faces; the side bars of beams carry no
// part in the section), about the centre of the existing rectangle, each
// with its area (cm²) of the jacket's own steel. Empty for any other kind;
// more than 101 bars is a range error.
std::vector<TBarraRinforzoTrave> BarreSezioneConsolidata(const vantor2::Consolidamento_Record& r, double B, double H,
                                                         double cop, double copArmInterna);

// A column jacketed in reinforced concrete as one section: the jacket of
// `ab` each side along the width and `aa` each side along the depth round
// the existing B × H rectangle; the existing section `esistente` (about the
// rectangle's centre) keeps its bars, the jacket's bars (cm², of the
// jacket's steel) enter with the diameter √(4 r A/π) that carries their
// force in the existing bars' steel (r = fy of the jacket's bars over the
// existing bars'). One concrete for the whole: the existing and the added
// concrete weighted by their areas. Not valid without a positive thickness
// or with a negative one.
struct TPilastroIncamiciatoCA {
    bool Valido = false;
    double B = 0, H = 0;          // the jacketed outline (cm)
    quarnet::TSezioneNew Sezione; // about the existing centre
    double fc = 0;                // area-weighted concrete strength
};
TPilastroIncamiciatoCA SezionePilastroIncamiciato(const quarnet::TSezioneNew& esistente, double B, double H,
                                                  double ab, double aa, const std::vector<TBarraRinforzoTrave>& barre,
                                                  double rapportoAcciaio, double fcEsistente, double fcCamicia);

// The concrete law of a confined section (an FRP wrap, a steel jacket):
// fccd (daN/cm²) and εccu (‰) in place of fcd and εcu where they are
// larger, the class's parabola kept.
quarnet::TMaterialiSLU MaterialiConfinati(const quarnet::TMaterialiSLU& base, double fccd, double eccuPerMille);

// The jacket's cut of a chord-rotation walk: every checked entry's capacity
// and θy times `k`, its ratio again over the demand (capped at 10000, as
// the column walks cap it), the outcome from the new ratios.
void RiduciCapacitaCorda(TVerCapCorda& r, double k);

// Collapse chord rotation of a column whose ends may be wrapped in FRP. An
// end without a wrap walks as the plain column (VerificaRotazioneUltima
// Pilastro). A wrapped end takes, for every combination and bending plane,
// the empirical θu (C8.7.2.1 of the Circolare 2019, EN 1998-3 (A.1)) with
// the wrap's term αf ρf ff,e/fc in the exponent of 25 (EN 1998-3 A.4.4.3),
// ÷ γel 1.5, × 0.85 without seismic detailing (`Opzioni.R2` clear), × 0.75
// for the life-safety state (`Opzioni.R1`); against |δ/Lv|. The stirrups:
// `Bracci` legs of `Opzioni.DiamStaffa` mm every `Opzioni.Passo` cm across
// each plane, of strength `fyw` (daN/cm²), the core between their axes
// `Copriferro` inside the faces.
struct TFasciaturaEstremoCA {
    bool Presente = false;
    TFasciaturaRotazione Fascia; // b, h of the first plane; Larghezza/Passo of bands
};
struct TPilastroFasciatoCA {
    TMembroCorda Membro;
    std::array<TFasciaturaEstremoCA, 2> Estremi;
    double fyw = 0;
    double Copriferro = 3;
    std::array<int, 2> Bracci{2, 2}; // legs across the first and the second plane
};
TVerCapCorda VerificaRotazioneUltimaPilastroFasciato(const TPilastroFasciatoCA& p);

// Σ bi² of the bars round a section's perimeter (cm²): the squared distances
// between consecutive bars taken by their angle about the centre.
double SommaQuadratiInterassi(const quarnet::TvetFerri& barre);

} // namespace checks
