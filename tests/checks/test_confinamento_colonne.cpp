// Confinement of the foot's critical zone of dissipative RC columns and the
// critical length by ductility class. Reference figures:
// riferimenti/confinamento_colonne.py. The framed example as its archive
// holds it (examples/esempio.mvq), calculated and checked as the program does
// it: the ties the run designs for its nine ground-storey columns confine the
// foot too (EN 1998-1 5.4.3.2.2(8) with NTC 2018's 1.2 on the curvature
// ductility), the corner and the middle column worked by hand in
// riferimenti/confinamento_esempio.py; a storey whose preferences allow no
// ties that confine the foot fails its columns and the log says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UConfinamentoColonnaCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Zip.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

constexpr float FcdConf = 0.85f * 250 / 1.5f, FydConf = 4500 / 1.15f; // daN/cm²

// 40 x 40 cm, 8 D16 with axes 4 cm from the faces, D8 ties at 100 mm:
// core to the ties' centrelines 32 + 1.6 + 0.8 = 34.4 cm.
TDatiConfinamentoCA Dati40(float N, int bracci)
{
    TDatiConfinamentoCA d;
    d.Bx = d.By = 40;
    d.B0x = d.B0y = 34.4f;
    d.SpanFerriX = d.SpanFerriY = 32;
    d.DiamStaffa = 8, d.Passo = 100;
    d.BracciV1 = d.BracciV2 = bracci;
    d.NEd = N;
    d.fcd = FcdConf, d.fyd = d.fywd = FydConf;
    d.q0 = 3.9f, d.T1 = 0.5f, d.Tc = 0.4f;
    return d;
}

TDatiColonnaCA Colonna40(float N)
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-16.f, 0.f, 16.f})
        for (float y : {-16.f, 0.f, 16.f})
            if (x != 0 || y != 0)
                in.Sezione.Ferri.push_back({x, y, 16, 16.f});
    in.Materiali.fcd = FcdConf;
    in.Materiali.fyd = FydConf;
    in.Luce = 300;
    in.Ascisse = {0, 150, 300};
    const checkdata::TCarichiSEZIONE c{N, 2e5f, 1e5f, 2000, 1000, 0, 0, 0};
    in.Carichi = {{c}, {c}, {c}};
    in.ClasseDuttilita = 2;
    in.DiamStaffe = 8;
    in.BracciV1 = in.BracciV2 = 3;
    in.PassiStaffe = {100, 100, 100};
    in.Confinamento = {true, 3.9f, 0.5f, 0.4f};
    return in;
}

} // namespace

TEST(ConfinamentoColonne, OgniTermineAMano)
{
    struct Caso {
        float N;
        int bracci;
        float T1;
        double alfaN, omega, mu, nud, r1, r2, S;
        bool ok;
    };
    // riferimenti/confinamento_colonne.py
    const Caso casi[] = {
        {80000, 2, 0.5f, 0.423112, 0.161443, 8.16, 0.352941, 0.049894, 0.161562, 0.308824, false},
        {80000, 3, 0.5f, 0.711556, 0.242164, 8.16, 0.352941, 0.125863, 0.161562, 0.779034, false},
        {30000, 3, 0.5f, 0.711556, 0.242164, 8.16, 0.132353, 0.125863, 0.038711, 3.027051, true},
        {30000, 3, 0.2f, 0.711556, 0.242164, 15.12, 0.132353, 0.125863, 0.101582, 1.239026, true},
    };
    for (const auto& c : casi) {
        auto d = Dati40(c.N, c.bracci);
        d.T1 = c.T1;
        const auto r = VerificaConfinamentoColonnaCA(d);
        const double t = 1e-4;
        EXPECT_NEAR(r.AlfaN, c.alfaN, t * c.alfaN) << c.N << " " << c.bracci;
        EXPECT_NEAR(r.AlfaS, 0.730429, t);
        EXPECT_NEAR(r.Alfa, c.alfaN * 0.730429, t);
        EXPECT_NEAR(r.OmegaWd, c.omega, t * c.omega);
        EXPECT_NEAR(r.MuPhi, c.mu, t * c.mu);
        EXPECT_NEAR(r.NuD, c.nud, t * c.nud);
        EXPECT_NEAR(r.EpsSyd, 0.0019565, 1e-6);
        EXPECT_NEAR(r.R1, c.r1, t * c.r1);
        EXPECT_NEAR(r.R2, c.r2, t * c.r2);
        EXPECT_NEAR(r.S, c.S, t * c.S);
        EXPECT_FLOAT_EQ(r.Bc, 40);
        EXPECT_FLOAT_EQ(r.B0, 34.4f);
        EXPECT_EQ(r.Esito, c.ok);
        EXPECT_EQ(r.Codice, c.ok ? 0 : CodiceConfinamentoNonVerificato);
    }
    // Class A asks ωwd ≥ 0.12 at the base: 0.1614 with 2 + 2 legs passes it.
    auto d = Dati40(0, 2);
    d.ClasseDuttilita = 1;
    EXPECT_FLOAT_EQ(VerificaConfinamentoColonnaCA(d).OmegaMin, 0.12f);
    EXPECT_TRUE(VerificaConfinamentoColonnaCA(d).Esito);
    // Data that cannot give a check are refused, never passed.
    d.q0 = 0;
    EXPECT_THROW(VerificaConfinamentoColonnaCA(d), vantor::EMovra);
    d = Dati40(0, 2);
    d.Passo = 0;
    EXPECT_THROW(VerificaConfinamentoColonnaCA(d), vantor::EMovra);
}

