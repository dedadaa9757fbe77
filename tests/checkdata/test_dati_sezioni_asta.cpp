// Section data of a member for the section checks and the deflection check
// stored in a concrete span.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "checkdata/preparation/UDatiSezioniAsta.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace datsez_prova {
int Tipo(nubrel::TInputMovra& m, char forma, uint8_t materiale = 0, float angolo = 0)
{
    vantor2::TSezione s;
    s.Forma = static_cast<uint8_t>(forma);
    s.Nome = std::string("Prova ") + forma;
    s.NumMateriale = 1;
    s.TipoMateriale = materiale;
    s.Angolo = angolo;
    s.D[1] = 30, s.D[2] = 50;
    return m.AggiungiTipologia(s);
}
} // namespace datsez_prova

TEST(DatiSezioniAsta, FormeDimensioniEAltezze)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    struct Caso {
        char forma;
        std::array<float, 4> D; // the type's D1..D4 (cm)
        std::vector<float> dim;
        float altezza;
    };
    // Dimensions in mm (cm x 10): web width, overhangs, heights from the
    // top; cover 3 cm -> 30 mm last.
    const Caso casi[] = {
        {'R', {30, 50, 0, 0}, {300, 500, 30}, 500},
        {'T', {30, 60, 100, 15}, {300, 350, 350, 150, 450, 30}, 600},
        {'I', {40, 70, 10, 12}, {100, 150, 150, 150, 150, 120, 460, 120, 30}, 700},
        {'C', {60, 0, 0, 0}, {600, 30}, 600},
    };
    for (const auto& c : casi) {
        vantor2::TSezione sez;
        sez.Forma = static_cast<uint8_t>(c.forma);
        for (int i = 1; i <= 4; ++i)
            sez.D[i] = c.D[static_cast<std::size_t>(i - 1)];
        char16_t f = 0;
        std::vector<float> dim;
        float h = 0, ang = 15;
        EXPECT_TRUE(FormaEDimensioniSezione(sez, 3, f, dim, h, ang));
        EXPECT_EQ(f, static_cast<char16_t>(c.forma)) << c.forma;
        EXPECT_EQ(dim, c.dim) << c.forma;
        EXPECT_FLOAT_EQ(h, c.altezza) << c.forma;
        EXPECT_EQ(ang, 15.0f) << c.forma;
    }
    {
        // Old archives' cross and foundation tee: widths in D, heights in H.
        vantor2::TSezione f;
        f.Forma = 'F';
        f.D[1] = 30, f.D[2] = 20, f.D[3] = 25, f.H[1] = 40, f.H[2] = 10;
        char16_t fm = 0;
        std::vector<float> dim;
        float h = 0, ang = 15;
        EXPECT_TRUE(FormaEDimensioniSezione(f, 3, fm, dim, h, ang));
        EXPECT_EQ(dim, (std::vector<float>{300, 250, 200, 400, 100, 30}));
        EXPECT_FLOAT_EQ(h, 500);
        EXPECT_EQ(ang, 0.0f); // foundation beams never turned
        f.Forma = '+';
        f.H[3] = 5;
        EXPECT_TRUE(FormaEDimensioniSezione(f, 3, fm, dim, h, ang));
        EXPECT_EQ(dim, (std::vector<float>{300, 200, 250, 400, 100, 50, 30}));
        EXPECT_FLOAT_EQ(h, 550);
    }
    {
        vantor2::TSezione z;
        z.Forma = 'Z';
        z.SottoTipoZ = 0;
        z.E[1] = 12, z.E[6] = 24; // a 24 cm wide, 12 cm high lattice beam
        char16_t f = 0;
        std::vector<float> dim;
        float h = 0, ang = 0;
        EXPECT_TRUE(FormaEDimensioniSezione(z, 2, f, dim, h, ang));
        EXPECT_EQ(f, u'R');
        EXPECT_EQ(dim, (std::vector<float>{240, 120, 20}));
        EXPECT_FLOAT_EQ(h, 120);
        z.Forma = 'Q';
        dim = {1};
        EXPECT_FALSE(FormaEDimensioniSezione(z, 2, f, dim, h, ang));
        EXPECT_EQ(dim, (std::vector<float>{1}));
    }
    {
        const int t = datsez_prova::Tipo(*m, 'R', 0, 15);
        TSezioniAsta s;
        std::vector<float> ang;
        vantor2::TSezione sez;
        char16_t forma = 0;
        float h = 0;
        CalcolaDatiSezioniAsta(*m, true, 2, t, 3, forma, sez, s, ang, h, false);
        EXPECT_EQ(s.Num, 2);
        EXPECT_EQ(forma, u'R');
        EXPECT_EQ(s.Forme[1], u'R');
        EXPECT_EQ(s.Dimensioni[0], (std::vector<float>{300, 500, 30}));
        EXPECT_EQ(s.Materiali[0], u'C');
        EXPECT_FLOAT_EQ(h, 500);
        EXPECT_EQ(ang[1], 15.0f);
    }
    // Only the last section; steel letter; angles suppressed; whole degrees.
    const int t = datsez_prova::Tipo(*m, 'R', 2, 29.6f);
    TSezioniAsta s;
    std::vector<float> ang;
    vantor2::TSezione sez;
    char16_t forma = 0;
    float h = 0;
    CalcolaDatiSezioniAsta(*m, false, 3, t, 3, forma, sez, s, ang, h, true);
    EXPECT_TRUE(s.Dimensioni[0].empty());
    EXPECT_EQ(s.Forme[0], 0);
    EXPECT_EQ(s.Materiali[2], u'A');
    EXPECT_EQ(ang[2], 0.0f);
    std::vector<int16_t> interi;
    CalcolaDatiSezioniAstaInteri(*m, true, 1, t, 3, forma, sez, s, interi, h, false);
    EXPECT_EQ(interi[0], 30);
    EXPECT_THROW(CalcolaDatiSezioniAsta(*m, true, 0, t, 3, forma, sez, s, ang, h, false), std::exception);
}

