// The elevation of a beam line: the first line of storey 1 of the example
// building after calculation and checks (supports, faces, columns with
// their break lines, stirrups by zone with their notes, support
// dimensions, axes), read back from the drawing and by the DXF check; and a
// line of two pieces laid out by hand, one of them sloping like a roof, the
// other without a beam section. Expected values:
// tests/drawings/travate/riferimenti/travate_prospetto.py (the example's
// geometry and its span records) and travate_inclinata.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checks/bars/UDistinteFerri.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/travate/UFaseTravata.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace travate_prova {

const fs::path kRiferimenti = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/travate/riferimenti";

// The first record of ".Travate" on storey `piano`.
int PrimaTravataDelPiano(int piano, checkdata::TTravata& rec)
{
    checkdata::TTravata::FileApri(false);
    const int n = static_cast<int>(checkdata::TTravata::FileSize());
    int trovata = -1;
    for (int i = 0; i < n && trovata < 0; ++i) {
        rec.FileRead(i);
        if (rec.Piano == piano)
            trovata = i;
    }
    checkdata::TTravata::FileChiudi();
    return trovata;
}

std::vector<const vantor::DxfEntita*> SulLivello(const vantor::TDXFReaderD& d, checkdata::TGestDatLayer l,
                                                 vantor::DxfTipo tipo)
{
    std::vector<const vantor::DxfEntita*> v;
    const std::string nome = checkdata::NomeLivelloDisegno(l);
    for (const auto& e : d.Disegno().entita)
        if (e.layer == nome && e.tipo == tipo)
            v.push_back(&e);
    return v;
}

std::vector<std::string> Testi(const vantor::TDXFReaderD& d, checkdata::TGestDatLayer l)
{
    std::vector<std::string> v;
    for (const auto* e : SulLivello(d, l, vantor::DxfTipo::Testo))
        v.push_back(e->testo);
    return v;
}

TEST(TravataProspetto, PrimaTravataDelPrimoPiano)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata rec;
    const int k = PrimaTravataDelPiano(1, rec);
    ASSERT_GE(k, 0);
    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, k, rec);
    // Fixed lines 1, 2, 3: supports at the running sum of the grid's bays.
    ASSERT_EQ(t.NumTratti, 2);
    const float ascisse[] = {0, 500, 1000};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.NodoAppoggio[i], i);
        EXPECT_FLOAT_EQ(t.PuntoAppoggio[i].X, ascisse[i - 1]) << i;
        EXPECT_FLOAT_EQ(t.QuotaAppoggio[i], 320);
        EXPECT_FLOAT_EQ(PrimaLarghezzaAppoggioTravata(t, i), 50);
    }
    // The span records' stirrups, as the reference script takes them.
    for (int s = 1; s <= 2; ++s) {
        const auto& c = t.Campate[static_cast<std::size_t>(s - 1)];
        const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        ASSERT_EQ(st.NumBlocchi, 3);
        EXPECT_EQ(st.Dia, 8);
        EXPECT_FLOAT_EQ(c.ConIn3D, 50);
        const float passi[] = {110, 200, 110}, lunghezze[] = {1125, 2250, 1125};
        for (int b = 1; b <= 3; ++b) {
            EXPECT_FLOAT_EQ(st.Passo(b), passi[b - 1]);
            EXPECT_FLOAT_EQ(st.LunghezzaTratto(b), lunghezze[b - 1]);
        }
    }

    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, true);
    EXPECT_FALSE(ferri.empty()); // the bars of the checks, left for the caller

    // Column faces at the axis -+ 25, the top face of span 1 between the
    // faces of the columns above, the soffit 50 below.
    EXPECT_FLOAT_EQ(t.FacciaPilInfSx[1].s.X, -25);
    EXPECT_FLOAT_EQ(t.FacciaPilInfDx[1].s.X, 25);
    EXPECT_FLOAT_EQ(t.FacciaPilInfDx[3].s.X, 1025);
    EXPECT_FLOAT_EQ(t.LineaEstradosso[1].D.X - t.LineaEstradosso[1].s.X, 450);
    EXPECT_FLOAT_EQ(t.LineaIntradosso[1].s.Y, 270);
    EXPECT_EQ(t.StaffeTratto[1], 35);
    EXPECT_EQ(t.StaffeTratto[2], 35);

    // Stirrups of span 1: from the first column's face, by zone at the even
    // spacing of the zone, never wider than designed: 11 spaces of 10.23
    // (112.5 at 11), 12 of 18.75 (225 at 20), 11 of 10.23.
    std::vector<double> xs;
    for (const auto* l : SulLivello(dxf, checkdata::GDL_LIV_STAFFE, vantor::DxfTipo::Linea))
        if (l->punti[0].X < 500)
            xs.push_back(l->punti[0].X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 35u);
    EXPECT_NEAR(xs.front(), 25, 0.01);
    EXPECT_NEAR(xs.back(), 475, 0.01);
    for (std::size_t j = 1; j < xs.size(); ++j) {
        const double passo = j <= 11 || j > 23 ? 10.227273 : 18.75;
        EXPECT_NEAR(xs[j] - xs[j - 1], passo, 0.01) << j;
    }
    auto sopra = Testi(dxf, checkdata::GDL_LIV_STAFFEQ);
    std::map<std::string, int> conta;
    for (const auto& s : sopra)
        ++conta[s];
    EXPECT_EQ(conta["\xC3\xB8" "8/10.22"], 4);
    EXPECT_EQ(conta["\xC3\xB8" "8/18.75"], 2);
    EXPECT_EQ(conta["113"], 4);
    EXPECT_EQ(conta["225"], 2);
    EXPECT_EQ(Testi(dxf, checkdata::GDL_LIV_TITOLI), std::vector<std::string>{"Telaio 1 Piano 1"});
    EXPECT_EQ(Testi(dxf, checkdata::GDL_liv_FiliFissi), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Testi(dxf, checkdata::GDL_LIV_QUOTE), (std::vector<std::string>{"Q=320", "Q=320", "Q=320"}));

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "telaio_1_piano_1.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(kRiferimenti / "travate_prospetto.py", "", dir / "atteso.json", log))
        << log;
    controllo_dxf::TControlliRinviati::Aggiungi(file, dir / "atteso.json");
    // The axes at the supports, read by their position (an axis broken
    // round a text across it is several lines).
    const bool assi = controllo_dxf::EseguiRiferimento(kRiferimenti / "travate_prospetto.py",
                                                       "assi " + controllo_dxf::Virgolette(file), dir / "assi.txt", log);
    std::ifstream in(dir / "assi.txt");
    std::stringstream esito;
    esito << in.rdbuf();
    EXPECT_TRUE(assi) << log << esito.str();
}

