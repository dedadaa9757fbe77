#pragma once
// Bending resistance of a rectangular reinforced-concrete beam section with
// an FRP strip bonded to its tension face (CNR-DT 200 R1/2013 §4.2.2.3):
// plane sections, the parabola-rectangle concrete of NTC 2018 §4.1.2.1.2.1,
// elastic-perfectly-plastic bars, the FRP linear up to its design strain
// εfd = min(ηa εfk/γf, ffdd,2/Ef) (4.33), which the caller gives. The
// section fails either with the FRP at εfd (region 1, the concrete below
// εcu) or with the concrete at εcu (region 2, the FRP below εfd); ε0 is the
// strain of the tension face under the loads that act when the strip is
// bonded (4.34). MRd = 1/γRd Σ forces × lever arms (4.37), γRd 1.0 for
// bending (table 3.3).
//
// Units: cm, cm², daN, daN/cm², daN·cm; strains pure numbers. Compression
// of the concrete positive. Plain functions: no state, safe from any thread.

namespace checks {

struct TTraveFRPFlessioneIn {
    double b = 0, h = 0;           // section (cm)
    double As1 = 0, d = 0;         // tension bars and their depth from the compressed edge
    double As2 = 0, d2 = 0;        // compression bars and their depth
    double fcd = 0;                // daN/cm²
    double fyd = 0, Es = 2.0e6;    // daN/cm²
    double EpsC2 = 0.002, EpsCu = 0.0035;
    double Af = 0;                 // FRP area at the tension face (cm²)
    double Ef = 0;                 // daN/cm²
    double EpsFd = 0;              // design strain of the FRP
    double Eps0 = 0;               // strain of the tension face when the strip is bonded
    double GammaRd = 1.0;
    double N = 0;                  // axial force at mid-depth, compression positive (daN)
};
struct TTraveFRPFlessioneOut {
    bool Valido = false;
    bool RotturaFrp = false;       // region 1: the FRP governs
    double x = 0;                  // neutral axis depth (cm)
    double EpsC = 0, EpsF = 0;     // concrete at the top, FRP strain
    double SigmaF = 0;             // daN/cm²
    double MRd = 0;                // daN·cm
};
// Not valid (all 0) without a positive section, depth, fcd or fyd, or with
// a negative area; without FRP the plain section's MRd. MRd is the moment
// about mid-depth that the section carries together with N.
TTraveFRPFlessioneOut MomentoResistenteTraveFRP(const TTraveFRPFlessioneIn& in);

} // namespace checks
