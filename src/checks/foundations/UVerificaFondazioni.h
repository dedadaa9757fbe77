#pragma once
// Foundation beams in the check run: the reinforced-concrete check of the
// span and the soil under it. The soil pressure comes from the solver (the
// Winkler springs of the beam: modulus times settlement), enveloped over
// the foundation combinations of the A1 and A2 sets; the design bearing
// capacity comes from the geotechnical routines with the partial factors of
// the approach in force. The results go into the span's bearing blocks, so
// that the span's outcome and the log read them as for any other check.
//
// Units: cm, daN, daN/cm².
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_StatiDanno.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UCollegamentiFondazione.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Editortipologiedandialog.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Materiali.h"

namespace nubrel {
class TInputMovra;
struct TStrutturaDatiGenerali;
}

namespace vantor2 {
struct TSezione;
struct TTipologiaPlinti;
class TEditorStrati;
}

namespace checks {

// Widths and height of a foundation-beam section type: the web (checked as
// a reinforced-concrete rectangle over the whole height) and the footing
// that rests on the soil. Shape 'F': web D1, overhangs D2 and D3 (D4 and D5
// of old archives added to the footing), footing H1 thick under a web H2
// high (H3 of old archives added); shape 'R' with the foundation flag: the
// rectangle itself. Throws an Italian error for any other shape, a width or
// a height that is not positive.
struct TGeometriaTraveFondazione {
    double Anima = 0;     // web width
    double Bfond = 0;     // footing width on the soil
    double H = 0;         // whole height: depth of the base below the top
};
TGeometriaTraveFondazione GeometriaTraveFondazione(const vantor2::TSezione& s);

// One case of the soil check: approach 4 (A1+M1) or 5 (A2+M2), long term
// (drained) or short term (undrained). Block entries in the record's order.
struct TCasoTerrenoTrave {
    int Approccio = 4;
    bool LungoTermine = true;
    int Entry = 0;        // 0 A1_lt, 1 A2_lt, 2 A1_bt, 3 A2_bt
    // The pressures are those of the seismic combinations (Italian codes,
    // approach 4 alone): M1 on the strata and the seismic γR of Tab.
    // 7.11.II, whatever approach the static ones take.
    bool Sismica = false;
};
inline constexpr TCasoTerrenoTrave CasiTerrenoTrave[4] = {{4, true, 0}, {4, false, 2}, {5, true, 1}, {5, false, 3}};

// What the bearing capacity of one span needs, prepared from the model.
struct TDatiPortanzaCampata {
    TGeometriaTraveFondazione Geo;
    std::vector<double> Lunghezze;        // sub-segments 1..n (element 0 unused)
    std::vector<TarrayColStra> Colonne;   // strata of nodes 1..n + 1, characteristic values
    std::vector<bool> ConColonna;         // nodes 1..n + 1
    int Metodo = 4;                       // formula set of the geotechnical routines (1..4 for beams)
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    bool DaStratigrafia = true;
    double qUtente = 0;                   // design pressure of the preferences when not from the strata
    bool SoloApproccio2 = false;          // A1+M1+R3 only
    bool FondazioniMiste = false;
    bool VerificaBreveTermine = true;
    vantor::TDatiDAN Dan;                 // the model's partial factors (M1, M2, R1, R2, R3)
};

// The governing section of one case.
struct TEsitoTerrenoTrave {
    bool Eseguito = false;
    double Ascissa = 0, sigma = 0, qlim = 0, qd = 0;
    double CoeffSic = 320000;
    uint8_t Codice = 0;       // 0 satisfied, 2 bearing capacity, 3 no strata, 9 eccentricity
    uint8_t Avviso = 0;       // 4 short term not needed
    double ProfPosa = 0;
    TRisPortanzaCompatta Dettaglio;
};

// Design bearing capacity of the span at abscissa X under the pressure p
// (compression positive): the strata with the partial factors of the set
// (M1 for approach 4, M2 for 5), γR of the approach (R1 or R3 for 4, R2
// for 5). The result is that of the geotechnical routine (qlim, qd, cs,
// outcome codes).
TRisPortanzaTrave PortanzaSezioneCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso, double X,
                                         double p);

