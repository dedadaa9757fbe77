// The main road through a save and a reopening: the framed example archive
// opened, calculated and checked as the program does it, saved, opened
// again. An archive's unpacking gives its files their times in archive
// order (the records before ".calcolazione"); the report prints the check
// chapters all the same, since which calculation and model the checks were
// made on is the check run's stamp, never a file's time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "EsempioRelazione.h"
#include "app/model/UCollegamentiModello.h"
#include "app/archive/UGestioneArchivi.h"
#include "app/results/UReazioniProgetto.h"
#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/global/UControlliGlobaliCalcolo.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Zip.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"

namespace fs = std::filesystem;

TEST(RelazioneRiaperta, ArchivioRiapertoStampaICapitoliDelleVerifiche)
{
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("relazione-riaperta-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    // The archive's check preferences replace the program's while it is
    // open, the scripted dialogs the installed ones: both given back at the
    // end, however it ends, for the tests that follow.
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dialoghi = scriptati.get();
    struct TRipristino {
        checkdata::TPreferenzeVerifiche preferenze = checkdata::PreferenzeVerifiche();
        std::unique_ptr<vantor::Dialoghi> vecchi;
        fs::path radice;
        ~TRipristino()
        {
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
            checkdata::PreferenzeVerifiche() = preferenze;
            vantor::InstallaDialoghi(std::move(vecchi));
            std::error_code ec;
            fs::remove_all(radice, ec);
        }
    } ripristino{checkdata::PreferenzeVerifiche(), vantor::InstallaDialoghi(std::move(scriptati)), radice};

    app::TAmbienteArchivi amb;
    amb.pathExe = (radice / "exe").string();
    amb.cartellaTemp = (radice / "tmp").string();
    amb.nomeProgramma = "movra";
    amb.leggiRigaComando = false;
    nubrel::TInputMovra m;
    app::TGestioneArchivi archivi(
        "mvq", "Movra",
        {"Includi file risultato calcolo", "Includi file risultati verifiche", "Includi file relazione",
         "Includi file Carpenterie", "Includi file Nodi Unioni di forza", "Includi file Rtf/Dxf Unioni di forza"},
        {true, true, false, false, true, false}, false, false, amb);
    app::TReazioniProgetto reazioni(archivi);
    reazioni.Collega();
    app::CollegaAganciModello(reazioni.aganci, [&]() -> nubrel::TInputMovra& { return m; });
    archivi.SetNomeFile(archivio.string());
    ASSERT_TRUE(archivi.ApriFile(false));
    const std::string base = archivi.NomeFileTmp();

    // Calculation and checks as the program's actions make them.
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    ASSERT_TRUE(calcrun::CalcolaLineareSenzaFinestra(m, lin, base));
    checkdata::AvviaTimbroVerifiche(base);
    checkdata::ImpostaNomeFileTmp(base);
    checks::CalcolaControlliGlobali(m, lin, base, checkdata::PreferenzeVerifiche());
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.NumThread = 2;
        ASSERT_TRUE(mv.Esegui(false)) << mv.MessaggioFinale;
    }
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    // Saved with its results, and opened again.
    archivi.SetSceltaOpzioni(false);
    ASSERT_TRUE(reazioni.SalvaFile(false, false, 0));
    const auto voci = vantor::ZipElenco(archivio);
    ASSERT_NE(std::find(voci.begin(), voci.end(), "Archivio.mvq.TimbroVerifiche"), voci.end());
    lin.setNomeFileCalcolo("");
    archivi.SetNomeFile(archivio.string());
    ASSERT_TRUE(archivi.ApriFile(false));
    ASSERT_EQ(archivi.NomeFileTmp(), base);
    ASSERT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche, 2);
    ASSERT_TRUE(fs::exists(base + ".Colonne")) << "the open kept the check files";
    // The times an unpacking gives, one second apart in archive order: the
    // records older than the calculation's file.
    const auto t0 = fs::file_time_type::clock::now();
    for (std::size_t k = 0; k < voci.size(); ++k)
        if (fs::exists(fs::path(archivi.ArchTemp()) / voci[k]))
            fs::last_write_time(fs::path(archivi.ArchTemp()) / voci[k], t0 + std::chrono::seconds(k));
    ASSERT_LT(fs::last_write_time(base + ".Colonne"), fs::last_write_time(base + calcrun::SuffissoCalcolo));

    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    report::ImpostaContestoRelazione(m, lin.GetPSefInput(), base, archivi.NomeArch());
    for (const char* s : {".Campate", ".Colonne", ".NodiStru"})
        EXPECT_EQ(report::StatoRecordVerifiche(m, s), report::TStatoRecordVerifiche::Validi) << s;
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    // The member-check heading, the column and the beam chapters the
    // records hold: the tree offers them on the reopened records.
    for (int id : {106, 107, 108, 109, 110, 120})
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    for (int id : {106, 107, 108, 109, 110, 120, 121, 122, 123, 124})
        if (const auto nodo = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)]; nodo != 0)
            report::AlberoParagrafi.ImpostaSelezionato(nodo, true);
    const fs::path rtf = radice / "riaperta.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_EQ(t.find("precedenti alle ultime modifiche"), std::string::npos) << t;
    EXPECT_NE(t.find("Pilastro|"), std::string::npos);
    EXPECT_NE(t.find("Camp|"), std::string::npos);
    for (const auto& d : dialoghi->mostrati)
        ADD_FAILURE() << d.testo;
}
