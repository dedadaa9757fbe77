// Soil strata columns, geotechnical outcomes, the bearing capacity of
// shallow footings, the no-tension contact pressures of plinths and the
// settlements on layered soil. Expected values: the scripts in
// tests/checks/riferimenti/ named before each group.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>
#include <string>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/foundations/Pali_ProcedureComuni.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

namespace {

TColStra Strato(int id, float sp, float ps, float fi, float c, float cu = 0, float psf = 0)
{
    TColStra s;
    s.id = id;
    s.Sp = sp;
    s.Ps = ps;
    s.Psfalda = psf;
    s.fi = fi;
    s.cdr = c;
    s.cndr = cu;
    s.Tipo = (c <= 0 && cu <= 0) ? 2 : 1;
    return s;
}

TarrayColStra DueStrati()
{
    TarrayColStra c;
    c.PesoAcqua = 1000;
    c.Strati = {TColStra{}, Strato(1, 150, 1800, 25, 0.05f), Strato(2, 1000, 1900, 32, 0)};
    c.ProfPFond = 100;
    c.PosPianoPosa = 0;
    c.Rqd = 1;
    return c;
}

} // namespace

TEST(Geotecnica, TestiDegliEsiti)
{
    struct Caso {
        int codice, tipo;
        const char* testo;
    };
    const Caso casi[] = {
        {0, 2, "Verifica superata (cond. A2+M2)."},
        {3, 0, "Stratigrafia non assegnata o non corretta. Verifica non effettuata."},
        {2, 1, "Verifica a capacità portante non superata (cond. A1+M1)."},
        {4, 7, "Verifica di portanza a breve termine non necessaria per terreni incoerenti."},
        {6, 1, "Verifica cedimenti non superata per la combinazione rara"},
        {9, 0, "Eccentricità trasversale eccessiva."},
        {11, 2, "Verifica dello spostamento residuo SLD non superata."},
        {12, 0, "invariato"},
    };
    for (const auto& c : casi) {
        std::string t = "invariato";
        IdentificaErroreGeotecnico(static_cast<uint8_t>(c.codice), static_cast<uint8_t>(c.tipo), t);
        EXPECT_EQ(t, c.testo) << c.codice;
    }
}

TEST(Geotecnica, DimensioniDeiRecord)
{
    EXPECT_EQ(vantor2::VerificaLayout<TColStra>(), "");
    EXPECT_EQ(vantor2::VerificaLayout<TEff_Inerziale_Cinem_Out>(), "");
    EXPECT_EQ(vantor2::VerificaLayout<TRisPortanzaCompatta>(), "");
    EXPECT_EQ(TColStra::Dimensione, 60u);
    EXPECT_EQ(TEff_Inerziale_Cinem_Out::Dimensione, 204u);
    EXPECT_EQ(TRisPortanzaCompatta::Dimensione, 332u);
    TRisPortanzaCompatta r;
    r.qlim = 3.5f;
    r.DatiOut_EffettiCin.SisQLESism = 7.0f;
    r.Code = 2;
    const auto img = vantor2::ImmagineDi(r);
    EXPECT_FLOAT_EQ(img.Get<float>(36), 3.5f);        // qlim after stampa and eight floats
    EXPECT_FLOAT_EQ(img.Get<float>(124 + 52), 7.0f);  // SisQLESism of the seismic block
    EXPECT_EQ(img.Get<uint8_t>(328), 2);
}

TEST(Geotecnica, FlussoDellaColonna)
{
    TarrayColStra c = DueStrati();
    c.PresFalda = true;
    c.ProfFalda = 250;
    c.Strati[2].BoolFalda = true;
    vantor::TFlussoMemoria f;
    c.StreamScrive(f);
    EXPECT_EQ(f.Dati().size(), 4u + 3 * 60 + 1 + 3 + 5 * 4);
    f.Posiziona(0);
    TarrayColStra letta;
    letta.StreamLegge(f);
    EXPECT_EQ(letta, c);

    TarrayColStra vuota;
    vuota.ProfPFond = 80;
    vuota.Rqd = 0.5f;
    vantor::TFlussoMemoria g;
    vuota.StreamScrive(g);
    EXPECT_EQ(g.Dati().size(), 4u + 1 + 3 + 20);
    g.Posiziona(0);
    letta.StreamLegge(g);
    EXPECT_TRUE(letta.Strati.empty());
    EXPECT_FLOAT_EQ(letta.ProfPFond, 80);
    EXPECT_FLOAT_EQ(letta.Rqd, 0.5f);
}

TEST(Geotecnica, ColonnaDalRecordDellEditor)
{
    vantor2::TColStrato r;
    r.PresFalda = true;
    r.ProfFalda = 120;
    r.NumStrati = 2;
    r.PosPianoPosa = 90;
    const float v1[13] = {100, 1800, 900, 28, 0.1f, 0.4f, 300, 0.3f, 110, 250, 1.5f, 12, 40};
    for (int k = 0; k < 13; ++k) {
        r.Strati[1].Val[k] = v1[k];
        r.Strati[2].Val[k] = v1[k] * 2;
    }
    r.Strati[2].Val[vantor2::TStrato::Coesione] = 0;
    r.Strati[2].Val[vantor2::TStrato::CoesioneNonDrenata] = 0;
    const auto img = vantor2::ImmagineDi(r);
    // The slots hold Sp 21, Ps 25, Psfalda 29, fi 33, c' 37, cu 41, E 45, ni 49,
    // G 53, Eedo 57, OCR 61, Nspt 65, Rp 69.
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 33), 28);
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 41), 0.4f);
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 53), 110);
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 69), 40);
    TarrayColStra c;
    CostruisciColonnaStratiPlinto(r, c);
    ASSERT_EQ(c.High(), 2);
    EXPECT_FLOAT_EQ(c.Strati[1].fi, 28);
    EXPECT_FLOAT_EQ(c.Strati[1].Psfalda, 900);
    EXPECT_FLOAT_EQ(c.Strati[1].G, 110);
    EXPECT_FLOAT_EQ(c.Strati[1].Rp, 40);
    EXPECT_FALSE(c.Strati[1].BoolFalda);  // water at 120, layer bottom at 100
    EXPECT_TRUE(c.Strati[2].BoolFalda);
    EXPECT_EQ(c.Strati[1].Tipo, 1);
    EXPECT_EQ(c.Strati[2].Tipo, 2);
    EXPECT_FLOAT_EQ(c.ProfPFond, 90);
    EXPECT_FLOAT_EQ(c.PesoAcqua, 1000);

    TMatStratigrafia t{};
    float pos = 0;
    bool falda = false;
    int prof = 0;
    double ni = 0, G = 0;
    EXPECT_EQ(CopiaStratigrafiaInTabellaStrati(r, t, pos, falda, prof, ni, G), 2);
    EXPECT_FLOAT_EQ(t[1][2], 100);
    EXPECT_FLOAT_EQ(t[2][2], 5000);  // the last layer reaches far down
    EXPECT_FLOAT_EQ(t[1][4], 28);
    EXPECT_EQ(prof, 120);
    // Means over the real thicknesses: (0.3·100 + 0.6·200)/300.
    EXPECT_NEAR(ni, 0.5, 1e-6);
    EXPECT_NEAR(G, (110.0 * 100 + 220.0 * 200) / 300, 1e-4);
}

