// Capacity design of the columns at the nodes (NTC 2018 §7.4.4.2.1): the
// example of walls on a raft checked with the preferences its archive
// carries, its 30 x 40 columns designed for half of γRd ΣMb,Rd at each end
// of a node and the hierarchy then checked; one node by hand in
// riferimenti/gerarchia_progetto.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"

using namespace checks;

namespace {

struct TEsempioGerarchiaProgetto {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    std::string Giornale;
    std::vector<checkdata::TNodoStru> Nodi;
};

// The walls example calculated and checked once on two threads, with the
// check preferences its archive gets (the hierarchy checked, the joints'
// and columns' limits of its storeys).
TEsempioGerarchiaProgetto& EsempioGerarchiaProgetto()
{
    static TEsempioGerarchiaProgetto t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("gerarchia_progetto_pareti", true);
    if (!t.E->Riuscito)
        return t;
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::ImpostaPreferenzeVerificheDefault(t.E->Modello, false);
    GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    p = prima;
    t.PerFase = mv.PerFase;
    t.Giornale = g.Testo();
    checkdata::TNodoStru::FileApri(false);
    t.Nodi.resize(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < t.Nodi.size(); ++k)
        t.Nodi[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    return t;
}

// The end resisting moments (bottom, top in tension) of the span holding
// member `glob` at its end over node (storey, fixed line).
std::pair<double, double> MomentiTraveGP(int glob, int piano, int nodo)
{
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        c->FileRead(k);
        bool ha = false;
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            ha = ha || c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob;
        if (!ha)
            continue;
        const bool inizio = c->PNi == piano && c->Ni == nodo;
        const auto v = c->Mat_CA.V();
        const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave + (inizio ? 0 : 8);
        return {v.Get<float>(o), v.Get<float>(o + 4)};
    }
    ADD_FAILURE() << "trave " << glob << " senza campata";
    return {0, 0};
}

// The least end moments the column check left for the column holding
// member `glob`.
TMomRes_EstremiPil MinimiColonnaGP(int glob)
{
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        c->FileRead(k);
        bool ha = false;
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            ha = ha || c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob;
        if (!ha)
            continue;
        const auto m = MomentiMinimiPilastro(c->Aste.Id[1].Glob, c->Mat_CA.PreFle(0));
        if (!m) {
            ADD_FAILURE() << "colonna " << glob << " senza momenti minimi";
        }
        return m.value_or(TMomRes_EstremiPil{});
    }
    ADD_FAILURE() << "colonna " << glob << " senza record";
    return {};
}

double MinimoGP(float a, float b) { return std::min(std::fabs(double(a)), std::fabs(double(b))); }

} // namespace

// The capacity design's row of the check window is designed (12 nodes,
// the 6 of storey 1 between two columns) and every hierarchy of storey 1
// then holds: before, with the row blank and the columns designed for the
// analysis alone (10 bars of 12 mm each), nodes 2, 4, 5 and 6 failed at
// 0.58, 0.78, 0.61 and 0.78 (with the γRd of 1.1 then taken in class B).
TEST(GerarchiaProgetto, EsempioPareteProgettatoEVerificato)
{
    auto& t = EsempioGerarchiaProgetto();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_TRUE(t.PerFase.count(TTipoFaseVerifica::FaseGerResPro));
    const auto& p = t.PerFase.at(TTipoFaseVerifica::FaseGerResPro);
    EXPECT_EQ(p.Elementi, 12);
    EXPECT_EQ(p.Verificati, 12);
    EXPECT_EQ(p.Superati, 12);
    EXPECT_EQ(p.Falliti, 0);
    ASSERT_EQ(t.Nodi.size(), 12u);
    int progettati = 0;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    for (const auto& n : t.Nodi) {
        SCOPED_TRACE(n.Piano * 100 + n.Nodo);
        const auto& g = n.GerRes;
        EXPECT_EQ(bool(g.Eseguito), n.Piano == 1);
        EXPECT_EQ(bool(g.VerEseguita), n.Piano == 1);
        if (n.Piano != 1)
            continue;
        ++progettati;
        EXPECT_TRUE(g.esito);
        for (const float r : {+g.ResMiny, +g.ResMaxy, +g.ResMinz, +g.ResMaxz})
            EXPECT_GE(r, 1.0f);
        // Each column end at the node resists the moment it was designed
        // for, to the two decimals the design and the check round to.
        const auto sotto = MinimiColonnaGP(n.NumPilInf), sopra = MinimiColonnaGP(n.NumPilSup);
        EXPECT_GE(MinimoGP(sotto.TestaMaxY, sotto.TestaMinY), 0.995 * g.MomMaxz);
        EXPECT_GE(MinimoGP(sopra.PiedeMaxY, sopra.PiedeMinY), 0.995 * g.MomMaxz);
        EXPECT_GE(MinimoGP(sotto.TestaMaxX, sotto.TestaMinX), 0.995 * g.MomMaxy);
        EXPECT_GE(MinimoGP(sopra.PiedeMaxX, sopra.PiedeMinX), 0.995 * g.MomMaxy);
    }
    EXPECT_EQ(progettati, 6);
    EXPECT_EQ(t.Giornale.find("Gerarchia delle resistenze pilastri-travi non soddisfatta"), std::string::npos)
        << t.Giornale;
}

