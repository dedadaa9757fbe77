// Rebar-schedule entry list and the drawing-data preparation with its state
// file.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/sections/UFontiFerriParete.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
using checkdata::TFerroTravata;
namespace fs = std::filesystem;

namespace {

TFerroTravata Ferro(std::initializer_list<std::pair<float, float>> v, uint8_t tipo = checkdata::TF_DirittoSup,
                    uint8_t fi = 16, int num = 2)
{
    TFerroTravata f;
    f.TipoFerro = tipo;
    f.fi = fi;
    f.Num = num;
    int k = 1;
    for (const auto& [x, y] : v)
        f.Vertici[static_cast<std::size_t>(k++)] = {x, y};
    f.Nv = static_cast<uint8_t>(v.size());
    return f;
}

void Aggiungi(TListaDistinta& l, const TFerroTravata& f, uint8_t tipo = checkdata::TDF_LongCampata, int acciaio = 1)
{
    l.Ferro = f;
    l.AggiungiFerroSpecchiabile(tipo, acciaio);
}

std::string CartellaTest(const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    return base;
}

} // namespace

TEST(ListaDistinta, FerroRovesciatoEStessaFormaEntroLaTolleranzaSiFondono)
{
    TListaDistinta l(3, 2);
    l.Piano = 1;
    Aggiungi(l, Ferro({{0, 300}, {0, 0}, {5000, 0}, {5000, 300}}));
    // The same bar laid the other way, shifted and 3 mm off: one entry that
    // keeps the first bar's coordinates.
    l.Piano = 2;
    Aggiungi(l, Ferro({{7003, 300}, {7003, 0}, {2000, 0}, {2000, 300}}));
    ASSERT_EQ(l.Voci().size(), 1u);
    const auto& v = l.Voci()[0];
    EXPECT_EQ(v.Ferro.Num, 4);
    EXPECT_EQ(v.NumPerPiano, (std::vector<int32_t>{0, 2, 2, 0}));
    EXPECT_FLOAT_EQ(v.Ferro.Vertici[3].x, 5000.0f);
    EXPECT_FLOAT_EQ(v.Luce, 30 + 500 + 30);
}

TEST(ListaDistinta, AcciaioDiametroVerticiOTipoDiversiDannoVociDiverse)
{
    TListaDistinta l(1, 0);
    const auto base = Ferro({{0, 0}, {3000, 0}});
    Aggiungi(l, base);
    Aggiungi(l, base, checkdata::TDF_LongCampata, 2);
    Aggiungi(l, Ferro({{0, 0}, {3000, 0}}, checkdata::TF_DirittoSup, 20));
    Aggiungi(l, Ferro({{0, 0}, {1500, 0}, {3000, 0}}));
    Aggiungi(l, base, checkdata::TDF_LongColonna);
    EXPECT_EQ(l.Voci().size(), 5u);
}

TEST(ListaDistinta, PiuLunghiPrimaParitaInOrdineDiArrivoUnVerticeInFondo)
{
    TListaDistinta l(1, 0);
    Aggiungi(l, Ferro({{0, 0}}, checkdata::TF_DirittoSup, 8));
    Aggiungi(l, Ferro({{0, 0}, {2000, 0}}, checkdata::TF_DirittoSup, 10));
    Aggiungi(l, Ferro({{0, 0}, {4000, 0}}));
    Aggiungi(l, Ferro({{0, 0}, {2000, 0}}, checkdata::TF_DirittoSup, 12));
    ASSERT_EQ(l.Voci().size(), 4u);
    EXPECT_FLOAT_EQ(l.Voci()[0].Luce, 400);
    EXPECT_EQ(l.Voci()[1].Ferro.fi, 10);
    EXPECT_EQ(l.Voci()[2].Ferro.fi, 12);
    EXPECT_FLOAT_EQ(l.Voci()[3].Luce, 0);
    // Each segment is rounded to the centimetre on its own.
    EXPECT_FLOAT_EQ(TListaDistinta::LunghezzaFerro(Ferro({{0, 0}, {1004, 0}, {1004, 1006}}), false), 100 + 101);
    EXPECT_NEAR(TListaDistinta::LunghezzaFerro(Ferro({{200, 0}}), true), 3.14159265 * 20, 1e-4);
}

