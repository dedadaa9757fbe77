// The schedule cards: a straight bar and stirrups worked by hand, an entry
// without bars left out, every entry of the checked example drawn and read
// back by the DXF check. Expected values: riferimenti/distinte.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include <array>
#include <memory>
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace distinte_prova {

struct TDisegno {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
    int Testi(const std::string& t) const
    {
        int n = 0;
        for (const auto& e : dxf.Disegno().entita)
            n += e.testo == t;
        return n;
    }
    bool TestoCon(const std::string& t) const
    {
        for (const auto& e : dxf.Disegno().entita)
            if (e.testo.find(t) != std::string::npos)
                return true;
        return false;
    }
    // The extent of what is drawn on a layer.
    void Estensione(const std::string& layer, double& x0, double& y0, double& x1, double& y1) const
    {
        x0 = y0 = 1e9;
        x1 = y1 = -1e9;
        for (const auto& e : dxf.Disegno().entita)
            if (e.layer == layer && e.tipo != vantor::DxfTipo::Testo)
                for (const auto& q : e.punti) {
                    x0 = std::min(x0, static_cast<double>(q.X));
                    y0 = std::min(y0, static_cast<double>(q.Y));
                    x1 = std::max(x1, static_cast<double>(q.X));
                    y1 = std::max(y1, static_cast<double>(q.Y));
                }
    }
};

checkdata::TDistintaFerri Voce(uint8_t tipo, int num, uint8_t fi, float luce,
                               std::initializer_list<checkdata::TPuntoFerro> vertici)
{
    checkdata::TDistintaFerri d;
    d.TipoFerro = tipo;
    d.NumMat = 1;
    d.Luce = luce;
    d.Ferro.Num = num;
    d.Ferro.fi = fi;
    int k = 1;
    for (const auto& v : vertici)
        d.Ferro.Vertici[static_cast<std::size_t>(k++)] = v;
    d.Ferro.Nv = static_cast<uint8_t>(vertici.size());
    return d;
}

// The check's expected values of every card: no text over another.
fs::path NessunTestoSovrapposto()
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
    fs::create_directories(dir);
    const fs::path f = dir / "nessun_testo_sovrapposto.json";
    std::ofstream(f) << "{\"sovrapposti\": []}\n";
    return f;
}

void ControllaDxf(TDisegno& t, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + ".dxf");
    ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
    controllo_dxf::TControlliRinviati::Aggiungi(dxf, NessunTestoSovrapposto());
}

} // namespace distinte_prova

using namespace distinte_prova;

// 5Ø20, L = 640 cm, 2 bars on storey 0 and 3 on storey 1.
TEST(DistintaFerri, CartellinoFerroDiritto)
{
    auto d = Voce(checkdata::TDF_LongCampata, 5, 20, 640, {{0, 0}, {6400, 0}});
    d.NumPerPiano = {2, 3};
    EXPECT_EQ(TestoQuantitaDistinta(d), "5\xC3\xB8" "20; Lt=3200 cm; P=78.9 kg");
    EXPECT_NEAR(PesoVoceDistinta(d), 78.9168, 1e-3);
    TDisegno t;
    ASSERT_TRUE(DisegnaDistintaFerri(t.dis, d, "B450C"));
    EXPECT_EQ(t.Testi("5\xC3\xB8" "20; Lt=3200 cm; P=78.9 kg"), 1);
    EXPECT_EQ(t.Testi("Diritti Travi - Tipo=B450C"), 1);
    EXPECT_EQ(t.Testi("P0=2"), 1);
    EXPECT_EQ(t.Testi("P1=3"), 1);
    // The segment dimensioned, no bar label beside it.
    EXPECT_EQ(t.Testi("640"), 1);
    EXPECT_FALSE(t.TestoCon("L="));
    // Shape box 680 x 60, description band to 100, counts box to 770.
    double x0, y0, x1, y1;
    t.Estensione("0", x0, y0, x1, y1);
    EXPECT_NEAR(x0, 0, 1e-3);
    EXPECT_NEAR(y0, 0, 1e-3);
    EXPECT_NEAR(x1, 770, 1e-3);
    EXPECT_NEAR(y1, 100, 1e-3);
    ControllaDxf(t, "diritto");
}

// Stirrups: a beam stirrup 30 x 50 closed with two hooks gets its sides and
// cut length; a wall stirrup its segments on its first half; an entry
// without bars on any storey is left out.
TEST(DistintaFerri, StaffeEVoceVuota)
{
    // Corners on the stirrup axis, mm; the hooks turn inside.
    auto s = Voce(checkdata::TDF_StafCampata, 4, 8, 176,
                  {{70, 430}, {0, 500}, {0, 0}, {300, 0}, {300, 500}, {0, 500}, {70, 570 - 140}});
    s.NumPerPiano = {0, 4};
    EXPECT_EQ(TestoQuantitaDistinta(s), "4\xC3\xB8" "8; Lt=704 cm; P=2.8 kg");
    TDisegno t;
    ASSERT_TRUE(DisegnaDistintaFerri(t.dis, s, "B450C"));
    EXPECT_EQ(t.Testi("30x50 L=176.0 cm"), 1);
    EXPECT_EQ(t.Testi("P1=4"), 1);
    EXPECT_EQ(t.Testi("P0=0"), 0);
    ControllaDxf(t, "staffa");

    auto p = Voce(checkdata::TDF_StafParete, 2, 8, 160, {{0, 0}, {0, 500}, {300, 500}, {300, 0}, {0, 0}});
    p.NumPerPiano = {2};
    TDisegno u;
    ASSERT_TRUE(DisegnaDistintaFerri(u.dis, p, "B450C"));
    EXPECT_EQ(u.Testi("50"), 1);
    EXPECT_EQ(u.Testi("30"), 1);
    EXPECT_FALSE(u.TestoCon("x"));

    auto vuota = Voce(checkdata::TDF_LongColonna, 0, 16, 300, {{0, 0}, {0, 3000}});
    vuota.NumPerPiano = {0, 0, 0};
    TDisegno v;
    EXPECT_FALSE(DisegnaDistintaFerri(v.dis, vuota, "B450C"));
    EXPECT_TRUE(v.dxf.Disegno().entita.empty());
}

// A wall's entry names the wall and the position its sheet marks the bars
// with, the card widened to hold the line: "Vert Parete - Parete 3 Pos 12 -
// Tipo=B450C" is 42 characters, 0.8 x 15 each and 20 clear, 524 wide
// against the 390 of a bar of 3 m; the storey counts start beyond it.
TEST(DistintaFerri, VoceDiParetePortaLaPosizione)
{
    auto d = Voce(checkdata::TDF_VertParete, 6, 12, 300, {{0, 0}, {3000, 0}});
    d.NumPerPiano = {0, 6};
    d.Elemento = 3;
    d.Posizione = 12;
    EXPECT_EQ(TestoPosizioneDistinta(d), "Parete 3 Pos 12");
    TDisegno t;
    ASSERT_TRUE(DisegnaDistintaFerri(t.dis, d, "B450C"));
    EXPECT_EQ(t.Testi("Vert Parete - Parete 3 Pos 12 - Tipo=B450C"), 1);
    double x0, y0, x1, y1;
    t.Estensione("0", x0, y0, x1, y1);
    EXPECT_NEAR(x1, 524 + 90, 1e-3);
    for (const auto& e : t.dxf.Disegno().entita)
        if (e.testo == "P1=6")
            EXPECT_NEAR(e.punti.at(0).X, 524, 1e-3);
    ControllaDxf(t, "parete_posizione");
    // Without a position (a wall of no numbered sheet) the wall alone; a
    // beam's entry as before.
    d.Posizione = 0;
    EXPECT_EQ(TestoPosizioneDistinta(d), "Parete 3");
    d.Elemento = 0;
    EXPECT_EQ(TestoPosizioneDistinta(d), "");
}

// Every entry of the example's schedule through the window's phase: one
// card per entry with bars, their weights adding up to the script's sum
// over the schedule file.
TEST(DistintaFerri, OgniVoceDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto voci = checkdata::LeggiDistintaFerri();
    ASSERT_FALSE(voci.empty());
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
    fs::create_directories(dir);
    const fs::path csv = dir / "voci.csv", json = dir / "voci.json";
    {
        std::ofstream f(csv);
        for (const auto& v : voci)
            if (ContaFerriDistinta(v) > 0)
                f << v.Ferro.Num << ";" << static_cast<int>(v.Ferro.fi) << ";" << ArrotondaPari(v.Luce) << "\n";
    }
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(fs::path(MOVRA_SOURCE_DIR) /
                                                     "tests/drawings/distinte/riferimenti/distinte.py",
                                                 controllo_dxf::Virgolette(csv), json, log))
        << log;
    std::ifstream j(json);
    std::string testo((std::istreambuf_iterator<char>(j)), std::istreambuf_iterator<char>());
    int attese = 0;
    double pesoAtteso = 0;
    ASSERT_EQ(std::sscanf(testo.c_str(), "{\"voci\": %d, \"peso\": %lf}", &attese, &pesoAtteso), 2) << testo;

    RegistraDisegnoDistinte();
    TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    std::vector<std::string> avvisi;
    disp.Avanzamento = [&](const std::string& s) { avvisi.push_back(s); };
    int carte = 0;
    double peso = 0;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        TDisegno t;
        ASSERT_EQ(disp.DisegnaElemento(Fase_DistintaFerri, static_cast<int>(k + 1), false, VisDistinte, e.Base, t.dis),
                  TEsitoDisegno::Disegnato)
            << disp.Messaggio();
        if (t.dxf.Disegno().entita.empty())
            continue;
        ++carte;
        peso += PesoVoceDistinta(voci[k]);
        EXPECT_EQ(t.Testi(TestoQuantitaDistinta(voci[k])), 1) << k;
        EXPECT_EQ(voci[k].Ferro.Num, ContaFerriDistinta(voci[k])) << k;
        if (k == 0 || voci[k].TipoFerro != voci[k - 1].TipoFerro)
            ControllaDxf(t, "voce_" + std::to_string(k + 1));
    }
    EXPECT_EQ(carte, attese);
    EXPECT_EQ(carte + static_cast<int>(avvisi.size()), static_cast<int>(voci.size()));
    EXPECT_NEAR(peso, pesoAtteso, 1e-6 * pesoAtteso);
    // Past the last entry: the list is stale.
    TDisegno t;
    EXPECT_EQ(disp.DisegnaElemento(Fase_DistintaFerri, static_cast<int>(voci.size() + 1), false, VisDistinte, e.Base,
                                   t.dis),
              TEsitoDisegno::ElementoNonPresente);
}

