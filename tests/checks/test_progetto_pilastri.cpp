// Design of column bars: a 40 x 40 column under biaxial bending and a
// circular column, each re-checked by the section engine, and the minimality
// of the bars chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoPilastri.h"
#include "coeff_sic_sezione.h"
#include "platform/vantor/Errori.h"

using namespace checks;
using namespace quarnet;
using test_sezioni::MinimoCoeffSic;

namespace {

TMaterialiPilastro MaterialiProgetto()
{
    TMaterialiPilastro m;
    m.Slu.fcd = 0.85 * 250 / 1.5;
    m.Slu.fyd = 4500 / 1.15;
    m.Slu.Es = 2.0e6;
    m.Slu.eps_ud = 0.0675;
    m.fcdSld = m.Slu.fcd;
    m.fydSld = m.Slu.fyd;
    m.Ec = 314758;
    return m;
}

// Three check sections (foot, middle, head) and n combinations of biaxial
// bending with a compression of 40 to 200 t.
checkdata::TCARICHIELEMENTO CarichiProgetto(int n, float Mx0, float My0)
{
    checkdata::TCARICHIELEMENTO t(3);
    const float fattore[3] = {1.0f, 0.3f, -0.8f};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < n; ++i) {
            const float N = 40000.0f + 160000.0f * i / std::max(1, n - 1);
            const float Mx = fattore[s] * Mx0 * std::cos(0.7f * i);
            const float My = fattore[s] * My0 * std::sin(1.3f * i);
            t[s].push_back({N, Mx, My, 0, 0, 0, 0, 0});
        }
    return t;
}

TInputProgettoPilastro Pilastro40x40()
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Forma.Forma = 'R';
    in.Forma.B = in.Forma.H = 40;
    in.Tratti = {300};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.PassoMaxBarre = 30;
    in.Mat = MaterialiProgetto();
    in.Slu = CarichiProgetto(20, 2.2e6f, 1.4e6f);
    return in;
}


double MinimoCoeffSicCircolare(const TSezioneNew& s, const TMaterialiSLU& m, const checkdata::TCARICHIELEMENTO& t)
{
    double minimo = 1e30;
    for (const auto& l : t)
        for (const auto& q : l) {
            TRisultatoFlessione r;
            VerSez_FlexCompRetta_B(q.N, std::hypot(q.M1, q.M2), m.eps_c2, m.eps_cu, m.Es, m.eps_ud, m.fcd, m.fyd,
                                   m.k, s, 1.0, false, r);
            minimo = std::min(minimo, r.CoeffSicurezza);
        }
    return minimo;
}

// Centre distances of neighbouring bars along a face line.
void InterferriFaccia(const TSezioneNew& s, bool orizzontale, float coord, std::vector<float>& passi)
{
    std::vector<float> pos;
    for (const auto& f : s.Ferri)
        if (std::fabs((orizzontale ? f.Y : f.X) - coord) < 1e-3f)
            pos.push_back(orizzontale ? f.X : f.Y);
    std::sort(pos.begin(), pos.end());
    for (std::size_t i = 1; i < pos.size(); ++i)
        passi.push_back(pos[i] - pos[i - 1]);
}

} // namespace

