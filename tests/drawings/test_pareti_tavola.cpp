// The single-layer wall sheet: bars from the wall bar generator grouped
// into positions, one mark "Pos n" per position, the table's steel equal to
// the generated bars' steel; every wall of the walls example drawn through
// the phase "Pareti non dissipative" passes the DXF check. Expected values
// from riferimenti/pareti_tavola.py.
// The wall bars of the rebar schedule and of the steel bill are the bars
// the wall sheets draw: the single-layer sheet's generated bars for an older
// wall, the layered sheet's schedules for every wall of the walls example;
// the raft's bars are the raft generator's; both wall phases of the drawing
// window offer and draw the example's walls (riferimenti/pareti_distinta_ferri.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPlatea.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/UFaseParetiDissipative.h"
#include "drawings/UFaseParetiNonDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "drawings/pareti/UTavolaParete.h"
#include "drawings/quantities/UContabilita.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "prefs/UCampiPiano.h"
#include "support/ControlloDxf.h"
#include "support/righe_rtf.h"
#include "EsempioDisegni.h"

namespace pareti_tavola {

namespace fs = std::filesystem;
using namespace drawings;

double Acciaio(const checks::TFerro3D& f, int n, double l)
{
    return n * l / 100.0 * 3.14159265358979 * f.Dia * f.Dia / 4e6 * 7850.0;
}

struct TTavola {
    vantor::TDXFReaderD dxf;
    std::map<int, int> Marche; // "Pos n" -> how many
    std::set<std::string> Livelli;
    std::set<std::string> Testi;
};

void Disegna(const checks::TGeometriaFerriParete& g, const pareti::TFerriTavolaParete& t, TTavola& out)
{
    TContestoDisegno ctx;
    TDestinazioneControlloDxf dest(ctx, TControlloDxf(out.dxf));
    pareti::DisegnaTavolaParete(dest, g, t);
    for (const auto& e : out.dxf.Disegno().entita) {
        out.Livelli.insert(e.layer);
        if (e.tipo != vantor::DxfTipo::Testo)
            continue;
        out.Testi.insert(e.testo);
        if (e.testo.rfind("Pos ", 0) == 0 && e.testo.find(' ', 4) == std::string::npos)
            ++out.Marche[std::stoi(e.testo.substr(4))];
    }
}

// Positions numbered 1..n, each marked once; the positions' steel is the
// generated bars' steel.
void ControllaPosizioni(const pareti::TFerriTavolaParete& t, const TTavola& d)
{
    ASSERT_EQ(d.Marche.size(), t.Posizioni.size());
    int atteso = 1;
    for (const auto& [n, volte] : d.Marche) {
        EXPECT_EQ(n, atteso++);
        EXPECT_EQ(volte, 1) << "Pos " << n;
    }
    double ferri = 0, posizioni = 0;
    for (const auto& f : t.Ferri)
        ferri += Acciaio(f, f.Num, checks::LunghezzaFerro3D(f));
    for (const auto& p : t.Posizioni)
        posizioni += Acciaio(p.Ferro, p.Quantita, p.Lunghezza);
    EXPECT_NEAR(posizioni, ferri, 0.005 * ferri);
    // Each position's bars are equal to it.
    for (std::size_t i = 0; i < t.Ferri.size(); ++i) {
        const auto& p = t.Posizioni.at(static_cast<std::size_t>(t.PosizioneFerro[i] - 1));
        EXPECT_EQ(p.Ferro.Tipo, t.Ferri[i].Tipo);
        EXPECT_EQ(p.Ferro.Dia, t.Ferri[i].Dia);
        EXPECT_NEAR(checks::LunghezzaFerro3D(t.Ferri[i]), p.Lunghezza, 1.0 * static_cast<double>(p.Ferro.Vert.size()));
    }
}

} // namespace pareti_tavola

using namespace pareti_tavola;

TEST(TavolaParete, PosizioniEPesoDellaPareteAMano)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Clear();
    p->Luce = 400, p->H = 300, p->Spess = 25, p->Cop = 3;
    p->Mater = checkdata::MatCA;
    p->Arm_Orizz.DiametroProgetto = 10, p->Arm_Orizz.Interax = 20;
    p->Arm_Vert.DiametroProgetto = 12, p->Arm_Vert.Interax = 20;
    const auto g = pareti::GeometriaFerriParete(*p, 1);
    const auto t = pareti::FerriTavolaParete(g);
    ASSERT_EQ(t.Posizioni.size(), 4u);
    const int quantita[] = {15, 15, 20, 20};
    const double lunghezze[] = {430.0, 430.0, 309.8, 309.8};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t.Posizioni[static_cast<std::size_t>(k)].Quantita, quantita[k]);
        EXPECT_NEAR(t.Posizioni[static_cast<std::size_t>(k)].Lunghezza, lunghezze[k], 1e-3);
    }
    EXPECT_NEAR(Acciaio(t.Posizioni[0].Ferro, 15, 430.0), 39.77, 5e-3);
    EXPECT_NEAR(Acciaio(t.Posizioni[2].Ferro, 20, 309.8), 55.01, 5e-3);
    TTavola d;
    Disegna(g, t, d);
    ControllaPosizioni(t, d);
    double totale = 0;
    for (const auto& q : t.Posizioni)
        totale += Acciaio(q.Ferro, q.Quantita, q.Lunghezza);
    EXPECT_NEAR(totale, 189.55, 5e-3);
    EXPECT_TRUE(d.Testi.count("Totale acciaio 189.6 kg"));
    for (const char* l : {"PAR_ORIZ", "PAR_ORIZ_ESP", "PAR_ORIZINF", "PAR_ORIZINF_ESP", "PAR_VERT", "PAR_VERT_ESP",
                          "PAR_POSFERRI"})
        EXPECT_TRUE(d.Livelli.count(l)) << l;
}

