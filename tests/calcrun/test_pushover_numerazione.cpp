// The fibre model's numbering stored with the pushover results: an analysis
// opened again is drawn on the model it was computed on, exactly as the
// view drew it while it ran; a file missing, newer, damaged or of another
// model is never drawn on, and says why.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "../../src/calcrun/ui/tools/PortalePushover.h"
#include "calcrun/pushover/UPushoverNumerazione.h"
#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "platform/corlin/Nl_tabelle.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {

// The analysis direction the fixture is stored under (code 5), and another.
const auto Dir = static_cast<corlin::TDirAnalisiNL>(5);
const auto AltraDir = static_cast<corlin::TDirAnalisiNL>(6);

// The portal of the view's tests, with what a numbering must keep besides:
// the first storey's nodes on a rigid body (the left two on body 1, the
// right one on body 2, a part of body 1) turning 0.002 rad about y, a
// release node at the first storey's left node with its link, an infill
// strut from the left foot to the middle of the first storey (crushed), a
// beam left out of the fibre model, and model numbers for nodes and members.
// Figures: tests/calcrun/riferimenti/pushover_numerazione.py.
void Portale(TModelloPushover& m, corlin::TFeCalcolo_Nl_Dati& d)
{
    portale_pushover::Crea(m, d);
    d.Direzione = Dir;
    for (std::size_t k = 1; k < m.Nodi.size(); ++k)
        m.Nodi[k].NodoModello = int(10 * k);
    TMasterPushover corpo;
    corpo.Tipo = 2;
    corpo.X = 500;
    corpo.Z = 300;
    corpo.Piano = 1;
    corpo.NodoModello = 7;
    m.Master.push_back(corpo);
    corpo.Tipo = 3;
    corpo.Padre = 1;
    corpo.NodoModello = 8;
    m.Master.push_back(corpo);
    m.Nodi[4].Master = m.Nodi[5].Master = 1;
    m.Nodi[6].Master = 2;
    TNodoPushover rilascio = m.Nodi[4];
    rilascio.Master = 0;
    rilascio.Piano = -1;
    rilascio.NodoOrigine = 4;
    rilascio.NodoModello = 0;
    m.Nodi.push_back(rilascio);
    for (std::size_t i = 1; i < m.Aste.size(); ++i) {
        m.Aste[i].AstaModello = int(100 + i);
        m.Aste[i].Pilastro = i <= 9;
    }
    m.Aste[15].Tipo = 3;
    TAstaPushover a;
    a.NodoI = 4;
    a.NodoJ = 13;
    a.Ruolo = TRuoloAstaPushover::Collegamento;
    a.AstaModello = 0;
    m.Aste.push_back(a);
    a.NodoI = 1;
    a.NodoJ = 5;
    a.Ruolo = TRuoloAstaPushover::Puntone;
    m.Aste.push_back(a);

    d.ValNodiNL.push_back(d.ValNodiNL[4]);
    for (int k : {4, 5, 6})
        d.ValNodiNL[std::size_t(k)][4] = 0.002;
    d.NodoSuMaster.assign(m.Nodi.size(), 0);
    d.NodoSuMaster[4] = d.NodoSuMaster[5] = d.NodoSuMaster[6] = 1;
    d.TagNodiNL.resize(m.Nodi.size());
    for (std::size_t k = 0; k < m.Nodi.size(); ++k)
        d.TagNodiNL[k] = int32_t(k);
    d.TagMasterNL.assign(m.Master.size(), 0);
    d.ValMasterNL.assign(m.Master.size(), {});
    d.StadiElementi.resize(m.Aste.size());
    d.StadiElementi[11] = {4, 0, 0};
    d.StadiElementi[17] = {0, 0, 1};
    d.LunghezzeCernieraNL.assign(m.Aste.size(), {});
    d.NodoControllo = 11;
    d.XControllo = 500;
    d.ZControllo = 900;
}