TDatiTravata LineaInclinata();

// Every foundation beam line of the example (storey 0: no column below,
// the column above at every support) read back from its DXF file by
// riferimenti/fondazione_pilastri.py against the example's grid: the
// column above an inner support on its grid line, its faces at the axis
// -+ 25 and its "50" between them (before, 25 to 75 right of the axis: the
// record named no alignment and the drawing took that for a left-flush
// column over a column of width 0); the section's stirrup 3 cm in from
// every face around its bars (before through the bar centres, 4.1 cm in);
// the top and bottom bars to the beam's end faces (the outer faces of the
// end columns above) less the cover, 22 cm past the end axes, bent into
// the section there (before they stopped 3 cm short of the end axes, the
// end support being as wide as the column below, none).
TEST(TravataProspetto, FondazioniPilastriSulleLineeDeiFili)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        linee.emplace_back();
        linee.back().FileRead(i);
    }
    checkdata::TTravata::FileChiudi();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_fondazione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    int fondazioni = 0;
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const auto& rec = linee[k];
        if (rec.Piano != 0)
            continue;
        ++fondazioni;
        // The model centres every column on its fixed line.
        for (const auto& a : rec.Appoggi)
            EXPECT_EQ(a.FilFis, 2) << "telaio " << rec.NumTel;
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, static_cast<int>(k), rec);
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TArrayFerroTravata ferri;
        DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, static_cast<int>(k), false, ferri, false);
        const fs::path file = dir / ("telaio_" + std::to_string(rec.NumTel) + ".dxf");
        ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
        controllo_dxf::TControlliRinviati::Aggiungi(file);
    }
    ASSERT_EQ(fondazioni, 6);
    std::string log;
    EXPECT_TRUE(controllo_dxf::EseguiRiferimento(kRiferimenti / "fondazione_pilastri.py",
                                                 controllo_dxf::Virgolette(dir), dir / "esito.txt", log))
        << log;
    std::ifstream in(dir / "esito.txt");
    std::stringstream esito;
    esito << in.rdbuf();
    EXPECT_NE(esito.str().find("6 travate di fondazione controllate, 0 errori"), std::string::npos) << esito.str();
}

