#pragma once
// Curvature ductility of reinforced-concrete sections (demand from the
// behaviour factor and the periods, capacity from the first-yield and the
// ultimate strain planes), the parameters of confined concrete, and the
// restraint codes of a member end in the section's local directions.
//
// Units: cm, daN, daN·cm, daN/cm²; curvatures in 1/cm; strains as pure
// numbers.
#include <array>
#include <cstdint>

#include "checks/contract/UMessaggiVerifica.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace checks {

// Required curvature ductility, NTC 2018 (7.4.3), EN 1998-1 (5.4):
// μφ = 2 q0 - 1 for T1 ≥ TC, else 1 + 2 (q0 - 1) TC/T1; the demand is
// 1.2 μφ |b/a| (columns pass a = b = 1).
float CalcolaDuttilitaCurvaturaRichiesta(float a, float b, float q0, float TC, float T1);

// The two states of the capacity: the ultimate one (confined concrete when
// the caller asks for it) and the first-yield one (the plain concrete).
struct TIngressiDuttilita {
    quarnet::TMaterialiSLU Ultimo;
    quarnet::TMaterialiSLU Snervamento;
    double NEd = 0;      // daN, compression positive
    float Attivo = 100;  // 0: no check (ratio 2^31)
};
struct TCapacitaDuttilita {
    float Capacita = 0;       // μφ = φu / φy*
    float CurvSnervEquiv = 0; // φy* = φy·Mu/My
    float CurvUltima = 0;     // φu
    float CurvSnerv = 0;      // φy
    float MomentoUltimo = 0, MomentoSnerv = 0; // daN·cm, magnitudes
    int Esito = quarnet::EsitoSezioneOk;
};
// Capacity of the section bent about its X axis with the compressed side
// towards +y (the section engine's negative Mx).
void CalcolaCapacitaDuttilitaCurvatura(const quarnet::TSezioneNew& sez, const TIngressiDuttilita& in,
                                       TCapacitaDuttilita& c);

struct TEsitoDuttilita {
    float Capacita = 100, Domanda = 0;
    uint8_t Verificata = 1;
    float Rapporto = 0;
    float CurvSnervEquiv = 0, CurvUltima = 0;
};
void VerificaDuttilitaCurvatura(const quarnet::TSezioneNew& sez, float a, float b, float q0, float TC, float T1,
                                const TIngressiDuttilita& in, TEsitoDuttilita& e);
// Direction 1 on the section as it is, direction 2 on the section turned by
// a quarter turn. True when both pass.
bool VerificaDuttilitaCurvaturaDueDirezioni(const quarnet::TSezioneNew& sez, TEsitoDuttilita& e1,
                                            TEsitoDuttilita& e2, float q01, float T11, float q02, float T12,
                                            float TC, const TIngressiDuttilita& in1, const TIngressiDuttilita& in2);

// Confined concrete, EN 1992-1-1 (3.24)-(3.27): fck,c, εc2,c, εcu2,c and
// fcd,c = 0.85 fck,c / γc; the third output is 0.075.
void CalcolaParametriCalcestruzzoConfinato(float s2, float gammaC, float fck, float ecu2, float ec2, float& ec2c,
                                           float& ecu2c, float& fisso, float& fcdc);

// Effective lateral pressure of the ties of a column's critical zone on the
// core within its outer bars (N/mm²): `LatoX`, `LatoY` the spans between the
// outer bars' axes (mm); `BracciX` legs parallel to Y along the X span and
// `BracciY` legs parallel to X along the Y span, each holding a bar, the
// held bars evenly spaced along each face (as the detailing check of the
// ties takes them); tie diameter and spacing in mm. EN 1998-1 (5.16a, b)
// for the effectiveness, the geometric mean of the two directions'
// pressures.
double PressioneConfinamentoStaffeRettangolo(double LatoX, double LatoY, int BracciX, int BracciY,
                                             double diamStaffa, double passo, double fyd);

// Restraint code (0 free, 1 fixed, 2 pinned) of a member end in one local
// direction from the projected restraint values.
uint8_t ClassificaVincoloDirezione(bool F1, bool F2, bool F3, float a, float b, float c, float d, float e, float f,
                                   bool P);
void VerificaSezioneRuotataDueDirezioni(bool F1, int angoloGradi, bool F2, uint8_t& codice1, uint8_t& codice2,
                                        bool P, const std::array<float, 4>& estremi, bool F3,
                                        const std::array<float, 4>& vincoli, const std::array<float, 4>& asta);
float FattoreVincoloDaSvincoli(bool libero, bool svincolo, float a, float b);

// Ductility record of a column section (two directions): per direction the
// axial force of its governing check (daN), the equivalent yield curvature
// φy* and the ultimate curvature φu (1/cm), the capacity μφ, the demand μEd
// and their ratio.
struct TDatiVer_DuttilitaPil {
    std::array<float, 6> Dir1{}, Dir2{};
    uint8_t Eseguita = 0;
    float RapportoMin = 0;
    uint8_t Esito = 1;
    uint8_t Codice = CodiceVerifica::Ok; // CodiceVerifica::Duttilita when a ratio is below 1
};
struct TDomandaDuttilitaPilastro {
    float q01 = 1, T11 = 0, q02 = 1, T12 = 0, TC = 0;
};
// Two-direction check for up to two axial forces (a force not above 0 is
// skipped); the worst ratio of each direction is kept. True when both
// ratios are at least 1.
bool VerificaDuttilitaSezionePilastro(const quarnet::TSezioneNew& sez, const TDomandaDuttilitaPilastro& domanda,
                                      const quarnet::TMaterialiSLU& ultimo, const quarnet::TMaterialiSLU& snerv,
                                      float N1, float N2, TDatiVer_DuttilitaPil& r);

} // namespace checks
