// The storey resistances of the structural type count every resisting
// element by its material: concrete, steel and timber columns, concrete,
// masonry and cross-laminated walls. Figures by hand in
// riferimenti/tipologia_materiali.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/global/UCheck_Struttura.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"

using namespace checks;

namespace {

constexpr uint8_t MatCls = 0, MatAcciaio = 2, MatLegno = 3, MatMuratura = 4;

// Materials of the mixed building: C25/30 (1), S275 (1), GL24h (1) and a
// user softwood off the tables (2), an undefined timber (3), a masonry of
// fm 40 daN/cm² (1), S275 without its ultimate strength (2).
void MaterialiMisti(nubrel::TInputMovra& m)
{
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f, s.PesoSpecifico = 7850;
        auto& s2 = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 2);
        s2 = s;
        s2.fk2 = 0;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        auto& u = e.Generico(vantor2::TTipoMateriale::Legno, 2);
        u.Nome = "Abete", u.fk = 240, u.E = 100000, u.PesoSpecifico = 450;
        auto& w = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        w.Nome = "Muratura", w.fk = 40, w.fk2 = 1, w.E = 40000, w.G = 16000, w.Gamma = 2, w.PesoSpecifico = 1800;
    });
}

} // namespace

TEST(TipologiaMateriali, ResistenzeDiPilastriEPareti)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    MaterialiMisti(*m);
    const double A_HEB = 75.3;
    struct CasoPilastro {
        uint8_t mat;
        int num;
        double A, V;
    };
    for (const auto& c : {CasoPilastro{MatCls, 1, 1200, 47812.50}, {MatAcciaio, 1, A_HEB, 186940.24},
                          {MatAcciaio, 2, A_HEB, 119554.81}, // fy when fu is missing
                          {MatLegno, 1, 900, 119172.41}, {MatLegno, 2, 900, 86400.00},
                          {MatLegno, 3, 900, 0.0}, // a timber that defines nothing
                          {MatMuratura, 1, 900, -1.0}}) {
        const double V = TaglioPilastroTipologiaModello(*m, c.mat, c.num, c.A);
        EXPECT_NEAR(V, c.V, 0.01 + 1e-6 * std::fabs(c.V)) << int(c.mat) << " " << c.num;
    }

    vantor2::TTipoMuraturaArmata xl;
    xl.Nome = "XLAM 100";
    xl.Tipo = 5;
    xl.Strati = {{30, 0, 1}, {40, 90, 1}, {30, 0, 1}};
    const int tipoXlam = m->TipiMuraturaArmata.Aggiungi(xl);
    vantor2::TTipoMuraturaArmata armata;
    armata.Nome = "Muratura armata";
    armata.Tipo = 1;
    const int tipoArmata = m->TipiMuraturaArmata.Aggiungi(armata);
    struct CasoParete {
        uint8_t mat;
        int tipo;
        double L, t, V;
    };
    for (const auto& c : {CasoParete{MatCls, 0, 250, 20, 79687.50}, {MatMuratura, 0, 500, 25, 56250.00},
                          {MatMuratura, tipoArmata, 500, 25, -1.0}, {MatCls, tipoXlam, 250, 10, 17298.85}}) {
        nubrel::TMur w;
        w.TipoMateriale = c.mat;
        w.NumMateriale = 1;
        w.TipoMuraturaArmata = c.tipo;
        w.Spessore = static_cast<float>(c.t);
        EXPECT_NEAR(TaglioPareteTipologiaModello(*m, w, c.L), c.V, 0.01 + 1e-6 * std::fabs(c.V)) << int(c.mat) << " " << c.tipo;
    }
    EXPECT_NEAR(TaglioPannelloXlamTipologia(60, 60, 40, 35, 1.45, 250), 4 * 35 * 1.1 / 1.45 * 2 / 3 * 250, 1e-6);
}