TEST(ListaDistinta, MonconeESpeculareSiFondonoSagomatoNo)
{
    TListaDistinta l(1, 0);
    Aggiungi(l, Ferro({{0, 400}, {0, 0}, {1500, 0}}, checkdata::TF_MonconeSupSx));
    Aggiungi(l, Ferro({{1500, 400}, {1500, 0}, {0, 0}}, checkdata::TF_MonconeSupDx));
    EXPECT_EQ(l.Voci().size(), 1u);
    Aggiungi(l, Ferro({{0, 0}, {1000, 0}, {1500, 500}, {3000, 500}}, checkdata::TF_Sagomato));
    Aggiungi(l, Ferro({{3000, 0}, {2000, 0}, {1500, 500}, {0, 500}}, checkdata::TF_Sagomato));
    EXPECT_EQ(l.Voci().size(), 3u);
    // A new entry keeps the orientation of its first bar.
    EXPECT_FLOAT_EQ(l.Voci()[0].Ferro.Vertici[1].x, 0.0f);
}

TEST(ListaDistinta, StaffeTraspostaSiFondono)
{
    TListaDistinta l(1, 0);
    l.Ferro = Ferro({{0, 0}, {300, 0}, {300, 500}, {0, 500}}, checkdata::TF_Sagomato, 8, 50);
    l.AggiungiStaffa(checkdata::TDF_StafCampata, 1);
    l.Ferro = Ferro({{0, 0}, {500, 0}, {500, 300}, {0, 300}}, checkdata::TF_Sagomato, 8, 20);
    l.AggiungiStaffa(checkdata::TDF_StafCampata, 1);
    ASSERT_EQ(l.Voci().size(), 1u);
    EXPECT_EQ(l.Voci()[0].Ferro.Num, 70);
    EXPECT_EQ(l.Voci()[0].Ferro.Nv, 5);
    EXPECT_FLOAT_EQ(l.Voci()[0].Luce, 160);
}

// ---------------------------------------------------------------------------
namespace {

// Two beam lines, frames 1 and 2 of storey 1, with one identical top bar.
std::vector<TFerroTravata> FerriDueTravate(int, void*)
{
    return {Ferro({{0, 0}, {6000, 0}}, checkdata::TF_DirittoSup, 16, 3),
            Ferro({{0, 0}, {6000, 0}}, checkdata::TF_DirittoInf, 16, 2)};
}
std::vector<TFerroTravata> NessunFerro(int, void*) { return {}; }

void ScriviDueTravate()
{
    checkdata::TTravata::FileApri(true);
    for (int k = 0; k < 2; ++k) {
        checkdata::TTravata t;
        t.Piano = 1;
        t.NumTel = k + 1;
        t.Ncamp = 1;
        t.Campate.resize(1);
        t.Appoggi.resize(2);
        t.FileWrite(k);
    }
    checkdata::TTravata::FileChiudi();
}

} // namespace

TEST(CreaDistinteFerri, StessiFerriDiDueTelaiUnaVoce)
{
    const auto base = CartellaTest("checks_distinte_telai");
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(600, 0);
    m.AggiungiTelaio({1, 2});
    m.AggiungiTelaio({2, 1});
    ScriviDueTravate();
    CreaDistinteFerri(m, nullptr, {FerriDueTravate});
    const auto v = checkdata::LeggiDistintaFerri();
    // Top and (flipped) bottom bars of both beam lines: one straight entry.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Ferro.Num, 10);
    EXPECT_EQ(v[0].NumTelaio[1][1], 5);
    EXPECT_EQ(v[0].NumTelaio[1][2], 5);
    EXPECT_EQ(v[0].NumPerPiano[1], 10);

    // No bar at all: the schedule stays as it was.
    const auto prima = fs::file_size(base + ".DistintaFerri");
    CreaDistinteFerri(m, nullptr, {NessunFerro});
    EXPECT_EQ(fs::file_size(base + ".DistintaFerri"), prima);
    EXPECT_EQ(checkdata::LeggiDistintaFerri().size(), 1u);
}

