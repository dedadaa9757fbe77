// Existing columns with a strengthening: the jacketed section's bars and
// resisting moment, the FRP-confined concrete and its resisting moment, the
// collapse chord rotation of a wrapped end and the jacket's cut of the
// chord rotations. Reference values: riferimenti/pilastri_rinforzati.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/vantor2/Consolidamento.h"

using namespace checks;
using namespace quarnet;

namespace {

// 30 x 30 cm, 4 phi 16 at +-11 cm about the centre.
TSezioneNew Sezione30()
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f})
        for (float y : {-11.f, 11.f})
            s.Ferri.push_back({x, y, 16, 16.f});
    return s;
}

TMaterialiSLU MaterialiCls(double fck)
{
    TMaterialiSLU m;
    m.fcd = 0.85 * fck / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

// A column jacket of 10 cm each side: corner bars phi 20, one phi 16 in the
// middle of each face, stirrups phi 8 at 15 cm.
vantor2::Consolidamento_Record Camicia()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 15;
    r.R[1] = 10;
    r.R[2] = 10;
    r.B[1] = 20;
    r.B[2] = 16;
    r.B[3] = 1;
    r.B[4] = 1;
    r.B[6] = 15;
    r.B[7] = 8;
    return r;
}

double MomentoResistenteX(const TSezioneNew& s, const TMaterialiSLU& m, double N)
{
    TRisultatoDeviata r;
    Calcolo_Sez_FlexCompDev_2Mom_B(N, 1.0e6, 0.0, m, s, r);
    EXPECT_EQ(r.Esito, EsitoSezioneOk);
    return std::fabs(r.MRx);
}

} // namespace

TEST(PilastriRinforzati, CamiciaBarreEContornoDellaSezioneMonolitica)
{
    const auto barre = BarreSezioneConsolidata(Camicia(), 30, 30, 3, 0);
    ASSERT_EQ(barre.size(), 8u);
    int angoli = 0, mezzi = 0;
    for (const auto& b : barre) {
        if (std::fabs(std::fabs(b.X) - 20.2f) < 1e-4f && std::fabs(std::fabs(b.Y) - 20.2f) < 1e-4f) {
            ++angoli;
            EXPECT_NEAR(b.Area, M_PI, 1e-5);
        } else {
            ++mezzi;
            EXPECT_NEAR(std::max(std::fabs(b.X), std::fabs(b.Y)), 20.4f, 1e-4f);
            EXPECT_NEAR(std::min(std::fabs(b.X), std::fabs(b.Y)), 0.0f, 1e-4f);
            EXPECT_NEAR(b.Area, M_PI * 0.64, 1e-5);
        }
    }
    EXPECT_EQ(angoli, 4);
    EXPECT_EQ(mezzi, 4);

    const double fcdE = 0.85 * 200 / 1.5, fcdJ = 0.85 * 300 / 1.5;
    // A jacket steel 1.2 times as strong: its bars enter as √1.2 times wider.
    const auto j = SezionePilastroIncamiciato(Sezione30(), 30, 30, 10, 10, barre, 1.2, fcdE, fcdJ);
    ASSERT_TRUE(j.Valido);
    EXPECT_FLOAT_EQ(j.B, 50);
    EXPECT_FLOAT_EQ(j.H, 50);
    EXPECT_NEAR(j.fc, 149.6, 1e-9);
    ASSERT_EQ(j.Sezione.Ferri.size(), 12u);
    EXPECT_FLOAT_EQ(j.Sezione.Ferri[0].Diam, 16.f); // the existing bars stay
    EXPECT_NEAR(j.Sezione.Ferri[4].Diam, std::sqrt(1.2) * (barre[0].Area > 3 ? 20.0 : 16.0), 1e-4);
    EXPECT_EQ(ControllaSezione(j.Sezione), EsitoSezioneOk);

    // No thickness, or a negative one: not a jacket.
    EXPECT_FALSE(SezionePilastroIncamiciato(Sezione30(), 30, 30, 0, 0, barre, 1, fcdE, fcdJ).Valido);
    EXPECT_FALSE(SezionePilastroIncamiciato(Sezione30(), 30, 30, -2, 10, barre, 1, fcdE, fcdJ).Valido);
}