TEST(TavolaParete, PortaEZoneConfinateTabelleECatena)
{
    checks::TGeometriaFerriParete g;
    g.Nome = "Parete 3";
    g.Contorno = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    g.Fori = {{{150, 0}, {250, 0}, {250, 200}, {150, 200}}};
    g.Spess = 25, g.Cop = 3;
    g.DiamO = 10, g.PassoFerriOriz = 20, g.DiamV = 12, g.PassoFerriVert = 20;
    for (int k = 0; k < 20; ++k)
        g.PosizioniVert.push_back(4.6f + 20.0f * k);
    g.ZonaIn = g.ZonaFi = 40, g.DiamStaffe = 8, g.PassoStaffe = 10;
    const auto t = pareti::FerriTavolaParete(g);
    const int quantita[] = {60, 20, 20, 5, 5, 15, 15};
    ASSERT_EQ(t.Posizioni.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(t.Posizioni[k].Quantita, quantita[k]) << "Pos " << k + 1;
    EXPECT_EQ(t.Avvisi.size(), 5u);
    TTavola d;
    Disegna(g, t, d);
    ControllaPosizioni(t, d);
    EXPECT_TRUE(d.Testi.count("Apertura 1  150  0  100  200"));
    EXPECT_TRUE(d.Testi.count("Staffe \xC3\xB8" "8/10  zone confinate 40 e 40 cm"));
    EXPECT_TRUE(d.Testi.count(t.Avvisi.front()));
    int catena = 0;
    for (const auto& e : d.dxf.Disegno().entita)
        catena += e.tipo == vantor::DxfTipo::Quota && e.layer == "Quote" && e.punti.size() >= 4 &&
                  std::fabs(e.punti[2].X - 400) < 1e-3 && std::fabs(e.punti[3].X - 400) < 1e-3;
    EXPECT_EQ(catena, 2);
    EXPECT_TRUE(d.Livelli.count("PAR_LEGATURE"));
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_tavola";
    fs::create_directories(dir);
    const fs::path dxf = dir / "parete_porta.dxf";
    ASSERT_TRUE(d.dxf.WriteDXF(dxf.string(), false, 4, 12));
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// The openings' table and the hoops' line print their figures as the
// outline and the design hold them: a door from 150.5 and hoops 7.5 apart
// over ends 47.5 long read "151", "8" and "48" (riferimenti/pareti_tavola.py).
TEST(TavolaParete, ForiEStaffeComeIlProgetto)
{
    checks::TGeometriaFerriParete g;
    g.Nome = "Parete 3";
    g.Contorno = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    g.Fori = {{{150.5f, 0}, {250, 0}, {250, 200}, {150.5f, 200}}};
    g.Spess = 25, g.Cop = 3;
    g.DiamO = 10, g.PassoFerriOriz = 20, g.DiamV = 12, g.PassoFerriVert = 20;
    for (int k = 0; k < 20; ++k)
        g.PosizioniVert.push_back(4.6f + 20.0f * k);
    g.ZonaIn = g.ZonaFi = 47.5f, g.DiamStaffe = 8, g.PassoStaffe = 7.5f;
    const auto t = pareti::FerriTavolaParete(g);
    TTavola d;
    Disegna(g, t, d);
    EXPECT_NEAR(250 - 150.5, 99.5, 1e-9);
    EXPECT_TRUE(d.Testi.count("Apertura 1  150.5  0  99.5  200"));
    EXPECT_TRUE(d.Testi.count("Staffe \xC3\xB8" "8/7.5  zone confinate 47.5 e 47.5 cm"));
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_tavola";
    fs::create_directories(dir);
    const fs::path dxf = dir / "parete_porta_centesimi.dxf";
    ASSERT_TRUE(d.dxf.WriteDXF(dxf.string(), false, 4, 12));
    const auto esito = controllo_dxf::Controlla(dxf);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// The search of a bar's position: equal to a position's bar when kind,
// diameter, steel and vertex count agree and, each moved to its own first
// vertex, no vertex lies more than 1 cm from the other's
// (riferimenti/pareti_tavola.py, the search).
TEST(TavolaParete, CercaPosizioneFerro)
{
    auto ferro = [](checks::TTipoFerro3D tipo, uint8_t fi, std::vector<vantor::TPoint3DS> v) {
        checks::TFerro3D f;
        f.Tipo = tipo, f.Num = 1, f.Dia = fi, f.Mat = 1, f.Vert = std::move(v);
        return f;
    };
    const std::vector<vantor::TPoint3DS> U = {{3, 18.8f, 50}, {3, 3, 50}, {397, 3, 50}, {397, 18.8f, 50}};
    const std::vector<vantor::TPoint3DS> V = {{4.6f, 3.8f, 0}, {4.6f, 3.8f, 294}, {4.6f, 19.6f, 294}};
    std::vector<pareti::TGruppoPosizione> posizioni(2);
    posizioni[0].Numero = 1, posizioni[0].Ferro = ferro(checks::TF3D_Oriz_Sup, 10, U);
    posizioni[1].Numero = 2, posizioni[1].Ferro = ferro(checks::TF3D_Vert_Sup, 12, V);
    auto sposta = [](std::vector<vantor::TPoint3DS> v, float dx, float dz) {
        for (auto& p : v)
            p.X += dx, p.Z += dz;
        return v;
    };
    auto allunga = [&](float d) {
        auto v = U;
        v[2].X += d, v[3].X += d;
        return v;
    };
    const struct {
        const char* nome;
        checks::TFerro3D f;
        int posizione;
    } casi[] = {
        {"la verticale 20 piu in la", ferro(checks::TF3D_Vert_Sup, 12, sposta(V, 20, 0)), 2},
        {"la stessa U 200 piu in alto", ferro(checks::TF3D_Oriz_Sup, 10, sposta(U, 0, 200)), 1},
        {"U piu lunga di 0.9", ferro(checks::TF3D_Oriz_Sup, 10, allunga(0.9f)), 1},
        {"U piu lunga di 1.5", ferro(checks::TF3D_Oriz_Sup, 10, allunga(1.5f)), 0},
        {"U della seconda faccia", ferro(checks::TF3D_Oriz_Inf, 10, U), 0},
        {"U di diametro 12", ferro(checks::TF3D_Oriz_Sup, 12, U), 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(pareti::CercaPosizioneFerro(c.f, posizioni), c.posizione) << c.nome;
}

// Every concrete wall of the walls example.
TEST(TavolaParete, OgniPareteDellEsempioPareti)
{
    RegistraFaseParetiNonDissipative();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_Pareti));
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < n; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_tavola";
    fs::remove_all(dir);
    fs::create_directories(dir);
    int disegnate = 0;
    std::vector<fs::path> fogli;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        // The example's walls are all of the newer seismic kind, which the
        // layered sheet of the dissipative phase draws; the single-layer
        // sheet draws each of them as well from the generated bars.
        if (p.Mater != checkdata::MatCA)
            continue;
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        auto g = pareti::GeometriaFerriParete(p, static_cast<int>(k + 1));
        // Its starters and laps as the phase lays them.
        EXPECT_EQ(pareti::RipreseTavolaParete(e.Modello, p, g), "");
        const auto t = pareti::FerriTavolaParete(g);
        EXPECT_FALSE(t.Ferri.empty());
        TTavola d;
        Disegna(g, t, d);
        ControllaPosizioni(t, d);
        for (const char* l : {"PAR_ORIZ", "PAR_VERT", "PAR_POSFERRI", "PAR_ORIZ_ESP", "PAR_VERT_ESP"})
            EXPECT_TRUE(d.Livelli.count(l)) << l;
        const fs::path dxf = dir / ("parete_" + std::to_string(k + 1) + ".dxf");
        ASSERT_TRUE(d.dxf.WriteDXF(dxf.string(), false, 4, 12));
        fogli.push_back(dxf);
        ++disegnate;
    }
    EXPECT_GT(disegnate, 0);
    // Every sheet through the DXF check, in one run.
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
}

// The single-layer sheet of the walls example's walls lays the starters
// and laps as the layered sheets do (riferimenti/pareti_riprese.py): on the
// 50 cm raft each vertical bar of the first storey starts from a starter
// down to the raft's bottom cover, 47 cm under the base, with a foot of
// max(10 phi, lbd - 47) turned inwards and up to l0 above the base, and
// runs up to 300 + l0 into the wall above; the second storey's bars stop
// under the roof. Before, no bar went under the base and the first
// storey's bars stopped at 297 (no wall above was known).
TEST(TavolaParete, RipreseESovrapposizioniDellEsempioPareti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < n; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    // phi -> (foot, l0) of the script.
    const std::map<int, std::pair<double, double>> attesi = {{10, {10, 54.48}}, {12, {12, 65.38}}, {14, {14, 76.28}}};
    int primo = 0, secondo = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        if (p.Mater != checkdata::MatCA)
            continue;
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        auto g = pareti::GeometriaFerriParete(p, static_cast<int>(k + 1));
        ASSERT_EQ(pareti::RipreseTavolaParete(e.Modello, p, g), "");
        ASSERT_TRUE(attesi.count(g.DiamV)) << int(g.DiamV);
        const auto [piede, l0] = attesi.at(g.DiamV);
        const auto t = pareti::FerriTavolaParete(g);
        int riprese = 0, correnti = 0;
        for (const auto& f : t.Ferri) {
            if (f.Tipo != checks::TF3D_Vert_Sup && f.Tipo != checks::TF3D_Vert_Inf)
                continue;
            float zMin = 1e9f, zMax = -1e9f;
            for (const auto& v : f.Vert) {
                zMin = std::min(zMin, v.Z);
                zMax = std::max(zMax, v.Z);
            }
            if (zMin < 0) {
                // A starter: foot, the depth in the raft, the lap above.
                ++riprese;
                ASSERT_EQ(f.Vert.size(), 3u);
                EXPECT_NEAR(zMin, -47, 1e-3);
                EXPECT_NEAR(zMax, l0, 5e-2);
                EXPECT_NEAR(std::fabs(f.Vert[0].X - f.Vert[1].X), piede, 1e-3);
                // its foot turned towards the wall's inside
                EXPECT_EQ(f.Vert[0].X > f.Vert[1].X, f.Vert[1].X < p.Luce / 2);
                EXPECT_NEAR(checks::LunghezzaFerro3D(f), piede + 47 + l0, 5e-2);
            } else if (p.Piano == 1) {
                // Every bar of the first storey that reaches its top.
                correnti += zMin < 5;
                if (zMax > 290) {
                    EXPECT_NEAR(zMax, 300 + l0, 5e-2);
                }
            } else {
                EXPECT_LT(zMax, 300);
            }
        }
        if (p.Piano == 1) {
            ++primo;
            EXPECT_NEAR(g.HFondazione, 50, 1e-3);
            EXPECT_GT(riprese, 0);
            EXPECT_EQ(riprese, correnti);
        } else {
            ++secondo;
            EXPECT_EQ(riprese, 0);
        }
    }
    EXPECT_GT(primo, 0);
    EXPECT_GT(secondo, 0);
}

namespace pareti_distinta_ferri {

namespace fs = std::filesystem;
using namespace drawings;

constexpr double kPi = 3.14159265358979323846;

double Peso(int fi, double cm) { return kPi * fi * fi / 4e6 * 7850.0 * cm / 100.0; }

// Sum of n x L (cm) per diameter of the schedule's wall entries.
std::map<int, double> SommaPareti(const std::vector<checkdata::TDistintaFerri>& v)
{
    std::map<int, double> s;
    for (const auto& x : v)
        if (x.TipoFerro == checkdata::TDF_OrizParete || x.TipoFerro == checkdata::TDF_VertParete ||
            x.TipoFerro == checkdata::TDF_StafParete) {
            long long n = 0;
            for (int32_t k : x.NumPerPiano)
                n += k;
            s[x.Ferro.fi] += static_cast<double>(n) * x.Luce;
        }
    return s;
}

// Developed length of a drawing-data shape (cm).
double Sviluppo(const std::vector<vantor::TPointS>& p)
{
    double l = 0;
    for (std::size_t k = 1; k < p.size(); ++k)
        l += std::hypot(p[k].X - p[k - 1].X, p[k].Y - p[k - 1].Y);
    return l;
}

struct TDialoghi {
    vantor::TDialoghiScriptati* d = nullptr;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghi()
    {
        auto n = std::make_unique<vantor::TDialoghiScriptati>();
        d = n.get();
        prima = vantor::InstallaDialoghi(std::move(n));
    }
    ~TDialoghi() { vantor::InstallaDialoghi(std::move(prima)); }
};


} // namespace pareti_distinta_ferri

using namespace pareti_distinta_ferri;

// An older wall 400 x 300 x 25, cover 3, horizontal 10/20, vertical 12/20:
// the schedule lists the single-layer sheet's bars, the bill prints them.
TEST(DistintaFerriPareti, ParetePianaSchedaDistintaEComputo)
{
    RegistraFaseParetiNonDissipative();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_distinta_ferri";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
    auto* b = checkdata::PreferenzeVerifiche().Piano[1].b;
    const uint8_t prima[2] = {b[prefs::piano::Par_CA_Oriz_Mat], b[prefs::piano::Par_CA_Vert_Mat]};
    b[prefs::piano::Par_CA_Oriz_Mat] = b[prefs::piano::Par_CA_Vert_Mat] = 1;
    std::map<int, int> perPosizione; // the sheet's "Pos n": its bars
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Clear();
        p->Piano = 1;
        p->Mater = checkdata::MatCA;
        p->NewVer = false;
        p->EsitoVerifica = checkdata::EV_OK; // its results stored, the bar grids among them
        p->Luce = 400;
        p->H = 300;
        p->Spess = 25;
        p->Cop = 3;
        p->Arm_Orizz.DiametroProgetto = 10;
        p->Arm_Orizz.Interax = 20;
        p->Arm_Vert.DiametroProgetto = 12;
        p->Arm_Vert.Interax = 20;
        checkdata::TParete::FileApri(true);
        p->FileWrite(0);
        checkdata::TParete::FileChiudi();
        // The sheet's bars.
        const auto t = pareti::FerriTavolaParete(pareti::GeometriaFerriParete(*p, 1));
        std::map<int, double> sheet;
        std::map<int, int> quanti;
        for (const auto& pos : t.Posizioni) {
            sheet[pos.Ferro.Dia] += pos.Quantita * pos.Lunghezza;
            quanti[pos.Ferro.Dia] += pos.Quantita;
            perPosizione[pos.Numero] += pos.Quantita;
        }
        EXPECT_EQ(quanti[10], 30);
        EXPECT_EQ(quanti[12], 40);
        EXPECT_NEAR(sheet[10], 12900.0, 1e-2);
        EXPECT_NEAR(sheet[12], 12392.0, 1e-2);
    }
    checkdata::TTravata::FileApri(true);
    checkdata::TTravata::FileChiudi();
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.EditorMateriali.AcciaioArm(1).Nome = "B450C";
    TDialoghi dlg;
    checks::CreaDistinteFerri(m, nullptr);
    b[prefs::piano::Par_CA_Oriz_Mat] = prima[0];
    b[prefs::piano::Par_CA_Vert_Mat] = prima[1];
    const auto v = checkdata::LeggiDistintaFerri();
    auto s = SommaPareti(v);
    EXPECT_NEAR(s[10], 12900.0, 1e-3);
    EXPECT_NEAR(s[12], 12400.0, 1e-3);
    // Within half a per cent of the generated bars' steel.
    EXPECT_NEAR(Peso(12, s[12]), Peso(12, 12392.0), 0.005 * Peso(12, 12392.0));
    EXPECT_NEAR(checks::PesoDistintaFerri(v, checkdata::TDF_OrizParete), 79.5333, 1e-3);
    EXPECT_NEAR(checks::PesoDistintaFerri(v, checkdata::TDF_VertParete), 110.0889, 1e-3);
    EXPECT_TRUE(dlg.d->mostrati.empty());
    // The schedule's entries are the sheet's positions of wall 1, bar for bar.
    std::map<int, int> inDistinta;
    for (const auto& x : v) {
        EXPECT_EQ(x.Elemento, 1);
        inDistinta[x.Posizione] += x.Ferro.Num;
    }
    EXPECT_EQ(inDistinta, perPosizione);

    // The steel bill: the walls' family and the structure's rows.
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    quantities::TContabilita w;
    w.ContabilizzaFerri(m);
    vantor::InstallaApriConProgramma(vecchio);
    const auto righe = prove::RigheTabelleRtf(dir / "Archivio.mvq.Contabilita Ferri.rtf");
    bool pareti = false, fi10 = false, fi12 = false;
    for (const auto& r : righe) {
        pareti = pareti || (!r.empty() && r[0] == "Pareti");
        if (r.size() == 5 && r[2] == "10" && r[3] == "129.0" && r[4] == "79.5")
            fi10 = true;
        if (r.size() == 5 && r[2] == "12" && r[3] == "124.0" && r[4] == "110.1")
            fi12 = true;
    }
    EXPECT_TRUE(pareti);
    EXPECT_TRUE(fi10);
    EXPECT_TRUE(fi12);
}

