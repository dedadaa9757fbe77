// Plinths on piles: the loads of the piles of a rigid cap, the actions of one
// pile per family, and the axial and lateral capacity of the piles with
// their codes. Expected values: tests/checks/riferimenti/plinti_pali.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numbers>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Pali_ProgettoSezione.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/UCopriferriPlinto.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

// A 300 × 300 × 100 cm cap on four bored piles D 60, L 1200 at (±100, ±100),
// the head 100 cm below the top of two layers of sand (φ 28° over φ 34°).
TDatiCalcoloPlinto CapoQuattroPali(double N, double Mx, double My, double Tx, double Ty, float spessoreSecondo = 1000)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[FamSluA1] = {{N, Mx, My, Tx, Ty}};
    d.verificaPali = true;
    auto& p = d.pali.palo;
    p.TeoriaCalcCaricoLimite = 0;
    p.TipologiaPalo = 0;
    p.PresenzaFalda = false;
    p.profFondazione = 100;
    p.profRiferimento = 0;
    p.D = 60;
    p.LunghPalo = 1200;
    p.NumeroStrati = 2;
    struct R {
        float sp, fi, g, gs;
    };
    const R r[] = {{500, 28, 0.0018f, 0.0009f}, {spessoreSecondo, 34, 0.0019f, 0.00095f}};
    for (int i = 1; i <= 2; ++i) {
        auto& s = p.CaratteristicaTerreni[i];
        s[1] = 100000;
        s[2] = r[i - 1].sp;
        s[4] = r[i - 1].fi;
        s[5] = r[i - 1].g;
        s[6] = 1;
        s[8] = r[i - 1].gs;
    }
    auto& f = d.pali.fattori;
    f.Approccio = 2;
    f.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gterreno = 100;
    d.pali.CoeffPoissonT = 0.3;
    d.pali.Ecls = 300000;
    d.pali.My = 2.0e6;
    // C25/30 and B450C for the body of the cap.
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.cop = 5;
    d.taglio.fck = 250;
    const double k = std::min(1 + std::sqrt(200 / 950.0), 2.0);
    d.taglio.P2 = 0.035 * std::pow(k, 1.5) * std::sqrt(0.0980665 * 250);
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    return d;
}

const std::vector<double>& CarichiSlu(const TRisultatiPlinto& r) { return r.famiglie[FamSluA1].caricoPali[1]; }

// A column 30 × 30 × 300 cm on a 300 × 300 × 100 cm cap on four piles D 60,
// L 1200, the cap shifted 20 cm along x under it; 200000 daN of permanent
// load; two layers of sand.
void CreaPlintoSuPaliProva(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, tp);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.GestioneNodi.setCarichi(1, 1, 1, 0, 0, -200000);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su 4 pali";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.Tipo = 1;
    t.B = 300;
    t.L = 300;
    t.H = 100;
    t.NumPali = 4;
    t.DiametroPalo = 60;
    t.LunghezzaPalo = 1200;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.EccX = 20;
    vantor2::TColStrato c;
    c.Nome = "Sabbie";
    c.NumStrati = 2;
    const float sp[] = {500, 1000}, fi[] = {28, 34}, g[] = {1800, 1900}, gs[] = {900, 950};
    for (int i = 1; i <= 2; ++i) {
        auto& s = c.Strati[i];
        s.Val[vantor2::TStrato::Spessore] = sp[i - 1];
        s.Val[vantor2::TStrato::PesoVolume] = g[i - 1];
        s.Val[vantor2::TStrato::PesoVolumeSommerso] = gs[i - 1];
        s.Val[vantor2::TStrato::AngoloAttrito] = fi[i - 1];
        s.Val[vantor2::TStrato::ModuloElastico] = 100000;
        s.Val[vantor2::TStrato::ModuloTaglio] = 100;
        s.Val[vantor2::TStrato::OCR] = 1;
        s.Val[vantor2::TStrato::Poisson] = 0.3f;
    }
    pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    m.ImpostaPlinto(1, 0, pl);
}

std::vector<uint8_t> PrimoPlintoPali(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    return std::vector<uint8_t>(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
}

} // namespace

// Rigid cap: N/n ± M·x/Σx² with the cap's weight at the centre and the shear
// times the cap height in the moment; a pulled pile leaves the group and the
// other three carry the load; a resultant beyond the piles has no balance.
TEST(PlintiPali, CarichiPaliCapoRigido)
{
    struct Caso {
        double N, Mx, My, Tx;
        double P[4];
    };
    const Caso casi[] = {{200000, 15000, 30000, 2000, {43875, 59875, 67375, 51375}},
                         {50000, 48000, 48000, 0, {0, 12250, 48000, 12250}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.N);
        auto d = CapoQuattroPali(c.N, c.Mx, c.My, c.Tx, 0);
        d.verificaPali = false;
        const auto r = CalcoloPlinto(d);
        ASSERT_EQ(r.CodeErrorSlu, 0) << r.messaggio;
        EXPECT_DOUBLE_EQ(r.geometria.W0, 22500);
        const auto& P = CarichiSlu(r);
        ASSERT_EQ(P.size(), 5u);
        double somma = 0;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(P[static_cast<std::size_t>(k)], c.P[k - 1], 1e-6 * c.N) << "palo " << k;
            somma += P[static_cast<std::size_t>(k)];
        }
        EXPECT_NEAR(somma, c.N + 22500, 1e-6 * c.N);
    }
    // N 50000 with My 100000 daN·m: the resultant lies 138 cm off the centre,
    // beyond the piles at 100 cm: no equilibrium (code 13), the cap checks
    // are not made.
    const auto r = CalcoloPlinto(CapoQuattroPali(50000, 0, 100000, 0, 0));
    EXPECT_EQ(r.CodeErrorSlu, CodicePlinto::EquilibrioInsufficiente);
    EXPECT_EQ(r.CodeErrorFlessione, 101);
    EXPECT_EQ(r.CodeErrorTaglio, 102);
    EXPECT_FALSE(r.pali.eseguita);
}

// Seven piles pressed by the cap and never pulled: of all the sets of
// pressed piles only one balances N with its plane pressing its own piles
// and lifting off the others (found by trying them all in the script).
TEST(PlintiPali, CarichiPaliSenzaTrazione)
{
    const std::vector<TPuntoXY> pali = {{}, {0, 0}, {-60, 104}, {60, 104}, {120, 0}, {60, -104}, {-60, -104}, {-120, 0}};
    std::vector<double> P;
    ASSERT_TRUE(CarichiPaliCapRigido(pali, 7, 100000, 70, 30, P));
    const double atteso[] = {9081.1966, 6068.3761, 34871.7949, 37884.6154, 12094.0171, 0, 0};
    for (int k = 1; k <= 7; ++k)
        EXPECT_NEAR(P[static_cast<std::size_t>(k)], atteso[k - 1], 1e-3) << "palo " << k;
    // Outside the piles, or pulled upwards: no balance.
    EXPECT_FALSE(CarichiPaliCapRigido(pali, 7, 100000, 130, 0, P));
    EXPECT_FALSE(CarichiPaliCapRigido(pali, 7, -100000, 0, 0, P));
}

// One pile, three combinations: the family envelope holds the least load,
// each combination the largest so far, the shears of its own combination.
TEST(PlintiPali, InviluppoAzioniPalo)
{
    TRisFamigliaPlinto f;
    f.eseguita = true;
    f.base.resize(4);
    f.caricoPali = {{}, {0, 100}, {0, 300}, {0, 200}};
    f.momentiPali = {{}, {{}, {5, -7}}, {{}, {-2, 3}}, {{}, {1, 1}}};
    for (int i = 1; i <= 3; ++i)
        f.base[static_cast<std::size_t>(i)].Tx = 10.0 * i;
    const auto a = InviluppoAzioniPali(f, 1);
    EXPECT_EQ(a.conteggio, 3);
    const float N[] = {100, 100, 300, 300}, Tx[] = {30, 10, 20, 30};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(a.N[k + 1], N[k]) << k;
        EXPECT_FLOAT_EQ(a.Tx[k + 1], Tx[k]) << k;
    }
    EXPECT_FLOAT_EQ(a.Mx[1], 700);  // |Mx| largest, daN·cm
    EXPECT_FLOAT_EQ(a.My[1], 500);
    EXPECT_DOUBLE_EQ(a.Nmax, 300);
    EXPECT_EQ(NumeroPaliTipoPlinto(4), 4);
    EXPECT_EQ(NumeroPaliTipoPlinto(10), 7);
    EXPECT_EQ(NumeroPaliTipoPlinto(11), 0);
}

// The most loaded pile against its design capacity on the two layers (NTC
// 2018, R3, ξ 1.70), and its lateral capacity (Broms, restrained head).
TEST(PlintiPali, CapacitaPaliComeAMano)
{
    const auto r = CalcoloPlinto(CapoQuattroPali(200000, 15000, 30000, 2000, 0));
    ASSERT_TRUE(r.pali.eseguita);
    EXPECT_EQ(r.pali.numPali, 4);
    const auto& q = r.pali.verticale.lungo;
    EXPECT_NEAR(q.NmaxCalcolo, 67375, 0.5);
    EXPECT_NEAR(q.CapacitaPortanteBase, 205568.82, 205568.82 * 1e-5);
    EXPECT_NEAR(q.CapacitaPortanteLaterale, 27304.22, 27304.22 * 1e-5);
    EXPECT_NEAR(q.CaricoLimitePalo, 224390.73, 224390.73 * 1e-5);
    EXPECT_NEAR(q.CoeffSicCaricoLimite, 3.330475, 3.330475 * 1e-5);
    EXPECT_NEAR(r.pali.trasversale.Hult, 12217.350, 12217.350 * 1e-5);
    EXPECT_NEAR(r.pali.trasversale.CoeffSicHult, 24.4347, 24.4347 * 1e-5);
    EXPECT_EQ(r.pali.CodeErrorSlu, 0);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, 0);
    EXPECT_EQ(r.pali.CodeErrorCaricoUltTrasv, 0);
    EXPECT_FALSE(r.pali.PaloTeso);
    // The section: 0.45·fcd·π·60²/4 against the most loaded pile.
    EXPECT_TRUE(r.pali.VerNsd.eseguita);
    EXPECT_DOUBLE_EQ(r.pali.VerNsd.Nrd, 180248);
    EXPECT_NEAR(r.pali.VerNsd.CoeffSic, 180248 / 67375.0, 1e-6);
    EXPECT_EQ(r.pali.CodeErrorCaricoAssiale, 0);
}

// An existing cap under assessment (fm/FC = 166.667 for bending, fm/(FC·γc)
// = 111.111 for the brittle mechanisms): the crushing of the pile's section
// is brittle, 0.45·111.111·π·60²/4 = 141371 daN in the ultimate and in the
// damage-limit set (it took the bending's strength before, 212057)
// (riferimenti/valutazione_prove.py).
TEST(PlintiPali, CompressioneDelPaloEsistente)
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.fcd = 166.667;
    d.fcdFragile = 111.111;
    d.famiglie[FamSldA1] = d.famiglie[FamSluA1];
    d.EseguiSld = true;
    const auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.VerNsd.eseguita);
    EXPECT_DOUBLE_EQ(r.pali.VerNsd.Nrd, 141371);
    EXPECT_NEAR(r.pali.VerNsd.CoeffSic, 141371 / 67375.0, 1e-6);
    ASSERT_TRUE(r.pali.sld.VerNsd.eseguita);
    EXPECT_DOUBLE_EQ(r.pali.sld.VerNsd.Nrd, 141371);
}

// The cap as a cantilever carrying its most loaded pile: the tie steel for
// Md = Ra·N max, and the shear carried by bent-up bars over the shear span.
TEST(PlintiPali, CapoSuPaliComeAMano)
{
    const auto r = CalcoloPlinto(CapoQuattroPali(200000, 15000, 30000, 2000, 0));
    EXPECT_NEAR(r.MdCapo, 9528263.88, 1.0);
    EXPECT_NEAR(r.flessioneX.As, 29.1991, 1e-3);
    EXPECT_GE(r.flessioneX.cs, 1.0);
    EXPECT_DOUBLE_EQ(r.VdCapo, 67375);
    EXPECT_NEAR(r.taglioX.Aw, 20.917381, 1e-4);
    EXPECT_NEAR(r.taglioX.cs, 1.024489, 1e-5);
    EXPECT_EQ(r.CodeErrorSlu, 0) << r.messaggio;
    EXPECT_EQ(r.CodeErrorFlessione, 0);
    EXPECT_EQ(r.CodeErrorTaglio, 0);
    // 4000000 daN on the cap: 1005625 daN a pile, As = 429.9 cm², and with
    // the compression half 645 cm², above 6 % of 100 × 100 (code 12).
    const auto pesante = CalcoloPlinto(CapoQuattroPali(4000000, 0, 0, 0, 0));
    EXPECT_EQ(pesante.CodeErrorSlu, 12);
    EXPECT_EQ(pesante.messaggio, "La percentuale di acciaio supera il 6% della sezione di calcestruzzo.");
}

// Two piles and a moment beyond them: the lever rule pulls one pile, whose
// capacity in tension (70 % of the shaft over γst) governs.
TEST(PlintiPali, DuePaliUnoTeso)
{
    auto d = CapoQuattroPali(20000, 60000, 0, 0, 0);
    d.geometria.tipo = 2;
    d.geometria.Ra = 120;
    const auto r = CalcoloPlinto(d);
    EXPECT_DOUBLE_EQ(r.geometria.W0, 8500);
    const auto& P = CarichiSlu(r);
    EXPECT_NEAR(P[1], -10750, 1e-6);
    EXPECT_NEAR(P[2], 39250, 1e-6);
    ASSERT_TRUE(r.pali.eseguita);
    EXPECT_TRUE(r.pali.PaloTeso);
    const auto& q = r.pali.verticale.lungo;
    EXPECT_NEAR(q.NmaxCalcolo, -10750, 0.5);
    EXPECT_NEAR(q.CapacitaPortanteLaterale, 25119.88, 25119.88 * 1e-5);
    EXPECT_NEAR(q.CaricoLimitePalo, 33602.18, 33602.18 * 1e-5);
    EXPECT_NEAR(q.CoeffSicCaricoLimite, 3.125784, 3.125784 * 1e-5);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, 0);
}

// A two-pile cap's tie lies inside the stirrups its sheet closes round it,
// each outermost at the cover: the suspension stirrups (8 mm) and the
// vertical stirrups of the body (the plinth preferences' hoops, Pos A);
// it rests on the thicker, d = H - c - max(φA, 0.8) - φ/2 in the bending
// design, the laid section's check and the crack width, where a cap of
// four piles, with no stirrup under its ties, keeps H - c - φ/2
// (plinti_pali.py: 200000 daN on a 300 × 100 × 100 cap, 7 Ø 26 laid; Pos A
// up to 8 mm d = 92.9 cm, As 32.0677 cm²; Pos A of 12 mm d 92.9 -> 92.5,
// As 32.0677 -> 32.2064 cm²; four piles d = 93.7).
TEST(PlintiPali, DuePaliTiranteDentroLeStaffe)
{
    struct Progetto {
        int fiA;
        double As;
    };
    for (const Progetto p : {Progetto{0, 32.0677}, Progetto{8, 32.0677}, Progetto{12, 32.2064}}) {
        SCOPED_TRACE(p.fiA);
        auto d = CapoQuattroPali(200000, 0, 0, 0, 0);
        d.geometria.tipo = 2;
        d.geometria.Ra = 100;
        d.diamStaffoni = p.fiA;
        const auto r = CalcoloPlinto(d);
        ASSERT_TRUE(r.completato) << r.messaggio;
        EXPECT_NEAR(r.MdCapo, 10375000, 1e-3);
        EXPECT_NEAR(r.flessioneX.As, p.As, 1e-3);
        EXPECT_EQ(r.armaturaCapo.fi, 26);
        EXPECT_EQ(r.armaturaCapo.nBarre, 7);
        EXPECT_EQ(r.CodeErrorFlessione, 0) << r.messaggio;
    }
    struct Caso {
        int tipo, fiA;
        double d;
    };
    for (const Caso& c : {Caso{2, 0, 92.9}, Caso{2, 8, 92.9}, Caso{2, 12, 92.5}, Caso{5, 12, 93.7}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.fiA));
        auto posati = CapoQuattroPali(200000, 0, 0, 0, 0);
        posati.geometria.tipo = c.tipo;
        posati.diamStaffoni = c.fiA;
        posati.fiStrato1 = 26;
        EXPECT_NEAR(AltezzaUtilePlinto(posati, 100, false), c.d, 1e-5);
    }
    static_assert(DiametroStaffeSospensionePlinto == 8);
    static_assert(DiametroStaffeTirantePlinto(2, 10) == 10 && DiametroStaffeTirantePlinto(2, 6) == 8);
    static_assert(DiametroStaffeTirantePlinto(5, 12) == 0 && DiametroStaffeTirantePlinto(11, 12) == 0);
}