TEST(DatiSezioniAsta, VerificaDeformabilitaCampata)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto c = std::make_unique<TCampata>();
    c->Tipologia = static_cast<uint8_t>(datsez_prova::Tipo(*m, 'R'));
    c->Cop = 3;
    using R = TCampataSLErfq;
    const auto sle = c->Mat_CA.SleB();
    int chiamate = 0;
    const TVerificaFrecciaCampata verifica = [&](const TSezioniAsta& s, const std::array<bool, 3>&) {
        ++chiamate;
        EXPECT_EQ(s.Num, 4);
        EXPECT_EQ(s.Forme[3], u'R');
        std::array<TEsitoFreccia, 3> e{};
        e[0] = {-1.5f, 0.2f, 1.8f, 1};
        e[2] = {-2.5f, 0.1f, 0.9f, 3};
        return e;
    };
    // Switched off: safety factor 1 and outcome 0 everywhere, no check run.
    sle.Comb(1).Set<float>(R::Defo + 9, 7.0f);
    PreparaSezioniVerificaCampata(*m, *c, {true, true, true}, 4, verifica);
    EXPECT_EQ(chiamate, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sle.Comb(i).Bool(R::Defo_Eseguita));
        EXPECT_EQ(sle.Comb(i).Get<float>(R::Defo + 9), 1.0f);
    }
    c->Mat_CA.V().SetBool(TCampata_Mat_CA::EseguireVerDeform, true);
    sle.Comb(1).Set<float>(R::Defo + 9, 7.0f);
    PreparaSezioniVerificaCampata(*m, *c, {true, false, true}, 4, verifica);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(c->Forma, u'R');
    EXPECT_TRUE(sle.Comb(0).Bool(R::Defo_Eseguita));
    EXPECT_EQ(sle.Comb(0).Get<float>(R::Defo + 1), -1.5f);
    EXPECT_EQ(sle.Comb(0).Get<float>(R::Defo + 5), 0.2f);
    EXPECT_EQ(sle.Comb(2).B(R::Defo), 3);
    EXPECT_FALSE(sle.Comb(1).Bool(R::Defo_Eseguita));
    EXPECT_EQ(sle.Comb(1).Get<float>(R::Defo + 9), 7.0f); // a combination not asked keeps its values
    PreparaSezioniVerificaCampata(*m, *c, {false, false, false}, 4, verifica);
    EXPECT_EQ(chiamate, 1);
}

