// The axonometric picture of the model: projection against the isometric
// formulas worked by hand, fitting, the leave-out flags and the colourings,
// through a rasteriser that records the calls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <set>

#include "platform/nubrel/Carichi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Vista3DModello.h"
#include "support/cartella_prova.h"

using namespace nubrel;

namespace {

class TRegistratore : public vantor::IRasterizzatore {
public:
    void Inizia(int w, int h, vantor::TColor) override { W = w; H = h; }
    void Penna(vantor::TColor c, double) override { penna = c; }
    void Linea(double x1, double y1, double x2, double y2) override
    {
        Punti.push_back({x1, y1});
        Punti.push_back({x2, y2});
        ColoriLinee.insert(penna);
        ++Linee;
    }
    void Polilinea(const std::vector<vantor::TPointD>&, bool) override {}
    void Riempi(const std::vector<vantor::TPointD>& p, vantor::TColor c) override
    {
        Punti.insert(Punti.end(), p.begin(), p.end());
        ColoriRiempimenti.insert(c);
        ++Poligoni;
    }
    void Arco(double, double, double, double, double) override {}
    void Testo(double, double, const std::string&, double, double, vantor::TColor) override {}
    vantor::TBitmap Termina() override { return vantor::TBitmap(W, H); }

    int W = 0, H = 0, Linee = 0, Poligoni = 0;
    std::vector<vantor::TPointD> Punti;
    std::set<vantor::TColor> ColoriLinee, ColoriRiempimenti;

private:
    vantor::TColor penna = 0;
};

// The walls example with a plinth, a balcony and an infill panel added.
void CreaModelloCompleto(TInputMovra& m)
{
    CreaEdificioPareti(m);
    m.Plinti.Mut(1, 0).Tipo = 1; // a type the editor lacks: drawn at its default size
    TCarico balcone;
    balcone.Filo1 = 1;
    balcone.Filo2 = 2;
    balcone.Tipo = 3;
    balcone.LatoDx.Sporto1 = balcone.LatoDx.Sporto2 = 150;
    m.InserisciCarico(balcone, 1, true);
    auto w = m.Muri.getMuro(5, 1);
    w.Tamponamento = 1;
    m.Muri.Sostituisci(1, 5, w, GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::ModificatoUno), true);
}

} // namespace

TEST(Vista3D, ProjectionOfTheUnitCubeFollowsTheIsometricFormulas)
{
    const double c = std::sqrt(3.0) / 2;
    struct Caso {
        TPunto3D p;
        double u, v;
    };
    // u = (x - y) cos 30°, v = z + (x + y) sin 30°
    const Caso casi[] = {{{0, 0, 0}, 0, 0},      {{1, 0, 0}, c, 0.5},      {{0, 1, 0}, -c, 0.5},
                         {{1, 1, 0}, 0, 1},      {{0, 0, 1}, 0, 1},        {{1, 0, 1}, c, 1.5},
                         {{0, 1, 1}, -c, 1.5},   {{1, 1, 1}, 0, 2}};
    for (const auto& k : casi) {
        EXPECT_NEAR(TProiezioneAssonometrica::U(k.p), k.u, 1e-12);
        EXPECT_NEAR(TProiezioneAssonometrica::V(k.p), k.v, 1e-12);
    }
    // Seen from the south-west above: the corner (0, 0, 1) is the nearest.
    EXPECT_GT(TProiezioneAssonometrica::Vicinanza({0, 0, 1}), TProiezioneAssonometrica::Vicinanza({1, 1, 0}));
}

TEST(Vista3D, ColumnLandsWhereTheFittedFormulaSays)
{
    TInputMovra m;
    CreaEdificioPareti(m);
    TRegistratore r;
    TOpzioniVista3D o;
    o.Solida = false;
    o.EscludiPareti = o.EscludiSolai = o.EscludiPlatee = true;
    const auto c = DisegnaVista3D(m, r, 487, 420, o);
    ASSERT_GT(r.Linee, 0);
    // The first column stands on line 1 (0, 0) from level 0 to 300 cm: its
    // two ends are among the drawn points at Ox, Oy and Ox, Oy - 300·scale.
    auto trovato = [&](double x, double y) {
        for (const auto& p : r.Punti)
            if (std::abs(p.X - x) < 1e-9 && std::abs(p.Y - y) < 1e-9)
                return true;
        return false;
    };
    EXPECT_TRUE(trovato(c.Ox, c.Oy));
    EXPECT_TRUE(trovato(c.Ox, c.Oy - 300 * c.Scala));
}