// Failures: a load beyond the capacity (130), a lateral load beyond Broms'
// (40), layers that stop above the tip (47: the last layer is taken 5000 cm
// thick and the pile is still computed, with the same capacity here).
TEST(PlintiPali, CodiciPali)
{
    const auto pesante = CalcoloPlinto(CapoQuattroPali(1500000, 0, 0, 0, 0));
    EXPECT_EQ(pesante.pali.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale);
    EXPECT_NEAR(pesante.pali.verticale.lungo.CoeffSicCaricoLimite, 0.589532, 0.589532 * 1e-5);
    EXPECT_EQ(pesante.pali.messaggio, "La verifica a carico ultimo verticale del palo ha avuto esito negativo.");
    EXPECT_EQ(pesante.pali.CodeErrorCaricoAssiale, 180);
    EXPECT_NEAR(pesante.pali.VerNsd.CoeffSic, 180248 / 380625.0, 1e-6);

    // 4 × 21000 daN of shear: 21000 per pile... over Hult 12217 daN.
    const auto spinto = CalcoloPlinto(CapoQuattroPali(200000, 0, 0, 0, 4 * 21000));
    EXPECT_EQ(spinto.pali.CodeErrorCaricoUltTrasv, 40);
    EXPECT_NEAR(spinto.pali.trasversale.CoeffSicHult, 0.581779, 1e-5);
    EXPECT_FALSE(IdentificaErrorePlinto(40).empty());

    const auto corto = CalcoloPlinto(CapoQuattroPali(200000, 15000, 30000, 2000, 0, 600));
    EXPECT_EQ(corto.pali.CodeErrorSlu, CodicePlinto::StratigrafiaPaloErrata);
    EXPECT_EQ(corto.pali.messaggio, "La stratigrafia assegnata non è corretta");
    EXPECT_NEAR(corto.pali.verticale.lungo.CoeffSicCaricoLimite, 3.330475, 3.330475 * 1e-5);
}

// One pile under its plinth has a free head: the shear at the column foot
// reaches it with the moment of the cap's height, 100 cm above its head, and
// Broms' capacity in clay falls with that lever arm (riferimenti/
// pali_trasversale.py: 12747.406 with the load at the head, 7402.801 here, on
// γT 1.3 alone; over ξ 1.7 as well, 4354.589).
TEST(PlintiPali, UnPaloInArgillaColMomentoInTesta)
{
    auto d = CapoQuattroPali(100000, 0, 0, 2000, 0);
    d.geometria.tipo = 1;
    for (int i = 1; i <= 2; ++i) {
        d.pali.palo.CaratteristicaTerreni[i][4] = 0;
        d.pali.palo.CaratteristicaTerreni[i][9] = 0.5f;  // cu, daN/cm²
    }
    const auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.eseguita);
    EXPECT_EQ(r.pali.numPali, 1);
    EXPECT_NEAR(r.pali.trasversale.TagliomaxH, 2000, 1e-6);
    EXPECT_NEAR(r.pali.trasversale.Hult, 4354.589, 0.01);
    EXPECT_NEAR(r.pali.trasversale.CoeffSicHult, 2.177294, 1e-6);
}

// A pile whose head is 500 cm below the top of the layers, at the bottom of
// a clay layer, crosses only the sand under it: its lateral capacity is that
// of the sand alone (the clay above the head lends it nothing), the same as
// with the clay left out of the table.
TEST(PlintiPali, TestaDelPaloSottoIlPianoCampagna)
{
    auto d = CapoQuattroPali(200000, 0, 0, 2000, 0);
    auto& p = d.pali.palo;
    p.profFondazione = 500;
    auto& argilla = p.CaratteristicaTerreni[1];
    argilla[4] = 0;
    argilla[9] = 1;  // cu, daN/cm²
    p.CaratteristicaTerreni[2][2] = 1200;
    const auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.eseguita);
    EXPECT_EQ(r.pali.CodeErrorSlu, 0) << r.pali.messaggio;
    EXPECT_NEAR(r.pali.trasversale.Hult, 12635.459, 12635.459 * 1e-5);

    auto sola = d;
    sola.pali.palo.profFondazione = 0;
    sola.pali.palo.NumeroStrati = 1;
    sola.pali.palo.CaratteristicaTerreni[1] = p.CaratteristicaTerreni[2];
    const auto s = CalcoloPlinto(sola);
    EXPECT_NEAR(s.pali.trasversale.Hult, r.pali.trasversale.Hult, 1e-6 * r.pali.trasversale.Hult);

    // The table cut at the head: the clay is dropped, a head inside a layer
    // keeps the part below it.
    TMatStratigrafia sotto{};
    EXPECT_EQ(StratiDallaTestaPalo(2, p.CaratteristicaTerreni, 500, sotto), 1);
    EXPECT_FLOAT_EQ(sotto[1][2], 1200);
    EXPECT_FLOAT_EQ(sotto[1][4], 34);
    EXPECT_EQ(StratiDallaTestaPalo(2, p.CaratteristicaTerreni, 450, sotto), 2);
    EXPECT_FLOAT_EQ(sotto[1][2], 50);
    EXPECT_FLOAT_EQ(sotto[1][9], 1);
    EXPECT_FLOAT_EQ(sotto[2][2], 1200);
}

// The cap on piles through the check run: the column's force off the centre,
// the cap's weight at it; the piles' loads and capacity by hand, the record
// written alike with one and four threads.
// The same cap on bored and on driven piles through the run (NTC 2018,
// approach 2, R3): in sand the two kinds have the same unfactored base and
// shaft (Bowles), and Tab. 6.4.II divides the driven base by 1.15 where the
// bored one takes 1.35; the shaft keeps 1.15 for both. Before, a driven
// pile took the bored factors.
TEST(PlintiPali, PaloInfissoConIFattoriDellaSuaRiga)
{
    const TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinto_pali_infissi", [](nubrel::TInputMovra& m) { CreaPlintoSuPaliProva(m); });
    ASSERT_TRUE(e.Riuscito);
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPali(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TQlimVPalo q[2];
    for (int tipo : {0, 1}) {
        checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Slu_TipoPalo] = static_cast<uint8_t>(tipo);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        ASSERT_EQ(run.Ris.CodeErrorSlu, 0) << run.Ris.messaggio;
        ASSERT_TRUE(run.Ris.pali.eseguita);
        q[tipo] = run.Ris.pali.verticale.lungo;
    }
    ASSERT_GT(q[0].CapacitaPortanteBase, 0);
    EXPECT_NEAR(q[1].CapacitaPortanteBase / q[0].CapacitaPortanteBase, 1.35 / 1.15, 1e-5);
    EXPECT_NEAR(q[1].CapacitaPortanteLaterale / q[0].CapacitaPortanteLaterale, 1.0, 1e-6);
    EXPECT_GT(q[1].CoeffSicCaricoLimite, q[0].CoeffSicCaricoLimite);
}

TEST(PlintiPali, PlintoSuPaliNellaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinto_pali", [](nubrel::TInputMovra& m) { CreaPlintoSuPaliProva(m); });
    ASSERT_TRUE(e.Riuscito);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPali(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    const auto run = CalcolaPlintoModello(rec, r);
    ASSERT_EQ(run.Ris.CodeErrorSlu, 0) << run.Ris.messaggio;
    const auto& fam = run.Ris.famiglie[FamSluA1];
    ASSERT_TRUE(fam.eseguita);
    ASSERT_GE(fam.base.size(), 2u);
    // The combination with the largest N: 1.3 on everything.
    std::size_t i = 1;
    for (std::size_t k = 2; k < fam.base.size(); ++k)
        if (fam.base[k].N > fam.base[i].N)
            i = k;
    EXPECT_NEAR(fam.base[i].N, 290127.5, 1.0);
    // The cap is shifted +20 cm under the column: the piles at −x carry more.
    const double P[] = {87025.069, 58038.681, 58038.681, 87025.069};
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(fam.caricoPali[i][static_cast<std::size_t>(k)], P[k - 1], 1.0) << "palo " << k;
    ASSERT_TRUE(run.Ris.pali.eseguita);
    EXPECT_NEAR(run.Ris.pali.verticale.lungo.NmaxCalcolo, 87025.069, 1.0);
    EXPECT_NEAR(run.Ris.pali.verticale.lungo.CoeffSicCaricoLimite, 2.578461, 2.578461 * 1e-4);
    EXPECT_EQ(run.Ris.pali.CodeErrorSlu, 0) << run.Ris.pali.messaggio;

    std::vector<uint8_t> dopo[2];
    for (int t : {1, 4}) {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = t;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
        const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerPlinti];
        EXPECT_EQ(c.Elementi, 1);
        EXPECT_EQ(c.NonVerificati, 0) << g.Testo();
        dopo[t == 1 ? 0 : 1] = PrimoPlintoPali(e.Base);
    }
    EXPECT_EQ(dopo[0], dopo[1]);
    const uint8_t* b = dopo[0].data() + checkdata::plinto::Blocchi[0];
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[checkdata::plinto::CodiciSluPali[0]], 0);
    {
        std::string codici;
        for (int k = 1; k <= 36; ++k)
            codici += std::to_string(b[k]) + " ";
        EXPECT_EQ(dopo[0][checkdata::plinto::Esito], checkdata::EV_OK) << codici;
    }

    // The shaft of the pile is designed in the run: its bars (at least 1 %
    // of the section, one bar every 25 cm of the perimeter), forces along
    // the pile and spiral in the record, and the plinth window shows them.
    {
        const auto& x = run.Ris.pali.sezione;
        ASSERT_TRUE(x.eseguita);
        EXPECT_GT(x.Kh, 0);
        EXPECT_TRUE(x.progetto.successo);
        EXPECT_GE(AreaBarre(x.progetto.nBarre, x.progetto.fi), 0.01 * std::numbers::pi * 30 * 30);
        EXPECT_EQ(run.Ris.pali.CodeErrorPressoFlessione, 0) << run.Ris.pali.messaggio;
        EXPECT_EQ(run.Ris.pali.CodeErrorTaglio, 0) << run.Ris.pali.messaggio;
        namespace P = ris_plinto::palo;
        const uint8_t* R = b + ris_plinto::Inizio;
        int32_t nb = 0;
        std::memcpy(&nb, R + P::NumeroFerriLong, 4);
        EXPECT_EQ(nb, x.progetto.nBarre);
        EXPECT_EQ(R[P::FiArmLong], x.progetto.fi);
        // The run's codes keep the block's first bytes.
        EXPECT_EQ(R[P::Numtratti], 0);
        float z5 = 0;
        std::memcpy(&z5, R + P::SezioniZ + 4 * 5, 4);
        EXPECT_FLOAT_EQ(z5, 1200);
        TPlintoRisultati pr;
        pr.Record = dopo[0];
        const auto righe = RisultatiPlinto(pr, NormaRisultatiModello(e.Modello), OpzioniPlintoModello(e.Modello, rec));
        const std::string base = "Pali/" + DidascaliaStatoLimite(NormaRisultatiModello(e.Modello)) + "/";
        EXPECT_GE(righe.Percorso("Pali/Armatura/Long."), 0);
        EXPECT_GE(righe.Percorso(base + "Presso-Flessione"), 0);
        EXPECT_GE(righe.Percorso(base + "Taglio/Sez 0.00 cm"), 0);
        EXPECT_GE(righe.Percorso(base + "Instabilità"), 0);
        // The cap's tie bars in the window's bar rows.
        EXPECT_GE(righe.Percorso("Armatura/Corpo/Tesa"), 0);
        EXPECT_TRUE(run.Ris.armaturaCapo.eseguita);
    }
    // Settlements of the most loaded pile when the preferences ask for them.
    {
        auto& varie = checkdata::PreferenzeVerifiche().Varie;
        const auto prima = varie;
        varie.Esegui_Verifica_cedimenti = true;
        const auto conCedimenti = CalcolaPlintoModello(rec, r);
        varie = prima;
        const auto& p = conCedimenti.Ris.pali;
        ASSERT_TRUE(p.Verifcedim);
        EXPECT_GT(p.CedPalo.Accorciamento[0], 0);
        EXPECT_GT(p.CedPalo.Strati[0], 0);
        EXPECT_TRUE(std::isfinite(p.CedPalo.Totale[0]));
        EXPECT_FALSE(run.Ris.pali.Verifcedim);
    }

    // The column 150 cm off the centre: its force falls beyond the piles,
    // the cap finds no balance (13) and the piles are not checked (103, "not
    // performed"), which fails the plinth.
    {
        auto fuori = rec;
        const float ecc = -150;
        std::memcpy(fuori.data() + 35, &ecc, sizeof ecc);
        EXPECT_FALSE(VerificaPlintoModello(fuori, r));
        const uint8_t* bf = fuori.data() + checkdata::plinto::Blocchi[0];
        EXPECT_EQ(bf[1], CodicePlinto::EquilibrioInsufficiente);
        EXPECT_EQ(bf[checkdata::plinto::CodiciSluPali[0]], 103);
        EXPECT_EQ(IdentificaErrorePlinto(103), "Verifica  a carico limite non eseguita.");
        EXPECT_EQ(fuori[checkdata::plinto::Esito], checkdata::EV_KO);
    }

    // Piles 3 m long do not carry it: the pile code fails the plinth and the
    // log says why.
    e.Modello.EditorTipologiePlinti.Tipi()[0].LunghezzaPalo = 300;
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerPlinti].Falliti, 1);
    const auto corto = PrimoPlintoPali(e.Base);
    EXPECT_EQ(corto[checkdata::plinto::Blocchi[0] + checkdata::plinto::CodiciSluPali[0]], 130);
    EXPECT_EQ(corto[checkdata::plinto::Esito], checkdata::EV_KO);
    EXPECT_NE(g.Testo().find("La verifica a carico ultimo verticale del palo ha avuto esito negativo."),
              std::string::npos)
        << g.Testo();

    // Piles without a diameter: refused in Italian, not passed.
    e.Modello.EditorTipologiePlinti.Tipi()[0].DiametroPalo = 0;
    TMotoreVerifiche mv0(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv0.NumThread = 1;
    TGiornaleVerifiche g0;
    mv0.Giornale = &g0;
    mv0.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    EXPECT_EQ(mv0.PerFase[TTipoFaseVerifica::FaseVerPlinti].Falliti +
                  mv0.PerFase[TTipoFaseVerifica::FaseVerPlinti].NonVerificati,
              1);
    EXPECT_NE(PrimoPlintoPali(e.Base)[checkdata::plinto::Esito], checkdata::EV_OK);
    EXPECT_NE(g0.Testo().find("senza diametro o lunghezza dei pali"), std::string::npos) << g0.Testo();
}

namespace {

// The four-pile cap on micropiles: boreholes D 20, L 1200 from 100 cm down,
// tube 88.9 × 8 mm S355, grout C25/30, the layers' bond as in
// micropali.py's sand case; Kh 2 daN/cm³.
TDatiCalcoloPlinto CapoQuattroMicropali()
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.pali.palo.D = 20;
    d.pali.micropali = true;
    d.pali.Kh = 2;
    auto& m = d.pali.micropalo;
    m.tubo.De = 88.9;
    m.tubo.t = 8;
    m.tubo.tMax = 12;
    m.tubo.fyk = 3550;
    m.tubo.ftk = 5100;
    m.tubo.fck = 250;
    m.iniezione = TIniezioneMicropalo::Ripetuta;
    m.strati = {{500, TTerrenoMicropalo::SabbiaMedia, 1.5}, {1500, TTerrenoMicropalo::SabbiaGhiaiosa, 2.0}};
    return d;
}

} // namespace

