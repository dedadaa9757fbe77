// A column whose section changes from storey to storey, from the model to
// the site: the framed example with one column line made 50 x 50, 40 x 40,
// 50 x 50 cm up its three storeys (the member and the storey's column table
// alike), calculated and checked. Over the first floor the lower bars are
// cranked onto the smaller column's; over the second the larger column's
// bars lie outside the smaller one below: the smaller column's bars lap up
// beside them, and they go down into the node only where a beam framing in
// is under them (the line is the corner one, its beams towards +x and +y);
// the others start on the floor, lapped by starters laid in the smaller
// column. Every bar lies inside the concrete of the piece it passes
// through; the schedule lists the bars as the line lays them. Figures: riferimenti/pilastro_rastremato.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/run/UVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"

namespace fs = std::filesystem;
using namespace drawings;

namespace {

struct TFoglioRastremato {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
};

// The bar's abscissa at level y (cm, inwards from its own piece's bar
// line), on each of its runs that crosses y.
std::vector<float> AscisseA(const checkdata::TFerroTravata& f, float y)
{
    std::vector<float> r;
    for (int k = 2; k <= f.Nv; ++k) {
        const auto &a = f.Vertici[static_cast<std::size_t>(k - 1)], &e = f.Vertici[static_cast<std::size_t>(k)];
        if (std::fabs(e.y - a.y) < 1e-6f || y < std::min(a.y, e.y) || y > std::max(a.y, e.y))
            continue;
        r.push_back(a.x + (e.x - a.x) * (y - a.y) / (e.y - a.y));
    }
    return r;
}

// The framed example with the corner line (fixed line 1) made lati[s - 1]
// square on storey s (the member and the storey's column table alike), in
// its own ductility class or the one given, calculated, checked and drawn:
// the line and its sheet.
void LineaRastremata(esempio_test::TEsempioCalcolato& e, const std::string& nome, const std::array<float, 3>& lati,
                     checks::TPilastrataDis& linea, std::vector<fs::path>& fogli, uint8_t classeDuttilita = 0)
{
    const int filo = 1;
    esempio_test::CalcolaModello(e, nome, [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        if (classeDuttilita != 0)
            m.ModificaDatiGenerali(
                [&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.ClasseDuttilita = classeDuttilita; });
        const vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(c.Forma, 'R');
        ASSERT_EQ(c.D[1], 50);
        for (int piano = 1; piano <= 3; ++piano) {
            const float lato = lati[static_cast<std::size_t>(piano) - 1];
            if (lato == 50)
                continue;
            vantor2::TSezione t = c;
            t.Nome = "Pilastro " + std::to_string(static_cast<int>(lato)) + "x" + std::to_string(static_cast<int>(lato));
            t.D[1] = t.D[2] = lato;
            const int tipo = m.AggiungiTipologia(t);
            bool fatto = false;
            for (int p = 0; p <= m.GestioneAste.numPiani() && !fatto; ++p)
                for (int n = 1; n <= m.GestioneAste.numElementi(p) && !fatto; ++n) {
                    const auto a = m.GestioneAste.getAsta1(p, n);
                    if (a.Sezione != 1 || a.Piano2 != piano || a.Filo2 != filo)
                        continue;
                    ASSERT_EQ(m.Pilastri.getPilastro(a.Filo2, a.Piano2).NumAsta, n);
                    m.GestioneAste.setTipSezione(p, n, tipo);
                    ASSERT_EQ(m.Pilastri.getPilastro(a.Filo2, a.Piano2).Sezione, tipo);
                    fatto = true;
                }
            ASSERT_TRUE(fatto) << piano;
        }
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::PreparaDatiGraficizzazione(e.Modello, &e.Calcolo, 0);
    checkdata::ImpostaNomeFileTmp(e.Base);

    const fs::path dir = fs::path(e.Base).parent_path() / "tavole";
    fs::create_directories(dir);
    const int linee = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    for (int r = 0; r < linee; ++r) {
        TFoglioRastremato t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        if (dis.Filo != filo)
            continue;
        linea = dis;
        const fs::path f = dir / ("pilastrata_" + std::to_string(r + 1) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(f.string(), false, 4, 12));
        fogli.push_back(f);
    }
}

} // namespace

TEST(PilastroRastremato, FerriDentroOgniSezione)
{
    esempio_test::TEsempioCalcolato e;
    std::vector<fs::path> fogli;
    checks::TPilastrataDis linea;
    LineaRastremata(e, "pilastro_rastremato", {50, 40, 50}, linea, fogli);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(fogli.size(), 1u);
    ASSERT_EQ(linea.NumPil(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& p = linea.Pil[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(p.Larg, i == 1 ? 40 : 50) << i;
        EXPECT_FLOAT_EQ(p.Prof, i == 1 ? 40 : 50) << i;
        EXPECT_GT(p.Sezioni[1].DiamA1, 0) << i;
    }
    // The bars the checks chose, 14 mm: corners, faces across X, across Y.
    const int attesi[3][3] = {{4, 8, 8}, {4, 4, 4}, {4, 8, 8}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = linea.Pil[static_cast<std::size_t>(i)].Sezioni[1];
        EXPECT_EQ(s.NumFerriA1, attesi[i][0]) << i;
        EXPECT_EQ(s.NumFerriContInf + s.NumFerriContSup, attesi[i][1]) << i;
        EXPECT_EQ(s.NumFerriCD + s.NumFerriEF, attesi[i][2]) << i;
        EXPECT_EQ(s.DiamA1, 14) << i;
        EXPECT_FLOAT_EQ(linea.Pil[static_cast<std::size_t>(i)].HTraveTesta, 50) << i;
        // The critical zone of class B: max(hc, 270/6, 45) cm.
        EXPECT_FLOAT_EQ(linea.Pil[static_cast<std::size_t>(i)].ZonaCritica, i == 1 ? 45 : 50) << i;
    }
    using V = std::vector<std::array<float, 2>>;
    auto vertici = [](const checkdata::TFerroTravata& f) {
        V v;
        for (int k = 1; k <= f.Nv; ++k)
            v.push_back({f.Vertici[static_cast<std::size_t>(k)].x, f.Vertici[static_cast<std::size_t>(k)].y});
        return v;
    };
    auto uguali = [](const V& a, const V& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (std::fabs(a[k][0] - b[k][0]) > 1e-3f || std::fabs(a[k][1] - b[k][1]) > 1e-3f)
                return false;
        return true;
    };
    // The second floor's node: the corner's two beams, 30 x 50, on the
    // column's axes.
    ASSERT_EQ(linea.Nodi.size(), 4u);
    const auto& nodo = linea.Nodi[2];
    EXPECT_TRUE(nodo.TraviNote);
    ASSERT_EQ(nodo.Travi.size(), 2u);
    for (const auto& t : nodo.Travi) {
        EXPECT_FLOAT_EQ(t.B, 30);
        EXPECT_FLOAT_EQ(t.H, 50);
        const float a = std::fabs(std::remainder(t.Angolo, 2 * 3.14159265f));
        EXPECT_TRUE(a < 1e-4f || std::fabs(a - 3.14159265f / 2) < 1e-4f) << t.Angolo;
    }
    // First storey: cranked 5 cm over the node onto the 40 x 40 column's
    // bars and lapped with them past its 45 cm critical zone (the example's
    // class B), or stopped in the node; second: from 45 cm above the floor,
    // lapped up beside the bars of the 50 x 50 column past its 50 cm
    // critical zone; third: anchored in the beams, or from 50 cm above the
    // floor on starters 5 cm inwards on the 40 x 40 column's bar line
    // (their laps at the floor, inside the zone, before: 640 to 724 cm).
    const V piegato = {{9, -47}, {0, -47}, {0, 277.5736f}, {5, 320}, {5, 449}};
    const V fermo = {{9, -47}, {0, -47}, {0, 317}, {9, 317}};
    const V secondo = {{0, 365}, {0, 774.0711f}};
    const V nellaTrave = {{9, 593}, {0, 593}, {0, 957}, {9, 957}};
    const V dalSolaio = {{0, 690}, {0, 957}, {9, 957}};
    const V richiamoSpigolo = {{5, 556}, {5, 774.0711f}}, richiamoFaccia = {{5, 556}, {5, 774}};
    int nPiegati = 0, nFermi = 0, nSecondo = 0, nTerzo = 0, nSolaio = 0, nRichiamiSpigolo = 0, nRichiamiFaccia = 0;
    for (std::size_t b = 0; b < linea.Ferri.size(); ++b) {
        const auto& f = linea.Ferri[b];
        EXPECT_EQ(f.fi, 14) << b;
        const auto v = vertici(f);
        if (linea.FerriPiano[b] == 1 && uguali(v, piegato))
            nPiegati += f.Num;
        else if (linea.FerriPiano[b] == 1 && uguali(v, fermo))
            nFermi += f.Num;
        else if (linea.FerriPiano[b] == 2 && uguali(v, secondo))
            nSecondo += f.Num;
        else if (linea.FerriPiano[b] == 3 && uguali(v, nellaTrave))
            nTerzo += f.Num;
        else if (linea.FerriPiano[b] == 3 && uguali(v, dalSolaio))
            nSolaio += f.Num;
        else if (linea.FerriPiano[b] == 3 && uguali(v, richiamoSpigolo))
            nRichiamiSpigolo += f.Num;
        else if (linea.FerriPiano[b] == 3 && uguali(v, richiamoFaccia))
            nRichiamiFaccia += f.Num;
        else
            ADD_FAILURE() << "bar " << b << " of storey " << int(linea.FerriPiano[b]) << " not as drawn by hand";
    }
    EXPECT_EQ(nPiegati, 12);
    EXPECT_EQ(nFermi, 8);
    EXPECT_EQ(nSecondo, 12);
    EXPECT_EQ(nTerzo, 4);
    EXPECT_EQ(nSolaio, 16);
    EXPECT_EQ(nRichiamiSpigolo, 4);
    EXPECT_EQ(nRichiamiFaccia, 12);

    // Every bar inside the concrete of each piece it passes through, just
    // above its floor, at mid-height and just under its head node: its axis
    // at least cover, tie and half the bar from the faces.
    auto asse = [](const checks::TPezzoPilastrata& p, uint8_t fi) {
        return checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, fi);
    };
    for (std::size_t b = 0; b < linea.Ferri.size(); ++b) {
        const auto& f = linea.Ferri[b];
        int proprio = 0;
        for (int i = 0; i < 3; ++i)
            if (linea.Pil[static_cast<std::size_t>(i)].Piano == linea.FerriPiano[b])
                proprio = i;
        const auto& q = linea.Pil[static_cast<std::size_t>(proprio)];
        for (const auto& p : linea.Pil)
            for (const float y : {p.ZPiede + 1, (p.ZPiede + p.ZTesta) / 2, p.ZTesta - p.HTraveTesta - 1})
                for (const float x : AscisseA(f, y))
                    EXPECT_LE(std::fabs(q.Larg / 2 - asse(q, f.fi) - x), p.Larg / 2 - asse(p, f.fi) + 1e-3f)
                        << "bar " << b << " of storey " << int(linea.FerriPiano[b]) << " at " << y;
    }

    // The schedule (merged over the building's columns): the cranked bars
    // the only column bars of five vertices, 506 cm by its whole-cm
    // segments; the stopped ones and those in the beams among the 382 cm
    // bars, the second storey's among the straight 409 cm ones, the third
    // storey's starters among the straight 218 cm ones, its bars from the
    // floor among the 276 cm ones with a leg.
    checks::CreaDistinteFerri(e.Modello, nullptr);
    int32_t cinque = 0, l382 = 0, l409 = 0, l218 = 0, l276 = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_LongColonna)
            continue;
        int32_t n = 0;
        for (auto q : v.NumPerPiano) n += q;
        if (v.Ferro.Nv == 5) {
            cinque += n;
            EXPECT_EQ(v.Ferro.fi, 14);
            EXPECT_FLOAT_EQ(v.Luce, 506);
        }
        if (std::fabs(v.Luce - 382) < 1e-3f)
            l382 += n;
        if (std::fabs(v.Luce - 409) < 1e-3f && v.Ferro.Nv == 2)
            l409 += n;
        if (std::fabs(v.Luce - 218) < 1e-3f && v.Ferro.Nv == 2)
            l218 += n;
        if (std::fabs(v.Luce - 276) < 1e-3f && v.Ferro.Nv == 3)
            l276 += n;
    }
    EXPECT_EQ(cinque, 12);
    EXPECT_GE(l382, 8 + 4);
    EXPECT_GE(l218, 16);
    EXPECT_GE(l276, 16);
    EXPECT_GE(l409, 12);
    // The line's steel as the schedule lengths it (each segment to the
    // whole cm) and the bill weighs it.
    double cm = 0;
    for (const auto& f : linea.Ferri) {
        double l = 0;
        for (int k = 2; k <= f.Nv; ++k) {
            const auto &a = f.Vertici[static_cast<std::size_t>(k - 1)], &b = f.Vertici[static_cast<std::size_t>(k)];
            l += std::floor(std::hypot(b.x - a.x, b.y - a.y) + 0.0049 + 0.5);
        }
        cm += f.Num * l;
    }
    EXPECT_DOUBLE_EQ(cm, 23468);
    EXPECT_NEAR(checkdata::PesoFerri(14, cm / 100), 283.59, 5e-3);

    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
    if (!std::getenv("MOVRA_TIENI_TAVOLE"))
        fs::remove_all(fs::path(e.Base).parent_path());
}

// The corner line 30 x 30 under 50 x 50: the larger column's bars over no
// concrete (its corners and the faces away from the beams) start on the
// floor, lapped by starters laid in the 30 x 30 column; those over the
// beams go down into them; every lap into the 50 x 50 storeys (the 30 x
// 30 column's bars beside the larger ones, the starters, the second
// storey's bars into the third's) keeps past their 50 cm critical zone
// (the example's class B; before, the first two lay at the floor, 236 to
// 411 cm); the schedule and the bill take the same bars.
TEST(PilastroRastremato, AngoloCinquantaSuTrenta)
{
    esempio_test::TEsempioCalcolato e;
    std::vector<fs::path> fogli;
    checks::TPilastrataDis linea;
    LineaRastremata(e, "pilastro_50_su_30", {30, 50, 50}, linea, fogli);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(fogli.size(), 1u);
    ASSERT_EQ(linea.NumPil(), 3);
    // The checks' bars, 14 mm: corners, faces across X, across Y.
    const int attesi[3][3] = {{4, 2, 2}, {4, 8, 8}, {4, 8, 8}};
    for (int i = 0; i < 3; ++i) {
        const auto& s = linea.Pil[static_cast<std::size_t>(i)].Sezioni[1];
        EXPECT_EQ(s.NumFerriA1, attesi[i][0]) << i;
        EXPECT_EQ(s.NumFerriContInf + s.NumFerriContSup, attesi[i][1]) << i;
        EXPECT_EQ(s.NumFerriCD + s.NumFerriEF, attesi[i][2]) << i;
        EXPECT_EQ(s.DiamA1, 14) << i;
    }
    using V = std::vector<std::array<float, 2>>;
    struct Forma {
        int piano;
        V v;
        int num;
    };
    const Forma forme[] = {
        {1, {{9, -47}, {0, -47}, {0, 461.1421f}}, 8}, // lapped up beside the larger column's bars
        {2, {{9, 273}, {0, 273}, {0, 774}}, 4},       // down into the beams
        {2, {{0, 370}, {0, 774}}, 16},                // from 50 cm above the floor
        {2, {{10, 236}, {10, 461.1421f}}, 4},         // their starters: to the corners
        {2, {{10, 236}, {10, 457.1607f}}, 8},         //   to the outer face bars
        {2, {{10, 236}, {10, 457}}, 4},               //   to the inner ones
        {3, {{0, 690}, {0, 957}, {9, 957}}, 20},      // past the 50 cm critical zone
    };
    std::vector<int> trovati(std::size(forme), 0);
    for (std::size_t b = 0; b < linea.Ferri.size(); ++b) {
        const auto& f = linea.Ferri[b];
        EXPECT_EQ(f.fi, 14) << b;
        bool noto = false;
        for (std::size_t j = 0; j < std::size(forme) && !noto; ++j) {
            const auto& q = forme[j];
            if (linea.FerriPiano[b] != q.piano || f.Nv != static_cast<int>(q.v.size()))
                continue;
            noto = true;
            for (std::size_t k = 0; k < q.v.size() && noto; ++k)
                noto = std::fabs(f.Vertici[k + 1].x - q.v[k][0]) < 1e-3f &&
                       std::fabs(f.Vertici[k + 1].y - q.v[k][1]) < 1e-3f;
            if (noto)
                trovati[j] += f.Num;
        }
        EXPECT_TRUE(noto) << "bar " << b << " of storey " << int(linea.FerriPiano[b]) << " not as drawn by hand";
    }
    for (std::size_t j = 0; j < std::size(forme); ++j)
        EXPECT_EQ(trovati[j], forme[j].num) << j;
    // The schedule lists them by the same lengths: the starters 225 and 221
    // cm, the bars from above the floor 404, those in the beams 510, the 30
    // x 30 column's 517.
    checks::CreaDistinteFerri(e.Modello, nullptr);
    int32_t l225 = 0, l221 = 0, l510 = 0, l404 = 0, l517 = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_LongColonna)
            continue;
        int32_t n = 0;
        for (auto q : v.NumPerPiano) n += q;
        if (std::fabs(v.Luce - 225) < 1e-3f && v.Ferro.Nv == 2)
            l225 += n;
        if (std::fabs(v.Luce - 221) < 1e-3f && v.Ferro.Nv == 2)
            l221 += n;
        if (std::fabs(v.Luce - 510) < 1e-3f && v.Ferro.Nv == 3)
            l510 += n;
        if (std::fabs(v.Luce - 404) < 1e-3f && v.Ferro.Nv == 2)
            l404 += n;
        if (std::fabs(v.Luce - 517) < 1e-3f && v.Ferro.Nv == 3)
            l517 += n;
    }
    EXPECT_EQ(l225, 4);
    EXPECT_EQ(l221, 8 + 4);
    EXPECT_GE(l510, 4);
    EXPECT_GE(l404, 16);
    EXPECT_GE(l517, 8);
    double cm = 0;
    for (const auto& f : linea.Ferri) {
        double l = 0;
        for (int k = 2; k <= f.Nv; ++k) {
            const auto &a = f.Vertici[static_cast<std::size_t>(k - 1)], &b = f.Vertici[static_cast<std::size_t>(k)];
            l += std::floor(std::hypot(b.x - a.x, b.y - a.y) + 0.0049 + 0.5);
        }
        cm += f.Num * l;
    }
    EXPECT_DOUBLE_EQ(cm, 21712);
    EXPECT_NEAR(checkdata::PesoFerri(14, cm / 100), 262.37, 5e-3);

    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
    if (!std::getenv("MOVRA_TIENI_TAVOLE"))
        fs::remove_all(fs::path(e.Base).parent_path());
}

