/*
 * Turns the stored results of one floor span into a tree of inspector rows with captions and
 * formatted values. The entry point clears the inspector, shows a lone message group when there is
 * a message, and otherwise lays out the tree by floor kind. Lambdas write one check each under a
 * given parent row and share the inspector, the span index and the output record. Groups are
 * closed from the bottom up: the smallest factor and the failing marks are taken from the
 * children, so a group must have its rows before it is closed.
 */
#include "checks/floors/URisultatiSolaiInspector.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "checkdata/records/USolaiVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

constexpr const char* FmtV = "%11.2f";
constexpr const char* FmtCoef = "%5.2f";

// The format must take exactly one double. With FmtV, 1234.5 becomes "1234.50" padded on the left
// to 11 characters; a longer number widens the text, and snprintf cuts it at 63 characters instead
// of overrunning the buffer.
std::string Testo(const char* fmt, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, fmt, v);
    return b;
}
std::string TestoInt(int v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%11d", v);
    return b;
}

// Holds references, so it must not outlive the inspector and the output record it was built from;
// here it lives for one call of the display function.
struct Stato {
    TNextInspector& ins;
    int a;
    const quarnet::Tpdl_Dati_Output_ProgTCont& o;
};

// The results of span `a`: a phase the run did not compute keeps no list at
// all, and shows no rows rather than stopping the window; a span outside a
// list the run wrote is an error.
template <class V>
const V& DellaCampata(const std::vector<V>& v, int a)
{
    // For the section lists the fallback is an empty list, hence no rows. For a deflection the
    // element is a single record, so the fallback is a value-initialised record whose rows would
    // still be written; the Presenti flags decide whether those groups are shown.
    static const V vuoto{};
    if (v.empty())
        return vuoto;
    return vantor::At(v, a);
}

// Adds the row "S" that closes a set of value rows. The relation is ">=" unless the caller passes
// another, as the stud connectors do with ">".
void Coef(Stato& s, TNxPropertyItem* p, double c, const char* rel = ">=")
{
    AggiungiVoceCoefSic(s.ins, p, "S", c, rel, FmtCoef);
}

// Call it after the last child is added: both searches read the children present at that moment,
// and a row added later would not count.
void Chiudi(TNxPropertyItem& g)
{
    CercaCoefMinNeiFigli(g);
    CercaImageIndexNeiFigli(g);
}

// A group whose rows are sections, each with its value rows and an "S".
template <class E, class F>
void GruppoSezioni(Stato& s, TNxPropertyItem* padre, const std::string& titolo, const std::vector<E>& voci,
                   const std::string& prefisso, F righe)
{
    // The group row is made even when the list is empty, so the check's title still appears with
    // nothing under it.
    auto* g = AggiungiVoce(s.ins, padre, titolo);
    for (std::size_t i = 0; i < voci.size(); ++i) {
        auto* r = AggiungiVoce(s.ins, g, prefisso + std::to_string(i + 1));
        righe(r, voci[i]);
        // The section is closed before its group, because the group reads what its sections have
        // already gathered from their own rows.
        Chiudi(*r);
    }
    Chiudi(*g);
}

// The caller makes the group and closes it, since the phase 1 deflection carries its failing mark
// under a condition that phase 2 does not have.
void RigheDeformabilita(Stato& s, TNxPropertyItem* g, const quarnet::Tpdl_RisVer_Deform_TravCont& e)
{
    AggiungiVoce(s.ins, g, "Luce di calcolo [mm]", Testo(FmtV, e.Luce));
    AggiungiVoce(s.ins, g, "Freccia ammissibile [mm]", Testo(FmtV, e.FrecciaAmm));
    AggiungiVoce(s.ins, g, "Sezione", TestoInt(e.Sezione));
    AggiungiVoce(s.ins, g, "Freccia di calcolo [mm]", Testo(FmtV, e.Freccia));
    Coef(s, g, e.CoefSic);
}

} // namespace

