// The masonry example calculated by the program and its eight walls checked
// through the solver's section cuts, as the check run does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;

namespace {

// The example with its envelopes, calculated once for the tests of this file.
struct TEsempioMuratura : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
};

TEsempioMuratura& EsempioMuratura()
{
    static std::unique_ptr<TEsempioMuratura> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioMuratura>();
    esempio_test::CalcolaModello(*e, "checks_esempio_muratura",
                                  [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

// The singles of a limit-state block (every field but the code bytes).
bool BloccoFinitoPME(const uint8_t* b)
{
    struct TCampo {
        std::size_t off, n;
    };
    const TCampo campi[] = {{MurNtc::Rho, 2},       {MurNtc::PF1 + 1, 1}, {MurNtc::PF1 + 9, 3}, {MurNtc::PF0 + 1, 1},
                            {MurNtc::PF0 + 9, 3},   {MurNtc::TS1 + 1, 6}, {MurNtc::TS0 + 1, 6}, {MurNtc::CV1, 7},
                            {MurNtc::CV0, 7},       {MurNtc::FP + 1, 9}};
    for (const auto& c : campi)
        for (std::size_t k = 0; k < c.n; ++k) {
            float f;
            std::memcpy(&f, b + c.off + 4 * k, 4);
            if (!std::isfinite(f))
                return false;
        }
    return true;
}

float SinglePME(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

} // namespace

// The ground-storey walls carry at their base the permanent loads above:
// the walls' own weight (windows out), the floors' joists and blocks,
// 300 daN/m² on 8 x 6 m twice, and the ring beams on every wall at both
// floors, 1.8 daN/cm. (A cut through the elements 1 cm above the base gave
// 107816 daN, 4 % short.) The top of the upper walls carries the roof and
// its ring beams.
TEST(PareteMuraturaEsempio, TagliAllaBaseInEquilibrio)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    const int posG = m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    double N = 0;
    for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
        const int maschio = m.Muri.getIndiceSef(n, 1);
        ASSERT_GT(maschio, 0);
        const auto s = soll.SollecitazioniCondizione(maschio, posG, corlin::TV_SLV);
        EXPECT_LT(s[0][3], 0.0) << "compression negative";
        N += s[0][3];
    }
    // 2800 cm of wall centre lines, 30 cm thick, 1800 daN/m³, two storeys of
    // 300 cm less eight windows 80 x 120: 86572.8 + 28800 + 2 x 5040 =
    // 125452.8 daN.
    const double pareti = 1800e-6 * 30 * (2800.0 * 600 - 8 * 80 * 120);
    const double solai = 2 * 300.0 * 8 * 6;
    const double cordoli = 2 * 2800.0 * 0.30 * 0.24 * 2500 / 100;
    EXPECT_NEAR(-N, pareti + solai + cordoli, 1e-6 * (pareti + solai + cordoli));
    double Ntesta = 0;
    for (int n = 1; n <= m.Muri.numElementi(2); ++n)
        Ntesta += soll.SollecitazioniCondizione(m.Muri.getIndiceSef(n, 2), posG, corlin::TV_SLV)[1][3];
    EXPECT_NEAR(-Ntesta, (solai + cordoli) / 2, 1e-6 * solai);
}

// Every wall of the example checked to NTC 2018 with the program's own
// check records: pier by pier between the openings, the SLV block written,
// no number undefined, the outcome that of the block's codes.
TEST(PareteMuraturaEsempio, OttoPareti)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteMur.VerSnell = true;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    EXPECT_NEAR(c.DatiSismici.HEdificio, 600, 1e-3);
    EXPECT_GT(c.DatiSismici.T1, 0.0);
    EXPECT_GT(c.DatiSismici.AgS[corlin::TV_SLV], 0.0);

    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 8);
    auto p = std::make_unique<checkdata::TParete>();
    int superate = 0, conAperture = 0;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        p->FileRead(k);
        ASSERT_EQ(p->Mater, checkdata::MatMuratura);
        EXPECT_EQ(p->Normativa, vantor::TNormativa::DM2018);
        std::vector<std::string> messaggi;
        const bool ok = VerificaPareteMuratura(c, *p, corlin::TV_SLV, &messaggi);
        // A failed wall's messages name its failed checks; a passing one has none.
        EXPECT_EQ(messaggi.empty(), ok);
        // The long walls with their two windows are checked as three piers
        // between the windows (riferimenti/maschi_aperture_muratura.py:
        // 250, 140 and 250 cm); the short walls without openings as one
        // pier over their 600 cm, as before.
        std::vector<float> attese;
        if (p->Luci.Get<float>(0) == 600.0f)
            attese = {600.0f};
        else {
            attese = {250.0f, 140.0f, 250.0f};
            ++conAperture;
        }
        ASSERT_EQ(p->NumPezzi, attese.size());
        bool esitoPezzi = true;
        for (std::size_t q = 0; q < attese.size(); ++q) {
            SCOPED_TRACE(q);
            const float L = p->Luci.Get<float>(4 * q);
            EXPECT_EQ(L, attese[q]);
            const uint8_t* b = p->VerMurDM08.data() + MurNtc::Pezzo * q;
            EXPECT_EQ(b[MurNtc::Eseguito], 1);
            EXPECT_TRUE(BloccoFinitoPME(b));
            esitoPezzi = esitoPezzi && checkdata::EsitoVerificaMuraturaNtc(b);
            // Slenderness over the storey's 300 cm (the wall spans between
            // the floors out of its plane) and compression at both ends.
            float lambda, N0, N1;
            std::memcpy(&lambda, b + MurNtc::Lambda, 4);
            std::memcpy(&N0, b + MurNtc::PF0 + 1, 4);
            std::memcpy(&N1, b + MurNtc::PF1 + 1, 4);
            EXPECT_FLOAT_EQ(lambda, 10.0f);
            EXPECT_LT(N0, 0.0f);
            EXPECT_LT(N1, 0.0f);
            if (p->Piano == 1 && attese.size() == 1) {
                EXPECT_LT(N0, -5000.0f);
            }
            // The stored ratios are the stored resistances over the stored forces.
            EXPECT_NEAR(SinglePME(b, MurNtc::TS0 + 21),
                        SinglePME(b, MurNtc::TS0 + 17) / SinglePME(b, MurNtc::TS0 + 9),
                        1e-5 * SinglePME(b, MurNtc::TS0 + 21));
            EXPECT_NEAR(SinglePME(b, MurNtc::PF0 + 17),
                        SinglePME(b, MurNtc::PF0 + 13) / std::fabs(SinglePME(b, MurNtc::PF0 + 9)),
                        1e-5 * SinglePME(b, MurNtc::PF0 + 17));
            // Bending of the pier's own section (NTC 2018 (7.8.2)) on the
            // stored N: Mu = l^2 t s0 / 2 (1 - s0 / (0.85 fd)), daN m.
            for (std::size_t r : {MurNtc::PF0, MurNtc::PF1}) {
                const double s0 = -SinglePME(b, r + 1) / (L * 30.0);
                const double fd = nubrel::FkMuraturaEsempio / nubrel::GammaMMuraturaEsempio;
                const double Mu = L * L * 30.0 * s0 / 2 * (1 - s0 / (0.85 * fd)) / 100;
                EXPECT_NEAR(SinglePME(b, r + 13), Mu, 1e-5 * Mu) << r;
            }
            // Sliding on the compressed length of the section that takes no
            // tension (NTC 2018 §7.8.2.2.2): l' = l within the kern, 3 (l/2 - e)
            // beyond, e from the stored N and M (daN m).
            for (std::size_t r : {MurNtc::TS0, MurNtc::TS1}) {
                const double e = std::fabs(100.0 * SinglePME(b, r + 5) / SinglePME(b, r + 1));
                const double lc = e <= L / 6.0 ? L : std::max(0.0, 3 * (L / 2.0 - e));
                EXPECT_NEAR(SinglePME(b, r + 13), lc / L, 1e-5) << r;
            }
        }
        // The wall's outcome is the worst of its piers'.
        EXPECT_EQ(ok, esitoPezzi);
        EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        EXPECT_EQ(ok, p->EsitoVerifiche());
        superate += ok ? 1 : 0;
        p->FileWrite(k);
    }
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(conAperture, 4);
    // The designed building passes every wall, the floors' accidental
    // torsion included: the upper storey's short walls, which carry no
    // floor, have their ring beam's weight at the head (sliding 3.87 there,
    // 2.96 at the base, riferimenti/parete_corta_esempio_muratura.py; with
    // their own weight alone 0.46 at the head), the long walls' piers 1.16
    // and more (the ground storey's end piers at the base; the upper
    // storey's at the head 1.25, riferimenti/maschio_esempio_muratura.py).
    EXPECT_EQ(superate, 8);
}

