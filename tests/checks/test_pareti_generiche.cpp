// The membrane check of reinforced-concrete walls of generic shape: the
// orthogonal-net rule, a wall designed by hand, a failing wall, given bars,
// bad input, and the walls-on-raft example's wall sent through the
// dispatcher on its solver results. References: riferimenti/pareti_generiche.py
// (EN 1992-1-1 Annex F, NTC 2018 §4.1.6.1.4, §7.4.6.2.4, §11.2.10.2).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ucalcoloslu2.h"

using namespace checks;
using G = checkdata::TPareteGen;

namespace {

// 300 x 20 cm, 300 cm high, C25/30, B450C, NTC 2018, the default storey
// limits (10..24 mm, 10..25 cm both layers), cover 3 cm.
TDAtiInputLastra_Ec2 LastraAMano()
{
    TDAtiInputLastra_Ec2 in;
    in.BVerSLimite = true;
    in.BTipo_Norm = vantor::TNormativa::DM2018;
    in.BEffVer_Taglio = true;
    auto& m = in.Dati_Materiali;
    m.copriferro = 3;
    m.Dati_RES_Cls.fck = 250;
    m.Dati_RES_Cls.fcd = 0.85 * 250 / 1.5;
    m.Dati_RES_ArmaturaVerticale.fyd = m.Dati_RES_ArmaturaOrizz.fyd = 4500 / 1.15;
    auto& g = in.DatiGeometrici_Input;
    g.Spessore = 20;
    g.LunghezzaBase = 300;
    g.AltezzaTotale = 300;
    g.AltezzaElem = 300;
    return in;
}

TCarichi_LasPia Stato(float fxx, float fyy, float fxy, float mxx, float myy)
{
    TCarichi_LasPia c;
    c.fxx = fxx;
    c.fyy = fyy;
    c.f_XY = fxy;
    c.m_xx = mxx;
    c.m_yy = myy;
    return c;
}

bool FinitaUscita(const TDatiOutProgParete_Ec2& o)
{
    const auto& p = o.DatiProgettoArmaturaPar_Ec2;
    for (const auto* a : {&p.DatiProgArmaturaVerticale, &p.DatiProgArmaturaOrizzontale})
        for (double v : {a->ftd_Prog, a->RoArmMin_da_ftd_Prog, a->RoArmMinNec, a->RoArmEffDisp, a->RoMax,
                         a->InteraxProgetto, a->Ver_Armatura.sigmaMax, a->Ver_Armatura.coeffSic})
            if (!std::isfinite(v))
                return false;
    const auto& r = o.RecordVerCapPortante;
    for (const auto* v : {&r.T_SigmaC_Max, &r.T_Tau_XY_MAx})
        if (!std::isfinite(v->ValoreCalc) || !std::isfinite(v->coeffSic))
            return false;
    return true;
}

uint8_t CodiceG(const TDatiOutProgParete_Ec2& o, G::Codice c) { return o.RecordCodiciErrori[c]; }

} // namespace

// EN 1992-1-1 Annex F, tension positive (script table, each case also in
// equilibrium with its strut).
TEST(PareteGenerica, ReteOrtogonale)
{
    struct TCaso {
        double sx, sy, tau, fx, fy, sc;
    };
    const TCaso casi[] = {
        {0, 0, 10, 10, 10, 20},                          // pure shear
        {-30, -5, 10, 0, -1.666666667, 33.33333333},     // strong biaxial compression
        {5, -8, 6, 9.5, 0, 12.5},                        // compression across
        {4, 2, 3, 7, 5, 6},                              // both in tension
        {-2, 6, -5, 3, 11, 10},                          // sign of tau
    };
    for (const auto& c : casi) {
        double fx, fy, sc;
        ArmaturaMembranaDaTensioni(c.sx, c.sy, c.tau, fx, fy, sc);
        EXPECT_NEAR(fx, c.fx, 1e-8) << c.sx << " " << c.sy << " " << c.tau;
        EXPECT_NEAR(fy, c.fy, 1e-8) << c.sx << " " << c.sy << " " << c.tau;
        EXPECT_NEAR(sc, c.sc, 1e-8) << c.sx << " " << c.sy << " " << c.tau;
    }
    // Concrete shear-stress limit under D.M. 2008 and NTC 2018 alike:
    // 1.2 fctk = 21.545697 daN/cm² at fck 25 MPa.
    EXPECT_NEAR(TauLimiteLastra(vantor::TNormativa::DM2018, true, 250, 141.667, 0), 21.545697, 1e-5);
    EXPECT_NEAR(TauLimiteLastra(vantor::TNormativa::DM2008, true, 250, 141.667, 0), 21.545697, 1e-5);
    // Allowable stresses: tau_c1 of Rck 4 (sigma - 60) + 150 = 250: 16.857.
    EXPECT_NEAR(TauLimiteLastra(vantor::TNormativa::Norm2, false, 0, 0, 85), 14 + 100.0 / 35, 1e-9);
}

// The wall of the script: two states, the design and its figures.
TEST(PareteGenerica, ParetePerMano)
{
    auto in = LastraAMano();
    in.ArrayCarichi_Las = {Stato(0, -200, 80, 0, 3000), Stato(0, -100, 400, 0, 0)};
    TDatiOutProgParete_Ec2 o;
    VerificaLastraParetePiastre(in, o);
    EXPECT_TRUE(o.Verificata());
    for (uint8_t c : o.RecordCodiciErrori)
        EXPECT_EQ(c, 0);
    const auto& v = o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    const auto& h = o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    EXPECT_NEAR(v.ftd_Prog, 39, 1e-4);
    EXPECT_NEAR(h.ftd_Prog, 20, 1e-4);
    EXPECT_EQ(v.DatiTensioni.NumCdC, 0);
    EXPECT_EQ(h.DatiTensioni.NumCdC, 1);
    EXPECT_NEAR(v.RoArmMin_da_ftd_Prog, 0.9966666667, 1e-6);
    EXPECT_NEAR(h.RoArmMin_da_ftd_Prog, 0.5111111111, 1e-6);
    EXPECT_NEAR(v.RoArmMinNec, 0.2, 1e-9);
    EXPECT_NEAR(v.RoMax, 4, 1e-9);
    EXPECT_EQ(v.DiametroProgetto, 12);
    EXPECT_NEAR(v.InteraxProgetto, 11, 1e-9);
    EXPECT_NEAR(v.RoArmEffDisp, 1.01787602, 1e-6);
    EXPECT_EQ(h.DiametroProgetto, 10);
    EXPECT_NEAR(h.InteraxProgetto, 14, 1e-9);
    EXPECT_NEAR(h.RoArmEffDisp, 0.5497787144, 1e-6);
    EXPECT_NEAR(v.Ver_Armatura.sigmaMax, 3831.507889, 1e-3);
    EXPECT_NEAR(v.Ver_Armatura.coeffSic, 1.021280287, 1e-6);
    EXPECT_NEAR(h.Ver_Armatura.sigmaMax, 3637.827271, 1e-3);
    const auto& r = o.RecordVerCapPortante;
    EXPECT_NEAR(r.T_SigmaC_Max.ValoreCalc, 55.29090909, 1e-4);
    EXPECT_EQ(r.T_SigmaC_Max.nunCdc, 0);
    EXPECT_NEAR(r.T_Tau_XY_MAx.ValoreCalc, 20, 1e-5);
    EXPECT_NEAR(r.T_Tau_XY_MAx.ValoreConfronto, 21.545697, 1e-5);
    // The capacity records of the 2003 ordinance are not run under NTC 2018.
    EXPECT_DOUBLE_EQ(r.T_A218.coeffSic, 1000);
    EXPECT_EQ(o.DatiSez_Res.M_n1_N, 28);
    EXPECT_EQ(o.DatiSez_Res.M_Fi1_N, 12);
    EXPECT_NEAR(o.DatiSez_Res.M_DB1_N, 4.0, 1e-9);
    EXPECT_EQ(o.DatiProgettoArmaturaPar_Ec2.DatiArmLegature.NumLegature_X_mq, 9);
    EXPECT_EQ(o.DatiProgettoArmaturaPar_Ec2.DatiArmLegature.NumBarreNonLegate_ZonaConf, 6);
    EXPECT_TRUE(FinitaUscita(o));

    // Without the shear stress: tau 0, its record never filled.
    auto senza = in;
    senza.BEffVer_Taglio = false;
    TDatiOutProgParete_Ec2 os;
    VerificaLastraParetePiastre(senza, os);
    EXPECT_DOUBLE_EQ(os.RecordVerCapPortante.T_Tau_XY_MAx.coeffSic, 1000);
    EXPECT_NEAR(os.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.ftd_Prog, 35, 1e-4);
}