fs::path Cartella(const char* nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void ScenaUguale(const TScenaFrameNL& a, const TScenaFrameNL& b)
{
    EXPECT_EQ(a.Scena.Titolo, b.Scena.Titolo);
    EXPECT_EQ(a.Scena.ScalaUsata, b.Scena.ScalaUsata);
    EXPECT_EQ(a.Scena.Minimo, b.Scena.Minimo);
    EXPECT_EQ(a.Scena.Massimo, b.Scena.Massimo);
    ASSERT_EQ(a.Scena.Segmenti.size(), b.Scena.Segmenti.size());
    for (std::size_t k = 0; k < a.Scena.Segmenti.size(); ++k) {
        const auto &x = a.Scena.Segmenti[k], &y = b.Scena.Segmenti[k];
        EXPECT_EQ(x.a, y.a) << k;
        EXPECT_EQ(x.b, y.b) << k;
        EXPECT_EQ(x.colore, y.colore) << k;
        EXPECT_EQ(x.spessore, y.spessore) << k;
    }
    ASSERT_EQ(a.Scena.Poligoni.size(), b.Scena.Poligoni.size());
    for (std::size_t k = 0; k < a.Scena.Poligoni.size(); ++k) {
        EXPECT_EQ(a.Scena.Poligoni[k].p, b.Scena.Poligoni[k].p) << k;
        EXPECT_EQ(a.Scena.Poligoni[k].colore, b.Scena.Poligoni[k].colore) << k;
        EXPECT_EQ(a.Scena.Poligoni[k].Centro, b.Scena.Poligoni[k].Centro) << k;
    }
    EXPECT_EQ(a.IdSegmenti, b.IdSegmenti);
    EXPECT_EQ(a.IdPoligoni, b.IdPoligoni);
    EXPECT_EQ(a.StadiPresenti, b.StadiPresenti);
    ASSERT_EQ(a.Cerniere.size(), b.Cerniere.size());
    for (std::size_t k = 0; k < a.Cerniere.size(); ++k) {
        EXPECT_EQ(a.Cerniere[k].Centro, b.Cerniere[k].Centro) << k;
        EXPECT_EQ(a.Cerniere[k].Raggio, b.Cerniere[k].Raggio) << k;
        EXPECT_EQ(a.Cerniere[k].Colore, b.Cerniere[k].Colore) << k;
        EXPECT_EQ(a.Cerniere[k].Stadio, b.Cerniere[k].Stadio) << k;
        EXPECT_EQ(a.Cerniere[k].Id, b.Cerniere[k].Id) << k;
    }
    EXPECT_EQ(a.NodoControllo, b.NodoControllo);
    EXPECT_EQ(a.PosizioneControllo, b.PosizioneControllo);
}

const TCernieraFrameNL* Cerniera(const TScenaFrameNL& s, int asta, int estremo)
{
    for (const auto& c : s.Cerniere)
        if (c.Asta == asta && c.Estremo == estremo)
            return &c;
    return nullptr;
}

} // namespace

