// The bars of a beam-line elevation: the first line of storey 1 of the
// example building after its checks, every bar record drawn in place and
// again in a lane below with its label, against the records themselves
// (tests/drawings/travate/riferimenti/ferri_prospetto.py works the labels,
// the places and the steel weight from them by hand) and against the rebar
// schedule; and a kinked bar, a bar of one vertex and a kind outside the
// twelve on a line laid by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace travate_prova {

// Laid out by hand in test_travate.cpp: two pieces at 320, 320, 420.
TDatiTravata LineaInclinata();
int PrimaTravataDelPiano(int piano, checkdata::TTravata& rec);

namespace {

const fs::path kScript = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/travate/riferimenti/ferri_prospetto.py";

struct TPoli {
    std::string layer;
    std::vector<vantor::TPointD> p;
    double x1() const { return std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.X < b.X; })->X; }
    double x2() const { return std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.X < b.X; })->X; }
    double y1() const { return std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.Y < b.Y; })->Y; }
    double y2() const { return std::max_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.Y < b.Y; })->Y; }
};

std::vector<TPoli> Polilinee(const vantor::TDXFReaderD& d, const std::string& suffisso)
{
    std::vector<TPoli> v;
    for (const auto& e : d.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Polilinea && e.layer.rfind("TRA_", 0) == 0 &&
            (e.layer.size() >= 4 && e.layer.compare(e.layer.size() - 4, 4, "_ESP") == 0) == (suffisso == "_ESP"))
            v.push_back({e.layer, e.punti});
    return v;
}

// Same vertices, one shifted by dy only.
bool StessaSagoma(const TPoli& a, const TPoli& b, double dy, double tol)
{
    if (a.p.size() != b.p.size())
        return false;
    for (std::size_t j = 0; j < a.p.size(); ++j)
        if (std::fabs(a.p[j].X - b.p[j].X) > tol || std::fabs(a.p[j].Y - dy - b.p[j].Y) > tol)
            return false;
    return true;
}

std::string NomeLivelloInPosto(uint8_t tipo)
{
    using namespace checkdata;
    switch (tipo) {
    case TF_DirittoSup:
    case TF_DirittoAlaSup: return "TRA_DIRITTI_SUP";
    case TF_DirittoInf:
    case TF_DirittoAlaInf: return "TRA_DIRITTI_INF";
    case TF_Sagomato:
    case TF_Mollettone: return "TRA_SAGOMATI";
    case TF_FerroDiPareteAnima_Inf:
    case TF_FerroDiPareteAnima_Sup: return "TRA_FERRI_PARETE";
    default: return "TRA_MONCONI";
    }
}

} // namespace

