// Member-check set-up: codes, base actions and combinations, sections along
// a chain, member rules, storey regime and geotechnical defaults.
#include <gtest/gtest.h>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

TEST(PreparaVerificheAste, CodiciLegno)
{
    struct Caso {
        int tipo, c, e;
        bool flag;
        int atteso;
    };
    const Caso casi[] = {
        {0, 0, 0, false, 0},   {0, 11, 0, false, 11}, {0, 12, 0, false, 36}, {0, 12, 0, true, 0},
        {1, 5, 0, false, 17},  {1, 6, 0, false, 36},  {2, 0, 2, false, 20},  {2, 3, 0, false, 27},
        {2, 3, 2, false, 28},  {2, 4, 1, false, 30},  {2, 8, 0, false, 35},  {2, 1, 3, false, 36},
        {3, 1, 0, false, 40},  {3, 7, 0, false, 43},  {5, 0, 0, false, 52},  {5, 6, 0, false, 58},
        {5, 7, 0, false, 45},  {5, 13, 0, false, 51}, {5, 14, 0, true, 0},   {6, 0, 0, false, 36},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CodiceLegnoDaMateriale(c.tipo, c.c, c.e, c.flag), c.atteso) << c.tipo << " " << c.c << " " << c.e;
    EXPECT_EQ(FattoreSicurezzaAcciaio(0.5), 1.0);
    EXPECT_EQ(FattoreSicurezzaAcciaio(1.05), 1.05);
    EXPECT_EQ(FattoreSicurezzaAcciaio(3), 2.0);
}

TEST(PreparaVerificheAste, TipoCombinazione)
{
    EXPECT_EQ(TipoCombinazionePerVerifica(0, vantor::TNormativa::DM2018, false), 6);
    EXPECT_EQ(TipoCombinazionePerVerifica(0, vantor::TNormativa::Eurocodici, false), 0);
    EXPECT_EQ(TipoCombinazionePerVerifica(0, vantor::TNormativa::DM2018, true), 10);
    EXPECT_EQ(TipoCombinazionePerVerifica(2, vantor::TNormativa::Eurocodici, false), 5);
    EXPECT_EQ(TipoCombinazionePerVerifica(2, vantor::TNormativa::Norm1, false), 2);
    EXPECT_EQ(TipoCombinazionePerVerifica(5, vantor::TNormativa::DM2018, false), 11);
    EXPECT_EQ(TipoCombinazionePerVerifica(8, vantor::TNormativa::DM2018, false), 7);
    EXPECT_EQ(TipoCombinazionePerVerifica(8, vantor::TNormativa::DM2018, true), 10);
    EXPECT_EQ(TipoCombinazionePerVerifica(9, vantor::TNormativa::DM2018, false), 8);
    EXPECT_EQ(TipoCombinazionePerVerifica(7, vantor::TNormativa::DM2018, false), 0);
}

TEST(PreparaVerificheAste, InviluppoSoloLePrimeCinquantaAzioni)
{
    std::vector<TTipoVerificaInviluppo> tipi(3);
    for (int i = 0; i < 3; ++i) {
        tipi[static_cast<std::size_t>(i)] = {i == 0 ? 0 : i + 1, 20, "SLU", std::vector<uint8_t>(20, 0)};
    }
    tipi[0].DurataComb[4] = 3;
    std::vector<TAzioneBase> az;
    std::vector<TCombinazioneAsta> comb;
    PreparaAzioniECombinazioniInviluppo(tipi, true, false, vantor::TNormativa::DM2018, false, az, comb);
    ASSERT_EQ(az.size(), 50u);
    ASSERT_EQ(comb.size(), 50u);
    EXPECT_EQ(az[4].Nome, "SLU Comb.5");
    EXPECT_EQ(az[49].Numero, 50);
    EXPECT_TRUE(az[0].Sismica);
    EXPECT_EQ(comb[4].Coeff[4], 1.0f);
    EXPECT_EQ(comb[4].Coeff[3], 0.0f);
    EXPECT_EQ(comb[4].Durata, 3);
    EXPECT_EQ(comb[4].Nome, "Comb 5 STR B");
    EXPECT_EQ(comb[25].Tipo, 5); // rare combinations under NTC
    // Image round trip of the records.
    const auto a2 = TAzioneBase::DaImmagine(az[4].Immagine());
    EXPECT_EQ(a2.Nome, az[4].Nome);
    EXPECT_EQ(a2.Numero, 5);
    EXPECT_EQ(az[4].Immagine().Get<int16_t>(23), 5);
    const auto c2 = TCombinazioneAsta::DaImmagine(comb[4].Immagine());
    EXPECT_EQ(c2.Coeff, comb[4].Coeff);
    EXPECT_EQ(c2.Nome, comb[4].Nome);
}