// ---------------------------------------------------------------------------
// The column table. Expected values: riferimenti/tabella_pilastri.py.

#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"

namespace distinte_prova {

// 40 x 30, cover 3, stirrups Ø8 in three zones, the head node asking for
// joint stirrups Ø10 at 8 cm; at the foot 4Ø16 + 2Ø12 and two end-zone
// bars Ø14, at the top 4Ø16 + 2Ø12 and a tie.
TSchedaTabPil Scheda()
{
    TSchedaTabPil s;
    s.Linee = LineeFiliTabPil({7});
    s.NomePiano = "Piano 1";
    s.CopriferroDisegno = 3;
    s.Luce = 300;
    s.ZPiede = 0;
    s.ZTesta = 300;
    s.Staffe.Dia = 8;
    s.Staffe.NumBlocchi = 3;
    s.Staffe.SetZona(1, 100, 600);
    s.Staffe.SetZona(2, 200, 1300);
    s.Staffe.SetZona(3, 100, 600);
    s.Staffe.NumStafSez = 3;
    using P = vantor::TPointS;
    // Corners about the middle of the section (mm), as the shear check
    // keeps them: on the axes of the Ø16 corner bars, 3 + 0.8 + 0.8 cm in
    // from the faces.
    s.DiamAngoli = 16;
    s.Staffe.StaffeSez[1] = {P{-154, -104}, P{154, -104}, P{154, 104}, P{-154, 104}};
    s.Staffe.StaffeSez[2] = s.Staffe.StaffeSez[1];
    s.Staffe.StaffeSez[3] = {P{-50, -104}, P{50, -104}, P{50, 104}, P{-50, 104}};
    s.Testa = {false, true, false, 10, 80, 50};
    s.Testa.Giunto = true;
    s.Materiali = {"Cls    =C25/30", "Acciaio =B450C"};
    s.Contorno = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    s.xmax = 40;
    s.ymax = 30;
    s.Quote = {{0, 0, 40, 0, 40}, {40, 0, 40, 30, 30}};
    const std::vector<TBarraTabPil> base = {{4.6f, 4.6f, 16},  {35.4f, 4.6f, 16}, {35.4f, 25.4f, 16},
                                            {4.6f, 25.4f, 16}, {20, 4.4f, 12},    {20, 25.6f, 12}};
    s.Sezioni[0].Barre = base;
    s.Sezioni[0].Barre.push_back({12, 4.5f, 14, true});
    s.Sezioni[0].Barre.push_back({28, 4.5f, 14, true});
    s.Sezioni[0].LungMonconi = 80;
    s.Sezioni[1].Barre = base;
    s.Sezioni[1].Legature = {{4, 5}};
    s.NellaZonaCritica = true;
    return s;
}

int Conta(const TDisegno& t, vantor::DxfTipo tipo, checkdata::TGestDatLayer l)
{
    int n = 0;
    for (const auto& e : t.dxf.Disegno().entita)
        n += e.tipo == tipo && e.layer == checkdata::NomeLivelloDisegno(l);
    return n;
}

} // namespace distinte_prova

TEST(TabellaPilastri, ZoneTipiELineeDeiFili)
{
    const auto s = Scheda();
    const std::vector<std::string> zone = {
        "\xC3\xB8" " 8/10 cm  Da Q=     0 a Q=    60", "\xC3\xB8" " 8/20 cm  Da Q=    60 a Q=   190",
        "\xC3\xB8" " 8/10 cm  Da Q=   190 a Q=   250", "\xC3\xB8" "10/ 8 cm  Da Q=   250 a Q=   300"};
    EXPECT_EQ(ZoneStaffeTabPil(s), zone);
    // Each hoop round its bars with its hooks, as the schedule lists it
    // (before: 23 x 33, L=128 and 10 x 23, L=82, sides and length from the
    // corners as they stand, hooks of 2 cm per mm of diameter), its sides on
    // the centre line as the beam sections print them, so they and the hooks
    // add up to L: 2 (23.2 + 33.2) + 16 = 128.8 (before the outer sides
    // 24 x 34 beside the same 129).
    const auto riga = [](int n, const char* lati, int l) {
        char t[64];
        std::snprintf(t, sizeof t, "%d \xC3\xB8 8 ( %s  L=%4d )", n, lati, l);
        return std::string(t);
    };
    const std::vector<std::string> tipi = {riga(2, "23.2x33.2", 129), riga(1, "12.4x23.2", 87)};
    EXPECT_EQ(TipiStaffeTabPil(s), tipi);
    // A cross-tie on the Ø16 bars at the middle of the long faces: its leg
    // between their axes, 20.8 cm, and the length the schedule lists, 42
    // (before "0x 21  L=  58", a hoop's rule on a single leg).
    auto spillo = s;
    spillo.Staffe.NumStafSez = 4;
    spillo.Staffe.StaffeSez[4] = {vantor::TPointS{0, -104}, vantor::TPointS{0, 104}, vantor::TPointS{0, 104},
                                  vantor::TPointS{0, -104}};
    auto conSpillo = tipi;
    conSpillo.push_back("1 \xC3\xB8 8 ( leg. 21  L=  42 )");
    EXPECT_EQ(TipiStaffeTabPil(spillo), conSpillo);
    // A circular column of radius 25: one hoop on the stirrup axis, its
    // circle and two hooks, as the schedule lists it.
    auto cerchio = s;
    cerchio.Forma = 'C';
    cerchio.Raggio = 25;
    EXPECT_EQ(TipiStaffeTabPil(cerchio), std::vector<std::string>{"1 \xC3\xB8" " 8  L= 152"});
    // A foot node with no concrete column below asking for joint stirrups
    // adds them below the foot, as its line lays them: the whole spacings
    // the 50 cm node less the cover holds, 40 cm (before -50 to 0, which
    // the line never drew).
    auto p = s;
    p.Piede = {true, true, false, 10, 80, 50};
    p.Piede.Giunto = true;
    EXPECT_EQ(ZoneStaffeTabPil(p).front(), "\xC3\xB8" "10/ 8 cm  Da Q=   -40 a Q=     0");

    // A composite column ('K'): the head node's confinement stirrup Ø10
    // at the cover, once the node's checks have passed; none before. Its
    // sides on the centre line and its length as the schedule lists it, as
    // every other hoop (before the outer sides and a length on them,
    // "24x 34  L= 136"); its zone under the column's top, through the
    // 50 cm node (before from the foot, Q 0 to 50).
    auto k = s;
    k.Forma = 'K';
    k.Staffe = {};
    k.Testa.EsitoVerifiche = true;
    EXPECT_EQ(TipiStaffeTabPil(k), std::vector<std::string>{"1 \xC3\xB8" "10 ( 23x33  L= 132 )"});
    EXPECT_EQ(ZoneStaffeTabPil(k), std::vector<std::string>{"\xC3\xB8" "10/ 8 cm  Da Q=   250 a Q=   300"});
    // A round one (D2 0, a circle of 45): the ring on its centre line at
    // the cover, by the ring rule.
    auto t = k;
    t.Tonda = true;
    t.Contorno.clear();
    t.xmax = t.ymax = 45;
    t.Raggio = 22.5f;
    EXPECT_EQ(TipiStaffeTabPil(t), std::vector<std::string>{"1 \xC3\xB8" "10  L= 139"});
    // The node's checks not passed: neither its type nor its zone (before
    // the zone was listed without a hoop to go with it).
    k.Testa.EsitoVerifiche = false;
    EXPECT_TRUE(TipiStaffeTabPil(k).empty());
    EXPECT_TRUE(ZoneStaffeTabPil(k).empty());

    std::vector<int> cento;
    for (int f = 1; f <= 100; ++f) cento.push_back(f);
    const auto l = LineeFiliTabPil(cento);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1].substr(0, 3), "33-");
    EXPECT_EQ(ScalaSezioneTabPil(65, 30), 10);
    EXPECT_EQ(ScalaSezioneTabPil(75, 30), 20);

    // A materials line within its column of 16 characters, broken at a space.
    const std::vector<std::pair<std::string, std::vector<std::string>>> righe = {
        {"Cls    =C25/30", {"Cls    =C25/30"}},
        {"Cls    =Rck Utente fck    167 [daN/cmq]", {"Cls    =Rck", "  Utente fck", "  167 [daN/cmq]"}},
        {"Acciaio =B450Cspeciale", {"Acciaio =B450Csp", "  eciale"}},
    };
    for (const auto& [riga, attese] : righe) EXPECT_EQ(RigheMaterialeTabPil(riga), attese) << riga;
}

// The line's zones in place of the blocks where a lap cuts them, the joint
// stirrups kept, and the note when the card's columns lap apart: the card
// grows a row and keeps its texts inside it.
TEST(TabellaPilastri, ZoneDellaPilastrataENotaSeDiverse)
{
    auto s = Scheda();
    s.ZoneLinea = {{0, 60, 10, 8}, {60, 156, 11, 8}, {156, 190, 20, 8}, {190, 250, 10, 8}};
    s.ZoneDiverse = true;
    const std::vector<std::string> zone = {
        "\xC3\xB8" " 8/10 cm  Da Q=     0 a Q=    60", "\xC3\xB8" " 8/11 cm  Da Q=    60 a Q=   156",
        "\xC3\xB8" " 8/20 cm  Da Q=   156 a Q=   190", "\xC3\xB8" " 8/10 cm  Da Q=   190 a Q=   250",
        "\xC3\xB8" "10/ 8 cm  Da Q=   250 a Q=   300", "Sovrapp. diverse: vedi pilastrate"};
    EXPECT_EQ(ZoneStaffeTabPil(s), zone);
    TDisegno t;
    DisegnaSchedaTabPil(t.dis, s);
    for (const auto& z : zone)
        EXPECT_EQ(t.Testi(z), 1) << z;
    ControllaDxf(t, "tabella_zone_linea");
}

