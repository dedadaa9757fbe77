// Cross-laminated timber walls: the walls example with the stair core of its
// upper storey made of 5-layer panels, calculated and checked through the
// check run; and the wall check on a panel with given plate results, failing
// and with bad panel data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/walls/UPreparaXlam.h"
#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi_Xlam.h"
#include "checks/walls/UVerificaPareteXlam.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// A 5-layer panel 30/30/40/30/30 mm of C24, outer layers vertical.
int TipoXlam5Strati(nubrel::TInputMovra& m, float spessore = 30)
{
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Generico(vantor2::TTipoMateriale::Legno, 1) = {"C24", 240, 0, 110000, 6900, 0, 350, true};
    });
    vantor2::TTipoMuraturaArmata t;
    t.Nome = "XLAM 160";
    t.Tipo = 5;
    const float c = spessore;
    t.Strati = {{c, 90, 1}, {c, 0, 1}, {c * 4 / 3, 90, 1}, {c, 0, 1}, {c, 90, 1}};
    return m.TipiMuraturaArmata.Aggiungi(t);
}

// The core walls of storey 2 made of the panel.
void CoreInXlam(nubrel::TInputMovra& m, int tipo)
{
    for (int n = 1; n <= m.Muri.numElementi(2); ++n) {
        auto& w = m.Muri.MutElem(2, n);
        if (w.Spessore != 20)
            continue;
        w.TipoMateriale = checkdata::MatLegno;
        w.NumMateriale = 1;
        w.Spessore = 16;
        w.TipoMuraturaArmata = tipo;
    }
}

struct TEsempioXlam {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Base;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    std::string Giornale;
};