// A section of the span with its soil pressure (compression positive).
struct TPressioneSezioneTrave {
    double X = 0, p = 0;
};
// One case over the sections: the section of the smallest safety ratio
// governs. A span without strata where the capacity comes from the strata
// fails (code 3): a check that cannot be made is not passed.
TEsitoTerrenoTrave VerificaTerrenoCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso,
                                          const std::vector<TPressioneSezioneTrave>& sezioni);

// The residual settlement of a foundation beam at the damage limit state
// (NTC 2018 §7.11.5.3.1: the foundation must not suffer permanent
// displacements that impair the building's use): at every section the SLD
// soil pressure on the hyperbolic pressure-settlement law of the Winkler
// modulus k (daN/cm³) and the limit pressure of the section (the bearing
// capacity of set A1 on the strata, qd·2.3 when only approach 2 is run,
// where qd = qlim/γR). The section of the smallest ratio governs; the
// allowed residual settlement is in mm.
struct TEsitoSpostamentoSldTrave {
    bool Eseguito = false;
    double Ascissa = 0, Sigma = 0, SigmaLim = 0, uTot = 0, uRes = 0, Ammesso = 0;
    double CoeffSic = 320000;
    uint8_t Codice = 0;   // 10 SLD pressure beyond the limit, 11 residual settlement too large
};
// The damage-limit settlement block of a beam span or of a raft from its
// outcome (beam spans and rafts keep the same block); a figure that is not a
// number is written as 0, the safety factor at most `tetto`.
template <class E>
void ScriviBloccoCedimentoSld(const checkdata::TCedimentoSLD& b, const E& e, double tetto)
{
    b.Azzera();
    if (!e.Eseguito)
        return;
    auto F = [](double v) { return static_cast<float>(std::isfinite(v) ? v : 0.0); };
    b.Set<float>(0, F(e.Sigma));
    b.Set<float>(4, F(e.uRes));
    b.Set<float>(8, F(e.Ammesso));
    b.Set<float>(12, F(std::min(e.CoeffSic, tetto)));
    b.SetB(checkdata::TCedimentoSLD::Cod_sld, e.Codice);
    b.Set<float>(17, F(e.SigmaLim));
    b.Set<float>(21, F(e.uTot));
    b.SetBool(checkdata::TCedimentoSLD::eseguita, true);
}

TEsitoSpostamentoSldTrave VerificaSpostamentoSldCampata(const TDatiPortanzaCampata& d, const TCasoTerrenoTrave& caso,
                                                        const std::vector<TPressioneSezioneTrave>& sld, double k,
                                                        double ammesso);
// The crushing of the beam's material under the soil pressure of its
// sections (resistance daN/cm²): the section of the smallest ratio governs.
TRisSchiacc VerificaSchiacciamentoCampata(int tipo, const std::vector<TPressioneSezioneTrave>& sezioni,
                                          double resistenza);
// The two records into the span: the SLD settlement block and crushing
// entry 0 (set A1) or 1 (set A2).
void ScriviSpostamentoSldTrave(checkdata::TCampata& c, const TEsitoSpostamentoSldTrave& e);
void ScriviSchiacciamentoTrave(checkdata::TCampata& c, int entry, const TRisSchiacc& r);

// Service settlements (NTC 2018 §6.4.2.2, EN 1997-1 6.6.2) at the points of
// a foundation: one point's plan position and level (cm) with its soil
// pressure (daN/cm², compression positive; a point that lifts settles 0).
struct TPuntoCedimento {
    double x = 0, y = 0, z = 0, p = 0;
};
// The two parts of the settlement of a loaded area L × B (cm) under p: the
// immediate part p/k of the Winkler modulus k (daN/cm³) of the analysis, and
// the consolidation of the layered column under the area after `anni`
// years (sub-layers of 20 cm; below 0.1 years the immediate value of the
// creep factor). `Calcolato` false when the column cannot give it (no
// strata, a layer without friction angle for its earth pressure).
struct TCedimentoPunto {
    double Immediato = 0, Consolidazione = 0;
    bool Calcolato = false;
};
TCedimentoPunto CedimentoPuntoFondazione(const TarrayColStra& colonna, double k, double anni, double L, double B,
                                         double p);