TEST(Geotecnica, CoefficientiParzialiM2)
{
    TarrayColStra s = DueStrati();
    s.Strati[1].Nspt = 20;
    s.Strati[1].Rp = 50;
    s.Strati[1].fi = 30;
    s.Strati[1].cndr = 0.7f;
    TarrayColStra d;
    ApplicaCoefficientiParzialiStrati(false, 0, 2, d, s, {});
    // arctan(tan 30° / 1.25) = 24.7913°
    EXPECT_NEAR(d.Strati[1].fi, 24.7913, 1e-4);
    EXPECT_NEAR(d.Strati[1].Nspt, 16, 1e-5);
    EXPECT_NEAR(d.Strati[1].Rp, 40, 1e-5);
    EXPECT_NEAR(d.Strati[1].cdr, 0.04, 1e-7);
    EXPECT_NEAR(d.Strati[1].cndr, 0.5, 1e-7);
    ApplicaCoefficientiParzialiStrati(false, 0, 1, d, s, {});
    EXPECT_FLOAT_EQ(d.Strati[1].fi, 30);
}

TEST(Geotecnica, BreveTermineEColonneNonValide)
{
    TarrayColStra s = DueStrati();
    TarrayColStra d;
    uint8_t esito = 0;
    for (float cu : {0.0f, 0.005f}) {
        s.Strati[1].cndr = cu;
        PreparaStratiPerPortanza(2, false, s, esito, d);
        EXPECT_EQ(esito, 4) << cu;
    }
    s.Strati[1].cndr = 0.5f;
    PreparaStratiPerPortanza(2, false, s, esito, d);
    EXPECT_EQ(esito, 0);
    EXPECT_FLOAT_EQ(d.Strati[1].fi, 0);
    EXPECT_FLOAT_EQ(d.Strati[1].cdr, 0.5f);
    EXPECT_TRUE(d.PresFalda);
    EXPECT_FLOAT_EQ(d.Strati[2].Sp, 2000);  // the column reaches 20 m below its last top

    // A zero-thickness layer, and a column without layers: outcome 3 and an
    // Italian message, for the check and for the log.
    std::string msg;
    s.Strati[1].Sp = 0;
    EXPECT_EQ(ControllaColonnaStrati(s, msg), 3);
    EXPECT_EQ(msg, "Lo strato 1 della colonna stratigrafica ha spessore nullo o negativo.");
    PreparaStratiPerPortanza(1, true, s, esito, d);
    EXPECT_EQ(esito, 3);
    std::string testo;
    IdentificaErroreGeotecnico(esito, 0, testo);
    EXPECT_EQ(testo, "Stratigrafia non assegnata o non corretta. Verifica non effettuata.");
    TarrayColStra vuota;
    EXPECT_EQ(ControllaColonnaStrati(vuota, msg), 3);
    EXPECT_EQ(msg, "La colonna stratigrafica non contiene strati.");

    TDatiPortanzaPlinto p;
    p.Bx = 200;
    p.By = 300;
    p.N = 50000;
    TEff_Inerziale_Cinem_In sis;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto({}, sis, &s, p, {}, 0, false, r);
    EXPECT_EQ(r.risultato, 3);
}

// The formula sets in kN, m, kPa against the hand calculation.
TEST(Geotecnica, FormuleDiPortanza)
{
    TDatiFormulaPortanza a;
    a.phi = 30;
    a.gamma1 = a.gamma2 = a.gamma2F = 18;
    a.D = 1;
    a.B = 2;
    a.forma = TFormaFondazione::Nastro;
    const auto bh = PortanzaBrinchHansen(a);
    EXPECT_NEAR(bh.Nq, 18.4011, 1e-4);
    EXPECT_NEAR(bh.Nc, 30.1396, 1e-4);
    EXPECT_NEAR(bh.Ng, 15.0698, 1e-4);
    EXPECT_NEAR(PortanzaMeyerhof(a).Ng, 15.6680, 1e-4);
    EXPECT_NEAR(PortanzaVesic(a).Ng, 22.4025, 1e-4);
    EXPECT_NEAR(PortanzaEurocodice7(a).Ng, 20.0931, 1e-4);

    struct Caso {
        const char* nome;
        TFattoriPortanza (*f)(const TDatiFormulaPortanza&);
        double atteso;
    };
    // Case A: strip, drained, vertical.
    const Caso nastro[] = {{"Terzaghi", PortanzaTerzaghi, 759.2738}, {"Meyerhof", PortanzaMeyerhof, 686.3441},
                           {"Vesic", PortanzaVesic, 788.0259},       {"Hansen", PortanzaBrinchHansen, 658.3855},
                           {"EC7", PortanzaEurocodice7, 698.6065}};
    for (const auto& c : nastro)
        EXPECT_NEAR(c.f(a).qlim, c.atteso, 1e-3) << c.nome;

    // Case B: 2 x 3 m, eB 0.2, eL 0.1, drained, c' 10 kPa, 1500 kN at 10°.
    TDatiFormulaPortanza b;
    b.c = 10;
    b.phi = 28;
    b.gamma1 = b.gamma2 = b.gamma2F = 19;
    b.D = 1.5;
    b.B = 2;
    b.L = 3;
    b.eB = 0.2;
    b.eL = 0.1;
    b.Rt = 1500;
    b.theta = 10;
    b.FS = 2;
    const Caso inclinato[] = {{"Meyerhof", PortanzaMeyerhof, 706.6821},
                              {"Vesic", PortanzaVesic, 924.9687},
                              {"Hansen", PortanzaBrinchHansen, 766.7869},
                              {"EC7", PortanzaEurocodice7, 748.5329}};
    for (const auto& c : inclinato) {
        const auto r = c.f(b);
        EXPECT_NEAR(r.qlim, c.atteso, 1e-3) << c.nome;
        EXPECT_NEAR(r.qamm, c.atteso / 2, 1e-3) << c.nome;
        EXPECT_EQ(r.Code, 0);
    }
    EXPECT_NEAR(PortanzaBrinchHansen(b).B, 1.6, 1e-12);  // B' = B − 2·eB
    EXPECT_NEAR(PortanzaBrinchHansen(b).L, 2.8, 1e-12);
    // The load off centre to the other side narrows the footing as much
    // (EN 1997-1 D.1: B' = B − 2|eB|): every formula gives the same figures.
    {
        TDatiFormulaPortanza o = b;
        o.eB = -0.2;
        o.eL = -0.1;
        for (const auto& c : inclinato) {
            EXPECT_NEAR(c.f(o).qlim, c.atteso, 1e-3) << c.nome;
            EXPECT_NEAR(c.f(o).B, 1.6, 1e-12) << c.nome;
            EXPECT_NEAR(c.f(o).L, 2.8, 1e-12) << c.nome;
        }
    }

    // Case C: the same footing undrained, cu 60 kPa, at 8°.
    TDatiFormulaPortanza u = b;
    u.c = 60;
    u.phi = 0;
    u.theta = 8;
    u.FS = 1;
    const Caso nonDrenato[] = {{"Vesic", PortanzaVesic, 382.9114},
                               {"Hansen", PortanzaBrinchHansen, 383.3429},
                               {"EC7", PortanzaEurocodice7, 281.5288}};
    for (const auto& c : nonDrenato)
        EXPECT_NEAR(c.f(u).qlim, c.atteso, 1e-3) << c.nome;
    EXPECT_NEAR(PortanzaBrinchHansen(u).Nc, 5.14, 1e-12);
    EXPECT_NEAR(PortanzaVesic(u).Ng, 1, 1e-12);

    // Undrained without cohesion, and a horizontal load above A'·cu.
    u.c = 0;
    EXPECT_EQ(PortanzaBrinchHansen(u).Code, 1);
    EXPECT_EQ(PortanzaEurocodice7(u).Code, 1);
    u.c = 60;
    u.theta = 60;
    u.Rt = 1000;  // H = 866 kN > A'·cu = 4.48·60 = 268.8 kN
    EXPECT_EQ(PortanzaBrinchHansen(u).Code, 2);
    EXPECT_EQ(PortanzaEurocodice7(u).Code, 2);
    EXPECT_EQ(PortanzaEurocodice7(u).qlim, 0);

    // Case D: square on water 0.5 m below the base.
    TDatiFormulaPortanza w;
    w.phi = 32;
    w.gamma1 = 19;
    w.gamma2 = 20;
    w.gamma2F = 10;
    w.D = 1;
    w.B = w.L = 2.5;
    w.forma = TFormaFondazione::Quadrata;
    w.falda = true;
    w.dw = 0.5;
    EXPECT_NEAR(PortanzaBrinchHansen(w).qlim, 935.2124, 1e-3);

    // Rock factors at φ = 0.
    double Nc, Nq, Ng;
    FattoriPortanzaTerzaghiRoccia(0, Nc, Nq, Ng);
    EXPECT_NEAR(Nc, 5.712389, 1e-9);
    FattoriPortanzaStaggZienkiewicz(0, Nc, Nq, Ng);
    EXPECT_NEAR(Nc, 6.2831855, 1e-9);
}