std::string CopiaCartella(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

TEsempioXlam& EsempioXlam()
{
    static TEsempioXlam t;
    if (t.E)
        return t;
    t.E = std::make_unique<esempio_test::TEsempioCalcolato>();
    auto& e = *t.E;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_xlam_esempio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    e.Base = (dir / "Archivio").string();
    nubrel::CreaEdificioPareti(e.Modello);
    CoreInXlam(e.Modello, TipoXlam5Strati(e.Modello));
    e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    std::vector<std::string> righe;
    e.Riuscito = calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base, &righe);
    for (const auto& r : righe)
        t.Giornale += r + "\n";
    EXPECT_TRUE(e.Riuscito) << t.Giornale;
    if (!e.Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    t.Base = CopiaCartella(fs::path(t.E->Base).parent_path(), "pareti_xlam_uno");
    TMotoreVerifiche mv(t.E->Modello, t.Base, t.Base + ".calcolazione");
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    t.PerFase = mv.PerFase;
    t.Giornale = g.Testo();
    return t;
}

std::vector<checkdata::TParete> LeggiPareti(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TParete::FileApri(false);
    std::vector<checkdata::TParete> v;
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        auto r = std::make_unique<checkdata::TParete>();
        r->FileRead(k);
        v.push_back(*r);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

} // namespace

TEST(PareteXlamEsempio, IlNucleoInXlamVerificatoDallaCorsa)
{
    auto& t = EsempioXlam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto pareti = LeggiPareti(t.Base);
    int xlam = 0;
    auto primo = std::make_unique<checkdata::TParete>();
    for (const auto& p : pareti) {
        if (p.Mater != checkdata::MatLegno)
            continue;
        ++xlam;
        const auto& x = p.Xlam;
        // Every ultimate check of a wall ran on the panel's nodes; a wall has
        // no deflection check.
        for (const auto* r : {&x.RVx, &x.RVy, &x.RV_T[0], &x.RV_T[1], &x.RV_T[2], &x.RV_R[0], &x.RV_R[1]}) {
            EXPECT_TRUE(r->effettuata);
            const float u = r->coefficiente_globale;
            EXPECT_TRUE(std::isfinite(u));
            EXPECT_GE(u, 0.0f);
            // Copies: the record is packed.
            const int32_t nodo = r->id_nodo, comb = r->id_comb;
            EXPECT_GE(nodo, 1);
            EXPECT_GE(comb, 1);
        }
        for (const auto& d : x.RV_D)
            EXPECT_FALSE(d.effettuata);
        // The walls carry the roof: some combination compresses them.
        EXPECT_TRUE(x.RV_StabY.effettuata);
        EXPECT_EQ(x.RV_StabY.tipo, 1) << "compression and bending";
        float sigma, fc;
        std::memcpy(&sigma, x.RV_StabY.sfruttamento, 4);
        std::memcpy(&fc, x.RV_StabY.sfruttamento + 4, 4);
        EXPECT_LT(sigma, 0.0f);
        EXPECT_GT(fc, 0.0f);
        EXPECT_EQ(p.EsitoVerifica, x.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO);
        if (xlam == 1)
            *primo = p;
    }
    EXPECT_EQ(xlam, 4);
    // No timber wall is left unchecked, and the log names none as missing.
    EXPECT_EQ(t.Giornale.find("per le pareti in legno"), std::string::npos) << t.Giornale;
    const auto& c = t.PerFase[TTipoFaseVerifica::FaseVerPareti];
    EXPECT_EQ(c.NonVerificati, 0);
    EXPECT_EQ(c.Superati + c.Falliti, c.Elementi);

    // One thread writes the same wall records as two.
    const std::string base1 = CopiaCartella(fs::path(t.E->Base).parent_path(), "pareti_xlam_un_thread");
    {
        TMotoreVerifiche mv(t.E->Modello, base1, base1 + ".calcolazione");
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        EXPECT_EQ(g.Testo(), t.Giornale);
    }
    EXPECT_EQ(vantor::CaricaFile(base1 + ".Pareti"), vantor::CaricaFile(t.Base + ".Pareti"));

    // The checker alone on the same wall gives the same summaries.
    checkdata::ImpostaNomeFileTmp(t.Base);
    TRisorseVerifica r(t.E->Modello, t.Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPareti);
    auto p = std::make_unique<checkdata::TParete>(*primo);
    p->Xlam = {};
    const bool ok = VerificatoreParetiXlam(*p, r);
    EXPECT_EQ(ok, primo->EsitoVerifica == checkdata::EV_OK);
    EXPECT_EQ(std::memcmp(&p->Xlam, &primo->Xlam, sizeof(checkdata::TXlam)), 0);
}

// The panel module opened on a checked wall of one panel ("Modulo Xlam" of
// the result window): its input from the stored record and the
// calculation, checked by the module, gives the twelve outcomes the record
// keeps. The middle layer (grain along the wall's height) from 40 to 60 mm:
// the layers carrying the vertical membrane force go from 30 + 40 + 30 = 100
// to 120 mm, so the membrane term of the governing normal-stress case along
// Y falls to 100/120 of it (same node, same combination), as sigma = N /
// A_net by hand, the one along X stays; the record is not touched.
TEST(PareteXlamEsempio, IlModuloApertoSullaParete)
{
    auto& t = EsempioXlam();
    ASSERT_TRUE(t.E->Riuscito);
    const auto pareti = LeggiPareti(t.Base);
    const checkdata::TParete* una = nullptr;
    for (const auto& p : pareti)
        if (p.Mater == checkdata::MatLegno && p.Elem.Conta() == 1 && !una)
            una = &p;
    ASSERT_NE(una, nullptr);
    const auto prima = vantor::CaricaFile(t.Base + ".Pareti");
    const auto in = InputModuloXlamParete(t.E->Modello, *una, t.Base);
    EXPECT_FALSE(in.Mesh.Nodi.empty());
    ASSERT_EQ(in.Laminato.size(), 5u);
    xelpa::TXelpa_Verifiche v;
    v.SetClasse(in);
    v.VerificheTutte(0);
    checkdata::TXlam x;
    v.CopiaInXlam(x);
    EXPECT_EQ(std::memcmp(&x, &una->Xlam, sizeof x), 0);

    auto spesso = in;
    ASSERT_NEAR(spesso.Laminato[2].spessore, 40.0f, 1e-4);
    spesso.Laminato[2].spessore = 60;
    xelpa::TXelpa_Verifiche w;
    w.SetClasse(spesso);
    w.VerificheTutte(0);
    // Along X (layers 2 and 4, unchanged) the membrane term stays; along Y
    // it falls to 100/120; each utilisation falls with the stiffer section.
    const double rapporti[2] = {1.0, 100.0 / 120.0};
    for (int k = 0; k < 2; ++k) {
        const auto& r = v.RV_N[static_cast<std::size_t>(k)];
        const auto& q = w.RV_N[static_cast<std::size_t>(k)];
        ASSERT_TRUE(r.effettuata && q.effettuata);
        EXPECT_LT(q.coefficiente_globale, r.coefficiente_globale) << r.nome;
        ASSERT_EQ(q.id_nodo, r.id_nodo) << r.nome;
        ASSERT_EQ(q.id_comb, r.id_comb) << r.nome;
        ASSERT_GT(r.sfruttamento_length, 0);
        EXPECT_NEAR(q.sfruttamento[0].tensione / r.sfruttamento[0].tensione, rapporti[k], 1e-4) << r.nome;
    }
    EXPECT_EQ(vantor::CaricaFile(t.Base + ".Pareti"), prima);
}

// ---------------------------------------------------------------------------
// One wall with given plate results.

namespace {

// One plate element on the wall: the lower corners and 300 cm up, with the
// same forces at its nodes for every condition.
class TPiastraParete : public checkdata::IRisultatiPiastre {
public:
    std::array<std::array<double, 3>, 4> nodi;
    std::array<double, 8> forze{};
    int NumNodi() const override { return 4; }
    std::array<double, 3> Nodo(int n) const override { return nodi[std::size_t(n - 1)]; }
    int NumPiastre() const override { return 1; }
    int ElementoModello(int) const override { return 7; }
    std::vector<std::vector<int>> ElementiPiastra(int) const override { return {{1, 2, 3, 4}}; }
    std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int, int, int) const override
    {
        std::array<std::array<double, 8>, 4> e{};
        e.fill(forze);
        return {e};
    }
    std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int, int, int) const override
    {
        return {std::array<std::array<double, 6>, 4>{}};
    }
};