// Every point folded into one record of the rare, frequent or
// quasi-permanent combination: the largest and the smallest total
// settlement with their points, their distance, the allowed difference
// (`millesimi` thousandths of the distance) and the ratio; a failed ratio
// gives `codice`. A record not yet run is prepared first (the reset values
// of the records would keep it from taking its first point). A point
// whose settlement cannot be computed fails the record with ratio 0: a
// settlement not computed is not passed.
void CedimentiServizio(checkdata::TCedimentoSL& rec, uint8_t codice, uint8_t millesimi,
                       const std::vector<TPuntoCedimento>& punti, const TarrayColStra& colonna, double k, double anni,
                       double L, double B);
// The Winkler modulus (daN/cm³) of a solver member on soil: its soil
// record holds the modulus times the footing width, the width being the
// section's lateral extent that the solver's pressures divide by. 0 for a
// member not on soil.
double ModuloWinklerAsta(const corlin::TSefInput& sef, int asta);

// The design code's divisor of the limit pressure (the allowable
// stresses of the old codes): 2 for selector 0, 3 for 1, else 1.
double CoeffSicPortanzaNormativa(vantor::TNormativa norma);

// The span's bearing block of a limit state code (0 SLV/SLU, 8 SLC, 1
// SLD): 0, 1, 2. Any other code is a range error.
int BloccoPortanzaStatoLimite(uint8_t statoLimite);
// The soil pressures of the span's sections under the combinations of one
// limit state, set A1 and set A2.
// Under the Italian codes the ultimate pressures are split by the kind of
// combination: A1 and A2 those of the static ones, `Sismiche` those of the
// seismic ones (set A1; the seismic rows of A2 are the same with unit
// factors on the actions). Otherwise `Sismiche` is empty.
struct TPressioniTerrenoStatoLimite {
    std::vector<TPressioneSezioneTrave> A1, A2, Sismiche;
};
// The bearing capacity of one limit state: the four cases (A1 and A2, long
// and short term) in the order of CasiTerrenoTrave, each where the code and
// the preferences ask for it, into the span's block of that state; the
// crushing of the beam's material (resistance daN/cm², none when 0) keeps,
// set by set, the worst ratio over the limit states. A span not on soil, or
// a check not enabled, has the block cleared. Returns the block's outcome.
bool VerificaPortanzaCampataStatoLimite(checkdata::TCampata& c, uint8_t statoLimite, bool abilitata, bool suTerreno,
                                        const TDatiPortanzaCampata& d, const TPressioniTerrenoStatoLimite& p,
                                        double resistenzaCls);

// The case's block entry of the span record, and the Italian message of a
// failed or warned entry ("" when none).
void ScriviEsitoTerrenoTrave(checkdata::TCampata& c, int statoLimite, const TCasoTerrenoTrave& caso,
                             const TEsitoTerrenoTrave& e);
std::string MessaggioTerrenoTrave(uint8_t codice, int approccio);

// The checker of the foundation beams (shape 'F') of the run.
bool VerificaCampataFondazioneCAModello(checkdata::TCampata& c, TRisorseVerifica& r);

// The soil lines of a span's log: the failed bearing entries in red, the
// warnings in blue.
void VisualizzaErroriTerrenoCampata(const checkdata::TCampata& c, TGiornaleVerifiche& g);

// Direct plinths under a column node: the calculation of one plinth from
// its record (the node's actions per family, the contact pressures, body
// and sliding of the footing) and the design bearing capacity of its strata
// under the most demanding ultimate combination (A1+M1, and A2+M2 when the
// code asks for it). Plinths on piles, under beams or under slabs are
// refused with an Italian message (the run marks them failed).
// The residual settlement of a direct footing at the damage limit state
// (NTC 2018 §7.11.5.3.1) on the hyperbolic pressure-settlement law of the
// springs' modulus k (daN/cm³): the largest pressure of the damage-limit
// combinations of set A1 against the design capacity qd of the footing
// (2.3·qd when only approach 2 is run: its γR taken back out); the allowed
// residual settlement in mm. Codes 10 (pressure at or beyond the limit) and
// 11 (residual settlement too large).
struct TSpostamentoSldPlinto {
    bool Eseguito = false;
    double Sigma = 0, SigmaLim = 0, uTot = 0, uRes = 0, Ammesso = 0;
    double CoeffSic = 32000;
    uint8_t Codice = 0;
};
TSpostamentoSldPlinto SpostamentoSldPlinto(double sigmaSld, double qd, bool soloApproccio2, double k,
                                           double ammesso);