// Per family: the ultimate set A1 and A2 give the pile loads and the
// capacity of the grout body (Bustamante-Doix, Rcd 117 436.108 daN against
// the most loaded micropile 67 375 daN), the tube is checked along the most
// stressed micropile; the damage-limit set checks the same tube with unit
// material factors.
TEST(PlintiPali, CapoSuMicropaliPerFamiglia)
{
    auto d = CapoQuattroMicropali();
    d.famiglie[FamSluA2] = {{150000, 10000, 20000, 1500, 0}};
    d.famiglie[FamSldA1] = {{140000, 40000, 0, 0, 6000}};
    d.EseguiSld = true;
    const auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.eseguita);
    const auto& m = r.pali.micropalo;
    ASSERT_TRUE(m.eseguita);
    EXPECT_NEAR(m.capacita.Rcd, 117436.1080, 117436.1080 * 1e-7);
    EXPECT_NEAR(m.Nc, 67375, 1e-6);
    EXPECT_NEAR(m.CoeffSicCapacita, 1.743022, 1e-6);
    EXPECT_NEAR(r.pali.verticale.lungo.CoeffSicCaricoLimite, 1.743022, 1e-5);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, 0);
    const auto& P = CarichiSlu(r);
    EXPECT_NEAR(P[1], 43875, 1e-6);
    EXPECT_NEAR(P[3], 67375, 1e-6);
    // A2 and the damage-limit set have their own pile loads.
    EXPECT_TRUE(r.famiglie[FamSluA2].eseguita);
    EXPECT_TRUE(r.famiglie[FamSldA1].eseguita);
    ASSERT_TRUE(m.slu.eseguita) << r.pali.messaggio;
    EXPECT_DOUBLE_EQ(m.slu.t, 8.5);
    EXPECT_GE(m.slu.CoeffSicPreFle, 1);
    EXPECT_NEAR(m.slu.Vsd, 500, 1e-3);
    EXPECT_EQ(r.pali.CodeErrorPressoFlessione, 0) << r.pali.messaggio;
    EXPECT_EQ(r.pali.CodeErrorTaglio, 0);
    // The damage-limit set: 6000 daN of shear, 1500 a micropile; the head
    // moment of a restrained head H/(2λ) governs and grows the wall the
    // ultimate check left by a step.
    ASSERT_TRUE(m.sldEseguita);
    EXPECT_DOUBLE_EQ(m.sld.t, 9);
    EXPECT_NEAR(m.sld.Msd, 92921.037, 0.05);
    EXPECT_NEAR(m.sld.Vsd, 1500, 1e-3);
    EXPECT_EQ(m.CodeErrorPressoFlessioneSld, 0);
    // The bored piles' checks of the concrete section do not run.
    EXPECT_FALSE(r.pali.sezione.eseguita);
    EXPECT_FALSE(r.pali.VerNsd.eseguita);

    // Without the damage-limit set's shear the ultimate head moment is
    // 500/(2λ); with four times the shear and the wall capped at 8 mm the
    // tube fails (160) and the damage-limit set too (166).
    auto f = CapoQuattroMicropali();
    f.famiglie[FamSluA1] = {{60000, 0, 0, 0, 0}};
    f.famiglie[FamSldA1] = {{60000, 0, 0, 0, 4 * 12000}};
    f.EseguiSld = true;
    f.pali.micropalo.tubo.tMax = 8;
    const auto g = CalcoloPlinto(f);
    EXPECT_EQ(g.pali.micropalo.CodeErrorPressoFlessioneSld, 166);
    EXPECT_EQ(g.pali.micropalo.CodeErrorTaglioSld, 0);
    auto h = CapoQuattroMicropali();
    h.famiglie[FamSluA1] = {{60000, 0, 0, 4 * 12000, 0}};
    h.pali.micropalo.tubo.tMax = 8;
    const auto k = CalcoloPlinto(h);
    EXPECT_EQ(k.pali.CodeErrorPressoFlessione, 160);
    EXPECT_DOUBLE_EQ(k.pali.micropalo.slu.t, 8);
    EXPECT_NEAR(k.pali.micropalo.slu.Vsd, 12000, 1e-3);
}

// Bad micropile layers through the plinth: a zero-thickness layer gives
// code 47 with the Italian reason, and no capacity.
TEST(PlintiPali, MicropaliStratigrafiaErrata)
{
    auto d = CapoQuattroMicropali();
    d.pali.micropalo.strati[1].spessore = 0;
    const auto r = CalcoloPlinto(d);
    EXPECT_EQ(r.pali.CodeErrorSlu, 47);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale);
    EXPECT_EQ(r.pali.messaggio, "La stratigrafia assegnata non è corretta: lo strato 2 ha spessore nullo.");
    EXPECT_FALSE(r.pali.verticale.lungo.Eseguita);
}

// The damage-limit set of a cap on bored piles. With the same actions and
// strengths as the ultimate set its capacity factor is the ultimate one
// (3.330475 by hand), the designed shaft's least bending factor is the
// design's own and the cap's tie laid carries its most loaded pile; a
// heavier set fails the compression of the section, 180248 daN (181), the
// capacity (171) and the cap's tie (140).
TEST(PlintiPali, PaliCombinazioniDiDanno)
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.famiglie[FamSldA1] = d.famiglie[FamSluA1];
    d.EseguiSld = true;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    auto r = CalcoloPlinto(d);
    const auto& s = r.pali.sld;
    ASSERT_TRUE(s.eseguita);
    EXPECT_NEAR(s.verticale.lungo.CoeffSicCaricoLimite, 3.330475, 3.330475 * 1e-5);
    EXPECT_EQ(s.CodError, 0);
    EXPECT_TRUE(s.VerNsd.eseguita);
    EXPECT_NEAR(s.VerNsd.CoeffSic, 180248 / 67375.0, 1e-6);
    EXPECT_EQ(s.CodeErrorCaricoAssiale, 0);
    ASSERT_TRUE(r.pali.sezione.eseguita);
    EXPECT_NEAR(s.CoeffSicSLD, r.pali.sezione.progetto.csMin, 1e-6 * r.pali.sezione.progetto.csMin);
    EXPECT_EQ(s.CodeErrorPressoFlessione, r.pali.sezione.progetto.csMin > 1 ? 0 : 143);
    // The cap's tie laid, 6Ø26, against its most loaded pile.
    EXPECT_EQ(r.armaturaCapo.nBarre, 6);
    EXPECT_EQ(r.armaturaCapo.fi, 26);
    EXPECT_NEAR(s.MdCapo, 9528263.88, 1.0);
    EXPECT_NEAR(s.MRdCapo, 11131567.33, 1.0);
    EXPECT_NEAR(s.CoeffSicCapo, 1.168268, 1e-6);
    EXPECT_EQ(s.CodeErrorFlessioneCapo, 0);

    d.famiglie[FamSldA1] = {{1500000, 0, 0, 0, 0}};
    r = CalcoloPlinto(d);
    EXPECT_EQ(r.pali.sld.CodeErrorCaricoAssiale, 181);
    EXPECT_NEAR(r.pali.sld.CoeffSicCapo, 0.206797, 1e-6);
    EXPECT_EQ(r.pali.sld.CodeErrorFlessioneCapo, 140);
    EXPECT_NEAR(r.pali.sld.VerNsd.CoeffSic, 180248 / 380625.0, 1e-6);
    EXPECT_EQ(r.pali.sld.CodError, 171);
    EXPECT_NEAR(r.pali.sld.verticale.lungo.CoeffSicCaricoLimite, 0.589532, 0.589532 * 1e-5);
    // Without the damage-limit switch nothing of it runs.
    d.EseguiSld = false;
    EXPECT_FALSE(CalcoloPlinto(d).pali.sld.eseguita);
}

// Piles outside the cap (a negative edge distance) or overlapping: the
// plinth stops with code 15 and the Italian reason, and no pile is checked.
TEST(PlintiPali, PaliFuoriDalPlinto)
{
    auto d = CapoQuattroPali(200000, 0, 0, 0, 0);
    d.geometria.R = -5;
    auto r = CalcoloPlinto(d);
    EXPECT_EQ(r.CodeErrorSlu, 15);
    EXPECT_EQ(r.messaggio, "Aumentare le dimensioni del plinto: i pali escono dal plinto (distanza dal bordo negativa)");
    EXPECT_FALSE(r.pali.eseguita);
    d = CapoQuattroMicropali();
    d.geometria.Ra = 20;  // four piles of 30 cm radius 28 cm apart
    r = CalcoloPlinto(d);
    EXPECT_EQ(r.CodeErrorSlu, 15);
    EXPECT_EQ(r.messaggio, "Aumentare le dimensioni del plinto: i pali si sovrappongono");
    EXPECT_FALSE(r.pali.micropalo.eseguita);
}

namespace {

// The check run on one plinth of the fixture with its type changed by
// `modifica`: the calculated plinth and its record after the run (one
// thread).
struct TCorsaPlintoProva {
    esempio_test::TEsempioCalcolato e;
    TCalcoloPlintoRun run;
    std::vector<uint8_t> rec, dopo;
    std::string log;
};
void CorsaPlintoProva(TCorsaPlintoProva& c, const std::string& nome, float carico, float Fx,
                      const std::function<void(vantor2::TTipologiaPlinti&)>& modifica,
                      bool tensioniAmmissibili = false)
{
    esempio_test::CalcolaModello(c.e, nome, [&](nubrel::TInputMovra& m) {
        CreaPlintoSuPaliProva(m);
        if (tensioniAmmissibili)
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
                d.Codici.Normativa = vantor::TNormativa::Norm1;
                d.Codici.MetodoVerifica = 1;
            });
        m.GestioneNodi.setCarichi(1, 1, 1, Fx, 0, -carico);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S355";
            s.fk = 3550;
            s.fk2 = 5100;
            s.E = 2100000;
            s.Gamma = 1.05f;
        });
        modifica(m.EditorTipologiePlinti.Tipi()[0]);
    });
    ASSERT_TRUE(c.e.Riuscito);
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(c.e.Base);
    GeneraElementiVerifiche(c.e.Modello, *c.e.Calcolo.GetPSefInput(), c.e.Calcolo, nullptr, 0);
    c.rec = PrimoPlintoPali(c.e.Base);
    ASSERT_EQ(c.rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(c.e.Modello, c.e.Base + calcrun::SuffissoCalcolo, tensioniAmmissibili ? 5 : 0,
                       TTipoFaseVerifica::FaseVerPlinti);
    c.run = CalcolaPlintoModello(c.rec, r);
    TMotoreVerifiche mv(c.e.Modello, c.e.Base, c.e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(mv.SceltaInviluppoBase(), TTipoFaseVerifica::FaseVerPlinti, false);
    c.log = g.Testo();
    c.dopo = PrimoPlintoPali(c.e.Base);
}

} // namespace

