// The check viewer's drawing of the strengthening of an existing building:
// jacketed members on their jacketed outline, FRP, steel-jacket and strap
// records outlined in their colour, with a legend entry for each kind the
// picture shows; nothing of it when the model is a new design. Figures:
// tests/checks/riferimenti/visore_rinforzi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

double AreaVisoreRinf(const std::vector<std::array<double, 2>>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& x = p[i];
        const auto& y = p[(i + 1) % p.size()];
        a += x[0] * y[1] - y[0] * x[1];
    }
    return a / 2;
}

vantor2::Consolidamento_Record CamiciaVisoreRinf(int tipo, float r1, float r2, float r3 = 0, float r4 = 0)
{
    vantor2::Consolidamento_Record r;
    r.Tipo = static_cast<uint8_t>(tipo);
    r.R[1] = r1, r.R[2] = r2, r.R[3] = r3, r.R[4] = r4;
    return r;
}

} // namespace

// The outline of each kind of jacket: area, bounding box and corners of
// the union of the existing rectangle and the added concrete,
// counter-clockwise.
TEST(VisoreRinforzi, ContornoSezioneRinforzata)
{
    struct TCaso {
        int tipo;
        double b, h;
        std::array<float, 4> R;
        double area;
        std::array<double, 4> box;
        std::size_t angoli;
    };
    // From visore_rinforzi.py.
    const TCaso casi[] = {
        {15, 30, 30, {10, 10, 0, 0}, 2500, {-10, -10, 40, 40}, 4},
        {16, 30, 60, {5, 5, 10, 20}, 2600, {-5, -10, 35, 60}, 8},
        {17, 30, 50, {5, 5, 4, 6}, 2400, {-5, -6, 35, 54}, 4},
        {18, 30, 50, {20, 5, 5, 0}, 1700, {0, -5, 30, 55}, 12},
        {19, 80, 24, {30, 20, 0, 0}, 2520, {0, -20, 80, 24}, 8},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.tipo);
        const auto p = ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(k.tipo, k.R[0], k.R[1], k.R[2], k.R[3]),
                                                       k.b, k.h);
        ASSERT_EQ(p.size(), k.angoli);
        EXPECT_NEAR(AreaVisoreRinf(p), k.area, 1e-6);
        std::array<double, 4> box{1e30, 1e30, -1e30, -1e30};
        for (const auto& q : p) {
            box[0] = std::min(box[0], q[0]), box[1] = std::min(box[1], q[1]);
            box[2] = std::max(box[2], q[0]), box[3] = std::max(box[3], q[1]);
        }
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(box[i], k.box[i], 1e-6);
    }
    // Nothing drawn for what adds nothing or is no jacket: a jacket of zero
    // or unreadable thickness, a floor strengthening, a section of no size.
    EXPECT_TRUE(ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(15, 0, 0), 30, 30).empty());
    EXPECT_TRUE(ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(15, -5, std::nanf("")), 30, 30).empty());
    EXPECT_TRUE(ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(20, 10, 10), 30, 30).empty());
    EXPECT_TRUE(ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(15, 10, 10), 0, 30).empty());
    // A NaN on one side only: the other side's jacket still drawn (30 x 50).
    EXPECT_NEAR(AreaVisoreRinf(ContornoSezioneRinforzataVisVer(CamiciaVisoreRinf(15, std::nanf(""), 10), 30, 30)),
                1500, 1e-6);
}