// The depth factors take the footing's own width B (Hansen 1970, Vesic
// 1975): the eccentricity narrows the loaded area (B', L' of the shape
// factors and of A'), not the soil above the base. A 2 x 3 m footing at
// D 1.5 m, 0.25 m off centre along B: k = D/B = 0.75, where D/B' = 1 gave
// dq 1.2887 and an undrained d'c of 0.4. Hansen's sq takes sin φ' (1.25),
// not Vesic's tan φ'. Reference: riferimenti/portanza_fondazioni.py, case E.
TEST(Geotecnica, ProfonditaSullaLarghezzaDellaFondazione)
{
    TDatiFormulaPortanza e;
    e.phi = 30;
    e.gamma1 = e.gamma2 = e.gamma2F = 18;
    e.D = 1.5;
    e.B = 2;
    e.L = 3;
    e.eB = 0.25;
    const auto bh = PortanzaBrinchHansen(e);
    EXPECT_NEAR(bh.B, 1.5, 1e-12);
    EXPECT_NEAR(bh.dq, 1.2165064, 1e-7);
    EXPECT_NEAR(bh.dc, 1.3, 1e-12);  // 1 + 0.4 k
    EXPECT_NEAR(bh.sq, 1.25, 1e-12);
    EXPECT_NEAR(bh.qlim, 918.2505, 1e-3);
    const auto ve = PortanzaVesic(e);
    EXPECT_NEAR(ve.dq, 1.2165064, 1e-7);
    EXPECT_NEAR(ve.sq, 1 + 0.5 * std::tan(30 * std::numbers::pi / 180), 1e-12);  // Vesic keeps tan φ'
    EXPECT_NEAR(ve.qlim, 1020.8185, 1e-3);
    EXPECT_NEAR(PortanzaMeyerhof(e).qlim, 920.4210, 1e-3);
    // The same footing turned: L along x, the eccentricity along the long side.
    TDatiFormulaPortanza g = e;
    std::swap(g.B, g.L);
    g.eB = 0;
    g.eL = 0.25;
    EXPECT_NEAR(PortanzaBrinchHansen(g).dq, 1.2165064, 1e-7);

    TDatiFormulaPortanza u = e;
    u.phi = 0;
    u.c = 60;
    const auto bu = PortanzaBrinchHansen(u);
    EXPECT_NEAR(bu.dc1, 0.3, 1e-12);
    EXPECT_NEAR(bu.qlim, 458.7600, 1e-3);
}

// EN 1997-1 D.4 inclination factors, iq = (1 − H/(V + A'c' cot φ'))^m and
// iγ = (...)^(m+1), with m = mB = (2 + B'/L')/(1 + B'/L') for H along B'
// (it governs over mL); c' = 10 kPa, H/V = 0.2 on a strip, a square and an
// eccentric rectangle. Reference: riferimenti/portanza_fondazioni.py.
TEST(Geotecnica, InclinazioneEurocodice7AnnessoD)
{
    struct Caso {
        const char* nome;
        TFormaFondazione forma;
        double phi, gamma, D, B, L, eB, eL, Rt;
        double iq, ig, qlim;
    };
    const Caso casi[] = {
        {"nastro", TFormaFondazione::Nastro, 30, 18, 1.0, 2.0, 0, 0, 0, 500, 0.847748, 0.777485, 833.8334},
        {"quadrato", TFormaFondazione::Quadrata, 32, 19, 1.0, 2.5, 2.5, 0, 0, 1500, 0.732694, 0.595486, 1165.4044},
        {"rettangolo", TFormaFondazione::Rettangolare, 28, 19, 1.5, 2.0, 3.0, 0.2, 0.1, 1500, 0.709547, 0.575326,
         711.9868}};
    for (const auto& k : casi) {
        TDatiFormulaPortanza d;
        d.c = 10;
        d.phi = k.phi;
        d.gamma1 = d.gamma2 = d.gamma2F = k.gamma;
        d.D = k.D;
        d.B = k.B;
        d.L = k.L;
        d.eB = k.eB;
        d.eL = k.eL;
        d.forma = k.forma;
        d.Rt = k.Rt;
        d.theta = std::atan(0.2) * 180 / std::numbers::pi;
        const auto r = PortanzaEurocodice7(d);
        EXPECT_NEAR(r.iq, k.iq, 1e-6) << k.nome;
        EXPECT_NEAR(r.ig, k.ig, 1e-6) << k.nome;
        EXPECT_NEAR(r.ic, (r.iq * r.Nq - 1) / (r.Nq - 1), 1e-12) << k.nome;
        EXPECT_NEAR(r.qlim, k.qlim, 1e-3) << k.nome;
        // The other sense of H gives the same figures.
        d.theta = -d.theta;
        EXPECT_NEAR(PortanzaEurocodice7(d).qlim, k.qlim, 1e-3) << k.nome;
        // A horizontal force beyond V + A'c' cot φ': no capacity left.
        d.theta = 89;
        d.Rt = 1e5;
        EXPECT_EQ(PortanzaEurocodice7(d).qlim, 0) << k.nome;
    }
}

