// The rows of a composite column's result window read against the figures
// of tests/checks/riferimenti/colonne_composte.py (HEB 200 in 40 x 40 C25/30
// with 4 Ø16): the section's resistances, each action with its factors,
// the governing action marked and failed where the check failed it; a
// damaged record and an unchecked one told in Italian.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

TSezioneComposta SezioneRisComposte()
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

double ValoreRisComposte(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return std::stod(r.Righe[static_cast<std::size_t>(i)].Valore);
}

const TRigaRisultato& RigaRisComposte(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

} // namespace

TEST(RisultatiComposte, ColonnaCompostaComeIlCalcoloAMano)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 7;
    c->Piano = 1;
    c->Luce = 400;
    TNormaRisultati n;
    // Not checked yet.
    EXPECT_GE(RisultatiColonnaComposta(*c, n).Cerca(-1, "Verifiche non effettuate"), 0);

    // 1800 kN with 120 and 30 kNm passes; 4200 kN buckles.
    const auto ris = VerificaColonnaComposta(SezioneRisComposte(),
                                             {{1800e3, 120e6, 30e6, 150e3, 20e3}, {4200e3, 40e6, 10e6, 50e3, 10e3}});
    SalvaRisultatiColonnaComposta(ris, *c);
    const auto r = RisultatiColonnaComposta(*c, n);
    EXPECT_EQ(r.Titolo, "Pilastro composto");
    // The data rows and the buckling rows, caption -> text: the ends and
    // the section type from the record, the height rounded; the curve's
    // factor and χ·NplRd per axis (colonne_composte.py).
    {
        auto d = std::make_unique<checkdata::TColonna>(*c);
        d->PNt = 2, d->Nt = 7, d->PNp = 1, d->Np = 7, d->Tipologia = 3, d->Luce = 399.6f;
        const auto rd = RisultatiColonnaComposta(*d, n);
        const std::pair<const char*, const char*> righe[] = {
            {"Dati/Testa", "P=2 F=7"},   {"Dati/Piede", "P=1 F=7"},
            {"Dati/Tipo sezione", "3"},  {"Dati/Altezza [cm]", "400"},
            {"Sezione/Fattore di imperfezione", "0.49"},
        };
        for (const auto& [percorso, testo] : righe)
            EXPECT_EQ(RigaRisComposte(rd, percorso).Valore, testo) << percorso;
        EXPECT_NEAR(ValoreRisComposte(rd, "Sezione/Nb,Rd,x [daN]"), 401694, 2);
        EXPECT_NEAR(ValoreRisComposte(rd, "Sezione/Nb,Rd,y [daN]"), 394672, 2);
        EXPECT_LT(rd.Percorso("Dati/Filo"), 0);
    }
    // The hand values (colonne_composte.py), kN to daN.
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/NplRd [daN]"), 450432, 1);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/NplRk [daN]"), 572610, 1);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/Npm [daN]"), 214466, 1);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/Ncr,x [daN]"), 3399445, 1);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/χx"), 0.8918, 1e-4);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/χy"), 0.8762, 1e-4);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/δ (contributo dell'acciaio)"), 0.4540, 1e-4);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/Mpl,x [daNm]"), 27220.3, 0.1);
    EXPECT_NEAR(ValoreRisComposte(r, "Sezione/Mmax,y [daNm]"), 24069.9, 0.1);
    // The governing action (the second) first, failed with its reason.
    const std::string g = "Slv/Azione 2 (governa)";
    EXPECT_NEAR(ValoreRisComposte(r, g + "/N [daN]"), 420000, 1);
    EXPECT_NEAR(ValoreRisComposte(r, g + "/S compressione"), 0.94, 0.006);
    EXPECT_EQ(RigaRisComposte(r, g + "/S compressione").Esito, 1);
    EXPECT_EQ(RigaRisComposte(r, g + "/S").Esito, 1);
    EXPECT_EQ(RigaRisComposte(r, g + "/S").Messaggio, TestoEsitoColonnaComposta(CC_Instabilita));
    EXPECT_EQ(RigaRisComposte(r, g).Esito, 1);
    EXPECT_LT(r.Percorso(g), r.Percorso("Slv/Azione 1"));
    // The first action passes every check.
    const std::string a = "Slv/Azione 1";
    EXPECT_NEAR(ValoreRisComposte(r, a + "/MRd,x [daNm]"), 22266.8, 0.1);
    EXPECT_NEAR(ValoreRisComposte(r, a + "/Vpl,Rd,x [daN]"), 29380, 1);
    EXPECT_NEAR(ValoreRisComposte(r, a + "/S flessione deviata"), 1.56, 0.006);
    EXPECT_NEAR(ValoreRisComposte(r, a + "/S"), 1.56, 0.006);
    EXPECT_EQ(RigaRisComposte(r, a).Esito, 0);
    EXPECT_EQ(RigaRisComposte(r, "Slv/S minimo").Esito, 1);
    EXPECT_EQ(RigaRisComposte(r, "Slv").Esito, 1);

    // The passing action alone: everything passed.
    const auto ok = VerificaColonnaComposta(SezioneRisComposte(), {{1800e3, 120e6, 30e6, 150e3, 20e3}});
    SalvaRisultatiColonnaComposta(ok, *c);
    const auto r2 = RisultatiColonnaComposta(*c, n);
    EXPECT_EQ(RigaRisComposte(r2, "Slv").Esito, 0);
    EXPECT_GE(r2.Percorso("Slv/Azione 1 (governa)"), 0);

    // 5000 kN is beyond NplRd (4504 kN): no bending resistance is left
    // (μ = 0), and the window says bending is not evaluated instead of
    // printing bending factors of 0.00.
    const auto schiacciata = VerificaColonnaComposta(SezioneRisComposte(), {{5000e3, 40e6, 10e6, 50e3, 10e3}});
    SalvaRisultatiColonnaComposta(schiacciata, *c);
    const auto r4 = RisultatiColonnaComposta(*c, n);
    const std::string s4 = "Slv/Azione 1 (governa)";
    EXPECT_NEAR(ValoreRisComposte(r4, s4 + "/S compressione"), 0.79, 0.006);
    EXPECT_EQ(RigaRisComposte(r4, s4 + "/S compressione").Esito, 1);
    EXPECT_EQ(ValoreRisComposte(r4, s4 + "/μx"), 0.0);
    EXPECT_EQ(RigaRisComposte(r4, s4 + "/Flessione").Valore, "Non valutata");
    EXPECT_NE(RigaRisComposte(r4, s4 + "/Flessione").Messaggio.find("la flessione non è valutata"), std::string::npos);
    EXPECT_LT(r4.Percorso(s4 + "/S flessione x"), 0);
    EXPECT_LT(r4.Percorso(s4 + "/S flessione deviata"), 0);
    EXPECT_EQ(RigaRisComposte(r4, s4 + "/S").Esito, 1);
    EXPECT_EQ(RigaRisComposte(r4, s4 + "/S").Messaggio, TestoEsitoColonnaComposta(CC_Compressione));
    // The action's factor and the least of the column are the least factor
    // evaluated (compression 0.79; shear far above), never the 0 the record
    // keeps for the bending that was not worked out; the group's "S min"
    // is that row.
    EXPECT_NEAR(ValoreRisComposte(r4, s4 + "/S"), 0.79, 0.006);
    EXPECT_NEAR(ValoreRisComposte(r4, "Slv/S minimo"), 0.79, 0.006);
    EXPECT_EQ(RigaRisComposte(r4, "Slv/S minimo").Esito, 1);
    for (const std::string& g : {s4, std::string("Slv")}) {
        const int m = CoeffMinimoFigli(r4, r4.Percorso(g));
        ASSERT_GE(m, 0) << g;
        EXPECT_NEAR(std::stod(r4.Righe[static_cast<std::size_t>(m)].Valore), 0.79, 0.006) << g;
    }
    // The first of them, where compression passes, keeps its bending factors.
    EXPECT_GE(r2.Percorso("Slv/Azione 1 (governa)/S flessione x"), 0);

    // No shear along x nor bending about y in the action (Vx = 0, My = 0):
    // those checks have nothing to compare and say so unmarked, never a
    // passed "-"; the others keep their factors and marks (the shear along
    // y: Vpl,Rd,y over 2000 daN).
    const auto senzaTaglio = VerificaColonnaComposta(SezioneRisComposte(), {{1800e3, 120e6, 0, 0, 20e3}});
    SalvaRisultatiColonnaComposta(senzaTaglio, *c);
    const auto r5 = RisultatiColonnaComposta(*c, n);
    const std::string s5 = "Slv/Azione 1 (governa)";
    for (const char* riga : {"/S taglio x", "/S flessione y"}) {
        EXPECT_EQ(RigaRisComposte(r5, s5 + riga).Valore, "Non sollecitato") << riga;
        EXPECT_EQ(RigaRisComposte(r5, s5 + riga).Esito, EsitoRigaSemplice) << riga;
        EXPECT_NE(RigaRisComposte(r5, s5 + riga).Messaggio.find("nessun coefficiente"), std::string::npos) << riga;
    }
    EXPECT_NEAR(ValoreRisComposte(r5, s5 + "/S taglio y"), ValoreRisComposte(r5, s5 + "/Vpl,Rd,y [daN]") / 2000,
                0.006);
    EXPECT_EQ(RigaRisComposte(r5, s5 + "/S taglio y").Esito, 0);
    EXPECT_EQ(RigaRisComposte(r5, s5 + "/S flessione x").Esito, 0);
    EXPECT_EQ(RigaRisComposte(r5, s5).Esito, 0);
    EXPECT_EQ(RigaRisComposte(r5, "Slv").Esito, 0);

    // A count of actions beyond what the block holds: an Italian message.
    c->Mat_CA.V().Set<uint8_t>(checkdata::TColonna_Mat_CA::DatInp + quarnet::TGRUFO::OffNumSez, 40);
    const auto r3 = RisultatiColonnaComposta(*c, n);
    EXPECT_EQ(RigaRisComposte(r3, "Esito").Esito, 1);
    EXPECT_NE(RigaRisComposte(r3, "Esito").Messaggio.find("danneggiato"), std::string::npos);
}