TEST(PreparaVerificheAste, InviluppoConLaParteSismicaAParte)
{
    // Combination 2 of three holds seismic conditions: its non-seismic part
    // and its seismic part are two actions, checked in two combinations,
    // one per sense of the seismic part.
    std::vector<TTipoVerificaInviluppo> tipi{{0, 3, "SLV", {0, 1, 0}, {0, 1, 0}}};
    const auto col = ColonneInviluppo(tipi);
    ASSERT_EQ(col.size(), 4u);
    const TParteInviluppo parti[] = {TParteInviluppo::Intera, TParteInviluppo::NonSismica, TParteInviluppo::Sismica,
                                     TParteInviluppo::Intera};
    const int combs[] = {1, 2, 2, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(col[i].Parte, parti[i]) << i;
        EXPECT_EQ(col[i].Comb, combs[i]) << i;
        EXPECT_TRUE(col[i].Nota);
    }
    std::vector<TAzioneBase> az;
    std::vector<TCombinazioneAsta> comb;
    PreparaAzioniECombinazioniInviluppo(tipi, true, true, vantor::TNormativa::DM2018, false, az, comb);
    ASSERT_EQ(az.size(), 4u);
    EXPECT_EQ(az[1].Nome, "SLV Comb.2 G");
    EXPECT_EQ(az[2].Nome, "SLV Comb.2 E");
    const bool sismiche[] = {false, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(az[i].Sismica, sismiche[i]) << i;
        EXPECT_EQ(az[i].SismicaTipo4, sismiche[i]) << i;
        EXPECT_EQ(az[i].Numero, int(i) + 1);
    }
    EXPECT_EQ(az[2].Durata, 1);
    ASSERT_EQ(comb.size(), 4u);
    const std::array<float, 4> coeff[] = {{1, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, -1, 0}, {0, 0, 0, 1}};
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_EQ(comb[c].Coeff[a], coeff[c][a]) << c << " " << a;
        EXPECT_EQ(comb[c].Tipo, 6);
        EXPECT_EQ(comb[c].Numero, int(c) + 1);
    }
    // Not known: one action per combination, seismic as the caller says.
    tipi[0].SismicaComb.clear();
    PreparaAzioniECombinazioniInviluppo(tipi, true, false, vantor::TNormativa::DM2018, false, az, comb);
    ASSERT_EQ(az.size(), 3u);
    EXPECT_TRUE(az[0].Sismica && az[1].Sismica && az[2].Sismica);
    EXPECT_EQ(comb.size(), 3u);
    // A combination whose two columns would pass the 50th is left out whole.
    std::vector<TTipoVerificaInviluppo> molte{{0, 51, "SLU", std::vector<uint8_t>(51, 0), std::vector<uint8_t>(51, 0)}};
    molte[0].SismicaComb[49] = 1;
    const auto c50 = ColonneInviluppo(molte);
    ASSERT_EQ(c50.size(), 49u);
    EXPECT_EQ(c50.back().Comb, 49);
    molte[0].SismicaComb.pop_back();
    EXPECT_THROW(ColonneInviluppo(molte), vantor::ERangeError);
}

