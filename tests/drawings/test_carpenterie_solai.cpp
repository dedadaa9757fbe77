// Slabs and balconies on the formwork plan: the balconies' edges merged
// where they join, and the slab panels of the strips (joists, block rows,
// bands, direction symbol; a failed strip outlined with its outcome),
// checked against layouts worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <cstring>
#include "platform/vantor2/MappaImmagine.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/solai/UDxfStc.h"
#include "drawings/solai/UStrisciaSolaio.h"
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
    if (esito.saltato) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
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
    if (esito.saltato) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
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
    if (esito.saltato) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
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
    if (esito.saltato) {
        GTEST_SKIP() << "strumenti del controllo DXF mancanti";
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Every storey of the examples after their checks: a slab that no strip of
// the floor checks spans (the model's slab keeps no strip number) is
// outlined with the reason and counted in the warning; the others are not.
// Every slab of the examples has its strip (the walls example's slabs 3 and
// 4, closed by the wall of line 7-9, rest on it through its panels); the
// walls example's slab 3 of storey 1 is then drawn once more with the strip
// that spans it taken off that span.
TEST(CarpenterieSolai, EsempiSolaiSenzaStrisciaSegnalati)
{
    {
        auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
        TCarpenteria c(e.Modello);
        c.NomeFileTmp = e.Base;
        c.PianoCorrente = 1;
        c.CaricaStrisceSolai();
        int tolti = 0;
        for (auto& st : c.TrCont)
            for (int i = 1; i <= st.numAppoggi && i <= checkdata::TSolaiTraveContinua::MaxAste; ++i)
                if (st.appoggi[i].Filo == 3)
                    st.appoggi[i].Filo = 0, ++tolti;
        ASSERT_EQ(tolti, 1);
        c.DisegnaSolaiSolette();
        std::set<int> segnati;
        const auto& ent = c.DXFReader1.Disegno().entita;
        for (std::size_t i = 0; i + 1 < ent.size(); ++i)
            if (ent[i + 1].testo == drawings::carpenterie::TestoSolaioSenzaStriscia)
                segnati.insert(std::stoi(ent[i].testo.substr(7)));
        EXPECT_EQ(segnati, std::set<int>{3});
        ASSERT_EQ(c.Avvisi.size(), 1u);
        EXPECT_EQ(c.Avvisi[0].rfind("1 solai", 0), 0u) << c.Avvisi[0];
    }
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
    EXPECT_EQ(segnalati, 0);
}

// The walls example's slabs 3 and 4 of storeys 1 and 2, closed by the
// wall of line 7-9, have their strips now: each is spanned by a satisfied
// strip whose scheme lays bars in the span over it, the scheme is drawn on
// the plan with its bars, the schedule file holds that storey's floor bars
// and the slab is not outlined as left out.
TEST(CarpenterieSolai, EsempioPareteSolai3e4ConLeLoroArmature)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto voci = checkdata::LeggiDistintaFerri();
    const auto& m = e.Modello;
    for (int piano : {1, 2})
        for (int solaio : {3, 4}) {
            SCOPED_TRACE("piano " + std::to_string(piano) + " solaio " + std::to_string(solaio));
            TCarpenteria c(m);
            c.NomeFileTmp = e.Base;
            c.PianoCorrente = piano;
            c.CaricaStrisceSolai();
            int striscia = -1, campata = 0;
            for (int t = 0; t <= c.NumTraCon && striscia < 0; ++t) {
                const auto& s = c.TrCont[static_cast<std::size_t>(t)];
                for (int i = 1; i < std::min(s.numAppoggi, checkdata::TSolaiTraveContinua::MaxAste + 1); ++i)
                    if (s.appoggi[i].Filo == solaio)
                        striscia = t, campata = i;
            }
            ASSERT_GE(striscia, 0);
            const auto& tr = c.TrCont[static_cast<std::size_t>(striscia)];
            EXPECT_EQ(tr.EsitoVerifica, checkdata::EV_OK);
            const auto& tipo = m.DatiGenModello.getTipoSolaio(tr.NumMaterSolaio);
            const auto voce = drawings::solai::VociVerificaStriscia(tr);
            auto st = drawings::solai::GeneraTelaio(m, tr);
            drawings::solai::AssegnaFerriTravettiSolaio(st, tipo.Solaio.Tipo, voce);
            const auto dim = drawings::solai::DimensioniTravettoSolaio(tipo, voce.size() > 1 ? voce[1].Cop_Da_Dan : 0.0f);
            // The scheme's spans from 0, a leading cantilever first.
            const int nella = campata - 1 + (tr.sbalzi[1].Esiste && tr.sbalzi[1].Luce > 0 ? 1 : 0);
            int ferri = 0;
            for (const auto& f : drawings::solai::FerriSchemaSolaio(st, tipo, checks::RinforzoSolaioModello(m, tipo), dim))
                ferri += f.Campata == nella ? f.Numero : 0;
            EXPECT_GT(ferri, 0);
            // Its scheme on the plan, with bars.
            const auto g = c.DisegnaSchemaSolaio(striscia, 0, 0);
            EXPECT_TRUE(g.Disegnato);
            int sulPiano = 0;
            const auto& dis = c.DXFReader1.Disegno();
            for (const auto& x : dis.entita)
                sulPiano += x.layer == "SOLAI_FERRI_ESP";
            for (const auto& b : dis.blocchi)
                for (const auto& x : b.entita)
                    sulPiano += x.layer == "SOLAI_FERRI_ESP";
            EXPECT_GT(sulPiano, 0);
            int solai = 0;
            for (const auto& v : voci)
                if (v.TipoFerro == checkdata::TDF_Solai && static_cast<std::size_t>(piano) < v.NumPerPiano.size())
                    solai += v.NumPerPiano[static_cast<std::size_t>(piano)];
            EXPECT_GT(solai, 0);
        }
}

