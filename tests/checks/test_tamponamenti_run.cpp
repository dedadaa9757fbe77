// Infill panels from the model to the check run: a two-storey frame with
// four infill loads is calculated, its check elements generated (one infill
// record per panel, with its storey, frame and typology) and the infill
// phase of the run checks them; the figures against riferimenti/
// tamponamenti_run.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Flussi.h"

using namespace checks;

namespace {

// One bay 5.00 × 4.50 m, two storeys of 3.20 m, columns 40×40, beams 30×50,
// the framed example's site and materials. Infills of hollow blocks 25 cm,
// 250 daN/m², E 45 000 daN/cm², mortar class 2, unless said:
//  - on the foundation beam 1-2 (storey 1, along X), 80% solid, blocks 35 cm,
//    280 daN/m², E 60 000 daN/cm², mortar class 3;
//  - on the foundation beam 3-4 (storey 1), a typology with no modulus and
//    no mortar class (as older files give it);
//  - on the first-floor beam 1-3 (storey 2, along Y), closed by the roof beam;
//  - on the first floor from line 1 to line 4 (storey 2, diagonal): no beam
//    closes it at the top, so it stands free as a cantilever;
// and two loads that make no panel: one on the roof, one without typology.
void CreaTelaioTamponato(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    const float bx = 500, by = 450, h = 320;
    const int nPiani = 2;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "Pilastro 40x40";
    pil.NumMateriale = 1;
    pil.NumMateriale2 = 1;
    pil.D[1] = 40;
    pil.D[2] = 40;
    const int tPil = m.AggiungiTipologia(pil);
    vantor2::TSezione tra = pil;
    tra.Nome = "Trave 30x50";
    tra.D[1] = 30;
    tra.D[2] = 50;
    const int tTra = m.AggiungiTipologia(tra);
    nubrel::TTipoTamponamento tip;
    tip.Nome = "Forati 25";
    tip.Peso = 250;
    tip.Spessore = 25;
    tip.ModuloElastico = 45000;
    tip.ClasseMalta = 2;
    nubrel::TTipoTamponamento tip2 = tip;
    tip2.Nome = "Blocchi 35";
    tip2.Peso = 280;
    tip2.Spessore = 35;
    tip2.ModuloElastico = 60000;
    tip2.ClasseMalta = 3;
    // A typology as older files give it: no modulus, no mortar class.
    nubrel::TTipoTamponamento tip3 = tip;
    tip3.Nome = "Tamponamento importato";
    tip3.ModuloElastico = 0;
    tip3.ClasseMalta = 0;
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        nubrel::SitoEsempio(d.Sito, nubrel::TGrigliaPericolosita::Default());
        d.Sito.q0 = 3.9f;
        d.Sito.qX = d.Sito.qY = 2.5f;
        d.TipiSolaio = {nubrel::SolaioEsempio()};
        d.TipiTamponamento = {tip, tip2, tip3};
    }, {1, 2});
    for (int s = 1; s <= nPiani; ++s)
        m.ImpostaPiano(s, "Piano " + std::to_string(s), h);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(bx, 0);
    m.AggiungiFiloFisso(0, by);
    m.AggiungiFiloFisso(bx, by);
    m.AggiungiTelaio({1, 2});
    m.AggiungiTelaio({3, 4});
    m.AggiungiTelaio({1, 3});
    m.AggiungiTelaio({2, 4});
    const int travi[4][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}};
    for (int s = 0; s <= nPiani; ++s) {
        if (s > 0)
            for (int f = 1; f <= 4; ++f)
                m.InserisciPilastro(f, s, tPil, false);
        for (const auto& t : travi)
            m.InserisciTrave(t[0], t[1], s, tTra, false);
        m.terminaGruppoOpInput(nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Aste,
                                                              nubrel::CodiceOperazione::CreatiPiu));
    }
    for (int f = 1; f <= 4; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 4 | 8 | 16 | 32, f == 4);
    for (int s = 1; s <= nPiani; ++s) {
        m.InserisciSolaio(m.SolaiMaglie, {1, 2, 4, 3}, s, 1);
        for (const auto& t : {std::array<int, 2>{1, 2}, std::array<int, 2>{3, 4}}) {
            nubrel::TCarico c;
            c.Filo1 = t[0];
            c.Filo2 = t[1];
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = t[0] == 1 ? by : 0;
            c.LuceSx = t[0] == 3 ? by : 0;
            // The roof's panel load also says infill: there is no storey
            // above it to fill.
            if (s == nPiani && t[0] == 1)
                c.TipoTamponamento = 1;
            m.InserisciCarico(c, s);
        }
    }
    auto tamp = [&](int f1, int f2, int s, int tipo, float pieni) {
        nubrel::TCarico c;
        c.Filo1 = f1;
        c.Filo2 = f2;
        c.TipoTamponamento = tipo;
        c.RapportoPieni = pieni;
        m.InserisciCarico(c, s);
    };
    tamp(1, 2, 0, 2, 0.8f);
    tamp(2, 4, 0, 0, 1.0f); // no typology: no panel
    tamp(3, 4, 0, 3, 1.0f);
    tamp(1, 3, 1, 1, 0.0f); // no ratio given: solid
    tamp(1, 4, 1, 1, 1.0f);
    m.SvuotaStoria();
}