TEST(ImpostazioneVerificheAste, GerarchiaPerNormaEClasseDiDuttilita)
{
    // A dissipative frame: NTC classes A and B, the Eurocode's DCM and DCH
    // (DCL, q <= 1.5, has no dissipative zones: EN 1998-1 6.1.2).
    using N = vantor::TNormativa;
    struct {
        N norma;
        char duttilita;
        bool valutazione, gerarchia;
    } casi[] = {
        {N::DM2018, 'A', false, true},     {N::DM2018, 'B', false, true},     {N::DM2008, 'A', false, true},
        {N::DM2018, 'N', false, false},    {N::Eurocodici, 'H', false, true}, {N::Eurocodici, 'M', false, true},
        {N::Eurocodici, 'L', false, false}, {N::Eurocodici, 'N', false, false}, {N::Eurocodici, 'B', false, false},
        {N::Eurocodici, 'H', true, false}, {N::Norm1, 'A', false, false},
    };
    TPreferenzeVerifiche_Slu_TraveMe tm;
    TPreferenzeVerifiche_Slu_PilasMe pm;
    TCampataColonnaVerSle sle;
    for (const auto& k : casi) {
        TDatiGeneraliAcciaioIn in;
        in.CodiceNorma = k.norma;
        in.CodiceDuttilita = k.duttilita;
        in.Valutazione = k.valutazione;
        EXPECT_EQ(DatiGeneraliAcciaio(in, tm, pm, sle).Gerarchia, k.gerarchia)
            << int(k.norma) << " " << k.duttilita << " " << k.valutazione;
    }
    // Beams of different steels at one node: the smallest Ω with its Mpl,Rd,
    // and the largest γov (S355 1.25 beside S460 1.15).
    EXPECT_EQ(ValoriGerarchiaTraviAcciaio({{true, {1.5f, 100, 1.25f}}, {true, {1.3f, 90, 1.15f}}, {false, {1.0f, 9, 1.25f}}}),
              (std::array<float, 3>{1.3f, 90, 1.25f}));
    EXPECT_EQ(ValoriGerarchiaTraviAcciaio({{false, {1.0f, 9, 1.25f}}}), (std::array<float, 3>{}));
    // A flagged beam without a seismic moment (Ω 0) gives no overstrength:
    // the others' Ω stands, and alone it leaves the column without one.
    EXPECT_EQ(ValoriGerarchiaTraviAcciaio({{true, {0.0f, 160, 1.25f}}, {true, {1.4f, 90, 1.25f}}}),
              (std::array<float, 3>{1.4f, 90, 1.25f}));
    EXPECT_EQ(ValoriGerarchiaTraviAcciaio({{true, {0.0f, 160, 1.25f}}}), (std::array<float, 3>{}));
}

TEST(PreparaVerificheAste, SezioniLungoLaCatena)
{
    // One member without intermediate sections: ends and middle.
    auto s = CollocaSezioniCatena({600}, {1}, 0);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_DOUBLE_EQ(s[1].PosizioneMm, 3000);
    EXPECT_EQ(s[1].TipoEstremo, 2);
    // n = 1 on 6 m: only the middle is added.
    s = CollocaSezioniCatena({600}, {1}, 1);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_DOUBLE_EQ(s[0].PosizioneMm, 0);
    EXPECT_DOUBLE_EQ(s[2].PosizioneMm, 6000);
    // Reversed member: its start section at local abscissa L.
    s = CollocaSezioniCatena({400, 200}, {1, 0}, 0);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].TipoEstremo, 0);
    // Two end sections at the joint are both kept, the earlier first.
    EXPECT_DOUBLE_EQ(s[2].PosizioneMm, 4000);
    EXPECT_DOUBLE_EQ(s[3].PosizioneMm, 4000);
    EXPECT_EQ(s[2].Membro, 1);
    EXPECT_EQ(s[3].Membro, 2);
    EXPECT_EQ(s[3].TipoEstremo, 1);
    EXPECT_DOUBLE_EQ(s[3].AscissaLocale, 200); // reversed start
    EXPECT_DOUBLE_EQ(s[4].AscissaLocale, 100); // middle of member 2
    const auto d = DistanzeSezioni(s);
    EXPECT_DOUBLE_EQ(d[0], 0);
    EXPECT_DOUBLE_EQ(d[1], 2000);
    EXPECT_DOUBLE_EQ(d[3], 0);
    EXPECT_THROW(CollocaSezioniCatena({}, {}, 0), vantor::ERangeError);
}