TEST(CreaDistinteFerri, SenzaTravateAvvisa)
{
    CartellaTest("checks_distinte_senza_travate");
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    CreaDistinteFerri(m, nullptr, {FerriDueTravate});
    EXPECT_TRUE(dlg->HaMostrato("Verifiche non eseguite"));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// ---------------------------------------------------------------------------
TEST(PreparaDatiGraficizzazione, StatoCostruitoUnaVoltaPoiSoloDistinte)
{
    auto e = esempio_test::EsempioCondiviso("checks_graficizzazione");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    auto& stato = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione;
    const fs::path travate = e->Base + ".Travate", statoFile = e->Base + ".Graficizzazione";

    // A state file of another version: a full rebuild and a fresh state.
    {
        std::ofstream f(statoFile, std::ios::binary);
        const int32_t v = 13;
        f.write(reinterpret_cast<const char*>(&v), 4);
        f.write(std::string(400, 'x').data(), 400);
    }
    EXPECT_FALSE(LeggiStatoGraficizzazione());
    stato = 0;
    fs::remove(travate);
    int segnalato = 0;
    SegnalaArchivioModificato = [&segnalato] { ++segnalato; };
    PreparaDatiGraficizzazione(m, &e->Calcolo, 0);
    EXPECT_EQ(stato, 2);
    EXPECT_EQ(segnalato, 1);
    ASSERT_TRUE(fs::exists(travate));
    ASSERT_TRUE(fs::exists(e->Base + ".TabPil"));
    {
        std::ifstream f(statoFile, std::ios::binary);
        std::vector<char> b{std::istreambuf_iterator<char>(f), {}};
        ASSERT_EQ(b.size(), DimStatoGraficizzazione);
        int32_t v = 0;
        std::memcpy(&v, b.data(), 4);
        EXPECT_EQ(v, 14);
        EXPECT_EQ(std::count(b.begin() + 4, b.end(), 0), 400);
    }
    EXPECT_TRUE(LeggiStatoGraficizzazione());

    // A second call goes straight to the schedules.
    const auto t0 = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(travate, t0);
    PreparaDatiGraficizzazione(m, &e->Calcolo, 0);
    EXPECT_EQ(fs::last_write_time(travate), t0);
    EXPECT_EQ(segnalato, 1);

    // Flag cleared with a current state but the beam lines gone: built
    // again, not refreshed into an empty file.
    const auto n0 = fs::file_size(travate);
    fs::remove(travate);
    stato = 0;
    PreparaDatiGraficizzazione(m, &e->Calcolo, 0);
    EXPECT_EQ(fs::file_size(travate), n0);

    // Flag cleared with a current state: the beam lines are only refreshed
    // (same records); with flag 1 they are rebuilt.
    const auto n = fs::file_size(travate);
    stato = 0;
    PreparaDatiGraficizzazione(m, &e->Calcolo, 0);
    EXPECT_EQ(fs::file_size(travate), n);
    EXPECT_EQ(stato, 2);
    fs::resize_file(travate, 0);
    stato = 0;
    PreparaDatiGraficizzazione(m, &e->Calcolo, 1);
    EXPECT_EQ(fs::file_size(travate), n);
    SegnalaArchivioModificato = nullptr;
}

TEST(PreparaDatiGraficizzazione, SenzaElementiDiVerificaNonSegnaCostruito)
{
    const auto base = CartellaTest("checks_graficizzazione_vuota");
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    PreparaDatiGraficizzazione(m, nullptr, 0);
    EXPECT_NE(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione, 2);
    EXPECT_FALSE(fs::exists(base + ".Graficizzazione"));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// ---------------------------------------------------------------------------
// Stirrups of beam lines, bars of walls.
namespace {

checkdata::TStaffature Staffe(float passo, float b, float h, uint8_t dia = 8)
{
    checkdata::TStaffature s;
    s.NumBlocchi = 1;
    std::memcpy(s.Sect[0].data(), &passo, sizeof passo);
    s.Dia = dia;
    s.NumStafSez = 1;
    s.StaffeSez[1] = {vantor::TPointS{0, 0}, vantor::TPointS{b, 0}, vantor::TPointS{b, h}, vantor::TPointS{0, h}};
    return s;
}

// A span record rewritten as one horizontal member of length `luce` (cm)
// between supports of 40 cm, its shear check passed with `staffe`.
void RiscriviCampata(int64_t i, float luce, const checkdata::TStaffature& staffe)
{
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(i);
    c->Mater = checkdata::MatCA;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Aste.SettaLen(1);
    c->Aste.Luci[1] = luce;
    c->Aste.AlzoRad[1] = 0;
    c->ConIn = c->ConFi = c->ConIn3D = c->ConFi3D = 40;
    c->UsaDistanzeStaffa = false;
    auto* t = c->Mat_CA.Norm.data() + checkdata::TCampata_Mat_CA::TaglioSLU;
    t[checkdata::TCampataTaglioSLU::EsitoVerificaTaglio] = 0;
    t[checkdata::TCampataTaglioSLU::WarnVerificaTaglio] = 0;
    staffe.Scrivi(t + checkdata::TCampataTaglioSLU::Staffe);
    c->FileWrite(i);
}

// The calculated example with its check elements, beam lines and column
// lines generated.
std::unique_ptr<esempio_test::TEsempioCalcolato> EsempioConTravate(const std::string& nome)
{
    auto e = esempio_test::EsempioCondiviso(nome);
    if (!e->Riuscito)
        return e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    GeneraDatiGraficizzazione(e->Modello, 0);
    return e;
}

} // namespace

// The stirrups of a span's zones, as its elevation lays them: evenly
// spaced in each zone, one at each end and where two zones meet once
// (riferimenti/staffe_campata.py; the schedule counted one more a span).
TEST(CreaDistinteFerri, NumeroStaffePerZone)
{
    struct Caso {
        std::vector<std::pair<float, float>> zone; // spacing, zone length (mm)
        float luce;
        int32_t atteso;
    };
    const Caso casi[] = {
        {{{100, 4800}}, 4800, 49},                          // 48 spaces (50 before)
        {{{100, 1250}, {200, 3550}}, 4800, 32},             // 13 spaces of 96.15, 18 of 197.2
        {{{100, 1000}, {200, 2800}, {100, 1000}}, 4800, 35}, // 10 + 14 + 10 spaces
        {{{0, 4800}}, 4800, 0},                             // no spacing: no stirrups
    };
    for (const auto& k : casi) {
        checkdata::TStaffature s;
        s.NumBlocchi = static_cast<int32_t>(k.zone.size());
        for (std::size_t z = 0; z < k.zone.size(); ++z)
            s.SetZona(static_cast<int>(z) + 1, k.zone[z].first, k.zone[z].second);
        EXPECT_EQ(NumeroStaffe(s, k.luce), k.atteso);
        // Read from the other end: the same stirrups.
        EXPECT_EQ(NumeroStaffe(s, k.luce, true), k.atteso);
        std::size_t n = 0;
        for (const auto& z : PosizioniStaffeCampata(s, k.luce, false)) n += z.size();
        EXPECT_EQ(static_cast<int32_t>(n), k.atteso);
    }
}

TEST(CreaDistinteFerri, StaffeDelleCampateContateEFuseConLaTrasposta)
{
    auto e = EsempioConTravate("checks_distinte_staffe");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::TCampata::FileApri(false);
    ASSERT_GE(checkdata::TCampata::FileSize(), 2);
    // 520 cm between axes, 40 cm supports: 4800 mm clear at 100 mm, 49
    // stirrups 300 x 500; 320 cm: 2800 mm, 29 stirrups 500 x 300
    // (riferimenti/staffe_campata.py; 50 and 30 before, one more a span
    // than the elevation draws).
    RiscriviCampata(0, 520, Staffe(100, 300, 500));
    RiscriviCampata(1, 320, Staffe(100, 500, 300));
    checkdata::TCampata::FileChiudi();
    auto& pref = checkdata::PreferenzeVerifiche();
    const std::vector<checkdata::TPreferenzeVerifichePiano> prima(std::begin(pref.Piano), std::end(pref.Piano));
    for (auto& b : pref.Piano)
        b.b[prefs::piano::Tra_CA_Sta_Mat] = 4;
    CreaDistinteFerri(m, &e->Calcolo);
    std::copy(prima.begin(), prima.end(), std::begin(pref.Piano));
    const auto v = checkdata::LeggiDistintaFerri();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].TipoFerro, checkdata::TDF_StafCampata);
    EXPECT_EQ(v[0].Ferro.Num, 78);
    EXPECT_EQ(v[0].Ferro.Nv, 5);
    EXPECT_EQ(v[0].Ferro.fi, 8);
    // Beam stirrup steel of the storey preferences.
    EXPECT_EQ(v[0].NumMat, 4);
}

