// Longitudinal bars of a column line: laps into the piece above, anchorage
// into the foundation and the head beam, starter bars, existing pieces;
// the bars of tee and cross sections round their own outline; the bars
// where the section changes between storeys, and those of a larger column
// over a smaller one by the concrete under each; laps out of the critical
// zone in the high ductility class; starters anchored into the storey
// below for the bars it does not continue; closer ties along the laps;
// the plinth starters' lap out of the critical zone; the yield penetration
// into the head node.
// Expected values: riferimenti/ferri_pilastrata.py, riferimenti/pilastrata_forme.py,
// riferimenti/staffe_rilevate_forme.py, riferimenti/pilastrata_cambio_sezione.py,
// riferimenti/pilastrata_nodo_travi.py, riferimenti/pilastrata_zona_critica.py,
// riferimenti/pilastrata_richiami_staffe.py, riferimenti/pilastrata_riprese_plinto.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/bars/UFerriPilastrata.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checkdata/sections/UCopriferro.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

// Three storeys of 300 cm on a foundation beam 80 cm deep, a 50 cm head
// beam, cover 3 cm: four corner bars of 16 mm and one 14 mm bar on each
// face across X; C25/30 (fctk 17.9 daN/cm2), B450C.
std::vector<TPezzoPilastrata> TrePiani()
{
    std::vector<TPezzoPilastrata> v;
    for (int i = 0; i < 3; ++i) {
        TPezzoPilastrata p;
        p.ZPiede = 300.0f * i;
        p.ZTesta = p.ZPiede + 300;
        p.Piano = static_cast<uint8_t>(i + 1);
        p.Cop = 3;
        p.HTravePiede = i == 0 ? 80 : 50;
        p.HTraveTesta = 50;
        p.Mat = {4500, 1.15f, 17.9f, 1.5f};
        for (auto& s : p.Sezioni) {
            s.NumFerriA1 = 4;
            s.DiamA1 = 16;
            s.NumFerriContInf = s.NumFerriContSup = 1;
            s.DiamCont = 14;
        }
        v.push_back(p);
    }
    return v;
}

// Two storeys, corner bars only: 4 of 16 mm, then 4 of 14 mm; C30/37.
std::vector<TPezzoPilastrata> DueDiametri()
{
    auto v = TrePiani();
    v.pop_back();
    for (auto& p : v) {
        p.Mat.fctk = 20;
        for (auto& s : p.Sezioni) {
            s.NumFerriContInf = s.NumFerriContSup = 0;
            s.DiamA1 = p.Piano == 1 ? 16 : 14;
        }
    }
    return v;
}

float Alto(const checkdata::TFerroTravata& f)
{
    float y = -1e9f;
    for (int k = 1; k <= f.Nv; ++k) y = std::max(y, f.Vertici[static_cast<std::size_t>(k)].y);
    return y;
}
float Basso(const checkdata::TFerroTravata& f)
{
    float y = 1e9f;
    for (int k = 1; k <= f.Nv; ++k) y = std::min(y, f.Vertici[static_cast<std::size_t>(k)].y);
    return y;
}

} // namespace

TEST(GeneraFerriPilastrata, SovrapposizioniEAncoraggiAlPiedeEInTesta)
{
    TPilastrataDis d;
    GeneraFerriPilastrata(TrePiani(), d);
    ASSERT_EQ(d.Ferri.size(), 6u);
    ASSERT_EQ(d.FerriPiano.size(), 6u);
    // Anchorage max(40 phi, lbd): 64 cm for 16 mm (lbd 58.29), 56 for 14;
    // lap max(60 phi, l0): 96 and 84 cm.
    const auto& f0 = d.Ferri[0];
    EXPECT_EQ(f0.Num, 4);
    EXPECT_EQ(f0.Nv, 2);
    // First storey: from 77 cm down in the foundation (deep enough, no leg).
    EXPECT_NEAR(f0.Vertici[1].y, -77, 1e-3);
    EXPECT_NEAR(f0.Vertici[2].y, 396, 1e-3);
    EXPECT_NEAR(f0.AncIni, 640, 1e-2);
    EXPECT_EQ(d.Ferri[1].Num, 2);
    EXPECT_NEAR(d.Ferri[1].Vertici[2].y, 384, 1e-3);
    EXPECT_EQ(d.FerriPiano[0], 1);
    // Last storey: from the floor to below the head beam's cover, with a
    // leg for what the 47 cm of beam do not give.
    const auto& f4 = d.Ferri[4];
    EXPECT_EQ(d.FerriPiano[4], 3);
    ASSERT_EQ(f4.Nv, 3);
    EXPECT_NEAR(f4.Vertici[1].y, 600, 1e-3);
    EXPECT_NEAR(f4.Vertici[2].y, 897, 1e-3);
    EXPECT_NEAR(f4.Vertici[3].x, 17, 1e-3);
    EXPECT_NEAR(d.Ferri[5].Vertici[3].x, 9, 1e-3);
}

TEST(GeneraFerriPilastrata, PezzoNonInCalcestruzzoInterrompeLaLinea)
{
    for (int caso = 0; caso < 2; ++caso) {
        auto p = TrePiani();
        if (caso == 0)
            p[1].Mat = {}; // a steel column in the middle
        else {
            p.erase(p.begin() + 1); // a storey with no column: the line restarts
            p[1].Interrotta = true;
        }
        TPilastrataDis d;
        GeneraFerriPilastrata(p, d);
        ASSERT_EQ(d.Ferri.size(), 4u) << caso;
        // The first storey ends under its head beam, the third starts in the
        // beam at its foot (50 - 3 cm down, 64 - 47 = 17 cm of leg).
        EXPECT_NEAR(d.Ferri[0].Vertici[2].y, 297, 1e-3) << caso;
        EXPECT_NEAR(d.Ferri[2].Vertici[1].x, 17, 1e-3) << caso;
        EXPECT_NEAR(d.Ferri[2].Vertici[1].y, 553, 1e-3) << caso;
    }
    auto p = TrePiani();
    p[2].Sezioni[0].DiamA1 = p[2].Sezioni[1].DiamA1 = p[2].Sezioni[2].DiamA1 = 0;
    TPilastrataDis d;
    EXPECT_THROW(GeneraFerriPilastrata(p, d), vantor::EMovra);
}

// C20/25 (fctk 1.55 MPa), B450C, 16 mm, good bond: lb = 1.6/4 391.3/2.325
// = 67.3 cm (42.1 diameters), not the 64 cm of 40 diameters; the lap is the
// code's 1.5 lb = 101.0 cm, longer than 60 diameters.
TEST(GeneraFerriPilastrata, AncoraggioDaiMateriali)
{
    TPezzoPilastrata p = TrePiani()[0];
    p.Mat = {4500, 1.15f, 15.5f, 1.5f};
    EXPECT_NEAR(AncoraggioPilastrata(p, 16), 67.3212f, 5e-3);
    EXPECT_NEAR(SovrapposizionePilastrata(p, 16, {}), 100.9818f, 5e-3);
    p.Esistente = true;
    EXPECT_EQ(AncoraggioPilastrata(p, 16), 0);
    EXPECT_EQ(SovrapposizionePilastrata(p, 16, {}), 0);
}

