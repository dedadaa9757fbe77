#pragma once
// The micropile's sections on the composite-section engine: a steel tube
// filled with grout, a steel profile in the grout of the borehole, or both,
// checked section by section along the pile and combination by combination,
// in bending with the axial force (limit states: 0.7 times the plastic
// resisting moment at the section's axial force, each axis on its own; or
// the elastic stresses of the cracked section against given limits), in
// shear on the steel, the tube's wall grown in 0.5 mm steps while a section
// fails; and the passes of a pile (ultimate, rare, frequent and
// quasi-permanent service, damage limit, allowable stresses) with their
// outcome codes 160 to 168.
//
// Units: forces daN, moments daN·cm, stresses and strengths daN/cm², the
// borehole in cm, the tube and the profile in mm.
#include <cstdint>
#include <vector>

#include "checks/foundations/Micropali.h"

namespace checks {

enum class TTipoMicropalo : uint8_t { Tubo = 1, Profilo = 2, TuboEProfilo = 3 };

struct TMicropalo {
    TTipoMicropalo Tipo_MicroP = TTipoMicropalo::Tubo;
    double D = 0;                                 // borehole, cm
    double D_Cam = 0, Spes_MinCam = 0, Spes_MAxCam = 0;  // tube, mm (largest wall 0: no limit)
    bool Eseg_oltre_spess_max = false;
    double h = 0, b = 0, tw = 0, tf = 0;          // profile, mm
    double fck = 0, gammacls = 1.5;               // grout
    double fyk = 0, Gamma_CSAccCarp = 1.05;       // steel of tube and profile
    double Es = 2100000;
    int CoeffOmo = 15;                            // modular ratio of the stress passes
};

// One result: of a section, or the governing one of a pass.
struct TRisultatiM {
    int Sezione = 0;                // position along the pile, from 1
    double Spes_Cam = 0, Area_Fe_Camicia = 0;      // wall mm, tube area cm²
    double Nrsoll = 0, MxSoll = 0, MySoll = 0;
    // Limit states: axial resistance and 0.7 times the resisting moments;
    // stress passes: the grout's stress and the steel's largest and least.
    double Nrd_SigmaCls = 0, MrdX_SigmaAcc_Max = 0, MrdX_SigmaAcc_Min = 0, MrdY_SigmaAcc_Max = 0;
    double CoeffSicPreFle = 1e10;
    // The stress pass's limits of the grout and of the steel (daN/cm²; 0:
    // none, and in the limit-state passes).
    double SigmaLim_Cls = 0, SigmaLimAcc = 0;
    double Vsd = 0, VRd_Tau_limiteCarp = 0, Tau_Carp = 0, CoeffSicTaglio = 100;
    int32_t Coderror_PreFle = 0;
    float Coderror_Taglio = 0;
    uint8_t CoderrorCamicia = 0;
};

// The shear of tube and profile: VerificaTaglioCamicia and
// VerificaTaglioProfilato (Pali_ProcedureComuni.h).

// The sections of one combination (positions 1 to n in `sezioni`, from the
// head down), each from the wall `t0` and grown while it fails; `tRichiesto`
// the thickest wall reached. `tensioni`: the stress pass against `limCls`,
// `limAcc` (0: no limit); `unitari`: unit material factors.
TRisultatiM VerificaSezioniMicropalo(bool tensioni, bool taglio, double t0, double limCls, double limAcc, bool unitari,
                                     const TMicropalo& m, const std::vector<TAzioneMicropalo>& sezioni,
                                     std::vector<TRisultatiM>& perSezione, double& tRichiesto);

// The combinations of each pass of a pile: every combination a list of the
// pile's sections.
using TCombinazioniMicropalo = std::vector<std::vector<TAzioneMicropalo>>;
struct TPassiMicropalo {
    bool tensioniAmmissibili = false;
    double sigmaAmmCls = 0, sigmaAmmAcc = 0;
    TCombinazioniMicropalo slu, sleR, sleF, sleQP, sld;
    // Service limits (daN/cm²) of the grout and of the steel (0: none).
    double limClsR = 0, limAccR = 0, limClsF = 0, limAccF = 0, limClsQP = 0, limAccQP = 0;
    bool eseguiR = false, eseguiF = false, eseguiQP = false, eseguiSld = false;
    bool normativaStorica = false;   // the older Italian codes: code 162 for the rare pass
};
struct TEsitoMicropalo {
    TRisultatiM RisultSLU_TA, RisultSLE_R, RisultSLE_F, RisultSLE_QP, RisultSLD;
    double SpessoreRichiesto = 0;    // mm
};

// The passes in their order (allowable stresses alone; or ultimate, rare,
// quasi-permanent, frequent, damage limit, and the ultimate again from the
// thickest wall so far), the wall never thinner than the last pass left it.
// Bad data (no tube for a tube kind, no profile for a profile kind, a tube
// wider than the borehole, no strengths) raise an Italian error.
TEsitoMicropalo VerificaMicropalo(const TMicropalo& m, const TPassiMicropalo& p);

} // namespace checks
