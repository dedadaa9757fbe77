// What the check-results window shows, from the engine: the texts of the
// outcome codes and of the check points, the factor texts and the pass
// rule, the stretches of a member, a timber-concrete floor's spans, the
// outcome of a check point and the groups of one point, the model exported
// as a ".PDL" archive and read back, the reduced report in a file of its
// own, the cross-section of a cast floor at a check point. Figures by
// riferimenti/risultati_verifiche.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Zip.h"

using namespace pendrel;

namespace {

// Three 4 m members of a steel-deck strip (type 2) on the given restraints.
Tpdl_class Striscia(int tipo, const std::vector<Tpdl_VincE>& v)
{
    Tpdl_class m;
    m.Clear();
    auto s = m.solaio();
    s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
    m.solaio(s);
    while (m.NumNodi() < static_cast<int>(v.size()))
        m.AddNodo();
    for (std::size_t i = 0; i < v.size(); ++i) {
        m.SetPt(static_cast<int>(i), 4000.0f * static_cast<float>(i), 0);
        m.SetVincE(static_cast<int>(i), v[i], 200);
    }
    return m;
}

// Every check of the strip's three members passing at every point (factor
// 2), the deflections made for the characteristic family only.
quarnet::Tpdl_Dati_Output_ProgTCont TuttoVerificato(std::size_t aste)
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.ResistFase1.assign(aste, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9, {100, 12345, 800, 2800, 2}));
    o.Flessione.assign(aste, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9, {0, -100000, 0, -170821, 2}));
    o.Taglio.assign(aste, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9, {1162.5f, 2352.1f, 2}));
    o.FessFreq.assign(aste, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    o.FessQPerm.assign(aste, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    o.ArmProgCamp.assign(aste, quarnet::Tpdl_ArmProgCamp(9, ImpaccaArmProg(6, 10, 2, 12)));
    o.PunzVsd = 5;
    o.PunzVrd = 9.408f;
    o.PunzCoefSic = 1.8816f;
    o.Presenti = {0, 1, 0, 0};
    o.DefCarat.assign(aste, {5, 7800, 31.2f, 4.5f, 6.9333f});
    return o;
}

} // namespace

TEST(PdlRisultatiVerifiche, TestiDeiCodiciEDeiPunti)
{
    EXPECT_EQ(MessaggioVerificaSolaio(0), "Verifica OK");
    EXPECT_EQ(MessaggioVerificaSolaio(5), "La verifica di resistenza in fase 1 ha avuto esito negativo");
    EXPECT_EQ(MessaggioVerificaSolaio(11), "Larghezza degli appoggi inferiore ai minimi di prescrizione di Norma");
    EXPECT_EQ(MessaggioVerificaSolaio(16), "Verifica di deformabilità del solaio collaborante cls-legno fallita.");
    EXPECT_EQ(MessaggioVerificaSolaio(17), "");
    EXPECT_EQ(MessaggioVerificaSolaio(-1), "");
    const std::vector<std::pair<int, std::string>> punti{{0, ""},      {1, "Iniziale"}, {2, "a 1/8"},
                                                         {5, "mezzeria"}, {8, "a 7/8"}, {9, "Finale"}, {10, ""}};
    for (const auto& [c, t] : punti)
        EXPECT_EQ(NomePuntoVerifica(c), t) << c;
    // The checks pass a factor of 1; above 100 the window writes ">100".
    EXPECT_TRUE(FattoreVerificato(1.0f));
    EXPECT_FALSE(FattoreVerificato(0.999f));
    EXPECT_EQ(TestoFattoreSicurezza(1.0f), "1.00");
    EXPECT_EQ(TestoFattoreSicurezza(100.0f), "100.00");
    EXPECT_EQ(TestoFattoreSicurezza(100.01f), ">100");
    EXPECT_EQ(TestoFattoreSicurezza(100000.0f), ">100");
}

TEST(PdlRisultatiVerifiche, TrattiECampateDelSolaioComposto)
{
    const auto t = LunghezzeTratti(8);
    const std::array<float, 9> attese{0.5f, 1, 1, 1, 1, 1, 1, 1, 0.5f};
    EXPECT_EQ(t, attese);
    // A prop held the beams only while casting: members 0 and 1 one span.
    const auto m = Striscia(12, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera,
                                 Tpdl_VincE::VE_Cerniera});
    EXPECT_EQ(CampataDellAsta(m, 0), 0);
    EXPECT_EQ(CampataDellAsta(m, 1), 0);
    EXPECT_EQ(CampataDellAsta(m, 2), 1);
}

