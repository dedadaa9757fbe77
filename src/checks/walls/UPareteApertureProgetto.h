#pragma once
// Design rules of the piers of a reinforced-concrete wall with openings:
// the capacity-design factor of their shear (NTC 2018 §7.4.4.5.1, EN 1998-1
// 5.5.2.4.1), the design of their horizontal and inclined shear bars
// (NTC 2018 §7.4.4.5, EN 1998-1 5.5.3.4.3-5.5.3.4.4), the limits of their vertical
// bars (NTC 2018 §7.4.6.2.4) and the ties and edge bars of their confined
// zones (NTC 2018 §7.4.6.2.4, §7.4.6.2.2).
//
// Units: cm, cm², daN, daN·cm, daN/cm²; bar diameters in mm. Axial forces
// positive in compression. Pure functions of their arguments.
#include <array>
#include <functional>
#include <cstdint>
#include <vector>

#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Outcome codes of the pier design (texts by TestoCodicePareteAperture).
inline constexpr uint8_t CodLegatureDiametro = 70;    // tie diameter below the norm's least
inline constexpr uint8_t CodLegatureNumero = 80;      // fewer ties per m² than the norm's least
inline constexpr uint8_t CodVerticaliDiametro = 87;   // vertical diameter above the norm's largest
inline constexpr uint8_t CodVerticaliMinimo = 211;    // vertical bars below the least ratio
inline constexpr uint8_t CodVerticaliMassimo = 212;   // vertical bars above the largest ratio
inline constexpr uint8_t CodMaschioApSollecitazioni = 47; // forces not finite (as the regular wall's)

// A wall is slender when its height is more than twice its length.
bool PareteSnella(double H, double L);

// The length of each confined end of a wall or pier lw long and bw thick:
// max(0.20 lw, 1.5 bw) under the Italian rules (NTC 2018 §7.4.6.2.4), at
// least max(0.15 lw, 1.5 bw) under Eurocode 8 (EN 1998-1 5.4.3.4.2(6)).
double LunghezzaConfinataProgAp(vantor::TNormativa norma, double lw, double bw);

// What the capacity-design factor of the shear depends on.
struct TDatiAmplificazioneAperture {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;        // 3 Eurocodes, 5 D.M. 2008, 6 D.M. 2018
    char Classe = 'B';
    bool ZonaSismica = true, PareteSismica = true, BloccoCassero = false, Duttile = false, Snella = false;
    double q = 1;
    double MRd = 0, MEd = 0;      // resisting and design moment at the base
    double RapportoSe = 1;        // Se(TC) / Se(T1)
};
// The factor ε that multiplies the analysis shear: (q + 1)/2 for a
// block-formwork wall; for the current Italian rules and the 2008 rules in
// class A, min(q, εs) for a slender wall with εs = max(1.5, q √((1.2/q ·
// MRd/MEd)² + 0.1 (Se(TC)/Se(T1))²)), min(q, 1.2 MRd/MEd) for a squat
// one; the 2008 rules in class B and Eurocode 8 class M: 1.5 for a ductile
// wall, (q + 1)/2 otherwise; Eurocode 8 class H as the current rules; 1
// for a non-seismic wall or class N. Never below 1, never NaN: without a
// design moment the overstrength has no bound and q holds.
double FattoreAmplificazioneTaglio(const TDatiAmplificazioneAperture& d);

// --- Design envelopes over the wall's height ------------------------------
//
// One horizontal check section of a wall, bottom first: its height z from
// the wall's base (cm), the envelope of its in-plane moment over the
// ultimate combinations (M the largest magnitude, MMin the least, never
// above 0, MMax the largest, never below 0; daN·cm) and its design shear V
// (daN, after the capacity-design factor).
struct TSezioneInviluppoParete {
    double z = 0;
    double M = 0, MMin = 0, MMax = 0;
    double V = 0;
};

// Whether the critical zone's moment envelope applies: a seismic wall in a
// seismic zone under the 2008 rules, under Eurocode 8 in class M or H, or
// under the current rules in a class other than N when it is slender.
bool InviluppoMomentiRichiestoAperture(vantor::TNormativa normativa, char classe, bool zonaSismica, bool pareteSismica,
                                       bool snella);