namespace {

// Bars of older walls as a generator would lay them out (cm).
class TFontiProva : public IFontiFerriParete {
public:
    int generate = 0, graficizzate = 0;
    void GeneraFerriParete(const nubrel::TInputMovra&, const checkdata::TParete&, bool, TFerriGeneratoreParete& f) override
    {
        ++generate;
        f.DiamO = 10;
        f.DiamOinf = 12;
        f.DiamV = 14;
        f.PassoFerriOriz = 20;
        f.PassoFerriOrizInf = 10;
        f.PassoFerriVert = 25;
        f.HParSup = 300;
        f.VettBordNoCop = {{20, 0}, {480, 0}, {480, 300}, {20, 300}};
        f.VettBordExNoCop = {{0, 0}, {500, 0}, {500, 300}, {0, 300}};
        f.VettForiNoCop = {{{200, 0}, {260, 0}, {260, 210}, {200, 210}}};
        auto barra = [](TTipoFerro3D t, std::vector<vantor::TPoint3DS> v, int num = 2, uint8_t dia = 10) {
            TFerro3D b;
            b.Tipo = t;
            b.Num = num;
            b.Dia = dia;
            b.Vert = std::move(v);
            return b;
        };
        f.FerriInfittimento = {barra(TF3D_Oriz_Sup, {{0, 5, 50}, {500, 5, 50}}, 4, 12)};
        // A top and a bottom horizontal bar of one shape, a vertical bar, a
        // tie and a second-layer vertical bar that is not scheduled.
        f.FerriOrizzontali = {barra(TF3D_Oriz_Sup, {{0, 25, 100}, {0, 5, 100}, {500, 5, 100}}),
                              barra(TF3D_Oriz_Inf, {{0, 5, 100}, {0, 25, 100}, {500, 25, 100}}, 3),
                              barra(TF3D_Oriz_Sta, {{0, 0, 10}, {20, 0, 10}, {20, 30, 10}})};
        f.FerriVerticali = {barra(TF3D_Vert_Sup, {{100, 5, 0}, {100, 5, 300}}, 1, 14),
                            barra(TF3D_Vert_Sup2, {{120, 5, 0}, {120, 5, 300}}, 1, 14)};
        // The positions the wall's sheet marks them with: the two faces'
        // horizontal bars one position.
        f.FerriInfittimento[0].Id = 1;
        f.FerriOrizzontali[0].Id = f.FerriOrizzontali[1].Id = 2;
        f.FerriOrizzontali[2].Id = 4;
        f.FerriVerticali[0].Id = 3;
        f.FerriVerticali[1].Id = 5;
    }
    void GraficizzazioneParete(const nubrel::TInputMovra&, const checkdata::TParete&, bool estesa,
                               TGrafFerriParete& g) override
    {
        ++graficizzate;
        EXPECT_FALSE(estesa);
        g.Distinta_AV.VetPol = {{{0, 0}, {0, 300}}};
        g.Distinta_AV.Vett_Fi = {16};
        g.Distinta_AV.Vett_Num = {6};
        g.Distinta_AV.Vett_Spec = {true};
    }
    std::optional<int32_t> AcciaioFerriPropri(const nubrel::TInputMovra&, const checkdata::TParete&) override
    {
        return 7;
    }
};

void ScriviPareti(std::initializer_list<std::pair<uint8_t, bool>> pareti) // material, newer kind
{
    checkdata::TParete::FileApri(true);
    int64_t i = 0;
    for (const auto& [mater, nuova] : pareti) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Clear();
        p->Piano = 1;
        p->Spess = 30;
        p->Mater = mater;
        p->NewVer = nuova;
        if (mater == checkdata::MatCA)
            p->EsitoVerifica = checkdata::EV_OK; // its results stored, the bar grid among them
        p->Arm_Vert.DiametroProgetto = 16;
        p->Arm_Vert.Interax_BlocInt = 12.5f;
        p->FileWrite(i++);
    }
    checkdata::TParete::FileChiudi();
}