// The upper storey's end pier checked by hand (riferimenti/
// maschio_esempio_muratura.py): the end pier [550, 800] of the upper storey's
// wall 1-2, 250 x 30 cm, h0 120 cm, at its head. The record holds the
// analysis' forces the script takes as its inputs, and the program's
// resistances are the script's: bending, NTC 2018 §7.8.2.2.1, Mu 5267.35
// daN m (ratio 1.55); sliding, §7.8.2.2.2, on l' = 3 (l/2 - e) = 0.5547 l,
// Vt 7102.99 daN (ratio 1.249), with the floors' accidental torsion.
TEST(PareteMuraturaEsempio, MaschioDiEstremitaAMano)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteMur.VerSnell = true;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    bool trovata = false, superata = false;
    // The generated record does not know its piers yet: the check cuts them.
    for (int k = 0; k < checkdata::TParete::FileSize() && !trovata; ++k) {
        p->FileRead(k);
        if (p->Piano != 2)
            continue;
        superata = VerificaPareteMuratura(c, *p, corlin::TV_SLV);
        trovata = p->NumPezzi == 3;
    }
    checkdata::TParete::FileChiudi();
    ASSERT_TRUE(trovata);
    ASSERT_TRUE(superata);
    ASSERT_FLOAT_EQ(p->Luci.Get<float>(8), 250.0f);
    const uint8_t* b = p->VerMurDM08.data() + 2 * MurNtc::Pezzo;
    auto vicino = [&](std::size_t off, double atteso, double tol, const char* cosa) {
        EXPECT_NEAR(SinglePME(b, off), atteso, tol * std::fabs(atteso)) << cosa;
    };
    // The script's inputs: the head's forces in the governing rows.
    vicino(MurNtc::PF1 + 1, -4311.0542, 1e-5, "N flessione");
    vicino(MurNtc::PF1 + 9, 3395.90259, 1e-5, "M flessione daN m");
    vicino(MurNtc::TS1 + 1, -4311.0542, 1e-5, "N scorrimento");
    vicino(MurNtc::TS1 + 5, 3395.90259, 1e-5, "M scorrimento daN m");
    vicino(MurNtc::TS1 + 9, 5685.20166, 1e-5, "V scorrimento");
    // The script's results.
    vicino(MurNtc::PF1 + 13, 5267.34619, 1e-5, "Mu daN m");
    vicino(MurNtc::PF1 + 17, 1.55108869, 1e-5, "Mu/M");
    vicino(MurNtc::TS1 + 13, 0.554736316, 1e-5, "l'/l");
    vicino(MurNtc::TS1 + 17, 7102.99463, 1e-5, "Vt");
    vicino(MurNtc::TS1 + 21, 1.24938309, 1e-5, "Vt/V");
    // Slenderness and vertical loads (NTC 2018 §4.5.6.2): lambda = 300 / 30;
    // at each end the first combination's N and out-of-plane moment, the
    // eccentricity raised by h/200 (the script's inputs -9505.29688 daN with
    // -9.50712 daN m at the head, -10239.1982 with 11.49146 at the foot).
    vicino(MurNtc::Rho, 1.0, 1e-7, "rho");
    vicino(MurNtc::Lambda, 10.0, 1e-7, "lambda");
    EXPECT_EQ(b[MurNtc::CodSnellezza], 0);
    vicino(MurNtc::CV1, -9505.29688, 1e-6, "N carichi verticali testa");
    vicino(MurNtc::CV1 + 8, -152.086578, 1e-5, "M testa daN m");
    vicino(MurNtc::CV1 + 12, 0.86, 1e-6, "Phi1 testa");
    vicino(MurNtc::CV1 + 16, 0.699998081, 1e-6, "Phi testa");
    vicino(MurNtc::CV1 + 20, 30.0, 1e-7, "fd");
    vicino(MurNtc::CV1 + 24, 16.569664, 1e-5, "NRd/N testa");
    vicino(MurNtc::CV0, -10239.1982, 1e-6, "N carichi verticali piede");
    vicino(MurNtc::CV0 + 8, 165.079437, 1e-5, "M piede daN m");
    vicino(MurNtc::CV0 + 16, 0.69877702, 1e-6, "Phi piede");
    vicino(MurNtc::CV0 + 24, 15.3551893, 1e-5, "NRd/N piede");
    EXPECT_EQ(b[MurNtc::CV1 + 28], 0);
    EXPECT_EQ(b[MurNtc::CV0 + 28], 0);
    // Out of plane: the strip's period, its resisting moment under N and
    // the design moment Fa h / 8, Fa from the site's ordinate with the
    // building's period across the wall (along Y for this wall along X):
    // 1540.86279 daN (1201.75598 before, on the period along X and the 0.5
    // of the spectrum taken off three times).
    EXPECT_EQ(b[MurNtc::FlagFP], 1);
    EXPECT_EQ(b[MurNtc::FP], 0);
    vicino(MurNtc::FP + 1, -10239.1982, 1e-6, "N fuori piano");
    vicino(MurNtc::FP + 5, 0.036644455, 1e-6, "Ta");
    ASSERT_NEAR(SinglePME(b, MurNtc::FP + 9), 1540.86279, 1e-3);
    vicino(MurNtc::FP + 13, 1453.65137, 1e-6, "Mu fuori piano daN m");
    vicino(MurNtc::FP + 17, 577.823527, 1e-6, "M fuori piano daN m");
    vicino(MurNtc::FP + 33, 2.51573584, 1e-6, "Mu/M fuori piano");
}