// 4 phi16 under 4 phi14 (C30/37: 60 diameters govern the laps).
TEST(GeneraFerriPilastrata, DiametriDiversiERichiami)
{
    struct Caso {
        bool diversi, separa;
        std::size_t barre;
        float alto16, basso14;  // top of the 16 mm bars, foot of the 14 mm ones
        float richiamo;        // top of the separate starter (0: none)
        float lcr = 0;         // the upper piece's critical zone
    };
    const Caso casi[] = {
        // 16 anchored in the node, 14 from the floor on a starter anchored
        // 40 phi14 down (was: the 14 mm bars lapped down 60 phi14, to 216,
        // in the head of the storey below), with or without the option.
        {false, false, 3, 297, 300, 384},
        {true, false, 2, 396, 300, 0},  // 16 laps 60 phi16 into the 14 mm bars
        {false, true, 3, 297, 300, 384},
        // The separate starter's lap past the critical zone.
        {false, true, 3, 297, 350, 434, 50},
        {false, false, 3, 297, 350, 434, 50},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        d.Pil = DueDiametri();
        d.Pil[1].ZonaCritica = c.lcr;
        TOpzioniFerriPilastrata o;
        o.DiamDiversi = c.diversi;
        o.SeparaFerriRichiamo = c.separa;
        GeneraFerriPilastrata(d, o);
        ASSERT_EQ(d.Ferri.size(), c.barre) << c.diversi << c.separa;
        EXPECT_EQ(d.Ferri[0].fi, 16);
        EXPECT_NEAR(Alto(d.Ferri[0]), c.alto16, 1e-3);
        EXPECT_EQ(d.Ferri[1].fi, 14);
        EXPECT_EQ(d.Ferri[1].Num, 4);
        EXPECT_NEAR(Basso(d.Ferri[1]), c.basso14, 1e-3);
        if (c.richiamo > 0) {
            EXPECT_EQ(d.Ferri[2].fi, 14);
            EXPECT_EQ(d.Ferri[2].Num, 4);
            EXPECT_NEAR(Basso(d.Ferri[2]), 244, 1e-3);
            EXPECT_NEAR(Alto(d.Ferri[2]), c.richiamo, 1e-3);
        }
        // The node anchorage of the 16 mm bars: 64 - 47 cm of leg.
        if (!c.diversi) {
            ASSERT_EQ(d.Ferri[0].Nv, 3);
            EXPECT_NEAR(d.Ferri[0].Vertici[3].x, 17, 1e-3);
        }
    }
}

// An existing piece under assessment keeps the bars it has: each storey's
// bars from its foot to its head, nothing added.
TEST(GeneraFerriPilastrata, EsistenteSenzaLunghezzeAggiunte)
{
    auto p = TrePiani();
    for (auto& q : p) q.Esistente = true;
    TPilastrataDis d;
    GeneraFerriPilastrata(p, d);
    ASSERT_EQ(d.Ferri.size(), 6u);
    for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
        const auto& f = d.Ferri[b];
        const float piede = 300.0f * (d.FerriPiano[b] - 1);
        ASSERT_EQ(f.Nv, 2) << b;
        EXPECT_NEAR(f.Vertici[1].y, piede, 1e-3) << b;
        EXPECT_NEAR(f.Vertici[2].y, piede + 300, 1e-3) << b;
        EXPECT_EQ(f.AncIni, 0) << b;
    }
}

// A tee and a cross read from the record the column check writes (the
// corner diameter, the count on the longest edge of each direction): the
// sections and the bar groups hold the bars where the check laid them
// round the outline moved inwards to the bar axes, none outside the
// concrete of the bounding box's empty corners, and as many as it laid.
TEST(GeneraFerriPilastrata, TeeECroceSulPoligonoDegliAssi)
{
    struct TCaso {
        const char* nome;
        vantor::TVetPointS contorno;
        float larg, prof;
        uint8_t n1, n2;
        int32_t spigoli, x, y;
        double As; // cm²
    };
    const std::vector<TCaso> casi = {
        {"tee", {{25, 0}, {55, 0}, {55, 40}, {80, 40}, {80, 60}, {0, 60}, {0, 40}, {25, 40}}, 80, 60, 2, 1, 10, 12, 2, 48.2549},
        {"croce",
         {{20, 0}, {50, 0}, {50, 20}, {70, 20}, {70, 50}, {50, 50}, {50, 70}, {20, 70}, {20, 50}, {0, 50}, {0, 20},
          {20, 20}},
         70, 70, 1, 1, 12, 6, 6, 48.2549},
    };
    // The tee's bars (pilastrata_forme.py).
    const std::vector<vantor::TPointS> barreTee = {
        {29.6f, 4.6f},     {36.5333f, 4.6f},  {43.4667f, 4.6f},  {50.4f, 4.6f},     {50.4f, 24.6f},    {50.4f, 44.6f},
        {58.7333f, 44.6f}, {67.0667f, 44.6f}, {75.4f, 44.6f},    {75.4f, 55.4f},    {67.0667f, 55.4f}, {58.7333f, 55.4f},
        {50.4f, 55.4f},    {43.4667f, 55.4f}, {36.5333f, 55.4f}, {29.6f, 55.4f},    {21.2667f, 55.4f}, {12.9333f, 55.4f},
        {4.6f, 55.4f},     {4.6f, 44.6f},     {12.9333f, 44.6f}, {21.2667f, 44.6f}, {29.6f, 44.6f},    {29.6f, 24.6f}};
    for (const auto& c : casi) {
        TPezzoPilastrata p;
        p.NumColonna = 1;
        p.MatCls = true;
        p.ZTesta = 300;
        p.Cop = 3;
        p.HTravePiede = 80;
        p.HTraveTesta = 50;
        p.Mat = {4500, 1.15f, 17.9f, 1.5f};
        p.Larg = c.larg;
        p.Prof = c.prof;
        p.Contorno = c.contorno;
        p.Staffe.Dia = 8;
        for (auto& s : p.Sezioni) {
            s.NumFerriA1 = 4;
            s.DiamA1 = s.DiamCont = s.DiamLaterali = 16;
            s.NumFerriContInf = s.NumFerriContSup = c.n1;
            s.NumFerriCD = static_cast<uint8_t>(2 * c.n2);
        }
        TPilastrataDis d;
        d.Pil.push_back(p);
        const auto barre = LeggiArmaturaSezionePilastro(d, 0, 0);
        ASSERT_EQ(static_cast<int32_t>(barre.size()), c.spigoli + c.x + c.y) << c.nome;
        double As = 0;
        for (const auto& b : barre)
            As += 3.14159265358979 * (b.Diametro / 20.0) * (b.Diametro / 20.0);
        EXPECT_NEAR(As, c.As, 1e-3) << c.nome;
        if (std::string(c.nome) == "tee")
            for (const auto& e : barreTee)
                EXPECT_TRUE(std::any_of(barre.begin(), barre.end(), [&](const TBarraSezionePilastro& b) {
                    return std::fabs(b.x - e.X) < 1e-3f && std::fabs(b.y - e.Y) < 1e-3f;
                })) << e.X << ", " << e.Y;
        TPilastrataDis g;
        GeneraFerriPilastrata({p}, g);
        ASSERT_EQ(g.Ferri.size(), 3u) << c.nome;
        EXPECT_EQ(g.Ferri[0].Num, c.spigoli) << c.nome;
        EXPECT_EQ(g.Ferri[1].Num, c.x) << c.nome;
        EXPECT_EQ(g.Ferri[2].Num, c.y) << c.nome;
    }
}