// The outcome of a point: each check that has a result there, the
// deflections made; a point failing one check only fails alone.
TEST(PdlRisultatiVerifiche, EsitoDelPunto)
{
    const std::vector<Tpdl_VincE> v(4, Tpdl_VincE::VE_Cerniera);
    const auto lam = Striscia(2, v);
    auto o = TuttoVerificato(3);
    for (int a = 0; a < 3; ++a)
        for (int j = 0; j < 9; ++j)
            EXPECT_TRUE(EsitoPunto(lam, o, a, j)) << a << "," << j;
    struct TCaso {
        const char* nome;
        void (*guasta)(quarnet::Tpdl_Dati_Output_ProgTCont&);
        bool soloPunto; // only member 1, point 4 fails
    };
    const TCaso casi[] = {
        {"fase 1", [](auto& x) { x.ResistFase1[1][4].CoefSic = 0.99f; }, true},
        {"flessione", [](auto& x) { x.Flessione[1][4].CoefSic = 0.5f; }, true},
        {"taglio", [](auto& x) { x.Taglio[1][4].CoefSic = 0.9f; }, true},
        {"fessurazione", [](auto& x) { x.FessQPerm[1][4] = {1, -50000, 0.3f, 0.4f, 0.75f, {}}; }, true},
        {"punzonamento", [](auto& x) { x.PunzCoefSic = 0.8f; }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto g = o;
        c.guasta(g);
        EXPECT_FALSE(EsitoPunto(lam, g, 1, 4));
        EXPECT_EQ(EsitoPunto(lam, g, 1, 3), c.soloPunto);
    }
    // A crack width made but failing at its frequent value only.
    auto f = o;
    f.FessFreq[0][0] = {1, -50000, 0.4f, 0.41f, 0.9756f, {}};
    EXPECT_FALSE(EsitoPunto(lam, f, 0, 0));
    // A deflection fails the whole member, made or not made.
    auto d = o;
    d.DefCarat[2].CoefSic = 0.9f;
    EXPECT_FALSE(EsitoPunto(lam, d, 2, 0));
    EXPECT_TRUE(EsitoPunto(lam, d, 1, 0));
    d.Presenti[1] = 0;
    EXPECT_TRUE(EsitoPunto(lam, d, 2, 0));
    // Precast panels: the phase-1 stresses are not theirs.
    auto p = o;
    p.ResistFase1[1][4].CoefSic = 0;
    EXPECT_TRUE(EsitoPunto(Striscia(3, v), p, 1, 4));
    // A member with no result fails nothing of it.
    EXPECT_TRUE(EsitoPunto(lam, o, 7, 3));
}

TEST(PdlRisultatiVerifiche, GruppiDelPunto)
{
    const std::vector<Tpdl_VincE> v(4, Tpdl_VincE::VE_Cerniera);
    auto o = TuttoVerificato(3);
    o.FessFreq[0][8] = {1, -100000, 0.4f, 0.0466f, 8.5837f, {}};
    o.FessQPerm[0][8] = {1, -80000, 0.3f, 0.0373f, 8.0429f, {}};
    const auto r = RisultatiPunto(Striscia(2, v), o, 0, 8);
    ASSERT_FALSE(r.LegnoCls);
    std::vector<std::string> titoli;
    for (const auto& g : r.Gruppi)
        titoli.push_back(g.Titolo);
    EXPECT_EQ(titoli, (std::vector<std::string>{"FASE 1 - VERIFICA RESISTENZA", "FASE 2 -VERIFICA FLESSIONE",
                                                "FASE 2-VERIFICA FESSURAZIONE", "FASE 2 - VERIFICA TAGLIO",
                                                "ARMATURA LONGITUDINALE Add.", "FASE 2 - VERIFICA PUNZONAMENTO",
                                                "VERIFICA DI DEFORMABILITA"}));
    // Moments stored in daN·cm, shown in daN·m.
    const auto* f1 = r.Gruppo("FASE 1 - VERIFICA RESISTENZA");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->Righe[1].Valori[0], "123");
    const auto* fl = r.Gruppo("FASE 2 -VERIFICA FLESSIONE");
    EXPECT_EQ(fl->Righe[0].Valori[0], "-1000");
    EXPECT_EQ(fl->Righe[1].Valori[0], "-1708");
    const auto* fe = r.Gruppo("FASE 2-VERIFICA FESSURAZIONE");
    EXPECT_EQ(fe->Righe[0].Valori, (std::vector<std::string>{"-1000", "-800"}));
    EXPECT_EQ(fe->Righe[2].Valori, (std::vector<std::string>{"0.05", "0.04"}));
    // The bar shows the worse of the two families.
    EXPECT_FLOAT_EQ(fe->Fs, 8.0429f);
    EXPECT_EQ(r.Gruppo("ARMATURA LONGITUDINALE Add.")->Righe[0].Valori[0], "6 Ø10");
    EXPECT_EQ(r.Gruppo("ARMATURA LONGITUDINALE Add.")->Righe[1].Valori[0], "2 Ø12");
    EXPECT_EQ(r.Gruppo("FASE 2 - VERIFICA PUNZONAMENTO")->Righe[1].Valori[0], "9.41");
    const auto* d = r.Gruppo("VERIFICA DI DEFORMABILITA");
    EXPECT_EQ(d->Righe[0].Valori, (std::vector<std::string>{"-", "7800.00", "-", "-"}));
    EXPECT_EQ(d->Righe[2].Valori[1], "mezzeria");
    EXPECT_FLOAT_EQ(d->Fs, 6.9333f);
    EXPECT_EQ(r.Messaggi, (std::vector<std::string>{"Verifica OK"}));
    EXPECT_EQ(r.Colore, TColoreMessaggi::Verde);

    // Failed checks: their texts in the window's order, in red.
    o.Codici[EsitoResistenza] = 6;
    o.Codici[EsitoAppoggi] = 11;
    o.Codici[EsitoResistenzaFase1] = 5;
    const auto f = RisultatiPunto(Striscia(2, v), o, 0, 8);
    EXPECT_EQ(f.Messaggi, (std::vector<std::string>{MessaggioVerificaSolaio(5), MessaggioVerificaSolaio(6),
                                                    MessaggioVerificaSolaio(11)}));
    EXPECT_EQ(f.Colore, TColoreMessaggi::Rosso);

    // Precast panels: their two resistance groups; no deflection made: no
    // factor to judge.
    o.Presenti = {};
    const auto p = RisultatiPunto(Striscia(3, v), o, 0, 8);
    ASSERT_NE(p.Gruppo("FASE 2 - VERIFICA RESISTENZA"), nullptr);
    EXPECT_EQ(p.Gruppo("FASE 2 -VERIFICA FLESSIONE"), nullptr);
    EXPECT_FALSE(p.Gruppo("VERIFICA DI DEFORMABILITA")->ConFattore);
}