TEST(TravataFerri, InPostoEsplosiEtichetteComeLaDistinta)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata rec;
    const int k = PrimaTravataDelPiano(1, rec);
    ASSERT_GE(k, 0);
    // The records as the checks build them (mm from the first support).
    std::vector<checkdata::TFerroTravata> record;
    {
        checkdata::TTravata r = rec;
        checks::CreaFerriTravata(e.Modello, true, r, record, false);
    }
    ASSERT_FALSE(record.empty());

    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, k, rec);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    checkdata::TPreferenzeGraficizzazione pref;
    pref.VisCodiceSezione = true;
    // The sections above the spans have a test of their own.
    pref.VisSezioniInCampata = false;
    ctx.Pref = &pref;
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, false);
    ASSERT_EQ(ferri.size(), record.size());
    EXPECT_TRUE(t.Note.empty());

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_ferri";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The records for the reference script: kind, count, diameter, vertices (mm).
    {
        std::ofstream f(dir / "record.txt");
        for (const auto& r : record) {
            f << int(r.TipoFerro) << ' ' << r.Num << ' ' << int(r.fi) << ' ' << int(r.Nv);
            for (int j = 1; j <= r.Nv; ++j)
                f << ' ' << r.Vertici[static_cast<std::size_t>(j)].x << ' ' << r.Vertici[static_cast<std::size_t>(j)].y;
            f << '\n';
        }
        // The middle check section of span 1 and its stirrup (corners 1
        // and 3, mm), for the cross-section.
        const auto& c1 = t.Campate[0];
        const auto fs1 = checks::FerriFacceEntrataCampata(c1, 1);
        ASSERT_TRUE(fs1.has_value());
        f << "sezione " << fs1->NumSup << ' ' << int(fs1->DiamSup) << ' ' << fs1->NumInf << ' ' << int(fs1->DiamInf)
          << '\n';
        const auto st = checkdata::TStaffature::Leggi(c1.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        ASSERT_EQ(st.NumStafSez, 1);
        f << "staffa " << st.StaffeSez[1][0].X << ' ' << st.StaffeSez[1][0].Y << ' ' << st.StaffeSez[1][2].X << ' '
          << st.StaffeSez[1][2].Y << ' ' << int(st.Dia) << '\n';
    }
    const fs::path file = dir / "telaio_1_piano_1.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(
        kScript, controllo_dxf::Virgolette(dir / "record.txt") + " " + controllo_dxf::Virgolette(dir / "attesi.txt"),
        dir / "atteso.json", log))
        << log;

    // What the script expects, one bar a line: in-place layer, label,
    // vertices in cm; last line the weight.
    std::ifstream in(dir / "attesi.txt");
    struct TAtteso {
        std::string layer, etichetta;
        std::vector<vantor::TPointD> p;
    };
    std::vector<TAtteso> attesi;
    double pesoAtteso = 0, raggioSup = 0, raggioInf = 0, pesoStaffa = 0;
    int lunghezzaStaffa = 0;
    int cerchiSup = 0, cerchiInf = 0;
    std::multiset<std::string> testiSezione;
    for (std::string riga; std::getline(in, riga);) {
        std::istringstream s(riga);
        TAtteso a;
        s >> a.layer;
        if (a.layer == "peso") {
            s >> pesoAtteso;
            continue;
        }
        if (a.layer == "peso_staffa") {
            s >> lunghezzaStaffa >> pesoStaffa;
            continue;
        }
        if (a.layer == "testi_sezione") {
            for (std::string w; s >> w;)
                testiSezione.insert(w == "_" ? "" : w);
            continue;
        }
        if (a.layer == "cerchi") {
            s >> cerchiSup >> raggioSup >> cerchiInf >> raggioInf;
            continue;
        }
        std::string n, l;
        s >> n >> l;
        a.etichetta = n + " " + l;
        for (double x, y; s >> x >> y;)
            a.p.push_back({x, y});
        attesi.push_back(a);
    }
    ASSERT_EQ(attesi.size(), record.size());
    ASSERT_GT(cerchiSup + cerchiInf, 0);

    // In place: per record one polyline on its layer at its vertices.
    const auto inPosto = Polilinee(dxf, ""), esplosi = Polilinee(dxf, "_ESP");
    ASSERT_EQ(inPosto.size(), record.size());
    ASSERT_EQ(esplosi.size(), record.size());
    std::vector<bool> preso(inPosto.size());
    for (std::size_t b = 0; b < attesi.size(); ++b) {
        EXPECT_EQ(attesi[b].layer, NomeLivelloInPosto(record[b].TipoFerro)) << b;
        bool trovato = false;
        for (std::size_t q = 0; q < inPosto.size() && !trovato; ++q)
            if (!preso[q] && inPosto[q].layer == attesi[b].layer &&
                StessaSagoma(TPoli{"", attesi[b].p}, inPosto[q], 0, 0.05))
                preso[q] = trovato = true;
        EXPECT_TRUE(trovato) << "ferro " << b << " " << attesi[b].etichetta;
        // Its exploded copy: the same shape, lowered by SfasaYcm only.
        bool copia = false;
        for (const auto& q : esplosi)
            copia = copia || (q.layer == attesi[b].layer + "_ESP" &&
                              StessaSagoma(TPoli{"", attesi[b].p}, q, ferri[b].SfasaYcm, 0.05));
        EXPECT_TRUE(copia) << "ferro " << b;
    }
    // No two exploded copies overlapping: side by side in x or in lanes apart.
    for (std::size_t a = 0; a < esplosi.size(); ++a)
        for (std::size_t b = a + 1; b < esplosi.size(); ++b) {
            const bool inX = esplosi[a].x1() < esplosi[b].x2() && esplosi[b].x1() < esplosi[a].x2();
            const bool inY = esplosi[a].y1() <= esplosi[b].y2() && esplosi[b].y1() <= esplosi[a].y2();
            EXPECT_FALSE(inX && inY) << a << " " << b;
        }
    // Every exploded copy lies below the soffit.
    for (const auto& q : esplosi)
        EXPECT_LT(q.y2(), 270);

    // Labels: as the script works them, and as the schedule measures the bar.
    std::multiset<std::string> etichette, etichetteAttese, dalla;
    for (const auto& en : dxf.Disegno().entita)
        if (en.tipo == vantor::DxfTipo::Testo && en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_FERRIQ) && en.testo.find(" L=") != std::string::npos)
            etichette.insert(en.testo);
    checks::TListaDistinta lista(1, 0);
    for (std::size_t b = 0; b < record.size(); ++b) {
        etichetteAttese.insert(attesi[b].etichetta);
        const float L = checks::TListaDistinta::LunghezzaFerro(record[b], false);
        dalla.insert(std::to_string(record[b].Num) + "\xC3\xB8" + std::to_string(record[b].fi) +
                     " L=" + std::to_string(static_cast<long long>(L)));
        lista.Ferro = record[b];
        lista.Piano = 1;
        lista.AggiungiFerroSpecchiabile(checkdata::TDF_LongCampata, 1);
    }
    EXPECT_EQ(etichette, etichetteAttese);
    EXPECT_EQ(etichette, dalla);
    // Steel: the labels' n x L x pi d^2/4 x 7850 against the schedule's weight.
    double pesoEtichette = 0;
    for (const auto& s : etichette) {
        int n = 0, d = 0, L = 0;
        ASSERT_EQ(std::sscanf(s.c_str(), "%d\xC3\xB8%d L=%d", &n, &d, &L), 3) << s;
        pesoEtichette += n * L / 100.0 * checks::PesoUnitarioFerro(d);
    }
    const double pesoDistinta = checks::PesoDistintaFerri(lista.Voci(), checkdata::TDF_LongCampata);
    EXPECT_NEAR(pesoEtichette, pesoAtteso, 1e-3 * pesoAtteso);
    EXPECT_NEAR(pesoDistinta, pesoAtteso, 5e-3 * pesoAtteso);

    // The section list: the two spans share one section; its texts, the
    // stirrup's sides and developed length, the codes over the spans; the
    // bars of the middle check section as circles of radius d/20 about
    // the section's centre line.
    std::multiset<std::string> testi;
    double ySez = 0;
    int sup = 0, inf = 0;
    std::vector<const vantor::DxfEntita*> cerchi;
    std::multiset<int> quote;
    for (const auto& en : dxf.Disegno().entita)
        if (en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI)) {
            if (en.tipo == vantor::DxfTipo::Testo)
                testi.insert(en.testo);
            if (en.tipo == vantor::DxfTipo::Polilinea && en.punti.size() == 4)
                ySez = (en.punti[0].Y + en.punti[2].Y) / 2;
            if (en.tipo == vantor::DxfTipo::Cerchio)
                cerchi.push_back(&en);
            if (en.tipo == vantor::DxfTipo::Quota && en.punti.size() >= 4)
                quote.insert(static_cast<int>(std::lround(std::hypot(en.punti[3].X - en.punti[2].X,
                                                                     en.punti[3].Y - en.punti[2].Y))));
        }
    // The section's dimensions: the width and height of its type.
    EXPECT_EQ(quote, (std::multiset<int>{30, 50}));
    // The codes name the spans by their number in the span file, the shape
    // and the size of the beam-line record (30 x 50 rectangles).
    testiSezione.insert("Campata 1-2,2-3");
    for (const auto& cs : rec.Campate)
        testiSezione.insert("T" + std::to_string(cs.Campata) + " (R 30x50)");
    for (auto it = testiSezione.begin(); it != testiSezione.end();)
        it = it->empty() ? testiSezione.erase(it) : std::next(it);
    for (const auto& w : testiSezione)
        EXPECT_EQ(testi.count(w), 1u) << w;
    for (const auto* ce : cerchi) {
        if (ce->punti[0].Y > ySez) {
            ++sup;
            EXPECT_NEAR(ce->raggio, raggioSup, 1e-4);
        } else {
            ++inf;
            EXPECT_NEAR(ce->raggio, raggioInf, 1e-4);
        }
    }
    EXPECT_EQ(sup, cerchiSup);
    EXPECT_EQ(inf, cerchiInf);

    // The section's "L=" is the schedule's length of that stirrup (before:
    // 152 against 124, the schedule measured the corners on the bar
    // centres without hooks), and the bill weighs it by that length: the
    // entry's bars times one stirrup's steel.
    ASSERT_EQ(testi.count("L=" + std::to_string(lunghezzaStaffa)), 1u);
    const auto voci = checkdata::LeggiDistintaFerri();
    const checkdata::TDistintaFerri* voce = nullptr;
    for (const auto& v : voci)
        if (v.TipoFerro == checkdata::TDF_StafCampata && v.Ferro.fi == 8 && v.Ferro.Nv == 5) {
            double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
            for (int j = 1; j <= 4; ++j) {
                const auto& q = v.Ferro.Vertici[static_cast<std::size_t>(j)];
                xmin = std::min<double>(xmin, q.x), xmax = std::max<double>(xmax, q.x);
                ymin = std::min<double>(ymin, q.y), ymax = std::max<double>(ymax, q.y);
            }
            // The hoop of this line's 30 x 50 spans, on its centre line (mm).
            if (std::fabs(std::min(xmax - xmin, ymax - ymin) - 232) < 0.5 &&
                std::fabs(std::max(xmax - xmin, ymax - ymin) - 432) < 0.5)
                voce = &v;
        }
    ASSERT_NE(voce, nullptr);
    EXPECT_FLOAT_EQ(voce->Luce, static_cast<float>(lunghezzaStaffa));
    int64_t barre = 0;
    for (int32_t k : voce->NumPerPiano)
        barre += k;
    ASSERT_GT(barre, 0);
    EXPECT_NEAR(checks::PesoDistintaFerri({*voce}, checkdata::TDF_StafCampata), barre * pesoStaffa, 1e-6 * barre);

    const auto esito = controllo_dxf::Controlla(file, dir / "atteso.json");
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

