// Columns of tee, double-tee, angle and cross section: the bars laid round
// the polygon of the bar axes, the closed tie of each arm with its corners
// on bars and its length (riferimenti/pilastri_forme_staffe.py), MRd(N)
// and the safety ratio of the section engine against the hand strip
// integration of riferimenti/pilastri_forme.py,
// the design within the code's limits, the re-check of edited bars (bar
// spacing, a failing section), and the outline of the model's section types.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/frames/UVerificatoriCA.h"
#include "platform/quarnet/Uprocedurecomuniverificheslu.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
using namespace quarnet;

namespace {

TFormaCLS FormaTee()
{
    TFormaCLS f;
    f.Forma = 'T';
    f.B = 30, f.SbSupSx = f.SbSupDx = 25, f.HSup = 20, f.HMed = 40;
    return f;
}

TFormaCLS FormaCroce()
{
    TFormaCLS f;
    f.Forma = '+';
    f.B = 30, f.SbSupSx = f.SbSupDx = 20, f.HSup = 20, f.HMed = 30, f.HInf = 20;
    return f;
}

// Double tee 60 x 70 (web 30, flanges 15 thick); angle 70 x 60 (legs 30
// and 25 thick) as an 'F' with its overhang on the right only.
TFormaCLS FormaDoppioT()
{
    TFormaCLS f;
    f.Forma = 'I';
    f.B = 30, f.SbSupSx = f.SbSupDx = f.SbInfSx = f.SbInfDx = 15, f.HSup = 15, f.HMed = 40, f.HInf = 15;
    return f;
}

TFormaCLS FormaAngolo()
{
    TFormaCLS f;
    f.Forma = 'F';
    f.B = 30, f.SbSupSx = 0, f.SbSupDx = 40, f.HSup = 25, f.HMed = 35;
    return f;
}

TMaterialiSLU MaterialiForme()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

// Three check sections and n combinations: N from 40 to 200 t, the
// moments turning round.
checkdata::TCARICHIELEMENTO CarichiForme(int n, float Mx0, float My0)
{
    checkdata::TCARICHIELEMENTO t(3);
    const float fattore[3] = {1.0f, 0.3f, -0.8f};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < n; ++i) {
            const float N = 40000.0f + 160000.0f * i / std::max(1, n - 1);
            t[s].push_back({N, fattore[s] * Mx0 * std::cos(0.7f * i), fattore[s] * My0 * std::sin(1.3f * i), 0, 0, 0,
                            0, 0});
        }
    return t;
}

TInputProgettoPilastro PilastroForma(const TFormaCLS& f)
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'N';
    in.Forma = f;
    in.Tratti = {300};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 16;
    in.DiamMax = 24;
    in.PassoMaxBarre = 30;
    in.Mat.Slu = MaterialiForme();
    in.Mat.fcdSld = in.Mat.Slu.fcd;
    in.Mat.fydSld = in.Mat.Slu.fyd;
    in.Mat.Ec = 314758;
    in.Mat.Cls.fck = 250; // C25/30
    in.Slu = CarichiForme(12, 1.5e6f, 0.8e6f);
    return in;
}

TArmaturaPilastro Barre(int n1, int n2, uint8_t d = 16)
{
    TArmaturaPilastro a;
    a.DiamSpigoli = a.DiamLato1 = a.DiamLato2 = d;
    a.NumLato1 = n1;
    a.NumLato2 = n2;
    return a;
}

bool HaFerro(const TSezioneNew& s, double x, double y)
{
    return std::any_of(s.Ferri.begin(), s.Ferri.end(),
                       [&](const TFerroSezione& f) { return std::hypot(f.X - x, f.Y - y) < 1e-3; });
}

} // namespace

