// The whole-beam design of flanged (tee and L) RC spans on the section their
// check takes: the bottom bars with the compressed flange's effective width,
// the top bars with the flange in tension and the least steel of its wider
// tension zone, the largest steel over the whole concrete; every section is
// then checked by the span check with the bars laid, and one bar fewer fails
// where it governs (riferimenti/progetto_campate_ala.py: the strip
// integration of the flanged section, the least steel, the fewest bars).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/members/UVerificaCampataCA.h"

using namespace checks;

namespace {

constexpr double PcaLuce = 600;

enum class TPcaVincolo { Appoggiata, Incastrata };

struct TPcaAla {
    bool Ala = true;
    bool Unilatera = false;
};

// A 30 x 50 span of 600 cm, flange 10 cm thick on the top face whose
// effective width (EN 1992-1-1 (5.7), l0 = 600) is 100 cm: overhangs of 35
// cm each side for the tee, one of 70 cm for the L. Two elements of nine
// check sections; one combination, N = 0, M1 positive sagging: simply
// supported (M0 at midspan) or with fixed ends (-Mq at the ends, Mq/2 at
// midspan).
TDatiCampataCA PcaCampata(TPcaAla ala, TPcaVincolo vincolo, double M)
{
    TDatiCampataCA in;
    in.B = 30, in.H = 50;
    if (ala.Ala) {
        in.BAla = ala.Unilatera ? LarghezzaEfficaceAla(30, 70, 1, float(PcaLuce))
                                : LarghezzaEfficaceAla(30, 35, 2, float(PcaLuce));
        in.HAla = 10;
        in.AlaUnilatera = ala.Unilatera;
    }
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Materiali.Es = 2.0e6;
    in.Materiali.eps_ud = 0.0675;
    in.fck = 250, in.fyk = 4500;
    in.Luce = float(PcaLuce);
    in.DiamMin = 14, in.DiamMax = 14;
    in.Staffe.DiamMin = in.Staffe.DiamMax = 8;
    in.Norma = vantor::TNormativa::DM2018;
    in.ClasseDuttilita = 0;
    in.Gerarchia = false;
    in.Copriferro = 3 + 0.8f + 14 / 20.0f;
    const double L = PcaLuce;
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = L / 2 * e + L / 16 * s, t = x / L;
            double m = 0, v = 0;
            if (vincolo == TPcaVincolo::Appoggiata) {
                m = M * 4 * t * (1 - t);
                v = M * 4 * (L - 2 * x) / (L * L);
            } else {
                m = M * (-1 + 6 * t - 6 * t * t);
                v = 6 * M * (L - 2 * x) / (L * L);
            }
            in.Ascisse.push_back(float(x));
            in.Carichi.push_back({{0, float(m), 0, 0, float(v), 0, 1, 0}});
        }
    return in;
}

TProgettoCampataCA PcaProgetto(vantor::TNormativa norma)
{
    TProgettoCampataCA p;
    p.SezioniPerElemento = {9, 9};
    p.Norma = norma;
    p.Classe = norma == vantor::TNormativa::Eurocodici ? 'N' : 'B';
    p.Dissipativa = false;
    p.CopriferroStaffe = 3;
    return p;
}

// Designs the span, then checks it with the bars laid.
struct TPcaEsito {
    TDatiCampataCA In;
    TEsitoProgettoCampataCA Progetto;
    TEsitoCampataCA Verifica;
};
TPcaEsito PcaProgettaVerifica(const TDatiCampataCA& dati, vantor::TNormativa norma = vantor::TNormativa::DM2018)
{
    TPcaEsito r;
    r.In = dati;
    EXPECT_TRUE(ProgettaFerriCampataCA(r.In, PcaProgetto(norma), r.Progetto)) << r.Progetto.Avviso;
    auto cam = std::make_unique<checkdata::TCampata>();
    VerificaCampataCA(r.In, *cam, r.Verifica);
    return r;
}

// The check of the span with one bar fewer on a face of section k.
TEsitoCampataCA PcaUnaBarraInMeno(TDatiCampataCA in, std::size_t k, bool inferiore)
{
    in.FerriSezioni.at(k)[inferiore ? 0 : 1] -= 1;
    in.Inferiori.Numero = in.Superiori.Numero = 1 << 20;
    for (const auto& f : in.FerriSezioni) {
        in.Inferiori.Numero = std::min(in.Inferiori.Numero, f[0]);
        in.Superiori.Numero = std::min(in.Superiori.Numero, f[1]);
    }
    auto cam = std::make_unique<checkdata::TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    return out;
}

} // namespace

