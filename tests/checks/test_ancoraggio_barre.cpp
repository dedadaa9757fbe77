// Anchorage and lap lengths of beam-line bars by the code (EN 1992-1-1
// 8.4.2-8.4.4, 8.7.3; NTC 2018 §4.1.2.1.1.4 and §7.4.6.2.1): the bond
// conditions of Fig. 8.2, alpha1 and alpha2 of Table 8.2 from the bar's cd,
// the floors lb,min and l0,min; then a two-span line laid as the drawings
// and schedules lay it, whose bar ends and laps never fall short of the
// code's lengths, whatever number of diameters the user asks, and whose
// anchorage at the end columns counts from 6 diameters inside the column's
// face when so asked. Expected values: riferimenti/ancoraggi_barre.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"

using namespace checks;
using checkdata::TFerroTravata;

namespace ancoraggio_barre {

namespace {

// B450C and C25/30 as the material tables hold them (daN/cm2), under the
// Eurocodes (eta1 = 0.7 in poor bond).
const TMaterialiAncoraggio B450C_C25{4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};

TAncoraggioBarra Barra(bool buona, float cd = 0, bool piegata = false)
{
    TAncoraggioBarra a;
    a.BuonaAderenza = buona;
    a.cd = cd;
    a.Piegata = piegata;
    return a;
}

} // namespace

TEST(AncoraggioBarre, RegoleDelCodice)
{
    // Fig. 8.2: depth of the bar's axis below the top of a member h deep.
    struct CasoAderenza {
        float h, profondita;
        bool buona;
    };
    for (const auto& c : {CasoAderenza{200, 180, true}, CasoAderenza{500, 38, false}, CasoAderenza{500, 462, true},
                          CasoAderenza{288, 38, true}, CasoAderenza{289, 38, false}, CasoAderenza{700, 299, false},
                          CasoAderenza{700, 300, true}, CasoAderenza{0, 100, false}})
        EXPECT_EQ(BuonaAderenza(c.h, c.profondita), c.buona) << c.h << " " << c.profondita;

    struct Caso {
        const char* nome;
        float fi;
        TAncoraggioBarra a;
        float lbrqd, lbd, l0, l0Alfa6Uno;
    };
    const Caso casi[] = {
        {"16 buona", 16, Barra(true), 582.949f, 582.949f, 874.423f, 582.949f},
        {"16 scarsa", 16, Barra(false), 832.784f, 832.784f, 1249.176f, 832.784f},
        {"16 buona cd 22", 16, Barra(true, 22), 582.949f, 550.158f, 825.237f, 550.158f},
        {"16 scarsa cd 22", 16, Barra(false, 22), 832.784f, 785.940f, 1178.910f, 785.940f},
        // alpha2 at its floor 0.7
        {"12 buona cd 40", 12, Barra(true, 40), 437.212f, 306.048f, 459.072f, 306.048f},
        // a straight bar takes no alpha1 however thick its cover
        {"20 buona cd 70 diritta", 20, Barra(true, 70), 728.686f, 510.080f, 765.120f, 510.080f},
        // a bend with cd > 3 fi: alpha1 0.7, alpha2 of the bent bar
        {"20 buona cd 70 piegata", 20, Barra(true, 70, true), 728.686f, 471.824f, 707.736f, 471.824f},
        // a bend with cd < 3 fi: no reduction at all
        {"20 buona cd 50 piegata", 20, Barra(true, 50, true), 728.686f, 728.686f, 1093.029f, 728.686f},
        {"40 buona (eta2)", 40, Barra(true), 1584.100f, 1584.100f, 2376.150f, 1584.100f},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(LunghezzaAncoraggioBase(c.fi, B450C_C25, c.a.BuonaAderenza), c.lbrqd, 0.01f) << c.nome;
        EXPECT_NEAR(LunghezzaAncoraggio(c.fi, B450C_C25, c.a), c.lbd, 0.01f) << c.nome;
        EXPECT_NEAR(LunghezzaSovrapposizione(c.fi, B450C_C25, c.a), c.l0, 0.01f) << c.nome;
        EXPECT_NEAR(LunghezzaSovrapposizione(c.fi, B450C_C25, c.a, 1.0f), c.l0Alfa6Uno, 0.01f) << c.nome;
    }
    // The floors lb,min = 100 mm and l0,min = 200 mm of a bar that needs far
    // less than its yield; no material, no length.
    const TMaterialiAncoraggio debole{1000, 1.15f, 17.9f, 1.5f};
    EXPECT_NEAR(LunghezzaAncoraggioBase(8, debole, true), 64.772f, 0.01f);
    EXPECT_NEAR(LunghezzaAncoraggio(8, debole, Barra(true)), 100.0f, 1e-4f);
    EXPECT_NEAR(LunghezzaSovrapposizione(8, debole, Barra(true)), 200.0f, 1e-4f);
    EXPECT_EQ(LunghezzaAncoraggio(16, TMaterialiAncoraggio{}, Barra(true)), 0.0f);
    EXPECT_EQ(LunghezzaSovrapposizione(16, TMaterialiAncoraggio{}, Barra(true)), 0.0f);

    // cd of a layer across a 300 mm web, cover 30 (Fig. 8.3).
    struct CasoCd {
        float fi;
        int32_t n;
        bool piegata;
        float cd;
    };
    for (const auto& c : {CasoCd{16, 4, false, 22}, CasoCd{16, 2, false, 22}, CasoCd{12, 8, false, 11.1429f},
                          CasoCd{12, 9, false, 10}, CasoCd{16, 4, true, 22}, CasoCd{16, 1, false, 22}})
        EXPECT_NEAR(DistanzaCdBarra(c.fi, 300, 30, c.n, c.piegata), c.cd, 1e-3f) << c.fi << " " << c.n;
    EXPECT_EQ(DistanzaCdBarra(16, 0, 30, 4, false), 0.0f);
    EXPECT_EQ(DistanzaCdBarra(16, 300, 30, 0, false), 0.0f);
}

// Poor bond costs what the active code says: fbd / 1.5 under the Italian
// codes (NTC 2018 §4.1.2.1.1.4), eta1 = 0.7 under the Eurocodes (EN
// 1992-1-1 8.4.2 (2)); good bond the same under both. The lengths the
// layout lays, its laps (contact, alpha6 1.5) and the Italian rule from the
// materials (1.25 fyk) all read it.
TEST(AncoraggioBarre, AderenzaScarsaDelCodiceAttivo)
{
    struct TCaso {
        const char* Nome;
        float fi;
        bool Buona;
        vantor::TNormativa Norma;
        float lbrqd, lbd, l0;
    };
    const auto ntc = vantor::TNormativa::DM2018, ec = vantor::TNormativa::Eurocodici;
    const TCaso casi[] = {
        {"16 scarsa NTC", 16, false, ntc, 874.423f, 825.237f, 1311.635f},
        {"16 scarsa EC", 16, false, ec, 832.784f, 785.940f, 1249.176f},
        {"16 buona NTC", 16, true, ntc, 582.949f, 550.158f, 874.423f},
        {"40 scarsa NTC", 40, false, ntc, 2376.150f, 2376.150f, 3564.225f},
        {"40 scarsa EC", 40, false, ec, 2263.000f, 2263.000f, 3394.500f},
    };
    for (const auto& c : casi) {
        TMaterialiAncoraggio m = B450C_C25;
        m.Norma = c.Norma;
        EXPECT_NEAR(LunghezzaAncoraggioBase(c.fi, m, c.Buona), c.lbrqd, 0.01f) << c.Nome;
        EXPECT_NEAR(LunghezzaAncoraggio(c.fi, m, Barra(c.Buona, 22)), c.lbd, 0.01f) << c.Nome;
        EXPECT_NEAR(LunghezzaSovrapposizione(c.fi, m, BarraSovrapposta(Barra(c.Buona, 22))), c.l0, 0.01f) << c.Nome;
    }
    // Every code but the Eurocodes reads the Italian rule; a caller that
    // names none keeps the Eurocodes' reading.
    for (const auto n : {vantor::TNormativa::Norm0, vantor::TNormativa::DM2008, vantor::TNormativa::DM2018}) {
        TMaterialiAncoraggio m = B450C_C25;
        m.Norma = n;
        EXPECT_NEAR(LunghezzaAncoraggioBase(16, m, false), 874.423f, 0.01f);
    }
    EXPECT_NEAR(LunghezzaAncoraggioBase(16, TMaterialiAncoraggio{4500, 1.15f, 17.9f, 1.5f}, false), 832.784f, 0.01f);
    // The Italian rule from the materials, 1.25 fyk on the bond of fck 25
    // MPa, a top bar in poor bond: 1253.150 (the Eurocode's 1193.477).
    float r = 0;
    TAncoraggioBarra scarsa;
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(1, 0, 0, 0, 0, 40, 4500, 250, 0, 1.5f, 1.15f, 16, 300, 0, r, scarsa, ntc),
                1253.150f, 0.01f);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(1, 0, 0, 0, 0, 40, 4500, 250, 0, 1.5f, 1.15f, 16, 300, 0, r, scarsa, ec),
                1193.477f, 0.01f);
}

