#pragma once
// Section engine of the reinforced-concrete ultimate checks: the working
// section (polygons and bars about the centroid, turned so that the
// compressed side lies towards positive y), the concrete stress integrals
// over polygons with cavities, the package's own bending check with axial
// force (uniaxial and biaxial), pure axial force and the field-6 state.
//
// Units: cm, cm², daN, daN·cm, daN/cm²; strains as pure numbers; axial force
// positive in compression; a positive moment compresses the fibres of
// negative y (M1) or of negative x (M2).
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace quarnet {

// Outcome codes of the section engine for input it cannot work on.
enum TEsitoSezione : int {
    EsitoSezioneOk = 0,
    EsitoSezioneSenzaArea = 1,
    EsitoSezioneFerroEsterno = 2,
    EsitoSezioneMaterialeNonValido = 3,
    EsitoSezioneOltreLimiti = 4,
    EsitoSezioneValoreNonNumerico = 5,
    EsitoSezioneEquilibrioNonTrovato = 6,
};
// Italian text of an outcome code ("" for an unknown code).
const char* TestoEsitoSezione(int codice);

struct TPoligonoLavoro {
    uint8_t Tipo = PoligonoPieno;
    std::vector<vantor::TPointD> V;
    // +1 or -1: turns the contour integral of the polygon's own orientation
    // into a positive contribution for solid concrete, negative for a cavity.
    double Segno = 1.0;
};

// A bar of the working section: centroidal unrotated X, Y and the turned xR, yR.
struct TFerroLavoro {
    double X = 0.0, Y = 0.0;
    uint8_t DiamNom = 0;
    double Diam = 0.0;
    double Area = 0.0;
    double xR = 0.0, yR = 0.0;
};

struct TFrpLavoro {
    double X = 0.0, Y = 0.0, Area = 0.0;
    double xR = 0.0, yR = 0.0;
};

// The working section. The turned coordinates are kept unshifted: a shift of
// the reference (deltaYcor) is applied whenever they are read, so that a shift
// and its opposite restore the state exactly.
struct TSezioneLavoro {
    std::vector<TPoligonoLavoro> sezioni;  // about the centroid, unrotated
    std::vector<TPoligonoLavoro> sezioniR; // turned by alfaCor
    std::vector<TFerroLavoro> ferriTotR;
    std::vector<TFrpLavoro> frpR;
    double xG = 0.0, yG = 0.0;
    double alfaCor = 0.0;
    double cosAlfaCor = 1.0;
    double sinAlfaCor = 0.0;
    double deltaYcor = 0.0;
};

// Checks what the engine needs of a section and its FRP points: a concrete
// area, at most the array limits, finite coordinates, every bar inside the
// concrete (not in a cavity). Returns an outcome code.
int ControllaSezione(const TSezioneNew& sez, const TListaPuntiFrp* frp = nullptr);
// Checks the material values of an ultimate check.
int ControllaMateriali(double fcd, double eps_c2, double eps_cu, double fyd, double Es,
                       double eps_ud, double k);

// Centroid of the concrete polygons (cavities subtracted).
void baricentro(const TSezioneNew& sez, double& xG, double& yG);
// Fills the working section about the centroid; FRP points only when conFrp.
void CaricaSezioneLavoro(const TSezioneNew& sez, const TListaPuntiFrp& frp, bool conFrp,
                         TSezioneLavoro& L);
// Turns the working section by alfa (x' = x cos + y sin, y' = -x sin + y cos)
// and clears the shift.
void RuotaSezioneLavoro(TSezioneLavoro& L, double alfa);

// Unrotated centroidal coordinates of a turned point (its shifted y given).
inline void PuntoNonRuotato(const TSezioneLavoro& L, double xR, double yRShift, double& X, double& Y)
{
    const double y = yRShift + L.deltaYcor;
    X = xR * L.cosAlfaCor - y * L.sinAlfaCor;
    Y = xR * L.sinAlfaCor + y * L.cosAlfaCor;
}

// Concrete law of the ultimate checks: the curve fcd·[1 - (1 - eps/eps_c2)^n]
// to eps_c2 then constant fcd, or (ParabRett false) the curve then a straight
// line from fcd at eps_c2 to P10·fcd at eps_cu.
struct TLeggeCLS {
    bool ParabRett = true;
    double fcd = 0.0, eps_c2 = 0.002, eps_cu = 0.0035, P10 = 1.0;
    double n = 2.0; // exponent of the curve; in memory only
};

// Exponent n of the parabola-rectangle law for the strain eps_c2 of the
// concrete (NTC 2018 §4.1.2.1.2.1, EN 1992-1-1 table 3.1): 2 up to C50/60
// (eps_c2 = 2‰); above, the class is recovered from eps_c2 = 2‰ +
// 0.085‰·(fck - 50)^0.53 and n = 1.4 + 23.4·((90 - fck)/100)^4, down to
// 1.4 at C90/105. The material records carry the strains, not n.
double EsponenteParabolaCLS(double eps_c2);

// Root of f, increasing, between ta and tb where f is fa < 0 and fb > 0: regula
// falsi with the Illinois step, to |f| <= tol. The last call of f is at the
// root returned, so a state f leaves behind is the state at the root.
double RadiceMonotona(const std::function<double(double)>& f, double ta, double fa, double tb, double fb, double tol);
// The same search with f called directly (the inner loops of the section
// searches, where a call through std::function costs).
template <class F>
double RadiceMonotonaIn(F&& f, double ta, double fa, double tb, double fb, double tol)
{
    int lato = 0;
    double t = 0.5 * (ta + tb);
    for (int it = 0; it < 200; ++it) {
        t = (ta * fb - tb * fa) / (fb - fa);
        if (!(t > ta && t < tb))
            t = 0.5 * (ta + tb);
        const double ft = f(t);
        if (std::fabs(ft) <= tol || tb - ta < 1e-13)
            break;
        if (ft < 0) {
            ta = t;
            fa = ft;
            if (lato == -1)
                fb *= 0.5; // Illinois: the end that stays gets half its weight
            lato = -1;
        } else {
            tb = t;
            fb = ft;
            if (lato == 1)
                fa *= 0.5;
            lato = 1;
        }
    }
    return t;
}

// Angle from b to a, in (-pi, pi].
double DifferenzaAngolo(double a, double b);
// The turn of the neutral axis (radians, from 0 to 2 pi) at which the
// resisting moment of a biaxial search points along the acting direction
// teta: a ring of 36 turns brackets it and a bisection closes on it; where
// no turn brackets it, the turn nearest to it. direzione(a) sets the section
// at turn a and returns the direction of its resisting moment.
double CercaRotazioneAsseNeutro(const std::function<double(double)>& direzione, double teta);

// Force and moments of the concrete stresses for the strain eps(y) = a + b·y
// (b >= 0; y the turned, shifted ordinate), counting only concrete with
// y >= y0 and eps > 0. Mc about the centroidal X axis (-∫σY), Mc2 = -∫σX.
void IntegraCLS(const TSezioneLavoro& L, double a, double b, double y0, const TLeggeCLS& legge,
                double& Nc, double& Mc, double& Mc2);
// Parabola-rectangle stresses above y0, zero at y = 0 and fcd from y = yc up.
void ContributoCLS_ParabRett(const TSezioneLavoro& L, double y0, double yc, double fcd, double& Nc,
                             double& Mc, double& Mc2, double eps_c2);
void ContributoCLS_Parab_LinCresc_NEW(const TSezioneLavoro& L, double y0, double yc, double P10,
                                      double fcd, double eps_cu, double& Nc, double& Mc, double& Mc2,
                                      double eps_c2);

// The section's top and bottom ordinates and its lowest bar's (turned and
// shifted as the planes take them; the bottom where there are no bars).
struct TEstremiSezione {
    double yTop = 0.0, yBot = 0.0, yBarBot = 0.0;
    bool conFerri = false;
};
TEstremiSezione EstremiSezione(const TSezioneLavoro& L);

// Stress of a bar for a strain (compression positive): elastic to fyd/Es,
// then fyd growing linearly to k·fyd at eps_ud (k = 1: perfectly plastic).
double TensioneAcciaio(double eps, double fyd, double Es, double eps_ud, double k);

struct TRisultatoFlessione {
    int Esito = EsitoSezioneOk;
    uint8_t Campo = 0;     // strain field 1..6
    bool Verificata = false;
    double NRd = 0.0;
    double MRd = 0.0;      // about the axis of the check
    double MRd2 = 0.0;     // about the other axis (biaxial checks)
    double x = 0.0;        // neutral axis below the compressed edge (negative above it)
    double d = 0.0, h = 0.0;
    double CoeffSicurezza = 0.0;
    double EpsC = 0.0;     // per mille, compressed edge
    double EpsS = 0.0;     // per mille, largest bar tension
};

struct TMaterialiSLU {
    double fcd = 0.0, eps_c2 = 0.002, eps_cu = 0.0035;
    double fyd = 0.0, Es = 2.0e6, eps_ud = 0.0675, k = 1.0;
    bool ParabRett = true;
    double P10 = 1.0;
    // Exponent of the parabola; 0 takes it from eps_c2 (EsponenteParabolaCLS).
    // Confined concrete keeps the exponent of its class while its eps_c2
    // grows (EN 1992-1-1 3.1.9): its callers give it here.
    double n = 0.0;
};

// Ultimate strain plane of a prepared, turned working section that carries
// NEd: the package's own search over the ultimate strain planes, from whole
// tension with the lowest bar at eps_ud, through the concrete at eps_cu, to
// the uniform eps_c2. Returns N, the moments (MRd about the unrotated X
// axis, MRd2 about Y), field, neutral axis and strains. Bounded iterations.
void PianoUltimoSezione(const TSezioneLavoro& L, double NEd, const TMaterialiSLU& m,
                        TRisultatoFlessione& r);

// The package's bending check with axial force about the section's X axis:
// the section is turned half a turn for a positive moment, the strain plane
// that carries NEd found, MRd·FattoreM compared with MEd (a moment of
// exactly 0 is taken as -100 daN·cm).
void VerSez_FlexCompRetta_B(double NEd, double MEd, double eps_c2, double eps_cu, double Es,
                            double eps_ud, double fcd, double fyd, double k, const TSezioneNew& sez,
                            double FattoreM, bool ConDeformazioni, TRisultatoFlessione& r);

// Biaxial bending: the ultimate strain plane carrying NEd whose neutral axis
// is turned by alfa (compressed side towards the direction alfa + 90° from
// the X axis... i.e. the side of positive y' after turning by alfa).
void VerSez_FlexCompDeviata(double NEd, double alfa, const TMaterialiSLU& m, const TSezioneNew& sez,
                            TRisultatoFlessione& r);

// One point of the biaxial domain: the resisting moments about X and Y.
struct TPuntoDominioDeviata {
    double Alfa = 0.0;
    double MRx = 0.0, MRy = 0.0;
    uint8_t Campo = 0;
};
// The biaxial domain at axial force NEd: nPunti neutral-axis directions
// evenly spaced over the full turn. Returns an outcome code.
int DominioFlessioneDeviata(double NEd, int nPunti, const TMaterialiSLU& m, const TSezioneNew& sez,
                            std::vector<TPuntoDominioDeviata>& dominio);

// Biaxial check at constant axial force: the resisting moment vector
// (MRx, MRy) of the ultimate strain plane carrying NEd that points along the
// acting (MxEd, MyEd); the safety factor is |MR| / |MEd|. An axial force
// beyond the section's axial resistance gives NRd / NEd (below 1) with the
// moments of the axial limit. A zero acting moment within the axial range
// gives SentinellaCoeffSic.
constexpr double SentinellaCoeffSic = 10000.0;
struct TRisultatoDeviata {
    int Esito = EsitoSezioneOk;
    bool Verificata = false;
    double CoeffSic = 0.0;
    double NRd = 0.0, MRx = 0.0, MRy = 0.0;
    double Alfa = 0.0;     // neutral-axis turn of the governing plane
    uint8_t Campo = 0;
    double EpsC = 0.0, EpsS = 0.0; // per mille
};
void Calcolo_Sez_FlexCompDev_2Mom_B(double NEd, double MxEd, double MyEd, const TMaterialiSLU& m,
                                    const TSezioneNew& sez, TRisultatoDeviata& r);

// Pure axial force: concrete at fcd and bars at fyd in compression, bars at
// fyd in tension. NRd has the sign of N; MRd is the moment of that
// resultant about the centroid (non-zero for unsymmetrical bars).
void VER_Sez_CA_TrazCompr(double N, double fcd, double fyd, const TSezioneNew& sez, bool& Verificata,
                          double& NRd, double& MRd, double& CoeffSicurezza);

// Wholly compressed section (field 6): the strain plane through eps_c2 at
// depth xC = h·(eps_cu - eps_c2)/eps_cu with the neutral axis at depth x >= h.
void ValRes_DominioCampo6(const TMaterialiSLU& m, const TSezioneLavoro& L, double yTop, double h,
                          double x, double& N, double& M, double& EpsC, double& EpsS);

// A copy of the section with its reference turned by angle (bars and polygons
// move to x' = x cos + y sin, y' = -x sin + y cos).
TSezTrasvNew ruotaRiferimento_SezTrasv(const TSezTrasvNew& sez, double angolo);

// Point of a resistance domain: N, M and the field tag.
struct TPuntoDominio {
    float N = 0.0f;
    float M = 0.0f;
    uint8_t Campo = 0;
};
using TArrayP = std::vector<TPuntoDominio>;

} // namespace quarnet
