// Infill panels out of plane: typology values, masonry strength, period,
// floor-spectrum force and the arching / cantilever checks against hand
// values (riferimenti/tamponamenti.py), and the infill phase of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/results/URisultatiElementi.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/MappaImmagine.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// Plaster 1.5 cm, blocks 25 cm (connected), plaster 1.5 cm; fbk 50, mortar class 2.
TTipologiaTamponamento TipologiaProvaTamp()
{
    TTipologiaTamponamento t;
    t.ClasseMalta = 2;
    t.fbk = 50;
    t.Strati = {{1.5f, 1800, false}, {25, 800, true}, {1.5f, 1800, false}};
    return t;
}

// Site of the hand case: ag/g 0.25, F0 2.5, soil C, T1; building 600 cm
// high, periods 0.45 s (panels along X) and 0.7 s (along Y), Hk 100 daN/m.
TDatiSismiciTamponamento SitoProvaTamp()
{
    TDatiSismiciTamponamento d;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Alfa = 0.25;
    d.F0 = 2.5;
    d.CatSuolo = 3;
    d.CatTopografica = 1;
    d.AltezzaEdificio = 600;
    d.T1a = 0.45;
    d.T1b = 0.7;
    d.CaricoHk = 100;
    return d;
}

// A 400 x 300 panel from height z0, along the plan direction (dx, dy).
TTampVSecXMovra PannelloProvaTamp(float z0, float dx = 1, float dy = 0)
{
    TTampVSecXMovra p;
    p.NumMatTamp = 0;
    p.CoeffPresenza = 0.8f;
    p.Geom3d = {{0, 0, z0}, {400 * dx, 400 * dy, z0}, {400 * dx, 400 * dy, z0 + 300}, {0, 0, z0 + 300}};
    return p;
}

} // namespace

TEST(TamponamentiVerifica, TipologiaEResistenzaMuratura)
{
    // Finish, connected, gap, connected, finish: the finishes outside the
    // connected layers do not resist, the gap between them does.
    TTipologiaTamponamento t;
    t.Strati = {{1.5f, 1800, false}, {12, 800, true}, {4, 0, false}, {8, 800, true}, {1.5f, 1800, false}};
    EXPECT_NEAR(SpessoreResistenteTamponamento(t), 24.0, 1e-9);
    EXPECT_NEAR(SpessoreTipologiaTamponamento(t), 20.0, 1e-9);
    EXPECT_NEAR(SpessoreTotaleTipologiaTamponamento(t), 27.0, 1e-9);
    EXPECT_NEAR(PesoUnitarioTipologiaTamponamento(TipologiaProvaTamp()), 254.0, 1e-4);
    double primo = 0, ultimo = 0;
    SpessoriStratiConnessiEstremi(t, primo, ultimo);
    EXPECT_EQ(primo, 12);
    EXPECT_EQ(ultimo, 8);

    struct {
        float fbk;
        int classe;
        double fk;
        float fbkDopo;
    } casi[] = {{15, 2, 12, 20}, {350, 1, 72, 350}, {350, 3, 110, 350}, {60, 4, 41, 60}, {500, 5, 143, 500},
                {50, 2, 33, 50}};
    for (auto c : casi) {
        SCOPED_TRACE(c.fbk);
        float fbk = c.fbk;
        EXPECT_NEAR(ResistenzaCompressioneMuratura(1, fbk, c.classe), c.fk, 1e-4);
        EXPECT_EQ(fbk, c.fbkDopo);
    }
}

