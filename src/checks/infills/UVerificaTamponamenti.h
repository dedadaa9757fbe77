#pragma once
// Infill panels out of their plane: the panel (a masonry wall between
// columns and beams, a parapet or an anchored curtain closure) is split into
// pieces by a horizontal tie beam; each piece gets its weight, period and
// out-of-plane seismic force Fa = Wa·Sa/qa (floor spectrum of NTC 2018
// §7.2.3 / Circolare C7.2.3, or the D.M. 14/01/2008 rule), and a masonry
// piece is checked by the arching mechanism (confined panel) or as a
// cantilever (parapet), against Fa and against the service load Hk on walls.
//
// Units: cm, daN, daN·cm, daN/cm²; layer unit weights daN/m³; weights per
// wall area daN/m²; periods s.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/generation/URecordTamponamento.h"
#include "platform/vantor/Strutture.h"

namespace checks {

struct TStratoTamponamento {
    float Spessore = 0;      // cm
    float PesoUnita = 0;     // daN/m³
    bool Connesso = false;   // carries load and resists
};

struct TTipologiaTamponamento {
    bool Ancorata = false;                       // anchored curtain closure instead of masonry
    float SpessoreChiusura = 0, PesoChiusura = 0;  // cm, daN/m³
    float ResAncoraggio = 0, ResConnessione = 0;   // daN: Rcr anchor/panel, Rar connection/structure
    // Anchors and connections per m² of closure (0: one of each per piece).
    float AncoraggiMq = 0, ConnessioniMq = 0;
    int ClasseMalta = 1;                         // 1..5 weakest to strongest (5 read as 4)
    float fbk = 0;                               // block strength, daN/cm²
    // The masonry's modulus, daN/cm², for the panel's period; 0: 1000·fbk.
    float ModuloElastico = 0;
    std::vector<TStratoTamponamento> Strati;     // at most 11
    // No stiffness known: the panel's period is taken equal to the
    // building's, where the floor spectrum peaks (the largest demand).
    bool PeriodoIgnoto = false;
};

struct TPunto3Tamp { float x = 0, y = 0, z = 0; };
struct TPunto2Tamp { double x = 0, y = 0; };
using TPoligonoTamp = std::vector<TPunto2Tamp>;

struct TTampVSecXMovra {
    std::vector<TPunto3Tamp> Geom3d;
    int NumMatTamp = -1;           // -1: no typology, no check
    float CoeffPresenza = 1;
    bool CordoloOrizzontale = false;
    float ZCordolo = 0;
    std::vector<TPoligonoTamp> Geom;  // the pieces (filled by the check)
    float T1 = 0;
    bool Parapetto = false;
};


// Outcome codes of a piece.
inline constexpr uint8_t CodTampSuperata = 0, CodTampAncoraggio = 1, CodTampConnessione = 2, CodTampForato = 8, CodTampSismica = 9, CodTampEsercizio = 10,
                         CodTampDatiSismici = 100;
// The message of an outcome code; false (text untouched) for a code without one.
bool TestoEsitoVerificaTamponamento(uint8_t cod, std::string& testo);

// Site and building data of the seismic demand.
struct TDatiSismiciTamponamento {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;        // 6 NTC 2018, other: D.M. 14/01/2008 rule
    double Alfa = 0;          // ag/g at the life-safety limit state
    double F0 = 0;
    int CatSuolo = 0;         // 1..5 = A..E
    int CatTopografica = 1;   // 1..4
    double AltezzaEdificio = 0;  // cm
    double T1a = 0, T1b = 0;  // building periods for panels along X and along Y (s)
    // Modal combination (NTC 2018 only, when both are given and Modale is on):
    // per mode its period and the floor acceleration normal to the panel (g).
    bool Modale = false;
    std::vector<double> PeriodiModi, AccPianoModi;
    double CaricoHk = 0;      // horizontal service line load, daN/m
    double QuotaHk = 120;     // its height above the piece's foot, cm
    bool PiedeIncernierato = false;
};

// Typology values.
double PesoUnitarioTipologiaTamponamento(const TTipologiaTamponamento& t);    // daN/m²
double SpessoreTipologiaTamponamento(const TTipologiaTamponamento& t);         // connected layers
double SpessoreTotaleTipologiaTamponamento(const TTipologiaTamponamento& t);
double SpessoreResistenteTamponamento(const TTipologiaTamponamento& t);
void SpessoriStratiConnessiEstremi(const TTipologiaTamponamento& t, double& primo, double& ultimo);

// Masonry compressive strength of solid and semi-solid artificial units
// (NTC 2018 Table 11.10.VI). fbk below the table is raised and written back.
double ResistenzaCompressioneMuratura(int tipoElemento, float& fbk, int classeMalta);

// Plane outline of the panel (x along the panel, y the global height) and
// the building period of the direction normal to it.
TPoligonoTamp GeometriaLocalePannelloTamponamento(const std::vector<TPunto3Tamp>& g3, float& T1, double Ta_,
                                                  double Tb_);
// Net length of the horizontal section of the polygon at height y.
double LunghezzaSezioneOrizzontale(const TPoligonoTamp& p, double y);
// The pieces left of the outline once the tie beam's band (10 wide) is taken away.
std::vector<TPoligonoTamp> SuddividiPannelloCordolo(const TPoligonoTamp& p, bool cordolo, double zCordolo);

// Site coefficients S = Ss·ST (0 for a category outside the tables).
double CoeffSuoloTamponamento(int catSuolo, int catTopo, double F0, double alfa);
double PeriodoPannelloTamponamento(const TPoligonoTamp& p, const TTipologiaTamponamento& t, bool parapetto,
                                   double T1);
double ForzaSismicaTamponamentoDM08(int suolo, int topo, double T1, double Ta, double H, double Z, double qa,
                                    double W, double F0, double alfa);
double ForzaSismicaTamponamentoNorma18(int suolo, int topo, double T1, double Ta, double H, double Z, double qa,
                                       double W, double F0, double alfa);
double ForzaSismicaTamponamentoModale(const std::vector<double>& accPiano, const std::vector<double>& periodi,
                                      int suolo, int topo, double Ta, double qa, double W, double F0, double alfa);

// Masonry values of an infill typology for the frame model and the joint
// checks: fk from the masonry table (solid and semi-solid units), E = 1000·fk,
// G = 0.4·E, the shear strength of the bed joints (2 daN/cm² for the
// standard set, 1.5 otherwise), the sliding coefficient (0.6 standard, 0.95
// otherwise) and the given value raised by 1.4. fbk below the table is raised
// and written back, as ResistenzaCompressioneMuratura does.
struct TParametriMuratura {
    double fk = 0, E = 0, G = 0, Tau = 0, Coeff = 0, ValoreMaggiorato = 0;
};
TParametriMuratura ParametriMuraturaTamponamento(bool standard, int classeMalta, float& fbk, double x);

// Resistance (daN) of the equivalent diagonal strut of an infill panel with
// typology `t`: the smaller of bed-joint sliding τ·L·t/0.6 and corner
// crushing 0.8·fk·cos²θ·(a·b·H·t³/E)^¼ (a·b: the flexural stiffness term of
// the confining member, daN·cm²), θ = arctan(H/L), L and H the bounding box
// of the panel in its plane, t the total thickness. E, τ and fk are returned.
// A degenerate outline (L or H zero) resists 0. The typology is not changed.
double ResistenzaPuntoneTamponamento(const std::vector<TPunto3Tamp>& g3, const TTipologiaTamponamento& t,
                                     double& E, double& tau, double& fk, double a, double b);

// Floor accelerations normal to the panel (g) per mode, for the modal
// combination of the out-of-plane force: the panel's plan direction is the
// line from the first to the last distinct plan point of its outline, and
// each mode's value is the mean over the panel's nodes of the acceleration
// component normal to it. `accNodi[n][i]` = {ax, ay} (cm/s²) of node n in
// mode i; modes missing at a node count as zero there. Empty when the
// outline has no plan extent or there are no nodes.
struct TAccNodoModo { double ax = 0, ay = 0; };
std::vector<double> AccelerazioniModaliFuoriPiano(const std::vector<TPunto3Tamp>& g3,
                                                  const std::vector<std::vector<TAccNodoModo>>& accNodi);

// The anchors of an anchored curtain closure under the out-of-plane force
// Fa of a piece (already in `r`): the force spreads over the piece's solid
// area A = W / (weight per m²), so each of the N = ⌊n·A⌋ anchors (at least
// one; one when n is not given) takes Fa/N, and the most loaded one is
// the one checked: `Anc_FmaxSin` on an anchor panel/guide against Rcr
// (`Cs` = Rcr/Fcd, code 1 below 1), `Anc_RMax` on a connection
// guide/structure against Rar (`CsR` = Rar/Fad, `CodR` 2 below 1). A
// resistance not given (0) fails: nothing says the anchor holds.
void VerificaAncoraggiChiusura(TRifPanCalcXMovra& r, const TTipologiaTamponamento& t);
// How many anchors of density `perMq` (per m²) a solid area of `areaMq` has.
int NumeroAncoraggiChiusura(double perMq, double areaMq);

// Out-of-plane bending resistance of a masonry section: |N|·(t − min(|N|/(0.85·fk·l/γ), c))/2.
double MomentoResistenteTamponamento(double N, double t, double l, double fk, double gamma, double c);

// Checks one panel: fills `ris` (one entry per piece) and returns the
// largest `Cod`. Throws vantor::EMovra with an Italian message for a
// typology or an outline that cannot be checked (no thickness, no length).
uint8_t VerificaPannelloTamponamento(const TDatiSismiciTamponamento& d, TVetRifPanCalcXMovra& ris,
                                     TTampVSecXMovra& pannello, const std::vector<TTipologiaTamponamento>& tipi,
                                     int indice);


}  // namespace checks
namespace nubrel {
class TInputMovra;
}
namespace nubrel {
struct TTipoTamponamento;
}
namespace checks {

// The check's typology of a model's infill typology (number `numero`, for
// the messages): its layers, or one connected layer of its thickness and
// weight when it has none; its block strength fbk (E/1000 when it does not
// give it), mortar class and modulus (the period at the floor response's
// peak without one); an anchored closure of its thickness, weight,
// resistances and anchor densities. Throws vantor::EMovra for a typology
// of no thickness.
TTipologiaTamponamento TipologiaDaModelloTamponamento(const nubrel::TTipoTamponamento& m, int numero);

// The safe defaults a typology is checked with (`MaterialePredefinito` of
// its pieces): 0 none (an anchored closure, or layers, fbk and a modulus
// given); 1 one connected layer and fbk = E/1000; 2 one connected layer,
// no modulus nor fbk; 3 layers given, no modulus nor fbk; 4 layers given,
// fbk = E/1000; 5 one connected layer, fbk and a modulus given; 6 layers
// and fbk given, no modulus; 7 one connected layer, fbk given, no modulus.
// (1 to 3 keep the meaning they had in the records of older runs.)
uint8_t MaterialePredefinitoTamponamento(const nubrel::TTipoTamponamento& m);

class TGiornaleVerifiche;
// The log lines of a checked panel: the message of every non-zero outcome
// code of its pieces; and, when its typology was read with the safe
// defaults, the line that says so (`AvvisoMaterialeTamponamento` tells).
void VisualizzaErroriTamponamento(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g);
bool AvvisoMaterialeTamponamento(const std::vector<uint8_t>& rec);
void VisualizzaAvvisiTamponamento(const std::vector<uint8_t>& rec, TGiornaleVerifiche& g);

class TRegistroVerificatori;
class TRisorseVerifica;
// Checks the panel of one record against the model and the calculation:
// writes its piece results and outcome (1 satisfied, 3 failed).
bool VerificaTamponamentoRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r);
// The infill checker of the run on the records of ".Tamponamenti".
void RegistraVerificatoreTamponamenti(TRegistroVerificatori& reg);

// Vaults (".volte", 33-byte records, the outcome at 32) and arches
// (".archi", 21 bytes, the outcome at 20) have no check of their own: each
// one that reaches its phase is stored as not satisfied (outcome 3), with
// this reason in the log and in the check window, so that the engineer
// reads the outcome as no check made rather than as a computed failure
// (MotivoVolteArchi, in the contract).
constexpr std::size_t DimVolta = 33, OffEsitoVolta = 32, DimArco = 21, OffEsitoArco = 20;
bool VerificaVolta(std::vector<uint8_t>& rec, TRisorseVerifica& r);
bool VerificaArco(std::vector<uint8_t>& rec, TRisorseVerifica& r);
// The vault and arch entries of the run.
void RegistraVerificatoriVolteArchi(TRegistroVerificatori& reg);

} // namespace checks