// Failing walls, each with its code and Italian text.
TEST(PareteGenerica, PareteNonVerificata)
{
    struct TCaso {
        const char* nome;
        TCarichi_LasPia s;
        G::Codice campo;
        uint8_t codice;
    };
    const TCaso casi[] = {
        // tau 25 > 21.55 daN/cm²
        {"taglio", Stato(0, -100, 500, 0, 0), G::byte_ControlloTensioneTau_yx, CodLastraTau},
        // sigma_c 150 > fcd 141.67
        {"calcestruzzo", Stato(0, -3000, 0, 0, 0), G::byte_ControlloTensioneCls, CodLastraCls},
        // rho_v 200 / 3913 = 5.1 % > 4 %
        {"armatura verticale", Stato(0, 4000, 0, 0, 0), G::byte_PercArmVert_Sup_PrescrNorm, CodLastraPercVert},
        // and no 10..20 mm layout reaches half of it per face
        {"disposizione verticale", Stato(0, 4000, 0, 0, 0), G::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm,
         CodLastraDispVert},
        {"armatura orizzontale", Stato(4000, 0, 0, 0, 0), G::byte_PercArmOrizz_Sup_PrescrNorm, CodLastraPercOrizz},
    };
    for (const auto& c : casi) {
        auto in = LastraAMano();
        in.ArrayCarichi_Las = {c.s};
        TDatiOutProgParete_Ec2 o;
        VerificaLastraParetePiastre(in, o);
        EXPECT_EQ(CodiceG(o, c.campo), c.codice) << c.nome;
        EXPECT_FALSE(o.Verificata()) << c.nome;
        EXPECT_TRUE(FinitaUscita(o)) << c.nome;
        EXPECT_FALSE(TestoCodiceLastraParete(c.codice).empty()) << c.nome;
    }
    // Diameters above the user's largest and spacings below the user's
    // least are warnings: a vertical tension of 140 daN/cm² (ρ 3.58 %)
    // with Ø10..12 asked and the extension allowed takes Ø14 at 4 cm
    // (Ø12 runs out at its least spacing 3.2 cm: 31 bars, 1.753 % a face).
    auto in = LastraAMano();
    in.ArrayCarichi_Las = {Stato(0, 2800, 0, 0, 0)};
    in.Dati_Materiali.ArmaturaVerticale.FiMaxUtente = 12;
    in.Dati_Materiali.ArmaturaVerticale.BEstendiFiMax = true;
    TDatiOutProgParete_Ec2 o;
    VerificaLastraParetePiastre(in, o);
    EXPECT_TRUE(o.Verificata());
    EXPECT_EQ(CodiceG(o, G::byte_DiametroArmVert_Magg_DefUtente), CodLastraFiVert);
    EXPECT_EQ(CodiceG(o, G::byte_InteraxArmVert_Minore_DefUtente), CodLastraPassoVert);
    EXPECT_EQ(o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.DiametroProgetto, 14);
    EXPECT_NEAR(o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.InteraxProgetto, 4.0, 1e-6);
}

// Given bars (an existing wall): Ø10/20 both ways carry 0.39 of the
// vertical tension: code 71; a wall without bars carries none.
TEST(PareteGenerica, BarreDate)
{
    auto in = LastraAMano();
    in.ArrayCarichi_Las = {Stato(0, -200, 80, 0, 3000), Stato(0, -100, 400, 0, 0)};
    TDatiOutProgParete_Ec2 o;
    auto& v = o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    auto& h = o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    v.DiametroProgetto = h.DiametroProgetto = 10;
    v.InteraxProgetto = h.InteraxProgetto = 20;
    CalcolaArmaturaLastraParete(in, o);
    EXPECT_NEAR(v.RoArmEffDisp, 200 * 0.001963495408, 1e-7);
    EXPECT_NEAR(v.Ver_Armatura.sigmaMax, 9931.268449, 1e-2);
    EXPECT_NEAR(v.Ver_Armatura.coeffSic, 0.3940124566, 1e-6);
    EXPECT_DOUBLE_EQ(v.RoMax, 50);
    EXPECT_EQ(CodiceG(o, G::byte_ControlloTensioni), CodLastraTensioni);
    EXPECT_FALSE(o.Verificata());
    // No design codes from the check of given bars.
    for (auto c : {G::byte_PercArmVert_Sup_PrescrNorm, G::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm,
                   G::byte_DiametroArmVert_Magg_DefUtente})
        EXPECT_EQ(CodiceG(o, c), 0);
    // Without bars.
    TDatiOutProgParete_Ec2 nuda;
    CalcolaArmaturaLastraParete(in, nuda);
    EXPECT_DOUBLE_EQ(nuda.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.Ver_Armatura.coeffSic, 0);
    EXPECT_EQ(CodiceG(nuda, G::byte_ControlloTensioni), CodLastraTensioni);
    EXPECT_FALSE(nuda.Verificata());
    EXPECT_TRUE(FinitaUscita(nuda));
    // Enough bars pass: Ø12/10 both ways.
    TDatiOutProgParete_Ec2 ok;
    for (auto* a : {&ok.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale,
                    &ok.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale}) {
        a->DiametroProgetto = 12;
        a->InteraxProgetto = 10;
    }
    CalcolaArmaturaLastraParete(in, ok);
    EXPECT_TRUE(ok.Verificata());
}

