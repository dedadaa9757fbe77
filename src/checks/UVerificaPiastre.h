#pragma once
// Reinforced-concrete plates and rafts: the design of the two bar layers on
// strips one metre wide from the plate moments, and the checks of a plate at
// the ultimate and serviceability limit states and for punching under the
// columns that stand on it.
//
// Units: daN and cm throughout; moments per metre of plate width in
// daN·cm/m, shears per metre in daN/m, areas per metre in cm²/m, stresses in
// daN/cm², bar diameters in mm. The formulas that the codes give in N and mm
// convert at their edges.
//
// Sign of the plate moments handed to the design: positive stretches the
// bottom face (sagging). The solver gives them positive when they stretch
// the +z face; the run turns them over before the design.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace checks {

class TRisorseVerifica;

// Design moments of the two orthogonal bar layers at both faces (Wood-Armer,
// after Wood 1968 and Armer's comment): `InfX`, `InfY` the moments the
// bottom bars must carry, `SupX`, `SupY` those of the top bars, all as
// magnitudes (>= 0). x is the direction of the bars that carry mx.
struct TMomentiWoodArmer {
    double InfX = 0, InfY = 0, SupX = 0, SupY = 0;
};
TMomentiWoodArmer MomentiWoodArmerPiastra(double mx, double my, double mxy);

// Materials of a plate check.
struct TMaterialiPiastra {
    double fck = 0, fcd = 0, fctm = 0, Ecm = 0; // concrete (daN/cm²)
    double fyk = 0, fyd = 0, Es = 2.0e6;       // bars (daN/cm²)
    double GammaC = 1.5;                       // partial factor of the concrete
    double EpsCu = 0.0035;                     // ultimate strain of the concrete
    double n = 15;                             // modular ratio of the service stresses
};

// Bending of a strip 100 cm wide with one layer of bars at depth d
// (rectangular stress block 0.8·x at fcd). `Possibile` is false when the
// moment needs a compression zone beyond the limit at which the bars yield.
struct TFlessioneStriscia {
    double As = 0;  // required area (cm²/m)
    double x = 0;   // depth of the neutral axis (cm)
    bool Possibile = true;
};
TFlessioneStriscia AreaFlessioneStriscia(double m, double d, const TMaterialiPiastra& mat);
double MomentoResistenteStriscia(double As, double d, const TMaterialiPiastra& mat);

// Least bars of a plate in bending (cm²/m): 0.26·fctm/fyk·b·d, not less
// than 0.0013·b·d.
double AreaMinimaFlessionePiastra(double d, const TMaterialiPiastra& mat);
// Least bars that keep the first crack from yielding them (cm²/m):
// kc·k·fct,eff·Act/fyk with kc = 0.4 (bending), k = 1 up to 30 cm of
// thickness, 0.65 from 80 cm, and Act = b·h/2.
double AreaMinimaFessurazionePiastra(double h, const TMaterialiPiastra& mat);

// Service stresses of the cracked strip (compression bars neglected).
struct TTensioniStriscia {
    double x = 0, SigmaC = 0, SigmaS = 0;
};
TTensioniStriscia TensioniEsercizioStriscia(double m, double As, double d, double n);

// Crack width of a strip: `c` the cover to the surface of the bars of the
// layer (cm), `phi` their diameter (mm), `s` their spacing (cm); `kt` 0.6
// under short-term loads, 0.4 under long-term ones. Width in mm.
struct TFessureStriscia {
    double x = 0, SigmaS = 0, RhoEff = 0, SrMax = 0, DeltaEps = 0, Wk = 0;
};
TFessureStriscia AperturaFessureStriscia(double m, double As, double d, double h, double c, double phi, double s,
                                         double kt, const TMaterialiPiastra& mat);

// Shear resistance of a strip without shear reinforcement (daN per metre):
// CRd,c·k·(100·ρl·fck)^(1/3)·b·d, at least vmin·b·d.
double TaglioResistentePiastra(double d, double As, const TMaterialiPiastra& mat);

// Bars of one layer: diameter (mm), spacing (cm), area per metre.
struct TBarrePiastra {
    int Fi = 0;
    double Passo = 0, Area = 0;
    bool Sufficienti = true; // false when even the largest bars at the least spacing fall short
};
// The least diameter of [fiMin, fiMax] (even steps) whose spacing for `As`
// stays within [passoMin, passoMax]; the spacing is rounded down to whole cm.
TBarrePiastra ScegliBarrePiastra(double As, int fiMin, int fiMax, double passoMin, double passoMax);

// Punching under a rectangular column: `cx`, `cy` its sides (cm) along x and
// y; `bordi` the distances from its faces -x, +x, -y, +y to the free edges of
// the plate (cm; negative: no edge on that side).
enum class TPosizionePunzonamento : uint8_t { Interna, Bordo, Angolo };
struct TPerimetroPunzonamento {
    double u0 = 0; // perimeter at the column faces (crushing of the struts)
    double u1 = 0; // control perimeter at 2·d
    TPosizionePunzonamento Posizione = TPosizionePunzonamento::Interna;
};
TPerimetroPunzonamento PerimetriPunzonamento(double cx, double cy, double d, const std::array<double, 4>& bordi);