// riferimenti/progetto_pilastri.py: As,min = max(0.003 Ac, 0.1 Nmax/fyd) =
// 5.111 cm², As,max = 0.04 Ac = 64 cm² (NTC 2018 4.1.6.1.2); spacing at most
// 25 cm (7.4.6.2.2) and at least max(2φ, φ + 2 cm).
TEST(ProgettoPilastri, Pilastro40x40ProgettatoRiverificatoEMinimo)
{
    const auto in = Pilastro40x40();
    TRisultatoProgettoPilastro r;
    ProgettaArmaturaPilastroCA(in, r);
    ASSERT_TRUE(r.Progettato);
    EXPECT_NEAR(r.AsMin, 5.1111, 1e-3);
    EXPECT_NEAR(r.AsMax, 64.0, 1e-4);
    EXPECT_EQ(r.PassoMax, 25.0f);
    EXPECT_EQ(r.DiamMin, 14);
    EXPECT_GE(r.AreaLongitudinale, r.AsMin);
    EXPECT_LE(r.AreaLongitudinale, r.AsMax);
    EXPECT_GE(r.AreaLongitudinale, 0.01f * 1600); // this column needs more than the minimum
    EXPECT_EQ(r.Codici[SlotPilastro::Ultimo], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::AreaMassima], 0);

    const auto& a = r.Armature[1];
    const double z = 0.8 + 3 + a.DiamSpigoli / 20.0;
    EXPECT_NEAR(r.DistanzaAsse, z, 1e-5);
    for (bool oriz : {true, false})
        for (float c : {float(-20 + z), float(20 - z)}) {
            std::vector<float> passi;
            InterferriFaccia(r.Sezione, oriz, c, passi);
            ASSERT_FALSE(passi.empty());
            for (float p : passi) {
                EXPECT_LE(p, 25.0f + 1e-4f);
                EXPECT_GE(p, InterferroMinimo(std::max(a.DiamSpigoli, std::max(a.DiamLato1, a.DiamLato2))) - 1e-4f);
            }
        }

    // Every combination re-checked by the section engine passes.
    const double cs = MinimoCoeffSic(r.Sezione, in.Mat.Slu, in.Slu);
    EXPECT_GE(cs, 1.0);
    // The governing element of each section is the engine's smallest factor.
    double csTabella = 1e30;
    for (const auto& sez : r.Slu)
        csTabella = std::min<double>(csTabella, sez.at(0).Get<float>(MomRes::CoeffSic));
    EXPECT_NEAR(csTabella, cs, 1e-5 * cs);

    // One bar fewer on a face, or one diameter step smaller, fails.
    auto fallisce = [&](const TArmaturaPilastro& b) {
        const auto s = SezionePilastroDaArmatura(in, b, r.Copriferro);
        float As = 0;
        for (const auto& f : s.Ferri)
            As += static_cast<float>(std::numbers::pi * f.DiamNom * f.DiamNom / 400);
        return As < r.AsMin || MinimoCoeffSic(s, in.Mat.Slu, in.Slu) < 1.0;
    };
    int provati = 0;
    if (a.NumLato1 > 0) {
        auto b = a;
        --b.NumLato1;
        EXPECT_TRUE(fallisce(b)) << "un ferro in meno sul lato 1";
        ++provati;
    }
    if (a.NumLato2 > 0) {
        auto b = a;
        --b.NumLato2;
        EXPECT_TRUE(fallisce(b)) << "un ferro in meno sul lato 2";
        ++provati;
    }
    EXPECT_GT(provati, 0);
    auto piccolo = a;
    piccolo.DiamSpigoli -= 2;
    piccolo.DiamLato1 -= 2;
    piccolo.DiamLato2 -= 2;
    if (piccolo.DiamSpigoli >= 14) {
        EXPECT_TRUE(fallisce(piccolo)) << "un passo di diametro in meno";
    }

    // The re-check of the designed bars finds nothing; with a bar fewer the
    // ultimate code appears.
    TRisultatoProgettoPilastro rr = r;
    RicalcolaVerifichePilastroCA(in, rr);
    EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], 0);
    EXPECT_EQ(rr.Codici[SlotPilastro::AreaMinima], 0);
    rr.Armature[0].NumLato1 = std::max(0, rr.Armature[0].NumLato1 - 1);
    rr.Armature[0].NumLato2 = std::max(0, rr.Armature[0].NumLato2 - 1);
    RicalcolaVerifichePilastroCA(in, rr);
    EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], CodiceVerifica::ResistenzaSLU);
}