// Bad data: a zero or not-a-number thickness, a zero length, a concrete
// without strength: code 49 in the first byte, never NaN, never passed.
TEST(PareteGenerica, DatiDegeneri)
{
    auto base = LastraAMano();
    base.ArrayCarichi_Las = {Stato(0, -200, 80, 0, 3000)};
    auto zero = base;
    zero.DatiGeometrici_Input.Spessore = 0;
    auto nan = base;
    nan.DatiGeometrici_Input.Spessore = std::nan("");
    auto corta = base;
    corta.DatiGeometrici_Input.LunghezzaBase = 0;
    auto cls = base;
    cls.Dati_Materiali.Dati_RES_Cls.fcd = 0;
    for (const auto* in : {&zero, &nan, &corta, &cls}) {
        TDatiOutProgParete_Ec2 o;
        VerificaLastraParetePiastre(*in, o);
        EXPECT_EQ(CodiceG(o, G::byte_Ris_Prog_Vert), CodLastraGeometria);
        EXPECT_FALSE(o.Verificata());
        EXPECT_TRUE(FinitaUscita(o));
        TDatiOutProgParete_Ec2 b;
        CalcolaArmaturaLastraParete(*in, b);
        EXPECT_FALSE(b.Verificata());
    }
    EXPECT_NE(TestoCodiceLastraParete(CodLastraGeometria).find("non verificata"), std::string::npos);
}

// The layout rules' edge cases.
TEST(PareteGenerica, RegoleArmatura)
{
    const auto p6 = PercentualiLimiteArmaturaLastra(vantor::TNormativa::DM2018, false, false, 300, 300, 20);
    EXPECT_DOUBLE_EQ(p6.RoVMin, 0.002);
    EXPECT_DOUBLE_EQ(p6.RoVMax, 0.04);
    EXPECT_DOUBLE_EQ(p6.RoHMin, 0.002);
    const auto p0 = PercentualiLimiteArmaturaLastra(vantor::TNormativa::Norm0, false, false, 1300, 300, 20);
    EXPECT_DOUBLE_EQ(p0.RoVMin, 0.01);
    EXPECT_DOUBLE_EQ(PercentualiLimiteArmaturaLastra(vantor::TNormativa::Eurocodici, false, false, 300, 300, 20).RoHMin, 0.001);
    EXPECT_DOUBLE_EQ(PercentualiLimiteArmaturaLastra(vantor::TNormativa::DM2018, false, true, 300, 300, 20).RoVMax, 0.2);
    // A 20 cm wall: a 24 mm maximum becomes 20; with the extension flag
    // still 20.
    auto d = LimitiDiametroArmaturaVerticale(10, 24, false, true, false, vantor::TNormativa::DM2008, 20);
    EXPECT_EQ(d.Max, 20);
    EXPECT_EQ(d.Sup, 20);
    d = LimitiDiametroArmaturaVerticale(10, 24, true, true, false, vantor::TNormativa::DM2008, 20);
    EXPECT_EQ(d.Sup, 20);
    d = LimitiDiametroArmaturaVerticale(10, 16, true, true, false, vantor::TNormativa::DM2018, 30);
    EXPECT_EQ(d.Sup, 24);
    // A 35 cm wall counts 30 cm.
    EXPECT_DOUBLE_EQ(PercentualeArmaturaPerFaccia(12, 20, 35, 100), PercentualeArmaturaPerFaccia(12, 20, 30, 100));
    EXPECT_DOUBLE_EQ(PercentualeArmaturaPerFaccia(12, 0, 30, 100), 0);
    double smax = 50, smin = 45;
    LimitiInterasseArmaturaLastra(vantor::TNormativa::Eurocodici, false, true, true, 12, smax, smin);
    EXPECT_DOUBLE_EQ(smax, 36);
    // Ø12 down to its least spacing (3.2 cm: 31 bars, 1.753 % a face) falls
    // short of 2 % a face.
    TLimitiStrato l;
    l.Fi = {10, 12, 12};
    l.InterMax = 25;
    l.InterMin = 10;
    l.FiMaxUtente = 12;
    const auto p = ProgettaDiametriEInterassi(l, l, 20, 0.02, 0.04, 0.001, 0.02);
    EXPECT_EQ(p.Cod74, CodLastraDispVert);
    EXPECT_EQ(p.FiV, 0);
    EXPECT_EQ(p.Cod75, 0);
}

// ---------------------------------------------------------------------------
// The walls-on-raft example.

namespace {

struct TEsempioGenerica : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
};

TEsempioGenerica& EsempioGenerica()
{
    static std::unique_ptr<TEsempioGenerica> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioGenerica>();
    esempio_test::EsempioPareteCondiviso(*e, "checks_esempio_pareti_generiche");
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

std::vector<std::unique_ptr<checkdata::TParete>> LeggiPareti(TEsempioGenerica& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(e.Modello, *e.Calcolo.GetPSefInput());
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TParete>());
        v.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

// A state list that a test sets.
class TStatiFissi : public IStatiPiastreParete {
public:
    TArrayCarichi_LasPia Stati;
    TArrayCarichi_LasPia StatiPiastra(int, corlin::TTipoVerifica) override { return Stati; }
};

} // namespace