// Every wall of the walls example: the schedule's wall steel per diameter
// is the steel of the layered sheets' schedules (each shape's count times
// its developed length); a wall that cannot be laid out is named in the
// schedule's message, never billed as a wall without bars.
TEST(DistintaFerriPareti, OgniPareteDellEsempioComeLeTavole)
{
    RegistraFaseParetiNonDissipative();
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < n; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    std::map<int, double> tavole;
    std::vector<std::string> nonDisegnabili;
    int disegnabili = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        ASSERT_TRUE(p.NewVer);
        if (p.Mater != checkdata::MatCA)
            continue;
        checkdata::TInputPSCA in;
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, in,
                                           false, 40, pareti::OpzioniDisegnoPareteTavole());
        // The bond the sheets read: the model's materials and code.
        for (auto& d : in.DIP)
            pareti::AderenzaPannelloDaModello(e.Modello, d.Mat);
        pareti::TGraficizzPSCA g;
        pareti::CalcolaGraficizzPSCA(in, pareti::TTavolaPSCA{}.Pref, p.New_Slu.DatiVer, g);
        if (!g.BDatiGraf_Ok) {
            // A storey wall with openings designed by piers and lintels: the
            // bars its sheet draws from their records.
            const auto a = pareti::CalcolaGraficizzAperture(in, p.New_Slu.DatiVer);
            if (!a.Ok) {
                nonDisegnabili.push_back("Parete " + std::to_string(k + 1) + ": " + g.MotivoNonDisegnabile);
                continue;
            }
            ++disegnabili;
            const auto f = pareti::GrafFerriDaAperture(a);
            for (const auto* d : {&f.Distinta_AV, &f.Distinta_AOr, &f.Distinta_InfBordi})
                for (std::size_t i = 0; i < d->VetPol.size(); ++i)
                    tavole[d->Vett_Fi.at(i)] += d->Vett_Num.at(i) * Sviluppo(d->VetPol[i]);
            continue;
        }
        ++disegnabili;
        for (const auto* d : {&g.Distinta_AV, &g.Distinta_AOr, &g.Distinta_InfBordi, &g.Distinta_AIncl,
                              &g.Distinta_Stfe_AInc})
            for (std::size_t i = 0; i < d->VetPol.size(); ++i)
                tavole[d->Vett_Fi.at(i)] += d->Vett_Num.at(i) * Sviluppo(d->VetPol[i]);
    }
    ASSERT_GT(disegnabili, 0);
    TDialoghi dlg;
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    const auto s = SommaPareti(checkdata::LeggiDistintaFerri());
    ASSERT_FALSE(tavole.empty());
    double pt = 0, pd = 0;
    for (const auto& [fi, l] : tavole) {
        ASSERT_TRUE(s.count(fi)) << "diametro " << fi;
        EXPECT_NEAR(s.at(fi), l, 0.005 * l) << "diametro " << fi;
        pt += Peso(fi, l);
    }
    for (const auto& [fi, l] : s) {
        EXPECT_TRUE(tavole.count(fi)) << "diametro " << fi;
        pd += Peso(fi, l);
    }
    EXPECT_NEAR(pd, pt, 0.005 * pt);
    for (const auto& t : nonDisegnabili)
        EXPECT_TRUE(dlg.d->HaMostrato(t)) << t;
    EXPECT_EQ(dlg.d->mostrati.size(), nonDisegnabili.empty() ? 0u : 1u);
}