TEST(ConfinamentoColonne, LaVerificaDelPilastroScriveIlRecordEContaLEsito)
{
    using T = checkdata::TColonnaTaglioSLU;
    for (const float N : {30000.f, 80000.f}) {
        const auto in = Colonna40(N);
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        const bool ok = VerificaColonnaCA(in, *col, out);
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        ASSERT_TRUE(out.ConfinamentoEseguito);
        const auto t = col->Mat_CA.Taglio(0);
        const std::size_t o = T::VerDuttilita;
        EXPECT_TRUE(t.Bool(o));
        EXPECT_NEAR(t.Get<float>(o + 4), 0.519741, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 8), 0.242164, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 12), 8.16, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 36), 0.125863, 1e-5);
        EXPECT_FLOAT_EQ(t.Get<float>(o + 28), 40);
        EXPECT_NEAR(t.Get<float>(o + 32), 34.4, 1e-4);
        const bool atteso = N < 50000;
        EXPECT_NEAR(t.Get<float>(o + 40), atteso ? 0.038711 : 0.161562, 1e-5);
        EXPECT_EQ(t.Bool(o + 48), atteso);
        EXPECT_EQ(t.Get<int32_t>(o + 52), atteso ? 0 : CodiceConfinamentoNonVerificato);
        // A failing confinement fails the column.
        EXPECT_EQ(ok, atteso);
        EXPECT_EQ(t.EsitoVerifiche(), atteso);
        EXPECT_EQ(col->EsitoVerifica, atteso ? checkdata::EV_OK : checkdata::EV_KO);
    }
    // Not dissipative, or not on the foundation: no confinement record.
    for (int caso = 0; caso < 2; ++caso) {
        auto in = Colonna40(80000);
        if (caso == 0)
            in.ClasseDuttilita = 0;
        else
            in.Confinamento.Base = false;
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << caso;
        EXPECT_FALSE(col->Mat_CA.Taglio(0).Bool(T::VerDuttilita));
    }
}

// A failed column says which check failed, its ratio and its load case
// (riferimenti/confinamento_colonne.py): the given 8/100 ties with three
// legs a face, 0.1259 against 0.1616; ties designed within 6 mm at 100 mm at
// least, which confine nothing (0.0707 against 0.1627): the strongest, with
// the message why; the bending failure of its worst case.
TEST(ConfinamentoColonne, IMotiviDelFallimentoConRapportoECaso)
{
    {
        const auto in = Colonna40(80000);
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        ASSERT_EQ(out.Motivi.size(), 1u);
        EXPECT_EQ(out.Motivi[0], "Confinamento della zona critica al piede non soddisfatto: αωwd 0.1259 < 0.1616 "
                                 "richiesto (rapporto 0.78), staffe Ø8/100 mm con 3+3 bracci, caso di carico SLU 1 "
                                 "della sezione al piede");
        EXPECT_FALSE(out.ConfinamentoNonProgettabile);
    }
    {
        auto in = Colonna40(80000);
        in.DiamStaffe = 0;
        in.Staffe.DiamMin = in.Staffe.DiamMax = 6;
        in.Staffe.PassoMin = 100;
        in.Sismica = true;
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        EXPECT_TRUE(out.ConfinamentoNonProgettabile);
        EXPECT_EQ(out.BracciV1, 3);
        EXPECT_EQ(out.BracciV2, 3);
        const auto& piede = out.Blocchi[static_cast<std::size_t>(out.NumBlocchi - 1)];
        EXPECT_FLOAT_EQ(piede.Diam, 6);
        EXPECT_FLOAT_EQ(piede.Passo, 100);
        // The ties carry the shear: only the confinement fails.
        EXPECT_EQ(piede.Codice, 0);
        EXPECT_NEAR(out.Confinamento.R1, 0.070732, 1e-5);
        EXPECT_NEAR(out.Confinamento.R2, 0.162712, 1e-5);
        EXPECT_NEAR(out.Confinamento.S, 0.434709, 1e-5);
        ASSERT_EQ(out.Motivi.size(), 1u);
        EXPECT_EQ(out.Motivi[0],
                  "Confinamento della zona critica al piede non soddisfatto con nessuna staffatura ammessa (Ø6-Ø6, "
                  "passo da 100 mm, fino a 3+3 bracci, passo massimo della zona critica): αωwd 0.0707 < 0.1627 "
                  "richiesto (rapporto 0.43), staffe Ø6/100 mm con 3+3 bracci, caso di carico SLV 1 della sezione "
                  "al piede");
    }
    {
        // Case 2 of the middle section bends the column past its strength.
        auto in = Colonna40(30000);
        in.Confinamento.Base = false;
        auto forte = in.Carichi[1][0];
        forte.M1 = 4.0e6f;
        forte.Ordinale = 2;
        in.Carichi[1].push_back(forte);
        for (std::size_t k : {std::size_t(0), std::size_t(2)}) {
            auto vuoto = in.Carichi[k][0];
            vuoto.Ordinale = 2;
            in.Carichi[k].push_back(vuoto);
        }
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        ASSERT_LT(out.CoeffFlessione, 1.0);
        ASSERT_FALSE(out.Motivi.empty());
        EXPECT_EQ(out.Motivi[0], "Pressoflessione deviata non soddisfatta: rapporto MRd/MEd " +
                                     CifreColonnaCA(out.CoeffFlessione) +
                                     ", caso di carico SLU 2 della sezione a 150 cm dal piede");
    }
}