struct TTelaioTamponato {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::vector<uint8_t> Prima, Dopo;  // the infill file after generation and after the run
    std::string Giornale;
    int Elementi = 0, Falliti = 0, NonVerificati = 0;
};

TTelaioTamponato& TelaioTamponato()
{
    static TTelaioTamponato t;
    if (t.E)
        return t;
    t.E = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*t.E, "tamponamenti_run", CreaTelaioTamponato);
    if (!t.E->Riuscito)
        return t;
    auto& m = t.E->Modello;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    GeneraElementiVerifiche(m, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    t.Prima = vantor::CaricaFile(t.E->Base + ".Tamponamenti");
    TMotoreVerifiche mv(m, t.E->Base, t.E->Base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseTamponamenti, false);
    const auto& fase = mv.PerFase.at(TTipoFaseVerifica::FaseTamponamenti);
    t.Elementi = fase.Elementi;
    t.Falliti = fase.Falliti;
    t.NonVerificati = fase.NonVerificati;
    t.Giornale = g.Testo();
    t.Dopo = vantor::CaricaFile(t.E->Base + ".Tamponamenti");
    return t;
}

TRecordTamponamento RecordTamp(const std::vector<uint8_t>& file, int k)
{
    const auto a = file.begin() + static_cast<std::ptrdiff_t>(k * DimRecordTamponamento);
    return LeggiRecordTamponamento(std::vector<uint8_t>(a, a + static_cast<std::ptrdiff_t>(DimRecordTamponamento)));
}

} // namespace

// One record per panel, with its fixed lines, storey, typology, presence and
// frame; each infill load numbered with its record.
TEST(TamponamentiCorsa, UnRecordPerPannello)
{
    auto& t = TelaioTamponato();
    ASSERT_TRUE(t.E && t.E->Riuscito);
    ASSERT_EQ(t.Prima.size(), 4 * DimRecordTamponamento);
    struct Atteso {
        int f1, f2, piano, tipo;
        float pres;
        bool libero;
    };
    const Atteso attesi[4] = {{1, 2, 1, 2, 0.8f, false}, {3, 4, 1, 3, 1.0f, false}, {1, 3, 2, 1, 1.0f, false},
                              {1, 4, 2, 1, 1.0f, true}};
    const auto& m = t.E->Modello;
    for (int k = 0; k < 4; ++k) {
        const auto r = RecordTamp(t.Prima, k);
        const auto& a = attesi[k];
        EXPECT_EQ(r.Filo1, a.f1) << k;
        EXPECT_EQ(r.Filo2, a.f2) << k;
        EXPECT_EQ(r.Piano, a.piano) << k;
        EXPECT_EQ(r.NumGlobale, k + 1);
        EXPECT_EQ(r.Tipologia, a.tipo) << k;
        EXPECT_FLOAT_EQ(r.CoeffPresenza, a.pres) << k;
        EXPECT_EQ(r.RegolaParapetto, a.libero) << k;
        EXPECT_TRUE(r.Risultati.empty());
        EXPECT_EQ(r.Esito, checkdata::EV_None);
        // The frame has no infill walls: the panel names none.
        EXPECT_EQ(r.NumMuro, 0) << k;
        EXPECT_EQ(r.PianoMuro, 0) << k;
        // The load the panel stands on, on the floor below its storey.
        const auto c = m.Carichi.getCarico(r.NumCarico, r.Piano - 1);
        EXPECT_EQ(c.Filo1, a.f1);
        EXPECT_EQ(c.Filo2, a.f2);
        EXPECT_EQ(c.IndiceVerificaMuro, k + 1);
    }
    // The roof load and the load without typology are no panel.
    for (int c = 1; c <= m.Carichi.numElementi(2); ++c)
        EXPECT_EQ(m.Carichi.getCarico(c, 2).IndiceVerificaMuro, 0);
    EXPECT_EQ(m.Carichi.getCarico(2, 0).IndiceVerificaMuro, 0);
}

