// The drawing preferences in the program's life: read from the user's
// settings folder when the archive manager is made, again with each archive
// opened (with the project's two options), saved with each archive and at
// the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/model/UCollegamentiModello.h"
#include "app/results/UReazioniProgetto.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"

namespace fs = std::filesystem;

TEST(PreferenzeGraficizzazioneProgramma, LetteAllAvvioConLArchivioESalvate)
{
    using namespace checkdata;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "app" / "preferenze_graficizzazione";
    fs::remove_all(dir);
    const fs::path utente = dir / "utente";
    TPreferenzeGraficizzazione iniziale;
    iniziale.Telai_Scala = 77;
    SalvaPreferenzeGraficizzazione(iniziale, utente, "");
    auto& pref = PreferenzeGraficizzazione();
    const TPreferenzeGraficizzazione prima = pref;

    app::TAganciProgetto a;
    app::CollegaPreferenzeGraficizzazione(a, utente);
    EXPECT_EQ(pref.Telai_Scala, 77); // the program's start
    ASSERT_TRUE(a.SalvaPreferenzeGraficizzazione && a.LeggiPreferenzeGraficizzazione);

    const std::string base = (dir / "Lavoro").string();
    pref.TraviOrtogonaliElevazione = true;
    pref.Plinti_Scala = 20;
    a.SalvaPreferenzeGraficizzazione(base); // the archive saved
    EXPECT_TRUE(fs::exists(base + ".Preferenze_Graficizzazione"));
    EXPECT_EQ(fs::file_size(utente / kFilePreferenzeGraficizzazione), 5335u);

    pref.Plinti_Scala = 1; // an edit not saved is dropped when an archive is opened
    pref.TraviOrtogonaliElevazione = false;
    a.LeggiPreferenzeGraficizzazione(base);
    EXPECT_EQ(pref.Plinti_Scala, 20);
    EXPECT_TRUE(pref.TraviOrtogonaliElevazione);

    pref.Pali_Scala = 30;
    app::SalvaPreferenzeGraficizzazioneUtente(utente); // the program's end
    TPreferenzeGraficizzazione riletta;
    LeggiPreferenzeGraficizzazione(riletta, utente, "");
    EXPECT_EQ(riletta.Pali_Scala, 30);
    EXPECT_FALSE(riletta.TraviOrtogonaliElevazione);
    pref = prima;
}