TEST(Vista3D, WholeModelFitsInsideTheMarginTouchingItOnOneAxis)
{
    TInputMovra m;
    CreaModelloCompleto(m);
    for (const auto& [w, h] : {std::pair{487, 420}, std::pair{587, 612}, std::pair{900, 200}}) {
        TRegistratore r;
        TOpzioniVista3D o;
        DisegnaVista3D(m, r, w, h, o);
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const auto& p : r.Punti) {
            xmin = std::min(xmin, p.X); xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y); ymax = std::max(ymax, p.Y);
        }
        const double mg = o.Margine;
        EXPECT_GE(xmin, mg - 1e-6); EXPECT_LE(xmax, w - mg + 1e-6);
        EXPECT_GE(ymin, mg - 1e-6); EXPECT_LE(ymax, h - mg + 1e-6);
        const bool tocca_x = std::abs(xmin - mg) < 1e-6 && std::abs(xmax - (w - mg)) < 1e-6;
        const bool tocca_y = std::abs(ymin - mg) < 1e-6 && std::abs(ymax - (h - mg)) < 1e-6;
        EXPECT_TRUE(tocca_x || tocca_y) << w << "x" << h;
    }
}

TEST(Vista3D, EachLeaveOutFlagRemovesItsElementsOnly)
{
    TInputMovra m;
    CreaModelloCompleto(m);
    TOpzioniVista3D base;
    TRegistratore r0;
    const auto tutto = DisegnaVista3D(m, r0, 487, 420, base);
    EXPECT_EQ(tutto.Aste, 6 * 2 + 10 * 2);
    EXPECT_EQ(tutto.Pareti, 11);
    EXPECT_EQ(tutto.Tamponamenti, 1);
    EXPECT_EQ(tutto.Solai, 8);
    EXPECT_EQ(tutto.Platee, 1);
    EXPECT_EQ(tutto.Plinti, 1);
    EXPECT_EQ(tutto.Balconi, 1);
    struct Caso {
        bool TOpzioniVista3D::*flag;
        int TConteggioVista3D::*conta;
    };
    const Caso casi[] = {{&TOpzioniVista3D::EscludiAste, &TConteggioVista3D::Aste},
                         {&TOpzioniVista3D::EscludiPareti, &TConteggioVista3D::Pareti},
                         {&TOpzioniVista3D::EscludiPlinti, &TConteggioVista3D::Plinti},
                         {&TOpzioniVista3D::EscludiSolai, &TConteggioVista3D::Solai},
                         {&TOpzioniVista3D::EscludiBalconi, &TConteggioVista3D::Balconi},
                         {&TOpzioniVista3D::EscludiPlatee, &TConteggioVista3D::Platee},
                         {&TOpzioniVista3D::EscludiTamponamenti, &TConteggioVista3D::Tamponamenti}};
    for (const auto& k : casi) {
        TOpzioniVista3D o = base;
        o.*k.flag = true;
        TRegistratore r;
        const auto c = DisegnaVista3D(m, r, 487, 420, o);
        EXPECT_EQ(c.*k.conta, 0);
        EXPECT_LT(r.Poligoni, r0.Poligoni);
        for (const auto& altro : casi) {
            if (altro.conta != k.conta) {
                EXPECT_EQ(c.*altro.conta, tutto.*altro.conta);
            }
        }
    }
}

