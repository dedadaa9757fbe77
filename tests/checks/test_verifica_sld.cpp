// Drift and pounding checks: the file layout and its reading rules, the
// ratio test at its limit, the pounding relations
// (riferimenti/controlli_struttura.py), and the example building.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/global/UVerificaSLD_Listati.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"

using namespace checks;
namespace fs = std::filesystem;

TEST(FileVerificaSLD, ZeroedFileVersionsAndSideFiles)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "verifica_sld_file";
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    TVerificaSLD::CreaFileAzzerato(base);
    ASSERT_EQ(fs::file_size(base + ".VerificaSLD"), 18729u);
    {
        std::ifstream f(base + ".VerificaSLD", std::ios::binary);
        for (int k = 0; k < 9; ++k) {
            TVerificaSLD_Dati d;
            f.read(reinterpret_cast<char*>(&d), sizeof d);
            EXPECT_EQ((+d.Versione), 288);
            EXPECT_EQ((+d.Esito), 0);
        }
    }
    // A file of version 80 holds slots 0 and 1: the others keep what the
    // buffers held.
    TVerificaSLD v;
    v.Slot[0].Versione = 80;
    v.Slot[1].Piani[1].VxRel = 1.5f;
    v.Slot[2].Esito = 1;
    v.Slot[2].Martellamento[0].STot = 3.0f;
    {
        std::ofstream f(base + ".VerificaSLD", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(&v.Slot[0]), sizeof(TVerificaSLD_Dati));
        f.write(reinterpret_cast<const char*>(&v.Slot[1]), sizeof(TVerificaSLD_Dati));
    }
    TVerificaSLD w;
    w.Slot[2].Martellamento[0].STot = 7.0f;
    ASSERT_TRUE(w.Leggi(base));
    EXPECT_FLOAT_EQ((+w.Slot[1].Piani[1].VxRel), 1.5f);
    EXPECT_FLOAT_EQ((+w.Slot[2].Martellamento[0].STot), 7.0f);
    // A file cut inside slot 1 is not read.
    fs::resize_file(base + ".VerificaSLD", 2081 + 100);
    EXPECT_FALSE(w.Leggi(base));

    std::vector<TVerificaSLD_Elemento> e(3);
    e[1].Num1 = 42;
    TVerificaSLD::ScriviElementi(base + ".VerificaSLD2", e);
    EXPECT_EQ(fs::file_size(base + ".VerificaSLD2"), 93u);
    EXPECT_EQ((+TVerificaSLD::LeggiElementi(base + ".VerificaSLD2")[1].Num1), 42);
    fs::resize_file(base + ".VerificaSLD2", 93 - 10);
    try {
        TVerificaSLD::LeggiElementi(base + ".VerificaSLD2");
        FAIL();
    } catch (const vantor::EMovra& x) {
        EXPECT_NE(std::string(x.what()).find("Archivio.VerificaSLD2"), std::string::npos);
    }
}