TEST(TabellaPilastri, SchedaESezioni)
{
    const auto s = Scheda();
    TDisegno t;
    DisegnaSchedaTabPil(t.dis, s);
    EXPECT_EQ(t.Testi("PILASTRO:"), 1);
    EXPECT_EQ(t.Testi("(filo)"), 1);
    EXPECT_EQ(t.Testi("7"), 1);
    EXPECT_EQ(t.Testi("Piano 1"), 1);
    EXPECT_EQ(t.Testi("Scala 1:10"), 1);
    EXPECT_EQ(t.Testi("PIEDE (Q=0)"), 1);
    EXPECT_EQ(t.Testi("TESTA (Q=300)"), 1);
    EXPECT_EQ(t.Testi("Cls    =C25/30"), 1);
    EXPECT_EQ(t.Testi("\xC3\xB8" "10/ 8 cm  Da Q=   250 a Q=   300"), 1);
    EXPECT_EQ(t.Testi("Copriferro=3.0"), 1);
    // Legends: two straight diameters in both views, the end-zone bars at
    // the foot only.
    EXPECT_EQ(t.Testi("Diritti:"), 2);
    EXPECT_EQ(t.Testi("  4\xC3\xB8" "16"), 2);
    EXPECT_EQ(t.Testi("  2\xC3\xB8" "12"), 2);
    EXPECT_EQ(t.Testi("Monconi:"), 1);
    EXPECT_EQ(t.Testi("  2\xC3\xB8" "14"), 1);
    EXPECT_EQ(t.Testi(" (L=80)"), 1);
    // The top view's tie.
    EXPECT_EQ(t.Testi("LEGATURE"), 1);
    EXPECT_EQ(t.Testi(" 1\xC3\xB8" " 8 (nelle zone critiche)"), 1);
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Polilinea, checkdata::GDL_LIV_PIL_LEGATURE), 1);
    // Where the head joint's check designed more legs than the column's
    // hoops give, the cross-ties its line lays at each row of the joint's
    // ties (the count its bill takes), under the column's; none without.
    EXPECT_EQ(t.Testi("+2\xC3\xB8" "10 nel nodo di testa"), 0);
    {
        auto g = s;
        g.Testa.LegatureGiunto = 2;
        TDisegno v;
        DisegnaSchedaTabPil(v.dis, g);
        EXPECT_EQ(v.Testi("+2\xC3\xB8" "10 nel nodo di testa"), 1);
        EXPECT_EQ(v.Testi(" 1\xC3\xB8" " 8 (nelle zone critiche)"), 1);
        ControllaDxf(v, "tabella_legature_nodo");
    }
    // Bars: 8 at the foot, 6 at the top, the four larger straight ones of
    // each view with their inner circle; the end-zone bars crossed.
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Cerchio, checkdata::GDL_LIV_SEZIONI), 8 + 4 + 6 + 4);
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Linea, checkdata::GDL_LIV_SEZIONI), 2 * 2);
    // Outline and three stirrups in each view; two dimensions each.
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Polilinea, checkdata::GDL_LIV_SEZIONI), 2 * (1 + 3));
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Quota, checkdata::GDL_LIV_SEZIONI), 2 * 2);
    // The frame of 18 cm on a sheet at 1:1 (the preview, true scale), and
    // 50 times larger on a sheet at 1:50: 180 mm of paper on either.
    double x0, y0, x1, y1;
    t.Estensione(checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA), x0, y0, x1, y1);
    EXPECT_NEAR(x1 - x0, 18, 1e-3);
    // The cover among the materials, under the steel (it stood on the
    // legends' line, where the foot view's "Monconi: ... (L=80)" ran under
    // it): the card passes the check's "no text over another", and the
    // same card with the cover put back there fails by it.
    const auto cop = std::find_if(t.dxf.Disegno().entita.begin(), t.dxf.Disegno().entita.end(),
                                  [](const vantor::DxfEntita& e) { return e.testo == "Copriferro=3.0"; });
    ASSERT_NE(cop, t.dxf.Disegno().entita.end());
    EXPECT_NEAR(cop->punti[0].X, 0.1, 1e-4);
    EXPECT_NEAR(cop->punti[0].Y, 10.0, 1e-4);
    {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
        fs::create_directories(dir);
        const fs::path buona = dir / "tabella_pilastri.dxf", vecchia = dir / "tabella_pilastri_copriferro_vecchio.dxf";
        ASSERT_TRUE(t.dxf.WriteDXF(buona.string(), false, 4, 12));
        TDisegno v;
        DisegnaSchedaTabPil(v.dis, s);
        v.dis.AddTesto(9.0f, 8.65f, "Copriferro=3.0", "CC", 0.2f, 0.2f, 0, checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTI));
        ASSERT_TRUE(v.dxf.WriteDXF(vecchia.string(), false, 4, 12));
        // The same card checked with no reference values fails too: no
        // drawing keeps a text over another.
        const fs::path senzaAttesi = dir / "tabella_pilastri_copriferro_vecchio_senza_attesi.dxf";
        fs::copy_file(vecchia, senzaAttesi, fs::copy_options::overwrite_existing);
        const auto esiti = controllo_dxf::ControllaTutti(
            {buona, vecchia, senzaAttesi}, {NessunTestoSovrapposto(), NessunTestoSovrapposto(), fs::path()});
        if (!esiti[0].saltato) {
            EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
            EXPECT_FALSE(esiti[1].ok);
            EXPECT_NE(esiti[1].log.find("differenza: /sovrapposti: attesi 0 elementi"), std::string::npos)
                << esiti[1].log;
            EXPECT_NE(esiti[1].log.find("(L=80)"), std::string::npos) << esiti[1].log;
            EXPECT_FALSE(esiti[2].ok);
            EXPECT_NE(esiti[2].log.find("regola del disegno: 1 coppie di testi sovrapposti"), std::string::npos)
                << esiti[2].log;
            EXPECT_NE(esiti[2].log.find("(L=80)"), std::string::npos) << esiti[2].log;
        }
    }
    auto r = s;
    r.ScalaFoglio = 50;
    TDisegno u;
    DisegnaSchedaTabPil(u.dis, r);
    u.Estensione(checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA), x0, y0, x1, y1);
    EXPECT_NEAR(x1 - x0, 900, 1e-2);
    // A crowded card: six material lines (two of the user's materials,
    // each broken in three), five zones (joint stirrups at the foot and the
    // head), four stirrup types: the band grows 3 a line beyond four, 6,
    // down into the room over the 30 cm deep views (their headings and
    // legends with it: its lower rule from 95 to 86), the card as high as
    // before; a third material and views 65 deep (room 8.25) grow it 8.25
    // down and 9.75 up (the cover's line closes the materials: a line more). No rule crosses a text (before, the fourth type sat
    // on the band's rule and the sixth material line crossed it; the zones
    // ran into the types' column and the types into the ties').
    auto pieno = s;
    pieno.Materiali = {"Cls    =Rck Utente fck    167 [daN/cmq]", "Acciaio =Rck Utente fyk   3667 [daN/cmq]"};
    pieno.Piede = {true, true, false, 10, 80, 50};
    pieno.Piede.Giunto = true;
    pieno.Staffe.NumStafSez = 4;
    pieno.Staffe.StaffeSez[2] = {vantor::TPointS{-154, -50}, vantor::TPointS{154, -50}, vantor::TPointS{154, 50},
                                 vantor::TPointS{-154, 50}};
    pieno.Staffe.StaffeSez[4] = {vantor::TPointS{0, -104}, vantor::TPointS{0, 104}, vantor::TPointS{0, 104},
                                 vantor::TPointS{0, -104}};
    ASSERT_EQ(TipiStaffeTabPil(pieno).size(), 4u);
    ASSERT_EQ(ZoneStaffeTabPil(pieno).size(), 5u);
    auto profondo = pieno;
    profondo.Materiali.push_back("Staffe  =FeB38k esist fyk   3667 [daN/cmq]");
    profondo.Contorno = {{0, 0}, {40, 0}, {40, 65}, {0, 65}};
    profondo.ymax = 65;
    profondo.Quote = {{0, 0, 40, 0, 40}, {40, 0, 40, 65, 65}};
    ASSERT_EQ(ScalaSezioneTabPil(40, 65), 10);
    // Drawn as the sheet run draws it (the second back-end) and read back:
    // the card's height and the band's lower rule (the lowest horizontal
    // line above the views' heading row, 5 above the next).
    const auto suVd = [](const TSchedaTabPil& k, const std::string& nome, double& altezza, double& regola) {
        kestra::TDXFReaderD_vd vd;
        TContestoDisegno cv;
        TGraficizzazioneEntita dv{cv, TControlloDxf(vd)};
        DisegnaSchedaTabPil(dv, k);
        double lo = 1e9, hi = -1e9;
        std::vector<double> orizzontali;
        for (const auto& e : vd.Disegno().entita)
            if (e.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA)) {
                for (const auto& q : e.punti) {
                    lo = std::min<double>(lo, q.Y);
                    hi = std::max<double>(hi, q.Y);
                }
                if (e.tipo == vantor::DxfTipo::Linea && std::abs(e.punti[0].Y - e.punti[1].Y) < 1e-6 &&
                    std::abs(e.punti[1].X - e.punti[0].X) > 17.9)
                    orizzontali.push_back(e.punti[0].Y);
            }
        std::sort(orizzontali.begin(), orizzontali.end());
        altezza = hi - lo;
        regola = orizzontali.size() == 3 ? orizzontali[1] : -1;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
        fs::create_directories(dir);
        const fs::path f = dir / (nome + ".dxf");
        EXPECT_TRUE(vd.WriteDXF(f.string()));
        controllo_dxf::TControlliRinviati::Aggiungi(f, NessunTestoSovrapposto());
        return f;
    };
    const struct {
        const TSchedaTabPil& scheda;
        const char* nome;
        double altezza, regola;
    } casi[] = {{s, "tabella_pilastri_vd", 12.35, 9.5},
                {pieno, "tabella_pilastri_piena", 12.35, 8.6},
                {profondo, "tabella_pilastri_profonda", 13.325, 8.675}};
    std::vector<fs::path> schede;
    for (const auto& c : casi) {
        double h = 0, r = 0;
        schede.push_back(suVd(c.scheda, c.nome, h, r));
        EXPECT_NEAR(h, c.altezza, 1e-3) << c.nome;
        EXPECT_NEAR(r, c.regola, 1e-3) << c.nome;
    }
    // The same card through the first back-end (the editors' and these
    // tests'): its "PIEDE"/"TESTA" headings sat on the band's lower rule.
    {
        TDisegno g;
        DisegnaSchedaTabPil(g.dis, s);
        const fs::path f = fs::path(MOVRA_TEST_TMP) / "distinte" / "tabella_pilastri_prima.dxf";
        EXPECT_TRUE(g.dxf.WriteDXF(f.string(), false, 4, 12));
        controllo_dxf::TControlliRinviati::Aggiungi(f, NessunTestoSovrapposto());
        schede.push_back(f);
    }
    if (controllo_dxf::StrumentoMancante().empty()) {
        int codice = -1;
        const auto incroci =
            controllo_dxf::LineeSuiTesti(schede, checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA), codice);
        EXPECT_EQ(codice, 0) << incroci;
        // Nor does a legend's bar symbol touch its label: "Diritti:" 8.3
        // wide at its height of 2, the symbol's circle from 9.5 on (before,
        // a circle of 0.8 about 8.5 sat on the colon); "Monconi:" 12.1, the
        // end-zone bar's cross from 13 (before from 11.1).
        const auto legende =
            controllo_dxf::LineeSuiTesti(schede, checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTI), codice, 0);
        EXPECT_EQ(codice, 0) << legende;
    }
    // No tie in the top view: no heading.
    auto n = s;
    n.Sezioni[1].Legature.clear();
    TDisegno v;
    DisegnaSchedaTabPil(v.dis, n);
    EXPECT_EQ(v.Testi("LEGATURE"), 0);
}