// A support axis at x = 0 from 100 down to 0 broken round the boxes of the
// texts across it: each piece runs between the boxes' edges (the figures
// are the boxes' own); a box beside the axis or below its end cuts
// nothing, two overlapping boxes one gap, a piece under 5 (a dot of the
// dash-dot pattern) is left out.
TEST(TravataProspetto, AsseSpezzatoAttornoAiTesti)
{
    using B = std::array<double, 4>;
    using T = std::vector<std::pair<float, float>>;
    const struct {
        std::vector<B> testi;
        T tratti;
    } casi[] = {
        {{}, {{100, 0}}},
        {{{-5, 60, 5, 70}, {-5, 20, 5, 30}}, {{100, 70}, {60, 30}, {20, 0}}},
        {{{2, 60, 9, 70}, {-5, -20, 5, -10}}, {{100, 0}}},
        {{{-5, 40, 5, 70}, {-3, 35, 3, 50}}, {{100, 70}, {35, 0}}},
        {{{-5, 90, 5, 120}, {-5, -5, 5, 3}}, {{90, 3}}},
        {{{-5, 60, 5, 70}, {-5, 52, 5, 57}}, {{100, 70}, {52, 0}}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TrattiAsseTravata(0, 100, 0, c.testi), c.tratti) << c.testi.size();
}

// A centred column above a column below it, and above a support without
// one (an inner support of a foundation beam): a record that names no
// alignment (code 0) draws it centred, as code 2.
TEST(TravataProspetto, PilastroSopraSenzaAllineamentoCentrato)
{
    for (const int16_t codice : {0, 2}) {
        TDatiTravata t = LineaInclinata();
        for (int i = 1; i <= 3; ++i) {
            t.QuotaAppoggio[i] = 0;
            t.Dimpin[i] = 0;
            t.NatPilIn[i] = checkdata::NP_None;
            t.Dimpsu[i] = 50;
            t.FilFis[i] = codice;
        }
        t.TravataCorrente.Piano = 0;
        TracciaFacceTravata(t);
        float Ybase = 0;
        QuotaBaseProspettoTravata(t, Ybase);
        CalcolaFaccePilastriInferiori(t, Ybase);
        CalcolaFaccePilastriSuperiori(t, Ybase);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(t.FacciaPilSupSx[i].s.X, 500 * (i - 1) - 25, 1e-3) << codice << " " << i;
            EXPECT_NEAR(t.FacciaPilSupDx[i].s.X, 500 * (i - 1) + 25, 1e-3) << codice << " " << i;
        }
    }
}

// A circular span's section: its ring about the outline's centre, the
// outer face at the cover, labelled with the length the schedule lists by
// the ring rule (LunghezzaStaffaCircolare): 40 cm across, cover 3, Ø8 ties
// of the example's first line: centre line 16.6 from the axis, 2π 16.6 +
// 2 x 10 x 0.8 = 120 cm (riferimenti/pilastrate.py, the same ring; before
// "L=" by the rectangle rule about a ring drawn at the outline's corner).
TEST(TravataProspetto, SezioneCircolareConLAnello)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata linea;
    checkdata::TTravata::FileApri(false);
    linea.FileRead(0);
    checkdata::TTravata::FileChiudi();
    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, 0, linea);
    ASSERT_FALSE(t.Campate.empty());
    auto camp = t.Campate.front();
    auto& tipi = e.Modello.EditorTipologie;
    vantor2::TSezione sez = tipi.Tipologia(camp.Tipologia);
    sez.Forma = 'C';
    sez.D[1] = 40;
    const int tipo = tipi.Aggiungi(sez);
    // The example is shared: the type goes again whatever happens.
    struct TTogli {
        vantor2::TEditorTipologieDialog& t;
        int n;
        ~TTogli() { t.Elimina(n); }
    } togli{tipi, tipo};
    camp.Forma = 'C';
    camp.Tipologia = tipo;
    const auto st = StaffeCampataTravata(t, t.CampataTratto[1]);
    ASSERT_EQ(st.Dia, 8);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    checkdata::TPreferenzeGraficizzazione pref;
    pref.FattIngrSezTelai = 1;
    ctx.Pref = &pref;
    float X = 0, Y = 0, Wc = 0;
    DisegnaSezioneCampata(t, ctx, TControlloDxf(dxf), e.Modello, camp, 1, 1, false, true, X, Y, 0, -1e6f, Wc, {}, {},
                          0);
    const auto testi = Testi(dxf, checkdata::GDL_LIV_SEZIONI);
    EXPECT_NE(std::find(testi.begin(), testi.end(), "L=120"), testi.end());
    // The ring in place: 48 points, outer edge 17 and inner 16.2 from the
    // outline's centre.
    const vantor::DxfEntita* contorno = nullptr;
    const vantor::DxfEntita* anello = nullptr;
    for (const auto* q : SulLivello(dxf, checkdata::GDL_LIV_SEZIONI, vantor::DxfTipo::Polilinea)) {
        if (!contorno && q->punti.size() == 72) contorno = q;
        if (!anello && q->punti.size() == 48) anello = q;
    }
    ASSERT_NE(contorno, nullptr);
    ASSERT_NE(anello, nullptr);
    double cx = 0, cy = 0;
    for (const auto& p : contorno->punti) cx += p.X / 72.0, cy += p.Y / 72.0;
    EXPECT_NEAR(std::hypot(anello->punti[0].X - cx, anello->punti[0].Y - cy), 17, 1e-3);
    EXPECT_NEAR(std::hypot(anello->punti[47].X - cx, anello->punti[47].Y - cy), 16.2, 1e-3);
}