// A panel names the infill wall drawn between its fixed lines on the storey
// it fills: the frame above with an infill wall 2-1 on storey 1 (the panel
// 1-2 standing on the foundation beam), a plain wall 3-4 on storey 1 (not an
// infill: the panel 3-4 names nothing) and an infill wall 1-3 on storey 1
// (the panel 1-3 fills storey 2: not it); the record keeps the wall.
TEST(TamponamentiCorsa, PannelloNominaIlSuoMuro)
{
    nubrel::TInputMovra m;
    CreaTelaioTamponato(m);
    nubrel::TMur w;
    w.Altezza = 320;
    w.Spessore = 25;
    w.Filo1 = 2, w.Filo2 = 1, w.Tamponamento = 1;
    const int n12 = m.Muri.Inserisci(1, w, 0, true);
    w.Filo1 = 3, w.Filo2 = 4, w.Tamponamento = 0;
    ASSERT_GT(m.Muri.Inserisci(1, w, 0, true), 0);
    w.Filo1 = 1, w.Filo2 = 3, w.Tamponamento = 1;
    ASSERT_GT(m.Muri.Inserisci(1, w, 0, true), 0);
    ASSERT_GT(n12, 0);
    const auto p = PannelliTamponamentoModello(m);
    ASSERT_EQ(p.size(), 4u);
    const int attesi[4][2] = {{1, n12}, {0, 0}, {0, 0}, {0, 0}};
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_EQ(p[k].PianoMuro, attesi[k][0]) << k;
        EXPECT_EQ(p[k].NumMuro, attesi[k][1]) << k;
        std::vector<uint8_t> rec(DimRecordTamponamento, 0);
        ScriviRecordTamponamento(p[k], rec);
        EXPECT_EQ(LeggiRecordTamponamento(rec).NumMuro, attesi[k][1]) << k;
    }
}