// A tee column (web 30 over the whole 60 cm depth, flange 80 x 20 on top)
// with the ties its shear check writes, the web's and the flange's: the card
// draws each in its arm and lists each by its outer sides and its length
// (tests/checks/riferimenti/pilastri_forme_staffe.py: 169 and 189 cm), not
// one hoop round every bar (74 x 54, 269 cm, outside the web); the sheet
// through the DXF check, which finds both ties inside the tee.
TEST(TabellaPilastri, TeeConLaStaffaDiOgniAnima)
{
    auto s = Scheda();
    using P = vantor::TPointS;
    s.Forma = 'T';
    s.Contorno = {{25, 0}, {55, 0}, {55, 40}, {80, 40}, {80, 60}, {0, 60}, {0, 40}, {25, 40}};
    s.xmax = 80;
    s.ymax = 60;
    s.Quote = {{0, 0, 80, 0, 80}, {80, 0, 80, 60, 60}};
    s.Staffe.NumStafSez = 2;
    s.Staffe.StaffeSez[1] = {P{-104, -254}, P{104, -254}, P{104, 254}, P{-104, 254}};
    s.Staffe.StaffeSez[2] = {P{-354, 146}, P{354, 146}, P{354, 254}, P{-354, 254}};
    const std::vector<TBarraTabPil> barre = {{29.6f, 4.6f, 16},  {50.4f, 4.6f, 16},  {50.4f, 44.6f, 16},
                                             {75.4f, 44.6f, 16}, {75.4f, 55.4f, 16}, {50.4f, 55.4f, 16},
                                             {29.6f, 55.4f, 16}, {4.6f, 55.4f, 16},  {4.6f, 44.6f, 16},
                                             {29.6f, 44.6f, 16}};
    for (auto& v : s.Sezioni) {
        v.Barre = barre;
        v.Legature.clear();
    }
    const auto riga = [](int n, const char* lati, int l) {
        char t[64];
        std::snprintf(t, sizeof t, "%d \xC3\xB8 8 ( %s  L=%4d )", n, lati, l);
        return std::string(t);
    };
    EXPECT_EQ(TipiStaffeTabPil(s), (std::vector<std::string>{riga(1, "23.2x53.2", 169), riga(1, "13.2x73.2", 189)}));
    TDisegno t;
    DisegnaSchedaTabPil(t.dis, s);
    // Each view: the tee's outline and its two ties.
    EXPECT_EQ(Conta(t, vantor::DxfTipo::Polilinea, checkdata::GDL_LIV_SEZIONI), 2 * (1 + 2));
    ControllaDxf(t, "tabella_pilastri_tee");
}

// A composite column 40 x 30: an HEB 200 in the concrete and 4Ø16 at
// 4 cm from the faces, as its check input places them; without a profile
// in the input only the outline and a note.
TEST(TabellaPilastri, SezioneComposta)
{
    auto j = Scheda();
    j.Camicia = true;
    j.Sezioni = {};
    j.Staffe = {};
    j.Composta = {20, 20, 0.9f, 1.5f, {{-16, -11, 16}, {16, -11, 16}, {16, 11, 16}, {-16, 11, 16}}};
    TDisegno w;
    DisegnaSchedaTabPil(w.dis, j);
    EXPECT_EQ(w.Testi("Profilo: h=20.0 b=20.0 tw=0.9 tf=1.5 cm"), 1);
    EXPECT_EQ(w.Testi("Diritti:"), 2);
    EXPECT_EQ(w.Testi("  4\xC3\xB8" "16"), 2);
    EXPECT_EQ(w.Testi("LEGATURE"), 0);
    // Each view: the outline and the profile; four bars; the section's two
    // dimensions and the profile's two.
    EXPECT_EQ(Conta(w, vantor::DxfTipo::Polilinea, checkdata::GDL_LIV_SEZIONI), 2 * 2);
    EXPECT_EQ(Conta(w, vantor::DxfTipo::Cerchio, checkdata::GDL_LIV_SEZIONI), 2 * 4);
    EXPECT_EQ(Conta(w, vantor::DxfTipo::Quota, checkdata::GDL_LIV_SEZIONI), 2 * 4);
    // The foot view's profile (12 corners) and bars, in drawing units
    // about the view's centre (45, 42.75) / 10 at scale 1:10.
    const std::string sez = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI);
    std::vector<const vantor::DxfEntita*> profili, barre;
    for (const auto& e : w.dxf.Disegno().entita)
        if (e.layer == sez && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 12)
            profili.push_back(&e);
        else if (e.layer == sez && e.tipo == vantor::DxfTipo::Cerchio)
            barre.push_back(&e);
    ASSERT_EQ(profili.size(), 2u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, web = 1e9;
    for (const auto& q : profili[0]->punti) {
        x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
        y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
        if (q.X > 4.5 && q.X < 4.5 + 1.0)
            web = std::min<double>(web, q.X - 4.5);
    }
    EXPECT_NEAR(x1 - x0, 2.0, 1e-4);
    EXPECT_NEAR(y1 - y0, 2.0, 1e-4);
    EXPECT_NEAR((x0 + x1) / 2, 4.5, 1e-4);
    EXPECT_NEAR((y0 + y1) / 2, 4.275, 1e-4);
    EXPECT_NEAR(2 * web, 0.09, 1e-4);
    ASSERT_EQ(barre.size(), 8u);
    EXPECT_NEAR(barre[0]->punti[0].X, 2.9, 1e-4);
    EXPECT_NEAR(barre[0]->punti[0].Y, 3.175, 1e-4);
    ControllaDxf(w, "tabella_composta");

    auto n = j;
    n.Composta = {};
    TDisegno v;
    DisegnaSchedaTabPil(v.dis, n);
    EXPECT_EQ(v.Testi("Profilo in acciaio non dato: non disegnato"), 1);
    EXPECT_EQ(Conta(v, vantor::DxfTipo::Cerchio, checkdata::GDL_LIV_SEZIONI), 0);
    EXPECT_EQ(Conta(v, vantor::DxfTipo::Polilinea, checkdata::GDL_LIV_SEZIONI), 2);
}