// The first line of storey 1: its bars inside their stirrups, their axis
// the cover to the stirrup, a Ø8 stirrup and half the Ø14 corner bar from
// the faces, 4.5 cm (tests/drawings/travate/riferimenti/asse_ferri_prospetto.py):
// the bar records the elevation draws, the bar lines of the elevation and
// the columns' bar lines at its end supports.
TEST(TravataFerri, AsseDeiFerriDentroLeStaffe)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata rec;
    const int k = PrimaTravataDelPiano(1, rec);
    ASSERT_GE(k, 0);
    // The script's inputs: cover, depth and the level of the top face.
    ASSERT_FLOAT_EQ(rec.Cop, 3.0f);
    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, k, rec);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, false);
    ASSERT_GE(t.NumTratti, 1);
    EXPECT_NEAR(t.AsseFerri, 4.5, 1e-5);
    for (int i = 1; i <= t.NumTratti; ++i) {
        ASSERT_FLOAT_EQ(t.AltezzeTratto[i][0], 50.0f) << i;
        ASSERT_FLOAT_EQ(t.LineaEstradosso[i].s.Y, 320.0f) << i;
        EXPECT_NEAR(t.LineaFerriSup[i].s.Y, 315.5, 1e-4) << i;
        EXPECT_NEAR(t.LineaFerriInf[i].s.Y, 274.5, 1e-4) << i;
    }
    for (int i : {1, t.NumTratti + 1}) {
        EXPECT_NEAR(std::fabs(t.FerriPilInfSx[i].s.X - t.FacciaPilInfSx[i].s.X), 4.5, 1e-4) << i;
        EXPECT_NEAR(std::fabs(t.FerriPilInfDx[i].s.X - t.FacciaPilInfDx[i].s.X), 4.5, 1e-4) << i;
    }
    // The bars as drawn (cm, at the line's levels): every level piece of a
    // top bar 4.5 cm under the top face, of a bottom bar 4.5 cm over the
    // soffit.
    int pezzi = 0;
    for (const auto& r : ferri) {
        using namespace checkdata;
        const bool sup = r.TipoFerro == TF_DirittoSup || r.TipoFerro == TF_MonconeSupSx || r.TipoFerro == TF_MonconeSupDx;
        const bool inf = r.TipoFerro == TF_DirittoInf || r.TipoFerro == TF_MonconeInfSx || r.TipoFerro == TF_MonconeInfDx;
        if (!sup && !inf)
            continue;
        for (int j = 1; j < r.Nv; ++j) {
            const auto& a = r.Vertici[static_cast<std::size_t>(j)];
            const auto& b = r.Vertici[static_cast<std::size_t>(j + 1)];
            if (std::fabs(a.y - b.y) > 1e-4 || std::fabs(a.x - b.x) < 0.1)
                continue;
            EXPECT_NEAR(a.y, sup ? 315.5 : 274.5, 1e-3) << int(r.TipoFerro) << " " << j;
            ++pezzi;
        }
    }
    EXPECT_GT(pezzi, 0);
}