struct TPareteProva {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    std::unique_ptr<checkdata::TPreferenzeVerifiche> pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    std::unique_ptr<checkdata::TParete> p = std::make_unique<checkdata::TParete>();
    TPiastraParete r;
    int tipo = 0;
};

std::unique_ptr<TPareteProva> PareteProva()
{
    auto t = std::make_unique<TPareteProva>();
    auto& m = *t->m;
    nubrel::CreaEdificioPareti(m);
    t->tipo = TipoXlam5Strati(m);
    auto& w = m.Muri.MutElem(2, 1);
    w.TipoMateriale = checkdata::MatLegno;
    w.TipoMuraturaArmata = t->tipo;
    w.IndiceSef[0] = 1;
    t->p->Ni = 10, t->p->Nf = 11, t->p->Piano = 2;
    t->p->Mater = checkdata::MatLegno;
    t->p->Elem.SettaLen(1);
    t->p->Elem.Id[1] = {m.Muri.getIdGlobale(2, 1), 2, 1};
    t->r.nodi = {{{w.X1, w.Y1, w.Z1}, {w.X2, w.Y2, w.Z2}, {w.X2, w.Y2, w.Z2 + 300}, {w.X1, w.Y1, w.Z1 + 300}}};
    return t;
}

} // namespace

TEST(PareteXlam, SchiacciataNonPassaIlRecordLoDice)
{
    // Every condition compresses the panel by 2000 daN/cm (2000 N/mm along
    // the height): at least 20 N/mm² on the 100 mm of vertical layers, far
    // beyond k_c·f_c,0,d.
    auto t = PareteProva();
    t->r.forze = {0, -2000, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(VerificaPareteXlam(*t->p, *t->m, *t->pref, t->r));
    EXPECT_EQ(t->p->EsitoVerifica, checkdata::EV_KO);
    EXPECT_TRUE(t->p->Xlam.RV_StabY.effettuata);
    const float u = t->p->Xlam.RV_StabY.coefficiente_globale;
    EXPECT_GT(u, 1.0f);
    EXPECT_FALSE(t->p->Xlam.EsitoVerifiche());
    // The log names the failed checks with their figures.
    TGiornaleVerifiche g;
    VisualizzaErroriPareteXlam(*t->p, g);
    char testo[64];
    std::snprintf(testo, sizeof testo, "Verifica di Stabilità Y FALLITA: sfruttamento %.2f (nodo ", u);
    EXPECT_NE(g.Testo().find(testo), std::string::npos) << g.Testo();

    // Lightly loaded, the same wall passes.
    t->r.forze = {0, -0.5, 0.1, 0, 0, 0, 0, 0.05};
    EXPECT_TRUE(VerificaPareteXlam(*t->p, *t->m, *t->pref, t->r));
    EXPECT_EQ(t->p->EsitoVerifica, checkdata::EV_OK);
}

namespace {

// Two panels, plates 1 and 2 of two model walls, each with its own forces.
class TDuePannelli : public TPiastraParete {
public:
    std::array<std::array<double, 3>, 8> nodi8;
    std::array<double, 8> forze2{};
    int NumNodi() const override { return 8; }
    std::array<double, 3> Nodo(int n) const override { return nodi8[std::size_t(n - 1)]; }
    int NumPiastre() const override { return 2; }
    int ElementoModello(int p) const override { return p; }
    std::vector<std::vector<int>> ElementiPiastra(int p) const override
    {
        return p == 1 ? std::vector<std::vector<int>>{{1, 2, 3, 4}} : std::vector<std::vector<int>>{{5, 6, 7, 8}};
    }
    std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int p, int, int) const override
    {
        std::array<std::array<double, 8>, 4> e{};
        e.fill(p == 1 ? forze : forze2);
        return {e};
    }
};

} // namespace