TEST(PilastriForme, BarreSulPoligonoDegliAssi)
{
    // riferimenti/pilastri_forme.py: z = 4.6 cm; a bar at every corner of the
    // polygon of the bar axes and at every bend of an arm's tie on a face,
    // the runs between them holding the intermediate bars.
    struct Caso {
        TFormaCLS Forma;
        int n1, n2;
        std::size_t barre;
        std::vector<std::pair<double, double>> punti;
    };
    const Caso casi[] = {
        // The web's tie bends on the flange's top face at x = +-10.4.
        {FormaTee(), 0, 1, 12, {{-10.4, -25.4}, {10.4, -5.4}, {10.4, 14.6}, {35.4, 14.6}, {10.4, 25.4}, {-10.4, 25.4}}},
        {FormaTee(), 1, 1, 18, {{10.4, 25.4}, {22.9, 25.4}, {0, 25.4}, {22.9, 14.6}, {0, -25.4}}},
        {FormaCroce(), 1, 1, 24, {{0, -30.4}, {10.4, -10.4}, {20.4, -10.4}, {30.4, 0}, {-10.4, 20.4}}},
        // The web's tie bends on both flanges.
        {FormaDoppioT(), 0, 0, 16, {{10.4, 30.4}, {-10.4, 30.4}, {10.4, -30.4}, {-10.4, -30.4}}},
        // The web's tie on the flange's face, the flange's on the web's.
        {FormaAngolo(), 0, 0, 8, {{-9.6, -25.4}, {-30.4, -9.6}}},
    };
    for (const auto& c : casi) {
        const auto s = SezionePilastroDaArmatura(PilastroForma(c.Forma), Barre(c.n1, c.n2), 3);
        EXPECT_EQ(s.Ferri.size(), c.barre) << c.Forma.Forma << " " << c.n1 << " " << c.n2;
        for (const auto& p : c.punti)
            EXPECT_TRUE(HaFerro(s, p.first, p.second)) << c.Forma.Forma << " " << p.first << ", " << p.second;
        EXPECT_EQ(ControllaSezione(s), EsitoSezioneOk) << c.Forma.Forma;
    }
    // A flange no thicker than twice the bars' distance from the edge holds no bar.
    auto sottile = FormaTee();
    sottile.HSup = 9;
    EXPECT_THROW(SezionePilastroDaArmatura(PilastroForma(sottile), Barre(2, 1), 3), vantor::EMovra);
}

TEST(PilastriForme, StaffaDiOgniAnima)
{
    // riferimenti/pilastri_forme_staffe.py: the closed tie of each arm on
    // the bar axes (z = 4.6 cm), x0, x1, y0, y1, each corner on a bar, and
    // its length round the bars (Ø16, tie Ø8) as the schedule lists it.
    struct Caso {
        TFormaCLS Forma;
        std::vector<std::array<double, 4>> Staffe;
        std::vector<int> Lunghezze; // cm
    };
    const Caso casi[] = {
        {FormaTee(), {{-10.4, 10.4, -25.4, 25.4}, {-35.4, 35.4, 14.6, 25.4}}, {169, 189}},
        {FormaCroce(), {{-10.4, 10.4, -30.4, 30.4}, {-30.4, 30.4, -10.4, 10.4}}, {189, 189}},
        {FormaDoppioT(),
         {{-25.4, 25.4, -30.4, -24.6}, {-10.4, 10.4, -30.4, 30.4}, {-25.4, 25.4, 24.6, 30.4}},
         {139, 189, 139}},
        {FormaAngolo(), {{-30.4, -9.6, -25.4, 25.4}, {-30.4, 30.4, -25.4, -9.6}}, {169, 179}},
    };
    for (const auto& c : casi) {
        const auto s = SezionePilastroDaArmatura(PilastroForma(c.Forma), Barre(0, 0), 3);
        vantor::TVetPointS assi;
        ASSERT_TRUE(PoligonoAssiBarrePil(s, 4.6f, assi)) << c.Forma.Forma;
        const auto t = StaffeBracciAssiBarrePil(assi);
        ASSERT_EQ(t.size(), c.Staffe.size()) << c.Forma.Forma;
        checkdata::TStaffature st;
        st.Dia = 8;
        st.NumStafSez = static_cast<int32_t>(t.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            const auto& e = c.Staffe[k];
            EXPECT_NEAR(t[k][0].X, e[0], 1e-4) << c.Forma.Forma << k;
            EXPECT_NEAR(t[k][1].X, e[1], 1e-4) << c.Forma.Forma << k;
            EXPECT_NEAR(t[k][0].Y, e[2], 1e-4) << c.Forma.Forma << k;
            EXPECT_NEAR(t[k][2].Y, e[3], 1e-4) << c.Forma.Forma << k;
            for (std::size_t j = 0; j < 4; ++j) {
                EXPECT_TRUE(HaFerro(s, t[k][j].X, t[k][j].Y)) << c.Forma.Forma << k << " " << j;
                st.StaffeSez[static_cast<int>(k) + 1][j] = {t[k][j].X * 10, t[k][j].Y * 10};
            }
        }
        const auto attorno = checkdata::StaffeAttornoAlleBarre(st, 16);
        for (std::size_t k = 0; k < t.size(); ++k)
            EXPECT_EQ(checkdata::LunghezzaStaffaChiusa(attorno.StaffeSez[static_cast<int>(k) + 1], 8), c.Lunghezze[k])
                << c.Forma.Forma << k;
    }
    // A rectangle is one arm: its one tie through the four corner bars.
    vantor::TVetPointS rett = {{-20, -15}, {20, -15}, {20, 15}, {-20, 15}};
    const auto uno = StaffeBracciAssiBarrePil(rett);
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_FLOAT_EQ(uno[0][2].X, 20);
    EXPECT_FLOAT_EQ(uno[0][2].Y, 15);
}