TEST(TamponamentiVerifica, SpettroDiPiano)
{
    // S = Ss·ST: soil C 1.70 − 0.6·F0·α = 1.325; D 1.4625; E on T4 1.4·1.3125.
    EXPECT_NEAR(CoeffSuoloTamponamento(3, 1, 2.5, 0.25), 1.325, 1e-9);
    EXPECT_NEAR(CoeffSuoloTamponamento(4, 1, 2.5, 0.25), 1.4625, 1e-9);
    EXPECT_NEAR(CoeffSuoloTamponamento(5, 4, 2.5, 0.25), 1.8375, 1e-9);
    EXPECT_EQ(CoeffSuoloTamponamento(0, 1, 2.5, 0.25), 0.0);
    // Sa·W/qa with W = 1, qa = 1, Z = 150 of H = 600: B = α·S·1.25.
    const auto sa = [](double T1, double Ta, int suolo = 3) {
        return ForzaSismicaTamponamentoNorma18(suolo, 1, T1, Ta, 600, 150, 1, 1, 2.5, 0.25);
    };
    EXPECT_NEAR(sa(0.8, 0.3), 1.656250, 1e-6);   // a·T1 ≤ Ta < b·T1: B·4
    EXPECT_NEAR(sa(1.2, 1.2), 1.035156, 1e-6);   // Ta ≥ b·T1: B·2.5
    EXPECT_NEAR(sa(0.5, 0.3), 1.656250, 1e-6);   // T1 0.5 takes a 0.3, b 1.2, ap 4
    EXPECT_NEAR(sa(0.49, 0.3), 1.696526, 1e-6);  // T1 0.49 takes a 0.8, b 1.4, ap 5
    EXPECT_EQ(sa(0.45, 0.04, 0), 0.0);           // no soil category: no force
    // Modal floor spectra: two modes (0.45 s, 0.3 g; 0.15 s, 0.1 g), Ta 0.2 s;
    // a weak floor response stays at α·S; W = 2, qa = 2.
    EXPECT_NEAR(ForzaSismicaTamponamentoModale({0.3, 0.1}, {0.45, 0.15}, 3, 1, 0.2, 2, 2, 2.5, 0.25), 0.566557,
                1e-6);
    EXPECT_NEAR(ForzaSismicaTamponamentoModale({0.05}, {0.45}, 3, 1, 0.2, 1, 1, 2.5, 0.25), 0.33125, 1e-9);
}

// One panel by hand: weight, period, floor-spectrum force and the arching
// check with a fixed foot, against the seismic force and the Hk load.
TEST(TamponamentiVerifica, PannelloAMano)
{
    const std::vector<TTipologiaTamponamento> tipi{TipologiaProvaTamp()};
    auto pan = PannelloProvaTamp(0);
    TVetRifPanCalcXMovra ris;
    EXPECT_EQ(VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 7), 0);
    ASSERT_EQ(ris.size(), 1u);
    const auto& r = ris[0];
    EXPECT_EQ(r.indT, 7);
    EXPECT_EQ(r.T1, 0.45f);  // along X: the first period
    EXPECT_NEAR(r.fk, 33.0, 1e-4);
    EXPECT_NEAR(r.W, 2438.4, 1e-2);
    EXPECT_NEAR(r.X, 200, 1e-6);
    EXPECT_NEAR(r.Y, 150, 1e-6);
    EXPECT_NEAR(r.L, 400, 1e-4);
    EXPECT_NEAR(r.H, 300, 1e-4);
    EXPECT_NEAR(r.Lc, 400, 1e-4);
    EXPECT_NEAR(r.s, 25, 1e-6);
    EXPECT_NEAR(r.Ta, 0.036140, 1e-6);
    EXPECT_NEAR(r.Fa, 595.7060, 2e-3);
    EXPECT_NEAR(r.Rig_Mu_M, 15107.518, 0.05);
    EXPECT_NEAR(r.Rig_Mu_P, 29950.072, 0.05);
    EXPECT_NEAR(r.Rig_Fu, 802.2014, 3e-3);
    EXPECT_FLOAT_EQ(r.Cs, 1.35f);
    EXPECT_NEAR(r.Hk, 400, 1e-4);
    EXPECT_NEAR(r.Rig_Mu_M_Hk, 18001.839, 0.05);
    EXPECT_NEAR(r.Rig_Mu_P_Hk, 29685.108, 0.05);
    EXPECT_NEAR(r.Rig_Fu_Hk, 497.4014, 3e-3);
    EXPECT_FLOAT_EQ(r.Cs_Hk, 1.24f);
    EXPECT_EQ(r.CsR, CsNonCalcolato);
    EXPECT_EQ(r.Cod_Hk, 0);

    // The D.M. 2008 rule on the same panel.
    auto d08 = SitoProvaTamp();
    d08.Normativa = vantor::TNormativa::DM2008;
    auto pan08 = PannelloProvaTamp(0);
    VerificaPannelloTamponamento(d08, ris, pan08, tipi, 0);
    EXPECT_NEAR(ris.at(0).Fa, 618.5557, 2e-3);
}