// The ties put in for an existing tee, angle or cross column (8 mm at
// 20 cm, cover 3 cm, 16 mm bars on the corners of its outline): each arm
// its own closed tie on the bar axes, inside the concrete, never one hoop
// round the box beside the arms (269, 229 and 269 cm, as the record had
// it); the column line's, schedule's and card's reading keeps them, and
// they are billed at the arms' lengths (riferimenti/staffe_rilevate_forme.py).
// The cross has no bar at a corner of its box. Tee and angle take their
// outline from their section type; the model draws no outline for a cross
// type, so its outline is given.
TEST(GeneraFerriPilastrata, StaffeRilevateSulleAnime)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    int asta = 0;
    for (int n = 1; n <= m->GestioneAste.numElementi(1) && asta == 0; ++n)
        if (!nubrel::AstaOrizzontale(m->GestioneAste.getAsta1(1, n).TipoAsta))
            asta = n;
    ASSERT_GT(asta, 0);
    auto tipo = [&](char16_t forma, float d1, float d2, float d3, float d4) {
        vantor2::TSezione t = m->EditorTipologie.Tipologia(1);
        t.Forma = forma;
        t.D[1] = d1, t.D[2] = d2, t.D[3] = d3, t.D[4] = d4;
        return ContornoPoligonalePilastrata(*m, m->AggiungiTipologia(t));
    };
    struct TStaffa {
        float x0, y0, x1, y1; // mm about the box's middle
        int Lt;               // cm
    };
    struct TCaso {
        const char* nome;
        vantor::TVetPointS contorno;
        float L, H;
        std::vector<vantor::TPointS> barre; // cm, on the bar axes
        std::vector<TStaffa> staffe;
        int scatola; // the box hoop's length, cm
    };
    const std::vector<TCaso> casi = {
        {"tee", tipo(u'T', 30, 60, 80, 20), 80, 60,
         {{29.6f, 4.6f}, {50.4f, 4.6f}, {50.4f, 44.6f}, {75.4f, 44.6f}, {75.4f, 55.4f}, {4.6f, 55.4f},
          {4.6f, 44.6f}, {29.6f, 44.6f}, {29.6f, 55.4f}, {50.4f, 55.4f}},
         {{-104, -254, 104, 254, 169}, {-354, 146, 354, 254, 189}}, 269},
        {"angolo", tipo(u'L', 60, 60, 25, 25), 60, 60,
         {{4.6f, 4.6f}, {55.4f, 4.6f}, {55.4f, 20.4f}, {20.4f, 20.4f}, {20.4f, 55.4f}, {4.6f, 55.4f},
          {4.6f, 20.4f}, {20.4f, 4.6f}},
         {{-254, -254, 254, -96, 159}, {-254, -254, -96, 254, 159}}, 229},
        {"croce",
         {{20, 0}, {50, 0}, {50, 20}, {70, 20}, {70, 50}, {50, 50}, {50, 70}, {20, 70}, {20, 50}, {0, 50}, {0, 20},
          {20, 20}},
         70, 70,
         {{24.6f, 4.6f}, {45.4f, 4.6f}, {45.4f, 24.6f}, {65.4f, 24.6f}, {65.4f, 45.4f}, {45.4f, 45.4f},
          {45.4f, 65.4f}, {24.6f, 65.4f}, {24.6f, 45.4f}, {4.6f, 45.4f}, {4.6f, 24.6f}, {24.6f, 24.6f}},
         {{-104, -304, 104, 304, 189}, {-304, -104, 304, 104, 189}}, 269},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(c.contorno.empty());
        nubrel::TFerriAsta f;
        f.NumSezione = 1;
        f.Copriferro = 3;
        f.DiametroStaffe = 8;
        f.PassoStaffe = 20;
        f.NumBracciY = f.NumBracciZ = 2;
        f.Gruppi[1].NumBarre = static_cast<uint8_t>(c.barre.size());
        for (std::size_t k = 0; k < c.barre.size(); ++k)
            f.Gruppi[1].Barre[static_cast<int>(k) + 1] = {c.barre[k].X, c.barre[k].Y, 16};
        m->GestioneAste.setFerri(1, asta, {f});
        const auto lunghezza = [](const std::array<vantor::TPointS, 4>& t) {
            checkdata::TStaffature s;
            s.Dia = 8;
            s.NumStafSez = 1;
            s.StaffeSez[1] = t;
            return checkdata::LunghezzaStaffaChiusa(checkdata::StaffeAttornoAlleBarre(s, 16).StaffeSez[1], 8);
        };
        std::array<TArmInSezTrasv, 3> sezioni{};
        checkdata::TStaffature st;
        // Read as a rectangle, one hoop round the box.
        ASSERT_TRUE(ArmatureRilevateColonna(*m, 1, asta, c.L, c.H, 3, 300, sezioni, st));
        ASSERT_EQ(st.NumStafSez, 1);
        EXPECT_EQ(lunghezza(st.StaffeSez[1]), c.scatola);
        ASSERT_TRUE(ArmatureRilevateColonna(*m, 1, asta, c.L, c.H, 3, 300, sezioni, st, c.contorno));
        EXPECT_EQ(st.Dia, 8);
        ASSERT_EQ(st.NumBlocchi, 1);
        EXPECT_NEAR(st.Passo(1), 200, 1e-3);
        ASSERT_EQ(st.NumStafSez, static_cast<int32_t>(c.staffe.size()));
        TPezzoPilastrata p;
        p.NumColonna = 1;
        p.MatCls = true;
        p.Cop = 3;
        p.Larg = c.L;
        p.Prof = c.H;
        p.Contorno = c.contorno;
        p.Sezioni = sezioni;
        p.Staffe = st;
        const auto letto = StaffeBracciPilastrata(p, st);
        ASSERT_EQ(letto.NumStafSez, st.NumStafSez);
        // Its bars drawn and billed as they were put in, where they are,
        // never laid again round the outline (the tee drew 22 of them).
        {
            TPezzoPilastrata e = p;
            ASSERT_TRUE(ArmatureRilevateColonna(*m, 1, asta, c.L, c.H, 3, 300, sezioni, st, c.contorno,
                                                &e.BarreRilevate));
            e.Esistente = true;
            e.Mat = {450, 1.15f, 1.8f, 1.5f};
            e.ZTesta = 300;
            TPilastrataDis d;
            GeneraFerriPilastrata({e}, d);
            for (int k = 0; k < 3; ++k) {
                const auto v = LeggiArmaturaSezionePilastro(d, 0, k);
                ASSERT_EQ(v.size(), c.barre.size()) << k;
                for (std::size_t j = 0; j < v.size(); ++j) {
                    EXPECT_NEAR(v[j].x, c.barre[j].X, 1e-4) << k;
                    EXPECT_NEAR(v[j].y, c.barre[j].Y, 1e-4) << k;
                    EXPECT_EQ(v[j].Diametro, 16);
                }
            }
            int n = 0;
            for (const auto& f : d.Ferri) {
                n += f.Num;
                EXPECT_EQ(f.fi, 16);
                ASSERT_EQ(f.Nv, 2);
                EXPECT_NEAR(f.Vertici[2].y - f.Vertici[1].y, 300, 1e-3);
            }
            EXPECT_EQ(n, static_cast<int>(c.barre.size()));
        }
        for (const auto& e : c.staffe) {
            int trovate = 0;
            for (int k = 1; k <= st.NumStafSez; ++k) {
                const auto& t = st.StaffeSez[k];
                if (std::fabs(t[0].X - e.x0) > 1e-2f || std::fabs(t[0].Y - e.y0) > 1e-2f ||
                    std::fabs(t[2].X - e.x1) > 1e-2f || std::fabs(t[2].Y - e.y1) > 1e-2f)
                    continue;
                ++trovate;
                EXPECT_EQ(lunghezza(t), e.Lt);
                for (int j = 0; j < 4; ++j)
                    EXPECT_NEAR(letto.StaffeSez[k][static_cast<std::size_t>(j)].X, t[static_cast<std::size_t>(j)].X,
                                1e-3);
            }
            EXPECT_EQ(trovate, 1) << e.x0 << " " << e.y0 << " " << e.x1 << " " << e.y1;
        }
    }
}