// The existing building under assessment: its beam lines drawn, sectioned
// and scheduled with the ties its assessment checked, those put in for its
// members (EsempioEsistente: phi 6 at 20 cm), never the design run's phi 8
// at 22 the shear records hold. By hand: a span of 450 between columns 30
// wide is stirred over 450 - 15 - 15 = 420 cm, 420 / 20 = 21 intervals, 22
// ties; one of 500 between columns 40 over 460 cm, 23 intervals, 24 ties.
TEST(TravataProspetto, EsistenteConLeStaffeRilevate)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        linee.emplace_back();
        linee.back().FileRead(i);
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_FALSE(linee.empty());
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_esistente";
    fs::remove_all(dir);
    fs::create_directories(dir);
    int zone = 0, campate = 0;
    for (std::size_t k = 0; k < linee.size(); ++k) {
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, static_cast<int>(k), linee[k]);
        for (int s = 1; s <= t.TravataCorrente.Ncamp; ++s) {
            const auto st = StaffeCampataTravata(t, s);
            EXPECT_EQ(st.Dia, 6) << "travata " << k + 1 << " campata " << s;
            ASSERT_EQ(st.NumBlocchi, 1);
            EXPECT_FLOAT_EQ(st.Passo(1), 200);
        }
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TArrayFerroTravata ferri;
        DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, static_cast<int>(k), false, ferri, false);
        for (const auto& testo : Testi(dxf, checkdata::GDL_LIV_STAFFEQ))
            if (testo.rfind("\xC3\xB8", 0) == 0) {
                EXPECT_EQ(testo, "\xC3\xB8" "6/20") << "travata " << k + 1;
                ++zone;
            }
        // The ties of each span: 22 over 420, 24 over 460.
        for (int p = 1; p <= t.NumTratti; ++p) {
            const float luce = t.LuOrizTratto[p] - t.Dimpsu[p] / 2 - t.Dimpsu[p + 1] / 2;
            if (std::fabs(luce - 420) < 0.01f) {
                EXPECT_EQ(t.StaffeTratto[p], 22) << "travata " << k + 1;
                ++campate;
            } else if (std::fabs(luce - 460) < 0.01f) {
                EXPECT_EQ(t.StaffeTratto[p], 24) << "travata " << k + 1;
                ++campate;
            }
        }
        // The section's hoop: 24 x 44 outside (30 x 50 less 3 cm of clear
        // cover each side), its centre line half a tie in, 23.4 x 43.4,
        // developed 2 (23.4 + 43.4) + 2 x 10 x 0.6 = 145.6, L=146 (before
        // 2 (24 + 44) + 12 = 148 on the outer edge).
        const auto sezioni = Testi(dxf, checkdata::GDL_LIV_SEZIONI);
        EXPECT_NE(std::find(sezioni.begin(), sezioni.end(), "L=146"), sezioni.end()) << "travata " << k + 1;
        if (k == 0) {
            const fs::path file = dir / "travata_1.dxf";
            ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
            controllo_dxf::TControlliRinviati::Aggiungi(file);
        }
    }
    EXPECT_GT(zone, 0);
    EXPECT_GT(campate, 0);
    // The schedule, which the steel bill reads: the beams' ties phi 6, of
    // the length their sections print (before, measured on the bar
    // centres without hooks).
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    int staffe = 0;
    for (const auto& d : checkdata::LeggiDistintaFerri())
        if (d.TipoFerro == checkdata::TDF_StafCampata) {
            ++staffe;
            EXPECT_EQ(d.Ferro.fi, 6);
            EXPECT_FLOAT_EQ(d.Luce, 146);
        }
    EXPECT_GT(staffe, 0);
}