// Wall steels of storey 1 set to 2 (first) and 3 (second) for the test.
struct TAcciaiPareteProva {
    uint8_t prima[2];
    TAcciaiPareteProva()
    {
        auto* b = checkdata::PreferenzeVerifiche().Piano[1].b;
        prima[0] = b[prefs::piano::Par_CA_Oriz_Mat];
        prima[1] = b[prefs::piano::Par_CA_Vert_Mat];
        b[prefs::piano::Par_CA_Oriz_Mat] = 2;
        b[prefs::piano::Par_CA_Vert_Mat] = 3;
    }
    ~TAcciaiPareteProva()
    {
        auto* b = checkdata::PreferenzeVerifiche().Piano[1].b;
        b[prefs::piano::Par_CA_Oriz_Mat] = prima[0];
        b[prefs::piano::Par_CA_Vert_Mat] = prima[1];
    }
};

} // namespace

// The steel of a wall's own bars as the schedules' sources give it: that
// of the bars the model keeps found on site in the record's first wall;
// none for a wall without bars, for bars that name no steel, for a record
// whose wall the model no longer holds.
TEST(DatiFerriCampateParete, AcciaioDeiFerriRilevati)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(300, 0);
    m.ImpostaPiano(1, "Piano 1", 300);
    const int n = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    checkdata::TParete p;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {m.Muri.getIdGlobale(1, n), 1, n};
    nubrel::TFerriMuro f;
    f.Zone[nubrel::TFerriMuro::ZonaCentrale] = {8, 12, 25, 20};
    struct TCaso {
        const char* nome;
        int acciaio; // of the bars (-1: none given)
        int numero;  // the record's wall
        std::optional<int32_t> atteso;
    };
    const TCaso casi[] = {
        {"ferri in acciaio 2", 2, n, 2},
        {"ferri senza acciaio", 0, n, std::nullopt},
        {"senza ferri", -1, n, std::nullopt},
        {"muro non nel modello", 2, n + 1, std::nullopt},
    };
    checks::TFontiFerriParete fonti;
    for (const auto& c : casi) {
        f.NumMateriale = static_cast<uint8_t>(std::max(c.acciaio, 0));
        m.Muri.setFerri(n, 1, c.acciaio < 0 ? nubrel::TFerriMuro{} : f, true);
        p.Elem.Id[1].LocNum = c.numero;
        EXPECT_EQ(checks::AcciaioFerriRilevatiParete(m, p), c.atteso) << c.nome;
        EXPECT_EQ(fonti.AcciaioFerriPropri(m, p), c.atteso) << c.nome;
    }
}