// Loads that need no more than the least steel: the design stops at the
// least bars (the spacing and the code minimum), and a column too heavily
// loaded for the largest bars gives up with its codes.
TEST(ProgettoPilastri, MinimiDiNormaEResaConCodici)
{
    auto in = Pilastro40x40();
    in.Slu = CarichiProgetto(6, 1.0e5f, 0.5e5f);
    in.DettagliSismici = true; // NTC 2018 7.4.6.2.2: at least 1 %
    TRisultatoProgettoPilastro r;
    ProgettaArmaturaPilastroCA(in, r);
    ASSERT_TRUE(r.Progettato);
    EXPECT_NEAR(r.AsMin, 16.0, 1e-4);
    EXPECT_GE(r.AreaLongitudinale, 16.0f);
    // Ties with legs at most 15 cm apart across 40 - 2·3 = 34 cm need 4 legs,
    // 2 inside, each holding a bar: 2 bars between the corners of each face
    // (the 25 cm spacing alone would ask one).
    EXPECT_EQ(r.Armature[1].BracciIntermedi1, 2);
    EXPECT_EQ(r.Armature[1].NumLato1, 2);
    EXPECT_EQ(r.Armature[1].NumLato2, 2);
    EXPECT_NEAR(r.AreaLongitudinale, 12 * std::numbers::pi * 0.7 * 0.7, 1e-3); // 12 bars of 14 mm

    // A dissipative column's side at least 25 cm (NTC 2018 §7.4.6.1.2): a
    // 24 cm side is marked, outside dissipative design it is not.
    auto stretto = Pilastro40x40();
    stretto.Forma.B = 24;
    stretto.Slu = CarichiProgetto(6, 1.0e5f, 0.5e5f);
    for (const bool dettagli : {true, false}) {
        stretto.DettagliSismici = dettagli;
        TRisultatoProgettoPilastro rs;
        ProgettaArmaturaPilastroCA(stretto, rs);
        EXPECT_EQ(rs.Codici[SlotPilastro::Dimensioni], dettagli ? CodiceVerifica::DimensioniMinime : 0) << dettagli;
    }

    auto pesante = Pilastro40x40();
    pesante.Slu = CarichiProgetto(4, 9.0e6f, 9.0e6f);
    pesante.DiamMax = 16;
    TRisultatoProgettoPilastro rp;
    ProgettaArmaturaPilastroCA(pesante, rp);
    EXPECT_FALSE(rp.Progettato);
    EXPECT_EQ(rp.Codici[SlotPilastro::Ultimo], CodiceVerifica::ResistenzaSLU);
    EXPECT_EQ(rp.Slu.size(), 3u);
}

// riferimenti/progetto_pilastri.py: a circle of 50 cm, As,min = max(0.003 π
// 25², 0.1 Nmax/fyd) = 5.891 cm²; at least 6 bars and a chord of at most
// 25 cm between bar axes.
TEST(ProgettoPilastri, PilastroCircolareProgettatoERiverificato)
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Forma.Forma = 'C';
    in.Forma.Raggio = 25;
    in.Tratti = {320};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.PassoMaxBarre = 30;
    in.Mat = MaterialiProgetto();
    in.Slu = CarichiProgetto(12, 1.6e6f, 1.0e6f);
    TRisultatoProgettoPilastro r;
    ProgettaArmaturaPilastroCA(in, r);
    ASSERT_TRUE(r.Progettato);
    EXPECT_NEAR(r.AsMin, 5.8905, 1e-3);
    const auto& a = r.Armature[1];
    EXPECT_GE(a.NumCirc, 6);
    const double R = 25 - (0.8 + 3 + a.DiamCirc / 20.0);
    EXPECT_LE(2 * R * std::sin(std::numbers::pi / a.NumCirc), 25.0 + 1e-4);
    EXPECT_EQ(static_cast<int>(r.Sezione.Ferri.size()), a.NumCirc);
    EXPECT_EQ(r.Sezione.Poligoni.at(0).NumVertici(), 24);
    EXPECT_GE(MinimoCoeffSicCircolare(r.Sezione, in.Mat.Slu, in.Slu), 1.0);

    // One bar fewer fails (or drops below the least area or count).
    auto meno = a;
    --meno.NumCirc;
    const auto s = SezionePilastroDaArmatura(in, meno, r.Copriferro);
    EXPECT_LT(MinimoCoeffSicCircolare(s, in.Mat.Slu, in.Slu), 1.0);

    TRisultatoProgettoPilastro rr = r;
    RicalcolaVerifichePilastroCA(in, rr);
    EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], 0);
    EXPECT_EQ(rr.Codici[SlotPilastro::NumeroBarre], 0);
    for (auto& b : rr.Armature)
        --b.NumCirc;
    RicalcolaVerifichePilastroCA(in, rr);
    EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], CodiceVerifica::ResistenzaSLU);
    // Edited bars of 10 mm under D.M. 2018: below the code's diameter.
    TRisultatoProgettoPilastro r10 = r;
    for (auto& b : r10.Armature)
        b.DiamCirc = 10;
    RicalcolaVerifichePilastroCA(in, r10);
    EXPECT_EQ(r10.Codici[SlotPilastro::AreaMinima], CodiceVerifica::AreaInferioreMinimi);
}