// A plinth of the model on micropiles goes through the run as micropiles:
// the grout body's capacity on the plinth's strata (Bustamante-Doix with
// the bond of the sands by hand, Rcd 18 918.9988 daN) against the most
// loaded micropile of the rigid cap (15 065.625 daN), the tube designed,
// and the rows of the record read back. Reference:
// riferimenti/plinti_micropali_corsa.py.
TEST(PlintiPali, PlintoSuMicropaliNellaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    TCorsaPlintoProva c;
    CorsaPlintoProva(c, "plinto_micropali", 20000, 0, [](vantor2::TTipologiaPlinti& t) {
        t.Nome = "Plinto su 4 micropali";
        t.DiametroPalo = 20;
        t.LunghezzaPalo = 1400;
        t.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
        t.DiametroCamicia = 88.9f;
        t.SpessoreMinCamicia = 8;
        t.SpessoreMaxCamicia = 12.5f;
        t.IniezioneMicropalo = 1;
        t.NumMatAccCarp = 1;
    });
    const auto& ris = c.run.Ris;
    ASSERT_TRUE(c.run.Dati.pali.micropali);
    EXPECT_DOUBLE_EQ(c.run.Dati.pali.micropalo.tubo.fyk, 3550);
    ASSERT_EQ(c.run.Dati.pali.micropalo.strati.size(), 2u);
    EXPECT_NEAR(c.run.Dati.pali.micropalo.strati[0].qs, 0.080654, 1e-6);
    EXPECT_NEAR(c.run.Dati.pali.micropalo.strati[1].qs, 0.340571, 1e-6);
    ASSERT_TRUE(ris.pali.eseguita) << ris.messaggio;
    const auto& m = ris.pali.micropalo;
    ASSERT_TRUE(m.eseguita) << ris.pali.messaggio;
    EXPECT_NEAR(m.capacita.Qs, 32796.0379, 0.05);
    EXPECT_NEAR(m.capacita.Rcd, 18918.9988, 0.05);
    EXPECT_NEAR(m.capacita.Rtd, 15433.4296, 0.05);
    EXPECT_NEAR(m.Nc, 15065.625, 0.5);
    EXPECT_NEAR(m.CoeffSicCapacita, 1.255773, 5e-5);
    EXPECT_EQ(ris.pali.CodeErrorCaricoLimite, 0) << ris.pali.messaggio;
    ASSERT_TRUE(m.slu.eseguita);
    EXPECT_GE(m.slu.t, 8);
    // The bored piles' concrete section is not designed for micropiles.
    EXPECT_FALSE(ris.pali.sezione.eseguita);

    // The record: the micropile rows behind their flag, as computed.
    const uint8_t* b = c.dopo.data() + checkdata::plinto::Blocchi[0];
    ASSERT_EQ(b[0], 1);
    const auto a = LeggiRisultatiPlintoAggiunti(b);
    ASSERT_TRUE(a.micropali);
    EXPECT_NEAR(a.CoeffSicCapacitaMicropali, 1.255773, 5e-5);
    EXPECT_FLOAT_EQ(a.SpessoreCamicia, static_cast<float>(m.slu.t));
    EXPECT_FALSE(a.bicchiere);
    float rcd = 0;
    std::memcpy(&rcd, b + ris_plinto::Inizio + ris_plinto::palo::microp::Rcd, 4);
    EXPECT_NEAR(rcd, 18918.9988, 0.05);
    EXPECT_EQ(b[checkdata::plinto::CodiciSluPali[0]], 0);

    // A record block written before these rows existed (zeros there) reads
    // "not performed" for each of them, never a figure.
    auto vecchio = c.dopo;
    uint8_t* v = vecchio.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
    std::fill(v + ris_plinto::palo::microp::Inizio, v + ris_plinto::palo::microp::Fine, uint8_t{0});
    const auto av = LeggiRisultatiPlintoAggiunti(vecchio.data() + checkdata::plinto::Blocchi[0]);
    EXPECT_FALSE(av.micropali);
    EXPECT_FALSE(av.sldCapo);
    EXPECT_FALSE(av.sldCaricoLimitePali);
    EXPECT_FALSE(av.bicchiere);
    EXPECT_EQ(av.CoeffSicCapacitaMicropali, 0);

    // The result window shows the micropile rows as the record holds them;
    // the older block shows none.
    {
        TPlintoRisultati pr;
        pr.Record = c.dopo;
        const auto righe =
            RisultatiPlinto(pr, NormaRisultatiModello(c.e.Modello), OpzioniPlintoModello(c.e.Modello, c.dopo));
        const int g = righe.Percorso("Micropali/S capacità portante");
        ASSERT_GE(g, 0);
        EXPECT_NE(righe.Righe[static_cast<std::size_t>(g)].Valore.find("1.26"), std::string::npos);
        EXPECT_EQ(righe.Righe[static_cast<std::size_t>(g)].Esito, 0);
        pr.Record = vecchio;
        EXPECT_LT(RisultatiPlinto(pr, NormaRisultatiModello(c.e.Modello), OpzioniPlintoModello(c.e.Modello, vecchio))
                      .Percorso("Micropali"),
                  0);
    }

    // A casing missing from the type: an Italian reason, nothing computed.
    auto& t = c.e.Modello.EditorTipologiePlinti.Tipi()[0];
    t.DiametroCamicia = 0;
    TRisorseVerifica r(c.e.Modello, c.e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    try {
        CalcolaPlintoModello(c.rec, r);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_EQ(e.Messaggio(), "Plinto \"Plinto su 4 micropali\" su micropali senza diametro o spessore della "
                                 "camicia validi: verifica non eseguita");
    }
}

// The same plinth on micropiles in a model under allowable stresses: the
// method's unfactored combination, the grout and the S355 tube against
// their allowable stresses (D.M. 09/01/1996, CNR 10011: 2400 daN/cm²), the
// capacity on unit factors.
TEST(PlintiPali, PlintoSuMicropaliAlleTensioniAmmissibili)
{
    const TGuardiaPreferenzeVerifiche guardia;
    auto tipo = [](vantor2::TTipologiaPlinti& t) {
        t.Nome = "Plinto su 4 micropali";
        t.DiametroPalo = 20;
        t.LunghezzaPalo = 1400;
        t.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
        t.DiametroCamicia = 88.9f;
        t.SpessoreMinCamicia = 8;
        t.SpessoreMaxCamicia = 12.5f;
        t.IniezioneMicropalo = 1;
        t.NumMatAccCarp = 1;
    };
    TCorsaPlintoProva c;
    CorsaPlintoProva(c, "plinto_micropali_ta", 20000, 0, tipo, true);
    const auto& d = c.run.Dati;
    EXPECT_EQ(d.metodo, 1);
    EXPECT_DOUBLE_EQ(d.pali.micropalo.sigmaAmmAcc, 2400);
    EXPECT_DOUBLE_EQ(d.pali.micropalo.sigmaAmmCls, d.sigmaAmmCls);
    EXPECT_GT(d.sigmaAmmCls, 0);
    const auto& ris = c.run.Ris;
    ASSERT_TRUE(ris.pali.eseguita) << ris.messaggio;
    const auto& m = ris.pali.micropalo;
    ASSERT_TRUE(m.eseguita) << ris.pali.messaggio;
    // The capacity on unit factors against the unfactored most loaded
    // micropile (the ultimate one over the factor 1.3 of the permanent load).
    EXPECT_TRUE(m.tensioniAmmissibili);
    EXPECT_NEAR(m.Nc, 15065.625 / 1.3, 0.5);
    EXPECT_NEAR(m.CoeffSicCapacita, m.capacita.Rcd / m.Nc, 1e-3 * m.CoeffSicCapacita);
    ASSERT_TRUE(m.ta.eseguita);
    EXPECT_LE(m.ta.sigmaC, m.ta.limiteCls);
    EXPECT_DOUBLE_EQ(m.ta.limiteAcc, 2400);
    // The run writes the plinth's block under the method's envelope.
    EXPECT_EQ(c.dopo[checkdata::plinto::Blocchi[0]], 1) << c.log;
    EXPECT_EQ(c.log.find("Risultati non calcolati"), std::string::npos) << c.log;

    // The tube's row of the record holds the method's figures: the
    // governing action, the grout's and the tube's stresses, their ratio and
    // code (before: zeros, no ratio and code 0, so the report's row passed a
    // tube that failed its stresses).
    namespace M = ris_plinto::palo::microp;
    auto tubo = [](const std::vector<uint8_t>& rec, std::size_t k) {
        float x = 0;
        std::memcpy(&x, rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + M::RisultSLU + k, 4);
        return x;
    };
    const auto& ta = m.ta;
    EXPECT_FLOAT_EQ(tubo(c.dopo, M::R_Nsd), static_cast<float>(ta.N));
    EXPECT_FLOAT_EQ(tubo(c.dopo, M::R_Msd), static_cast<float>(ta.M));
    EXPECT_GT(ta.sigmaC, 0);
    EXPECT_FLOAT_EQ(tubo(c.dopo, M::R_NRd), static_cast<float>(ta.sigmaC));
    EXPECT_FLOAT_EQ(tubo(c.dopo, M::R_MRd),
                    static_cast<float>(std::max(std::fabs(ta.sigmaSMax), std::fabs(ta.sigmaSMin))));
    EXPECT_NEAR(tubo(c.dopo, M::R_CoeffSicPreFle), ta.CoeffSic, 1e-4 * ta.CoeffSic);
    EXPECT_EQ(c.dopo[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + M::RisultSLU + M::R_CodicePreFle], 0);

    // Twelve times the load: the tube fails its stresses at its thickest
    // wall, and its row says so with the plinth's code.
    TCorsaPlintoProva f;
    CorsaPlintoProva(f, "plinto_micropali_ta_ko", 240000, 0, tipo, true);
    const auto& tf = f.run.Ris.pali.micropalo.ta;
    ASSERT_TRUE(tf.eseguita);
    ASSERT_NE(tf.codice, 0);
    EXPECT_LT(tubo(f.dopo, M::R_CoeffSicPreFle), 1);
    EXPECT_EQ(f.dopo[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + M::RisultSLU + M::R_CodicePreFle], 160);
    EXPECT_EQ(f.run.Ris.pali.CodeErrorPressoFlessione, 160);
}

// The socket of a precast column on the cap, through the run: the column's
// actions (the cap's body left out), the small-eccentricity model of the
// walls by hand (HO 12 368.571 daN, HV 6219.828 daN), the bars laid at
// least the areas needed, the record read back; a socket too shallow gives
// code 4 and fails the plinth. Reference: riferimenti/plinti_micropali_corsa.py.
TEST(PlintiPali, BicchiereNellaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    TCorsaPlintoProva c;
    auto bicchiere = [](int16_t altezza) {
        return [altezza](vantor2::TTipologiaPlinti& t) {
            t.Bicchiere = true;
            t.GiuntoBicchiere = 5;
            t.SpessoreBicchiere = 20;
            t.AltezzaBicchiere = altezza;
        };
    };
    CorsaPlintoProva(c, "plinto_bicchiere", 200000, 1500, bicchiere(70));
    const auto& ris = c.run.Ris;
    ASSERT_TRUE(ris.bicchiereEseguito) << ris.messaggio;
    const auto& d = ris.datiBicchiere;
    EXPECT_DOUBLE_EQ(d.Bx, 80);
    EXPECT_DOUBLE_EQ(d.By, 80);
    EXPECT_NEAR(d.N, 260877.5, 1.0);
    EXPECT_NEAR(d.T, 1950, 0.01);
    EXPECT_NEAR(d.M, 585000, 1.0);
    EXPECT_NEAR(d.Msle[0], 450000, 1.0);
    const auto& k = ris.bicchiere;
    EXPECT_EQ(k.Ecc, 0);
    EXPECT_EQ(k.CodeErrorSlu_B, 0);
    EXPECT_EQ(k.CodeErrorRes_B, 0);
    EXPECT_NEAR(k.NsdOrB, 6184.285714, 0.05);
    EXPECT_NEAR(k.NsdVerXB, 6219.827586, 0.05);
    EXPECT_NEAR(k.FHB[0], 9514.285714, 0.05);
    EXPECT_GE(k.AfVerX, 1.986889 - 1e-6);
    EXPECT_GE(AreaBarre(k.NOrizBic, k.FiOri), 2.256032 - 0.01);
    EXPECT_TRUE(k.JEsitoB);
    EXPECT_GE(k.CoeffSicB, 1);

    const uint8_t* b = c.dopo.data() + checkdata::plinto::Blocchi[0];
    const auto a = LeggiRisultatiPlintoAggiunti(b);
    ASSERT_TRUE(a.bicchiere);
    EXPECT_TRUE(a.EsitoBicchiere);
    EXPECT_FLOAT_EQ(a.CoeffSicBicchiere, static_cast<float>(std::min(k.CoeffSicB, 1.0e4)));
    int32_t hb = 0;
    std::memcpy(&hb, b + ris_plinto::Inizio + ris_plinto::Ht_Hb_Aus, 4);
    EXPECT_EQ(hb, 70);
    EXPECT_EQ(b[7], 0);

    // 30 cm of socket for a 30 cm column: at least 1.2 × 30 = 36 cm.
    TCorsaPlintoProva basso;
    CorsaPlintoProva(basso, "plinto_bicchiere_basso", 200000, 1500, bicchiere(30));
    EXPECT_EQ(basso.run.Ris.bicchiere.CodeErrorSlu_B, 4);
    const uint8_t* bb = basso.dopo.data() + checkdata::plinto::Blocchi[0];
    EXPECT_EQ(bb[7], 4);
    EXPECT_EQ(basso.dopo[checkdata::plinto::Esito], checkdata::EV_KO);
    EXPECT_EQ(LeggiRisultatiPlintoAggiunti(bb).CodeErrorSlu_B, 4);

    // A socket without sizes (a type of an earlier model file): not
    // performed, which is not passed.
    TCorsaPlintoProva vuoto;
    CorsaPlintoProva(vuoto, "plinto_bicchiere_vuoto", 200000, 1500, bicchiere(0));
    const uint8_t* bv = vuoto.dopo.data() + checkdata::plinto::Blocchi[0];
    EXPECT_EQ(bv[7], 112);
    EXPECT_EQ(IdentificaErrorePlinto(112), "Verifica  di resistenza per il bicchiere non eseguita.");
    EXPECT_EQ(vuoto.dopo[checkdata::plinto::Esito], checkdata::EV_KO);
}

// The shaft's shear under the damage-limit set, with the spiral the
// ultimate design laid (bars of 16 mm: 9 cm in the critical zone at the
// head) and the same strengths: 192 000 daN on the cap put 48 000 daN on
// each head, above the spiral's 47 205.84 daN (code 144); the ultimate
// set's own 2 000 daN as damage set pass. The record keeps the rows the
// result listing reads.
TEST(PlintiPali, TaglioPaloCombinazioniDiDanno)
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.famiglie[FamSldA1] = {{200000, 15000, 30000, 192000, 0}};
    d.EseguiSld = true;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    const auto& g = run.Ris.pali.sezione.progetto;
    const auto& s = run.Ris.pali.sld;
    ASSERT_TRUE(run.Ris.pali.sezione.eseguita);
    ASSERT_EQ(g.fi, 16);
    EXPECT_DOUBLE_EQ(g.passoZonaCritica, 9);
    ASSERT_TRUE(s.taglioEseguito);
    ASSERT_EQ(s.Tau_VrdSLD.size(), g.sezioni.size());
    EXPECT_NEAR(s.VsdXSLD[0], 48000, 1e-6 * 48000);
    EXPECT_NEAR(s.VsdYSLD[0], 0, 1e-9);
    EXPECT_NEAR(s.Tau_VrdSLD[0], 47205.8444, 0.01);
    EXPECT_NEAR(s.CsTaglioSLDm[0], 0.983455, 1e-5);
    EXPECT_DOUBLE_EQ(s.VettCotanTeta_Sld[0], 2.5);
    EXPECT_FALSE(s.EsitoTaglioSld);
    EXPECT_EQ(s.CodeErrorTaglio_SLD, 144);

    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    namespace P = ris_plinto::palo;
    const uint8_t* R = blocco.data() + ris_plinto::Inizio;
    auto campo = [&](std::size_t off) {
        float v = 0;
        std::memcpy(&v, R + off, 4);
        return v;
    };
    EXPECT_NEAR(campo(P::VsdX_Sld), 48000, 0.05);
    EXPECT_NEAR(campo(P::Tau_Vrd_Sld), 47205.8444, 0.05);
    EXPECT_NEAR(campo(P::CsTaglio_Sld), 0.983455, 1e-5);
    EXPECT_EQ(R[P::CodeErrorTaglio_SLD], 144);

    d.famiglie[FamSldA1] = d.famiglie[FamSluA1];
    const auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.sld.taglioEseguito);
    EXPECT_NEAR(r.pali.sld.VsdXSLD[0], 500, 1e-6 * 500);
    EXPECT_TRUE(r.pali.sld.EsitoTaglioSld);
    EXPECT_EQ(r.pali.sld.CodeErrorTaglio_SLD, 0);
}

namespace {

// The four-pile cap with its shaft designed for the ultimate set and a
// damage-limit set of 400 000 daN with the shear Tx on a stiff soil (Kh 100
// daN/cm³, λ 106.207 cm: the head moment stays small), as the run has it.
TCalcoloPlintoRun CapoSuPaliDiDanno(double Tx)
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.famiglie[FamSldA1] = {{400000, 0, 0, Tx, 0}};
    d.EseguiSld = true;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 100;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    return run;
}

} // namespace

// The same spiral in the plinth's outcome: the damage-limit shear failing
// (48 000 daN on a head against the spiral's 47 205.84 daN) on a shaft
// whose capacity, compression and bending pass is the plinth's damage-limit
// pile code, 144, and the plinth is not passed; a shear of 500 daN a head
// leaves the code clear. The record is written as the check run writes it.
TEST(PlintiPali, TaglioPaloDiDannoNellEsitoDelPlinto)
{
    struct Caso {
        double Tx;
        uint8_t codice;
    };
    for (const Caso& c : {Caso{192000, 144}, Caso{2000, 0}}) {
        SCOPED_TRACE(c.Tx);
        const auto run = CapoSuPaliDiDanno(c.Tx);
        const auto& s = run.Ris.pali.sld;
        ASSERT_TRUE(s.taglioEseguito);
        ASSERT_EQ(s.CodError, 0);
        ASSERT_EQ(s.CodeErrorCaricoAssiale, 0);
        ASSERT_EQ(s.CodeErrorPressoFlessione, 0);
        ASSERT_EQ(run.Ris.pali.sezione.progetto.passoZonaCritica, 9);
        EXPECT_NEAR(s.VsdXSLD[0], c.Tx / 4, 1e-6 * c.Tx);
        EXPECT_NEAR(s.Tau_VrdSLD[0], 47205.8444, 0.01);
        EXPECT_EQ(s.CodeErrorTaglio_SLD, c.codice);
        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        const bool ok = ScriviEsitoPlinto(rec, run);
        const uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
        EXPECT_EQ(b[checkdata::plinto::CodiciSluPali[7]], c.codice);
        if (c.codice != 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(rec[checkdata::plinto::Esito], checkdata::EV_KO);
            TGiornaleVerifiche g;
            VisualizzaErroriPlinto(rec, g);
            EXPECT_NE(g.Testo().find("La verifica a taglio del palo per le combinazioni di danno ha avuto esito negativo!"),
                      std::string::npos)
                << g.Testo();
        }
    }
}

// The damage-limit bending of the shaft in the record, as its ultimate
// rows are: at the governing section (240 cm down, where the held head's
// moment 0.5·H·λ = 2 548 956.74 daN·cm of the shear along x is taken, on
// the least loaded pile: 57 625 daN and the shaft's weight above, 59 321.46
// daN) the axial force and the resistant moment of 15Ø16 split along the
// acting moment (all of it about y): MRd 3 322 996.17 daN·cm, factor
// 1.303669. The window reads Nrd, MrdX and MrdY from these rows.
TEST(PlintiPali, PressoFlessionePaloDiDannoNelRecord)
{
    const auto run = CapoSuPaliDiDanno(192000);
    const auto& g = run.Ris.pali.sezione.progetto;
    ASSERT_EQ(g.nBarre, 15);
    ASSERT_EQ(g.fi, 16);
    const auto& s = run.Ris.pali.sld;
    EXPECT_DOUBLE_EQ(s.Sez_SLD, 240);
    EXPECT_NEAR(s.NsdSLD, 59321.46, 0.01);
    EXPECT_NEAR(std::fabs(s.MsdYSLD), 2548956.74, 1.0);
    EXPECT_NEAR(s.MsdXSLD, 0, 1e-6);
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    namespace P = ris_plinto::palo;
    const uint8_t* R = blocco.data() + ris_plinto::Inizio;
    auto campo = [&](std::size_t off) {
        float v = 0;
        std::memcpy(&v, R + off, 4);
        return v;
    };
    EXPECT_NEAR(campo(P::Sez_SLD), 240, 1e-3);
    EXPECT_NEAR(campo(P::Nsd_Sld), 59321.46, 0.01);
    EXPECT_NEAR(campo(P::Nrd_Sld), 59321.46, 0.01);
    EXPECT_NEAR(campo(P::MrdX_Sld), 0, 1e-3);
    EXPECT_NEAR(campo(P::MrdY_Sld), 3322996.17, 0.5);
    EXPECT_NEAR(campo(P::CoeffSic_Sld), 1.303669, 1e-5);
    EXPECT_EQ(R[P::CodeErrorPressoFlessione_SLD], 0);
}

// A cap on bored piles under allowable stresses: the shaft designed on the
// method's strengths, 15Ø16, checked under its combinations on the cracked
// section (no tension in the concrete, n 15) against σc 97.5 and σs 2550
// daN/cm² (Rck 300, FeB44k), the governing section 240 cm down where the
// held head's moment is taken (plinti_pali.py). The shear 48 000 daN
// over-stresses the concrete of the least loaded pile with 15Ø16 (121.80,
// S 0.800511): before, the pile failed (code 42); now it takes one more bar
// at a time, and holds with 25Ø16 (the strips 1 % short of it, 0.990233,
// inside the 2 % between them and the section engine; 26 by the strips).
// 24 000 daN passes with 15Ø16. The record's ultimate rows keep the
// stresses and no resistance.
TEST(PlintiPali, PaloAlleTensioniAmmissibili)
{
    // The governing load of 48 000 daN on 15Ø16 by itself.
    {
        TDatiProgettoPalo dd;
        dd.D = 60;
        dd.z = {240};
        dd.sle[0] = {{{45321.46, 0, 1694513.27, 0, 0}}};
        dd.limiteCls = {97.5, 0, 0};
        dd.limiteAcc = {2550, 0, 0};
        TRisProgettoPalo r15;
        r15.nBarre = 15;
        r15.fi = 16;
        r15.e = 6.6;
        VerificaEsercizioPalo(dd, r15);
        const auto& e = r15.esercizio[0];
        EXPECT_NEAR(e.sigmaC, 121.7971, 0.02 * 121.7971);
        EXPECT_NEAR(e.sigmaS, 2023.1147, 0.02 * 2023.1147);
        EXPECT_NEAR(e.cs, 0.800511, 0.02 * 0.800511);
    }
    struct Caso {
        double Tx, N, sigmaC, sigmaS, cs;
        int barre;
    };
    const Caso casi[] = {{48000, 45321.46, 98.4616, 1370.5643, 0.990233, 25},
                         {24000, 63321.46, 56.7796, 176.0269, 1.717166, 15}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Tx);
        auto d = CapoQuattroPali(200000, 0, 0, c.Tx, 0);
        d.metodo = 1;
        d.sigmaAmmCls = 97.5;
        d.sigmaAmmFe = 2550;
        d.omo = 15;
        d.fyk = 4500;
        d.pali.progettaSezione = true;
        d.pali.Kh = 2;
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& x = run.Ris.pali.sezione;
        ASSERT_TRUE(x.eseguita) << run.Ris.pali.messaggio;
        ASSERT_EQ(x.progetto.nBarre, c.barre);
        ASSERT_EQ(x.progetto.fi, 16);
        EXPECT_NEAR(x.progetto.As, c.barre * std::numbers::pi * 16 * 16 / 400, 1e-9);
        EXPECT_GT(x.progetto.csMin, 1);
        const auto& t = x.tensioniAmmissibili;
        ASSERT_TRUE(t.eseguita);
        EXPECT_DOUBLE_EQ(t.z, 240);
        EXPECT_NEAR(t.N, c.N, 0.01);
        EXPECT_NEAR(t.sigmaC, c.sigmaC, 0.02 * c.sigmaC);
        EXPECT_NEAR(t.sigmaS, c.sigmaS, 0.02 * c.sigmaS);
        EXPECT_NEAR(t.cs, c.cs, 0.02 * c.cs);
        EXPECT_GE(t.cs, 1);
        EXPECT_EQ(run.Ris.pali.CodeErrorPressoFlessione, 0);

        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        const uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
        EXPECT_EQ(b[checkdata::plinto::CodiciSluPali[4]], 0);
        namespace P = ris_plinto::palo;
        const uint8_t* R = b + ris_plinto::Inizio;
        auto campo = [&](std::size_t off) {
            float v = 0;
            std::memcpy(&v, R + off, 4);
            return v;
        };
        int32_t nb = 0;
        std::memcpy(&nb, R + P::NumeroFerriLong, 4);
        EXPECT_EQ(nb, c.barre);
        EXPECT_FLOAT_EQ(campo(P::Sigma_Cls), static_cast<float>(t.sigmaC));
        EXPECT_FLOAT_EQ(campo(P::Sigma_Fe), static_cast<float>(t.sigmaS));
        EXPECT_FLOAT_EQ(campo(P::CoeffSic_Slu), static_cast<float>(t.cs));
        EXPECT_NEAR(campo(P::Nsd), c.N, 0.01);
        EXPECT_EQ(campo(P::MrdX_Slu), 0);
        EXPECT_EQ(campo(P::Nrd_Slu), 0);
    }
}