// The walls-on-raft example with the ground storey's columns of steel
// (five HEB 200) and timber (one GL24h 30x30) and its perimeter walls of
// masonry. Counting only the concrete elements the columns held nothing and
// the building read as a wall structure; by every element's resistance the
// columns hold 71 % of the storey's shear resistance and more vertical
// load than the walls: a frame structure.
TEST(TipologiaMateriali, EdificioMistoAcciaioLegnoMuratura)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "tipologia_materiali", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        MaterialiMisti(m);
        auto sezione = [](char forma, const std::string& nome, uint8_t mat, float d1, float d2, float d3 = 0,
                          float d4 = 0) {
            vantor2::TSezione s;
            s.Forma = static_cast<uint8_t>(forma);
            s.Nome = nome;
            s.TipoMateriale = mat;
            s.NumMateriale = 1;
            s.D[1] = d1, s.D[2] = d2, s.D[3] = d3, s.D[4] = d4;
            return s;
        };
        const int he = m.AggiungiTipologia(sezione('I', "HE 200 B", MatAcciaio, 20, 20, 0.9f, 1.5f));
        const int legno = m.AggiungiTipologia(sezione('R', "Colonna GL24h 30x30", MatLegno, 30, 30));
        for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n) {
            const auto a = m.GestioneAste.getAsta1(1, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                m.GestioneAste.setTipSezione(1, n, a.Filo1 == 6 ? legno : he, false);
        }
        for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
            auto w = m.Muri.getMuro(n, 1);
            if (w.Filo1 < 7 || w.Filo1 > 9)
                continue;
            w.TipoMateriale = MatMuratura;
            w.NumMateriale = 1;
            m.Muri.Sostituisci(1, n, w,
                               nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                              nubrel::CodiceOperazione::ModificatoUno),
                               false);
        }
        m.SvuotaStoria();
    });
    ASSERT_TRUE(e.Riuscito);
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    TdatiStruCA r;
    EseguiControlliStruttura(true, false, false, false, e.Modello, e.Calcolo, inv, r, nullptr);
    const auto& s = r.StruCA;
    ASSERT_GE(s.ResO_pil.size(), 3u);
    ASSERT_GE(s.ResO_par.size(), 3u);
    EXPECT_NEAR(s.ResO_pil[1], 1053873.63, 1.0);
    EXPECT_NEAR(s.ResO_par[1], 431250.00, 1.0);
    EXPECT_NEAR(s.ResO_pil[2], 302812.50, 1.0);
    EXPECT_NEAR(s.ResO_par[2], 717187.50, 1.0);
    // The steel and timber columns carry their storey's load: the sum of
    // their axial forces at the foot under G1 + G2 + Q.
    const auto* in = e.Calcolo.GetPSefInput();
    const auto& dg = e.Modello.DatiGenModello;
    double carico = 0;
    for (int k = 1; k <= in->NumAste; ++k) {
        const auto& a = in->Aste[static_cast<std::size_t>(k)];
        const auto& I = in->Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& J = in->Nodi[static_cast<std::size_t>(a.NodoJ)];
        if (!a.Pilastro || a.Fondazione || std::min(I.PianoReale, J.PianoReale) != 0 ||
            std::max(I.PianoReale, J.PianoReale) != 1)
            continue;
        const std::size_t piede = I.Z <= J.Z ? 0 : static_cast<std::size_t>(a.Suddivisioni);
        double n = 0;
        for (int tipo : {1, 14, 2})
            n += e.Calcolo.GetDiagAsta(k, dg.getPosAzione(tipo), 0, 0, nullptr, 1.0)[piede][3];
        carico += std::fabs(std::min(n, 0.0));
    }
    EXPECT_GT(carico, 0);
    EXPECT_NEAR(s.ResV_pil[1], carico, 1e-6 * carico);
    EXPECT_GE(s.ResV_pil[1], s.ResV_par[1]);
    EXPECT_FALSE(s.Esito[1]) << "torsionally deformable";
    EXPECT_EQ(s.Tipo, 4);
    std::printf("storey 1: columns V %.0f N %.0f, walls V %.0f N %.0f\n", s.ResO_pil[1], s.ResV_pil[1], s.ResO_par[1],
                s.ResV_par[1]);

    // Results that lack a ground-storey wall's node rows: the wall is left
    // out of its storey's resistance and named, never counted with a zero
    // axial force; the columns and the storey above stay as they were.
    int muro = 0, piastra = 0;
    double Vmuro = -1;
    for (int n = 1; n <= e.Modello.Muri.numElementi(1) && muro == 0; ++n) {
        const auto w = e.Modello.Muri.getMuro(n, 1);
        const auto f1 = e.Modello.FiliFissi.getFilo(w.Filo1), f2 = e.Modello.FiliFissi.getFilo(w.Filo2);
        const double V =
            TaglioPareteTipologiaModello(e.Modello, w, std::hypot(double(f2.X) - f1.X, double(f2.Y) - f1.Y));
        if (w.Altezza > 0 && V > 0 && e.Modello.Muri.getIndiceSef(n, 1) > 0) {
            muro = n;
            piastra = e.Modello.Muri.getIndiceSef(n, 1);
            Vmuro = V;
        }
    }
    ASSERT_GT(muro, 0);
    auto rotto = esempio_test::CalcoloSenzaRighe(e.Calcolo, {piastra}, e.Base + "_senza_righe.calc");
    ASSERT_TRUE(rotto);
    corlin::TPreparaDatiInviluppo inv2;
    inv2.inizializza(def, rotto.get());
    TdatiStruCA r2;
    EseguiControlliStruttura(true, false, false, false, e.Modello, *rotto, inv2, r2, nullptr);
    const std::vector<std::array<int32_t, 3>> attesa{{1, muro, piastra}};
    EXPECT_EQ(r2.RegAlt.PareteSenzaRighe, attesa);
    EXPECT_TRUE(r.RegAlt.PareteSenzaRighe.empty());
    EXPECT_NEAR(r2.StruCA.ResO_par[1], s.ResO_par[1] - Vmuro, 1.0);
    EXPECT_NEAR(r2.StruCA.ResO_par[2], s.ResO_par[2], 1.0);
    EXPECT_NEAR(r2.StruCA.ResO_pil[1], s.ResO_pil[1], 1.0);
    EXPECT_LT(r2.StruCA.ResV_par[1], s.ResV_par[1]);
}