// A square section under another (both centred on the line, cover 3 cm,
// ties of 8 mm, a node `nodo` deep between them): the lower bars cranked at
// 1 in 6 within the node onto the upper ones, or stopped in the node while
// the upper bars start on their own, lapped down into the lower piece; under
// a larger section the upper bars anchor into the node and the lower ones
// lap up beside them; every bar inside the concrete of the piece it is in. Figures:
// riferimenti/pilastrata_cambio_sezione.py.
TEST(GeneraFerriPilastrata, CambioDiSezioneTraIPiani)
{
    struct Caso {
        float sotto, sopra, nodo;
        // Lower 16 mm corner bar: crank offset (0 none), crank start, top,
        // leg at the top; upper one: foot, leg at the foot; its separate
        // starter's foot (0: none), up to 396.
        float piega, inizioPiega, alto, gambaAlto, piedeSopra, gambaPiede, richiamo = 0;
    };
    const Caso casi[] = {
        {50, 50, 50, 0, 0, 396, 0, 300, 0},               // the same section: straight on
        {50, 40, 50, 5, 257.5736f, 396, 0, 300, 0},       // cranked 5 cm
        // Too steep for a 40 cm node, and 10 cm apart in a 50 cm one: the
        // upper bars on starters anchored 40 phi into the storey below (were
        // lapped down to 204 and 197.86, into its head).
        {50, 40, 40, 0, 0, 297, 27, 300, 0, 236},
        {60, 40, 50, 0, 0, 297, 17, 300, 0, 236},
        {40, 50, 50, 0, 0, 396, 0, 253, 17},              // upper bars outside the lower piece
    };
    auto asse = [](const TPezzoPilastrata& p, uint8_t fi) { return checkdata::AsseBarraDaFaccia(p.Cop, 8, fi); };
    for (const auto& c : casi) {
        TPilastrataDis d;
        d.Pil = TrePiani();
        d.Pil.pop_back();
        for (auto& p : d.Pil) {
            p.Larg = p.Prof = p.Piano == 1 ? c.sotto : c.sopra;
            p.Staffe.Dia = 8;
        }
        d.Pil[0].HTraveTesta = d.Pil[1].HTravePiede = c.nodo;
        GeneraFerriPilastrata(d, {});
        const checkdata::TFerroTravata *giu = nullptr, *su = nullptr, *giu14 = nullptr, *richiamo = nullptr,
                                       *richiamo14 = nullptr;
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            const bool corto = d.FerriPiano[b] == 2 && Alto(f) < 450;
            if (f.fi == 16 && f.Num == 4)
                (d.FerriPiano[b] == 1 ? giu : corto ? richiamo : su) = &f;
            if (f.fi == 14 && d.FerriPiano[b] == 1)
                giu14 = &f;
            if (f.fi == 14 && corto)
                richiamo14 = &f;
        }
        ASSERT_EQ(richiamo != nullptr, c.richiamo > 0) << c.sotto << "/" << c.sopra;
        if (richiamo) {
            EXPECT_NEAR(Basso(*richiamo), c.richiamo, 1e-3);
            EXPECT_NEAR(Alto(*richiamo), 396, 1e-3);
            EXPECT_NEAR(richiamo->Vertici[1].x, 0, 1e-6);
            ASSERT_TRUE(richiamo14);
            EXPECT_NEAR(Basso(*richiamo14), 244, 1e-3);
            EXPECT_NEAR(Alto(*richiamo14), 384, 1e-3);
        }
        ASSERT_TRUE(giu && su && giu14) << c.sotto << "/" << c.sopra;
        const std::string n = std::to_string(c.sotto) + "/" + std::to_string(c.sopra) + " " + std::to_string(c.nodo);
        EXPECT_NEAR(giu->Vertici[1].y, -77, 1e-3) << n;
        EXPECT_NEAR(Alto(*giu), c.alto, 1e-3) << n;
        const auto& ultimo = giu->Vertici[giu->Nv];
        if (c.piega > 0) {
            ASSERT_EQ(giu->Nv, 4) << n;
            EXPECT_NEAR(giu->Vertici[2].y, c.inizioPiega, 1e-3) << n;
            EXPECT_NEAR(giu->Vertici[2].x, 0, 1e-6) << n;
            EXPECT_NEAR(giu->Vertici[3].x, c.piega, 1e-3) << n;
            EXPECT_NEAR(giu->Vertici[3].y, 300, 1e-3) << n;
            EXPECT_NEAR(ultimo.x, c.piega, 1e-3) << n;
            float l = 0;
            for (int k = 2; k <= giu->Nv; ++k)
                l += std::hypot(giu->Vertici[k].x - giu->Vertici[k - 1].x, giu->Vertici[k].y - giu->Vertici[k - 1].y);
            EXPECT_NEAR(l, 473.2936f, 2e-3) << n;
            // The 14 mm face bars cranked alike, lapping 60 diameters.
            EXPECT_NEAR(giu14->Vertici[giu14->Nv].x, 5, 1e-3) << n;
            EXPECT_NEAR(Alto(*giu14), 384, 1e-3) << n;
        } else
            EXPECT_NEAR(ultimo.x, c.gambaAlto, 1e-3) << n;
        EXPECT_NEAR(Basso(*su), c.piedeSopra, 1e-3) << n;
        EXPECT_NEAR(su->Vertici[1].x, c.gambaPiede, 1e-3) << n;
        // Every bar inside the concrete of the piece it passes through, just
        // above each floor, at mid-height and just under the node: its axis (from its own piece's
        // bar line, inwards) at least cover, tie and half its diameter from
        // the faces.
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            const auto& proprio = d.Pil[d.FerriPiano[b] - 1u];
            for (const auto& p : d.Pil)
                for (const float y : {p.ZPiede + 1, (p.ZPiede + p.ZTesta) / 2, p.ZTesta - p.HTraveTesta - 1}) {
                    for (int k = 2; k <= f.Nv; ++k) {
                        const auto &a = f.Vertici[k - 1], &e = f.Vertici[k];
                        if (std::fabs(e.y - a.y) < 1e-6f || y < std::min(a.y, e.y) || y > std::max(a.y, e.y))
                            continue;
                        const float x = a.x + (e.x - a.x) * (y - a.y) / (e.y - a.y);
                        const float lato = proprio.Larg / 2 - asse(proprio, f.fi) - x;
                        EXPECT_LE(std::fabs(lato), p.Larg / 2 - asse(p, f.fi) + 1e-3f)
                            << n << " bar " << b << " at " << y;
                    }
                }
        }
    }
    // A change of diameter alone (26 mm corner bars under 14 mm ones, a
    // thinner bar above allowed): both on the same cover, straight on.
    TPilastrataDis d;
    d.Pil = TrePiani();
    d.Pil.pop_back();
    for (auto& p : d.Pil) {
        p.Larg = p.Prof = 50;
        p.Staffe.Dia = 8;
        for (auto& s : p.Sezioni)
            s.DiamA1 = p.Piano == 1 ? 26 : 14;
    }
    TOpzioniFerriPilastrata o;
    o.DiamDiversi = true;
    GeneraFerriPilastrata(d, o);
    ASSERT_EQ(d.Ferri[0].fi, 26);
    const auto& f = d.Ferri[0];
    EXPECT_NEAR(f.Vertici[f.Nv].x, 0, 1e-6);
    EXPECT_NEAR(f.Vertici[f.Nv - 1].x, 0, 1e-6);
    EXPECT_NEAR(Alto(f), 456, 1e-3);
    // The 14 mm bars stand on them at the floor, never anchored in the node.
    for (std::size_t b = 0; b < d.Ferri.size(); ++b)
        if (d.Ferri[b].fi == 14 && d.Ferri[b].Num == 4)
            EXPECT_NEAR(Basso(d.Ferri[b]), 300, 1e-3);
}