TEST(ConfinamentoColonne, LunghezzaCriticaPerClasse)
{
    struct Caso {
        float h, lc, B, A;
    };
    // riferimenti/confinamento_colonne.py
    const Caso casi[] = {{40, 300, 50, 60},   {40, 330, 55, 60},   {60, 240, 60, 90},    {30, 240, 45, 60},
                         {40, 110, 110, 110}, {40, 400, 66.6667f, 66.6667f}, {70, 420, 70, 105}};
    // B: both classes of the D.M. 2008 and 2018, the Eurocode's DCM and
    // DCL and the older codes; A: the Eurocode's DCH only.
    using N = vantor::TNormativa;
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.lc);
        for (const N n : {N::DM2018, N::DM2008})
            for (const int classe : {0, 1, 2})
                EXPECT_NEAR(LunghezzaCriticaColonnaCA(n, c.h, c.lc, classe), c.B, 1e-3) << int(n) << " " << classe;
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(N::Eurocodici, c.h, c.lc, 2), c.B, 1e-3);
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(N::Eurocodici, c.h, c.lc, 0), c.B, 1e-3);
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(N::Eurocodici, c.h, c.lc, 1), c.A, 1e-3);
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(N::Norm2, c.h, c.lc, 1), c.B, 1e-3);
    }
    // A squat column is one critical block the whole length.
    auto in = Colonna40(30000);
    in.Luce = 110;
    in.Ascisse = {0, 55, 110};
    auto col = std::make_unique<checkdata::TColonna>();
    TEsitoColonnaCA out;
    VerificaColonnaCA(in, *col, out);
    EXPECT_FLOAT_EQ(out.LunghezzaCritica, 110);
    EXPECT_EQ(out.NumBlocchi, 1);
}

namespace fs = std::filesystem;

namespace {

struct TCorsaConfinamento {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Giornale;
    std::vector<std::unique_ptr<checkdata::TColonna>> Terra; // storey 1, by fixed line
    double T1 = 0, Tc = 0;
};

// The archive opened, calculated, its check elements generated and checked
// with its own preferences; `prima` edits them before the run.
TCorsaConfinamento CorriArchivio(const std::string& nome,
                                 const std::function<void(checkdata::TPreferenzeVerifiche&)>& prima = {})
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salva = pref;
    TCorsaConfinamento c;
    c.E = std::make_unique<esempio_test::TEsempioCalcolato>();
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / (nome + "_archivio");
    fs::remove_all(estratto);
    fs::create_directories(estratto);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", estratto, {});
    esempio_test::CalcolaModello(*c.E, nome, [&](nubrel::TInputMovra& m) {
        bool convertita = false;
        int esito = 0;
        ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito)) << esito;
    });
    if (!c.E->Riuscito)
        return c;
    checkdata::LeggiPreferenzeVerifiche(c.E->Modello, estratto / "Archivio.mvq", true);
    if (prima)
        prima(pref);
    checkdata::ImpostaNomeFileTmp(c.E->Base);
    GeneraElementiVerifiche(c.E->Modello, *c.E->Calcolo.GetPSefInput(), c.E->Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(c.E->Modello, c.E->Base, c.E->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.Esegui(false);
        c.Giornale = g.Testo();
    }
    pref = salva;
    checkdata::ImpostaNomeFileTmp(c.E->Base);
    checkdata::TColonna::FileApri(false);
    c.Terra.resize(10);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto r = std::make_unique<checkdata::TColonna>();
        r->FileRead(k);
        if (r->Piano == 1 && r->Filo >= 1 && r->Filo <= 9)
            c.Terra[static_cast<std::size_t>(r->Filo)] = std::move(r);
    }
    checkdata::TColonna::FileChiudi();
    c.E->Calcolo.getPrimiPeriodi(corlin::TV_SLV, c.T1, c.Tc);
    c.T1 = std::min(c.T1, c.Tc);
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    c.E->Modello.DatiGenModello.getValoriSpettro(false, true, 980.6, sp, dm);
    c.Tc = sp[0].TCOrizz;
    return c;
}