// A wall gathering two model walls: the second panel, overloaded, fails the
// wall, and the governing node is one of its own.
TEST(PareteXlam, OgniPannelloDellaPareteVerificato)
{
    auto t = PareteProva();
    auto& m = *t->m;
    auto& w2 = m.Muri.MutElem(2, 2);
    w2.TipoMateriale = checkdata::MatLegno;
    w2.TipoMuraturaArmata = t->tipo;
    w2.IndiceSef[0] = 2;
    t->p->Elem.SettaLen(2);
    t->p->Elem.Id[2] = {m.Muri.getIdGlobale(2, 2), 2, 2};
    TDuePannelli r;
    for (std::size_t k = 0; k < 4; ++k)
        r.nodi8[k] = t->r.nodi[k];
    r.nodi8[4] = {w2.X1, w2.Y1, w2.Z1};
    r.nodi8[5] = {w2.X2, w2.Y2, w2.Z2};
    r.nodi8[6] = {w2.X2, w2.Y2, w2.Z2 + 300};
    r.nodi8[7] = {w2.X1, w2.Y1, w2.Z1 + 300};
    r.forze = {0, -0.5, 0, 0, 0, 0, 0, 0};
    r.forze2 = {0, -2000, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(VerificaPareteXlam(*t->p, m, *t->pref, r));
    EXPECT_EQ(t->p->EsitoVerifica, checkdata::EV_KO);
    const int nodo = t->p->Xlam.RV_StabY.id_nodo;
    EXPECT_GE(nodo, 5);
    // The second panel alone light: the wall passes.
    r.forze2 = r.forze;
    EXPECT_TRUE(VerificaPareteXlam(*t->p, m, *t->pref, r));
}

TEST(PareteXlam, DatiDelPannelloNonValidi)
{
    struct TCaso {
        const char* nome;
        std::vector<vantor2::TTipoMuraturaArmata::TStratoXlam> strati;
        const char* testo;
    };
    const TCaso casi[] = {
        {"spessore nullo", {{30, 90, 1}, {0, 0, 1}, {30, 90, 1}}, "lo strato 2 ha spessore nullo"},
        {"un solo strato", {{100, 90, 1}}, "servono almeno due strati"},
    };
    for (const auto& c : casi) {
        auto t = PareteProva();
        t->r.forze = {0, -1, 0, 0, 0, 0, 0, 0};
        auto tipo = t->m->TipiMuraturaArmata.get_tipo(t->tipo);
        tipo.Strati = c.strati;
        const int n = t->m->TipiMuraturaArmata.Aggiungi(tipo);
        t->m->Muri.MutElem(2, 1).TipoMuraturaArmata = n;
        // Through the run's entry: outcome 3 with the reason, never NaN.
        TRegistroVerificatori reg;
        reg.RegistraParete(checkdata::MatLegno, [&](checkdata::TParete& p, TRisorseVerifica&) {
            return VerificaPareteXlam(p, *t->m, *t->pref, t->r);
        });
        TRisorseVerifica r(*t->m, "", 0, TTipoFaseVerifica::FaseVerPareti);
        const auto e = VerificaParete(*t->p, r, reg);
        EXPECT_EQ(e.Esito, TEsitoElemento::Fallito) << c.nome;
        EXPECT_EQ(t->p->EsitoVerifica, checkdata::EV_KO) << c.nome;
        EXPECT_NE(e.Messaggio.find(c.testo), std::string::npos) << c.nome << ": " << e.Messaggio;
        EXPECT_NE(e.Messaggio.find("Pannello Xlam Parete 10-11 p.2"), std::string::npos) << e.Messaggio;
        EXPECT_FALSE(t->p->Xlam.RVx.effettuata);
    }
}

TEST(PareteXlam, SenzaRisultatiOSenzaPannelloNonVerificata)
{
    // No plate of the wall in the results: nothing to check, never passed.
    auto t = PareteProva();
    t->m->Muri.MutElem(2, 1).IndiceSef[0] = 0;
    TRegistroVerificatori reg;
    reg.RegistraParete(checkdata::MatLegno, [&](checkdata::TParete& p, TRisorseVerifica&) {
        return VerificaPareteXlam(p, *t->m, *t->pref, t->r);
    });
    TRisorseVerifica r(*t->m, "", 0, TTipoFaseVerifica::FaseVerPareti);
    auto e = VerificaParete(*t->p, r, reg);
    EXPECT_EQ(e.Esito, TEsitoElemento::NonVerificato);
    EXPECT_EQ(t->p->EsitoVerifica, checkdata::EV_None);
    EXPECT_NE(e.Motivo.find("nessuna sollecitazione"), std::string::npos) << e.Motivo;
    // A timber wall that is no cross-laminated panel.
    t->m->Muri.MutElem(2, 1).TipoMuraturaArmata = 0;
    e = VerificaParete(*t->p, r, reg);
    EXPECT_EQ(e.Esito, TEsitoElemento::NonVerificato);
    EXPECT_NE(e.Motivo.find("pannelli Xlam"), std::string::npos) << e.Motivo;
}

// ---------------------------------------------------------------------------
// A cross-laminated plate panel.

namespace {

// One plate element over the panel with given forces and, per corner, a
// deflection w in every condition.
class TPiastraSolaio : public TPiastraParete {
public:
    std::array<double, 4> w{};
    std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int, int, int) const override
    {
        std::array<std::array<double, 6>, 4> e{};
        for (std::size_t k = 0; k < 4; ++k)
            e[k][5] = w[k];
        return {e};
    }
};

} // namespace

