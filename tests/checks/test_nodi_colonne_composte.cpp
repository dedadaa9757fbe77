// Composite steel-concrete columns in the hierarchy of strengths of concrete
// nodes: the section's resisting moments on the interaction polygon at the
// end's axial forces, and an interior joint of the framed example whose
// column below is an HEB 200 in 40 x 40 C25/30 with 4 Ø16, against the hand
// figures of tests/checks/riferimenti/gerarchia_colonne_composte.py; then
// the same joint between two concrete columns whose ends run over a wide
// range of axial force (riferimenti/gerarchia_minimi_pilastri.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

TSezioneComposta HEB200InCls40x40NodiComp()
{
    TSezioneComposta s;
    s.bc = s.hc = 400;
    s.h = 200, s.b = 200, s.tw = 9, s.tf = 15;
    s.Aa = 7808, s.Iax = 56.96e6, s.Iay = 20.03e6, s.Wpax = 642.5e3, s.Wpay = 305.8e3;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            s.Barre.push_back({sx * 160.0, sy * 160.0, 16});
    s.fy = 275, s.GammaA = 1.05;
    s.fsk = 450, s.GammaS = 1.15;
    s.fck = 25, s.GammaC = 1.5, s.Ecm = 22000 * std::pow(3.3, 0.3);
    s.L0 = 4000;
    return s;
}

// The check input of the same column, its head at `nTesta` and its foot at
// `nPiede` (daN, compression positive: the minimum and maximum diagram).
void InputCompostaNodiComp(const double (&nTesta)[2], const double (&nPiede)[2], quarnet::TGRUFO& g)
{
    checkdata::TDatiColonnaMista d;
    d.Nome = "composta al nodo";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    // The solver's axial force is positive in tension.
    testa->DiagSlu.Min.Valori[0][3] = static_cast<float>(-nTesta[0]);
    testa->DiagSlu.Max.Valori[0][3] = static_cast<float>(-nTesta[1]);
    testa->DiagSlu.Min.Valori[0][5] = 1200000;
    piede->DiagSlu.Min.Valori[0][3] = static_cast<float>(-nPiede[0]);
    piede->DiagSlu.Max.Valori[0][3] = static_cast<float>(-nPiede[1]);
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, g);
    // The catalogue properties of the hand calculation in place of those
    // worked out from the profile's outline.
    const float geo[10] = {200, 200, 9, 15, 18, 7808, 56.96e6f, 20.03e6f, 642.5e3f, 305.8e3f};
    for (std::size_t i = 0; i < 10; ++i)
        g.Set<float>(checkdata::TGrufoOffset::Sezione + 4 * i, geo[i]);
}

std::string CopiaCartellaNodiComp(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

// The framed example checked with the hierarchy of strengths asked for.
struct TEsempioNodiComp {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Base;
};
TEsempioNodiComp& EsempioNodiComp()
{
    static TEsempioNodiComp t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("nodi_composte_esempio");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        auto& p = checkdata::PreferenzeVerifiche();
        const auto prima = p;
        p.Varie.Gerarchia_Resistenze_Verifica = true;
        t.Base = CopiaCartellaNodiComp(fs::path(t.E->Base).parent_path(), "nodi_composte_corsa");
        TMotoreVerifiche mv(t.E->Modello, t.Base, t.Base + ".calcolazione");
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        p = prima;
    }
    return t;
}

checkdata::TNodoStru LeggiNodoNodiComp(const std::string& base, int64_t k)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TNodoStru::FileApri(false);
    checkdata::TNodoStru n;
    n.FileRead(k);
    checkdata::TNodoStru::FileChiudi();
    return n;
}

// Every column record through `cambia`, the file written anew (a record
// that becomes composite grows).
template <class F>
void RiscriviColonneNodiComp(F cambia)
{
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TColonna>());
        v.back()->FileRead(k);
    }
    checkdata::TColonna::FileChiudi();
    for (auto& c : v)
        cambia(*c);
    checkdata::TColonna::FileApri(true);
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k]->FileWrite(static_cast<int64_t>(k));
    checkdata::TColonna::FileChiudi();
}

} // namespace