// Resisting moments of a column section: without bars 10 and 10; with the
// overstrength switch 1.3 times; the end moments of the 40 x 40 at its least
// and greatest axial force hold the larger magnitude of each sign.
TEST(ProgettoPilastri, MomentiResistentiDellaSezione)
{
    const auto in = Pilastro40x40();
    TArmaturaPilastro a;
    a.DiamSpigoli = a.DiamLato1 = a.DiamLato2 = 20;
    a.NumLato1 = a.NumLato2 = 1;
    const auto s = SezionePilastroDaArmatura(in, a, 3);
    float p = 0, n = 0, p13 = 0, n13 = 0;
    MomentiResistentiSezionePilastro(false, 0, s, in.Mat.Slu, p, n);
    MomentiResistentiSezionePilastro(false, 1, s, in.Mat.Slu, p13, n13);
    EXPECT_NEAR(p13, 1.3f * p, 1e-3f * p);
    EXPECT_NEAR(n, -p, 1e-4f * p); // symmetric bars
    TSezioneNew nuda = s;
    nuda.Ferri.clear();
    MomentiResistentiSezionePilastro(false, 1, nuda, in.Mat.Slu, p, n);
    EXPECT_EQ(p, 10.0f);
    EXPECT_EQ(n, 10.0f);

    TMomRes_EstremiPil m;
    CalcolaMomentiResistentiPilastro(s, in.Mat.Slu, 40000, 40000, 200000, 40000, m);
    TRisultatoDeviata r40, r200;
    Calcolo_Sez_FlexCompDev_2Mom_B(40000, 100, 0, in.Mat.Slu, s, r40);
    Calcolo_Sez_FlexCompDev_2Mom_B(200000, 100, 0, in.Mat.Slu, s, r200);
    EXPECT_NEAR(m.PiedeMaxX, std::max(r40.MRx, r200.MRx), 1e-3 * r40.MRx);
    EXPECT_NEAR(m.TestaMaxX, r40.MRx, 1e-3 * r40.MRx);
    EXPECT_LT(m.PiedeMinX, 0.0f);
}

// The re-check of a circular column takes one diameter (the foot's) and a
// count per position: section 0 the foot's, the last section the head's,
// the others the middle's; forces up to 90 daN and daN·cm are negligible
// (factor 90, no section routine), larger ones are checked.
TEST(ProgettoPilastri, RicalcoloCircolarePerZoneESogliaNulla)
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Forma.Forma = 'C';
    in.Forma.Raggio = 25;
    in.Tratti = {320};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.Mat = MaterialiProgetto();
    in.Slu = CarichiProgetto(6, 1.2e6f, 0.8e6f);
    // The middle section carries only negligible forces.
    for (auto& q : in.Slu[1])
        q = {80, 90, -60, 0, 0, 0, 0, 0};
    TRisultatoProgettoPilastro r;
    r.Armature[0].NumCirc = 8;
    r.Armature[0].DiamCirc = 16;
    r.Armature[1].NumCirc = 10;
    r.Armature[1].DiamCirc = 20; // not used: the foot's diameter holds
    r.Armature[2].NumCirc = 12;
    r.Armature[2].DiamCirc = 20;
    RicalcolaVerifichePilastroCA(in, r);
    const double a16 = std::numbers::pi * 1.6 * 1.6 / 4;
    ASSERT_EQ(r.Slu.size(), 3u);
    EXPECT_NEAR(r.Slu[0][0].Get<float>(MomRes::AreaFerri), 8 * a16, 1e-3);
    EXPECT_NEAR(r.Slu[2][0].Get<float>(MomRes::AreaFerri), 12 * a16, 1e-3);
    EXPECT_NEAR(r.Slu[1][0].Get<float>(MomRes::AreaFerri), 10 * a16, 1e-3);
    EXPECT_EQ(r.Armature[1].DiamCirc, 16);
    EXPECT_FLOAT_EQ(r.Slu[1][0].Get<float>(MomRes::CoeffSic), 90.0f);
    EXPECT_FLOAT_EQ(r.Slu[1][0].Get<float>(MomRes::Campo), 90.0f);
    // The checked sections carry the engine's own factor, each with its bars.
    for (int s : {0, 2}) {
        TArmaturaPilastro a;
        a.NumCirc = r.Armature[s].NumCirc;
        a.DiamCirc = 16;
        const auto sez = SezionePilastroDaArmatura(in, a, r.Copriferro);
        checkdata::TCARICHIELEMENTO una{in.Slu[s]};
        EXPECT_NEAR(r.Slu[s][0].Get<float>(MomRes::CoeffSic), MinimoCoeffSicCircolare(sez, in.Mat.Slu, una), 1e-3);
    }
    EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre], 0);

    // Fewer than six bars at the head: code 168; with the limits waived none.
    r.Armature[2].NumCirc = 5;
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre], CodiceVerifica::NumeroBarre);
    in.SenzaMinimi = true;
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::AreaMinima], 0);
}