TEST(TamponamentiVerifica, CasiLimite)
{
    const std::vector<TTipologiaTamponamento> tipi{TipologiaProvaTamp()};
    std::string testo;
    TVetRifPanCalcXMovra ris;

    {   // No building period: no force of zero, the piece fails with its message.
        auto d = SitoProvaTamp();
        d.T1a = 0;
        auto pan = PannelloProvaTamp(0);
        EXPECT_EQ(VerificaPannelloTamponamento(d, ris, pan, tipi, 0), CodTampDatiSismici);
        ASSERT_EQ(ris.size(), 1u);
        EXPECT_EQ(ris[0].Fa, 0);
        ASSERT_TRUE(TestoEsitoVerificaTamponamento(ris[0].Cod, testo));
        EXPECT_EQ(testo, "Dati sismici non corretti.");
        // The other direction's period is there: a panel along Y is checked.
        auto panY = PannelloProvaTamp(0, 0, 1);
        EXPECT_EQ(VerificaPannelloTamponamento(d, ris, panY, tipi, 0), 0);
        EXPECT_EQ(ris.at(0).T1, 0.7f);
        // A site without seismic action needs no period: only the Hk check.
        d.Alfa = 0;
        auto pan0 = PannelloProvaTamp(0);
        EXPECT_EQ(VerificaPannelloTamponamento(d, ris, pan0, tipi, 0), 0);
        EXPECT_EQ(ris.at(0).Fa, 0);
        EXPECT_EQ(ris[0].Cs, CsNonCalcolato);
        EXPECT_FLOAT_EQ(ris[0].Cs_Hk, 1.24f);
    }
    {   // A panel at exactly 45° in plan takes the second period.
        auto pan = PannelloProvaTamp(0, 0.70710678f, 0.70710678f);
        VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0);
        EXPECT_EQ(ris.at(0).T1, 0.7f);
    }
    {   // A parapet on the roof storey: cantilever, qa = 1, Z = 450.
        auto pan = PannelloProvaTamp(300);
        pan.Parapetto = true;
        EXPECT_EQ(VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0), CodTampSismica);
        const auto& r = ris.at(0);
        EXPECT_NEAR(r.Ta, 0.101447, 1e-6);
        EXPECT_NEAR(r.Fa, 2307.2005, 1e-2);
        EXPECT_NEAR(r.Rig_Mu_P, 29950.072, 0.05);
        EXPECT_EQ(r.Rig_Mu_M, 0);
        EXPECT_NEAR(r.Rig_Fu, 805.7343, 3e-3);
        EXPECT_FLOAT_EQ(r.Cs, 0.35f);
        EXPECT_NEAR(r.Rig_Fu_Hk, 98.9504, 1e-3);
        EXPECT_FLOAT_EQ(r.Cs_Hk, 0.25f);
        // The service failure has its own code and does not enter the result.
        EXPECT_EQ(r.Cod_Hk, CodTampEsercizio);
        ASSERT_TRUE(TestoEsitoVerificaTamponamento(r.Cod, testo));
        EXPECT_EQ(testo, "Verifica fuori piano sismica non soddisfatta.");
    }
    {   // Too many openings: code 8, the values still computed, no checks.
        auto pan = PannelloProvaTamp(0);
        pan.CoeffPresenza = 0.49f;
        EXPECT_EQ(VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0), CodTampForato);
        EXPECT_NEAR(ris.at(0).W, 254.0 * 12 * 0.49, 1e-2);
        EXPECT_GT(ris[0].Fa, 0);
        EXPECT_EQ(ris[0].Cs, CsNonCalcolato);
        EXPECT_EQ(ris[0].Cs_Hk, CsNonCalcolato);
        EXPECT_EQ(ris[0].Rig_Fu, 0);
    }
    {   // A tie beam at 150: the upper piece first, the lower one carries it.
        auto pan = PannelloProvaTamp(0);
        pan.CordoloOrizzontale = true;
        pan.ZCordolo = 150;
        VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0);
        ASSERT_EQ(ris.size(), 2u);
        EXPECT_NEAR(ris[0].W, 1178.56, 1e-2);
        EXPECT_NEAR(ris[0].H, 145, 1e-4);
        EXPECT_EQ(ris[0].Hk, 0);  // its foot is above the Hk height
        EXPECT_NEAR(ris[1].Rig_Mu_M, 21819.456, 0.05);
        EXPECT_NEAR(ris[1].Rig_Mu_P, 28968.812, 0.05);
        // A tie beam above the panel leaves it whole.
        pan.ZCordolo = 400;
        VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0);
        ASSERT_EQ(ris.size(), 1u);
        EXPECT_NEAR(ris[0].H, 300, 1e-4);
    }
    {   // No connected thickness: a clear Italian message, nothing computed.
        auto t = TipologiaProvaTamp();
        t.Strati[1].Spessore = 0;
        auto pan = PannelloProvaTamp(0);
        try {
            VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, {t}, 0);
            FAIL() << "spessore nullo accettato";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("Tipologia di tamponamento n. 1 senza strati connessi"),
                      std::string::npos);
        }
        EXPECT_TRUE(ris.empty());
    }
    {   // No typology: no pieces, no result.
        auto pan = PannelloProvaTamp(0);
        pan.NumMatTamp = -1;
        EXPECT_EQ(VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0), 0);
        EXPECT_TRUE(ris.empty());
    }
}