TEST(PilastriForme, MomentoResistenteControStrisce)
{
    // riferimenti/pilastri_forme.py (daN m): MRd about x at three axial
    // forces, the web side (Mx > 0) and the flange side (Mx < 0) compressed.
    struct Caso {
        bool croce;
        double N, MRd;
    };
    const Caso casi[] = {
        {false, 0.0, 29466.19},      {false, 0.0, -17404.64},      {false, 79333.3, 39598.94},
        {false, 79333.3, -29712.64}, {false, 198333.3, 36076.93},  {false, 198333.3, -40603.01},
        {true, 0.0, 43421.40},       {true, 93500.0, 52810.28},    {true, 93500.0, -52810.28},
        {true, 233750.0, 55027.34},
    };
    const auto m = MaterialiForme();
    const auto tee = SezionePilastroDaArmatura(PilastroForma(FormaTee()), Barre(0, 1), 3);
    const auto croce = SezionePilastroDaArmatura(PilastroForma(FormaCroce()), Barre(1, 1), 3);
    for (const auto& c : casi) {
        const auto& s = c.croce ? croce : tee;
        // A demand at 80 % of the hand resistance: the ratio is 1.25.
        const double MEd = 0.8 * c.MRd * 100.0;
        TRisultatoDeviata r;
        VerificaSezionePressoflessioneDeviata(false, s, c.N, MEd, 0.0, m, r);
        ASSERT_EQ(r.Esito, EsitoSezioneOk);
        EXPECT_NEAR(r.MRx / 100.0, c.MRd, 0.001 * std::fabs(c.MRd)) << (c.croce ? "croce" : "T") << " N " << c.N;
        EXPECT_NEAR(std::fabs(r.MRy), 0.0, 1e-3 * std::fabs(r.MRx));
        EXPECT_NEAR(r.CoeffSic, 1.25, 0.001 * 1.25);
        // Beyond the resistance the ratio falls below 1 in the same proportion.
        VerificaSezionePressoflessioneDeviata(false, s, c.N, MEd * 1.6, 0.0, m, r);
        EXPECT_NEAR(r.CoeffSic, 1.25 / 1.6, 0.005 * 1.25 / 1.6);
    }
}