// The sheet's own checks of the casting phase at a point over a support:
// two groups after the stresses, with their figures (moments in daN·m) and
// the note of a support width taken; the point fails with the support check
// alone, and a point with neither keeps the one group it had.
TEST(PdlRisultatiVerifiche, VerificheDellaLamieraInFase1)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    const std::vector<Tpdl_VincE> v(4, Tpdl_VincE::VE_Cerniera);
    const auto lam = Striscia(2, v);
    auto o = TuttoVerificato(3);
    auto& e = o.ResistFase1[0][8];
    e.MsdFV = -30000;
    e.VsdFV = -2200;
    e.MRdFV = 42430.42f;
    e.VbRd = 10580.83f;
    e.CoefFV = 1.35f;
    e.Fed = 4000;
    e.RwRd = 2630.58f;
    e.MedApp = -30000;
    e.CoefApp = 0.561138f;
    e.La = 10;
    e.Verifiche = R::FlessioneTaglio | R::Appoggio | R::LarghezzaAssunta;
    const auto r = RisultatiPunto(lam, o, 0, 8);
    std::vector<std::string> titoli;
    for (const auto& g : r.Gruppi)
        titoli.push_back(g.Titolo);
    ASSERT_GE(titoli.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(titoli.begin(), titoli.begin() + 4),
              (std::vector<std::string>{"FASE 1 - VERIFICA RESISTENZA", "FASE 1 - VERIFICA FLESSIONE E TAGLIO",
                                        "FASE 1 - VERIFICA APPOGGIO", "FASE 2 -VERIFICA FLESSIONE"}));
    const auto* fv = r.Gruppo("FASE 1 - VERIFICA FLESSIONE E TAGLIO");
    EXPECT_EQ(fv->Righe[0].Valori[0], "-300");
    EXPECT_EQ(fv->Righe[2].Valori[0], "424");
    EXPECT_FLOAT_EQ(fv->Fs, 1.35f);
    const auto* ap = r.Gruppo("FASE 1 - VERIFICA APPOGGIO");
    ASSERT_EQ(ap->Righe.size(), 5u);
    EXPECT_EQ(ap->Righe[0].Valori[0], "4000");
    EXPECT_EQ(ap->Righe[2].Valori[0], "2631");
    EXPECT_EQ(ap->Righe[4].Voce, "Larghezza dell'appoggio non data: la = 10 mm");
    EXPECT_FLOAT_EQ(ap->Fs, 0.561138f);
    EXPECT_FALSE(EsitoPunto(lam, o, 0, 8));
    EXPECT_TRUE(EsitoPunto(lam, o, 0, 7));
    // The support check passing, the point passes; the stress check alone
    // still fails it.
    e.CoefApp = 1.2f;
    EXPECT_TRUE(EsitoPunto(lam, o, 0, 8));
    e.CoefSic = 0.9f;
    EXPECT_FALSE(EsitoPunto(lam, o, 0, 8));
    EXPECT_EQ(RisultatiPunto(lam, o, 0, 4).Gruppo("FASE 1 - VERIFICA APPOGGIO"), nullptr);
    // By allowable stresses the stresses' limit reads "σ amm" and the sheet's
    // own checks note their resistances' divisor, fy / σ amm = 235 / 160
    // for the default Fe 360 (riferimenti/tensioni_ammissibili.py); at the
    // limit states "fd" and no note.
    EXPECT_EQ(r.Gruppo("FASE 1 - VERIFICA RESISTENZA")->Righe[3].Voce, "fd [daN/cm²]");
    auto ta = lam;
    auto g = ta.DatiGen();
    g.Normativa(1);
    g.MetodoVerifica(1);
    ta.DatiGen(g);
    ASSERT_FLOAT_EQ(ta.MatSteel().fyk(), 235);
    const auto a = RisultatiPunto(ta, o, 0, 8);
    EXPECT_EQ(a.Gruppo("FASE 1 - VERIFICA RESISTENZA")->Righe[3].Voce, "σ amm [daN/cm²]");
    EXPECT_EQ(a.Gruppo("FASE 1 - VERIFICA FLESSIONE E TAGLIO")->Righe.back().Voce,
              "Resistenze divise per fy/σ amm = 1.47");
    const auto* apa = a.Gruppo("FASE 1 - VERIFICA APPOGGIO");
    ASSERT_EQ(apa->Righe.size(), 6u);
    EXPECT_EQ(apa->Righe[4].Voce, "Resistenze divise per fy/σ amm = 1.47");
}