checkdata::TStaffature StaffeColonnaConf(const checkdata::TColonna& c)
{
    return checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
}

} // namespace

// The largest compression of the column at its foot node over the ultimate
// envelope (compression positive), from the solver's results.
double NPiedeColonnaConf(esempio_test::TEsempioCalcolato& e, int filo)
{
    const auto& sef = *e.Calcolo.GetPSefInput();
    corlin::TVetDatiInviluppo definizioni;
    e.Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &e.Calcolo);
    for (int k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        const auto am = e.Modello.GestioneAste.getAstaGlob(a.AstaModello);
        const auto& ni = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& nj = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
        if (am.TipoAsta != nubrel::TTipoAsta::Pilastro || am.Filo1 != filo || std::min(ni.Z, nj.Z) > 1)
            continue;
        const auto d = inv.GetDiagAsta(k, corlin::TV_SLV, corlin::IE_StrutturaCA, nullptr, 1.0);
        const int staz = ni.Z < nj.Z ? 0 : std::min<int>(a.Suddivisioni, 19);
        return -d.Min.Valori[static_cast<std::size_t>(staz)][3];
    }
    ADD_FAILURE() << "pilastro " << filo << " del piano terra assente";
    return 0;
}

TEST(ConfinamentoEsempio, PilastriTerraConfinatiDalleStaffeProgettate)
{
    auto c = CorriArchivio("confinamento_esempio");
    ASSERT_TRUE(c.E && c.E->Riuscito);
    // What the hand figures take from the calculation.
    EXPECT_NEAR(c.T1, 0.321149, 1e-6);
    EXPECT_NEAR(c.Tc, 0.516164, 1e-6);
    EXPECT_NEAR(NPiedeColonnaConf(*c.E, 1), 44920.2, 0.1);
    EXPECT_NEAR(NPiedeColonnaConf(*c.E, 5), 91251.6, 0.1);
    using T = checkdata::TColonnaTaglioSLU;
    const std::size_t o = T::VerDuttilita;
    // Every ground-storey column: its foot confined by the ties designed,
    // the column passed.
    for (int f = 1; f <= 9; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(c.Terra[static_cast<std::size_t>(f)]);
        const auto& col = *c.Terra[static_cast<std::size_t>(f)];
        const auto t = col.Mat_CA.Taglio(0);
        ASSERT_TRUE(t.Bool(o));
        EXPECT_GE(t.Get<float>(o + 36), t.Get<float>(o + 40));
        EXPECT_TRUE(t.Bool(o + 48));
        EXPECT_EQ(+col.EsitoVerifica, checkdata::EV_OK);
    }
    // riferimenti/confinamento_esempio.py: the corner column 8/60 with the
    // hoop alone (8/90 before: 0.0451 against 0.0663), the middle one 8/90
    // with a leg on each of the four bars of a face (0.0451 against 0.1710).
    struct TCaso {
        int filo, bracci;
        float diam, passo;
        double alfa, omega, mu, nu, r1, r2, S, b0;
    };
    const TCaso casi[] = {
        {1, 2, 8, 60, 0.3408599, 0.2142604, 12.3864008, 0.1263923, 0.0730328, 0.0662905, 1.1017078, 43.2},
        {5, 4, 8, 90, 0.6403106, 0.2856805, 12.3864008, 0.2570780, 0.1829243, 0.1710217, 1.0695966, 43.2},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.filo);
        const auto& col = *c.Terra[static_cast<std::size_t>(k.filo)];
        const auto t = col.Mat_CA.Taglio(0);
        const auto st = StaffeColonnaConf(col);
        EXPECT_EQ(+st.NumBracci, k.bracci);
        EXPECT_EQ(+st.NumBracciY, k.bracci);
        ASSERT_EQ(st.NumBlocchi, 3);
        EXPECT_FLOAT_EQ(st.Passo(3), k.passo);
        const double tol = 2e-5;
        EXPECT_NEAR(t.Get<float>(o + 4), k.alfa, tol * k.alfa);
        EXPECT_NEAR(t.Get<float>(o + 8), k.omega, tol * k.omega);
        EXPECT_NEAR(t.Get<float>(o + 12), k.mu, tol * k.mu);
        EXPECT_NEAR(t.Get<float>(o + 16), k.nu, tol * k.nu);
        EXPECT_NEAR(t.Get<float>(o + 32), k.b0, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 36), k.r1, tol * k.r1);
        EXPECT_NEAR(t.Get<float>(o + 40), k.r2, tol * k.r2);
        EXPECT_NEAR(t.Get<float>(o + 44), k.S, tol * k.S);
    }
    // The corner column's foot ties are 8 mm (its spacing 60 with them).
    EXPECT_EQ(+StaffeColonnaConf(*c.Terra[1]).Dia, 8);
    // Its log has no failed column.
    EXPECT_EQ(c.Giornale.find("Colonna "), std::string::npos) << c.Giornale;
}