TEST(PreparaVerificheAste, FunzioniEDissipativita)
{
    EXPECT_EQ(CodiceFunzioneAcciaio({1, 2}), 2);
    EXPECT_EQ(CodiceFunzioneAcciaio({0, 2}), 3);
    EXPECT_EQ(CodiceFunzioneAcciaio({0, 4}), 6);
    EXPECT_EQ(CodiceFunzioneAcciaio({0, 9}), 1);
    EXPECT_EQ(CodiceFunzioneLegno({3, 0}), 2);
    EXPECT_EQ(CodiceFunzioneLegno({0, 1}), 3);
    EXPECT_EQ(CodiceFunzioneLegno({0, 4}), 0);
    EXPECT_FALSE(AstaDissipativa({}, 1.5, 1.5, false));
    EXPECT_TRUE(AstaDissipativa({}, 1.5, 3.9, false));
    EXPECT_FALSE(AstaDissipativa({}, 1.5, 3.9, true));
    EXPECT_FALSE(AstaDissipativa({0, 0, false, true}, 4, 4, false));
    EXPECT_EQ(CodiceNormaAcciaio(vantor::TNormativa::Norm1, true), 0);
    EXPECT_EQ(CodiceNormaAcciaio(vantor::TNormativa::Norm1, false), 1);
    EXPECT_EQ(CodiceNormaAcciaio(vantor::TNormativa::DM2018, false), 4);
    EXPECT_EQ(CodiceNormaAcciaio(static_cast<vantor::TNormativa>(9), false), 0);
    EXPECT_EQ(TipoSezComposta(1), 5);
    EXPECT_EQ(TipoSezComposta(3), 2);
    EXPECT_EQ(CodiceNormaLegno(vantor::TNormativa::DM2008), 0);
    EXPECT_EQ(CodiceNormaColonnaMista(vantor::TNormativa::DM2018), 4);
    EXPECT_EQ(NomeColonnaMista(12, "Piano terra"), "12 - Piano terra");
    EXPECT_LE(NomeColonnaMista(12, "Piano con un nome lunghissimo più di trenta").size(), 30u);
}

TEST(PreparaVerificheAste, RegimeDissipativoPiano)
{
    TDatiRegime d;
    d.ComportamentoDissipativo = 2;
    EXPECT_EQ(RegimeDissipativoPiano(d, 5, false), 2); // no isolators
    d.ConsSovrastruZona4 = true;
    d.PianoMaxIso = 2;
    EXPECT_EQ(RegimeDissipativoPiano(d, 1, false), 2);
    EXPECT_EQ(RegimeDissipativoPiano(d, 2, false), 0);
    d.Valutazione = true;
    EXPECT_EQ(RegimeDissipativoPiano(d, 3, true), 2);
    d.Valutazione = false;
    d.PianoMaxIso = 0;
    d.ClasseDuttilita = 4;
    EXPECT_EQ(RegimeDissipativoPiano(d, 3, true), 0);
    EXPECT_EQ(RegimeDissipativoPiano(d, 3, false), 2);
}

TEST(PreparaVerificheAste, PortanzaDefault)
{
    TDatiDAN pred;
    pred.SoloApproccio2 = true;
    pred.Gruppi[2][3] = 7;
    TDatiDAN out;
    ImpostaDatiPortanzaDefault(pred, vantor::TNormativa::Eurocodici, false, 5, out);
    EXPECT_EQ(out, pred);
    ImpostaDatiPortanzaDefault(pred, vantor::TNormativa::DM2018, false, 5, out);
    EXPECT_FALSE(out.SoloApproccio2);
    EXPECT_EQ(out.Gruppi[2][0], 1.8f);
    EXPECT_EQ(out.Gruppi[2][3], 7.0f);
    EXPECT_EQ(out.Gruppi[6][1], 1.45f);
    ImpostaDatiPortanzaDefault(pred, vantor::TNormativa::DM2018, true, 4, out);
    EXPECT_TRUE(out.SoloApproccio2);
    EXPECT_EQ(out.Gruppi[2][0], 1.0f);
}