TEST(PilastriForme, ProgettoNeiLimitiDellaNorma)
{
    for (const auto& f : {FormaTee(), FormaCroce(), FormaDoppioT(), FormaAngolo()}) {
        auto in = PilastroForma(f);
        // Instability asked, over a 3 m effective length in both directions.
        in.RichiestaInstabilita = true;
        in.Estremi.Ec = 314758;
        in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 300;
        TRisultatoProgettoPilastro r;
        ProgettaArmaturaPilastroCA(in, r);
        ASSERT_TRUE(r.Progettato) << f.Forma;
        // NTC 2018 4.1.6.1.2: As >= max(0.10 NEd/fyd, 0.003 Ac), As <= 0.04 Ac.
        const float Ac = AreaSezioneCalcestruzzo(f, false);
        EXPECT_NEAR(r.AsMin, std::max(0.10 * 200000 / in.Mat.Slu.fyd, 0.003 * Ac), 1e-2);
        EXPECT_NEAR(r.AsMax, 0.04 * Ac, 1e-2);
        EXPECT_GE(r.AreaLongitudinale, r.AsMin);
        EXPECT_LE(r.AreaLongitudinale, r.AsMax);
        EXPECT_GE(r.Armature[1].DiamSpigoli, 16);
        // Every combination passes on the designed section.
        for (const auto& l : in.Slu)
            for (const auto& q : l) {
                TRisultatoDeviata rv;
                Calcolo_Sez_FlexCompDev_2Mom_B(q.N, q.M1, q.M2, in.Mat.Slu, r.Sezione, rv);
                EXPECT_GE(rv.CoeffSic, 1.0) << f.Forma << " N " << q.N;
            }
        // The re-check of the designed bars agrees, spacing included.
        TRisultatoProgettoPilastro rr;
        rr.Armature = r.Armature;
        RicalcolaVerifichePilastroCA(in, rr);
        EXPECT_EQ(rr.Codici[SlotPilastro::Ultimo], 0) << f.Forma;
        EXPECT_EQ(rr.Codici[SlotPilastro::NumeroBarre], 0) << f.Forma;
        EXPECT_EQ(rr.Codici[SlotPilastro::AreaMinima], 0) << f.Forma;
        EXPECT_EQ(rr.Codici[SlotPilastro::AreaMassima], 0) << f.Forma;
        EXPECT_EQ(rr.Codici[SlotPilastro::Instabilita], 0) << f.Forma;
        EXPECT_EQ(rr.Instabilita.Dir1.Esito, 1);
        EXPECT_EQ(rr.Instabilita.Dir2.Esito, 1);
    }
}

TEST(PilastriForme, RiverificaBarreModificate)
{
    auto in = PilastroForma(FormaTee());
    in.Slu = CarichiForme(6, 0.5e6f, 0.3e6f);
    struct Caso {
        int n1, n2;
        uint8_t diam;
        bool passo, ultimo;
    };
    // riferimenti/pilastri_forme.py: the longest run along x is 25 cm (a
    // flange corner to the bend of the web's tie), along y 40 cm: none and
    // 1 intermediate bars keep the bays within 25 cm (NTC 2018 7.4.6.2.2);
    // without the one along y a bay of 40 cm is left.
    const Caso casi[] = {
        {0, 1, 16, false, false},
        {1, 1, 16, false, false},
        {1, 0, 16, true, false},
        {0, 0, 16, true, false},
    };
    for (const auto& c : casi) {
        TRisultatoProgettoPilastro r;
        r.Armature.fill(Barre(c.n1, c.n2, c.diam));
        RicalcolaVerifichePilastroCA(in, r);
        EXPECT_EQ(r.Codici[SlotPilastro::NumeroBarre] != 0, c.passo) << c.n1 << " " << c.n2;
        EXPECT_EQ(r.Codici[SlotPilastro::Ultimo] != 0, c.ultimo) << c.n1 << " " << c.n2;
    }
    // The failing case: the least bars under moments that no 16 mm set of
    // that count carries.
    auto forte = in;
    forte.Slu = CarichiForme(6, 6.0e6f, 2.0e6f);
    TRisultatoProgettoPilastro r;
    r.Armature.fill(Barre(0, 1));
    RicalcolaVerifichePilastroCA(forte, r);
    EXPECT_EQ(r.Codici[SlotPilastro::Ultimo], 30);
    ASSERT_FALSE(r.Slu.empty());
    EXPECT_LT(r.Slu[0][0].Get<float>(MomRes::CoeffSic), 1.0f);
    // Under moments no bar can carry the design gives up and says so.
    auto enorme = in;
    enorme.Slu = CarichiForme(4, 6.0e7f, 2.0e7f);
    TRisultatoProgettoPilastro rp;
    ProgettaArmaturaPilastroCA(enorme, rp);
    EXPECT_FALSE(rp.Progettato);
    EXPECT_NE(rp.Codici[SlotPilastro::Ultimo], 0);
}

