#pragma once
// Ductile or brittle: the sorting of the beam spans and columns of an
// existing building before their assessment (NTC 2018 C8.7.2.2, Circolare
// 2019 C8.7.2.3). A member is brittle when its shear resistance is below
// the shear that it carries when both ends reach their flexural yield
// moment (and, with the requirements' criterion, when its section or bars
// or axial force exclude it); a ductile member is then judged on its chord
// rotation, a brittle one on its strength.
//
// Units: daN, cm, daN/cm², daN·cm; bar and stirrup diameters mm. Axial
// force positive in compression. Plain functions: no state.
#include <cstdint>
#include <vector>

#include "checks/existing/UElementiDuttiliFragili.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

// Bars of a rectangle B × H given in the member's section axes (x from 0
// to B, y from 0 to H): the same bars about the rectangle's centre.
quarnet::TSezioneNew SezioneRettangolareCentrata(double B, double H, const TBarreDuttilita& barre);
// Bars of a circle of diameter D given in its bounding square's axes (0 to
// D both ways): the same bars about the centre, the outline a 72-sided
// polygon on the circle.
quarnet::TSezioneNew SezioneCircolareCentrata(double D, const TBarreDuttilita& barre);
// The circle of diameter D about its centre as the section engine takes it:
// the equal-area regular polygon of the most sides it accepts
// (MaxVerticiPoligono; the engine refuses more).
vantor::TVetPointS PoligonoCerchioEquivalente(double D);

// Flexural yield moment (daN·cm, magnitude) of a section bent in its first
// plane (depth h along y, width b): the tension steel at depth d at fy/Es,
// parabolic concrete, in equilibrium with N. `positivo`: the compressed edge
// at +h/2 (bottom bars in tension), else at −h/2; the edge may reach 3.5 ‰
// (where it reaches it first, the plane with the bar still elastic).
// `convergenza` is false when no such plane carries N. `circolare`: the
// concrete is the circle of diameter h, taken on its equal-area polygon.
double MomentoSnervamentoSezione(const quarnet::TSezioneNew& sez, double b, double h, double fc, double fy,
                                 double Es, double N, bool positivo, bool& convergenza, bool circolare = false);

// Shear resistance with stirrups at 90° (NTC 2018 (4.1.27)-(4.1.29)):
// VRsd = 0.9 d Asw/s fyw cot θ, VRcd = 0.9 d bw αc 0.5 fc cot θ/(1 + cot² θ),
// cot θ where the two meet, within [cotMin, cotMax]; αc from σcp = N/Ac
// (1 without compression). Asw all the legs' area (cm²), s spacing (cm).
struct TTaglioResistentePGA {
    double VR = 0, VRsd = 0, VRcd = 0, CotTeta = 1, AlfaC = 1;
};
TTaglioResistentePGA TaglioResistenteMembroPGA(double d, double bw, double Ac, double Asw, double s, double fc,
                                               double fyw, double N, double cotMin = 1.0, double cotMax = 2.5);

// The member as the sorting reads it.
struct TMembroIdentificaPGA {
    bool Colonna = false;
    char Forma = 'R';           // the section type's letter ('C' a circle)
    double B = 0, H = 0;        // width (x) and depth (y) of the section; a circle: B = H = D
    TBarreDuttilita Barre;      // in the section's own axes (0..B, 0..H)
    TBarreDuttilita BarreFin;   // the far end's, when they differ (empty: the same)
    double Copriferro = 0;      // cm, to the stirrups
    double DiamStaffe = 0;      // mm
    double PassoStaffe = 0;     // cm
    int BracciY = 2, BracciX = 2; // legs across the first and the second plane's shear
    double L = 0;               // clear length (cm)
    double N = 0;               // largest compression (columns; beams 0)
    double fc = 0, fy = 0, fyw = 0, Es = 2.1e6;
};

// The centred section of the member: a circle for the shape 'C' (its
// diameter B), else the rectangle B × H.
quarnet::TSezioneNew SezioneCentrataMembroPGA(const TMembroIdentificaPGA& m, const TBarreDuttilita& barre);

// Sorting criterion (the assessment preferences): the requirements of
// C8.7.2.2 (shape, symmetric bars, shear before flexure, N/(Ac fc) ≤ 0.4),
// capacity against demand (shear before flexure only), or every member
// brittle.
enum class TCriterioIdentificaPGA : uint8_t { Requisiti = 0, Resistenze = 1, TuttiFragili = 2 };

// A circle (shape 'C') is worked on its own concrete: the yield moment and
// curvatures on the circle's width, the shear on the circle's web (d =
// D/2 + 2 rs/π, bw = 0.9 D, a hoop's two legs counting π/2 bars, rs the
// bars' radius), Ac = π D²/4 in the axial ratio.
//
// One bending plane: the yield moments of the two senses at the start and
// at the far end, the shear they give (the larger of the two double-bending
// pairs over L), the shear resistance (the smaller of the two ends).
struct TPianoIdentificaPGA {
    double MyPos = 0, MyNeg = 0, MyPosFin = 0, MyNegFin = 0, Vd = 0;
    TTaglioResistentePGA Taglio;
};
struct TEsitoIdentificaPGA {
    bool Duttile = false;
    uint8_t Codice = EsclusioneNessuna;
    TPianoIdentificaPGA Piano1, Piano2; // plane 2 only for columns
    bool Convergenza = true;
};
TEsitoIdentificaPGA IdentificaMembroPGA(const TMembroIdentificaPGA& m, TCriterioIdentificaPGA criterio);

// The behaviour factor a ductile member's ductility supplies: at each end
// of each plane the curvature at yield a = φy and at collapse b = φu (the
// concrete at 3.5 ‰, else the steel at 4 % or 1 %; none: no ductility) and
// the plastic hinge l = Lpl with Lv = L/2; the start end bent one way, the
// far end the other (double bending); then the equal-energy factor of the
// smaller end, × 0.8 unless `senzaRiduzione`, within [qMin, qMax].
struct TFattoreStrutturaPGA {
    double q = 0;
    TDirezioneDuttilita Piano1, Piano2; // a = φy, b = φu, l = Lpl per end
};
TFattoreStrutturaPGA FattoreStrutturaMembroPGA(const TMembroIdentificaPGA& m, bool senzaRiduzione, double qMin,
                                               double qMax);

} // namespace checks