TEST(DatiFerriCampateParete, DueStradeAcciaiEMaterialiNonArmati)
{
    CartellaTest("checks_dati_ferri_parete");
    TAcciaiPareteProva acciai;
    ScriviPareti({{checkdata::MatCA, false}, {checkdata::MatCA, true}, {checkdata::MatMuratura, true}});
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    TFontiProva fonti;

    // Older wall: grid values, outlines, and the closer-spaced bars in the
    // second steel, the rest in the first (the model is not under
    // assessment: the wall's own rebar does not count).
    TDatiFerriParete d;
    DatiFerriCampateParete(m, false, true, 0, fonti, d);
    EXPECT_EQ(d.DiamO, 10);
    EXPECT_EQ(d.DiamOinf, 12);
    EXPECT_EQ(d.DiamV, 14);
    EXPECT_FLOAT_EQ(d.PassoFerriOrizInf, 10);
    EXPECT_FLOAT_EQ(d.HParSup, 300);
    EXPECT_EQ(d.DiamProgetto, 16);
    EXPECT_FLOAT_EQ(d.InteraxBlocInt, 12.5f);
    ASSERT_EQ(d.Contorni.size(), 3u);
    EXPECT_FLOAT_EQ(d.Contorni[1][1].X, 500);
    ASSERT_EQ(d.Ferri.size(), 6u);
    EXPECT_EQ(d.Ferri[0].Mat, 3);
    for (std::size_t k = 1; k < d.Ferri.size(); ++k)
        EXPECT_EQ(d.Ferri[k].Mat, 2) << k;

    // Newer concrete wall: bars from the drawing data, grid values untouched.
    TDatiFerriParete n;
    n.DiamO = 99;
    n.PassoFerriVert = 77;
    DatiFerriCampateParete(m, false, true, 1, fonti, n);
    EXPECT_EQ(n.DiamO, 99);
    EXPECT_FLOAT_EQ(n.PassoFerriVert, 77);
    ASSERT_EQ(n.Ferri.size(), 1u);
    EXPECT_EQ(n.Ferri[0].Tipo, TF3D_Vert_Sup);
    EXPECT_EQ(n.Ferri[0].Mat, 3);
    ASSERT_EQ(n.Ferri[0].Vert.size(), 2u);
    EXPECT_FLOAT_EQ(n.Ferri[0].Vert[1].X, 0);
    EXPECT_FLOAT_EQ(n.Ferri[0].Vert[1].Z, 300);
    EXPECT_TRUE(n.Contorni.empty());

    // A wall not of concrete, whatever its kind: no bar, no outline.
    TDatiFerriParete x;
    x.Ferri.resize(3);
    DatiFerriCampateParete(m, false, true, 2, fonti, x);
    EXPECT_TRUE(x.Ferri.empty());
    EXPECT_TRUE(x.Contorni.empty());
    EXPECT_EQ(fonti.generate, 1);
    EXPECT_EQ(fonti.graficizzate, 1);

    // A record beyond the file is refused by name.
    try {
        DatiFerriCampateParete(m, false, true, 3, fonti, x);
        ADD_FAILURE();
    } catch (const std::exception& ex) {
        EXPECT_NE(std::string(ex.what()).find("Parete 4"), std::string::npos);
    }
}