// The export: an archive holding the model's ".gen" file, read back as the
// same model, the caller's model unchanged; a folder that does not exist
// gives the reason and leaves nothing.
TEST(PdlRisultatiVerifiche, EsportaArchivioPendrel)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_esporta";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto m = Striscia(2, std::vector<Tpdl_VincE>(3, Tpdl_VincE::VE_Cerniera));
    const auto prima = m;
    std::string errore;
    ASSERT_TRUE(EsportaArchivioPendrel(m, dir / "Nuovo.PDL", errore)) << errore;
    EXPECT_TRUE(m == prima);
    EXPECT_EQ(vantor::ZipElenco(dir / "Nuovo.PDL"), (std::vector<std::string>{"Nuovo.gen"}));
    const auto dati = vantor::ZipLeggiVoce(dir / "Nuovo.PDL", "Nuovo.gen");
    ASSERT_TRUE(dati.has_value());
    {
        std::ofstream f(dir / "Letto.gen", std::ios::binary);
        f.write(reinterpret_cast<const char*>(dati->data()), static_cast<std::streamsize>(dati->size()));
    }
    Tpdl_class letto;
    ASSERT_TRUE(letto.apri(dir / "Letto"));
    EXPECT_EQ(letto.NumNodi(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(letto.GetPt(2)[0]), 8000.0f);
    EXPECT_EQ(letto.CodiceTipoSolaio(), 2);
    EXPECT_FALSE(EsportaArchivioPendrel(m, dir / "manca" / "Nuovo.PDL", errore));
    EXPECT_EQ(errore.rfind("Archivio Pendrel \"", 0), 0u) << errore;
    EXPECT_FALSE(std::filesystem::exists(dir / "manca"));
    std::filesystem::remove_all(dir);
}

// The reduced report in a file of its own: written and closed; a check
// output too short for the floor gives the report's reason, the document
// closed all the same.
TEST(PdlRisultatiVerifiche, RelazioneRidottaSuFile)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_relazione_file";
    std::filesystem::create_directories(dir);
    const auto m = Striscia(2, std::vector<Tpdl_VincE>(4, Tpdl_VincE::VE_Cerniera));
    std::string errore;
    EXPECT_FALSE(ScriviRelazioneRidottaSolaio(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, dir / "Vuota.RTF", errore));
    EXPECT_NE(errore.find("Risultati delle verifiche del solaio incompleti"), std::string::npos) << errore;
    EXPECT_FALSE(vantor::Rtf_DocumentoAperto());
    EXPECT_FALSE(ScriviRelazioneRidottaSolaio(m, TuttoVerificato(3), dir / "manca" / "R.RTF", errore));
    EXPECT_FALSE(vantor::Rtf_DocumentoAperto());
    std::filesystem::remove_all(dir);
}

// The section the window shows beside the title and the report heads its
// chapter with: the sheet's cross-section; a precast-panel floor at a
// point with the blocks its shear check left there (none: a solid strip);
// nothing for a floor type no sheet draws.
TEST(PdlRisultatiVerifiche, SezioneTrasversaleDelPunto)
{
    const std::vector<Tpdl_VincE> v(3, Tpdl_VincE::VE_Cerniera);
    auto d = Striscia(2, v);
    auto l = d.solaio();
    l.NumModuli(6);
    l.AltezzaNervatura(55);
    l.LarghezzaAlleggerimento(15);
    l.LarghezzaModulo2(60);
    l.LarghezzaModulo(60);
    l.SpessoreSoletta(60);
    l.SpessoreLamiera(1);
    l.LarghezzaStriscia(900);
    d.solaio(l);
    kestra::TDXFReaderD_vd lam, vuoto;
    EXPECT_TRUE(DisegnaSezioneTrasversale(lam, d));
    EXPECT_TRUE(DisegnaSezioneTrasversale(vuoto, Striscia(2, v)));
    // The deck's ribs and the mesh bars over the bare record's outline.
    EXPECT_GT(lam.Disegno().entita.size(), vuoto.Disegno().entita.size());
    lam = kestra::TDXFReaderD_vd{};
    // Every type a sheet draws, as the sheet draws it; none for the others.
    for (int tipo : {5, 6, 7, 8, 9, 11, 12})
        EXPECT_TRUE(DisegnaSezioneTrasversale(lam, Striscia(tipo, v))) << tipo;
    for (int tipo : {0, 10, 13}) {
        kestra::TDXFReaderD_vd altro;
        EXPECT_FALSE(DisegnaSezioneTrasversale(altro, Striscia(tipo, v))) << tipo;
        EXPECT_TRUE(altro.Disegno().entita.empty());
    }
    kestra::TDXFReaderD_vd legno, attesoLegno;
    auto t = Striscia(8, v);
    auto sl = t.solaio();
    sl.Interasse(500);
    sl.LarghezzaTravetto(100);
    sl.MisuraProfilo(200);
    sl.SpessoreLamiera(25);
    sl.NumModuli(2);
    t.solaio(sl);
    ASSERT_TRUE(DisegnaSezioneTrasversale(legno, t));
    GestLayer_Pendrel_VD(attesoLegno);
    D21_DxF_SEZSolaioInLegno(attesoLegno, {0, 0}, 115, sl, t.DatiGen().CopriferroSup());
    EXPECT_EQ(vantor::ScriviDxf(legno.Disegno()), vantor::ScriviDxf(attesoLegno.Disegno()));

    auto m = Striscia(3, v);
    auto s = m.solaio();
    s.NumModuli(2);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(1200);
    s.LarghezzaAlleggerimento(380);
    s.LarghezzaStriscia(2400);
    m.solaio(s);
    auto o = TuttoVerificato(2);
    for (auto& r : o.Taglio)
        for (auto& t : r)
            ImpostaLarghezzeTaglio(t, 380, 0);
    ImpostaLarghezzeTaglio(o.Taglio[1][8], 0, 0);
    kestra::TDXFReaderD_vd intero, pieno, atteso;
    ASSERT_TRUE(DisegnaSezioneTrasversale(intero, m, &o, 1, 4));
    ASSERT_TRUE(DisegnaSezioneTrasversale(pieno, m, &o, 1, 8));
    auto senza = s;
    senza.LarghezzaAlleggerimento(0);
    GestLayer_Pendrel_VD(atteso);
    const auto dg = m.DatiGen();
    TArmaturaBaseSezione arm;
    arm.DiamLong = dg.DiamArmBaseLong();
    arm.DiamTrasv = dg.DiamArmBaseTrasv();
    arm.PassoLong = dg.PassoArmBaseLong();
    arm.PassoTrasv = dg.PassoArmBaseTrasv();
    arm.CopriferroInf = dg.CopriferroInf();
    arm.CopriferroSup = dg.CopriferroSup();
    D05_DxF_Predalle(atteso, LayerPredallePdl, {0, 0}, 115, senza, arm);
    EXPECT_EQ(vantor::ScriviDxf(pieno.Disegno()), vantor::ScriviDxf(atteso.Disegno()));
    EXPECT_NE(vantor::ScriviDxf(intero.Disegno()), vantor::ScriviDxf(pieno.Disegno()));
    // No rasteriser installed in this program: no picture, nothing thrown.
    EXPECT_EQ(ImmagineSezioneTrasversale(m, 400, 150).Width(), 0);
}