namespace pareti_distinta_ferri {

// Every wall the phase lists, drawn through the window's dispatcher: the
// layered sheet with its "Pos n" marks, each DXF through the check.
void DisegnaFase(TFaseDisegno fase, const fs::path& base, const nubrel::TInputMovra& m, int attese,
                 const std::string& cartella)
{
    const TFontiElenchi fonti{base, false, m.DatiGenModello.StrutturaDatiGenerali.NumPiani};
    const auto fasi = ElencoFasi(VisDisegni, fonti, TuttiIPiani);
    EXPECT_NE(std::find(fasi.begin(), fasi.end(), fase), fasi.end()) << DidascaliaFase(fase);
    const auto l = CreaElencoElementi(fase, fonti, TuttiIPiani);
    ASSERT_EQ(l.NumTotElem(), attese) << DidascaliaFase(fase);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / cartella;
    fs::remove_all(dir);
    fs::create_directories(dir);
    TDispatcherDisegno disp;
    disp.Modello = &m;
    int nonDisegnabili = 0;
    std::vector<fs::path> fogli;
    for (int k : l.ListaIndici) {
        SCOPED_TRACE(DidascaliaFase(fase) + " parete " + std::to_string(k));
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
        ASSERT_EQ(disp.DisegnaElemento(fase, k, false, VisDisegni, base, dis), TEsitoDisegno::Disegnato)
            << disp.Messaggio();
        // The layered sheet, or the reason the wall cannot be drawn.
        const auto& r = disp.UltimaRichiesta();
        ASSERT_TRUE(r.Parete);
        checkdata::TInputPSCA in;
        checkdata::GeneraDatiPareteSismica(m, checkdata::PreferenzeVerifiche(), *r.Parete, 0, nullptr, nullptr, in,
                                           false, 40, pareti::OpzioniDisegnoPareteTavole());
        pareti::TGraficizzPSCA g;
        pareti::CalcolaGraficizzPSCA(in, pareti::TTavolaPSCA{}.Pref, r.Parete->New_Slu.DatiVer, g);
        int marche = 0;
        bool motivo = false;
        for (const auto& en : dxf.Disegno().entita) {
            marche += en.tipo == vantor::DxfTipo::Testo && en.testo.rfind("Pos ", 0) == 0;
            motivo = motivo || (en.tipo == vantor::DxfTipo::Testo && !g.MotivoNonDisegnabile.empty() &&
                                en.testo == g.MotivoNonDisegnabile);
        }
        if (!g.BDatiGraf_Ok && !pareti::CalcolaGraficizzAperture(in, r.Parete->New_Slu.DatiVer).Ok) {
            EXPECT_TRUE(motivo) << g.MotivoNonDisegnabile;
            ++nonDisegnabili;
            continue;
        }
        if (!g.BDatiGraf_Ok) {
            // Designed by piers and lintels: the elevation from their
            // records, with its position marks "(n)".
            bool maschi = false;
            marche = 0;
            for (const auto& en : dxf.Disegno().entita) {
                maschi = maschi || (en.tipo == vantor::DxfTipo::Testo &&
                                    en.testo.rfind("Parete progettata per maschi e travi di collegamento", 0) == 0);
                marche += en.tipo == vantor::DxfTipo::Testo && en.testo.rfind("(", 0) == 0;
            }
            EXPECT_TRUE(maschi);
        }
        EXPECT_GT(marche, 0);
        const fs::path f = dir / ("parete_" + std::to_string(k) + ".dxf");
        ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
        fogli.push_back(f);
    }
    EXPECT_LT(nonDisegnabili, attese);
    // Every sheet through the DXF check, in one run.
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
}

} // namespace pareti_distinta_ferri

