#pragma once
// Reinforced-concrete walls cast in formwork blocks (insulated or
// wood-cement blocks laid in courses and filled with concrete). Along the
// wall every block of module L holds a web, a core, a web, a core and a
// web; the cores carry the vertical bars, the horizontal bars lie in the
// courses and pass from core to core through openings a x b of the webs.
// The concrete of a horizontal section is therefore a row of core
// rectangles, not a full rectangle: the piers are checked on that voided
// section, and the lintels over and under the openings on the concrete
// the webs' openings leave along the wall.
//
// - Piers: bending with axial force in the wall's plane and across it on
//   the voided section (section engine), vertical bars of one diameter in
//   every core within the block's range raised until both end sections
//   pass and the core's ratio reaches the least (NTC 2018 §7.4.6.2.4, the
//   limits of lightly reinforced walls); axial force in a seismic zone at
//   most 0.40 fcd Ac with two bars a core, 0.25 fcd Ac with one (Ac the
//   cores' area); shear on the cores' equivalent thickness (NTC 2018
//   §7.4.4.5.2.1, §4.1.2.3.5.2: z = 0.8 lw, θ = 45° in a dissipative wall),
//   horizontal bars at the course height growing in diameter only, the
//   design shear amplified by (q + 1)/2 in a dissipative wall under the
//   Italian rules (the Eurocode's ε otherwise).
// - Lintels: at each end the section b x H of the webs' concrete (b = 2 a
//   b / S) with the horizontal bars of the courses, bending with no axial
//   force; shear: the concrete alone (NTC 2018 (4.1.23), γc = 1.5, ρ1 of
//   the bars of the lower half) or, when more, the vertical bars of the
//   cores as links (z = 0.9 d, cot θ in [1, 2.5], NTC 2018 §4.1.2.3.5.2)
//   within the strut's crushing.
//
// Units: cm, cm², daN, daN·cm, daN/cm²; block dimensions in mm as the
// block's sheet gives them; bar diameters in mm. Axial forces positive in
// compression. Pure functions: no state.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/walls/UVerificaPareteCA.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace vantor2 {
struct TBloccoCassero;
}
namespace nubrel {
class TInputMovra;
struct TMur;
}