TEST(PlateaXlam, SolaioVerificatoConFrecciaSenzaTorsioneNeStabilita)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    const int tipo = TipoXlam5Strati(*m);
    auto& s = m->SolaiPlatee.MutElem(0, 1);
    s.TipoMuraturaArmata = static_cast<int16_t>(tipo);
    s.IndiceSef[0] = 1;
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Xlam.Res_R = true;
    pref->Xlam.Def_R = true;
    pref->Xlam.lim_VD_Istantanea = 300;
    pref->Xlam.lim_VD_FinaleNetta = 250;
    pref->Xlam.lim_VD_Finale = 200;
    auto p = std::make_unique<checkdata::TPLatea>();
    p->Set<uint8_t>(checkdata::TPLatea::Piano, 0);
    p->Set<int32_t>(checkdata::TPLatea::NumPla, 1);
    p->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatLegno);
    TPiastraSolaio r;
    r.nodi = {{{0, 0, 0}, {500, 0, 0}, {500, 450, 0}, {0, 450, 0}}};
    r.forze = {0, 0, 0.5, 10, 20, 0, 0.2, 0.1};
    r.w = {0, 0, -0.01, -0.02};
    EXPECT_TRUE(VerificaPlateaXlam(*p, *m, *pref, r));
    EXPECT_EQ(p->Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_OK);
    const auto x = p->LeggiXlam();
    EXPECT_TRUE(x.RVx.effettuata);
    EXPECT_TRUE(x.RV_R[1].effettuata);
    EXPECT_FALSE(x.RV_T[0].effettuata);
    EXPECT_FALSE(x.RV_StabX.effettuata);
    EXPECT_FALSE(x.RV_StabY.effettuata);
    EXPECT_TRUE(x.RV_D[0].effettuata);
    const int32_t nodoFreccia = x.RV_D[0].id_nodo; // a copy: the record is packed
    EXPECT_EQ(nodoFreccia, -1);

    // Every condition sags the panel by up to 10 cm: far beyond L/300 of
    // its 10 m.
    r.w = {0, 0, -5, -10};
    EXPECT_FALSE(VerificaPlateaXlam(*p, *m, *pref, r));
    EXPECT_EQ(p->Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_KO);
    const auto y = p->LeggiXlam();
    const float u = y.RV_D[0].coefficiente_globale;
    EXPECT_GT(u, 1.0f);
    EXPECT_TRUE(std::isfinite(u));
}

