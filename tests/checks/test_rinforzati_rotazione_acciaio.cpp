// Collapse chord rotation of column ends confined by a steel jacket or by
// steel straps: the steel's term of the empirical formula and the wrapped
// walk with it. Reference values: riferimenti/rinforzati_rotazione_acciaio.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCorda.h"

using namespace checks;

namespace {

quarnet::TSezioneNew SezioneAcciaio30()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f})
        for (float y : {-11.f, 11.f})
            s.Ferri.push_back({x, y, 16, 16.f});
    return s;
}

} // namespace

TEST(RinforzatiRotazioneAcciaio, TermineDellaCamicia)
{
    struct Caso {
        const char* Nome;
        TConfinamentoAcciaioRotazione c;
        double alfa, rho, fy;
    };
    auto camicia = [](double b, double h, double t, double w, double p, double R, double fy, bool cerchio) {
        TConfinamentoAcciaioRotazione c;
        c.b = b, c.h = h, c.t = t, c.Larghezza = w, c.Passo = p, c.RaggioSpigolo = R, c.fy = fy;
        c.Circolare = cerchio;
        return c;
    };
    const Caso casi[] = {
        {"continua", camicia(30, 40, 0.5, 0, 0, 2, 2750, false), 0.4522222222, 0.0333333333, 275},
        {"calastrelli", camicia(30, 40, 0.5, 5, 25, 2, 2750, false), 0.2261111111, 0.0066666667, 275},
        {"cerchio", camicia(40, 0, 0.4, 4, 30, 0, 3550, true), 0.455625, 0.0026666667, 355},
        // A clear gap beyond twice a side: no arch between the bands.
        {"passo largo", camicia(30, 40, 0.5, 5, 100, 2, 2750, false), 0, 0.0016666667, 275},
        {"senza spessore", camicia(30, 40, 0, 0, 0, 2, 2750, false), 0, 0, 0},
        {"passo nullo", camicia(30, 40, 0.5, 5, 0, 2, 2750, false), 0, 0, 0},
        {"senza acciaio", camicia(30, 40, 0.5, 0, 0, 2, 0, false), 0, 0, 0},
        {"non numero", camicia(NAN, 40, 0.5, 0, 0, 2, 2750, false), 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        double a = -1, r = -1, f = -1;
        ParametriCamiciaAcciaioRotazione(c.c, a, r, f);
        EXPECT_NEAR(a, c.alfa, 1e-9);
        EXPECT_NEAR(r, c.rho, 1e-9);
        EXPECT_NEAR(f, c.fy, 1e-9);
    }
}

TEST(RinforzatiRotazioneAcciaio, EstremoIncamiciato)
{
    TPilastroFasciatoCA p;
    auto& m = p.Membro;
    m.b = m.h = 30;
    for (int e = 0; e < 2; ++e) {
        auto& est = m.Estremi[std::size_t(e)];
        est.Sezione = SezioneAcciaio30();
        est.NumeroSezione = e + 1;
        est.Materiali.fc = 200;
        est.Materiali.Ec = 250000;
        est.Materiali.fy = 4400;
        est.Materiali.Es = 2.1e6;
        TCombinazioneCorda c;
        c.N = 30000;
        c.M1 = c.M2 = 1.0e6;
        c.Lv1 = c.Lv2 = 150;
        c.Delta1 = c.Delta2 = 0.6;
        est.Combinazioni = {c};
    }
    m.Opzioni.R2 = false;
    m.Opzioni.R1 = true;
    m.Opzioni.GammaEl = true;
    m.Opzioni.DiamStaffa = 8;
    m.Opzioni.Passo = 15;
    p.fyw = 4400;
    p.Copriferro = 3;
    // Four battens 5 cm x 8 mm over 75 cm, angles 5 cm x 6 mm, steel 2750/1.05.
    auto& f = p.Estremi[0];
    f.Presente = f.Acciaio = true;
    f.Camicia.t = 0.8;
    f.Camicia.Larghezza = 5;
    f.Camicia.Passo = 70.0 / 3;
    f.Camicia.RaggioSpigolo = 3;
    f.Camicia.fy = 2750 / 1.05;
    const TVerCapCorda r = VerificaRotazioneUltimaPilastroFasciato(p);
    for (int piano = 0; piano < 2; ++piano) {
        SCOPED_TRACE(piano);
        const auto& v = r.Voci[0][std::size_t(piano)];
        EXPECT_NEAR(v.Capacita, 2.26392944e-02, 1e-9);
        EXPECT_NEAR(v.Rapporto, 5.659824, 1e-5);
    }
    // The steel adds to the bare end's rotation, never takes from it.
    const TVerCapCorda nudo = VerificaRotazioneUltimaPilastro(m);
    EXPECT_GT(r.Voci[0][0].Capacita, nudo.Voci[1][0].Capacita);
    EXPECT_DOUBLE_EQ(r.Voci[1][0].Capacita, nudo.Voci[1][0].Capacita);
}
