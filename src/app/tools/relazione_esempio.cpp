// The whole report of an archive as the test road writes it, for the
// developers: the archive opened into a temporary working folder as the
// program opens it, calculated (linear; a building under assessment by its
// linear assessment), the global checks and the check run with the
// program's checkers, the verification summary, then the report with every
// paragraph of the tree ticked, at the default settings.
//
//     movra_relazione ARCHIVIO.mvq USCITA.rtf
//
// Two runs on the same archive write the same bytes but for the title
// page's date (the day of the run), so that a change of the report's
// writers is checked by comparing the files of the example buildings.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/UGestioneArchivi.h"
#include "app/URiepilogoVerifiche.h"
#include "app/UValidazioneCalcolo.h"
#include "calcrun/UCalcolo.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "checkdata/UModelloVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/global/UControlliGlobaliCalcolo.h"
#include "checks/run/UVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "report/UScriviRelazione.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

int Uso()
{
    std::cerr << "Uso: movra_relazione ARCHIVIO.mvq USCITA.rtf\n";
    return 2;
}

void ScriviRelazioneArchivio(const fs::path& archivio, const fs::path& uscita, const fs::path& dir)
{
    if (!fs::is_regular_file(archivio))
        throw vantor::EMovra("Archivio \"" + archivio.string() + "\" non trovato.");
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(dir / d);
    const fs::path copia = dir / "prog" / archivio.filename();
    fs::copy_file(archivio, copia, fs::copy_options::overwrite_existing);
    // The run's messages go to the error stream, never waited on.
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = scriptati.get();
    struct TRipristino {
        std::unique_ptr<vantor::Dialoghi> vecchi;
        ~TRipristino() { vantor::InstallaDialoghi(std::move(vecchi)); }
    } ripristino{vantor::InstallaDialoghi(std::move(scriptati))};

    app::TAmbienteArchivi amb;
    amb.pathExe = (dir / "exe").string();
    amb.cartellaTemp = (dir / "tmp").string();
    amb.nomeProgramma = "movra";
    amb.leggiRigaComando = false;
    nubrel::TInputMovra m;
    app::TGestioneArchivi archivi("mvq", "Movra", {}, {}, false, false, amb);
    int esitoApertura = -1;
    archivi.OnEventLeggeFiles = [&](bool) {
        bool conv = false;
        m.ApriFile(archivi.NomeFileTmp(), false, conv, esitoApertura);
    };
    archivi.SetNomeFile(copia.string());
    if (!archivi.ApriFile(false) || esitoApertura != 0)
        throw vantor::EMovra("Impossibile aprire l'archivio \"" + archivio.string() + "\".");
    const std::string base = archivi.NomeFileTmp();
    checkdata::LeggiPreferenzeVerifiche(m, base, true);
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TVistaCalcolo v;
        calcrun::TSalvaguardiaRisultati guardia(base);
        calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), v);
        motore.EseguiSenzaAttese();
        if (!motore.riuscito)
            throw vantor::EMovra("Calcolo lineare non riuscito su \"" + archivio.string() + "\".");
        guardia.Conferma();
    }
    // The check action's road without its windows: validation, the global
    // checks, the elements, the run, the summary and the model's check state.
    report::TStatiLimite riepilogo;
    riepilogo.InizializzaDati();
    riepilogo.NumPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    app::EseguiValidazioneCalcolo(m, lin, checkdata::PreferenzeVerifiche(), riepilogo);
    checkdata::ImpostaNomeFileTmp(base);
    checks::CalcolaControlliGlobali(m, lin, base, checkdata::PreferenzeVerifiche());
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.NumThread = 2;
        if (!mv.Esegui(false))
            throw vantor::EMovra("Verifiche non riuscite: " + mv.MessaggioFinale);
    }
    app::CompilaRiepilogoVerifiche(m, base, riepilogo);
    riepilogo.ScriviFile(base + ".Ovrum");
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    report::ImpostaContestoRelazione(m, lin.GetPSefInput(), base, archivi.NomeArch());
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    report::StatoImmaginiParagrafi.fill(0);
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], true);
    const auto esito = report::CreaRelazioneSuFile(fs::absolute(uscita));
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    for (const auto& d : dialoghi->mostrati)
        std::cerr << "messaggio: " << d.testo << "\n";
    if (!esito.scritto)
        throw vantor::EMovra("Relazione non scritta: " + report::DescriviParagrafiSaltati(esito.saltati));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Uso();
    const fs::path dir = fs::temp_directory_path() / ("movra-relazione-" + std::to_string(::getpid()));
    int rc = 0;
    try {
        ScriviRelazioneArchivio(fs::absolute(argv[1]), argv[2], dir);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        rc = 1;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return rc;
}
