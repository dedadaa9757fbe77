// A session killed during "Verifiche": its working folder holds the records
// of the run that was under way with the saved model. The recovered copy
// holds the last complete check set or none, and the list of the recovered
// archives says which; the question before says what a copy holds.
#include "test_archivi_supporto.h"

#include <algorithm>

#include "app/results/UReazioniProgetto.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

using namespace test_archivi;

namespace {

// A working folder of a killed session of the project `casa`, with the
// saved model, a calculation and two record families.
fs::path CartellaUccisa(const fs::path& radice, const std::string& nome, const fs::path& casa)
{
    const fs::path c = radice / "tmp" / nome;
    fs::create_directories(c);
    Scrivi(c / "Archivio.mvq.Modello", "salvato");
    Scrivi(c / "Archivio.mvq.calcolazione", std::string(100000, 'c'));
    Scrivi(c / "Archivio.mvq.Campate", std::string(80008, '\0'));
    Scrivi(c / "Archivio.mvq.Colonne", std::string(80008, '\0'));
    Scrivi(c / "Archivio.mvq.Ovrum", "riepilogo");
    Scrivi(c.string() + ".pid", "4194999\n0\n" + casa.string() + "\n");
    return c;
}

} // namespace

TEST_F(FixtureArchivi, RecuperoDopoVerificheInterrotteSenzaIRecordDellaCorsa)
{
    Crea();
    app::TReazioniProgetto r(*g);
    r.Collega();
    const fs::path casa = NuovoSalvato("Casa.mvq", "salvato");
    const nubrel::TInputMovra modello;

    // Killed during the run: the records of a part of the elements, no stamp.
    const fs::path uccisa = CartellaUccisa(radice, "Movra 07-01-2026 10-00-00", casa);
    checkdata::AvviaTimbroVerifiche(uccisa / "Archivio.mvq");
    Scrivi(uccisa / "Archivio.mvq.Colonne", std::string(80008, '\1'));
    // Killed after a run that ended: its check set, stamped.
    const fs::path finita = CartellaUccisa(radice, "Movra 08-01-2026 10-00-00", casa);
    checkdata::ScriviTimbroVerifiche(finita / "Archivio.mvq", modello, true);

    EXPECT_EQ(checkdata::InsiemeVerifiche(uccisa / "Archivio.mvq"), checkdata::TInsiemeVerifiche::Incompleto);
    EXPECT_EQ(checkdata::InsiemeVerifiche(finita / "Archivio.mvq"), checkdata::TInsiemeVerifiche::Completo);
    const auto escluse = r.MaschereRisultatiIncompleti(uccisa);
    for (const char* m : {"*.Campate", "*.Colonne", "*.Ovrum", "*.TimbroVerifiche", "*.VerificheInCorso"})
        EXPECT_NE(std::find(escluse.begin(), escluse.end(), m), escluse.end()) << m;
    EXPECT_TRUE(r.MaschereRisultatiIncompleti(finita).empty());

    dlg->risposte = {vantor::TRisposta::Si};
    EXPECT_EQ(g->GestioneCartelleResidue(), 2);
    EXPECT_TRUE(dlg->HaMostrato("delle verifiche l'ultima esecuzione completa o nessuna, se l'ultima è stata "
                                "interrotta"));
    const fs::path primo = radice / "prog" / "Casa Recuperato.mvq";
    const fs::path secondo = radice / "prog" / "Casa Recuperato 2.mvq";
    // The folders in the order of their names: the killed run first.
    EXPECT_EQ(VociUnzip(primo), (std::vector<std::string>{"Archivio.mvq.Modello", "Archivio.mvq.calcolazione"}));
    EXPECT_EQ(VociUnzip(secondo),
              (std::vector<std::string>{"Archivio.mvq.Campate", "Archivio.mvq.Colonne", "Archivio.mvq.Modello",
                                        "Archivio.mvq.Ovrum", "Archivio.mvq.TimbroVerifiche",
                                        "Archivio.mvq.calcolazione", "Archivio.mvq.calcolazione.Timbro"}));
    EXPECT_TRUE(dlg->HaMostrato(primo.string() +
                                " (senza verifiche: l'ultima esecuzione delle verifiche è stata interrotta)"));
    EXPECT_TRUE(dlg->HaMostrato(secondo.string() + " (con le verifiche dell'ultima esecuzione completa)"));
}