// The pile layout of a cap type of the model, as the check lays it: its
// pile count gives the layout, the piles stand one diameter in from the
// edges of the shorter side (the corner piles of four and five from both
// edges), two piles along the longer side. Fills tipo, ang, Rp, R and Ra;
// throws an Italian error for a pile count outside 1..7 or piles with no
// diameter or length.
void GeometriaPaliPlintoModello(const vantor2::TTipologiaPlinti& t, TDatiGeometriaPlinto& g);

struct TCalcoloPlintoRun {
    TDatiCalcoloPlinto Dati;
    TRisultatiPlinto Ris;
    TRisPortanzaPlinto Portanza;     // the governing combination, drained (long term)
    double CoeffSicPortanza = 320000;
    TRisPortanzaPlinto PortanzaBreve;  // undrained (short term), when run
    double CoeffSicPortanzaBreve = 320000;
    // The same under the damage-limit combinations (2018 code), when run.
    TRisPortanzaPlinto PortanzaSld, PortanzaSldBreve;
    double CoeffSicPortanzaSld = 320000, CoeffSicPortanzaSldBreve = 320000;
    bool CedimentiEseguiti = false;  // direct footings, when the preferences ask
    TCedimentiPlinto Cedimenti;
    // Damage limit of a direct footing, when the preferences ask for the
    // damage-limit settlements and the model is seismic.
    TSpostamentoSldPlinto SpostamentoSld;
    // Crushing of a direct footing's concrete under its largest ultimate
    // contact pressure, and the force of the tie beams of a tied plinth on a
    // seismic site (Plinti_StatiDanno.h).
    TRisSchiacc Schiacciamento;
    TSforzoCollegamentoPlinto Collegamento;
    // The base resultants the ultimate bearing check of a direct footing
    // ran on (rows from 1), split under the Italian codes by the kind of
    // combination: the static ones take the approach of the preferences
    // (sets A1 and A2), the seismic ones set A1 with M1 and the seismic γR
    // (TInsiemeFattoriGeo::SismicoA1M1); under the other codes all rows are
    // static.
    struct TRighePortanza {
        std::vector<TRisultanteBase> A1, A2;
    };
    TRighePortanza RigheStatiche, RigheSismiche;
};
// Settlements of a direct footing B × L (cm) on its soil column under the
// largest pressure of the rare, frequent and quasi-permanent families
// (daN/cm²): the layered settlement after `anni` years (immediate below
// 0.1) plus the spring term q/kw when a vertical subgrade modulus kw
// (daN/cm³) is given. False when the footing has no size.
bool CedimentiPlintoDiretto(double B, double L, const TarrayColStra& colonna, double anni, double kw,
                            const std::array<double, 3>& pressioni, TCedimentiPlinto& ris);