// The polygon A-E-C-D-B about each axis at the end's axial forces, the least
// over them; tension: the steel alone, linearly. Hand figures (daN·cm) of
// riferimenti/gerarchia_colonne_composte.py.
TEST(NodiColonneComposte, MomentiResistentiSulPoligono)
{
    const auto s = HEB200InCls40x40NodiComp();
    const struct {
        const char* tratto;
        std::vector<double> n; // daN
        double mx, my;
    } casi[] = {
        {"B", {0.0}, 2722027.3, 2287095.1},
        {"D-B", {60000.0}, 3025822.6, 2354180.6},
        {"C-D", {150000.0}, 3048435.0, 2359174.0},
        {"minimo", {150000.0, 60000.0}, 3025822.6, 2354180.6},
        {"E-C", {300000.0}, 1892850.3, 1721411.1},
        {"A", {450431.8}, 0.0, 0.0},
        {"trazione", {-20000.0}, 2491313.6, 2093245.4},
        {"misto", {150000.0, -20000.0}, 2491313.6, 2093245.4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tratto);
        const auto m = MomentiResistentiCompostaNodo(s, c.n);
        EXPECT_NEAR(m.Mx, c.mx, 0.5);
        EXPECT_NEAR(m.My, c.my, 0.5);
    }
    // No axial force at the end, a section without profile: an error.
    EXPECT_THROW(MomentiResistentiCompostaNodo(s, {}), vantor::EMovra);
    auto t = s;
    t.h = 0;
    EXPECT_THROW(MomentiResistentiCompostaNodo(t, {1000.0}), vantor::EMovra);
}