TEST(PilastriRinforzati, CamiciaMomentoResistenteTagliato)
{
    const double fcdE = 0.85 * 200 / 1.5, fcdJ = 0.85 * 300 / 1.5;
    const auto j =
        SezionePilastroIncamiciato(Sezione30(), 30, 30, 10, 10, BarreSezioneConsolidata(Camicia(), 30, 30, 3, 0), 1.0,
                                   fcdE, fcdJ);
    ASSERT_TRUE(j.Valido);
    TInputPilastroDeviata in;
    in.Sezione = j.Sezione;
    in.Materiali = MaterialiCls(200);
    in.Materiali.fcd = j.fc;
    in.FattoreMomenti = FattoreCamiciaCA;
    in.Ascisse = {0, 300};
    // MRd* = 0.9 MRd at N = 0 and N = 200 000 daN (the script's 4000-strip
    // integration).
    const struct {
        float N;
        double MRdTagliato;
    } casi[] = {{0.f, 2095973.5}, {200000.f, 3373638.2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        checkdata::TCARICHIELEMENTO car(2);
        for (auto& l : car)
            l.push_back({c.N, 1.0e6f, 0, 0, 0, 0, 0, 0});
        TOutPilastroDeviata out;
        VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        ASSERT_EQ(out.EsitoSezione, EsitoSezioneOk);
        const auto& e = out.Slu[0][0];
        EXPECT_NEAR(std::fabs(e.Get<float>(MomRes::MRx)), c.MRdTagliato, 0.005 * c.MRdTagliato);
        EXPECT_NEAR(e.Get<float>(MomRes::CoeffSic), c.MRdTagliato / 1.0e6, 0.005 * c.MRdTagliato / 1.0e6);
    }
}

TEST(PilastriRinforzati, ConfinamentoFRPEMomentoResistente)
{
    checkdata::TMaterialeFRP frp;
    frp.Ef = 230000;
    frp.EpsFk = 15;
    frp.EtaA = 0.95;
    const auto m0 = MaterialiCls(250);
    float eccu = 0, fcc = 0;
    bool valido = false;
    checkdata::CalcolaConfinamentoFRP('R', true, 30, 30, 2, 0, 3, 0.165, 0, frp, 3.5, m0.fcd, eccu, fcc, valido);
    ASSERT_TRUE(valido);
    EXPECT_NEAR(fcc, 224.6800, 1e-3);
    EXPECT_NEAR(eccu, 8.406495, 1e-5);
    const auto mc = MaterialiConfinati(m0, fcc, eccu);
    EXPECT_NEAR(mc.eps_cu, 8.406495e-3, 1e-8);
    EXPECT_DOUBLE_EQ(mc.eps_c2, m0.eps_c2);
    const struct {
        double N, Libero, Confinato;
    } casi[] = {{60000, 797903.4, 978139.1}, {150000, 97477.6, 891471.5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        EXPECT_NEAR(MomentoResistenteX(Sezione30(), m0, c.N), c.Libero, 0.005 * c.Libero);
        EXPECT_NEAR(MomentoResistenteX(Sezione30(), mc, c.N), c.Confinato, 0.005 * c.Confinato);
    }
    // One ply: f_l,eff / fcd = 0.036 < 0.05, no confinement; the law stays.
    checkdata::CalcolaConfinamentoFRP('R', true, 30, 30, 2, 0, 1, 0.165, 0, frp, 3.5, m0.fcd, eccu, fcc, valido);
    EXPECT_FALSE(valido);
    EXPECT_NEAR(fcc, m0.fcd, 1e-4);
    EXPECT_NEAR(eccu, 3.5, 1e-6);
}

TEST(PilastriRinforzati, ConcioConfinatoSoloDoveLaFasciaturaGiace)
{
    // The foot section wrapped, the head not: the same case passes at the
    // foot and fails at the head.
    const auto m0 = MaterialiCls(250);
    const auto mc = MaterialiConfinati(m0, 224.68, 8.406495);
    TInputPilastroDeviata in;
    in.Sezione = Sezione30();
    in.Materiali = m0;
    in.MaterialiSezioni = {mc, m0};
    in.Ascisse = {0, 300};
    checkdata::TCARICHIELEMENTO car(2);
    for (auto& l : car)
        l.push_back({150000.f, 500000.f, 0, 0, 0, 0, 0, 0});
    TOutPilastroDeviata out;
    VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
    EXPECT_NEAR(out.Slu[0][0].Get<float>(MomRes::CoeffSic), 891471.5 / 500000, 0.01);
    EXPECT_NEAR(out.Slu[1][0].Get<float>(MomRes::CoeffSic), 97477.6 / 500000, 0.01);
    EXPECT_FALSE(out.Verificata);
}

TEST(PilastriRinforzati, RotazioneUltimaEstremoFasciato)
{
    TPilastroFasciatoCA p;
    auto& m = p.Membro;
    m.b = m.h = 30;
    for (int e = 0; e < 2; ++e) {
        auto& est = m.Estremi[std::size_t(e)];
        est.Sezione = Sezione30();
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
    m.Opzioni.R2 = false; // no seismic detailing
    m.Opzioni.R1 = true;  // life safety: three quarters
    m.Opzioni.GammaEl = true;
    m.Opzioni.DiamStaffa = 8;
    m.Opzioni.Passo = 15;
    p.fyw = 4400;
    p.Copriferro = 3;
    auto& f = p.Estremi[0];
    f.Presente = true;
    f.Fascia.tf = 2 * 0.165 / 10;
    f.Fascia.RaggioSpigolo = 2;
    f.Fascia.Ef = 230000;
    f.Fascia.EpsFk = 15;
    f.Fascia.EtaA = 0.85;
    const TVerCapCorda r = VerificaRotazioneUltimaPilastroFasciato(p);
    for (int piano = 0; piano < 2; ++piano) {
        SCOPED_TRACE(piano);
        const auto& v = r.Voci[0][std::size_t(piano)];
        EXPECT_NEAR(v.Capacita, 2.33156481e-02, 1e-9);
        EXPECT_NEAR(v.Rapporto, 5.828912, 1e-5);
        EXPECT_NEAR(v.Domanda, 0.004, 1e-12);
        EXPECT_EQ(v.Combinazione, 1);
    }
    // The end without a wrap walks as the plain column.
    const TVerCapCorda piano = VerificaRotazioneUltimaPilastro(m);
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(r.Voci[1][std::size_t(k)].Capacita, piano.Voci[1][std::size_t(k)].Capacita);
        EXPECT_DOUBLE_EQ(r.Voci[1][std::size_t(k)].Rapporto, piano.Voci[1][std::size_t(k)].Rapporto);
    }
    EXPECT_EQ(r.Verificata, piano.Voci[1][0].Rapporto >= 1 && piano.Voci[1][1].Rapporto >= 1);
    // A demand beyond the wrapped capacity fails the member.
    for (auto& est : p.Membro.Estremi)
        for (auto& c : est.Combinazioni)
            c.Delta1 = 6.0;
    EXPECT_FALSE(VerificaRotazioneUltimaPilastroFasciato(p).Verificata);
}

TEST(PilastriRinforzati, TaglioCamiciaSulleRotazioni)
{
    // Circolare 2019 C8.7.4.2.1: θy* = 0.9 θy (the capacity of a
    // damage-limitation walk), θu* = θu (the capacity of a collapse walk).
    struct Caso {
        bool Ultima;
        double Capacita, Rapporto;
        bool Verificata;
    };
    for (const Caso c : {Caso{false, 0.018, 0.018 / 0.019, false}, Caso{true, 0.02, 0.02 / 0.019, true}}) {
        SCOPED_TRACE(c.Ultima);
        TVerCapCorda r;
        r.Voci[0][0].Combinazione = 1;
        r.Voci[0][0].Capacita = 0.02;
        r.Voci[0][0].ThetaY = 0.005;
        r.Voci[0][0].Momento = 1.0e6;
        r.Voci[0][0].Domanda = 0.019;
        r.Voci[0][0].Rapporto = 0.02 / 0.019;
        r.Voci[1][1].Combinazione = 2;
        r.Voci[1][1].Capacita = 0.03;
        r.Voci[1][1].Domanda = 0.0;
        r.Voci[1][1].Rapporto = 10000;
        RiduciCapacitaCorda(r, FattoreCamiciaCA, c.Ultima);
        EXPECT_DOUBLE_EQ(r.Voci[0][0].Capacita, c.Capacita);
        EXPECT_DOUBLE_EQ(r.Voci[0][0].ThetaY, 0.0045);
        EXPECT_DOUBLE_EQ(r.Voci[0][0].Momento, 0.9e6);
        EXPECT_NEAR(r.Voci[0][0].Rapporto, c.Rapporto, 1e-12);
        EXPECT_DOUBLE_EQ(r.Voci[1][1].Rapporto, 10000); // no demand: the ratio stays
        EXPECT_EQ(r.Verificata, c.Verificata);          // yield: 1.053 became 0.947
        // An entry never checked is left alone.
        EXPECT_EQ(r.Voci[0][1].Capacita, 0);
    }
}