// The upper storey's short wall 2-3 checked by hand (riferimenti/
// parete_corta_esempio_muratura.py): 600 x 30 cm, no openings, carrying no
// floor; its head is held down by the roof's ring beam (1080 daN), which
// keeps the head's eccentricity within the kern (e 80 cm, l/6 = 100), so
// sliding acts on the whole length there (ratio 3.87) and at the foot (2.96);
// bending 3.73 at the head, 3.91 at the foot, NTC 2018 §7.8.2.2.1-2.
TEST(PareteMuraturaEsempio, PareteCortaDelPianoAltoAMano)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    bool trovata = false, superata = false;
    for (int k = 0; k < checkdata::TParete::FileSize() && !trovata; ++k) {
        p->FileRead(k);
        if (p->Piano != 2)
            continue;
        superata = VerificaPareteMuratura(c, *p, corlin::TV_SLV);
        trovata = p->NumPezzi == 1;
    }
    checkdata::TParete::FileChiudi();
    ASSERT_TRUE(trovata);
    ASSERT_TRUE(superata);
    ASSERT_FLOAT_EQ(p->Luci.Get<float>(0), 600.0f);
    const uint8_t* b = p->VerMurDM08.data();
    auto vicino = [&](std::size_t off, double atteso, const char* cosa) {
        EXPECT_NEAR(SinglePME(b, off), atteso, 1e-5 * std::fabs(atteso)) << cosa;
    };
    // Foot (0) and head (1): the script's inputs N, M (daN m), V, then its
    // results.
    const struct {
        std::size_t pf, ts;
        double N, M, V, Mu, rf, Vt, rs;
    } casi[] = {
        {MurNtc::PF0, MurNtc::TS0, -11978.7832, 8954.67285, 9930.53418, 34998.5, 3.90840626, 29395.7559, 2.96013832},
        {MurNtc::PF1, MurNtc::TS1, -1457.11877, 1168.94482, 7053.98389, 4357.47949, 3.72770309, 27291.4238, 3.86893773},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.pf == MurNtc::PF0 ? "piede" : "testa");
        vicino(k.pf + 1, k.N, "N flessione");
        vicino(k.pf + 9, k.M, "M flessione daN m");
        vicino(k.ts + 1, k.N, "N scorrimento");
        vicino(k.ts + 5, k.M, "M scorrimento daN m");
        vicino(k.ts + 9, k.V, "V scorrimento");
        vicino(k.pf + 13, k.Mu, "Mu daN m");
        vicino(k.pf + 17, k.rf, "Mu/M");
        vicino(k.ts + 13, 1.0, "l'/l");
        vicino(k.ts + 17, k.Vt, "Vt");
        vicino(k.ts + 21, k.rs, "Vt/V");
    }
}

