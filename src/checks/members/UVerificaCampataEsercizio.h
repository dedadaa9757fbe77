#pragma once
// Service checks of a rectangular reinforced-concrete beam span with the
// bars it has (designed or given): stresses of the cracked section under the
// characteristic, frequent and quasi-permanent combinations (NTC 2018
// 4.1.2.2.5), crack widths (NTC 2018 4.1.2.2.4, Circolare C4.1.2.2.4,
// EN 1992-1-1 7.3.4) and the deflection of the span (EN 1992-1-1 7.4.3:
// the curvature between the uncracked and the cracked section, integrated
// along the span between its two supports).
//
// Units: section, cover and abscissae in cm, areas cm², bar diameters mm,
// strengths and moduli daN/cm², moments daN·cm (positive with the bottom in
// tension), crack widths mm. A call reads only its arguments and writes only
// the record and the result it is given.
#include <array>
#include <cstddef>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"

namespace checks {

// The rectangle with one layer of bars at each face; a flanged section (T,
// L) has a flange `HAla` thick and `BAla` wide in all (its effective width,
// the web included) on the top face, or on the bottom one with
// `AlaInferiore`. BAla not above B or HAla not within (0, H): the rectangle.
struct TSezioneEsercizioCA {
    float B = 30, H = 50;              // cm
    float AsInf = 0, AsSup = 0;        // cm²
    float AsseInf = 4, AsseSup = 4;    // distance of each layer's axis from its face, cm
    // A face whose bars lie in layers: `Asse` is their centroid's distance
    // and `Primo` the first (outer) layer's, where the steel is most
    // stressed and the bars' spacing is measured; 0: one layer at `Asse`.
    float PrimoInf = 0, PrimoSup = 0;
    float DiamInf = 0, DiamSup = 0;    // mm
    int NInf = 0, NSup = 0;            // bars of each face (their spacing for the crack width)
    float BAla = 0, HAla = 0;          // cm
    bool AlaInferiore = false;
    bool ConAla() const { return BAla > B && HAla > 0 && HAla < H; }
};

// Cracked section under M and the axial force N (daN, compression
// positive, at the centroid of the whole concrete; concrete in tension
// neglected; both layers of bars transformed with the modular ratio n):
// depth of the neutral axis x from the compressed face (beyond the section
// when it is all compressed, negative when all of it is in tension), second
// moment Icr, largest concrete compression and largest tension of the
// tensioned bars, those of the outer layer (0 when none). A flange on the compressed face works with
// its width; on the tensioned face it is cracked with the web.
struct TTensioniEsercizioCA {
    double x = 0, Icr = 0, SigmaC = 0, SigmaS = 0;
};
TTensioniEsercizioCA TensioniSezioneFessurataCA(const TSezioneEsercizioCA& s, double M, double n, double N = 0.0);

// The whole (uncracked) transformed section: area, centroid from the top
// face, second moment; the cracking moment of the face M puts in tension is
// fctm·I/(distance of that face from the centroid).
struct TSezioneInteraCA {
    double A = 0, yG = 0, I = 0;
};
TSezioneInteraCA SezioneInteraCA(const TSezioneEsercizioCA& s, double n);
double MomentoFessurazioneCA(const TSezioneEsercizioCA& s, double n, double fctm, bool fibreInferioriTese);

// Crack width of the face M puts in tension (EN 1992-1-1 (7.8), (7.9),
// (7.11), 7.3.4(3)): `copriferro` the clear cover of the tensioned bars (cm),
// `kt` 0.6 under short-term and 0.4 under long-term loads, αe = Es/Ecm. A
// section that M does not crack has no crack (w = 0).
struct TFessureEsercizioCA {
    double SigmaS = 0, RhoEff = 0, SrMax = 0, DeltaEps = 0, Wk = 0;
    bool Fessurata = false;
};
TFessureEsercizioCA AperturaFessureCampataCA(const TSezioneEsercizioCA& s, double M, double copriferro, double kt,
                                             double fctm, double Es, double Ecm);

// Deflection of a span between two supports that do not settle from the
// moment diagram at its check sections: the curvature of each section is
// ζ·M/(E·Icr) + (1 - ζ)·M/(E·I) with ζ = 1 - β·(Mcr/M)² once M passes
// the cracking moment (β 1 short-term, 0.5 long-term), linear between the
// sections, integrated twice with no displacement at the two ends. Returns
// the displacement of every section (cm, upwards positive).
struct TSezioneFrecciaCA {
    float x = 0;                       // cm
    double M = 0;                      // daN·cm
    TSezioneEsercizioCA Sezione;
};
std::vector<double> FrecceCampataCA(const std::vector<TSezioneFrecciaCA>& sezioni, double E, double n, double fctm,
                                    double beta);

// The three combinations, in the record's order.
constexpr int SleRara = 0, SleFrequente = 1, SleQuasiPermanente = 2;

struct TDatiEsercizioCampataCA {
    float B = 30, H = 50;              // cm
    float Copriferro = 4;              // face to the bars' axis, cm
    float DiamStaffe = 8;              // mm
    float fck = 250, fyk = 4500, fctm = 0, Ecm = 0, Es = 2060000; // daN/cm²
    float n = 15;                      // modular ratio of the stresses
    // A flanged span: the flange's effective width (the web included) and
    // thickness, on the bottom face with `AlaInferiore` (0: a rectangle).
    float BAla = 0, HAla = 0;
    bool AlaInferiore = false;
    // Creep coefficient of the quasi-permanent deflection: Ec,eff = Ecm/(1 + φ).
    float Viscosita = 2.0f;
    std::vector<float> Ascisse;        // check sections from the start, cm
    // Bars of every section (the bending check's) with one diameter per face.
    std::vector<int> NInf, NSup;
    float DiamInf = 0, DiamSup = 0;
    // The three positions the record keeps (start, middle, end): indices of Ascisse.
    std::array<std::size_t, 3> Posizioni{};
    // Per combination: its loads at every section (empty: not computed), the
    // switches and limits of the preferences.
    std::array<checkdata::TCARICHIELEMENTO, 3> Carichi;
    std::array<bool, 3> Tensioni{}, Fessure{}, Frecce{};
    std::array<float, 3> CoefCls{0.60f, 0.60f, 0.45f}, CoefAcc{0.80f, 0.80f, 0.80f};
    std::array<float, 3> WkMax{0.4f, 0.4f, 0.3f};     // mm
    std::array<float, 3> FrecciaMax{0.002f, 0.004f, 0.004f}; // f/l
};

struct TEsitoEsercizioCampataCA {
    // Per combination: least safety factor of the stresses, of the crack
    // widths (100000 without demand) and of the deflection; largest Wk (mm),
    // the deflection ratios f/l (downwards negative) of the span.
    std::array<double, 3> CoeffTensioni{}, CoeffFessure{}, CoeffFreccia{};
    std::array<double, 3> WkMassimo{}, FrecciaNeg{}, FrecciaPos{};
    bool Verificata = true;
};

// The checks the switches ask for, into the record's serviceability block
// (`Sle`), the stress and crack codes of the ultimate bending block and its
// "service stresses run" flag, and `EseguireVerDeform`. A combination whose
// switch is off is marked not run, so that nothing of an earlier run stays.
void VerificaEsercizioCampataCA(const TDatiEsercizioCampataCA& in, checkdata::TCampata& c,
                                TEsitoEsercizioCampataCA& out);

} // namespace checks
