// The floor drawings: the three-module section of a floor type (sizes,
// outlines, blocks and cells, the strengthening's elements), the strip's
// thickness values, the strip of examples/esempio.mvq from the model with
// its bars from the check entries, the floor writer's scale and blocks on
// both back-ends, the detail box with its strengthening table through the
// DXF check, and the floor phase. Expected values from riferimenti/solai.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include "EsempioDisegni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/pendrel/FoglioSolaioProva.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseSolai.h"
#include "drawings/solai/UDettaglioSolaio.h"
#include "drawings/solai/UDxfStc.h"
#include "drawings/solai/UPrimitiveSolai.h"
#include "drawings/solai/USezioneSolaio.h"
#include "drawings/solai/UStrisciaSolaio.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "support/ControlloDxf.h"

using namespace drawings;
using namespace drawings::solai;
namespace fs = std::filesystem;

namespace solai_test {

const float kPi30 = static_cast<float>(std::numbers::pi / 6);

// The example's floor type: joists and blocks 20+4, spacing 50, joist 10.
nubrel::TTipoSolaio Latero(uint8_t tipo = 1)
{
    nubrel::TTipoSolaio t;
    t.Numero = 1;
    t.Usato = 1;
    t.Solaio.Nome = "Laterocemento 20+4";
    t.Solaio.Tipo = tipo;
    t.Solaio.Spessore = 24;
    t.Solaio.SpessoreSoletta = 4;
    t.Solaio.Interasse = 50;
    t.Solaio.LarghezzaTravetto = 10;
    return t;
}
std::multiset<std::string> Testi(const std::vector<vantor::DxfEntita>& v, const std::string& layer = {})
{
    std::multiset<std::string> t;
    for (const auto& e : v)
        if (!e.testo.empty() && (layer.empty() || e.layer == layer)) t.insert(e.testo);
    return t;
}

nubrel::TRinforzoSolaioDati Frp()
{
    nubrel::TRinforzoSolaioDati r;
    r.Tipo = ConsolidamentoFrp;
    r.Larghezza = 100;
    r.NumStrati = 1;
    r.Spessore = 1.2f;
    return r;
}
nubrel::TRinforzoSolaioDati Soletta()
{
    nubrel::TRinforzoSolaioDati r;
    r.Tipo = ConsolidamentoSoletta;
    r.SpessoreGetto = 50;
    r.HConnettore = 80;
    r.FiConnettore = 12;
    r.PassoConnettori = 25;
    return r;
}

TEST(SezioneSolaio, ModuloLatero)
{
    const auto z = CalcolaSezioneTipoSolaio(Latero(), {}, 2);
    const auto& m = z.Misure;
    EXPECT_FLOAT_EQ(m.A, 40);
    EXPECT_FLOAT_EQ(m.B, 10);
    EXPECT_FLOAT_EQ(m.Hb, 20);
    EXPECT_FLOAT_EQ(m.Ht, 24);
    EXPECT_FLOAT_EQ(z.Mg, 120);
    ASSERT_EQ(z.Modulo.size(), 4u);
    EXPECT_TRUE(z.Getto.empty());
    EXPECT_FLOAT_EQ(z.Modulo[0].X, -150);
    EXPECT_FLOAT_EQ(z.Modulo[2].X, 150);
    EXPECT_FLOAT_EQ(z.Modulo[2].X - z.Modulo[0].X, 300);
    EXPECT_FLOAT_EQ(z.Modulo[0].Y, -23);
    EXPECT_FLOAT_EQ(z.Modulo[2].Y, 25);
    // The block outline and its 12 cells.
    const auto el = CalcolaElementiSezioneSolaio(Latero(), {}, "SEZ", 0, 0, 2, "CONS");
    ASSERT_EQ(el.size(), 13u);
    EXPECT_TRUE(el[0].Esterno && el[0].Visibile);
    const float bx[] = {0, 0, 10, 10, 11, 89, 90, 90, 100, 100}, by[] = {0, 2, 2, 39, 40, 40, 39, 2, 2, 0};
    ASSERT_EQ(el[0].Vert.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(el[0].Vert[i].X, bx[i]) << i;
        EXPECT_FLOAT_EQ(el[0].Vert[i].Y, by[i]) << i;
    }
    EXPECT_FLOAT_EQ(el[1].Vert[0].X, 12);
    EXPECT_FLOAT_EQ(el[1].Vert[1].X - el[1].Vert[0].X, 17.5);
    EXPECT_NEAR(el[1].Vert[2].Y - el[1].Vert[1].Y, 10.66667, 1e-4);
    EXPECT_FLOAT_EQ(el[12].Vert[0].X, 70.5);
    EXPECT_NEAR(el[12].Vert[0].Y, 27.33333, 1e-4);
    for (const auto& e : el) EXPECT_EQ(e.Liv, "SEZ");
}

// The other kinds: cast ribs 49 + 11 with two round voids, lattice girders
// (their base's width for the joist, doubled with two girders), a slab
// without ribs (thickness only), the thickness values of the strip.
TEST(SezioneSolaio, AltriTipi)
{
    auto el = CalcolaElementiSezioneSolaio(Latero(0), {}, "SEZ", 0, 0, 2, "CONS");
    ASSERT_EQ(el.size(), 3u);
    EXPECT_FLOAT_EQ(CalcolaSezioneTipoSolaio(Latero(0), {}, 1).Misure.A, 49);
    float cx = 0, r = 0;
    for (const auto& p : el[1].Vert) cx += p.X / 10;
    for (const auto& p : el[1].Vert) r = std::max(r, std::abs(p.X - cx));
    EXPECT_NEAR(cx, 39.44444, 1e-3);
    EXPECT_NEAR(r, 12.66667, 1e-3);

    auto t4 = Latero(4);
    t4.Solaio.Interasse = 60;
    t4.Tralicci.Btral = 12;
    t4.Tralicci.Hfondello = 4;
    EXPECT_FLOAT_EQ(MisureSezioneSolaio(t4, {}).A, 48);
    t4.Tralicci.DueTralicci = 1;
    EXPECT_FLOAT_EQ(MisureSezioneSolaio(t4, {}).B, 24);

    auto t9 = Latero(9);
    t9.Solaio.Spessore = 20;
    const auto z9 = CalcolaSezioneTipoSolaio(t9, {}, 2);
    EXPECT_TRUE(z9.Modulo.empty());
    EXPECT_FLOAT_EQ(z9.Misure.Ht, 20);
    EXPECT_TRUE(CalcolaElementiSezioneSolaio(t9, {}, "SEZ", 0, 0, 2, "CONS").empty());

    const auto d = DimensioniTravettoSolaio(Latero(), 2);
    EXPECT_FLOAT_EQ(d.Hp, 20);
    EXPECT_FLOAT_EQ(d.Hala, 1);
    EXPECT_FLOAT_EQ(d.Hs, 24);
    EXPECT_FLOAT_EQ(d.Cop, 2);
    const auto d9 = DimensioniTravettoSolaio(t9, 2);
    EXPECT_FLOAT_EQ(d9.Hs, 20);
    EXPECT_FLOAT_EQ(d9.Hp, 0);

    auto male = Latero();
    male.Solaio.Interasse = 10;
    EXPECT_THROW(CalcolaSezioneTipoSolaio(male, {}, 1), vantor::EMovra);
}

// FRP strips in the gaps of the block's band under the joists (1 unit thick
// at the least); a connected topping over the whole width.
TEST(SezioneSolaio, Consolidamenti)
{
    const auto el = CalcolaElementiSezioneSolaio(Latero(), Frp(), "SEZ", 0, 0, 2, "CONS");
    ASSERT_EQ(el.size(), 17u);
    EXPECT_FLOAT_EQ(el[0].Vert[0].X, 10);
    const auto& striscia = el[14];
    EXPECT_EQ(striscia.Liv, "CONS");
    EXPECT_TRUE(striscia.Visibile && !striscia.Esterno);
    EXPECT_FLOAT_EQ(striscia.Vert[1].X - striscia.Vert[0].X, 10); // half of ws = 20
    EXPECT_FLOAT_EQ(striscia.Vert[1].Y - striscia.Vert[2].Y, 1);
    EXPECT_TRUE(el[13].Esterno && !el[13].Visibile);

    const auto z = CalcolaSezioneTipoSolaio(Latero(), Soletta(), 2);
    ASSERT_EQ(z.Getto.size(), 4u);
    EXPECT_FLOAT_EQ(z.Getto[0].Y, 20);
    EXPECT_FLOAT_EQ(z.Getto[2].Y, 30);
    EXPECT_FLOAT_EQ(z.Getto[2].X, 150);
}

// The writer's scale reaches both back-ends alike; a block holds its
// entities, the drawing one insert of it, of the same extent on both.
TEST(PrimitiveSolai, ScalaEBlocco)
{
    auto prova = [](TPrimitiveSolai d, vantor::TDXFReaderD& base) {
        d.ImpostaScalaDisegnoSolai(2);
        d.LineaSolaioDxf({}, "L", 10, 20, 30, 40);
        ASSERT_EQ(base.Count(), 1);
        const auto& e = base.Entity(1);
        EXPECT_FLOAT_EQ(e.punti[0].X, 20);
        EXPECT_FLOAT_EQ(e.punti[0].Y, 40);
        EXPECT_FLOAT_EQ(e.punti[1].X, 60);
        EXPECT_FLOAT_EQ(e.punti[1].Y, 80);
        d.ImpostaScalaDisegnoSolai(1);
        d.QuotaSolaioDxf({}, 1, 0, 0, 123.6f, 0, 10, "Q", 0, {}, 5);
        EXPECT_EQ(base.Entity(2).testo, "124");
        const std::string nome = d.NomeBloccoLibero("STC3P1");
        EXPECT_EQ(nome, "STC3P1");
        d.CreaBlocco(nome, "TRAVETTI");
        EXPECT_EQ(d.NomeBloccoLibero("STC3P1"), "STC3P1_1");
        std::vector<vantor::TPointS> p{{0, 0}, {100, 0}, {100, 50}};
        d.PoliSolaioDxf(nome, p, true, "L", 1); // outline and hatch
        d.TestoSolaioDxf(nome, "x", 1, 0, 0, "CC", 10, 0, "T");
        EXPECT_FLOAT_EQ(p[1].X, 100); // the caller's points stay as they were
        d.InserisciBlocco(nome, 0, 0, "TRAVETTI");
        EXPECT_EQ(base.Count(), 3);
        EXPECT_EQ(base.GetItemS(nome)->entita.size(), 3u);
    };
    vantor::TDXFReaderD gr;
    prova(TPrimitiveSolai(gr), gr);
    kestra::TDXFReaderD_vd vd;
    prova(TPrimitiveSolai(vd), vd.Base());
    double a[4], b[4];
    ASSERT_TRUE(gr.FindLimits(a[0], a[1], a[2], a[3]));
    ASSERT_TRUE(vd.Base().FindLimits(b[0], b[1], b[2], b[3]));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-6);
    // A writer without a back-end draws nothing and does not fail.
    TPrimitiveSolai nessuno(nullptr, nullptr);
    nessuno.LineaSolaioDxf({}, "L", 0, 0, 1, 1);
}

