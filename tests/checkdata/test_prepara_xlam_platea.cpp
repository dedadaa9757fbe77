// Cross-laminated plate panels: the solver's shell results of a simply
// supported plate read into the panel check's input against the Navier
// series, and the panel input of a plate of the model with its load
// combinations against the NTC 2018 partial and combination factors.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/walls/UPreparaXlamInput.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace xlam_platea {

constexpr double Ep = 110000.0, NuP = 0.2; // daN/cm²

// Moments at the centre of a simply supported a x b plate under q
// (Kirchhoff, Navier double series); mx stresses the fibres along a.
void Navier(double a, double b, double t, double q, double& mx, double& my)
{
    const double D = Ep * t * t * t / (12 * (1 - NuP * NuP));
    mx = my = 0;
    for (int m = 1; m < 301; m += 2)
        for (int n = 1; n < 301; n += 2) {
            const double s = std::sin(m * M_PI / 2) * std::sin(n * M_PI / 2);
            const double k2 = m * m / (a * a) + n * n / (b * b);
            const double amn = 16 * q / (std::pow(M_PI, 6) * D * m * n * k2 * k2);
            mx += D * amn * M_PI * M_PI * (m * m / (a * a) + NuP * n * n / (b * b)) * s;
            my += D * amn * M_PI * M_PI * (NuP * m * m / (a * a) + n * n / (b * b)) * s;
        }
}