TNxPropertyItem* VisualizzaRisultatiVerifiche(TNextInspector& ins, TNxPropertyItem* padre,
                                              const quarnet::Tbrask_RisVerAstaSteel& r)
{
    const auto& o = r.Output;
    // A member that met no demand passed no check, as its span.
    const bool senza = checkdata::AstaSeccoSenzaDomanda(o);
    // The last argument is 0 for passed and 1 for not passed. A member without demand gets 1 and
    // an explanatory text even if Superata() holds, so it is not shown as verified.
    auto* a = AggiungiVoce(ins, padre, "Asta " + std::to_string(r.NumAsta),
                           senza ? TestoAstaSenzaDomanda : std::string(),
                           o.Superata() && !senza ? 0 : 1);
    AggiungiVoce(ins, a, "Classe della sezione", std::to_string(o.ClasseSezione()));
    if (o.ResistenzaEseguita())
        AggiungiVoce(ins, a, "Rapporto resistenza", Testo(FmtCoef, o.RapportoResistenza()));
    // A thin deck sheet's own checks, where its check made them.
    using O = quarnet::TPontar_OffsetOutput;
    // Bit mask of the sheet's own checks: bit 0 is bending with shear, bit 1 is support. A value
    // of 3 shows both rows, 0 shows neither, and the ratios are read from the record only when
    // their bit is set.
    const uint8_t lamiera = o.Get<uint8_t>(O::LamieraVerifiche);
    if ((lamiera & 1) != 0)
        AggiungiVoce(ins, a, "Rapporto flessione e taglio", Testo(FmtCoef, o.Get<float>(O::RapportoFlessioneTaglio)));
    if ((lamiera & 2) != 0)
        AggiungiVoce(ins, a, "Rapporto appoggio nodo " + std::to_string(o.Get<int16_t>(O::NodoAppoggio)),
                     Testo(FmtCoef, o.Get<float>(O::RapportoAppoggio)));
    if (o.StabilitaEseguita())
        AggiungiVoce(ins, a, "Rapporto stabilità", Testo(FmtCoef, o.RapportoStabilita()));
    if (o.DeformabilitaEseguita())
        AggiungiVoce(ins, a, "Rapporto deformabilità", Testo(FmtCoef, o.RapportoDeformabilita()));
    AggiungiVoce(ins, a, "Verifiche non soddisfatte", std::to_string(o.NumVerificheFallite()));
    return a;
}

TNxPropertyItem* VisualizzaRisultatiVerifiche(TNextInspector& ins, TNxPropertyItem* padre,
                                              const quarnet::Tbrask_RisVerAstaWood& r)
{
    // The floor's own outcome byte decides, as for the span outcomes.
    const bool senza = r.Esito == 1 && checkdata::AstaSeccoSenzaDomanda(r.Risultati);
    // The mark follows r.Esito, where 1 means passed, while the two rows below report what the
    // result block itself says. The two sources are shown side by side and are not reconciled
    // here.
    auto* a = AggiungiVoce(ins, padre, "Asta " + std::to_string(r.NumAsta),
                           senza ? TestoAstaSenzaDomanda : std::string(),
                           r.Esito == 1 && !senza ? 0 : 1);
    AggiungiVoce(ins, a, "Verifica completata", r.Risultati.Completata() ? "Sì" : "No");
    AggiungiVoce(ins, a, "Esito", std::to_string(r.Risultati.Esito()));
    return a;
}

