#pragma once
// Soil and shallow foundations: strata columns and their soil parameters, the
// geotechnical outcome codes, the bearing-capacity formula sets and the
// bearing capacity of a footing on layered soil.
//
// Units of the callers: lengths and depths cm, unit weights daN/m³ (water
// 1000), cohesions, moduli and pressures daN/cm², angles degrees, loads daN.
// The formula sets work in kN, m and kPa (the core converts).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor {
class TFlusso;
}
namespace vantor2 {
struct TColStrato;
}

namespace checks {

// ---------------------------------------------------------------- outcomes

// Outcome of a geotechnical check (a byte in the result records).
enum class TEsitoGeotecnico : uint8_t {
    Superata = 0,
    PianoPosaOltreStratigrafia = 1,  // base or influence zone below the column
    PortanzaInsufficiente = 2,
    StratigrafiaNonValida = 3,       // no column, or a column that cannot be used
    BreveTermineNonNecessaria = 4,   // cohesionless soil at the base
    Cedimenti = 5,
    CedimentiRara = 6,
    CedimentiFrequente = 7,
    CedimentiQuasiPermanente = 8,
    EccentricitaTrasversale = 9,     // negative design pressure
    PressioneSLD = 10,
    SpostamentoResiduoSLD = 11,
};
constexpr uint8_t Codice(TEsitoGeotecnico e) { return static_cast<uint8_t>(e); }

// Combination set named after the text: 0 none, 1 A1+M1, 2 A2+M2.
enum class TTipoCondizioneGeo : uint8_t { Nessuna = 0, A1M1 = 1, A2M2 = 2 };

// The message of an outcome code; a code above 11 leaves `testo` unchanged.
void IdentificaErroreGeotecnico(uint8_t codice, uint8_t tipo, std::string& testo);

// ---------------------------------------------------------------- strata

// One layer (stream image of 60 bytes).
struct TColStra {
    static constexpr std::size_t Dimensione = 60;
    int32_t id = 0;
    float Sp = 0;       // thickness, cm
    float Ps = 0;       // unit weight above the water table, daN/m³
    float Psfalda = 0;  // submerged unit weight, daN/m³
    float fi = 0;       // friction angle, degrees
    float cdr = 0;      // drained cohesion c', daN/cm²
    float cndr = 0;     // undrained cohesion cu, daN/cm²
    float E = 0, ni = 0, G = 0, Eedo = 0, OCR = 0, Nspt = 0;
    float Rp = 0;       // cone point resistance, daN/cm²
    bool BoolFalda = false;
    uint8_t Tipo = 0;   // 1 cohesive, 2 cohesionless
    template <class M>
    void Mappa(M& m)
    {
        m(0, id); m(4, Sp); m(8, Ps); m(12, Psfalda); m(16, fi); m(20, cdr); m(24, cndr); m(28, E); m(32, ni);
        m(36, G); m(40, Eedo); m(44, OCR); m(48, Nspt); m(52, Rp); m(56, BoolFalda); m(57, Tipo);
    }
    bool operator==(const TColStra&) const = default;
};

// A strata column. Element 0 of `Strati` is not a layer: layers are 1..High.
struct TarrayColStra {
    std::vector<TColStra> Strati;
    bool PresFalda = false;
    float ProfFalda = 0;     // cm below the top of the column
    float PesoAcqua = 0;     // daN/m³
    float ProfPFond = 0;     // depth of the foundation plane, cm
    float PosPianoPosa = 0;  // level of the column's top relative to ProfPFond's reference, cm
    float Rqd = 0;

    int High() const { return static_cast<int>(Strati.size()) - 1; }
    TColStra& Strato(int i) { return vantor::At(Strati, i); }
    const TColStra& Strato(int i) const { return vantor::At(Strati, i); }
    // Depth of the foundation base below the top of the column.
    double ProfonditaBase() const;