// The same through the run of a model under allowable stresses (C25/30,
// Rck 300: 97.5 daN/cm²): the shaft is checked on its allowed stresses and
// the plinth window's bending rows of the pile show its stress (before,
// 0.00: nothing wrote it).
TEST(PlintiPali, PlintoSuPaliAlleTensioniAmmissibiliNellaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    TCorsaPlintoProva c;
    CorsaPlintoProva(c, "plinto_pali_ta", 200000, 0, [](vantor2::TTipologiaPlinti&) {}, true);
    EXPECT_EQ(c.run.Dati.metodo, 1);
    EXPECT_DOUBLE_EQ(c.run.Dati.sigmaAmmCls, 97.5);
    const auto& t = c.run.Ris.pali.sezione.tensioniAmmissibili;
    ASSERT_TRUE(t.eseguita) << c.run.Ris.pali.messaggio << c.log;
    EXPECT_GT(t.sigmaC, 0);
    TPlintoRisultati pr;
    pr.Record = c.dopo;
    const auto righe =
        RisultatiPlinto(pr, NormaRisultatiModello(c.e.Modello), OpzioniPlintoModello(c.e.Modello, c.dopo));
    const int pf = righe.Percorso("Pali/Ta/Presso-Flessione");
    ASSERT_GE(pf, 0);
    const int g = righe.Cerca(pf, "σ c [daN/cm²]");
    ASSERT_GE(g, 0);
    char atteso[32];
    std::snprintf(atteso, sizeof atteso, "%.2f", t.sigmaC);
    EXPECT_EQ(righe.Righe[static_cast<std::size_t>(g)].Valore, atteso);
    EXPECT_GE(righe.Cerca(pf, "σ c amm [daN/cm²]"), 0);
}

// The damage-limit results of a cap on bored piles and of a cap on
// micropiles into the record and back: the factors of the calculation,
// every flag of a run that did not ask for them "not performed".
TEST(PlintiPali, RisultatiDiDannoNelRecord)
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.famiglie[FamSldA1] = {{1500000, 0, 0, 0, 0}};
    d.EseguiSld = true;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    ASSERT_TRUE(run.Ris.pali.sld.eseguita);
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    auto a = LeggiRisultatiPlintoAggiunti(blocco.data());
    ASSERT_TRUE(a.sldCapo);
    EXPECT_NEAR(a.CoeffSicSezSld, 0.206797, 1e-6);
    EXPECT_EQ(a.CodeErrorFlessioneSld, 140);
    ASSERT_TRUE(a.sldCaricoLimitePali);
    EXPECT_NEAR(a.CoeffSicCaricoLimiteSld, 0.589532, 0.589532 * 1e-5);
    EXPECT_EQ(a.CodeErrorCaricoLimiteSld, 171);
    ASSERT_TRUE(a.sldCompressionePali);
    EXPECT_NEAR(a.CoeffSicCompressioneSld, 180248 / 380625.0, 1e-6);
    EXPECT_FALSE(a.micropali);
    EXPECT_FALSE(a.bicchiere);
    EXPECT_EQ(blocco[ris_plinto::Inizio + ris_plinto::palo::CodeErrorCaricoLimite_SLD], 171);

    // Micropiles with their damage-limit pass.
    auto m = CapoQuattroMicropali();
    m.famiglie[FamSldA1] = {{140000, 40000, 0, 0, 6000}};
    m.EseguiSld = true;
    run.Dati = m;
    run.Ris = CalcoloPlinto(m);
    std::fill(blocco.begin() + 1, blocco.end(), uint8_t{0});
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    a = LeggiRisultatiPlintoAggiunti(blocco.data());
    ASSERT_TRUE(a.micropali);
    EXPECT_NEAR(a.CoeffSicCapacitaMicropali, 1.743022, 1e-6);
    EXPECT_FLOAT_EQ(a.SpessoreCamicia, 8.5);
    EXPECT_TRUE(a.micropaliSld);
    float msd = 0;
    std::memcpy(&msd, blocco.data() + ris_plinto::Inizio + ris_plinto::palo::microp::RisultSLD +
                          ris_plinto::palo::microp::R_Msd, 4);
    EXPECT_NEAR(msd, 92921.037, 0.05);

    // Without the damage-limit switch nothing of it is written; a block
    // that did not run reads nothing at all.
    m.EseguiSld = false;
    run.Dati = m;
    run.Ris = CalcoloPlinto(m);
    std::fill(blocco.begin() + 1, blocco.end(), uint8_t{0});
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    a = LeggiRisultatiPlintoAggiunti(blocco.data());
    EXPECT_FALSE(a.sldCapo);
    EXPECT_FALSE(a.sldCaricoLimitePali);
    EXPECT_FALSE(a.micropaliSld);
    blocco[0] = 0;
    EXPECT_FALSE(LeggiRisultatiPlintoAggiunti(blocco.data()).micropali);
}

namespace {

// SPT readings along the resin piles from the ground down: depth, N_SPT,
// αi, soil and injection kind (2 AL1, 0 SG1). Reference:
// riferimenti/pali_resina.py.
struct TLetturaResina {
    float z, n, a;
    uint8_t tipo;
};
const TLetturaResina LettureResina[] = {{100, 8, 1.1f, 2},   {300, 12, 1.1f, 2},  {600, 20, 1.2f, 0},
                                        {900, 30, 1.2f, 0},  {1300, 40, 1.3f, 0}, {1600, 50, 1.3f, 0}};

TDatiCalcoloPlinto CapoQuattroPaliResina()
{
    auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    d.pali.resina = true;
    auto& in = d.pali.resinaIn;
    in.Diam = 20;
    in.Lpalo = 1200;
    in.ProfPosaFond = 100;
    in.CaricoLimiteDaProvaInSito = true;
    in.DaNspt = true;
    int k = 0;
    for (const auto& l : LettureResina) {
        ++k;
        in.prof[k] = l.z;
        in.nspt_Pl[k] = l.n;
        in.Alfai[k] = l.a;
        in.TipoTerr[k] = l.tipo;
    }
    in.NumLetture = k;
    return d;
}

} // namespace

// A cap on injected resin piles: the capacity of the readings between the
// pile head (100 cm) and the tip (1300 cm) by Bustamante-Doix, Qs = S/1.35
// and Qb = 0.15·S/1.15 with S = 183 452.035 daN, against the most loaded
// pile (67 375 daN: SF 2.372080) and, under the damage-limit set, 80 625 daN
// (SF 1.982250); nothing else of the pile is checked. The user's limit load
// of 50 000 daN fails (130); readings that cannot give a shaft give no
// capacity, with the Italian reason.
TEST(PlintiPali, CapoSuPaliInResina)
{
    auto d = CapoQuattroPaliResina();
    d.famiglie[FamSldA1] = {{300000, 0, 0, 0, 0}};
    d.EseguiSld = true;
    auto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.pali.eseguita) << r.messaggio;
    const auto& q = r.pali.verticale.lungo;
    ASSERT_TRUE(q.Eseguita);
    EXPECT_NEAR(q.CapacitaPortanteLaterale, 135890.3963, 0.05);
    EXPECT_NEAR(q.CapacitaPortanteBase, 23928.5263, 0.01);
    EXPECT_NEAR(q.CaricoLimitePalo, 159818.9226, 0.05);
    EXPECT_NEAR(q.NmaxCalcolo, 67375, 1e-3);
    EXPECT_NEAR(q.CoeffSicCaricoLimite, 2.372080, 2e-6);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, 0);
    ASSERT_TRUE(r.pali.sld.eseguita);
    EXPECT_NEAR(r.pali.sld.verticale.lungo.CoeffSicCaricoLimite, 1.982250, 2e-6);
    EXPECT_EQ(r.pali.sld.CodError, 0);
    // No lateral capacity, no shaft, no compression of a concrete section.
    EXPECT_EQ(r.pali.CodeErrorSlu, 0);
    EXPECT_EQ(r.pali.CodeErrorCaricoUltTrasv, 0);
    EXPECT_EQ(r.pali.trasversale.Hult, 0);
    EXPECT_FALSE(r.pali.sezione.eseguita);
    EXPECT_FALSE(r.pali.VerNsd.eseguita);
    // The cap itself is still designed over its piles.
    EXPECT_TRUE(r.armaturaCapo.eseguita);

    // A damage-limit set four times heavier fails its capacity (171).
    d.famiglie[FamSldA1] = {{1200000, 0, 0, 0, 0}};
    r = CalcoloPlinto(d);
    EXPECT_EQ(r.pali.sld.CodError, 171);
    EXPECT_NEAR(r.pali.sld.verticale.lungo.CoeffSicCaricoLimite, 159818.9226 / ((1200000 + 22500) / 4.0), 1e-5);

    // The user's limit load.
    auto u = CapoQuattroPaliResina();
    u.pali.resinaIn.CaricoLimiteDaProvaInSito = false;
    u.pali.resinaIn.CaricoLimiteUtente = 50000;
    r = CalcoloPlinto(u);
    EXPECT_NEAR(r.pali.verticale.lungo.CaricoLimitePalo, 50000, 1e-3);
    EXPECT_EQ(r.pali.verticale.lungo.CapacitaPortanteBase, 0);
    EXPECT_NEAR(r.pali.verticale.lungo.CoeffSicCaricoLimite, 0.742115, 2e-6);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale);
    u.pali.resinaIn.CaricoLimiteUtente = 0;
    r = CalcoloPlinto(u);
    EXPECT_EQ(r.pali.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale);
    EXPECT_FALSE(r.pali.verticale.lungo.Eseguita);
    EXPECT_EQ(r.pali.messaggio, "Palo in resina con carico limite imposto nullo: verifica a carico limite non eseguita");

    // Bad readings: one reading, depths going back up, readings above the
    // foundation only.
    struct Caso {
        std::function<void(TPaloResinaArmatoIn&)> modifica;
        const char* messaggio;
    };
    const Caso casi[] = {
        {[](TPaloResinaArmatoIn& in) { in.NumLetture = 1; },
         "Palo in resina con meno di due letture della prova in sito: verifica a carico limite non eseguita"},
        {[](TPaloResinaArmatoIn& in) { in.prof[4] = 500; },
         "Palo in resina: lettura 4 della prova in sito non valida (profondità non crescente, valore o coefficiente "
         "negativo, tipo di terreno oltre R2): verifica a carico limite non eseguita"},
        {[](TPaloResinaArmatoIn& in) { in.ProfPosaFond = 2000; },
         "Palo in resina: le letture della prova in sito non scendono sotto il piano di posa: verifica a carico "
         "limite non eseguita"},
    };
    for (const auto& c : casi) {
        auto b = CapoQuattroPaliResina();
        c.modifica(b.pali.resinaIn);
        r = CalcoloPlinto(b);
        EXPECT_EQ(r.pali.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale);
        EXPECT_FALSE(r.pali.verticale.lungo.Eseguita);
        EXPECT_EQ(r.pali.messaggio, c.messaggio);
    }
}

// A plinth of the model on resin piles goes through the run: the type's
// in-situ readings become the pile's (head at the foundation, 100 cm), the
// capacity of the readings between head and tip (1500 cm; Qlim 203 355.327
// daN by hand) against the most loaded pile, the record marks the pile
// family 4 and holds the capacity. Reference: riferimenti/pali_resina.py.
TEST(PlintiPali, PlintoSuPaliInResinaNellaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    TCorsaPlintoProva c;
    CorsaPlintoProva(c, "plinto_resina", 60000, 0, [](vantor2::TTipologiaPlinti& t) {
        t.Nome = "Plinto su 4 pali in resina";
        t.DiametroPalo = 20;
        t.LunghezzaPalo = 1400;
        t.CategoriaPalo = vantor2::TTipologiaPlinti::PaloResina;
        for (const auto& l : LettureResina)
            t.ProveInSito.push_back({l.tipo, l.z, l.n, l.a});
    });
    const auto& d = c.run.Dati.pali;
    ASSERT_TRUE(d.resina);
    EXPECT_EQ(d.resinaIn.NumLetture, 6);
    EXPECT_FLOAT_EQ(d.resinaIn.ProfPosaFond, 100);
    EXPECT_EQ(d.resinaIn.Diam, 20);
    EXPECT_TRUE(d.resinaIn.DaNspt);
    const auto& p = c.run.Ris.pali;
    ASSERT_TRUE(p.eseguita) << c.run.Ris.messaggio;
    const auto& q = p.verticale.lungo;
    ASSERT_TRUE(q.Eseguita) << p.messaggio;
    EXPECT_NEAR(q.CaricoLimitePalo, 203355.3267, 0.05);
    EXPECT_NEAR(q.CapacitaPortanteLaterale, 172908.4109, 0.05);
    EXPECT_NEAR(q.CoeffSicCaricoLimite, 203355.3267 / q.NmaxCalcolo, 1e-5);
    EXPECT_NEAR(q.NmaxCalcolo, c.run.Ris.famiglie[FamSluA1].caricoPaloMax, 1e-3);
    EXPECT_GT(q.CoeffSicCaricoLimite, 1);
    const uint8_t* b = c.dopo.data() + checkdata::plinto::Blocchi[0];
    ASSERT_EQ(b[0], 1);
    EXPECT_EQ(b[ris_plinto::Inizio + ris_plinto::palo::TipologiaPali], 4);
    float qlim = 0;
    std::memcpy(&qlim, b + ris_plinto::Inizio + ris_plinto::palo::CaricoLimitePalo, 4);
    EXPECT_NEAR(qlim, 203355.3267, 0.05);
    EXPECT_EQ(b[checkdata::plinto::CodiciSluPali[0]], 0);
    std::string codici;
    for (std::size_t k = 1; k <= 36; ++k)
        if (b[k] != 0)
            codici += std::to_string(k) + ":" + std::to_string(b[k]) + " ";
    EXPECT_EQ(c.dopo[checkdata::plinto::Esito], checkdata::EV_OK) << codici << c.run.Ris.messaggio;

    // The result window: the capacity rows, no lateral capacity, no shaft.
    {
        TPlintoRisultati pr;
        pr.Record = c.dopo;
        const auto righe =
            RisultatiPlinto(pr, NormaRisultatiModello(c.e.Modello), OpzioniPlintoModello(c.e.Modello, c.dopo));
        int sq = -1;
        bool sh = false;
        for (std::size_t i = 0; i < righe.Righe.size(); ++i) {
            const auto& d = righe.Righe[i].Didascalia;
            if (d == "Sq" && sq < 0)
                sq = static_cast<int>(i);
            sh = sh || d == "Sh" || d == "Limite trasversale";
        }
        ASSERT_GE(sq, 0);
        EXPECT_EQ(righe.Righe[static_cast<std::size_t>(sq)].Esito, 0);
        EXPECT_FALSE(sh);
        EXPECT_LT(righe.Percorso("Pali/Armatura"), 0);
    }

    // The given limit load of the type, too small for the piles: the plinth
    // fails on its capacity.
    auto& t = c.e.Modello.EditorTipologiePlinti.Tipi()[0];
    t.CaricoLimiteImposto = 1;
    t.CaricoLimiteUtente = 10000;
    TRisorseVerifica r(c.e.Modello, c.e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    auto rec = c.rec;
    EXPECT_FALSE(VerificaPlintoModello(rec, r));
    EXPECT_EQ(rec[checkdata::plinto::Blocchi[0] + checkdata::plinto::CodiciSluPali[0]], 130);
}

// The service stresses of the micropiles of a cap: rare and quasi-permanent
// families along the most stressed micropile (grout 0.60·fck and 0.45·fck,
// tube 0.8·fyk, NTC 2018 §4.1.2.2.5), the governing stresses those of the
// cracked section at the governing action; a heavy quasi-permanent family
// on a wall capped at 8 mm fails (165), and the record keeps the rows.
TEST(PlintiPali, MicropaliEsercizio)
{
    auto d = CapoQuattroMicropali();
    d.famiglie[FamSleR] = {{150000, 10000, 20000, 1500, 0}};
    d.famiglie[FamSleQp] = {{120000, 5000, 10000, 800, 0}};
    d.tensioniSle[0] = d.tensioniSle[2] = true;
    d.omo = 15;
    auto r = CalcoloPlinto(d);
    const auto& m = r.pali.micropalo;
    ASSERT_TRUE(m.slu.eseguita) << r.pali.messaggio;
    for (const std::size_t k : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(k);
        const auto& e = m.sle[k];
        ASSERT_TRUE(e.eseguita);
        EXPECT_DOUBLE_EQ(e.limiteCls, k == 0 ? 150 : 112.5);
        EXPECT_DOUBLE_EQ(e.limiteAcc, k == 0 ? 2840 : 0);
        TTuboMicropalo t = d.pali.micropalo.tubo;
        t.t = e.t;
        const auto s = TensioniEsercizioMicropalo(t, e.N, e.M, 15);
        EXPECT_NEAR(e.sigmaC, s.sigmaC, 1e-9);
        double cs = 100;
        if (s.sigmaC > 0)
            cs = std::min(cs, e.limiteCls / s.sigmaC);
        if (e.limiteAcc > 0)
            cs = std::min(cs, e.limiteAcc / std::max(std::fabs(s.sigmaSMax), std::fabs(s.sigmaSMin)));
        EXPECT_NEAR(e.CoeffSic, cs, 1e-9);
        // The most loaded micropile: (N + W)/4 plus the moments' share.
        EXPECT_GT(e.N, 0);
    }
    EXPECT_FALSE(m.sle[1].eseguita);  // the frequent family has no limit
    EXPECT_EQ(r.pali.CodeErrorSle[0], m.sle[0].codice);

    auto f = d;
    f.famiglie[FamSleQp] = {{600000, 0, 0, 20000, 0}};
    f.pali.micropalo.tubo.tMax = 8;
    r = CalcoloPlinto(f);
    EXPECT_EQ(r.pali.micropalo.sle[2].codice, 165);
    EXPECT_EQ(r.pali.CodeErrorSle[2], 165);
    EXPECT_LT(r.pali.micropalo.sle[2].CoeffSic, 1);

    TCalcoloPlintoRun run;
    run.Dati = f;
    run.Ris = r;
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    const auto a = LeggiRisultatiPlintoAggiunti(blocco.data());
    ASSERT_TRUE(a.micropali);
    EXPECT_TRUE(a.micropaliSle[0]);
    EXPECT_FALSE(a.micropaliSle[1]);
    ASSERT_TRUE(a.micropaliSle[2]);
    EXPECT_NEAR(a.CoeffSicSleMicropali[2], r.pali.micropalo.sle[2].CoeffSic, 1e-6);
    namespace M = ris_plinto::palo::microp;
    EXPECT_EQ(blocco[ris_plinto::Inizio + M::RisultSLE_QP + M::E_Codice], 165);
}

namespace {

// A single bored pile D 60, L 1200 under a free head: N 100000 daN, My
// 25000 daN·m and Tx 2000 daN at the top of the cap, whose bending dies out
// with depth; Kh 2 daN/cm³, sections every 240 cm.
TCalcoloPlintoRun PaloSingoloFlesso(bool uniforme)
{
    auto d = CapoQuattroPali(100000, 0, 25000, 2000, 0);
    d.geometria.tipo = 1;
    d.fyk = 4500;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.pali.armaturaUniforme = uniforme;
    // The damage-limit set as the ultimate one, with the same strengths.
    d.famiglie[FamSldA1] = d.famiglie[FamSluA1];
    d.EseguiSld = true;
    d.fctm = 25.6;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    return run;
}

float CampoPalo(const std::vector<uint8_t>& rec, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off, 4);
    return v;
}

int32_t InteroPalo(const std::vector<uint8_t>& rec, std::size_t off)
{
    int32_t v = 0;
    std::memcpy(&v, rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + off, 4);
    return v;
}

} // namespace

