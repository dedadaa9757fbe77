#pragma once
// Shear of reinforced-concrete wall sections and the geometry of their
// critical zones: the strut-crushing, concrete and reinforcement formulas
// (EN 1992-1-1 6.2, NTC 2018 4.1.2.3.5), the wall checks under the national
// rules (NTC 2018 7.4.4.5) and under Eurocode 8 (EN 1998-1 5.5.3.4), the
// critical height and the length of the confined ends.
//
// Units: cm, cm², daN, daN·cm, daN/cm². Axial forces are positive in
// compression. The routines are pure functions of their arguments.
#include <cstdint>
#include <vector>

namespace checks {

// Codes of the wall shear checks (indexes of the concrete check messages).
inline constexpr uint8_t CodTaglioAnimaSchiacciata = 196; // web crushing
inline constexpr uint8_t CodTaglioNegativo = 94;          // a resistance below the design shear
inline constexpr uint8_t CodTaglioBarreInclinate = 100;   // inclined bars short of their share
inline constexpr uint8_t CodTaglioArmatura = 55;          // diagonal tension of the bars, sliding

// nu(fck) = 0.6 (1 - fck[MPa]/250).
double NuCls(double fck);
// nu1 of EN 1992-1-1 6.2.3(3) for links at fyd: the recommended nu(fck).
double CoefficienteNu1(double fck);

// Strut inclination in [cotMin, cotMax] and the crushing resistance
// u / (x + 1/x), u = p1 p2 p3 p4 nu (nu = nuDato with `flag`, else
// NuCls(fck)): cotMax when it already resists |VEd|, cotMin when even that
// does not, otherwise the largest inclination found by bisection whose
// resistance still reaches |VEd|.
void CotTetaBielleVariabili(bool flag, double fck, double p1, double p2, double p3, double p4, double nuDato,
                            double VEd, double cotMax, double cotMin, double& cotTeta, double& VRdMax);
// Concrete alone, EN 1992-1-1 6.2.2(1); NEd positive in compression.
double TaglioResistenteCls(bool flag, double NEd, double fcd, double fck, double d, double h, double bw, double Asl,
                           double k1, double vminDato, double CRdc);
// cot(theta) (Asw/s) fywd z', z' = 0.8 z with `flag`.
double TaglioResistenteArmaturaRidotta(bool flag, double cotTeta, double z, double fywd, double s, double Asw);
double AreaArmaturaTaglioRidotta(bool flag, double cotTeta, double z, double fywd, double s, double VEd);
// p4 p3 p2 nu p1 / (cot + 1/cot).
double TaglioResistenteBielle(bool flag, double cotTeta, double p1, double fck, double p2, double p3, double nuDato,
                              double p4);
// Concrete alone with the partial factor gammaC (NTC 2018 (4.1.23)), no lower bound.
double TaglioResistenteClsGammaC(double NEd, double Asl, double gammaC, double fcd, double fck, double h, double bw,
                                 double d);
// (Asw/s) c b a.
double TaglioResistenteArmatura(double a, double b, double c, double s, double Asw);
double AreaArmaturaTaglio(double a, double b, double c, double s, double VEd);
// Crushing of the web with axial compression (NTC 2018 4.1.2.3.5.2 and
// 7.4.4.5.2.1): alpha_c from sigma_cp (0 from sigma_cp = fcd up: no
// resistance), f'cd = 0.5 fcd; in a seismic zone
// for classes other than 'B' at cot = 1 (0.4 of it in the critical zone),
// otherwise the strut inclination by the rule of CotTetaBielleVariabili.
void TaglioBielleCompressione(char classe, bool zonaCritica, bool zonaSismica, double cotMax, double cotMin,
                              double VEd, double NEd, double fcd, double d, double h, double bw, double& VRdMax,
                              double& cotTeta);

// Sliding-shear terms (EN 1998-1 5.5.3.4.4, NTC 2018 §7.4.4.5). The
// friction term's z is the internal lever arm: both roads pass 0.9 d.
double ResistenzaSpinottamento(double fyd, double fcd, double Asj);
double ResistenzaBarreInclinate(double Asi, double angoloGradi, double fyd);
double ResistenzaAttrito(double Asj, double fydV, double N, double xi, double M, double z, double fck, double fcd,
                         double lw, double bw, double muF);
// The sliding resistance V_sl = V_dd + V_id + V_fd.
double SommaResistenzeScorrimento(double Vdd, double Vid, double Vfd);

// The pier and its design quantities.
struct TDatiTaglioParete {
    char Classe = 'B';          // 'A', 'B' (national rules), 'L', 'M', 'H' (Eurocode 8)
    double V = 0, Eps = 1;      // shear before amplification, amplification factor
    double M = 0, N = 0;        // moment, axial force (compression positive)
    double lw = 0, bw = 0, d = 0;
    double fck = 0, fcd = 0, fydV = 0, fydH = 0;
    double Ash = 0, sh = 0;     // horizontal bars of both faces over their spacing
    double AsV = 0;             // vertical bars crossing the sliding plane
    double AslTesa = 0;         // bars in tension of the bending check
    double AsInclinate = 0, AngoloInclinate = 45;
    double Xi = 0;              // relative neutral-axis depth of the bending check
    double CotMin = 1, CotMax = 1;
    bool ZonaCritica = false, ZonaSismica = true, Duttile = false, SezioneBase = true;
    bool EsenteScorrimento = false, InclinatePresenti = false, VerificaInclinate = false;
};
struct TRisultatoTaglioParete {
    uint8_t CodiceGenerale = 0, CodiceAnima = 0, CodiceAcciaio = 0, CodiceScorrimento = 0;
    bool RotturaAcciaio = false;
    double CotTeta = 0, VRdMax = 0, VRdc = 0, VRds = 0, VRd = 0, VEd = 0;
    double Vdd = 0, Vid = 0, Vfd = 0;
    double CoeffSic = 0, RapportoInclinate = 0; // the largest single when not computed
    // Passed: no code set.
    bool Verificata() const
    {
        return CodiceGenerale == 0 && CodiceAnima == 0 && CodiceAcciaio == 0 && CodiceScorrimento == 0;
    }
};
// Italian text of a shear code ("" for 0).
const char* TestoCodiceTaglioParete(uint8_t codice);

void VerificaTaglioPareteNtc(const TDatiTaglioParete& d, TRisultatoTaglioParete& r);
void VerificaTaglioPareteSemplice(const TDatiTaglioParete& d, TRisultatoTaglioParete& r);
void VerificaTaglioPareteDuttile(const TDatiTaglioParete& d, TRisultatoTaglioParete& r);
void VerificaTaglioPareteEc8(const TDatiTaglioParete& d, TRisultatoTaglioParete& r);

// Critical height (EN 1998-1 5.4.3.4.2(1), NTC 2018 7.4.6.1.4): hcr =
// max(hw/6, lw), at most 2 lw and the first storey's height (twice it above
// six storeys). `altezze`: the storey heights from the base.
double AltezzaCriticaParete(const std::vector<double>& altezze, double lw);
// Length of each confined end: NTC 2018 7.4.6.2.4 max(0.20 lw, 1.5 bw);
// EN 1998-1 5.4.3.4.2(6) max(xu (1 - epscu2/epscu2c), 0.15 lw, 1.5 bw).
double LunghezzaConfinataNtc(double lw, double bw);
double LunghezzaConfinataEc8(double xu, double epscu2, double epscu2c, double lw, double bw);

} // namespace checks