// A plinth on two layers: the equivalent soil of the influence zone, then
// Brinch Hansen, then γR of set R3 (NTC 2018 Tab. 6.4.I).
TEST(Geotecnica, PortanzaPlintoSuDueStrati)
{
    const TarrayColStra col = DueStrati();
    TDatiPortanzaPlinto p;
    p.Bx = 200;
    p.By = 300;
    p.ex = 10;
    p.N = 60000;
    p.metodo = 4;
    TEff_Inerziale_Cinem_In sis;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto({}, sis, &col, p, {}, 0, false, r);
    EXPECT_EQ(r.risultato, 0);
    EXPECT_NEAR(r.dettaglio.qlim, 7.517827, 2e-5);
    EXPECT_NEAR(r.dettaglio.DatiOut_EffettiCin.SisPHIAngAttr, 29.871417, 1e-4);
    EXPECT_NEAR(r.caricoLimite, 405962.66, 1.0);

    TTabellaFattoriR tab(81, 1.0f);
    tab[54] = 2.3f;
    CalcolaPortanzaPlinto({}, sis, &col, p, tab, 2, true, r);
    EXPECT_NEAR(r.caricoProgetto, 176505.50, 0.5);
    EXPECT_DOUBLE_EQ(r.cs, 2.94);
    EXPECT_EQ(r.risultato, 0);

    p.N = 200000;
    CalcolaPortanzaPlinto({}, sis, &col, p, tab, 2, true, r);
    EXPECT_EQ(r.risultato, 2);
    EXPECT_DOUBLE_EQ(r.cs, 0.88);

    // A base below the column: outcome 1.
    TarrayColStra corta = col;
    corta.Strati[2].Sp = 20;
    corta.ProfPFond = 160;
    CalcolaPortanzaPlinto({}, sis, &corta, p, {}, 0, false, r);
    // The prepared column is extended to 20 m below its last top, so only a
    // base below that is outside it.
    EXPECT_EQ(r.risultato, 0);
    corta.ProfPFond = 2200;
    CalcolaPortanzaPlinto({}, sis, &corta, p, {}, 0, false, r);
    EXPECT_EQ(r.risultato, 1);
}

// Drained, with the water table 0.5 m below the base (inside the influence
// zone) and a cu larger than c': the water lowers the weight below the base,
// the cohesion stays c'. Weighted cu would give 39.352194 daN/cm².
TEST(Geotecnica, PortanzaDrenataConFaldaUsaCoesioneEfficace)
{
    TarrayColStra col = DueStrati();
    col.Strati[1].cndr = 0.8f;
    col.Strati[1].Psfalda = 900;
    col.Strati[2].cndr = 0.6f;
    col.Strati[2].Psfalda = 1000;
    col.PresFalda = true;
    col.ProfFalda = 150;
    TDatiPortanzaPlinto p;
    p.Bx = 200;
    p.By = 300;
    p.ex = 10;
    p.N = 60000;
    p.metodo = 4;
    ASSERT_TRUE(p.drenata);
    TEff_Inerziale_Cinem_In sis;
    TRisPortanzaPlinto r;
    CalcolaPortanzaPlinto({}, sis, &col, p, {}, 0, false, r);
    EXPECT_EQ(r.risultato, 0);
    EXPECT_NEAR(r.dettaglio.qlim, 6.861485, 2e-5);
}

// ---------------------------------------------------------------- contact pressures
// Expected values: tests/checks/riferimenti/pressioni_parzializzate.py.


namespace {

// One clockwise ring per list of points (x to the right, y up).
void Impronta(const std::vector<std::vector<TPuntoXY>>& anelli, TCoorxy& v, TVInPol& a)
{
    v.assign(1, {});
    a.assign(1, {});
    for (const auto& an : anelli) {
        TAnelloImpronta r;
        r.primo = static_cast<int>(v.size());
        for (const auto& p : an)
            v.push_back(p);
        r.ultimo = static_cast<int>(v.size()) - 1;
        a.push_back(r);
    }
}

std::vector<TPuntoXY> Palo(double xc, double yc, double r)
{
    std::vector<TPuntoXY> p;
    for (int k = 0; k < 12; ++k) {
        const double t = -k * std::numbers::pi / 6;
        p.push_back({xc + r * std::cos(t), yc + r * std::sin(t)});
    }
    return p;
}

} // namespace

TEST(PressioniParzializzate, RettangoloDentroEFuoriDalNocciolo)
{
    TCoorxy v;
    TVInPol a;
    Impronta({{{-100, -150}, {-100, 150}, {100, 150}, {100, -150}}}, v, a);
    struct Caso {
        double e, pmax, pmin, area;
    };
    const Caso casi[] = {{0, 1.0, 1.0, 60000}, {20, 1.6, 0.4, 60000}, {50, 2.666667, 0, 45000}};
    for (const auto& c : casi) {
        TPressioniContatto r;
        uint8_t codice = 0;
        const double N = -60000;
        ASSERT_TRUE(CalcolaPressioniParzializzate(11, 3.0, codice, 1, v, a, N, N * c.e, 0, {}, r)) << c.e;
        EXPECT_NEAR(r.pMax, c.pmax, 1e-3 * c.pmax) << c.e;
        EXPECT_NEAR(r.pMin, c.pmin, 1e-3) << c.e;
        EXPECT_NEAR(r.area, c.area, 1e-3 * c.area) << c.e;
        EXPECT_EQ(codice, 0);
        double A = 0, R = 0;
        RisultantePressioniAnello(1, r.contatto, r.numContatto, r.C0, r.Du, r.Dv, r.uG, r.vG, A, R);
        EXPECT_NEAR(R, 60000, 1.0) << c.e;
    }
    // The pressure above the allowable one of a direct footing: code 3.
    TPressioniContatto r;
    uint8_t codice = 0;
    CalcolaPressioniParzializzate(11, 2.0, codice, 1, v, a, -60000, -60000 * 50.0, 0, {}, r);
    EXPECT_EQ(codice, 3);
    // A load outside the footprint finds no contact.
    EXPECT_FALSE(CalcolaPressioniParzializzate(11, 2.0, codice, 1, v, a, -60000, -60000 * 120.0, 0, {}, r));
}