// Bars not uniform along the pile (pali_tratto_inferiore.py): the trial
// design, 15Ø16 (1 %), is most stressed at the head (M 2 881 877.76 daN·cm
// against MRd 3 683 697.61, 1.278228); the upper stretch's rows end at the
// second section, the lower stretch starts 480 cm down and is 720 cm long,
// with 8Ø16 (0.3 % and one bar every 25 cm of the perimeter), its top
// section passing with them: M 528 343 daN·cm, N 105 892.92 daN, MRd
// 2 892 752.46, 5.475141. The record keeps it as the split pile sheet reads
// it: not uniform, the length, the bars, the pitch, the governing row. The
// damage-limit set, equal to the ultimate one with the same strengths,
// checks each stretch with its own bars: the same two governing sections.
TEST(PlintiPali, TrattoInferioreDelPalo)
{
    const auto run = PaloSingoloFlesso(false);
    const auto& x = run.Ris.pali.sezione;
    ASSERT_TRUE(x.eseguita);
    const auto& g = x.progetto;
    EXPECT_EQ(g.nBarre, 15);
    EXPECT_EQ(g.fi, 16);
    ASSERT_EQ(g.governante, 0);
    EXPECT_NEAR(g.sezioni[0].My, 2881877.76, 1.0);
    EXPECT_NEAR(g.sezioni[0].MRdy, 3683697.61, 8.0);
    EXPECT_NEAR(g.sezioni[0].cs, 1.278228, 1e-5);
    const auto& i = x.inferiore;
    ASSERT_TRUE(i.eseguito);
    EXPECT_EQ(i.primaSezione, 2);
    EXPECT_EQ(i.lunghezza, 720);
    EXPECT_EQ(i.progetto.nBarre, 8);
    EXPECT_EQ(i.progetto.fi, 16);
    ASSERT_EQ(i.governante, 0);
    const auto& t = i.progetto.sezioni[0];
    EXPECT_DOUBLE_EQ(t.z, 480);
    EXPECT_NEAR(t.N, 105892.92, 0.01);
    EXPECT_NEAR(t.My, 528343.0, 1.0);
    EXPECT_NEAR(t.MRdy, 2892752.46, 8.0);
    EXPECT_NEAR(t.cs, 5.475141, 1e-5);
    // The pile's rows: the lower ones with the lower bars.
    EXPECT_NEAR(g.sezioni[2].cs, 5.475141, 1e-5);
    EXPECT_EQ(run.Ris.pali.CodeErrorPressoFlessione, 0);

    std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
    ScriviEsitoPlinto(rec, run);
    namespace P = ris_plinto::palo;
    const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
    EXPECT_EQ(R[P::Arm_Long_Pali_Unif], 0);
    EXPECT_EQ(InteroPalo(rec, P::LunghPaloINF), 720);
    EXPECT_EQ(InteroPalo(rec, P::NumeroFerriLongINF), 8);
    EXPECT_EQ(InteroPalo(rec, P::NumeroFerriLong), 15);
    EXPECT_EQ(R[P::FiArmLong], 16);
    EXPECT_FLOAT_EQ(CampoPalo(rec, P::PassoArmCerchINF), static_cast<float>(g.passo));
    EXPECT_NEAR(CampoPalo(rec, P::Sez_SLU_TA_INF), 480, 1e-3);
    EXPECT_NEAR(CampoPalo(rec, P::NsdINF), 105892.92, 0.01);
    EXPECT_NEAR(CampoPalo(rec, P::MsdYINF), 528343.0, 1.0);
    EXPECT_NEAR(CampoPalo(rec, P::MrdY_SluINF), 2892752.46, 8.0);
    EXPECT_NEAR(CampoPalo(rec, P::CoeffSic_SluINF), 5.475141, 1e-5);
    EXPECT_NEAR(CampoPalo(rec, P::CoeffSic_Slu), 1.278228, 1e-5);
    const auto& s = run.Ris.pali.sld;
    ASSERT_TRUE(s.eseguita);
    EXPECT_NEAR(s.CoeffSicSLD, 1.278228, 1e-5);
    EXPECT_NEAR(CampoPalo(rec, P::SezSLD_INF), 480, 1e-3);
    EXPECT_NEAR(CampoPalo(rec, P::NsdINF + 16), 105892.92, 0.01);
    EXPECT_NEAR(CampoPalo(rec, P::MsdYINF + 16), 528343.0, 1.0);
    EXPECT_NEAR(CampoPalo(rec, P::MrdY_SldINF), 2892752.46, 8.0);
    EXPECT_NEAR(CampoPalo(rec, P::CoeffSic_SldINF), 5.475141, 1e-5);
    // The check's own split of the lower stretch's resistance, as the upper
    // stretch's: all of it about the acting moment's axis, the axial force
    // the section's.
    EXPECT_NEAR(s.Nrd_SLDINF, 105892.92, 0.01);
    EXPECT_NEAR(s.MrdY_SLDINF, 2892752.46, 8.0);
    EXPECT_NEAR(s.MrdX_SLDINF, 0, 1e-6);
    EXPECT_FLOAT_EQ(CampoPalo(rec, P::Nrd_SldINF), static_cast<float>(s.Nrd_SLDINF));
    EXPECT_FLOAT_EQ(CampoPalo(rec, P::MrdY_SldINF), static_cast<float>(s.MrdY_SLDINF));
    EXPECT_EQ(R[P::CodeErrorPressoFlessione_SLD], 0);

    // The result window shows the two stretches from the record (before, it
    // took the bars as uniform whatever the record said).
    nubrel::TInputMovra m;
    const auto o = OpzioniPlintoModello(m, rec);
    EXPECT_FALSE(o.ArmaturaUniformePalo);
    auto uniforme = rec;
    uniforme[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + P::Arm_Long_Pali_Unif] = 1;
    EXPECT_TRUE(OpzioniPlintoModello(m, uniforme).ArmaturaUniformePalo);
}

// With uniform bars nothing of a lower stretch is searched or written: the
// flag set, the lower stretch's fields zero, one set of bars.
TEST(PlintiPali, TrattoInferioreConArmaturaUniforme)
{
    const auto run = PaloSingoloFlesso(true);
    EXPECT_FALSE(run.Ris.pali.sezione.inferiore.eseguito);
    EXPECT_EQ(run.Ris.pali.sezione.progetto.nBarre, 15);
    std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
    ScriviEsitoPlinto(rec, run);
    namespace P = ris_plinto::palo;
    const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
    EXPECT_EQ(R[P::Arm_Long_Pali_Unif], 1);
    for (std::size_t o = P::LunghPaloINF; o < P::Sez_SLU_TA; ++o)
        EXPECT_EQ(R[o], 0) << o;
    for (std::size_t o = P::Sez_SLU_TA_INF; o < P::SezSLD_INF + 4; ++o)
        EXPECT_EQ(R[o], 0) << o;
}

// A pulled pile (66000 daN up on the cap, Tx 2000 daN) whose rare set is its
// ultimate one, with the stress limit 0.8·fyk (pali_tratto_inferiore.py, 6):
// its bars pass bending everywhere, and the lower stretch, from 720 cm down
// (the most stressed section at 240 cm), holds 8Ø16 whose steel carries the
// pull alone, 3739.72 daN/cm² at 720 cm (N −58 410.6 daN, M 20 389 daN·cm)
// against 3600. Before, the pile failed its rare stresses (43); now the
// stretch takes one more bar at a time: 9Ø16, 3322.74. With fyk 2400 (limit
// 1920) the upper stretch too is raised, 15Ø16 → 25Ø16, and the lower one
// to 16Ø16, 1869.86 at 720 cm (before, code 43 with 15 and 8). With uniform
// bars, 15Ø16 along the pile, the largest steel stress is 3125.53 and it
// passes.
TEST(PlintiPali, TrattoInferioreAlzatoPerLeTensioniDiEsercizio)
{
    struct Caso {
        bool uniforme;
        double fyk;
        int barreSup, barreInf;
        double sigmaS, MRdInf;
    };
    const Caso casi[] = {
        {true, 4500, 15, 0, 3125.53, 0},
        {false, 4500, 15, 9, 3322.74, 332059.20},
        {false, 2400, 25, 16, 1869.86, 1559242.84},
    };
    // The stretch's least bars, 8Ø16 (bar circle 6.6 cm in), by themselves
    // at 720 cm: their steel breaks the limit, and the stretch is raised.
    {
        TDatiProgettoPalo dd;
        dd.D = 60;
        dd.z = {720};
        dd.sle[0] = {{{-58410.62, 0, 20389.20, 0, 0}}};
        dd.limiteAcc = {3600, 0, 0};
        TRisProgettoPalo r8;
        r8.nBarre = 8;
        r8.fi = 16;
        r8.e = 6.6;
        VerificaEsercizioPalo(dd, r8);
        EXPECT_NEAR(r8.esercizio[0].sigmaS, 3739.72, 0.05);
        EXPECT_EQ(r8.CodeErrorSle[0], 43);
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fyk);
        SCOPED_TRACE(c.uniforme);
        auto d = CapoQuattroPali(-66000, 0, 0, 2000, 0);
        d.geometria.tipo = 1;
        d.fyk = c.fyk;
        d.pali.progettaSezione = true;
        d.pali.Kh = 2;
        d.pali.armaturaUniforme = c.uniforme;
        d.famiglie[FamSleR] = d.famiglie[FamSluA1];
        d.tensioniSle[0] = true;
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& r = run.Ris;
        const auto& x = r.pali.sezione;
        ASSERT_TRUE(x.eseguita);
        EXPECT_EQ(x.progetto.nBarre, c.barreSup);
        EXPECT_EQ(r.pali.CodeErrorPressoFlessione, 0);
        EXPECT_EQ(r.pali.CodeErrorSle[0], 0);
        ASSERT_EQ(x.inferiore.eseguito, !c.uniforme);
        if (c.uniforme) {
            EXPECT_NEAR(x.progetto.esercizio[0].sigmaS, c.sigmaS, 0.05);
            continue;
        }
        const auto& i = x.inferiore;
        EXPECT_EQ(i.primaSezione, 3);
        EXPECT_EQ(i.lunghezza, 480);
        EXPECT_EQ(i.progetto.nBarre, c.barreInf);
        EXPECT_NEAR(i.progetto.As, c.barreInf * std::numbers::pi * 16 * 16 / 400, 1e-9);
        EXPECT_EQ(i.progetto.CodeErrorSle[0], 0);
        const auto& e = i.progetto.esercizio[0];
        EXPECT_DOUBLE_EQ(e.z, 720);
        EXPECT_NEAR(e.sigmaS, c.sigmaS, 0.05);
        EXPECT_NEAR(e.cs, 0.8 * c.fyk / c.sigmaS, 1e-4);
        // Its bending at its top checked again on the bars laid.
        const auto& t = x.progetto.sezioni[3];
        EXPECT_DOUBLE_EQ(t.z, 720);
        EXPECT_NEAR(t.MRdy, c.MRdInf, 8.0);
        EXPECT_NEAR(t.cs, c.MRdInf / std::fabs(t.My), 1e-6 * c.MRdInf / std::fabs(t.My));
        // The record's lower stretch: the bars laid, for the drawing and bill.
        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        namespace P = ris_plinto::palo;
        EXPECT_EQ(InteroPalo(rec, P::NumeroFerriLongINF), c.barreInf);
        EXPECT_EQ(InteroPalo(rec, P::LunghPaloINF), 480);
    }
}

