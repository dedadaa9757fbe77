#pragma once
// Micropiles: a small borehole filled with grout injected round a steel tube
// (the casing). Their axial capacity in the soil by Bustamante and Doix
// (1985), the tube's resistance in compression and in tension, at its
// threaded joint, in bending with the axial force and in shear, with the
// tube grown in 0.5 mm steps until it passes, and the buckling of the tube
// through soft soil.
//
// Units: lengths cm, tube diameter and thicknesses mm, forces daN, moments
// daN·cm, stresses daN/cm², subgrade modulus daN/cm³.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace checks {

// ---------------------------------------------------------------- soil capacity

// Soils of the Bustamante-Doix table of the expansion coefficient.
enum class TTerrenoMicropalo : uint8_t {
    Ghiaia = 0,
    GhiaiaSabbiosa,
    SabbiaGhiaiosa,
    SabbiaGrossa,
    SabbiaMedia,
    SabbiaFine,
    SabbiaLimosa,
    Limo,
    Argilla,
    Marna,
    CalcareMarnoso,
    CalcareFratturato,
    RocciaAlterata,
    Numero
};

// Injection: IGU (one global injection at low pressure) or IRS (repeated,
// selective injections through valves).
enum class TIniezioneMicropalo : uint8_t { Globale = 0, Ripetuta = 1 };

// The expansion coefficient α = Ds/Dd of the bonded shaft. Bustamante and
// Doix give a range for each soil; the lower end is taken, which is the
// safe side for the capacity.
double CoefficienteEspansioneMicropalo(TTerrenoMicropalo terreno, TIniezioneMicropalo iniezione);
std::string NomeTerrenoMicropalo(TTerrenoMicropalo terreno);

// One layer of the soil the micropile crosses: its thickness, its kind and
// the limit grout-soil bond qs that the designer reads off the
// Bustamante-Doix charts (from the pressuremeter limit or the SPT blows).
struct TStratoMicropalo {
    double spessore = 0;     // cm
    TTerrenoMicropalo terreno = TTerrenoMicropalo::SabbiaMedia;
    double qs = 0;           // daN/cm²
};

struct TDatiCapacitaMicropalo {
    double Dd = 0;           // borehole diameter, cm
    double L = 0;            // bonded length from the head, cm
    double testa = 0;        // depth of the head below the top of the layers, cm
    TIniezioneMicropalo iniezione = TIniezioneMicropalo::Ripetuta;
    std::vector<TStratoMicropalo> strati;  // from the top down
    // The base takes a share of the shaft (Bustamante-Doix: 15 %).
    double quotaBase = 0.15;
    // Characteristic values from the calculated one (NTC 2018 §6.4.3.1.1:
    // ξ3 = ξ4 = 1.70 with one soil profile) and the resistance factors of
    // bored piles (tab. 6.4.II, R3): base, shaft, shaft in tension.
    double xi = 1.70;
    double gammaBase = 1.35, gammaLaterale = 1.15, gammaTrazione = 1.25;
};

struct TCapacitaMicropalo {
    bool eseguita = false;
    double Qs = 0, Qb = 0, Qlim = 0;   // calculated, daN
    double Rcd = 0, Rtd = 0;           // design resistance in compression and in tension, daN
    struct TQuota {
        double spessore = 0, alfa = 0, Ds = 0, qs = 0, Qs = 0;
    };
    std::vector<TQuota> quote;         // the layers crossed, from the head
    uint8_t codice = 0;                // 47 bad layers
    std::string messaggio;
};

// Qs = Σ π·α·Dd·Li·qs over the layers between the head and the tip, Qb a
// share of Qs, Rcd = Qb/(ξ·γb) + Qs/(ξ·γs), Rtd = Qs/(ξ·γst).
TCapacitaMicropalo CapacitaMicropalo(const TDatiCapacitaMicropalo& d);

// ---------------------------------------------------------------- the tube

struct TTuboMicropalo {
    double De = 0;           // tube outer diameter, mm
    double t = 0;            // wall thickness, mm
    double tMax = 0;         // largest wall the design may reach, mm (0: no limit)
    bool oltreMassimo = false; // keep growing beyond tMax (the outcome then says so)
    double filetto = 0;      // thread depth of the joint, mm (0: joint as strong as the tube)
    double fyk = 0, ftk = 0; // daN/cm²
    double Es = 2100000;     // daN/cm²
    double gammaM0 = 1.05, gammaM1 = 1.05, gammaM2 = 1.25;
    // The grout inside the tube (compression only).
    double fck = 0, gammaC = 1.5;
};