TEST(PressioniParzializzate, ImprontaAL)
{
    TCoorxy v;
    TVInPol a;
    Impronta({{{0, 0}, {0, 300}, {100, 300}, {100, 100}, {300, 100}, {300, 0}}}, v, a);
    TPressioniContatto r;
    uint8_t codice = 0;
    const double N = -80000;
    ASSERT_TRUE(CalcolaPressioniParzializzate(11, 10, codice, 1, v, a, N, N * 60, N * -20, {}, r));
    EXPECT_NEAR(r.uG, 110, 1e-3);
    EXPECT_NEAR(r.vG, 110, 1e-3);
    const double attese[] = {0, 0.53472, 2.01560, 1.41852, 4.38027, 4.08173};
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(r.pressioni[1][static_cast<std::size_t>(k)], attese[k - 1], 0.01 * 4.38) << k;
    EXPECT_NEAR(r.pMax, 4.38027, 0.01 * 4.38);
    EXPECT_NEAR(r.area, 48527.0, 0.005 * 48527);
}

TEST(PressioniParzializzate, CaricoDeiPaliDiUnPlinto)
{
    TCoorxy v;
    TVInPol a;
    Impronta({Palo(-100, -100, 20), Palo(-100, 100, 20), Palo(100, 100, 20), Palo(100, -100, 20)}, v, a);
    TPressioniContatto r;
    uint8_t codice = 0;
    const double N = -100000;
    ASSERT_TRUE(CalcolaPressioniParzializzate(1, 0, codice, 4, v, a, N, N * 30, 0, {}, r));
    // The rings' own second moment counts: not N/4 ± N·e·x/Σx² but slightly less.
    const double attesi[] = {17570.973, 17570.973, 32429.027, 32429.027};
    double somma = 0;
    for (int p = 1; p <= 4; ++p) {
        double A = 0, R = 0;
        RisultantePressioniAnello(p, r.contatto, r.numContatto, r.C0, r.Du, r.Dv, r.uG, r.vG, A, R);
        EXPECT_NEAR(R, attesi[p - 1], 1.0) << p;
        somma += R;
    }
    EXPECT_NEAR(somma, 100000, 1.0);
    EXPECT_EQ(codice, 0);  // only direct footings check the soil pressure

    // A large moment lifts the piles on one side: they carry nothing and the
    // others carry all of N.
    ASSERT_TRUE(CalcolaPressioniParzializzate(1, 0, codice, 4, v, a, N, N * 110, 0, {}, r));
    somma = 0;
    for (int p = 1; p <= 4; ++p) {
        double A = 0, R = 0;
        RisultantePressioniAnello(p, r.contatto, r.numContatto, r.C0, r.Du, r.Dv, r.uG, r.vG, A, R);
        if (p <= 2) {
            EXPECT_NEAR(R, 0, 1e-6) << p;
        }
        somma += R;
    }
    EXPECT_NEAR(somma, 100000, 1.0);
}

TEST(PressioniParzializzate, AreaDiUnTriangolo)
{
    // Half the base times the height, whatever the direction of the side.
    EXPECT_NEAR(AreaTriangolo(0, 0, 4, 0, 0, 3), 6, 1e-12);
    EXPECT_NEAR(AreaTriangolo(1, 1, -3, 2, 2, -5), 11.5, 1e-12);
    EXPECT_NEAR(AreaTriangolo(5, 5, 0, 0, 0, 0), 0, 1e-12);
}

// ---------------------------------------------------------------- settlements
// Expected values: tests/checks/riferimenti/cedimenti_strati.py.

TEST(Cedimenti, PlintoQuadratoSuDueStrati)
{
    TarrayColStra c;
    c.PesoAcqua = 1000;
    c.Strati.resize(3);
    c.Strati[1] = Strato(1, 180, 1800, 30, 0);
    c.Strati[1].E = 100;
    c.Strati[1].ni = 0.3f;
    c.Strati[2] = Strato(2, 1000, 1900, 24, 0.1f, 0.5f);
    c.Strati[2].Eedo = 50;
    c.Strati[2].E = 400;  // not used: a cohesive layer settles with Eedo
    c.Strati[2].ni = 0.4f;
    c.ProfPFond = 100;
    double zi = 0, w = 0;
    EXPECT_EQ(CalcolaCedimentoStrati(c, zi, w, 10, 10, 0, 200, 200, 1.5), 1);
    EXPECT_DOUBLE_EQ(zi, 260);
    EXPECT_NEAR(w, 4.776496, 1e-5);
    EXPECT_NEAR(w, 4.986493, 0.05 * 4.986493);  // the exact uniform rectangle

    TCedimentiPlinto r;
    CalcolaCedimentiPlinto(200, 200, c, r, 10, 5, 0, {1.5, 0.75, 0});
    EXPECT_NEAR(r.Winkler[0], 0.3, 1e-7);
    EXPECT_NEAR(r.Strati[0], 4.776496, 1e-5);
    EXPECT_NEAR(r.Totale[0], 5.076496, 1e-5);
    EXPECT_NEAR(r.Strati[1], 4.776496 / 2, 1e-5);  // linear in q
    EXPECT_EQ(r.Totale[2], 0);

    // At 0.1 years the immediate settlement, without creep; a rectangle
    // looks 6·B deep.
    EXPECT_EQ(CalcolaCedimentoStrati(c, zi, w, 10, 0.1, 0, 200, 200, 1.5), 1);
    EXPECT_NEAR(w, 4.776496 / 1.4, 1e-5);
    CalcolaCedimentoStrati(c, zi, w, 10, 10, 0, 250, 200, 1.5);
    EXPECT_DOUBLE_EQ(zi, 1200);
}

TEST(Cedimenti, SoluzioniElastiche)
{
    // Boussinesq below a point load: 3Q/(2πz²) on the axis.
    double sx, sy, sz, txy, tyz, txz;
    TensioniCaricoPuntuale(sx, sy, sz, txy, tyz, txz, 0.3, 100, 0, 0, 1000);
    EXPECT_NEAR(sz, 3 * 1000 / (2 * std::numbers::pi * 100 * 100), 1e-12);
    // Flamant below a line load: 2P/(πz) on the axis.
    TensioniCaricoLineare(sx, sz, txz, 50, 0, 100);
    EXPECT_NEAR(sz, 2 * 100 / (std::numbers::pi * 50), 1e-12);
    // A strip with a centred load equals the sum of its line loads: close to
    // the exact uniform strip (q/π)(α + sin α) at depth B below the axis.
    double dsx, dsz, dtxz;
    IncrementoTensioniStriscia(100, dsx, dsz, dtxz, 0, 200, 200, 1.0 * 200);
    const double alfa = 2 * std::atan(0.5);
    EXPECT_NEAR(dsz, (alfa + std::sin(alfa)) / std::numbers::pi, 1e-3);
    double Ka = 0;
    ASSERT_TRUE(CoefficienteSpintaAttivaCoulomb(Ka, 30));
    EXPECT_NEAR(Ka, 0.29731, 1e-4);  // Coulomb, δ = 20°
}

// ---------------------------------------------------------------- in-situ tests
// Expected values: tests/checks/riferimenti/prove_in_sito.py.

