// The result tree of a floor strip's floor-module check.
#include <gtest/gtest.h>

#include "checks/floors/URisultatiSolaiInspector.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

// Sample output for two spans. The nested lists are indexed by span and their first span is empty,
// so tests select span 1 to get figures. The deflection lists are flat, with one entry per span.
quarnet::Tpdl_Dati_Output_ProgTCont OutputEsempio()
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Presenti = {1, 1, 0, 0};
    o.DefFase1 = {{2, 4000, 16, 8, 2.0f}, {3, 5000, 20, 25, 0.8f}};
    o.DefCarat = o.DefFase1;
    o.ResistFase1 = {{}, {{100, 250000, 80, 110, 1.375f, {}}}};
    // The second section's factor of 0.95 is the failing bending check that later tests follow up
    // to the phase group.
    o.Flessione = {{}, {{0, 150000, 0, 300000, 2.0f, {}}, {0, 200000, 0, 190000, 0.95f, {}}}};
    o.Taglio = {{}, {{1200, 3000, 2.5f, {}}}};
    o.PunzVsd = 10, o.PunzVrd = 30, o.PunzCoefSic = 3;
    // The leading field marks a section as present. The second entry has 0 there and a factor of
    // 0.1, which would govern the group if it were not skipped.
    o.FessFreq = {{}, {{1, 90000, 0.3f, 0.1f, 3.0f, {}}, {0, 1, 1, 1, 0.1f, {}}}};
    o.FessQPerm = {{}, {}};
    o.Pioli = {{}, {{1, 500, 800, 700, 1.4f, {}}}};
    return o;
}

} // namespace

// Safety factors are compared as displayed, not as computed, so the verdict can't contradict the
// number beside it: 0.996 prints as 1.00 and meets ">= 1" but not "> 1", while 0.994 prints as
// 0.99 and fails.
TEST(RisultatiSolaiInspector, AiutiDellInspector)
{
    EXPECT_TRUE(EsitoCoefSic("%5.2f", ">=", 1, 0.996)); // shown as 1.00
    EXPECT_FALSE(EsitoCoefSic("%5.2f", ">", 1, 0.996));
    EXPECT_FALSE(EsitoCoefSic("%5.2f", ">=", 1, 0.994));
    EXPECT_THROW(EsitoCoefSic("%5.2f", "<", 1, 2), vantor::EMovra);

    TNextInspector ins;
    // A null parent hangs the entry under the root; the other entries go under the group, which is
    // why the root ends with one child.
    auto* g = AggiungiVoce(ins, nullptr, "Gruppo");
    AggiungiVoce(ins, g, "Valore", "12");
    AggiungiVoceCoefSic(ins, g, "S", 1.5, ">=", "%5.2f");
    AggiungiVoceCoefSic(ins, g, "S", 0.75, ">=", "%5.2f");
    // The group takes the smallest factor of its children, 0.75 against 1.5, as its own text. The
    // next call carries the failure mark up; an Esito of 1 means failed, 0 passed.
    CercaCoefMinNeiFigli(*g);
    CercaImageIndexNeiFigli(*g);
    EXPECT_EQ(g->Valore, " 0.75");
    EXPECT_EQ(g->Esito, 1);
    EXPECT_EQ(ins.Radice.Figli.size(), 1u);
}

// No output is given to the data here: when there is a message, the tree consists of that message
// alone.
TEST(RisultatiSolaiInspector, MessaggioSostituisceTutto)
{
    TNextInspector ins;
    TDatiInspectorSolaio d;
    d.TipoSolaio = 2;
    d.Messaggio = "Struttura labile";
    MostraRisultatiSolaioInInspector(ins, d);
    ASSERT_EQ(ins.Radice.Figli.size(), 1u);
    const auto& r = *ins.Radice.Figli[0];
    EXPECT_EQ(r.Caption, "Verifiche");
    ASSERT_EQ(r.Figli.size(), 1u);
    EXPECT_EQ(r.Figli[0]->Caption, "Esito");
    EXPECT_EQ(r.Figli[0]->Valore, "Struttura labile");
}