TEST(PushoverNumerazione, AnalisiRiapertaComeLaVistaDelCalcolo)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    Portale(m, d);
    const fs::path dir = Cartella("pushover_numerazione_riaperta");
    const fs::path base = dir / "Archivio.calcolazione";
    SalvaNumerazionePushover(base, Dir, m);
    const fs::path file = NomeFileNumerazionePushover(base);
    EXPECT_EQ(file.filename().string(), "Archivio.calcolazione.NLnum");

    // The file as the layout makes it by hand: 24 bytes of header, then 14
    // nodes, 3 bodies and 18 elements with their dummy entries.
    const auto dati = vantor::CaricaFile(file);
    ASSERT_EQ(dati.size(), 1000u);
    uint32_t crc = 0;
    std::memcpy(&crc, dati.data() + 20, 4);
    EXPECT_EQ(crc, 1055990888u);
    // No temporary left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const TNumerazionePushover n = LeggiNumerazionePushover(base, d);
    ASSERT_TRUE(n.Valida()) << n.Motivo;
    EXPECT_TRUE(n.Motivo.empty());
    EXPECT_TRUE(NotaNumerazionePushover(n).empty());
    const auto& g = n.Geometria;
    ASSERT_EQ(g.Nodi.size(), m.Nodi.size());
    ASSERT_EQ(g.Master.size(), m.Master.size());
    ASSERT_EQ(g.Aste.size(), m.Aste.size());
    for (std::size_t k = 0; k < m.Nodi.size(); ++k) {
        const auto &a = g.Nodi[k], &b = m.Nodi[k];
        EXPECT_EQ(a.X, b.X);
        EXPECT_EQ(a.Y, b.Y);
        EXPECT_EQ(a.Z, b.Z);
        EXPECT_EQ(a.Piano, b.Piano);
        EXPECT_EQ(a.Master, b.Master);
        EXPECT_EQ(a.NodoModello, b.NodoModello);
        EXPECT_EQ(a.FuoriRigido, b.FuoriRigido);
        EXPECT_EQ(a.NodoOrigine, b.NodoOrigine);
    }
    for (std::size_t k = 0; k < m.Master.size(); ++k) {
        const auto &a = g.Master[k], &b = m.Master[k];
        EXPECT_EQ(a.Tipo, b.Tipo);
        EXPECT_EQ(a.Padre, b.Padre);
        EXPECT_EQ(a.X, b.X);
        EXPECT_EQ(a.Z, b.Z);
        EXPECT_EQ(a.Piano, b.Piano);
        EXPECT_EQ(a.NodoModello, b.NodoModello);
    }
    for (std::size_t k = 0; k < m.Aste.size(); ++k) {
        const auto &a = g.Aste[k], &b = m.Aste[k];
        EXPECT_EQ(a.NodoI, b.NodoI) << k;
        EXPECT_EQ(a.NodoJ, b.NodoJ) << k;
        EXPECT_EQ(a.Ruolo, b.Ruolo) << k;
        EXPECT_EQ(a.Tipo, b.Tipo) << k;
        EXPECT_EQ(a.Pilastro, b.Pilastro) << k;
        EXPECT_EQ(a.AstaModello, b.AstaModello) << k;
    }

    // The scene drawn on the stored numbering is the live view's: spheres,
    // stages, colours and pick identifiers, whatever the view shows.
    TOpzioniFrameNL infill;
    infill.Tamponamenti = true;
    infill.AstaSelezionata = 11;
    infill.EstremoSelezionato = true;
    infill.Estremo = 1;
    infill.Croce = true;
    TOpzioniFrameNL soloRotture;
    soloRotture.StadiVisibili = StadiVisibiliDaFiltroFrameNL({0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0});
    for (const auto& o : {TOpzioniFrameNL{}, infill, soloRotture}) {
        const TScenaFrameNL viva = ScenaFrameNonLineare(m, d, o), riaperta = ScenaFrameNonLineare(g, d, o);
        ScenaUguale(riaperta, viva);
    }
    // And where it is by hand: the sphere at end I of the first storey's
    // right beam, from node 5 (at body 1's centre) to node 6 (on body 2,
    // a part of body 1, 500 cm from its centre: down 1.0 cm by the turn).
    const TScenaFrameNL s = ScenaFrameNonLineare(g, d, infill);
    const auto* h = Cerniera(s, 11, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Stadio, 4);
    EXPECT_EQ(h->Id, 500011);
    EXPECT_NEAR(h->Centro[0], 660, 1e-9);
    EXPECT_NEAR(h->Centro[2], 297.4, 1e-9);
    // The strut crushed: its line in the colour of stage 9, its identifier.
    bool puntone = false;
    for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k)
        if (s.IdSegmenti[k] == 17) {
            puntone = true;
            EXPECT_EQ(s.Scena.Segmenti[k].colore, 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[9].Colore);
            // From the left foot to node 5, up 10 x 6.0 cm sideways.
            EXPECT_NEAR(s.Scena.Segmenti[k].b[0], 560, 1e-9);
        }
    EXPECT_TRUE(puntone);

    // A second direction is added beside the first (the accidental
    // eccentricity moves the bodies), the first replaced in its place.
    TModelloPushover m2 = m;
    m2.Master[1].X += 50;
    SalvaNumerazionePushover(base, AltraDir, m2);
    m.Master[1].X -= 50;
    SalvaNumerazionePushover(base, Dir, m);
    corlin::TFeCalcolo_Nl_Dati d2 = d;
    d2.Direzione = AltraDir;
    EXPECT_EQ(LeggiNumerazionePushover(base, d2).Geometria.Master[1].X, 550);
    EXPECT_EQ(LeggiNumerazionePushover(base, d).Geometria.Master[1].X, 450);
    EXPECT_EQ(vantor::CaricaFile(file).size(), 1972u);

    // A run that resets the results takes the numbering with them.
    CancellaNumerazionePushover(base);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(LeggiNumerazionePushover(base, d).Stato, TStatoNumerazionePushover::Mancante);
    CancellaNumerazionePushover(base); // nothing to remove: no error
    fs::remove_all(dir);
}

