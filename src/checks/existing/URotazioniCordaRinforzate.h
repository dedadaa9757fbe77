#pragma once
// Chord rotation of an end of an existing member strengthened with FRP
// strips (CNR-DT 200 R1/2013, Circolare 2019 C8.7.2.3): the curvatures at
// yield and at collapse come from the strain-field analysis that knows the
// strips (UCampiDeformazione), the rotations from the formulas of the plain
// members (URotazioniCorda): θy of C8.7.2.7a, θu of the plastic hinge with
// γel 1.5. A jacketed or widened member needs none of this: its enlarged
// section and bars go to the plain routines.
//
// Units: daN, cm, daN/cm², daN·cm; strains of the strain-field results in
// per mille; axial force positive in compression; a positive moment
// compresses the fibres of negative y (the strain-field convention).
#include <array>

#include "checks/existing/UIncrementiRinforzoTrave.h"
#include "checks/existing/URotazioniCorda.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checkdata {
struct TRinforzoAsta;
struct TMaterialeFRP;
struct TCalcestruzzoFRP;
} // namespace checkdata

namespace checks {

// The strips of one end: points with their area (cm²), the moment in the
// section when they were applied (0: none) and their design strength and
// strain.
struct TRinforzoEstremoCorda {
    quarnet::TListaPuntiFrp Frp;
    double M0 = 0;
    double ffd = 0, EpsFd = 0; // daN/cm², pure number
};
// The strips turned about the origin by `angolo` (rad), as the section's
// bars are turned for the second bending plane.
quarnet::TListaPuntiFrp RuotaRinforzo(const quarnet::TListaPuntiFrp& f, double angolo);

// Curvature from a strain-field result: region 1 (all in tension) from the
// outer tension layer (depth d1, strain ε1 ‰) when it is stretched, else
// from the other (d2, ε2 ‰); regions 2 to 6 from the concrete edge (εc ‰)
// over the neutral-axis depth x; any other region 0.
double CurvaturaDaDeformazioniRinforzo(int regione, double x, double d2, double d1, double epsC, double eps2,
                                       double eps1);

struct TMaterialiCordaRinforzo {
    double fc = 0, Ec = 0, EpsC2 = 0.002, EpsCu = 0.0035; // daN/cm², pure numbers
    double fy = 0, Es = 2.1e6, EpsSu = 0.0675, k = 1.0;
};
// Curvature at the first yield of the bars and at collapse of the
// strengthened section under N, M; `esito` the strain-field outcome (0 fine,
// the curvature 0 otherwise); `momento` the section moment.
double CurvaturaSnervamentoSezioneRinforzata(const quarnet::TSezioneNew& sez, const TRinforzoEstremoCorda& r,
                                             const TMaterialiCordaRinforzo& m, double N, double M, double& momento,
                                             int& esito);
double CurvaturaUltimaSezioneRinforzata(const quarnet::TSezioneNew& sez, const TRinforzoEstremoCorda& r,
                                        const TMaterialiCordaRinforzo& m, double N, double M, int& esito);

// Damage limitation at a strengthened end: θy (the beam-or-column formula,
// `alternativa` with the depth D) against |δ/Lv|; a demand not above 1e-14
// holds at the ratio 10000 with its θy. Lv not above 1 cm: θy 1e-6 and no
// ratio.
TEsitoRotazioneCorda VerificaRotazioneSnervamentoSezioneRinforzata(const quarnet::TSezioneNew& sez,
                                                                   const TRinforzoEstremoCorda& r,
                                                                   const TMaterialiCordaRinforzo& m, double h,
                                                                   double D, bool alternativa,
                                                                   const TDomandaCorda& dom);
// Collapse at a strengthened end: θu = [θy + (φu − φy) Lpl (1 − 0.5
// min(Lpl/Lv, 2))]/1.5, × 0.85 without seismic detailing (`R2` clear),
// × 0.75 when `R5` is clear; against |δ/Lv|.
TEsitoRotazioneCorda VerificaRotazioneUltimaSezioneRinforzata(const quarnet::TSezioneNew& sez,
                                                              const TRinforzoEstremoCorda& r,
                                                              const TMaterialiCordaRinforzo& m, double h, double D,
                                                              bool alternativa, bool R2, bool R5,
                                                              const TDomandaCorda& dom);

// The strips of a beam end from the model's FRP record of the member
// (sheets of kind 3 and strips of kind 4, checkdata::CalcolaSezioneRinforzata
// Trave): at position P (per cent of the span: 0 its start, 100 its end)
// each face's strips become a point at the face's middle (x 0, y ±h/2 about
// the centre of the b × h rectangle) of their area (cm²), their design
// strength and strain the debonding ones of that position (CNR-DT 200
// R1/2013 4.1.3, checkdata::CalcolaDelaminazioneFRPTrave; `luce` the span,
// cm), applied with no moment in place (M0 0). False when no strip lies
// at P or the strips cannot anchor there (no debonding strength).
bool RinforzoEstremoTraveFrp(const checkdata::TRinforzoAsta& r, double P, double b, double h, double luce,
                             const checkdata::TMaterialeFRP& frp, const checkdata::TCalcestruzzoFRP& cls,
                             TRinforzoEstremoCorda& out);

// A beam strengthened in reinforced concrete (a bottom reinforcement, a
// widening, a jacket or a rib under a flat beam: kinds 16 to 19) as one
// monolithic rectangle for its chord rotations (Circolare 2019
// C8.7.4.2.1; the caller then cuts θy and the yield moment by
// FattoreCamiciaCA and keeps θu): the new outline of the B × H rectangle
// (CalcolaIncrementiRinforzoTrave), the existing bars of each end that stay
// inside it, the strengthening's bars (`barre`, about the centre of the
// existing rectangle, areas of its own steel) where the kind takes them,
// with the diameter √(4 r A/π) that carries their force in the existing
// steel (r = `rapportoAcciaio`, the strengthening steel's strength over
// the existing one's); the existing and the added concrete weighted by
// their areas. Bars in and out in the rectangle's own axes (x from 0 to
// B, y from 0 to H); `fin` empty: the far end has the start's bars. Not
// valid for another kind, a section without size, a ratio not positive, or
// an outline that keeps no bar.
struct TTraveConsolidataCorda {
    bool Valido = false;
    double B = 0, H = 0;            // the strengthened rectangle (cm)
    TBarreDuttilita Barre, BarreFin; // in its own axes; BarreFin empty: as Barre
    double fc = 0;                   // area-weighted concrete strength
};
TTraveConsolidataCorda SezioneTraveConsolidataCorda(const TRinforzoTrave& r,
                                                    const std::vector<TBarraRinforzoTrave>& barre, double B,
                                                    double H, const TBarreDuttilita& ini,
                                                    const TBarreDuttilita& fin, double rapportoAcciaio,
                                                    double fcEsistente, double fcRinforzo);

// ---------------------------------------------------------------------------
// Member walks of strengthened beams and columns: the walks of the plain
// members (both ends, every combination, the worst kept per end and plane),
// an end with strips checked by the routines above with its own strips,
// moment and materials; an end without them by the plain routines. A
// jacketed or widened member has its enlarged section and bars in `Membro`.

struct TEstremoCordaRinforzato {
    bool Rinforzato = false;           // the end carries strips
    TRinforzoEstremoCorda Rinforzo;    // in the section's axes (plane 1)
    TMaterialiCordaRinforzo Materiali; // the end's own concrete and steel
};
struct TMembroCordaRinforzato {
    TMembroCorda Membro; // sections, combinations, plain materials, factors
    std::array<TEstremoCordaRinforzato, 2> Estremi;
    bool R5 = true;      // clear: θu × 0.75 at a strengthened end
};
// Beams: one plane; a strengthened end with D = 0 and no alternative
// formula. The yield ratios are capped at 10000, the collapse ones not.
TVerCapCorda VerificaRotazioneSnervamentoTraveRinforzata(const TMembroCordaRinforzato& m);
TVerCapCorda VerificaRotazioneUltimaTraveRinforzata(const TMembroCordaRinforzato& m);
// Columns: the second plane on the section and the strips turned a quarter
// turn (b and h exchanged), the options' alternative formula, D = b; every
// ratio capped at 10000.
TVerCapCorda VerificaRotazioneSnervamentoPilastroRinforzato(const TMembroCordaRinforzato& m);
TVerCapCorda VerificaRotazioneUltimaPilastroRinforzato(const TMembroCordaRinforzato& m);

} // namespace checks