namespace {

// Two spans of 6000 mm on supports 300, 400 and 300 mm wide, 300 x 500,
// cover 30, bars of 16; four top bars at the supports, three bottom bars in
// the spans; the stock bar of 11400 mm makes both faces lap once.
TFamiglieLinea Famiglie()
{
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 400, 300};
    const int sup[9] = {4, 3, 2, 2, 2, 2, 2, 3, 4}, inf[9] = {2, 3, 3, 3, 3, 3, 3, 3, 2};
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = 6000.0f * v;
        c.Xf = c.Xi + 6000;
        c.Altezza = 500;
        c.Larghezza = 300;
        c.FerriSup = 4;
        c.FerriInf = 3;
        c.Mat = B450C_C25;
        c.DiamSup = c.DiamInf = 16;
        // The line's stations at its check sections: from the supports'
        // faces, every eighth of the clear span.
        const float fi = c.Xi + l.Appoggi[static_cast<std::size_t>(v)] / 2;
        const float passo = (c.Xf - l.Appoggi[static_cast<std::size_t>(v) + 1] / 2 - fi) / 8;
        for (int k = 0; k < 9; ++k)
            c.Sezioni.push_back({fi + passo * static_cast<float>(k), sup[k], inf[k]});
        l.Campate.push_back(c);
    }
    TFamiglieLinea f{l, l, l, l, l};
    for (TLineaFerri* x : {&f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati})
        for (auto& c : x->Campate)
            for (auto& s : c.Sezioni)
                s.Sup = s.Inf = 0;
    return f;
}