// The moment envelope of a slender dissipative wall (NTC 2018 §7.4.4.5.1,
// EN 1998-1 5.5.2.4.1(5) and figure 5.3): over the critical height hcr the
// base section's values (M0, min(0, MMin0), max(0, MMax0)); above it, a
// straight line from those at hcr to the top section's at the height H.
// Never below the analysis: each value keeps its own when that is larger
// in magnitude (the envelope covers the analysis diagram). Sections
// untouched when there are none, or when a height is not a number.
void InviluppoMomentiZonaCriticaAperture(std::vector<TSezioneInviluppoParete>& sezioni, double hcr, double H);

// Whether the shear envelope of walls in dual systems applies: a seismic
// wall in a seismic zone of a dual system under Eurocode 8 in class M or
// H or under the 2008 rules in class B, or a slender wall under the
// current rules in a class other than N.
bool InviluppoTaglioRichiestoAperture(vantor::TNormativa normativa, char classe, bool zonaSismica, bool pareteSismica,
                                      bool sistemiDoppi, bool snella);
// The shear envelope (NTC 2018 §7.4.4.5.1, EN 1998-1 5.5.2.4.1(7) and
// figure 5.4), Vb the base section's design shear: at H/3 the larger of
// Vb/2 and the value interpolated between the last section below H/3 (the
// base when none) and the first above it; above H/3 a straight line from
// that value to Vb/2 at the top. Sections at or below H/3 keep theirs, and
// none is lowered below its own design shear.
void InviluppoTaglioSistemiDoppi(std::vector<TSezioneInviluppoParete>& sezioni, double H);

// --- The envelopes over a pile of storey walls -----------------------------
//
// A wall is checked storey by storey, each storey wall at its base and top
// sections; the envelopes above belong to the whole pile of storey walls on
// the same two grid lines. The routines below take the pile's sections and
// hand each storey its enveloped values.

// One end section of a storey wall from the rows of its ultimate envelope
// (row 0 the header; per row [1] in-plane shear, [5] in-plane moment): z
// as given, M the largest |M|, MMin the least M but not above 0, MMax the
// largest M but not below 0, V the largest |V|. Rows shorter than 6 are
// skipped. False when a value read is not a number.
bool SezioneInviluppoRighe(const std::vector<std::vector<double>>& righe, double z, TSezioneInviluppoParete& s);

// What decides the envelopes of a pile: the rules, the class, the seismic
// flags (`ZonaSismica` the wall is designed for the seismic action,
// `PareteSismica` it is a seismic-resistant wall), a dual system, and the
// wall's length lw.
struct TDatiInviluppiPila {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    char Classe = 'B';
    bool ZonaSismica = true, PareteSismica = true, SistemiDoppi = false;
    double lw = 0;
};
struct TRisultatoInviluppiPila {
    bool Momenti = false, Taglio = false, Snella = false;
    double hcr = 0, H = 0;
    std::vector<TSezioneInviluppoParete> Sezioni; // as given, enveloped where the rules ask
};
// The pile's sections bottom first, two per storey (its base and top, z
// from the pile's base), and the storey heights bottom first. H the sum of
// the heights; hcr by AltezzaCriticaParete (NTC 2018 §7.4.6.1.4); slender
// when H/lw > 2. The moment envelope when InviluppoMomentiRichiestoAperture
// says so, then the shear envelope when InviluppoTaglioRichiestoAperture
// does. Heights that are not finite and positive, or a length that is not,
// leave the sections as they are.
TRisultatoInviluppiPila InviluppiPilaParete(const TDatiInviluppiPila& d, const std::vector<double>& altezze,
                                            std::vector<TSezioneInviluppoParete> sezioni);

// Raises the rows of one end section's ultimate envelope (as
// SezioneInviluppoRighe reads them) to its enveloped values `s`: the row of
// the least in-plane moment to at most s.MMin, the row of the largest to at
// least s.MMax (one row alone: by the sign of its moment), every row's
// in-plane shear to at least s.V in magnitude, its sign kept. Nothing is
// lowered; the other values of a row stay.
void ApplicaInviluppoRighe(std::vector<std::vector<double>>& righe, const TSezioneInviluppoParete& s);