// The middle pier of the ground-storey wall 1-2, between its two windows,
// under the permanent load (maschi_aperture_muratura.py): 140 cm long, free
// from the sills at 90 cm to the heads at 210 cm; its foot carries its head
// plus its own weight 907.2 daN (its sides are the windows'), less than the
// 9774 daN of its tributary width (the lintels give more of the floors'
// load to the end piers, longer and held by the cross walls at the
// corners), and no moment (the wall is symmetric: e below 0.43 cm, the
// mesh's own under the sills).
TEST(PareteMuraturaEsempio, MaschioTraLeFinestre)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    int n12 = 0;
    for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
        const auto w = m.Muri.getMuro(n, 1);
        if (w.NumFori == 2 && std::fabs(w.Y1) < 1 && std::fabs(w.Y2) < 1)
            n12 = n;
    }
    ASSERT_GT(n12, 0);
    const auto muro = m.Muri.getMuro(n12, 1);
    checkdata::TParete parete;
    parete.Mater = checkdata::MatMuratura;
    const TMaschiPareteMuratura mp = MaschiPareteMuratura(parete, muro, 800);
    ASSERT_EQ(mp.Codice, 0);
    ASSERT_EQ(mp.Pezzi.size(), 3u);
    const double Lh[3][2] = {{250, 120}, {140, 120}, {250, 120}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(mp.Lunghezze[k], Lh[k][0]);
        EXPECT_DOUBLE_EQ(mp.Altezze[k], Lh[k][1]);
        EXPECT_DOUBLE_EQ(mp.Pezzi[k].ZBase, 90);
        EXPECT_DOUBLE_EQ(mp.Pezzi[k].ZTesta, 210);
    }
    EXPECT_DOUBLE_EQ(mp.Pezzi[1].Da, 330);
    EXPECT_DOUBLE_EQ(mp.Pezzi[1].A, 470);
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    const int posG = m.DatiGenModello.getPosAzione(1);
    const auto f = soll.SollecitazioniPezziCondizione(m.Muri.getIndiceSef(n12, 1), {mp.Pezzi[1]}, posG, corlin::TV_SLV);
    ASSERT_EQ(f.size(), 2u);
    const double Npiede = -f[0][3], Ntesta = -f[1][3];
    EXPECT_NEAR(Npiede - Ntesta, 907.2, 0.06 * 907.2);
    EXPECT_NEAR(Npiede, 9774.0, 0.20 * 9774.0);
    EXPECT_LT(Npiede, 9774.0);
    // e below 0.43 cm, the bound the 260 cm pier had before.
    EXPECT_LT(std::fabs(f[0][5]), 0.01 * Npiede * 260 / 6);
}

// The two end piers of every long wall of the example, mirror images: under
// the permanent load and either seismic condition their forces at foot and
// head are equal in size to within 4 % of each force's scale: V; N or
// V h0 / l (the sway's couple); M or V h0 or N l / 6. Returns the walls seen.
static int ControllaMaschiSpeculari(esempio_test::TEsempioCalcolato& e, corlin::TPreparaDatiInviluppo& inv)
{
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, inv);
    int pareti = 0;
    for (int s = 1; s <= 2; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto muro = m.Muri.getMuro(n, s);
            if (muro.NumFori != 2)
                continue;
            ++pareti;
            checkdata::TParete parete;
            parete.Mater = checkdata::MatMuratura;
            const TMaschiPareteMuratura mp = MaschiPareteMuratura(parete, muro, 800);
            EXPECT_EQ(mp.Pezzi.size(), 3u);
            if (mp.Pezzi.size() != 3u)
                continue;
            EXPECT_DOUBLE_EQ(mp.Lunghezze[0], mp.Lunghezze[2]);
            const double l = mp.Lunghezze[0], h0 = mp.Altezze[0];
            for (int az : {1, 4, 5}) {
                const int pos = m.DatiGenModello.getPosAzione(az);
                EXPECT_GT(pos, 0);
                const auto f =
                    soll.SollecitazioniPezziCondizione(m.Muri.getIndiceSef(n, s), mp.Pezzi, pos, corlin::TV_SLV);
                EXPECT_EQ(f.size(), 6u);
                if (f.size() != 6u)
                    continue;
                for (std::size_t estremo = 0; estremo < 2; ++estremo) {
                    SCOPED_TRACE(testing::Message() << "piano " << s << " muro " << n << " azione " << az
                                                    << (estremo == 0 ? " piede" : " testa"));
                    const auto& a = f[estremo];
                    const auto& b = f[4 + estremo];
                    const double V = std::max(std::fabs(a[1]), std::fabs(b[1]));
                    const double N = std::max({std::fabs(a[3]), std::fabs(b[3]), V * h0 / l});
                    const double M = std::max({std::fabs(a[5]), std::fabs(b[5]), V * h0, N * l / 6});
                    EXPECT_NEAR(std::fabs(a[1]), std::fabs(b[1]), 0.04 * V) << "V";
                    EXPECT_NEAR(std::fabs(a[3]), std::fabs(b[3]), 0.04 * N) << "N";
                    EXPECT_NEAR(std::fabs(a[5]), std::fabs(b[5]), 0.04 * M) << "M";
                }
            }
        }
    return pareti;
}

// A symmetric wall with two symmetric windows in a symmetric building gives
// mirror-equal forces to its two end piers (ControllaMaschiSpeculari): the
// example, and the example with windows 100 x 140 cm at 210 and 490 cm.
// The pier sections at the sills and heads are lines of the mesh (and the
// openings' sides above them); when the mesh left them out, the head's cut ran along
// whatever element edges lay near it: in the example the ground storey's end
// piers under G had at the head M 152851 and 145020 daN cm, the upper
// storey's N 3444 and 3491 daN; with the 100 x 140 windows, under E_X, N
// 2502 and 1785 daN and M 150879 and 225499 daN cm (E_Y: M 17226 and 88486).
TEST(PareteMuraturaEsempio, MaschiSpecularForzeSpeculari)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    EXPECT_EQ(ControllaMaschiSpeculari(e, e.Inviluppi), 4);

    esempio_test::TEsempioCalcolato alte;
    esempio_test::CalcolaModello(alte, "muratura_finestre_alte", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioMuratura(m);
        for (int s = 1; s <= 2; ++s)
            for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                auto x = m.Muri.getMuro(n, s);
                if (x.NumFori != 2)
                    continue;
                x.Fori[1] = {210, 90, 100, 140};
                x.Fori[2] = {490, 90, 100, 140};
                m.Muri.Sostituisci(
                    s, n, x, nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri, nubrel::CodiceOperazione::ModificatoUno),
                    false);
            }
    });
    ASSERT_TRUE(alte.Riuscito);
    corlin::TVetDatiInviluppo def;
    alte.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &alte.Calcolo);
    EXPECT_EQ(ControllaMaschiSpeculari(alte, inv), 4);
}

