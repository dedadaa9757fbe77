#pragma once
// Small decision and arithmetic services of the checks: drift limits and
// their wording, floor types that can be calculated, serviceability switches,
// capacity design, foundation helpers (differential settlement, bearing-check
// switch, soil-pressure limit), stirrup positions and interpolations.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

struct TPreferenzeVerifiche;

// ---------------------------------------------------------------------------
float LimiteSpostamentoInterpiano(vantor::TNormativa codiceNorma, const TPreferenzeVerifiche& p);
void DescrizioneLimiteSpostamentoInterpiano(vantor::TNormativa codiceNorma, const TPreferenzeVerifiche& p, std::string& testo);
bool TipoSolaioVerificabile(int codiceTipoSolaio, vantor::TNormativa codiceNorma);
// `plinti`: per combination the plinths' stress and cracking flags.
bool VerificaAttivaDaPreferenze(const TPreferenzeVerifiche& p, int tipoElemento, int comb, int verifica,
                                int tipoPGA, const std::array<std::array<bool, 2>, 3>& plinti = {});
bool VerificheSpostamentiRichieste(const TPreferenzeVerifiche& p, int zonaSismicaPerCalcolo);
bool GerarchiaResistenzeAttiva(const TPreferenzeVerifiche& p, vantor::TNormativa codiceNorma, int tipoPGA, bool escl1, bool escl2,
                               bool escl3);
float FattoreNormativaPortanza(vantor::TNormativa codiceNorma);

// ---------------------------------------------------------------------------
// Differential settlement of a foundation element (66 bytes).
#pragma pack(push, 1)
struct TCedimentoSLMinMax {
    float x = 0, y = 0, z = 0;
    float Ist = 0, Con = 0, Tot = 0;
};
struct TCedimentoSL {
    uint8_t Eseguito = 0;
    // The two extreme points folded in by AggiornaValoreMassimo: the one
    // that settles most first, then the one that settles least (the
    // record's first and second extreme, at bytes 1 and 25).
    TCedimentoSLMinMax Maggiore, Minore;
    float DistCM = 0, LimiteCM = 0, DiffCM = 0;
    uint8_t Code = 0;
    float CoeffSic = 0;
};
// One per serviceability combination: rare, frequent, quasi-permanent.
struct TCedimentiSL {
    TCedimentoSL SleR, SleF, SleP;
};
#pragma pack(pop)
static_assert(sizeof(TCedimentoSLMinMax) == 24 && sizeof(TCedimentoSL) == 66 && sizeof(TCedimentiSL) == 198);
void AggiornaValoreMassimo(uint8_t codice, TCedimentoSL& c, float x, float y, float z, float p1, float p2,
                           uint8_t limCedimentiMillesimi);
// `byteDan1279`: the byte before the approach-2-only flag of the default
// national-annex record (design code 3 only).
bool VerificaPortanzaRichiesta(int codiceApproccio, bool lungoTermine, vantor::TNormativa codiceNorma, bool veto,
                               bool soloApproccio2, bool verificaBreveTermine, uint8_t byteDan1279);
float LimitePressioneTerreno(const TPreferenzeVerifiche& p, int statoLimite, int codiceApproccio, bool lungoTermine);

// ---------------------------------------------------------------------------
// Allowable stresses of reinforced concrete (D.M. 14/02/1992 and D.M.
// 09/01/1996, daN/cm², Rck and fyk in daN/cm²): σc = 60 + (Rck - 150) / 4 in
// bending, τc0 = 4 + (Rck - 150) / 75 (no shear steel needed below it),
// τc1 = 14 + (Rck - 150) / 35 (the largest shear stress with stirrups); the
// bars by grade: 2550 FeB44k (fyk >= 4300), 2150 FeB38k (fyk >= 3750), 1550
// FeB32k (fyk >= 3150), else 1150 (FeB22k). Zeros for a concrete without
// Rck or a steel without fyk.
struct TTensioniAmmissibiliCA {
    double sigmaCls = 0, tauC0 = 0, tauC1 = 0, sigmaAcc = 0;
};
TTensioniAmmissibiliCA TensioniAmmissibiliCA(double Rck, double fyk);
// Allowable stress of structural steel by grade (CNR 10011 §4.1 under
// D.M. 09/01/1996, daN/cm², thickness up to 40 mm): 2400 Fe510 (fyk >=
// 3550), 1900 Fe430 (fyk >= 2750), 1600 Fe360 (fyk > 0), else 0.
double TensioneAmmissibileAcciaioCarpenteria(double fyk);

// ---------------------------------------------------------------------------
// Stirrup positions of consecutive zones; the last zone end becomes the
// member's end (length - 10 x offset). Each zone takes the fewest gaps
// that keep the laid spacing at or under its designed one.
std::vector<std::vector<float>> DistribuisciStaffeZone(const std::vector<float>& passi, std::vector<float>& fineZone,
                                                       float lunghezza, float offsetFine);
// The widest gap of each zone as laid by DistribuisciStaffeZone (a zone's
// first stirrup measured from the last of the zone before; 0 for a zone
// with no gap).
std::vector<float> PassiStaffePosate(const std::vector<std::vector<float>>& pos);

// ---------------------------------------------------------------------------
double RaggioEllisse(double x1, double y1, double x2, double y2, double ax, double ay);
double RaggioEllisseAngolo(double gradi, double ax, double ay);
void InterpolaLineare(double& r, float L, float x, double a, double b);
void InterpolaSuPasso(int N, double& r, float T, float x, double a, double b);
void InterpolaConservaSegno(bool flag, int N, double& r, float T, double x, double a, double b);
void InterpolaSforzoNormale(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x,
                            const TSollAsta& B, TSollAsta& r);
void InterpolaMomenti(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                      TSollAsta& r);
void InterpolaTagli(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                    TSollAsta& r);
void InterpolaTorsione(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                       TSollAsta& r);

} // namespace checkdata