// Bars not uniform under allowable stresses (pali_tratto_inferiore.py, 7):
// the stretches found as under limit states, then each stretch's sections
// checked with its own bars against σc 97.5 (70 % in centred compression)
// and σs 2550 daN/cm² (Rck 300, FeB44k, n 15). Before, no lower stretch was
// laid under this method whatever the preferences asked. A lower stretch
// that does not hold takes one more bar at a time: the pulled pile's 8Ø16
// give 2620.67 daN/cm² at 720 cm, 9Ø16 2328.02. The upper stretch is
// raised likewise (before, it was only checked, code 42): pulled up by
// 50000 daN its 15Ø16 give 2595.02 at 240 cm, 16Ø16 2438.39. The lower
// stretch in compression reports no steel tension. The record holds the
// lower stretch's stresses in its ultimate rows, no resistance, and the
// report's table prints it below the pile.
TEST(PlintiPali, TrattoInferioreAlleTensioniAmmissibili)
{
    struct Caso {
        double N, My;
        int prima, lunghezza, barreSup, barreInf;
        double zSup, sigmaCSup, sigmaSSup, csSup;
        double zInf, NInf, sigmaCInf, sigmaSInf, csInf;
    };
    const Caso casi[] = {
        {100000, 8000, 2, 720, 15, 8, 0, 81.2818, 121.08, 1.199530, 480, 105892.92, 46.2190, 0, 2.109523},
        {-48000, 0, 3, 480, 15, 9, 240, 0, 2528.70, 1.008422, 720, -40410.62, 0, 2328.02, 1.095353},
        {-50000, 0, 3, 480, 16, 9, 240, 0, 2438.39, 1.045774, 720, -42410.62, 0, 2438.54, 1.045707},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.N);
        auto d = CapoQuattroPali(c.N, 0, c.My, 2000, 0);
        d.geometria.tipo = 1;
        d.metodo = 1;
        d.sigmaAmmCls = 97.5;
        d.sigmaAmmFe = 2550;
        d.omo = 15;
        d.fyk = 4500;
        d.pali.progettaSezione = true;
        d.pali.Kh = 2;
        d.pali.armaturaUniforme = false;
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& x = run.Ris.pali.sezione;
        ASSERT_TRUE(x.eseguita) << run.Ris.pali.messaggio;
        EXPECT_EQ(x.progetto.nBarre, c.barreSup);
        const auto& i = x.inferiore;
        ASSERT_TRUE(i.eseguito);
        EXPECT_EQ(i.primaSezione, c.prima);
        EXPECT_EQ(i.lunghezza, c.lunghezza);
        EXPECT_EQ(i.progetto.nBarre, c.barreInf);
        EXPECT_EQ(i.progetto.fi, 16);
        const auto& t = x.tensioniAmmissibili;
        ASSERT_TRUE(t.eseguita);
        EXPECT_DOUBLE_EQ(t.z, c.zSup);
        EXPECT_NEAR(t.sigmaC, c.sigmaCSup, 0.02 * c.sigmaCSup + 1e-6);
        // The steel close to the neutral axis: 5 daN/cm² (0.2 % of the
        // allowed stress) between the strips and the section engine.
        EXPECT_NEAR(t.sigmaS, c.sigmaSSup, std::max(0.02 * c.sigmaSSup, 5.0));
        EXPECT_NEAR(t.cs, c.csSup, 0.02 * c.csSup);
        const auto& a = i.tensioniAmmissibili;
        ASSERT_TRUE(a.eseguita);
        EXPECT_DOUBLE_EQ(a.z, c.zInf);
        EXPECT_NEAR(a.N, c.NInf, 0.01);
        EXPECT_NEAR(a.sigmaC, c.sigmaCInf, 0.02 * c.sigmaCInf + 1e-6);
        EXPECT_NEAR(std::fabs(a.sigmaS), c.sigmaSInf, 0.02 * c.sigmaSInf + 1e-6);
        EXPECT_NEAR(a.cs, c.csInf, 0.02 * c.csInf);
        EXPECT_EQ(run.Ris.pali.CodeErrorPressoFlessione, 0);

        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        namespace P = ris_plinto::palo;
        const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
        EXPECT_EQ(R[P::Arm_Long_Pali_Unif], 0);
        EXPECT_EQ(InteroPalo(rec, P::LunghPaloINF), c.lunghezza);
        EXPECT_EQ(InteroPalo(rec, P::NumeroFerriLongINF), c.barreInf);
        EXPECT_EQ(InteroPalo(rec, P::NumeroFerriLong), c.barreSup);
        EXPECT_NEAR(CampoPalo(rec, P::Sez_SLU_TA_INF), c.zInf, 1e-3);
        EXPECT_NEAR(CampoPalo(rec, P::Nsd_SluINF), c.NInf, 0.01);
        EXPECT_FLOAT_EQ(CampoPalo(rec, P::Sigma_ClsINF), static_cast<float>(a.sigmaC));
        EXPECT_FLOAT_EQ(CampoPalo(rec, P::Sigma_FeINF), static_cast<float>(a.sigmaS));
        EXPECT_FLOAT_EQ(CampoPalo(rec, P::CoeffSic_SluINF), static_cast<float>(a.cs));
        for (const std::size_t o : {P::Nrd_SluINF, P::MrdX_SluINF, P::MrdY_SluINF})
            EXPECT_EQ(CampoPalo(rec, o), 0) << o;
        EXPECT_NEAR(CampoPalo(rec, P::CoeffSic_Slu), c.csSup, 0.02 * c.csSup);
        nubrel::TInputMovra m;
        EXPECT_FALSE(OpzioniPlintoModello(m, rec).ArmaturaUniformePalo);
    }
    // Uniform bars, pulled up by 50000 daN: the whole pile raised to 16Ø16.
    auto d = CapoQuattroPali(-50000, 0, 0, 2000, 0);
    d.geometria.tipo = 1;
    d.metodo = 1;
    d.sigmaAmmCls = 97.5;
    d.sigmaAmmFe = 2550;
    d.omo = 15;
    d.fyk = 4500;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.pali.armaturaUniforme = true;
    const auto r = CalcoloPlinto(d);
    const auto& x = r.pali.sezione;
    ASSERT_TRUE(x.eseguita) << r.pali.messaggio;
    EXPECT_FALSE(x.inferiore.eseguito);
    EXPECT_EQ(x.progetto.nBarre, 16);
    EXPECT_DOUBLE_EQ(x.tensioniAmmissibili.z, 240);
    EXPECT_NEAR(x.tensioniAmmissibili.sigmaS, 2438.39, 0.02 * 2438.39);
    EXPECT_EQ(r.pali.CodeErrorPressoFlessione, 0);
}

// At a step of a seismic assessment a cap on piles is asked its soil
// alone: the piles' axial and lateral capacity are computed, the cap's bars
// and shear, the sections along the pile and their buckling are not; a
// micropile's capacity of its grouted length is, its tube's design is not.
TEST(PlintiPali, PassoPgaSoloPortanzaDeiPali)
{
    const TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinto_pali_pga", [](nubrel::TInputMovra& m) { CreaPlintoSuPaliProva(m); });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPali(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    const auto progetto = CalcolaPlintoModello(rec, r);
    ASSERT_TRUE(progetto.Ris.pali.eseguita);
    EXPECT_GT(progetto.Ris.MdCapo, 0);
    EXPECT_TRUE(progetto.Ris.pali.sezione.eseguita);
    r.PassoPGA = true;
    const auto passo = CalcolaPlintoModello(rec, r);
    ASSERT_TRUE(passo.Dati.SoloVerQlim_Pga);
    ASSERT_TRUE(passo.Ris.pali.eseguita);
    EXPECT_EQ(passo.Ris.MdCapo, 0);
    EXPECT_EQ(passo.Ris.flessioneX.As, 0);
    EXPECT_EQ(passo.Ris.CodeErrorFlessione, 0);
    EXPECT_FALSE(passo.Ris.pali.sezione.eseguita);
    EXPECT_TRUE(passo.Ris.pali.verticale.lungo.Eseguita);
    EXPECT_DOUBLE_EQ(passo.Ris.pali.trasversale.TagliomaxH, progetto.Ris.pali.trasversale.TagliomaxH);
    // The piles' partial factors are the design run's: the same soil sets,
    // design approach and resistance factors, so the same capacity under
    // the same loads.
    EXPECT_EQ(passo.Dati.pali.approccio2, progetto.Dati.pali.approccio2);
    EXPECT_EQ(passo.Dati.pali.fattori.Approccio, progetto.Dati.pali.fattori.Approccio);
    EXPECT_FLOAT_EQ(passo.Dati.pali.fattori.M2.GammaTanFi, progetto.Dati.pali.fattori.M2.GammaTanFi);
    EXPECT_FLOAT_EQ(passo.Dati.pali.fattori.M2.GammaCu, progetto.Dati.pali.fattori.M2.GammaCu);
    EXPECT_GT(passo.Dati.pali.fattori.M2.GammaTanFi, 1.0f);
    EXPECT_EQ(passo.Ris.pali.verticale.lungo, progetto.Ris.pali.verticale.lungo);
    // Approach 2 alone (A1+M1+R3) is kept at the step too.
    {
        checkdata::TPreferenzeVerifiche pref = checkdata::PreferenzeVerifiche();
        pref.Varie.Esegui_Solo_Approccio_2 = true;
        const TGuardiaPreferenzeVerifiche g2(pref);
        r.PassoPGA = false;
        const auto progetto2 = CalcolaPlintoModello(rec, r);
        r.PassoPGA = true;
        const auto passo2 = CalcolaPlintoModello(rec, r);
        EXPECT_TRUE(passo2.Dati.pali.approccio2);
        EXPECT_EQ(passo2.Dati.pali.fattori.Approccio, 2);
        ASSERT_TRUE(passo2.Ris.pali.verticale.lungo.Eseguita);
        EXPECT_EQ(passo2.Ris.pali.verticale.lungo, progetto2.Ris.pali.verticale.lungo);
    }
    // The pile loads are those of the design run.
    const auto& a = progetto.Ris.famiglie[FamSluA1], &b = passo.Ris.famiglie[FamSluA1];
    EXPECT_DOUBLE_EQ(b.caricoPaloMax, a.caricoPaloMax);

    TCorsaPlintoProva c;
    CorsaPlintoProva(c, "plinto_micropali_pga", 20000, 0, [](vantor2::TTipologiaPlinti& t) {
        t.DiametroPalo = 20;
        t.LunghezzaPalo = 1400;
        t.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
        t.DiametroCamicia = 88.9f;
        t.SpessoreMinCamicia = 8;
        t.SpessoreMaxCamicia = 12.5f;
        t.IniezioneMicropalo = 1;
        t.NumMatAccCarp = 1;
    });
    ASSERT_TRUE(c.run.Ris.pali.micropalo.eseguita);
    ASSERT_TRUE(c.run.Ris.pali.micropalo.slu.eseguita);
    TRisorseVerifica rm(c.e.Modello, c.e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    rm.PassoPGA = true;
    const auto pm = CalcolaPlintoModello(c.rec, rm);
    ASSERT_TRUE(pm.Ris.pali.micropalo.eseguita);
    EXPECT_GT(pm.Ris.pali.micropalo.CoeffSicCapacita, 0);
    EXPECT_FALSE(pm.Ris.pali.micropalo.slu.eseguita);
    EXPECT_FALSE(pm.Ris.pali.sezione.eseguita);
}

// A bored pile D 60, L 1500 under a cap, its head 100 cm down two layers
// (500 cm of E 200 over E 600 daN/cm²), as the pile record keeps it for the
// report's pile table (pali_lunghezza_critica.py): the critical length by
// its rule, Lc = D·(Ecls/((1 + 0.75ν)·G))^(2/7), flexible when Lc ≤ L;
// the installation kind; the subgrade modulus, given or from the soil's
// moduli along the shaft (Kh 6.808246 daN/cm³ from Es 493.33), the same
// in the seismic report block; a version byte, so that a record written
// before reads none of them.
TEST(PlintiPali, LunghezzaCriticaTipoEModuloNelRecord)
{
    struct Caso {
        const char* nome;
        int tipoPalo;
        double Gt, KhDato;
        double Lc;
        bool flessibile;
        double Kh;
    };
    const Caso casi[] = {
        {"trivellato, Kh dal terreno", 0, 100, 0, 557.7412, true, 6.808246},
        {"infisso, Kh dato, terreno soffice", 1, 2, 5, 1705.5039, false, 5},
    };
    namespace P = ris_plinto::palo;
    namespace T = P::terreno;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0, 1500);
        auto& p = d.pali.palo;
        p.LunghPalo = 1500;
        p.TipologiaPalo = c.tipoPalo;
        p.CaratteristicaTerreni[1][1] = 200;
        p.CaratteristicaTerreni[2][1] = 600;
        d.pali.progettaSezione = true;
        d.pali.Gterreno = c.Gt;
        d.pali.Kh = c.KhDato;
        d.fyk = 4500;
        // The soil's modulus along the shaft: 400 cm of the first layer,
        // 1100 of the second.
        EXPECT_NEAR(ModuloMedioTerrenoPalo(p.NumeroStrati, p.CaratteristicaTerreni, p.V(), p.LunghPalo), 493.3333, 5e-4);
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& x = run.Ris.pali.sezione;
        ASSERT_TRUE(x.eseguita) << run.Ris.pali.messaggio;
        EXPECT_NEAR(x.Lc, c.Lc, 5e-4);
        EXPECT_EQ(x.flessibile, c.flessibile);
        EXPECT_NEAR(x.Kh, c.Kh, 5e-6);

        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
        EXPECT_NEAR(CampoPalo(rec, P::Lcritica), c.Lc, 1e-3);
        EXPECT_EQ(R[P::PaloFlessibile], c.flessibile ? 1 : 0);
        EXPECT_EQ(R[T::Versione], T::VersioneCorrente);
        EXPECT_EQ(R[T::TipologiaPalo], c.tipoPalo);
        EXPECT_EQ(R[T::Kwinklervariabile], c.KhDato > 0 ? 0 : 1);
        EXPECT_NEAR(CampoPalo(rec, T::Kwinkler), c.Kh, 1e-5);
        EXPECT_NEAR(CampoPalo(rec, ris_plinto::EsportazionePaloReali + 32), c.Kh, 1e-5);
        // The record's own pile family and the bars' flag of the
        // preferences (uniform in the fixture).
        EXPECT_EQ(R[P::TipologiaPali], 1);
        EXPECT_EQ(R[P::Arm_Long_Pali_Unif], 1);
    }
    // The rule itself at its limits: no shear modulus gives no length that
    // L could exceed, so the pile is not taken as flexible.
    double Lc = 0;
    bool flessibile = true;
    CalcolaLunghezzaCriticaPalo(Lc, flessibile, 0, 0.3, 300000, 60, 1500);
    EXPECT_FALSE(flessibile);
    CalcolaLunghezzaCriticaPalo(Lc, flessibile, 100, 0.3, 300000, 60, 557.75);
    EXPECT_TRUE(flessibile);
    EXPECT_NEAR(Lc, 557.7412, 5e-4);
}

// The record's uniform-bars flag is the preferences' choice: with two
// stretches asked, 0, and the lower stretch's length the check's (under
// allowable stresses too, since its own bars are checked there: before,
// none was laid under that method); the result window reads two stretches
// from that length. Asked uniform, 1, no lower stretch, length 0.
TEST(PlintiPali, ArmaturaUniformeDallePreferenze)
{
    namespace P = ris_plinto::palo;
    for (const bool uniforme : {false, true}) {
        SCOPED_TRACE(uniforme);
        auto d = CapoQuattroPali(200000, 0, 0, 24000, 0);
        d.metodo = 1;
        d.sigmaAmmCls = 97.5;
        d.sigmaAmmFe = 2550;
        d.omo = 15;
        d.fyk = 4500;
        d.pali.progettaSezione = true;
        d.pali.Kh = 2;
        d.pali.armaturaUniforme = uniforme;
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        ASSERT_TRUE(run.Ris.pali.sezione.eseguita) << run.Ris.pali.messaggio;
        const auto& inf = run.Ris.pali.sezione.inferiore;
        EXPECT_EQ(inf.eseguito, !uniforme);
        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
        EXPECT_EQ(R[P::Arm_Long_Pali_Unif], uniforme ? 1 : 0);
        EXPECT_EQ(InteroPalo(rec, P::LunghPaloINF), uniforme ? 0 : inf.lunghezza);
        nubrel::TInputMovra m;
        EXPECT_EQ(OpzioniPlintoModello(m, rec).ArmaturaUniformePalo, uniforme);
    }
}