// ---------------------------------------------------------------------------
// The rows of the result window, read against the record the check wrote.

namespace {

std::string FmtXlamProva(const char* f, double v)
{
    char b[48];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

} // namespace

TEST(RisultatiXlam, LeRigheRiportanoIlRecordDellaVerifica)
{
    auto t = PareteProva();
    t->r.forze = {0, -2000, 0, 0, 0, 0, 0, 0};
    ASSERT_FALSE(VerificaPareteXlam(*t->p, *t->m, *t->pref, t->r));
    const auto r = RisultatiPareteXlam(*t->p);
    EXPECT_EQ(r.Titolo, "Parete Xlam");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Dati/Estremi"))].Valore, "10 - 11");
    const auto& x = t->p->Xlam;
    struct TCaso {
        const char* percorso;
        const checkdata::TRiepilogoVerifica* v;
    };
    const TCaso casi[] = {{"Tensioni normali/Tensioni Normali X", &x.RVx},
                          {"Tensioni normali/Tensioni Normali Y", &x.RVy},
                          {"Taglio/Taglio Torsione XY", &x.RV_T[0]},
                          {"Taglio/Taglio XZ", &x.RV_T[1]},
                          {"Taglio/Taglio YZ", &x.RV_T[2]},
                          {"Rolling shear/Rolling XZ", &x.RV_R[0]},
                          {"Rolling shear/Rolling YZ", &x.RV_R[1]},
                          {"Stabilità/Stabilità X", &x.RV_StabX},
                          {"Stabilità/Stabilità Y", &x.RV_StabY}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso);
        const int i = r.Percorso(c.percorso);
        ASSERT_GE(i, 0);
        const auto& riga = r.Righe[std::size_t(i)];
        if (!c.v->effettuata) {
            EXPECT_EQ(riga.Valore, "Non eseguita");
            EXPECT_EQ(riga.Esito, -1);
            continue;
        }
        const float u = c.v->coefficiente_globale;
        const int32_t nodo = c.v->id_nodo, comb = c.v->id_comb, n = c.v->sfruttamento_length;
        if (u < -1e10f) {
            EXPECT_EQ(riga.Valore, "-");
            continue;
        }
        EXPECT_EQ(riga.Valore, FmtXlamProva("%.2f", u));
        EXPECT_EQ(riga.Esito, u > 1.005f ? 1 : 0);
        EXPECT_EQ(r.Righe[std::size_t(r.Cerca(i, "Nodo"))].Valore, std::to_string(nodo));
        EXPECT_EQ(r.Righe[std::size_t(r.Cerca(i, "Combinazione"))].Valore, std::to_string(comb));
        // fs = 1 / utilisation.
        const auto& fs = r.Righe[std::size_t(r.Cerca(i, "Fattore di sicurezza"))];
        EXPECT_EQ(fs.Valore, u > 0 ? "fs = " + FmtXlamProva("%.2f", 1.0 / u) : std::string("fs illimitato"));
        EXPECT_EQ(fs.Esito, riga.Esito);
        int termini = 0;
        for (int f : r.Figli(i))
            termini += r.Righe[std::size_t(f)].Didascalia.rfind("Tensione di ", 0) == 0;
        EXPECT_EQ(termini, n);
    }
    // Compressed far beyond its strength: the stability row fails with the
    // record's stress and strength, and so do its group and the outcome.
    const int stab = r.Percorso("Stabilità/Stabilità Y");
    float sigma, fc;
    std::memcpy(&sigma, x.RV_StabY.sfruttamento, 4);
    std::memcpy(&fc, x.RV_StabY.sfruttamento + 4, 4);
    EXPECT_EQ(r.Righe[std::size_t(r.Cerca(stab, "Tensione di compressione [N/mm²]"))].Valore,
              FmtXlamProva("%.3f", sigma));
    EXPECT_EQ(r.Righe[std::size_t(r.Cerca(stab, "Resistenza di compressione [N/mm²]"))].Valore,
              FmtXlamProva("%.3f", fc));
    EXPECT_EQ(r.Righe[std::size_t(stab)].Esito, 1);
    EXPECT_EQ(r.Righe[std::size_t(r.Cerca(-1, "Stabilità"))].Esito, 1);
    EXPECT_EQ(r.Righe[std::size_t(r.Cerca(-1, "Esito"))].Esito, 1);
    // A wall has no deflection group.
    EXPECT_LT(r.Cerca(-1, "Deformabilità"), 0);