// The pile's envelopes at heights inside one of its storeys, where a wall
// with openings has its piers' end sections. `piano` the storey (0 the
// pile's lowest), `quote` heights from the pile's base inside it. The
// wall's analysis values there by the straight line between the storey's
// two end sections (the moment of a storey without loads along its height
// is linear, its shear constant); then the pile's envelopes at those
// points as InviluppiPilaParete makes them (`Pila`, on the pile's own
// sections): the critical zone's moment line with its knee at hcr, and
// the shear line above H/3 from the pile's V(H/3). `Analisi` and
// `Inviluppo` one per height, in the order given; both the analysis values
// when the pile is not described or the storey is not in it.
struct TInviluppoQuoteParete {
    TRisultatoInviluppiPila Pila;
    std::vector<TSezioneInviluppoParete> Analisi, Inviluppo;
};
TInviluppoQuoteParete InviluppiPilaAlleQuote(const TDatiInviluppiPila& d, const std::vector<double>& altezze,
                                             const std::vector<TSezioneInviluppoParete>& sezioni, std::size_t piano,
                                             const std::vector<double>& quote);

// The piers of a storey wall with openings share the increments the
// wall's envelopes add at their sections' heights: each pier its share of
// the moment's increment by its bending stiffness, L³ over the piers' sum
// (piers of one storey's height and one thickness, no credit taken for the
// coupling of the lintels: the increment is borne by the piers' own
// bending), and its share of the shear's increment by its part of the
// analysis shear at that end (by its length when the piers carry none).
// `L` one length per pier; `parete` (analysis) and `inviluppo` (enveloped)
// the wall's values and `maschi` the piers' own, two per pier (bottom,
// top). The piers' values are raised (MMin down, MMax and V up, M their
// largest magnitude), never lowered; nothing changes when the sizes do not
// agree or a length is not finite and positive.
void RipartisciInviluppoMaschi(const std::vector<double>& L, const std::vector<TSezioneInviluppoParete>& parete,
                               const std::vector<TSezioneInviluppoParete>& inviluppo,
                               std::vector<TSezioneInviluppoParete>& maschi);

// Where an inclined bar of length Lb fits between two levels h apart over
// a run w: x = (w − √((w² + h²) h²/Lb² − h²)) / (1 − h²/Lb²); 0 when the
// formula has no real answer in [0, w).
double PosizioneBarraInclinata(double Lb, double h, double w);
// The inclination of that bar on the horizontal, degrees: atan(h / (w − x)).
double InclinazioneBarra(double x, double h, double w);

// Two crossing bundles of inclined bars over a pier, from the bottom
// corner of one end to the top corner of the other.
struct TArmaturaInclinataAperture {
    uint8_t NumBarreFascio = 0, FiBarreFascio = 0;
    double Angolo = 0;            // on the horizontal, degrees
    double Bx = 0;                // the bundle's offset along the pier
    double XI = 0, YI = 0, XF = 0, YF = 0; // start and end of the bundle
    // Area crossing a horizontal plane: both bundles, both faces.
    double Area() const;
};

// The pier of a wall with openings for its shear design: its data (length
// in `Parete.L`), its free rectangle along the wall, the factor ε, the
// ranges of the bars.
struct TDatiTaglioMaschioAperture {
    TDatiPareteCA Parete;
    double Da = 0, A = 0, ZBase = 0, ZTesta = 0;
    double Eps = 1;
    bool ArmaturaInclinata = true;
    uint8_t FiOrizzMin = 8, FiOrizzMax = 16;
    double PassoOrizzMin = 10, PassoOrizzMax = 30;
    uint8_t FiInclinateMin = 10, FiInclinateMax = 26;
};
// The user's bar limits of a storey of walls (the storey preferences):
// diameters in mm, spacings in cm, vertical then horizontal bars.
struct TLimitiUtenteAperture {
    uint8_t FiVertMin = 0, FiVertMax = 0, FiOrizzMin = 0, FiOrizzMax = 0;
    double PassoVertMin = 0, PassoVertMax = 0, PassoOrizzMin = 0, PassoOrizzMax = 0;
    bool Presenti = false; // false: no preferences read, nothing compared
};
// The designed bars of a pier against the user's limits, as warnings that
// do not fail the pier: [0] vertical diameter (123 below the least, 124
// above the largest), [1] vertical spacing (127, 128), [2] horizontal
// diameter (125, 126), [3] horizontal spacing (129, 130); 0 within the
// limits or not compared. A block wall's spacings are the blocks' own and
// are not compared.
std::array<uint8_t, 4> ConfrontaLimitiArmatureElemento(bool blocchi, const TLimitiUtenteAperture& lim, uint8_t fiVert,
                                                       double passoVert, uint8_t fiOrizz, double passoOrizz);
