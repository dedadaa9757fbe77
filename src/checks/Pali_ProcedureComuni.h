#pragma once
// Piles: vertical stresses along a pile, the Winkler solution of a pile under
// its head actions and the ultimate lateral load (Broms: short, intermediate
// and long piles).
//
// Units: lengths cm, forces daN, moments daN·cm, stresses daN/cm², unit
// weights daN/cm³ (the layer table of piles), Kh daN/cm³.
#include "checks/ModComuni_GEO_01.h"

namespace checks {

using Tvett = vantor::TArrayChk<float, 1, 200>;  // values along a pile

// Stresses at depth z (b: limit depth of the pile, zw: water depth):
// total σv, effective σ'v and pore pressure u.
void TensioniVerticaliAProfondita(int n, const TMatStratigrafia& t, bool falda, double z, double b, double zw,
                                  double& sv, double& svEff, double& u);

// Critical length Lc = D·(Ecls/((1 + 0.75ν)·Gt))^(2/7) (L when L ≤ Lc);
// `flessibile` when the unreplaced Lc ≤ L.
double LunghezzaCriticaPalo(double Gt, double nu, double Ecls, double D, double L, bool& flessibile);

// Semi-infinite elastic beam on Winkler soil under H and M0 at the head;
// `testaBloccata`: head restrained against rotation.
void SollecitazioniPaloWinkler(bool testaBloccata, int ns, Tvett& sezioni, double Ecls, double D, double L, double N0,
                               double H, double M0, double Kh, Tvett& N, Tvett& M, Tvett& T, Tvett& rotazione,
                               Tvett& spostamento, double& lambda);

// Broms' ultimate lateral load with the head at ground level, the smallest of
// the short, intermediate (restrained head only) and long mechanisms. `p` is
// the cohesionless reaction gradient 3·Kp·γ·D (daN/cm²), `My` the yield
// moment of the pile section (daN·cm); My ≤ 0 leaves no capacity.
double BromsIncoerente(double p, double L, double My, bool testaBloccata);
double BromsCoesivo(double cu, double D, double L, double My, bool testaBloccata);

struct TRisCaricoTrasversale {
    double TagliomaxH = 0, Hult = 0, CoeffSicHult = 0, SisQTRPalo = 0;
};
// `tipoPalo` 0 bored, 1 driven; n1, n2 the counts of the two action sets;
// `My` the yield moment of the pile section, daN·cm, which the caller gets
// from the section engine for the pile's reinforced section (there is no
// default: a pile is short only when its section is strong enough).
void CalcolaCaricoLimiteTrasversalePalo(int normativa, int tipoPalo, int n1, int n2, const Tvett& Hx1,
                                        const Tvett& Hy1, const Tvett& Hx2, const Tvett& Hy2, double Gt, double nu,
                                        bool testaBloccata, double S, double ag, double D, double L, double Ecls,
                                        double My, int numStrati, const TMatStratigrafia& t, TRisCaricoTrasversale& ris);

} // namespace checks
