// Slabs and balconies on the formwork plan: the balconies' edges merged
// where they join, and the slab panels of the strips (joists, block rows,
// bands, direction symbol; a failed strip outlined with its outcome),
// checked against layouts worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checkdata/USolaiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "drawings/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Materiali.h"
#include "support/ControlloDxf.h"
#include "EsempioDisegni.h"

namespace carpenterie_solai {

namespace fs = std::filesystem;
using drawings::carpenterie::TCarpenteria;

fs::path AreaSolai(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

template <class P>
double AreaPoligono(const P& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return std::abs(s) / 2;
}

// Reference: riferimenti/carpenterie_balconi.py.
TEST(CarpenterieBalconi, BordiUnitiInUnContorno)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "T30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tt = m.AggiungiTipologia(t);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {300, 0}, {600, 0}, {900, 0}, {0, 600}, {400, 600}})
        m.AggiungiFiloFisso(q[0], q[1]);
    m.InserisciTrave(1, 2, 1, tt);
    m.InserisciTrave(2, 3, 1, tt);
    m.InserisciTrave(3, 4, 1, tt);
    m.InserisciTrave(5, 6, 1, tt);
    m.InserisciMuro(1, 2, 1, 25, 0, 1);
    const struct {
        int f1, f2;
        bool dx;
        int16_t s1, s2;
    } carichi[] = {{1, 2, true, 150, 150}, {2, 3, true, 150, 150}, {3, 4, true, 150, 100}, {5, 6, false, 120, 120}};
    for (const auto& k : carichi) {
        nubrel::TCarico c;
        c.Filo1 = k.f1, c.Filo2 = k.f2;
        c.Tipo = 3;
        auto& l = k.dx ? c.LatoDx : c.LatoSx;
        l.Sporto1 = k.s1, l.Sporto2 = k.s2;
        m.InserisciCarico(c, 1);
    }

    const fs::path d = AreaSolai("carpenterie_balconi");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "balconi";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    std::vector<vantor::TVetPointS> contorni;
    for (const auto& q : c.DXFReader1.Disegno().entita)
        if (q.layer == "Balconi" && q.tipo == vantor::DxfTipo::Polilinea) {
            vantor::TVetPointS p;
            for (const auto& v : q.punti)
                p.push_back({static_cast<float>(v.X), static_cast<float>(v.Y)});
            contorni.push_back(p);
        }
    ASSERT_EQ(contorni.size(), 2u);
    EXPECT_NEAR(AreaPoligono(contorni[0]), 127500, 0.5);
    EXPECT_NEAR(AreaPoligono(contorni[1]), 48000, 0.5);
    for (const auto& v : contorni[1])
        EXPECT_TRUE(v.Y > 479.9 && v.Y < 600.1) << v.Y;

    c.SalvaDisegnoPiano();
    const fs::path dxf = d / "balconi.dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato)
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Reference: riferimenti/carpenterie_solai.py.
TEST(CarpenterieSolai, TravettiPignatteFasceESimbolo)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    nubrel::TTipoSolaio ts;
    ts.Numero = 1;
    ts.Solaio.Nome = "20+4";
    ts.Solaio.Tipo = 1;
    ts.Solaio.Spessore = 24;
    ts.Solaio.SpessoreSoletta = 4;
    ts.Solaio.Interasse = 50;
    ts.Solaio.LarghezzaTravetto = 10;
    m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.push_back(ts);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {500, 0}, {500, 400}, {0, 400}, {1000, 0}, {1000, 400}})
        m.AggiungiFiloFisso(q[0], q[1]);
    const int s1 = m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, 1, 1);
    const int s2 = m.InserisciSolaio(m.SolaiMaglie, {2, 5, 6, 3}, 1, 1);

    // Two strips across x: the first satisfied, its bands from the check
    // entry, the second failed.
    std::vector<checkdata::TSolaiTraveContinua> r(2);
    for (int k = 0; k < 2; ++k) {
        auto& t = r[static_cast<std::size_t>(k)];
        t.Piano = 1;
        t.NumSchema = k + 1;
        t.NumMaterSolaio = 1;
        t.numAppoggi = 2;
        t.NAste = 1;
        t.appoggi[1].Filo = k == 0 ? s1 : s2;
        t.appoggi[1].X = 500.0f * k, t.appoggi[1].Y = 200;
        t.appoggi[2].X = 500.0f * (k + 1), t.appoggi[2].Y = 200;
        t.EsitoVerifica = k == 0 ? checkdata::EV_OK : checkdata::EV_KO;
    }
    checkdata::TVerificaCampataSolaio v;
    v.dfp_Sx = 30, v.dfp_Dx = 40, v.dfsp_Sx = 80, v.dfsp_Dx = 0;
    const fs::path d = AreaSolai("carpenterie_solai");
    // The check results live in the working folder's stream (put back at
    // the end: the other tests of the process read theirs).
    struct TBaseLavoro {
        fs::path prima = checkdata::NomeFileTmp();
        ~TBaseLavoro() { checkdata::ImpostaNomeFileTmp(prima); }
    } base;
    checkdata::ImpostaNomeFileTmp(d / "solai");
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    const auto voce = checkdata::VoceVerSolaio(v, 2);
    std::copy(voce.data(), voce.data() + voce.Dimensione, blocco->data());
    r[0].Set_Risultati_Stc(*blocco);
    checkdata::ScriviFileRecord(d / "solai.SolaiTC", r);

    TCarpenteria c(m);
    c.NomeFileTmp = d / "solai";
    c.PianoCorrente = 1;
    c.CarpentOpz.Opz.Sol_Simbolo = true;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    std::vector<std::vector<std::array<double, 2>>> travetti, righe, simboli, contorni;
    std::vector<std::string> testi;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        std::vector<std::array<double, 2>> p;
        for (const auto& w : q.punti)
            p.push_back({w.X, w.Y});
        if (q.layer == "Pignatte" && q.tipo == vantor::DxfTipo::Polilinea)
            (p.size() == 2 ? travetti : righe).push_back(p);
        else if (q.layer == "SOLAI_SIMBOLO" && q.tipo == vantor::DxfTipo::Polilinea)
            (p.size() == 4 && !q.chiusa ? simboli : contorni).push_back(p);
        else if (q.layer == "SOLAI_SIMBOLO" && q.tipo == vantor::DxfTipo::Testo)
            testi.push_back(q.testo);
    }
    // Joists: floor(400 / 50) + 1 = 9, at y = 0, 50, ... 400, from the
    // solid band 30 to 500 - 40.
    ASSERT_EQ(travetti.size(), 9u);
    for (std::size_t k = 0; k < travetti.size(); ++k) {
        EXPECT_NEAR(travetti[k][0][1], 50.0 * static_cast<double>(k), 1e-3);
        EXPECT_NEAR(travetti[k][0][0], 30, 1e-3);
        EXPECT_NEAR(travetti[k][1][0], 460, 1e-3);
    }
    // Block rows between them, 50 - 10 wide; alternate rows start at the
    // semi-solid band 80.
    ASSERT_EQ(righe.size(), 8u);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& p : righe[k]) {
            x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
            y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
            EXPECT_LT(p[0], 500.01); // none in the failed strip's panel
        }
        EXPECT_NEAR(x0, k % 2 ? 80 : 30, 1e-3) << k;
        EXPECT_NEAR(x1, 460, 1e-3) << k;
        EXPECT_NEAR(y0, 50.0 * static_cast<double>(k) + 5, 1e-3) << k;
        EXPECT_NEAR(y1 - y0, 40, 1e-3) << k;
    }
    // One symbol, along the joists through the panel's centroid.
    ASSERT_EQ(simboli.size(), 1u);
    const double sim[4][2] = {{278.349, 187.5}, {300, 200}, {200, 200}, {221.651, 212.5}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(simboli[0][i][0], sim[i][0], 1e-3);
        EXPECT_NEAR(simboli[0][i][1], sim[i][1], 1e-3);
    }
    // The failed strip: its panel's outline and the outcome.
    ASSERT_EQ(contorni.size(), 1u);
    double a2 = 0;
    for (std::size_t i = 0; i < contorni[0].size(); ++i) {
        const auto& p = contorni[0][i];
        const auto& q = contorni[0][(i + 1) % contorni[0].size()];
        a2 += p[0] * q[1] - q[0] * p[1];
    }
    EXPECT_NEAR(std::abs(a2) / 2, 200000, 0.5);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0], "STC2: verifica non soddisfatta");

    c.SalvaDisegnoPiano();
    const fs::path dxf = d / "solai.dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato)
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Reference: riferimenti/carpenterie_nervature.py. Two panels 1100 long
// along their joists: a 20+4 joist floor (kind 1) whose block rows break
// at two transverse ribs over the 1030 of span between the solid bands,
// and a cast block floor (kind 0) whose strips carry the two edges of its
// two ribs over the panel's 1100.
TEST(CarpenterieSolai, NervatureTrasversaliOltreICinqueMetri)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    for (const uint8_t genere : {uint8_t{1}, uint8_t{0}}) {
        nubrel::TTipoSolaio ts;
        ts.Numero = genere == 1 ? 1 : 2;
        ts.Solaio.Nome = genere == 1 ? "20+4" : "Gettato 20+4";
        ts.Solaio.Tipo = genere;
        ts.Solaio.Spessore = 24;
        ts.Solaio.SpessoreSoletta = 4;
        ts.Solaio.Interasse = genere == 1 ? 50 : 60;
        ts.Solaio.LarghezzaTravetto = genere == 1 ? 10 : 11;
        m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.push_back(ts);
    }
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {1100, 0}, {1100, 400}, {0, 400}, {1100, 800}, {0, 800}})
        m.AggiungiFiloFisso(q[0], q[1]);
    const int s1 = m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, 1, 1);
    const int s2 = m.InserisciSolaio(m.SolaiMaglie, {4, 3, 5, 6}, 1, 2);
    std::vector<checkdata::TSolaiTraveContinua> r(2);
    for (int k = 0; k < 2; ++k) {
        auto& t = r[static_cast<std::size_t>(k)];
        t.Piano = 1;
        t.NumSchema = k + 1;
        t.NumMaterSolaio = static_cast<uint8_t>(k + 1);
        t.numAppoggi = 2;
        t.NAste = 1;
        t.appoggi[1].Filo = k == 0 ? s1 : s2;
        t.appoggi[1].X = 0, t.appoggi[1].Y = 200.0f + 400.0f * k;
        t.appoggi[2].X = 1100, t.appoggi[2].Y = 200.0f + 400.0f * k;
        t.EsitoVerifica = checkdata::EV_OK;
    }
    checkdata::TVerificaCampataSolaio v;
    v.dfp_Sx = 30, v.dfp_Dx = 40, v.dfsp_Sx = 80, v.dfsp_Dx = 0;
    const fs::path d = AreaSolai("carpenterie_nervature");
    struct TBaseLavoro {
        fs::path prima = checkdata::NomeFileTmp();
        ~TBaseLavoro() { checkdata::ImpostaNomeFileTmp(prima); }
    } base;
    checkdata::ImpostaNomeFileTmp(d / "solai");
    for (auto& t : r) {
        auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
        const auto voce = checkdata::VoceVerSolaio(v, 2);
        std::copy(voce.data(), voce.data() + voce.Dimensione, blocco->data());
        t.Set_Risultati_Stc(*blocco);
    }
    checkdata::ScriviFileRecord(d / "solai.SolaiTC", r);

    TCarpenteria c(m);
    c.NomeFileTmp = d / "solai";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    std::vector<std::array<double, 4>> pezzi; // x0, x1, y0, y1 of the kind-1 rows
    std::vector<std::array<double, 4>> bordi; // x, y0, y1, length of the kind-0 rib edges
    int travetti = 0, strisce = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        if (q.layer != "Pignatte")
            continue;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& w : q.punti)
            x0 = std::min<double>(x0, w.X), x1 = std::max<double>(x1, w.X), y0 = std::min<double>(y0, w.Y),
            y1 = std::max<double>(y1, w.Y);
        if (q.tipo == vantor::DxfTipo::Linea) {
            EXPECT_NEAR(x0, x1, 1e-3);
            bordi.push_back({x0, y0, y1, y1 - y0});
        } else if (q.tipo == vantor::DxfTipo::Polilinea && q.punti.size() == 2)
            ++travetti;
        else if (q.tipo == vantor::DxfTipo::Polilinea && y1 <= 400.01)
            pezzi.push_back({x0, x1, y0, y1});
        else if (q.tipo == vantor::DxfTipo::Polilinea)
            ++strisce;
    }
    // Kind 1: 9 joists, 8 rows each in 3 pieces; the ribs' gaps at
    // 373.333-383.333 and 716.667-726.667.
    EXPECT_EQ(travetti, 9);
    ASSERT_EQ(pezzi.size(), 24u);
    std::sort(pezzi.begin(), pezzi.end(), [](const auto& a, const auto& b) {
        return a[2] != b[2] ? a[2] < b[2] : a[0] < b[0];
    });
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const std::size_t riga = i / 3, j = i % 3;
        const double inizio[3] = {riga % 2 ? 80.0 : 30.0, 383.333, 726.667};
        const double fine[3] = {373.333, 716.667, 1060};
        EXPECT_NEAR(pezzi[i][0], inizio[j], 1e-3) << i;
        EXPECT_NEAR(pezzi[i][1], fine[j], 1e-3) << i;
        EXPECT_NEAR(pezzi[i][2], 50.0 * static_cast<double>(riga) + 5, 1e-3) << i;
    }
    // Kind 0: 8 strips, each crossed by the 4 rib edges at x = 361.167,
    // 372.167, 727.833, 738.833; full strips 49 across, the two at the
    // panel's edges 14.5.
    EXPECT_EQ(strisce, 8);
    ASSERT_EQ(bordi.size(), 32u);
    const double xNervature[4] = {361.167, 372.167, 727.833, 738.833};
    std::map<int, int> perX;
    int piene = 0, bordo = 0;
    for (const auto& b : bordi) {
        for (int k = 0; k < 4; ++k)
            if (std::abs(b[0] - xNervature[k]) < 5e-4)
                ++perX[k];
        EXPECT_GE(b[1], 400 - 1e-3);
        EXPECT_LE(b[2], 800 + 1e-3);
        if (std::abs(b[3] - 49) < 1e-3)
            ++piene;
        else if (std::abs(b[3] - 14.5) < 1e-3)
            ++bordo;
    }
    EXPECT_EQ(perX, (std::map<int, int>{{0, 8}, {1, 8}, {2, 8}, {3, 8}}));
    EXPECT_EQ(piene, 24);
    EXPECT_EQ(bordo, 8);

    c.SalvaDisegnoPiano();
    const fs::path dxf = d / "nervature.dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato)
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Reference: riferimenti/carpenterie_solai.py (the example's storey 1).
TEST(CarpenterieSolai, PannelliDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto& m = e.Modello;
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    ASSERT_FALSE(tipi.empty());
    EXPECT_EQ(tipi[0].Solaio.Tipo, 1);
    EXPECT_NEAR(tipi[0].Solaio.Interasse, 50, 1e-4);
    TCarpenteria c(m);
    c.NomeFileTmp = e.Base;
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    int travetti = 0, righe = 0, contorni = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        if (q.layer == "Pignatte" && q.tipo == vantor::DxfTipo::Polilinea && q.punti.size() == 2) {
            ++travetti;
            // Along y, at the spacing from the panels' edges x = 0, 500.
            EXPECT_NEAR(q.punti[0].X, q.punti[1].X, 1e-3);
            EXPECT_NEAR(std::remainder(q.punti[0].X, 50.0), 0, 1e-3) << q.punti[0].X;
        } else if (q.layer == "Pignatte" && q.tipo == vantor::DxfTipo::Polilinea)
            ++righe;
        else if (q.layer == "SOLAI_SIMBOLO" && q.tipo == vantor::DxfTipo::Polilinea)
            ++contorni;
    }
    EXPECT_EQ(travetti, 44);
    EXPECT_EQ(righe, 40);
    EXPECT_EQ(contorni, 0); // every strip of the example is satisfied
}