// The run checks the three panels against the hand figures of
// riferimenti/tamponamenti_run.py: the panel of 35 cm blocks passes, the
// 25 cm panel fails out of plane, the panel free at its top is checked as a
// cantilever and fails, the panel without modulus gets the weakest masonry
// and the peak demand; the log gives each failure and the defaults taken.
TEST(TamponamentiCorsa, VerificaControRiferimento)
{
    auto& t = TelaioTamponato();
    ASSERT_TRUE(t.E && t.E->Riuscito);
    EXPECT_EQ(t.Elementi, 4);
    EXPECT_EQ(t.NonVerificati, 0);
    EXPECT_EQ(t.Falliti, 3);
    ASSERT_EQ(t.Dopo.size(), 4 * DimRecordTamponamento);
    // The inputs the script takes from the model and its calculation.
    double tx = 0, ty = 0;
    t.E->Calcolo.getPrimiPeriodi(0, tx, ty);
    const auto& sdg = t.E->Modello.DatiGenModello.StrutturaDatiGenerali;
    EXPECT_NEAR(sdg.Sito.Pericolosita[3].ag, 0.260656595, 1e-8);
    EXPECT_NEAR(sdg.Sito.Pericolosita[3].F0, 2.36350465, 1e-7);
    EXPECT_NEAR(tx, 0.210315715, 1e-8);
    EXPECT_NEAR(ty, 0.205515031, 1e-8);
    EXPECT_EQ(static_cast<int>(sdg.Codici.Normativa), 6);

    struct Atteso {
        double T1, fk, W, Ta, Fa, MuM, MuP, Fu, Cs, L;
        uint8_t cod, esito;
        bool mensola;
        uint8_t predefinito;
    };
    const Atteso attesi[4] = {
        {tx, 38.4, 3584.0, 0.023792, 983.5531, 31163.231, 61932.925, 1553.2424, 1.58, 500.0, 0, checkdata::EV_OK,
         false, 1},
        {tx, 12.0, 4000.0, tx, 4334.5959, 24215.686, 46862.745, 1191.1765, 0.27, 500.0, CodTampSismica,
         checkdata::EV_KO, false, 2},
        {ty, 30.25, 3600.0, 0.043001, 1716.7965, 22219.981, 43879.922, 1103.9985, 0.64, 450.0, CodTampSismica,
         checkdata::EV_KO, false, 1},
        {tx, 30.25, 5381.4496, 0.120706, 12375.4324, 0.0, 65593.775, 1660.7737, 0.13, std::hypot(500.0, 450.0),
         CodTampSismica, checkdata::EV_KO, true, 1},
    };
    auto vicino = [](double v, double atteso, double rel) { return std::fabs(v - atteso) <= rel * std::fabs(atteso) + 1e-6; };
    for (int k = 0; k < 4; ++k) {
        const auto r = RecordTamp(t.Dopo, k);
        const auto& a = attesi[k];
        ASSERT_EQ(r.Risultati.size(), 1u) << k;
        const auto& x = r.Risultati[0];
        EXPECT_EQ(x.T1, static_cast<float>(a.T1)) << k;
        EXPECT_TRUE(vicino(x.fk, a.fk, 1e-6)) << k << " " << x.fk;
        EXPECT_TRUE(vicino(x.W, a.W, 1e-6)) << k << " " << x.W;
        EXPECT_TRUE(vicino(x.Ta, a.Ta, 2e-5)) << k << " " << x.Ta;
        EXPECT_TRUE(vicino(x.Fa, a.Fa, 1e-5)) << k << " " << x.Fa;
        EXPECT_TRUE(vicino(x.Rig_Mu_M, a.MuM, 1e-6)) << k << " " << x.Rig_Mu_M;
        EXPECT_TRUE(vicino(x.Rig_Mu_P, a.MuP, 1e-6)) << k << " " << x.Rig_Mu_P;
        EXPECT_TRUE(vicino(x.Rig_Fu, a.Fu, 1e-6)) << k << " " << x.Rig_Fu;
        EXPECT_FLOAT_EQ(x.Cs, static_cast<float>(a.Cs)) << k;
        EXPECT_NEAR(x.L, a.L, 1e-3) << k;
        EXPECT_FLOAT_EQ(x.H, 320.0f) << k;
        EXPECT_EQ(x.Parapetto, a.mensola) << k;
        EXPECT_EQ(x.Cod, a.cod) << k;
        EXPECT_EQ(x.Cod_Hk, 0) << k;  // no storey service load given
        EXPECT_EQ(x.MaterialePredefinito, a.predefinito) << k;
        EXPECT_EQ(r.Esito, a.esito) << k;
        const std::vector<uint8_t> rec(t.Dopo.begin() + static_cast<std::ptrdiff_t>(k * DimRecordTamponamento),
                                       t.Dopo.begin() + static_cast<std::ptrdiff_t>((k + 1) * DimRecordTamponamento));
        EXPECT_EQ(checkdata::EsitoVerificaTamponamento(rec.data(), rec.size()), a.esito == checkdata::EV_OK) << k;
    }
    // The failures and the defaults in the log, panel by panel, under each
    // panel's title ("Tamponamento " n " Piano " storey " Fi " " Ff ").
    const auto& g = t.Giornale;
    const auto p2 = g.find(" Piano 2 Fi 1 Ff 3\n"), p3 = g.find(" Piano 2 Fi 1 Ff 4\n");
    ASSERT_NE(p2, std::string::npos);
    ASSERT_NE(p3, std::string::npos);
    EXPECT_NE(g.find("Verifica fuori piano sismica non soddisfatta.", p2), std::string::npos);
    EXPECT_NE(g.find("Verifica fuori piano sismica non soddisfatta.", p3), std::string::npos);
    EXPECT_NE(g.find("Tipologia di tamponamento n. 2 senza strati né resistenza dei blocchi"), std::string::npos);
    EXPECT_NE(g.find("fbk = E/1000 (a favore di sicurezza)", p3), std::string::npos);
    const auto p4 = g.find(" Piano 1 Fi 3 Ff 4\n");
    ASSERT_NE(p4, std::string::npos);
    for (const auto p : {p2, p3, p4}) {
        const auto inizio = g.rfind('\n', p) + 1;
        EXPECT_EQ(g.compare(inizio, 13, "Tamponamento "), 0) << g.substr(inizio, p - inizio + 20);
    }
    EXPECT_NE(g.find("Tipologia di tamponamento n. 3 senza modulo elastico né resistenza dei blocchi", p4),
              std::string::npos);
}