namespace {

// A composite column's record as the run prepares it: HE 200 B in 40 x 40
// C25/30 with 4 Ø16 their centres `copBarre` cm from the face, 4 m, head
// axial force `N` (daN) with 120 kNm, never checked yet; the column's cover
// `cop` (cm) and the joint's least hoop `staffa` (mm) its bars are held to
// (0: an input that keeps neither).
std::unique_ptr<checkdata::TColonna> ColonnaCompostaRis(float N, float copBarre = 4, float cop = 0, uint8_t staffa = 0)
{
    checkdata::TDatiColonnaMista d;
    d.Nome = "1 - Piano terra";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, copBarre, 4, 16};
    d.CopriferroColonna = cop;
    d.StaffaCopriferro = staffa;
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    testa->DiagSlu.Min.Valori[0][3] = N;
    testa->DiagSlu.Min.Valori[0][5] = 1200000;
    piede->DiagSlu.Min.Valori[0][3] = N - 1000;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 1;
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    std::memcpy(c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    return c;
}

} // namespace

// "Verifica" in the composite column's window: a passing column (1800 kN)
// and a failing one (4800 kN, beyond NplRd 4504 kN, colonne_composte.py)
// each come back with the outcome the checker gives, their window shows
// it, and the record the window showed is left byte for byte as it was.
TEST(RisultatiComposte, RiverificaDiUnaColonnaCompostaCheSuperaECheNo)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_composte_riverifica";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    TNormaRisultati n;
    struct Caso {
        float N;
        TEsitoElemento esito;
        uint8_t record;
        int finestra;
    };
    for (const Caso& k : {Caso{-180000, TEsitoElemento::Superato, checkdata::EV_OK, 0},
                          Caso{-480000, TEsitoElemento::Fallito, checkdata::EV_KO, 1}}) {
        SCOPED_TRACE(k.N);
        const auto c = ColonnaCompostaRis(k.N);
        const auto prima = std::make_unique<checkdata::TColonna>(*c);
        EXPECT_GE(RisultatiColonnaComposta(*c, n).Cerca(-1, "Verifiche non effettuate"), 0);
        const auto r = RiverificaColonna(m, *c, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Esito, k.esito) << r.Messaggio;
        EXPECT_EQ(r.Record->EsitoVerifica, k.record);
        const auto w = RisultatiColonnaComposta(*r.Record, n);
        EXPECT_EQ(RigaRisComposte(w, "Slv").Esito, k.finestra);
        EXPECT_EQ(RigaRisComposte(w, "Slv/S minimo").Esito, k.finestra);
        EXPECT_EQ(std::memcmp(c->Mat_CA.Dati.data(), prima->Mat_CA.Dati.data(), c->Mat_CA.Dati.Dimensione), 0);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_None);
    }
}