// Re-check of a rectangle after editing: the instability record starts
// cleared and passed, the smallest diameter in use is read per position,
// and a dissipative Eurocode column with a side without intermediate bars
// gets code 167 (EN 1998-1 5.4.3.2.2(11)).
TEST(ProgettoPilastri, RicalcoloRettangoloCodiciDiDettaglio)
{
    TOutDatiVerInst o;
    o.Dir1.Rapporto = 3;
    AzzeraEsitoVerificaInstabilita(o);
    EXPECT_EQ(o.Dir1.Esito, 1);
    EXPECT_EQ(o.Dir2.Esito, 1);
    EXPECT_EQ(o.Dir1.Rapporto, 0);

    TArmaturaPilastro a;
    a.DiamSpigoli = 20;
    a.NumLato1 = 2;
    a.DiamLato1 = 14;
    a.NumLato2 = 0;
    a.DiamLato2 = 10; // no bar of this group: not counted
    uint8_t d = 0;
    DiametroMinimoBarrePilastro('R', a, d);
    EXPECT_EQ(d, 14);

    auto in = Pilastro40x40();
    in.Norma = vantor::TNormativa::Eurocodici;
    in.Classe = 'M';
    TRisultatoProgettoPilastro r;
    for (auto& b : r.Armature)
        b = a;
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::BarreTraReggistaffe], CodiceVerifica::BarreTraReggistaffe);
    for (auto& b : r.Armature)
        b.NumLato2 = 1, b.DiamLato2 = 14;
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::BarreTraReggistaffe], 0);
    // Diameters of 10 mm: below the 12 mm of D.M. 2008, not of D.M. 2018 class 'N'.
    for (auto& b : r.Armature)
        b.DiamLato1 = 10;
    in.Norma = vantor::TNormativa::DM2008;
    in.Classe = 'B';
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::AreaMinima], CodiceVerifica::AreaInferioreMinimi);
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'N';
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.Codici[SlotPilastro::AreaMinima], 0);
    EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre], 0);
    // No intermediate bar on the faces parallel to y: the corner bars
    // 40 - 2 (0.8 + 3 + 1.0) = 30.4 cm apart, beyond the 25 cm of the code.
    for (auto& b : r.Armature)
        b.NumLato2 = 0;
    RicalcolaVerifichePilastroCA(in, r);
    EXPECT_EQ(r.PassoMax, 25.0f);
    EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre], CodiceVerifica::NumeroBarre);
}

// Longitudinal torsion steel of the variable-inclination truss against
// riferimenti/torsione_pilastri.py (NTC 2018 4.1.2.3.6: tube t = max(Ac/u,
// 2a), TRcd = 2 A t 0.5 fcd c/(1 + c²), ΣAl = T um c/(2 A fyd)).
TEST(ProgettoPilastri, TorsioneTraliccioVariabileControCalcoloAMano)
{
    const auto m = MaterialiProgetto();
    const float fcd = static_cast<float>(m.Slu.fcd), fyd = static_cast<float>(m.Slu.fyd);
    TFormaCLS q;
    q.Forma = 'R';
    q.B = q.H = 40;
    TFormaCLS o;
    o.Forma = 'C';
    o.Raggio = 25;
    struct TCaso {
        const TFormaCLS* f;
        vantor::TNormativa norma;
        char classe;
        float a, T;
        double cot, Asl, A, um, t;
        bool bielle;
    };
    const TCaso casi[] = {
        {&q, vantor::TNormativa::DM2018, 'B', 4.5f, 2.0e5f, 2.5, 8.518518518518517, 900, 120, 10, true},
        {&q, vantor::TNormativa::DM2018, 'B', 4.5f, 5.5e5f, 1.7451725890103464, 16.352913519245096, 900, 120, 10, true},
        {&q, vantor::TNormativa::DM2018, 'A', 4.5f, 2.0e5f, 1.0, 3.407407407407407, 900, 120, 10, true},
        {&o, vantor::TNormativa::DM2018, 'B', 4.6f, 1.5e5f, 2.5, 5.11111111111111, 1104.4661672776617, 117.80972450961724, 12.5,
         true},
        // Beyond T0/2 = 637 500 daN·cm the strut crushes at any inclination.
        {&q, vantor::TNormativa::DM2018, 'B', 4.5f, 6.5e5f, 1.0, 6.5e5 * 120 / (2 * 900 * fyd), 900, 120, 10, false},
    };
    for (const auto& k : casi) {
        const auto t = ProgettaStaffeTorsioneTraliccioVariabile(k.norma, *k.f, k.classe, k.a, k.T, fcd, fyd, 1.0f, 2.5f);
        EXPECT_NEAR(t.CotTeta, k.cot, 1e-5) << k.T;
        EXPECT_NEAR(t.AreaLongitudinale, k.Asl, 1e-4 * k.Asl) << k.T;
        EXPECT_NEAR(t.A, k.A, 1e-3);
        EXPECT_NEAR(t.um, k.um, 1e-4);
        EXPECT_NEAR(t.t, k.t, 1e-5);
        EXPECT_EQ(t.Bielle, k.bielle) << k.T;
    }
    // No torsion asks nothing; a torsion that is not a number is refused.
    const auto zero = ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa::DM2018, q, 'B', 4.5f, 0.5f, fcd, fyd, 1, 2.5f);
    EXPECT_EQ(zero.AreaLongitudinale, 0.0f);
    EXPECT_EQ(zero.CotTeta, -1.0f);
    EXPECT_THROW(ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa::DM2018, q, 'B', 4.5f, std::nanf(""), fcd, fyd, 1,
                                                          2.5f),
                 vantor::EMovra);
}