// A 50 x 50 column over a 30 x 30 one: each upper bar anchored under the
// floor into the concrete that is there (the lower column, a beam framing
// in), or started on the floor with a starter laid in the lower column.
TEST(GeneraFerriPilastrata, PilastroPiuGrandeSopraAncoratoDoveCeCalcestruzzo)
{
    constexpr float pi = 3.14159265f;
    struct Caso {
        const char* nome;
        bool note; // the node's beams read
        std::vector<TTraveNodoPilastrata> travi;
        // Per diameter (16 mm corners, 14 mm face bars): anchored bars, their
        // foot and leg; bars started on the floor (as many starters).
        int anc16;
        float piede16, gamba16;
        int aria16, anc14;
        float piede14, gamba14;
        int aria14;
    };
    const Caso casi[] = {
        {"beams not known", false, {}, 4, 253, 17, 0, 4, 253, 9, 0},
        {"corner", true, {{0, 30, 50}, {pi / 2, 30, 50}}, 0, 0, 0, 4, 2, 253, 9, 2},
        {"inner", true, {{0, 30, 50}, {pi / 2, 30, 50}, {pi, 30, 50}, {-pi / 2, 30, 50}}, 0, 0, 0, 4, 4, 253, 9, 0},
        {"wide beams", true, {{0, 60, 40}, {pi / 2, 60, 40}}, 3, 263, 27, 1, 2, 263, 19, 2},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        for (auto p : TrePiani()) {
            if (p.Piano > 2)
                break;
            p.Larg = p.Prof = p.Piano == 1 ? 30 : 50;
            p.Staffe.Dia = 8;
            for (auto& s : p.Sezioni) {
                s.NumFerriCD = s.NumFerriEF = 1;
                s.DiamLaterali = 14;
            }
            TNodoPilastrata testa;
            if (p.Piano == 1) {
                testa.TraviNote = c.note;
                testa.Travi = c.travi;
            }
            d.AggiungiPilastro(p, testa);
        }
        GeneraFerriPilastrata(d, {});
        int anc[2] = {0, 0}, aria[2] = {0, 0}, richiami[2] = {0, 0};
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            if (d.FerriPiano[b] != 2)
                continue;
            const int j = f.fi == 16 ? 0 : 1;
            const auto &v1 = f.Vertici[1], &v2 = f.Vertici[2];
            if (f.Nv == 2 && std::fabs(v1.x - 10) < 1e-4f) {
                // The starter on the lower column's bar line.
                richiami[j] += f.Num;
                EXPECT_NEAR(v1.y, j == 0 ? 204 : 216, 1e-3) << c.nome;
                EXPECT_NEAR(v2.y, j == 0 ? 402.1421f : 387, 1e-3) << c.nome;
            } else if (std::fabs(v1.x) < 1e-4f && std::fabs(v1.y - 300) < 1e-4f)
                aria[j] += f.Num;
            else {
                anc[j] += f.Num;
                EXPECT_NEAR(v1.y, j == 0 ? c.piede16 : c.piede14, 1e-3) << c.nome << " fi " << int(f.fi);
                EXPECT_NEAR(v1.x, j == 0 ? c.gamba16 : c.gamba14, 1e-3) << c.nome << " fi " << int(f.fi);
                EXPECT_NEAR(v2.x, 0, 1e-4) << c.nome;
            }
        }
        EXPECT_EQ(anc[0], c.anc16) << c.nome;
        EXPECT_EQ(anc[1], c.anc14) << c.nome;
        EXPECT_EQ(aria[0], c.aria16) << c.nome;
        EXPECT_EQ(aria[1], c.aria14) << c.nome;
        EXPECT_EQ(richiami[0], c.aria16) << c.nome;
        EXPECT_EQ(richiami[1], c.aria14) << c.nome;
        EXPECT_EQ(anc[0] + aria[0], 4) << c.nome;
        EXPECT_EQ(anc[1] + aria[1], 4) << c.nome;
    }
}