// The bars' cover in the section's rows: 4 Ø16 whose centres stand 4 cm
// from the face in a column of cover 3 cm, the joint's hoop Ø8, need 3 +
// 0.8 + 0.8 = 4.6 cm: the row fails with both figures and the hoop's outer
// face (2.4 cm), the section and the record fail, the factors stand; at
// 4.6 cm the row passes; an input that keeps neither figure shows no row
// (riferimenti/copriferro_barre_composte.py).
TEST(RisultatiComposte, CopriferroDelleBarreNeiRequisiti)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_composte_copriferro";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    TNormaRisultati n;
    struct Caso {
        float copBarre, cop;
        uint8_t staffa;
        uint8_t record;
        const char* valore;  // "" no row
        int8_t esito;
        const char* minimo;
    };
    for (const Caso& k : {Caso{4.0f, 3, 8, checkdata::EV_KO, "4.00", EsitoRigaFallita, "4.60"},
                          Caso{4.6f, 3, 8, checkdata::EV_OK, "4.60", EsitoRigaSuperata, "4.60"},
                          Caso{4.0f, 2.5f, 10, checkdata::EV_KO, "4.00", EsitoRigaFallita, "4.30"},
                          Caso{4.0f, 0, 0, checkdata::EV_OK, "", EsitoRigaSemplice, ""}}) {
        SCOPED_TRACE(std::to_string(k.copBarre) + " " + std::to_string(k.cop));
        const auto c = ColonnaCompostaRis(-180000, k.copBarre, k.cop, k.staffa);
        const auto r = RiverificaColonna(m, *c, base);
        ASSERT_NE(r.Record, nullptr);
        EXPECT_EQ(r.Record->EsitoVerifica, k.record) << r.Messaggio;
        const auto w = RisultatiColonnaComposta(*r.Record, n);
        const int i = w.Percorso("Sezione/Copriferro barre [cm]");
        if (!*k.valore) {
            EXPECT_LT(i, 0);
            EXPECT_LT(w.Percorso("Sezione/Copriferro minimo [cm]"), 0);
            continue;
        }
        ASSERT_GE(i, 0);
        const auto& riga = w.Righe[static_cast<std::size_t>(i)];
        EXPECT_EQ(riga.Valore.substr(riga.Valore.find_first_not_of(' ')), k.valore);
        EXPECT_EQ(riga.Esito, k.esito);
        const auto& minimo = RigaRisComposte(w, "Sezione/Copriferro minimo [cm]");
        EXPECT_EQ(minimo.Valore.substr(minimo.Valore.find_first_not_of(' ')), k.minimo);
        EXPECT_EQ(minimo.Esito, EsitoRigaSemplice);
        EXPECT_EQ(RigaRisComposte(w, "Sezione").Esito, k.esito);
        // The factors pass: the limit-state group is not failed by the cover.
        EXPECT_EQ(RigaRisComposte(w, "Slv/S minimo").Esito, EsitoRigaSuperata);
        if (k.esito == EsitoRigaFallita) {
            EXPECT_EQ(riga.Messaggio.rfind("Copriferro non rispettato: barre Ø16 con copriferro al centro di 4 cm", 0), 0u)
                << riga.Messaggio;
            EXPECT_NE(riga.Messaggio.find(std::string("minore di ") + (k.cop == 3 ? "4.6" : "4.3") + " cm"),
                      std::string::npos)
                << riga.Messaggio;
            EXPECT_NE(riga.Messaggio.find(k.cop == 3 ? "faccia esterna a 2.4 cm" : "faccia esterna a 2.2 cm"),
                      std::string::npos)
                << riga.Messaggio;
        }
    }
}

