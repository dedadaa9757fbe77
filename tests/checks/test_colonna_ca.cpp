// Member check of RC columns: biaxial bending over sections and combinations,
// end resisting moments, capacity-design shear and tie blocks, into the
// column's check record. Reference figures: riferimenti/colonna_ca.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "checks/members/UVerificaColonnaCA.h"

using namespace checks;
using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;
using checkdata::TColonnaTaglioSLU;

namespace {

// 30 x 50 cm, 4 D20 at the corners and 2 D16 at mid-depth of the long sides,
// axes 4 cm from the faces; C25/30, B450C; clear length 250 cm, five sections.
TDatiColonnaCA ColonnaDiProva()
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 250;
    in.Ascisse = {0, 62.5f, 125, 187.5f, 250};
    auto caso = [](float N, float Mx, float My) { return checkdata::TCarichiSEZIONE{N, Mx, My, 2000, 6000, 0, 0, 0}; };
    in.Carichi = {{caso(0, 1.2e6f, 0), caso(80000, 3e5f, 1e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(0, 1.2e6f, 0)}};
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    return in;
}

// riferimenti/colonna_ca.py
constexpr double RapportoPiede = 1.15946, RapportoMezzo = 3.17083;
constexpr double MRx0 = 1391357.3, MRy0 = 768919.1, MRx80 = 2267281.1, MRy80 = 1449718.1;
constexpr double VEdY = 16098.01, VEdX = 9762.00;

float Blocco(const TColonnaTaglioSLU& t, int b, std::size_t off)
{
    return t.Get<float>(TColonnaTaglioSLU::StaffeSez + TColonnaTaglioSLU::DimSezStaffe * std::size_t(b) + off);
}

} // namespace

TEST(ColonnaCA, FlessioneDeviataMomentiEstremiETaglioDaGerarchia)
{
    auto in = ColonnaDiProva();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    // Given ties D8: at 100 mm everywhere they pass, at 400 mm they fail.
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_OK);
    EXPECT_NEAR(out.CoeffFlessione, RapportoPiede, 0.005 * RapportoPiede);

    // Bending entries: foot, middle, head.
    const auto pf = col->Mat_CA.PreFle(0);
    const double attesi[] = {RapportoPiede, RapportoMezzo, RapportoPiede};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(pf.Get<float>(TColonnaPreFleSLU::ValResSezTrave + 140 * k + MomRes::CoeffSic), attesi[k],
                    0.005 * attesi[k])
            << k;
    EXPECT_TRUE(pf.EsitoVerifiche());

    // The foot between N = 0 and 80 000 daN keeps the larger resisting moment;
    // the head at N = 0.
    const double tol = 0.005;
    EXPECT_NEAR(out.Momenti.PiedeMaxX, MRx80, tol * MRx80);
    EXPECT_NEAR(out.Momenti.PiedeMaxY, MRy80, tol * MRy80);
    EXPECT_NEAR(out.Momenti.TestaMaxX, MRx0, tol * MRx0);
    EXPECT_NEAR(out.Momenti.TestaMinY, -MRy0, tol * MRy0);
    EXPECT_EQ(pf.Get<float>(TColonnaPreFleSLU::MomResEstr), out.Momenti.PiedeMaxX);

    // Capacity design, class B: 1.1 (MR foot + MR head) / 250.
    EXPECT_NEAR(out.Gerarchia.VEdY, VEdY, tol * VEdY);
    EXPECT_NEAR(out.Gerarchia.VEdX, VEdX, tol * VEdX);

    // Three blocks from the head: the critical length max(50, 250/6, 45) = 50 cm.
    ASSERT_EQ(out.NumBlocchi, 3);
    EXPECT_FLOAT_EQ(out.LunghezzaCritica, 50);
    EXPECT_FLOAT_EQ(out.Blocchi[1].Inizio, 50);
    EXPECT_FLOAT_EQ(out.Blocchi[2].Fine, 250);
    // D8 at 100 mm: VRd1 = 34 169.1 daN (cot θ 2.0981), VRd2 = 23 012.8 (2.5).
    const auto& b0 = out.Blocchi[0];
    EXPECT_NEAR(b0.VRd1, 34169.1, 0.001 * 34169.1);
    EXPECT_NEAR(b0.CotTeta1, 2.0981, 1e-3);
    EXPECT_NEAR(b0.Coeff1, 2.12257, 0.005 * 2.12257);
    EXPECT_NEAR(b0.Coeff2, 2.35739, 0.005 * 2.35739);
    // The head block's N is 0: αc = 1 whatever the foot carries.
    EXPECT_EQ(b0.NMin, 0.0f);

    // The record's shear block: N and mm.
    const auto t = col->Mat_CA.Taglio(0);
    EXPECT_TRUE(t.Bool(TColonnaTaglioSLU::Eseguita));
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTaglio), 0);
    EXPECT_FLOAT_EQ(Blocco(t, 0, 0), 100);                   // spacing
    EXPECT_FLOAT_EQ(Blocco(t, 0, 4), 500);                   // end of the head block
    EXPECT_NEAR(Blocco(t, 0, 28), 341691, 0.001 * 341691);   // VrdXY
    EXPECT_NEAR(Blocco(t, 0, 12), VEdY * 10, tol * VEdY * 10); // VsdXY
    EXPECT_NEAR(t.Get<float>(17), 2.12257, 0.005 * 2.12257); // CoefSicTaglio
    EXPECT_TRUE(t.EsitoVerifiche());

    // D8 at 400 mm: ratios 0.63230 and 0.58935, the column fails on shear.
    in.PassiStaffe = {400, 400, 400};
    EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
    EXPECT_NEAR(out.Blocchi[0].Coeff1, 0.63230, 0.005 * 0.63230);
    EXPECT_NEAR(out.Blocchi[0].Coeff2, 0.58935, 0.005 * 0.58935);
    EXPECT_NEAR(out.CoeffTaglio, 0.58935, 0.005 * 0.58935);
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio), CodiceTaglioNonVerificato);
    EXPECT_FALSE(col->Mat_CA.Taglio(0).EsitoVerifiche());
    // The bending block is unaffected.
    EXPECT_TRUE(col->Mat_CA.PreFle(0).EsitoVerifiche());
}