// One panel L x 400 of floor type `ts` on storey 1, spanned along x by one
// satisfied strip on its middle line y = 200 (supports at x = 0 and L), the
// check's bands: solid 30 and 40, semi-solid 80 at the first support. The
// plan generated, the drawing's entities returned and stored as `dxf`.
std::vector<vantor::DxfEntita> PannelloDiUnaStriscia(const std::string& nome, const nubrel::TTipoSolaio& ts,
                                                     float L, fs::path& dxf,
                                                     const std::function<void(nubrel::TInputMovra&)>& altro = {})
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.push_back(ts);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (const auto& q : {std::array<float, 2>{0, 0}, {L, 0}, {L, 400}, {0, 400}})
        m.AggiungiFiloFisso(q[0], q[1]);
    const int s1 = m.InserisciSolaio(m.SolaiMaglie, {1, 2, 3, 4}, 1, 1);
    if (altro)
        altro(m);
    std::vector<checkdata::TSolaiTraveContinua> r(1);
    auto& t = r[0];
    t.Piano = 1;
    t.NumSchema = 1;
    t.NumMaterSolaio = 1;
    t.numAppoggi = 2;
    t.NAste = 1;
    t.appoggi[1].Filo = s1;
    t.appoggi[1].X = 0, t.appoggi[1].Y = 200;
    t.appoggi[2].X = L, t.appoggi[2].Y = 200;
    t.EsitoVerifica = checkdata::EV_OK;
    checkdata::TVerificaCampataSolaio v;
    v.dfp_Sx = 30, v.dfp_Dx = 40, v.dfsp_Sx = 80, v.dfsp_Dx = 0;
    const fs::path d = AreaSolai(nome);
    struct TBaseLavoro {
        fs::path prima = checkdata::NomeFileTmp();
        ~TBaseLavoro() { checkdata::ImpostaNomeFileTmp(prima); }
    } base;
    checkdata::ImpostaNomeFileTmp(d / "solai");
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    const auto voce = checkdata::VoceVerSolaio(v, 2);
    std::copy(voce.data(), voce.data() + voce.Dimensione, blocco->data());
    t.Set_Risultati_Stc(*blocco);
    checkdata::ScriviFileRecord(d / "solai.SolaiTC", r);
    TCarpenteria c(m);
    c.NomeFileTmp = d / "solai";
    c.PianoCorrente = 1;
    EXPECT_EQ(c.GeneraCarpenteria(true), TCarpenteria::TEsito::Generata);
    c.SalvaDisegnoPiano();
    dxf = d / (nome + ".dxf");
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    return c.DXFReader1.Disegno().entita;
}