// The horizontal bars' ranges of a pier's shear design from the user's
// limits, when they make a range (a least diameter of 6 mm; the largest
// diameter and spacing not below the least); otherwise left as they are.
void LimitiOrizzontaliTaglioAperture(const TLimitiUtenteAperture& lim, TDatiTaglioMaschioAperture& d);

// The vertical bars' range of a pier's bending design from the user's
// limits, when they make a range: diameters from the least (at least 6 mm)
// to the largest, kept within the norm's largest `fiMaxNorma` (the least
// wins where the two cross, and the comparison then says so), rows at most
// the user's largest spacing apart and never more than 30 cm (NTC 2018
// §7.4.6.2.4), never closer than the user's least (within the largest);
// otherwise left as they are.
void LimitiVerticaliAperture(const TLimitiUtenteAperture& lim, uint8_t fiMaxNorma, TDatiPareteCA& d);

// The bounds of a wall's uniform vertical bars on one pier's range (after
// LimitiVerticaliAperture): the least diameter raised to `fiMin` but never
// beyond the range's largest nor the norm's `fiMaxNorma` (where it cannot
// reach, the largest), the largest spacing lowered to `passoMax` but never
// below the range's least. A bound of 0 leaves its side as it is.
void LimitiUniformiAperture(uint8_t fiMin, double passoMax, uint8_t fiMaxNorma, TDatiPareteCA& d);

// The vertical bars of one panel of a wall (its piers' largest diameter
// and closest rows; 0: none designed) and its thickness.
struct TVerticaliPannelloApert {
    uint8_t Fi = 0;
    double Passo = 0, Spessore = 0;
    bool Cassero = false; // cast in blocks: the blocks' own bars, left out
};
// The bounds uniform bars set on the panels, bottom first: with
// `diametri` each panel's least diameter is the largest of the panels
// above it of the same thickness (bars of a lower panel never thinner
// than those above it; 0 when there is none); with
// `interassi` one largest spacing for every panel, the closest rows of
// the wall (0 without). Panels without bars, or cast in blocks, neither
// give nor take a bound.
struct TVincoliUniformiPannelli {
    std::vector<uint8_t> FiMin;
    double PassoMax = 0;
};
TVincoliUniformiPannelli VincoliUniformiPannelliApert(const std::vector<TVerticaliPannelloApert>& pannelli,
                                                      bool diametri, bool interassi);

// One element of a wall's uniform bars (a panel of a record, or a storey
// record of a pile), bottom first, as it stands: what it gives the others
// (`Dati`: its largest diameter and closest rows) and whether it keeps the
// bounds (its least diameter and widest rows).
struct TStatoVerticaliElemento {
    TVerticaliPannelloApert Dati;
    uint8_t FiMinimo = 0;
    double PassoLargo = 0;
};
// One pier section's vertical bars taken into the element's state (a
// section with a data code, or without bars, gives nothing).
void AggiungiVerticaliElemento(TStatoVerticaliElemento& st, uint8_t codDati, uint8_t fi, double passo);
// The rounds of uniform bars over `n` elements: the bounds of
// VincoliUniformiPannelliApert from the elements as `stato` reads them now
// (the largest spacing fixed after the first round, so that rows fitted to
// a shorter pier do not tighten every other in turn); each element outside
// its bounds designed again within them by `riprogetta(k, fiMin,
// passoMax)`, until nothing changes (bounds only tighten; at most 8
// rounds). Elements without bars, or cast in blocks, are left as they are.
// Returns, per element, whether it was designed again.
std::vector<bool> UniformaArmatureElementi(std::size_t n, bool diametri, bool interassi,
                                           const std::function<TStatoVerticaliElemento(std::size_t)>& stato,
                                           const std::function<void(std::size_t, uint8_t, double)>& riprogetta);