// The wall check keeps no state of its own: the eight walls checked on four
// threads sharing one force source give the records of one thread.
TEST(PareteMuraturaEsempio, QuattroThreadComeUno)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteMur.VerSnell = true;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    std::vector<std::unique_ptr<checkdata::TParete>> uno, quattro;
    checkdata::TParete::FileApri(false);
    for (int k = 0; k < 8; ++k) {
        uno.push_back(std::make_unique<checkdata::TParete>());
        uno.back()->FileRead(k);
        quattro.push_back(std::make_unique<checkdata::TParete>(*uno.back()));
    }
    checkdata::TParete::FileChiudi();
    for (auto& p : uno)
        VerificaPareteMuratura(c, *p, corlin::TV_SLV);
    std::vector<std::thread> t;
    for (int i = 0; i < 4; ++i)
        t.emplace_back([&, i] {
            for (int k = i; k < 8; k += 4)
                VerificaPareteMuratura(c, *quattro[static_cast<std::size_t>(k)], corlin::TV_SLV);
        });
    for (auto& x : t)
        x.join();
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(uno[k]->VerMurDM08, quattro[k]->VerMurDM08) << k;
        EXPECT_EQ(uno[k]->EsitoVerifica, quattro[k]->EsitoVerifica) << k;
    }
}

// The forces of a pier per combination (assessment runs) against its
// envelope: the most compressive axial force and the largest shear and
// moment of the rows are the envelope's; the first fundamental combination
// has no seismic term, so its two rows are one.
TEST(PareteMuraturaEsempio, RighePerCombinazioneEInviluppo)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    corlin::TNodiEstremiMuro nodi;
    e.Calcolo.GetNodiBordoPiastre(nodi);
    const int maschio = m.Muri.getIndiceSef(1, 1);
    TMatriceSollMaschio inv, comb, prima;
    CalcolaSollecitazioniMaschioMuratura(maschio, nodi, e.Calcolo, e.Inviluppi, corlin::TV_SLV, inv, false, false);
    CalcolaSollecitazioniMaschioMuratura(maschio, nodi, e.Calcolo, e.Inviluppi, corlin::TV_SLV, comb, false, true);
    CalcolaSollecitazioniMaschioMuratura(maschio, nodi, e.Calcolo, e.Inviluppi, corlin::TV_SLV, prima, true, false);
    const int n = e.Inviluppi.getDatiInviluppi(corlin::TV_SLV);
    ASSERT_GT(n, 1);
    for (std::size_t s = 0; s < 2; ++s) {
        ASSERT_EQ(comb[s].size(), static_cast<std::size_t>(n) + 1);
        EXPECT_TRUE(comb[s][0].empty());
        double Nmin = 0, Vmax = 0, Mmax = 0;
        for (int i = 1; i <= n; ++i) {
            const auto& r = comb[s][static_cast<std::size_t>(i)];
            EXPECT_EQ(r[0], 0.0);
            Nmin = std::min(Nmin, r[3]);
            Vmax = std::max(Vmax, std::fabs(r[1]));
            Mmax = std::max(Mmax, std::fabs(r[5]));
        }
        const double tol = 1e-9;
        EXPECT_NEAR(Nmin, inv[s][1][3], tol * std::fabs(Nmin));
        EXPECT_NEAR(Vmax, std::max(std::fabs(inv[s][1][1]), std::fabs(inv[s][2][1])), tol * Vmax);
        EXPECT_NEAR(Mmax, std::max(std::fabs(inv[s][1][5]), std::fabs(inv[s][2][5])), tol * Mmax);
        for (std::size_t j = 1; j <= 6; ++j)
            EXPECT_NEAR(prima[s][1][j], prima[s][2][j], 1e-9 * (1 + std::fabs(prima[s][1][j])));
    }
    // A pier index outside the solver's list stops with a range error.
    EXPECT_THROW(CalcolaSollecitazioniMaschioMuratura(static_cast<int>(nodi.size()), nodi, e.Calcolo, e.Inviluppi,
                                                      corlin::TV_SLV, inv, false, false),
                 vantor::ERangeError);
}

// The check run of the program reaches the masonry walls: the eight walls
// of the example are checked by the registered masonry checker, each once;
// their records hold the blocks the checker wrote and their outcomes.
TEST(PareteMuraturaEsempio, CorsaVerificheRaggiungeLePareti)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(m, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    TMotoreVerifiche mv(m, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    EXPECT_TRUE(mv.Esegui(false));
    const auto& pareti = mv.PerFase[TTipoFaseVerifica::FaseVerPareti];
    EXPECT_EQ(pareti.Elementi, 8);
    EXPECT_EQ(pareti.Verificati, 8);
    // Every wall holds (see OttoPareti).
    EXPECT_EQ(pareti.Superati, 8);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    int falliti = 0;
    for (int k = 0; k < 8; ++k) {
        p->FileRead(k);
        const bool ok = checkdata::EsitoVerificaMuraturaNtc(p->VerMurDM08.data());
        EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO) << k;
        EXPECT_EQ(p->VerMurDM08.Get<uint8_t>(MurNtc::Eseguito), 1) << k;
        if (!ok)
            ++falliti;
    }
    EXPECT_EQ(falliti, 0);
    checkdata::TParete::FileChiudi();
}