// The strip of esempio.mvq on floor 1: over the beams T1, T3, T5 at their
// axes (30 wide, 50 deep, level 320), two spans of 450, the bars of its
// check entries; then with a leading cantilever and a raised last support.
TEST(StrisciaSolaio, Esempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(e.Base.string() + ".SolaiTC");
    ASSERT_FALSE(rec.empty());
    auto s = GeneraTelaio(e.Modello, rec[0]);
    ASSERT_EQ(s.Appoggi.size(), 3u);
    ASSERT_EQ(s.GeometriaCampate.size(), 2u);
    const char* nomi[] = {"T1", "T3", "T5"};
    const float x[] = {15, 465, 915};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Appoggi[i].Nome, nomi[i]);
        EXPECT_FLOAT_EQ(s.Appoggi[i].Larghezza, 30);
        EXPECT_FLOAT_EQ(s.Appoggi[i].Altezza, 50);
        EXPECT_FLOAT_EQ(s.Appoggi[i].Quota, 320);
        EXPECT_FLOAT_EQ(s.PuntiAppoggio[i].X, x[i]);
        EXPECT_FLOAT_EQ(s.PuntiAppoggio[i].Y, 320);
    }
    // The beams named are the ones of the model carrying the strip's load lines.
    for (int i = 1; i <= 3; ++i) {
        const auto c = e.Modello.Carichi.getCarico(rec[0].appoggi[i].NumElemento, 1);
        const auto t = e.Modello.Travi.getTrave(s.Appoggi[static_cast<std::size_t>(i - 1)].NumeroElemento, 1);
        EXPECT_EQ(std::set<int>({c.Filo1, c.Filo2}), std::set<int>({t.Filo1, t.Filo2}));
    }
    for (const auto& c : s.GeometriaCampate) {
        EXPECT_FLOAT_EQ(c.Lunghezza, 450);
        EXPECT_FLOAT_EQ(c.Angolo, 0);
    }
    EXPECT_FLOAT_EQ(s.QuotaMinima, 320);
    // The bars: each span's groups are its check entry's.
    const auto voci = VociVerificaStriscia(rec[0]);
    ASSERT_EQ(voci.size(), 3u);
    AssegnaFerriTravettiSolaio(s, 1, voci);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& v = voci[i + 1];
        const auto& f = s.Campate[i];
        EXPECT_EQ(f[DirInf].Ferri[0].Numero, v.num_FerriLongInf);
        EXPECT_EQ(f[DirInf].Ferri[0].Diametro, v.f1);
        EXPECT_EQ(f[DirSup].Ferri[0].Numero, v.num_FerriLongSup);
        EXPECT_EQ(f[MonSupSX].Ferri[0].Numero, v.num_MonconeSx);
        EXPECT_EQ(f[MonSupSX].Luce, v.lung_MonconeSx);
        EXPECT_EQ(f[MonSupDX].Luce, v.lung_MonconeDx);
        EXPECT_EQ(f[Sagomati].Ferri[0].Numero, v.num_Sag);
        EXPECT_EQ(f[Sagomati].LuceSX, v.lung_SagSx);
        EXPECT_EQ(f[Sagomati].LuceDX, v.lung_SagDx);
        for (const auto& g : f) EXPECT_EQ(g.Ferri[1].Numero, 0);
    }
    EXPECT_GT(s.Campate[0][DirInf].Ferri[0].Numero, 0);

    auto r = rec[0];
    r.sbalzi[1].Esiste = 1;
    r.sbalzi[1].Luce = 150;
    r.appoggi[3].Z += 30;
    const auto t = GeneraTelaio(e.Modello, r);
    ASSERT_EQ(t.Appoggi.size(), 4u);
    EXPECT_FLOAT_EQ(t.Appoggi[0].Larghezza, 0);
    EXPECT_TRUE(t.Appoggi[0].Nome.empty());
    const float xs[] = {0, 150, 600, 1050};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(t.PuntiAppoggio[i].X, xs[i], 1e-3) << i;
    EXPECT_NEAR(t.GeometriaCampate[2].Lunghezza, 450.9989, 1e-3);
    EXPECT_NEAR(t.GeometriaCampate[2].Angolo, 0.0665682, 1e-6);
    EXPECT_FLOAT_EQ(t.PuntiAppoggio[3].Y, 350);
    EXPECT_FLOAT_EQ(t.QuotaMinima, 320);
}