// The example is a new design: its concrete walls are of the newer kind,
// none of generic shape. A ground core wall flagged as generic (as an
// assessment would flag a wall whose stack is irregular) goes through the
// membrane check on its plates' results; its states are the solver's
// vertex values.
TEST(PareteGenericaEsempio, Dispatcher)
{
    auto& e = EsempioGenerica();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto pareti = LeggiPareti(e);
    ASSERT_EQ(pareti.size(), 12u);
    for (const auto& p : pareti) {
        EXPECT_TRUE(p->NewVer);
        EXPECT_FALSE(p->FormaGenerica);
    }
    // A ground-storey core wall without openings.
    checkdata::TParete* scelta = nullptr;
    for (auto& p : pareti) {
        const auto& id = p->Elem.Id[1];
        const auto w = m.Muri.getMuro(id.LocNum, id.LocPia);
        if (p->Piano == 1 && w.Spessore == 20 && w.NumFori == 0) {
            scelta = p.get();
            break;
        }
    }
    ASSERT_NE(scelta, nullptr);
    const auto& id = scelta->Elem.Id[1];
    const int gruppo = m.Muri.getMuro(id.LocNum, id.LocPia).IndiceSef[0];
    ASSERT_GT(gruppo, 0);

    // The reader: the solver's vertex values in the check's axes.
    const int posG = m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    const auto stati = StatiPiastraCondizione(e.Calcolo, gruppo, posG, corlin::TV_SLV);
    const auto diag = e.Calcolo.getDiagPiastre(gruppo, posG, corlin::TV_SLV);
    const auto& pg = e.Calcolo.GetPSefInput()->Piastre.at(static_cast<std::size_t>(gruppo));
    std::size_t k = 0, vertici = 0;
    for (int el = 1; el <= pg.NumElementi; ++el)
        for (int p = 0; p < pg.Elementi.at(static_cast<std::size_t>(el)).NumVertici(); ++p, ++k) {
            ASSERT_LT(k, stati.size());
            const auto& s = diag[static_cast<std::size_t>(el)][static_cast<std::size_t>(p)];
            EXPECT_FLOAT_EQ(stati[k].fxx, static_cast<float>(s[0]));
            EXPECT_FLOAT_EQ(stati[k].fyy, static_cast<float>(s[1]));
            EXPECT_FLOAT_EQ(stati[k].m_yy, static_cast<float>(s[4]));
            ++vertici;
        }
    EXPECT_EQ(stati.size(), vertici);
    // Under its own weight the core wall is compressed vertically: the
    // mean vertical membrane force is negative.
    double somma = 0;
    for (const auto& s : stati)
        somma += s.fyy;
    EXPECT_LT(somma, 0.0);

    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TStatiPiastrePareteSolver piastre(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.Piastre = &piastre;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);

    checkdata::TParete g = *scelta;
    g.NewVer = false;
    g.FormaGenerica = true;
    std::vector<std::string> msg;
    const bool ok = VerificaPareteCA(c, g, corlin::TV_SLV, &msg);
    EXPECT_TRUE(g.Ge_slu.GetBoolean(G::Eseguita));
    EXPECT_FALSE(g.Ge_slc.GetBoolean(G::Eseguita));
    EXPECT_FALSE(g.Re_Slu.GetBoolean(0));
    EXPECT_FALSE(g.New_Slu.Eseguita);
    EXPECT_EQ(ok, g.Ge_slu.EsitoVerifiche());
    EXPECT_EQ(g.EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
    if (!ok) {
        EXPECT_FALSE(msg.empty());
    }
    // Every seismic combination gives the 32 corners of each vertex.
    const uint32_t n = g.Ge_slu.Get<uint32_t>(ParGen::Stati);
    EXPECT_GT(n, vertici);
    EXPECT_EQ(n % vertici, 0u);
    // The designed bars, within the storey's limits, stored.
    const uint8_t fiV = g.Ge_slu.Get<uint8_t>(ParGen::Vert + ParGen::Fi);
    EXPECT_GE(fiV, 10);
    EXPECT_LE(fiV, 20);
    const float passo = g.Ge_slu.Get<float>(ParGen::Vert + ParGen::Passo);
    EXPECT_GE(passo, 10.0f);
    EXPECT_LE(passo, 25.0f);
    const checkdata::TDatiArm av = g.Arm_Vert;
    const uint8_t fiRecord = av.DiametroProgetto;
    EXPECT_EQ(fiRecord, fiV);
    EXPECT_EQ(g.Ge_slu.Get<uint8_t>(ParGen::OrigineBarre), ParGen::BarreProgettate);
    // The wall's bars found on site in material 2 (an existing steel: mean
    // 4400 over FC 1.20, partial factor 1): under an assessment both grids
    // are checked in it (stress limit fyd 3666.67, riferimenti/
    // pareti_acciaio_piano.py), in a new design in the storey's material 1
    // (3913.04). The shared model is put back as it was.
    {
        const auto accPrima = m.EditorMateriali.AcciaioArm(2);
        const auto intPrima = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
            auto a = vantor2::AcciaioB450C();
            a.Nome = "FeB44k esist";
            a.fyk = static_cast<float>(4400 / 1.2);
            a.GammaS = 1;
            ed.AcciaioArm(2) = a;
        });
        nubrel::TFerriMuro rilevati;
        rilevati.NumMateriale = 2;
        rilevati.Zone[nubrel::TFerriMuro::ZonaCentrale] = {8, 10, 20, 20};
        m.Muri.setFerri(id.LocNum, id.LocPia, rilevati, true);
        auto limiti = [&](nubrel::TTipoCalcoloIndicatore t) {
            m.ModificaDatiGenerali([t](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = t; });
            checkdata::TParete x = *scelta;
            x.NewVer = false;
            x.FormaGenerica = true;
            TDatiOutProgParete_Ec2 o;
            VerificaPareteCAGenerica(c, x, corlin::TV_SLV, nullptr, &o);
            const auto& a = o.DatiProgettoArmaturaPar_Ec2;
            return std::array<double, 2>{a.DatiProgArmaturaVerticale.Ver_Armatura.sigmaLim,
                                         a.DatiProgArmaturaOrizzontale.Ver_Armatura.sigmaLim};
        };
        const auto esistente = limiti(nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
        const auto nuovo = limiti(nubrel::TTipoCalcoloIndicatore::Progetto);
        m.ModificaDatiGenerali([intPrima](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = intPrima; });
        m.Muri.setFerri(id.LocNum, id.LocPia, nubrel::TFerriMuro{}, true);
        m.ModificaMateriali([&accPrima](vantor2::TEditorMaterialiDialog& ed) { ed.AcciaioArm(2) = accPrima; });
        for (double v : esistente)
            EXPECT_NEAR(v, 3666.6667, 1e-3);
        for (double v : nuovo)
            EXPECT_NEAR(v, 4500 / 1.15, 1e-3);
    }
    // The record survives its own writer and reader (generic blocks).
    checkdata::ImpostaNomeFileTmp(e.Base + "_gen");
    checkdata::TParete::FileApri(true);
    g.FileWrite(0);
    checkdata::TParete letta;
    letta.FileRead(0);
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(letta.Ge_slu, g.Ge_slu);
    EXPECT_EQ(letta.EsitoVerifiche(), ok);

    // The same wall overloaded: compression beyond fcd fails it, with its
    // message; a state that is not a number refuses it; no state either.
    TStatiFissi fissi;
    c.Piastre = &fissi;
    fissi.Stati = {Stato(0, -5000, 0, 0, 0)};
    checkdata::TParete f = *scelta;
    f.NewVer = false;
    f.FormaGenerica = true;
    msg.clear();
    EXPECT_FALSE(VerificaPareteCA(c, f, corlin::TV_SLV, &msg));
    EXPECT_EQ(f.EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(f.Ge_slu.Cod(G::byte_ControlloTensioneCls), CodLastraCls);
    ASSERT_FALSE(msg.empty());
    EXPECT_NE(msg[0].find("calcestruzzo"), std::string::npos);
    struct TCasoRif {
        TArrayCarichi_LasPia s;
        uint8_t codice;
    };
    TCarichi_LasPia nanStato = Stato(0, -100, 0, 0, 0);
    nanStato.f_XY = std::nanf("");
    for (const auto& cr : {TCasoRif{{nanStato}, CodPareteCASollecitazioni}, TCasoRif{{}, CodLastraSenzaRisultati}}) {
        fissi.Stati = cr.s;
        checkdata::TParete r = *scelta;
        r.NewVer = false;
        r.FormaGenerica = true;
        msg.clear();
        EXPECT_FALSE(VerificaPareteCA(c, r, corlin::TV_SLD, &msg));
        EXPECT_EQ(r.EsitoVerifica, checkdata::EV_KO);
        EXPECT_TRUE(r.Ge_sld.GetBoolean(G::Eseguita));
        EXPECT_EQ(r.Ge_sld.Cod(G::byte_Ris_Prog_Vert), cr.codice);
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_NE(msg[0].find("non verificata"), std::string::npos) << msg[0];
    }
}

// An existing wall of generic shape under an assessment is checked on the
// bars it was found with, or on the least the code asks, never on bars
// designed for its demand (before, it was designed and passed at any
// tension). The core wall taken as 300 x 20, 300 high, cover 3, steel
// fyd 3913.04, under a vertical tension T daN/cm
// (riferimenti/pareti_generiche_esistenti.py):
// - no found bars: the least bars' weakest grids, Ø10/25.714 vertical
//   (0.288 % in 11 bars a face), Ø8/25 horizontal: T 150 passes (1.502501),
//   300 fails (0.751250), the note in the messages;
// - found with three zones (Ø16/10, Ø12/20, Ø14/12): the weakest, Ø12/20
//   (0.565 %): 300 passes (1.475180), 600 fails (0.737590), no note;
// - two model walls, the second found with Ø14/15 and Ø8/30: each way the
//   weaker, Ø12/20 and Ø8/30; the second without bars, or a grid spaced
//   under its bars' diameter: refused (code 54), never passed.
TEST(PareteGenericaEsempio, EsistenteSuiFerriRilevatiOMinimi)
{
    auto& e = EsempioGenerica();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto pareti = LeggiPareti(e);
    std::vector<checkdata::TParete*> scelte;
    for (auto& p : pareti) {
        const auto& id = p->Elem.Id[1];
        const auto w = m.Muri.getMuro(id.LocNum, id.LocPia);
        if (p->Piano == 1 && w.Spessore == 20 && w.NumFori == 0 && w.IndiceSef[0] > 0 &&
            std::hypot(double(w.X2) - w.X1, double(w.Y2) - w.Y1) > 150)
            scelte.push_back(p.get());
    }
    ASSERT_GE(scelte.size(), 2u);
    const auto id1 = scelte[0]->Elem.Id[1], id2 = scelte[1]->Elem.Id[1];
    const auto intPrima = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TStatiFissi fissi;
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Piastre = &fissi;
    using Z = nubrel::TFerriMuro;
    Z treZone;
    treZone.LungZonaIni = treZone.LungZonaFin = 50;
    treZone.Zone[Z::ZonaIniziale] = {8, 16, 20, 10};
    treZone.Zone[Z::ZonaCentrale] = {8, 12, 25, 20};
    treZone.Zone[Z::ZonaFinale] = {10, 14, 15, 12};
    Z seconda;
    seconda.Zone[Z::ZonaCentrale] = {8, 14, 30, 15};
    Z serrata = seconda;
    serrata.Zone[Z::ZonaCentrale].PassoVert = 1;
    struct TCaso {
        const char* nome;
        Z f1, f2;
        bool due;
        float T;
        bool ok;
        uint8_t codice, fiV, fiO;
        double passoV, passoO, coeff;
        bool nota;
    };
    const double nd = 0;
    const TCaso casi[] = {
        {"minime", {}, {}, false, 150, true, 0, 10, 8, 25.714028, 25, 1.502501, true},
        {"minime oltre", {}, {}, false, 300, false, CodLastraTensioni, 10, 8, 25.714028, 25, 0.751250, true},
        {"rilevate", treZone, {}, false, 300, true, 0, 12, 8, 20, 25, 1.475180, false},
        {"rilevate oltre", treZone, {}, false, 600, false, CodLastraTensioni, 12, 8, 20, 25, 0.737590, false},
        {"due muri", treZone, seconda, true, 300, true, 0, 12, 8, 20, 30, 1.475180, false},
        {"due muri, uno senza", treZone, {}, true, 150, false, CodPareteCAFerriRilevati, 0, 0, nd, nd, nd, false},
        {"passo sotto il diametro", treZone, serrata, true, 150, false, CodPareteCAFerriRilevati, 0, 0, nd, nd, nd,
         false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        m.Muri.setFerri(id1.LocNum, id1.LocPia, k.f1, true);
        m.Muri.setFerri(id2.LocNum, id2.LocPia, k.f2, true);
        checkdata::TParete x = *scelte[0];
        x.NewVer = false;
        x.FormaGenerica = true;
        x.Luce = 300;
        x.Spess = 20;
        x.Cop = 3;
        x.H = x.HTot = 300;
        if (k.due) {
            x.Elem.SettaLen(2);
            x.Elem.Id[1] = id1;
            x.Elem.Id[2] = id2;
        }
        fissi.Stati = {Stato(0, k.T, 0, 0, 0)};
        std::vector<std::string> msg;
        TDatiOutProgParete_Ec2 o;
        EXPECT_EQ(VerificaPareteCAGenerica(c, x, corlin::TV_SLV, &msg, &o), k.ok);
        EXPECT_EQ(x.EsitoVerifica, k.ok ? checkdata::EV_OK : checkdata::EV_KO);
        const auto& g = x.Ge_slu;
        EXPECT_TRUE(g.GetBoolean(G::Eseguita));
        const uint8_t cod = k.codice == CodPareteCAFerriRilevati ? g.Cod(G::byte_Ris_Prog_Vert)
                                                                  : g.Cod(G::byte_ControlloTensioni);
        EXPECT_EQ(cod, k.codice);
        bool nota = false, rifiuto = false;
        for (const auto& t : msg) {
            nota = nota || t.find(NotaFerriMinimiPareteCA()) != std::string::npos;
            rifiuto = rifiuto || t.find("Armature rilevate della parete") != std::string::npos;
        }
        EXPECT_EQ(nota, k.nota);
        EXPECT_EQ(rifiuto, k.codice == CodPareteCAFerriRilevati);
        EXPECT_EQ(PareteGenericaRifiutata(g), k.codice == CodPareteCAFerriRilevati);
        if (k.codice == CodPareteCAFerriRilevati) {
            // Refused before its bars are read: no bar, nothing designed,
            // the bars it was to be checked on those found on site.
            EXPECT_EQ(g.Get<uint8_t>(ParGen::OrigineBarre), ParGen::BarreRilevate);
            EXPECT_EQ(g.Get<uint8_t>(ParGen::Vert + ParGen::Fi), 0);
            EXPECT_EQ(g.Get<uint8_t>(ParGen::Orizz + ParGen::Fi), 0);
            EXPECT_EQ(TestoCodiceLastraParete(cod), TestoCodicePareteCA(CodPareteCAFerriRilevati));
            continue;
        }
        // The bars checked, in the block with their origin, in the wall's
        // bar fields.
        EXPECT_EQ(g.Get<uint8_t>(ParGen::OrigineBarre), k.nota ? ParGen::BarreMinime : ParGen::BarreRilevate);
        EXPECT_EQ(g.Get<uint8_t>(ParGen::Vert + ParGen::Fi), k.fiV);
        EXPECT_NEAR(g.Get<float>(ParGen::Vert + ParGen::Passo), k.passoV, 1e-4);
        EXPECT_EQ(g.Get<uint8_t>(ParGen::Orizz + ParGen::Fi), k.fiO);
        EXPECT_NEAR(g.Get<float>(ParGen::Orizz + ParGen::Passo), k.passoO, 1e-4);
        const auto& v = o.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.Ver_Armatura;
        EXPECT_NEAR(v.sigmaLim, 3913.0435, 1e-4);
        EXPECT_NEAR(v.coeffSic, k.coeff, 5e-6);
        const checkdata::TDatiArm av = x.Arm_Vert, ao = x.Arm_Orizz;
        EXPECT_EQ(av.DiametroProgetto, k.fiV);
        EXPECT_NEAR(av.Interax, k.passoV, 1e-4);
        EXPECT_EQ(ao.DiametroProgetto, k.fiO);
        EXPECT_NEAR(ao.Interax, k.passoO, 1e-4);
    }
    m.Muri.setFerri(id1.LocNum, id1.LocPia, Z{}, true);
    m.Muri.setFerri(id2.LocNum, id2.LocPia, Z{}, true);
    m.ModificaDatiGenerali([intPrima](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = intPrima; });
}

// The same example taken as an existing building under assessment: its
// concrete walls are of the older kinds; a wall whose stack is not regular
// (columns of different width or kind at its two ends, a wall interrupted
// or resting on a beam) would be of generic shape.
TEST(PareteGenericaEsempio, SottoValutazione)
{
    auto& e = EsempioGenerica();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    // The wall file is made again for the assessment, and again afterwards.
    auto togli = [&] {
        checkdata::ImpostaNomeFileTmp(e.Base);
        for (const char* est : {".Pareti", ".Pareti_RisVer"})
            std::filesystem::remove(checkdata::NomeFileLavoro(est));
    };
    togli();
    auto pareti = LeggiPareti(e);
    m.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto; });
    togli();
    // The core and the walls stand on the raft from storey to storey with
    // no column at either end: every one is regular, none generic.
    ASSERT_EQ(pareti.size(), 12u);
    for (const auto& p : pareti) {
        EXPECT_FALSE(p->NewVer);
        EXPECT_FALSE(p->FormaGenerica);
        EXPECT_EQ(p->Elem.Conta(), 1);
    }
}