// The steel of a composite column from its check input: an HEB 200
// (mm) in 40 x 30 cm with 8Ø16 at 4 cm cover, the corners first, then one
// bar on each face; no bars until the check has passed; nothing without a
// profile.
TEST(TabellaPilastri, CompostaDalRecordDiVerifica)
{
    using O = checkdata::TGrufoOffset;
    auto g = std::make_unique<quarnet::TGRUFO>();
    g->Set<uint8_t>(O::FlagGeometria, 1);
    for (auto [k, v] : {std::pair{0, 200.0f}, {4, 200.0f}, {8, 9.0f}, {12, 15.0f}})
        g->Set<float>(O::Sezione + static_cast<std::size_t>(k), v);
    for (auto [k, v] : {std::pair{0, 40.0f}, {4, 30.0f}, {8, 4.0f}, {12, 8.0f}, {16, 16.0f}})
        g->Set<float>(O::ValoriSezione + static_cast<std::size_t>(k), v);
    const auto c = CompostaTabPil(*g, true);
    EXPECT_FLOAT_EQ(c.h, 20);
    EXPECT_FLOAT_EQ(c.b, 20);
    EXPECT_FLOAT_EQ(c.tw, 0.9f);
    EXPECT_FLOAT_EQ(c.tf, 1.5f);
    const std::vector<std::array<float, 2>> attese = {{-16, -11}, {-16, 11}, {16, -11}, {16, 11},
                                                      {0, 11},    {0, -11},  {16, 0},   {-16, 0}};
    ASSERT_EQ(c.Barre.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_NEAR(c.Barre[i].x, attese[i][0], 1e-5) << i;
        EXPECT_NEAR(c.Barre[i].y, attese[i][1], 1e-5) << i;
        EXPECT_EQ(c.Barre[i].Diametro, 16) << i;
    }
    EXPECT_TRUE(CompostaTabPil(*g, false).Barre.empty());
    EXPECT_EQ(CompostaTabPil(*g, true).Tubo, 0);
    // A filled CHS 219.1 x 8 (kind 1): its sizes and wall in the profile's
    // slots, read as the tube's wall, no I (before an I without flanges,
    // "Profilo in acciaio non dato").
    auto t = std::make_unique<quarnet::TGRUFO>(*g);
    t->Set<uint8_t>(O::TipoComposta, 1);
    for (auto [k, v] : {std::pair{0, 219.1f}, {4, 219.1f}, {8, 8.0f}, {12, 0.0f}})
        t->Set<float>(O::Sezione + static_cast<std::size_t>(k), v);
    t->Set<float>(O::SpessoreTubo, 8);
    t->Set<float>(O::ValoriSezione + 12, 0);
    t->Set<float>(O::ValoriSezione + 16, 0);
    const auto tubo = CompostaTabPil(*t, true);
    EXPECT_EQ(tubo.h, 0);
    EXPECT_EQ(tubo.tw, 0);
    EXPECT_FLOAT_EQ(tubo.Tubo, 0.8f);
    // Its card, round (D1 21.91, D2 0): outline and inner face in each view.
    auto j = Scheda();
    j.Forma = 'K';
    j.Camicia = j.Tonda = true;
    j.Sezioni = {};
    j.Staffe = {};
    j.Contorno.clear();
    j.xmax = j.ymax = 21.91f;
    j.Raggio = 21.91f / 2;
    j.Quote = {{0, 0, 21.91f, 0, 21.91f}};
    j.Testa.EsitoVerifiche = false;
    j.Composta = tubo;
    TDisegno w;
    DisegnaSchedaTabPil(w.dis, j);
    EXPECT_EQ(w.Testi("Tubo in acciaio: sp. 0.8 cm"), 1);
    EXPECT_EQ(w.Testi("Profilo in acciaio non dato: non disegnato"), 0);
    std::vector<double> r;
    for (const auto& e : w.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI))
            r.push_back(e.raggio);
    std::sort(r.begin(), r.end());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[0], 1.0155, 1e-5);
    EXPECT_NEAR(r[3], 1.0955, 1e-5);
    ControllaDxf(w, "tabella_composta_tubo");
    g->Set<uint8_t>(O::FlagGeometria, 0);
    EXPECT_EQ(CompostaTabPil(*g, true).h, 0);
}

// A column jacketed in reinforced concrete (its section type's strengthening
// of kind 15, where this model keeps a column's jacket): the jacket's
// concrete among the materials, and its thickness on each side beside the
// cover, as its type gives them (10 cm across the width, 12 along the depth).
TEST(TabellaPilastri, CamiciaInCalcestruzzoArmato)
{
    nubrel::TInputMovra m;
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    m.EditorMateriali.Cls(2) = vantor2::MaterClsDaClasse(30, 37);
    m.EditorMateriali.AcciaioArm(1) = vantor2::AcciaioB450C();
    vantor2::Consolidamento_Record r;
    r.Nome = "Camicia";
    r.Tipo = vantor2::ctAllargamentoPilastro;
    r.R[1] = 10;
    r.R[2] = 12;
    r.B[2] = 16;         // longitudinal bars
    r.B[3] = r.B[4] = 2; // along the width and the depth
    r.B[8] = 2;          // the jacket's concrete
    r.B[9] = 1;          // its bars' steel
    m.EditorConsolidamenti.Aggiungi(r);
    auto trave = r;
    trave.Tipo = vantor2::ctAllargamentoTrave;
    m.EditorConsolidamenti.Aggiungi(trave);
    TCamiciaTabPil j;
    ASSERT_TRUE(CamiciaTabPil(m, 1, j));
    EXPECT_FLOAT_EQ(j.Base, 10);
    EXPECT_FLOAT_EQ(j.Altezza, 12);
    EXPECT_EQ(j.DiamArmLong, 16);
    std::string cls;
    checkdata::DescrizioneCalcestruzzo(m, 2, cls);
    EXPECT_EQ(j.Cls, cls);
    EXPECT_NE(j.Cls.find("30/37"), std::string::npos) << j.Cls;
    EXPECT_FALSE(CamiciaTabPil(m, 2, j)); // a beam's enlargement
    EXPECT_FALSE(CamiciaTabPil(m, 0, j)); // no strengthening
    EXPECT_FALSE(CamiciaTabPil(m, 3, j));

    auto s = distinte_prova::Scheda();
    EXPECT_EQ(RigaCamiciaTabPil(s), "");
    s.CamiciaCA = true;
    ASSERT_TRUE(CamiciaTabPil(m, 1, s.CamiciaDati));
    s.Materiali.push_back("Camicia=" + s.CamiciaDati.Cls);
    TDisegno t;
    DisegnaSchedaTabPil(t.dis, s);
    EXPECT_EQ(t.Testi("Camicia in c.a.: sp. 10.0 x 12.0 cm"), 1);
    EXPECT_EQ(t.Testi("Copriferro=3.0"), 1);
    EXPECT_EQ(t.Testi("Camicia=" + cls), 1);
    s.CamiciaDati.Altezza = 10;
    EXPECT_EQ(RigaCamiciaTabPil(s), "Camicia in c.a.: sp. 10.0 cm");
    ControllaDxf(t, "tabella_pilastri_camicia");
}

// The card of a record whose column the checks took as jacketed (the
// record's strengthening number, as the check-element generation writes it
// for a section type with a column jacket): the first entry of the
// example's table read with its column pointing at a jacket of the model.
TEST(TabellaPilastri, CamiciaDalRecordDellaColonna)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(e.Base, false, conv, esito);
    vantor2::Consolidamento_Record r;
    r.Nome = "Camicia";
    r.Tipo = vantor2::ctAllargamentoPilastro;
    r.R[1] = r.R[2] = 10;
    r.B[8] = 1;
    r.B[9] = 1;
    m.EditorConsolidamenti.Aggiungi(r);
    const int id = m.EditorConsolidamenti.Conta();
    checkdata::TTabPil::FileApri(false);
    checkdata::TTabPil voce;
    voce.FileRead(0);
    checkdata::TTabPil::FileChiudi();
    ASSERT_FALSE(voce.Lista.empty());
    const auto k = voce.Lista.front();
    auto c = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    c->FileRead(k);
    const auto originale = std::make_unique<checkdata::TColonna>(*c);
    c->Mat_CA.V().Set<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons, id);
    c->FileWrite(k);
    checkdata::TColonna::FileChiudi();
    struct TRipristina {
        const checkdata::TColonna& c;
        int64_t k;
        ~TRipristina()
        {
            checkdata::TColonna::FileApri(false);
            auto copia = c;
            copia.FileWrite(k);
            checkdata::TColonna::FileChiudi();
        }
    } ripristina{*originale, k};
    const auto s = CaricaSchedaTabPil(m, 0);
    EXPECT_TRUE(s.CamiciaCA);
    EXPECT_FLOAT_EQ(s.CamiciaDati.Base, 10);
    std::string cls;
    checkdata::DescrizioneCalcestruzzo(m, 1, cls);
    EXPECT_EQ(std::count(s.Materiali.begin(), s.Materiali.end(), "Camicia=" + cls), 1);
    EXPECT_EQ(RigaCamiciaTabPil(s), "Camicia in c.a.: sp. 10.0 cm");
}

// The card's steels: the input rebar's material for both when the column's
// member has bars the analysis takes, the storey's check preferences otherwise.
TEST(TabellaPilastri, AcciaioDelleArmatureDInput)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto& m = e.Modello;
    // The member's own bars put back at the end: the example is shared.
    std::vector<nubrel::TFerriAsta> prima;
    for (nubrel::TFerriAsta f; m.GestioneAste.getFerri(1, 1, static_cast<int>(prima.size()) + 1, f);)
        prima.push_back(f);
    // The model's bars count where the analysis takes them (type 2).
    auto& tipo = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi;
    struct TRipristina {
        nubrel::TInputMovra& m;
        std::vector<nubrel::TFerriAsta>& f;
        uint8_t& tipo;
        uint8_t t0;
        ~TRipristina()
        {
            m.GestioneAste.setFerri(1, 1, f);
            tipo = t0;
        }
    } ripristina{m, prima, tipo, tipo};
    tipo = 2;
    const auto& pref = checkdata::PreferenzeVerifiche();
    const std::pair<int, int> preferenze{pref.Piano[1].b[prefs::piano::Pil_CA_Lon_Mat],
                                         pref.Piano[1].b[prefs::piano::Pil_CA_Sta_Mat]};
    m.GestioneAste.setFerri(1, 1, {});
    EXPECT_EQ(AcciaiTabPil(m, 1, 1, 1), preferenze);
    auto f = nubrel::FerriEsempio(50, 50, false);
    f.NumMateriale = 3;
    m.GestioneAste.setFerri(1, 1, {f});
    EXPECT_EQ(AcciaiTabPil(m, 1, 1, 1), (std::pair{3, 3}));
    EXPECT_EQ(AcciaiTabPil(m, -1, 0, 1), preferenze);
}

// Every entry of the example through the window's phase: the fixed line
// and storey of the record, the foot and top levels, the section scale.
TEST(TabellaPilastri, OgniVoceDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    RegistraDisegnoDistinte();
    TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    checkdata::TTabPil::FileApri(false);
    const auto n = checkdata::TTabPil::FileSize();
    std::vector<checkdata::TTabPil> voci(static_cast<std::size_t>(n));
    for (int64_t k = 0; k < n; ++k) voci[static_cast<std::size_t>(k)].FileRead(k);
    checkdata::TTabPil::FileChiudi();
    ASSERT_GT(n, 0);
    const float testa[] = {320, 640, 960};
    for (std::size_t k = 0; k < voci.size(); ++k) {
        TDisegno t;
        ASSERT_EQ(disp.DisegnaElemento(Fase_TabellaPilastri, static_cast<int>(k + 1), false, VisDisegni, e.Base, t.dis),
                  TEsitoDisegno::Disegnato)
            << disp.Messaggio();
        const auto& v = voci[k];
        ASSERT_GE(v.Piano, 1);
        ASSERT_LE(v.Piano, 3);
        // The group's fixed lines, the record's own among them.
        EXPECT_EQ(t.Testi(v.Lista.size() > 1 ? "PILASTRI:" : "PILASTRO:"), 1) << k;
        bool filo = false;
        for (const auto& en : t.dxf.Disegno().entita)
            if (en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TITOLI))
                filo = filo || ("-" + en.testo + "-").find("-" + std::to_string(v.Filo) + "-") != std::string::npos;
        EXPECT_TRUE(filo) << k;
        EXPECT_EQ(t.Testi(e.Modello.DatiGenModello.getNomePiano(v.Piano)), 1) << k;
        const int q = static_cast<int>(testa[v.Piano - 1]);
        EXPECT_EQ(t.Testi("PIEDE (Q=" + std::to_string(q - 320) + ")"), 1) << k;
        EXPECT_EQ(t.Testi("TESTA (Q=" + std::to_string(q) + ")"), 1) << k;
        EXPECT_EQ(t.Testi("Scala 1:10"), 1) << k;
        EXPECT_EQ(t.Testi("Diritti:"), 2) << k;
        if (k == 0)
            ControllaDxf(t, "tabella_esempio_1");
    }
}