TEST(StrisciaSolaio, FerriFuoriCampo)
{
    checkdata::TVerificaCampataSolaio v;
    v.lung_MonconeSx = 40000;
    EXPECT_THROW(FerriCampataSolaio(v), vantor::ERangeError);
}

// The detail box of the example's type, and of the same type with FRP and
// with a connected topping, on both back-ends through the DXF check.
class DettaglioDxf : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(DettaglioDxf, ControlloDxf)
{
    const std::string caso = GetParam().first, be = GetParam().second;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("solai_" + caso + "_" + be);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / ("dettaglio_" + caso + ".dxf");
    const auto r = caso == "frp" ? Frp() : caso == "soletta" ? Soletta() : nubrel::TRinforzoSolaioDati{};
    TInputDettaglioSolaio in;
    in.NumeroTipo = 1;
    in.ConMateriali = true;
    in.Cls = "C25/30";
    in.Acciaio = "B450C";
    TEsitoDettaglioSolaio esito;
    vantor::TDXFReaderD gr;
    kestra::TDXFReaderD_vd vd;
    vantor::TDXFReaderD& base = be == "gr" ? gr : vd.Base();
    TPrimitiveSolai d(be == "gr" ? &gr : nullptr, &vd);
    esito = DisegnaDettaglioConsolidamentoSolaio(d, {}, Latero(), r, in);
    EXPECT_FLOAT_EQ(esito.Larghezza, 420);
    EXPECT_FLOAT_EQ(esito.Altezza, caso == "soletta" ? 220 : 210);
    EXPECT_FLOAT_EQ(esito.AltezzaTabella, caso == "base" ? 0 : 80);
    std::set<std::string> layer, testi;
    for (int i = 1; i <= base.Count(); ++i) {
        layer.insert(base.Entity(i).layer);
        testi.insert(base.Entity(i).testo);
    }
    EXPECT_TRUE(testi.count("Tipo 1") && testi.count("Laterocemento 20+4") && testi.count("Cls =C25/30"));
    EXPECT_TRUE(testi.count("20") && testi.count("24") && testi.count("40") && testi.count("50"));
    EXPECT_EQ(layer.count("SOLAI_CONSOLIDAMENTO"), caso == "base" ? 0u : 1u);
    if (caso == "frp") {
        EXPECT_TRUE(testi.count("Tipo rinforzo: Rinforzo intradosso con frp"));
        EXPECT_TRUE(testi.count("Larghezza: 100.00 mm") && testi.count("Spessore: 1.20 mm"));
    }
    if (caso == "soletta") {
        EXPECT_TRUE(testi.count("Altezza: 80 mm") && testi.count("5"));
    }
    if (be == "gr") {
        ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
    } else {
        ASSERT_TRUE(vd.WriteDXF(dxf.string(), 2)) << vd.UltimoErrore();
    }
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

INSTANTIATE_TEST_SUITE_P(Solai, DettaglioDxf,
                         ::testing::Values(std::pair{"base", "gr"}, std::pair{"frp", "gr"},
                                           std::pair{"soletta", "vd"}));

// A lattice-girder floor: the mid-span detail of its girders right of the
// box, with the chords, diagonals and base bars labelled.
TEST(DettaglioSolaio, Traliccio)
{
    auto t = Latero(4);
    t.Solaio.Interasse = 60;
    auto& g = t.Tralicci;
    g.Btral = 12, g.Htral = 16, g.Hfondello = 4, g.FiSup = 8, g.FiInf = 6, g.FiDiag = 5, g.NumAgg = 2, g.FiAgg = 12;
    vantor::TDXFReaderD gr;
    TPrimitiveSolai d{gr};
    const auto e = DisegnaDettaglioConsolidamentoSolaio(d, {}, t, {}, TInputDettaglioSolaio{});
    EXPECT_FLOAT_EQ(e.Larghezza, 480);
    EXPECT_FLOAT_EQ(e.LarghezzaDettaglio, 144);
    const auto testi = Testi(gr.Disegno().entita);
    for (const char* l : {"Part. Tral.(Sez Mezzeria)", "1Ø8", "2Ø6", "tral.Ø5", "2Ø12"}) EXPECT_EQ(testi.count(l), 1u) << l;
    std::vector<double> barre;
    for (const auto& x : gr.Disegno().entita)
        if (x.tipo == vantor::DxfTipo::Cerchio && std::abs(x.raggio - 1.2) < 1e-4) barre.push_back(x.punti[0].X);
    std::sort(barre.begin(), barre.end());
    ASSERT_EQ(barre.size(), 2u);
    EXPECT_NEAR(barre[0], 669.1333, 1e-3);
    EXPECT_NEAR(barre[1], 674.8667, 1e-3);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_traliccio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "traliccio.dxf";
    ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// Prestressed joists: their profile cut out of the concrete at every joist.
TEST(DettaglioSolaio, TravettiPrecompressi)
{
    auto t = Latero(12);
    t.Travetti.BTrav = 12;
    t.Travetti.HTrav = 12;
    t.Solaio.Interasse = 60;
    auto contorno = [](vantor::TDXFReaderD& gr) {
        std::size_t punti = 0;
        for (const auto& e : gr.Disegno().entita)
            if (e.tipo == vantor::DxfTipo::Polilinea && e.layer == "SEZIONI" && e.chiusa)
                punti = std::max(punti, e.punti.size());
        return punti;
    };
    // The concrete's outline with the profiles cut holds more corners than
    // the same floor's without them (joist height not given).
    auto senza = t;
    senza.Travetti.HTrav = 0;
    vantor::TDXFReaderD g0;
    TPrimitiveSolai d0{g0};
    DisegnaDettaglioConsolidamentoSolaio(d0, {}, senza, {}, TInputDettaglioSolaio{});
    vantor::TDXFReaderD gr;
    TPrimitiveSolai d{gr};
    DisegnaDettaglioConsolidamentoSolaio(d, {}, t, {}, TInputDettaglioSolaio{});
    EXPECT_GT(contorno(gr), contorno(g0) + 10);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_precompressi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "precompressi.dxf";
    ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// The floor phase draws the detail box of every floor type in use.
TEST(FaseSolai, Esempio)
{
    RegistraFaseSolai();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_Solai));
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    vantor::TDXFReaderD gr;
    EXPECT_EQ(DisegnaDettagliSolai(TControlloDxf(gr), e.Modello, 0), 1);
    EXPECT_GT(gr.Count(), 20);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_fase";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "solai.dxf";
    ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// The detail box holds its section at twice the drawing's lengths: its
// header states the scale it prints at from the drawing's (it said 1:20
// where a strip at 1:50 put it at 1:25); the section's 24 cm depth is 48
// drawing units at any scale (riferimenti/solai_scala_dettaglio.py).
TEST(FaseSolai, ScalaDelDettaglio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    for (const auto& [foglio, atteso] : {std::pair<int, const char*>{50, "(Scala 1:25)"}, {100, "(Scala 1:50)"},
                                         {20, "(Scala 1:10)"}, {1, "(Scala 2:1)"}}) {
        vantor::TDXFReaderD gr;
        ASSERT_EQ(DisegnaDettagliSolai(TControlloDxf(gr), e.Modello, 0, 0, foglio), 1);
        std::vector<std::string> scale;
        double altezza = 0;
        for (const auto& x : gr.Disegno().entita) {
            if (x.tipo == vantor::DxfTipo::Testo && x.testo.rfind("(Scala", 0) == 0)
                scale.push_back(x.testo);
            if (x.tipo == vantor::DxfTipo::Quota && x.testo == "24")
                altezza = x.misura;
        }
        EXPECT_EQ(scale, std::vector<std::string>{atteso}) << foglio;
        EXPECT_NEAR(altezza, 48, 1e-3) << foglio;
    }
}

// The scheme of the example's first strip: the two sections, the spans and
// supports, the transverse reinforcement and the bars of its check in place
// and in rows with their lengths; as one block on both back-ends.
struct TSchemaEsempio {
    TStrisciaSolaio s;
    std::vector<checkdata::TVerificaCampataSolaio> voci;
    nubrel::TTipoSolaio tipo;
};
TSchemaEsempio SchemaEsempio()
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(e.Base.string() + ".SolaiTC");
    TSchemaEsempio x;
    x.s = GeneraTelaio(e.Modello, rec[0]);
    x.voci = VociVerificaStriscia(rec[0]);
    x.tipo = e.Modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0];
    AssegnaFerriTravettiSolaio(x.s, x.tipo.Solaio.Tipo, x.voci);
    return x;
}
TInputSchemaSolaio InputSchema(const nubrel::TTipoSolaio& t)
{
    TInputSchemaSolaio in;
    in.Piano = 1;
    in.NumSchema = 1;
    in.Dimensioni = DimensioniTravettoSolaio(t, 2);
    in.NumMaterSolaio = 1;
    return in;
}