// The ground storey's ties narrowed to 6 mm at 90 mm at least and its bars
// to 20 mm (4 a face): no layout confines the middle column's foot; it
// fails, with the strongest ties allowed (6/90, every bar held), and its
// log line says so with the ratio and the case of its foot's largest
// compression (riferimenti/confinamento_esempio.py: 0.1033 against 0.1701,
// 0.61; the bars lie 4.6 cm inside the faces with 6 mm ties).
TEST(ConfinamentoEsempio, StaffeAmmesseInsufficientiIlGiornaleDiceIlPerche)
{
    auto c = CorriArchivio("confinamento_limiti", [](checkdata::TPreferenzeVerifiche& p) {
        auto& b = p.Piano[1].b;
        b[prefs::piano::Pil_CA_Sta_Fi_Min] = b[prefs::piano::Pil_CA_Sta_Fi_Max] = 6;
        b[prefs::piano::Pil_CA_Sta_Dist_Min] = 9;
        b[prefs::piano::Pil_CA_Lon_Fi_Min] = b[prefs::piano::Pil_CA_Lon_Fi_Max] = 20;
    });
    ASSERT_TRUE(c.E && c.E->Riuscito);
    const auto& col = *c.Terra[5];
    const auto t = col.Mat_CA.Taglio(0);
    const std::size_t o = checkdata::TColonnaTaglioSLU::VerDuttilita;
    ASSERT_TRUE(t.Bool(o));
    EXPECT_FALSE(t.Bool(o + 48));
    EXPECT_EQ(+col.EsitoVerifica, checkdata::EV_KO);
    const auto st = StaffeColonnaConf(col);
    EXPECT_EQ(+st.NumBracci, 4);
    EXPECT_FLOAT_EQ(st.Passo(3), 90);
    EXPECT_NEAR(t.Get<float>(o + 36), 0.1032666, 5e-6);
    EXPECT_NEAR(t.Get<float>(o + 40), 0.1700723, 5e-6);
    // The case of the foot section's largest compression, from its loads.
    TRisorseVerifica r(c.E->Modello, c.E->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    auto copia = std::make_unique<checkdata::TColonna>(col);
    const auto carichi = CarichiSluColonna(*copia, r);
    ASSERT_FALSE(carichi.empty());
    int caso = 0;
    float nMax = 0;
    for (std::size_t i = 0; i < carichi.front().size(); ++i)
        if (carichi.front()[i].N > nMax)
            nMax = carichi.front()[i].N, caso = carichi.front()[i].Ordinale;
    ASSERT_GT(caso, 0);
    const std::string riga =
        "Confinamento della zona critica al piede non soddisfatto con nessuna staffatura ammessa (Ø6-Ø6, passo da "
        "90 mm, fino a 4+4 bracci, passo massimo della zona critica): αωwd 0.1033 < 0.1701 richiesto (rapporto "
        "0.61), staffe Ø6/90 mm con 4+4 bracci, caso di carico SLV " +
        std::to_string(caso) + " della sezione al piede";
    const auto titolo = c.Giornale.find(") Imp.1 Pil. 5\n");
    ASSERT_NE(titolo, std::string::npos) << c.Giornale;
    const auto fine = c.Giornale.find("\nColonna ", titolo);
    const std::string voce = c.Giornale.substr(titolo, fine == std::string::npos ? std::string::npos : fine - titolo);
    EXPECT_NE(voce.find("    " + riga + "\n"), std::string::npos) << voce;
    // The record's code has its line beside it.
    EXPECT_NE(voce.find("Progettazione dei dettagli costruttivi per la duttilità fallita"), std::string::npos) << voce;
}

// The storey-1 columns whose ties' design lays Ø10 (the storey's least is
// Ø8): their bending is checked with the bars inside those ties. The
// ground storey's bars set to Ø14: 20Ø14, six a face, two legs or six; lines
// 2, 4, 6 and 8 take Ø10 with two. riferimenti/staffe_barre_colonne.py: the
// foot's ratio on the ray of the governing combination by the
// parabola-rectangle domain; the check lies 0.6-0.8 % above it (the corner
// column with its Ø8 ties 0.5 %), inside Ø8 ties it lay 1.2-1.4 % above (the
// lever arm of the thinner tie, 0.57 % by the script and by the check).
namespace {

TCorsaConfinamento CorriBarre14(const std::string& nome)
{
    return CorriArchivio(nome, [](checkdata::TPreferenzeVerifiche& p) {
        auto& b = p.Piano[1].b;
        b[prefs::piano::Pil_CA_Lon_Fi_Min] = b[prefs::piano::Pil_CA_Lon_Fi_Max] = 14;
    });
}

} // namespace

TEST(ColonneStaffeProgettate, BarreDentroLeStaffeDelTaglio)
{
    auto c = CorriBarre14("staffe_barre_esempio");
    ASSERT_TRUE(c.E && c.E->Riuscito);
    struct TCaso {
        int filo;
        double N, Mx, My, S;
    };
    // Lines 4 and 8 govern with the corner of their seismic combinations
    // that pairs the least compression with the largest moments.
    // The foot section lies between the column's first two stations: its
    // response-curve moments on the straight line between them (before, the
    // larger station: 510833 / 2120657 and 2111963 / 611940).
    const TCaso casi[] = {{2, 36459, 455723, 1867642, 1.52974},
                          {4, 34792, 1857271, 556898, 1.49601},
                          {6, 34792, 1857271, 556898, 1.49601},
                          {8, 36459, 455723, 1867642, 1.52974}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.filo);
        ASSERT_TRUE(c.Terra[static_cast<std::size_t>(k.filo)]);
        const auto& col = *c.Terra[static_cast<std::size_t>(k.filo)];
        EXPECT_EQ(StaffeColonnaConf(col).Dia, 10);
        const auto pf = col.Mat_CA.PreFle(0);
        const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx);
        EXPECT_EQ(a.NumFerriA1, 4);
        EXPECT_EQ(a.DiamA1, 14);
        EXPECT_EQ(a.NumFerriCD, 8);
        EXPECT_EQ(a.DiamLaterali, 14);
        auto R = [&](std::size_t campo) { return pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + campo); };
        EXPECT_NEAR(R(MomRes::N), -k.N, 1.0);
        EXPECT_NEAR(std::fabs(R(MomRes::Mx)), k.Mx, 1.0);
        EXPECT_NEAR(std::fabs(R(MomRes::My)), k.My, 1.0);
        EXPECT_NEAR(R(MomRes::CoeffSic), k.S, 0.009 * k.S);
        EXPECT_GT(R(MomRes::CoeffSic), k.S);
    }
}