// The infill phase of the run on the calculated example with infill records
// on its first storey: every panel checked (none left "not checked"), its
// results in the record, and 1 and 4 threads write the same bytes.
TEST(TamponamentiVerifica, FaseTamponamentiEsempio1E4Thread)
{
    auto e = esempio_test::EsempioCondiviso("tamp_esempio");
    ASSERT_TRUE(e->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    // Blocks 25 cm, 254 daN/m², E 50000 daN/cm², mortar class 2; a second
    // typology without thickness.
    auto& sdg = e->Modello.DatiGenModello.StrutturaDatiGenerali;
    nubrel::TTipoTamponamento tip;
    tip.Nome = "Blocchi 25";
    tip.Peso = 254;
    tip.Spessore = 25;
    tip.ModuloElastico = 50000;
    tip.ClasseMalta = 2;
    sdg.TipiTamponamento = {tip, tip};
    sdg.TipiTamponamento[1].Spessore = 0;
    const int nFili = e->Modello.FiliFissi.numFili();
    ASSERT_GE(nFili, 4);
    std::vector<uint8_t> file;
    // Panels 1 and 2 on the first storey (the first with the parapet rule,
    // which a lower storey ignores), 3 with the typology without thickness,
    // 4 with the parapet rule on the top storey: a parapet.
    const int nPannelli = 4;
    for (int k = 0; k < nPannelli; ++k) {
        TRecordTamponamento t;
        t.Filo1 = k == 3 ? 1 : k + 1;
        t.Filo2 = k == 3 ? 2 : k + 2;
        t.NumGlobale = k + 1;
        t.NumCarico = k + 1;
        t.Piano = k == 3 ? sdg.NumPiani : 1;
        t.Tipologia = k == 2 ? 2 : 1;
        t.CoeffPresenza = 1;
        t.RegolaParapetto = k == 0 || k == 3;
        std::vector<uint8_t> rec(DimRecordTamponamento, 0);
        ScriviRecordTamponamento(t, rec);
        file.insert(file.end(), rec.begin(), rec.end());
    }
    double tx = 0, ty = 0;
    e->Calcolo.getPrimiPeriodi(0, tx, ty);
    ASSERT_GT(tx, 0);

    const fs::path origine = fs::path(e->Base).parent_path();
    std::vector<uint8_t> esito[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("tamp_esempio_" + std::to_string(i));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(origine))
            if (f.is_regular_file())
                fs::copy_file(f.path(), dir / f.path().filename());
        const std::string base = (dir / "Archivio").string();
        vantor::SalvaFileSicuro(base + ".Tamponamenti", file.data(), file.size());
        TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
        mv.NumThread = i == 0 ? 1 : 4;
        TRegistroVerificatori reg;
        RegistraVerificatoreTamponamenti(reg);
        mv.Verificatori = reg;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        const auto& fase = mv.PerFase.at(TTipoFaseVerifica::FaseTamponamenti);
        EXPECT_EQ(fase.Elementi, nPannelli);
        EXPECT_EQ(fase.NonVerificati, 0);
        // The typology without thickness fails with its message in the log.
        EXPECT_GE(fase.Falliti, 1);
        EXPECT_NE(g.Testo().find("Tipologia di tamponamento n. 2: spessore nullo"), std::string::npos);
        esito[i] = vantor::CaricaFile(base + ".Tamponamenti");
        ASSERT_EQ(esito[i].size(), file.size());
        for (int k = 0; k < 2; ++k) {
            const std::vector<uint8_t> rec(esito[i].begin() + k * DimRecordTamponamento,
                                           esito[i].begin() + (k + 1) * DimRecordTamponamento);
            const auto t = LeggiRecordTamponamento(rec);
            ASSERT_EQ(t.Risultati.size(), 1u) << k;
            const auto& r = t.Risultati[0];
            EXPECT_TRUE(r.T1 == static_cast<float>(tx) || r.T1 == static_cast<float>(ty));
            // Weight per wall area × the panel's area between the two lines.
            const auto f1 = e->Modello.FiliFissi.getFilo(k + 1), f2 = e->Modello.FiliFissi.getFilo(k + 2);
            const double luce = std::hypot(f2.X - f1.X, f2.Y - f1.Y);
            const double h = e->Modello.DatiGenModello.getQuotaPiano(1) - e->Modello.DatiGenModello.getQuotaPiano(0);
            EXPECT_NEAR(r.W, 254.0 * luce * h / 1e4, 1e-3 * r.W);
            EXPECT_GT(r.Fa, 0);
            EXPECT_EQ(t.Esito, r.Cod == 0 && r.Cod_Hk == 0 ? checkdata::EV_OK : checkdata::EV_KO);
            EXPECT_TRUE(checkdata::EsitoVerificaTamponamento(rec.data(), rec.size()) == (t.Esito == checkdata::EV_OK));
        }
        EXPECT_EQ(esito[i][2 * DimRecordTamponamento + OffEsitoTamponamento], checkdata::EV_KO);
        const std::vector<uint8_t> rec4(esito[i].begin() + 3 * DimRecordTamponamento, esito[i].end());
        const auto t4 = LeggiRecordTamponamento(rec4);
        ASSERT_EQ(t4.Risultati.size(), 1u);
        EXPECT_TRUE(t4.Risultati[0].Parapetto);
        EXPECT_FALSE(LeggiRecordTamponamento(esito[i]).Risultati.at(0).Parapetto);
        // The parapet sits on the roof storey: its centroid above the first panel's.
        EXPECT_GT(t4.Risultati[0].Y, LeggiRecordTamponamento(esito[i]).Risultati.at(0).Y);
    }
    EXPECT_TRUE(esito[0] == esito[1]);
}