// Torsional deformability at its limits, on a floor of 1200 x 900 cm
// (Ls² = 187500 cm²) with lateral stiffness 1000: r²/Ls² = 1.00 is not
// deformable under the 2018 code, 0.99 is; r/Ls = 0.80 is deformable under
// the 2008 code, 0.81 is not. The radius of gyration from the floor's
// polar mass moment gives the same, and falls back on the plan without it.
TEST(TipologiaMateriali, DeformabilitaTorsionaleAiLimiti)
{
    struct Caso {
        int norma;
        double Jr;
        bool deformabile;
    };
    for (const auto& c : {Caso{6, 187500000.0, false}, Caso{6, 185625000.0, true}, Caso{5, 120000000.0, true},
                          Caso{5, 123018750.0, false}}) {
        for (int masse = 0; masse <= 2; ++masse) {
            TDatiLivelliStruttura d;
            d.Normativa = static_cast<vantor::TNormativa>(c.norma);
            d.Massa = {0, 100};
            // 1: Ip = M Ls²; 2: no polar moment, the plan's radius instead.
            d.MomentoPolareMassa = {0, masse == 1 ? 100 * 187500.0 : 0.0};
            d.Ingombro = {{0, 0, 1200, 900}, {0, 0, 1200, 900}};
            d.RigXPiano = {0, 1000};
            d.RigYPiano = {0, 800};
            d.RigRot = {0, c.Jr};
            TdatiTipoStruCA s;
            EXPECT_EQ(VerificaDeformabilitaTorsionale(d, masse != 0, s), c.deformabile) << c.norma << " " << c.Jr;
            EXPECT_NEAR(s.Ls[1], 433.0127, 1e-3);
        }
    }
}
