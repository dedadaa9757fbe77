// The single-layer wall sheet: bars from the wall bar generator grouped
// into positions, one mark "Pos n" per position, the table's steel equal to
// the generated bars' steel; every wall of the walls example drawn through
// the phase "Pareti non dissipative" passes the DXF check. Expected values
// from riferimenti/pareti_tavola.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseParetiNonDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/UTavolaParete.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"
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
    if (!esito.saltato)
        EXPECT_TRUE(esito.ok) << esito.log;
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
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        // The example's walls are all of the newer seismic kind, which the
        // layered sheet of the dissipative phase draws; the single-layer
        // sheet draws each of them as well from the generated bars.
        if (p.Mater != checkdata::MatCA)
            continue;
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        const auto g = pareti::GeometriaFerriParete(p, static_cast<int>(k + 1));
        const auto t = pareti::FerriTavolaParete(g);
        EXPECT_FALSE(t.Ferri.empty());
        TTavola d;
        Disegna(g, t, d);
        ControllaPosizioni(t, d);
        for (const char* l : {"PAR_ORIZ", "PAR_VERT", "PAR_POSFERRI", "PAR_ORIZ_ESP", "PAR_VERT_ESP"})
            EXPECT_TRUE(d.Livelli.count(l)) << l;
        const fs::path dxf = dir / ("parete_" + std::to_string(k + 1) + ".dxf");
        ASSERT_TRUE(d.dxf.WriteDXF(dxf.string(), false, 4, 12));
        const auto esito = controllo_dxf::Controlla(dxf);
        if (!esito.saltato)
            EXPECT_TRUE(esito.ok) << esito.log;
        ++disegnate;
    }
    EXPECT_GT(disegnate, 0);
}