// Area and second moment of the tube (cm², cm⁴), and of the net section at
// the root of the joint's thread.
double AreaTuboMicropalo(double De, double t);
double InerziaTuboMicropalo(double De, double t);
double AreaNettaGiuntoMicropalo(const TTuboMicropalo& tubo);

// Buckling of the tube through a soft layer of thickness Lb that supports it
// with the modulus kh (daN/cm³) over the borehole width Dd: the critical
// load of a column on an elastic foundation, the least over the half-wave
// counts m of N = m²π²EI/Lb² + k·Lb²/(m²π²), k = kh·Dd (it tends to
// 2√(k·EI) for a long layer); with kh = 0 it is Euler's. The tube alone
// carries the bending (the grout cracks).
struct TInstabilitaMicropalo {
    double Ncr = 0, lambda = 0, chi = 0, NbRd = 0;
    int semionde = 0;
};
TInstabilitaMicropalo InstabilitaMicropalo(const TTuboMicropalo& tubo, double Lb, double kh, double Dd);

// One section's design actions, compression positive.
struct TAzioneMicropalo {
    double N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
};

// Plastic resistance of the grout-filled tube: the axial resistance (the
// squash load, or the tube's tension resistance for a pulling force) and the
// resisting moment at the axial force N, found with the plastic neutral
// axis (steel at ±fyd, grout at fcd in compression, nothing in tension).
void ResistenzaSezioneMicropalo(const TTuboMicropalo& tubo, double N, bool fattoriUnitari, double& NRd,
                                double& MRd);

// The points A to E of the plastic moment - axial force domain of the
// grout-filled tube, as fractions of the squash load Npl,Rd (N) and of the
// pure-bending moment Mpl,Rd (M): A the squash load; B pure bending; C the
// same moment at the grout's whole resistance Npm,Rd; D the largest moment,
// at Npm,Rd / 2 (neutral axis through the centre); E the neutral axis
// midway between C's and the pressed edge. All zero for a tube that cannot
// be computed.
struct TDominio_Sez_Comp {
    double MA = 0, NA = 0, MB = 0, NB = 0, MC = 0, NC = 0, MD = 0, ND = 0, ME = 0, NE = 0;
};
TDominio_Sez_Comp DominioSezioneMicropalo(const TTuboMicropalo& tubo, bool fattoriUnitari);

struct TVerificaTuboMicropalo {
    bool eseguita = false;
    double t = 0;                 // wall reached, mm
    double A = 0;                 // tube area, cm²
    // Axial: body in compression and in tension, the joint.
    double NcRd = 0, NtRd = 0, NgiuntoC = 0, NgiuntoT = 0;
    double CoeffSicAssiale = 100; // least over the actions
    // Bending with the axial force: 0.7·MRd(N) against the resultant moment.
    double NRd = 0, MRd = 0, Nsd = 0, Msd = 0, CoeffSicPreFle = 1e10;
    // Shear: A/2·fyd/√3.
    double VRd = 0, Vsd = 0, CoeffSicTaglio = 100;
    TInstabilitaMicropalo instabilita;
    double CoeffSicInstabilita = 100;
    // The domain of the wall reached.
    TDominio_Sez_Comp Dominio_Sez_Comp;
    // 160 tube in bending, compression, tension or at the joint; 161 shear;
    // 41 buckling; 168 the wall needed exceeds tMax; 100 data refused.
    uint8_t CodicePreFle = 0, CodiceTaglio = 0, CodiceInstabilita = 0, CodiceCamicia = 0, CodiceDati = 0;
    std::string messaggio;
};

// The tube's checks over every action, the wall grown in 0.5 mm steps from
// `tubo.t` while any check fails (the inner diameter kept at least 10 mm,
// the wall at most tMax unless `oltreMassimo`). `Lb`, `kh`, `Dd` the soft
// layer for the buckling (Lb 0: no buckling check). `fattoriUnitari`: the
// damage-limit check with unit material factors.
TVerificaTuboMicropalo VerificaTuboMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni,
                                             double Lb, double kh, double Dd, bool fattoriUnitari = false);

// ---------------------------------------------------------------- service stresses