// A panel that no beam or wall closes at its top is a cantilever on any
// storey, not only on the top one; one under a beam stays confined whatever
// its record asks.
TEST(TamponamentiCorsa, SommitaLiberaSottoLaCopertura)
{
    auto& t = TelaioTamponato();
    ASSERT_TRUE(t.E && t.E->Riuscito);
    TRisorseVerifica r(t.E->Modello, t.E->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseTamponamenti);
    auto prova = [&](int f1, int f2) {
        TRecordTamponamento x;
        x.Filo1 = f1;
        x.Filo2 = f2;
        x.NumGlobale = 9;
        x.Piano = 1;
        x.Tipologia = 1;
        x.RegolaParapetto = true;
        std::vector<uint8_t> rec(DimRecordTamponamento, 0);
        ScriviRecordTamponamento(x, rec);
        VerificaTamponamentoRecord(rec, r);
        return LeggiRecordTamponamento(rec);
    };
    // Lines 1-4 on storey 1: no beam joins them at the first floor
    // (riferimenti/tamponamenti_run.py, panel 5).
    const auto libero = prova(1, 4);
    ASSERT_EQ(libero.Risultati.size(), 1u);
    const auto& a = libero.Risultati[0];
    EXPECT_TRUE(a.Parapetto);
    EXPECT_NEAR(a.Ta, 0.120706, 2e-5 * 0.120706);
    EXPECT_NEAR(a.Fa, 8839.5945, 1e-5 * 8839.5945);
    EXPECT_NEAR(a.Rig_Fu, 1660.7737, 1e-6 * 1660.7737);
    EXPECT_FLOAT_EQ(a.Cs, 0.19f);
    EXPECT_EQ(libero.Esito, checkdata::EV_KO);
    // Lines 1-2 on storey 1: the first-floor beam holds its top.
    const auto chiuso = prova(1, 2);
    ASSERT_EQ(chiuso.Risultati.size(), 1u);
    EXPECT_FALSE(chiuso.Risultati[0].Parapetto);
}

// A step of the PGA assessment raises the site's action by its multiplier:
// the panel that fails at the site's action holds at half of it
// (riferimenti/tamponamenti_pga.py).
TEST(TamponamentiCorsa, PassoPGAScalaLAzione)
{
    auto& t = TelaioTamponato();
    ASSERT_TRUE(t.E && t.E->Riuscito);
    ASSERT_EQ(t.Prima.size(), 4 * DimRecordTamponamento);
    TRisorseVerifica r(t.E->Modello, t.E->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseTamponamenti);
    r.MoltiplicatoreSismico = 0.5;
    std::vector<uint8_t> rec(t.Prima.begin() + static_cast<std::ptrdiff_t>(2 * DimRecordTamponamento),
                             t.Prima.begin() + static_cast<std::ptrdiff_t>(3 * DimRecordTamponamento));
    VerificaTamponamentoRecord(rec, r);
    const auto x = LeggiRecordTamponamento(rec);
    ASSERT_EQ(x.Risultati.size(), 1u);
    EXPECT_NEAR(x.Risultati[0].Fa, 967.8548, 1e-5 * 967.8548);
    EXPECT_NEAR(x.Risultati[0].Rig_Fu, 1103.9985, 1e-6 * 1103.9985);
    EXPECT_FLOAT_EQ(x.Risultati[0].Cs, 1.14f);
    EXPECT_EQ(x.Esito, checkdata::EV_OK);
}