TEST(RisultatiSolaiInspector, SolaioGettatoInOpera)
{
    const auto o = OutputEsempio();
    TNextInspector ins;
    TDatiInspectorSolaio d;
    d.TipoSolaio = 2;
    // Spans count from 0, so this is the second one, whereas section captions count from 1.
    d.Campata = 1;
    d.Output = &o;
    MostraRisultatiSolaioInInspector(ins, d);
    auto* f1 = ins.Radice.Figlio("Fase 1");
    auto* f2 = ins.Radice.Figlio("Fase 2");
    ASSERT_TRUE(f1 && f2);
    auto* res = f1->Figlio("SLV")->Figlio("Resistenza");
    ASSERT_TRUE(res);
    auto* sez = res->Figlio("Sez. 1");
    ASSERT_TRUE(sez);
    EXPECT_EQ(sez->Figlio("Msd [daNm]")->Valore, "    2500.00"); // daNcm shown in daNm
    // The group shows the factor of its only section, 1.375, rounded to two decimals.
    EXPECT_EQ(res->Valore, " 1.38");
    // Phase-1 deflection of span 2 fails (0.8) and the characteristic flag is set.
    auto* def = f1->Figlio("SLE")->Figlio("Deformabilità");
    EXPECT_EQ(def->Esito, 1);
    // One failed leaf is enough to fail each group above it: the deflection factor of 0.8 marks
    // phase 1 although its resistance passes at 1.38.
    EXPECT_EQ(f1->Esito, 1);
    auto* fl = f2->Figlio("SLV")->Figlio("Flessione");
    EXPECT_EQ(fl->Valore, " 0.95");
    EXPECT_EQ(fl->Esito, 1);
    // Failure climbs to the parents but doesn't spread sideways: section 1, with factor 2.0, stays
    // passed beside the failing section 2.
    EXPECT_EQ(fl->Figlio("Sez. 1")->Esito, 0);
    EXPECT_EQ(f2->Figlio("SLV")->Figlio("Punzonamento")->Valore, " 3.00");
    auto* fess = f2->Figlio("SLE")->Figlio("Fessurazione")->Figlio("Frequente");
    EXPECT_EQ(fess->Figli.size(), 1u); // the section not flagged present is left out
    // Only the characteristic phase-2 deflection is asked for.
    auto* def2 = f2->Figlio("SLE")->Figlio("Deformabilità");
    ASSERT_EQ(def2->Figli.size(), 1u);
    EXPECT_EQ(def2->Figli[0]->Caption, "Caratteristica");
    EXPECT_EQ(f2->Esito, 1);

    // The sample has spans 0 and 1, so index 2 is one past the end and must throw.
    d.Campata = 2;
    EXPECT_THROW(MostraRisultatiSolaioInInspector(ins, d), vantor::ERangeError);
}

TEST(RisultatiSolaiInspector, VisualizzatoriDelleAsteASecco)
{
    TNextInspector ins;
    quarnet::Tbrask_RisVerAstaSteel a;
    a.NumAsta = 3;
    a.Output.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, 2);
    // A ratio is listed when its "performed" flag is set. The stability flag isn't set here, so
    // that row is absent and the lookup returns null.
    a.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    a.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 0.8349f);
    auto* r = VisualizzaRisultatiVerifiche(ins, nullptr, a);
    EXPECT_EQ(r->Caption, "Asta 3");
    EXPECT_EQ(r->Esito, 0);
    EXPECT_EQ(r->Figlio("Classe della sezione")->Valore, "2");
    EXPECT_EQ(r->Figlio("Rapporto resistenza")->Valore, " 0.83");
    EXPECT_EQ(r->Figlio("Rapporto stabilità"), nullptr);

    quarnet::Tbrask_RisVerAstaWood l;
    l.NumAsta = 4;
    // The timber record's outcome runs opposite to the tree's mark: 0 here must show as Esito 1,
    // failed.
    l.Esito = 0;
    l.Risultati.SetCompletata(true);
    l.Risultati.SetEsito(2);
    r = VisualizzaRisultatiVerifiche(ins, nullptr, l);
    EXPECT_EQ(r->Esito, 1);
    EXPECT_EQ(r->Figlio("Verifica completata")->Valore, "Sì");
    EXPECT_EQ(r->Figlio("Esito")->Valore, "2");
    EXPECT_EQ(ins.Radice.Figli.size(), 2u);
}

