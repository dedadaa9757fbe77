#pragma once
// The check of a timber-concrete composite floor (timber beams, planking, a
// cast slab on metal connectors): for every span between supports the
// effective bending stiffness of the two parts with a flexible joint
// (EN 1995-1-1 Annex B), the stresses of slab and beam, the force on one
// connector against its capacity and the deflections, with short-term
// properties (t = 0) and long-term ones (t = ∞). The floor is checked in
// service only: its beams are taken as propped while the slab was cast and
// cured. Forces in daN, moments in daN·m, lengths in mm, stresses in N/mm².
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/sections/USolaiSezioni.h"
#include "modules/pendrel/Pdl_Verifiche.h"

namespace pendrel {

// One deflection family of a span: section of the largest displacement
// (1 to 9), span, limit and deflection (mm), factor.
struct TFrecciaLegnoCls {
    int32_t Sezione = 0;
    float Luce = 0, Limite = 0, Freccia = 0, Fs = 1000.0f;
    bool operator==(const TFrecciaLegnoCls&) const = default;
};

// The result of one span (216 bytes in the output record).
struct TRisultatoCampataLegnoCls {
    int32_t AstaIn = 0, AstaFin = 0;
    float PassoEstremi = 0, PassoMezzeria = 0, PassoEquivalente = 0, L = 0, Efficienza = 0;
    float a1 = 0, a2 = 0, EJeff = 0, Gamma1 = 0, Gamma2 = 0;
    float MPos = 0, MNeg = 0, V = 0;                    // per beam
    float Sigma1 = 0, SigmaM1 = 0, Sigma1c = 0, Sigma1t = 0, FsCompresso = 1000.0f, FsTeso = 1000.0f;
    float Sigma2 = 0, SigmaM2 = 0, SfruttamentoFlessione = 0, FsFlessione = 1000.0f;
    float TauMax = 0, SfruttamentoTaglio = 0, FsTaglio = 1000.0f;
    float F = 0, Myk = 0, fh0k = 0, FaxRk = 0, Rk = 0, Rd = 0, FsConnettore = 1000.0f;
    float K = 0, EJefSer = 0;
    std::array<TFrecciaLegnoCls, 3> Frecce{}; // characteristic, frequent, quasi-permanent
    float FsMin = 1000.0f;
    bool Ok = true;
    bool operator==(const TRisultatoCampataLegnoCls&) const = default;
};

// The result of one time state: its constants, its spans, the smallest
// factor and the pass flag (92 bytes, the span list, 4 bytes and a byte).
struct TRisVerLegnoClsTempo {
    float Kser = 0, Ku = 0, Riserva1 = 0, Riserva2 = 0, E1 = 0, E2 = 0, a = 0;
    float EJ1 = 0, EJ2 = 0, EA1 = 0, EA2 = 0, EJ0 = 0, EA0 = 0, EJinf = 0;
    std::array<bool, 3> VerFrecce{};
    float fcd1 = 0, fct1 = 0, kdef = 0, kmod = 0, GammaM = 0, ft0d = 0, fmd = 0, fvd = 0;
    std::vector<TRisultatoCampataLegnoCls> Elementi;
    float FsMin = 1000.0f;
    bool Ok = true;
    bool operator==(const TRisVerLegnoClsTempo&) const = default;
};

// Which checks of a span met no demand: the slab's two edges (no sagging
// moment, no stress worked out), the beam's bending, its shear, the
// connector (no force on it). Such a check keeps its cap of 1000, which is
// no factor of a check made: the texts write it "Non sollecitato".
struct TSenzaDomandaLegnoCls {
    bool Soletta = false, Flessione = false, Taglio = false, Connettore = false;
    bool Tutte() const { return Soletta && Flessione && Taglio && Connettore; }
};
// A check holding a force, stress, ratio or factor that is no finite
// number (a solver fault, a damaged file) met no demand it could judge: it
// is never "Non sollecitato" and never passes; its factor is 0.
TSenzaDomandaLegnoCls SenzaDomandaLegnoCls(const TRisultatoCampataLegnoCls& e);
// Which checks of a span hold such a value (its effective stiffness
// counting for all four): the slab's (sagging moment,
// its stresses, factors), the beam's bending (both moments, its stresses,
// ratio, factor), its shear (shear, stress, ratio, factor), the connector
// (shear, force, capacity, factor). The texts write "Valori non numerici:
// verifica non superata" in place of the factor.
TSenzaDomandaLegnoCls NonNumericoLegnoCls(const TRisultatoCampataLegnoCls& e);
inline bool NonNumericoLegnoCls(const TSenzaDomandaLegnoCls& n)
{
    return n.Soletta || n.Flessione || n.Taglio || n.Connettore;
}
// Whether a time state's spans met no demand at all (at least one span,
// every check of every span without demand): its outcome is no check
// passed, and the headlines say "Non sollecitato" without a factor.
bool SenzaDomandaLegnoCls(const TRisVerLegnoClsTempo& t);
// The text of a check or an outcome without demand.
inline constexpr const char* TestoSenzaDomandaLegnoCls = "Non sollecitato";
// The text of a check holding a value that is no finite number.
inline constexpr const char* TestoNonNumericoLegnoCls = "Valori non numerici: verifica non superata";
// The outcome of a time state without spans (an empty or damaged output):
// no span was checked, so nothing passed and there is no factor to print.
inline constexpr const char* TestoNessunaCampataLegnoCls = "Nessuna campata da verificare: verifica non eseguita";
// The floor check refuses a strip none of whose nodes holds the beams in
// service (free ends and props only): it has no span to check.
inline constexpr const char* TestoSenzaAppoggiLegnoCls =
    "Solaio composto legno-calcestruzzo senza appoggi in esercizio (solo estremi liberi o puntelli): nessuna "
    "campata da verificare, verifica non eseguita.";
// A deflection family of a span whose largest displacement is nil: its
// factor is the cap, no check made.
inline bool FrecciaSenzaDomandaLegnoCls(const TFrecciaLegnoCls& f) { return f.Freccia == 0 && std::isfinite(f.Fs); }
// A deflection family whose deflection, limit or factor is no finite
// number: failed (factor 0), with the texts' reason.
inline bool FrecciaNonNumericaLegnoCls(const TFrecciaLegnoCls& f)
{
    return !std::isfinite(f.Freccia) || !std::isfinite(f.Limite) || !std::isfinite(f.Fs);
}

// The two time states in the output record and back. Read back, a span
// holding a value that is no finite number fails: its checks that hold
// one take factor 0 (so do such deflections), the span and its time state
// fail with least factor 0, whatever the record says (one written before
// the check failed them read as passed at 1000).

void ScriviRisultatiLegnoCls(quarnet::Tpdl_Dati_Output_ProgTCont& out, const TRisVerLegnoClsTempo& t0,
                             const TRisVerLegnoClsTempo& tInf);
TRisVerLegnoClsTempo LeggiRisultatiLegnoCls(const quarnet::Tpdl_Dati_Output_ProgTCont& out, bool lungoTermine);

// A span between supports: its members, its length net of the half support
// widths, whether it is a cantilever, its largest actions over the strip
// and its largest displacement (mm) per deflection family with the section.
struct TCampataLegnoCls {
    int AstaIn = 0, AstaFin = 0;
    float L = 0;
    bool Sbalzo = false;
    float MdPos = 0, MdNeg = 0, Tmax = 0; // daN·cm, daN over the strip
    std::array<float, 3> FrecciaMax{};    // characteristic, frequent, quasi-permanent
    std::array<int32_t, 3> Sezione{1, 1, 1};
};
// The spans of the strip. A span closes at a node that holds the beam in
// service (a prop, which held it only while casting, does not); members
// past the last support up to a free end form a cantilever span.
std::vector<TCampataLegnoCls> CampateLegnoCls(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv);

// The connector: the characteristic embedding strength of timber for a
// dowel-type fastener of diameter d (EN 1995-1-1 (8.32)), N/mm², and the
// characteristic shear capacity of one connector in a steel-to-timber joint
// with a thick plate in single shear (EN 1995-1-1 (8.10) c, d, e), N, with
// the rope effect Fax,Rk / 4 at most the Johansen part.
double ResistenzaRifollamento(double rhok, double d);
double ResistenzaConnettorePiastraSpessa(double fh0k, double t1, double Myk, double FaxRk, double d);

// One stud connector of a slab cast on the floor: the rule the connected
// toppings of the check road use (checkdata::ResistenzaPiolo).
using checkdata::ResistenzaPiolo;
using checkdata::TResistenzaPiolo;

// The slip modulus of one connector in a concrete-to-timber joint, N/mm:
// twice ρm^1.5 d / 23 (EN 1995-1-1 Tab. 7.1 doubled by EN 1995-2 7.2).
double KserConnettoreLegnoCls(double rhom, double d);

// What the floor lacks for the check, in Italian (empty when nothing): the
// beams' and the slab's sizes, the connectors' spacing and diameter, the
// beam timber's modulus, densities and strengths, the concrete's modulus.
// A connector spacing of 0 would make the joint rigid and the check unsafe.
std::string DatiMancantiLegnoCls(const TGRUFO_Solaio& s, const WdT_MatWood& legno, const TMat_Concrete& cls);

// One time state of the check; raises an Italian error when the floor
// lacks data (DatiMancantiLegnoCls).
void VerificaLegnoClsTempo(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                           TRisVerLegnoClsTempo& r, bool lungoTermine);
// The whole check of a composite floor into the output: both time states,
// the service deflections of t = ∞ as the strip's deflection results (a
// family flagged present only where the floor asks its check), the
// outcome code (14 failed at t = 0, 15 at t = ∞, 16 a deflection).
void VerificaSolaioLegnoCls(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                            quarnet::Tpdl_Dati_Output_ProgTCont& out);

// The summary's cells of a composite floor from its two time states, every
// span: bending (2) the slab's compressed and tensioned edges and the
// beam's bending with axial force, shear (3) the beam's shear and the
// connector, which carries the shear between slab and beam. Both are
// ultimate checks (design strengths under the ultimate actions). The
// service deflections are the strip's deflection results, read as the cast
// floors' are; the floor has no casting phase, no punching and no crack
// check.
void RiepilogoLegnoCls(const TRisVerLegnoClsTempo& t0, const TRisVerLegnoClsTempo& tInf, TRiepilogoVerifiche& riep);

} // namespace pendrel