// One length of a column's hoop: every closed hoop row of the example's
// schedule, the "Lt=" of every column line and the hoop types of every
// column card are the hoops on their centre lines round the corner bars
// with their two hooks: 189 cm for the perimeter hoop of the 50 x 50
// columns, cover 3, ties Ø8, 134 for the inner one of four legs
// (riferimenti/distinte.py; before the schedule listed the hoops on the
// bar axes without hooks, 165 and 110), and the bill weighs the rows by
// them: the hoops counted times one hoop's steel by hand.
TEST(DistintaFerri, StaffeDeiPilastriComeLeLineeELeSchede)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    constexpr int kLunghezza = 189, kInterna = 134, kLegatura = 62;
    constexpr double kPesoStaffa = 0.7458, kPesoInterna = 0.5288; // kg, Ø8
    checks::CreaDistinteFerri(e.Modello, nullptr);
    std::vector<checkdata::TDistintaFerri> chiuse;
    int64_t perimetro = 0, interne = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_StafColonna || v.Ferro.Nv != 5)
            continue; // the cross-ties: LegatureDeiPilastriComeLeLineeELeSchede
        chiuse.push_back(v);
        EXPECT_EQ(v.Ferro.fi, 8);
        int64_t n = 0;
        for (int32_t k : v.NumPerPiano)
            n += k;
        if (v.Luce == static_cast<float>(kLunghezza))
            perimetro += n;
        else if (v.Luce == static_cast<float>(kInterna))
            interne += n;
        else
            ADD_FAILURE() << "staffa lunga " << v.Luce;
    }
    ASSERT_GT(perimetro, 0);
    EXPECT_NEAR(checks::PesoDistintaFerri(chiuse, checkdata::TDF_StafColonna),
                perimetro * kPesoStaffa + interne * kPesoInterna, 1e-4 * static_cast<double>(perimetro + interne));

    // The column lines.
    const auto n = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    ASSERT_GT(n, 0);
    for (int r = 0; r < n; ++r) {
        TDisegno t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        int lt = 0;
        for (const auto& en : t.dxf.Disegno().entita)
            if (en.testo.rfind("Lt=", 0) == 0) {
                // A cross-tie's length is the other test's.
                if (en.testo == "Lt=" + std::to_string(kLegatura))
                    continue;
                ++lt;
                EXPECT_EQ(en.testo, "Lt=" + std::to_string(kLunghezza)) << r;
            }
        EXPECT_GT(lt, 0) << r;
    }
    // The column cards.
    checkdata::TTabPil::FileApri(false);
    const auto schede = checkdata::TTabPil::FileSize();
    checkdata::TTabPil::FileChiudi();
    ASSERT_GT(schede, 0);
    // Their sides on the centre line, as the length: the perimeter hoop
    // 43.2 x 43.2, the inner one 15.7 x 43.2 (before 44 x 44 and 17 x 44).
    int interneSchede = 0;
    for (int64_t k = 0; k < schede; ++k) {
        const auto tipi = TipiStaffeTabPil(CaricaSchedaTabPil(e.Modello, static_cast<int>(k)));
        ASSERT_FALSE(tipi.empty()) << k;
        EXPECT_NE(tipi.front().find("( 43.2x43.2  L= " + std::to_string(kLunghezza) + " "), std::string::npos)
            << tipi.front();
        for (std::size_t j = 1; j < tipi.size(); ++j)
            if (tipi[j].find("x43.2") != std::string::npos) {
                ++interneSchede;
                EXPECT_NE(tipi[j].find("( 15.7x43.2  L= " + std::to_string(kInterna) + " "), std::string::npos)
                    << tipi[j];
            }
    }
    EXPECT_GT(interneSchede, 0);
}

// One length of a column's single-leg cross-tie: every tie row of the
// example's schedule, the "Lt=" laid out beside each column line's section
// and the tie types of every column card are the tie's leg between the
// axes of the Ø12 bars it holds, 41.2 cm, with a 135° bend round each bar
// and a 10 Ø extension at each end: 62 cm for the Ø8 ties (riferimenti/
// distinte.py; before the schedule listed the leg alone, 41 cm, and the
// card a hoop of "0x 42  L= 100"), and the bill weighs the rows by it: the
// ties counted times one tie's steel by hand, 0.2447 kg.
TEST(DistintaFerri, LegatureDeiPilastriComeLeLineeELeSchede)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    constexpr int kLegatura = 62, kGamba = 41;
    constexpr double kPesoLegatura = 0.2447; // kg, Ø8
    checks::CreaDistinteFerri(e.Modello, nullptr);
    std::vector<checkdata::TDistintaFerri> legature;
    int64_t conta = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_StafColonna || v.Ferro.Nv == 5 || v.Ferro.Nv == 19)
            continue;
        ASSERT_EQ(v.Ferro.Nv, 4); // the leg and a hook at each end
        legature.push_back(v);
        EXPECT_EQ(v.Ferro.fi, 8);
        EXPECT_EQ(v.Luce, static_cast<float>(kLegatura));
        // The leg between the bars' axes.
        const auto& a = v.Ferro.Vertici[2];
        const auto& b = v.Ferro.Vertici[3];
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 412, 0.5);
        for (int32_t k : v.NumPerPiano)
            conta += k;
    }
    ASSERT_GT(conta, 0);
    EXPECT_NEAR(checks::PesoDistintaFerri(legature, checkdata::TDF_StafColonna), conta * kPesoLegatura,
                1e-4 * static_cast<double>(conta));

    // The column lines: a tie's length beside the section of every line
    // whose record has ties. The schedule holds, at every stirrup row, the
    // record's ties, and, at every row of the critical zones, the ties of
    // the code's spacing the sections draw (LegatureZoneCritichePilastro,
    // counted by hand on a small line in riferimenti/pilastrate.py; before
    // those were in no schedule): here of the same leg and length.
    const auto n = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    int conLegature = 0;
    int64_t daRecord = 0, daCodice = 0, daNodo = 0;
    for (int r = 0; r < n; ++r) {
        TDisegno t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        bool record = false;
        for (int i = 0; i < dis.NumPil(); ++i) {
            const auto& p = dis.Pil[static_cast<std::size_t>(i)];
            record = record || !LegatureRecordPilastro(dis, i).empty();
            int perRiga = 0;
            for (int k = 1; k <= p.Staffe.NumStafSez; ++k)
                perRiga += checkdata::StaffaLegatura(p.Staffe.StaffeSez[k]);
            // At every row the line draws, its joint's included.
            const auto righe = checks::RigheStaffePilastro(dis, i);
            daRecord += int64_t{perRiga} * (righe.Righe + righe.RigheNodo);
            for (const auto& l : checks::LegatureZoneCritichePilastro(dis, i, e.Modello)) {
                EXPECT_EQ(l.Lunghezza, kLegatura);
                daCodice += l.Numero;
            }
            // The joint's own, where its check designed more legs.
            const auto extra =
                checks::LegatureNodoPilastro(dis, i, checks::LeggiArmaturaSezionePilastro(dis, i, 0), e.Modello);
            daNodo += static_cast<int64_t>(extra.size()) * righe.RigheNodo;
        }
        const int lt = t.Testi("Lt=" + std::to_string(kLegatura));
        EXPECT_EQ(lt > 0, record) << r;
        conLegature += lt > 0;
    }
    EXPECT_GT(conLegature, 0);
    // 2 768 in the critical zones and the rows of the joints' ties, each
    // row the head's ties as the critical zones hold them
    // (riferimenti/pilastrate_nodi_confinati.py on a small line; before the
    // joints billed with the hoops alone, the zones alone); and 166 that 14
    // joints add at their rows to give the legs their check designed
    // (riferimenti/pilastrate_bracci_nodo.py; 2 828 and 218 of 18 joints
    // while the column ends read their response-curve moments as the larger
    // station, not on the line between them).
    EXPECT_EQ(daNodo, 166);
    EXPECT_EQ(daCodice, 2934);
    EXPECT_EQ(conta, daRecord + daCodice);
    // The column cards.
    checkdata::TTabPil::FileApri(false);
    const auto schede = checkdata::TTabPil::FileSize();
    checkdata::TTabPil::FileChiudi();
    int righe = 0;
    for (int64_t k = 0; k < schede; ++k)
        for (const auto& t : TipiStaffeTabPil(CaricaSchedaTabPil(e.Modello, static_cast<int>(k))))
            if (t.find("leg.") != std::string::npos) {
                ++righe;
                EXPECT_NE(t.find("( leg. " + std::to_string(kGamba) + "  L=  " + std::to_string(kLegatura) + " )"),
                          std::string::npos)
                    << t;
            }
    EXPECT_GT(righe, 0);
}

// ---------------------------------------------------------------------------
// The sheet run: every schedule entry and every column card of the example
// into paged sheets, which pass the DXF check.

#include "drawings/UGenerazioneTavole.h"