// An anchored closure 4 cm thick of 2500 daN/m³ (100 daN/m²) on the 400 x 300
// panel: Fa on the whole solid area, shared by the whole anchors of their
// density, the most loaded checked against Rcr and Rar
// (riferimenti/tamponamenti_ancorati.py).
TEST(TamponamentiVerifica, ChiusuraAncorata)
{
    struct Caso {
        float ancMq, connMq, Rcr, Rar;
        double Fcd, Fad, Cs, CsR;
        uint8_t cod, codR;
    };
    const Caso casi[] = {
        {2, 0.5f, 60, 150, 51.7578125, 207.03125, 1.16, 0.72, 0, CodTampConnessione},
        {0, 0, 60, 1500, 1242.1875, 1242.1875, 0.05, 1.21, CodTampAncoraggio, 0},
        {2, 0.5f, 0, 250, 51.7578125, 207.03125, 0.0, 1.21, CodTampAncoraggio, 0},
    };
    for (const auto& c : casi) {
        TTipologiaTamponamento t;
        t.Ancorata = true;
        t.SpessoreChiusura = 4;
        t.PesoChiusura = 2500;
        t.AncoraggiMq = c.ancMq;
        t.ConnessioniMq = c.connMq;
        t.ResAncoraggio = c.Rcr;
        t.ResConnessione = c.Rar;
        auto pan = PannelloProvaTamp(0);
        pan.CoeffPresenza = 1;
        TVetRifPanCalcXMovra ris;
        const uint8_t peggiore = VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, {t}, 0);
        ASSERT_EQ(ris.size(), 1u);
        const auto& r = ris[0];
        EXPECT_NEAR(r.W, 1200, 1e-3);
        EXPECT_FLOAT_EQ(r.Ta, 0.45f);  // the building's period
        EXPECT_NEAR(r.Fa, 1242.1875, 2e-3);
        EXPECT_NEAR(r.Anc_FmaxSin, c.Fcd, 2e-4);
        EXPECT_NEAR(r.Anc_RMax, c.Fad, 2e-4);
        EXPECT_FLOAT_EQ(r.Cs, static_cast<float>(c.Cs));
        EXPECT_FLOAT_EQ(r.CsR, static_cast<float>(c.CsR));
        EXPECT_EQ(r.Cod, c.cod);
        EXPECT_EQ(r.CodR, c.codR);
        EXPECT_EQ(peggiore, std::max(c.cod, c.codR));
        EXPECT_EQ(r.Rig_Fu, 0.0f);  // no masonry check
        EXPECT_EQ(r.Cs_Hk, CsNonCalcolato);
    }
    EXPECT_EQ(NumeroAncoraggiChiusura(2, 11.99), 23);  // whole anchors only
    EXPECT_EQ(NumeroAncoraggiChiusura(0.05, 12), 1);
    std::string testo;
    ASSERT_TRUE(TestoEsitoVerificaTamponamento(CodTampConnessione, testo));
    EXPECT_EQ(testo, "Verifica connessione struttura non superata.");
}