// ---------------------------------------------------------------------------
// Walls meeting at their ends as one section (riferimenti/sezione_gruppo_pareti.py).

namespace {

// The C core of the script: a 300 cm web at x = 0, two 200 cm flanges at
// y = 0 and 300, 20 cm thick, Ø16/20 on each face, Ø8/20 horizontal.
TDatiSezioneGruppoPareti NucleoC()
{
    TDatiSezioneGruppoPareti d;
    auto parete = [](double x1, double y1, double x2, double y2) {
        TPareteGruppoSezione w;
        w.X1 = x1;
        w.Y1 = y1;
        w.X2 = x2;
        w.Y2 = y2;
        w.t = 20;
        w.FiVerticali = 16;
        w.PassoVerticali = 20;
        w.FiOrizzontali = 8;
        w.PassoOrizzontali = 20;
        return w;
    };
    d.Pareti = {parete(0, 0, 200, 0), parete(0, 0, 0, 300), parete(0, 300, 200, 300)};
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    return d;
}

} // namespace

// The section: area 14000 cm² with the corners filled once, centroid
// (57, 150), 78 bars; MRd at two axial forces about the axis of symmetry
// and both ways about the other, against the fibre integration (0.5 %).
TEST(SezioneGruppoPareti, NucleoCControFibre)
{
    const auto d = NucleoC();
    uint8_t cod = 0;
    const auto sez = SezioneGruppoPareti(d, cod);
    EXPECT_EQ(cod, 0);
    EXPECT_EQ(sez.Ferri.size(), 78u);
    struct TCaso {
        double N, Mx, My, MR;
    };
    const TCaso casi[] = {
        {0, 1e7, 0, 92303181.1},       {0, 0, 1e7, 39630705.3},       {0, 0, -1e7, 65528076.0},
        {300000, 1e7, 0, 131359497.9}, {300000, 0, 1e7, 56283967.3}, {300000, 0, -1e7, 81943051.1},
    };
    for (const auto& c : casi) {
        TSollSezioneGruppoPareti s;
        s.N = c.N;
        s.Mx = c.Mx;
        s.My = c.My;
        const auto r = VerificaSezioneGruppoPareti(d, s);
        EXPECT_NEAR(r.Area, 14000, 1e-6);
        EXPECT_NEAR(r.xG, 57, 1e-3);
        EXPECT_NEAR(r.yG, 150, 1e-3);
        EXPECT_NEAR(r.AreaBarre, 156.828305, 1e-4);
        EXPECT_NEAR(r.CoeffFlessione * 1e7, c.MR, 0.005 * c.MR) << c.N << " " << c.Mx << " " << c.My;
        EXPECT_EQ(r.CodFlessione, 0);
        EXPECT_TRUE(r.Verificata());
    }
    // Failing: 1.1 times the resisting moment about the weaker side.
    TSollSezioneGruppoPareti f;
    f.My = 1.1 * 39630705.3;
    const auto rf = VerificaSezioneGruppoPareti(d, f);
    EXPECT_EQ(rf.CodFlessione, CodPareteCAFlessione);
    EXPECT_FALSE(rf.Verificata());
    EXPECT_NEAR(rf.CoeffFlessione, 1 / 1.1, 0.005);
    EXPECT_FALSE(TestoCodicePareteCA(rf.CodFlessione).empty());
}