TEST(SchemaSolaio, Esempio)
{
    const auto x = SchemaEsempio();
    vantor::TDXFReaderD gr;
    TPrimitiveSolai d{gr};
    const auto esito = DisegnaSolaiDxf(d, x.s, InputSchema(x.tipo), x.tipo, {}, x.voci);
    ASSERT_TRUE(esito.Disegnato);
    const auto& ent = gr.Disegno().entita;
    const auto testi = Testi(ent);
    EXPECT_EQ(testi.count("Schema STC1  H=20+4 cm"), 1u);
    EXPECT_EQ(testi.count("450"), 2u);
    for (const char* n : {"T1", "T3", "T5"}) EXPECT_EQ(testi.count(n), 1u) << n;
    EXPECT_EQ(testi.count("Q=320"), 3u);
    EXPECT_EQ(testi.count("Arm.Trasv.3Ø8/ml"), 2u);
    // Per span: bottom bar, the two top stubs, the bent bar, as the entries say.
    std::map<std::pair<int, int>, int> lung;
    for (const auto& f : esito.Ferri) lung[{f.Campata, f.Gruppo}] = f.Lunghezza;
    ASSERT_EQ(esito.Ferri.size(), 8u);
    EXPECT_EQ((lung[{0, DirInf}]), 478);
    EXPECT_EQ((lung[{1, DirInf}]), 478);
    EXPECT_EQ((lung[{0, MonSupSX}]), 125);
    EXPECT_EQ((lung[{0, MonSupDX}]), 127);
    EXPECT_EQ((lung[{1, MonSupSX}]), 127);
    EXPECT_EQ((lung[{1, MonSupDX}]), 125);
    EXPECT_EQ((lung[{0, Sagomati}]), 495);
    EXPECT_EQ((lung[{1, Sagomati}]), 495);
    const auto etichette = Testi(ent, "QUOTE_FERRI");
    EXPECT_EQ(etichette.count("1Ø12 L=478"), 2u);
    EXPECT_EQ(etichette.count("1Ø12 L=125"), 2u);
    EXPECT_EQ(etichette.count("1Ø12 L=495"), 2u);
    for (const char* seg : {"103", "230", "105"}) EXPECT_EQ(etichette.count(seg), 2u) << seg;
    EXPECT_EQ(etichette.count("28"), 4u);
    int imp = 0, esp = 0;
    for (const auto& e : ent) {
        imp += e.layer == "SOLAI_FERRI_IMP";
        esp += e.layer == "SOLAI_FERRI_ESP";
    }
    EXPECT_EQ(imp, 8);
    EXPECT_EQ(esp, 8);
    // Solid bands of 10 next to each support, narrower than their figure:
    // the dimension carries its "10" and the sheet writer lays it beside an
    // extension line, on the span's side (past the first band's inner end,
    // before the last band's), never across the band nor over the support.
    std::vector<std::pair<double, double>> lati;
    const auto posti = vantor::LatiFigureQuote(ent);
    int figure = 0;
    for (std::size_t i = 0; i < ent.size(); ++i) {
        const auto& e = ent[i];
        if (e.tipo != vantor::DxfTipo::Quota ||
            std::abs(std::hypot(e.punti[3].X - e.punti[2].X, e.punti[3].Y - e.punti[2].Y) - 10) >= 1e-3)
            continue;
        EXPECT_EQ(e.testo, "10");
        EXPECT_TRUE(vantor::FiguraQuotaFuori(e));
        const double a = std::min(e.punti[2].X, e.punti[3].X), b = std::max(e.punti[2].X, e.punti[3].X);
        lati.push_back({a, b});
        const auto geo = vantor::GeometriaQuota(e, false, false, posti[i]);
        // Every band's dimension line under the floor, 15 below the points.
        ASSERT_FALSE(geo.empty());
        EXPECT_NEAR(geo[0].punti[0].Y, e.punti[2].Y - 15, 1e-3) << a;
        for (const auto& g : geo)
            if (g.tipo == vantor::DxfTipo::Testo) {
                ++figure;
                const double x = g.punti[0].X;
                EXPECT_FALSE(x > a && x < b) << x; // never between the band's extension lines
                // On the span's side: the bands start at 80 and 530 (first
                // of their span) or end at 500 and 950 (last).
                const bool prima = std::abs(a - 80) < 1e-3 || std::abs(a - 530) < 1e-3;
                if (prima) EXPECT_GT(x, b) << a;
                else EXPECT_LT(x, a) << a;
                EXPECT_LT(std::abs(x - (prima ? b : a)), 20) << a;
            }
    }
    std::sort(lati.begin(), lati.end());
    const double inizi[] = {80, 80, 490, 490, 530, 530, 940, 940}; // both sections
    ASSERT_EQ(lati.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(lati[i].first, inizi[i], 1e-3) << i;
    EXPECT_EQ(figure, 8);
}

// The title by floor kind and options, the prestressed joists' note.
TEST(SchemaSolaio, Titoli)
{
    const auto x = SchemaEsempio();
    struct Caso {
        uint8_t tipo;
        bool sezioni, impalcato;
        const char* titolo;
    } casi[] = {{1, false, false, "Schema STC1  H=20+4 cm"},
                {0, false, false, "Schema STC1  H=20+4 cm (Laterocemento 20+4)"},
                {1, true, false, "Schema STC1  Tipo 1"},
                {12, false, true, "Schema STC1  H=20+4 cm Imp.1"}};
    for (const auto& c : casi) {
        auto t = x.tipo;
        t.Solaio.Tipo = c.tipo;
        auto in = InputSchema(t);
        in.Sezioni = c.sezioni;
        in.MostraImpalcato = c.impalcato;
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        DisegnaSolaiDxf(d, x.s, in, t, {}, x.voci);
        const auto testi = Testi(gr.Disegno().entita, "TITOLI");
        EXPECT_EQ(testi.count(c.titolo), 1u) << c.titolo;
        EXPECT_EQ(testi.count("Note: I TRAV. PRECOMP. DOVRANNO PENETRARE NELLE TRAVI DI BORDO PER ALMENO 5 cm."),
                  c.tipo == 12 ? 1u : 0u);
    }
}

// A strip whose check failed, or was not run, keeps its outline and says so,
// with no bar in place nor in rows.
TEST(SchemaSolaio, NonVerificata)
{
    auto x = SchemaEsempio();
    for (const uint8_t esito : {uint8_t(checkdata::EV_KO), uint8_t(checkdata::EV_None)}) {
        x.s.Esito = esito;
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        const auto r = DisegnaSolaiDxf(d, x.s, InputSchema(x.tipo), x.tipo, {}, x.voci);
        EXPECT_TRUE(r.Disegnato);
        EXPECT_TRUE(r.Ferri.empty());
        int contorni = 0;
        for (const auto& e : gr.Disegno().entita) {
            EXPECT_NE(e.layer, "SOLAI_FERRI_IMP");
            EXPECT_NE(e.layer, "SOLAI_FERRI_ESP");
            contorni += e.layer == "CONTORNI";
        }
        EXPECT_GT(contorni, 10);
        const auto t = Testi(gr.Disegno().entita, "TITOLI");
        EXPECT_EQ(t.count(esito == checkdata::EV_KO ? "Verifica non soddisfatta: armature non disegnate"
                                                    : "Verifica non eseguita: armature non disegnate"),
                  1u);
    }
}

// Props and connectors go with the bars: a lattice-girder strip drawn with
// the props of its casting stage, a strip strengthened by a connected
// topping with its connectors, only when the check was satisfied.
TEST(SchemaSolaio, PuntelliEConnettoriSoloSeVerificata)
{
    auto x = SchemaEsempio();
    for (std::size_t i = 1; i < x.voci.size(); ++i) x.voci[i].InterassePuntelli = 100;
    auto traliccio = x.tipo;
    traliccio.Solaio.Tipo = 4;
    for (const uint8_t esito : {uint8_t(checkdata::EV_OK), uint8_t(checkdata::EV_KO), uint8_t(checkdata::EV_None)}) {
        SCOPED_TRACE(static_cast<int>(esito));
        x.s.Esito = esito;
        const std::size_t attese = esito == checkdata::EV_OK ? 2u : 0u; // one label per span
        int puntelli = 0, connettori = 0;
        {
            vantor::TDXFReaderD gr;
            TPrimitiveSolai d{gr};
            DisegnaSolaiDxf(d, x.s, InputSchema(traliccio), traliccio, {}, x.voci);
            for (const auto& t : Testi(gr.Disegno().entita, "CONTORNI")) puntelli += t.rfind("App. 1/", 0) == 0;
        }
        {
            vantor::TDXFReaderD gr;
            TPrimitiveSolai d{gr};
            DisegnaSolaiDxf(d, x.s, InputSchema(x.tipo), x.tipo, Soletta(), x.voci);
            for (const auto& t : Testi(gr.Disegno().entita, "CONTORNI")) connettori += t.rfind("Con. 1/", 0) == 0;
        }
        EXPECT_EQ(puntelli, static_cast<int>(attese));
        EXPECT_EQ(connettori, static_cast<int>(attese));
    }
}

// A kind whose bars the floor checks do not design (the dry floors among
// them): the strip's outline with the note of why no bar is drawn, never
// an empty sheet. One sheet through the DXF check.
TEST(SchemaSolaio, TipiSenzaFerriProgettati)
{
    const auto x = SchemaEsempio();
    const struct {
        uint8_t tipo;
        const char* nota;
    } casi[] = {
        {2, "Solaio in lamiera grecata collaborante: armature non progettate dalle verifiche, non disegnate"},
        {5, "Solaio a secco in lamiera grecata non collaborante: nessuna armatura da disegnare"},
        {6, "Solaio a predalles: armature non progettate dalle verifiche, non disegnate"},
        {8, "Solaio a secco in profilati di acciaio: nessuna armatura da disegnare"},
        {10, "Solaio a secco in legno: nessuna armatura da disegnare"},
        {11, "Solaio in putrelle e tavelloni: armature non progettate dalle verifiche, non disegnate"},
        {13, "Solaio a secco in legno: nessuna armatura da disegnare"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        auto t = x.tipo;
        t.Solaio.Tipo = c.tipo;
        auto s = x.s;
        AssegnaFerriTravettiSolaio(s, c.tipo, x.voci);
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        const auto r = DisegnaSolaiDxf(d, s, InputSchema(t), t, {}, x.voci);
        EXPECT_TRUE(r.Disegnato);
        EXPECT_TRUE(r.Ferri.empty());
        int contorni = 0;
        for (const auto& e : gr.Disegno().entita) {
            EXPECT_NE(e.layer, "SOLAI_FERRI_IMP");
            EXPECT_NE(e.layer, "SOLAI_FERRI_ESP");
            contorni += e.layer == "CONTORNI";
        }
        EXPECT_GT(contorni, 10);
        EXPECT_EQ(Testi(gr.Disegno().entita, "TITOLI").count(c.nota), 1u);
        EXPECT_TRUE(Testi(gr.Disegno().entita, "QUOTE_FERRI").empty());
        if (c.tipo != 10) continue;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_legno";
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path dxf = dir / "legno.dxf";
        ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
        const auto k = controllo_dxf::Controlla(dxf);
        if (k.saltato) { GTEST_SKIP() << k.log; }
        EXPECT_TRUE(k.ok) << k.log;
    }
}

// Bars only, turned onto a plan: no sections, the bars apart turned by the
// strip's plan angle about its start, the supports' axes across the strip.
TEST(SchemaSolaio, SoloFerriInPianta)
{
    const auto x = SchemaEsempio();
    auto in = InputSchema(x.tipo);
    in.Schema = false;
    in.Cornice = false;
    in.X = 250, in.Y = 0, in.Angolo = 90;
    vantor::TDXFReaderD gr;
    TPrimitiveSolai d{gr};
    const auto r = DisegnaSolaiDxf(d, x.s, in, x.tipo, {}, x.voci);
    ASSERT_EQ(r.Ferri.size(), 8u);
    int assi = 0, esp = 0;
    for (const auto& e : gr.Disegno().entita) {
        EXPECT_TRUE(e.layer != "CONTORNI" && e.layer != "SOLAI_FERRI_IMP" && e.layer != "Quote") << e.layer;
        assi += e.layer == "ASSI";
        if (e.layer != "SOLAI_FERRI_ESP") continue;
        ++esp;
        // A straight bar runs along the strip, here along y.
        if (e.punti.size() == 2) {
            EXPECT_NEAR(e.punti[0].X, e.punti[1].X, 1e-3);
        }
    }
    EXPECT_EQ(assi, 3);
    EXPECT_EQ(esp, 8);
    for (const auto& f : r.Ferri)
        if (f.Gruppo == DirInf) {
            EXPECT_NEAR(std::abs(f.Riga[1].Y - f.Riga[0].Y), 478, 1e-3);
        }
}

class SchemaDxf : public ::testing::TestWithParam<const char*> {};

TEST_P(SchemaDxf, BloccoEControllo)
{
    const std::string be = GetParam();
    const auto x = SchemaEsempio();
    auto in = InputSchema(x.tipo);
    in.Blocco = be != "piano";
    vantor::TDXFReaderD gr;
    kestra::TDXFReaderD_vd vd;
    vantor::TDXFReaderD& base = be != "vd" ? gr : vd.Base();
    TPrimitiveSolai d(be != "vd" ? &gr : nullptr, &vd);
    // Layers of the scheme, as the formwork plans declare them.
    for (const char* l : {"TRAVETTI", "TITOLI", "TABELLA", "TESTI", "ASSI", "Quote", "QUOTE_FERRI", "SOLAI_FERRI_ESP",
                          "CONTORNI", "SOLAI_FERRI_IMP", "SOLAI_CONSOLIDAMENTO"})
        base.AddLayer(l, 7, "", 0);
    const auto r = DisegnaSolaiDxf(d, x.s, in, x.tipo, {}, x.voci);
    if (in.Blocco) {
        EXPECT_EQ(r.Blocco, "STC1P1");
        ASSERT_EQ(base.Count(), 1);
        EXPECT_EQ(base.Entity(1).tipo, vantor::DxfTipo::Inserto);
        EXPECT_EQ(base.Entity(1).appDatiEstesi, "MOVRA");
        ASSERT_EQ(base.Entity(1).datiEstesi.size(), 4u);
        EXPECT_EQ(base.Entity(1).datiEstesi[2].second, "NumeroSolaio");
        EXPECT_EQ(base.Entity(1).datiEstesi[3].second, "1");
        const auto* b = base.GetItemS("STC1P1");
        ASSERT_NE(b, nullptr);
        EXPECT_GT(b->entita.size(), 100u);
    }
    double e[4];
    ASSERT_TRUE(base.FindLimits(e[0], e[1], e[2], e[3]));
    // The frame: the scheme's width and height from its top-left corner (0, 0).
    EXPECT_NEAR(e[0], 0, 1e-3);
    EXPECT_NEAR(e[3], 0, 1e-3);
    EXPECT_NEAR(r.LarghezzaSchema, 1048, 1e-3);
    EXPECT_NEAR(r.AltezzaSchema, 652, 1e-3);
    EXPECT_NEAR(e[2] - e[0], r.LarghezzaSchema, 1e-3);
    EXPECT_NEAR(e[3] - e[1], r.AltezzaSchema, 1e-3);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("solai_schema_" + be);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "schema.dxf";
    if (be != "vd") {
        ASSERT_TRUE(gr.WriteDXF(dxf.string(), false, 4, 2000)) << gr.UltimoErrore();
    } else {
        ASSERT_TRUE(vd.WriteDXF(dxf.string(), 2)) << vd.UltimoErrore();
    }
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// Transverse ribs: none at a clear span of 499, one at 500, two at 1000
// (the flag set with the first); their width dimensioned where they stand.
TEST(SchemaSolaio, NervatureTrasversali)
{
    const double attesi[][2] = {{0, 0}, {260, 0}, {343.3333, 676.6667}};
    int caso = 0;
    for (const float Lc : {499.0f, 500.0f, 1000.0f}) {
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        TCampataSchemaSolaio c;
        c.A = {0, 0};
        c.B = {Lc + 30, 0};
        c.wA = c.wB = 30;
        c.Hs = 24, c.Hp = 20, c.Hala = 1, c.Cop = 2;
        bool nervature = false;
        DisegnaCampataSolaio(d, {}, {}, 1, c, Latero(), {}, nervature);
        std::vector<double> x;
        for (const auto& e : gr.Disegno().entita)
            if (e.tipo == vantor::DxfTipo::Quota) x.push_back(std::min(e.punti[2].X, e.punti[3].X));
        std::sort(x.begin(), x.end());
        const std::size_t n = caso == 0 ? 0 : caso == 1 ? 1 : 2;
        EXPECT_EQ(nervature, n > 0) << Lc;
        ASSERT_EQ(x.size(), n) << Lc;
        for (std::size_t j = 0; j < n; ++j) EXPECT_NEAR(x[j], attesi[caso][j], 1e-3);
        ++caso;
    }
}

// Support depths: a wall (with its break line), a beam, a support between
// a level span and one rising 30 degrees.
TEST(SchemaSolaio, Appoggi)
{
    vantor::TDXFReaderD gr;
    TPrimitiveSolai d{gr};
    const TPointS a{0, 0}, b{100, 0};
    EXPECT_FLOAT_EQ(DisegnaAppoggioSolaio(d, {}, {}, a, b, a, b, -2, b, 20, 30, 24, 1), 44);
    int spezzate = 0;
    for (const auto& e : gr.Disegno().entita) spezzate += e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 6;
    EXPECT_EQ(spezzate, 1);
    EXPECT_FLOAT_EQ(DisegnaAppoggioSolaio(d, {}, {}, a, b, a, b, 3, b, 50, 30, 24, 1), 50);
    const TPointS c{100 + 100 * std::cos(kPi30), 100 * std::sin(kPi30)};
    EXPECT_NEAR(DisegnaAppoggioSolaio(d, {}, {}, a, b, b, c, 3, b, 20, 30, 24, 1), 35.2128, 1e-4);
}

// A strengthened strip: both sections with the strips, the note, no bars,
// rows nor axis lines; with a connected topping its connectors.
TEST(SchemaSolaio, Consolidato)
{
    const auto x = SchemaEsempio();
    {
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        const auto r = DisegnaSolaiDxf(d, x.s, InputSchema(x.tipo), x.tipo, Frp(), x.voci);
        EXPECT_TRUE(r.Ferri.empty());
        EXPECT_NEAR(r.AltezzaSchema, 388, 1e-3);
        EXPECT_NEAR(r.LarghezzaSchema, 1035, 1e-3);
        int strisce = 0;
        for (const auto& e : gr.Disegno().entita) {
            EXPECT_TRUE(e.layer != "SOLAI_FERRI_IMP" && e.layer != "SOLAI_FERRI_ESP" && e.layer != "ASSI") << e.layer;
            strisce += e.layer == "SOLAI_CONSOLIDAMENTO" && e.tipo == vantor::DxfTipo::Polilinea;
        }
        EXPECT_EQ(strisce, 2);
        EXPECT_EQ(Testi(gr.Disegno().entita, "TITOLI").count("CONS.: Rinf. intr. FRP  n. str.=1 - L=100 mm - spess.=1.2 mm"),
                  1u);
    }
    // The connectors never farther apart than the spacing the check takes
    // (the nearest count laid them 23.33 apart at 23, 26.25 at 26), their
    // spacing printed as laid: 420 / ceil(420 / p) over the clear span.
    const struct {
        float passo;
        int connettori;
        const char* testo;
    } casi[] = {{25, 36, "Con. 1/24.71 cm"}, {26, 36, "Con. 1/24.71 cm"}, {23, 40, "Con. 1/22.11 cm"},
                {20, 44, "Con. 1/20 cm"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto soletta = Soletta();
        soletta.PassoConnettori = c.passo;
        vantor::TDXFReaderD gr;
        TPrimitiveSolai d{gr};
        DisegnaSolaiDxf(d, x.s, InputSchema(x.tipo), x.tipo, soletta, x.voci);
        std::vector<double> xs;
        for (const auto& e : gr.Disegno().entita)
            if (e.layer == "SOLAI_CONSOLIDAMENTO" && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 4 &&
                std::abs(std::abs(e.punti[1].X - e.punti[0].X) - 0.2) < 1e-3)
                xs.push_back((e.punti[0].X + e.punti[1].X) / 2);
        EXPECT_EQ(static_cast<int>(xs.size()), c.connettori);
        // Two spans of m + 1 each, evenly spaced over their clear span.
        std::sort(xs.begin(), xs.end());
        const std::size_t n = xs.size() / 2;
        for (std::size_t j = 1; j < xs.size(); ++j)
            if (j != n) {
                EXPECT_LE(xs[j] - xs[j - 1], c.passo + 1e-3) << j;
                EXPECT_NEAR(xs[j] - xs[j - 1], 420.0 / static_cast<double>(n - 1), 1e-3) << j;
            }
        EXPECT_EQ(Testi(gr.Disegno().entita, "CONTORNI").count(c.testo), 2u);
    }
}

// The strengthening table of a connected topping says the connectors'
// spacing the check takes, never a whole cm wider (12.5 read "13").
TEST(SchemaSolaio, TabellaConnettoriComeProgettati)
{
    const struct {
        float passo;
        const char* testo;
    } casi[] = {{25, "Passo: 25 cm"}, {12.5f, "Passo: 12.5 cm"}, {12.7f, "Passo: 12.7 cm"}, {20.25f, "Passo: 20.25 cm"}};
    for (const auto& c : casi) {
        auto r = Soletta();
        r.PassoConnettori = c.passo;
        const auto t = RigheConsolidamentoSolaio(r);
        ASSERT_EQ(t.Valori.size(), 3u);
        EXPECT_EQ(t.Valori[0], "Altezza: 80 mm");
        EXPECT_EQ(t.Valori[1], "Diametro: 12 mm");
        EXPECT_EQ(t.Valori[2], c.testo);
    }
}

// "piano": the scheme straight on the drawing, without its block.
INSTANTIATE_TEST_SUITE_P(Solai, SchemaDxf, ::testing::Values("gr", "vd", "piano"));

// The floor phase through the dispatcher on esempio.mvq: strip 1 drawn as
// its scheme (the bars of its check, as SchemaSolaio.Esempio) with the
// detail box of its floor type to its right; the same strip with a failed
// check keeps its outline and the note, without bars. Through the DXF check.
struct TFaseSolaiProva {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
};
TEsitoDisegno DisegnaFaseSolai(TFaseSolaiProva& p, const fs::path& base, std::string& msg)
{
    RegistraFaseSolai();
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    const auto r = disp.DisegnaElemento(Fase_Solai, 1, false, VisDisegni, base, p.dis);
    msg = disp.Messaggio();
    return r;
}

TEST(FaseSolai, StrisciaDalDispatcher)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_fase_striscia";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TFaseSolaiProva p;
    std::string msg;
    ASSERT_EQ(DisegnaFaseSolai(p, e.Base, msg), TEsitoDisegno::Disegnato) << msg;
    const auto& ent = p.dxf.Disegno().entita;
    EXPECT_EQ(Testi(ent, "TITOLI").count("Schema STC1  H=20+4 cm Imp.1"), 1u);
    const auto etichette = Testi(ent, "QUOTE_FERRI");
    EXPECT_EQ(etichette.count("1Ø12 L=478"), 2u);
    EXPECT_EQ(etichette.count("1Ø12 L=125"), 2u);
    EXPECT_EQ(etichette.count("1Ø12 L=495"), 2u);
    int imp = 0, esp = 0;
    double xTipo = -1;
    for (const auto& x : ent) {
        imp += x.layer == "SOLAI_FERRI_IMP";
        esp += x.layer == "SOLAI_FERRI_ESP";
        if (x.testo == "Tipo 1") xTipo = x.punti.at(0).X;
    }
    EXPECT_EQ(imp, 8);
    EXPECT_EQ(esp, 8);
    // The detail box 20 right of the scheme (1048 wide).
    EXPECT_NEAR(xTipo, 1073, 1e-3);
    const fs::path dxf = dir / "striscia.dxf";
    ASSERT_TRUE(p.dxf.WriteDXF(dxf.string(), false, 4, 2000)) << p.dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

TEST(FaseSolai, StrisciaNonVerificata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_fase_ko";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / e.Base.filename();
    auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(e.Base.string() + ".SolaiTC");
    rec[0].EsitoVerifica = checkdata::EV_KO;
    checkdata::ScriviFileRecord(base.string() + ".SolaiTC", rec);
    fs::copy_file(e.Base.string() + ".StcRis", base.string() + ".StcRis");
    TFaseSolaiProva p;
    std::string msg;
    const auto r = DisegnaFaseSolai(p, base, msg);
    checkdata::ImpostaNomeFileTmp(e.Base);
    ASSERT_EQ(r, TEsitoDisegno::Disegnato) << msg;
    const auto& ent = p.dxf.Disegno().entita;
    EXPECT_EQ(Testi(ent, "TITOLI").count("Verifica non soddisfatta: armature non disegnate"), 1u);
    EXPECT_TRUE(Testi(ent, "QUOTE_FERRI").empty()); // not even the transverse bars' note
    int contorni = 0;
    for (const auto& x : ent) {
        EXPECT_NE(x.layer, "SOLAI_FERRI_IMP");
        EXPECT_NE(x.layer, "SOLAI_FERRI_ESP");
        contorni += x.layer == "CONTORNI";
    }
    EXPECT_GT(contorni, 10);
    // The detail box right of the outline alone (1035 wide).
    double xTipo = -1;
    for (const auto& x : ent)
        if (x.testo == "Tipo 1") xTipo = x.punti.at(0).X;
    EXPECT_NEAR(xTipo, 1060, 1e-3);
    const fs::path dxf = dir / "striscia_ko.dxf";
    ASSERT_TRUE(p.dxf.WriteDXF(dxf.string(), false, 4, 2000)) << p.dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// A strip of the floor module (precast panels, kind 6) whose stored entry
// is the module's floor of the floor sheet's test, appended to the results
// before the other strip's entries: the phase draws the module's
// own sheet of it (a tenth of its millimetres, framed, with the bars of the
// stored check output at their lengths), never reads that floor as the slab
// calculator's check entries; the floors' bar bill leaves the strip out (as
// it leaves out the module's balconies), the other strip's bars as they
// were. Bar lengths: tests/modules/pendrel/riferimenti/foglio_solaio.py.
TEST(FaseSolai, StrisciaDelModulo)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "solai_fase_modulo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / e.Base.filename();
    auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(e.Base.string() + ".SolaiTC");
    ASSERT_GE(rec.size(), 2u);
    fs::copy_file(e.Base.string() + ".StcRis", base.string() + ".StcRis");
    struct TRipristina {
        fs::path base;
        ~TRipristina() { checkdata::ImpostaNomeFileTmp(base); }
    } ripristina{e.Base};
    // The bill of the example's strips with the first one failed: the
    // second strip's bars alone.
    checkdata::ImpostaNomeFileTmp(base);
    auto ko = rec;
    ko[0].EsitoVerifica = checkdata::EV_KO;
    checkdata::ScriviFileRecord(base.string() + ".SolaiTC", ko);
    const auto soloSeconda = FerriSolaiDistinta(e.Modello);
    ASSERT_FALSE(soloSeconda.empty());

    const auto m = foglio_solaio_prova::ModelloFoglio();
    checkdata::TSolaioMemorizzato dati;
    dati.Output = foglio_solaio_prova::UscitaFoglio(m);
    rec[0].TipoSolaio = 6;
    rec[0].EsitoVerifica = checkdata::EV_OK;
    rec[0].Set_Risultati_Pendrel(m, dati);
    // The second strip's entries after it, in record order as a run
    // appends them.
    {
        auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
        rec[1].get_Risultati_Stc(*blocco);
        rec[1].Set_Risultati_Stc(*blocco);
    }
    checkdata::ScriviFileRecord(base.string() + ".SolaiTC", rec);

    const auto bolla = FerriSolaiDistinta(e.Modello);
    ASSERT_EQ(bolla.size(), soloSeconda.size());
    for (std::size_t k = 0; k < bolla.size(); ++k) {
        EXPECT_EQ(bolla[k].Ferro.Num, soloSeconda[k].Ferro.Num) << k;
        EXPECT_EQ(bolla[k].Ferro.fi, soloSeconda[k].Ferro.fi) << k;
        EXPECT_EQ(bolla[k].Ferro.Nv, soloSeconda[k].Ferro.Nv) << k;
    }

    TFaseSolaiProva p;
    std::string msg;
    ASSERT_EQ(DisegnaFaseSolai(p, base, msg), TEsitoDisegno::Disegnato) << msg;
    const auto& d = p.dxf.Disegno();
    const vantor::DxfEntita* ins = nullptr;
    for (const auto& x : d.entita)
        if (x.tipo == vantor::DxfTipo::Inserto && x.blocco.rfind("Sol_Pdl_", 0) == 0)
            ins = &x;
    ASSERT_NE(ins, nullptr);
    EXPECT_NEAR(ins->scalaX, 0.1, 1e-6);
    const vantor::DxfBlocco* b = nullptr;
    for (const auto& x : d.blocchi)
        if (x.nome == ins->blocco)
            b = &x;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Testi(b->entita).count("Schema STC" + std::to_string(rec[0].NumSchema)), 1u);
    const double lunghezze[] = {3027.64, 2227.64, 2327.64, 2327.64, 9107.64};
    std::vector<double> barre;
    for (const auto& x : b->entita)
        if (x.layer == "Arm_Long" && x.tipo == vantor::DxfTipo::Polilinea) {
            double l = 0;
            for (std::size_t i = 1; i < x.punti.size(); ++i)
                l += std::hypot(x.punti[i].X - x.punti[i - 1].X, x.punti[i].Y - x.punti[i - 1].Y);
            barre.push_back(l);
        }
    ASSERT_EQ(barre.size(), 10u);
    for (std::size_t i = 0; i < barre.size(); ++i)
        EXPECT_NEAR(barre[i], lunghezze[i % 5], 0.05) << i;
    // No scheme of the slab calculator's bars beside it, nor the detail box
    // of the building's floor type 1 (latero-cement blocks, not the floor
    // the module drew: before, its section and "Tipo 1" stood beside the
    // panels' sheet); the sheet's floor title is the module's own.
    for (const auto& x : d.entita) {
        EXPECT_NE(x.layer, "SOLAI_FERRI_IMP");
        EXPECT_NE(x.layer, "SOLAI_FERRI_ESP");
        EXPECT_NE(x.testo, "Tipo 1");
    }
    EXPECT_TRUE(p.ctx.IngrandimentiDettagli.empty());
    const fs::path dxf = dir / "striscia_modulo.dxf";
    ASSERT_TRUE(p.dxf.WriteDXF(dxf.string(), false, 4, 2000)) << p.dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);

    // The same strip a timber-concrete floor of the module (type 11, the
    // building's kind 6) and a dry floor of joists and planking (type 8,
    // kind 5: before, the phase stopped on it, "la campata 1 non ha
    // risultati di verifica"): the module's own sheet with the floor's
    // title, the first with its 104 studs (two joists by two spans of 26:
    // riferimenti/carpenterie_schemi.py, 8).
    const struct {
        uint8_t tipo;
        int modulo, pioli;
        const char* titolo;
    } casi[] = {{6, 11, 104, "SOLAIO IN LEGNO E CALCESTRUZZO COLLABORANTE"},
                {5, 8, 0, "SOLAIO IN TRAVI IN LEGNO E TAVOLATO"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.modulo);
        auto r = rec;
        r[0].TipoSolaio = caso.tipo;
        r[0].Set_Risultati_Pendrel(foglio_solaio_prova::ModelloLegno(caso.modulo), checkdata::TSolaioMemorizzato{});
        checkdata::ScriviFileRecord(base.string() + ".SolaiTC", r);
        TFaseSolaiProva q;
        ASSERT_EQ(DisegnaFaseSolai(q, base, msg), TEsitoDisegno::Disegnato) << msg;
        const vantor::DxfEntita* i = nullptr;
        for (const auto& x : q.dxf.Disegno().entita)
            if (x.tipo == vantor::DxfTipo::Inserto && x.blocco.rfind("Sol_Pdl_", 0) == 0)
                i = &x;
        ASSERT_NE(i, nullptr);
        const vantor::DxfBlocco* k = nullptr;
        for (const auto& x : q.dxf.Disegno().blocchi)
            if (x.nome == i->blocco)
                k = &x;
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(Testi(k->entita).count(caso.titolo), 1u);
        for (const auto& x : q.dxf.Disegno().entita)
            EXPECT_NE(x.testo, "Tipo 1");
        int pioli = 0;
        for (const auto& x : k->entita)
            pioli += x.layer == "CONNETTORI" && x.tipo == vantor::DxfTipo::Cerchio;
        EXPECT_EQ(pioli, caso.pioli);
        const fs::path legno = dir / ("striscia_modulo_legno_" + std::to_string(caso.modulo) + ".dxf");
        ASSERT_TRUE(q.dxf.WriteDXF(legno.string(), false, 4, 2000)) << q.dxf.UltimoErrore();
        controllo_dxf::TControlliRinviati::Aggiungi(legno);
    }
}

} // namespace solai_test