// A column under torsion: the bars take the torsion steel first and carry
// bending with the rest (each bar's area reduced in proportion), so the
// design needs more steel; the re-check of bars below the torsion steel
// gives code 17.
TEST(ProgettoPilastri, ProgettoConTorsione)
{
    auto in = Pilastro40x40();
    TRisultatoProgettoPilastro senza;
    ProgettaArmaturaPilastroCA(in, senza);
    ASSERT_TRUE(senza.Progettato);
    EXPECT_EQ(senza.AreaTorsione, 0.0f);
    for (auto& l : in.Slu)
        for (auto& q : l)
            q.T = 5.5e5f;
    TRisultatoProgettoPilastro r;
    ProgettaArmaturaPilastroCA(in, r);
    ASSERT_TRUE(r.Progettato);
    EXPECT_EQ(r.Codici[SlotPilastro::Torsione], 0);
    EXPECT_GT(r.AreaLongitudinale, senza.AreaLongitudinale);
    // The torsion steel at the designed bar axis, by the hand formula.
    const auto t = ProgettaStaffeTorsioneTraliccioVariabile(in.Norma, in.Forma, in.Classe, r.DistanzaAsse, 5.5e5f,
                                                            static_cast<float>(in.Mat.Slu.fcd),
                                                            static_cast<float>(in.Mat.Slu.fyd), 1, 2.5f);
    EXPECT_NEAR(r.AreaTorsione, t.AreaLongitudinale, 1e-4);
    EXPECT_NEAR(r.AreaTorsioneAssorbita, t.AreaLongitudinale, 1e-4);
    ASSERT_GT(r.AreaLongitudinale, r.AreaTorsione);
    // The bars left for bending pass every combination by the engine.
    auto flessione = r.Sezione;
    const double k = std::sqrt((r.AreaLongitudinale - r.AreaTorsione) / r.AreaLongitudinale);
    for (auto& f : flessione.Ferri)
        f.Diam = static_cast<float>(f.DiamNom * k);
    EXPECT_GE(MinimoCoeffSic(flessione, in.Mat.Slu, in.Slu), 1.0);

    // Four corner bars of 14 mm (6.16 cm²) under 16.4 cm² of torsion steel.
    TRisultatoProgettoPilastro rr = r;
    for (auto& a : rr.Armature) {
        a.DiamSpigoli = 14;
        a.NumLato1 = a.NumLato2 = 0;
    }
    RicalcolaVerifichePilastroCA(in, rr);
    EXPECT_EQ(rr.Codici[SlotPilastro::Torsione], CodiceVerifica::TorsioneSpigoli);
    EXPECT_NEAR(rr.AreaTorsioneAssorbita, 4 * std::numbers::pi * 0.49, 1e-4);
    EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], CodiceVerifica::ResistenzaSLU);
}