// A 30 x 30 column of the example building jacketed by 10 cm all round is
// drawn 50 x 50 about its axis under assessment, 30 x 30 in a new design or
// with the strengthening layer off; an FRP wrap on it outlines its faces in
// the FRP colour; the legend lists what is drawn.
TEST(VisoreRinforzi, PilastroIncamiciatoEFrp)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& aste = m.GestioneAste;
    int colonne = 0, pc = -1, nc = 0;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n)
            if (!nubrel::AstaOrizzontale(aste.Elem(s, n).Asta.TipoAsta)) {
                aste.setIndiceVerifica(s, n, ++colonne);
                if (pc < 0 && s > 0)
                    pc = s, nc = n;
            }
    ASSERT_GT(pc, 0);
    vantor2::TSezione sez = m.EditorTipologie.Tipologia(aste.Elem(pc, nc).Asta.Sezione);
    sez.Forma = 'R';
    sez.Nome = "P30x30 incamiciato";
    sez.D[1] = sez.D[2] = 30;
    const int i = m.EditorConsolidamenti.Aggiungi(CamiciaVisoreRinf(15, 10, 10));
    sez.NumConsolidamenti = 1;
    sez.Consolidamenti[1] = static_cast<uint8_t>(i + 1);
    m.EditorTipologie.Aggiungi(sez);
    aste.setTipSezione(pc, nc, m.EditorTipologie.numTipologie());
    const auto& a = aste.Elem(pc, nc).Asta;
    const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, a.IndiceVerifica);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_rinforzi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});

    // The plan extents of the column's faces, and how many outlines it has
    // in the colour c.
    struct TEstensione {
        double bx = 0, by = 0, cx = 0, cy = 0;
        int contorni = 0;
    };
    auto estensione = [&](const TScenaVisVer& s, vantor::TColor c) {
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        TEstensione e;
        const uint32_t argb = 0xFF000000u | (static_cast<uint32_t>(c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        for (std::size_t k = 0; k < s.Scena.Poligoni.size(); ++k) {
            if (s.IdPoligoni[k] != id)
                continue;
            const auto& f = s.Scena.Poligoni[k];
            if (!f.Riempito) {
                e.contorni += f.colore == argb;
                continue;
            }
            for (const auto& q : f.p)
                x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
        }
        e.bx = x1 - x0, e.by = y1 - y0, e.cx = (x0 + x1) / 2, e.cy = (y0 + y1) / 2;
        return e;
    };
    auto nomi = [](const TScenaVisVer& s) {
        std::vector<std::string> v;
        for (const auto& r : s.Rinforzi)
            v.push_back(r.Testo);
        return v;
    };

    // A new design: the jacket is not the member's.
    auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    auto e = estensione(s, ColoreCamiciaCAVisVer);
    EXPECT_NEAR(e.bx, 30, 1e-3);
    EXPECT_NEAR(e.by, 30, 1e-3);
    EXPECT_EQ(e.contorni, 0);
    EXPECT_TRUE(s.Rinforzi.empty());

    // Under assessment: 50 x 50 about the column's axis, its six faces
    // outlined in the jacket's colour.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    e = estensione(s, ColoreCamiciaCAVisVer);
    EXPECT_NEAR(e.bx, 50, 1e-3);
    EXPECT_NEAR(e.by, 50, 1e-3);
    EXPECT_NEAR(e.cx, n1.X, 1e-3);
    EXPECT_NEAR(e.cy, n1.Y, 1e-3);
    EXPECT_EQ(e.contorni, 6);
    EXPECT_EQ(nomi(s), std::vector<std::string>{"Camicia in c.a."});

    // The strengthening layer off: the existing section again.
    TOpzioniDisegnoVisVer senza;
    senza.Rinforzi = false;
    e = estensione(CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, senza), ColoreCamiciaCAVisVer);
    EXPECT_NEAR(e.bx, 30, 1e-3);

    // An FRP wrap on it (class 0): outlined in the FRP colour, both kinds
    // in the legend, the jacketed outline kept.
    nubrel::TRecordFrp w;
    w.Imposta(0, 1, 1, 1, 0);
    aste.MutElem(pc, nc).Asta.IdFrp = m.AggiungiFrp(w);
    s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    e = estensione(s, ColoreRinforzoFrpVisVer);
    EXPECT_NEAR(e.bx, 50, 1e-3);
    EXPECT_EQ(e.contorni, 6);
    EXPECT_EQ(nomi(s), (std::vector<std::string>{"Rinforzo FRP", "Camicia in c.a."}));

    // In the wire view the member is a line with a band of the FRP colour
    // under it, not picked.
    TOpzioniDisegnoVisVer filo;
    filo.Solida = false;
    s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, filo);
    const uint32_t frp = 0xFF000000u | (static_cast<uint32_t>(ColoreRinforzoFrpVisVer & 0xFF) << 16) |
                         (ColoreRinforzoFrpVisVer & 0xFF00) | ((ColoreRinforzoFrpVisVer >> 16) & 0xFF);
    int bande = 0;
    for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k)
        if (s.Scena.Segmenti[k].colore == frp) {
            ++bande;
            EXPECT_EQ(s.IdSegmenti[k], 0);
        }
    EXPECT_EQ(bande, 1);

    // A strengthening number beyond the records (a damaged model): no mark.
    aste.MutElem(pc, nc).Asta.IdFrp = 9999;
    s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    EXPECT_EQ(nomi(s), std::vector<std::string>{"Camicia in c.a."});
}