void MostraRisultatiSolaioInInspector(TNextInspector& ins, const TDatiInspectorSolaio& d)
{
    // Cleared before anything else, so that the rows of the span shown earlier do not remain, even
    // when the call ends with a message or an exception.
    ins.Clear();
    if (!d.Messaggio.empty()) {
        auto* r = AggiungiVoce(ins, nullptr, "Verifiche");
        // The row is created as a safety factor row with factor 0, then its text is replaced by
        // the message, so the 0 is not what the user reads.
        auto* e = AggiungiVoceCoefSic(ins, r, "Esito", 0, ">=", "%7.2f");
        e->Valore = d.Messaggio;
        CercaImageIndexNeiFigli(*r);
        return;
    }
    // Tested after the message branch: a message can be shown without any output record, while
    // everything below dereferences it.
    if (d.Output == nullptr)
        throw vantor::ESituazioneNonPrevista("risultati del solaio assenti");
    const auto& o = *d.Output;
    Stato s{ins, d.Campata, o};
    const int a = d.Campata;
    const bool defFase1 = o.Presenti[0] != 0;
    // Same order as the lists and titles of the phase 2 deflection group: characteristic,
    // frequent, quasi-permanent. Index 0 here is Presenti[1], because Presenti[0] belongs to phase
    // 1.
    const std::array<bool, 3> defFase2{o.Presenti[1] != 0, o.Presenti[2] != 0, o.Presenti[3] != 0};

    auto AggiungiRigheResistenzaFase1 = [&](TNxPropertyItem* p) {
        GruppoSezioni(s, p, "Resistenza", DellaCampata(o.ResistFase1, a), "Sez. ",
                      [&](TNxPropertyItem* r, const quarnet::Tpdl_RisVer_Resist_Elem& e) {
                          AggiungiVoce(ins, r, "Vsd [daN]", Testo(FmtV, e.Vsd));
                          // Moments are divided by 100 to go from daN·cm to the daN·m of the
                          // caption: 25000 is shown as 250.00. The other moment rows do the same.
                          AggiungiVoce(ins, r, "Msd [daNm]", Testo(FmtV, e.Msd / 100));
                          AggiungiVoce(ins, r, "sid [daN/cm²]", Testo(FmtV, e.Sid));
                          AggiungiVoce(ins, r, "fd [daN/cm²]", Testo(FmtV, e.Fd));
                          // The section's "S" is the governing of its
                          // stresses, its bending with shear and its
                          // support, where the check made the last two.
                          using R = quarnet::Tpdl_RisVer_Resist_Elem;
                          float fs = e.CoefSic;
                          // The stress factor gets a row of its own only when another factor
                          // competes with it; otherwise the final "S" would just repeat it.
                          if ((e.Verifiche & (R::FlessioneTaglio | R::Appoggio)) != 0)
                              AggiungiVoceCoefSic(ins, r, "S tensioni", e.CoefSic, ">=", FmtCoef);
                          if ((e.Verifiche & R::FlessioneTaglio) != 0) {
                              AggiungiVoceCoefSic(ins, r, "S flessione e taglio", e.CoefFV, ">=", FmtCoef);
                              // The braces give std::min two floats of the same type and reject a
                              // narrowing conversion at compile time.
                              fs = std::min(fs, float{e.CoefFV});
                          }
                          if ((e.Verifiche & R::Appoggio) != 0) {
                              AggiungiVoceCoefSic(ins, r, "S appoggio", e.CoefApp, ">=", FmtCoef);
                              fs = std::min(fs, float{e.CoefApp});
                          }
                          // With 1.80 for stresses, 1.20 for bending with shear and 1.45 for
                          // support, this row shows 1.20. When neither optional bit is set it is
                          // the stress factor alone.
                          Coef(s, r, fs);
                      });
    };
    auto AggiungiRigheFlessione = [&](TNxPropertyItem* p) {
        GruppoSezioni(s, p, "Flessione", DellaCampata(o.Flessione, a), "Sez. ",
                      [&](TNxPropertyItem* r, const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e) {
                          AggiungiVoce(ins, r, "Msd [daNm]", Testo(FmtV, e.Msd / 100));
                          AggiungiVoce(ins, r, "Mrd [daNm]", Testo(FmtV, e.Mrd / 100));
                          Coef(s, r, e.CoefSic);
                      });
    };
    // Reads the same list as the bending rows, but also shows the axial force and its resistance.
    // A floor kind uses one of the two views, not both.
    auto AggiungiRigheResistenzaNM = [&](TNxPropertyItem* p) {
        GruppoSezioni(s, p, "Resistenza", DellaCampata(o.Flessione, a), "Sez ",
                      [&](TNxPropertyItem* r, const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e) {
                          AggiungiVoce(ins, r, "Nsd [daN]", Testo(FmtV, e.Nsd));
                          AggiungiVoce(ins, r, "Msd [daNm]", Testo(FmtV, e.Msd / 100));
                          AggiungiVoce(ins, r, "Nrd [daN]", Testo(FmtV, e.Nrd));
                          AggiungiVoce(ins, r, "Mrd [daNm]", Testo(FmtV, e.Mrd / 100));
                          Coef(s, r, e.CoefSic);
                      });
    };
    auto AggiungiRigheTaglio = [&](TNxPropertyItem* p) {
        GruppoSezioni(s, p, "Taglio", DellaCampata(o.Taglio, a), "Sez. ",
                      [&](TNxPropertyItem* r, const quarnet::Tpdl_RisVer_Taglio_Elem& e) {
                          AggiungiVoce(ins, r, "Vsd [daN]", Testo(FmtV, e.Vsd));
                          AggiungiVoce(ins, r, "Vrd [daN]", Testo(FmtV, e.Vrd));
                          Coef(s, r, e.CoefSic);
                      });
    };
    // The punching values are single fields of the output record, so they do not depend on the
    // span index. They are written in kN as stored, without conversion.
    auto AggiungiRighePunzonamento = [&](TNxPropertyItem* p) {
        auto* g = AggiungiVoce(ins, p, "Punzonamento");
        AggiungiVoce(ins, g, "Vsd [kN]", Testo(FmtV, o.PunzVsd));
        AggiungiVoce(ins, g, "Vrd [kN]", Testo(FmtV, o.PunzVrd));
        Coef(s, g, o.PunzCoefSic);
        Chiudi(*g);
    };
    auto AggiungiRigheDeformabilitaFase1 = [&](TNxPropertyItem* p) {
        if (!defFase1)
            return;
        auto* g = AggiungiVoce(ins, p, "Deformabilità");
        const auto& e = DellaCampata(o.DefFase1, a);
        RigheDeformabilita(s, g, e);
        // The smallest factor is always carried up, so the number stays visible even when the
        // failing mark is held back by the test below.
        CercaCoefMinNeiFigli(*g);
        // The phase-1 deflection fails the group only when the
        // characteristic combination is asked for.
        if (defFase2[0])
            CercaImageIndexNeiFigli(*g);
    };
    auto AggiungiRigheDeformabilitaFase2 = [&](TNxPropertyItem* p) {
        auto* g = AggiungiVoce(ins, p, "Deformabilità");
        // The pointers, the titles and defFase2 are parallel arrays: index k must mean the same
        // combination in all three, or results would appear under the wrong title.
        const std::vector<quarnet::Tpdl_RisVer_Deform_TravCont>* v[3] = {&o.DefCarat, &o.DefFreq, &o.DefQPerm};
        static const char* const titoli[3] = {"Caratteristica", "Frequente", "Quasi permanente"};
        for (std::size_t k = 0; k < 3; ++k) {
            if (!defFase2[k])
                continue;
            auto* sg = AggiungiVoce(ins, g, titoli[k]);
            RigheDeformabilita(s, sg, DellaCampata(*v[k], a));
            Chiudi(*sg);
        }
        Chiudi(*g);
    };
    auto AggiungiRigheFessurazione = [&](TNxPropertyItem* p) {
        auto* g = AggiungiVoce(ins, p, "Fessurazione");
        const std::vector<std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>>* v[2] = {&o.FessFreq, &o.FessQPerm};
        static const char* const titoli[2] = {"Frequente", "Quasi permanente"};
        for (std::size_t k = 0; k < 2; ++k) {
            auto* sg = AggiungiVoce(ins, g, titoli[k]);
            const auto& sez = DellaCampata(*v[k], a);
            for (std::size_t i = 0; i < sez.size(); ++i) {
                // A skipped section keeps its number: if the second of three is absent, the rows
                // are "Sez. 1" and "Sez. 3", so the numbers still match the positions in the list.
                if (sez[i].Presente == 0)
                    continue;
                auto* r = AggiungiVoce(ins, sg, "Sez. " + std::to_string(i + 1));
                // The record's generic fields hold, in this check, the moment, the crack width
                // limit and the computed crack width. The connector rows reuse the same three
                // field names for forces.
                AggiungiVoce(ins, r, "Msd [daNm]", Testo(FmtV, sez[i].Valore / 100));
                AggiungiVoce(ins, r, "wlim [mm]", Testo(FmtV, sez[i].Limite));
                AggiungiVoce(ins, r, "wd [mm]", Testo(FmtV, sez[i].Calcolato));
                Coef(s, r, sez[i].CoefSic);
                Chiudi(*r);
            }
            Chiudi(*sg);
        }
        Chiudi(*g);
    };
    auto AggiungiRighePioli = [&](TNxPropertyItem* p) {
        auto* g = AggiungiVoce(ins, p, "Pioli connettori");
        auto* gr = AggiungiVoce(ins, g, "Resistenza");
        const auto& sez = DellaCampata(o.Pioli, a);
        for (std::size_t i = 0; i < sez.size(); ++i) {
            const auto& e = sez[i];
            auto* r = AggiungiVoce(ins, gr, "Sez. " + std::to_string(i + 1));
            AggiungiVoce(ins, r, "Pd [daN]", Testo(FmtV, e.Valore));
            AggiungiVoce(ins, r, "Pr,c [daN]", Testo(FmtV, e.Limite));
            AggiungiVoce(ins, r, "Pr,cls [daN]", Testo(FmtV, e.Calcolato));
            // The stud's design resistance is the smaller of the two shown above it: 5200 and 4800
            // give 4800.00.
            AggiungiVoce(ins, r, "Prdc [daN]", Testo(FmtV, std::min(float(e.Limite), float(e.Calcolato))));
            Coef(s, r, e.CoefSic, ">");
            // The section's mark is set directly with the strict comparison against 1, the same
            // relation and format as its "S" row. That is why only the smallest factor is gathered
            // next, and not the marks.
            r->Esito = EsitoCoefSic(FmtCoef, ">", 1, e.CoefSic) ? 0 : 1;
            CercaCoefMinNeiFigli(*r);
        }
        Chiudi(*gr);
        Chiudi(*g);
    };
    // Top rows carry up failing marks but no smallest factor, since they join checks of different
    // nature.
    auto chiudiRadice = [&](TNxPropertyItem* r) { CercaImageIndexNeiFigli(*r); };

    switch (d.TipoSolaio) {
    case 2: {
        auto* f1 = AggiungiVoce(ins, nullptr, "Fase 1");
        auto* slv1 = AggiungiVoce(ins, f1, "SLV");
        AggiungiRigheResistenzaFase1(slv1);
        // The test is repeated here although the lambda makes it too: the "SLE" row is an
        // argument, built before the call, and would otherwise stay behind empty.
        if (defFase1)
            AggiungiRigheDeformabilitaFase1(AggiungiVoce(ins, f1, "SLE"));
        chiudiRadice(f1);
        auto* f2 = AggiungiVoce(ins, nullptr, "Fase 2");
        auto* slv = AggiungiVoce(ins, f2, "SLV");
        AggiungiRigheFlessione(slv);
        AggiungiRigheTaglio(slv);
        AggiungiRighePunzonamento(slv);
        auto* sle = AggiungiVoce(ins, f2, "SLE");
        AggiungiRigheDeformabilitaFase2(sle);
        AggiungiRigheFessurazione(sle);
        chiudiRadice(f2);
        break;
    }
    case 5:
    case 8:
    case 10:
    case 11: {
        auto* slv = AggiungiVoce(ins, nullptr, "SLV");
        slv->Espanso = true;
        // The dry member's row hangs directly under "SLV" unless the floor is strengthened; then
        // it gets its own branch beside the one of the concrete reinforcement.
        auto* secco = slv;
        if (d.CodiceTipoSolaio == 11)
            secco = AggiungiVoce(ins, slv, "Solaio legno");
        // Steel results take precedence over timber ones, so at most one member row is written.
        // With both lists null or empty there is none.
        if (d.RisAcciaio != nullptr && !d.RisAcciaio->empty())
            VisualizzaRisultatiVerifiche(ins, secco, vantor::At(*d.RisAcciaio, a));
        else if (d.RisLegno != nullptr && !d.RisLegno->empty())
            VisualizzaRisultatiVerifiche(ins, secco, vantor::At(*d.RisLegno, a));
        if (d.CodiceTipoSolaio == 11) {
            auto* rin = AggiungiVoce(ins, slv, "Rinforzo CA");
            AggiungiRigheResistenzaNM(rin);
            AggiungiRigheTaglio(rin);
            AggiungiRighePioli(rin);
        }
        chiudiRadice(slv);
        break;
    }
    case 6:
    case 7: {
        if (defFase1) {
            auto* f1 = AggiungiVoce(ins, nullptr, "Fase 1");
            AggiungiRigheDeformabilitaFase1(AggiungiVoce(ins, f1, "SLE"));
            chiudiRadice(f1);
        }
        auto* f2 = AggiungiVoce(ins, nullptr, "Fase 2");
        auto* slv = AggiungiVoce(ins, f2, "SLV");
        AggiungiRigheResistenzaNM(slv);
        AggiungiRigheTaglio(slv);
        AggiungiRighePunzonamento(slv);
        // One requested combination is enough to create the "SLE" branch; the lambda then leaves
        // out those not requested.
        if (defFase2[0] || defFase2[1] || defFase2[2])
            AggiungiRigheDeformabilitaFase2(AggiungiVoce(ins, f2, "SLE"));
        chiudiRadice(f2);
        break;
    }
    case 13: {
        auto tempo = [&](const char* titolo, const std::vector<quarnet::Tpdl_RisVer_TempoCls>& v, bool infinito) {
            // Read without the tolerance for empty lists that the other checks have: this kind
            // needs an entry for the span at both times.
            const auto& e = vantor::At(v, a);
            auto* r = AggiungiVoce(ins, nullptr, titolo);
            auto* g = AggiungiVoce(ins, r, "Fattore di sicurezza");
            static const char* const righe[5] = {"Lembo compresso", "Lembo teso", "Verifiche a flessione",
                                                 "Verifiche a taglio", "Verifiche del connettore"};
            // Factors are consecutive 4-byte floats, so k = 0 to 4 reads bytes 0 to 16 and stops
            // before the outcome byte at 20.
            for (std::size_t k = 0; k < 5; ++k)
                AggiungiVoceCoefSic(ins, g, righe[k], e.Get<float>(4 * k), ">", FmtCoef);
            if (infinito) {
                static const char* const def[3] = {"Deformabilità SLE rare", "Deformabilità SLE frequenti",
                                                   "Deformabilità SLE quasi permanenti"};
                // Continues after the outcome byte at offsets 24, 28 and 32, which are read for
                // infinite time only.
                for (std::size_t k = 0; k < 3; ++k)
                    AggiungiVoceCoefSic(ins, g, def[k], e.Get<float>(24 + 4 * k), ">", FmtCoef);
            }
            Chiudi(*g);
            CercaImageIndexNeiFigli(*r);
            // Done after the marks are gathered, so that a stored negative outcome has the last
            // word and fails the root even when the displayed factors pass. A positive outcome
            // does not clear a mark.
            if (e.Get<uint8_t>(20) == 0)
                r->Esito = 1;
        };
        tempo("Verifiche al tempo t=0", o.TempoZero, false);
        tempo("Verifiche al tempo t=∞", o.TempoInfinito, true);
        break;
    }
    // Any other kind leaves the inspector empty, as it was cleared at the start.
    default:
        break;
    }
}

} // namespace checkdata