TEST(TavoleDistinte, OgniVoceInTavola)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    checks::CreaDistinteFerri(e.Modello, nullptr);
    RegistraDisegnoDistinte();
    const TFontiElenchi fonti{e.Base, false, e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani};
    for (auto [fase, vis] : {std::pair{Fase_DistintaFerri, VisDistinte}, std::pair{Fase_TabellaPilastri, VisDisegni}}) {
        checkdata::TPreferenzeGraficizzazione pref;
        pref.StampaIntestazione = false;
        // The column cards are drawn in sheet cm (18 x 12.35), the schedule
        // cards in bar cm.
        pref.Pilastrate_Scala = 1;
        pref.DistinteFerri_Scala = 50;
        vantor::TDXFReaderD gr;
        TContestoDisegno ctx;
        ctx.Pref = &pref;
        TGraficizzazioneEntita dis(ctx, TControlloDxf(gr));
        TDispatcherDisegno disp;
        disp.Modello = &e.Modello;
        TGeneratoreTavole g(dis, disp);
        g.Fonti = fonti;
        g.Modello = &e.Modello;
        g.TipoVisualizzazione = vis;
        for (int j = 0; j <= e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++j)
            g.NomiPiani.push_back(e.Modello.DatiGenModello.getNomePiano(j));
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte" / ("tavole_" + std::to_string(fase));
        fs::remove_all(dir);
        fs::create_directories(dir);
        TUscitaTavole u;
        u.PathDxf = dir;
        u.CodDxf = "esempio";
        const auto esito = g.GeneraTavole(CreaAlberoOutput({fase}, fonti), u);
        ASSERT_TRUE(esito.FasiFallite.empty()) << esito.Riepilogo();
        ASSERT_FALSE(esito.File.empty()) << fase;
        controllo_dxf::TControlliRinviati::Aggiungi(esito.File.front());
    }
}

// The column table's sheets at its own scale (1:50) and with "Genera in
// scala reale", on both back-ends: a card keeps its 180 x 123.5 mm of paper
// inside the sheet's frame, so both runs lay the cards on as many sheets
// (two to an A4), and every sheet passes the DXF check (before, the cards
// came out 3.6 mm wide at 1:50, and one to a sheet, shrunk, at true scale).
TEST(TavoleEsempio, TabellaPilastriInScalaReale)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto& pref = checkdata::PreferenzeGraficizzazione();
    const auto prefPrima = pref;
    struct TRipristina {
        checkdata::TPreferenzeGraficizzazione& p;
        checkdata::TPreferenzeGraficizzazione prima;
        ~TRipristina() { p = prima; }
    } ripristina{pref, prefPrima};
    RegistraDisegnoDistinte();
    std::map<bool, std::size_t> fogli;
    for (const bool vd2 : {true, false}) {
        for (const bool reale : {false, true}) {
            SCOPED_TRACE(std::string(reale ? "scala reale" : "1:50") + (vd2 ? ", vd" : ", gr"));
            pref.ScalaReale = reale;
            kestra::TDXFReaderD_vd vd;
            vantor::TDXFReaderD gr;
            TContestoDisegno ctx;
            ctx.Pref = &pref;
            TGraficizzazioneEntita dis =
                vd2 ? TGraficizzazioneEntita(ctx, TControlloDxf(vd)) : TGraficizzazioneEntita(ctx, TControlloDxf(gr));
            TDispatcherDisegno disp;
            disp.Modello = &e.Modello;
            TFontiElenchi fonti{e.Base, vd2, e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani, &e.Modello};
            TGeneratoreTavole g(dis, disp);
            g.Fonti = fonti;
            g.Modello = &e.Modello;
            for (int j = 0; j <= e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++j)
                g.NomiPiani.push_back(e.Modello.DatiGenModello.getNomePiano(j));
            const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte" /
                                 (std::string(reale ? "tabpil_scala_reale" : "tabpil_scala") + (vd2 ? "_vd" : "_gr"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            const auto albero = CreaAlberoOutput({Fase_TabellaPilastri}, fonti);
            ASSERT_FALSE(albero.empty());
            const auto esito = g.GeneraTavole(albero, {dir, "esempio", "dxf"});
            EXPECT_TRUE(esito.FasiFallite.empty()) << esito.Riepilogo();
            ASSERT_FALSE(esito.File.empty());
            const auto controlli = controllo_dxf::ControllaTutti(esito.File);
            for (std::size_t i = 0; i < esito.File.size(); ++i) {
                if (controlli[i].saltato) {
                    GTEST_SKIP() << controlli[i].log;
                }
                EXPECT_TRUE(controlli[i].ok) << esito.File[i] << "\n" << controlli[i].log;
            }
            if (reale)
                EXPECT_EQ(esito.File.size(), fogli[vd2]);
            else
                fogli[vd2] = esito.File.size();
        }
    }
}

// The column table of the existing building: the cards of its columns
// with the bars and ties its assessment checked (4 phi 14, ties phi 6 at
// 20 cm; "4ø20 + 8ø16", "14ø18", ø8/19-21 before), as the column lines.
TEST(TabellaPilastri, EsistentiConLeArmatureRilevate)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    // The column table's cards.
    int schede = 0;
    for (int k = 0;; ++k) {
        drawings::TSchedaTabPil s;
        try {
            s = drawings::CaricaSchedaTabPil(e.Modello, k);
        } catch (const std::exception&) {
            break;
        }
        ++schede;
        EXPECT_EQ(s.Staffe.Dia, 6) << k;
        // The tie about the section's middle on the corner bars' axes,
        // 150 - (30 + 6 + 7) = 107 mm out (before from the section's
        // corner, and drawn off the section), listed round them as the
        // schedule lists it: 30 x 40 less the cover, 24 x 34 outside, on
        // its centre line 2 (23.4 + 33.4) + 2 x 10 x 0.6 = 125.6 cm
        // (tests/drawings/riferimenti/pilastrate.py).
        EXPECT_FLOAT_EQ(s.Staffe.StaffeSez[1][0].X, -107) << k;
        EXPECT_FLOAT_EQ(s.Staffe.StaffeSez[1][2].Y, 157) << k;
        const auto tipi = TipiStaffeTabPil(s);
        ASSERT_FALSE(tipi.empty()) << k;
        EXPECT_EQ(tipi.front(), "1 \xC3\xB8 6 ( 23.4x33.4  L= 126 )") << k;
        for (const auto& v : s.Sezioni) {
            EXPECT_EQ(v.Barre.size(), 4u) << k;
            for (const auto& b : v.Barre)
                EXPECT_EQ(b.Diametro, 14) << k;
        }
        ASSERT_LT(k, 500);
    }
    EXPECT_GT(schede, 0);
}