// The scheme of the title page: one axis line per member, the node numbers
// above the nodes, a symbol under each held node and none under a free end.
TEST(PdlRisultatiVerifiche, SchemaDellaStruttura)
{
    const auto m = Striscia(2, {Tpdl_VincE::VE_Incastro, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera,
                                Tpdl_VincE::VE_Libero});
    kestra::TDXFReaderD_vd doc;
    DisegnaSchemaStruttura(doc, m);
    int assi = 0, appoggi = 0;
    std::vector<std::string> numeri;
    for (const auto& e : doc.Disegno().entita) {
        if (e.layer == LayerAssiPdl && e.tipo == vantor::DxfTipo::Linea)
            ++assi;
        if (e.layer == LayerAppoggiPdl)
            ++appoggi;
        if (e.tipo == vantor::DxfTipo::Testo) {
            numeri.push_back(e.testo);
            // Above the node: 12 000 mm of strip give symbols of 300 mm.
            EXPECT_NEAR(e.punti[0].Y, 150, 1e-3) << e.testo;
        }
    }
    EXPECT_EQ(assi, 3);
    EXPECT_EQ(numeri, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_GT(appoggi, 0);
    // Nothing under the free end: the symbols stop left of it.
    for (const auto& e : doc.Disegno().entita)
        if (e.layer == LayerAppoggiPdl)
            for (const auto& p : e.punti)
                EXPECT_LT(p.X, 12000 - 100) << static_cast<int>(e.tipo);
    kestra::TDXFReaderD_vd nulla;
    Tpdl_class uno;
    uno.Clear();
    uno.CancNodo(1);
    DisegnaSchemaStruttura(nulla, uno);
    EXPECT_EQ(ImmagineStruttura(uno, 450, 250).Width(), 0);
}

// A group whose check met no demand says so (the window then shows it
// unmarked): no moment, a shear of round-off (1 daN at most), no load to
// punch; crack widths column by column, the group's factor the checked
// column's. A demand, however small, keeps the factor as it stands.
TEST(PdlRisultatiVerifiche, GruppiSenzaDomanda)
{
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex0{}, flex{};
    flex0.CoefSic = 100;
    flex.Msd = -1, flex.CoefSic = 100;
    quarnet::Tpdl_RisVer_Taglio_Elem t1{}, t2{};
    t1.Vsd = 1, t1.CoefSic = 100;
    t2.Vsd = 1.5f, t2.CoefSic = 100;
    // The sheet's stresses without shear and moment keep the cap of 100; a
    // record with factor 0 (a section with no action listed: the run fails
    // it, code 5) is a failure, never "no demand".
    quarnet::Tpdl_RisVer_Resist_Elem r0{}, r{}, vuoto{};
    r0.CoefSic = 100;
    r.Vsd = 10;
    quarnet::Tpdl_Dati_Output_ProgTCont punz;
    punz.PunzVrd = 9.41f, punz.PunzCoefSic = 100;
    const std::pair<TGruppoRisultati, bool> casi[] = {
        {MostraFlessioneLamiera(flex0), true}, {MostraFlessioneLamiera(flex), false},
        {MostraResistenzaFase2(flex0), true},  {MostraResistenzaFase2(flex), false},
        {MostraTaglio(t1), true},              {MostraTaglio(t2), false},
        {MostraResistenzaLamiera(r0), true},   {MostraResistenzaLamiera(r), false},
        {MostraResistenzaLamiera(vuoto), false},
        {MostraPunzonamento(punz), true},
    };
    for (const auto& [g, senza] : casi)
        EXPECT_EQ(g.SenzaDomanda, senza) << g.Titolo;
    const quarnet::Tpdl_RisVer_Fessuraz_Elem nessuna{1, 0, 0, 0, 100, {}}, fessura{1, -12000, 0.3f, 0.375f, 0.8f, {}};
    const auto una = MostraFessurazione(nessuna, fessura);
    EXPECT_EQ(una.ColonneSenzaDomanda, (std::vector<bool>{true, false}));
    EXPECT_FALSE(una.SenzaDomanda);
    EXPECT_FLOAT_EQ(una.Fs, 0.8f);
    EXPECT_EQ(una.Righe[3].Valori, (std::vector<std::string>{"", "0.80"}));
    const auto nessuno = MostraFessurazione(nessuna, nessuna);
    EXPECT_TRUE(nessuno.SenzaDomanda);
}

// The diagram's state of a point: failed where a check failed; passed
// where a check made there met a demand; otherwise neither (no moment, no
// shear, no reaction, no load to punch, no displacement: every factor the
// check's cap), never a passed stretch for a check never made. A factor
// that fails with no demand (an empty record at 0) stays a failure.
TEST(PdlRisultatiVerifiche, StatoDelPunto)
{
    const std::vector<Tpdl_VincE> v(4, Tpdl_VincE::VE_Cerniera);
    const auto lam = Striscia(2, v);
    // Member 1 without any demand, the strip's punching without load.
    auto scarica = [](quarnet::Tpdl_Dati_Output_ProgTCont& x) {
        for (std::size_t j = 0; j < 9; ++j) {
            x.ResistFase1[1][j] = {0, 0, 0, 2800, 100};
            x.Flessione[1][j] = {0, 0, 0, -170821, 100};
            x.Taglio[1][j] = {0.5f, 2352.1f, 100};
        }
        x.DefCarat[1] = {5, 7800, 31.2f, 0, 100};
        x.PunzVsd = 0, x.PunzCoefSic = 100;
    };
    struct TCaso {
        const char* nome;
        void (*modifica)(quarnet::Tpdl_Dati_Output_ProgTCont&);
        TStatoPunto membro0, membro1;
    };
    const TCaso casi[] = {
        {"tutto sollecitato", [](auto&) {}, TStatoPunto::Verificato, TStatoPunto::Verificato},
        {"membro 1 senza domanda", [](auto& x) {}, TStatoPunto::Verificato, TStatoPunto::NonSollecitato},
        {"solo la freccia", [](auto& x) { x.DefCarat[1].Freccia = 2; }, TStatoPunto::Verificato,
         TStatoPunto::Verificato},
        {"taglio nullo che fallisce", [](auto& x) { x.Taglio[1][4].CoefSic = 0; }, TStatoPunto::Verificato,
         TStatoPunto::NonVerificato},
        {"punzonamento caricato", [](auto& x) { x.PunzVsd = 5, x.PunzCoefSic = 1.8816f; }, TStatoPunto::Verificato,
         TStatoPunto::Verificato},
        // Values that are no finite number, the factors at their caps: failed.
        {"taglio non numerico", [](auto& x) { x.Taglio[1][4].Vsd = std::numeric_limits<float>::quiet_NaN(); },
         TStatoPunto::Verificato, TStatoPunto::NonVerificato},
        {"momento non numerico", [](auto& x) { x.Flessione[1][4].Msd = std::numeric_limits<float>::quiet_NaN(); },
         TStatoPunto::Verificato, TStatoPunto::NonVerificato},
        {"fase 1 non numerica", [](auto& x) { x.ResistFase1[1][4].Msd = std::numeric_limits<float>::infinity(); },
         TStatoPunto::Verificato, TStatoPunto::NonVerificato},
        {"freccia non numerica", [](auto& x) { x.DefCarat[1].Freccia = std::numeric_limits<float>::quiet_NaN(); },
         TStatoPunto::Verificato, TStatoPunto::NonVerificato},
        {"punzonamento non numerico", [](auto& x) { x.PunzVsd = std::numeric_limits<float>::quiet_NaN(); },
         TStatoPunto::NonVerificato, TStatoPunto::NonVerificato},
    };
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        const auto& c = casi[k];
        SCOPED_TRACE(c.nome);
        auto o = TuttoVerificato(3);
        if (k > 0)
            scarica(o);
        c.modifica(o);
        EXPECT_EQ(StatoPunto(lam, o, 0, 4), c.membro0);
        EXPECT_EQ(StatoPunto(lam, o, 1, 4), c.membro1);
    }
    // A timber-concrete floor whose output holds no span: nothing checked.
    quarnet::Tpdl_Dati_Output_ProgTCont vuoto;
    EXPECT_EQ(StatoPunto(Striscia(12, v), vuoto, 0, 4), TStatoPunto::NonSollecitato);
    EXPECT_TRUE(EsitoPunto(Striscia(12, v), vuoto, 0, 4));
}

