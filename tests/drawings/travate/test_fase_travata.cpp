// The beam-line phase as the drawing window runs it: registered by the
// drawings themselves, it previews every beam line of the example archives
// (outline, columns, stirrups and dimensions drawn, no error), and drops the
// edited bars of a beam line the model no longer has with a message.
#include <gtest/gtest.h>

#include <filesystem>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/travate/UFaseTravata.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "prefs/UCampiPiano.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace fase_travata_prova {

int Conta(const vantor::TDXFReaderD& d, checkdata::TGestDatLayer l)
{
    const std::string nome = checkdata::NomeLivelloDisegno(l);
    int n = 0;
    for (const auto& e : d.Disegno().entita)
        n += e.layer == nome;
    return n;
}

TEST(FaseTravata, AnteprimaDiOgniTravataDegliEsempi)
{
    // The model of the working files, as the window's request carries none;
    // the phase registered as the program registers it.
    ImpostaModelloFaseTravata(nullptr);
    RegistraFaseTravata();
    ASSERT_TRUE(RoutineFaseRegistrata(Fase_Travata));
    for (const char* archivio : {"esempio.mvq", "esempio_pareti.mvq", "esempio_esistente.mvq", "esempio_muratura.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(archivio);
        const auto elenco = CreaElencoElementi(Fase_Travata, {e.Base, false, 0}, TuttiIPiani);
        int staffate = 0;
        for (const int chiave : elenco.ListaIndici) {
            vantor::TDXFReaderD dxf;
            TContestoDisegno ctx;
            TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
            TDispatcherDisegno disp;
            ASSERT_EQ(disp.DisegnaElemento(Fase_Travata, chiave, false, VisDisegni, e.Base, dis),
                      TEsitoDisegno::Disegnato)
                << archivio << " travata " << chiave << ": " << disp.Messaggio();
            EXPECT_GT(Conta(dxf, checkdata::GDL_LIV_CONTORNI), 0) << archivio << " " << chiave;
            EXPECT_GT(Conta(dxf, checkdata::GDL_liv_FiliFissi), 0) << archivio << " " << chiave;
            staffate += Conta(dxf, checkdata::GDL_LIV_STAFFE) > 0;
        }
        // The concrete buildings' beams carry stirrups.
        if (std::string(archivio) != "esempio_muratura.mvq") {
            EXPECT_GT(staffate, 0) << archivio;
        }
    }
}

// The window hands its own model: an edited project is drawn from it, not
// from the working files' model, which is written only on saving (here the
// working copy is taken away altogether).
TEST(FaseTravata, DisegnataDalModelloDellaFinestra)
{
    ImpostaModelloFaseTravata(nullptr);
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path file(e.Base.string() + ".Modello"), via(e.Base.string() + ".Modello.via");
    fs::rename(file, via);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
    TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    const auto esito = disp.DisegnaElemento(Fase_Travata, 1, false, VisDisegni, e.Base, dis);
    fs::rename(via, file);
    ASSERT_EQ(esito, TEsitoDisegno::Disegnato) << disp.Messaggio();
    EXPECT_GT(Conta(dxf, checkdata::GDL_LIV_CONTORNI), 0);
}

TEST(FaseTravata, FerriDiUnaTravataScomparsaEliminati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto elenco = CreaElencoElementi(Fase_Travata, {e.Base, false, 0}, TuttiIPiani);
    ASSERT_EQ(elenco.NumTotElem(), 24); // 6 frames on each of the 4 storeys
    TArrayFerriTelai ferri(2);
    ferri[0].idT = 0;
    ferri[1].idT = 98; // beam line 99 of a model of 24
    ASSERT_TRUE(SalvaFerriTelaioModificati(e.Base, ferri));
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
    TDispatcherDisegno disp;
    std::vector<std::string> messaggi;
    disp.Avanzamento = [&](const std::string& m) { messaggi.push_back(m); };
    EXPECT_EQ(disp.DisegnaElemento(Fase_Travata, 1, false, VisDisegni, e.Base, dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    fs::remove(e.Base.string() + ".FerriTelaioMOD");
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].find("travata 99"), std::string::npos) << messaggi[0];
    ASSERT_EQ(FerriTelaiModificati().size(), 1u);
    EXPECT_EQ(FerriTelaiModificati()[0].idT, 0);
}

// A project whose storeys name no beam steel (the preferences never opened)
// is checked with its section type's own steel; its beam lines draw, and
// their materials line names that steel. Before, the drawing stopped on a
// steel numbered 0.
TEST(FaseTravata, AcciaioDellaSezioneQuandoIlPianoNonNeNomina)
{
    ImpostaModelloFaseTravata(nullptr);
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salvate = pref;
    for (auto& p : pref.Piano)
        p.b[prefs::piano::Tra_CA_Lon_Mat] = p.b[prefs::piano::Tra_CA_Sta_Mat] = 0;
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
    TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    const auto esito = disp.DisegnaElemento(Fase_Travata, 1, false, VisDisegni, e.Base, dis);
    pref = salvate;
    ASSERT_EQ(esito, TEsitoDisegno::Disegnato) << disp.Messaggio();
    std::string acciaio;
    for (const auto& ent : dxf.Disegno().entita)
        if (ent.testo.rfind("Acciaio =", 0) == 0)
            acciaio = ent.testo;
    EXPECT_NE(acciaio.find("B450C"), std::string::npos) << acciaio;
}

} // namespace fase_travata_prova