// The section the result window's domain is drawn from lies as the check
// laid it: the storey-1 column on line 4 with the storey's bars at Ø14
// (50 x 50, cover 3, 4Ø14 corners, Ø10 ties from its ties' design) has its
// corner bars at 25 - 3 - 1.0 - 0.7 = 20.3 cm from the centre; inside the
// storey's least tie (Ø8) they lay at 20.5.
TEST(ColonneStaffeProgettate, SezioneDelDominioDentroLeStaffe)
{
    auto c = CorriBarre14("staffe_dominio_esempio");
    ASSERT_TRUE(c.E && c.E->Riuscito);
    ASSERT_TRUE(c.Terra[4]);
    const auto& col = *c.Terra[4];
    ASSERT_EQ(StaffeColonnaConf(col).Dia, 10);
    ASSERT_FLOAT_EQ(col.Cop, 3);
    const auto s = SezioneColonnaCAVerificata(c.E->Modello, col, 2);
    double xMax = 0, yMax = 0;
    for (const auto& f : s.Sezione.Ferri) {
        xMax = std::max(xMax, std::fabs(static_cast<double>(f.X)));
        yMax = std::max(yMax, std::fabs(static_cast<double>(f.Y)));
    }
    EXPECT_NEAR(xMax, 20.3, 1e-4);
    EXPECT_NEAR(yMax, 20.3, 1e-4);
}