namespace datsez_prova {
// Area (mm²) and second moment about the horizontal centroidal axis (mm⁴)
// of a section as the section checks read it: web width, overhangs, heights
// from the top, cover last.
struct TProprieta {
    double A = 0, J = 0;
};
TProprieta ProprietaDaDimensioni(char16_t forma, const std::vector<float>& d)
{
    struct R {
        double b, h, y0;
    };
    std::vector<R> r;
    switch (forma) {
    case u'R': r = {{d[0], d[1], 0}}; break;
    case u'T':
    case u'F': // the same tee turned upside down: the same area and inertia
        r = {{d[0], d[4], 0}, {d[0] + d[1] + d[2], d[3], d[4]}};
        break;
    case u'I':
        r = {{d[0] + d[3] + d[4], d[7], 0}, {d[0], d[6], d[7]}, {d[0] + d[1] + d[2], d[5], d[7] + d[6]}};
        break;
    case u'C': {
        const double D = d[0];
        return {std::numbers::pi * D * D / 4, std::numbers::pi * std::pow(D, 4) / 64};
    }
    default: return {};
    }
    TProprieta p;
    double S = 0;
    for (const auto& q : r) {
        p.A += q.b * q.h;
        S += q.b * q.h * (q.y0 + q.h / 2);
    }
    const double yg = S / p.A;
    for (const auto& q : r)
        p.J += q.b * q.h * q.h * q.h / 12 + q.b * q.h * std::pow(q.y0 + q.h / 2 - yg, 2);
    return p;
}
} // namespace datsez_prova

// The model's own section types, through the member's section data, keep
// their area and inertia: checked against the closed forms of each shape.
TEST(DatiSezioniAsta, TipologieDelModelloAreaEInerzia)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto tipo = [&](char forma, float d1, float d2, float d3, float d4) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = std::string("Sezione ") + forma;
        s.NumMateriale = 1;
        s.D[1] = d1, s.D[2] = d2, s.D[3] = d3, s.D[4] = d4;
        return m->AggiungiTipologia(s);
    };
    struct Caso {
        int tipo;
        double A, J, h; // cm², cm⁴, cm
    };
    // Tee: web 30, height 60, flange 100 x 15; centroid yt from the top.
    const double B = 100, bw = 30, H = 60, tf = 15;
    const double At = B * tf + bw * (H - tf);
    const double yt = (B * tf * tf / 2 + bw * (H - tf) * (tf + (H - tf) / 2)) / At;
    const double Jt = (B * std::pow(yt, 3) - (B - bw) * std::pow(yt - tf, 3) + bw * std::pow(H - yt, 3)) / 3;
    // Angle: 60 wide, 80 high, vertical leg 20, horizontal leg 15 thick;
    // centroid yb from the bottom.
    const double L1 = 60, L2 = 80, L3 = 20, L4 = 15;
    const double Al = L1 * L4 + L3 * (L2 - L4);
    const double yb = (L1 * L4 * L4 / 2 + L3 * (L2 - L4) * (L4 + (L2 - L4) / 2)) / Al;
    const double Jl = (L1 * std::pow(yb, 3) - (L1 - L3) * std::pow(yb - L4, 3) + L3 * std::pow(L2 - yb, 3)) / 3;
    // Double tee: flanges 40 x 12, height 70, web 10.
    const double Bi = 40, Hi = 70, tw = 10, ti = 12;
    const Caso casi[] = {
        {tipo('R', 30, 50, 0, 0), 30.0 * 50, 30.0 * 50 * 50 * 50 / 12, 50},
        {tipo('T', 30, 60, 100, 15), At, Jt, 60},
        {tipo('I', 40, 70, 10, 12), 2 * Bi * ti + tw * (Hi - 2 * ti),
         (Bi * std::pow(Hi, 3) - (Bi - tw) * std::pow(Hi - 2 * ti, 3)) / 12, 70},
        {tipo('C', 60, 0, 0, 0), std::numbers::pi * 60 * 60 / 4, std::numbers::pi * std::pow(60.0, 4) / 64, 60},
        {tipo('L', 60, 80, 20, 15), Al, Jl, 80},
    };
    for (const auto& c : casi) {
        TSezioniAsta s;
        std::vector<float> ang;
        vantor2::TSezione sez;
        char16_t forma = 0;
        float h = 0;
        CalcolaDatiSezioniAsta(*m, true, 2, c.tipo, 4, forma, sez, s, ang, h, false);
        for (int k = 0; k < 2; ++k) {
            const auto& d = s.Dimensioni[static_cast<std::size_t>(k)];
            ASSERT_FALSE(d.empty()) << c.tipo;
            EXPECT_EQ(d.back(), 40.0f); // the cover, mm
            const auto p = datsez_prova::ProprietaDaDimensioni(s.Forme[static_cast<std::size_t>(k)], d);
            EXPECT_NEAR(p.A, c.A * 100, c.A * 100 * 1e-6) << c.tipo;
            EXPECT_NEAR(p.J, c.J * 1e4, c.J * 1e4 * 1e-6) << c.tipo;
        }
        EXPECT_FLOAT_EQ(h, static_cast<float>(c.h * 10)) << c.tipo;
    }
}