    // The same block in a plate record: its rows, with the deflection group.
    auto pl = std::make_shared<checkdata::TPLatea>();
    pl->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatLegno);
    pl->Set<int32_t>(checkdata::TPLatea::NumPla, 4);
    pl->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, t->p->EsitoVerifica);
    pl->ScriviXlam(x);
    const auto rp = RisultatiPlateaXlam(TPlateaRisultati{pl, nullptr, nullptr, nullptr});
    EXPECT_EQ(rp.Titolo, "Piastra Xlam");
    EXPECT_EQ(rp.Righe[std::size_t(rp.Percorso("Stabilità/Stabilità Y"))].Valore,
              r.Righe[std::size_t(stab)].Valore);
    EXPECT_EQ(rp.Righe[std::size_t(rp.Percorso("Deformabilità/Deformabilità Finale"))].Valore, "Non eseguita");

    // Lightly loaded it passes, every row performed passed.
    t->r.forze = {0, -0.5, 0.1, 0, 0, 0, 0, 0.05};
    ASSERT_TRUE(VerificaPareteXlam(*t->p, *t->m, *t->pref, t->r));
    const auto ok = RisultatiPareteXlam(*t->p);
    for (const auto& riga : ok.Righe)
        EXPECT_NE(riga.Esito, 1) << riga.Didascalia;
    EXPECT_EQ(ok.Righe[std::size_t(ok.Cerca(-1, "Esito"))].Valore, "Verificato");
}

TEST(RisultatiXlam, RecordNonVerificatoODanneggiato)
{
    auto t = PareteProva();
    t->r.forze = {0, -0.5, 0.1, 0, 0, 0, 0, 0.05};
    ASSERT_TRUE(VerificaPareteXlam(*t->p, *t->m, *t->pref, t->r));
    // Not checked (an older run): never shown as passed.
    {
        auto p = std::make_unique<checkdata::TParete>(*t->p);
        p->EsitoVerifica = checkdata::EV_None;
        const auto r = RisultatiPareteXlam(*p);
        const auto& e = r.Righe[std::size_t(r.Cerca(-1, "Esito"))];
        EXPECT_EQ(e.Valore, "Non verificato");
        EXPECT_NE(e.Esito, 0);
        EXPECT_LT(r.Cerca(-1, "Tensioni normali"), 0);
        // Marked passed but with no check performed: not passed either.
        p->EsitoVerifica = checkdata::EV_OK;
        p->Xlam = {};
        const auto v = RisultatiPareteXlam(*p);
        EXPECT_EQ(v.Righe[std::size_t(v.Cerca(-1, "Esito"))].Esito, 1);
    }
    // Damaged blocks: an Italian error, no rows.
    const auto danneggia = std::vector<void (*)(checkdata::TParete&)>{
        [](checkdata::TParete& p) { p.Xlam.RVx.effettuata.v = 7; },
        [](checkdata::TParete& p) { p.Xlam.RVy.coefficiente_globale = std::nanf(""); },
        [](checkdata::TParete& p) { p.Xlam.RV_StabY.sfruttamento_length = 9; },
        [](checkdata::TParete& p) { p.Xlam.RVx.sfruttamento[8] = 200; },
        [](checkdata::TParete& p) { p.EsitoVerifica = 9; },
    };
    for (std::size_t k = 0; k < danneggia.size(); ++k) {
        auto p = std::make_unique<checkdata::TParete>(*t->p);
        p->Xlam.RVx.sfruttamento_length = 1;
        p->Xlam.RV_StabY.effettuata = true;
        p->Xlam.RV_StabY.coefficiente_globale = 0.5f;
        danneggia[k](*p);
        try {
            RisultatiPareteXlam(*p);
            ADD_FAILURE() << "caso " << k;
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
        }
    }
}
