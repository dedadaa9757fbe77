#pragma once
// Interaction domain N-M of a reinforced-concrete beam section with FRP
// strips bonded to its faces (CNR-DT 200 R1/2013 §4.2.2.3): plane
// sections, the parabola-rectangle concrete, elastic-perfectly-plastic
// bars and the strips linear elastic with the modulus ffd/εfd = Ef. A point
// of the curve fails either with the strip in tension at its design strain
// εfd (the strip governs, the concrete below εcu) or with the concrete at
// εcu (the strip below εfd); a strip on the compressed face carries
// nothing. The strain-field sweep of UCampiDeformazione gives the points.
// Where the strip debonds at a strain the section reaches before its own
// failure, the bare section's resistance stands (the check takes the larger
// of the two ratios): the curve is the outer of the two at every N.
//
// Units: cm, cm², daN, daN/cm²; the curve's M in daN·m (the plain curve's
// unit), N positive in compression; a positive M compresses the fibres of
// negative y, as the section engine reads it. Plain functions, no Qt.
#include <optional>
#include <string>
#include <vector>

#include "checks/results/URisultatiElementi.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TColonna;
struct TRinforzoAsta;
struct TMaterialeFRP;
struct TCalcestruzzoFRP;
} // namespace checkdata

namespace checks {

// The strips of one section: points in the section's own frame with their
// area (cm²), the design strength ffd (daN/cm², the debonding strength
// where it governs) and the matching design strain εfd (pure number).
// M0 is the moment acting on the section when the strips were bonded
// (daN·cm, the curve's sign; 0 none): it leaves the substrate stretched by
// ε0 at their level (CNR-DT 200 R1/2013 §4.2.2.4), which the strips do not
// share; Ec the concrete's modulus (daN/cm²) of the service section that
// gives ε0. The strain is counted on the half of the curve whose moments
// have M0's sign, the strips' own strain at failure still εfd.
struct TRinforzoFrpDominioCA {
    quarnet::TListaPuntiFrp Frp;
    double ffd = 0, EpsFd = 0;
    double M0 = 0, Ec = 0;
    std::string Nome;       // what the window's note calls the strengthening
    std::string OrigineM0;  // where M0 was read ("combinazione quasi permanente")
};

// ε0 of the strips of `r` on `sez` under r.M0 on the half of moment sign
// `segno` (0 on the other half, without M0 or without Ec), from the cracked
// service section (n = Es/Ec) as the strain-field routines find it.
double DeformazioneInizialeRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                         const TRinforzoFrpDominioCA& r, double segno);

// The closed N-M curve of `sez` with the strips: the positive-moment half
// from the tensile end to the compressive one, then the negative half back
// (the order of DominioNMSezioneCA), thinned to about `puntiLato` points a
// half where the sweep crowds them. Italian error (vantor::EMovra) for a
// section or a material the strain fields reject.
std::vector<TPuntoDominioCA> DominioNMRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                    const TRinforzoFrpDominioCA& r, int puntiLato = 200);

// The biaxial slice Mx-My at axial force N (daN, compression positive) of
// `sez` with the strips of `r` (none: the section as it stands), moments in
// daN·m with the signs of DominioMxMySezioneCA (a positive Mx compresses
// the fibres of negative y, a positive My those of negative x), nPunti
// directions of the neutral axis over the full turn, in order of the
// moment's direction. Each plane is the ultimate one that carries N: the
// concrete at εcu (εc2 at 3/7 of the depth when all compressed), the bars
// at εud or a strip at εfd beyond the strain its face had at bonding
// (ε0 of r.M0 on the face that M0 stretches); plane sections, the
// parabola-rectangle concrete integrated over a fine grid of fibres. An
// Italian error (vantor::EMovra) when N lies beyond what the section
// carries or the strips have no strength.
std::vector<TPuntoDominioCA> DominioMxMyRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                      const TRinforzoFrpDominioCA& r, double N, int nPunti = 72);

// The outer of two closed Mx-My curves about the origin in every direction
// of the moment: the points of `frp`, each pushed out to `nudo` where that
// reaches farther (the strips debonding before the section gives what it
// gives bare leave the bare resistance standing, as the N-M curve does).
std::vector<TPuntoDominioCA> InviluppoPolareDominioCA(const std::vector<TPuntoDominioCA>& frp,
                                                      const std::vector<TPuntoDominioCA>& nudo);

// The strips of a beam's strengthening record (sheets or strips, kinds 3
// and 4) at position P (percent of the span, 0 its start) of a section
// b x h (cm) of a span `luce` cm long, with the debonding strength of that
// position (CNR-DT 200 R1/2013 4.1.3), laid on the lowest and highest
// fibre of `sez` at its mid-width. None where no strip lies at P or the
// FRP has no modulus.
std::optional<TRinforzoFrpDominioCA> StrisceFrpSezioneTrave(const checkdata::TRinforzoAsta& r, double P, double b,
                                                            double h, double luce, const checkdata::TMaterialeFRP& frp,
                                                            const checkdata::TCalcestruzzoFRP& cls,
                                                            const quarnet::TSezioneNew& sez);

// The strips of span entry k (0 start, 1 middle, 2 end) of a checked
// concrete span from the FRP strengthening of its first model member,
// laid on `sez` (the section as it stands, not turned). None without FRP
// sheets or strips there. M0 is the section's moment of the
// quasi-permanent service combination the record keeps (the loads in
// place when the strips are bonded; 0 when the run checked no service
// stresses), with the concrete's modulus.
std::optional<TRinforzoFrpDominioCA> RinforzoFrpCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                          int k, const quarnet::TSezioneNew& sez);

// Column entry k (0 foot, 1 middle, 2 head) checked on a confined concrete
// (an FRP wrap, a steel jacket) with its existing bars: the section `base`
// with the confined strength fccd and ultimate strain εccu the checker
// wrote into the entry, the class's parabola kept. None when the entry
// holds no confinement (a plain column, a record of an older run) or the
// strengthening added bars to the section (straps with angles, a concrete
// jacket: another section than `base`); `nome` receives what the window's
// note calls it. `blocco`: the record's block of the entry (0 ultimate,
// 1 collapse, 2 residual damage).
std::optional<TSezioneVerificataCA> SezioneColonnaCAConfinata(const checkdata::TColonna& c, int k,
                                                              const TSezioneVerificataCA& base,
                                                              std::string* nome = nullptr, int blocco = 0);

} // namespace checks