// The model's typology as the check reads it: an entry of before the layers
// (one connected layer of its thickness and weight), its layers when given,
// an anchored closure; and the stored entry read back, old and new.
TEST(TamponamentiVerifica, TipologiaDelModello)
{
    nubrel::TTipoTamponamento m;
    m.Nome = "Cassa vuota";
    m.Peso = 254;
    m.Spessore = 27;
    m.ModuloElastico = 50000;
    m.ClasseMalta = 2;
    const auto uno = TipologiaDaModelloTamponamento(m, 1);
    ASSERT_EQ(uno.Strati.size(), 1u);
    EXPECT_TRUE(uno.Strati[0].Connesso);
    EXPECT_NEAR(PesoUnitarioTipologiaTamponamento(uno), 254, 1e-3);

    m.Strati = {{"Intonaco", 1.5f, 1800, 0}, {"Forati 12", 12, 800, 1}, {"Camera d'aria", 4, 0, 0},
                {"Forati 8", 8, 800, 1}, {"Intonaco", 1.5f, 1800, 0}};
    const auto cassa = TipologiaDaModelloTamponamento(m, 1);
    EXPECT_FALSE(cassa.Ancorata);
    EXPECT_NEAR(SpessoreResistenteTamponamento(cassa), 24.0, 1e-9);
    EXPECT_NEAR(SpessoreTipologiaTamponamento(cassa), 20.0, 1e-9);
    EXPECT_NEAR(PesoUnitarioTipologiaTamponamento(cassa), 214.0, 1e-3);

    nubrel::TTipoTamponamento a;
    a.Nome = "Facciata ventilata";
    a.Tipo = 1;
    a.Spessore = 4;
    a.Peso = 100;
    a.ResAncoraggio = 60;
    a.ResConnessione = 150;
    a.AncoraggiMq = 2;
    a.ConnessioniMq = 0.5f;
    const auto anc = TipologiaDaModelloTamponamento(a, 2);
    EXPECT_TRUE(anc.Ancorata);
    EXPECT_NEAR(PesoUnitarioTipologiaTamponamento(anc), 100, 1e-3);
    EXPECT_EQ(anc.ResAncoraggio, 60.0f);
    EXPECT_EQ(anc.ConnessioniMq, 0.5f);

    // Stored and read back: the new entry whole; an entry of version 0 (its
    // byte 47 zero, as every archive of before) is one rigid layer whatever
    // its other bytes hold; one of version 1 keeps its layers and gives
    // neither fbk nor fm (bytes 713 and 717).
    m.ResistenzaBlocchi = 100;
    m.ResistenzaMalta = 60;
    {
        const auto img = vantor2::ImmagineDi(m);
        EXPECT_EQ(img.Get<float>(713), 100.0f);
        EXPECT_EQ(img.Get<float>(717), 60.0f);
        auto v1 = img;
        v1.data()[47] = 1;
        const auto v = vantor2::DaImmagine<nubrel::TTipoTamponamento>(v1);
        EXPECT_EQ(v.Strati.size(), 5u);
        EXPECT_EQ(v.ResistenzaBlocchi, 0.0f);
        EXPECT_EQ(v.ResistenzaMalta, 0.0f);
        EXPECT_EQ(v.VersioneLetta.Valore, 1);
        EXPECT_EQ(v.VersioneDati, nubrel::TTipoTamponamento::VersioneDatiCorrente);
        EXPECT_EQ(vantor2::DaImmagine<nubrel::TTipoTamponamento>(img).VersioneLetta.Valore, 2);
    }
    for (const auto& t : {m, a}) {
        const auto img = vantor2::ImmagineDi(t);
        EXPECT_EQ(img.data()[47], nubrel::TTipoTamponamento::VersioneDatiCorrente);
        EXPECT_TRUE(vantor2::DaImmagine<nubrel::TTipoTamponamento>(img) == t);
        auto vecchio = img;
        vecchio.data()[47] = 0;
        vecchio.data()[49] = 200;  // no count of layers in an old entry
        const auto v = vantor2::DaImmagine<nubrel::TTipoTamponamento>(vecchio);
        EXPECT_EQ(v.Tipo, 0);
        EXPECT_TRUE(v.Strati.empty());
        EXPECT_EQ(v.ResAncoraggio, 0.0f);
        EXPECT_EQ(v.Nome, t.Nome);
        EXPECT_EQ(v.Spessore, t.Spessore);
        EXPECT_EQ(v.VersioneDati, nubrel::TTipoTamponamento::VersioneDatiCorrente);
        EXPECT_EQ(TipologiaDaModelloTamponamento(v, 1).Strati.size(), 1u);
    }
    EXPECT_EQ(vantor2::VerificaLayout<nubrel::TTipoTamponamento>(), "");
}