TEST(VerificaSLD, RatioTestAndPoundingRelations)
{
    double r = 0;
    // Limit 1.6 cm (0.005 x 320, NTC 2018 §7.3.6.1 dr ≤ 0.005 h): a drift
    // of exactly the limit passes, as does a ratio of 1.001; 1/8000 over
    // the limit fails, less than the four decimals' tolerance does not
    // (riferimenti/verifica_sld.py).
    EXPECT_TRUE(RapportoSLDVerificato(1.6f, 1.6f, 0.1f, 320, r));
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_TRUE(RapportoSLDVerificato(1.6016f, 1.6f, 0.1f, 320, r));
    EXPECT_FALSE(RapportoSLDVerificato(1.6f, 1.6002f, 0.1f, 320, r));
    EXPECT_NEAR(r, 0.999875, 1e-6);
    EXPECT_TRUE(RapportoSLDVerificato(1.6f, 1.60005f, 0.1f, 320, r));
    EXPECT_FALSE(RapportoSLDVerificato(1.6f, 0.1f, 0.1f, 0, r));
    EXPECT_TRUE(RapportoSLDVerificato(1.6f, 0.0f, 0.0f, 320, r));

    // The floor listing colours a drift as the check judges it: at its
    // limit green, 1/8000 over it red.
    TVerificaSLD w;
    w.NPiani = 2;
    w.Slot[0].Piani[1] = {0, 0, 0, 0, 1.6f, 0.1f, 320, 1.6f, 1, 0, 0};
    w.Slot[0].Piani[2] = {0, 0, 0, 0, 1.6002f, 0.1f, 320, 1.6f, 0, 0, 0};
    checkdata::TPreferenzeVerifiche pr{};
    pr.Sld.TipoVerifica = 0;
    const auto l = ListatoVerificaSLD({2, "SLD", 0}, w, pr, "");
    ASSERT_EQ(l.Righe.size(), 3u);
    EXPECT_EQ(l.Righe[1].Colori[3], TColoreCellaSLD::Verde);
    EXPECT_EQ(l.Righe[1].Colori[6], TColoreCellaSLD::Verde);
    EXPECT_EQ(l.Righe[2].Colori[3], TColoreCellaSLD::Rosso);

    const std::vector<double> v = {0, 1.0, 2.0}, q = {0, 320, 640};
    EXPECT_DOUBLE_EQ(InterpolaSpostamentoQuota(v, q, 480), 1.5);
    EXPECT_DOUBLE_EQ(InterpolaSpostamentoQuota(v, q, 320), 1.0);    // at a floor
    EXPECT_DOUBLE_EQ(InterpolaSpostamentoQuota(v, q, 320.004), 1.0000125); // the floor above it by two decimals
    EXPECT_DOUBLE_EQ(InterpolaSpostamentoQuota(v, q, 900), 2.0);      // no extrapolation
    EXPECT_NEAR(SpostamentoEdificioAdiacente(960, 0, 0.261, 1.35, vantor::TNormativa::DM2018), 3.38256, 1e-9);
    EXPECT_NEAR(SpostamentoEdificioAdiacente(960, 0, 0.261, 1.35, vantor::TNormativa::DM2008), 6.76512, 1e-9);
}

// The example, element mode at SLD: every column against its own height,
// limit 0.005 h; the drift of each storey bracketed by the displacements of
// the seismic conditions combined by hand; floor mode the same limits.
TEST(VerificaSLD, ExampleBuildingDriftAndPounding)
{
    auto e = esempio_test::EsempioCondiviso("verifica_sld");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& calc = e->Calcolo;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &calc);
    checkdata::TPreferenzeVerifiche p{};
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 1;
    p.Sld.ValoreLimiteSL = 0;
    TVerificaSLD v;
    v.VerificheSLD(m, calc, inv, p, e->Base);
    ASSERT_EQ(v.NPiani, 3);
    const auto el = TVerificaSLD::LeggiElementi(e->Base + ".VerificaSLD2");
    ASSERT_EQ(el.size(), 27u);
    for (const auto& x : el) {
        EXPECT_NEAR((+x.H), 320.0, 0.01);
        EXPECT_NEAR((+x.VLim), 1.6, 1e-5);
    }
    // Storey drifts from the column's two nodes in the SLD conditions:
    // Ex + 0.3 Ey with their accidental torsions bound the envelope from
    // above; Ex alone from below. The example is solved by modes: Ex and Ey
    // give their drifts mode by mode, a magnitude (the difference of the
    // nodes' combined displacements would lose the modes' signs).
    const auto* in = calc.GetPSefInput();
    const auto& dg = m.DatiGenModello;
    ASSERT_EQ(in->TipoAnalisiH, 2);
    double maxInf = 0;
    for (int piano = 1; piano <= 3; ++piano) {
        double sup = 0, inf = 0, maxSup = 0;
        for (const auto& x : el)
            if (x.Piano == piano)
                sup = std::max(sup, static_cast<double>(x.VxRel));
        // Column on line 1 of this storey: its nodes by height.
        for (int k = 1; k <= in->NumAste; ++k) {
            const auto& a = in->Aste[static_cast<std::size_t>(k)];
            if (!a.Pilastro)
                continue;
            const auto& I = in->Nodi[static_cast<std::size_t>(a.NodoI)];
            const auto& J = in->Nodi[static_cast<std::size_t>(a.NodoJ)];
            const int basso = I.Z < J.Z ? a.NodoI : a.NodoJ, alto = I.Z < J.Z ? a.NodoJ : a.NodoI;
            const double zb = std::min(I.Z, J.Z);
            if (std::fabs(zb - 320.0 * (piano - 1)) > 1)
                continue;
            const auto d = [&](int tipo) {
                return std::fabs(calc.GetCinRelativoNodi(alto, basso, dg.getPosAzione(tipo), 1)[0]);
            };
            inf = std::max(inf, d(4));
            const double bound = d(4) + d(7) + 0.3 * (d(5) + d(8)) + d(1) * 3;
            maxSup = std::max(maxSup, bound);
        }
        EXPECT_GE(sup, inf * 0.999) << piano;
        EXPECT_LE(sup, maxSup * 1.001) << piano;
        maxInf = std::max(maxInf, inf);
        // The floor keeps its worst column.
        EXPECT_FLOAT_EQ((+v.Slot[0].Piani[static_cast<std::size_t>(piano)].VLim), 1.6f);
    }
    EXPECT_GT(maxInf, 0.1);

    // Pounding: an adjacent building of 960 cm on side X+ only, joint 10 cm.
    p.Varie.Esegui_Martellamento = true;
    p.Varie.DatiMartel.E[0] = {10.0f, 0, 0.0f, 960.0f, 0.0f};
    TVerificaSLD w;
    w.VerificheSLD(m, calc, inv, p, e->Base);
    const auto& P = w.Slot[2].Martellamento;
    EXPECT_NEAR((+P[0].QuotaVer), 960.0, 0.5);
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    dg.getValoriSpettro(true, true, 1.0, sp, dm);
    EXPECT_NEAR((+P[0].SEdEs), 960.0 * sp[0].ag * sp[0].SsOrizz * sp[0].St / 100.0, 1e-4);
    EXPECT_NEAR((+P[0].STot), std::fabs(P[0].SSt) + std::fabs(P[0].SEdEs), 1e-5);
    EXPECT_FLOAT_EQ((+P[0].SpesGiunto), 10.0f);
    for (int d = 1; d < 4; ++d) {
        EXPECT_EQ((+P[static_cast<std::size_t>(d)].Esito), 1);
        EXPECT_FLOAT_EQ((+P[static_cast<std::size_t>(d)].STot), 0.0f);
    }
    // The structure's displacement at the top: the SLV floor extreme times
    // mu_d, which is at least 1.
    EXPECT_GE((+P[0].SSt), (+w.Slot[2].Piani[3].VxMax) * 0.999);
}

