// The example building pushed end to end: the preparation of the solver
// input, the non-linear input with the walls' members, the fibre sections
// from the members' rebar, the directions of the preferences read from
// their file, the capacity curves and bilinear systems stored and read back
// from the result file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_MuriNL.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {

// Rebar of every rectangular concrete member: Ø16 in the corners and at
// mid-depth of sides of 50 cm and more, Ø8 stirrups at 10 cm, cover 4 cm.
void ArmaEdificio(nubrel::TInputMovra& m)
{
    nubrel::ArmaMembratureRettangolari(m, [](float B, float H) { return nubrel::FerriEsempio(B, H, true); });
}

fs::path CartellaVuota(const char* nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void EdificioArmato(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    ArmaEdificio(m);
}

} // namespace

TEST(PushoverEsempio, EdificioDiEsempioSpintoERiletto)
{
    const fs::path dir = CartellaVuota("calcrun_pushover_esempio");
    const fs::path nome = dir / "Archivio.calcolazione";

    nubrel::TInputMovra m;
    EdificioArmato(m);

    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro nodi;
    corlin::TPlot3DDatiGr plot;
    femprep::TDatiPianiCalcolo piani;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, sef, nodi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << int(e.tipo);
    corlin::TSefInput nl = sef;
    corlin::TPlot3DDatiGr plotNL = plot;
    femprep::PreparaPiastreMuriNL(m, nodi, nl, plotNL);

    const TFontePushover fonte = FontePushoverDaModello(m, nl);
    TModelloPushover mod = ModelloPushoverDaSefInput(nl, fonte);
    int fibre = 0;
    for (size_t i = 1; i < mod.Aste.size(); ++i)
        fibre += mod.Aste[i].Tipo != 3;
    EXPECT_GE(fibre, 1);
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(false, false, 981, spettri, dm, true);
    for (int k = 0; k < 4; ++k)
        mod.Spettri[size_t(k)].Sito = spettri[size_t(k)];
    const double agSLV = spettri[0].ag;
    mod.TempoRitornoDaPGA = [agSLV](double pga) { return 475 * std::pow(pga / std::max(agSLV, 1e-6), 2.43); };

    // Two analyses chosen in the preferences, read back from their file.
    TPGA_PreferenzeCalcoloNL pref;
    pref.Analisi = {corlin::DirAnalisiNL(0, true, 1, 1, 0), corlin::DirAnalisiNL(1, false, -1, -1, 0)};
    pref.PassoSpostamento = 0.2f;
    pref.ArrestoDecadimentoTaglio = true;
    pref.PercDecadimentoTaglio = 15;
    const fs::path filePref = dir / "Archivio.prefCalPGA";
    ScriviPreferenzeCalcoloNL(filePref, pref);
    const auto letto = LeggiPreferenzeCalcoloNL(filePref);
    const auto direzioni = letto.Esegui(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    ASSERT_EQ(direzioni, pref.Analisi);

    TPassiPushover passi;
    passi.PreparaInputPushover =
        PassoPreparaInputPushover(nl, fonte, m.DatiGenModello.StrutturaDatiGenerali.Sito.EccentricitaAccidentale);
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(mod, letto, msg, terminato, nome, {}, passi);
    std::vector<corlin::TFeCalcolo_Nl_Dati> calcolati;
    for (size_t i = 0; i < direzioni.size(); ++i) {
        drv.EseguiAnalisiPushover(direzioni[i], "Fase " + std::to_string(i + 1) + "/2 : ");
        for (const auto& v : msg.Voci())
            EXPECT_NE(v.Livello, LivelloErrore) << v.Testo;
        ASSERT_FALSE(terminato);
        calcolati.push_back(corlin::FeCalcolo_Nl_Dati);
        const auto& d = calcolati.back();
        ASSERT_GE(d.CurvaCapacita.size(), 5u) << i;
        // The structure is pushed away from rest; the base shear rises first.
        EXPECT_GT(std::abs(d.CurvaCapacita.back().X), 1.0) << i;
        EXPECT_GT(std::abs(d.CurvaCapacita[2].Y), std::abs(d.CurvaCapacita[1].Y)) << i;
        const auto& r = d.Risultato;
        EXPECT_GT(r.FyStar, 0) << i;
        EXPECT_LE(r.FyStar, r.FmaxStar * 1.0001) << i;
        EXPECT_GT(r.dyStar, 0) << i;
        EXPECT_GT(r.duStar, r.dyStar) << i;
        EXPECT_GT(r.TStar, 0) << i;
    }

    // Read back from the result file.
    std::vector<corlin::TDirAnalisiNL> elenco;
    ASSERT_TRUE(corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nome, elenco));
    EXPECT_EQ(elenco, direzioni);
    for (int i = 1; i <= int(elenco.size()); ++i) {
        corlin::TFeCalcolo_Nl_Dati letti;
        corlin::TDirAnalisiNL d{};
        ASSERT_TRUE(letti.LeggeDaFile(nome, i, d));
        EXPECT_EQ(d, direzioni[size_t(i - 1)]);
        const auto& c = calcolati[size_t(i - 1)];
        ASSERT_EQ(letti.CurvaCapacita.size(), c.CurvaCapacita.size());
        for (size_t k = 0; k < c.CurvaCapacita.size(); ++k) {
            EXPECT_FLOAT_EQ(float(letti.CurvaCapacita[k].X), float(c.CurvaCapacita[k].X));
            EXPECT_FLOAT_EQ(float(letti.CurvaCapacita[k].Y), float(c.CurvaCapacita[k].Y));
        }
        EXPECT_EQ(letti.CurvaBilineare.size(), c.CurvaBilineare.size());
        EXPECT_FLOAT_EQ(float(letti.Risultato.FyStar), float(c.Risultato.FyStar));
        EXPECT_FLOAT_EQ(float(letti.Risultato.dyStar), float(c.Risultato.dyStar));
        EXPECT_FLOAT_EQ(letti.Risultato.TStar, c.Risultato.TStar);
    }
}