// High ductility class: the laps of the bars going on into the storey above
// kept above its foot's critical zone where its clear height holds both
// critical zones and the lap; else at the floor.
TEST(GeneraFerriPilastrata, SovrapposizioneFuoriDallaZonaCritica)
{
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::DM2018, 'A', 50, 250), 50, 1e-4);
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::Eurocodici, 'H', 50, 250), 75, 1e-4);
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::DM2018, 'A', 30, 250), 45, 1e-4);
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::Eurocodici, 'H', 30, 400), 66.6667, 5e-4);
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::DM2018, 'A', 90, 250), 250, 1e-4);
    // The medium class of the Eurocode: max(hc, lc/6, 45).
    EXPECT_NEAR(ZonaCriticaPilastrata(vantor::TNormativa::Eurocodici, 'M', 50, 250), 50, 1e-4);
    struct Caso {
        const char* nome;
        float lcr;                      // of every piece (0: low class)
        float cima16, cima14, piede16; // lower 16 and 14 mm bars' top, upper 16 mm bars' foot
    };
    const Caso casi[] = {
        {"low class", 0, 396, 384, 300},
        {"NTC 50", 50, 446, 434, 350},
        {"EC 50", 75, 471, 459, 375},
        {"squat", 250, 396, 384, 300},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        d.Pil = TrePiani();
        for (auto& p : d.Pil)
            p.ZonaCritica = c.lcr;
        GeneraFerriPilastrata(d, {});
        bool visti[3] = {false, false, false};
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            if (d.FerriPiano[b] == 1 && f.fi == 16) {
                EXPECT_NEAR(Alto(f), c.cima16, 1e-3) << c.nome;
                visti[0] = true;
            } else if (d.FerriPiano[b] == 1 && f.fi == 14) {
                EXPECT_NEAR(Alto(f), c.cima14, 1e-3) << c.nome;
                visti[1] = true;
            } else if (d.FerriPiano[b] == 2 && f.fi == 16) {
                EXPECT_NEAR(Basso(f), c.piede16, 1e-3) << c.nome;
                // Its own lap into the third storey moved alike.
                EXPECT_NEAR(Alto(f), c.cima16 + 300, 1e-3) << c.nome;
                visti[2] = true;
            }
        }
        EXPECT_TRUE(visti[0] && visti[1] && visti[2]) << c.nome;
    }
}

// A 30 x 60 column over a 60 x 30 one (turned across it): each bar goes on
// only where the other section holds it; the lower ones outside the upper
// section stop in the node, the upper ones over no concrete start on the
// floor on starters in the lower column.
TEST(GeneraFerriPilastrata, RettangoloGiratoTraIPiani)
{
    TPilastrataDis d;
    for (auto p : TrePiani()) {
        if (p.Piano > 2)
            break;
        p.Larg = p.Piano == 1 ? 60 : 30;
        p.Prof = p.Piano == 1 ? 30 : 60;
        p.Staffe.Dia = 8;
        for (auto& s : p.Sezioni) {
            s.NumFerriCD = s.NumFerriEF = 1;
            s.DiamLaterali = 14;
        }
        TNodoPilastrata testa;
        testa.TraviNote = p.Piano == 1; // no beam under the upper bars
        d.AggiungiPilastro(p, testa);
    }
    GeneraFerriPilastrata(d, {});
    struct Forma {
        int piano, fi, num;
        std::vector<std::array<float, 2>> v;
    };
    const Forma forme[] = {
        {1, 16, 4, {{0, -77}, {0, 297}, {17, 297}}}, // outside the 30 x 60: stopped
        {1, 14, 2, {{0, -77}, {0, 398.2132f}}},      // inside it: lapped up
        {1, 14, 2, {{0, -77}, {0, 297}, {9, 297}}},
        {2, 14, 2, {{9, 253}, {0, 253}, {0, 597}, {9, 597}}},  // over the 60 x 30: into the node
        {2, 16, 4, {{0, 300}, {0, 597}, {17, 597}}},           // over no concrete: from the floor
        {2, 16, 4, {{-15, 204}, {-15, 403}}},                  //   on starters
        {2, 14, 2, {{0, 300}, {0, 597}, {9, 597}}},
        {2, 14, 2, {{-15, 216}, {-15, 392}}},
    };
    std::vector<int> trovati(std::size(forme), 0);
    for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
        const auto& f = d.Ferri[b];
        bool noto = false;
        for (std::size_t j = 0; j < std::size(forme) && !noto; ++j) {
            const auto& q = forme[j];
            if (d.FerriPiano[b] != q.piano || f.fi != q.fi || f.Nv != static_cast<int>(q.v.size()))
                continue;
            noto = true;
            for (std::size_t k = 0; k < q.v.size() && noto; ++k)
                noto = std::fabs(f.Vertici[k + 1].x - q.v[k][0]) < 1e-3f &&
                       std::fabs(f.Vertici[k + 1].y - q.v[k][1]) < 1e-3f;
            if (noto)
                trovati[j] += f.Num;
        }
        EXPECT_TRUE(noto) << "bar " << b << " of storey " << int(d.FerriPiano[b]) << " fi " << int(f.fi);
    }
    for (std::size_t j = 0; j < std::size(forme); ++j)
        EXPECT_EQ(trovati[j], forme[j].num) << j;
}

// Bars a storey below does not continue: a smaller section whose bars the
// lower ones cannot be cranked onto, more bars above. They stand past the
// upper piece's critical zone on separate starters anchored 40 phi into
// the storey below, never lapped down into its head; the lower bars stop
// in the node with their leg. Every lap is listed where it lies.
TEST(GeneraFerriPilastrata, RichiamiAncoratiNelPezzoSotto)
{
    struct Caso {
        const char* nome;
        float sopra, nodo, lcr; // upper side (the lower 50), node depth, critical zone
        bool facce;             // 2 faces of 14 mm above only (the count grows)
        float cima16;           // lower 16 mm bars' top
        float piede16, richiamo16, cimaRichiamo16; // upper 16: foot; its starter (0 none)
        float piede14, richiamo14, cimaRichiamo14;
    };
    const Caso casi[] = {
        {"cranked", 40, 50, 50, false, 446, 350, 0, 0, 350, 0, 0},
        {"not crankable", 40, 40, 50, false, 297, 350, 236, 446, 350, 244, 434},
        {"not crankable, low class", 40, 40, 0, false, 297, 300, 236, 396, 300, 244, 384},
        {"count grows", 50, 50, 50, true, 446, 350, 0, 0, 350, 244, 434},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        d.Pil = TrePiani();
        d.Pil.pop_back();
        for (auto& p : d.Pil) {
            p.Larg = p.Prof = p.Piano == 1 ? 50 : c.sopra;
            p.Staffe.Dia = 8;
            p.ZonaCritica = c.lcr;
            if (c.facce && p.Piano == 1)
                for (auto& s : p.Sezioni)
                    s.NumFerriContInf = s.NumFerriContSup = 0;
        }
        d.Pil[0].HTraveTesta = d.Pil[1].HTravePiede = c.nodo;
        GeneraFerriPilastrata(d, {});
        float cima16 = 0, piede[2] = {0, 0}, richiamo[2] = {0, 0}, cima[2] = {0, 0};
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            const int j = f.fi == 16 ? 0 : 1;
            if (d.FerriPiano[b] == 1) {
                if (j == 0)
                    cima16 = Alto(f);
            } else if (Alto(f) < 500) {
                richiamo[j] = Basso(f);
                cima[j] = Alto(f);
                EXPECT_EQ(f.Num, j == 0 ? 4 : 2) << c.nome;
            } else
                piede[j] = Basso(f);
        }
        EXPECT_NEAR(cima16, c.cima16, 1e-3) << c.nome;
        EXPECT_NEAR(piede[0], c.piede16, 1e-3) << c.nome;
        EXPECT_NEAR(richiamo[0], c.richiamo16, 1e-3) << c.nome;
        EXPECT_NEAR(cima[0], c.cimaRichiamo16, 1e-3) << c.nome;
        EXPECT_NEAR(piede[1], c.piede14, 1e-3) << c.nome;
        EXPECT_NEAR(richiamo[1], c.richiamo14, 1e-3) << c.nome;
        EXPECT_NEAR(cima[1], c.cimaRichiamo14, 1e-3) << c.nome;
        // The laps, all in the upper piece: the 16 mm ones from its foot
        // (or past its critical zone) for 96 cm, the 14 mm ones for 84.
        ASSERT_FALSE(d.Sovrapposizioni.empty()) << c.nome;
        for (const auto& l : d.Sovrapposizioni) {
            EXPECT_EQ(l.Pezzo, 1) << c.nome;
            EXPECT_NEAR(l.Da, 300 + c.lcr, 1e-3) << c.nome;
            EXPECT_NEAR(l.A - l.Da, l.fi == 16 ? 96 : 84, 1e-3) << c.nome;
        }
    }
}