// Each file that cannot be drawn on: nothing of it is kept, and the status
// line says why.
TEST(PushoverNumerazione, NumerazioneMancanteRecenteODanneggiata)
{
    const fs::path dir = Cartella("pushover_numerazione_danneggiata");
    const fs::path base = dir / "Archivio.calcolazione";
    const fs::path file = NomeFileNumerazionePushover(base);
    using S = TStatoNumerazionePushover;
    auto byte = [&](std::size_t pos, uint8_t v) {
        auto b = vantor::CaricaFile(file);
        b[pos] = v;
        vantor::SalvaFileSicuro(file, b.data(), b.size());
    };
    auto inverti = [&](std::size_t pos) {
        auto b = vantor::CaricaFile(file);
        b[pos] ^= 0xFF;
        vantor::SalvaFileSicuro(file, b.data(), b.size());
    };
    // A count written so (its CRC made again): it claims more nodes than
    // the bytes that remain could hold.
    auto conteggioEnorme = [&] {
        auto b = vantor::CaricaFile(file);
        const int32_t n = 0x7FFFFFFF;
        std::memcpy(b.data() + 33, &n, 4); // the first entry's node count
        const uint32_t crc = vantor::Crc32(b.data() + 24, b.size() - 24);
        std::memcpy(b.data() + 20, &crc, 4);
        vantor::SalvaFileSicuro(file, b.data(), b.size());
    };
    struct TCaso {
        const char* Nome;
        std::function<void(TModelloPushover&, corlin::TFeCalcolo_Nl_Dati&)> Prima, Dopo;
        S Stato;
        std::string Motivo;
    };
    const TCaso casi[] = {
        {"mancante", {}, [&](auto&, auto&) { fs::remove(file); }, S::Mancante,
         "risultati di una versione precedente, senza la numerazione del modello a fibre"},
        {"recente", {}, [&](auto&, auto&) { byte(8, 2); }, S::Recente,
         "numerazione del modello a fibre scritta da una versione più recente del programma"},
        {"byte alterato", {}, [&](auto&, auto&) { inverti(400); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (dati alterati)"},
        {"troncato", {}, [&](auto&, auto&) { fs::resize_file(file, 993); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (file incompleto)"},
        {"intestazione troncata", {}, [&](auto&, auto&) { fs::resize_file(file, 17); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (intestazione incompleta)"},
        {"vuoto", {}, [&](auto&, auto&) { fs::resize_file(file, 0); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (file vuoto)"},
        {"firma", {}, [&](auto&, auto&) { byte(0, 'X'); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (non è un file di numerazione)"},
        {"conteggio oltre il file", {}, [&](auto&, auto&) { conteggioEnorme(); }, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (contenuto incompleto)"},
        {"nodo inesistente", [](auto& m, auto&) { m.Aste[3].NodoJ = 99; }, {}, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (l'elemento 3 nomina il nodo 99, che non esiste)"},
        {"corpo inesistente", [](auto& m, auto&) { m.Nodi[6].Master = 3; }, {}, S::Danneggiata,
         "numerazione del modello a fibre danneggiata (il nodo 6 nomina il corpo rigido 3, che non esiste)"},
        {"conteggi diversi", {}, [](auto&, auto& d) {
             d.StadiElementi.emplace_back();
         }, S::Estranea,
         "numerazione del modello a fibre di un altro calcolo (13 nodi, 2 corpi rigidi, 17 elementi; i risultati: "
         "13 nodi, 2 corpi rigidi, 18 elementi)"},
        {"record di stadio estraneo", {}, [](auto&, auto& d) {
             corlin::RecordStadio r;
             r.Elemento = 18;
             d.Stadi.push_back(r);
         }, S::Estranea,
         "numerazione del modello a fibre di un altro calcolo (i risultati nominano l'elemento 18, che non vi "
         "esiste)"},
        {"analisi assente", {}, [](auto&, auto& d) { d.Direzione = AltraDir; }, S::Estranea,
         "numerazione del modello a fibre senza l'analisi " + corlin::FeCalcolo_Nl_DirAnalisiNL_Info[6].DescrRid},
    };
    for (const auto& c : casi) {
        TModelloPushover m;
        corlin::TFeCalcolo_Nl_Dati d;
        Portale(m, d);
        if (c.Prima)
            c.Prima(m, d);
        SalvaNumerazionePushover(base, Dir, m);
        if (c.Dopo)
            c.Dopo(m, d);
        const TNumerazionePushover n = LeggiNumerazionePushover(base, d);
        EXPECT_EQ(n.Stato, c.Stato) << c.Nome;
        EXPECT_EQ(n.Motivo, c.Motivo) << c.Nome;
        EXPECT_EQ(NotaNumerazionePushover(n),
                  "Nota: " + c.Motivo + ": la vista mostra il modello lineare, senza gli stadi degli elementi")
            << c.Nome;
        // Nothing of it to draw on.
        EXPECT_EQ(n.Geometria.Aste.size(), 1u) << c.Nome;
        EXPECT_EQ(n.Geometria.Nodi.size(), 1u) << c.Nome;
        fs::remove(file);
    }

    // A damaged file met by the next write is replaced whole.
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    Portale(m, d);
    SalvaNumerazionePushover(base, Dir, m);
    inverti(400);
    SalvaNumerazionePushover(base, Dir, m);
    EXPECT_TRUE(LeggiNumerazionePushover(base, d).Valida());

    // A write that cannot be done says so, and leaves what was there.
    fs::remove(file);
    fs::create_directories(file);
    vantor::SalvaFileSicuro(file / "dentro", "x", 1);
    EXPECT_THROW(SalvaNumerazionePushover(base, Dir, m), vantor::EErroreIO);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_THROW(CancellaNumerazionePushover(base), vantor::EErroreIO);
    fs::remove_all(dir);
}