TEST(PreparaVerificheAste, AzioniECombinazioniDelModello)
{
    TFattoriAzioni f;
    f.FattoreTipo1 = 1.3f;
    f.FattoreVariabili = 1.5f;
    f.Psi = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.7f};
    const auto az = AzioniBaseDaModello({{"G1", 1, false, false, 0},
                                         {"Q cat. A", 2, false, false, 2},
                                         {"Neve", 3, false, false, 3},
                                         {"Sisma X", 4, true, true, 4},
                                         {"Termica", 11, false, false, 9}},
                                        f);
    ASSERT_EQ(az.size(), 5u);
    EXPECT_EQ(az[0].FattoreCarico, 1.3f);
    EXPECT_EQ(az[1].FattoreCarico, 1.5f); // variable actions
    EXPECT_EQ(az[1].Psi0, 0.7f);          // sixth, fifth, fourth values
    EXPECT_EQ(az[1].Psi2, 0.4f);
    EXPECT_EQ(az[2].Psi0, 0.3f);          // third, second, first
    EXPECT_TRUE(az[3].SismicaTipo4);
    EXPECT_EQ(az[4].Durata, 0); // kinds 10-13: no duration
    try {
        AzioniBaseDaModello({{"X", 2, false, false, 7}}, f);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto");
    }

    std::vector<TCombinazioneAsta> c;
    CombinazioniDaTabella(0, vantor::TNormativa::DM2018, false, 2, {1, 2}, [](int j, int k) { return j == 0 ? 1.3f : 1.5f * k; }, az, c);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].Coeff[0], 1.3f);
    EXPECT_EQ(c[1].Coeff[1], 1.5f);
    EXPECT_EQ(c[0].Durata, 0);
    EXPECT_EQ(c[1].Durata, 2); // the variable action's class
    EXPECT_EQ(c[1].Nome, "Comb 2 STR M");
    std::vector<TCombinazioneAsta> molte(299);
    EXPECT_THROW(CombinazioniDaTabella(0, vantor::TNormativa::DM2018, false, 2, {1}, [](int, int) { return 1.0f; }, az, molte),
                 vantor::ERangeError);
}

TEST(ImpostazioneVerificheAste, SpostamentiPerLaFreccia)
{
    // Two members in three columns; a timber member without a solver number
    // counts 0.
    const std::vector<TSpostamentiMembro> m = {{true, {-0.012, 0.004, 0.0}},
                                               {true, {0.010, -0.006, 0.0}},
                                               {false, {9.0, 9.0, 9.0}}};
    const auto s = SpostamentiVerticaliCatena(m, 3);
    EXPECT_FLOAT_EQ(s[0], -1.2f);
    EXPECT_FLOAT_EQ(s[1], -0.6f);
    EXPECT_FLOAT_EQ(s[2], 0.0f);
    EXPECT_FLOAT_EQ(s[3], 0.0f);
    EXPECT_DOUBLE_EQ(SpostamentoMedioMembro(-0.2, -0.4), -0.3);
    EXPECT_THROW(SpostamentiVerticaliCatena(m, 51), vantor::ERangeError);
    EXPECT_THROW(SpostamentiVerticaliCatena(m, 4), vantor::ERangeError); // a member short of columns

    TPreferenzeVerifiche_Slu_TraveMe tm;
    tm.Umax = 250, tm.Uvar = 300, tm.Controfreccia = 2;
    const auto trave = DatiDeformabilitaAcciaio(false, tm, s);
    EXPECT_EQ(trave.Umax, 250);
    EXPECT_EQ(trave.Spostamenti, s);
    const auto col = DatiDeformabilitaAcciaio(true, tm, s);
    EXPECT_EQ(col.Umax, 0);
    EXPECT_EQ(col.Controfreccia, 0);

    TPreferenzeVerifiche_Slu_TraveLe tl;
    tl.TipoControllo = 1, tl.Ui = 300, tl.Ufn = 200, tl.Uf = 250, tl.Controfreccia = 1;
    const auto dl = DatiDeformabilitaLegno(tl, s);
    EXPECT_EQ(dl.Ufn, 200);
    EXPECT_EQ(dl.Spostamenti[0], -1.2f);
    const auto sez = SezioneListaLegno(12, 24);
    EXPECT_EQ(sez.SemiBaseSx, 60);
    EXPECT_EQ(sez.Altezza, 240);
}