// Each group of the panel whose record holds a value that is no finite
// number, at the check's cap: failed at 0 with the reason as its last line,
// never without demand; the same record with a zero demand is without
// demand and has no such line.
TEST(PdlRisultatiVerifiche, GruppiNonNumerici)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct TCaso {
        const char* nome;
        TGruppoRisultati (*gruppo)(float v);
    };
    const TCaso casi[] = {
        {"fase 1", [](float v) { return MostraResistenzaLamiera({v, 0, 0, 2800, 100}, {}); }},
        {"flessione lamiera", [](float v) { return MostraFlessioneLamiera({0, v, 0, -1000, 100}); }},
        {"flessione", [](float v) { return MostraResistenzaFase2({0, v, 0, -1000, 100}); }},
        {"taglio", [](float v) { return MostraTaglio({v, 2352, 100}); }},
        {"fessurazione",
         [](float v) {
             quarnet::Tpdl_RisVer_Fessuraz_Elem f;
             f.Presente = 1, f.Valore = v, f.Limite = 0.3f, f.CoefSic = 100;
             return MostraFessurazione(f, f);
         }},
        {"punzonamento",
         [](float v) {
             quarnet::Tpdl_Dati_Output_ProgTCont o;
             o.PunzVsd = v, o.PunzVrd = 50, o.PunzCoefSic = 100;
             return MostraPunzonamento(o);
         }},
        {"freccia",
         [](float v) {
             auto o = TuttoVerificato(1);
             o.DefCarat[0] = {5, 4000, 16, v, 100};
             return MostraDeformabilita(o, 0, true);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto g = c.gruppo(nan);
        EXPECT_FALSE(g.SenzaDomanda);
        EXPECT_EQ(g.Fs, 0);
        ASSERT_FALSE(g.Righe.empty());
        EXPECT_EQ(g.Righe.back().Voce, TestoValoriNonNumerici);
        const auto z = c.gruppo(0);
        EXPECT_TRUE(z.SenzaDomanda);
        EXPECT_NE(z.Righe.back().Voce, TestoValoriNonNumerici);
    }
}

// The deflection group of a member that does not deflect: its factor cell
// left for the window's "Non sollecitato", no bar where every family made
// is without displacement; a family with a displacement keeps its factor.
TEST(PdlRisultatiVerifiche, FrecciaNullaSenzaDomanda)
{
    auto o = TuttoVerificato(2);
    o.Presenti = {0, 1, 1, 0};
    o.DefFreq.assign(2, {5, 7800, 31.2f, 4.5f, 6.9333f});
    o.DefCarat[1] = {5, 7800, 31.2f, 0, 100};
    o.DefFreq[1] = {5, 7800, 31.2f, 0, 100};
    const auto una = MostraDeformabilita(o, 0, true);
    EXPECT_FALSE(una.SenzaDomanda);
    EXPECT_EQ(una.Righe[4].Valori, (std::vector<std::string>{"-", "6.93", "6.93", "-"}));
    o.DefFreq[0].Freccia = 0, o.DefFreq[0].CoefSic = 100;
    const auto meta = MostraDeformabilita(o, 0, true);
    EXPECT_FALSE(meta.SenzaDomanda);
    EXPECT_TRUE(meta.ConFattore);
    EXPECT_FLOAT_EQ(meta.Fs, 6.9333f);
    EXPECT_EQ(meta.Righe[4].Valori, (std::vector<std::string>{"-", "6.93", "", "-"}));
    EXPECT_EQ(meta.ColonneSenzaDomanda, (std::vector<bool>{false, false, true, false}));
    const auto ferma = MostraDeformabilita(o, 1, true);
    EXPECT_TRUE(ferma.SenzaDomanda);
    EXPECT_TRUE(ferma.ConFattore);
    EXPECT_EQ(ferma.Righe[4].Valori, (std::vector<std::string>{"-", "", "", "-"}));
    EXPECT_FALSE(SenzaDomandaFreccia({5, 7800, 31.2f, 0, 0}));
}

// The dry-floor member rows: a passing ratio of 0 is a check that met no
// demand (no force, no deflection), not a pass; a steel section of class 4
// (left out of the ratio by the check) fails the resistance whatever the
// ratio; a ratio that is not a number fails. The figures are the checks'
// own ratios, set here (no formula of ours between).
TEST(PdlRisultatiVerifiche, RigheDelleAsteASecco)
{
    struct TCaso {
        const char* nome;
        float resistenza, deformabilita;
        uint8_t classe;
        const char* verifica;
        bool ok, senzaDomanda;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& c : {TCaso{"scarica", 0, 0, 1, "Resistenza", true, true},
                          TCaso{"caricata", 0.5f, 0.25f, 1, "Resistenza", true, false},
                          TCaso{"oltre", 1.2f, 0.25f, 2, "Resistenza", false, false},
                          TCaso{"classe 4 senza rapporto", 0, 0.25f, 4, "Resistenza (sezione di classe 4)", false, false},
                          TCaso{"classe 4 con rapporto", 0.4f, 0.25f, 4, "Resistenza (sezione di classe 4)", false, false},
                          TCaso{"non un numero", nan, 0.25f, 1, "Resistenza", false, false}}) {
        SCOPED_TRACE(c.nome);
        quarnet::TPontar_Output o;
        o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
        o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, c.resistenza);
        o.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, c.classe);
        o.SetBoolean(quarnet::TPontar_Output::OffDeformabilitaEseguita, true);
        o.Set<float>(quarnet::TPontar_Output::OffRapportoDeformabilita, c.deformabilita);
        const auto r = RigheVerificaAcciaio(o);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].Verifica, c.verifica);
        EXPECT_EQ(r[0].Ok, c.ok);
        EXPECT_EQ(r[0].SenzaDomanda, c.senzaDomanda);
        EXPECT_EQ(r[1].SenzaDomanda, c.deformabilita == 0);
        EXPECT_TRUE(r[1].Ok);
        // The spans' outcomes read the member as its rows do.
        EXPECT_EQ(checkdata::AstaSeccoSenzaDomanda(o), RigheSenzaDomanda(r));
    }
    // Timber: bending without demand, shear loaded.
    using O = quarnet::TQORVA_OffsetOutput;
    quarnet::TQORVA_Result_Verifiche v;
    v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, true);
    v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffTaglio, true);
    v.Set<float>(O::RapportoTaglio, 0.3f);
    v.SetCompletata(true);
    const auto r = RigheVerificaLegno(v);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (TRigaMembratura{"Flessione", 0, true, true}));
    EXPECT_EQ(r[1], (TRigaMembratura{"Taglio", 0.3f, true, false}));
}