TEST(ProveInSito, FondazioniSuperficiali)
{
    TarrayColStra c;
    c.Strati = {TColStra{}, Strato(1, 100, 1800, 30, 0), Strato(2, 500, 1900, 34, 0)};
    c.Strati[1].Nspt = 10;
    c.Strati[2].Nspt = 20;
    c.Strati[2].Rp = 80;
    c.ProfPFond = 150;
    double Q = 0, q = 0;
    TEff_Inerziale_Cinem_Out rep;
    PortanzaDaSPT(c, Q, q, rep, 0, 10, 300, 200);
    EXPECT_NEAR(q, 11.215468, 1e-5);
    EXPECT_NEAR(Q, 605635.265, 0.5);
    EXPECT_NEAR(rep.SisQLSStat, 1121.5468, 1e-2);
    EXPECT_EQ(rep.SisTATensTotEf, 2);
    PortanzaDaSPT(c, Q, q, rep, 0, 0, 300, 120);  // B = 120 cm: the first relation, Kd capped at 1.33
    EXPECT_NEAR(q, 13.562010, 1e-5);

    PortanzaDaPenetrometriaStatica(1, c, Q, rep, q, 0, 0, 300, 200);
    EXPECT_NEAR(q, 18.682518, 1e-5);
    PortanzaDaPenetrometriaStatica(1, c, Q, rep, q, 0, 0, 1002, 200);  // L/B = 5.01: a strip
    EXPECT_NEAR(q, 11.066264, 1e-5);
    // A base below the whole column: qc = 0, cohesionless.
    c.ProfPFond = 700;
    PortanzaDaPenetrometriaStatica(1, c, Q, rep, q, 0, 0, 1000, 200);
    EXPECT_NEAR(q, 1.258950, 1e-5);
    PortanzaDaPenetrometriaStatica(1, c, Q, rep, q, 0, 0, 1002, 200);
    EXPECT_NEAR(q, 0.999314, 1e-5);
    PortanzaDaPenetrometriaStatica(2, c, Q, rep, q, 0, 0, 1000, 200);
    EXPECT_EQ(q, 0);
    PortanzaDaSPT(c, Q, q, rep, 0, 0, 300, 200);
    EXPECT_EQ(q, 0);
}

TEST(ProveInSito, Pali)
{
    TarrayColStra uno;
    uno.Strati = {TColStra{}, Strato(1, 300, 1900, 32, 0)};
    uno.Strati[1].Nspt = 30;
    double base = 0, lat = 0, peso = 0;
    CapacitaPaloDaSPT(uno, base, lat, peso, 0, 0.0025, 1000, 60);
    EXPECT_NEAR(lat, 113097.336, 0.01);  // the single layer carries the whole shaft
    EXPECT_NEAR(base, 339292.007, 0.01);
    EXPECT_NEAR(peso, std::numbers::pi * 900 * 1000 * 0.0025, 1e-6);

    // The tip inside the first of two layers: the layer below adds nothing.
    TarrayColStra due;
    due.Strati = {TColStra{}, Strato(1, 800, 1900, 32, 0), Strato(2, 2000, 2000, 38, 0)};
    due.Strati[1].Rp = 100;
    due.Strati[2].Rp = 300;
    CapacitaPaloDaCPT(due, base, lat, peso, 0, 0.0025, 500, 60);
    EXPECT_NEAR(lat, 125661.706, 0.01);
    EXPECT_NEAR(base, 282743.339, 0.01);
}

TEST(PressioniParzializzate, PilastroPiuGrandeDelPlinto)
{
    struct Caso {
        double Bx, By, bx, by;
        int codice;
    };
    const Caso casi[] = {{200, 200, 40, 60, 0}, {200, 200, 200, 200, 0}, {200, 200, 220, 60, 2},
                         {50, 200, 40, 60, 0},  {50, 40, 40, 60, 2},     {200, 0, 40, 60, 2}};
    for (const auto& c : casi) {
        std::string msg;
        EXPECT_EQ(ControllaDimensioniPilastro(c.Bx, c.By, c.bx, c.by, msg), c.codice) << c.Bx << " " << c.bx;
        EXPECT_EQ(msg, c.codice ? "Dimensione pilastro non compatibile con la tipologia di plinto assegnata" : "");
    }
}

// ---------------------------------------------------------------- piles, lateral
// Expected values: tests/checks/riferimenti/pali_trasversale.py.

TEST(PaliTrasversale, BromsPaloCorto)
{
    // A section strong enough for the short pile to govern (sand: My ≥ γ·D·L³·Kp
    // = 1.75e8, clay: My ≥ 9·cu·D·L'·(1.5·D + L'/2) = 8.53e7 daN·cm).
    constexpr double Forte = 2e8;
    TMatStratigrafia t{};
    t[1][2] = 1500;      // thickness
    t[1][4] = 30;        // φ'
    t[1][5] = 0.0019f;   // γ, daN/cm³
    Tvett hx1{}, hy1{}, hx2{}, hy2{};
    hx1[1] = 20000;
    hy1[2] = -5000;
    TRisCaricoTrasversale r;
    CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::DM2018, 0, 2, 0, hx1, hy1, hx2, hy2, 100, 0.3, true, 1, 0, 60, 800, 300000, Forte, 1, t, r);
    EXPECT_NEAR(r.Hult, 252553.846, 0.01);
    EXPECT_NEAR(r.CoeffSicHult, 12.627692, 1e-6);
    EXPECT_NEAR(r.TagliomaxH, 20000, 1e-9);
    EXPECT_NEAR(r.SisQTRPalo, 100 * 328320.0 / (std::numbers::pi / 2 * 60 * 800), 1e-6 * 435.4);

    // A driven pile: NTC 2018 Tab. 6.4.VI's one γT, 1.3, as the bored pile
    // (it took 1.35 before); never less than the bored pile's 1.7 under
    // D.M. 2008, whose Tab. 6.4.VI asks up to 1.6. A driven pile's SisQTRPalo
    // is taken after the factor.
    for (const auto& [norma, Hult] : {std::pair{vantor::TNormativa::DM2018, 252553.846},
                                      std::pair{vantor::TNormativa::DM2008, 193129.412}}) {
        CalcolaCaricoLimiteTrasversalePalo(norma, 1, 2, 0, hx1, hy1, hx2, hy2, 100, 0.3, true, 1, 0, 60, 800, 300000,
                                           Forte, 1, t, r);
        EXPECT_NEAR(r.Hult, Hult, 0.01);
        EXPECT_NEAR(r.SisQTRPalo, 100 * Hult / (std::numbers::pi / 2 * 60 * 800), 1e-3);
    }

    // The older codes: no resistance factor, the resultant of the largest components.
    CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::Norm1, 0, 2, 0, hx1, hy1, hx2, hy2, 100, 0.3, true, 1, 0, 60, 800, 300000, Forte, 1, t, r);
    EXPECT_NEAR(r.Hult, 328320.0, 0.01);
    EXPECT_NEAR(r.TagliomaxH, std::hypot(20000.0, 5000.0), 1e-6);

    // Clay: cu = 0.5 daN/cm².
    t[1][4] = 0;
    t[1][9] = 0.5f;
    CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::DM2018, 0, 2, 0, hx1, hy1, hx2, hy2, 100, 0.3, true, 1, 0, 60, 800, 300000, Forte, 1, t, r);
    EXPECT_NEAR(r.Hult, 147461.538, 0.01);
    // A pile not longer than 1.5·D in clay has no lateral capacity.
    CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::DM2018, 0, 2, 0, hx1, hy1, hx2, hy2, 100, 0.3, true, 1, 0, 60, 90, 300000, Forte, 1, t, r);
    EXPECT_EQ(r.Hult, 0);
    EXPECT_EQ(r.CoeffSicHult, 0);
}