// A plate group of nx x ny quadrilaterals over [0, a] x [0, b] at level
// 300, simply supported (hard) on its four sides, loaded by q downwards in
// condition 1. Returns the centre node.
int PiastraAppoggiata(corlin::TSefInput& s, double a, double b, double t, double q, int nx, int ny, int numeroGlobale)
{
    using namespace corlin;
    initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0};
    TSefPiastra p;
    p.Tipo = 2;
    p.NumeroGlobale = numeroGlobale;
    p.E = Ep;
    p.Nu = NuP;
    p.Spessore = t;
    SetLengthZero(p.CarichiGlobali, s);
    SetLengthZero(p.CarichiLocali, s);
    p.CarichiGlobali[1] = {0, 0, -q};
    s.Piastre.push_back(p);
    s.NumPiastre = 1;
    std::vector<std::vector<int>> id(static_cast<std::size_t>(nx + 1), std::vector<int>(static_cast<std::size_t>(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            TSefNodo n;
            n.X = a * i / nx;
            n.Y = b * j / ny;
            n.Z = 300;
            // In-plane freedoms held; on a side the deflection and the
            // rotation about the side's normal.
            n.Vincoli = {1, 1, 0, 0, 0, 1};
            if (i == 0 || i == nx)
                n.Vincoli[2] = n.Vincoli[3] = 1;
            if (j == 0 || j == ny)
                n.Vincoli[2] = n.Vincoli[4] = 1;
            SetLengthZero(n.Forze, s);
            SetLengthZero(n.Momenti, s);
            SetLengthZero(n.Spostamenti, s);
            s.Nodi.push_back(n);
            id[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
        }
    auto& g = s.Piastre[1];
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            TElemPiastra e;
            e.Tipo = 4;
            const auto I = static_cast<std::size_t>(i), J = static_cast<std::size_t>(j);
            e.Nodi = {id[I][J], id[I + 1][J], id[I + 1][J + 1], id[I][J + 1]};
            e.FattoriLati.assign(4 * 6 + 1, 1.0);
            g.Elementi.push_back(e);
        }
    g.NumElementi = static_cast<int>(g.Elementi.size()) - 1;
    return id[static_cast<std::size_t>(nx / 2)][static_cast<std::size_t>(ny / 2)];
}

// The panel's frame turned by `gradi` about the vertical from the plate's
// sides, or mirrored with its normal down.
struct CasoPiano {
    const char* nome;
    double gradi;
    bool giu;
};

class PiastraSolutore : public CartellaLavoro, public ::testing::WithParamInterface<CasoPiano> {};

TEST_P(PiastraSolutore, MomentoInMezzeriaControNavier)
{
    const double a = 300, b = 900, t = 10, q = 0.04; // cm, daN/cm²
    corlin::TSefInput s;
    const int centro = PiastraAppoggiata(s, a, b, t, q, 16, 48, 5);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir_ / "piastra.calc").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;

    const CasoPiano c = GetParam();
    const double th = c.gradi * M_PI / 180, cs = std::cos(th), sn = std::sin(th);
    TAssiPannello assi;
    assi.O = {0, 0, 300};
    assi.u = {cs, sn, 0};
    assi.n = {0, 0, c.giu ? -1.0 : 1.0};
    assi.v = c.giu ? std::array<double, 3>{sn, -cs, 0} : std::array<double, 3>{-sn, cs, 0};
    TRisultatiPiastreSef r(s, calc);
    r.ImpostaPianoPannello(assi);
    const TMeshXlam m = MeshXlam(r, 1, {{"Carico", false, 2}}, {0}, "Slv",
                                 [&assi](const std::array<double, 3>& p) { return assi.InPiano(p); }, 0, 0);
    ASSERT_EQ(m.Nodi.size(), std::size_t(17 * 49));
    ASSERT_EQ(m.Connettivita.size(), std::size_t(16 * 48));
    std::size_t k = m.Nodi.size();
    for (std::size_t i = 0; i < m.Nodi.size(); ++i)
        if (m.Nodi[i].id == centro)
            k = i;
    ASSERT_LT(k, m.Nodi.size());

    double mA, mB;
    Navier(a, b, t, q, mA, mB);
    // The long plate's short-way moment tends to the strip's q a² / 8: at
    // b = 3 a the two-way action takes some 5% off.
    EXPECT_NEAR(mA, q * a * a / 8, 0.06 * q * a * a / 8);
    EXPECT_LT(mA, q * a * a / 8);
    // The centre's moments turned into the panel's frame; sagging stretches
    // the lower face, the upper one when the normal points down. Into
    // N*mm/mm: 1 daN*cm/cm = 10 N*mm/mm.
    const double segno = c.giu ? -1.0 : 1.0;
    const double mu = 10 * segno * (mA * cs * cs + mB * sn * sn);
    const double mv = 10 * segno * (mA * sn * sn + mB * cs * cs);
    const double muv = 10 * (mB - mA) * sn * cs;
    const double tol = 0.03 * 10 * mA;
    const auto& sg = m.SollecitazioniNodi[k][0].SG;
    EXPECT_NEAR(sg[CSG_My], mu, tol) << "momento lungo u";
    EXPECT_NEAR(sg[CSG_Mx], mv, tol) << "momento lungo v";
    EXPECT_NEAR(sg[CSG_Mxy], muv, tol);
    EXPECT_NEAR(sg[CSG_Nx], 0, 1e-6);
    EXPECT_EQ(m.SollecitazioniNodi[k][0].durata, 2);
    // The centre goes down: negative along the normal unless it points down.
    EXPECT_LT(segno * m.SpostamentiNodi[k][0].SG[CSpG_w], 0);
    // Plane coordinates of the centre.
    EXPECT_NEAR(m.Nodi[k].x, a / 2 * cs + b / 2 * sn, 1e-6);
    EXPECT_NEAR(m.Nodi[k].y, c.giu ? -b / 2 : -a / 2 * sn + b / 2 * cs, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Xlam, PiastraSolutore,
                         ::testing::Values(CasoPiano{"Allineato", 0, false}, CasoPiano{"Ruotato90", 90, false},
                                           CasoPiano{"Ruotato30", 30, false}, CasoPiano{"Capovolto", 0, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(PreparaXlamPlatea, AssiDaPoligonoOrizzontaleEInclinato)
{
    // Clockwise in plan: the normal is still up.
    const auto a = AssiDaPoligono({{0, 0, 5}, {0, 100, 5}, {200, 100, 5}, {200, 0, 5}});
    EXPECT_NEAR(a.n[2], 1, 1e-12);
    EXPECT_NEAR(a.u[0], 1, 1e-12);
    EXPECT_NEAR(a.v[1], 1, 1e-12);
    const auto p = a.InPiano({150, 40, 5});
    EXPECT_NEAR(p.x, 150, 1e-12);
    EXPECT_NEAR(p.y, 40, 1e-12);
    // A vertical outline in the y-z plane: x is normal to it, u the first side.
    const auto v = AssiDaPoligono({{0, 0, 0}, {0, 100, 0}, {0, 100, 50}, {0, 0, 50}});
    EXPECT_NEAR(std::abs(v.n[0]), 1, 1e-12);
    EXPECT_NEAR(v.u[1], 1, 1e-12);
}

// The raft of the walls example made a cross-laminated plate.
class PlateaModello : public ::testing::Test {
protected:
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    std::unique_ptr<TPreferenzeVerifiche> pref = std::make_unique<TPreferenzeVerifiche>();
    int piano = -1, num = 0;
    void SetUp() override
    {
        nubrel::CreaEdificioPareti(*m);
        // The hand values below are those of the gravity actions: the
        // example's seismic site is left out of the calculation.
        m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.EscludiSismico = 1; });
        for (int s = 0; s <= nubrel::MaxPiani && piano < 0; ++s)
            if (m->SolaiPlatee.numElementi(s) > 0)
                piano = s, num = 1;
        ASSERT_GE(piano, 0);
        m->EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1) = {"GL24h", 240, 0, 115000, 0, 0, 420, true};
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "XLAM 200";
        t.Tipo = 5;
        t.Strati = {{40, 0, 1}, {40, 90, 1}, {40, 0, 1}, {40, 90, 1}, {40, 0, 1}};
        m->SolaiPlatee.MutElem(piano, num).TipoMuraturaArmata = m->TipiMuraturaArmata.Aggiungi(t);
        pref->Xlam.Res_R = true;
        pref->Xlam.Def_P = true;
    }
};

TEST_F(PlateaModello, EtichettaContornoEAzioni)
{
    TXelpa_Verifiche_Input in;
    PreparaVerificaXlamPlatea(*m, *pref, piano, num, nullptr, in);
    EXPECT_EQ(in.NomeElem, "Platea " + std::to_string(num) + " p." + std::to_string(piano));
    EXPECT_EQ(in.destUso, Xelpa_Solaio);
    ASSERT_EQ(in.Laminato.size(), 5u);
    EXPECT_EQ(in.Laminato[3].orditura, 90.0f);
    // The outline in the raft's plane, from its lowest corner, its area kept.
    const auto pl = m->SolaiPlatee.getPoligono2D(num, piano);
    ASSERT_EQ(in.Geometria.ContornoEsterno.Nodi.size(), pl.size());
    double area = 0, minX = 1e30, minY = 1e30;
    const auto& n = in.Geometria.ContornoEsterno.Nodi;
    for (std::size_t i = 0; i < n.size(); ++i) {
        area += n[i].x * n[(i + 1) % n.size()].y - n[(i + 1) % n.size()].x * n[i].y;
        minX = std::min(minX, n[i].x);
        minY = std::min(minY, n[i].y);
    }
    EXPECT_NEAR(std::abs(area) / 2, m->SolaiPlatee.getArea(num, piano), 1e-3 * std::abs(area));
    EXPECT_NEAR(minX, 0, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
    EXPECT_TRUE(in.Mesh.Nodi.empty());
    // Combinations of the ultimate and the rare and quasi-permanent kinds,
    // named by kind and numbered within it.
    ASSERT_FALSE(in.comb.empty());
    EXPECT_EQ(in.comb[0].Nome, "Slv Comb.1");
    EXPECT_EQ(in.comb[0].Numero, 1);
    EXPECT_EQ(in.comb.back().Numero, static_cast<int16_t>(in.comb.size()));

    // By hand from NTC 2018: the example's actions are G1, G2 and the
    // variable load of a residential floor (cat. A: psi0 0.7, psi1 0.5, psi2
    // 0.3, Tab. 2.5.I); ultimate factors of the A1 set 1.3, 1.5, 1.5 (Tab.
    // 2.6.I).
    ASSERT_EQ(in.AzBase.size(), 3u);
    EXPECT_FLOAT_EQ(in.AzBase[0].FattoreCarico, 1.3f);
    EXPECT_FLOAT_EQ(in.AzBase[1].FattoreCarico, 1.5f);
    EXPECT_FLOAT_EQ(in.AzBase[2].FattoreCarico, 1.5f);
    EXPECT_FLOAT_EQ(in.AzBase[2].Psi0, 0.7f);
    EXPECT_FLOAT_EQ(in.AzBase[2].Psi1, 0.5f);
    EXPECT_FLOAT_EQ(in.AzBase[2].Psi2, 0.3f);
    const auto coeff = [](const TCombinazioneAsta& c) { return std::array<float, 3>{c.Coeff[0], c.Coeff[1], c.Coeff[2]}; };
    const auto primaDi = [&](const std::string& prefisso) {
        for (const auto& c : in.comb)
            if (c.Nome.rfind(prefisso, 0) == 0)
                return c;
        ADD_FAILURE() << prefisso;
        return TCombinazioneAsta{};
    };
    // Fundamental: 1.3 G1 + 1.5 G2 + 1.5 Q; and Q favourable, left out.
    EXPECT_EQ(coeff(in.comb[0]), (std::array<float, 3>{1.3f, 1.5f, 1.5f}));
    bool senzaQ = false;
    for (const auto& c : in.comb)
        senzaQ |= c.Nome.rfind("Slv", 0) == 0 && coeff(c) == std::array<float, 3>{1.3f, 1.5f, 0.0f};
    EXPECT_TRUE(senzaQ);
    // Characteristic G1 + G2 + Q; quasi-permanent G1 + G2 + psi2 Q.
    EXPECT_EQ(coeff(primaDi("Sle caratteristica")), (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(coeff(primaDi("Sle quasi")), (std::array<float, 3>{1, 1, 0.3f}));
    // The variable load sets the duration of the combinations that hold it.
    EXPECT_EQ(in.comb[0].Durata, in.AzBase[2].Durata);

    // A concrete raft is no panel.
    m->SolaiPlatee.MutElem(piano, num).TipoMuraturaArmata = 0;
    EXPECT_THROW(PreparaVerificaXlamPlatea(*m, *pref, piano, num, nullptr, in), vantor::ERangeError);
}

TEST_F(PlateaModello, SenzaConteggiOgniAzioneDaSola)
{
    TXelpa_Verifiche_Input in;
    PreparaVerificaXlamPlatea(*m, *pref, piano, num, nullptr, in);
    std::vector<TCombinazioneAsta> c;
    CombinazioniAzioniXlam(*m, piano, {0}, {}, in.AzBase, c);
    ASSERT_EQ(c.size(), in.AzBase.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].Nome, in.AzBase[i].Nome.substr(0, 20));
        for (std::size_t j = 0; j < c.size(); ++j)
            EXPECT_EQ(c[i].Coeff[j], i == j ? in.AzBase[i].FattoreCarico : 0.0f);
    }
    // Under assessment there are no design combinations to count.
    EXPECT_TRUE(ConteggiCombinazioniXlam(m->DatiGenModello, {0, 2}, true).empty());
    EXPECT_EQ(ConteggiCombinazioniXlam(m->DatiGenModello, {0, 2}, false).size(), 2u);
}

} // namespace xlam_platea