// The surveyed hoop of an existing column drawn round its bars: centred in
// the outline, its outer face at the cover on every side, the corner bars
// against its inner face, as ezdxf reads the card back
// (riferimenti/staffe_sezioni_pilastri.py). It was held from the section's
// lower-left corner and drawn half a section off, past the outline.
TEST(TabellaPilastri, StaffaRilevataAttornoAlleBarre)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte";
    fs::create_directories(dir);
    const std::string sezioni = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_SEZIONI);
    int lette = 0;
    for (int k = 0; k < 3; ++k) {
        drawings::TSchedaTabPil s;
        try {
            s = drawings::CaricaSchedaTabPil(e.Modello, k);
        } catch (const std::exception&) {
            break;
        }
        ASSERT_EQ(s.Staffe.NumStafSez, 1) << k;
        TDisegno t;
        DisegnaSchedaTabPil(t.dis, s);
        const fs::path dxf = dir / ("tabella_esistente_" + std::to_string(k) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
        controllo_dxf::TControlliRinviati::Aggiungi(dxf);
        if (!controllo_dxf::StrumentoMancante().empty())
            GTEST_SKIP() << controllo_dxf::StrumentoMancante();
        std::string log;
        const fs::path esito = dir / ("tabella_esistente_" + std::to_string(k) + ".txt");
        const bool ok = controllo_dxf::EseguiRiferimento(
            fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/staffe_sezioni_pilastri.py",
            controllo_dxf::Virgolette(dxf.string()) + " " + controllo_dxf::Virgolette(sezioni) + " " +
                controllo_dxf::Virgolette(sezioni) + " " + std::to_string(s.xmax - s.xmin) + " " +
                std::to_string(s.ymax - s.ymin) + " " + std::to_string(s.CopriferroDisegno) + " " +
                std::to_string(static_cast<int>(s.Staffe.Dia)),
            esito, log);
        std::ifstream in(esito);
        const std::string uscita((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(ok) << k << "\n" << uscita << log;
        ++lette;
    }
    EXPECT_GT(lette, 0);
}


// The card of an existing tee column: the ties put in for its member are
// those of its arms, inside the concrete (the web's 24 x 54, the flange's
// 74 x 14 outside, 169 and 189 cm), never one hoop round the 80 x 60 box
// (269 cm) beside the web, and no cross-tie added; the DXF check reads the
// card back. The existing
// building's first card, its columns turned into a tee in a copy of the
// working folder of its own (riferimenti staffe_rilevate_forme.py of the
// checks).
TEST(TabellaPilastri, EsistenteATConLeStaffeDelleAnime)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinte_tee_esistente";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(e.Base.parent_path(), dir / "lavoro", fs::copy_options::recursive);
    const fs::path base = dir / "lavoro" / e.Base.filename();
    struct TRitorno {
        fs::path b;
        ~TRitorno() { checkdata::ImpostaNomeFileTmp(b); }
    } ritorno{e.Base};
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esito = -1;
    m->ApriFile(base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(base);
    vantor2::TSezione tee = m->EditorTipologie.Tipologia(1);
    tee.Forma = 'T';
    tee.D[1] = 30, tee.D[2] = 60, tee.D[3] = 80, tee.D[4] = 20;
    const int tipo = m->AggiungiTipologia(tee);
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.Copriferro = 3;
    f.DiametroStaffe = 8;
    f.PassoStaffe = 20;
    f.NumBracciY = f.NumBracciZ = 2;
    const std::vector<std::pair<float, float>> barre = {{29.6f, 4.6f},  {50.4f, 4.6f},  {50.4f, 44.6f},
                                                        {75.4f, 44.6f}, {75.4f, 55.4f}, {4.6f, 55.4f},
                                                        {4.6f, 44.6f},  {29.6f, 44.6f}, {29.6f, 55.4f},
                                                        {50.4f, 55.4f}};
    f.Gruppi[1].NumBarre = static_cast<uint8_t>(barre.size());
    for (std::size_t k = 0; k < barre.size(); ++k)
        f.Gruppi[1].Barre[static_cast<int>(k) + 1] = {barre[k].first, barre[k].second, 16};
    std::size_t tees = 0;
    {
        checkdata::TTabPil t;
        checkdata::TTabPil::FileApri(false);
        t.FileRead(0);
        checkdata::TTabPil::FileChiudi();
        ASSERT_FALSE(t.Lista.empty());
        tees = t.Lista.size();
        checkdata::TColonna::FileApri(false);
        checkdata::TColonna c;
        for (auto k : t.Lista) {
            c.FileRead(k);
            ASSERT_GE(c.Aste.Conta(), 1);
            EXPECT_FLOAT_EQ(c.Cop, 3);
            c.Tipologia = tipo;
            c.Forma = u'T';
            c.FileWrite(k);
            m->GestioneAste.setFerri(c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum, {f});
        }
        checkdata::TColonna::FileChiudi();
    }
    const auto s = CaricaSchedaTabPil(*m, 0);
    ASSERT_FALSE(s.Contorno.empty());
    // Its bars as they were put in, where they are (22 were drawn, laid
    // again round the outline).
    for (const auto& v : s.Sezioni) {
        ASSERT_EQ(v.Barre.size(), barre.size());
        for (std::size_t k = 0; k < barre.size(); ++k) {
            EXPECT_NEAR(v.Barre[k].x, barre[k].first, 1e-4) << k;
            EXPECT_NEAR(v.Barre[k].y, barre[k].second, 1e-4) << k;
            EXPECT_EQ(v.Barre[k].Diametro, 16);
        }
    }
    // The bill weighs them so: the tees of the table's first group (the
    // example's columns all checked with their surveyed 4 phi 14 fall in
    // groups of four: 4 tees) 10 phi 16 each, the other columns of the
    // example their 4 phi 14, all straight over 300 cm: 40 x 3 m x 1.5783
    // kg/m + 32 x 3 m x 1.2084 kg/m = 305.41 kg.
    ASSERT_EQ(tees, 4u);
    checks::CreaDistinteFerri(*m, nullptr);
    EXPECT_NEAR(checks::PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_LongColonna), 305.41, 0.01);
    ASSERT_EQ(s.Staffe.NumStafSez, 2);
    EXPECT_EQ(s.Staffe.Dia, 8);
    const float attesi[2][4] = {{-104, -254, 104, 254}, {-354, 146, 354, 254}};
    for (int k = 0; k < 2; ++k) {
        const auto& t = s.Staffe.StaffeSez[k + 1];
        EXPECT_NEAR(t[0].X, attesi[k][0], 1e-2) << k;
        EXPECT_NEAR(t[0].Y, attesi[k][1], 1e-2) << k;
        EXPECT_NEAR(t[2].X, attesi[k][2], 1e-2) << k;
        EXPECT_NEAR(t[2].Y, attesi[k][3], 1e-2) << k;
    }
    // Nor cross-ties it does not have (4 phi 8 were drawn, none billed).
    for (const auto& v : s.Sezioni)
        EXPECT_TRUE(v.Legature.empty());
    const auto tipi = TipiStaffeTabPil(s);
    ASSERT_EQ(tipi.size(), 2u);
    EXPECT_EQ(tipi[0], "1 \xC3\xB8 8 ( 23.2x53.2  L= 169 )");
    EXPECT_EQ(tipi[1], "1 \xC3\xB8 8 ( 13.2x73.2  L= 189 )");
    TDisegno t;
    DisegnaSchedaTabPil(t.dis, s);
    EXPECT_GE(t.Testi(" 10\xC3\xB8" "16"), 1);
    EXPECT_EQ(t.Testi(" 22\xC3\xB8" "16"), 0);
    const fs::path dxf = dir / "tabella_tee_esistente.dxf";
    ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// The column cards list the closer ties along the laps of their columns'
// lines, the zones the lines' sheets draw and the bill counts: in the
// plinths example the laps on the plinths' starters past the foot critical
// zone and those between storeys (riferimenti/schede_sovrapposizioni.py).
// Before, the cards listed the check's blocks alone.
TEST(TabellaPilastri, StaffeDelleSovrapposizioniComeLaPilastrata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_plinti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    // The zones of every column as its line lays them, from its foot.
    std::map<int, std::vector<checks::TZonaStaffePilastro>> linea;
    {
        const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
        std::ifstream in(nome, std::ios::binary);
        checkdata::TColonna::FileApri(false);
        std::array<uint8_t, checks::DimRecordPilastrata> rec{};
        while (in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()))) {
            checks::TPilastrataDis dis;
            checks::CostruisciPilastrata(e.Modello, rec, dis, checks::OpzioniFerriPilastrataPreferenze());
            for (int i = 0; i < dis.NumPil(); ++i) {
                auto z = checks::CalcolaZoneStaffePilastro(dis, i);
                for (auto& q : z)
                    q.Inizio -= dis.Base(i);
                linea[dis.Pil[static_cast<std::size_t>(i)].NumColonna] = z;
            }
        }
        checkdata::TColonna::FileChiudi();
    }
    checkdata::TTabPil::FileApri(false);
    const auto n = checkdata::TTabPil::FileSize();
    std::vector<checkdata::TTabPil> voci(static_cast<std::size_t>(n));
    for (int64_t k = 0; k < n; ++k) voci[static_cast<std::size_t>(k)].FileRead(k);
    checkdata::TTabPil::FileChiudi();
    ASSERT_GT(n, 0);
    int conLap = 0, diversi = 0;
    std::map<std::string, int> righe;
    bool disegnata = false;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const auto s = CaricaSchedaTabPil(e.Modello, static_cast<int>(k));
        const auto& z = linea[voci[k].Lista.front() + 1];
        const bool lap = std::any_of(z.begin(), z.end(), [](const auto& q) { return q.Sovrapposizione; });
        const auto testi = ZoneStaffeTabPil(s);
        // A column of the card whose line laps elsewhere sends the site
        // to the column lines.
        auto fuori = [](std::vector<checks::TZonaStaffePilastro> v) {
            std::erase_if(v, [](const auto& q) { return q.Nodo; });
            bool l = false;
            for (const auto& q : v)
                l = l || q.Sovrapposizione;
            if (!l)
                v.clear();
            return v;
        };
        bool diverse = false;
        for (auto c : voci[k].Lista) {
            const auto a = fuori(linea[c + 1]), b = fuori(z);
            diverse = diverse || !std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                return std::fabs(x.Inizio - y.Inizio) < 0.5f && std::fabs(x.Lunghezza - y.Lunghezza) < 0.5f &&
                       std::fabs(x.Passo - y.Passo) < 0.05f;
            });
        }
        EXPECT_EQ(s.ZoneDiverse, diverse) << k;
        // The head joint's ties as the line lays them in the joint.
        const auto nodo = std::find_if(z.begin(), z.end(), [](const auto& q) { return q.Nodo; });
        EXPECT_EQ(s.Testa.StaffeGiunto(), nodo != z.end()) << k;
        if (nodo != z.end()) {
            EXPECT_EQ(s.Testa.fi, nodo->Diametro) << k;
            EXPECT_NEAR(s.Testa.Inter / 10, nodo->Passo, 1e-4) << k;
        }
        EXPECT_EQ(std::count(testi.begin(), testi.end(), "Sovrapp. diverse: vedi pilastrate"), diverse ? 1 : 0) << k;
        diversi += diverse;
        if (!lap) {
            EXPECT_TRUE(s.ZoneLinea.empty()) << k;
            continue;
        }
        ++conLap;
        std::printf("scheda %zu, piano %d, fili", k + 1, voci[k].Piano);
        for (const auto& l : s.Linee)
            std::printf(" %s", l.c_str());
        std::printf("\n");
        std::size_t fuoriNodo = 0;
        for (const auto& q : z) {
            if (q.Nodo)
                continue;
            ++fuoriNodo;
            char t[80];
            std::snprintf(t, sizeof t, "\xC3\xB8%2d/%2.0f cm  Da Q= %5.0f a Q= %5.0f", q.Diametro, q.Passo, q.Inizio,
                          q.Inizio + q.Lunghezza);
            EXPECT_NE(std::find(testi.begin(), testi.end(), t), testi.end()) << k << ": " << t;
            ++righe[t];
            // The 16 mm bars' 96 cm lap past the 50 cm critical zone, ties
            // at 8 cm (12 times the 12 mm thinnest bar, 0.6 of it), at
            // 11 cm in line 1's first storey, all its bars 16 mm.
            if (q.Sovrapposizione) {
                const bool sedici = voci[k].Piano == 1 && s.Linee == std::vector<std::string>{"1"};
                EXPECT_NEAR(q.Inizio, 50, 1e-3) << k;
                EXPECT_NEAR(q.Inizio + q.Lunghezza, 146, 1e-3) << k;
                EXPECT_NEAR(q.Passo, sedici ? 11 : 8, 1e-6) << k;
            }
        }
        EXPECT_EQ(s.ZoneLinea.size(), fuoriNodo) << k;
        if (!disegnata) {
            TDisegno t;
            DisegnaSchedaTabPil(t.dis, s);
            for (const auto& r : testi)
                EXPECT_EQ(t.Testi(r), 1) << k << ": " << r;
            ControllaDxf(t, "tabella_plinti_sovrapposizioni");
            disegnata = true;
        }
    }
    for (const auto& [t, c] : righe)
        std::printf("%s  (%d schede)\n", t.c_str(), c);
    std::printf("%zu schede, %d con sovrapposizioni, %d con pilastri che si sovrappongono altrove\n", voci.size(), conLap,
                diversi);
    // Storey 1 lines 2-4-6-8, one card (riferimenti/pilastrate_ancoraggi.py:
    // their 16 mm bars lap on the plinths' starters, one hoop a row; before
    // the column ends read their response-curve moments on the line between
    // stations: storey 1 lines 2-8, 4-6 and storey 2 lines 2-8, 4-6).
    EXPECT_EQ(conLap, 1);
    EXPECT_EQ(diversi, 0);
}