// Broms' mechanisms: the smallest governs, so a pile whose section yields
// is intermediate or long. Older code: no resistance factor.
TEST(PaliTrasversale, BromsPaloIntermedioELungo)
{
    struct Caso {
        bool argilla;
        double L, My;
        bool bloccata;
        double Hult;
    };
    const Caso casi[] = {
        {false, 300, 6e6, true, 35390.000},   // intermediate
        {false, 300, 1e7, true, 46170.000},   // short
        {false, 800, 5e6, true, 48689.273},   // long (short: 328320)
        {false, 300, 2e6, false, 15390.000},  // free head, short
        {false, 800, 5e6, false, 30672.320},  // free head, long
        {true, 300, 6e6, true, 38863.033},    // intermediate
        {true, 300, 2e7, true, 56700.000},    // short
        {true, 800, 5e6, true, 53098.256},    // long (short: 191700)
        {true, 300, 2e6, false, 14295.067},   // free head, short
        {true, 800, 5e6, false, 33062.793},   // free head, long
        {true, 800, 0, true, 0},              // a section with no strength carries nothing
    };
    Tvett hx1{}, hy1{}, hx2{}, hy2{};
    hx1[1] = 10000;
    for (const auto& c : casi) {
        TMatStratigrafia t{};
        t[1][2] = 1500;
        t[1][5] = 0.0019f;
        if (c.argilla)
            t[1][9] = 0.5f;
        else
            t[1][4] = 30;
        TRisCaricoTrasversale r;
        CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::Norm1, 0, 1, 0, hx1, hy1, hx2, hy2, 100, 0.3, c.bloccata, 1, 0, 60, c.L, 300000,
                                           c.My, 1, t, r);
        EXPECT_NEAR(r.Hult, c.Hult, 0.01) << c.argilla << " L " << c.L << " My " << c.My << " " << c.bloccata;
        EXPECT_NEAR(r.CoeffSicHult, c.Hult / 10000, 1e-6);
    }
}

TEST(PaliTrasversale, PaloSuSuoloElastico)
{
    Tvett z{}, N{}, M{}, T{}, rot{}, y{};
    double lambda = 0;
    SollecitazioniPaloWinkler(true, 10, z, 300000, 60, 1005, 0, 10000, 0, 2.0, N, M, T, rot, y, lambda);
    EXPECT_NEAR(lambda, 282.418879, 1e-5);
    EXPECT_NEAR(y[1], 0.29506998, 1e-6);
    EXPECT_FLOAT_EQ(z[11], 1000);  // sections every 100 cm, the last 5 cm above the tip
    // The largest moment is raised to the head moment of a restrained pile.
    double mMax = 0;
    for (int k = 1; k <= 11; ++k)
        mMax = std::max(mMax, std::fabs(static_cast<double>(M[k])));
    EXPECT_NEAR(mMax, 1412094.396, 1.0);
    EXPECT_NEAR(T[1], 10000, 1e-3);

    // Head moment only, free head (Hetényi; riferimenti/pali_azioni.py):
    // M = M0·A, T = dM/dz = −(2·M0/λ)·B, y = 2·M0/(Kh·D·λ²)·e^−βz (cos − sin),
    // the rotation dy/dz = −4·M0/(Kh·D·λ³)·e^−βz cos.
    SollecitazioniPaloWinkler(false, 10, z, 300000, 60, 1005, 0, 0, 50000, 2.0, N, M, T, rot, y, lambda);
    EXPECT_NEAR(y[1], 0.0104480, 1e-6);
    for (int k = 1; k <= 11; ++k) {
        const double bk = (k - 1) * 100 / lambda;
        EXPECT_NEAR(y[k], 2 * 50000 / (2.0 * 60 * lambda * lambda) * std::exp(-bk) * (std::cos(bk) - std::sin(bk)),
                    1e-7);
        EXPECT_NEAR(rot[k], -4 * 50000 / (2.0 * 60 * std::pow(lambda, 3)) * std::exp(-bk) * std::cos(bk), 1e-9);
    }
    const double b = 100 / lambda;
    EXPECT_NEAR(M[2], 50000 * std::exp(-b) * (std::cos(b) + std::sin(b)), 1e-2);
    EXPECT_NEAR(T[2], -2 * 50000 / lambda * std::exp(-b) * std::sin(b), 1e-3);
}

TEST(Geotecnica, PortanzaPlatea)
{
    // Two equal columns under a 200 × 300 raft: the average is the value of
    // one column, the plinth case without eccentricity.
    TMatColStra cols(3, DueStrati());
    TDatiPortanzaPlatea d;
    d.contorno = {{}, {0, 0}, {0, 300}, {200, 300}, {200, 0}};
    d.conColonna = {false, true, true};
    d.sigma = 1.0;
    TEff_Inerziale_Cinem_In sis;
    TRisPortanzaPlatea r;
    CalcolaPortanzaPlatea({}, sis, cols, d, {}, 0, false, r);
    TDatiPortanzaPlinto p;
    p.Bx = 200;
    p.By = 300;
    TRisPortanzaPlinto rp;
    CalcolaPortanzaPlinto({}, sis, &cols[1], p, {}, 0, false, rp);
    EXPECT_EQ(r.esito, 0);
    EXPECT_DOUBLE_EQ(r.qlim, rp.qlim);
    EXPECT_DOUBLE_EQ(r.cs, std::nearbyint(r.qd / 1.0 * 100) / 100);
    EXPECT_EQ(r.risultato, 0);
    d.sigma = r.qd + 1;
    CalcolaPortanzaPlatea({}, sis, cols, d, {}, 0, false, r);
    EXPECT_EQ(r.risultato, 2);
    d.conColonna = {false, false, false};
    CalcolaPortanzaPlatea({}, sis, cols, d, {}, 0, false, r);
    EXPECT_EQ(r.esito, 3);
}