// An L core of two walls meeting at their ends (riferimenti/parete_nucleo_l.py):
// 400 and 300 cm, 25 cm thick, Ø16/20 on each face inside the Ø8
// horizontal bars; N 2000 kN with 3000 kN·m about each axis, both ways and
// crossed: the factor of the whole L against its fibre integration within
// 0.5 %.
TEST(SezioneGruppoPareti, NucleoLControFibre)
{
    TDatiSezioneGruppoPareti d = NucleoC();
    for (auto& w : d.Pareti)
        w.t = 25;
    d.Pareti = {d.Pareti[0], d.Pareti[1]};
    d.Pareti[0].X2 = 400;
    uint8_t cod = 0;
    const auto sez = SezioneGruppoPareti(d, cod);
    EXPECT_EQ(cod, 0);
    EXPECT_EQ(sez.Ferri.size(), 74u);
    struct TCaso {
        double Mx, My, fattore;
    };
    const TCaso casi[] = {{3e7, 3e7, 1.602820}, {-3e7, -3e7, 1.713075}, {3e7, -3e7, 1.866453}};
    for (const auto& c : casi) {
        TSollSezioneGruppoPareti s;
        s.N = 200000;
        s.Mx = c.Mx;
        s.My = c.My;
        const auto r = VerificaSezioneGruppoPareti(d, s);
        EXPECT_NEAR(r.Area, 17500, 1e-6);
        EXPECT_NEAR(r.xG, 114.174107, 1e-4);
        EXPECT_NEAR(r.yG, 64.174107, 1e-4);
        EXPECT_NEAR(r.AreaBarre, 148.785828, 1e-4);
        EXPECT_NEAR(r.CoeffFlessione, c.fattore, 0.005 * c.fattore) << c.Mx << " " << c.My;
        EXPECT_TRUE(r.Verificata());
    }
}

