// Section moduli and torsion constants of the steel profiles of the fibre
// model, checked against the profile tables of data/ (computed there from the
// exact outlines, fillets included: the fillets, which our outlines leave
// out, are added back here by their closed form) and against the closed
// forms of thin-walled tubes (Bredt) and of a rectangle under axial force.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "platform/vantor/DatiRiferimento.h"

using namespace calcrun;

namespace test_pushover_profili {

constexpr double Pi = std::numbers::pi;

// One row of a profile table, by column name.
std::map<std::string, std::string> Riga(const std::string& file, const std::string& nome)
{
    std::ifstream f(vantor::FileDatiRiferimento(file));
    std::string linea;
    std::getline(f, linea);
    std::vector<std::string> testa;
    {
        std::stringstream ss(linea);
        for (std::string c; std::getline(ss, c, ',');)
            testa.push_back(c);
    }
    while (std::getline(f, linea)) {
        std::stringstream ss(linea);
        std::vector<std::string> v;
        for (std::string c; std::getline(ss, c, ',');)
            v.push_back(c);
        if (!v.empty() && v[0] == nome) {
            std::map<std::string, std::string> r;
            for (size_t k = 0; k < v.size() && k < testa.size(); ++k)
                r[testa[k]] = v[k];
            return r;
        }
    }
    ADD_FAILURE() << nome << " non trovato in " << file;
    return {};
}
double N(const std::map<std::string, std::string>& r, const std::string& c) { return std::stod(r.at(c)); }

// A fillet of radius r (cm) in a re-entrant corner: its area and the
// distance of its centroid from each of the two faces it fills.
double AreaRaccordo(double r) { return (1 - Pi / 4) * r * r; }
double DistanzaRaccordo(double r) { return r * (10 - 3 * Pi) / (12 - 3 * Pi); }

struct TModuli {
    double Wy, Wply, Wz, Wplz; // cm³
};

TModuli Moduli(const TProfiloPushover& p)
{
    double Wx = 0, Wy = 0, Zx = 0, Zy = 0;
    Calcola_W_Z_API(p, 2750, 0, Wx, Wy, Zx, Zy);
    return {Wx, Zx, Wy, Zy};
}

TEST(PushoverProfili, ModuliDiResistenzaDallaTabellaDeiProfili)
{
    // I and H profiles: our outline has sharp web-flange corners; the
    // table's four fillets add 4·Af·e to the plastic modulus and 4·Af·e² to
    // the second moment about each axis.
    for (const char* nome : {"IPE 300", "HE 200 A", "HE 400 B"}) {
        const auto r = Riga("steel_profiles_I.csv", nome);
        const double h = N(r, "h_mm") / 10, b = N(r, "b_mm") / 10, tw = N(r, "tw_mm") / 10, tf = N(r, "tf_mm") / 10,
                     rr = N(r, "r_mm") / 10;
        TProfiloPushover p;
        p.Tipo = 2;
        p.d = {b, b, h, tw, tf, tf};
        p.xG = b / 2;
        p.yG = h / 2;
        const auto m = Moduli(p);
        const double Af = AreaRaccordo(rr), e = DistanzaRaccordo(rr);
        const double yF = h / 2 - tf - e, zF = tw / 2 + e;
        EXPECT_NEAR(m.Wply + 4 * Af * yF, N(r, "Wpl_y_cm3"), 0.005 * N(r, "Wpl_y_cm3")) << nome;
        EXPECT_NEAR(m.Wy + 4 * Af * yF * yF / (h / 2), N(r, "Wel_y_cm3"), 0.005 * N(r, "Wel_y_cm3")) << nome;
        EXPECT_NEAR(m.Wplz + 4 * Af * zF, N(r, "Wpl_z_cm3"), 0.005 * N(r, "Wpl_z_cm3")) << nome;
        EXPECT_NEAR(m.Wz + 4 * Af * zF * zF / (b / 2), N(r, "Wel_z_cm3"), 0.005 * N(r, "Wel_z_cm3")) << nome;
    }
    // Channels with parallel flanges, about the strong axis: the two
    // fillets at the web.
    for (const char* nome : {"UPE 200", "UPE 300"}) {
        const auto r = Riga("steel_profiles_U.csv", nome);
        const double h = N(r, "h_mm") / 10, b = N(r, "b_mm") / 10, tw = N(r, "tw_mm") / 10, tf = N(r, "tf_mm") / 10,
                     rr = N(r, "r1_mm") / 10;
        TProfiloPushover p;
        p.Tipo = 14;
        p.d = {b, b, h, tf, tw, tf};
        p.xG = N(r, "ys_mm") / 10;
        p.yG = h / 2;
        const auto m = Moduli(p);
        const double Af = AreaRaccordo(rr), yF = h / 2 - tf - DistanzaRaccordo(rr);
        EXPECT_NEAR(m.Wply + 2 * Af * yF, N(r, "Wpl_y_cm3"), 0.005 * N(r, "Wpl_y_cm3")) << nome;
        EXPECT_NEAR(m.Wy + 2 * Af * yF * yF / (h / 2), N(r, "Wel_y_cm3"), 0.005 * N(r, "Wel_y_cm3")) << nome;
    }
    // Rectangular hollow sections: the rounded outer corners take away
    // four outer spandrels, the rounded inner corners add four inner ones.
    for (const char* nome : {"RHS 200x100x8", "SHS 150x150x10"}) {
        const auto r = Riga("steel_profiles_RHS.csv", nome);
        const double h = N(r, "h_mm") / 10, b = N(r, "b_mm") / 10, t = N(r, "t_mm") / 10, ro = N(r, "ro_mm") / 10,
                     ri = N(r, "ri_mm") / 10;
        TProfiloPushover p;
        p.Tipo = 7;
        p.d = {b, 0, h, t, 0, 0};
        p.xG = b / 2;
        p.yG = h / 2;
        const auto m = Moduli(p);
        const double Ao = AreaRaccordo(ro), Ai = AreaRaccordo(ri);
        auto correzione = [&](double mezzo, double& dZ, double& dI) {
            const double yo = mezzo - DistanzaRaccordo(ro), yi = mezzo - t - DistanzaRaccordo(ri);
            dZ = -4 * Ao * yo + 4 * Ai * yi;
            dI = -4 * Ao * yo * yo + 4 * Ai * yi * yi;
        };
        double dZ = 0, dI = 0;
        correzione(h / 2, dZ, dI);
        EXPECT_NEAR(m.Wply + dZ, N(r, "Wpl_y_cm3"), 0.005 * N(r, "Wpl_y_cm3")) << nome;
        EXPECT_NEAR(m.Wy + dI / (h / 2), N(r, "Wel_y_cm3"), 0.005 * N(r, "Wel_y_cm3")) << nome;
        correzione(b / 2, dZ, dI);
        EXPECT_NEAR(m.Wplz + dZ, N(r, "Wpl_z_cm3"), 0.005 * N(r, "Wpl_z_cm3")) << nome;
        EXPECT_NEAR(m.Wz + dI / (b / 2), N(r, "Wel_z_cm3"), 0.005 * N(r, "Wel_z_cm3")) << nome;
    }
    // Circular hollow sections have no fillets: the table's values
    // themselves, to their four digits.
    for (const char* nome : {"CHS 114.3x5", "CHS 219.1x8", "CHS 406.4x12.5"}) {
        const auto r = Riga("steel_profiles_CHS.csv", nome);
        TProfiloPushover p;
        p.Tipo = 13;
        p.d = {N(r, "D_mm") / 20, 0, 0, N(r, "t_mm") / 10, 0, 0};
        const auto m = Moduli(p);
        EXPECT_NEAR(m.Wply, N(r, "Wpl_cm3"), 0.002 * N(r, "Wpl_cm3")) << nome;
        EXPECT_NEAR(m.Wy, N(r, "Wel_cm3"), 0.002 * N(r, "Wel_cm3")) << nome;
        EXPECT_NEAR(m.Wplz, m.Wply, 1e-6 * m.Wply) << nome;
    }
}

TEST(PushoverProfili, ModuloPlasticoRidottoDalloSforzoNormale)
{
    // A solid rectangle b × h under N = n·A·fy: Zx = b h²/4 (1 − n²),
    // Zy = h b²/4 (1 − n²), whatever the sign of N; the elastic moduli stay.
    TProfiloPushover p;
    p.Tipo = 8;
    p.d = {10, 0, 20, 0, 0, 0};
    p.xG = 5;
    p.yG = 10;
    const double fy = 2750, A = 200;
    for (const double n : {0.0, 0.3, -0.5, 0.9, 1.0, 1.2}) {
        double Wx = 0, Wy = 0, Zx = 0, Zy = 0;
        Calcola_W_Z_API(p, fy, n * A * fy, Wx, Wy, Zx, Zy);
        const double r = std::abs(n) >= 1 ? 0 : 1 - n * n;
        EXPECT_NEAR(Zx, 10.0 * 400 / 4 * r, 1e-6 * 1000) << n;
        EXPECT_NEAR(Zy, 20.0 * 100 / 4 * r, 1e-6 * 500) << n;
        EXPECT_NEAR(Wx, 10.0 * 400 / 6, 1e-9 * 1000) << n;
        EXPECT_NEAR(Wy, 20.0 * 100 / 6, 1e-9 * 1000) << n;
    }
}

TEST(PushoverProfili, TorsioneDeiProfiliCavi)
{
    // Bredt: a square tube of centreline side a and wall t has J = t a³; a
    // rectangular one b × h has J = 2 t b² h² / (b + h).
    EXPECT_NEAR(CostanteTorsioneScatolare(19, 19, 1, 1), 1.0 * 19 * 19 * 19, 1e-9);
    EXPECT_NEAR(CostanteTorsioneScatolare(9.2, 19.2, 0.8, 0.8), 2 * 0.8 * 9.2 * 9.2 * 19.2 * 19.2 / (9.2 + 19.2), 1e-9);
    // Walls of two thicknesses: ∮ds/t = 2h/tw + 2b/tf.
    EXPECT_NEAR(CostanteTorsioneScatolare(10, 20, 1, 2), 4 * 200.0 * 200 / (2 * 20 / 1.0 + 2 * 10 / 2.0), 1e-9);
    EXPECT_EQ(CostanteTorsioneScatolare(10, 20, 0, 1), 0);

    // The profiles: a 200 × 200 × 10 box and a 100 × 200 × 8 one take the
    // closed-tube constant, some thirty to sixty times the open plates'.
    struct Caso {
        double b, h, t;
    };
    for (const Caso c : {Caso{20, 20, 1}, Caso{10, 20, 0.8}}) {
        TProfiloPushover p;
        p.Tipo = 7;
        p.d = {c.b, 0, c.h, c.t, 0, 0};
        p.xG = c.b / 2;
        p.yG = c.h / 2;
        const double bm = c.b - c.t, hm = c.h - c.t;
        const double atteso = 2 * c.t * bm * bm * hm * hm / (bm + hm);
        EXPECT_NEAR(ProprietaProfilo(p).J, atteso, 1e-9 * atteso);
        TFormeSezione f;
        FormeProfilo(f, p);
        EXPECT_GT(ProprietaProfilo(p).J, 30 * ProprietaForme(f).J);
        // Two boxes side by side twist as two tubes.
        p.Accoppiamento = 3;
        p.e1 = 5;
        EXPECT_NEAR(ProprietaProfilo(p).J, 2 * atteso, 2e-9 * atteso);
    }
    // An I keeps the open-section constant of its plates.
    TProfiloPushover i;
    i.Tipo = 2;
    i.d = {15, 15, 30, 0.71, 1.07, 1.07};
    i.xG = 7.5;
    i.yG = 15;
    TFormeSezione f;
    FormeProfilo(f, i);
    EXPECT_DOUBLE_EQ(ProprietaProfilo(i).J, ProprietaForme(f).J);
}

} // namespace test_pushover_profili