// The limits of the simplified method marked on the section's figures
// (riferimenti/composte_limiti.py): δ = 0.4540 within 0.2 to 0.9; at 4 m
// λx = 0.4104 and λy = 0.4395 pass, at 19 m λx = 1.9495 passes and
// λy = 2.0877 fails, with its reason.
TEST(RisultatiComposte, LimitiDelMetodoSemplificatoMarcati)
{
    struct {
        double L0;
        double lx, ly;
        int8_t ex, ey;
    } casi[] = {{4000, 0.4104, 0.4395, 0, 0}, {19000, 1.9495, 2.0877, 0, 1}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.L0);
        auto s = SezioneRisComposte();
        s.L0 = k.L0;
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        c->Mat_CA.SezComp = true;
        c->Luce = static_cast<float>(k.L0 / 10);
        SalvaRisultatiColonnaComposta(VerificaColonnaComposta(s, {{100e3, 10e6, 5e6, 10e3, 5e3}}), *c);
        const auto r = RisultatiColonnaComposta(*c, TNormaRisultati{});
        EXPECT_NEAR(ValoreRisComposte(r, "Sezione/λx"), k.lx, 1e-4);
        EXPECT_NEAR(ValoreRisComposte(r, "Sezione/λy"), k.ly, 1e-4);
        EXPECT_EQ(RigaRisComposte(r, "Sezione/λx").Esito, k.ex);
        EXPECT_EQ(RigaRisComposte(r, "Sezione/λy").Esito, k.ey);
        if (k.ey)
            EXPECT_NE(RigaRisComposte(r, "Sezione/λy").Messaggio.find("oltre il limite 2.0"), std::string::npos);
        EXPECT_NEAR(ValoreRisComposte(r, "Sezione/δ (contributo dell'acciaio)"), 0.4540, 1e-4);
        EXPECT_EQ(RigaRisComposte(r, "Sezione/δ (contributo dell'acciaio)").Esito, 0);
    }
}

