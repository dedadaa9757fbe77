#pragma once
// Service state of a reinforced-concrete section under an axial force and
// two bending moments: the cracked state (concrete without tensile strength,
// bars transformed with n) or the uncracked one (the whole concrete), solved
// exactly on polygons for a plane stress field.
//
// Sign convention: stresses positive in compression; N positive in
// compression; Mx = ∫σ·(y - yG) dA (positive compresses the fibres of larger
// y), My = ∫σ·(x - xG) dA (positive compresses the fibres of larger x), both
// about the centroid (xG, yG) of the concrete outline.
#include <cstdint>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace quarnet {

struct TRisultatoPrex {
    int Esito = 0;              // 0, or an outcome code of the section engine
    double SigmaC = 0.0;        // largest concrete compression (>= 0)
    double SigmaCt = 0.0;       // largest concrete tension (uncracked state, >= 0)
    double SigmaS = 0.0;        // largest bar tension (>= 0)
    std::vector<double> SigmaFerri; // stress of every bar, negative in tension
    // Concrete stress plane σ = s0 + gx·(x - xG) + gy·(y - yG).
    double s0 = 0.0, gx = 0.0, gy = 0.0;
    double xG = 0.0, yG = 0.0;
    bool ConAsseNeutro = false;
    vantor::TPointD Asse1, Asse2;   // neutral axis: two points 2000 apart
    double DistCompressa = 0.0;     // extreme compressed fibre from the neutral axis
    double DistTesa = 0.0;          // extreme tensioned fibre from the neutral axis
    // Second moment of the resisting (homogenised) section about the neutral
    // axis: the resultant moment over the stress gradient (0 without bending).
    double Inerzia = 0.0;
    std::vector<vantor::TVetPointD> ParteTesa;      // the outline where σ < 0
    std::vector<vantor::TVetPointD> ParteCompressa; // the outline where σ > 0
    int Iterazioni = 0;
};

// Service state in any consistent units (stresses come out in force/length²).
// contorni: solid outlines; ferri, aree: bar positions and areas.
// Fessurata: true for the cracked state. Returns the outcome code.
int SezioneServizio(const std::vector<vantor::TVetPointD>& contorni, const vantor::TVetPointD& ferri,
                    const std::vector<double>& aree, double n, double N, double Mx, double My,
                    bool Fessurata, TRisultatoPrex& r);

// The package's entry, in cm, daN and daN·m (moments), bar areas in cm²:
// stresses in daN/cm². Modo 0: cracked, 1: uncracked. Valore is kept for
// the callers' argument lists and not used.
int PREXV0F(const std::vector<vantor::TVetPointD>& contorni, const vantor::TVetPointD& ferriCm,
            const std::vector<double>& diamMm, const std::vector<double>& areeCm2, double n,
            double NdaN, double MxdaNm, double MydaNm, uint8_t Modo, double Valore,
            TRisultatoPrex& r);

// Part of a polygon where a + b·x + c·y >= 0 (sign = +1) or <= 0 (sign = -1).
vantor::TVetPointD TagliaSemipiano(const vantor::TVetPointD& P, double a, double b, double c,
                                   double segno);

} // namespace quarnet