// The ties along a lap of bars thicker than 14 mm at 0.6 of the column's
// largest spacing (12 times its thinnest bar, 250 mm), whole cm, of 20 mm
// and more also enough in each outer third to carry half a bar; never
// looser than the blocks of the shear check (8 cm in the 50 cm critical
// zones, 20 cm between them).
TEST(GeneraFerriPilastrata, StaffeFitteLungoLeSovrapposizioni)
{
    struct Caso {
        const char* nome;
        uint8_t fi;
        float lcr;
        float passo;          // along the lap, cm (0: none)
        float da, a;          // the closer zone
        int aggiunte;         // ties the laps add to the second storey
    };
    const Caso casi[] = {
        {"16 past the critical zone", 16, 50, 11, 350, 446, 4},
        // 0.6 x 240 = 144 mm, but 4 ties of 8 mm in each 40 cm third of
        // the 120 cm lap for half a 20 mm bar: 100 mm. Its row at 470 is
        // the middle block's: 12 rows along the lap, not 13.
        {"20 past the critical zone", 20, 50, 10, 350, 470, 6},
        {"14", 14, 50, 0, 0, 0, 0},
        {"16 at the floor", 16, 0, 11, 350, 396, 3},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        for (auto p : TrePiani()) {
            p.NumColonna = p.Piano;
            p.MatCls = true;
            p.Larg = p.Prof = 50;
            p.ZonaCritica = c.lcr;
            for (auto& s : p.Sezioni) {
                s.NumFerriContInf = s.NumFerriContSup = 0;
                s.DiamA1 = c.fi;
            }
            p.Staffe.Dia = 8;
            p.Staffe.NumBlocchi = 3;
            p.Staffe.SetZona(1, 80, 500);
            p.Staffe.SetZona(2, 200, 1500);
            p.Staffe.SetZona(3, 80, 500);
            TNodoPilastrata testa;
            testa.Altezza = 50;
            d.AggiungiPilastro(p, testa);
        }
        GeneraFerriPilastrata(d, {});
        EXPECT_NEAR(PassoSovrapposizionePilastro(d.Pil[1], c.fi, c.fi == 20 ? 120 : 96), c.passo, 1e-6) << c.nome;
        const auto zone = CalcolaZoneStaffePilastro(d, 1);
        float min = 1e9f;
        int fitte = 0;
        for (const auto& z : zone) {
            // The critical zones keep their 8 cm.
            if (z.Blocco != 2) {
                EXPECT_NEAR(z.Passo, 8, 1e-6) << c.nome;
                EXPECT_FALSE(z.Sovrapposizione) << c.nome;
            }
            min = std::min(min, z.Inizio);
            if (!z.Sovrapposizione)
                continue;
            ++fitte;
            EXPECT_EQ(z.Blocco, 2) << c.nome;
            EXPECT_NEAR(z.Passo, c.passo, 1e-6) << c.nome;
            EXPECT_NEAR(z.Inizio, c.da, 1e-3) << c.nome;
            EXPECT_NEAR(z.Inizio + z.Lunghezza, c.a, 1e-3) << c.nome;
        }
        EXPECT_EQ(fitte, c.passo > 0 ? 1 : 0) << c.nome;
        EXPECT_NEAR(min, 300, 1e-3) << c.nome;
        EXPECT_EQ(StaffeSovrapposizioniPilastro(d, 1), c.aggiunte) << c.nome;
        // The blocks as the check laid them, for its window.
        EXPECT_EQ(CalcolaZoneStaffePilastro(d, 1, false).size(), 3u) << c.nome;
    }
}

// A line on a plinth: the first piece's bars stand on the plinth's
// starters, whose lap keeps out of the piece's foot critical zone by the
// rule of the laps between storeys; their anchorage in the plinth and the
// closer ties along the lap follow.
TEST(GeneraFerriPilastrata, RipreseDelPlintoFuoriDallaZonaCritica)
{
    struct Caso {
        const char* nome;
        float lcr;
        float piede;            // the first piece's bars' foot
        float sopra16, sopra14; // the starters above the plinth's top
        float da, a;            // the closer ties along the 16 mm lap
    };
    const Caso casi[] = {
        {"low class", 0, 0, 96, 84, 50, 96},
        {"NTC 50", 50, 50, 146, 134, 50, 146},
        {"EC 75", 75, 75, 171, 159, 75, 171},
        {"squat", 250, 0, 96, 84, 50, 96},
    };
    for (const auto& c : casi) {
        TPilastrataDis d;
        for (auto p : TrePiani()) {
            p.NumColonna = p.Piano;
            p.MatCls = true;
            p.Larg = p.Prof = 50;
            p.ZonaCritica = c.lcr;
            p.Staffe.Dia = 8;
            p.Staffe.NumBlocchi = 3;
            p.Staffe.SetZona(1, 80, 500);
            p.Staffe.SetZona(2, 200, 1500);
            p.Staffe.SetZona(3, 80, 500);
            TNodoPilastrata testa;
            testa.Altezza = 50;
            d.AggiungiPilastro(p, testa);
        }
        d.Nodi.front().Plinto = true;
        GeneraFerriPilastrata(d, {});
        int primi = 0;
        for (std::size_t b = 0; b < d.Ferri.size(); ++b)
            if (d.FerriPiano[b] == 1) {
                EXPECT_NEAR(Basso(d.Ferri[b]), c.piede, 1e-3) << c.nome;
                ++primi;
            }
        EXPECT_GT(primi, 0) << c.nome;
        const auto r = RipresePilastrata(d, 60, {});
        ASSERT_EQ(r.size(), 2u) << c.nome;
        for (const auto& q : r) {
            EXPECT_NEAR(q.Sopra, q.fi == 16 ? c.sopra16 : c.sopra14, 1e-3) << c.nome;
            EXPECT_NEAR(q.Alzata, c.piede, 1e-3) << c.nome;
            // The anchorage in the plinth as before: 40 diameters, within
            // its 60 cm, with a foot of at least 5 diameters for the rest.
            EXPECT_NEAR(q.Dentro, q.fi == 16 ? 60 : 56, 1e-3) << c.nome;
            EXPECT_NEAR(q.Piede, q.fi == 16 ? 8 : 0, 1e-3) << c.nome;
        }
        int fitte = 0;
        for (const auto& z : CalcolaZoneStaffePilastro(d, 0)) {
            if (!z.Sovrapposizione)
                continue;
            ++fitte;
            EXPECT_NEAR(z.Passo, 10, 1e-6) << c.nome;
            EXPECT_NEAR(z.Inizio, c.da, 1e-3) << c.nome;
            EXPECT_NEAR(z.Inizio + z.Lunghezza, c.a, 1e-3) << c.nome;
        }
        EXPECT_EQ(fitte, 1) << c.nome;
    }
}