nubrel::TTipoSolaio TipoTravettiPignatte(float lunghezzaPignatta, float nervatura)
{
    nubrel::TTipoSolaio ts;
    ts.Numero = 1;
    ts.Solaio.Nome = "20+4";
    ts.Solaio.Tipo = 1;
    ts.Solaio.Spessore = 24;
    ts.Solaio.SpessoreSoletta = 4;
    ts.Solaio.Interasse = 50;
    ts.Solaio.LarghezzaTravetto = 10;
    ts.Disegno.LunghezzaPignatta = lunghezzaPignatta;
    ts.Disegno.LarghezzaNervTrasversale = nervatura;
    return ts;
}

// The blocks of a row: (x0, x1) of each, sorted, per row by its y0.
std::map<long, std::vector<std::array<double, 2>>> PignattePerFila(const std::vector<vantor::DxfEntita>& ent,
                                                                    int& altre)
{
    std::map<long, std::vector<std::array<double, 2>>> file;
    altre = 0;
    for (const auto& q : ent) {
        if (q.layer != "Pignatte")
            continue;
        if (q.tipo != vantor::DxfTipo::Polilinea || q.punti.size() != 4 || !q.chiusa) {
            ++altre;
            continue;
        }
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& w : q.punti)
            x0 = std::min<double>(x0, w.X), x1 = std::max<double>(x1, w.X), y0 = std::min<double>(y0, w.Y),
            y1 = std::max<double>(y1, w.Y);
        EXPECT_NEAR(y1 - y0, 40, 1e-3);
        file[std::lround(y0)].push_back({x0, x1});
    }
    for (auto& [y, v] : file)
        std::sort(v.begin(), v.end());
    return file;
}