// One section of the pier: its forces, its vertical bars and the neutral
// axis of its bending check.
struct TSezioneTaglioAperture {
    TSollSezionePareteCA Soll;
    double AreaVerticali = 0, AsseNeutro = 0;
};
struct TRisultatoTaglioMaschioAperture {
    uint8_t FiOrizzontali = 0;
    double PassoOrizzontali = 0;
    TArmaturaInclinataAperture Inclinate;
    std::array<TRisultatoTaglioParete, 2> Sezioni{};
    std::array<uint8_t, 2> Codici{};
    int Passi = 0;
    bool Verificata() const { return Codici[0] == 0 && Codici[1] == 0; }
};
// Shear design of a pier: the horizontal bars grow (spacing down by 1 cm
// to the least, then the diameter up by 2 mm with the spacing back at the
// largest) while a section's bars fall short; a failing section asks for
// two crossing bundles of inclined bars, whose diameter grows by 2 mm up
// to the largest. Stops when both sections pass or nothing can grow; the
// last results stay. With inclined bars they must carry at least half the
// design shear (EN 1998-1 5.5.3.4.5(2) reading).
TRisultatoTaglioMaschioAperture ProgettaTaglioMaschioAperture(const TDatiTaglioMaschioAperture& d,
                                                              const std::array<TSezioneTaglioAperture, 2>& sez);

// The first code of a shear result (0 passed).
uint8_t CodiceTaglioAperture(const TRisultatoTaglioParete& r);

// Vertical-bar ratios of a wall pier (both faces over t·L): least and
// largest outside and inside the confined zones. Inside them, in a seismic
// wall: 1 % under the Italian rules (NTC 2018 §7.4.6.2.4), 0.5 % under
// Eurocode 8 in class M or H (EN 1998-1 5.4.3.4.2(8)); 0.2 % elsewhere.
struct TRapportiVerticaliAperture {
    double MinEsterno = 0.002, MaxEsterno = 0.04, MinConfinato = 0.002, MaxConfinato = 0.04;
};
TRapportiVerticaliAperture RapportiVerticaliAperture(vantor::TNormativa normativa, char classe, bool sismica,
                                                     bool trascura = false);
// The norm's largest vertical diameter: in a seismic zone the thickness in
// cm made even (at least 6 mm), else 30 mm (26 for a thickness below 6 cm).
uint8_t DiametroMassimoVerticaliAperture(bool sismica, double t);

// Uniform vertical rows over a pier of length L (a bar on each face per
// row, the end rows inside the horizontal bars `fiOrizz` (mm) that close
// round them, AffondamentoVerticaliPareteCA from the ends) reaching the
// least area rhoMin·L·t: the fewest rows of `fi`, the diameter raised by
// 2 mm up to `fiMax` while the rows would be closer than max(fi/10 + 2,
// 2 fi/10) and 10 cm, or than the user's least spacing `passoMinUtente`;
// never fewer rows than keep them within `passoMax` (0: no largest).
// `passo` the rows' spacing. False when no diameter fits (the largest
// stays, at its least spacing).
double PassoMinimoVerticaliAperture(uint8_t fi);
bool ScegliVerticaliAperture(double rhoMin, double L, double t, double copriferro, uint8_t fiOrizz, uint8_t fiMax,
                             uint8_t& fi, double& passo, double passoMinUtente = 0, double passoMax = 0);

// The uniform rows that lay a pier of length L at no more than the designed
// spacing `passo`, the end rows `inset` from the ends (a fractional count of
// spaces goes up: a row fewer would widen the spacing past the design), and
// the spacing to hand the section engine for them: it counts its spaces
// over L − inset, one inset only, and lays them over L − 2 inset. A hair
// over, so that the count survives the engine's single precision.
struct TRigheVerticaliAperture {
    int Righe = 0;
    double PassoPosato = 0; // (L − 2 inset) / (Righe − 1)
    double PassoMotore = 0;
};
TRigheVerticaliAperture RigheVerticaliAperture(double L, double inset, double passo);