// A storey's least tie spacing above the code's limit of a block: the limit
// governs, the least only where it lies below it
// (riferimenti/passo_zona_critica_colonne.py). 40 x 40, 8Ø16, Ø8 ties: the
// critical zones within 8 φL = 128 mm (CD"B") or 6 φL = 96 mm (CD"A") on the
// 10 mm step, 120 or 90; the middle block within 12 φL = 192 mm, 190. A
// least of 130 or 200 mm left the ties at it, above the limits.
TEST(ColonneStaffeProgettate, PassoMinimoOltreIlLimiteDellaZonaCritica)
{
    struct TCaso {
        int classe;
        float passoMin, limite, critico, intermedio;
    };
    const TCaso casi[] = {
        {2, 50, 128, 120, 190}, {2, 130, 128, 120, 190}, {1, 130, 96, 90, 190}, {2, 200, 128, 120, 190}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.classe) + " " + std::to_string(k.passoMin));
        auto in = Colonna40(30000);
        in.ClasseDuttilita = k.classe;
        in.DiamStaffe = 0;
        in.PassiStaffe = {0, 0, 0};
        in.Staffe.DiamMin = 8, in.Staffe.DiamMax = 10;
        in.Staffe.PassoMin = k.passoMin, in.Staffe.PassoMax = 250, in.Staffe.PassoStep = 10;
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        ASSERT_EQ(out.NumBlocchi, 3);
        EXPECT_FLOAT_EQ(out.Blocchi[0].Passo, k.critico);
        EXPECT_FLOAT_EQ(out.Blocchi[1].Passo, k.intermedio);
        EXPECT_FLOAT_EQ(out.Blocchi[2].Passo, k.critico);
        for (const auto& b : out.Blocchi)
            EXPECT_FLOAT_EQ(b.Diam, 8);
        EXPECT_LE(out.Blocchi[0].Passo, k.limite);
        EXPECT_LE(out.Blocchi[2].Passo, k.limite);
        EXPECT_LE(out.Blocchi[1].Passo, 192.0f);
        EXPECT_TRUE(out.Confinamento.Esito);
    }
    // Given ties above the limit fail with the detailing's code: the
    // example's columns (core 432 mm, Ø12 bars) allow 96 mm at the ends and
    // 144 mm in the middle.
    TDettagliStaffeCA d;
    d.ClasseDuttilita = 2, d.DiamLongMin = 12, d.NucleoMin = 432;
    TStaffeElementoCA s;
    s.Diametro = 10, s.NumZone = 3, s.Date = true;
    EXPECT_NEAR(PassoMassimoStaffeColonnaCA(d, s, true), 96.0, 1e-9);
    EXPECT_NEAR(PassoMassimoStaffeColonnaCA(d, s, false), 144.0, 1e-9);
    s.Passi = {100, 140, 100};
    EXPECT_EQ(CodiceDettagliStaffeColonnaCA(d, s), 152);
    s.Passi = {90, 150, 90};
    EXPECT_EQ(CodiceDettagliStaffeColonnaCA(d, s), 153);
    s.Passi = {96, 144, 96};
    EXPECT_EQ(CodiceDettagliStaffeColonnaCA(d, s), 0);
}

// The example's ground storey with a least tie spacing of 10 or 13 cm: its
// columns' critical zones within 8 φL = 96 mm, Ø8 at 90 mm; the middle
// block's 140 mm keeps above the least (riferimenti/passo_zona_critica_colonne.py).
// They were laid at Ø10 with 7 + 7 legs at the least, 100 and 130 mm.
TEST(ColonneStaffeProgettate, EsempioConPassoMinimoSopraOttoDiametri)
{
    for (const int minimo : {10, 13}) {
        SCOPED_TRACE(minimo);
        auto c = CorriArchivio("passo_minimo_" + std::to_string(minimo), [&](checkdata::TPreferenzeVerifiche& p) {
            p.Piano[1].b[prefs::piano::Pil_CA_Sta_Dist_Min] = static_cast<uint8_t>(minimo);
        });
        ASSERT_TRUE(c.E && c.E->Riuscito);
        for (int f = 1; f <= 9; ++f) {
            SCOPED_TRACE(f);
            ASSERT_TRUE(c.Terra[static_cast<std::size_t>(f)]);
            const auto& col = *c.Terra[static_cast<std::size_t>(f)];
            const auto st = StaffeColonnaConf(col);
            ASSERT_EQ(st.NumBlocchi, 3);
            EXPECT_EQ(+st.Dia, 8);
            EXPECT_FLOAT_EQ(st.Passo(1), 90);
            EXPECT_FLOAT_EQ(st.Passo(2), 140);
            EXPECT_FLOAT_EQ(st.Passo(3), 90);
            EXPECT_LE(st.Passo(1), 96.0f);
            EXPECT_TRUE(col.Mat_CA.Taglio(0).Bool(checkdata::TColonnaTaglioSLU::VerDuttilita + 48));
            EXPECT_EQ(+col.EsitoVerifica, checkdata::EV_OK);
        }
    }
}