// Sagging: the flange in compression carries the midspan moment with six
// phi 14, where the web alone needs seven; the tee and the L alike (the
// bending is about the horizontal axis). Every section passes the check
// with the bars laid, one bar fewer at midspan fails it.
TEST(ProgettoCampateAla, CampataAppoggiataMenoFerriInferioriConAla)
{
    // ref: M0 = 1.56e6 daN cm; MRd of n phi 14 (2 phi 14 on top): tee 6 ->
    // 1606004.0, 5 -> 1353313.0; web alone 6 -> 1515253.7, 7 -> 1751251.5.
    constexpr double M0 = 1.56e6;
    struct TCaso {
        const char* Nome;
        TPcaAla Ala;
        int NInfMezzeria;
        double MRdMezzeria;
    };
    const TCaso casi[] = {{"tee", {true, false}, 6, 1606004.0},
                          {"L", {true, true}, 6, 1606004.0},
                          {"web alone", {false, false}, 7, 1751251.5}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        const auto r = PcaProgettaVerifica(PcaCampata(caso.Ala, TPcaVincolo::Appoggiata, M0));
        ASSERT_TRUE(r.Progetto.Eseguito);
        EXPECT_TRUE(r.Progetto.Trave.Verificata);
        EXPECT_TRUE(r.Verifica.VerificataFlessione) << r.Verifica.Messaggio;
        EXPECT_FLOAT_EQ(r.Verifica.DiamInf, 14);
        ASSERT_EQ(r.Verifica.Sezioni.size(), 18u);
        // Midspan: both elements' end and start sections at x = 300.
        for (std::size_t k : {8u, 9u}) {
            const auto& sz = r.Verifica.Sezioni[k];
            EXPECT_EQ(sz.NInf, caso.NInfMezzeria) << k;
            EXPECT_EQ(sz.NSup, 2) << k;
            EXPECT_NEAR(sz.MRd, caso.MRdMezzeria, 0.003 * caso.MRdMezzeria) << k;
            EXPECT_GE(sz.Coeff, 1.0) << k;
        }
        const auto meno = PcaUnaBarraInMeno(r.In, 8, true);
        EXPECT_FALSE(meno.VerificataFlessione);
        EXPECT_LT(meno.Sezioni[8].Coeff, 1.0);
        // ref: the largest steel, 0.04 Ac: 88 cm2 with the flange, 60 without.
        EXPECT_NEAR(r.Progetto.Trave.AreaFeMaxLembo, caso.Ala.Ala ? 88.0f : 60.0f, 1e-3f);
    }
}