namespace checks {

// Codes of the block-formwork checks (beside the wall codes).
inline constexpr uint8_t CodCasseroBlocco = 56;       // block data not usable
inline constexpr uint8_t CodCasseroSenzaNuclei = 57;  // a pier with no core in its length
// A lintel end whose height is not a number (a broken outline of the wall
// or of its openings): refused, never taken for a missing end that passes.
inline constexpr uint8_t CodCasseroAltezzaTrave = 64;
inline constexpr uint8_t CodCasseroSforzo40 = 166;    // N > 0.40 fcd Ac
inline constexpr uint8_t CodCasseroSforzo25 = 178;    // N > 0.25 fcd Ac
// Italian text of a code of these checks ("" for others).
std::string TestoCodicePareteCassero(uint8_t codice);

// A concrete wall whose plate type is of the block-formwork kind; its
// block into `blocco` when given.
bool PareteCassero(const nubrel::TInputMovra& m, const nubrel::TMur& w, vantor2::TBloccoCassero* blocco = nullptr);

// The block in cm and its derived sizes.
struct TGeometriaBloccoCassero {
    double Modulo = 0;       // L: block length along the wall
    double Spessore = 0;     // T: block width across the wall
    double Deduzione = 0;    // I: inner width not filled by the core
    double Corso = 0;        // S: course height, the horizontal bars' spacing
    double Nucleo = 0;       // IsoLung: a core's length along the wall
    double Anima = 0;        // c = (L - 2 IsoLung) / 3: a web, and the shell across
    double LarghezzaNucleo = 0; // r = T - 2 c - I, the core across the wall
    double XNucleo = 0;      // the core's near face across the wall, c + I
    double AperturaA = 0, AperturaB = 0; // a, b: a web's opening
    int Barre = 2;           // bars per bar position (1 or 2)
    uint8_t FiVertMin = 0, FiVertMax = 0, FiOrizMin = 0, FiOrizMax = 0;
    // One core's area r IsoLung: the area the bar ratios of a core refer to.
    double AreaNucleo() const { return LarghezzaNucleo * Nucleo; }
    // The lintels' concrete: two webs' openings over a course, 2 a b / S.
    double SpessoreTravi() const { return Corso > 0 ? 2 * AperturaA * AperturaB / Corso : 0.0; }
};

// c = (L - 2 IsoLung) 0.1 / 3 cm.
double NucleoCalcestruzzoBloccoCassero(const vantor2::TBloccoCassero& b);
// The block in cm; CodCasseroBlocco (and `perche` the reason) when the
// block is not defined, has no core or no thickness, its course height or
// bar count or diameter ranges are not usable.
uint8_t GeometriaBloccoCassero(const vantor2::TBloccoCassero& b, TGeometriaBloccoCassero& g,
                               std::string* perche = nullptr);

// A stretch [Da, A] along the wall.
using TTrattoCassero = std::pair<double, double>;

// The cores of the wall's block pattern (length Lw: as many whole blocks
// as fit, centred, a cut block at each end continuing the pattern) within
// [da, a], less the openings' spans `fori` that the section crosses.
std::vector<TTrattoCassero> NucleiSezioneCassero(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                                 const std::vector<TTrattoCassero>& fori = {});
double LunghezzaNucleiSezione(const std::vector<TTrattoCassero>& nuclei);
// Core length times the core's width over the net length a - da less the
// openings: the equivalent thickness of the section.
double SpessoreEquivalenteBlocchi(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                  const std::vector<TTrattoCassero>& fori = {});
// Bar positions along the wall within [da, a]: the centres of the cores,
// each at least e + φv/2 + φh from the ends and from an opening (e the
// bars' cover inside the core, 1.5 cm).
std::vector<double> PosizioniBarreCassero(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                          uint8_t fiV, uint8_t fiH, const std::vector<TTrattoCassero>& fori = {},
                                          double e = 1.5);
// Bar positions across the wall: two at e + φh + φv/2 from the core's
// faces, or one in the middle of the core.
std::vector<double> PosizioniTrasversaliCassero(const TGeometriaBloccoCassero& g, uint8_t fiV, uint8_t fiH,
                                                double e = 1.5);
// The voided section for the section engine: the cores (joined in combs
// of consecutive cores when there are more than the engine's polygons),
// `Barre` bars of diameter φv at every position. In the wall's plane
// (`fuoriPiano` false) x runs across the wall and y along it from da;
// across it x along and y across.
quarnet::TSezioneNew SezioneCassero(const TGeometriaBloccoCassero& g, const std::vector<TTrattoCassero>& nuclei,
                                    const std::vector<double>& posizioni, uint8_t fiV, uint8_t fiH, double da,
                                    bool fuoriPiano, double e = 1.5);

// ---- piers

struct TDatiMaschioCassero {
    TGeometriaBloccoCassero Blocco;
    double Lw = 0;            // the wall's length (the block pattern)
    double Da = 0, A = 0;     // the pier along the wall
    double fck = 0, fcd = 0, fyd = 0, Es = 2.0e6;
    double EpsC2 = 0.002, EpsCu = 0.0035, EpsUd = 0.0675;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    char Classe = 'B';        // 'A', 'B', 'N' (NTC); 'H', 'M', 'L' (Eurocode)
    double q = 1, RapportoSe = 1;
    // MRd/MEd at the base of the wall the storey stands on, for a storey
    // above it (EN 1998-1 5.5.2.4.1(7) takes them at the wall's base); 0:
    // the pier's own base section.
    double RapportoMomentiBase = 0;
    double CotMin = 1, CotMax = 2.5;
    bool VerificaTaglio = true;
    // The model's site is in a seismic zone: the cores' axial-force limit
    // holds whatever the wall's class (a dissipative class implies it).
    bool ZonaSismica = false;
    // A class "N" wall outside the damage state and an assessment: the
    // pier bends in its plane by the elastic limit (first yield of its bars
    // with the axial force, or the compressed edge at εc2), as the walls'
    // own piers do.
    bool LimiteElastico = false;
    // Given bars (an existing wall under an assessment: those found on
    // site, or the least FerriMinimiMaschioCassero gives): the pier is
    // checked on them, no diameter grown and no bar-area limit judged; 0
    // each: designed.
    uint8_t FiVerticaliDati = 0, FiOrizzontaliDati = 0;
    // Dissipative wall in a seismic zone: the axial-force limit, θ = 45°,
    // the amplified shear.
    bool Dissipativa() const { return Classe == 'A' || Classe == 'B' || Classe == 'H' || Classe == 'M'; }
};

struct TSezioneMaschioCassero {
    double NEd = 0, MEd = 0, NRd = 0, MRd = 0, CoeffFlessione = 0;
    double CoeffFuoriPiano = 0, MRdFuoriPiano = 0;
    double Nu = 0, NLimite = 0;
    double VEd = 0, VRd = 0, VRcd = 0, VRsd = 0, CotTeta = 1, CoeffTaglio = 0;
    uint8_t CodFlessione = 0, CodSforzoNormale = 0, CodTaglio = 0;
};

struct TRisultatoMaschioCassero {
    uint8_t CodDati = 0, CodLimiti = 0;
    std::vector<TTrattoCassero> Nuclei;
    double LunghezzaNuclei = 0, AreaNuclei = 0, SpessoreEquivalente = 0;
    uint8_t FiVerticali = 0;
    int Posizioni = 0;              // bar positions (cores with bars)
    double AreaVerticali = 0;       // all vertical bars
    double RapportoNucleo = 0, RapportoMinimo = 0, RapportoMassimo = 0; // a core's bars over its area
    uint8_t FiOrizzontali = 0;      // `Barre` bars a course
    double PassoOrizzontali = 0;    // the course height
    double Eps = 1;
    std::array<TSezioneMaschioCassero, 2> Sezioni{};
    bool Verificata() const
    {
        bool ok = CodDati == 0 && CodLimiti == 0;
        for (const auto& s : Sezioni)
            ok = ok && s.CodFlessione == 0 && s.CodSforzoNormale == 0 && s.CodTaglio == 0;
        return ok;
    }
};

// The least bars of a block wall whose bars were not found on site (an
// existing one under an assessment), as its design starts from them: in the
// cores the block's least diameter, raised by 2 mm until a core's bars
// reach the least ratio of the norm and class (RapportiVerticaliAperture,
// the lightly reinforced walls'; the block's largest at most); in the
// courses the least the shear design lays (the block's least, at least
// the one whose area is 0.2 % of two webs' openings). {vertical, horizontal}.
std::pair<uint8_t, uint8_t> FerriMinimiMaschioCassero(const TGeometriaBloccoCassero& g, vantor::TNormativa normativa,
                                                      char classe);
// One pier at its bottom and top sections. Never NaN: bad data give
// CodDati (CodCasseroBlocco, CodCasseroSenzaNuclei, the wall's codes).
TRisultatoMaschioCassero VerificaMaschioCassero(const TDatiMaschioCassero& d,
                                               const std::array<TSollSezionePareteCA, 2>& soll);
// The shear of one section with horizontal bars φh every course.
void TaglioMaschioCassero(const TDatiMaschioCassero& d, double lw, double bw, uint8_t fiH, double N, double VEd,
                          TSezioneMaschioCassero& s);

// ---- lintels

// The section of a lintel end: a rectangle b x H with the rows of
// horizontal bars every s (mode 1 one bar a row in the middle, 2 two bars
// at the faces); s > H one row at mid-height; s = H the bar area split
// between the two edges; s < H the least n >= 2 rows with n s >= H,
// centred. `d` the depth of the lowest row from the top, `As` the bars'
// area, `AsTesa` that of the bars in the lower half (at least H/2 from the
// top, the mid-height row included): the tension bars the concrete's shear
// resistance counts, the same for a moment of either sign as the rows are
// laid symmetric.
struct TSezioneTraveCassero {
    quarnet::TSezioneNew Sezione;
    double d = 0, As = 0, AsTesa = 0;
};
TSezioneTraveCassero SezioneTraveBlocchiCassero(int modo, uint8_t fi, double s, double H, double b);

struct TDatiTraveCassero {
    TGeometriaBloccoCassero Blocco;
    double fck = 0, fcd = 0, fyd = 0, Es = 2.0e6;
    double EpsC2 = 0.002, EpsCu = 0.0035, EpsUd = 0.0675;
    uint8_t FiOrizzontali = 0;   // the courses' bars
    uint8_t FiVerticali = 0;     // the cores' bars, links of the lintel
    double PassoVerticali = 0;   // their spacing along the wall (0: none)
    double VRdArco = 0;          // a resistance added by the caller
    // A lintel of a class "N" wall: bent by the elastic limit (first yield
    // of its bars with the axial force, or the edge at εc2), as the piers;
    // the damage state keeps the ultimate check.
    bool LimiteElastico = false;
    // A lintel of a dissipative wall: its shear at least the one that
    // brings both ends to the moments their sections develop, γRd
    // (MRd,1 + MRd,2) / Luce, as every lintel of such a wall; Luce its
    // clear span (positive where this is asked).
    bool GerarchiaResistenze = false;
    double GammaRd = 1.0;
    double Luce = 0;
};
// One end: its height (0 or less: no such end; not a number: refused by
// CodCasseroAltezzaTrave) and forces, the axial force
// compression positive; `N2` the end's other axial force where its
// envelope gives two (the largest and the least compression): the end is
// checked at each and keeps its lesser factors.
struct TEstremoTraveCassero {
    double H = 0, NSd = 0, VSd = 0, MSd = 0;
    std::optional<double> N2;
};
struct TRisultatoEstremoTraveCassero {
    bool Presente = false;
    double b = 0, d = 0, As = 0, AsTesa = 0;
    double MSd = 0, MResd = 0, FS_Flex = 0;
    double VSd = 0, VRdc = 0, VRds = 0, VRdmax = 0, CotTeta = 1, VResd = 0, FS_Tg = 0;
    // The shear checked, VSd, is the larger of the analysis' and the
    // capacity design's (0 where the wall asks none).
    double VSdAnalisi = 0, VSdGerarchia = 0;
    uint8_t CodDati = 0;
};
// A lintel's outcome: its left end (Estremi[0]) and its right end.
struct TOutElem_T_Dur {
    std::array<TRisultatoEstremoTraveCassero, 2> Estremi{};
    uint8_t Codice = 0;          // 208, 209, 210 or a data code
};
// The outcome of one lintel end: its data code, else 208 (bending), 209
// (shear), 210 (both) or 0; a missing end passes. As every lintel of a
// wall with openings: its bending passes from 1.0000000001 up (a factor
// of exactly 1 fails), its shear from 1. The lintel's design and its
// record both take this rule.
uint8_t CodiceEstremoTraveCassero(const TRisultatoEstremoTraveCassero& o);
// Both ends; a missing end (H <= 0) keeps the largest factors, an end of
// no finite height is refused (CodCasseroAltezzaTrave, factors 0).
TOutElem_T_Dur VerificaTraveBlocchiCassero(const TDatiTraveCassero& d, const std::array<TEstremoTraveCassero, 2>& e);

// The lintel's course bars designed: from `d.FiOrizzontali` (at least the
// block's least, and the webs' 0.2 %) up by 2 mm to the block's largest
// while an end's bending fails; `d.FiOrizzontali` keeps the diameter
// reached, the result is that of the last one tried.
TOutElem_T_Dur ProgettaTraveBlocchiCassero(TDatiTraveCassero& d, const std::array<TEstremoTraveCassero, 2>& e);

} // namespace checks