// Reference: riferimenti/carpenterie_pignatte.py. Blocks 25 long, one by
// one from the middle of each row out to the bands; a panel 500 long has
// no rib, one 1100 long two of 12, rounded to the block module.
TEST(CarpenterieSolai, PignatteUnaAUnaDalCentroDellaFila)
{
    fs::path dxf;
    int altre = 0;
    {
        const auto file = PignattePerFila(PannelloDiUnaStriscia("pignatte_500", TipoTravettiPignatte(25, 10), 500, dxf),
                                          altre);
        EXPECT_EQ(altre, 0); // no joist lines, no whole rows
        ASSERT_EQ(file.size(), 8u);
        std::size_t n = 0, i = 0;
        for (const auto& [y, v] : file) {
            EXPECT_EQ(y, 5 + 50 * static_cast<long>(i));
            const bool alterna = i % 2 == 1;
            ASSERT_EQ(v.size(), alterna ? 15u : 17u) << y;
            EXPECT_NEAR(v.front()[0], alterna ? 75 : 30, 1e-3) << y;
            EXPECT_NEAR(v.front()[1] - v.front()[0], alterna ? 25 : 20, 1e-3) << y;
            EXPECT_NEAR(v.back()[1], 450, 1e-3) << y;
            // Whole blocks on the module from the middle x = 250.
            for (std::size_t k = 1; k < v.size(); ++k) {
                EXPECT_NEAR(v[k][1] - v[k][0], 25, 1e-3);
                EXPECT_NEAR(std::remainder(v[k][0] - 250, 25.0), 0, 1e-3);
            }
            n += v.size();
            ++i;
        }
        EXPECT_EQ(n, 128u);
        const auto esito = controllo_dxf::Controlla(dxf);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    {
        const auto file = PignattePerFila(
            PannelloDiUnaStriscia("pignatte_1100", TipoTravettiPignatte(25, 12), 1100, dxf), altre);
        ASSERT_EQ(file.size(), 8u);
        std::size_t i = 0;
        for (const auto& [y, v] : file) {
            const bool alterna = i++ % 2 == 1;
            ASSERT_EQ(v.size(), alterna ? 38u : 40u) << y;
            EXPECT_NEAR(v.front()[0], alterna ? 88 : 38, 1e-3) << y;
            EXPECT_NEAR(v.back()[1], 1060, 1e-3) << y;
            // The two rib gaps: 388-400 and 700-712; no block in them.
            int aperture = 0;
            for (std::size_t k = 1; k < v.size(); ++k) {
                const double da = v[k - 1][1], a = v[k][0];
                if (a - da > 1e-3) {
                    EXPECT_NEAR(a - da, 12, 1e-3) << y;
                    EXPECT_TRUE(std::abs(da - 388) < 1e-3 || std::abs(da - 700) < 1e-3) << y << " " << da;
                    ++aperture;
                }
            }
            EXPECT_EQ(aperture, 2) << y;
        }
        const auto esito = controllo_dxf::Controlla(dxf);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// A wall standing inside the panel (as a core's walls do), 25 thick along x
// = 300 from y = 100 to 300, across the rows of blocks: no block and no
// joist line over it, the rows on both sides of it, and the rows beyond its
// ends as the panel without it lays them.
TEST(CarpenterieSolai, RiempimentoFuoriDallaParete)
{
    fs::path dxf;
    int altre = 0;
    const auto senza = PignattePerFila(PannelloDiUnaStriscia("pignatte_senza_parete", TipoTravettiPignatte(25, 10), 500, dxf), altre);
    const auto ent = PannelloDiUnaStriscia("pignatte_parete", TipoTravettiPignatte(25, 10), 500, dxf,
                                           [](nubrel::TInputMovra& m) {
                                               const int a = m.AggiungiFiloFisso(300, 100);
                                               const int b = m.AggiungiFiloFisso(300, 300);
                                               m.InserisciMuro(a, b, 1, 25, 0, 1);
                                           });
    const auto sopra = [](double x, double y) { return x > 287.6 && x < 312.4 && y > 100.1 && y < 299.9; };
    int pignatte = 0;
    for (const auto& q : ent) {
        if (q.layer != "Pignatte" || q.punti.size() < 2)
            continue;
        ++pignatte;
        const std::size_t n = q.punti.size(), lati = q.chiusa ? n : n - 1;
        for (std::size_t k = 0; k < lati; ++k) {
            const auto &a = q.punti[k], &b = q.punti[(k + 1) % n];
            for (int t = 0; t <= 100; ++t) {
                const double x = a.X + (b.X - a.X) * t / 100, y = a.Y + (b.Y - a.Y) * t / 100;
                EXPECT_FALSE(sopra(x, y)) << x << " " << y;
            }
        }
    }
    EXPECT_GT(pignatte, 0);
    const auto con = PignattePerFila(ent, altre);
    ASSERT_EQ(con.size(), senza.size());
    int tagliate = 0;
    for (const auto& [y, v] : con) {
        const auto& prima = senza.at(y);
        if (y + 40 <= 100 || y >= 300) {
            EXPECT_EQ(v, prima) << y;
            continue;
        }
        // A row across the wall: blocks up to its faces on either side.
        ++tagliate;
        bool sx = false, dx = false;
        for (const auto& b : v) {
            sx = sx || std::abs(b[1] - 287.5) < 1e-3;
            dx = dx || std::abs(b[0] - 312.5) < 1e-3;
        }
        EXPECT_TRUE(sx && dx) << y;
    }
    EXPECT_GT(tagliate, 0);
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// Reference: riferimenti/carpenterie_pignatte.py. A timber floor (kind 13)
// whose type gives its joists 8 x 20: 7 joists at 50 from the strip's line,
// each two edges 4 either side and its section "L8x20" on
// "SOLAI_Travetti_Legno" at its middle, but for the joist on the strip's
// line, whose section slides to x 194, clear of the strip's name
// and of the level mark; without the
// joists' height the note instead.
TEST(CarpenterieSolai, TravettiInLegnoConLaLoroSezione)
{
    nubrel::TTipoSolaio ts;
    ts.Numero = 1;
    ts.Solaio.Nome = "Legno";
    ts.Solaio.Tipo = 13;
    ts.Solaio.Spessore = 24;
    ts.Solaio.Interasse = 50;
    ts.Solaio.LarghezzaTravetto = 8;
    ts.Disegno.AltezzaTravettoLegno = 20;
    fs::path dxf;
    const auto ent = PannelloDiUnaStriscia("travetti_legno", ts, 500, dxf);
    std::multiset<long> bordi;
    std::vector<std::string> sezioni;
    for (const auto& q : ent) {
        if (q.layer != "SOLAI_Travetti_Legno")
            continue;
        if (q.tipo == vantor::DxfTipo::Linea) {
            ASSERT_EQ(q.punti.size(), 2u);
            EXPECT_NEAR(q.punti[0].Y, q.punti[1].Y, 1e-3);
            EXPECT_NEAR(std::min(q.punti[0].X, q.punti[1].X), 0, 1e-3);
            EXPECT_NEAR(std::max(q.punti[0].X, q.punti[1].X), 500, 1e-3);
            bordi.insert(std::lround(q.punti[0].Y * 10));
        } else if (q.tipo == vantor::DxfTipo::Testo) {
            sezioni.push_back(q.testo);
            ASSERT_FALSE(q.punti.empty());
            // The joist on the strip's line: its section slid along it off
            // the strip's name "STC1" at (250, 200).
            EXPECT_NEAR(q.punti[0].X, std::abs(q.punti[0].Y - 204) < 1e-3 ? 194 : 250, 1e-3) << q.punti[0].Y;
            EXPECT_NEAR(std::remainder(q.punti[0].Y - 4, 50.0), 0, 1e-3);
        }
    }
    int nomi = 0;
    for (const auto& q : ent)
        nomi += q.tipo == vantor::DxfTipo::Testo && q.testo == "STC1" && !q.punti.empty() &&
                std::abs(q.punti[0].X - 250) < 1e-3 && std::abs(q.punti[0].Y - 200) < 1e-3;
    EXPECT_EQ(nomi, 1);
    std::multiset<long> attesi;
    for (int j = 1; j <= 7; ++j)
        attesi.insert({(50L * j - 4) * 10, (50L * j + 4) * 10});
    EXPECT_EQ(bordi, attesi);
    EXPECT_EQ(sezioni, std::vector<std::string>(7, "L8x20"));
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    ts.Disegno.AltezzaTravettoLegno = 0;
    int linee = 0, note = 0;
    for (const auto& q : PannelloDiUnaStriscia("travetti_legno_senza", ts, 500, dxf)) {
        linee += q.layer == "SOLAI_Travetti_Legno";
        note += q.tipo == vantor::DxfTipo::Testo &&
                q.testo == std::string("STC1: ") + drawings::carpenterie::TestoTravettiLegnoNonDisegnati;
    }
    EXPECT_EQ(linee, 0);
    EXPECT_EQ(note, 1);
}

// How a floor is drawn is kept with its type; an entry written before
// (data version 1) reads it as not given, and the plan draws its rows
// whole as before; one of version 2 keeps what it had but the ribs'
// widening in the semi-solid bands and the props' spacing.
TEST(CarpenterieSolai, DisegnoDelTipoDiSolaioNelRecord)
{
    nubrel::TTipoSolaio t = TipoTravettiPignatte(25, 12);
    t.Disegno.AltezzaTravettoLegno = 20;
    t.Disegno.AllargamentoFasceSemipiene = 16;
    t.Disegno.PassoPuntelli = 120;
    auto img = vantor2::ImmagineDi(t);
    EXPECT_EQ(img.data()[448], nubrel::TTipoSolaio::VersioneDatiCorrente);
    EXPECT_TRUE(vantor2::DaImmagine<nubrel::TTipoSolaio>(img) == t);
    float f = 0;
    std::memcpy(&f, img.data() + 584, 4);
    EXPECT_FLOAT_EQ(f, 25);
    std::memcpy(&f, img.data() + 588, 4);
    EXPECT_FLOAT_EQ(f, 12);
    std::memcpy(&f, img.data() + 592, 4);
    EXPECT_FLOAT_EQ(f, 20);
    std::memcpy(&f, img.data() + 596, 4);
    EXPECT_FLOAT_EQ(f, 16);
    std::memcpy(&f, img.data() + 600, 4);
    EXPECT_FLOAT_EQ(f, 120);
    img.data()[448] = 2;
    const auto v2 = vantor2::DaImmagine<nubrel::TTipoSolaio>(img);
    EXPECT_FLOAT_EQ(v2.Disegno.LunghezzaPignatta, 25);
    EXPECT_FLOAT_EQ(v2.Disegno.AltezzaTravettoLegno, 20);
    EXPECT_FLOAT_EQ(v2.Disegno.AllargamentoFasceSemipiene, 0);
    EXPECT_FLOAT_EQ(v2.Disegno.PassoPuntelli, 0);
    EXPECT_EQ(v2.VersioneDati, nubrel::TTipoSolaio::VersioneDatiCorrente);
    img.data()[448] = 1;
    const auto v = vantor2::DaImmagine<nubrel::TTipoSolaio>(img);
    EXPECT_TRUE(v.Disegno == nubrel::TDisegnoSolaioDati{});
    EXPECT_EQ(v.VersioneDati, nubrel::TTipoSolaio::VersioneDatiCorrente);
    EXPECT_FLOAT_EQ(v.Solaio.Interasse, 50);
    EXPECT_EQ(vantor2::VerificaLayout<nubrel::TTipoSolaio>(), "");
}

// Reference: riferimenti/carpenterie_pignatte.py. A balcony 300 along its
// beam and 150 out, its joists out from the beam (d = 90): blocks laid from
// the beam's solid band 20, on alternate rows from the semi-solid band 50,
// none in the last 5 short of half a block.
TEST(CarpenterieSolai, PignatteDelBalconeDallAppoggio)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TCarpenteria c(m);
    const vantor::TVetPointS balcone{{0, 0}, {300, 0}, {300, 150}, {0, 150}};
    c.DisegnaPignatte(balcone, {0, 0}, {300, 0}, 90, 20, 0, 25, 40, 10, 10, 50, 0, 0);
    std::map<long, std::vector<std::array<double, 2>>> file;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        ASSERT_EQ(q.layer, "Pignatte");
        ASSERT_EQ(q.punti.size(), 4u);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& w : q.punti)
            x0 = std::min<double>(x0, w.X), x1 = std::max<double>(x1, w.X), y0 = std::min<double>(y0, w.Y),
            y1 = std::max<double>(y1, w.Y);
        EXPECT_NEAR(x1 - x0, 40, 1e-3);
        file[std::lround(x0)].push_back({y0, y1});
    }
    ASSERT_EQ(file.size(), 6u);
    std::size_t i = 0, n = 0;
    for (auto& [x, v] : file) {
        std::sort(v.begin(), v.end());
        EXPECT_EQ(x, 5 + 50 * static_cast<long>(i));
        const bool alterna = i++ % 2 == 0; // the first row beside the line is an alternate one
        ASSERT_EQ(v.size(), alterna ? 4u : 5u) << x;
        EXPECT_NEAR(v.front()[0], alterna ? 50 : 20, 1e-3) << x;
        EXPECT_NEAR(v.back()[1], alterna ? 150 : 145, 1e-3) << x;
        n += v.size();
    }
    EXPECT_EQ(n, 27u);
}
} // namespace carpenterie_solai