// The vertical bars of a pier in the critical zone of a seismic wall laid
// in two confined end bands and a web (NTC 2018 §7.4.6.2.4, EN 1998-1
// 5.4.3.4.2(8)): each end band lc = max(0.2 L, 1.5 t) long holds
// `RigheBordo` rows of two bars of `FiBordo`, the first inside the
// horizontal bars (its axis at cover + φh + φ/2 from the pier's end), the
// last at the band's inner edge less half a bar; the web `RigheCentro`
// rows of `FiCentro` evenly between the two bands' inner rows. Rows
// `Posizioni` from the pier's start, with their `Diametri`. No rows:
// the pier keeps its uniform layout.
struct TBandeVerticaliAperture {
    double lc = 0, lm = 0;
    uint8_t FiBordo = 0, FiCentro = 0;
    int RigheBordo = 0, RigheCentro = 0;
    double InizioBordo = 0;           // the first row's axis from the pier's end
    double PassoBordo = 0, PassoCentro = 0;
    std::vector<double> Posizioni;
    std::vector<uint8_t> Diametri;
    bool Presenti() const { return RigheBordo > 0 && !Posizioni.empty(); }
    double AreaBordo() const;         // one end band, both faces
    double AreaCentro() const;        // the web, both faces
    double Area() const { return 2 * AreaBordo() + AreaCentro(); }
};
// The rows of such a layout for a pier L long; false (nothing laid) when
// the end rows do not fit in their band or the bands leave no web.
bool DisponiBandeAperture(double L, double lc, double copriferro, uint8_t fiOrizz, uint8_t fiBordo, int righeBordo,
                          uint8_t fiCentro, int righeCentro, TBandeVerticaliAperture& b);
// The fewest web rows of `fi` over a clear run `luce` between the end
// bands' inner rows that hold `area` (both faces), their spacing
// luce/(n + 1) at most `passoMax` and at least `passoMin`; -1 when none.
int RigheCentroBandeAperture(double luce, double area, uint8_t fi, double passoMin, double passoMax);

// The design of such a layout for a pier `d` (its length, bars' range,
// least and largest spacings; its horizontal bars not yet designed, so
// provisional 8 mm ones) and its two end sections: the least end
// diameter from d.FiVertMin to min(d.FiVertMax, fiMaxNorma) whose rows
// hold rhoBordo·t·lc at least max(10 cm, φ + 2 cm, 2φ) and the user's
// least spacing apart and at most min(30 cm, the user's largest), then
// the fewest end rows (up to rhoMaxBordo·t·lc) with which both sections
// pass bending (a factor of exactly 1 fails); the web the least diameter
// up to the end bars' that holds rhoCentro·t·lm when `dueDiametri`, else
// the end diameter. `Trovata` false when the pier cannot take two ends
// and a web, or no layout passes: the caller keeps the uniform layout.
struct TProgettoBandeAperture {
    bool Trovata = false;
    TBandeVerticaliAperture Bande;
    std::array<TRisultatoSezionePareteCA, 2> Sezioni{};
};
inline constexpr double SogliaFlessioneBandeAperture = 1.0000000001;
// Whether a section passes bending with a layout tried: no data or bending
// code and a factor of at least SogliaFlessioneBandeAperture.
bool FlessioneBandeSoddisfatta(const TRisultatoSezionePareteCA& r);
TProgettoBandeAperture ProgettaBandeMaschioAperture(const TDatiPareteCA& d,
                                                    const std::array<TSollSezionePareteCA, 2>& soll, double rhoBordo,
                                                    double rhoMaxBordo, double rhoCentro, bool dueDiametri,
                                                    uint8_t fiMaxNorma);
// The pier's data with such a layout: the rows, their diameters, the end
// rows' diameter and spacing.
void DatiBandeAperture(const TBandeVerticaliAperture& b, TDatiPareteCA& d);