// The example's storey drifts against the limits of NTC 2018 §7.3.6.1 by
// the kind of infill or structure (riferimenti/controlli_struttura.py):
// every column of 320 cm against 0.005 h (fragile infill), 0.0075 h
// (ductile), 0.002 h (ordinary masonry), 0.003 h (reinforced masonry) at
// SLD, and a limit given by the user (0.0015 h). The drifts do not depend
// on the limit; each outcome is the ratio of the limit over the larger
// drift, above 1 (the largest column drift, 0.588 cm from the solver
// with the accidental torsion at the damage state's own size, its modes'
// drifts combined mode by mode, holds against 1.6, 2.4, 0.64 and 0.96 cm
// and fails against 0.48). The example
// (use class II) has no operational-state results: the 2/3 limit of SLO
// is not reached from here.
TEST(VerificaSLD, ExampleBuildingDriftLimitsByInfillKind)
{
    auto e = esempio_test::EsempioCondiviso("verifica_sld_limiti");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& calc = e->Calcolo;
    ASSERT_EQ(static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa), 6);
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &calc);
    struct Caso {
        uint8_t tipo;
        float drp, limite; // cm, h = 320 cm
        bool verificata;
    };
    std::vector<TVerificaSLD_Elemento> primo;
    for (const auto& k : {Caso{0, 0, 1.6f, true}, Caso{1, 0, 2.4f, true}, Caso{3, 0, 0.64f, true},
                          Caso{4, 0, 0.96f, true}, Caso{2, 0.0015f, 0.48f, false}}) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        checkdata::TPreferenzeVerifiche p{};
        p.Sld.EseguiVerifica = true;
        p.Sld.TipoVerifica = 1;
        p.Sld.ValoreLimiteSL = k.tipo;
        p.Sld.Drp = k.drp;
        TVerificaSLD v;
        v.VerificheSLD(m, calc, inv, p, e->Base);
        const auto el = TVerificaSLD::LeggiElementi(e->Base + ".VerificaSLD2");
        ASSERT_EQ(el.size(), 27u);
        if (primo.empty())
            primo = el;
        int errori = 0;
        double massimo = 0;
        for (std::size_t i = 0; i < el.size(); ++i) {
            const auto& x = el[i];
            EXPECT_NEAR((+x.VLim), k.limite, 1e-5);
            const double vx = std::fabs(x.VxRel), vy = std::fabs(x.VyRel);
            const double r = std::min(x.VLim / std::max(1e-16, vx), x.VLim / std::max(1e-16, vy));
            const bool ok = std::round(r * 1e4) > 1e4;
            EXPECT_EQ(x.Verificato != 0, ok) << i;
            errori += ok ? 0 : 1;
            massimo = std::max({massimo, vx, vy});
            EXPECT_EQ((+x.VxRel), (+primo[i].VxRel)) << i;
            EXPECT_EQ((+x.VyRel), (+primo[i].VyRel)) << i;
        }
        EXPECT_EQ(v.NumErrori, errori);
        EXPECT_EQ(errori == 0, k.verificata) << massimo;
        EXPECT_NEAR(massimo, 0.5880, 0.0005);
    }
}