// The piles' cover is the model's "Copriferro Pali" (before: a fixed 5 cm
// whatever the model held): at 7 cm the steel-homogenised section of the
// buckling check has a thicker shell, Pk by √(Jp(Di 43)/Jp(Di 47)), and the
// record keeps the cover the report prints. With covers from the durability
// data (NTC 2018, XS3, C25/30: cmin,dur 50 mm) body and piles take
// max(φ, 50, 10) + 10 mm = 6.0 cm; without, the model's 4 cm are told in the
// log for both. A cover that leaves no room for the bars is an Italian error
// (riferimenti/copriferri_durabilita_fondazioni.py).
TEST(PlintiPali, CopriferroDeiPaliDalModelloODaiDatiDiDurabilita)
{
    const TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinto_pali_copriferro", [](nubrel::TInputMovra& m) { CreaPlintoSuPaliProva(m); });
    ASSERT_TRUE(e.Riuscito);
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPali(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    auto dati = [&](float corpo, float pali, int classe, uint8_t daDurabilita) {
        e.Modello.ModificaDatiGenerali([=](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.Copriferri[9] = corpo;
            d.Materiali.Copriferri[10] = pali;
            d.Materiali.ClasseEsposizione = classe;
            d.Materiali.Durabilita = classe > 0;
            d.Materiali.CopriferriDaDurabilita = daDurabilita;
        });
    };
    struct TCaso {
        float corpo, pali;
        int classe;
        uint8_t daDurabilita, diamPali;
        double copCorpo, copPali;
        std::size_t avvisi;
    };
    // The last three: XC2 (cmin,dur 25 mm on C25/30) at the piles' least bar
    // of 16 mm (3.5 cm) and of 32 mm from the preferences (4.2 cm), and the
    // durability data asked without a class (the model's covers, said in
    // the log).
    const TCaso casi[] = {
        {4, 5, 0, 0, 0, 4, 5, 0},
        {4, 7, 0, 0, 0, 4, 7, 0},
        {4, 5, 10, 1, 0, 6, 6, 0},
        {4, 4, 10, 0, 0, 4, 4, 2},
        {4, 5, 2, 1, 0, 3.5, 3.5, 0},
        {4, 5, 2, 1, 32, 3.5, 4.2, 0},
        {4, 5, 0, 1, 0, 4, 5, 1},
    };
    double Pk[std::size(casi)] = {};
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        const auto& c = casi[k];
        SCOPED_TRACE(k);
        dati(c.corpo, c.pali, c.classe, c.daDurabilita);
        checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Palo_DiamMin] = c.diamPali;
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        TCalcoloPlintoRun run = CalcolaPlintoModello(rec, r);
        ASSERT_EQ(run.Ris.CodeErrorSlu, 0) << run.Ris.messaggio;
        EXPECT_DOUBLE_EQ(run.Dati.cop, c.copCorpo);
        EXPECT_DOUBLE_EQ(run.Dati.pali.cop, c.copPali);
        // The piles' set-up and the report read the one rule: the same bits.
        const TCopriferriPlinto cp = CopriferriPlinto(e.Modello, 1, MaterialiPlinto(e.Modello, 1, 1, "Plinto su 4 pali").Cls.fck);
        EXPECT_EQ(std::bit_cast<uint64_t>(run.Dati.pali.cop), std::bit_cast<uint64_t>(cp.Pali));
        EXPECT_EQ(std::bit_cast<uint64_t>(run.Dati.cop), std::bit_cast<uint64_t>(cp.Corpo));
        ASSERT_EQ(r.Avvisi.size(), c.avvisi);
        if (c.avvisi == 1)
            EXPECT_EQ(r.Avvisi[0].rfind("Plinto \"Plinto su 4 pali\": copriferri dai dati di durabilità non disponibili", 0),
                      0u)
                << r.Avvisi[0];
        if (c.avvisi == 2) {
            const std::string coda = ": copriferro netto alle staffe 4.0 cm inferiore al copriferro minimo di "
                                     "durabilità 5.0 cm della classe di esposizione XS3";
            EXPECT_EQ(r.Avvisi[0], "Corpo del plinto \"Plinto su 4 pali\"" + coda);
            EXPECT_EQ(r.Avvisi[1], "Pali del plinto \"Plinto su 4 pali\"" + coda);
        }
        const auto& x = run.Ris.pali.sezione;
        ASSERT_TRUE(x.eseguita) << run.Ris.pali.messaggio;
        Pk[k] = x.Pk;
        // The buckling load on the concrete of D' = 57 cm over n = 21, the
        // bars left out: Pk / sqrt(Kh) by hand, whatever the cover
        // (copriferri_durabilita_fondazioni.py).
        EXPECT_DOUBLE_EQ(run.Dati.pali.Es, 2100000.0);
        EXPECT_LT(run.Dati.pali.Es / run.Dati.pali.Ecls, 21.0);
        ASSERT_GT(x.Kh, 0);
        EXPECT_NEAR(x.Pk / std::sqrt(x.Kh), 3437178.48, 0.05);
        std::vector<uint8_t> out(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(out, run);
        EXPECT_FLOAT_EQ(CampoPalo(out, ris_plinto::palo::cop), static_cast<float>(c.copPali));
    }
    ASSERT_GT(Pk[0], 0);
    EXPECT_NEAR(Pk[1] / Pk[0], 1.0, 1e-12);
    for (const float pali : {0.0f, 27.0f}) {
        SCOPED_TRACE(pali);
        dati(4, pali, 0, 0);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        try {
            (void)CalcolaPlintoModello(rec, r);
            ADD_FAILURE() << "verifica eseguita con copriferro dei pali " << pali;
        } catch (const vantor::EMovra& err) {
            EXPECT_EQ(std::string(err.what()), vantor::Format("Plinto \"Plinto su 4 pali\": copriferro dei pali (%.1f "
                                                              "cm) non valido per il diametro di 60.0 cm, verifica "
                                                              "non eseguita",
                                                              {pali}));
        }
    }
    checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Palo_DiamMin] = 0;
    dati(4, 5, 0, 0);
}

// A cap under NTC 2008 with design approach 1 asked: its static rows keep
// it (A1+M1+R1, A2+M1+R2: a pile's soil never on M2, which cut the static A2
// capacity from 176 418.59 to 93 557.38 daN), the seismic rows take approach 2 with R3
// of the bored pile on the axial capacity and γT 1.3 on the lateral one,
// whatever approach the static rows take. The families enveloped over all
// the combinations (not split) take every row on the approach asked: the
// seismic row on A2+M1+R2, and laterally γT 1.0 with set 1, 1.6 with set 2
// (NTC 2008 Tab. 6.4.VI; 1.7 before) (riferimenti/pali_sismici_plinto.py).
TEST(PlintiPali, RigheSismicheDeiPaliSuR3)
{
    using I = TInsiemeFattoriGeo;
    struct TCaso {
        const char* Nome;
        double Nsismica;
        I Insieme;
        double Cs, Qlim, N;
        float Gb, Gs, Gst;
        double CsPrima;   // the same rows with the families not split
    };
    const TCaso casi[] = {
        {"la statica A2 governa", 200000, I::A2M1R2, 3.171570, 176418.59, 55625, 1.7f, 1.45f, 1.6f, 2.618458},
        {"la sismica governa", 500000, I::SismicoA1M1, 1.576054, 224390.73, 142375, 1.35f, 1.15f, 1.25f, 1.239112}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
        d.normativa = vantor::TNormativa::DM2008;
        auto& f = d.pali.fattori;
        f.Approccio = 1;
        d.pali.approccio2 = false;
        f.GammaR1 = {1, 1, 1, 1};
        f.GammaR2 = {1.7f, 1.45f, 1.6f, 1.6f};
        f.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
        f.M2 = TFattoriTerreno{1.25f, 1.25f, 1.4f, 1, 1};
        const TAzioneColonna a1{260000, 0, 0, 0, 0}, a2{200000, 0, 0, 0, 0}, s{c.Nsismica, 15000, 30000, 2000, 0};
        d.famiglie[FamSluA1] = {a1, s};
        d.famiglie[FamSluA2] = {a2, s};
        d.SluDivise = true;
        d.SluStaticheA1 = {a1};
        d.SluStaticheA2 = {a2};
        d.SluSismiche = {s};
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& p = run.Ris.pali;
        ASSERT_TRUE(p.eseguita);
        const auto& q = p.verticale.lungo;
        EXPECT_NEAR(q.CoeffSicCaricoLimite, c.Cs, 2e-6 * c.Cs);
        EXPECT_NEAR(q.CaricoLimitePalo, c.Qlim, 1e-5 * c.Qlim);
        EXPECT_NEAR(q.NmaxCalcolo, c.N, 0.5);
        EXPECT_EQ(p.InsiemeVerticale, static_cast<uint8_t>(c.Insieme));
        EXPECT_FLOAT_EQ(static_cast<float>(p.GammaRBase), c.Gb);
        EXPECT_FLOAT_EQ(static_cast<float>(p.GammaRLaterale), c.Gs);
        EXPECT_FLOAT_EQ(static_cast<float>(p.GammaRTrazione), c.Gst);
        // Only the seismic row pushes the piles sideways: γT 1.3 of R3, ξ 1.7.
        EXPECT_NEAR(p.trasversale.CoeffSicHult, 24.4347, 1e-5);
        EXPECT_EQ(p.InsiemeTrasversale, static_cast<uint8_t>(I::SismicoA1M1));
        EXPECT_DOUBLE_EQ(p.GammaT, 1.3);
        EXPECT_EQ(p.CodeErrorCaricoLimite, 0);

        // The record keeps the sets and the factors.
        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        namespace F = ris_plinto::palo::fattori;
        const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
        EXPECT_EQ(R[F::Versione], F::VersioneCorrente);
        EXPECT_EQ(R[F::InsiemeVerticale], static_cast<uint8_t>(c.Insieme));
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::GammaRBase), c.Gb);
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::GammaRLaterale), c.Gs);
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::GammaRTrazione), c.Gst);
        EXPECT_EQ(R[F::InsiemeTrasversale], static_cast<uint8_t>(I::SismicoA1M1));
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::GammaT), 1.3f);

        // Not split: every row on the approach asked, as before.
        d.SluDivise = false;
        const auto prima = CalcoloPlinto(d);
        EXPECT_NEAR(prima.pali.verticale.lungo.CoeffSicCaricoLimite, c.CsPrima, 2e-6 * c.CsPrima);
        EXPECT_EQ(prima.pali.InsiemeVerticale, static_cast<uint8_t>(I::A2M1R2));
        EXPECT_NEAR(prima.pali.trasversale.CoeffSicHult, 19.853193, 1e-5);
        EXPECT_EQ(prima.pali.InsiemeTrasversale, static_cast<uint8_t>(I::A2M1R2));
        EXPECT_DOUBLE_EQ(prima.pali.GammaT, 1.6);
    }
    // Under NTC 2018 the seismic factors are those of R3 as well.
    const auto f = FattoriPaliSismici(TFattoriParzialiGeo{});
    EXPECT_EQ(f.Approccio, 2);
    EXPECT_DOUBLE_EQ(GammaTPaliSismico(0), 1.3);
    // One γT for every kind of pile (NTC 2018 Tab. 6.4.VI): a driven pile
    // took 1.35 before.
    EXPECT_DOUBLE_EQ(GammaTPaliSismico(1), 1.3);
    // γT of the static rows by set (NTC 2008 Tab. 6.4.VI; NTC 2018 R3 only).
    const struct {
        vantor::TNormativa norma;
        int tipo, insieme;
        double gT;
    } gt[] = {{vantor::TNormativa::DM2008, 0, 1, 1.0}, {vantor::TNormativa::DM2008, 0, 2, 1.6},
              {vantor::TNormativa::DM2008, 0, 3, 1.3}, {vantor::TNormativa::DM2008, 1, 2, 1.6},
              {vantor::TNormativa::DM2018, 0, 1, 1.3}, {vantor::TNormativa::DM2018, 0, 3, 1.3},
              {vantor::TNormativa::DM2018, 1, 3, 1.3}, {vantor::TNormativa::DM2008, 1, 3, 1.3},
              {vantor::TNormativa::DM2018, 1, 1, 1.3}};
    for (const auto& k : gt)
        EXPECT_DOUBLE_EQ(FattoreTrasversalePaloInsieme(k.norma, k.tipo, k.insieme), k.gT) << k.tipo << k.insieme;
    EXPECT_EQ(TestoInsiemeFattoriGeo(static_cast<uint8_t>(I::A2M1R2)), "A2+M1+R2");
}

// The lateral capacity under the limit states is computed from the soil's
// parameters: NTC 2018 and NTC 2008 divide it by the correlation factor ξ of
// the number of verticals investigated (Tab. 6.4.IV, the larger of ξ3 and
// ξ4 on one calculated value) as well as by γT (Tab. 6.4.VI), as the axial
// capacity is. Before, γT alone: 1.7 times too large with one vertical. A
// cap on four piles in sand (head restrained) and a plinth on one pile in
// clay (free head, the load 100 cm up), one and three verticals; NTC 2008
// approach 1 takes γT 1.0 of R1 with ξ. Allowable stresses keep their 1.7,
// with no ξ of their own (riferimenti/pali_trasversale_correlazione.py).
TEST(PlintiPali, LateraleColFattoreDiCorrelazione)
{
    struct TCaso {
        const char* Nome;
        int tipo, profili;
        vantor::TNormativa norma;
        double gammaT, xi, Hult, Cs;
    };
    const TCaso casi[] = {
        {"quattro pali, NTC 2018, una verticale", 5, 1, vantor::TNormativa::DM2018, 1.3, 1.7, 12217.350, 24.4347},
        {"quattro pali, NTC 2018, tre verticali", 5, 3, vantor::TNormativa::DM2018, 1.3, 1.6, 12980.934, 25.961868},
        {"un palo, NTC 2018, una verticale", 1, 1, vantor::TNormativa::DM2018, 1.3, 1.7, 4354.589, 2.177294},
        {"un palo, NTC 2018, tre verticali", 1, 3, vantor::TNormativa::DM2018, 1.3, 1.6, 4626.750, 2.313375},
        {"quattro pali, NTC 2008 R1, una verticale", 5, 1, vantor::TNormativa::DM2008, 1.0, 1.7, 15882.555, 31.765109},
        {"quattro pali, NTC 2008 R1, tre verticali", 5, 3, vantor::TNormativa::DM2008, 1.0, 1.6, 16875.214, 33.750429}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The plinth on one pile of UnPaloInArgillaColMomentoInTesta, the cap
        // of CapacitaPaliComeAMano.
        auto d = c.tipo == 1 ? CapoQuattroPali(100000, 0, 0, 2000, 0) : CapoQuattroPali(200000, 15000, 30000, 2000, 0);
        d.geometria.tipo = c.tipo;
        d.normativa = c.norma;
        d.pali.profili = c.profili;
        if (c.tipo == 1)
            for (int i = 1; i <= 2; ++i) {
                d.pali.palo.CaratteristicaTerreni[i][4] = 0;
                d.pali.palo.CaratteristicaTerreni[i][9] = 0.5f;  // cu, daN/cm²
            }
        if (c.norma == vantor::TNormativa::DM2008) {
            auto& f = d.pali.fattori;
            f.Approccio = 1;
            d.pali.approccio2 = false;
            f.GammaR1 = {1, 1, 1, 1};
            f.GammaR2 = {1.7f, 1.45f, 1.6f, 1.6f};
        }
        TCalcoloPlintoRun run;
        run.Dati = d;
        run.Ris = CalcoloPlinto(d);
        const auto& p = run.Ris.pali;
        ASSERT_TRUE(p.eseguita);
        EXPECT_NEAR(p.trasversale.TagliomaxH, c.tipo == 1 ? 2000 : 500, 1e-6);
        EXPECT_NEAR(p.trasversale.Hult, c.Hult, 1e-5 * c.Hult);
        EXPECT_NEAR(p.trasversale.CoeffSicHult, c.Cs, 1e-5 * c.Cs);
        EXPECT_DOUBLE_EQ(p.GammaT, c.gammaT);
        EXPECT_DOUBLE_EQ(p.XiTrasversale, c.xi);
        EXPECT_EQ(p.CodeErrorCaricoUltTrasv, 0);

        // The record keeps ξ beside γT, behind the version that holds it.
        std::vector<uint8_t> rec(checkdata::plinto::Dimensione, 0);
        ScriviEsitoPlinto(rec, run);
        namespace F = ris_plinto::palo::fattori;
        const uint8_t* R = rec.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio;
        EXPECT_EQ(R[F::Versione], 2);
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::GammaT), static_cast<float>(c.gammaT));
        EXPECT_FLOAT_EQ(CampoPalo(rec, F::XiTrasversale), static_cast<float>(c.xi));
    }

    // Allowable stresses: the 1.7 of the code (ξ3 of one vertical times γT
    // 1.0), whatever the verticals; no ξ kept apart.
    auto ta = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
    ta.normativa = vantor::TNormativa::DM2008;
    ta.metodo = 1;
    ta.sigmaAmmCls = 97.5;
    ta.sigmaAmmFe = 2550;
    ta.pali.profili = 3;
    const auto r = CalcoloPlinto(ta);
    ASSERT_TRUE(r.pali.eseguita);
    EXPECT_NEAR(r.pali.trasversale.Hult, 15882.555, 1e-5 * 15882.555);
    EXPECT_NEAR(r.pali.trasversale.CoeffSicHult, 31.765109, 1e-5 * 31.765109);
    EXPECT_EQ(r.pali.XiTrasversale, 0);
}

// The cap of CapoSuPaliComeAMano with a heavier set A2 (260 000 daN centred,
// 70 625 daN a pile against set A1's 67 375): under NTC 2018 the cap's
// bending and shear and the piles' crushing stay those of set A1, under
// NTC 2008 set A2 governs them. Hand values:
// tests/checks/riferimenti/insieme_a2_strutturale.py.
TEST(PlintiPali, InsiemeA2FuoriDalProgettoDelCapoNtc2018)
{
    struct TCaso {
        vantor::TNormativa norma;
        double Md, Vd;
    };
    const TCaso casi[] = {{vantor::TNormativa::DM2018, 9528263.88, 67375},
                          {vantor::TNormativa::DM2008, 9987883.28, 70625}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.norma));
        auto d = CapoQuattroPali(200000, 15000, 30000, 2000, 0);
        d.normativa = c.norma;
        d.famiglie[FamSluA2] = {{260000, 0, 0, 0, 0}};
        const auto r = CalcoloPlinto(d);
        ASSERT_TRUE(r.famiglie[FamSluA2].eseguita);
        EXPECT_NEAR(r.MdCapo, c.Md, 1.0);
        EXPECT_DOUBLE_EQ(r.VdCapo, c.Vd);
        if (c.norma == vantor::TNormativa::DM2018) {
            EXPECT_NEAR(r.flessioneX.As, 29.1991, 1e-3);
            ASSERT_TRUE(r.pali.VerNsd.eseguita);
            EXPECT_NEAR(r.pali.VerNsd.Nsd, 67375, 0.5);
        }
    }
}