TEST(PilastriForme, ContornoDelleTipologie)
{
    // The outline the shape gives matches the one the section type draws
    // (up to a shift): tee, double tee, angle, foundation tee.
    std::vector<vantor2::TSezione> tipi(4);
    tipi[0].Forma = 'T', tipi[0].D[1] = 30, tipi[0].D[2] = 60, tipi[0].D[3] = 80, tipi[0].D[4] = 20;
    tipi[1].Forma = 'I', tipi[1].D[1] = 60, tipi[1].D[2] = 70, tipi[1].D[3] = 30, tipi[1].D[4] = 15;
    tipi[2].Forma = 'L', tipi[2].D[1] = 70, tipi[2].D[2] = 60, tipi[2].D[3] = 30, tipi[2].D[4] = 25;
    tipi[3].Forma = 'F', tipi[3].D[1] = 30, tipi[3].D[2] = 40, tipi[3].D[3] = 15, tipi[3].H[1] = 25,
    tipi[3].H[2] = 45;
    for (const auto& t : tipi) {
        const auto f = FormaColonnaDaTipologia(t);
        TSezioneNew s;
        ASSERT_TRUE(DisponiVerticiSezioneGen(f.Forma, f.B, f.H, f.Raggio, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx,
                                             f.HSup, f.HMed, f.HInf, s));
        const auto v = vantor2::VerticiSezione(t);
        ASSERT_EQ(v.size(), 1u);
        float x0 = 1e9f, y0 = 1e9f, X0 = 1e9f, Y0 = 1e9f;
        for (const auto& p : v[0])
            x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y);
        for (const auto& p : s.Poligoni[0].Vertici)
            X0 = std::min(X0, p.X), Y0 = std::min(Y0, p.Y);
        // Every vertex of the section type's outline is a vertex of the shape's.
        for (const auto& p : v[0]) {
            const bool trovato = std::any_of(s.Poligoni[0].Vertici.begin(), s.Poligoni[0].Vertici.end(),
                                             [&](const vantor::TPointS& q) {
                                                 return std::fabs(q.X - X0 - (p.X - x0)) < 1e-3f &&
                                                        std::fabs(q.Y - Y0 - (p.Y - y0)) < 1e-3f;
                                             });
            EXPECT_TRUE(trovato) << static_cast<char>(t.Forma) << " " << p.X << ", " << p.Y;
        }
        EXPECT_NEAR(AreaSezioneCalcestruzzo(f, false), vantor2::ParametriSezione(t)[0], 1e-3);
        // The service checks draw the same outline from the dimension list (mm).
        TVettSArm dim;
        DimensioniSezioneDaForma(f, dim, 3);
        const auto serv = CalcolaVerticiSezione(f.Forma, dim);
        ASSERT_FALSE(serv.empty());
        double sx = 1e9, sy = 1e9;
        for (const auto& p : serv)
            sx = std::min(sx, p.X), sy = std::min(sy, p.Y);
        for (const auto& p : v[0]) {
            const bool trovato = std::any_of(serv.begin(), serv.end(), [&](const vantor::TPointD& q) {
                return std::fabs((q.X - sx) / 10 - (p.X - x0)) < 1e-3 && std::fabs((q.Y - sy) / 10 - (p.Y - y0)) < 1e-3;
            });
            EXPECT_TRUE(trovato) << "esercizio " << static_cast<char>(t.Forma) << " " << p.X << ", " << p.Y;
        }
    }
    vantor2::TSezione z;
    z.Forma = 'Z';
    EXPECT_THROW(FormaColonnaDaTipologia(z), vantor::EMovra);
    vantor2::TSezione piatta = tipi[0];
    piatta.D[4] = 60; // no web below the flange
    EXPECT_THROW(FormaColonnaDaTipologia(piatta), vantor::EMovra);
}