// The head and foot plates: our composite check does not check them (no
// plate sizes, no rule): the window says "Non eseguita" with the reason and
// never a pass, and the limit-state group keeps its mark from the actions.
// A record whose plate slots hold figures (N·mm) shows them in kN·m
// (riferimenti/piastre_colonna_composta.py), without a mark it does not hold.
TEST(RisultatiComposte, PiastreNonVerificateDetteTali)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Luce = 400;
    SalvaRisultatiColonnaComposta(VerificaColonnaComposta(SezioneRisComposte(), {{1800e3, 120e6, 30e6, 150e3, 20e3}}),
                                  *c);
    const auto r = RisultatiColonnaComposta(*c, TNormaRisultati{});
    const auto& p = RigaRisComposte(r, "Slv/Piastre");
    EXPECT_EQ(p.Valore, "Non eseguita");
    EXPECT_EQ(p.Esito, EsitoRigaSemplice);
    EXPECT_NE(p.Messaggio.find("non comprende le piastre"), std::string::npos);
    EXPECT_EQ(RigaRisComposte(r, "Slv").Esito, 0);
    EXPECT_LT(r.Percorso("Slv/Piastre"), r.Percorso("Slv/S minimo"));

    auto o = std::make_unique<quarnet::TGRUFO_verifCOL>();
    c->Mat_CA.CopiaSu_TGRUFO_verifCOL(*o);
    o->PiastraTesta = {85.5e6f, 60.25e6f, 42.0e6f, 12.5e6f};
    o->PiastraPiede = {90.0e6f, 64.0e6f, 95.75e6f, 0.0f};
    c->Mat_CA.CopiaDa_TGRUFO_verifCOL(*o);
    const auto r2 = RisultatiColonnaComposta(*c, TNormaRisultati{});
    EXPECT_LT(r2.Percorso("Slv/Piastre/Testa"), r2.Percorso("Slv/Piastre/Piede"));
    struct {
        const char* riga;
        double testa, piede;
    } righe[] = {{"Mpl,Rd13 cls [KNm]", 85.5, 90.0},
                 {"M13 piastra [KNm]", 42.0, 95.75},
                 {"Mpl,Rd12 cls [KNm]", 60.25, 64.0},
                 {"M12 piastra [KNm]", 12.5, 0.0}};
    for (const auto& k : righe) {
        SCOPED_TRACE(k.riga);
        EXPECT_NEAR(ValoreRisComposte(r2, std::string("Slv/Piastre/Testa/") + k.riga), k.testa, 0.006);
        EXPECT_NEAR(ValoreRisComposte(r2, std::string("Slv/Piastre/Piede/") + k.riga), k.piede, 0.006);
        EXPECT_EQ(RigaRisComposte(r2, std::string("Slv/Piastre/Piede/") + k.riga).Esito, EsitoRigaSemplice);
    }
}