// A dry member whose checks met no demand (ratios of 0) is marked not
// passed, saying so beside its number; a loaded one passes as before.
TEST(RisultatiSolaiInspector, AsteASeccoSenzaDomanda)
{
    using OL = quarnet::TQORVA_OffsetOutput;
    // A ratio of 0 comes from a member with no load on it. It must not be read as a comfortable
    // pass, so the entry is marked failed with an explanatory text; 0.5 gives a plain pass with no
    // text.
    for (const auto& [rapporto, scarica] : {std::pair{0.0f, true}, std::pair{0.5f, false}}) {
        SCOPED_TRACE(rapporto);
        TNextInspector ins;
        quarnet::Tbrask_RisVerAstaSteel a;
        a.NumAsta = 1;
        a.Output.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, 1);
        a.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
        a.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, rapporto);
        quarnet::Tbrask_RisVerAstaWood l;
        l.NumAsta = 2;
        // The record itself reports a pass, so in the unloaded case the viewer has to override it.
        l.Esito = 1;
        l.Risultati.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, true);
        l.Risultati.Set<float>(OL::RapportoFlessione, rapporto);
        l.Risultati.SetCompletata(true);
        for (auto* r : {VisualizzaRisultatiVerifiche(ins, nullptr, a), VisualizzaRisultatiVerifiche(ins, nullptr, l)}) {
            EXPECT_EQ(r->Esito, scarica ? 1 : 0) << r->Caption;
            EXPECT_EQ(r->Valore, scarica ? "Non sollecitata (nessuna verifica)" : "") << r->Caption;
        }
    }
}

TEST(RisultatiSolaiInspector, SolaiSecchiEConsolidati)
{
    // A copy of the sample, since its flags and time-dependent results are changed further down.
    auto o = OutputEsempio();
    std::vector<quarnet::Tbrask_RisVerAstaSteel> acc(2);
    acc[1].NumAsta = 8;
    acc[1].Output.SetNumVerificheFallite(1);
    TNextInspector ins;
    TDatiInspectorSolaio d;
    d.TipoSolaio = 8;
    d.CodiceTipoSolaio = 11;
    // The span index also picks the steel member: index 1 is the one numbered 8, with one failed
    // check.
    d.Campata = 1;
    d.Output = &o;
    d.RisAcciaio = &acc;
    MostraRisultatiSolaioInInspector(ins, d);
    auto* slv = ins.Radice.Figlio("SLV");
    ASSERT_TRUE(slv);
    EXPECT_TRUE(slv->Espanso);
    auto* legno = slv->Figlio("Solaio legno");
    ASSERT_TRUE(legno);
    EXPECT_EQ(legno->Figlio("Asta 8")->Esito, 1);
    // The steel viewer: only the checks that ran, and the failures counted.
    EXPECT_EQ(legno->Figlio("Asta 8")->Figlio("Verifiche non soddisfatte")->Valore, "1");
    EXPECT_EQ(legno->Figlio("Asta 8")->Figlio("Rapporto resistenza"), nullptr);
    auto* rin = slv->Figlio("Rinforzo CA");
    ASSERT_TRUE(rin);
    auto* pioli = rin->Figlio("Pioli connettori");
    ASSERT_TRUE(pioli);
    auto* sez = pioli->Figlio("Resistenza")->Figlio("Sez. 1");
    // The connector's resistances are 800 and 700. The smaller governs, and 700 over a demand of
    // 500 gives the 1.40 shown on the group.
    EXPECT_EQ(sez->Figlio("Prdc [daN]")->Valore, "     700.00"); // the smaller resistance
    EXPECT_EQ(pioli->Valore, " 1.40");
    // The caption here is "Sez 2" without a full stop, unlike "Sez. 1" elsewhere. Lookup goes by
    // caption, so the spelling matters.
    EXPECT_EQ(rin->Figlio("Resistenza")->Figlio("Sez 2")->Esito, 1);

    // A kind-6 strip without serviceability flags: only "Fase 2" -> "SLV".
    o.Presenti = {};
    d.TipoSolaio = 6;
    // The same inspector is filled again and must end with a single root entry: each call replaces
    // the previous tree instead of adding to it.
    MostraRisultatiSolaioInInspector(ins, d);
    ASSERT_EQ(ins.Radice.Figli.size(), 1u);
    EXPECT_EQ(ins.Radice.Figli[0]->Caption, "Fase 2");
    ASSERT_EQ(ins.Radice.Figli[0]->Figli.size(), 1u);
    EXPECT_EQ(ins.Radice.Figli[0]->Figli[0]->Caption, "SLV");

    // Timber-concrete floor at time zero and infinity.
    o.TempoZero.resize(2);
    o.TempoInfinito.resize(2);
    // Sets the five factors at bytes 0 to 16 for both times: 2.0 at time zero and 1.5 at infinity,
    // all passing.
    for (std::size_t k = 0; k < 5; ++k) {
        o.TempoZero[1].Set<float>(4 * k, 2.0f);
        o.TempoInfinito[1].Set<float>(4 * k, 1.5f);
    }
    o.TempoZero[1].Set<uint8_t>(20, 1);
    // A deflection factor below 1, present at infinity only. This is what separates the two
    // verdicts checked below.
    o.TempoInfinito[1].Set<float>(28, 0.9f);
    o.TempoInfinito[1].Set<uint8_t>(20, 1);
    d.TipoSolaio = 13;
    MostraRisultatiSolaioInInspector(ins, d);
    auto* t0 = ins.Radice.Figlio("Verifiche al tempo t=0");
    auto* ti = ins.Radice.Figlio("Verifiche al tempo t=∞");
    ASSERT_TRUE(t0 && ti);
    EXPECT_EQ(t0->Esito, 0);
    EXPECT_EQ(ti->Esito, 1);
    // Eight rows: the five common factors plus the three deflection factors at 24, 28 and 32.
    EXPECT_EQ(ti->Figlio("Fattore di sicurezza")->Figli.size(), 8u);
    for (const char* c : {"Lembo compresso", "Lembo teso", "Verifiche a flessione", "Verifiche a taglio",
                          "Verifiche del connettore", "Deformabilità SLE quasi permanenti"})
        EXPECT_TRUE(ti->Figlio("Fattore di sicurezza")->Figlio(c)) << c;
    EXPECT_EQ(ti->Figlio("Fattore di sicurezza")->Valore, " 0.00"); // deflection factors at 24 and 32 are 0
}