// A steel member failed with no ratio to show has the failing row naming
// why: its slenderness over the limit, its section or steel missing (the
// check stopped before any ratio), or a failure no other row shows (its
// code's text). One that passed gets no such row. Members and a whole dry
// floor whose rows all met no demand are "non sollecitati": passed none.
TEST(PdlRisultatiVerifiche, RigheDelleAsteInAcciaioSenzaRapporto)
{
    struct TCaso {
        const char* nome;
        bool resistenza;
        uint8_t codice;
        int fallite;
        std::vector<std::string> verifiche;
        std::vector<bool> ok;
    };
    for (const auto& c :
         {TCaso{"passata", true, quarnet::PontarOk, 0, {"Resistenza"}, {true}},
          TCaso{"snellezza", true, quarnet::PontarSnellezza, 1,
                {"Resistenza", "Snellezza dell'asta oltre il limite"}, {true, false}},
          TCaso{"dati mancanti", false, quarnet::PontarDatiMancanti, 1,
                {"Dati della sezione o del materiale mancanti: verifica non eseguita"}, {false}},
          TCaso{"altro codice", true, quarnet::PontarStabilita, 1,
                {"Resistenza", "Verifica di stabilità dell'asta non soddisfatta"}, {true, false}},
          TCaso{"senza codice", true, quarnet::PontarOk, 1, {"Resistenza", "Verifica non soddisfatta"}, {true, false}}}) {
        SCOPED_TRACE(c.nome);
        quarnet::TPontar_Output o;
        o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, c.resistenza);
        o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, c.resistenza ? 0.5f : 0.0f);
        o.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, 1);
        o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, c.codice);
        o.SetNumVerificheFallite(c.fallite);
        const auto r = RigheVerificaAcciaio(o);
        ASSERT_EQ(r.size(), c.verifiche.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Verifica, c.verifiche[i]) << i;
            EXPECT_EQ(r[i].Ok, c.ok[i]) << i;
            EXPECT_EQ(r[i].SenzaRapporto, !c.ok[i]) << i;
            EXPECT_FALSE(r[i].SenzaDomanda) << i;
        }
        EXPECT_FALSE(RigheSenzaDomanda(r));
        EXPECT_FALSE(checkdata::AstaSeccoSenzaDomanda(o));
    }

    // Whole floors: unloaded, loaded, one member loaded, a failed member
    // with its rows at 0, nothing checked.
    auto asta = [](float rapporto, int fallite) {
        quarnet::Tbrask_RisVerAstaSteel e;
        e.Output.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
        e.Output.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, rapporto);
        e.Output.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, 1);
        e.Output.SetNumVerificheFallite(fallite);
        return e;
    };
    struct TSolaio {
        std::vector<quarnet::Tbrask_RisVerAstaSteel> aste;
        bool senzaDomanda;
    };
    for (const auto& f : {TSolaio{{asta(0, 0), asta(0, 0)}, true}, TSolaio{{asta(0.3f, 0)}, false},
                          TSolaio{{asta(0, 0), asta(0.3f, 0)}, false}, TSolaio{{asta(0, 1)}, false},
                          TSolaio{{}, false}})
        EXPECT_EQ(MembratureSenzaDomanda(f.aste, {}), f.senzaDomanda) << f.aste.size();
    EXPECT_FALSE(RigheSenzaDomanda({}));
}