// The project's floor checks were never run (no ".SolaiTC" beside the
// model): the storey's slabs are still drawn, each as its outline through
// its grid lines with the reason at its centre, no fill; the user is told
// once. The outlines are checked against the slab meshes' grid points.
TEST(CarpenterieSolai, SenzaVerificheDeiSolaiIContorni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto& m = e.Modello;
    const fs::path d = AreaSolai("carpenterie_solai_senza_verifiche");
    TCarpenteria c(m);
    c.NomeFileTmp = d / "esempio";
    c.PianoCorrente = 1;
    ASSERT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    EXPECT_FALSE(c.StrisceSolaiLette);
    const int n = m.SolaiMaglie.numElementi(1);
    ASSERT_GT(n, 0);
    std::vector<std::vector<std::array<double, 2>>> maglie;
    for (int k = 1; k <= n; ++k) {
        const auto w = m.SolaiMaglie.getMaglia(k, 1);
        maglie.emplace_back();
        for (int v = 1; v <= w.NumVertici; ++v) {
            const auto f = m.FiliFissi.getFilo(w.Vertici[v]);
            maglie.back().push_back({f.X, f.Y});
        }
    }
    int contorni = 0, note = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        EXPECT_NE(q.layer, "Pignatte");
        if (q.layer == "SOLAI_SIMBOLO" && q.tipo == vantor::DxfTipo::Polilinea) {
            ++contorni;
            // The outline of one of the meshes: each of its vertices a
            // vertex of that mesh, the same area.
            bool trovato = false;
            for (const auto& g : maglie) {
                bool tutti = true;
                for (const auto& p : q.punti)
                    tutti = tutti && std::any_of(g.begin(), g.end(), [&](const auto& v) {
                                return std::hypot(v[0] - p.X, v[1] - p.Y) < 0.01;
                            });
                double a = 0;
                for (std::size_t i = 0; i < g.size(); ++i)
                    a += g[i][0] * g[(i + 1) % g.size()][1] - g[(i + 1) % g.size()][0] * g[i][1];
                if (tutti && std::abs(AreaPoligono(q.punti) - std::abs(a) / 2) < 0.5)
                    trovato = true;
            }
            EXPECT_TRUE(trovato) << "contorno di " << q.punti.size() << " vertici";
        }
        if (q.tipo == vantor::DxfTipo::Testo &&
            q.testo.find(drawings::carpenterie::TestoSolaiSenzaVerifiche) != std::string::npos)
            ++note;
    }
    EXPECT_EQ(contorni, n);
    EXPECT_EQ(note, n);
    ASSERT_EQ(c.Avvisi.size(), 1u);
    EXPECT_NE(c.Avvisi[0].find(std::to_string(n) + " sola"), std::string::npos) << c.Avvisi[0];
    EXPECT_NE(c.Avvisi[0].find(".SolaiTC"), std::string::npos);

    c.SalvaDisegnoPiano();
    const fs::path dxf = c.NomeFile().string() + ".dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (esito.saltato)
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Every storey of the examples after their checks: a slab that no strip of
// the floor checks spans (the model's slab keeps no strip number) is
// outlined with the reason and counted in the warning; the others are not.
// The walls example's slabs 3 and 4 of storeys 1 and 2, closed by walls,
// have no strip.
TEST(CarpenterieSolai, EsempiSolaiSenzaStrisciaSegnalati)
{
    int segnalati = 0;
    for (const char* nome : {"esempio.mvq", "esempio_pareti.mvq", "esempio_plinti.mvq", "esempio_esistente.mvq",
                             "esempio_muratura.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(nome);
        const auto& m = e.Modello;
        for (int piano = 0; piano <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++piano) {
            SCOPED_TRACE(std::string(nome) + " piano " + std::to_string(piano));
            TCarpenteria c(m);
            c.NomeFileTmp = e.Base;
            c.PianoCorrente = piano;
            c.CaricaStrisceSolai();
            c.DisegnaSolaiSolette();
            EXPECT_TRUE(c.StrisceSolaiLette);
            std::set<int> senza, segnati;
            for (int k = 1; k <= m.SolaiMaglie.numElementi(piano); ++k)
                if (m.SolaiMaglie.getMaglia(k, piano).NumStc <= 0)
                    senza.insert(k);
            const auto& ent = c.DXFReader1.Disegno().entita;
            for (std::size_t i = 0; i + 1 < ent.size(); ++i)
                if (ent[i + 1].testo == drawings::carpenterie::TestoSolaioSenzaStriscia)
                    segnati.insert(std::stoi(ent[i].testo.substr(7)));
            EXPECT_EQ(segnati, senza);
            segnalati += static_cast<int>(segnati.size());
            if (senza.empty()) {
                EXPECT_TRUE(c.Avvisi.empty());
            } else {
                ASSERT_EQ(c.Avvisi.size(), 1u);
                EXPECT_EQ(c.Avvisi[0].rfind(std::to_string(senza.size()) + " solai", 0), 0u) << c.Avvisi[0];
            }
        }
    }
    EXPECT_EQ(segnalati, 4);
}
} // namespace carpenterie_solai