// The framed example in class A and B: the laps of the corner line start
// past the critical zone its column check laid the dense ties by, the zone
// the sheet draws, max(hc, lc/6, 45 cm) = 50 cm (lc = 270 cm) with capacity
// design or without. With it the check used to lay 75 cm (1.5 hc) while
// the line lapped from 50, inside the dense ties; in class B the line knew
// no critical zone and lapped at the floor inside the check's dense ties.
// Non-dissipative (class N) the bars lap at the floor.
TEST(PilastroRastremato, SovrapposizioniFuoriDalleZoneCritiche)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref.Varie;
    struct TCaso {
        uint8_t Classe;
        bool Gerarchia;
        char Lettera; // the piece's detailing letter, 0 none
        float Lcr;    // cm
    };
    const TCaso casi[] = {{1, false, 'A', 50}, {1, true, 'A', 50}, {2, false, 'B', 50}, {4, false, 0, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE("classe " + std::to_string(k.Classe) + (k.Gerarchia ? " con gerarchia" : ""));
        const float lcr = k.Lcr;
        pref.Varie.Gerarchia_Resistenze_Progetta = pref.Varie.Gerarchia_Resistenze_Verifica = k.Gerarchia;
        esempio_test::TEsempioCalcolato e;
        std::vector<fs::path> fogli;
        checks::TPilastrataDis linea;
        LineaRastremata(e, "pilastro_classe_" + std::to_string(k.Classe) + (k.Gerarchia ? "_gerarchia" : ""),
                        {50, 50, 50}, linea, fogli, k.Classe);
        pref.Varie = prima;
        if (HasFatalFailure())
            return;
        ASSERT_EQ(fogli.size(), 1u);
        ASSERT_EQ(linea.NumPil(), 3);
        for (const auto& p : linea.Pil) {
            EXPECT_EQ(p.ClasseDettagli, k.Lettera) << int(p.Piano);
            EXPECT_NEAR(p.ZonaCritica, lcr, 1e-4) << int(p.Piano);
            // The foot tie block the check laid (mm): the sheet draws it
            // dense, the laps start above it where it is a critical zone.
            ASSERT_EQ(p.Staffe.NumBlocchi, 3) << int(p.Piano);
            EXPECT_NEAR(p.Staffe.LunghezzaTratto(3), 500, 1e-3) << int(p.Piano);
        }
        int visti = 0;
        for (std::size_t b = 0; b < linea.Ferri.size(); ++b) {
            const auto& f = linea.Ferri[b];
            const int piano = linea.FerriPiano[b];
            float basso = 1e9f, alto = -1e9f;
            for (int k = 1; k <= f.Nv; ++k) {
                basso = std::min(basso, f.Vertici[static_cast<std::size_t>(k)].y);
                alto = std::max(alto, f.Vertici[static_cast<std::size_t>(k)].y);
            }
            const float lap =
                checks::SovrapposizionePilastrata(linea.Pil[0], f.fi, checks::OpzioniFerriPilastrataPreferenze());
            if (!k.Gerarchia) {
                EXPECT_EQ(f.fi, 14) << b;
                EXPECT_FLOAT_EQ(lap, 84) << b;
            }
            // Up into the storey above past its critical zone; from the one
            // below, standing lcr above the floor (2 lcr + lap within the
            // clear 270 cm); without critical zones from the floor.
            ASSERT_LE(2 * lcr + lap, 270) << b;
            // (A bar the storey above has no place for stops in the node.)
            if (piano < 3 && alto > 320.0f * piano) {
                EXPECT_NEAR(alto, 320.0f * piano + lcr + lap, 1e-3) << "bar " << b << " of storey " << piano;
                ++visti;
            }
            if (piano > 1)
                EXPECT_NEAR(basso, 320.0f * (piano - 1) + lcr, 1e-3) << "bar " << b << " of storey " << piano;
        }
        EXPECT_GT(visti, 0);
        const auto esiti = controllo_dxf::ControllaTutti(fogli);
        for (std::size_t i = 0; i < fogli.size(); ++i)
            if (!esiti[i].saltato) {
                EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
            }
        if (!std::getenv("MOVRA_TIENI_TAVOLE"))
            fs::remove_all(fs::path(e.Base).parent_path());
    }
}