TEST(ImpostazioneVerificheAste, StabilitaEGerarchia)
{
    EXPECT_EQ(DatiStabilitaAsta(true, true, 1200.0, 4.5), (TPontar_DatiStab{2, 5, 1200.0f, 4.5f}));
    EXPECT_EQ(DatiStabilitaAsta(true, false, 1200.0, 4.5), (TPontar_DatiStab{0, 5, 0, 0}));
    EXPECT_EQ(DatiStabilitaAsta(false, true, 1200.0, 4.5), (TPontar_DatiStab{0, 5, 0, 0}));

    TDatiGeneraliAcciaioIn in;
    in.Colonna = true;
    in.CodiceNorma = vantor::TNormativa::DM2018;
    in.CodiceDuttilita = 'B';
    in.TraviNodo = {{true, {5.0f, 1, 2}}, {false, {1.0f, 9, 9}}, {true, {3.0f, 7, 8}}};
    TPreferenzeVerifiche_Slu_TraveMe tm;
    tm.Ver_Stab_Fles_Tors = true;
    TPreferenzeVerifiche_Slu_PilasMe pm;
    pm.Ver_Stab_Pres_Fles = true;
    pm.Imperf_Ver_Res = true;
    pm.Imperf_Ver_Sta = true;
    TCampataColonnaVerSle sle;
    sle.Ft = true;
    sle.Fd = true;
    auto g = DatiGeneraliAcciaio(in, tm, pm, sle);
    EXPECT_TRUE(g.Gerarchia);
    EXPECT_EQ(g.GerarchiaTravi, (std::array<float, 3>{3.0f, 7, 8})); // flagged, smallest first value
    EXPECT_TRUE(g.Ver_Stab_Pres_Fles);
    EXPECT_FALSE(g.Ver_Stab_Fles_Tors);
    EXPECT_TRUE(g.Imperf_Ver_ResSta);
    EXPECT_TRUE(g.Ft);
    EXPECT_FALSE(g.Fd); // deflection switches are for beams
    in.EsclusaAlNodo = true;
    EXPECT_FALSE(DatiGeneraliAcciaio(in, tm, pm, sle).Gerarchia);
    in.EsclusaAlNodo = false;
    in.CodiceNorma = vantor::TNormativa::Eurocodici;
    EXPECT_FALSE(DatiGeneraliAcciaio(in, tm, pm, sle).Gerarchia);
    in.CodiceNorma = vantor::TNormativa::DM2008;
    in.CodiceDuttilita = 'N';
    EXPECT_FALSE(DatiGeneraliAcciaio(in, tm, pm, sle).Gerarchia);
    in.Colonna = false;
    in.CodiceDuttilita = 'A';
    g = DatiGeneraliAcciaio(in, tm, pm, sle);
    EXPECT_TRUE(g.Gerarchia);
    EXPECT_EQ(g.GerarchiaTravi, (std::array<float, 3>{}));
    EXPECT_TRUE(g.Ver_Stab_Fles_Tors);
    EXPECT_TRUE(g.Fd);
}