// A typology that keeps its blocks' fbk is checked with it, not with
// E/1000; its modulus still gives the period (riferimenti/
// tamponamenti_resistenze.py: fk 47 for 33, Mu at mid-height 15146.9807
// for 15107.518). What it lacks is said in the log, case by case.
TEST(TamponamentiVerifica, ResistenzeDellaTipologia)
{
    nubrel::TTipoTamponamento m;
    m.Nome = "Forati 25";
    m.Strati = {{"Intonaco", 1.5f, 1800, 0}, {"Forati 25", 25, 800, 1}, {"Intonaco", 1.5f, 1800, 0}};
    m.Spessore = 28;
    m.Peso = 254;
    m.ModuloElastico = 50000;
    m.ClasseMalta = 2;
    m.ResistenzaBlocchi = 100;
    const std::vector<TTipologiaTamponamento> tipi{TipologiaDaModelloTamponamento(m, 1)};
    EXPECT_EQ(tipi[0].fbk, 100.0f);
    EXPECT_FALSE(tipi[0].PeriodoIgnoto);
    auto pan = PannelloProvaTamp(0);
    TVetRifPanCalcXMovra ris;
    VerificaPannelloTamponamento(SitoProvaTamp(), ris, pan, tipi, 0);
    ASSERT_EQ(ris.size(), 1u);
    EXPECT_NEAR(ris[0].fk, 47.0, 1e-4);
    EXPECT_NEAR(ris[0].Ta, 0.036140, 1e-6);
    EXPECT_NEAR(ris[0].Fa, 595.7060, 2e-3);
    EXPECT_NEAR(ris[0].Rig_Mu_M, 15146.9807, 0.05);
    EXPECT_NEAR(ris[0].Rig_Mu_P, 30107.9227, 0.05);
    EXPECT_NEAR(ris[0].Rig_Fu, 805.3585, 3e-3);
    EXPECT_FLOAT_EQ(ris[0].Cs, 1.35f);
    EXPECT_EQ(MaterialePredefinitoTamponamento(m), 0);

    // Layers, fbk and modulus given or not: the code and its log line.
    struct Caso {
        bool strati;
        float fbk, E;
        uint8_t codice;
        const char* riga;
    };
    for (const Caso& c : {Caso{true, 100, 50000, 0, nullptr},
                          Caso{false, 0, 50000, 1, "senza strati né resistenza dei blocchi: assunti un solo strato "
                                                   "connesso dello spessore della tipologia e fbk = E/1000"},
                          Caso{false, 0, 0, 2, "la minima resistenza dei blocchi della tabella"},
                          Caso{true, 0, 0, 3, "senza modulo elastico né resistenza dei blocchi"},
                          Caso{true, 0, 50000, 4, ": assunti fbk = E/1000 (resistenza dei blocchi non data), a "
                                                  "favore di sicurezza."},
                          Caso{false, 100, 50000, 5, ": assunti un solo strato connesso dello spessore della "
                                                     "tipologia (senza strati), a favore di sicurezza."},
                          Caso{true, 100, 0, 6, ": assunti il periodo del pannello pari a quello dell'edificio "
                                                "(senza modulo elastico), a favore di sicurezza."},
                          Caso{false, 100, 0, 7, "(senza strati), il periodo del pannello pari a quello dell'edificio"}}) {
        auto x = m;
        if (!c.strati)
            x.Strati.clear();
        x.ResistenzaBlocchi = c.fbk;
        x.ModuloElastico = c.E;
        SCOPED_TRACE(int(c.codice));
        EXPECT_EQ(MaterialePredefinitoTamponamento(x), c.codice);
        const auto t = TipologiaDaModelloTamponamento(x, 3);
        EXPECT_EQ(t.PeriodoIgnoto, c.E == 0);
        EXPECT_EQ(t.fbk, c.fbk > 0 ? c.fbk : c.E / 1000);
        TRecordTamponamento r;
        r.Tipologia = 3;
        r.Risultati.resize(1);
        r.Risultati[0].MaterialePredefinito = c.codice;
        std::vector<uint8_t> rec(DimRecordTamponamento, 0);
        ScriviRecordTamponamento(r, rec);
        TGiornaleVerifiche g;
        VisualizzaAvvisiTamponamento(rec, g);
        if (!c.riga) {
            EXPECT_EQ(g.Testo().find("Tipologia"), std::string::npos);
            continue;
        }
        EXPECT_NE(g.Testo().find("Tipologia di tamponamento n. 3"), std::string::npos) << g.Testo();
        EXPECT_NE(g.Testo().find(c.riga), std::string::npos) << g.Testo();
    }
}