// A failed masonry wall's log names each failed check of its piers, its
// ratio and the forces that govern it: the example's masonry at a tenth of
// its strengths fails its walls. For the first wall that fails in bending at
// its base the line holds the record's ratio and the envelope row (least or
// greatest axial force) whose own check gives the lesser ratio, found here
// from the pier's envelope, each row checked on its own.
TEST(PareteMuraturaEsempio, GiornaleDelleParetiFalliteConRapportoEForze)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "giornale_muratura_debole", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioMuratura(m);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& x) {
            auto& w = x.Generico(vantor2::TTipoMateriale::Muratura, 1);
            w.fk = nubrel::FkMuraturaEsempio / 10;
            w.fk2 = nubrel::Fvk0MuraturaEsempio / 10;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(m, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    std::string giornale;
    {
        TMotoreVerifiche mv(m, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);
        giornale = g.Testo();
        ASSERT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerPareti].Falliti, 0);
    }
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    corlin::TNodiEstremiMuro nodi;
    e.Calcolo.GetNodiBordoPiastre(nodi);
    const auto& mat = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Muratura, 1);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    bool trovata = false;
    for (int k = 0; k < checkdata::TParete::FileSize() && !trovata; ++k) {
        p->FileRead(k);
        const uint8_t* b = p->VerMurDM08.data();
        if (p->EsitoVerifica != checkdata::EV_KO || b[MurNtc::PF0] == 0)
            continue;
        trovata = true;
        SCOPED_TRACE(k);
        // Each row of the pier's envelope checked on its own at the base.
        const auto& id = p->Elem.Id[1];
        const int maschio = m.Muri.getMuro(id.LocNum, id.LocPia).IndiceSef[0];
        TMatriceSollMaschio s;
        CalcolaSollecitazioniMaschioMuratura(maschio, nodi, e.Calcolo, inv, corlin::TV_SLV, s, false, false);
        const double M = std::max(std::fabs(s[0][1][5]), std::fabs(s[0][2][5]));
        double coeff[2];
        for (int r = 0; r < 2; ++r) {
            double Mu = 0;
            uint8_t cod = 0;
            VerificaPressoflessioneMaschioMuratura(0.85, M, s[0][static_cast<std::size_t>(r + 1)][3],
                                                   mat.fk / mat.Gamma, p->Spess, p->Luci.Get<float>(0), Mu,
                                                   coeff[r], cod);
        }
        const bool minimo = coeff[0] <= coeff[1];
        EXPECT_NEAR(SinglePME(b, MurNtc::PF0 + 17), std::min(coeff[0], coeff[1]), 1e-5 * std::min(coeff[0], coeff[1]));
        char riga[400];
        std::snprintf(riga, sizeof riga,
                      "    Parete %d-%d p.%d, maschio 1: verifica a pressoflessione nel piano alla base non "
                      "soddisfatta: rapporto resistenza/sollecitazione %.2f, %s dell'inviluppo SLV\n",
                      p->Ni, p->Nf, int(p->Piano), double(SinglePME(b, MurNtc::PF0 + 17)),
                      minimo ? "N minimo" : "N massimo");
        const std::string titolo = "Parete " + std::to_string(k + 1) + ") Imp." + std::to_string(p->Piano) +
                                   " NodoI " + std::to_string(p->Ni) + " NodoF " + std::to_string(p->Nf) + "\n";
        const auto inizio = giornale.find(titolo);
        ASSERT_NE(inizio, std::string::npos) << titolo << giornale;
        const auto fine = giornale.find("\nParete ", inizio + titolo.size());
        const std::string voce = giornale.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        EXPECT_NE(voce.find(riga), std::string::npos) << riga << voce;
    }
    checkdata::TParete::FileChiudi();
    EXPECT_TRUE(trovata) << giornale;
}

// Under a step of the assessment the out-of-plane action of a pier grows with
// the step's multiplier of the limit state (NTC 2018 §7.2.3 on ag S times it),
// as the in-plane forces do through the envelopes: the force Fa of the
// governing combination of the example's first wall doubles at multiplier 2
// (the multiplier stayed 1 whatever the step: the same Fa at every step).
TEST(PareteMuraturaEsempio, FuoriPianoColMoltiplicatoreDelPasso)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(0);
    checkdata::TParete::FileChiudi();
    const auto intervento = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    double Fa[2] = {0, 0}, Ta[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto q = std::make_unique<checkdata::TParete>(*p);
        TRisorseVerifica r(m, e.Base + calcrun::SuffissoCalcolo, corlin::TV_SLV, TTipoFaseVerifica::FaseVerPareti);
        r.MoltiplicatoreSismico = i == 0 ? 1.0 : 2.0;
        VerificatoreParetiMuratura(*q, r);
        const uint8_t* b = q->VerMurDM08.data();
        ASSERT_EQ(b[MurNtc::FlagFP], 1);
        Ta[i] = SinglePME(b, MurNtc::FP + 5);
        Fa[i] = SinglePME(b, MurNtc::FP + 9);
    }
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = intervento; });
    ASSERT_GT(Fa[0], 0.0);
    std::cout << "[ fuori piano ] Fa " << Fa[0] << " daN al moltiplicatore 1, " << Fa[1] << " daN a 2\n";
    // Sa = a S [3 (1 + Z/H) / (1 + (1 - Ta/T1)^2) - 0.5] is a S times a
    // factor of the period alone; the periods of the two steps differ only
    // by their axial forces.
    EXPECT_NEAR(Ta[1], Ta[0], 0.01 * Ta[0]);
    EXPECT_NEAR(Fa[1] / Fa[0], 2.0, 0.02);
}

namespace {

// The walls example with its stair core and perimeter walls turned into
// reinforced masonry: a masonry material (hollow blocks, fk 6 MPa, fvk0
// 0.3 MPa, E = 1000 fk, G = 0.4 E, gammaM 2) and the plate type the editor
// makes for reinforced masonry (code 0). `difetto` 1 leaves the masonry
// material empty, 2 the plate type undefined.
void PareteArmataEsempio(nubrel::TInputMovra& m, int difetto)
{
    nubrel::CreaEdificioPareti(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    if (difetto != 1)
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& w = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
            w.Nome = "Blocchi semipieni armati";
            w.fk = 60, w.fk2 = 3, w.E = 60000, w.G = 24000, w.Gamma = 2, w.PesoSpecifico = 1500;
        });
    if (difetto != 2) {
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Muratura armata";
        m.TipiMuraturaArmata.Aggiungi(t);
    }
    for (int s = 1; s <= 2; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            auto w = m.Muri.getMuro(n, s);
            w.TipoMateriale = 4, w.NumMateriale = 1, w.TipoMuraturaArmata = 1;
            m.Muri.Sostituisci(s, n, w,
                               nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                              nubrel::CodiceOperazione::ModificatoUno),
                               false);
        }
}

struct TCalcoloArmato : esempio_test::TEsempioCalcolato {
    std::vector<std::string> Messaggi;
};