// Elastic stresses of the grout-filled tube under N (compression positive,
// daN) and the resultant moment M ≥ 0 (daN·cm): plane sections, the whole
// tube (modulus Es) and the grout core in compression only (Es/n), the
// grout's tension left out (cracked section). Stresses daN/cm², compression
// positive: the grout at the inner wall of the compressed side, the tube at
// its compressed and at its other fibre. `caso` 0 grout wholly pressed, 1
// partly, 2 none of it.
struct TTensioniMicropalo {
    double sigmaC = 0, sigmaSMax = 0, sigmaSMin = 0;
    double epsilon0 = 0, curvatura = 0;   // strain at the axis, curvature (1/cm)
    int caso = 0;
};
TTensioniMicropalo TensioniEsercizioMicropalo(const TTuboMicropalo& tubo, double N, double M, double n);

// The service check of one combination family (NTC 2018 §4.1.2.2.5): the
// grout against `limiteCls` and the tube against `limiteAcc` (0: no limit)
// over the family's sections, the wall grown in 0.5 mm steps from `tubo.t`
// while it fails, as the ultimate design does. `codice` the outcome code of
// the family (162/163 rare, 164 frequent, 165 quasi-permanent).
struct TEsercizioMicropalo {
    bool eseguita = false;
    double t = 0;                        // wall reached, mm
    double N = 0, M = 0;                 // governing action
    double sigmaC = 0, sigmaSMax = 0, sigmaSMin = 0;
    double limiteCls = 0, limiteAcc = 0;
    double CoeffSic = 100;
    // The tube's shear under the family: τ = V/(A/2) of the largest resultant
    // shear against limiteAcc/√3 (Huber-von Mises), when a tube limit is
    // given; its factor is folded into CoeffSic.
    double Vsd = 0, tau = 0, tauAmm = 0, CoeffSicTaglio = 100;
    uint8_t codice = 0;
};
TEsercizioMicropalo VerificaEsercizioMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni,
                                               double n, double limiteCls, double limiteAcc, uint8_t codice);

// ---------------------------------------------------------------- plinths on micropiles

// The micropiles of a pile cap: the tube, the grout-soil bond of the layers
// the piles cross (the borehole is the pile diameter D of the plinth), and
// the soft layer that the tube must not buckle through (Lb 0: none).
struct TDatiMicropaloPlinto {
    TTuboMicropalo tubo;
    TIniezioneMicropalo iniezione = TIniezioneMicropalo::Ripetuta;
    std::vector<TStratoMicropalo> strati;  // from the top of the layers down
    double Lb = 0, kh = 0;                 // soft layer: thickness cm, modulus daN/cm³
    // Allowable-stress method: the grout's and the tube's allowable
    // stresses (daN/cm²).
    double sigmaAmmCls = 0, sigmaAmmAcc = 0;
    // The diameter of the bars anchoring the head into the cap (mm; 0: none
    // given), for the casing's length.
    int FiTondAnc = 0;
};

// The casing's length: the micropile's own length and its anchorage into
// the cap, through the cap's depth less the 20 cm of concrete kept over
// the casing's top, and never shorter than the 41 diameters the anchorage
// bars need; the bars' length rounded down to the whole centimetre (cm).
double LunghezzaCamiciaMicropalo(double Lpalo, double Hfond, int FiTondAnc);

// Their results: the axial capacity against the most loaded and the most
// pulled micropile of the ultimate families, the tube of the most stressed
// micropile along its length under the ultimate combinations (its wall
// designed there) and, when the damage-limit combinations run, under those
// with unit material factors from the wall the ultimate check needed.
struct TRisMicropaloPlinto {
    bool eseguita = false;
    TCapacitaMicropalo capacita;
    double Nc = 0, Nt = 0;                 // most loaded and most pulled pile, daN (pulled negative)
    double CoeffSicCapacita = 100;
    TVerificaTuboMicropalo slu, sld;
    double LunghCamicia = 0;               // the casing, cm (LunghezzaCamiciaMicropalo)
    // Service stresses of the rare, frequent and quasi-permanent families.
    std::array<TEsercizioMicropalo, 3> sle{};
    bool sldEseguita = false;
    // Allowable-stress method: the one stress pass of the tube over the
    // combinations of the method, against the allowable stresses of the
    // grout and of the tube (its wall grown as the ultimate design does);
    // it takes the place of the ultimate, service and damage-limit checks.
    bool tensioniAmmissibili = false;
    TEsercizioMicropalo ta;
    uint8_t CodeErrorPressoFlessioneSld = 0;  // 166
    uint8_t CodeErrorTaglioSld = 0;           // 167
};

} // namespace checks