// A timber member whose check stopped, or failed with every row passing,
// has the failing row saying why, without a ratio; a completed, passing one
// gets none.
TEST(PdlRisultatiVerifiche, RigheDelleAsteInLegnoNonCompletate)
{
    using O = quarnet::TQORVA_OffsetOutput;
    struct TCaso {
        const char* nome;
        bool completata;
        int32_t esito;
        std::vector<std::string> verifiche;
        std::vector<bool> ok;
    };
    for (const auto& c :
         {TCaso{"passata", true, quarnet::EsitoQorvaSuperata, {"Flessione"}, {true}},
          TCaso{"dati non validi", false, quarnet::EsitoQorvaDatiNonValidi,
                {"Dati della sezione o del legno mancanti: verifica non eseguita"}, {false}},
          TCaso{"interrotta", false, quarnet::EsitoQorvaSuperata, {"Verifica non completata"}, {false}},
          TCaso{"fallita senza riga", true, quarnet::EsitoQorvaNonSuperata, {"Flessione", "Verifica non soddisfatta"},
                {true, false}}}) {
        SCOPED_TRACE(c.nome);
        quarnet::TQORVA_Result_Verifiche v;
        // A check that stopped made no check at all.
        v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, c.completata);
        v.Set<float>(O::RapportoFlessione, c.completata ? 0.5f : 0.0f);
        v.SetCompletata(c.completata);
        v.SetEsito(c.esito);
        const auto r = RigheVerificaLegno(v);
        ASSERT_EQ(r.size(), c.verifiche.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Verifica, c.verifiche[i]) << i;
            EXPECT_EQ(r[i].Ok, c.ok[i]) << i;
            EXPECT_EQ(r[i].SenzaRapporto, !c.ok[i]) << i;
            EXPECT_FALSE(r[i].SenzaDomanda) << i;
        }
        quarnet::Tbrask_RisVerAstaWood w;
        w.Risultati = v;
        EXPECT_FALSE(MembratureSenzaDomanda({}, {w}));
        EXPECT_FALSE(checkdata::AstaSeccoSenzaDomanda(v));
    }
}