// Hogging at fixed ends: the flange lies in tension, the web's compressed
// bottom carries the moment; the top face takes the least steel of the
// tension zone the flange widens (bt = 67.56 cm: 4.5556 cm2, 3 phi 14,
// where the web alone needs 2.0229 cm2). With Mq = 1.1e6 bending governs
// the ends (5 phi 14), with Mq = 3e5 the least steel (3 phi 14, where the
// web's design laid 2 and the check of the flanged span refused them).
TEST(ProgettoCampateAla, CampataIncastrataArmaturaSuperioreConAla)
{
    // ref: MRd hogging of n phi 14 (2 phi 14 at the bottom): 5 -> 1274344.3,
    // 4 -> 1029638.4, 3 -> 782298.6; As,min top 4.5556 cm2.
    struct TCaso {
        const char* Nome;
        TPcaAla Ala;
        double Mq;
        int NSupEstremo;
        bool Minimo; // the least steel governs the ends
        vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    };
    const TCaso casi[] = {{"tee, bending", {true, false}, 1.1e6, 5, false},
                          {"tee, least steel", {true, false}, 3.0e5, 3, true},
                          {"L, least steel", {true, true}, 3.0e5, 3, true},
                          {"web alone, least steel", {false, false}, 3.0e5, 2, true},
                          {"tee, least steel, Eurocode", {true, false}, 3.0e5, 3, true, vantor::TNormativa::Eurocodici},
                          {"tee, bending, Eurocode", {true, false}, 1.1e6, 5, false, vantor::TNormativa::Eurocodici}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        const auto r = PcaProgettaVerifica(PcaCampata(caso.Ala, TPcaVincolo::Incastrata, caso.Mq), caso.Norma);
        ASSERT_TRUE(r.Progetto.Eseguito);
        EXPECT_TRUE(r.Progetto.Trave.Verificata);
        EXPECT_TRUE(r.Verifica.VerificataFlessione) << r.Verifica.Messaggio;
        EXPECT_NEAR(r.Verifica.AsMinSup, caso.Ala.Ala ? 4.5556f : 2.0229f, 2e-3f);
        ASSERT_EQ(r.Verifica.Sezioni.size(), 18u);
        const double aBarra = 3.14159265 * 0.7 * 0.7;
        for (std::size_t k = 0; k < 18; ++k) {
            const auto& sz = r.Verifica.Sezioni[k];
            // Sections 0..3 and 14..17 are in hogging: the top face at least
            // its least steel.
            if (k <= 3 || k >= 14) {
                EXPECT_GE(sz.NSup * aBarra, r.Verifica.AsMinSup - 1e-4) << k;
            }
            EXPECT_GE(sz.Coeff, 1.0) << k;
        }
        for (std::size_t k : {0u, 17u}) {
            EXPECT_EQ(r.Verifica.Sezioni[k].NSup, caso.NSupEstremo) << k;
            if (!caso.Minimo) {
                EXPECT_NEAR(r.Verifica.Sezioni[k].MRd, 1274344.3, 0.004 * 1274344.3) << k;
            }
        }
        if (caso.NSupEstremo > 2) {
            const auto meno = PcaUnaBarraInMeno(r.In, 0, false);
            EXPECT_FALSE(meno.VerificataFlessione);
            if (caso.Minimo) {
                EXPECT_NE(meno.Messaggio.find("minimo"), std::string::npos) << meno.Messaggio;
            } else {
                EXPECT_LT(meno.Sezioni[0].Coeff, 1.0);
            }
        }
    }
}

// The flanged outline about its concrete centroid, the bars moved with it:
// web 30 x 50 about its middle, flange 100 x 10 on the top face (centroid
// 18.6364 cm from the top, 6.3636 cm above the web's middle), and the same
// turned for a flange on the bottom face; the L stands out on +x.
TEST(ProgettoCampateAla, ContornoAlaAttornoAlBaricentro)
{
    TGeometriaSezioneTrave g;
    g.Forma.Forma = 'R';
    g.Forma.B = 30, g.Forma.H = 50;
    g.Copriferro = 3, g.DiamStaffe = 8;
    TDiametriTrave d{14, 14, 14};
    TContiFerriTrave c;
    c.MainInf = 2;
    quarnet::TSezioneNew rett, ala;
    ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, c, rett));
    EXPECT_FALSE(SezioneTraveConAla(g));
    EXPECT_FLOAT_EQ(LarghezzaZonaTesaTrave(g, true), 30);
    g.BAla = 100, g.HAla = 10;
    ASSERT_TRUE(SezioneTraveConAla(g));
    EXPECT_FLOAT_EQ(AreaCalcestruzzoTrave(g), 2200);
    // ref: bt = 30 + 70 x 10 / 18.6364 (top in tension); 30 (bottom).
    EXPECT_NEAR(LarghezzaZonaTesaTrave(g, true), 67.5610f, 1e-3f);
    EXPECT_FLOAT_EQ(LarghezzaZonaTesaTrave(g, false), 30);
    ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, c, ala));
    ASSERT_EQ(ala.Poligoni.size(), 1u);
    ASSERT_EQ(ala.Ferri.size(), rett.Ferri.size());
    const float yc = 700.0f * 20.0f / 2200.0f;
    for (std::size_t i = 0; i < ala.Ferri.size(); ++i) {
        EXPECT_FLOAT_EQ(ala.Ferri[i].X, rett.Ferri[i].X);
        EXPECT_NEAR(ala.Ferri[i].Y, rett.Ferri[i].Y - yc, 1e-4f);
    }
    // The first moment of the outline about the origin vanishes.
    auto momentoStatico = [](const quarnet::TPoligonoSezione& p, double& A) {
        double S = 0;
        A = 0;
        const std::size_t n = p.Vertici.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = p.Vertici[i];
            const auto& b = p.Vertici[(i + 1) % n];
            const double cr = double(a.X) * b.Y - double(b.X) * a.Y;
            A += cr / 2;
            S += cr * (a.Y + b.Y) / 6;
        }
        return S;
    };
    double A = 0;
    EXPECT_NEAR(momentoStatico(ala.Poligoni[0], A), 0, 1e-2);
    EXPECT_NEAR(A, 2200, 1e-3);
    float ymax = -1e9f;
    for (const auto& v : ala.Poligoni[0].Vertici)
        ymax = std::max(ymax, v.Y);
    EXPECT_NEAR(ymax, 25 - yc, 1e-4f);
    g.AlaInferiore = true;
    quarnet::TSezioneNew inv;
    ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, c, inv));
    EXPECT_NEAR(momentoStatico(inv.Poligoni[0], A), 0, 1e-2);
    EXPECT_NEAR(A, 2200, 1e-3);
    EXPECT_NEAR(inv.Ferri[0].Y, rett.Ferri[0].Y + yc, 1e-4f);
    g.AlaInferiore = false;
    g.AlaUnilatera = true;
    quarnet::TSezioneNew elle;
    ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, c, elle));
    float xmax = -1e9f, xmin = 1e9f;
    for (const auto& v : elle.Poligoni[0].Vertici) {
        xmax = std::max(xmax, v.X);
        xmin = std::min(xmin, v.X);
    }
    EXPECT_FLOAT_EQ(xmin, -15);
    EXPECT_FLOAT_EQ(xmax, 85);
    // A flange no wider than the web, or as deep as the section: a rectangle.
    g.BAla = 30;
    EXPECT_FALSE(SezioneTraveConAla(g));
    g.BAla = 100, g.HAla = 50;
    EXPECT_FALSE(SezioneTraveConAla(g));
}