TEST(PilastriForme, TaglioSulleAnime)
{
    // riferimenti/pilastri_forme.py: V1 on the web (30 x 60), V2 on the
    // flange (20 x 80), each with its own closed tie D8 at 150 mm, N 80 t.
    constexpr double VRdAnima = 32690.0, VRdAla = 41703.8;
    TDatiColonnaCA in;
    in.Sezione = SezionePilastroDaArmatura(PilastroForma(FormaTee()), Barre(0, 1), 3);
    in.Materiali = MaterialiForme();
    in.Luce = 300;
    const checkdata::TCarichiSEZIONE q{80000, 1.0e6f, 0.3e6f, 20000, 30000, 0, 0, 0};
    in.Carichi = {{q}, {q}, {q}};
    in.DiamStaffe = 8;
    in.PassiStaffe = {150, 150, 150};
    in.AnimeV1 = {{30, 60}};
    in.AnimeV2 = {{20, 80}};
    in.BracciV1 = in.BracciV2 = 2;
    auto col = std::make_unique<checkdata::TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_GE(out.NumBlocchi, 1);
    for (int b = 0; b < out.NumBlocchi; ++b) {
        const auto& bl = out.Blocchi[static_cast<std::size_t>(b)];
        EXPECT_NEAR(bl.VRd1, VRdAnima, 0.002 * VRdAnima);
        EXPECT_NEAR(bl.VRd2, VRdAla, 0.002 * VRdAla);
    }
    EXPECT_NEAR(out.CoeffTaglio, VRdAnima / 30000.0, 0.002 * VRdAnima / 30000.0);
    // The record holds the two ties the shear was checked with, the web's
    // and the flange's (riferimenti/pilastri_forme_staffe.py, mm about the
    // box's middle), not one hoop round every bar (70.8 x 50.8 cm, 269 cm,
    // outside the concrete beside the web).
    const auto st = checkdata::TStaffature::Leggi(col->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    ASSERT_EQ(st.NumStafSez, 2);
    const std::array<std::array<float, 4>, 2> staffe = {{{-104, 104, -254, 254}, {-354, 354, 146, 254}}};
    for (int k = 0; k < 2; ++k) {
        const auto& q = st.StaffeSez[k + 1];
        const auto& e = staffe[static_cast<std::size_t>(k)];
        EXPECT_NEAR(q[0].X, e[0], 1e-2) << k;
        EXPECT_NEAR(q[2].X, e[1], 1e-2) << k;
        EXPECT_NEAR(q[0].Y, e[2], 1e-2) << k;
        EXPECT_NEAR(q[2].Y, e[3], 1e-2) << k;
    }
    // 36 t along y exceed the web's ties: the column fails its shear.
    for (auto& l : in.Carichi)
        for (auto& c : l)
            c.V1 = 36000;
    auto col2 = std::make_unique<checkdata::TColonna>();
    TEsitoColonnaCA out2;
    EXPECT_FALSE(VerificaColonnaCA(in, *col2, out2));
    EXPECT_EQ(out2.Blocchi[0].Codice, CodiceTaglioNonVerificato);
    EXPECT_NEAR(out2.CoeffTaglio, VRdAnima / 36000.0, 0.002 * VRdAnima / 36000.0);
}

TEST(PilastriForme, TorsioneDelleParti)
{
    // riferimenti/pilastri_forme.py: the tee split into its flange 80 x 20
    // and its web 30 x 40, each a tube taking the share of its stiffness.
    const auto m = MaterialiForme();
    const float fcd = static_cast<float>(m.fcd), fyd = static_cast<float>(m.fyd);
    struct Caso {
        float T;
        double Asl, cot;
    };
    for (const auto& c : {Caso{1.0e5f, 5.949242, 2.5}, Caso{8.0e5f, 31.635347, 1.098359}}) {
        const auto t = ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa::DM2018, FormaTee(), 'B', 4.6f, c.T, fcd, fyd,
                                                                1.0f, 2.5f);
        EXPECT_NEAR(t.AreaLongitudinale, c.Asl, 0.002 * c.Asl) << c.T;
        EXPECT_NEAR(t.CotTeta, c.cot, 0.002 * c.cot) << c.T;
        EXPECT_TRUE(t.Bielle);
    }
    // Beyond the struts of the web no bar helps.
    EXPECT_FALSE(ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa::DM2018, FormaTee(), 'B', 4.6f, 1.5e6f, fcd, fyd,
                                                          1.0f, 2.5f)
                     .Bielle);
}