TArrayFerroTravata Posa(const TFamiglieLinea& f)
{
    TFerriOtt lavoro;
    PosaFerriLinea(f, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    OrdinaFerriTravata(ferri);
    return ferri;
}

bool Sopra(const TFerroTravata& f)
{
    using namespace checkdata;
    return f.TipoFerro == TF_DirittoSup || f.TipoFerro == TF_MonconeSupSx || f.TipoFerro == TF_MonconeSupDx;
}

// The developed length of a bar from its start (or its end) to the point
// of its level run at abscissa x: the anchorage that end holds beyond x.
float Sviluppo(const TFerroTravata& f, float x, bool inizio)
{
    float s = 0;
    for (int k = 1; k < f.Nv; ++k) {
        const int i = inizio ? k : f.Nv + 1 - k, j = inizio ? k + 1 : f.Nv - k;
        const auto& a = f.Vertici[static_cast<std::size_t>(i)];
        const auto& b = f.Vertici[static_cast<std::size_t>(j)];
        if (std::fabs(a.y - b.y) < 0.5f && (inizio ? a.x <= x && b.x >= x : a.x >= x && b.x <= x))
            return s + std::fabs(x - a.x);
        s += std::hypot(b.x - a.x, b.y - a.y);
    }
    return s;
}

// The bar of a face that starts (ends) at the outer face less the cover.
const TFerroTravata* Testata(const TArrayFerroTravata& ferri, bool sopra, bool inizio)
{
    for (const auto& f : ferri) {
        if (Sopra(f) != sopra)
            continue;
        float x0 = 1e30f, x1 = -1e30f;
        for (int k = 1; k <= f.Nv; ++k) {
            x0 = std::min(x0, f.Vertici[static_cast<std::size_t>(k)].x);
            x1 = std::max(x1, f.Vertici[static_cast<std::size_t>(k)].x);
        }
        if (inizio ? std::fabs(x0 + 120) < 0.01f : std::fabs(x1 - 12120) < 0.01f)
            return &f;
    }
    return nullptr;
}

// Overlap of the two pieces of a face cut by the stock length.
float Sovrapposizione(const TArrayFerroTravata& ferri, bool sopra)
{
    const TFerroTravata* a = Testata(ferri, sopra, true);
    const TFerroTravata* b = Testata(ferri, sopra, false);
    if (!a || !b || a == b)
        return 0;
    float fineA = -1e30f, inizioB = 1e30f;
    for (int k = 1; k <= a->Nv; ++k)
        fineA = std::max(fineA, a->Vertici[static_cast<std::size_t>(k)].x);
    for (int k = 1; k <= b->Nv; ++k)
        inizioB = std::min(inizioB, b->Vertici[static_cast<std::size_t>(k)].x);
    return fineA - inizioB;
}

} // namespace