// The interior joint of storey 1 (fixed line 5) with the column below made
// composite, its head at 1500 and 600 kN: the column brings its section's
// moments (at 600 kN, the lesser) to ΣMc,Rd with the concrete column above;
// the ratios by hand. Before, the composite column counted 0 and the node
// failed with 0.82 in both directions. Then the column above composite as
// well, meeting the node with its foot.
TEST(NodiColonneComposte, NodoConColonnaCompostaSotto)
{
    auto& t = EsempioNodiComp();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodoNodiComp(t.Base, 13);
    ASSERT_EQ(+nodo.Piano, 1);
    ASSERT_EQ(+nodo.Nodo, 5);
    ASSERT_TRUE(nodo.GerRes.VerEseguita);
    const std::string base = CopiaCartellaNodiComp(fs::path(t.Base).parent_path(), "nodi_composte_nodo");
    checkdata::ImpostaNomeFileTmp(base);
    float sup[4] = {}, supMin[4] = {};
    int trovate = 0;
    RiscriviColonneNodiComp([&](checkdata::TColonna& c) {
        const int glob = c.Aste.Id[1].Glob;
        if (glob == nodo.NumPilSup) {
            const auto pf = c.Mat_CA.PreFle(0);
            for (std::size_t i = 0; i < 4; ++i)
                sup[i] = pf.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 4 * i);
            const auto m = MomentiMinimiPilastro(glob, pf);
            if (m) {
                supMin[0] = m->PiedeMaxX, supMin[1] = m->PiedeMinX, supMin[2] = m->PiedeMaxY, supMin[3] = m->PiedeMinY;
                ++trovate;
            }
        }
        if (glob != nodo.NumPilInf)
            return;
        auto g = std::make_unique<quarnet::TGRUFO>();
        InputCompostaNodiComp({150000, 60000}, {152000, 62000}, *g);
        c.Mat_CA.Dati.Azzera();
        c.Mat_CA.SezComp = true;
        std::memcpy(c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
        c.EsitoVerifica = checkdata::EV_OK;
        ++trovate;
    });
    ASSERT_EQ(trovate, 2);
    // The concrete column above, the least of its two senses over the axial
    // force of its foot (its own check is tested elsewhere): the figures the
    // hand calculation takes. Its record keeps the largest for its shear.
    const double supY = std::min(std::fabs(supMin[2]), std::fabs(supMin[3]));
    const double supX = std::min(std::fabs(supMin[0]), std::fabs(supMin[1]));
    EXPECT_NEAR(supY, 3050547.5, 1.0);
    EXPECT_NEAR(supX, 3050547.5, 1.0);
    EXPECT_NEAR(std::min(std::fabs(sup[2]), std::fabs(sup[3])), 3353034.0, 1.0);

    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseGerResVer);
    VerificaGerarchiaNodoModello(*n, r);
    p = prima;
    const auto& g = n->GerRes;
    EXPECT_TRUE(g.VerEseguita);
    // Beams along X bend the columns about y: 2354180.6 + the column above.
    EXPECT_NEAR(+g.SomSollPMinYloc, 2354180.6 + supY, 1.0);
    EXPECT_NEAR(+g.SomSollPMaxYloc, 2354180.6 + supY, 1.0);
    EXPECT_NEAR(+g.SomSollPMinZloc, 3025822.6 + supX, 1.0);
    // The beams as the run left them.
    EXPECT_FLOAT_EQ(+g.SomMrtMinYloc, +nodo.GerRes.SomMrtMinYloc);
    EXPECT_FLOAT_EQ(+g.SomMrtMinZloc, +nodo.GerRes.SomMrtMinZloc);
    // (riferimenti/gerarchia_colonne_composte.py: 3 phi16 / 6 phi16 along
    // X, 6 phi14 / 6 phi14 along Y, their response-curve forces between
    // stations read on the line between them; before, 1.9651291e6 +
    // 1.3277234e6 and 1.7692600e6 + 1.5235801e6, ratios 1.26 and 1.42.)
    EXPECT_NEAR(+g.SomMrtMinYloc, 1.9600895e6 + 1.0062976e6, 5.0);
    EXPECT_NEAR(+g.SomMrtMinZloc, 1.523378e6 + 1.523378e6, 5.0);
    // γRd 1.3 in class B (NTC 2018 §7.4.4.2.1).
    EXPECT_FLOAT_EQ(+g.ResMiny, 1.40f);
    EXPECT_FLOAT_EQ(+g.ResMaxy, 1.40f);
    EXPECT_FLOAT_EQ(+g.ResMinz, 1.53f);
    EXPECT_FLOAT_EQ(+g.ResMaxz, 1.53f);
    EXPECT_TRUE(g.esito);

    // The column above composite too: it meets the node with its foot, at
    // 1520 and 620 kN.
    RiscriviColonneNodiComp([&](checkdata::TColonna& c) {
        if (c.Aste.Id[1].Glob != nodo.NumPilSup)
            return;
        auto in = std::make_unique<quarnet::TGRUFO>();
        InputCompostaNodiComp({150000, 60000}, {152000, 62000}, *in);
        c.Mat_CA.Dati.Azzera();
        c.Mat_CA.SezComp = true;
        std::memcpy(c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, in->data(), quarnet::TGRUFO::Dimensione);
    });
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    auto n1 = std::make_unique<checkdata::TNodoStru>(nodo);
    VerificaGerarchiaNodoModello(*n1, r);
    p = prima;
    EXPECT_NEAR(+n1->GerRes.SomSollPMinYloc, 4710597.5, 1.0);
    EXPECT_NEAR(+n1->GerRes.SomSollPMinZloc, 6061771.6, 1.0);
    EXPECT_FLOAT_EQ(+n1->GerRes.ResMiny, 1.22f);
    EXPECT_FLOAT_EQ(+n1->GerRes.ResMinz, 1.53f);
    EXPECT_TRUE(n1->GerRes.esito);

    // A composite column whose input holds no force at the node's end: the
    // node is not passed on a moment of 0.
    RiscriviColonneNodiComp([&](checkdata::TColonna& c) {
        if (c.Aste.Id[1].Glob != nodo.NumPilInf)
            return;
        {
            auto in = std::make_unique<quarnet::TGRUFO>();
            std::memcpy(in->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp,
                        quarnet::TGRUFO::Dimensione);
            // Only the foot's entries are kept.
            auto e = checkdata::SollecitazioniColonnaMista(*in);
            std::erase_if(e, [](const checkdata::TSollecitazioneColonnaMista& x) { return x.Estremo == 1; });
            in->Set<int32_t>(checkdata::TGrufoOffset::NumSollecitazioni, static_cast<int32_t>(e.size()));
            for (std::size_t i = 0; i < e.size(); ++i) {
                const std::size_t o = checkdata::TGrufoOffset::Sollecitazioni + checkdata::TGrufoOffset::DimSollecitazione * i;
                in->SetBoolean(o, e[i].Attiva);
                for (std::size_t j = 0; j < 6; ++j)
                    in->Set<float>(o + 1 + 4 * j, e[i].Forze[j]);
                in->Set<uint8_t>(o + 25, e[i].Tipo);
                in->Set<uint8_t>(o + 28, e[i].Estremo);
            }
            std::memcpy(c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, in->data(),
                        quarnet::TGRUFO::Dimensione);
        }
    });
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    auto n2 = std::make_unique<checkdata::TNodoStru>(nodo);
    try {
        VerificaGerarchiaNodoModello(*n2, r);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("colonna composta " + std::to_string(nodo.NumPilInf)), std::string::npos)
            << e.what();
    }
    p = prima;
}