// Two pieces laid out by hand: span 1 a support piece without a beam
// section type, level; span 2 a beam rising 100 over its 500, with one
// stirrup zone of spacing 100 mm.
TDatiTravata LineaInclinata()
{
    TDatiTravata t;
    t.TravataCorrente.Ncamp = 2;
    t.TravataCorrente.Cop = 3;
    t.TravataCorrente.Piano = 3;
    t.TravataCorrente.NumTel = 7;
    t.TravataCorrente.Campate.assign(2, {});
    t.TravataCorrente.Appoggi.assign(3, {});
    t.TravataCorrente.Campate[0].TipoTra = 0;
    t.TravataCorrente.Campate[0].Campata = 1;
    t.TravataCorrente.Campate[1].TipoTra = 1;
    t.TravataCorrente.Campate[1].Campata = 2;
    t.NumTratti = 2;
    DimensionaDatiTravata(t, 2);
    t.Campate.assign(2, {});
    const float quote[] = {320, 320, 420};
    for (int i = 1; i <= 3; ++i) {
        t.QuotaAppoggio[i] = quote[i - 1];
        t.Dimpin[i] = t.Dimpsu[i] = 40;
        t.NatPilIn[i] = checkdata::NP_PilCa;
        t.NatPilSu[i] = checkdata::NP_PilCa;
        t.FilFis[i] = 2;
        t.NodoAppoggio[i] = 10 + i;
        t.TravataCorrente.Appoggi[static_cast<std::size_t>(i - 1)].Dimpin = 40;
    }
    const float incl = std::atan2(100.0f, 500.0f);
    for (int s = 1; s <= 2; ++s) {
        t.CampataTratto[s] = s;
        t.PosizioneAsta[s][1] = 1;
        t.InclinazioneAsta[s][1] = s == 2 ? incl : 0;
        t.LunghezzaAsta[s][1] = s == 2 ? std::hypot(500.0f, 100.0f) : 500;
        t.LuOrizTratto[s] = 500;
        t.LuRealeTratto[s] = t.LunghezzaAsta[s][1];
        t.AltezzeTratto[s] = {50, 0, 0};
        t.FormaTratto[s] = 'R';
        auto& c = t.Campate[static_cast<std::size_t>(s - 1)];
        c.Aste.SettaLen(1);
        // The record's member, whose length the line's piece copies.
        c.Aste.Luci[1] = t.LunghezzaAsta[s][1];
        c.ConIn3D = c.ConFi3D = 40;
        checkdata::TStaffature st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() +
                                                                  checkdata::TCampataTaglioSLU::Staffe);
        st.NumBlocchi = 1;
        st.Dia = 8;
        st.SetZona(1, s == 2 ? 100.0f : 0.0f, 0);
        st.Scrivi(const_cast<uint8_t*>(c.Mat_CA.Taglio(0).data()) + checkdata::TCampataTaglioSLU::Staffe);
    }
    TracciaFacceTravata(t);
    return t;
}