// Node 2 of storey 1 by hand (riferimenti/gerarchia_progetto.py): two beams
// along X, one along Y; the columns' ends designed for half of γRd ΣMb,Rd
// (γRd = 1.30 in class B, NTC 2018 §7.4.4.2.1 and Tab. 7.2.I: 1.1 before),
// the hierarchy from the columns' least resisting moments.
TEST(GerarchiaProgetto, NodoAMano)
{
    auto& t = EsempioGerarchiaProgetto();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& n = t.Nodi.at(1);
    ASSERT_EQ(+n.Piano, 1);
    ASSERT_EQ(+n.Nodo, 2);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    // The beams' end resisting moments: 1029696.2 daN cm, bottom and top
    // bars alike, along X on both sides, along Y on one.
    const checkdata::TNodoStruQuad* q[4] = {&n.TraQuad1, &n.TraQuad2, &n.TraQuad3, &n.TraQuad4};
    for (int k : {0, 1, 2}) {
        const auto mr = MomentiTraveGP(q[k]->NumAstaGlob, n.Piano, n.Nodo);
        EXPECT_NEAR(mr.first, 1029696.2, 1.0);
        EXPECT_NEAR(mr.second, 1029696.2, 1.0);
    }
    EXPECT_EQ(+q[3]->NumAstaGlob, 0);
    // Each column end designed for 1.3 · 2059392.4 / 2 = 1338605.1 along X
    // and 1.3 · 1029696.2 / 2 = 669302.5 along Y (1132665.8 and 566332.9
    // with the 1.1 taken before).
    const auto& g = n.GerRes;
    EXPECT_TRUE(g.Eseguito);
    EXPECT_NEAR(+g.MomMaxz, 1338605.1, 1.0);
    EXPECT_NEAR(+g.MomMinz, -1338605.1, 1.0);
    EXPECT_NEAR(+g.MomMaxy, 669302.5, 1.0);
    EXPECT_NEAR(+g.MomMiny, -669302.5, 1.0);
    // The columns' least moments at the node after their design: along X
    // 1442960.88 (below) and 1370309.25 (above), along Y 1784047.63 and
    // 1745288.00; the hierarchy 2813270.00 / (1.3 · 2059392.4) = 1.05 along X
    // (0.49 before the design) and 2.64 along Y.
    const auto sotto = MinimiColonnaGP(n.NumPilInf), sopra = MinimiColonnaGP(n.NumPilSup);
    EXPECT_NEAR(MinimoGP(sotto.TestaMaxY, sotto.TestaMinY), 1442960.88, 1.0);
    EXPECT_NEAR(MinimoGP(sopra.PiedeMaxY, sopra.PiedeMinY), 1370309.25, 1.0);
    EXPECT_NEAR(MinimoGP(sotto.TestaMaxX, sotto.TestaMinX), 1784047.63, 1.0);
    EXPECT_NEAR(MinimoGP(sopra.PiedeMaxX, sopra.PiedeMinX), 1745288.00, 1.0);
    EXPECT_NEAR(+g.SomSollPMinYloc, 2813270.00, 2.0);
    EXPECT_NEAR(+g.SomMrtMinYloc, 2059392.4, 1.0);
    EXPECT_FLOAT_EQ(+g.ResMiny, 1.05f);
    EXPECT_FLOAT_EQ(+g.ResMaxy, 1.05f);
    EXPECT_FLOAT_EQ(+g.ResMinz, 2.64f);
    EXPECT_FLOAT_EQ(+g.ResMaxz, 2.64f);
}

// Beams made stronger after the columns were designed (the span of
// quadrant 1 of node 2 with twice its resisting moments): the hierarchy
// fails, and says which columns fall short of what and why.
TEST(GerarchiaProgetto, ColonneNonProgettatePerLaGerarchiaDiconoPerche)
{
    namespace fs = std::filesystem;
    auto& t = EsempioGerarchiaProgetto();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = t.Nodi.at(1);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "gerarchia_progetto_travi_forti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        bool trovata = false;
        for (int64_t k = 0; k < checkdata::TCampata::FileSize() && !trovata; ++k) {
            c->FileRead(k);
            for (int i = 1; i <= c->Aste.Conta(); ++i)
                trovata = trovata || c->Aste.Id[static_cast<std::size_t>(i)].Glob == nodo.TraQuad1.NumAstaGlob;
            if (!trovata)
                continue;
            auto v = c->Mat_CA.V();
            for (std::size_t i = 0; i < 4; ++i) {
                const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave + 4 * i;
                v.Set<float>(o, 2 * v.Get<float>(o));
            }
            c->FileWrite(k);
        }
        ASSERT_TRUE(trovata);
    }
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    checkdata::ImpostaPreferenzeVerificheDefault(t.E->Modello, false);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseGerResVer);
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    const bool ok = VerificaGerarchiaNodoModello(*n, r);
    p = prima;
    EXPECT_FALSE(ok);
    EXPECT_FALSE(n->GerRes.esito);
    // 2813270.00 / (1.3 · 3 · 1029696.2) = 0.70.
    EXPECT_FLOAT_EQ(+n->GerRes.ResMiny, 0.70f);
    ASSERT_EQ(r.Messaggi.size(), 1u);
    const auto& m = r.Messaggi[0];
    EXPECT_NE(m.find("Gerarchia delle resistenze in direzione X: i pilastri, progettati perché ciascuno dia al nodo "
                     "1338605.00 daN·cm, danno 1442960.88 daN·cm (pilastro 2, sotto) e 1370309.25 daN·cm (pilastro "
                     "18, sopra): le barre dei pilastri non sono progettate per questa gerarchia"),
              std::string::npos)
        << m;
}