// The same joint between two concrete columns 40 x 40 C25/30 with 8 Ø16
// whose ends run from 200 to 1500 kN (riferimenti/gerarchia_minimi_pilastri.py):
// the hierarchy sums each column's least moment over that range, the one at
// 200 kN (1349041 daN cm), not the largest its record keeps for the shear
// (1630880 at 1500 kN), which gave 0.90 where the joint has 0.74. Without the
// least, or with those of a record that has changed since, the joint is not
// passed and says why.
TEST(NodiColonneComposte, NodoTraPilastriCaSulMinimoDelloSforzoNormale)
{
    auto& t = EsempioNodiComp();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodoNodiComp(t.Base, 13);
    const std::string base = CopiaCartellaNodiComp(fs::path(t.Base).parent_path(), "nodi_minimi_nodo");
    checkdata::ImpostaNomeFileTmp(base);

    TInputPilastroDeviata in;
    quarnet::TPoligonoSezione pol;
    pol.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    in.Sezione.Poligoni.push_back(pol);
    for (float x : {-16.f, 0.f, 16.f})
        for (float y : {-16.f, 0.f, 16.f})
            if (x != 0 || y != 0)
                in.Sezione.Ferri.push_back({x, y, 16, 16.f});
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.MomentiEstremi = true;
    checkdata::TCARICHIELEMENTO car(2);
    for (auto& l : car)
        l = {{150000, 1e5, 0, 0, 0, 0, 0, 0}, {20000, -1e5, 1e5, 0, 0, 0, 0, 0}};
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    const auto& mx = out.MomentiEstremi;
    const float largest[8] = {mx.PiedeMaxX, mx.PiedeMinX, mx.PiedeMaxY, mx.PiedeMinY,
                              mx.TestaMaxX, mx.TestaMinX, mx.TestaMaxY, mx.TestaMinY};
    int trovate = 0;
    RiscriviColonneNodiComp([&](checkdata::TColonna& c) {
        const int glob = c.Aste.Id[1].Glob;
        if (glob != nodo.NumPilInf && glob != nodo.NumPilSup)
            return;
        const auto pf = c.Mat_CA.PreFle(0);
        for (std::size_t i = 0; i < 8; ++i)
            pf.Set<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 4 * i, largest[i]);
        RegistraMomentiMinimiPilastro(glob, pf, out.MomentiEstremiMinimi);
        ++trovate;
    });
    ASSERT_EQ(trovate, 2);

    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseGerResVer);
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    VerificaGerarchiaNodoModello(*n, r);
    const auto& g = n->GerRes;
    EXPECT_TRUE(g.VerEseguita);
    const double tol = 0.005 * 2 * 1349041.3;
    EXPECT_NEAR(+g.SomSollPMinYloc, 2 * 1349041.3, tol);
    EXPECT_NEAR(+g.SomSollPMinZloc, 2 * 1349041.3, tol);
    // The beams as the run left them (riferimenti/gerarchia_colonne_composte.py).
    EXPECT_NEAR(+g.SomMrtMinYloc, 1.9600895e6 + 1.0062976e6, 5.0);
    // 2 · 1349041.3 / (1.3 · 2966387.1) = 0.70 along X, / (1.3 · 3046756)
    // = 0.68 along Y (γRd 1.3, NTC 2018 §7.4.4.2.1; 0.63 both with the
    // beams' bars laid before, 3292852.5).
    EXPECT_NEAR(+g.ResMiny, 0.70, 0.01);
    EXPECT_NEAR(+g.ResMinz, 0.68, 0.01);
    EXPECT_FALSE(g.esito);

    // The least moments gone (a run of an earlier version), then those of a
    // record checked again since: not passed, with the reason.
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        if (caso == 0) {
            EliminaMomentiMinimiPilastri();
        } else {
            RiscriviColonneNodiComp([&](checkdata::TColonna& c) {
                const int glob = c.Aste.Id[1].Glob;
                if (glob != nodo.NumPilInf && glob != nodo.NumPilSup)
                    return;
                const auto pf = c.Mat_CA.PreFle(0);
                RegistraMomentiMinimiPilastro(glob, pf, out.MomentiEstremiMinimi);
                if (glob == nodo.NumPilInf)
                    pf.Set<float>(checkdata::TColonnaPreFleSLU::MomResEstr, largest[0] * 1.01f);
            });
        }
        auto n2 = std::make_unique<checkdata::TNodoStru>(nodo);
        try {
            VerificaGerarchiaNodoModello(*n2, r);
            ADD_FAILURE() << "nessun errore";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("Momenti resistenti minimi del pilastro " +
                                                 std::to_string(nodo.NumPilInf) +
                                                 " nell'intervallo dello sforzo normale non disponibili"),
                      std::string::npos)
                << e.what();
        }
    }
    p = prima;
}