// Every beam line of the example: the steel of the labels (n x L x the
// weight per metre of d, 7850 kg/m3 x pi d^2 / 4) against the schedule's
// weight of the line's bar record, the one both read: equal; every label's
// L the schedule's length of its bar.
TEST(TravataFerri, AcciaioDelleEtichetteComeLaDistintaSuOgniTravata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata::FileApri(false);
    const int n = static_cast<int>(checkdata::TTravata::FileSize());
    std::vector<checkdata::TTravata> linee(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        linee[static_cast<std::size_t>(i)].FileRead(i);
    checkdata::TTravata::FileChiudi();
    ASSERT_GT(n, 1);
    int disegnate = 0;
    for (int i = 0; i < n; ++i) {
        auto rec = linee[static_cast<std::size_t>(i)];
        const std::vector<checkdata::TFerroTravata> record = checks::FerriPosatiTravata(e.Modello, i).Ferri;
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, i, rec);
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TArrayFerroTravata ferri;
        DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, i, false, ferri, false);
        checks::TListaDistinta lista(60, 0);
        std::multiset<std::string> dalla;
        for (const auto& r : record) {
            if (r.Nv < 2)
                continue;
            lista.Ferro = r;
            lista.Piano = 1;
            lista.AggiungiFerroSpecchiabile(checkdata::TDF_LongCampata, 1);
        }
        double peso = 0;
        int etichette = 0;
        for (const auto& en : dxf.Disegno().entita) {
            int nb = 0, d = 0, L = 0;
            if (en.tipo != vantor::DxfTipo::Testo ||
                std::sscanf(en.testo.c_str(), "%d\xC3\xB8%d L=%d", &nb, &d, &L) != 3)
                continue;
            ++etichette;
            peso += nb * (L / 100.0) * 7850.0 * M_PI * (d / 1000.0) * (d / 1000.0) / 4;
        }
        const double pesoDistinta = checks::PesoDistintaFerri(lista.Voci(), checkdata::TDF_LongCampata);
        EXPECT_NEAR(peso, pesoDistinta, 1e-9 * pesoDistinta) << "travata " << i;
        EXPECT_GT(etichette, 0) << "travata " << i;
        disegnate += etichette > 0;
    }
    EXPECT_EQ(disegnate, n);
}

