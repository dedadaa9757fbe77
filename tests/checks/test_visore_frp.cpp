// The strengthening drawn as it stands: FRP strips and sheets, steel straps
// of members at their spacing along the strengthened length, FRP strips of
// masonry walls stopping at the openings, and the check viewer showing
// them in place of the outline marks. Figures:
// tests/checks/riferimenti/visore_frp.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;
using nubrel::TDisegnoFrp3D;
using nubrel::TRecordFrp;

namespace {

using IntervalliFrpTest = std::vector<std::pair<double, double>>;

// A model with a 30 x 50 beam from (0, 0, 300) to (400, 0, 300) on storey
// 1 and a 30 x 30 column from (0, 0, 0) up to (0, 0, 300).
struct TModelloFrpTest {
    nubrel::TInputMovra m;
    int trave = 0, colonna = 0;
    TModelloFrpTest()
    {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(400, 0);
        for (int s = 0; s <= 1; ++s)
            for (const float x : {0.0f, 400.0f}) {
                nubrel::TNodo n;
                n.X = x, n.Y = 0, n.Z = 300.0f * static_cast<float>(s);
                m.GestioneNodi.Inserisci(s, n, 0, true);
            }
        auto sezione = [&](float b, float h) {
            vantor2::TSezione st;
            st.Forma = 'R';
            st.Nome = "R" + std::to_string(static_cast<int>(b)) + "x" + std::to_string(static_cast<int>(h));
            st.NumMateriale = 1;
            st.D[1] = b, st.D[2] = h;
            return m.AggiungiTipologia(st);
        };
        const int t3050 = sezione(30, 50), t3030 = sezione(30, 30);
        nubrel::TElementoAsta b;
        b.Asta.Filo1 = 1, b.Asta.Piano1 = 1, b.Asta.Filo2 = 2, b.Asta.Piano2 = 1;
        b.Asta.TipoAsta = nubrel::TTipoAsta::Trave;
        b.Asta.Sezione = static_cast<int16_t>(t3050);
        b.Asta.IndiceVerifica = 1;
        trave = m.GestioneAste.Inserisci(1, b, 0, true);
        nubrel::TElementoAsta c;
        c.Asta.Filo1 = 1, c.Asta.Piano1 = 0, c.Asta.Filo2 = 1, c.Asta.Piano2 = 1;
        c.Asta.TipoAsta = nubrel::TTipoAsta::Pilastro;
        c.Asta.Sezione = static_cast<int16_t>(t3030);
        c.Asta.IndiceVerifica = 1;
        colonna = m.GestioneAste.Inserisci(1, c, 0, true);
    }
    void Assegna(int num, const TRecordFrp& r) { m.GestioneAste.MutElem(1, num).Asta.IdFrp = m.AggiungiFrp(r); }
};

// A zone block of the strengthening records: present, extent %, number of
// strips, width (cm), layers, thickness (mm).
void ZonaFrpTest(TRecordFrp& r, std::size_t z, float estensione, int32_t numero, float larghezza)
{
    r.Byte.Set<uint8_t>(z, 1);
    r.Byte.Set<float>(z + 1, estensione);
    r.Byte.Set<int32_t>(z + 5, numero);
    r.Byte.Set<float>(z + 9, larghezza);
    r.Byte.Set<uint8_t>(z + 13, 1);
    r.Byte.Set<float>(z + 14, 0.165f);
}

// The distinct stretches the faces cover along a coordinate (0 x, 2 z).
IntervalliFrpTest IntervalliFrpTest_(const TDisegnoFrp3D& d, int asse)
{
    std::set<std::pair<double, double>> s;
    for (const auto& q : d.Quadrilateri) {
        double a = 1e30, b = -1e30;
        for (const auto& p : q.P) {
            const double x = asse == 0 ? p.X : (asse == 1 ? p.Y : p.Z);
            a = std::min(a, x), b = std::max(b, x);
        }
        s.insert({std::round(a * 1e6) / 1e6, std::round(b * 1e6) / 1e6});
    }
    return {s.begin(), s.end()};
}

std::array<double, 6> BoxFrpTest(const TDisegnoFrp3D& d)
{
    std::array<double, 6> b{1e30, 1e30, 1e30, -1e30, -1e30, -1e30};
    for (const auto& q : d.Quadrilateri)
        for (const auto& p : q.P) {
            b[0] = std::min(b[0], p.X), b[1] = std::min(b[1], p.Y), b[2] = std::min(b[2], p.Z);
            b[3] = std::max(b[3], p.X), b[4] = std::max(b[4], p.Y), b[5] = std::max(b[5], p.Z);
        }
    return b;
}

IntervalliFrpTest SerieFrpTest(double a0, double w, double passo, int n)
{
    IntervalliFrpTest r;
    for (int i = 0; i < n; ++i)
        r.push_back({a0 + i * passo, a0 + i * passo + w});
    return r;
}

} // namespace

