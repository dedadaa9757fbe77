// The actions along the most loaded pile of a cap, kept in the plinth
// record section by section with the combinations that give them, against
// the closed form of a semi-infinite beam on Winkler soil with its head
// held by the cap (Hetényi).
//
// Hand reference: riferimenti/pali_azioni.py (cap on four piles D 60,
// L 1200, Kh 2 daN/cm³, Ec 300 000 daN/cm², 12 stretches; λ = 282.418879
// cm; most loaded pile 65 625 and 68 125 daN; head moments −1 412 094 and
// −706 047 daN·cm about Y, −1 059 071 daN·cm about X).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

namespace {

using namespace checks;

TCalcoloPlintoRun CapoPaliAzioniPAL()
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[FamSluA1] = {{200000, 0, 0, 40000, 0}, {200000, 0, 0, 20000, 30000}};
    d.verificaPali = true;
    auto& p = d.pali.palo;
    p.TeoriaCalcCaricoLimite = 0;
    p.TipologiaPalo = 0;
    p.profFondazione = 100;
    p.D = 60;
    p.LunghPalo = 1200;
    p.NumeroStrati = 1;
    auto& s = p.CaratteristicaTerreni[1];
    s[1] = 100000;
    s[2] = 3000;
    s[4] = 30;
    s[5] = 0.0018f;
    s[6] = 1;
    s[8] = 0.0009f;
    d.pali.fattori.Approccio = 2;
    d.pali.fattori.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gterreno = 100;
    d.pali.CoeffPoissonT = 0.3;
    d.pali.Ecls = 300000;
    d.pali.My = 2.0e6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.pali.NumeroSezioni = 12;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.cop = 5;
    d.taglio.fck = 250;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    return run;
}

std::vector<uint8_t> BloccoPAL(const TCalcoloPlintoRun& run)
{
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b.data(), run);
    return b;
}

} // namespace

// Section by section: the largest and least of each action over the two
// combinations, with the combination, as the closed form gives them.
TEST(PaliAzioniLungo, InviluppoComeHetenyiTestaBloccata)
{
    const auto run = CapoPaliAzioniPAL();
    ASSERT_TRUE(run.Ris.pali.sezione.eseguita);
    EXPECT_NEAR(run.Ris.pali.sezione.lambda, 282.418879, 1e-4);
    const auto b = BloccoPAL(run);
    const auto g = LeggiAzioniLungoPalo(b.data(), 1);
    ASSERT_TRUE(g.tenuto);
    ASSERT_EQ(g.sezioni.size(), 13u);
    // {section, value index (N, Mx, My, Tx, Ty, Ux, Uy, RotX, RotY), max, comb, min, comb}
    const struct {
        int k, q;
        double max;
        int cmax;
        double min;
        int cmin;
    } casi[] = {
        {0, 0, 68125, 2, 65625, 1},
        {0, 1, 0, 1, -1.05907e+06, 2},
        {0, 2, -706047, 2, -1.41209e+06, 1},
        {0, 3, 10000, 1, 5000, 2},
        {0, 5, 0.29507, 1, 0.147535, 2},
        {0, 6, 0.221302, 2, 0, 1},
        {1, 0, 68831.9, 2, 66331.9, 1},
        {1, 2, -292965, 2, -585930, 1},
        {1, 3, 6582.79, 1, 3291.39, 2},
        {1, 7, -0.000254242, 2, -0.000508484, 1},
        {2, 1, 0, 1, -56917, 2},
        {4, 2, 285793, 1, 142897, 2},
        {4, 1, 214345, 2, 0, 1},
        {8, 3, -280.347, 2, -560.693, 1},
        {8, 5, -0.00563222, 2, -0.0112644, 1},
        {12, 4, 0, 1, -47.8657, 2},
        {12, 7, 2.66897e-05, 1, 1.33448e-05, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "sezione " << c.k << " azione " << c.q);
        const auto& e = g.sezioni[static_cast<std::size_t>(c.k)].v[static_cast<std::size_t>(c.q)];
        EXPECT_NEAR(e.max, c.max, 2e-5 * std::fabs(c.max) + 1e-6 * (c.q >= 5 ? 1 : 1000));
        EXPECT_NEAR(e.min, c.min, 2e-5 * std::fabs(c.min) + 1e-6 * (c.q >= 5 ? 1 : 1000));
        EXPECT_EQ(e.combMax, c.cmax);
        EXPECT_EQ(e.combMin, c.cmin);
    }
    EXPECT_FLOAT_EQ(g.sezioni[4].z, 400.0f);
    // The head is the most bent section of a held pile.
    for (const auto& s : g.sezioni)
        EXPECT_LE(std::fabs(s.v[2].min), 1.41209e+06 * (1 + 1e-5));
    // Families the run did not have are not kept.
    EXPECT_FALSE(LeggiAzioniLungoPalo(b.data(), 2).tenuto);
    EXPECT_FALSE(LeggiAzioniLungoPalo(b.data(), 5).tenuto);
}

// A record written before the actions were kept, a block never checked, a
// damaged cell: nothing reads as actions.
TEST(PaliAzioniLungo, RecordVecchioODannegiatoNessunaAzione)
{
    const auto run = CapoPaliAzioniPAL();
    auto b = BloccoPAL(run);
    const std::size_t flag = ris_plinto::Inizio + ris_plinto::AzioniLungoPalo;
    const struct {
        const char* caso;
        std::size_t off;
        float valore;
        bool bloccoVuoto;
    } casi[] = {
        {"vecchio", flag, 0, false},
        {"mai verificato", 0, 0, true},
        {"valore non finito", ris_plinto::Inizio + ris_plinto::palo::MxdCalc, std::nanf(""), false},
        {"combinazione fuori campo", ris_plinto::Inizio + ris_plinto::palo::NsdCalc + 4, -3, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto r = b;
        if (c.bloccoVuoto)
            r[0] = 0;
        else if (c.off == flag)
            r[flag] = 0;
        else
            std::memcpy(r.data() + c.off, &c.valore, sizeof c.valore);
        for (int gr = 1; gr <= 7; ++gr)
            EXPECT_FALSE(LeggiAzioniLungoPalo(r.data(), gr).tenuto) << gr;
    }
    EXPECT_FALSE(LeggiAzioniLungoPalo(b.data(), 0).tenuto);
    EXPECT_FALSE(LeggiAzioniLungoPalo(b.data(), 8).tenuto);
    EXPECT_TRUE(LeggiAzioniLungoPalo(b.data(), 1).tenuto);
}