TEST(ColonnaCA, TaglioDaGerarchiaLimitatoAlTaglioElastico)
{
    // riferimenti/limita_taglio_elastico.py: VEdY = 16 098.01 daN cut to the
    // elastic V1 of the head (12 000) and of the foot (9 000), the middle
    // block to the larger; VEdX = 9 762 under the elastic V2 (20 000) stays.
    auto in = ColonnaDiProva();
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    in.TaglioElasticoV1 = {12000, 9000};
    in.TaglioElasticoV2 = {20000, 20000};
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_EQ(out.NumBlocchi, 3);
    const double V1[] = {12000, 12000, 9000};
    for (std::size_t b = 0; b < 3; ++b) {
        EXPECT_NEAR(out.Blocchi[b].VEd1, V1[b], 1e-3) << b;
        EXPECT_NEAR(out.Blocchi[b].VEd2, VEdX, 0.005 * VEdX) << b;
    }
    // The capacity shears themselves are kept for the report.
    EXPECT_NEAR(out.Gerarchia.VEdY, VEdY, 0.005 * VEdY);
    // Without the elastic shears the capacity shear holds in every block.
    in.TaglioElasticoV1 = {-1, -1};
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_NEAR(out.Blocchi[b].VEd1, VEdY, 0.005 * VEdY) << b;
}

TEST(ColonnaCA, StaffeProgettateBloccoPerBlocco)
{
    // No ties given: class B critical blocks at min(12·16, 248/2, 175, 8·16)
    // = 124 -> 120 mm (core between the tie axes 248 mm), the middle at
    // min(250, 192) = 190 mm (ref: D8 two legs each way).
    auto in = ColonnaDiProva();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    const float passi[] = {120, 190, 120};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_FLOAT_EQ(out.Blocchi[std::size_t(b)].Diam, 8);
        EXPECT_FLOAT_EQ(out.Blocchi[std::size_t(b)].Passo, passi[b]);
        EXPECT_FLOAT_EQ(Blocco(col->Mat_CA.Taglio(0), b, 0), passi[b]);
    }
    EXPECT_NEAR(std::min(out.Blocchi[0].Coeff1, out.Blocchi[0].Coeff2), 1.96449, 0.005 * 1.96449);
    EXPECT_NEAR(std::min(out.Blocchi[1].Coeff1, out.Blocchi[1].Coeff2), 1.24073, 0.005 * 1.24073);

    // Not dissipative: no capacity design and no critical spacing; the
    // analysis shears (6 000 and 2 000 daN) are carried at 190 mm.
    in.ClasseDuttilita = 0;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    EXPECT_EQ(out.Gerarchia.VEdY, 0.0);
    EXPECT_FLOAT_EQ(out.Blocchi[0].Passo, 190);
    EXPECT_FLOAT_EQ(out.Blocchi[0].VEd1, 6000);

    // A shear the strut cannot carry (0.9·46·30·0.5·fcd/2 = 43 988 daN at
    // cot θ = 1): code 38, the column fails, the ties at the strongest.
    for (auto& l : in.Carichi)
        for (auto& c : l)
            c.V1 = 90000;
    EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
    EXPECT_EQ(out.Blocchi[0].Codice, CodiceBielleSchiacciate);
    EXPECT_FLOAT_EQ(out.Blocchi[0].Diam, in.Staffe.DiamMax);
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio), CodiceBielleSchiacciate);
}