// A kinked bar over the sloping piece keeps its kink in its lane; a bar of
// one vertex is left out with a note; a kind outside the twelve is a range
// error.
TEST(TravataFerri, PiegaVerticeSoloETipoFuoriElenco)
{
    TDatiTravata t = LineaInclinata();
    t.TravataOrizzontale = false;
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TControlloDxf c(dxf);
    NuovoDisegnoDxf(ctx, c);
    for (int l = checkdata::GDL_LIV_TRA_DIRITTIS_ESP; l <= checkdata::GDL_LIV_TRA_FERPAR_IMP; ++l)
        AggiungiLivelloTabellaDxf(ctx, c, l);
    AggiungiLivelloTabellaDxf(ctx, c, checkdata::GDL_LIV_FERRIQ);
    ctx.RigheDisposizioneFerri.OffsetPrimaRigaFerri = 100;
    AzzeraRigheDisposizioneFerri(ctx);
    ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri = 50;
    // Along the top bar line at 3 cm cover: level 317 to x 500, then up
    // the slope 100 over 500 to x 1000 (cm).
    TArrayFerroTravata ferri(2);
    auto& f = ferri[0];
    f.Num = 2;
    f.fi = 16;
    f.Nv = 3;
    f.TipoFerro = checkdata::TF_DirittoSup;
    f.Vertici[1] = {-20, 317};
    f.Vertici[2] = {500, 317};
    f.Vertici[3] = {1020, 421};
    auto& g = ferri[1];
    g.Num = 1;
    g.fi = 12;
    g.Nv = 1;
    g.TipoFerro = checkdata::TF_DirittoInf;
    g.Vertici[1] = {100, 275};
    DisegnaGruppiFerriTravata(t, ctx, c, ferri, 60, false);
    const auto esp = Polilinee(dxf, "_ESP");
    ASSERT_EQ(esp.size(), 1u);
    ASSERT_EQ(esp[0].p.size(), 3u);
    // The first lane: 100 + 0.2 below the band of 60 (no centring on a sloping line).
    EXPECT_NEAR(f.SfasaYcm, 160.2, 1e-3);
    EXPECT_TRUE(StessaSagoma(TPoli{"", {{-20, 317}, {500, 317}, {1020, 421}}}, esp[0], f.SfasaYcm, 0.01));
    // Pieces 520 and 530.30 -> 530; label on the longest.
    std::multiset<std::string> testi;
    for (const auto& en : dxf.Disegno().entita)
        if (en.tipo == vantor::DxfTipo::Testo)
            testi.insert(en.testo);
    EXPECT_EQ(testi, (std::multiset<std::string>{"520", "530", "2\xC3\xB8" "16 L=1050"}));
    ASSERT_EQ(t.Note.size(), 1u);
    EXPECT_NE(t.Note[0].find("Ferro 2"), std::string::npos) << t.Note[0];

    // In editor mode the anchorages go on their own layer along the
    // exploded copy: 30 from the start on the first, level piece.
    vantor::TDXFReaderD ed;
    TControlloDxf ce(ed);
    NuovoDisegnoDxf(ctx, ce);
    AzzeraRigheDisposizioneFerri(ctx);
    TArrayFerroTravata conAncoraggio(1, f);
    conAncoraggio[0].AncIni = 30;
    DisegnaGruppiFerriTravata(t, ctx, ce, conAncoraggio, 60, true);
    std::vector<const vantor::DxfEntita*> amm;
    for (const auto& en : ed.Disegno().entita)
        if (en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_AMMORS))
            amm.push_back(&en);
    ASSERT_EQ(amm.size(), 1u);
    EXPECT_NEAR(amm[0]->punti[0].X, -20, 1e-3);
    EXPECT_NEAR(amm[0]->punti[1].X, 10, 1e-3);
    EXPECT_NEAR(amm[0]->punti[0].Y, 317 - conAncoraggio[0].SfasaYcm, 1e-3);

    TArrayFerroTravata fuori(1);
    fuori[0].Nv = 2;
    fuori[0].TipoFerro = 12;
    EXPECT_THROW(DisegnaGruppiFerriTravata(t, ctx, c, fuori, 60, false), vantor::ERangeError);
}