// The last storey's bars anchored in the head node: counted from its face,
// or, in the Eurocode's medium and high classes, from 5 diameters inside
// it (the yield penetration), the leg taking what is lost; the same for
// the first storey's bars into the foundation and for a plinth's starters.
TEST(GeneraFerriPilastrata, PenetrazioneDelloSnervamentoNelNodoDiTesta)
{
    struct Caso {
        const char* nome;
        bool penetra;
        float gamba16, gamba14;
    };
    const Caso casi[] = {{"from the face", false, 17, 9}, {"5 diameters inside", true, 25, 16}};
    for (const auto& c : casi) {
        TPilastrataDis d;
        auto pezzi = TrePiani();
        for (auto& p : pezzi)
            p.PenetrazioneNodo = c.penetra;
        GeneraFerriPilastrata(pezzi, d);
        int viste = 0;
        for (std::size_t b = 0; b < d.Ferri.size(); ++b) {
            const auto& f = d.Ferri[b];
            if (d.FerriPiano[b] != 3)
                continue;
            ASSERT_EQ(f.Nv, 3) << c.nome;
            EXPECT_NEAR(f.Vertici[2].y, 897, 1e-3) << c.nome;
            EXPECT_NEAR(f.Vertici[3].x, f.fi == 16 ? c.gamba16 : c.gamba14, 1e-3) << c.nome;
            ++viste;
        }
        EXPECT_EQ(viste, 2) << c.nome;

        // At the foot of the line, into a foundation 50 cm deep: the same
        // legs as at the head (before, counted from the face whatever the
        // class).
        auto bassa = TrePiani();
        bassa[0].HTravePiede = 50;
        for (auto& p : bassa)
            p.PenetrazioneNodo = c.penetra;
        TPilastrataDis f;
        GeneraFerriPilastrata(bassa, f);
        int piedi = 0;
        for (std::size_t b = 0; b < f.Ferri.size(); ++b) {
            const auto& q = f.Ferri[b];
            if (f.FerriPiano[b] != 1)
                continue;
            ASSERT_GE(q.Nv, 2) << c.nome;
            EXPECT_NEAR(q.Vertici[1].x, q.fi == 16 ? c.gamba16 : c.gamba14, 1e-3) << c.nome;
            EXPECT_NEAR(q.Vertici[1].y, -47, 1e-3) << c.nome;
            ++piedi;
        }
        EXPECT_EQ(piedi, 2) << c.nome;

        // On a plinth 60 cm deep to its mesh: its starters go down as far as
        // the anchorage and the 5 diameters allow, the foot the rest.
        TPilastrataDis d2;
        for (auto p : TrePiani()) {
            p.NumColonna = p.Piano;
            p.MatCls = true;
            p.Larg = p.Prof = 50;
            p.PenetrazioneNodo = c.penetra;
            TNodoPilastrata testa;
            testa.Altezza = 50;
            d2.AggiungiPilastro(p, testa);
        }
        d2.Nodi.front().Plinto = true;
        GeneraFerriPilastrata(d2, {});
        const auto r = RipresePilastrata(d2, 60, {});
        ASSERT_EQ(r.size(), 2u) << c.nome;
        for (const auto& q : r) {
            EXPECT_NEAR(q.Dentro, q.fi == 16 || c.penetra ? 60 : 56, 1e-3) << c.nome;
            EXPECT_NEAR(q.Piede, q.fi == 16 ? (c.penetra ? 12 : 8) : (c.penetra ? 7 : 0), 1e-3) << c.nome;
        }
    }
}

// The head-node hoop of a composite column round the type's bars, not
// through them: its centre line's inset from the concrete's face, the
// square hoop's centre-line side and the round one's radius, with and
// without bars, in a filled tube (the bars' cover from its inner face) and
// with a cover too small to wrap them (the hoop kept in the concrete).
// Figures of riferimenti/staffa_nodo_composta.py.
TEST(ColonneComposte, StaffaNodoAttornoAlleBarre)
{
    struct TCaso {
        const char* nome;
        float d1, d2, d3;
        int n;
        uint8_t db;
        float cb;
        float inset, lato; // cm: the side (square) or the radius (round)
    };
    const TCaso casi[] = {
        {"HE 200 B", 40, 40, 0, 0, 0, 0, 3.4f, 33.2f},
        {"HE 200 B", 40, 40, 0, 4, 16, 4, 2.8f, 34.4f},
        {"HE 200 B", 45, 0, 0, 8, 16, 4, 2.8f, 19.7f},
        {"HE 200 B", 45, 0, 0, 0, 0, 0, 3.4f, 19.1f},
        {"HE 200 B", 45, 0, 0.8f, 8, 16, 4, 3.6f, 18.9f},
        {"CHS 219.1x8", 21.91f, 0, 0, 6, 12, 3, 2.8f, 8.155f},
        {"HE 200 B", 40, 40, 0, 4, 16, 1.2f, 0.4f, 39.2f},
        {"HE 200 B", 40, 40, 0, 4, 0, 4, 3.4f, 33.2f},
    };
    for (const auto& c : casi) {
        vantor2::TSezione t;
        t.Forma = 'K';
        t.Nome = c.nome;
        t.D[1] = c.d1, t.D[2] = c.d2, t.D[3] = c.d3;
        t.FerriComposta = {c.n, c.db, c.cb};
        const std::string chi = std::string(c.nome) + " " + std::to_string(c.n) + " " + std::to_string(c.cb);
        const float inset = AsseStaffaNodoColonnaComposta(t, 3, 8);
        EXPECT_NEAR(inset, c.inset, 1e-5) << chi;
        if (c.d2 > 0) {
            const auto q = StaffaNodoColonnaComposta(c.d1, c.d2, inset);
            EXPECT_NEAR((q[1].X - q[0].X) / 10, c.lato, 1e-4) << chi;
            EXPECT_NEAR((q[2].Y - q[1].Y) / 10, c.lato, 1e-4) << chi;
        } else
            EXPECT_NEAR(RaggioStaffaNodoColonnaComposta(c.d1, inset), c.lato, 1e-5) << chi;
    }
}