// The inspector of a deck whose sheet fails at a support: the section's "S"
// is the governing factor (0.92 at the support against 4.24 on its
// stresses), failed up to the group; a dry deck's member lists its support
// ratio by node.
TEST(RisultatiSolaiInspector, LamieraFallisceAllAppoggio)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    R e{};
    // Only the support bit is set in the checks, so the row for bending and shear must be missing,
    // while the stress and support rows appear.
    e.CoefSic = 4.24f, e.CoefApp = 0.92f, e.Verifiche = R::Appoggio;
    o.ResistFase1 = {{e}};
    TNextInspector ins;
    TDatiInspectorSolaio d;
    d.TipoSolaio = 2;
    d.Campata = 0;
    d.Output = &o;
    MostraRisultatiSolaioInInspector(ins, d);
    auto* res = ins.Radice.Figlio("Fase 1")->Figlio("SLV")->Figlio("Resistenza");
    ASSERT_TRUE(res);
    auto* sez = res->Figlio("Sez. 1");
    ASSERT_TRUE(sez);
    EXPECT_EQ(sez->Figlio("S tensioni")->Valore, " 4.24");
    EXPECT_EQ(sez->Figlio("S appoggio")->Valore, " 0.92");
    EXPECT_EQ(sez->Figlio("S flessione e taglio"), nullptr);
    // The governing factor is the smaller of the two, 0.92 rather than 4.24. Showing the stress
    // factor alone would hide the failure at the support.
    EXPECT_EQ(sez->Figlio("S")->Valore, " 0.92");
    EXPECT_EQ(sez->Esito, 1);
    EXPECT_EQ(res->Esito, 1);

    using O = quarnet::TPontar_OffsetOutput;
    quarnet::Tbrask_RisVerAstaSteel a;
    a.NumAsta = 1;
    // The value 3 sets the two low bits, and both sheet ratios are then expected as rows.
    a.Output.Set<uint8_t>(O::LamieraVerifiche, 3);
    a.Output.Set<float>(O::RapportoFlessioneTaglio, 0.88f);
    a.Output.Set<float>(O::RapportoAppoggio, 1.25f);
    a.Output.Set<int16_t>(O::NodoAppoggio, 2);
    auto* r = VisualizzaRisultatiVerifiche(ins, nullptr, a);
    EXPECT_EQ(r->Figlio("Rapporto flessione e taglio")->Valore, " 0.88");
    // The node number is part of the caption, so a lookup must include it.
    EXPECT_EQ(r->Figlio("Rapporto appoggio nodo 2")->Valore, " 1.25");
}