// The joint at the head of a concrete-filled tube (CHS 406.4 x 10, kinds 1,
// 2 and 6 of the composite types): the tube runs up through the joint and
// confines its core, so no tie is designed or asked for (none could be laid
// inside the tube), and the concrete strut is checked on the core between
// the tube's inner faces (riferimenti/nodo_tubo_confinante.py). Before, the
// check designed ties there that no sheet draws and no site can lay.
TEST(NodiColonneComposte, NodoConfinatoDalTubo)
{
    const TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    const TTraveNodoNuovo forte{true, 30, 50, 4, 1.5e6, 2.5e6, 0};
    const auto nodo = [&](vantor::TNormativa norma, int classe, const TTraveNodoNuovo& t) {
        TNodoNuovoIn in;
        in.Norma = norma, in.Classe = classe;
        in.Lx = in.Ly = 40.64, in.Ac = std::numbers::pi * 40.64 * 40.64 / 4;
        in.ConfinatoDalTubo = true, in.CopPil = 1.0;
        in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
        in.NMaxCompr = 60000, in.NMinCompr = 40000;
        in.X = {t, t}, in.Y = {t, t};
        return in;
    };
    struct TCaso {
        const char* nome;
        vantor::TNormativa norma;
        int classe;
        const TTraveNodoNuovo& trave;
        double vjbd, rapporto; // 0: no strut check
        uint8_t codC;
    };
    const TCaso casi[] = {
        {"NTC 2018", vantor::TNormativa::DM2018, 2, T, 42512.077, 1.78, 0},
        {"NTC 2018, travi forti", vantor::TNormativa::DM2018, 2, forte, 106280.193, 0.71, ErroreNodoCompressione},
        {"D.M. 2008 classe B", vantor::TNormativa::DM2008, 2, T, 0, 0, 0},
        {"Eurocodici alta duttilità", vantor::TNormativa::Eurocodici, 1, T, -1, -1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto in = nodo(c.norma, c.classe, c.trave);
        const auto o = VerificaNodoNuovo(in);
        EXPECT_EQ(o.Diametro, 0);
        EXPECT_EQ(o.Passo, 0.0);
        EXPECT_EQ(o.BracciX, 0);
        EXPECT_EQ(o.BracciY, 0);
        EXPECT_EQ(o.X.AshRichiesta, 0.0);
        EXPECT_EQ(o.CodiceT, ErroreNodoNessuno);
        EXPECT_EQ(o.CodiceV, ErroreNodoNessuno);
        EXPECT_EQ(o.SigNt, RapportoNodoNuovoSenzaDomanda);
        EXPECT_EQ(o.CodiceC, c.codC);
        EXPECT_EQ(o.Verificata(), c.codC == 0);
        if (c.vjbd >= 0) {
            EXPECT_NEAR(o.X.Vjbd, c.vjbd, 0.001);
            EXPECT_NEAR(o.Y.Vjbd, c.vjbd, 0.001);
            if (c.rapporto > 0) {
                EXPECT_NEAR(o.NuC, 0.326502, 1e-6);
                EXPECT_NEAR(o.X.VRd, 75535.64, 0.01);
                EXPECT_DOUBLE_EQ(o.X.RapportoC, c.rapporto);
                EXPECT_DOUBLE_EQ(o.SigNc, c.rapporto);
            }
        }
        // The same joint in a concrete column designs its ties.
        in.ConfinatoDalTubo = false;
        EXPECT_GE(VerificaNodoNuovo(in).Diametro, 8);
    }

    // Through the model: the example's interior joint (storey 1, line 5)
    // with the column below made a filled CHS 406.4 x 10 for the test. The
    // record keeps no tie and the window says why; with the concrete column
    // given back, the ties are designed and shown.
    auto& t = EsempioNodiComp();
    ASSERT_TRUE(t.E->Riuscito);
    const auto letto = LeggiNodoNodiComp(t.Base, 13);
    ASSERT_GT(letto.NumPilInf, 0);
    auto& m = t.E->Modello;
    const int tipo = m.GestioneAste.getAstaGlob(letto.NumPilInf).Sezione;
    ASSERT_GE(tipo, 1);
    EXPECT_FALSE(TuboConfinanteNodo(m, letto));
    struct TRipristino {
        vantor2::TEditorTipologieDialog& e;
        int tipo;
        vantor2::TSezione prima;
        ~TRipristino() { e.Modifica(tipo, prima); }
    } ripristino{m.EditorTipologie, tipo, m.EditorTipologie.Tipologia(tipo)};
    const std::string base = CopiaCartellaNodiComp(fs::path(t.Base).parent_path(), "nodi_composte_tubo");
    checkdata::ImpostaNomeFileTmp(base);
    const auto norma = NormaRisultatiModello(m);
    const auto verifica = [&](checkdata::TNodoStru& n) {
        TRisorseVerifica r(m, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
        return VerificaNodoStrutturaleModello(n, r);
    };
    const auto valore = [](const TRisultatiElemento& r, const std::string& percorso) {
        const int k = r.Percorso(percorso);
        return k < 0 ? std::string("(assente)") : r.Righe[static_cast<std::size_t>(k)].Valore;
    };
    {
        vantor2::TSezione tubo = ripristino.prima;
        tubo.Forma = 'K', tubo.Nome = "CHS 406.4x10";
        tubo.D[1] = 40.64f, tubo.D[2] = 0;
        m.EditorTipologie.Modifica(tipo, tubo);
        const auto parete = TuboConfinanteNodo(m, letto);
        ASSERT_TRUE(parete);
        EXPECT_DOUBLE_EQ(*parete, 1.0);
        auto n = std::make_unique<checkdata::TNodoStru>(letto);
        verifica(*n);
        const auto& b = n->Confinamento_Slu;
        EXPECT_TRUE(+b.Eseguita);
        EXPECT_EQ(+b.Arm.fi, 0);
        EXPECT_EQ(+b.Arm.Inter, 0.0f);
        EXPECT_EQ(+b.Arm.CodeSnt_X, 0);
        EXPECT_FALSE(+b.Arm.UsaStaffePil);
        EXPECT_GT(+b.Cls.scx, 0.0f);
        const auto r = RisultatiNodoStrutturale(*n, norma, &m);
        // Said once, where the ties are looked for: in the check's
        // "Armatura"; among the data when no check shows them.
        const std::string nessuna = "Nodo confinato dal tubo: nessuna staffa";
        EXPECT_EQ(valore(r, "SLV/Verifica Nodo/Armatura"), nessuna);
        auto nonVerificato = std::make_unique<checkdata::TNodoStru>(*n);
        nonVerificato->EsitoVerifica = checkdata::EV_None;
        auto esistente = norma;
        esistente.Esistente = true;
        struct TCasoTesto {
            const char* Nome;
            TRisultatiElemento R;
            bool NeiDati;
        };
        const TCasoTesto casi[] = {{"verificato", r, false},
                                   {"non verificato", RisultatiNodoStrutturale(*nonVerificato, norma, &m), true},
                                   {"edificio esistente", RisultatiNodoStrutturale(*n, esistente, &m), true}};
        for (const auto& c : casi) {
            int volte = 0;
            for (const auto& riga : c.R.Righe)
                volte += riga.Valore == nessuna;
            EXPECT_EQ(volte, 1) << c.Nome;
            EXPECT_EQ(valore(c.R, "Dati/Staffe"), c.NeiDati ? nessuna : "(assente)") << c.Nome;
        }
        EXPECT_LT(r.Percorso("SLV/Verifica Nodo/Armatura/DStaffe [cm]"), 0);
        EXPECT_LT(r.Percorso("SLV/Verifica Nodo/Armatura/Ø [mm]"), 0);
        EXPECT_GE(r.Percorso("SLV/Verifica Nodo/Calcestruzzo/X/S comp."), 0);
        // A record of an earlier run holding ties in that joint: none shown.
        auto vecchio = std::make_unique<checkdata::TNodoStru>(*n);
        vecchio->Confinamento_Slu.Arm.fi = 8, vecchio->Confinamento_Slu.Arm.Inter = 100;
        EXPECT_LT(RisultatiNodoStrutturale(*vecchio, norma, &m).Percorso("SLV/Verifica Nodo/Armatura/DStaffe [cm]"), 0);
    }
    m.EditorTipologie.Modifica(tipo, ripristino.prima);
    auto n = std::make_unique<checkdata::TNodoStru>(letto);
    verifica(*n);
    EXPECT_GE(+n->Confinamento_Slu.Arm.fi, 8);
    const auto r = RisultatiNodoStrutturale(*n, norma, &m);
    EXPECT_LT(r.Percorso("Dati/Staffe"), 0);
    EXPECT_EQ(valore(r, "SLV/Verifica Nodo/Armatura"), "");
    EXPECT_GE(r.Percorso("SLV/Verifica Nodo/Armatura/DStaffe [cm]"), 0);
}