// The same building through the calculation window's engine: the linear
// road's preparation, then the analysis that the preference file lists.
// A damaged preference file stops the run with its message.
TEST(PushoverEsempio, DalMotoreDiCalcolo)
{
    const fs::path dir = CartellaVuota("calcrun_pushover_motore");
    const fs::path filePref = dir / "Archivio.prefCalPGA";

    nubrel::TInputMovra m;
    EdificioArmato(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio.calcolazione").string());

    // Damaged file first.
    {
        std::ofstream(filePref, std::ios::binary) << "XYZ";
        TContestoCalcolo c(m, lin);
        TContestoPushover p;
        TPassiCalcolo passi = PassiCalcoloLineare(c);
        AggiungiPassiPushover(passi, c, p, filePref);
        TMotoreCalcolo motore(passi, {});
        motore.EseguiSenzaAttese();
        EXPECT_FALSE(motore.riuscito);
        bool trovato = false;
        for (const auto& v : motore.ListaMsg.Voci())
            trovato |= v.Testo.find("danneggiato") != std::string::npos;
        EXPECT_TRUE(trovato);
        EXPECT_FALSE(p.Driver);
    }

    TPGA_PreferenzeCalcoloNL pref;
    pref.Analisi = {corlin::DirAnalisiNL(0, false, 1, -1, 0)};
    pref.PassoSpostamento = 0.2f;
    ScriviPreferenzeCalcoloNL(filePref, pref);
    TContestoCalcolo c(m, lin);
    TContestoPushover p;
    TPassiCalcolo passi = PassiCalcoloLineare(c);
    AggiungiPassiPushover(passi, c, p, filePref);
    TMotoreCalcolo motore(passi, {});
    motore.EseguiSenzaAttese();
    for (const auto& v : motore.ListaMsg.Voci())
        EXPECT_NE(v.Livello, LivelloErrore) << v.Testo;
    EXPECT_TRUE(motore.riuscito);
    std::vector<corlin::TDirAnalisiNL> elenco;
    ASSERT_TRUE(corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(p.NomeCalcolo, elenco));
    EXPECT_EQ(elenco, pref.Analisi);
    corlin::TFeCalcolo_Nl_Dati letti;
    corlin::TDirAnalisiNL d{};
    ASSERT_TRUE(letti.LeggeDaFile(p.NomeCalcolo, 1, d));
    EXPECT_GE(letti.CurvaCapacita.size(), 5u);
    EXPECT_GT(letti.Risultato.FyStar, 0);
}