TEST(ImpostazioneVerificheAste, SollecitazioniColonnaMista)
{
    TSollecitazioniColonnaMista r;
    // c1..c6 of the solver: N, V2, V3... as the diagram gives them (daN, daNcm).
    AggiungiSollecitazioneColonnaMista(1, {-1000, 200, 300, 40000, 50000, 600}, true, 0, r);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Forze, (std::array<float, 6>{-1000, 600, 40000, 3, 500, 2}));
    EXPECT_TRUE(r[0].Massimo);
    EXPECT_EQ(r[0].Estremo, 1);
    EXPECT_EQ(r[0].Sei, 6);

    AggiungiMomentiGerarchiaNodo(0, TMomentiGerarchiaNodo{false, 1, 2, 3, 4}, r);
    EXPECT_EQ(r.size(), 1u); // nothing stored at the node
    AggiungiMomentiGerarchiaNodo(0, TMomentiGerarchiaNodo{true, -10000, 20000, -30000, 40000}, r);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1].Forze, (std::array<float, 6>{0, 0, 0, -100, 0, 0}));
    EXPECT_EQ(r[2].Forze, (std::array<float, 6>{0, 0, 0, 200, 0, 0}));
    EXPECT_EQ(r[3].Forze, (std::array<float, 6>{0, 0, 0, 0, -300, 0}));
    EXPECT_EQ(r[4].Forze, (std::array<float, 6>{0, 0, 0, 0, 400, 0}));
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(r[i].Tipo, 1);
        EXPECT_FALSE(r[i].Massimo);
        EXPECT_EQ(r[i].Estremo, 0);
    }
}

TEST(ImpostazioneVerificheAste, SollecitazioniSezioneENodoColonnaMista)
{
    TSezVerAste sez;
    // Station 3: x y z, N, Mt, Mxz, Txz, Mxy, Txy.
    sez.DiagSlu.Min.Valori[2] = {0, 0, 0, -5000, 100, 20000, 300, 40000, 500};
    sez.DiagSlu.Max.Valori[2] = {0, 0, 0, -1000, 200, 30000, 600, 50000, 700};
    TSollecitazioniColonnaMista r;
    AggiungiSollecitazioneSezioneColonna(1, sez, 3, r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Forze, (std::array<float, 6>{-5000, 500, 300, 200, 400, 1}));
    EXPECT_FALSE(r[0].Massimo);
    EXPECT_TRUE(r[1].Massimo);
    EXPECT_EQ(r[1].Forze[0], -1000);
    EXPECT_THROW(AggiungiSollecitazioneSezioneColonna(0, sez, 21, r), vantor::ERangeError);

    TNodoAmpl g;
    AggiungiMomentiGerarchiaNodo(0, g, r);
    EXPECT_EQ(r.size(), 2u); // nothing stored at the node
    g.Eseguito = true;
    g.MomMiny = -100, g.MomMaxy = 200, g.MomMinz = -300, g.MomMaxz = 400;
    AggiungiMomentiGerarchiaNodo(0, g, r);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[2].Forze[3], -1);
    EXPECT_EQ(r[5].Forze[4], 4);
}

TEST(PreparaVerificheAste, VincoliDelNodoDiEstremo)
{
    using namespace corlin::prova;
    auto s = Vuoto(1, false);
    const int base = Nodo(s, 0, 0, 0, true);
    const int testa = Nodo(s, 0, 0, 300);
    const int libero = Nodo(s, 0, 0, 600);
    s.Nodi[static_cast<std::size_t>(testa)].Vincoli = {0, 0, 0, 0, 0, 7}; // any non-zero code restrains
    const int a = Asta(s, base, testa);
    EXPECT_EQ(GeneraVincoliNodoAsta(s, base, a), (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(GeneraVincoliNodoAsta(s, testa, a), (std::array<uint8_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_THROW(GeneraVincoliNodoAsta(s, libero, a), vantor::ERangeError); // not an end of the member
    EXPECT_THROW(GeneraVincoliNodoAsta(s, base, a + 1), vantor::ERangeError);
}