// Which sections go above a span: middle, differing ends, as the clear
// length allows (sezioni_in_campata.py works the table by hand). Wt 30 cm.
TEST(TravataSezioniInCampata, SceltaDelleSezioni)
{
    using A = std::array<int, 2>;
    const A M{2, 3};
    struct {
        A Ns, Ne;
        float L;
        bool prem;
        int atteso; // start, middle, end as three digits
    } casi[] = {{M, M, 500, false, 10},          {{4, 2}, M, 500, false, 110},    {{4, 2}, M, 100, false, 101},
                {{4, 2}, M, 70, false, 100},     {{4, 2}, {3, 4}, 100, false, 101}, {{4, 2}, {3, 4}, 70, false, 1},
                {{4, 2}, {3, 4}, 500, false, 111}, {M, M, 500, true, 101}};
    for (const auto& c : casi) {
        const auto r = ScegliSezioniInCampata(c.Ns, M, c.Ne, c.L, 30, c.prem);
        EXPECT_EQ(100 * r.Inizio + 10 * r.Mezzo + r.Fine, c.atteso) << c.L;
    }
}

// The sections above the spans of the first line of storey 1: each where
// the line's geometry puts it (sezioni_in_campata_esempio.py), with the
// bars of its check section as circles inside its outline.
TEST(TravataSezioniInCampata, SopraLeCampateDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata rec;
    const int k = PrimaTravataDelPiano(1, rec);
    ASSERT_GE(k, 0);
    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, k, rec);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    checkdata::TPreferenzeGraficizzazione pref;
    pref.VisSezioniTravi = false;
    pref.VisCodiceSezione = false;
    pref.VisSezioniInCampata = true;
    ctx.Pref = &pref;
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, false);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_sezioni_campata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "campate.txt");
        int r = 0;
        for (int i = 1; i <= t.NumTratti; ++i) {
            const auto& cs = CampataTravata(t, t.CampataTratto[i]);
            if (cs.Campata == r || cs.Campata < 1)
                continue;
            r = cs.Campata;
            const auto& camp = t.Campate[static_cast<std::size_t>(t.CampataTratto[i] - 1)];
            int fine = i + 1;
            float L = t.LuOrizTratto[i], Lmax = std::max(t.PuntoAppoggio[i].Y, t.PuntoAppoggio[i + 1].Y);
            while (fine <= t.NumTratti && t.CampataTratto[fine] == t.CampataTratto[i]) {
                L += t.LuOrizTratto[fine];
                ++fine;
                Lmax = std::max(Lmax, t.PuntoAppoggio[fine].Y);
            }
            const auto& tipo = e.Modello.EditorTipologie.Tipologia(camp.Tipologia);
            ASSERT_EQ(tipo.Forma, 'R');
            f << L << ' ' << camp.ConIn << ' ' << camp.ConFi << ' ' << tipo.D[1] << ' ' << tipo.D[2] << ' ' << Lmax
              << ' ' << t.PuntoAppoggio[i].X + PrimaLarghezzaAppoggioTravata(t, i) / 2 << ' '
              << t.PuntoAppoggio[fine].X - PrimaLarghezzaAppoggioTravata(t, fine) / 2;
            for (int slot = 0; slot < 3; ++slot) {
                const auto fs1 = checks::FerriFacceEntrataCampata(camp, slot);
                ASSERT_TRUE(fs1.has_value());
                f << ' ' << fs1->NumSup << ' ' << fs1->NumInf;
            }
            f << '\n';
        }
    }
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/travate/riferimenti/sezioni_in_campata_esempio.py";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(
        script, controllo_dxf::Virgolette(dir / "campate.txt") + " " + controllo_dxf::Virgolette(dir / "attesi.txt"),
        dir / "nessuno.json", log))
        << log;

    // The outlines on the section layer (30 wide) and the circles.
    const std::string liv = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI);
    std::vector<TPoli> contorni;
    std::vector<vantor::TPointD> centri;
    for (const auto& en : dxf.Disegno().entita) {
        if (en.layer != liv)
            continue;
        if (en.tipo == vantor::DxfTipo::Polilinea) {
            TPoli p{en.layer, en.punti};
            if (std::fabs(p.x2() - p.x1() - 30) < 0.05)
                contorni.push_back(p);
        }
        if (en.tipo == vantor::DxfTipo::Cerchio)
            centri.push_back(en.punti[0]);
        EXPECT_NE(en.tipo, vantor::DxfTipo::Testo) << en.testo;
    }
    std::ifstream in(dir / "attesi.txt");
    std::size_t n = 0, barre = 0;
    for (double x, y; in >> x >> y >> barre; ++n) {
        const auto it = std::find_if(contorni.begin(), contorni.end(), [&](const TPoli& p) {
            return std::fabs(p.x1() - x) < 0.05 && std::fabs((p.y1() + p.y2()) / 2 - y) < 0.05;
        });
        ASSERT_NE(it, contorni.end()) << x << ' ' << y;
        EXPECT_EQ(std::count_if(centri.begin(), centri.end(),
                                [&](const auto& q) {
                                    return q.X > it->x1() && q.X < it->x2() && q.Y > it->y1() && q.Y < it->y2();
                                }),
                  static_cast<long>(barre));
    }
    EXPECT_GT(n, 0u);
    EXPECT_EQ(contorni.size(), n);

    const fs::path file = dir / "sezioni_campata.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    const auto esito = controllo_dxf::Controlla(file);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