TEST(AncoraggioBarre, NessunaBarraPosataPiuCortaDelCodice)
{
    // Top bars: poor bond (30 mm below the top of a 500 mm beam), cd 22:
    // lbd 785.940 straight, 832.784 bent at the end columns; the lap of two
    // pieces in contact (cd 0) 1249.176. Bottom bars: good bond, lbd
    // 550.158 straight, 582.949 bent, lap 874.423. At an end column the straight run from the axis to the outer
    // face less the cover is 120 mm; a leg holds 500 - 60 - 16 = 424 mm.
    struct Caso {
        const char* nome;
        int numDiametri;
        bool faccia6fi, colonnaSopra;
        float gambaSup, gambaInf, ritornoInf;
    };
    const Caso casi[] = {
        // The top leg runs on past the beam's depth into the column below;
        // with no column above, the bottom bar turns along the top face.
        {"regola d'aderenza", 0, false, false, 712.784f, 424, 38.949f},
        // 20 diameters (320 mm) ask less than the code: the code holds.
        {"20 diametri", 20, false, false, 712.784f, 424, 38.949f},
        // 60 diameters (960 mm) ask more: a floor above the code's length.
        {"60 diametri", 60, false, false, 840, 424, 416},
        // Counted from 6 diameters inside the column's face: 150 - 96 = 54
        // mm on the span side of the axis.
        {"6 diametri dalla faccia", 0, true, false, 658.784f, 408.949f, 0},
        {"pilastro sopra", 0, false, true, 712.784f, 462.949f, 0},
    };
    for (const auto& c : casi) {
        auto f = Famiglie();
        for (TLineaFerri* x : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati}) {
            x->NumDiametri = c.numDiametri;
            x->Faccia6fi = c.faccia6fi;
            x->ColonnaSopra.assign(3, c.colonnaSopra);
        }
        const auto ferri = Posa(f);
        for (const bool inizio : {true, false}) {
            const TFerroTravata* s = Testata(ferri, true, inizio);
            const TFerroTravata* i = Testata(ferri, false, inizio);
            ASSERT_TRUE(s && i) << c.nome;
            const float asse = inizio ? 0.0f : 12000.0f;
            const float inizio6fi = c.faccia6fi ? (inizio ? 54.0f : -54.0f) : 0.0f;
            // The developed end beyond the point the anchorage counts from.
            EXPECT_NEAR(Sviluppo(*s, asse + inizio6fi, inizio), 120 + (c.faccia6fi ? 54 : 0) + c.gambaSup, 0.01f)
                << c.nome;
            EXPECT_NEAR(Sviluppo(*i, asse + inizio6fi, inizio),
                        120 + (c.faccia6fi ? 54 : 0) + c.gambaInf + c.ritornoInf, 0.01f)
                << c.nome;
            const auto& gs = s->Vertici[inizio ? 1u : static_cast<std::size_t>(s->Nv)];
            // The layout lays the bar axes at the cover from the faces.
            EXPECT_NEAR(gs.y, -30 - c.gambaSup, 0.01f) << c.nome;
            // The bottom leg, and its return where there is one.
            const std::size_t n = static_cast<std::size_t>(i->Nv);
            const auto& gi = i->Vertici[inizio ? (c.ritornoInf > 0 ? 2u : 1u) : (c.ritornoInf > 0 ? n - 1 : n)];
            EXPECT_NEAR(gi.y, -470 + c.gambaInf, 0.01f) << c.nome;
        }
        // Laps of the code's length, or 1.5 times the diameters asked.
        const float lapSup = std::max(1249.176f, 1.5f * c.numDiametri * 16);
        const float lapInf = std::max(874.423f, 1.5f * c.numDiametri * 16);
        EXPECT_NEAR(Sovrapposizione(ferri, true), lapSup, 0.01f) << c.nome;
        EXPECT_NEAR(Sovrapposizione(ferri, false), lapInf, 0.01f) << c.nome;
    }
}

} // namespace ancoraggio_barre