// Each wall's shear as a web: cot 2.5, the strut and the bars on 0.9 d, d
// to the vertical bars' axes inside the Ø8 horizontal bars; the strut
// governs (script: web 129874.14, flange 85908.62 daN; the bars 130730.69,
// 86475.21, on the wall's length they were 132766.44, 88510.96); a web
// beyond its strut fails.
TEST(SezioneGruppoPareti, TaglioAnime)
{
    const auto d = NucleoC();
    TSollSezioneGruppoPareti s;
    s.N = 100000;
    s.V = {12000, 30000, 12000};
    s.NParete = {0, 0, 0};
    const auto r = VerificaSezioneGruppoPareti(d, s);
    ASSERT_EQ(r.Anime.size(), 3u);
    EXPECT_NEAR(r.Anime[1].CotTeta, 2.5, 1e-9);
    EXPECT_NEAR(r.Anime[1].VRdMax, 129874.1379, 0.01);
    EXPECT_NEAR(r.Anime[1].VRds, 130730.6853, 0.01);
    EXPECT_NEAR(r.Anime[1].VRd, 129874.1379, 0.01);
    EXPECT_NEAR(r.Anime[0].VRd, 85908.6207, 0.01);
    EXPECT_NEAR(r.Anime[0].VRds, 86475.2062, 0.01);
    EXPECT_NEAR(r.Anime[1].Coeff, 129874.1379 / 30000, 1e-6);
    EXPECT_TRUE(r.Verificata());
    s.V[1] = 200000;
    const auto rf = VerificaSezioneGruppoPareti(d, s);
    EXPECT_NE(rf.Anime[1].Codice, 0);
    EXPECT_EQ(rf.CodTaglio, rf.Anime[1].Codice);
    EXPECT_FALSE(rf.Verificata());
    EXPECT_EQ(rf.Anime[0].Codice, 0);
}

// The webs' shear in the horizontal bars' own steel, the vertical bars' in
// bending only (script: FeB38k horizontal bars govern at cot 2.5, web
// 108942.24, flange 72062.67 daN; FeB38k vertical bars leave the shear of
// the all-B450C core, where the web's shear once took the vertical steel).
TEST(SezioneGruppoPareti, TaglioNellAcciaioOrizzontale)
{
    struct TCaso {
        const char* nome;
        double fyd, fydO, VRdsAnima, VRdAnima, VRdAla;
    };
    const double b450 = 4500 / 1.15, feb38 = 3750 / 1.15;
    const TCaso casi[] = {
        {"B450C", b450, 0, 130730.6853, 129874.1379, 85908.6207},
        {"orizzontali FeB38k", b450, feb38, 108942.2378, 108942.2378, 72062.6718},
        {"verticali FeB38k", feb38, b450, 130730.6853, 129874.1379, 85908.6207},
    };
    TSollSezioneGruppoPareti s;
    s.N = 100000;
    s.V = {12000, 30000, 12000};
    s.NParete = {0, 0, 0};
    for (const auto& c : casi) {
        auto d = NucleoC();
        d.fyd = c.fyd;
        d.fydO = c.fydO;
        const auto r = VerificaSezioneGruppoPareti(d, s);
        ASSERT_EQ(r.Anime.size(), 3u) << c.nome;
        EXPECT_NEAR(r.Anime[1].CotTeta, 2.5, 1e-9) << c.nome;
        EXPECT_NEAR(r.Anime[1].VRds, c.VRdsAnima, 0.01) << c.nome;
        EXPECT_NEAR(r.Anime[1].VRd, c.VRdAnima, 0.01) << c.nome;
        EXPECT_NEAR(r.Anime[0].VRd, c.VRdAla, 0.01) << c.nome;
        EXPECT_NEAR(r.Anime[2].VRd, c.VRdAla, 0.01) << c.nome;
        EXPECT_TRUE(r.Verificata()) << c.nome;
    }
}

// Bad input: a wall of no length, of no thickness, a group without bars,
// forces that are not numbers: a code and an Italian text, no NaN.
TEST(SezioneGruppoPareti, DatiDegeneri)
{
    auto corta = NucleoC();
    corta.Pareti[1].X2 = corta.Pareti[1].X1;
    corta.Pareti[1].Y2 = corta.Pareti[1].Y1;
    auto sottile = NucleoC();
    sottile.Pareti[0].t = 0;
    auto vuota = NucleoC();
    vuota.Pareti.clear();
    auto nuda = NucleoC();
    for (auto& w : nuda.Pareti)
        w.FiVerticali = 0;
    TSollSezioneGruppoPareti s;
    s.N = 1000;
    s.Mx = 1e6;
    struct TCaso {
        const char* nome;
        TDatiSezioneGruppoPareti d;
        TSollSezioneGruppoPareti s;
        uint8_t codice;
    };
    TSollSezioneGruppoPareti sn = s;
    sn.My = std::nan("");
    const TCaso casi[] = {
        {"parete di lunghezza nulla", corta, s, CodGruppoGeometria},
        {"parete di spessore nullo", sottile, s, CodGruppoGeometria},
        {"nessuna parete", vuota, s, CodGruppoGeometria},
        {"senza armatura", nuda, s, CodGruppoSenzaBarre},
        {"momento non numerico", NucleoC(), sn, CodPareteCASollecitazioni},
    };
    for (const auto& c : casi) {
        const auto r = VerificaSezioneGruppoPareti(c.d, c.s);
        EXPECT_EQ(r.CodDati, c.codice) << c.nome;
        EXPECT_FALSE(r.Verificata()) << c.nome;
        for (double v : {r.NRd, r.MRx, r.MRy, r.CoeffFlessione, r.Area, r.xG, r.yG})
            EXPECT_TRUE(std::isfinite(v)) << c.nome;
        const std::string testo = c.codice == CodPareteCASollecitazioni ? TestoCodicePareteCA(c.codice)
                                                                        : TestoCodiceLastraParete(c.codice);
        EXPECT_NE(testo.find("non verificat"), std::string::npos) << c.nome << ": " << testo;
    }
}