// The example solved by modes: a column's drift is its two nodes' drift of
// each mode combined over the modes (the pair's reading, checked by hand
// on the shear-type frame: platform/corlin/riferimenti/
// rotazioni_corda_modali.py), never less than the difference of the nodes'
// combined extremes, which loses the modes' signs; a storey in floor mode
// reads at least its columns' drifts. An analysis without modes keeps the
// extremes' reading (the example tests above).
TEST(VerificaSLD, ModalAnalysisDriftModeByMode)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "verifica_sld_modale", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
        });
    });
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& calc = e->Calcolo;
    const auto* in = calc.GetPSefInput();
    ASSERT_EQ(in->TipoAnalisiH, 2);
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &calc);
    checkdata::TPreferenzeVerifiche p{};
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 1;
    p.Sld.ValoreLimiteSL = 0;
    TVerificaSLD v;
    v.VerificheSLD(m, calc, inv, p, e->Base);
    const auto el = TVerificaSLD::LeggiElementi(e->Base + ".VerificaSLD2");
    ASSERT_EQ(el.size(), 27u);
    const auto tipo = static_cast<corlin::TTipoVerifica>(1);
    const auto cin = inv.getCinNodi(tipo, 4);
    double guadagno = 0;
    std::array<double, 4> colonnaMax{};
    for (const auto& x : el) {
        int basso = 0, alto = 0;
        double zb = 1e30, za = -1e30;
        for (int k = 1; k <= in->NumAste; ++k) {
            const auto& a = in->Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello != x.Num1)
                continue;
            for (int n : {a.NodoI, a.NodoJ}) {
                const double z = in->Nodi[static_cast<std::size_t>(n)].Z;
                if (z < zb)
                    zb = z, basso = n;
                if (z > za)
                    za = z, alto = n;
            }
        }
        ASSERT_GT(basso, 0);
        const auto& u = cin[static_cast<std::size_t>(alto)];
        const auto& l = cin[static_cast<std::size_t>(basso)];
        const double vecchio = std::max(std::fabs(u.Max[0] - l.Max[0]), std::fabs(u.Min[0] - l.Min[0]));
        std::vector<double> mn, mx;
        inv.InviluppoValori(tipo, 4, 1, [&](int c) {
            return std::vector<double>{calc.GetCinRelativoNodi(alto, basso, c, tipo)[0]};
        }, mn, mx);
        const double modi = std::max(std::fabs(mn[0]), std::fabs(mx[0]));
        EXPECT_NEAR((+x.VxRel), std::max(vecchio, modi), 1e-6 * (1 + modi)) << x.Num1;
        guadagno = std::max(guadagno, modi / vecchio);
        auto& c = colonnaMax[static_cast<std::size_t>(x.Piano)];
        c = std::max(c, static_cast<double>(x.VxRel));
    }
    // Some columns read more than the extremes did.
    EXPECT_GT(guadagno, 1.005);

    p.Sld.TipoVerifica = 0;
    TVerificaSLD f;
    f.VerificheSLD(m, calc, inv, p, e->Base);
    ASSERT_EQ(f.NPiani, 3);
    for (int piano = 1; piano <= 3; ++piano)
        EXPECT_GE((+f.Slot[0].Piani[static_cast<std::size_t>(piano)].VxRel),
                  colonnaMax[static_cast<std::size_t>(piano)] * 0.9999) << piano;
}