// The walls example's walls are dissipative: "PARETI DISSIPATIVE" offers
// and draws all of them, "Pareti non dissipative" none; the same walls
// checked as non-dissipative are offered by "Pareti non dissipative", which
// draws them with the layered sheet (their records hold the layered check).
// One case per phase, so that the two run side by side.
TEST(DistintaFerriPareti, FasiDelleParetiDissipative)
{
    RegistraFaseParetiNonDissipative();
    RegistraFaseParetiDissipative();
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    ASSERT_GT(n, 0);
    DisegnaFase(Fase_ParetiSismiche, e.Base, e.Modello, static_cast<int>(n), "pareti_fase_dissipative");
    EXPECT_EQ(CreaElencoElementi(Fase_Pareti, {e.Base, false, 0}, TuttiIPiani).NumTotElem(), 0);
}

TEST(DistintaFerriPareti, FasiDelleParetiNonDissipative)
{
    RegistraFaseParetiNonDissipative();
    RegistraFaseParetiDissipative();
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    ASSERT_GT(n, 0);

    // A copy of the working files with the walls non-dissipative.
    const fs::path copia = fs::path(MOVRA_TEST_TMP) / "pareti_fase_non_dissipative_lavoro";
    fs::remove_all(copia);
    fs::copy(e.Base.parent_path(), copia, fs::copy_options::recursive);
    const fs::path base = copia / e.Base.filename();
    checkdata::ImpostaNomeFileTmp(base);
    // Rewritten as a re-check rewrites them: stamped again.
    checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Pareti}, &e.Modello);
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < n; ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        p->Sismica = false;
        p->FileWrite(k);
    }
    checkdata::TParete::FileChiudi();
    riscrittura.Conferma();
    DisegnaFase(Fase_Pareti, base, e.Modello, static_cast<int>(n), "pareti_fase_non_dissipative");
    checkdata::ImpostaNomeFileTmp(e.Base);
    fs::remove_all(copia);
}

// The raft of the walls example: the schedule's raft entries hold the bars
// of the raft bar generator (each bar entry two layers), per diameter, as
// riferimenti/pareti_distinta_ferri.py counts them by hand.
TEST(DistintaFerriPlatee, PlateaDellEsempioComeIlGeneratore)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::map<int, double> generati;
    int platee = 0;
    {
        std::ifstream in(e.Base.string() + ".Platee", std::ios::binary);
        auto p = std::make_unique<checkdata::TPLatea>();
        while (in.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(sizeof(checkdata::TPLatea)))) {
            const auto r = checks::FerriPlateaDistinta(e.Modello, *p);
            platee += !r.Ferri.empty();
            for (const auto& f : r.Ferri)
                generati[f.Dia] += f.Num * checks::LunghezzaFerro3D(f);
        }
    }
    ASSERT_GT(platee, 0);
    TDialoghi dlg;
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    std::map<int, double> distinta;
    for (const auto& x : checkdata::LeggiDistintaFerri())
        if (x.TipoFerro == checkdata::TDF_OrizPlatea || x.TipoFerro == checkdata::TDF_VertPlatea) {
            long long n = 0;
            for (int32_t k : x.NumPerPiano)
                n += k;
            distinta[x.Ferro.fi] += static_cast<double>(n) * x.Luce;
        }
    ASSERT_EQ(distinta.size(), generati.size());
    for (const auto& [fi, l] : generati)
        EXPECT_NEAR(distinta[fi], l, 0.005 * l) << "diametro " << fi;
    // By hand: the raft 1000 x 900 x 50, one diameter over the whole raft,
    // 20/10 along x (the check's inner layer) and 20/20 along y (its outer
    // one), bent down at every edge: 90 x bars of 1068 cm and 50 y bars of
    // 976 cm per layer, 2 x (90 x 1068 + 50 x 976) = 289 840 cm; at
    // π 2.0²/4 cm² x 7.85e-3 kg/cm³ 7147.8898 kg (laid the other way round
    // before: 290 440 cm, 7162.6867 kg).
    EXPECT_EQ(distinta.size(), 1u);
    EXPECT_NEAR(distinta[20], 289840.0, 1e-3);
    EXPECT_NEAR(checks::PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_OrizPlatea) +
                    checks::PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_VertPlatea),
                7147.8898, 1e-3);
}

