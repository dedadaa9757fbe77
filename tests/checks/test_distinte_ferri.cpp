// Rebar-schedule entry list and the drawing-data preparation with its state
// file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UDistinteFerri.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/UPreparaDatiGraficizzazione.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor/Dialoghi.h"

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
TFerriElemento FerriDueTravate(int, void*)
{
    TFerriElemento e;
    e.Acciaio = 1;
    e.Ferri.push_back(Ferro({{0, 0}, {6000, 0}}, checkdata::TF_DirittoSup, 16, 3));
    e.Ferri.push_back(Ferro({{0, 0}, {6000, 0}}, checkdata::TF_DirittoInf, 16, 2));
    return e;
}
TFerriElemento NessunFerro(int, void*) { return {}; }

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
    CreaDistinteFerri(m, nullptr, FerriDueTravate);
    const auto v = checkdata::LeggiDistintaFerri();
    // Top and (flipped) bottom bars of both beam lines: one straight entry.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Ferro.Num, 10);
    EXPECT_EQ(v[0].NumTelaio[1][1], 5);
    EXPECT_EQ(v[0].NumTelaio[1][2], 5);
    EXPECT_EQ(v[0].NumPerPiano[1], 10);

    // No bar at all: the schedule stays as it was.
    const auto prima = fs::file_size(base + ".DistintaFerri");
    CreaDistinteFerri(m, nullptr, NessunFerro);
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
    CreaDistinteFerri(m, nullptr, FerriDueTravate);
    EXPECT_TRUE(dlg->HaMostrato("Verifiche non eseguite"));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// ---------------------------------------------------------------------------
TEST(PreparaDatiGraficizzazione, StatoCostruitoUnaVoltaPoiSoloDistinte)
{
    auto e = esempio_test::CalcolaEsempio("checks_graficizzazione");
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