// The inclination of the load on a footing (NTC 2018 §6.4.2.1, EN 1997-1
// D.4): the horizontal resultant H = √(Tx² + Ty²) of the base with the
// vertical load N (daN) gives θ = atan(H/N) in degrees and the resultant
// R = √(N² + H²), so that the formula sets take V = N and H. N ≤ 0 leaves a
// vertical load.
void InclinazioneCaricoPlinto(double N, double Tx, double Ty, TDatiPortanzaPlinto& d);
// The concrete of a foundation (`nCls`, from 1) as its checks read it, the
// split of TMaterialiPlinto below: `fcd` = αcc fck / γc of the assessment's
// record for the ductile mechanisms (bending), `fcdFragile`,
// `gammaCFragile` and `fctdFragile` = fctk,0.05 / γc,fragile for the
// brittle ones (shear, struts, punching, the concrete crushing under the
// soil or the pile's axial load).
// Outside an assessment, or for a concrete not existing, both are the
// record as entered. A record without fck gives fcd 0.
struct TClsFondazione {
    vantor2::TMaterCls Cls;                // the assessment's record
    double fcd = 0, gammaC = 1.5, alfaCC = 0.85;
    double fcdFragile = 0, gammaCFragile = 1.5, fctdFragile = 0;
};
TClsFondazione ClsFondazione(const nubrel::TInputMovra& m, int nCls);
// The design strength of a foundation beam's concrete against the soil
// pressure, of the typology's concrete (the first where it names none):
// the concrete crushes with no bar yielding first, a brittle mechanism
// (ClsFondazione's fcdFragile: fm/(FC·γc) for an existing concrete of an
// assessment, fcd otherwise); 0 where the record has no strength, which
// leaves the crushing unchecked.
double ResistenzaClsTraveFondazione(const nubrel::TInputMovra& m, int tipologia);
// The materials of a plinth's body (concrete `nCls`, bars `nAcc`, from 1)
// as its checks read them. Bending and the bars' tension are ductile: the
// concrete and steel as an assessment reads them (ClsValutazione,
// AcciaioValutazione: an existing material with its tests' mean at fm/FC,
// partial factors 1). Shear, punching, the struts of the cap and of the
// piles' shear, the socket's walls, the footing's crushing under the soil
// and the pile section's crushing are brittle: for an existing concrete of
// an assessment over the larger of its γc and the code's, so that a
// strength entered with the code's factor is not divided twice and one
// entered by its class does not grow stronger. Outside an assessment both
// are the record as entered. Strengths daN/cm²; an Italian error for a
// material without strength.
struct TMaterialiPlinto {
    vantor2::TMaterCls Cls;                // the assessment's record
    vantor2::TMaterAcciaioArmature Acc;
    double fcd = 0, fyd = 0;               // ductile: αcc fck / γc, fyk / γs
    double gammaC = 1.5, alfaCC = 0.85;    // the record's
    double fcdFragile = 0, fydFragile = 0, gammaCFragile = 1.5;
    double fctdFragile = 0;                // fctk,0.05 / gammaCFragile
};
TMaterialiPlinto MaterialiPlinto(const nubrel::TInputMovra& m, int nCls, int nAcc, const std::string& nome);
// The plinth's data from them: fcd, fyd and the minimum steel's fyk, fctm
// ductile; the shear's fck (the assessment's), fctd and CRd,c = 0.18/γc,
// the brittle fcd, fyd, γc and αcc of shear, punching and the piles' shear.
void ImpostaMaterialiPlinto(const TMaterialiPlinto& mat, TDatiCalcoloPlinto& d);
// The strength a direct footing's concrete crushes at under the soil
// pressure: a compression failure with no bar yielding first, so the
// brittle fcd of the plinth's data (its fcd where none is set).
double ResistenzaSchiacciamentoPlinto(const TDatiCalcoloPlinto& d);
// The durability set of a new foundation's bars in the model: the least
// cover for durability of the general data's exposure class under the
// model's code (CopriferroMinimoDurabilita, the table the spans and columns
// are warned by, for members other than slabs; `fck` in daN/cm²) and the
// allowance for deviation, 10 mm (EN 1992-1-1 4.4.1.3(1)P, the recommended
// value). False, `dur` as it was, when the model gives none: the durability
// switch off, a class or a code without a table.
bool DatiDurabilitaFondazione(const nubrel::TStrutturaDatiGenerali& dg, double fck, TDatiDurabilita& dur);
// The clear cover (cm) to the outermost bars that a durability set gives a
// foundation whose least bar is `diamBarra` mm: the nominal cover of EN
// 1992-1-1 4.4.1.1, the greatest of the bond's (the bar's diameter, 4.4.1.2
// (3)), the durability's and 10 mm, plus the allowance for deviation
// (CalcolaDistanzaBarreDalBordo, in whole millimetres).
double CopriferroDurabilitaFondazione(const TDatiDurabilita& dur, int diamBarra);
TCalcoloPlintoRun CalcolaPlintoModello(const std::vector<uint8_t>& rec, TRisorseVerifica& r);
// The checker of the run: block SLV of the record with its codes (after the
// run flag: 1 contact and column, 2 bending, 3 shear, 4 bearing capacity,
// 5 and 6 sliding in the short and long term) and the outcome byte.
bool VerificaPlintoModello(std::vector<uint8_t>& rec, TRisorseVerifica& r);
// The second half of it: the results and codes of a calculated plinth into
// block SLV of `rec` (a record of checkdata::plinto::Dimensione bytes) and
// its outcome byte; true when every code passes.
bool ScriviEsitoPlinto(std::vector<uint8_t>& rec, const TCalcoloPlintoRun& run);
// The reasons of a failed plinth in the log, from the codes of its blocks.
void VisualizzaErroriPlinto(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g);

void RegistraVerificatoriFondazioni(TRegistroVerificatori& reg);

} // namespace checks