TEST(Vista3D, ColouringsGiveOneColourPerMaterialKindStoreyOrFrame)
{
    TInputMovra m;
    CreaEdificioPareti(m);
    m.Telai.Dati() = {{1, 2, 3}, {4, 5, 6}};
    TOpzioniVista3D o;
    o.Solida = false;
    o.EscludiPareti = o.EscludiSolai = o.EscludiPlatee = true;
    auto colori = [&](int modo) {
        o.ColoriPer = modo;
        TRegistratore r;
        DisegnaVista3D(m, r, 487, 420, o);
        return r.ColoriLinee.size();
    };
    EXPECT_EQ(colori(0), 1u); // all concrete
    EXPECT_EQ(colori(1), 2u); // columns and beams
    EXPECT_EQ(colori(2), 2u); // storeys 1 and 2
    EXPECT_EQ(colori(3), 3u); // two frames and the members outside them
    std::set<vantor::TColor> piani;
    for (int s = 0; s < 12; ++s)
        piani.insert(ColorePiano(s));
    EXPECT_EQ(piani.size(), 12u);
}

TEST(Vista3D, SavesTheBitmapFileOfTheAskedSize)
{
    TInputMovra m;
    CreaEdificioPareti(m);
    const cartella_prova::TCartellaProva cartella;
    const auto file = cartella / "vista3d_prova.bmp";
    TRegistratore r;
    m.salvaBMP3D(file, true, true, true, 487, 420, 2, false, false, false, false, false, false, false, true, false, r);
    std::ifstream f(file, std::ios::binary);
    char h[26] = {};
    f.read(h, 26);
    EXPECT_EQ(h[0], 'B');
    int32_t w = 0, a = 0;
    std::memcpy(&w, h + 18, 4);
    std::memcpy(&a, h + 22, 4);
    EXPECT_EQ(w, 487);
    EXPECT_EQ(std::abs(a), 420);
    EXPECT_GT(r.Poligoni, 0);
    f.close();
    std::filesystem::remove(file);
    TRegistratore vuoto;
    EXPECT_THROW(DisegnaVista3D(m, vuoto, 0, 420, TOpzioniVista3D{}), vantor::EMovra);
}

// A load's "Dx" side is the left of the way from its first line to its
// second: the framed example's floor panels lie there. An edge beam with a
// panel on its Dx side only has the building on that side, one with a panel
// on its Sx side only has it on the other; the balconies are drawn by the
// same normal.
TEST(Vista3D, LatoDxDeiCarichiVersoIlSolaio)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto p = m.FiliFissi.getFilo(f);
        x0 = std::min(x0, double(p.X)), x1 = std::max(x1, double(p.X));
        y0 = std::min(y0, double(p.Y)), y1 = std::max(y1, double(p.Y));
    }
    auto dentro = [&](double x, double y) { return x > x0 && x < x1 && y > y0 && y < y1; };
    int bordi = 0;
    for (int n = 1; n <= m.Carichi.numElementi(1); ++n) {
        const auto c = m.Carichi.getCarico(n, 1);
        if ((c.LuceDx > 0) == (c.LuceSx > 0))
            continue; // an inner beam carries panels on both sides
        const auto a = m.FiliFissi.getFilo(c.Filo1), b = m.FiliFissi.getFilo(c.Filo2);
        const auto [nx, ny] = NormaleLatoDx(b.X - a.X, b.Y - a.Y);
        const double xm = (a.X + b.X) / 2.0, ym = (a.Y + b.Y) / 2.0;
        const bool versoDx = dentro(xm + 10 * nx, ym + 10 * ny);
        EXPECT_EQ(versoDx, c.LuceDx > 0) << "carico " << n;
        EXPECT_NE(versoDx, dentro(xm - 10 * nx, ym - 10 * ny)) << "carico " << n;
        ++bordi;
    }
    EXPECT_GT(bordi, 0);
    EXPECT_DOUBLE_EQ(NormaleLatoDx(0, 0).nx, 0);
}