TEST(TravataProspetto, TrattoInclinatoEPezzoSenzaSezione)
{
    TDatiTravata t = LineaInclinata();
    // The sloping piece's faces follow the slope; the soffit lies 50 from
    // the top face, square to it.
    const retta& es = t.LineaEstradosso[2];
    EXPECT_FLOAT_EQ(es.D.Y - es.s.Y, 100);
    const retta& in = t.LineaIntradosso[2];
    EXPECT_NEAR((in.D.Y - in.s.Y) / (in.D.X - in.s.X), 0.2, 1e-5);
    // Measured vertically, at the abscissa of the soffit's start.
    EXPECT_NEAR(es.s.Y + 0.2f * (in.s.X - es.s.X) - in.s.Y, 50.990195, 1e-3);
    EXPECT_NEAR(in.s.X - es.s.X, 9.805807, 1e-3);

    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TControlloDxf c(dxf);
    NuovoDisegnoDxf(ctx, c);
    for (int l : {checkdata::GDL_LIV_CONTORNI, checkdata::GDL_liv_FiliFissi, checkdata::GDL_LIV_QUOTE,
                  checkdata::GDL_LIV_STAFFE, checkdata::GDL_LIV_STAFFEQ})
        AggiungiLivelloTabellaDxf(ctx, c, l);
    ctx.CopriferroCorrente = t.TravataCorrente.Cop;
    float Ybase = 0;
    QuotaBaseProspettoTravata(t, Ybase);
    EXPECT_FLOAT_EQ(Ybase, 220);
    ScriviNumeriQuoteAppoggiTravata(t, ctx, c, 500);
    EXPECT_EQ(Testi(dxf, checkdata::GDL_LIV_QUOTE), (std::vector<std::string>{"Q=320", "Q=320", "Q=420"}));
    CalcolaFaccePilastriInferiori(t, Ybase);
    CalcolaFaccePilastriSuperiori(t, Ybase);
    CalcolaLineeAliTravata(t);
    for (int i = 1; i <= 2; ++i)
        DisegnaContornoTrattoTravata(t, c, i, checkdata::MatCA);
    // The top face of the sloping piece now runs from the column face above
    // support 2 (x 520) to that above support 3 (x 980), on its slope.
    EXPECT_NEAR(t.LineaEstradosso[2].s.X, 520, 1e-3);
    EXPECT_NEAR(t.LineaEstradosso[2].s.Y, 324, 1e-3);
    EXPECT_NEAR(t.LineaEstradosso[2].D.X, 980, 1e-3);
    EXPECT_NEAR(t.LineaEstradosso[2].D.Y, 416, 1e-3);
    CalcolaLineeFerriPilastriInferiori(t, ctx.CopriferroCorrente);
    CalcolaLineeFerriPilastriSuperiori(t, ctx.CopriferroCorrente);
    TagliaLineaFerriSupAgliAssi(t);
    ProlungaFerriPilastriAllaLineaFerriSup(t);
    // The support piece gets no stirrups and no zone note; the sloping span
    // its stirrups square to the slope, 100 mm apart along it (469.9 cm in
    // 47 spaces of 9.998, marked as laid, cut down: 9.99).
    DisegnaStaffeTravata(t, ctx, c);
    EXPECT_EQ(t.StaffeTratto[1], 0);
    const auto staffe = SulLivello(dxf, checkdata::GDL_LIV_STAFFE, vantor::DxfTipo::Linea);
    EXPECT_EQ(t.StaffeTratto[2], 48);
    ASSERT_EQ(staffe.size(), 48u);
    const auto& a = *staffe[0];
    const auto& b = *staffe[1];
    EXPECT_NEAR(std::hypot(b.punti[0].X - a.punti[0].X, b.punti[0].Y - a.punti[0].Y), 10, 0.05);
    const double dx = a.punti[1].X - a.punti[0].X, dy = a.punti[1].Y - a.punti[0].Y;
    EXPECT_NEAR((dx * 500 + dy * 100) / (std::hypot(dx, dy) * std::hypot(500.0, 100.0)), 0, 1e-6); // square to the slope
    EXPECT_EQ(Testi(dxf, checkdata::GDL_LIV_STAFFEQ), (std::vector<std::string>{"\xC3\xB8" "8/9.99", "470"}));

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_inclinata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "inclinata.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(file);
}

// A beam of storey 2 laid by hand over the perimeter wall 7-8 of storey 1
// of the wall example: its name under the piece, half the wall's height
// below the soffit.
TEST(TravataProspetto, NomeDellaPareteSottoIlTratto)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    int numero = 0;
    for (int n = 1; n <= e.Modello.Muri.numElementi(1); ++n) {
        const auto w = e.Modello.Muri.getMuro(n, 1);
        if (w.Filo1 == 7 && w.Filo2 == 8)
            numero = n;
    }
    ASSERT_EQ(numero, 5);
    TDatiTravata t = LineaInclinata();
    for (int i = 1; i <= 3; ++i)
        t.QuotaAppoggio[i] = 600;
    t.TravataCorrente.Campate[0].TipoTra = 1;
    t.TravataCorrente.Campate[0].ParInf = {static_cast<int16_t>(numero), 1};
    t.AltezzeTratto[1] = {50, 300, 300};
    TracciaFacceTravata(t);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    ScriviNomiPareti(t, ctx, TControlloDxf(dxf), e.Modello);
    const auto testi = SulLivello(dxf, checkdata::GDL_LIV_TESTI, vantor::DxfTipo::Testo);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0]->testo, "Parete 5");
    EXPECT_NEAR(testi[0]->punti[0].X, 250, 1e-3);
    EXPECT_NEAR(testi[0]->punti[0].Y, 400, 1e-3);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_parete";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "parete.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(file);
}

