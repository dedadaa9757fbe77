#pragma once
// First yield of a reinforced-concrete section in uniaxial bending with
// axial force: the strain plane, in equilibrium with the given N, at which
// the most tensioned bar first reaches εyd = fy/Es or, where the concrete
// comes first, the compressed edge reaches its limit strain. One routine
// for every first-yield moment of the program: the yield curvature of an
// existing member (EN 1998-3 A.3.2.4, Circolare 2019 C8.7.2.3.2: the edge
// allowed to 3.5 ‰), the foundations and walls kept in the elastic range
// (NTC 2018 §7.2.5, §7.4.1, §4.1.2.3.4.2: the edge at εc2). Concrete by the
// law of the materials (parabola-rectangle, no tension), steel elastic then
// hardening to k·fy at εud. Any polygon outline with cavities and any bar
// layout.
//
// Units: cm, daN, daN·cm, daN/cm²; strains pure numbers in, per mille out
// in the results of the checks; N positive in compression. A positive
// moment compresses the fibres of negative y, as in the package's bending
// check.
#include "platform/quarnet/Ucalcoloslu2.h"

namespace quarnet {

// State of one strain plane of a turned working section: resultants (M
// about the unrotated X axis, M2 about Y), the curvature (1/cm), the strain
// of the compressed edge and of the most tensioned bar (pure numbers,
// compression positive).
struct TStatoPianoSezione {
    int Esito = EsitoSezioneOk;
    double N = 0, M = 0, M2 = 0;
    double Curvatura = 0;
    double EpsBordo = 0, EpsFerro = 0;
    // True when the axial force lies within the planes of the family (the
    // plane carries NEd); false when NEd lies beyond them (the nearest
    // bounding plane is returned).
    bool PortaN = true;
    // True when the plane has the lowest bar at −εyd (the steel yields
    // first); false when the edge is at its limit with the steel elastic.
    bool BarraSnervata = true;
};

// Resultants of the plane eps = epsTop − curvatura·(yTop − y) of a turned
// working section (concrete by the law of m, bars elastic-plastic).
void RisultantiPianoSezione(const TSezioneLavoro& L, double epsTop, double curvatura, const TMaterialiSLU& m,
                            TStatoPianoSezione& s);

// The first-yield plane of a turned working section that carries NEd: the
// lowest bar at −fyd/Es with the compressed edge within epsBordoMax, or the
// edge at epsBordoMax with the lowest bar still elastic. The planes run
// from all the bars yielded in tension to the uniform epsBordoMax; beyond
// them PortaN is false and the bounding plane is returned.
void PianoPrimoSnervamento(const TSezioneLavoro& L, double NEd, double epsBordoMax, const TMaterialiSLU& m,
                           TStatoPianoSezione& s);

// First-yield plane of `sez` under NEd bending as MEd (only its sign is
// read; 0 is taken as negative, as the bending check does), the compressed
// edge limited to epsBordoMax. Result: Campo 1 the whole section in tension
// (x < 0 above the compressed edge), 2 the bar yields with the neutral axis
// inside, 4 and 5 the edge at its limit with the steel still elastic and the
// neutral axis above or below the lowest bar, 6 the whole section in
// compression; x the neutral-axis depth from the compressed edge, d the
// depth of the lowest bar, EpsC the edge strain and EpsS the lowest bar's
// strain (‰, tension positive), NRd the axial force of the plane and MRd
// its moment about the centroid (the yield moment My). Esito: the outcome
// codes of the section engine; EsitoSezioneEquilibrioNonTrovato when NEd
// lies outside the axial forces the planes reach or the section has no
// bars, Campo then 0.
void VS_FCR_PrimoSnervamento(double NEd, double MEd, double epsBordoMax, const TMaterialiSLU& m,
                             const TSezioneNew& sez, TRisultatoFlessione& r);

// The same with the materials one by one and the edge at eps_c2: the yield
// curvature of the chord rotation of existing members.
void VS_FCR_Fiy(double NEd, double MEd, double eps_c2, double eps_cu, double Es, double eps_su, double fc,
                double fy, double k, const TSezioneNew& sez, TRisultatoFlessione& r);

// First-yield moment (magnitude) of a b × h rectangle with two layers of
// bars: As at the depth d from the compressed edge, As2 at the depth d2,
// under NEd, the edge limited to epsBordoMax. 0 when As is not positive or
// no plane carries NEd.
double MomentoPrimoSnervamentoRettangolo(double b, double h, double As, double d, double As2, double d2,
                                         double NEd, double epsBordoMax, const TMaterialiSLU& m);

// Ultimate moment (magnitude) of the same rectangle under NEd: the
// package's ultimate strain plane (the edge at eps_cu or the lowest bar at
// eps_ud, NTC 2018 §4.1.2.3.4.2), x its neutral-axis depth from the
// compressed edge when asked. 0 when As is not positive or no plane
// carries NEd.
double MomentoUltimoRettangolo(double b, double h, double As, double d, double As2, double d2, double NEd,
                               const TMaterialiSLU& m, double* x = nullptr);

} // namespace quarnet