// The whole-beam design itself on a tee: the faces' tension minima over
// the tension zones (ref: 4.5556 cm2 top, 2.0229 cm2 bottom, d = 45.5 cm),
// and given bars checked on the flanged section (ref: 6 phi 14 at the
// bottom, 2 on top: MRd 1606004.0 with the flange, 1515253.7 the web alone).
TEST(ProgettoCampateAla, TraveConAlaMinimiEFerriDati)
{
    const auto campata = PcaCampata({true, false}, TPcaVincolo::Appoggiata, 1.56e6);
    TDatiProgettoTraveCA in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Dissipativa = false;
    in.Geo.Forma.Forma = 'R';
    in.Geo.Forma.B = 30, in.Geo.Forma.H = 50;
    in.Geo.Copriferro = 3, in.Geo.DiamStaffe = 8;
    in.DiamMin = in.DiamMax = 14;
    in.Mat.Slu = campata.Materiali;
    in.Mat.fck = 250, in.Mat.fyk = 4500, in.Mat.fctm = 25.65f;
    in.Tratti = {300, 300};
    in.Carichi.assign(2, checkdata::TCARICHIELEMENTO(9));
    for (std::size_t k = 0; k < 18; ++k) {
        auto l = campata.Carichi[k];
        for (auto& q : l)
            q.M1 = -q.M1; // the design takes M1 positive with the top in tension
        in.Carichi[k / 9][k % 9] = l;
    }
    const std::vector<std::vector<TFerriDatiSezioneTrave>> dati(2, std::vector<TFerriDatiSezioneTrave>(9, {6, 2, 14, 14}));
    for (bool ala : {true, false}) {
        SCOPED_TRACE(ala ? "tee" : "web alone");
        in.Geo.BAla = ala ? campata.BAla : 0;
        in.Geo.HAla = ala ? campata.HAla : 0;
        TRisultatoTraveCA r;
        ProgettaVerificaTraveCA(in, r);
        ASSERT_TRUE(r.Fattibile);
        EXPECT_TRUE(r.Verificata);
        EXPECT_NEAR(r.MinTrazSup, ala ? 4.5556f : 2.0229f, 2e-3f);
        EXPECT_NEAR(r.MinTrazInf, 2.0229f, 2e-3f);
        EXPECT_EQ(r.Sezioni[0][8].Conti.MainInf + r.Sezioni[0][8].Conti.SpigoliInf, ala ? 6 : 7);
        TRisultatoTraveCA v;
        VerificaTraveFerriDatiCA(in, dati, v);
        const double atteso = ala ? 1606004.0 : 1515253.7;
        EXPECT_NEAR(-v.Sezioni[0][8].MRdNeg, atteso, 0.003 * atteso);
        // The tee carries 1.56e6 with these bars, the web alone does not.
        EXPECT_EQ(v.Sezioni[0][8].Verificata, ala);
    }
}