// A column 30 wide above a column 50 wide, by alignment code: the faces
// above; and the support dimensions (none below a column that begins above
// the beam; those above aligned, measured 15 under the given top, on the
// columns' cut, their line 20 over it, clear of the break line's peak:
// were measured 5 under the top with the line 10 under that, on the break).
TEST(TravataProspetto, PilastroSopraAllineatoEQuote)
{
    struct Caso {
        int16_t FilFis;
        float sx, dx; // faces above at support 2 (axis 500)
    } casi[] = {{1, 475, 505}, {2, 485, 515}, {3, 495, 525}};
    for (const auto& k : casi) {
        TDatiTravata t = LineaInclinata();
        for (int i = 1; i <= 3; ++i) {
            t.QuotaAppoggio[i] = 320;
            t.Dimpin[i] = 50;
            t.Dimpsu[i] = 30;
            t.FilFis[i] = k.FilFis;
        }
        t.NatPilIn[3] = checkdata::NP_PilCaSu;
        TracciaFacceTravata(t);
        float Ybase = 0;
        QuotaBaseProspettoTravata(t, Ybase);
        CalcolaFaccePilastriInferiori(t, Ybase);
        CalcolaFaccePilastriSuperiori(t, Ybase);
        EXPECT_NEAR(t.FacciaPilSupSx[2].s.X, k.sx, 1e-3) << k.FilFis;
        EXPECT_NEAR(t.FacciaPilSupDx[2].s.X, k.dx, 1e-3) << k.FilFis;
        EXPECT_NEAR(t.FacciaPilSupSx[2].D.Y - t.FacciaPilSupSx[2].s.Y, 50, 1e-3);
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        checkdata::TPreferenzeGraficizzazione pref;
        pref.QuotePilSupAllineati = true;
        ctx.Pref = &pref;
        QuoteAppoggiTravata(t, ctx, TControlloDxf(dxf), 500);
        const auto quote = SulLivello(dxf, checkdata::GDL_LIV_QUOTE, vantor::DxfTipo::Quota);
        // Supports 1 and 2 below, 1 to 3 above.
        ASSERT_EQ(quote.size(), 5u) << k.FilFis;
        int allineate = 0;
        for (const auto* q : quote)
            allineate += std::fabs(q->punti[2].Y - 485) < 1e-3 && std::fabs(q->punti[0].Y - 505) < 1e-3;
        EXPECT_EQ(allineate, 3);
    }
}

// The same beam, level, under wall 5 of storey 2 (7-8): the wall's
// vertical starter bars across the piece and the note naming its drawing.
TEST(TravataProspetto, RipreseVerticaliDellaParete)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto muro = e.Modello.Muri.getMuro(5, 2);
    ASSERT_EQ(muro.Filo1, 7);
    ASSERT_EQ(muro.Filo2, 8);
    checkdata::TParete par;
    checkdata::TParete::FileApri(false);
    par.FileRead(muro.IndiceVerifica - 1);
    checkdata::TParete::FileChiudi();
    // The vertical bars the wall check designed, as the script takes them
    // (its first pier's, within its pile's uniform spacing).
    ASSERT_EQ(par.Arm_Vert.DiametroProgetto, 10);
    ASSERT_NEAR(par.Arm_Vert.Interax, 10.155556, 1e-4);
    ASSERT_FLOAT_EQ(par.Cop, 3);
    ASSERT_TRUE(par.Sismica);
    TDatiTravata t = LineaInclinata();
    for (int i = 1; i <= 3; ++i)
        t.QuotaAppoggio[i] = 600;
    t.InclinazioneAsta[2][1] = 0;
    t.TravataCorrente.Campate[1].ParSup = {5, 2};
    TracciaFacceTravata(t);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    checkdata::TPreferenzeGraficizzazione pref;
    ctx.Pref = &pref;
    ctx.CopriferroCorrente = 3;
    DisegnaRipreseVerticaliPareti(t, ctx, TControlloDxf(dxf), e.Modello);
    EXPECT_FLOAT_EQ(t.AltezzaRipreseVerticali, 40);
    const auto riprese = SulLivello(dxf, checkdata::GDL_LIV_PAR_VERT_IMP, vantor::DxfTipo::Linea);
    ASSERT_EQ(riprese.size(), 45u);
    EXPECT_NEAR(riprese.front()->punti[0].X, 523.5, 1e-3);
    EXPECT_NEAR(riprese.back()->punti[0].X, 970.344444, 1e-2);
    EXPECT_NEAR(riprese.front()->punti[0].Y, 553, 1e-3);
    EXPECT_NEAR(riprese.front()->punti[1].Y, 640, 1e-3);
    const auto note = SulLivello(dxf, checkdata::GDL_LIV_FERRIQ, vantor::DxfTipo::Testo);
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0]->testo, "Rip. Vert. : Vedi Parete dissipativa 5");
    EXPECT_NEAR(note[0]->punti[0].X, 750, 1e-3);
    EXPECT_NEAR(note[0]->punti[0].Y, 650, 1e-3);
}