// Two walls of equal bars: each wall's bars are its own entries, under the
// wall's record number and the positions of its sheet, never merged with
// the other wall's; within a wall the two faces' bars of one position are
// one entry (2 + 3 bars).
TEST(CreaDistinteFerri, FerriDellePareti)
{
    CartellaTest("checks_distinte_pareti");
    TAcciaiPareteProva acciai;
    ScriviPareti({{checkdata::MatCA, false}, {checkdata::MatCA, false}});
    checkdata::TTravata::FileApri(true);
    checkdata::TTravata::FileChiudi();
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "P1", 300);
    TFontiProva fonti;
    CreaDistinteFerri(m, nullptr, {nullptr, nullptr, &fonti});
    const auto v = checkdata::LeggiDistintaFerri();
    // Per wall: the closer-spaced bar, one horizontal shape (top and the
    // flipped bottom bar), the vertical bar, the tie.
    ASSERT_EQ(v.size(), 8u);
    auto voce = [&](int parete, uint8_t tipo, int32_t mat) -> const checkdata::TDistintaFerri* {
        const checkdata::TDistintaFerri* t = nullptr;
        for (const auto& x : v)
            if (x.Elemento == parete && x.TipoFerro == tipo && x.NumMat == mat) {
                EXPECT_EQ(t, nullptr) << "two entries of one kind on wall " << parete;
                t = &x;
            }
        return t;
    };
    for (int parete : {1, 2}) {
        SCOPED_TRACE(parete);
        const auto* oriz = voce(parete, checkdata::TDF_OrizParete, 2);
        ASSERT_NE(oriz, nullptr);
        EXPECT_EQ(oriz->Posizione, 2);
        EXPECT_EQ(oriz->Ferro.Num, 5);
        EXPECT_EQ(oriz->NumPerPiano[1], 5);
        EXPECT_FLOAT_EQ(oriz->Luce, 520); // 20 cm leg and 500 cm
        const auto* infitt = voce(parete, checkdata::TDF_OrizParete, 3);
        ASSERT_NE(infitt, nullptr);
        EXPECT_EQ(infitt->Posizione, 1);
        EXPECT_EQ(infitt->Ferro.Num, 4);
        const auto* vert = voce(parete, checkdata::TDF_VertParete, 2);
        ASSERT_NE(vert, nullptr);
        EXPECT_EQ(vert->Posizione, 3);
        EXPECT_EQ(vert->Ferro.Num, 1);
        EXPECT_FLOAT_EQ(vert->Ferro.Vertici[2].x, 3000); // along z, in mm
        const auto* staffa = voce(parete, checkdata::TDF_StafParete, 2);
        ASSERT_NE(staffa, nullptr);
        EXPECT_EQ(staffa->Posizione, 4);
        EXPECT_EQ(staffa->Ferro.TipoFerro, checkdata::TF_Sagomato);
    }
    // Every bar of both walls counted once: 5 + 4 + 1 + 2 a wall.
    int barre = 0;
    for (const auto& x : v)
        barre += x.Ferro.Num;
    EXPECT_EQ(barre, 2 * (5 + 4 + 1 + 2));
}

TEST(CreaDistinteFerri, StaffeDellePilastrateRettangolariECircolari)
{
    auto e = EsempioConTravate("checks_distinte_pilastrate");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    vantor2::TSezione cerchio;
    cerchio.Forma = 'C';
    cerchio.D[1] = 40;
    cerchio.Nome = "C40";
    cerchio.NumMateriale = 1;
    const int tCerchio = m.AggiungiTipologia(cerchio);
    // The first two pieces of the first column line.
    std::array<int32_t, 3> testa{};
    {
        std::ifstream in(e->Base + ".Pilastrate", std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(testa.data()), 12));
    }
    std::array<int32_t, 2> colonne{};
    {
        std::ifstream in(e->Base + ".Pilastrate", std::ios::binary);
        in.seekg(12);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(colonne.data()), 8));
    }
    ASSERT_GE(testa[2], 2);
    checkdata::TColonna::FileApri(false);
    for (int k = 0; k < 2; ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(colonne[static_cast<std::size_t>(k)] - 1);
        c->Mater = checkdata::MatCA;
        c->EsitoVerifica = checkdata::EV_OK;
        c->Aste.SettaLen(1);
        c->Aste.Luci[1] = 300;
        c->Cop = 3;
        if (k == 1) {
            c->Forma = u'C';
            c->Tipologia = tCerchio;
        }
        auto* d = c->Mat_CA.Dati.data();
        d[checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria] = 1;
        auto* t = d + checkdata::TColonna_Mat_CA::TaglioSLU;
        t[checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio] = 0;
        t[checkdata::TColonnaTaglioSLU::WarnVerificaTaglio] = 0;
        Staffe(100, 300, 300).Scrivi(t + checkdata::TColonnaTaglioSLU::Staffe);
        c->FileWrite(colonne[static_cast<std::size_t>(k)] - 1);
    }
    checkdata::TColonna::FileChiudi();
    CreaDistinteFerri(m, &e->Calcolo);
    const auto v = checkdata::LeggiDistintaFerri();
    // The rows the line's elevation draws: the storey's 320 cm less its
    // 50 cm joint, 270 at 100 mm, 28 stirrups each (before 32, the record
    // counted over the member's length with both ends added); a square one
    // and a ring.
    ASSERT_EQ(v.size(), 2u);
    for (const auto& x : v) {
        EXPECT_EQ(x.TipoFerro, checkdata::TDF_StafColonna);
        EXPECT_EQ(x.Ferro.Num, 28);
    }
    const auto& anello = v[0].Ferro.Nv == 19 ? v[0] : v[1];
    ASSERT_EQ(anello.Ferro.Nv, 19);
    // Radius (20 - 3 - 0.4) cm: a ring of 2 x 166 mm across, listed by
    // its circle and two hooks of 10 Ø, 2 π 16.6 + 16 = 120.3 cm, as the
    // column card prints it (riferimenti/copriferro.py; before 104.3, the
    // circle alone).
    EXPECT_NEAR(anello.Ferro.Vertici[1].x, 332, 0.01);
    EXPECT_FLOAT_EQ(anello.Luce, 120);
    EXPECT_NEAR(PesoDistintaFerri({anello}, checkdata::TDF_StafColonna), 28 * 0.4735, 28 * 1e-4);
}