// A joint with a steel-strap strengthening (class 2) on its node: its box
// outlined in the strap colour in the solid view, a band round its dot in
// the wire view; the legend names it.
TEST(VisoreRinforzi, NodoConCerchiaturaCam)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    const int piano = 1, nodo = 1;
    ASSERT_GE(m.GestioneNodi.numElementi(piano), nodo);
    nubrel::TRecordFrp c;
    c.Imposta(0, 0, 7, 0, 2);
    m.GestioneNodi.setIdFrp(piano, nodo, m.AggiungiFrp(c));
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_rinforzi_nodo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    {
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TNodoStru::FileApri(true);
        auto r = std::make_unique<checkdata::TNodoStru>();
        r->Piano = piano, r->Nodo = nodo;
        r->xy_width = 40, r->xy_height = 30;
        r->TraQuad2.NumAstaGlob = 1;   // a beam 50 deep: the box's height
        r->TraQuad2.Alte = 50;
        r->FileWrite(0);
        checkdata::TNodoStru::FileChiudi();
    }
    TDatiVer dati;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const vantor::TColor k = ColoreRinforzoCamVisVer;
    const uint32_t cam = 0xFF000000u | (static_cast<uint32_t>(k & 0xFF) << 16) | (k & 0xFF00) | ((k >> 16) & 0xFF);
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_NodiStru, 1);
    auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    int contorni = 0;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i)
        contorni += s.IdPoligoni[i] == id && !s.Scena.Poligoni[i].Riempito && s.Scena.Poligoni[i].colore == cam;
    EXPECT_EQ(contorni, 5);   // the four sides and the top: a joint's box has no bottom
    ASSERT_EQ(s.Rinforzi.size(), 1u);
    EXPECT_EQ(s.Rinforzi[0].Testo, "Cerchiatura CAM");
    TOpzioniDisegnoVisVer filo;
    filo.Solida = false;
    s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, filo);
    // The joint is the 3D panel's sphere of 30 cm, a dot of 30/2 + 2 =
    // 17 px, over a band of the strap colour 5 px wider, as a member's
    // line has.
    int linee = 0;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i)
        if (s.Scena.Segmenti[i].colore == cam) {
            ++linee;
            EXPECT_EQ(s.IdSegmenti[i], 0);
            EXPECT_EQ(s.Scena.Segmenti[i].a, s.Scena.Segmenti[i].b);
            EXPECT_FLOAT_EQ(s.Scena.Segmenti[i].spessore, 22.0f);
            ASSERT_LT(i + 1, s.Scena.Segmenti.size());
            EXPECT_EQ(s.IdSegmenti[i + 1], id);
            EXPECT_EQ(s.Scena.Segmenti[i + 1].a, s.Scena.Segmenti[i].a);
            EXPECT_FLOAT_EQ(s.Scena.Segmenti[i + 1].spessore, 17.0f);
        }
    EXPECT_EQ(linee, 1);
}