TEST(ColonnaCA, StatoLimiteSceglieIlBlocco)
{
    auto in = ColonnaDiProva();
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 0, 0};
    const struct {
        int stato, blocco;
    } casi[] = {{0, 0}, {8, 1}, {1, 2}, {5, 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stato);
        auto col = std::make_unique<TColonna>();
        in.StatoLimite = c.stato;
        TEsitoColonnaCA out;
        EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
        for (int ls = 0; ls < 3; ++ls) {
            EXPECT_EQ(col->Mat_CA.PreFle(ls).Bool(TColonnaPreFleSLU::Eseguita), ls == c.blocco);
            EXPECT_EQ(col->Mat_CA.Taglio(ls).Bool(TColonnaTaglioSLU::Eseguita), ls == c.blocco);
        }
        // Capacity design only at the ultimate state; a spacing of 0 takes the first.
        EXPECT_EQ(out.Gerarchia.VEdY > 0, c.stato == 0);
        EXPECT_FLOAT_EQ(out.Blocchi[2].Passo, 100);
    }
}

TEST(ColonnaCA, DatiNonValidiDannoUnCodiceEUnMessaggio)
{
    struct TCaso {
        std::string nome;
        void (*guasta)(TDatiColonnaCA&);
        std::string testo;
    };
    const TCaso casi[] = {
        {"ferro esterno", [](TDatiColonnaCA& in) { in.Sezione.Ferri.push_back({40, 0, 20, 20.f}); }, "esterno"},
        {"senza area", [](TDatiColonnaCA& in) { in.Sezione.Poligoni.clear(); }, "senza area"},
        {"senza ferri", [](TDatiColonnaCA& in) { in.Sezione.Ferri.clear(); }, "senza armature"},
        // A shear that is not a number must not read as no shear.
        {"taglio NaN", [](TDatiColonnaCA& in) { in.Carichi[2][0].V1 = std::nanf(""); }, "non numerici"},
        {"senza sezioni", [](TDatiColonnaCA& in) { in.Carichi.clear(); }, "Nessuna sezione"},
        {"passo nullo", [](TDatiColonnaCA& in) { in.DiamStaffe = 8; in.PassiStaffe = {}; }, "passo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto in = ColonnaDiProva();
        c.guasta(in);
        auto col = std::make_unique<TColonna>();
        col->EsitoVerifica = checkdata::EV_OK;
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        EXPECT_NE(out.EsitoSezione, 0);
        EXPECT_NE(out.Messaggio.find(c.testo), std::string::npos) << out.Messaggio;
        EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
        const auto pf = col->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.CodiceSlu(0), CodiceDatiNonCorretti);
        EXPECT_FALSE(pf.EsitoVerifiche());
        EXPECT_FALSE(col->Mat_CA.Taglio(0).Bool(TColonnaTaglioSLU::Eseguita));
    }
}