    void StreamScrive(vantor::TFlusso& f) const;
    void StreamLegge(vantor::TFlusso& f);
    bool operator==(const TarrayColStra&) const = default;
};

using TMatColStra = std::vector<TarrayColStra>;  // element 0 not used

struct TIncrCarMeccTerr {
    float Inc_Nspt = 1, Inc_Rp = 1, Inc_Fi = 1, Inc_C = 1, Inc_Cu = 1, Inc_E = 1, Inc_G = 1, Inc_EEdo = 1;
};
using TMatIncrCarMeccTerr = std::vector<TIncrCarMeccTerr>;  // element i for layer i

// Layer table of piles and plinths: rows 1..15, columns 1 E, 2 Sp, 3 c', 4 fi,
// 5 Ps, 6 OCR, 7 Eedo, 8 Psfalda, 9 cu, 10 G, 11 ni, 12 Nspt, 13 Rp.
using TMatStratigrafia = vantor::TArrayChk<vantor::TArrayChk<float, 1, 14>, 1, 15>;

// Partial-factor table of the geotechnical preferences: groups of 29 floats;
// elements 0..3 of groups 1 (M1) and 2 (M2) are γφ, γc', γcu, γγ.
using TTabellaFattoriUtente = std::vector<float>;

void ApplicaIncrementiCaratteristicheStrati(const TarrayColStra& sorgente, const TMatIncrCarMeccTerr& incrementi,
                                            TarrayColStra& destinazione);
void ConvertiStratigrafiaInColonneStrati(const TMatColStra& sorgente, const TMatIncrCarMeccTerr& incrementi,
                                         TMatColStra& destinazione);
void CostruisciColonnaStratiPlinto(const vantor2::TColStrato& colonna, TarrayColStra& destinazione);
void CostruisciColonnaStratiDaTabella(int numStrati, const TMatStratigrafia& tabella, bool presFalda,
                                      TarrayColStra& destinazione, float posPianoPosa, float profPFond, float profFalda,
                                      double fattoreCu, double fattoreC, double fattoreTanFi, double moltFi,
                                      double moltPesi);
// Returns the number of layers; the other results through the references.
int CopiaStratigrafiaInTabellaStrati(const vantor2::TColStrato& colonna, TMatStratigrafia& tabella,
                                     float& posPianoPosa, bool& presFalda, int& profFalda, double& niMedio,
                                     double& gMedio);
// Old plinth layer list: up to 20 layers of E, Sp, c, fi, γ, OCR.
using TStratiUtente = vantor::TArrayChk<std::array<float, 6>, 1, 20>;
void CostruisciStratigrafiaUtente(int numStrati, const TStratiUtente& strati, bool presFalda,
                                  vantor2::TColStrato& destinazione, float profFalda, float ni, float G,
                                  float posPianoPosa);
// `insiemeForzato` 0 means "the combination's set".
void ApplicaCoefficientiParzialiStrati(bool fattoriUtente, int insiemeForzato, int insiemeCombinazione,
                                       TarrayColStra& destinazione, const TarrayColStra& sorgente,
                                       const TTabellaFattoriUtente& tabella);
// `esito` gets 0, 3 (a column that cannot be used) or 4 (short term not needed).
void PreparaStratiPerPortanza(int tipoAnalisi, bool drenata, const TarrayColStra& sorgente, uint8_t& esito,
                              TarrayColStra& destinazione);
void ParametriStratoPianoPosa(const TarrayColStra& colonna, double& pesoSaturo, double& cu, double& c,
                              double& fi);

// A column that the geotechnical checks cannot use: no layers, or a layer
// whose thickness is zero, negative or not a number. Returns 0 when the column
// is sound, else outcome 3 with the Italian reason in `messaggio`.
uint8_t ControllaColonnaStrati(const TarrayColStra& colonna, std::string& messaggio);

// ---------------------------------------------------------------- bearing capacity

struct TEff_Inerziale_Cinem_In {
    bool ConsideraEffInerz = false;
    bool ConsideraEffCinem = false;
    float Ag = 0, Ss = 1, St = 1;
    uint8_t CategSuolo = 1;
    float Fi_medio_Fond = 0;
    float Amax = 0, Bs = 0, Kh = 0, Khi = 0;
};

// The set of partial factors a soil check of a foundation was made with.
// Under the seismic combinations the Italian codes take the actions with
// unit factors, the soil parameters with M1 and the resistances with the
// seismic factors of shallow foundations (NTC 2018 §7.11.1 and
// §7.11.5.3.1 Tab. 7.11.II; NTC 2008 §7.11.5.3.1 Tab. 7.11.II), whatever
// approach the static combinations are checked with.
enum class TInsiemeFattoriGeo : uint8_t {
    NonRegistrato = 0,
    A1M1R1 = 1,     // approach 1, combination 1
    A2M2R2 = 2,     // approach 1, combination 2
    A1M1R3 = 3,     // approach 2
    SismicoA1M1 = 4, // seismic combinations: approach 2 with the seismic γR
    A2M1R2 = 5       // piles, approach 1, combination 2 (piles never take M2)
};
// Tab. 7.11.II of NTC 2008 and NTC 2018: bearing capacity, sliding,
// resistance of the lateral faces.
inline constexpr double GammaRSismicoCaricoLimite = 2.3;
inline constexpr double GammaRSismicoScorrimento = 1.1;
inline constexpr double GammaRSismicoSuperficiLaterali = 1.3;
// The short Italian name of a set for the report and the result window
// ("-" for a result that does not keep it).
std::string TestoInsiemeFattoriGeo(uint8_t insieme);

// Seismic factors and report values (204 bytes).
struct TEff_Inerziale_Cinem_Out {
    static constexpr std::size_t Dimensione = 204;
    float Zc_in = 1, Zq_in = 1, Zgamm_in = 1, egamm_k_cin = 1, egamm_i_cin = 1;
    float khi = 0, khk = 0;
    int32_t SisTATensTotEf = 0;  // 1 total stresses (cu), 2 effective stresses
    float SisGAMPesoT = 0, SisCEff = 0, SisCUNd = 0, SisPHIAngAttr = 0, SisQLSStat = 0, SisQLESism = 0;
    // Pile values, filled by the pile calculation.
    std::array<int32_t, 3> PaloInteri{};
    std::array<float, 9> PaloReali{};
    // The resistance factor the design values were divided by and the set
    // of partial factors of the check that gave them (TInsiemeFattoriGeo),
    // so that the report and the result window print what the check used;
    // 0 in the results of earlier versions (not kept).
    float GammaR = 0;
    uint8_t InsiemeFattori = 0;
    // A seismic row checked on a design pressure the engineer gave for the
    // static rows: the pressure as given (daN/cm²) and the γR of the static
    // set it stands for; the row's own γR is GammaR. 0 on every other row.
    float PressioneAssegnata = 0, GammaRPressioneAssegnata = 0;
    template <class M>
    void Mappa(M& m)
    {
        m(0, Zc_in); m(4, Zq_in); m(8, Zgamm_in); m(12, egamm_k_cin); m(16, egamm_i_cin); m(20, khi); m(24, khk);
        m(28, SisTATensTotEf); m(32, SisGAMPesoT); m(36, SisCEff); m(40, SisCUNd); m(44, SisPHIAngAttr);
        m(48, SisQLSStat); m(52, SisQLESism);
        for (std::size_t i = 0; i < 3; ++i) m(56 + 4 * i, PaloInteri[i]);
        for (std::size_t i = 0; i < 9; ++i) m(68 + 4 * i, PaloReali[i]);
        m(104, GammaR);
        m(108, InsiemeFattori);
        m(112, PressioneAssegnata);
        m(116, GammaRPressioneAssegnata);
        // 120..203 reserved
    }
    bool operator==(const TEff_Inerziale_Cinem_Out&) const = default;
};

// Result of one bearing-capacity calculation (332 bytes).
struct TRisPortanzaCompatta {
    static constexpr std::size_t Dimensione = 332;
    // Where the image keeps γR and the set of factors of the check.
    static constexpr std::size_t OffGammaR = 124 + 104, OffInsiemeFattori = 124 + 108;
    static constexpr std::size_t OffPressioneAssegnata = 124 + 112, OffGammaRPressioneAssegnata = 124 + 116;
    bool stampa = false;
    float Nc = 0, Nq = 0, Ng = 0, sc = 0, sq = 0, sg = 0;
    float B = 0, R = 0;
    float qlim = 0, qamm = 0;  // daN/cm², already divided by γR
    float ic = 0, iq = 0, ig = 0, dc = 0, dq = 0, dg = 0, gc = 0, gq = 0, gg = 0, bc = 0, bq = 0, bg = 0;
    float fi = 0, beta = 0;
    float sc1 = 0, dc1 = 0, gc1 = 0, bc1 = 0, ic1 = 0;
    float teta = 0;
    TEff_Inerziale_Cinem_Out DatiOut_EffettiCin;
    uint8_t Code = 0;
    template <class M>
    void Mappa(M& m)
    {
        m(0, stampa);
        float* f[] = {&Nc, &Nq, &Ng, &sc, &sq, &sg, &B, &R, &qlim, &qamm, &ic, &iq, &ig, &dc, &dq,
                      &dg, &gc, &gq, &gg, &bc, &bq, &bg, &fi, &beta, &sc1, &dc1, &gc1, &bc1, &ic1, &teta};
        for (std::size_t i = 0; i < 30; ++i) m(4 + 4 * i, *f[i]);
        vantor2::MappaIn(m, 124, DatiOut_EffettiCin);
        m(328, Code);
    }
    bool operator==(const TRisPortanzaCompatta&) const = default;
};
using TarrayTRisPortanzaCompatta = std::vector<TRisPortanzaCompatta>;

// Foundation shape of the formula sets.
enum class TFormaFondazione : uint8_t { Nastro = 1, Quadrata = 2, Circolare = 3, Rettangolare = 4 };

// The equivalent soil and the loads, input of the core (cm, daN, daN/cm²,
// daN/m³, degrees).
struct TParametriPortanza {
    double cohesion = 0, phi = 0, gammaSopra = 0, gammaSotto = 0, D = 0, eta = 0, beta = 0, FS = 1, R = 0, q = 0,
           theta = 0, eB = 0, eL = 0, eCerchio = 0;
    TFormaFondazione forma = TFormaFondazione::Rettangolare;
    double Bf = 0, Lf = 0, raggio = 0;
    bool falda = false;
    double dw = 0, gammaSopraF = 0, gammaSottoF = 0, gammaW = 1000;
    int metodo = 0;
};

// Input of a formula set (kN, m, kPa, degrees).
struct TDatiFormulaPortanza {
    double c = 0, phi = 0, gamma1 = 0, gamma2 = 0, gamma2F = 0, gammaW = 10, D = 0, q = 0;
    double B = 0, L = 0, R = 0, eB = 0, eL = 0, eC = 0;
    double Rt = 0, theta = 0, eta = 0, beta = 0, FS = 1;
    TFormaFondazione forma = TFormaFondazione::Rettangolare;
    bool falda = false;
    double dw = 0;
    double Zc = 1, Zq = 1, Zg = 1, egk = 1, egi = 1;
};

// What a formula set returns (pressures kPa, dimensions m).
struct TFattoriPortanza {
    double Nc = 0, Nq = 0, Ng = 0, sc = 1, sq = 1, sg = 1, dc = 1, dq = 1, dg = 1, ic = 1, iq = 1, ig = 1;
    double gc = 1, gq = 1, gg = 1, bc = 1, bq = 1, bg = 1;
    double sc1 = 0, dc1 = 0, gc1 = 0, bc1 = 0, ic1 = 0;
    double B = 0, L = 0, A = 0;  // dimensions the set worked with (effective where it reduces them)
    double qlim = 0, qamm = 0;
    uint8_t Code = 0;            // 1 undrained with c = 0, 2 H above A'·c
};

double CoefficienteKpGammaTerzaghi(double phi);
TFattoriPortanza PortanzaTerzaghi(const TDatiFormulaPortanza& d);
TFattoriPortanza PortanzaMeyerhof(const TDatiFormulaPortanza& d);
TFattoriPortanza PortanzaVesic(const TDatiFormulaPortanza& d);
TFattoriPortanza PortanzaBrinchHansen(const TDatiFormulaPortanza& d);
TFattoriPortanza PortanzaEurocodice7(const TDatiFormulaPortanza& d);
void FattoriPortanzaTerzaghiRoccia(double phi, double& Nc, double& Nq, double& Ng);
void FattoriPortanzaStaggZienkiewicz(double phi, double& Nc, double& Nq, double& Ng);
// `metodo` 8 (Terzaghi factors) or 9 (Stagg-Zienkiewicz); RQD ≥ 0 reduces qlim by RQD².
TFattoriPortanza PortanzaRoccia(int metodo, const TDatiFormulaPortanza& d, double rqd);

// βs by soil category (1 = ground type A) and peak ground acceleration (g).
void CoefficienteBetaS(uint8_t categoria, float ag, double& betaS);

void CalcolaFattoriEffettiSismici(TEff_Inerziale_Cinem_In& in, TEff_Inerziale_Cinem_Out& out);
void InizializzaFattoriSismiciUnitari(TEff_Inerziale_Cinem_Out& f);
// The partial-factor table of the resistances: three groups of 27 floats, the
// first of each being γR of the bearing capacity (sets R1, R2, R3).
using TTabellaFattoriR = std::vector<float>;
double CoefficienteGammaR(const TTabellaFattoriR& tabella, bool usaTabella, bool soloApproccio2, int insieme);
void CopiaRisultatoPortanza(const TRisPortanzaCompatta& sorgente, TRisPortanzaCompatta& destinazione);
void InterpolaEffettiSismici(const TRisPortanzaCompatta& a, const TRisPortanzaCompatta& b,
                             TEff_Inerziale_Cinem_Out& destinazione, double x, double L);
struct TPuntoPianta {
    double x = 0, y = 0;
};
// Extents over points 1..High (element 0 not used).
void EstensioneInPianta(const std::vector<TPuntoPianta>& punti, double& dx, double& dy);

struct TFlagPortanza {
    bool FondazioneMista2018 = false;  // mixed foundations: γR = 2.3
    bool ntc2018 = false;
    bool rocciaOEurocodice = false;
    bool soloApproccio2 = false;
    // The loads are those of a seismic combination under the Italian codes:
    // γR is the seismic one of the bearing capacity (Tab. 7.11.II).
    bool sismica = false;
};
// γR of the core: the table's set (1.0 without the table), the third set
// when approach 2 alone is run (not for rock or the Eurocodes), the seismic
// one for a seismic combination or, under NTC 2018, when the inertial effect
// of the earthquake on the soil is counted (it exists only under the
// seismic actions), 2.3 for mixed foundations; later rules override
// earlier ones.
double GammaRPortanza(const TFlagPortanza& flag, const TEff_Inerziale_Cinem_In& sismici,
                      const TTabellaFattoriR& tabella, int insieme, bool usaTabella);
// γR of the in-situ methods (SPT, cone) of beams and rafts: that of the
// table (CoefficienteGammaR), the seismic one for a seismic combination.
double GammaRMetodiInSito(const TFlagPortanza& flag, const TTabellaFattoriR& tabella, bool usaTabella, int insieme);
// A design pressure given in place of the strata is the resistance of the
// static rows, qd = qk / γR with the static set's γR. A seismic row takes
// the same characteristic resistance over its own γR (NTC 2018 §7.11.5.3.1
// Tab. 7.11.II, NTC 2008 §7.11.5.3.1): qd,E = qd · γR,stat / γR,E. Without
// both factors there is no such value: an Italian refusal (EMovra).
double PressioneAssegnataRigaSismica(double qAssegnata, double gammaRStatico, double gammaRSismico);
// The report's line for a term checked that way ("" for any other term).
std::string TestoPressioneAssegnataSismica(const TRisPortanzaCompatta& termine, double qd);

void CalcolaPortanzaNucleo(const TFlagPortanza& flag, TRisPortanzaCompatta& ris, double rqd,
                           TEff_Inerziale_Cinem_In& sismici, const TParametriPortanza& p,
                           const TTabellaFattoriR& tabella, int insieme, bool usaTabella);

// The loads and the geometry given to the layered reduction.
struct TCarichiPortanza {
    int metodo = 0;
    TFormaFondazione forma = TFormaFondazione::Rettangolare;
    double eta = 0, beta = 0, theta = 0, eCerchio = 0, eL = 0, eB = 0, FS = 1, q = 0, R = 0, raggio = 0, Lf = 0,
           Bf = 0;
};

void CalcolaPortanzaStratiEquivalenti(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, uint8_t& esito,
                                      TRisPortanzaCompatta& ris, const TarrayColStra& nonPreparata,
                                      const TarrayColStra& preparata, const TCarichiPortanza& carichi,
                                      const TTabellaFattoriR& tabella, int insieme, bool usaTabella);

// Bearing capacity of a plinth (sides Bx, By cm; eccentricities ex, ey cm;
// acting vertical load N daN).
struct TRisPortanzaPlinto {
    double qlim = 0, qd = 0;                // daN/cm²
    double caricoLimite = 0, caricoProgetto = 0, caricoAgente = 0;  // daN
    double cs = 0;
    uint8_t risultato = 0;                  // 0, 2, or the reduction's outcome
    TRisPortanzaCompatta dettaglio;
};
struct TDatiPortanzaPlinto {
    bool daStratigrafia = true;
    double qUtente = 0;  // design pressure given by the user, daN/cm²
    int metodo = 4;
    bool drenata = true;
    int tipoAnalisi = 1;
    double Bx = 0, By = 0, ex = 0, ey = 0;
    double N = 0, theta = 0, R = 0, q = 0, FS = 1;
    double gammaInSito = 1;  // divisor of methods 5-7
};
void CalcolaPortanzaPlinto(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, const TarrayColStra* colonna,
                           const TDatiPortanzaPlinto& d, const TTabellaFattoriR& tabella, int insieme,
                           bool usaTabella, TRisPortanzaPlinto& ris);

// Bearing capacity of a raft: every flagged column (1-based, element 0 not
// used) is computed as a B × L rectangle of the raft's plan extents and the
// results are averaged.
struct TRisPortanzaPlatea {
    double qlim = 0, qd = 0, cs = 0;  // daN/cm²; cs against the acting pressure
    uint8_t risultato = 0;            // 0, 2 failure, 9 negative design pressure
    uint8_t esito = 0;                // 0, or the outcome of the columns (1, 3, 4)
    TRisPortanzaCompatta dettaglio;
};
struct TDatiPortanzaPlatea {
    std::vector<TPuntoPianta> contorno;  // outline, points from 1
    std::vector<bool> conColonna;        // per column, from 1
    int metodo = 4;
    int tipoAnalisi = 1;
    bool drenata = true;
    double sigma = 0;                    // acting pressure, daN/cm²
    double FS = 1, q = 0;
};
void CalcolaPortanzaPlatea(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, const TMatColStra& colonne,
                           const TDatiPortanzaPlatea& d, const TTabellaFattoriR& tabella, int insieme,
                           bool usaTabella, TRisPortanzaPlatea& ris);

// Bearing capacity of a span of a foundation beam: sub-segments 1..n between
// nodes 1..n + 1, a strata column per node where the flag is set.
struct TDatiPortanzaTrave {
    std::vector<double> lunghezze;   // sub-segment lengths, from 1
    std::vector<bool> conColonna;    // per node, from 1
    int metodo = 4;
    int tipoAnalisi = 1;
    bool drenata = true;
    double B = 0;                    // width, cm
    double sigma = 0;                // acting pressure, daN/cm²
    double e0 = 0, f = 0;            // transverse eccentricity and the caller's transverse term
    double FS = 1, q = 0;
    double X = 0;                    // position along a single sub-segment, cm
    bool daStratigrafia = true;
    double qUtente = 0;              // design pressure of the preferences
};
using TRisPortanzaTrave = TRisPortanzaPlatea;
// Two columns at the ends of a segment of length L; either may be missing.
void CalcolaPortanzaTraDueColonne(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                  const TarrayColStra* inizio, const TarrayColStra* fine, const TDatiPortanzaTrave& d,
                                  double eB, double L, const TTabellaFattoriR& tabella, int insieme, bool usaTabella,
                                  TRisPortanzaTrave& ris);
void CalcolaPortanzaTraveFondazione(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                    const TMatColStra& colonne, const TDatiPortanzaTrave& d,
                                    const TTabellaFattoriR& tabella, int insieme, bool usaTabella,
                                    TRisPortanzaTrave& ris);
void CalcolaPortanzaDaStratigrafia(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                   const TMatColStra& colonne, const TMatIncrCarMeccTerr& incrementi,
                                   const TDatiPortanzaTrave& d, const TTabellaFattoriR& tabella, int insieme,
                                   bool usaTabella, TRisPortanzaTrave& ris);

// ---------------------------------------------------------------- in-situ tests

void PortanzaDaSPT(const TarrayColStra& colonna, double& caricoLimite, double& pressioneLimite,
                   TEff_Inerziale_Cinem_Out& report, double eL, double eB, double L, double B);
// tipo 1 Schmertmann, 2 Terzaghi from the cone resistance.
void PortanzaDaPenetrometriaStatica(int tipo, const TarrayColStra& colonna, double& caricoLimite,
                                    TEff_Inerziale_Cinem_Out& report, double& pressioneLimite, double eL, double eB,
                                    double L, double B);
void CapacitaPaloDaSPT(const TarrayColStra& colonna, double& base, double& laterale, double& peso, double v,
                       double pesoUnitario, double L, double D);
void CapacitaPaloDaCPT(const TarrayColStra& colonna, double& base, double& laterale, double& peso, double v,
                       double pesoUnitario, double L, double D);

} // namespace checks