TEST(Geotecnica, PortanzaTraveDiFondazione)
{
    // A span of 600 cm, 100 cm wide, on the two-layer column; the reference
    // is the equivalent-soil calculation of one 100 × 600 rectangle.
    const TarrayColStra a = DueStrati();
    TarrayColStra b = a;
    b.Strati[2].fi = 36;
    TEff_Inerziale_Cinem_In sis;
    auto singola = [&](const TarrayColStra& c, double L) {
        TCarichiPortanza k;
        k.metodo = 4;
        k.Bf = 100;
        k.Lf = L;
        k.eB = 5;
        uint8_t e = 0;
        TRisPortanzaCompatta r;
        CalcolaPortanzaStratiEquivalenti({}, sis, e, r, c, c, k, {}, 0, false);
        EXPECT_EQ(e, 0);
        return static_cast<double>(r.qlim);
    };
    TDatiPortanzaTrave d;
    d.lunghezze = {0, 600};
    d.conColonna = {false, true, true};
    d.B = 100;
    d.e0 = 5;
    d.X = 150;
    d.sigma = 0;
    TRisPortanzaTrave r;
    CalcolaPortanzaTraveFondazione({}, sis, TMatColStra{{}, a, a}, d, {}, 0, false, r);
    EXPECT_NEAR(r.qlim, singola(a, 600), 0.006);
    EXPECT_EQ(r.cs, 100000);
    // Two different columns: linear between them at X / L = 1/4.
    CalcolaPortanzaTraveFondazione({}, sis, TMatColStra{{}, a, b}, d, {}, 0, false, r);
    EXPECT_NEAR(r.qlim, 0.75 * singola(a, 600) + 0.25 * singola(b, 600), 0.006);
    // Two sub-segments, three equal columns: the mean is that of one column
    // over the whole length.
    d.lunghezze = {0, 300, 300};
    d.conColonna = {false, true, true, true};
    d.sigma = 1.0;
    CalcolaPortanzaTraveFondazione({}, sis, TMatColStra{{}, a, a, a}, d, {}, 0, false, r);
    EXPECT_NEAR(r.qlim, singola(a, 600), 0.006);
    EXPECT_EQ(r.risultato, r.qd < 1.0 ? 2 : 0);
    // No column: outcome 3.
    d.conColonna = {false, false, false, false};
    CalcolaPortanzaTraveFondazione({}, sis, TMatColStra{{}, a, a, a}, d, {}, 0, false, r);
    EXPECT_EQ(r.esito, 3);
    // Strengthening multipliers of 1 change nothing.
    d.conColonna = {false, true, true, true};
    TRisPortanzaTrave r2;
    CalcolaPortanzaDaStratigrafia({}, sis, TMatColStra{{}, a, a, a}, TMatIncrCarMeccTerr(3), d, {}, 0, false, r2);
    CalcolaPortanzaTraveFondazione({}, sis, TMatColStra{{}, a, a, a}, d, {}, 0, false, r);
    EXPECT_DOUBLE_EQ(r2.qlim, r.qlim);
}

// The soil's reduction of the site acceleration βs and Terzaghi's shape
// factor sγ at the limits of their rules (beta_s_terzaghi.py): NTC 2018
// Tab. 7.11.I up to 0.4 g, a site given at a bound taking the row the table
// gives it (the stored single 0.4f took 0.50 before, compared with the
// double 0.4), the next single above it the next row; above 0.4 g EN 1998-5
// §4.1.3.3's 0.5, never less than the table's last row. A rectangle of equal sides is Terzaghi's
// square (sc 1.3, sγ 0.8, the same limit pressure), a long one tends to
// the strip; the rock formulas take the same rule.
TEST(Geotecnica, BetaSETerzaghiAiLimitiDelleRegole)
{
    struct CasoBeta {
        uint8_t categoria;
        float ag;
        double betaS;
    };
    const auto sopra = [](float a) { return std::nextafter(a, 1.0f); };
    const CasoBeta beta[] = {
        {1, 0.05f, 0.20},        {2, 0.05f, 0.20},        {1, 0.1f, 0.20},  {2, 0.1f, 0.20},
        {1, sopra(0.1f), 0.27},  {2, sopra(0.1f), 0.24},  {1, 0.15f, 0.27}, {2, 0.15f, 0.24},
        {1, 0.2f, 0.27},         {2, 0.2f, 0.24},         {1, sopra(0.2f), 0.30},
        {2, sopra(0.2f), 0.28},  {1, 0.3f, 0.30},         {2, 0.3f, 0.28},  {1, 0.4f, 0.30},
        {2, 0.4f, 0.28},         {1, sopra(0.4f), 0.50},  {1, 0.45f, 0.50}, {2, 0.45f, 0.50},
        {3, 0.6f, 0.50},
    };
    for (const auto& c : beta) {
        double bs = 0;
        CoefficienteBetaS(c.categoria, c.ag, bs);
        EXPECT_DOUBLE_EQ(bs, c.betaS) << static_cast<int>(c.categoria) << " " << c.ag;
    }

    TDatiFormulaPortanza q;
    q.c = 10;
    q.phi = 30;
    q.gamma1 = q.gamma2 = q.gamma2F = 18;
    q.D = 1;
    q.B = q.L = 2;
    q.forma = TFormaFondazione::Quadrata;
    TDatiFormulaPortanza r = q;
    r.forma = TFormaFondazione::Rettangolare;
    EXPECT_DOUBLE_EQ(PortanzaTerzaghi(q).sg, 0.8);
    EXPECT_DOUBLE_EQ(PortanzaTerzaghi(r).sg, 0.8);
    TDatiFormulaPortanza lungo = r;
    lungo.L = 4;
    EXPECT_DOUBLE_EQ(PortanzaTerzaghi(lungo).sg, 0.9);
    EXPECT_DOUBLE_EQ(PortanzaTerzaghi(r).sc, 1.3);
    EXPECT_NEAR(PortanzaTerzaghi(r).qlim, PortanzaTerzaghi(q).qlim, 1e-9 * PortanzaTerzaghi(q).qlim);

    // The rock formulas (8 Terzaghi's factors, 9 Stagg-Zienkiewicz) on the
    // same shape rule: a rectangle of equal sides is the square, B/L = ½
    // gives sc 1.15, sγ 0.9; Stagg-Zienkiewicz at φ 30° (Nc 45, Nq 27,
    // Nγ 28) by hand, RQD not given.
    for (int metodo : {8, 9}) {
        SCOPED_TRACE(metodo);
        const TFattoriPortanza quadrata = PortanzaRoccia(metodo, q, -1);
        const TFattoriPortanza uguali = PortanzaRoccia(metodo, r, -1);
        EXPECT_DOUBLE_EQ(uguali.sc, 1.3);
        EXPECT_DOUBLE_EQ(uguali.sq, 1.0);
        EXPECT_DOUBLE_EQ(uguali.sg, 0.8);
        EXPECT_NEAR(uguali.qlim, quadrata.qlim, 1e-9 * quadrata.qlim);
        const TFattoriPortanza rett = PortanzaRoccia(metodo, lungo, -1);
        EXPECT_DOUBLE_EQ(rett.sc, 1.15);
        EXPECT_DOUBLE_EQ(rett.sq, 1.0);
        EXPECT_DOUBLE_EQ(rett.sg, 0.9);
        if (metodo == 9)
            EXPECT_NEAR(rett.qlim, 1457.1, 1e-6);
    }
}