std::unique_ptr<TCalcoloArmato> CalcolaArmato(int difetto)
{
    namespace fs = std::filesystem;
    auto e = std::make_unique<TCalcoloArmato>();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("checks_pareti_armate_" + std::to_string(difetto));
    fs::remove_all(dir);
    fs::create_directories(dir);
    e->Base = (dir / "Archivio").string();
    PareteArmataEsempio(e->Modello, difetto);
    e->Calcolo.setNomeFileCalcolo(e->Base + calcrun::SuffissoCalcolo);
    e->Riuscito = calcrun::CalcolaLineareSenzaFinestra(e->Modello, e->Calcolo, e->Base, &e->Messaggi);
    return e;
}

// The sound model, calculated once for the tests of this file.
TCalcoloArmato& ArmatoCalcolato()
{
    static std::unique_ptr<TCalcoloArmato> e;
    if (!e)
        e = CalcolaArmato(0);
    return *e;
}

} // namespace

// A reinforced-masonry wall is calculated as a plate of its masonry (its
// type has no layered section): the calculation of the walls example so
// made succeeds. A model that lacks what its walls name is refused with one
// message per wall naming it and what is missing.
TEST(PareteMuraturaArmataEsempio, CalcoloOMessaggioDelMuro)
{
    struct TCaso {
        int difetto;
        const char* primo; // the first message, "" for a calculation that succeeds
    };
    const TCaso casi[] = {
        {0, ""},
        {1, "Non è possibile generare la mesh del muro 10-11 del piano 1. Il muro non ha spessore o il suo "
            "materiale non ha modulo elastico: assegnare spessore e materiale"},
        {2, "Non è possibile generare la mesh del muro 10-11 del piano 1. Il muro ha la tipologia di piastra 1, ma "
            "il modello non ne definisce alcuna: assegnare al muro una tipologia di piastra definita (muratura "
            "armata, blocco cassero, ortotropa o X-Lam) o nessuna"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.difetto);
        std::unique_ptr<TCalcoloArmato> proprio;
        if (k.difetto != 0)
            proprio = CalcolaArmato(k.difetto);
        TCalcoloArmato* e = k.difetto == 0 ? &ArmatoCalcolato() : proprio.get();
        EXPECT_EQ(e->Riuscito, k.difetto == 0);
        if (k.difetto == 0) {
            for (const auto& r : e->Messaggi)
                EXPECT_EQ(r.find("xlam"), std::string::npos) << r;
            // Every wall a plate of the masonry: E, nu = E / (2 G) - 1 =
            // 60000 / 48000 - 1 = 0.25, 1500 daN/m3, the wall's thickness,
            // no layered section.
            const auto& sef = *e->Calcolo.GetPSefInput();
            int muri = 0;
            for (int g = 1; g <= sef.NumPiastre; ++g) {
                const auto& q = sef.Piastre[static_cast<std::size_t>(g)];
                if (q.Tipo != 1)
                    continue;
                ++muri;
                EXPECT_DOUBLE_EQ(q.E, 60000.0) << g;
                EXPECT_NEAR(q.Nu, 0.25, 1e-12) << g;
                EXPECT_NEAR(q.Peso, 1500e-6, 1e-12) << g;
                EXPECT_TRUE(q.Spessore == 20.0 || q.Spessore == 25.0) << g;
                EXPECT_EQ(q.SezLamOrto, 0) << g;
            }
            EXPECT_GE(muri, 12);
            continue;
        }
        // Twelve walls, one message each, then the closing line.
        ASSERT_EQ(e->Messaggi.size(), 13u);
        EXPECT_EQ(e->Messaggi[0], k.primo);
        EXPECT_NE(e->Messaggi[11].find("muro 8-9 del piano 2"), std::string::npos);
    }
}