// The walls example's raft with one zone of denser bars over 2 x 2 m
// (20/10 both ways, where the main bars are 20/10 along x and 20/20 along
// y): the schedule and the bill hold the main bars once and the bars the
// zone adds along y (none along x), as riferimenti/pareti_distinta_ferri.py
// counts them by hand.
TEST(DistintaFerriPlatee, ZonaFittaContataUnaVolta)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinta_platee_zona";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    checkdata::ImpostaNomeFileTmp(base);
    using P = checkdata::TPLatea;
    using checkdata::T_Arm_Prog;
    int zone = 0, pianoPlatea = -1;
    float fck = 0;
    {
        checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Platee}, &e.Modello);
        std::fstream f(base.string() + ".Platee", std::ios::binary | std::ios::in | std::ios::out);
        auto p = std::make_unique<P>();
        for (int64_t k = 0; f.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(sizeof(P))); ++k) {
            if (p->Get<uint8_t>(P::Mater) != checkdata::MatCA || !p->Eseguita(P::Slu))
                continue;
            checkdata::TDatiOutput_Pia out;
            checkdata::LeggiRisultatiPlatea(0, out, p->NumPosRisultati(P::Slu));
            checkdata::T_APBl z = out.DatiArmPia.Arm_Prog_BloccoP;
            for (const std::size_t off : {T_Arm_Prog::OffArmBl_X, T_Arm_Prog::OffArmBl_YY}) {
                auto a = T_Arm_Prog::Leggi(z.data() + off);
                ASSERT_EQ(a.FiTond, 20);
                a.Interax_AP = 10;
                a.Scrivi(z.data() + off);
            }
            const int num = p->Get<int32_t>(P::NumPla), piano = p->Get<uint8_t>(P::Piano);
            float x0 = 1e30f, y0 = 1e30f;
            for (const auto& q : e.Modello.SolaiPlatee.getPoligono2D(num, piano)) {
                x0 = std::min(x0, q.X);
                y0 = std::min(y0, q.Y);
            }
            fck = e.Modello.EditorMateriali.Cls(e.Modello.SolaiPlatee.getMaglia(num, piano).NumMateriale).fck;
            pianoPlatea = piano;
            checkdata::T_APBl_Pol pol;
            pol.Pol = {{x0 + 400.5f, y0 + 350.5f}, {x0 + 600.5f, y0 + 350.5f}, {x0 + 600.5f, y0 + 550.5f},
                       {x0 + 400.5f, y0 + 550.5f}};
            pol.Punto = pol.Pol.front();
            pol.Scrivi(z.data());
            out.BPres_Bl_Sec = true;
            out.DatiArmPia.Arm_Prog_BlocchiSec = {z};
            out.DatiArmPia.Arm_T_Punz_BlocciSec = {out.DatiArmPia.DatiArmTaglio};
            out.DatiVerifiche.Vett_Ver_BlokSec = {out.DatiVerifiche.Ver_BlokSec};
            out.DatiVerifiche.Ver_BlokSec.data()[0] = 0;
            p->SetRisultati(P::Slu, true, checkdata::AccodaRisultatiPlatea(0, out));
            f.seekp(k * static_cast<int64_t>(sizeof(P)));
            f.write(reinterpret_cast<const char*>(p->data()), static_cast<std::streamsize>(sizeof(P)));
            f.seekg((k + 1) * static_cast<int64_t>(sizeof(P)));
            ++zone;
        }
        f.close();
        riscrittura.Conferma();
    }
    ASSERT_EQ(zone, 1);
    // The hand count's concrete.
    EXPECT_NEAR(fck, 250, 1e-3);
    TDialoghi dlg;
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    std::map<int, double> distinta;
    for (const auto& x : checkdata::LeggiDistintaFerri())
        if (x.TipoFerro == checkdata::TDF_OrizPlatea || x.TipoFerro == checkdata::TDF_VertPlatea) {
            long long n = 0;
            for (int32_t k : x.NumPerPiano)
                n += k;
            distinta[x.Ferro.fi] += static_cast<double>(n) * x.Luce;
        }
    ASSERT_EQ(distinta.size(), 1u);
    // 289 840 cm of the main bars and 2 x 10 zone bars of 418 cm.
    EXPECT_NEAR(distinta[20], 298200.0, 1e-3);
    EXPECT_NEAR(checks::PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_OrizPlatea) +
                    checks::PesoDistintaFerri(checkdata::LeggiDistintaFerri(), checkdata::TDF_VertPlatea),
                7354.0600, 1e-3);

    // The bars the zone adds along y, each 200 + 2 x 108.97 (the anchorage
    // in poor bond under the example's NTC 2018, fbd / 1.5; 103.78 with the
    // Eurocodes' eta1 0.7) = 417.94 cm (418 in the schedule), inside the raft.
    {
        std::ifstream in(base.string() + ".Platee", std::ios::binary);
        auto p = std::make_unique<P>();
        int aggiunti = 0;
        while (in.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(sizeof(P))))
            for (const auto& f : checks::FerriPlateaDistinta(e.Modello, *p).Ferri)
                if (f.Id == 1) {
                    ++aggiunti;
                    EXPECT_EQ(f.Tipo, checks::TF3D_Vert_Sup);
                    EXPECT_NEAR(checks::LunghezzaFerro3D(f), 417.94, 0.01);
                    EXPECT_NEAR(std::lround(checks::LunghezzaFerro3D(f)), 418.0, 1e-9);
                }
        EXPECT_EQ(aggiunti, 10);
        EXPECT_NEAR(checks::AncoraggioFerroPlatea(20, fck, 4500, 1.5f, 1.15f), 103.78, 5e-3);
        EXPECT_NEAR(checks::AncoraggioFerroPlatea(20, fck, 4500, 1.5f, 1.15f, vantor::TNormativa::DM2018), 108.97,
                    5e-3);
    }

    // The plan: the zone's bars drawn, its row in the raft table (longest
    // bar along y 417.94 -> 417, none along x) and the sheet through the DXF
    // check.
    auto& stati = e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    const auto prima = stati;
    stati.StatoCalcolo = 2;
    stati.StatoVerifiche = 2;
    drawings::carpenterie::TCarpenteria c(e.Modello);
    c.NomeFileTmp = base;
    c.PianoCorrente = pianoPlatea;
    c.CarpentOpz.Opz.Pla_Sch = false;
    const auto esito = c.GeneraCarpenteria(true);
    stati = prima;
    ASSERT_EQ(esito, drawings::carpenterie::TCarpenteria::TEsito::Generata);
    int righeZona = 0, trattini = 0;
    for (const auto& q : c.DXFReader1.Disegno().entita) {
        righeZona += q.testo == "417";
        trattini += q.testo == "-";
    }
    EXPECT_EQ(righeZona, 1);
    EXPECT_EQ(trattini, 6);
    c.SalvaDisegnoPiano();
    const fs::path dxf = dir / "platea_zona.dxf";
    fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
    const auto controllo = controllo_dxf::Controlla(dxf);
    if (!controllo.saltato)
        EXPECT_TRUE(controllo.ok) << controllo.log;
    checkdata::ImpostaNomeFileTmp(e.Base);
    fs::remove_all(dir);
}