// Spans of steel or timber: one section for the spans of one type, its
// material line "Mat. =" and the profile name or "Legno", no stirrups and no
// bars in it, nothing above the spans.
TEST(TravataSezioniInCampata, MaterialeDiCampateInAcciaioELegno)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata rec;
    const int k = PrimaTravataDelPiano(1, rec);
    ASSERT_GE(k, 0);
    for (const uint8_t mat : {checkdata::MatAcciaio, checkdata::MatLegno}) {
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, k, rec);
        ASSERT_EQ(t.Campate.size(), 2u);
        for (auto& c : t.Campate)
            c.Mater = mat;
        const auto& tipo = e.Modello.EditorTipologie.Tipologia(t.Campate[0].Tipologia);
        std::string d;
        if (mat == checkdata::MatAcciaio)
            checkdata::DescrizioneAcciaioCarpenteria(e.Modello, tipo.NumMateriale, d);
        else
            DescrizioneMaterialeLegno(e.Modello, tipo.NumMateriale, d);
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        checkdata::TPreferenzeGraficizzazione pref;
        pref.VisSezioniTravi = true;
        pref.VisSezioniInCampata = true;
        ctx.Pref = &pref;
        TArrayFerroTravata ferri;
        DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, false);
        std::multiset<std::string> testi;
        int poli = 0, cerchi = 0;
        for (const auto& en : dxf.Disegno().entita)
            if (en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI)) {
                if (en.tipo == vantor::DxfTipo::Testo)
                    testi.insert(en.testo);
                poli += en.tipo == vantor::DxfTipo::Polilinea;
                cerchi += en.tipo == vantor::DxfTipo::Cerchio;
            }
        const std::string ultima = mat == checkdata::MatAcciaio ? tipo.Nome : "Legno";
        EXPECT_EQ(testi, (std::multiset<std::string>{"Campata 1-2,2-3", "Mat. =" + d, ultima})) << int(mat);
        EXPECT_EQ(poli, 1) << int(mat);
        EXPECT_EQ(cerchi, 0) << int(mat);
    }
}

} // namespace travate_prova