// The ground storey's stair core of the walls example (four walls around
// the stair) as one section: at its base under the permanent loads the
// four borders pass down the weight of the eight core walls (the door
// openings out), as the core carries its own weight alone.
TEST(PareteGenericaEsempio, NucleoForzeAllaBase)
{
    auto& e = EsempioGenerica();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    std::vector<int> gruppi;
    for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
        const auto w = m.Muri.getMuro(n, 1);
        if (w.Spessore == 20)
            gruppi.push_back(w.IndiceSef[0]);
    }
    ASSERT_EQ(gruppi.size(), 4u);
    const int posG = m.DatiGenModello.getPosAzione(1);
    const auto s = ForzeBaseGruppoPareti(e.Calcolo, gruppi, posG, corlin::TV_SLV, 0, 0);
    const double gamma = m.EditorMateriali.Cls(1).PesoSpecifico * 1e-6;
    const double peso = gamma * 20 * 2 * (4 * 250.0 * 300 - 90 * 210);
    EXPECT_NEAR(s.N, peso, 1e-5 * peso);
    double somma = 0;
    for (double n : s.NParete)
        somma += n;
    EXPECT_NEAR(somma, s.N, 1e-9 * peso);
    ASSERT_EQ(s.V.size(), 4u);
    // The moments about two points differ by the lever of the axial force.
    const auto s2 = ForzeBaseGruppoPareti(e.Calcolo, gruppi, posG, corlin::TV_SLV, 100, 50);
    EXPECT_NEAR(s2.N, s.N, 1e-9 * peso);
    EXPECT_NEAR(s2.Mx - s.Mx, s.N * 50, 1e-6 * std::fabs(s.N) * 100);
    EXPECT_NEAR(s2.My - s.My, s.N * 100, 1e-6 * std::fabs(s.N) * 100);
}

// The capacity tests of the 2003 ordinance (selector 0): pure shear lies
// on the yield condition (A2.18) = tau² - ftdx ftdy = 0 and passes; shear
// beyond min(fcd/sqrt(fck), nu fcd/2) = 40.73 daN/cm² fails (79, 71). The
// storey factor scales the states only above 1.
TEST(PareteGenerica, OrdinanzaEAmplificazione)
{
    auto in = LastraAMano();
    in.BTipo_Norm = vantor::TNormativa::Norm0;
    in.ArrayCarichi_Las = {Stato(0, 0, 200, 0, 0)};
    TDatiOutProgParete_Ec2 o;
    VerificaLastraParetePiastre(in, o);
    EXPECT_EQ(CodiceG(o, G::byte_ControlloTensioni), 0);
    EXPECT_NEAR(o.RecordVerCapPortante.T_A218.ValoreCalc, 0, 1e-9);
    EXPECT_LT(o.RecordVerCapPortante.T_A219.ValoreCalc, 0);
    in.ArrayCarichi_Las = {Stato(0, 0, 20 * 41.0, 0, 0)};
    VerificaLastraParetePiastre(in, o);
    EXPECT_EQ(CodiceG(o, G::byte_ControlloTensioneTau_yx), CodLastraTau);
    EXPECT_EQ(CodiceG(o, G::byte_ControlloTensioni), CodLastraTensioni);
    EXPECT_FALSE(o.Verificata());

    TArrayCarichi_LasPia s = {Stato(1, 2, 3, 4, 5)};
    AmplificaSollecitazioniPiastraComb(0.9, s);
    EXPECT_FLOAT_EQ(s[0].fyy, 2);
    AmplificaSollecitazioniPiastraComb(1.25, s);
    EXPECT_FLOAT_EQ(s[0].fyy, 2.5f);
    EXPECT_FLOAT_EQ(s[0].m_yy, 6.25f);
}

// The example's core at the top of the ground storey (the door stops below
// it) as one section, Ø10/20 on each face and Ø8/20 horizontal, over the
// SLV combinations: every combination a corner set; the top border
// carries the upper storey's core weight under the permanent loads alone.
TEST(PareteGenericaEsempio, NucleoSezioneUnica)
{
    auto& e = EsempioGenerica();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TDatiSezioneGruppoPareti d;
    d.Copriferro = 3;
    const auto& cls = m.EditorMateriali.Cls(1);
    d.fck = cls.fck;
    d.fcd = cls.fcd;
    d.fyd = m.EditorMateriali.AcciaioArm(1).fyd();
    d.Es = m.EditorMateriali.AcciaioArm(1).Es;
    std::vector<int> gruppi;
    for (int n = 1; n <= m.Muri.numElementi(1); ++n) {
        const auto w = m.Muri.getMuro(n, 1);
        if (w.Spessore != 20)
            continue;
        gruppi.push_back(w.IndiceSef[0]);
        TPareteGruppoSezione p;
        p.X1 = w.X1;
        p.Y1 = w.Y1;
        p.X2 = w.X2;
        p.Y2 = w.Y2;
        p.t = w.Spessore;
        p.FiVerticali = 10;
        p.PassoVerticali = 20;
        p.FiOrizzontali = 8;
        p.PassoOrizzontali = 20;
        d.Pareti.push_back(p);
    }
    ASSERT_EQ(gruppi.size(), 4u);
    uint8_t cod = 0;
    const auto sez = SezioneGruppoPareti(d, cod);
    ASSERT_EQ(cod, 0);
    double xG = 0, yG = 0;
    quarnet::baricentro(sez, xG, yG);
    const int posG = m.DatiGenModello.getPosAzione(1);
    const auto g = ForzeBaseGruppoPareti(e.Calcolo, gruppi, posG, corlin::TV_SLV, xG, yG, true);
    const double gamma = cls.PesoSpecifico * 1e-6;
    const double peso = gamma * 20 * (4 * 250.0 * 300 - 90 * 210);
    EXPECT_NEAR(g.N, peso, 1e-5 * peso);
    const auto soll = SollecitazioniSezioneGruppoPareti(e.Calcolo, e.Inviluppi, gruppi, corlin::TV_SLV, xG, yG, true);
    const int nc = e.Inviluppi.getDatiInviluppi(corlin::TV_SLV);
    ASSERT_GT(nc, 0);
    EXPECT_GE(soll.size(), static_cast<std::size_t>(nc));
    EXPECT_LE(soll.size(), static_cast<std::size_t>(8 * nc));
    const auto r = VerificaGruppoPareti(d, soll);
    EXPECT_EQ(r.CodDati, 0);
    ASSERT_EQ(r.Anime.size(), 4u);
    for (double v : {r.CoeffFlessione, r.MRx, r.MRy, r.NRd})
        EXPECT_TRUE(std::isfinite(v));
    for (const auto& a : r.Anime)
        EXPECT_TRUE(std::isfinite(a.Coeff) && a.Coeff > 0);
    // The core as one section carries its actions several times over
    // (the webs' shears up to about 23 300 daN against some 108 000, with
    // the floors' far bays on the wall of line 7-9: the walls deform over
    // their whole height under the rigid floors, so the building's period
    // lies on the design curve's plateau).
    EXPECT_TRUE(r.Verificata());
    EXPECT_GT(r.CoeffFlessione, 10.0);
    for (const auto& a : r.Anime)
        EXPECT_GT(a.VRd, 4 * a.VEd);
    EXPECT_TRUE(VerificaGruppoPareti(d, {}).CodDati == CodLastraSenzaRisultati);
}