TEST(ColonnaCA, ColonneDiverseSuThreadDiversi)
{
    // Each call owns its input, record and result: two columns checked at
    // once give what they give one after the other.
    auto a = ColonnaDiProva();
    auto b = ColonnaDiProva();
    b.DiamStaffe = 8;
    b.PassiStaffe = {400, 400, 400};
    TEsitoColonnaCA sa, sb;
    auto ca = std::make_unique<TColonna>(), cb = std::make_unique<TColonna>();
    VerificaColonnaCA(a, *ca, sa);
    VerificaColonnaCA(b, *cb, sb);
    TEsitoColonnaCA pa, pb;
    auto qa = std::make_unique<TColonna>(), qb = std::make_unique<TColonna>();
    std::thread ta([&] { VerificaColonnaCA(a, *qa, pa); });
    std::thread tb([&] { VerificaColonnaCA(b, *qb, pb); });
    ta.join();
    tb.join();
    EXPECT_EQ(pa.CoeffTaglio, sa.CoeffTaglio);
    EXPECT_EQ(pb.CoeffTaglio, sb.CoeffTaglio);
    EXPECT_EQ(pa.CoeffFlessione, sa.CoeffFlessione);
    EXPECT_EQ(qa->EsitoVerifica, checkdata::EV_OK);
    EXPECT_EQ(qb->EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(std::memcmp(qa->Mat_CA.Dati.data(), ca->Mat_CA.Dati.data(), checkdata::TColonna_Mat_CA::DimNorm), 0);
}

// The ties of the legs checked go into the record as they are laid: a
// 50 x 50 column (bar axes at ±21 cm) checked with 4 legs each way over 4
// bars a face holds the perimeter hoop and, each way, an inner hoop over
// the two middle bars (at ±7 cm); with 5 bars a face and 3 legs, the
// perimeter hoop and, each way, a cross-tie on the middle bar; with 2 legs
// the perimeter hoop alone (corners in mm on the bars' axes).
TEST(ColonnaCA, StaffeDeiBracciVerificatiNelRecord)
{
    struct TCaso {
        int Barre, Bracci;
        int Staffe;
        float Interno; // the inner legs' position (mm), 0 for a cross-tie on the middle bar
        bool Legatura;
    };
    for (const TCaso k : {TCaso{4, 4, 3, 70, false}, TCaso{5, 3, 3, 0, true}, TCaso{4, 2, 1, 0, false}}) {
        SCOPED_TRACE(k.Bracci);
        auto in = ColonnaDiProva();
        in.Sezione = {};
        quarnet::TPoligonoSezione p;
        p.Vertici = {{-25, -25}, {25, -25}, {25, 25}, {-25, 25}};
        in.Sezione.Poligoni.push_back(p);
        for (int i = 0; i < k.Barre; ++i) {
            const float t = -21 + 42.0f * i / (k.Barre - 1);
            const bool spigolo = i == 0 || i == k.Barre - 1;
            in.Sezione.Ferri.push_back({t, -21, uint8_t(spigolo ? 20 : 16), spigolo ? 20.f : 16.f});
            in.Sezione.Ferri.push_back({t, 21, uint8_t(spigolo ? 20 : 16), spigolo ? 20.f : 16.f});
            if (!spigolo) {
                in.Sezione.Ferri.push_back({-21, t, 16, 16.f});
                in.Sezione.Ferri.push_back({21, t, 16, 16.f});
            }
        }
        in.ClasseDuttilita = 0;
        in.Gerarchia = false;
        in.BracciV1 = in.BracciV2 = k.Bracci;
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        VerificaColonnaCA(in, *col, out);
        EXPECT_EQ(out.BracciV1, k.Bracci);
        EXPECT_EQ(out.BracciV2, k.Bracci);
        const auto st = checkdata::TStaffature::Leggi(col->Mat_CA.Taglio(0).data() + TColonnaTaglioSLU::Staffe);
        EXPECT_EQ(st.NumBracci, k.Bracci);
        EXPECT_EQ(st.NumBracciY, k.Bracci);
        ASSERT_EQ(st.NumStafSez, k.Staffe);
        auto vertice = [&](int s, int j, float x, float y) {
            EXPECT_NEAR(st.StaffeSez[s][std::size_t(j)].X, x, 1e-2) << s << " " << j;
            EXPECT_NEAR(st.StaffeSez[s][std::size_t(j)].Y, y, 1e-2) << s << " " << j;
        };
        vertice(1, 0, -210, -210), vertice(1, 1, 210, -210), vertice(1, 2, 210, 210), vertice(1, 3, -210, 210);
        EXPECT_FALSE(checkdata::StaffaLegatura(st.StaffeSez[1]));
        if (k.Staffe == 1)
            continue;
        // Legs parallel to y over the faces across y, then parallel to x.
        EXPECT_EQ(checkdata::StaffaLegatura(st.StaffeSez[2]), k.Legatura);
        EXPECT_EQ(checkdata::StaffaLegatura(st.StaffeSez[3]), k.Legatura);
        if (k.Legatura) {
            vertice(2, 0, 0, -210), vertice(2, 1, 0, 210), vertice(2, 2, 0, 210), vertice(2, 3, 0, -210);
            vertice(3, 0, -210, 0), vertice(3, 1, 210, 0), vertice(3, 2, 210, 0), vertice(3, 3, -210, 0);
        } else {
            const float a = k.Interno;
            vertice(2, 0, -a, -210), vertice(2, 1, a, -210), vertice(2, 2, a, 210), vertice(2, 3, -a, 210);
            vertice(3, 0, -210, -a), vertice(3, 1, 210, -a), vertice(3, 2, 210, a), vertice(3, 3, -210, a);
        }
    }
}
