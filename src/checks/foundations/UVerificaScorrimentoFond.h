#pragma once
// Global sliding and overturning of a building on its foundation plane under
// the seismic base shear, in the four directions X+, X−, Y+, Y−, with the
// earth thrusts of the retaining walls; the ".Eq_Globale" file.
//
// Units: daN, cm, cm², daN/cm² (adhesion), daN·cm, degrees.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vantor {
class TFlusso;
}

namespace checks {

struct TPointS {
    float x = 0, y = 0;
    bool operator==(const TPointS&) const = default;
};

// Sliding of one direction (53 bytes in the file).
struct TdatiOut_scorrimento {
    float Vd = 0;
    double AreaTot = 0, N = 0, Sp = 0;
    float aderenza = 0, attrito = 0, CoeffS = 0;
    double Rd = 0;
    float S = 0;
    uint8_t cod = 0;  // 1 not verified
    bool operator==(const TdatiOut_scorrimento&) const = default;
};
// Overturning of one direction (85 bytes in the file).
struct TdatiOut_Ribaltamento {
    TPointS p;  // pivot: x along the direction, y height
    double N = 0, Vd = 0, PosN = 0, Sp = 0, Sa = 0;
    float ZVd = 0, ZSP = 0, ZSA = 0, CoeffS = 0;
    double Mrib = 0, Mstab = 0;
    float S = 0;
    uint8_t cod = 0;
    bool operator==(const TdatiOut_Ribaltamento&) const = default;
};
enum TDirezioneGlobale { XPos = 0, XNeg = 1, YPos = 2, YNeg = 3 };
using TVetdatiOut_scorrimento = std::array<TdatiOut_scorrimento, 4>;
using TVetdatiOut_Ribaltamento = std::array<TdatiOut_Ribaltamento, 4>;

// The ".Eq_Globale" file (1,108 bytes).
struct TDatiEquilibrioGlobale {
    static constexpr std::size_t Dimensione = 1108;
    int32_t versione = 1;
    TVetdatiOut_scorrimento scorrimentoLungo{};
    TVetdatiOut_Ribaltamento ribaltamento{};
    TVetdatiOut_scorrimento scorrimentoBreve{};
    TVetdatiOut_Ribaltamento ribaltamentoBreve{};
    bool operator==(const TDatiEquilibrioGlobale&) const = default;
};
void AzzeraEquilibrioGlobale(TDatiEquilibrioGlobale& d);
void ScriviEquilibrioGlobale(vantor::TFlusso& f, const TDatiEquilibrioGlobale& d);
void LeggiEquilibrioGlobale(vantor::TFlusso& f, TDatiEquilibrioGlobale& d);
void ScriviFileEquilibrioGlobale(const TDatiEquilibrioGlobale& d, const std::filesystem::path& p);
// A missing file reads as zero results; a short file throws the stream's error.
void LeggiFileEquilibrioGlobale(TDatiEquilibrioGlobale& d, const std::filesystem::path& p);

// Rd = tan(attrito)·N + AreaTot·aderenza + Sp; S = Rd/Vd (100000 with no
// driving force); returns cod, 1 when S is not above CoeffS at two decimals.
uint8_t VerificaScorrimentoDirezione(TdatiOut_scorrimento& r);
uint8_t VerificaRibaltamentoDirezione(TdatiOut_Ribaltamento& r);
// Sum of the forces and their force-weighted mean height (0 when the sum is
// 0 at two decimals).
void RisultanteSpinte(const std::vector<double>& quote, const std::vector<double>& forze, double& somma,
                      double& quota);

// One earth thrust of a retaining wall, in global components, with the
// height of its resultant; `passiva` resists, otherwise it drives.
struct TSpintaParete {
    double Fx = 0, Fy = 0, z = 0;
    bool passiva = false;
};
// Weights of one storey.
struct TCarichiPiano {
    double G1 = 0, G2 = 0, Q = 0;  // vertical loads for the factored N
    double W = 0, Qs = 0, psi2 = 0; // seismic weights of the solver and ψ2 of the storey's use
};
struct TDatiEquilibrioStruttura {
    bool scorrimento = true, ribaltamento = true;
    double csScorrimento = 1.1, csRibaltamento = 1.0;
    double gG1s = 1, gG2s = 1, gQs = 1, passivaScorrimento = 1;  // sliding factors
    double gG1r = 1, gG2r = 1, gQr = 1, passivaRibaltamento = 1; // overturning factors
    double attrito = 0, aderenza = 0;  // δ (degrees), adhesion
    std::array<TPointS, 4> perni{};
    double areaTot = 0;                // foundation contact area
    std::vector<TCarichiPiano> piani;
    double SaX = 0, SaY = 0;           // spectral accelerations at T1x, T1y (cm/s²)
    double g = 981;                    // gravity in the units of Sa
    double xG = 0, yG = 0, zG = 0;     // centre of mass
    std::vector<TSpintaParete> spinte;
};
// The four directions of sliding and overturning.
void VerificaScorrimentoRibaltamentoGlobale(const TDatiEquilibrioStruttura& d, TVetdatiOut_scorrimento& scor,
                                            TVetdatiOut_Ribaltamento& rib);

// Weight of a direct plinth from its type's dimensions (γ daN/m³): type 11 a
// block d5 × d6 × h0 under a frustum of height d8 up to d3 × d4, type 12 the
// block alone, other types 0.
double PesoPlintoDiretto(int tipo, double gamma, double d3, double d4, double d5, double d6, double d8, double h0);

} // namespace checks