// The one outline of a balcony side every drawing, bill and view takes:
// a load along a 3-4-5 line, its Dx side out by 100 cm at the first line
// and 150 cm at the second, to the left of the way (normal (-0.6, 0.8));
// its Sx side the mirror.
TEST(Vista3D, ContornoDelBalconeDaiDueFili)
{
    TFilo a, b;
    b.X = 400;
    b.Y = 300;
    TLatoCarico l;
    l.Sporto1 = 100;
    l.Sporto2 = 150;
    const auto dx = ContornoSbalzoCarico(a, b, l, true), sx = ContornoSbalzoCarico(a, b, l, false);
    const double attesoDx[4][2] = {{0, 0}, {400, 300}, {310, 420}, {-60, 80}};
    const double attesoSx[4][2] = {{0, 0}, {400, 300}, {490, 180}, {60, -80}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(dx[i].X, attesoDx[i][0], 1e-9) << i;
        EXPECT_NEAR(dx[i].Y, attesoDx[i][1], 1e-9) << i;
        EXPECT_NEAR(sx[i].X, attesoSx[i][0], 1e-9) << i;
        EXPECT_NEAR(sx[i].Y, attesoSx[i][1], 1e-9) << i;
    }
}

TEST(Vista3D, PilastroAllineatoDisegnatoAllaQuotaDelNodo)
{
    // The framed example with the storey-1 node on fixed line 1 raised
    // 41.58 cm (what the 3D editor's height alignment writes, the level the
    // solver reads): the column below ends there, the one above starts
    // there, not at the storey's level.
    TInputMovra m;
    CreaEdificioEsempio(m);
    const auto n = m.GestioneNodi.getNodo(1, 1);
    ASSERT_EQ(double(n.Z), m.DatiGenModello.getQuotaPiano(1));
    const float su = n.Z + 41.58f;
    m.GestioneNodi.setCoordinate(1, 1, n.X, n.Y, su);
    TRegistratore r;
    TOpzioniVista3D o;
    o.Solida = false;
    o.EscludiPareti = o.EscludiSolai = o.EscludiPlatee = o.EscludiBalconi = o.EscludiPlinti = true;
    o.EscludiTamponamenti = true;
    const auto c = DisegnaVista3D(m, r, 600, 500, o);
    const auto f = m.FiliFissi.getFilo(1);
    auto pixel = [&](double z) {
        const TPunto3D p{f.X, f.Y, z};
        return vantor::TPointD{c.Ox + c.Scala * TProiezioneAssonometrica::U(p),
                               c.Oy - c.Scala * TProiezioneAssonometrica::V(p)};
    };
    auto conta = [&](const vantor::TPointD& q) {
        int k = 0;
        for (const auto& p : r.Punti)
            k += std::abs(p.X - q.X) < 1e-6 && std::abs(p.Y - q.Y) < 1e-6;
        return k;
    };
    // Drawn as the node stands: the column below, the column above and the
    // beams framing into the node end at the raised level.
    EXPECT_GE(conta(pixel(double(su))), 3);
    EXPECT_EQ(conta(pixel(double(n.Z))), 0);
}

TEST(Vista3D, PlintoSottoIlNodoDelFilo)
{
    // A footing 200 x 180 x 60 (centre 20 cm off the line along x) under
    // line 1, the line's foot node lowered 50 cm below the storey level:
    // the footing hangs under the node, its top at the node.
    TInputMovra m;
    CreaPlintoIsolatoEsempio(m);
    const auto n = m.GestioneNodi.getNodo(0, 1);
    const double z = n.Z - 50;
    m.GestioneNodi.setCoordinate(0, 1, n.X, n.Y, static_cast<float>(z));
    TRegistratore r;
    TOpzioniVista3D o;
    o.Solida = true;
    const auto c = DisegnaVista3D(m, r, 600, 500, o);
    EXPECT_EQ(c.Plinti, 1);
    auto conta = [&](double x, double y, double zz) {
        const TPunto3D p{n.X + x, n.Y + y, zz};
        const double px = c.Ox + c.Scala * TProiezioneAssonometrica::U(p),
                     py = c.Oy - c.Scala * TProiezioneAssonometrica::V(p);
        int k = 0;
        for (const auto& q : r.Punti)
            k += std::abs(q.X - px) < 1e-6 && std::abs(q.Y - py) < 1e-6;
        return k;
    };
    EXPECT_GT(conta(-80, -90, z), 0);
    EXPECT_GT(conta(120, 90, z - 60), 0);
    EXPECT_EQ(conta(-80, -90, n.Z - 60), 0);
}