// Ties between the two layers and the edge bars of a confined zone.
struct TLegatureAperture {
    uint8_t NumeroAlMq = 0, Diametro = 0;
    uint8_t NumeroMinimoAlMq = 0;
    double PassoZonaConfinata = 0;    // the edge bars' spacing (vertically)
    double PassoZonaNonConfinata = 0; // the horizontal bars' spacing
    int BarreNonLegate = 0;           // bars between two tied ones, outside the confined zones
    double LunghezzaConfinata = 0;    // each end, 0 out of the critical zone
    uint8_t CodNumero = 0, CodDiametro = 0;
};
// NTC 2018 §7.4.6.2.4 and the layout rules: 9 ties per m² in a seismic
// zone, else 6 (at least 9 under the 2008 rules, 6 otherwise); diameter at
// least 6 mm, in class A at least 0.4 φv √(fydV/fydH) made even; in a
// confined zone the edge bars every min(b0/2, 17.5 cm, 8 φv) (class A:
// min(b0/3, 12.5 cm, 6 φv)), at most 30 cm, b0 the thickness (2008
// rules: min(8 φv, 10 cm)). Under Eurocode 8 the boundary elements' hoops
// as a column's (EN 1998-1 5.4.3.4.2(9) with 5.4.3.2.2(11), DCM: min(b0/2,
// 17.5 cm, 8 φv); DCH, 5.5.3.4.5 with 5.5.3.2.2(12): min(b0/3, 12.5 cm,
// 6 φv) and a diameter of at least 0.4 φv √(fydV/fydH)), b0 the core to
// the hoops' centreline, t − 2 cover − φw.
TLegatureAperture LegatureMaschioAperture(vantor::TNormativa normativa, char classe, bool sismica, bool critica, double L,
                                          double t, double copriferro, uint8_t fiV, double passoV, uint8_t fiH,
                                          double passoH, double fydV, double fydH);

// Confinement of a pier's confined edge zone in the critical zone by the
// detailing rule (NTC 2018 §7.4.6.2.4 with (7.4.29), EN 1998-1
// 5.4.3.4.2(4) (5.20)): α ωwd ≥ 30 μφ (νd + ων) εsyd bc/b0 − 0.035, μφ
// the required curvature ductility (1.2 μφ(q0, TC, T1) MEd/MRd), νd over
// the pier, ων = ρv fydV / fcd of its vertical bars, bc the thickness, b0
// and h0 the core to the hoops' centreline, α = αn αs with all the rows
// of the zone restrained, ωwd from the hoop and one cross-tie per inner
// row. The ties grow (spacing down by 0.5 cm to 5 cm, then the diameter
// by 2 mm up to 12 mm) until the rule holds; a starting spacing already
// below 5 cm is tried at that spacing alone for each diameter.
inline constexpr uint8_t CodDuttilita = 221;
struct TDatiDuttilitaAperture {
    double L = 0, t = 0, Copriferro = 3;
    double LunghezzaConfinata = 0;       // lc of one end
    uint8_t FiVerticali = 0;
    double PassoVerticali = 0, AreaVerticali = 0;
    double NEd = 0;                      // the larger compression
    double MRd = 0, MEd = 0;             // at the pier's base
    double q0 = 1, TC = 0, T1 = 0;
    double fcd = 0, fydV = 0, fydW = 0, Es = 2.0e6;
    uint8_t FiStaffeIniziale = 6;
    double PassoIniziale = 10;           // the edge bars' spacing of the layout rules
    // The least ωwd of the boundary elements besides the rule (EN 1998-1
    // 5.5.3.4.5, DCH walls: 0.12); 0 none.
    double OmegaWdMin = 0;
};
struct TRisultatoDuttilitaAperture {
    bool Verificata = false;
    uint8_t Codice = 0, FiStaffe = 0;
    double Passo = 0;
    double Alfa = 0, OmegaWd = 0, MuPhi = 0, NuD = 0, OmegaV = 0, EpsSyd = 0, b0 = 0, h0 = 0;
    double AlfaOmega = 0, Richiesto = 0;
};
// The rule for one spacing and tie diameter.
TRisultatoDuttilitaAperture VerificaDettagliDuttilitaAperture(const TDatiDuttilitaAperture& d, uint8_t fiW,
                                                              double passo);
// The design: the first spacing and diameter that hold; code 221 when
// none does (the last tried stays). Bad data: code 221, no NaN.
TRisultatoDuttilitaAperture DettagliDuttilitaMaschioAperture(const TDatiDuttilitaAperture& d);

} // namespace checks