// The ties the column check laid for its legs, from its record, each in
// the schedule: the perimeter hoop and an inner hoop (closed, five
// vertices) and a single-leg cross-tie (its leg between its two bars and a
// hook at each end).
TEST(CreaDistinteFerri, StaffeInterneELegatureDellePilastrate)
{
    auto e = EsempioConTravate("checks_distinte_legature");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    std::array<int32_t, 1> colonna{};
    {
        std::ifstream in(e->Base + ".Pilastrate", std::ios::binary);
        in.seekg(12);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(colonna.data()), 4));
    }
    checkdata::TColonna::FileApri(false);
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(colonna[0] - 1);
        c->Mater = checkdata::MatCA;
        c->EsitoVerifica = checkdata::EV_OK;
        c->Aste.SettaLen(1);
        c->Aste.Luci[1] = 300;
        auto* d = c->Mat_CA.Dati.data();
        d[checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria] = 1;
        auto* t = d + checkdata::TColonna_Mat_CA::TaglioSLU;
        t[checkdata::TColonnaTaglioSLU::EsitoVerificaTaglio] = 0;
        t[checkdata::TColonnaTaglioSLU::WarnVerificaTaglio] = 0;
        auto s = Staffe(100, 420, 420);
        s.NumStafSez = 3;
        s.StaffeSez[2] = {vantor::TPointS{140, 0}, vantor::TPointS{280, 0}, vantor::TPointS{280, 420},
                          vantor::TPointS{140, 420}};
        s.StaffeSez[3] = {vantor::TPointS{0, 210}, vantor::TPointS{420, 210}, vantor::TPointS{420, 210},
                          vantor::TPointS{0, 210}};
        s.Scrivi(t + checkdata::TColonnaTaglioSLU::Staffe);
        c->FileWrite(colonna[0] - 1);
    }
    checkdata::TColonna::FileChiudi();
    CreaDistinteFerri(m, &e->Calcolo);
    const auto v = checkdata::LeggiDistintaFerri();
    ASSERT_EQ(v.size(), 3u);
    int chiuse = 0, legature = 0;
    for (const auto& x : v) {
        EXPECT_EQ(x.TipoFerro, checkdata::TDF_StafColonna);
        EXPECT_EQ(x.Ferro.Num, 28); // 270 cm at 100 mm, as the line draws them
        chiuse += x.Ferro.Nv == 5;
        if (x.Ferro.Nv == 4) {
            ++legature;
            EXPECT_NEAR(std::hypot(x.Ferro.Vertici[3].x - x.Ferro.Vertici[2].x,
                                   x.Ferro.Vertici[3].y - x.Ferro.Vertici[2].y),
                        420, 0.01);
            // Each hook 80 mm long, turned 135° back from the leg.
            EXPECT_NEAR(std::hypot(x.Ferro.Vertici[2].x - x.Ferro.Vertici[1].x,
                                   x.Ferro.Vertici[2].y - x.Ferro.Vertici[1].y),
                        80, 0.01);
            // Listed by its one length: the leg, the bends and the hooks,
            // 60 cm (riferimenti: distinte.py; before 42, the leg alone).
            EXPECT_FLOAT_EQ(x.Luce, 60);
        }
    }
    EXPECT_EQ(chiuse, 2);
    EXPECT_EQ(legature, 1);
}