TEST(TravataProspetto, AncoraggiInModoEditor)
{
    // A bar of three vertices 0-100-200 along x and anchorages of 30 and 150.
    checkdata::TFerroTravata f;
    f.Nv = 3;
    f.Vertici[1] = {0, 0};
    f.Vertici[2] = {100, 0};
    f.Vertici[3] = {100, 100};
    f.AncIni = 30;
    f.AncFin = 150;
    InserisciPuntiAncoraggioFerro(f);
    // 30 from the start: a vertex on the first stretch; 150 from the end
    // runs past the second vertex, 50 into the first stretch.
    ASSERT_EQ(f.Nv, 5);
    const checkdata::TPuntoFerro attesi[] = {{0, 0}, {30, 0}, {50, 0}, {100, 0}, {100, 100}};
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(f.Vertici[static_cast<std::size_t>(j + 1)].x, attesi[j].x, 1e-4) << j;
        EXPECT_NEAR(f.Vertici[static_cast<std::size_t>(j + 1)].y, attesi[j].y, 1e-4) << j;
    }
    // An anchorage longer than the bar draws the whole bar and no more.
    vantor::TDXFReaderD dxf;
    const TPointS p[] = {{0, 0}, {100, 0}, {100, 100}};
    DisegnaAncoraggiFerro(TControlloDxf(dxf), 0, 3, p, false, false, 500, 0, "AMMORSAMENTI");
    EXPECT_EQ(dxf.Disegno().entita.size(), 2u);
}

// The beam note gives the lengths the line's bars use, never less than the
// code's: a lap the bars lie in longer than l0 (two pieces of one run, 150
// cm over each other) is the note's l0, and the project's rule of 60
// diameters (Italian rule, lengths by diameters) raises anchorage and lap to
// 60 and 90 diameters (60 x 1.4 = 84 cm, 1.5 x 84 = 126 cm for a 14 mm bar).
TEST(TravataProspetto, NotaConLeLunghezzeDeiFerri)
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
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, k, false, ferri, true);
    ASSERT_FALSE(ferri.empty());
    const int fi = ferri.front().fi;
    struct TNota {
        long buona = -1, scarsa = -1, l0 = -1;
    };
    auto nota = [&](const TArrayFerroTravata& f) {
        TNota n;
        for (const auto& r : RigheNotaTravata(t, e.Modello, f)) {
            int d = 0;
            if (std::sscanf(r.c_str(), "\xC3\xB8%d: ancoraggio lbd %ld cm (buona aderenza), %ld cm (scarsa); "
                                       "sovrapposizione l0 %ld cm",
                            &d, &n.buona, &n.scarsa, &n.l0) == 4 &&
                d == fi)
                return n;
        }
        return n;
    };
    const TNota base = nota(ferri);
    ASSERT_GT(base.buona, 0) << "nessuna nota per il diametro " << fi;
    // Two pieces of one top run lapped by 150 cm, beside the line's bars.
    auto lapped = ferri;
    checkdata::TFerroTravata a;
    a.Num = 2;
    a.fi = static_cast<uint8_t>(fi);
    a.Nv = 2;
    a.TipoFerro = checkdata::TF_DirittoSup;
    a.AncIni = a.AncFin = 80;
    a.Vertici[1] = {0, -500};
    a.Vertici[2] = {500, -500};
    checkdata::TFerroTravata b = a;
    b.Vertici[1] = {350, -500};
    b.Vertici[2] = {900, -500};
    lapped.push_back(a);
    lapped.push_back(b);
    const TNota sovrapposti = nota(lapped);
    EXPECT_EQ(sovrapposti.buona, base.buona);
    EXPECT_EQ(sovrapposti.l0, std::max(base.l0, 150L));
    // The project's 60 diameters.
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    const auto prima = v;
    v.PersAncor_Attiva = true;
    v.PersAncor_CalcDaMateriali = false;
    v.PersAncor_NumDiam = 60;
    v.PersAncor_TipoNormativa = 0;
    const TNota diametri = nota(ferri);
    v = prima;
    const long d60 = std::lround(6.0 * fi), l60 = std::lround(9.0 * fi);
    EXPECT_EQ(diametri.buona, std::max(base.buona, d60));
    EXPECT_EQ(diametri.scarsa, std::max(base.scarsa, d60));
    EXPECT_EQ(diametri.l0, std::max(base.l0, l60));
    EXPECT_GT(diametri.buona, base.buona) << "60 diametri oltre l'ancoraggio del codice";
}

} // namespace travate_prova