// The links of the walls example's raft and of one zone over 2 x 2 m round
// a column (as ZonaFittaContataUnaVolta's): the legs laid on each grid,
// each once (a zone's legs in place of the raft's), in the schedule, in
// the steel bill and on the plan's raft table; the zone's punching links
// listed even where the raft itself needs none (the table left out every
// links row then, and no schedule or bill held any leg). Hand count:
// riferimenti/platea_staffe_distinta.py.
TEST(DistintaFerriPlatee, StaffeDellaPlateaEDelleZoneInDistintaEInPianta)
{
    struct TCaso {
        const char* nome;
        uint8_t fiPlatea;
        float passoPlatea;
        float oltre;                              // the zone's links beyond its outline, cm
        std::map<std::pair<int, int>, int> gambe; // (diameter, cm) -> legs
        const char* fi8;                          // the bill's 8 mm row: metres, kg
        const char* fi12;
        double peso; // kg of all the legs
    };
    const TCaso casi[] = {
        {"solo la zona", 0, 0, 0, {{{12, 66}, 100}}, nullptr, "66.0|58.6", 58.5957},
        {"platea e zona", 8, 40, 0, {{{8, 58}, 525}, {{12, 66}, 100}}, "304.5|120.2", "66.0|58.6", 120.1508 + 58.5957},
        // Punching legs to their last perimeter, 60 beyond the zone: they
        // were laid, scheduled and billed only inside it (100 legs, 525 of
        // the raft's).
        {"fino all'ultimo perimetro", 8, 40, 60, {{{8, 58}, 488}, {{12, 66}, 252}}, "283.0|111.7", "166.3|147.7",
         111.6831 + 147.6612},
    };
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) /
                             (std::string("distinta_platee_staffe_") +
                              (caso.oltre > 0 ? "oltre" : caso.fiPlatea > 0 ? "platea" : "zona"));
        fs::remove_all(dir);
        fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
        const fs::path base = dir / e.Base.filename();
        checkdata::ImpostaNomeFileTmp(base);
        using P = checkdata::TPLatea;
        using checkdata::T_Arm_Prog;
        namespace A = checkdata::ArmTaglioPia;
        const auto staffe = [](uint8_t fi, float passo) {
            checkdata::TDatiArmTaglio t;
            t.Set<uint8_t>(A::FiTon, fi);
            t.Set<float>(A::DistBracciStaffeTrasv_Prog, passo);
            t.Set<float>(A::DistBracciStaffeLong_Prog, passo);
            return t;
        };
        int zone = 0, pianoPlatea = -1;
        {
            checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Platee}, &e.Modello);
            std::fstream f(base.string() + ".Platee", std::ios::binary | std::ios::in | std::ios::out);
            auto p = std::make_unique<P>();
            for (int64_t k = 0; f.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(sizeof(P)));
                 ++k) {
                if (p->Get<uint8_t>(P::Mater) != checkdata::MatCA || !p->Eseguita(P::Slu))
                    continue;
                checkdata::TDatiOutput_Pia out;
                checkdata::LeggiRisultatiPlatea(0, out, p->NumPosRisultati(P::Slu));
                // The hand count's raft: 50 thick, the outer layer (along y)
                // 4 from both faces, at no angle, 1000 x 900.
                ASSERT_NEAR(p->Get<float>(P::Spess), 50, 1e-4);
                ASSERT_NEAR(p->Get<float>(P::Angolo), 0, 1e-6);
                const auto y = T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() + T_Arm_Prog::OffArmBl_X);
                ASSERT_NEAR(y.Copr_Sup, 4, 1e-4);
                ASSERT_NEAR(y.Copr_Inf, 4, 1e-4);
                const int num = p->Get<int32_t>(P::NumPla), piano = p->Get<uint8_t>(P::Piano);
                float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                for (const auto& q : e.Modello.SolaiPlatee.getPoligono2D(num, piano)) {
                    x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
                    y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
                }
                ASSERT_NEAR(x1 - x0, 1000, 1e-3);
                ASSERT_NEAR(y1 - y0, 900, 1e-3);
                ASSERT_NEAR(checks::CopriferroFerriPlatea(e.Modello, e.Modello.SolaiPlatee.getMaglia(num, piano)), 4,
                            1e-6);
                pianoPlatea = piano;
                out.DatiArmPia.DatiArmTaglio = staffe(caso.fiPlatea, caso.passoPlatea);
                checkdata::T_APBl z = out.DatiArmPia.Arm_Prog_BloccoP;
                checkdata::T_APBl_Pol pol;
                pol.Pol = {{x0 + 400.5f, y0 + 350.5f}, {x0 + 600.5f, y0 + 350.5f}, {x0 + 600.5f, y0 + 550.5f},
                           {x0 + 400.5f, y0 + 550.5f}};
                pol.Punto = pol.Pol.front();
                pol.Scrivi(z.data());
                out.BPres_Bl_Sec = true;
                out.DatiArmPia.Arm_Prog_BlocchiSec = {z};
                out.DatiArmPia.Arm_T_Punz_BlocciSec = {staffe(12, 20)};
                out.StaffeOltreZona = {caso.oltre};
                out.DatiVerifiche.Vett_Ver_BlokSec = {out.DatiVerifiche.Ver_BlokSec};
                out.DatiVerifiche.Ver_BlokSec.data()[0] = 0;
                p->SetRisultati(P::Slu, true, checkdata::AccodaRisultatiPlatea(0, out));
                f.seekp(k * static_cast<int64_t>(sizeof(P)));
                f.write(reinterpret_cast<const char*>(p->data()), static_cast<std::streamsize>(sizeof(P)));
                f.seekg((k + 1) * static_cast<int64_t>(sizeof(P)));
                ++zone;
            }
            f.close();
            riscrittura.Conferma();
        }
        ASSERT_EQ(zone, 1);

        // The generator: the legs of each block, the zone's all inside it.
        {
            std::ifstream in(base.string() + ".Platee", std::ios::binary);
            auto p = std::make_unique<P>();
            std::map<int, int> perBlocco;
            while (in.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(sizeof(P))))
                for (const auto& s : checks::FerriPlateaDistinta(e.Modello, *p).Staffe) {
                    perBlocco[s.Blocco] += static_cast<int>(s.Punti.size());
                    EXPECT_NEAR(s.Altezza, 42, 1e-4);
                }
            std::map<int, int> attesi{{1, caso.gambe.at({12, 66})}};
            if (caso.fiPlatea > 0)
                attesi[0] = caso.gambe.at({8, 58});
            EXPECT_EQ(perBlocco, attesi);
        }

        // The schedule: the legs by diameter and developed length.
        TDialoghi dlg;
        checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
        const auto voci = checkdata::LeggiDistintaFerri();
        std::map<std::pair<int, int>, int> gambe;
        std::vector<fs::path> schede;
        for (const auto& v : voci)
            if (v.TipoFerro == checkdata::TDF_StafPlatea) {
                int n = 0;
                for (int32_t k : v.NumPerPiano)
                    n += k;
                EXPECT_EQ(v.NumPerPiano.at(static_cast<std::size_t>(pianoPlatea)), n);
                gambe[{v.Ferro.fi, static_cast<int>(std::lround(v.Luce))}] += n;
                vantor::TDXFReaderD d;
                TContestoDisegno ctx;
                TGraficizzazioneEntita dis(ctx, TControlloDxf(d));
                ASSERT_TRUE(DisegnaDistintaFerri(dis, v, "B450C"));
                schede.push_back(dir / ("scheda_staffe_platea_" + std::to_string(schede.size() + 1) + ".dxf"));
                ASSERT_TRUE(d.WriteDXF(schede.back().string(), false, 4, 12));
            }
        EXPECT_EQ(gambe, caso.gambe);
        EXPECT_NEAR(checks::PesoDistintaFerri(voci, checkdata::TDF_StafPlatea), caso.peso, 1e-3);
        const fs::path nessuno = dir / "nessun_testo_sovrapposto.json";
        std::ofstream(nessuno) << "{\"sovrapposti\": []}\n";
        const auto esiti = controllo_dxf::ControllaTutti(schede, std::vector<fs::path>(schede.size(), nessuno));
        for (std::size_t i = 0; i < esiti.size(); ++i)
            if (!esiti[i].saltato)
                EXPECT_TRUE(esiti[i].ok) << schede[i] << "\n" << esiti[i].log;

        // The steel bill: the rafts' family with the legs' rows.
        {
            auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
            quantities::TContabilita w;
            w.ContabilizzaFerri(e.Modello);
            vantor::InstallaApriConProgramma(vecchio);
            const auto righe = prove::RigheTabelleRtf(base.string() + ".Contabilita Ferri.rtf");
            std::map<std::string, std::string> perDiametro;
            bool platee = false;
            for (const auto& r : righe) {
                if (!r.empty() && r[0] == "Platee")
                    platee = true;
                else if (!r.empty() && !r[0].empty())
                    platee = false;
                if (platee && r.size() == 5 && (r[2] == "8" || r[2] == "12"))
                    perDiametro[r[2]] = r[3] + "|" + r[4];
            }
            std::map<std::string, std::string> attesi{{"12", caso.fi12}};
            if (caso.fi8)
                attesi["8"] = caso.fi8;
            EXPECT_EQ(perDiametro, attesi);
        }

        // The plan's raft table: the links' heading, the raft's row ("-"
        // without links) and the zone's.
        auto& stati = e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati;
        const auto prima = stati;
        stati.StatoCalcolo = 2;
        stati.StatoVerifiche = 2;
        drawings::carpenterie::TCarpenteria c(e.Modello);
        c.NomeFileTmp = base;
        c.PianoCorrente = pianoPlatea;
        c.CarpentOpz.Opz.Pla_Sch = false;
        const auto esito = c.GeneraCarpenteria(true);
        stati = prima;
        ASSERT_EQ(esito, drawings::carpenterie::TCarpenteria::TEsito::Generata);
        std::vector<std::string> testi;
        for (const auto& q : c.DXFReader1.Disegno().entita)
            if (!q.testo.empty())
                testi.push_back(q.testo);
        const auto conta = [&](const std::string& t) { return std::count(testi.begin(), testi.end(), t); };
        EXPECT_EQ(conta("Armatura a taglio/punzonamento"), 1);
        EXPECT_EQ(conta("Interasse 1[cm]"), 1);
        // The zone outlined and numbered beside its row.
        EXPECT_GE(conta("1"), 1);
        c.SalvaDisegnoPiano();
        // The edge of the links beyond the zone, dashed: none where they
        // stay inside it.
        {
            std::size_t tratteggiate = 0;
            for (const auto& q : c.DXFReader1.Disegno().entita)
                if (q.layer == c.Livello(checkdata::GDL_liv_pla_ZonaCrit) && q.tipoLinea == "HIDDEN")
                    ++tratteggiate;
            if (caso.oltre > 0)
                EXPECT_GE(tratteggiate, 4u);
            else
                EXPECT_EQ(tratteggiate, 0u);
        }
        // The edge named once, in the zones' layer, legible (10 high at
        // 1:50, 2 mm on paper), centred across the edge and within its top
        // band (the links' band is 60 wide, the text 10 high under the
        // edge); no name without the edge.
        {
            double ex0 = 1e30, ex1 = -1e30, ey1 = -1e30;
            for (const auto& q : c.DXFReader1.Disegno().entita)
                if (q.layer == c.Livello(checkdata::GDL_liv_pla_ZonaCrit) && q.tipoLinea == "HIDDEN")
                    for (const auto& v : q.punti) {
                        ex0 = std::min(ex0, v.X), ex1 = std::max(ex1, v.X);
                        ey1 = std::max(ey1, v.Y);
                    }
            int nomi = 0;
            for (const auto& q : c.DXFReader1.Disegno().entita)
                if (q.testo == drawings::carpenterie::TestoLimiteStaffePunzonamento) {
                    ++nomi;
                    EXPECT_EQ(q.layer, c.Livello(checkdata::GDL_liv_pla_ZonaCrit));
                    EXPECT_NEAR(q.altezza, 10, 1e-3);
                    ASSERT_FALSE(q.punti.empty());
                    EXPECT_NEAR(q.punti[0].X, (ex0 + ex1) / 2, 1);
                    // Hung from its top, a quarter of its height under the
                    // edge: the whole text inside the band.
                    EXPECT_EQ(q.allineaH, 1);
                    EXPECT_EQ(q.allineaV, 3);
                    EXPECT_NEAR(q.punti[0].Y, ey1 - 2.5, 1e-2);
                }
            EXPECT_EQ(nomi, caso.oltre > 0 ? 1 : 0);
        }
        const fs::path dxf = dir / "platea_staffe.dxf";
        fs::copy_file(c.NomeFile(), dxf, fs::copy_options::overwrite_existing);
        const auto controllo = controllo_dxf::Controlla(dxf);
        if (!controllo.saltato)
            EXPECT_TRUE(controllo.ok) << controllo.log;
        if (std::getenv("MOVRA_TIENI_PROVE") == nullptr)
            fs::remove_all(dir);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// A raft family cut short or changed after the check: the schedule stops
// with the viewer's message (it read the whole records left and dropped the
// raft cut in half, with no word).
TEST(DistintaFerriPlatee, RecordPlateeNonValidiRifiutati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "distinta_platee_non_valide";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    const fs::path platee = base.string() + ".Platee";
    ASSERT_GT(fs::file_size(platee), 100u);
    fs::resize_file(platee, fs::file_size(platee) - 100);
    checkdata::ImpostaNomeFileTmp(base);
    TDialoghi dlg;
    try {
        checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
        ADD_FAILURE() << "distinta scritta da record tagliati";
    } catch (const vantor::EMovra& x) {
        EXPECT_EQ(std::string(x.what()), "Risultati delle verifiche delle platee e piastre non validi per questo "
                                         "modello: eseguire di nuovo le verifiche.");
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    fs::remove_all(dir);
}