struct TPunzonamento {
    double vEd = 0, vRdc = 0;      // at the control perimeter (daN/cm²)
    double vEd0 = 0, vRdMax = 0;   // at the column faces (daN/cm²)
    double CoeffSic = 0;           // least of the two ratios resistance / stress
    bool Verificata = true;
};
// `VEd` the column's force (daN), `dx`, `dy` the effective depths of the two
// layers, `rhox`, `rhoy` their ratios, `beta` the eccentricity factor.
TPunzonamento VerificaPunzonamentoPiastra(double VEd, double beta, const TPerimetroPunzonamento& p, double dx,
                                          double dy, double rhox, double rhoy, const TMaterialiPiastra& mat);

// Codes of a plate's outcome and their messages.
namespace CodPiastra {
constexpr uint8_t Flessione = 51, Taglio = 52, FessRara = 53, FessFrequente = 54, FessQuasiPermanente = 55,
                  TensRara = 56, TensFrequente = 57, TensQuasiPermanente = 58, ArmaturaMassima = 60,
                  DiametroUtente = 16, Spessore = 160, Punzonamento = 175, SenzaMesh = 177;
}
std::string MessaggioCodicePiastra(uint8_t codice);

// The design and check of one plate from its results at the points of its
// mesh, one entry per combination and point.
struct TPuntoPiastra {
    double mx = 0, my = 0, mxy = 0; // daN·cm/m, positive stretching the bottom face
    double vx = 0, vy = 0;          // daN/m
    double X = 0, Y = 0;            // plan position (cm)
};
struct TPilastroSuPiastra {
    double X = 0, Y = 0, cx = 0, cy = 0; // centre and sides (cm)
    double VEd = 0;                      // compression it brings (daN)
    std::array<double, 4> Bordi{-1, -1, -1, -1};
};
// A column of sides cx, cy centred at (X, Y) on a plate of outline
// `contorno` (plan points, either sense): the distances of its faces from
// the free edges and, for a column standing partly out of the plate, the
// sides of the part inside (0 when the centre lies outside).
TPilastroSuPiastra PilastroSuContornoPiastra(const std::vector<std::array<double, 2>>& contorno, double X, double Y,
                                             double cx, double cy);

struct TDatiPiastra {
    double h = 0, Copriferro = 4;
    TMaterialiPiastra Mat;
    int FiMin = 10, FiMax = 20;
    double PassoMin = 10, PassoMax = 30;
    // Service checks: stress limits (daN/cm²; 0 = not checked) and crack
    // width limits (mm; 0 = not checked) of the rare, frequent and
    // quasi-permanent combinations.
    std::array<double, 3> SigmaCLim{}, SigmaSLim{}, WLim{};
    double Beta = 1.5;
    // Factor on the moments and shears of a plate that is not a foundation
    // raft (1.3), which covers what the plate's mesh leaves out of its
    // moment peaks; 1 for a raft.
    double Amplificazione = 1;
    std::vector<TPuntoPiastra> Slu;
    std::array<std::vector<TPuntoPiastra>, 3> Sle;
    std::vector<TPilastroSuPiastra> Pilastri;
};
struct TStratoPiastra {
    double MEd = 0, MRd = 0; // ultimate design moment and resistance (daN·cm/m)
    double d = 0, AsRichiesta = 0;
    TBarrePiastra Barre;
    std::array<double, 3> MEs{}, SigmaC{}, SigmaS{}, Wk{}; // rare, frequent, quasi-permanent
    double VEd = 0, VRdc = 0;
};
struct TEsitoPiastra {
    TStratoPiastra X, Y; // bars along x (carry mx) and along y (carry my)
    std::vector<TPunzonamento> Punzonamento;
    std::vector<TPerimetroPunzonamento> Perimetri;
    // The least thickness that holds the four bar rows, their covers and a
    // gap of max(2 cm, two inner bars) between the faces' rows.
    double SpessoreMinimo = 0;
    std::vector<uint8_t> CodiciX, CodiciY, CodiciPunzonamento, CodiciSpessore;
    bool Verificata() const
    {
        return CodiciX.empty() && CodiciY.empty() && CodiciPunzonamento.empty() && CodiciSpessore.empty();
    }
};
// The bars along y form the outer layer at both faces, those along x lie
// inside them; both layers are the same at the top and at the bottom.
// The shear of a strip is not checked at the points within 2·d of the faces
// of a column standing on the plate: punching checks that zone (d taken
// with the least bars, so the zone errs on the large side).
TEsitoPiastra VerificaPiastra(const TDatiPiastra& dati);
bool PuntoInZonaPunzonamento(const TDatiPiastra& dati, double x, double y);

// The checker of the raft family of the check run: one raft record.
bool VerificatorePlateeCA(std::vector<uint8_t>& record, TRisorseVerifica& r);
// The messages of a failed raft, from the codes of its last stored output.
class TGiornaleVerifiche;
void VisualizzaErroriPlatea(const std::vector<uint8_t>& record, TGiornaleVerifiche& g);

} // namespace checks