// The anchored closure's piece in the result window, read back from its
// record: the anchor panel/guide and the connection guide/structure with
// the force on the most loaded one, the resistance and the factor, marked
// by their codes (first case of ChiusuraAncorata).
TEST(TamponamentiVerifica, ChiusuraAncorataNelVisualizzatore)
{
    TTipologiaTamponamento t;
    t.Ancorata = true;
    t.SpessoreChiusura = 4;
    t.PesoChiusura = 2500;
    t.AncoraggiMq = 2;
    t.ConnessioniMq = 0.5f;
    t.ResAncoraggio = 60;
    t.ResConnessione = 150;
    auto pan = PannelloProvaTamp(0);
    pan.CoeffPresenza = 1;
    TRecordTamponamento rec;
    rec.Filo1 = 1, rec.Filo2 = 2, rec.Piano = 1, rec.Tipologia = 1;
    VerificaPannelloTamponamento(SitoProvaTamp(), rec.Risultati, pan, {t}, 0);
    rec.Esito = checkdata::EV_KO;
    std::vector<uint8_t> b(DimRecordTamponamento);
    ScriviRecordTamponamento(rec, b);
    const auto letto = LeggiRecordTamponamento(b);
    ASSERT_EQ(letto.Risultati.size(), 1u);
    EXPECT_EQ(letto.Risultati[0].Ancorata, 1);
    EXPECT_EQ(letto.Risultati[0].ResConnessione, 150.0f);
    const auto r = RisultatiTamponamento(b, TNormaRisultati{}, 0);
    // The group captions hold a slash: rows found caption by caption.
    auto riga = [&](const std::string& gruppo, const std::string& nome) -> const TRigaRisultato& {
        int i = r.Cerca(-1, "Pannello n.1");
        if (i >= 0 && !gruppo.empty())
            i = r.Cerca(i, gruppo);
        if (i >= 0 && !nome.empty())
            i = r.Cerca(i, nome);
        if (i < 0)
            throw std::runtime_error("riga assente: " + gruppo + " " + nome);
        return r.Righe[static_cast<std::size_t>(i)];
    };
    const std::string anc = "Verifica anc./par.", conn = "Verifica conn.strut.";
    EXPECT_EQ(riga("", "t").Valore, "4.00");
    EXPECT_EQ(riga("", "Fs").Valore, "1242.19");
    EXPECT_EQ(riga(anc, "Ra").Valore, "51.76");
    EXPECT_EQ(riga(anc, "R").Valore, "60.00");
    EXPECT_EQ(riga(anc, "s").Valore, "1.16");
    EXPECT_EQ(riga(anc, "s").Esito, 0);
    EXPECT_EQ(riga(anc, "Esito").Valore, "Verifica superata.");
    EXPECT_EQ(riga(conn, "RC").Valore, "207.03");
    EXPECT_EQ(riga(conn, "R").Valore, "150.00");
    const auto& s = riga(conn, "S");
    EXPECT_EQ(s.Valore, "0.72");
    EXPECT_EQ(s.Esito, 1);
    EXPECT_EQ(s.Messaggio, "Verifica connessione struttura non superata.");
    EXPECT_EQ(riga("", "").Esito, 1);
    EXPECT_LT(r.Percorso("Pannello n.1/Sisma fuori piano"), 0);
}