// Ties designed for the explicit check of the foot's curvature ductility too
// ("Incrementa confinamento"), column 1 of the walls example
// (riferimenti/duttilita_piede_progettata.py): 30 x 40, 12 D12, N 15930 daN,
// demand 14.48 / 12.21 for a building stiffer than TC. The detailing rule
// alone leaves the foot far short; the design goes through the leg layouts
// and lays 3 + 5 legs of 8 mm at 90 mm (ratio 1.19), the least tie steel
// that passes; two legs a face never pass, not even at 50 mm.
TEST(ConfinamentoColonne, StaffeDelPiedeProgettatePerLaDuttilita)
{
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -20}, {15, -20}, {15, 20}, {-15, 20}};
    sez.Poligoni.push_back(p);
    for (float x : {-10.6f, 0.0f, 10.6f})
        for (float y : {-15.6f, -7.8f, 0.0f, 7.8f, 15.6f})
            if (x != 0 || std::fabs(y) == 15.6f)
                sez.Ferri.push_back({x, y, 12, 12.f});
    quarnet::TMaterialiSLU sn;
    sn.fcd = FcdConf;
    sn.fyd = FydConf;
    sn.Es = 2.1e6;
    sn.eps_ud = 0.0675;
    const TDomandaDuttilitaPilastro dom{3.0f, 0.154571f, 3.0f, 0.18646f, 0.427625f};
    // The explicit check of the foot with the given ties, as the check run
    // does it after the design.
    auto verifica = [&](float diam, float passo, int bx, int by) {
        const double s2 = 10.0 * PressioneConfinamentoStaffeRettangolo(212, 312, bx, by, diam, passo, 450 / 1.15);
        quarnet::TMaterialiSLU ult = sn;
        float ec2c, ecu2c, fisso, fcdc;
        CalcolaParametriCalcestruzzoConfinato(static_cast<float>(s2), 1.5f, 250, 0.0035f, 0.002f, ec2c, ecu2c, fisso,
                                              fcdc);
        ult.n = 2.0;
        ult.eps_c2 = ec2c;
        ult.eps_cu = ecu2c;
        ult.fcd = fcdc;
        TDatiVer_DuttilitaPil r;
        VerificaDuttilitaSezionePilastro(sez, dom, ult, sn, 15930, 0, r);
        return r;
    };
    auto rapporto = [&](float diam, float passo, int bx, int by) { return verifica(diam, passo, bx, by).RapportoMin; };
    EXPECT_NEAR(10.0 * PressioneConfinamentoStaffeRettangolo(212, 312, 3, 5, 8, 90, 450 / 1.15), 16.9526, 5e-4);
    const auto scelta = verifica(8, 90, 3, 5);
    EXPECT_NEAR(scelta.Dir1[4], 14.4794, 2e-4);
    EXPECT_NEAR(scelta.Dir2[4], 12.2082, 2e-4);
    struct TCaso {
        float diam, passo;
        int bx, by;
        double rapporto;
    };
    const TCaso casi[] = {
        {8, 80, 2, 2, 0.3924}, {8, 50, 2, 2, 0.5544}, {10, 50, 2, 2, 0.8017}, {8, 80, 3, 3, 0.9357}, {8, 90, 3, 5, 1.1908},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(rapporto(c.diam, c.passo, c.bx, c.by), c.rapporto, 3e-3) << c.bx << "+" << c.by << " " << c.passo;

    for (const bool duttilita : {false, true}) {
        SCOPED_TRACE(duttilita ? "explicit check asked" : "detailing alone");
        TDatiColonnaCA in;
        in.Sezione = sez;
        in.Materiali = sn;
        in.Luce = 250;
        in.Ascisse = {0, 125, 250};
        const checkdata::TCarichiSEZIONE c{15930, 2e5f, 1e5f, 2000, 1000, 0, 0, 0};
        in.Carichi = {{c}, {c}, {c}};
        in.ClasseDuttilita = 2;
        in.Confinamento = {true, 3.0f, 0.154571f, 0.427625f};
        if (duttilita)
            in.DuttilitaPiede = [&](float diam, float passo, int bx, int by) {
                return rapporto(diam, passo, bx, by) >= 1.0f;
            };
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        VerificaColonnaCA(in, *col, out);
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        const auto& piede = out.Blocchi[static_cast<std::size_t>(out.NumBlocchi - 1)];
        if (duttilita) {
            EXPECT_EQ(out.BracciV1, 3);
            EXPECT_EQ(out.BracciV2, 5);
            EXPECT_FLOAT_EQ(piede.Diam, 8);
            EXPECT_FLOAT_EQ(piede.Passo, 90);
            EXPECT_FALSE(out.ConfinamentoNonProgettabile);
        } else {
            EXPECT_LT(rapporto(piede.Diam, piede.Passo, out.BracciV1, out.BracciV2), 1.0f);
        }
    }
}