// The beam and column cases: how many faces, where along the member the
// strips lie, and the box they fill (a ring 1 cm off the concrete).
TEST(VisoreFrp, StrisceDiTraviEPilastri)
{
    struct TCaso {
        const char* nome;
        bool colonna;
        int tipo;                       // kind drawn: 0 FRP, 1 steel, 2 straps
        std::function<void(TRecordFrp&)> record;
        std::size_t facce;
        int asse;                       // 0 along x (beam), 2 along z (column)
        IntervalliFrpTest lungo;
        std::array<double, 6> box;
    };
    const TCaso casi[] = {
        // 10 strips 10 wide on 300 of the 400 cm from end I, full wrap:
        // every 30 cm, [10, 20] to [280, 290].
        {"FTI avvolgimento", false, 0,
         [](TRecordFrp& r) { r.Imposta(1, 1, 3, 4, 0); ZonaFrpTest(r, 8, 75, 10, 10); },
         40, 0, SerieFrpTest(10, 10, 30, 10), {10, -16, 249, 290, 16, 301}},
        // The same from end J: [110, 120] to [380, 390].
        {"FTF avvolgimento", false, 0,
         [](TRecordFrp& r) { r.Imposta(1, 1, 3, 4, 0); ZonaFrpTest(r, 130, 75, 10, 10); },
         40, 0, SerieFrpTest(110, 10, 30, 10), {110, -16, 249, 390, 16, 301}},
        // On the two sides only, over the depth.
        {"FTI fianchi", false, 0,
         [](TRecordFrp& r) { r.Imposta(1, 1, 3, 1, 0); ZonaFrpTest(r, 8, 75, 10, 10); },
         20, 0, SerieFrpTest(10, 10, 30, 10), {10, -16, 250, 290, 16, 300}},
        // U under the soffit, the legs stopping 10 below the top.
        {"FTI U inferiore", false, 0,
         [](TRecordFrp& r) {
             r.Imposta(1, 1, 3, 3, 0);
             ZonaFrpTest(r, 8, 75, 10, 10);
             r.Byte.Set<float>(252, 10);
         },
         30, 0, SerieFrpTest(10, 10, 30, 10), {10, -16, 249, 290, 16, 290}},
        // One sheet over the zone.
        {"FTI foglio continuo", false, 0,
         [](TRecordFrp& r) { r.Imposta(0, 1, 3, 4, 0); ZonaFrpTest(r, 8, 75, 10, 10); },
         4, 0, {{0, 300}}, {0, -16, 249, 300, 16, 301}},
        // The middle bottom sheet, 50 % of the span, 20 wide.
        {"foglio inferiore centrale", false, 0,
         [](TRecordFrp& r) {
             r.Imposta(1, 1, 3, 0, 0);
             r.Byte.Set<float>(694, 20);
             r.Byte.Set<uint8_t>(808, 1);
             r.Byte.Set<float>(809, 50);
         },
         1, 0, {{100, 300}}, {100, -10, 249.5, 300, 10, 249.5}},
        // A column wrapped over its whole height: 6 strips from the top down.
        {"pilastro intera altezza", true, 0,
         [](TRecordFrp& r) { r.Imposta(1, 1, 1, 1, 0); ZonaFrpTest(r, 252, 100, 6, 10); },
         24, 2, SerieFrpTest(20, 10, 50, 6), {-16, -16, 20, 16, 16, 280}},
        // Steel straps at a column's foot, 50 %: 3 of 5 cm from the foot up.
        {"pilastro CAM al piede", true, 2,
         [](TRecordFrp& r) { r.Imposta(0, 0, 6, 0, 2); ZonaFrpTest(r, 247, 50, 3, 5); },
         12, 2, SerieFrpTest(22.5, 5, 50, 3), {-16, -16, 22.5, 16, 16, 127.5}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TModelloFrpTest f;
        TRecordFrp r;
        k.record(r);
        f.Assegna(k.colonna ? f.colonna : f.trave, r);
        TDisegnoFrp3D d;
        f.m.GestioneFrp_Disegna3D(k.tipo, true, d);
        ASSERT_EQ(d.Quadrilateri.size(), k.facce);
        EXPECT_TRUE(d.Segmenti.empty());
        EXPECT_EQ(IntervalliFrpTest_(d, k.asse), k.lungo);
        const auto b = BoxFrpTest(d);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(b[i], k.box[i], 1e-4) << i;
        for (const auto& q : d.Quadrilateri) {
            // Anticlockwise seen from outside: the normal away from the
            // member's axis (the beam's y = 0, z = 275; the column's x = y = 0).
            const auto &a = q.P[0], &b = q.P[1], &e = q.P[3];
            const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z, vx = e.X - a.X, vy = e.Y - a.Y, vz = e.Z - a.Z;
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            double cx = 0, cy = 0, cz = 0;
            for (const auto& p : q.P)
                cx += p.X / 4, cy += p.Y / 4, cz += p.Z / 4;
            EXPECT_GT(k.colonna ? nx * cx + ny * cy : ny * cy + nz * (cz - 275), 0);
            EXPECT_EQ(q.Tipo, k.tipo);
            EXPECT_EQ(q.Rif.Portatore, nubrel::TPortatoreFrp3D::Asta);
            EXPECT_EQ(q.Rif.Numero, k.colonna ? f.colonna : f.trave);
        }
        // The other kinds draw nothing of it; the wire view gives the sides.
        for (int t = 0; t <= 3; ++t) {
            TDisegnoFrp3D altro;
            f.m.GestioneFrp_Disegna3D(t, true, altro);
            if (t != k.tipo) {
                EXPECT_TRUE(altro.Vuoto()) << t;
            }
        }
        TDisegnoFrp3D filo;
        f.m.GestioneFrp_Disegna3D(k.tipo, false, filo);
        EXPECT_TRUE(filo.Quadrilateri.empty());
        EXPECT_EQ(filo.Segmenti.size(), 4 * k.facce);
    }
}

// What draws nothing: a number past the last record (a damaged model), a
// zone without strips or width, a zone of no extent; a zone past 100 % is
// drawn over the whole member, not beyond it.
TEST(VisoreFrp, RecordSenzaDisegno)
{
    TModelloFrpTest f;
    TRecordFrp r;
    r.Imposta(1, 1, 3, 4, 0);
    ZonaFrpTest(r, 8, 75, 10, 10);
    f.Assegna(f.trave, r);
    f.m.GestioneAste.MutElem(1, f.trave).Asta.IdFrp = 99;
    TDisegnoFrp3D d;
    for (int t = 0; t <= 3; ++t)
        f.m.GestioneFrp_Disegna3D(t, true, d);
    EXPECT_TRUE(d.Vuoto());
    f.m.GestioneAste.MutElem(1, f.trave).Asta.IdFrp = -1;
    f.m.GestioneFrp_Disegna3D(0, true, d);
    EXPECT_TRUE(d.Vuoto());

    struct TZona {
        float estensione;
        int32_t numero;
        float larghezza;
        std::size_t facce;
    };
    const TZona zone[] = {{75, 0, 10, 0}, {75, 10, 0, 0}, {0, 10, 10, 0}, {-20, 10, 10, 0}, {std::nanf(""), 10, 10, 0},
                          // 150 %: 10 strips over the 400 cm, every 40 cm, inside the beam.
                          {150, 10, 10, 40}};
    for (const auto& z : zone) {
        SCOPED_TRACE(z.estensione);
        TModelloFrpTest g;
        TRecordFrp q;
        q.Imposta(1, 1, 3, 4, 0);
        ZonaFrpTest(q, 8, z.estensione, z.numero, z.larghezza);
        g.Assegna(g.trave, q);
        TDisegnoFrp3D e;
        g.m.GestioneFrp_Disegna3D(0, true, e);
        ASSERT_EQ(e.Quadrilateri.size(), z.facce);
        if (z.facce) {
            EXPECT_EQ(IntervalliFrpTest_(e, 0), SerieFrpTest(15, 10, 40, 10));
        }
    }
}

// A masonry wall 500 x 300, 30 thick, with a door 100 x 210: vertical
// strips every 100 cm and horizontal ones every 100 cm up the height,
// stopping at the door; on one face or both.
TEST(VisoreFrp, MuroInMuratura)
{
    auto crea = [](uint8_t facce, uint8_t materiale, nubrel::TInputMovra& m) {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(500, 0);
        nubrel::TMur w;
        w.Filo1 = 1, w.Filo2 = 2;
        w.TipoMateriale = materiale;
        w.X2 = 500;
        w.Altezza = 300;
        w.Spessore = 30;
        w.NumFori = 1;
        w.Fori[1] = {200, 0, 100, 210};
        TRecordFrp r;
        r.Imposta(1, 1, 8, facce, 0);
        ZonaFrpTest(r, 8, 100, 5, 20);
        ZonaFrpTest(r, 130, 100, 3, 20);
        w.IdFrp = m.AggiungiFrp(r);
        m.Muri.Inserisci(1, w, 0, true);
    };
    struct TCaso {
        uint8_t facce, materiale;
        std::size_t pezzi;
        double y0, y1;
    };
    // From visore_frp.py: 10 pieces a face, the vertical strips 16 and the
    // horizontal ones 16.5 off the axis.
    const TCaso casi[] = {{1, 4, 10, 16, 16.5}, {2, 4, 10, -16.5, -16}, {0, 4, 20, -16.5, 16.5}, {0, 0, 0, 0, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(static_cast<int>(k.facce) * 10 + k.materiale);
        nubrel::TInputMovra m;
        crea(k.facce, k.materiale, m);
        TDisegnoFrp3D d;
        m.GestioneFrp_Disegna3D(nubrel::FrpMuratura3D, true, d);
        ASSERT_EQ(d.Quadrilateri.size(), k.pezzi);
        TDisegnoFrp3D cls;
        m.GestioneFrp_Disegna3D(nubrel::FrpCls3D, true, cls);
        EXPECT_TRUE(cls.Vuoto());
        if (!k.pezzi)
            continue;
        const auto b = BoxFrpTest(d);
        EXPECT_NEAR(b[1], k.y0, 1e-4);
        EXPECT_NEAR(b[4], k.y1, 1e-4);
        // Per face the covered area and that no piece enters the door.
        double verticale = 0, orizzontale = 0;
        for (const auto& q : d.Quadrilateri) {
            double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
            for (const auto& p : q.P)
                u0 = std::min(u0, p.X), u1 = std::max(u1, p.X), v0 = std::min(v0, p.Z), v1 = std::max(v1, p.Z);
            EXPECT_FALSE(u0 < 300 - 1e-6 && u1 > 200 + 1e-6 && v0 < 210 - 1e-6) << u0 << " " << v0;
            EXPECT_EQ(q.Rif.Portatore, nubrel::TPortatoreFrp3D::Muro);
            (std::abs(std::abs(q.P[0].Y) - 16) < 1e-6 ? verticale : orizzontale) += (u1 - u0) * (v1 - v0);
        }
        const double nf = k.facce == 0 ? 2 : 1;
        EXPECT_NEAR(verticale, 25800 * nf, 1e-3);
        EXPECT_NEAR(orizzontale, 26000 * nf, 1e-3);
    }
}

// The viewer under assessment: the beam's strips drawn in the FRP colour,
// not picked, the member no longer outlined, the legend naming FRP; a new
// design shows none of it.
TEST(VisoreFrp, VisualizzatoreDisegnaLeStrisce)
{
    using namespace checks;
    TModelloFrpTest f;
    TRecordFrp r;
    r.Imposta(1, 1, 3, 4, 0);
    ZonaFrpTest(r, 8, 75, 10, 10);
    f.Assegna(f.trave, r);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_frp";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const vantor::TColor k = ColoreRinforzoFrpVisVer;
    const uint32_t frp = 0xFF000000u | (static_cast<uint32_t>(k & 0xFF) << 16) | (k & 0xFF00) | ((k >> 16) & 0xFF);
    const int32_t idTrave = IdElementoVisVer(TVisVerSelElem::SelElem_Travi, 1);
    auto conta = [&](const TScenaVisVer& s, int& strisce, int& contorni) {
        strisce = contorni = 0;
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
            const auto& p = s.Scena.Poligoni[i];
            // The FRP colour (230, 0, 230) or a shade of it on a face
            // turned from the light; the sorting and culling of a solid.
            const uint32_t r = (p.colore >> 16) & 0xFF, g = (p.colore >> 8) & 0xFF, b = p.colore & 0xFF;
            const bool tinta = g == 0 && r == b && r > 0 && r <= 230;
            if (p.Riempito && s.IdPoligoni[i] == 0 && tinta) {
                ++strisce;
                EXPECT_EQ(s.Chiuse[i], 1);
            }
            if (!p.Riempito && s.IdPoligoni[i] == idTrave && p.colore == frp)
                ++contorni;
        }
    };
    int strisce = 0, contorni = 0;
    auto s = CreaScenaVisVer(f.m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    conta(s, strisce, contorni);
    EXPECT_EQ(strisce, 0);
    EXPECT_TRUE(s.Rinforzi.empty());

    f.m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    s = CreaScenaVisVer(f.m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    conta(s, strisce, contorni);
    EXPECT_EQ(strisce, 40);
    EXPECT_EQ(contorni, 0);
    ASSERT_EQ(s.Rinforzi.size(), 1u);
    EXPECT_EQ(s.Rinforzi[0].Testo, "Rinforzo FRP");

    // Wire view: the strips' sides, not picked.
    TOpzioniDisegnoVisVer filo;
    filo.Solida = false;
    s = CreaScenaVisVer(f.m, base, Vis_Esito_Verifiche, dati, sc, o, filo);
    int linee = 0;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i)
        if (s.Scena.Segmenti[i].colore == frp) {
            ++linee;
            EXPECT_EQ(s.IdSegmenti[i], 0);
        }
    EXPECT_EQ(linee, 160);

    // Another storey shown alone: the beam's strips go with it.
    TOpzioniDisegnoVisVer piano;
    piano.Piano = 0;
    s = CreaScenaVisVer(f.m, base, Vis_Esito_Verifiche, dati, sc, o, piano);
    conta(s, strisce, contorni);
    EXPECT_EQ(strisce, 0);
}

// A joint's strengthening on the panel under its node (the column's
// 30 x 30 section down by the beam's 50 cm): steel straps at their spacing
// and the plates; FRP sheets over the four faces.
TEST(VisoreFrp, NodoCamEFrp)
{
    struct TCaso {
        int tipo;
        std::function<void(TRecordFrp&)> record;
        std::size_t facce;
        IntervalliFrpTest z;
        double lato;
    };
    const TCaso casi[] = {
        {2,
         [](TRecordFrp& r) {
             r.Imposta(0, 0, 7, 0, 2);
             r.Byte.Set<float>(8, 5);
             r.Byte.Set<uint8_t>(25, 1);
             r.Byte.Set<uint8_t>(26, 2);
             r.Byte.Set<uint8_t>(27, 3);
             r.Byte.Set<float>(28, 20);
             r.Byte.Set<float>(32, 20);
         },
         16, {{250, 300}, {255.833333, 260.833333}, {272.5, 277.5}, {289.166667, 294.166667}}, 16},
        {0, [](TRecordFrp& r) { r.Imposta(0, 1, 0, 0, 0); }, 4, {{250, 300}}, 15.5},
        // Steel straps with no strap width: nothing (the outline mark stays).
        {2, [](TRecordFrp& r) { r.Imposta(0, 0, 7, 0, 2); r.Byte.Set<uint8_t>(26, 2); }, 0, {}, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.facce);
        TModelloFrpTest f;
        TRecordFrp r;
        k.record(r);
        f.m.GestioneNodi.setIdFrp(1, 1, f.m.AggiungiFrp(r));
        TDisegnoFrp3D d;
        f.m.GestioneFrp_Disegna3D(k.tipo, true, d);
        ASSERT_EQ(d.Quadrilateri.size(), k.facce);
        if (!k.facce)
            continue;
        EXPECT_EQ(IntervalliFrpTest_(d, 2), k.z);
        const auto b = BoxFrpTest(d);
        EXPECT_NEAR(b[0], -k.lato, 1e-4);
        EXPECT_NEAR(b[4], k.lato, 1e-4);
        for (const auto& q : d.Quadrilateri)
            EXPECT_EQ(q.Rif, (nubrel::TRifFrp3D{nubrel::TPortatoreFrp3D::Nodo, 1, 1}));
    }
}