// The reinforced-masonry checks of the walls example so calculated: the
// first wall (stair core 10-11 of the first storey, the door in it) checked
// pier by pier; the first pier's bars, bending and shear figures against
// riferimenti/pareti_armate_esempio.py.
TEST(PareteMuraturaArmataEsempio, PrimoMaschio)
{
    TCalcoloArmato* e = &ArmatoCalcolato();
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraPareti(m, *e->Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteMurArm.BloccoLung = 25;
    pref->Slu.PareteMurArm.BloccoAlt = 20;
    pref->Slu.PareteMurArm.TipoDispArm = 1;
    for (int s = 1; s <= 2; ++s) {
        uint8_t* b = pref->Piano[s].b;
        b[prefs::piano::Par_MA_Oriz_Fi_Min] = 6, b[prefs::piano::Par_MA_Oriz_Fi_Max] = 8;
        b[prefs::piano::Par_MA_Vert_Fi_Min] = 12, b[prefs::piano::Par_MA_Vert_Fi_Max] = 16;
        b[prefs::piano::Par_MA_Oriz_Mat] = b[prefs::piano::Par_MA_Vert_Mat] = 1;
    }
    TSollecitazioniMaschiSolver soll(e->Calcolo, inv);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e->Calcolo);
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 12);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(0);
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(p->Mater, checkdata::MatMuratura);
    ASSERT_EQ(p->TipoMuratura, checkdata::TMuratura_Arm);
    std::vector<std::string> messaggi;
    const bool ok = VerificaPareteMuratura(c, *p, corlin::TV_SLV, &messaggi);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
    // Two piers of 80 cm beside the door (80 to 170 of 250).
    ASSERT_EQ(p->NumPezzi, 2);
    EXPECT_EQ(p->Luci.Get<float>(0), 80.0f);
    EXPECT_EQ(p->Luci.Get<float>(4), 80.0f);
    const uint8_t* b = p->VerMurArm.data();
    // The calculation's forces on the first pier (daN, daN m), the script's
    // inputs: most compressed and most tensile N, in-plane and out-of-plane
    // M, V.
    const double N[4] = {12198.17, -10933.28, 12198.17, -10933.28};
    const double M[4] = {3707.8396, 3707.8396, 236.55971, 236.55971};
    EXPECT_NEAR(SinglePME(b, MurArm::V), 4767.2866, 1e-3);
    // The bars: two phi 14 at each end row, the section's MRd and neutral
    // axis of the four checks (NTC 2018 §7.8.3.2.1).
    EXPECT_EQ(b[SezParete::Codice], 0);
    EXPECT_EQ(b[SezParete::Barre1], 2);
    EXPECT_EQ(b[SezParete::Fi1], 14);
    EXPECT_EQ(b[SezParete::Righe1], 2);
    EXPECT_NEAR(SinglePME(b, SezParete::AreaTot), 6.157521601035993, 1e-5);
    const double mrd[4] = {10261.3184, 4338.78467, 1675.81006, 888.933044};
    const double asse[4] = {25.9890442, 10.7913609, 8.96571541, 4.84977722};
    const double coeff[4] = {2.76746559, 1.17016518, 7.0840888, 3.75775337};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::size_t o = SezParete::Verifica * k;
        EXPECT_NEAR(SinglePME(b, o + SezParete::N), N[k], 1e-2);
        EXPECT_NEAR(SinglePME(b, o + SezParete::M), M[k], 1e-3);
        EXPECT_NEAR(SinglePME(b, o + SezParete::MRd), mrd[k], 1e-3);
        EXPECT_NEAR(SinglePME(b, o + SezParete::Asse), asse[k], 1e-5);
        EXPECT_NEAR(SinglePME(b, o + SezParete::Coeff), coeff[k], 1e-6);
    }
    // Bed-joint bars 2 phi 8 every 60 cm in five layers; shear of the tensile
    // case (fvk = fvk0), the smaller ratio (NTC 2018 §7.8.3.2.2).
    EXPECT_EQ(b[MurArm::CodArmatura], 0);
    EXPECT_EQ(b[MurArm::Diametro], 8);
    EXPECT_EQ(SinglePME(b, MurArm::Passo), 60.0f);
    EXPECT_EQ(b[MurArm::BarreStrato], 2);
    EXPECT_EQ(b[MurArm::Strati], 5);
    EXPECT_NEAR(SinglePME(b, MurArm::N), 10933.28, 1e-2);
    EXPECT_NEAR(SinglePME(b, MurArm::fvd), 3.0, 1e-6);
    EXPECT_NEAR(SinglePME(b, MurArm::Vres), 4798.80273, 2e-2);
    EXPECT_NEAR(SinglePME(b, MurArm::Coeff), 1.00661087, 5e-6);
    // No steel chosen for the storey's bars (the preferences' default): the
    // piers are named not checked, nothing thrown.
    pref->Piano[1].b[prefs::piano::Par_MA_Vert_Mat] = 0;
    messaggi.clear();
    bool esito = true;
    EXPECT_NO_THROW(esito = VerificaPareteMuratura(c, *p, corlin::TV_SLV, &messaggi));
    EXPECT_FALSE(esito);
    EXPECT_NE(p->EsitoVerifica, checkdata::EV_OK);
    ASSERT_FALSE(messaggi.empty());
    EXPECT_NE(messaggi.front().find("nessun acciaio delle armature verticali scelto"), std::string::npos)
        << messaggi.front();
}

// Results that lack the node rows of one wall's plate group: that wall is
// refused with its code and message, never checked on the zeros the rows
// would give; the other walls are checked on the same forces as before.
TEST(PareteMuraturaEsempio, PareteSenzaRigheNeiRisultatiRifiutata)
{
    auto& e = EsempioMuratura();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 8);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int k = 0; k < 8; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    const auto& id = pareti[0]->Elem.Id[1];
    const int piastra = m.Muri.getMuro(id.LocNum, id.LocPia).IndiceSef[0];
    ASSERT_GT(piastra, 0);
    auto rotto = esempio_test::CalcoloSenzaRighe(e.Calcolo, {piastra}, e.Base + "_senza_righe.calc");
    ASSERT_TRUE(rotto);
    corlin::TPreparaDatiInviluppo inv;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    inv.inizializza(def, rotto.get());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver sano(e.Calcolo, e.Inviluppi), soll(*rotto, inv);
    EXPECT_TRUE(sano.RighePresenti(piastra));
    EXPECT_FALSE(soll.RighePresenti(piastra));
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        checkdata::TParete a = *pareti[static_cast<std::size_t>(k)], b = a;
        c.Sollecitazioni = &sano;
        EXPECT_TRUE(VerificaPareteMuratura(c, a, corlin::TV_SLV));
        c.Sollecitazioni = &soll;
        std::vector<std::string> messaggi;
        const bool ok = VerificaPareteMuratura(c, b, corlin::TV_SLV, &messaggi);
        const auto& idk = b.Elem.Id[1];
        if (m.Muri.getMuro(idk.LocNum, idk.LocPia).IndiceSef[0] != piastra) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(messaggi.empty());
            ASSERT_EQ(b.NumPezzi, a.NumPezzi);
            EXPECT_EQ(std::memcmp(a.VerMurDM08.data(), b.VerMurDM08.data(), MurNtc::Pezzo * a.NumPezzi), 0);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(b.EsitoVerifica, checkdata::EV_KO);
        EXPECT_EQ(b.NumPezzi, 1);
        const uint8_t* blocco = b.VerMurDM08.data() + MurNtc::OffsetBlocco(corlin::TV_SLV);
        EXPECT_EQ(blocco[MurNtc::Eseguito], 1);
        EXPECT_EQ(blocco[MurNtc::PF1], CodMaschioRigheMancanti);
        EXPECT_EQ(blocco[MurNtc::PF0], CodMaschioRigheMancanti);
        EXPECT_EQ(blocco[MurNtc::CodSnellezza], CodMaschioRigheMancanti);
        EXPECT_FALSE(checkdata::EsitoVerificaMuraturaNtc(b.VerMurDM08.data()));
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_NE(messaggi[0].find("piastra " + std::to_string(piastra) +
                                   ": Nodi di bordo del maschio non presenti nei risultati del calcolo: verifica non "
                                   "eseguita, ripetere il calcolo della struttura."),
                  std::string::npos)
            << messaggi[0];
    }
}
