// The report driver: the ticked paragraphs in one fixed order, and the run
// that writes the RTF file.
#include "report/UScriviRelazione.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

#include "platform/corlin/Sef_variabili.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "report/UScriviCapitoli.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/annexes/URelazione_AllegatoPREM.h"
#include "report/annexes/URelazione_Allegati.h"
#include "report/annexes/URelazione_AllegatiSolai.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_AsteGeneriche.h"
#include "report/input/URelazione_Azioni.h"
#include "report/existing/URelazione_Consolidamenti.h"
#include "report/input/URelazione_Input.h"
#include "report/input/URelazione_Intro.h"
#include "report/results/URelazione_Risultati.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"
#include "report/members/URelazione_Tamponamenti.h"
#include "report/input/URelazione_Teoria.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/existing/URelazione_VerifichePGA.h"

namespace fs = std::filesystem;

namespace report {

namespace {

nubrel::TInputMovra& ModelloRel() { return *InputMovraRel; }

void Stato(const std::string& t)
{
    if (MostraStatoRelazione)
        MostraStatoRelazione(t);
}

void Avanza() { AvanzaProgressoRelazione(); }

} // namespace

// ---------------------------------------------------------------------------
// Driver

namespace {

void ScriviRigaDriver(const TRigaDriver& r, bool calcolo)
{
    if (!r.scrittore || !ParagrafoSelezionato(r.id, true))
        return;
    if (r.richiedeCalcolo && !calcolo) {
        ParagrafiSaltati.push_back({r.id, DidascaliaParagrafo(r.id), MotivoParagrafoNonScrivibile(r.id)});
        return;
    }
    if (!r.stato.empty())
        Stato(r.stato);
    r.scrittore();
    // The title page carries no pictures of its own.
    if (r.id != 2)
        StampaImmaginiParagrafo(r.id);
}

} // namespace

namespace {

// The results listing of a document list: the title page (as "TABULATI DI
// CALCOLO"), then the chapters of the main report that number tables, in
// the main report's order (results, soil pressures, element checks, damage
// and operational checks), each with its tables; its table numbers are
// those that the main report's "Vedi tabella" lines give.
void ScriviTabulati(bool calcolo)
{
    for (const auto& r : RigheDriver()) {
        if (RelazioneInterrotta())
            break;
        if (r.id == 2) {
            const std::string titolo = TitoloRelazione;
            TitoloRelazione = TitoloTabulatiCalcolo;
            try {
                ScriviRigaDriver(r, calcolo);
            } catch (...) {
                TitoloRelazione = titolo;
                throw;
            }
            TitoloRelazione = titolo;
        }
        if (r.id == 103 || r.id == 1018 || r.id == 2014)
            ScriviRigaDriver(r, calcolo);
        if (r.id == 35)
            ScriviCapitoliRisultati(ModelloRel());
        if (r.id == 2014 && !RelazioneInterrotta()) {
            ScriviCapitoliVerifiche(ModelloRel());
            ScriviVerificheSpostamenti(ModelloRel());
        }
    }
}

} // namespace

void ScriviRelazione(TElaborato elaborato)
{
    if (!InputMovraRel)
        throw vantor::EMovra("Nessun modello da descrivere nella relazione");
    Stato(elaborato == TElaborato::Tabulati ? "Creazione Tabulati di Calcolo in corso..."
                                            : "Creazione Relazione in corso...");
    Avanza();
    ContatoreTeoriaRelazione = 0;
    const bool calcolo = CalcoloDisponibile();
    // Set for the whole run, back to tables on every way out.
    struct TModoTabelle {
        explicit TModoTabelle(bool t) { StampaTabulati = t; }
        ~TModoTabelle() { StampaTabulati = true; }
    } modo(elaborato != TElaborato::Relazione);
    if (elaborato == TElaborato::Tabulati) {
        ScriviTabulati(calcolo);
        if (!RelazioneInterrotta()) {
            StampaParagrafiNonScritti(ParagrafiSaltati);
            StampaSommarioRelazione();
        }
        return;
    }
    for (const auto& r : RigheDriver()) {
        ScriviRigaDriver(r, calcolo);
        if (r.id == 35 && !RelazioneInterrotta())
            ScriviCapitoliRisultati(ModelloRel());
        if (r.id == 2014 && !RelazioneInterrotta()) {
            ScriviCapitoliVerifiche(ModelloRel());
            ScriviVerificheSpostamenti(ModelloRel());
            // The annexes' chapter: its own paragraph when the tree offers
            // it, otherwise before the first annex written.
            bool titoloAllegati = false;
            if (ParagrafoSelezionato(150, true)) {
                Stato("Allegati...");
                StampaTitoloAllegati();
                StampaImmaginiParagrafo(150);
                titoloAllegati = true;
            }
            // The annex of floors and balconies comes first of the lettered
            // annexes.
            ScriviAllegatoSolaiBalconi(ModelloRel(), [&] {
                if (!titoloAllegati && NodiAlberoParagrafi[150] == 0)
                    StampaTitoloAllegati();
                titoloAllegati = true;
            });
            // The foundation annex: its heading, then the plinth and the pile
            // chapters, each on its own page.
            // Whether the foundation annex wrote anything under its heading.
            bool fondazioniScritte = false;
            if (ParagrafoSelezionato(156, true)) {
                if (!titoloAllegati && NodiAlberoParagrafi[150] == 0)
                    StampaTitoloAllegati();
                titoloAllegati = true;
                Stato("Allegato " + LetteraNumerazione(ContatoreAllegati + 1, false) +
                      " (Verifiche Plinti e Pali di fondazione)...");
                StampaTitoloAllegatoPlintiPali();
                StampaImmaginiParagrafo(156);
            }
            if (const bool tutte = ParagrafoSelezionato(148, true); tutte || ParagrafoSelezionato(147, true)) {
                Stato("Verifica Plinti...");
                StampaVerificaPlinti(ModelloRel(), tutte ? 148 : 147);
                fondazioniScritte = true;
                StampaImmaginiParagrafo(tutte ? 148 : 147);
                vantor::StampaSaltoPagina();
            }
            if (ParagrafoSelezionato(198, true)) {
                Stato("Verifica Pali di fondazione...");
                StampaVerificaPali(ModelloRel());
                fondazioniScritte = true;
                StampaImmaginiParagrafo(198);
                vantor::StampaSaltoPagina();
            }
            // The annex closes with the soil factors of the foundation beams
            // and rafts and the global sliding and overturning.
            if (ParagrafoSelezionato(156, true)) {
                if (StampaFattoriPortanzaTraviPlatee(ModelloRel())) {
                    vantor::StampaSaltoPagina();
                    fondazioniScritte = true;
                }
                const auto& varie = checkdata::PreferenzeVerifiche().Varie;
                if (varie.Scorrimento_Esegui || varie.Ribaltamento_Esegui) {
                    StampaEquilibrioGlobaleFondazioni(ModelloRel(), 156);
                    fondazioniScritte = true;
                }
                // A heading over nothing would read as an annex of checks
                // that passed: say why it is empty.
                if (!fondazioniScritte)
                    ParagrafoNonVerificato(
                        156, std::string("Nessuna tabella da riportare: nessun plinto o palo verificato, ") +
                                 (ImpostazioniRelazione.StampaFattoriPortanza
                                      ? "nessun fattore di portanza conservato dalle verifiche del terreno di travi "
                                        "di fondazione e platee, "
                                      : "stampa dei fattori di portanza non richiesta, ") +
                                 "verifiche a scorrimento e ribaltamento non richieste dalle preferenze.");
            }
            if (ParagrafoSelezionato(252, true)) {
                if (!titoloAllegati && NodiAlberoParagrafi[150] == 0)
                    StampaTitoloAllegati();
                titoloAllegati = true;
                Stato("Allegato " + LetteraNumerazione(ContatoreAllegati + 1, false) + " (Risultati aste generiche)...");
                StampaAllegatoAsteGeneriche();
                StampaImmaginiParagrafo(252);
            }
            if (ParagrafoSelezionato(253, true)) {
                StampaAsteGenericheCondizioni(ModelloRel());
                StampaImmaginiParagrafo(253);
                vantor::StampaSaltoPagina();
            }
            if (ParagrafoSelezionato(254, true)) {
                Stato("Risultati aste generiche - Inviluppi...");
                StampaAsteGenericheInviluppi(ModelloRel());
                StampaImmaginiParagrafo(254);
                vantor::StampaSaltoPagina();
            }
            // A lettered annex: the annexes' chapter before the first one
            // written, its progress text, its writer, pictures, new page.
            const auto allegato = [&](int id, const char* titolo, const auto& scrivi) {
                if (!ParagrafoSelezionato(id, true))
                    return;
                if (!titoloAllegati && NodiAlberoParagrafi[150] == 0)
                    StampaTitoloAllegati();
                titoloAllegati = true;
                Stato("Allegato " + LetteraNumerazione(ContatoreAllegati + 1, false) + titolo);
                scrivi();
                StampaImmaginiParagrafo(id);
                vantor::StampaSaltoPagina();
            };
            allegato(338, " (Verifica a Martellamento)...", [] { StampaAllegatoMartellamento(ModelloRel()); });
            allegato(1079, " (Scheda Sintetica NTC)...",
                     [] { StampaAllegatoSchedaSinteticaNTC(ModelloRel(), *EditorMaterialiRel); });
            allegato(1080, " (Regolarità in pianta)...", [] {
                const auto& varie = checkdata::PreferenzeVerifiche().Varie;
                StampaAllegatoRegolaritaStrutturale(varie.ControlloRegolatita_StimaTipologia,
                                                    varie.ControlloRegolatita_EffettoImperfezioni,
                                                    varie.CalcolaCoeffTeta, ModelloRel());
            });
            allegato(1081, " (Verifiche Tamponamenti)...", [] { StampaAllegatoTamponamenti(ModelloRel()); });
            allegato(1778, " (Pericolosità sismica di base)...", [] { StampaAllegatoPericolositaSismica(ModelloRel()); });
            allegato(1784, " (Frecce Travi PREM)...", [] { StampaAllegatoFrecceTraviPrefabbricate(ModelloRel()); });
            if (ParagrafoSelezionato(1779, true)) {
                if (!titoloAllegati && NodiAlberoParagrafi[150] == 0)
                    StampaTitoloAllegati();
                titoloAllegati = true;
                Stato("Allegato " + LetteraNumerazione(ContatoreAllegati + 1, false) + " (Armature)...");
                StampaAllegatoArmatureTitolo();
                StampaImmaginiParagrafo(1779);
                const std::pair<int, void (*)(const nubrel::TInputMovra&)> tabelle[] = {
                    {1780, StampaAllegatoArmaturePilastri},
                    {1781, StampaAllegatoArmatureTravi},
                    {1782, StampaAllegatoArmaturePareti},
                    {1783, StampaAllegatoArmaturePlatee}};
                for (const auto& [id, scrivi] : tabelle)
                    if (ParagrafoSelezionato(id, true)) {
                        scrivi(ModelloRel());
                        StampaImmaginiParagrafo(id);
                        vantor::StampaSaltoPagina();
                    }
            }
        }
        // The prescriptions close the element chapters, whichever were ticked.
        if (r.id == 157 && ContatoreTeoriaRelazione > 0 && !RelazioneInterrotta()) {
            StampaPrescrizioneTamponamentiIrregolari(ModelloRel());
            if (ControlloDuttilitaDovuto(ModelloRel()))
                StampaControlloDuttilita();
        }
    }
    if (!RelazioneInterrotta()) {
        StampaParagrafiNonScritti(ParagrafiSaltati);
        StampaSommarioRelazione();
    }
}

std::string DescriviParagrafiSaltati(const std::vector<TParagrafoSaltato>& saltati)
{
    if (saltati.empty())
        return {};
    std::string t = "Paragrafi non scritti nella relazione:";
    for (const auto& s : saltati)
        t += "\n- \"" + s.titolo + "\": " + s.motivo;
    return t;
}

void StampaParagrafiNonScritti(const std::vector<TParagrafoSaltato>& saltati)
{
    if (saltati.empty())
        return;
    vantor::StampaSaltoPaginaSeNecessario();
    StampaIntestazione(1, " " + std::string(TitoloParagrafiNonScritti));
    RigaVuota();
    StampaRigaFormattata("I paragrafi seguenti, selezionati per la stampa, non sono stati scritti nella relazione "
                         "per i motivi indicati:",
                         false, 3);
    RigaVuota();
    for (const auto& s : saltati)
        StampaRigaFormattata("- \"" + s.titolo + "\": " + s.motivo, false, 3);
    RigaVuota(2);
}

namespace {

// The report as the user knows it: the project's, when it is written among
// the working files ("la relazione del progetto "Casa.mvq""), else the file
// the user chose.
std::string RelazioneMostrata(const fs::path& file)
{
    std::error_code ec;
    const std::string nome = file.filename().string();
    const std::string suffisso = SuffissoTabulati;
    // The results listing of a document list is named as such.
    const bool tabulati = nome.size() >= suffisso.size() &&
                          nome.compare(nome.size() - suffisso.size(), suffisso.size(), suffisso) == 0;
    const std::string cosa = tabulati ? "i tabulati di calcolo" : "la relazione";
    const bool diLavoro = !PathArchTmpRel.empty() && !NomeArchRel.empty() &&
                          fs::equivalent(file.parent_path(), fs::path(PathArchTmpRel), ec);
    if (diLavoro)
        return cosa + " del progetto \"" + NomeArchRel + fs::path(NomeFileTmpRel).extension().string() + "\"";
    return cosa + " \"" + file.string() + "\"";
}

} // namespace

namespace {

// One run into `temporaneo` for the report `file`: on any error the
// temporary file is removed and the error, naming the report, goes on to
// the caller; `file` is never touched here.
void ScriviElaboratoTemporaneo(const fs::path& file, const fs::path& temporaneo, int primoCapitolo, int primaPagina,
                               TElaborato elaborato)
{
    const TMemoTimbroRelazione memoTimbro;
    ParagrafiSaltati.clear();
    NumeroTabella = 0;
    ContatoreAllegati = 0;
    // The foundation summary reads only the factors this report prints.
    RiepilogoSicurezzaFondazioni() = {};
    ListaTraviRingrossiStampata = false;
    AzzeraCacheRisultati();
    // The calculation's result files are opened once for the whole run, and
    // the soil pressures prepared before the document is opened.
    ApriCalcoliRelazione();
    CalcolaTensioniTerreno([](const std::string& testo, int percento) {
        if (!testo.empty())
            Stato(testo + " (" + std::to_string(percento) + "%)");
    });
    ProgressoRelazioneValore = 0;
    ProgressoRelazioneMassimo = 0;
    for (int id = 1; id <= NumParagrafiMax; ++id)
        if (ParagrafoSelezionato(id, false))
            ++ProgressoRelazioneMassimo;
    if (ProgressoRelazione)
        ProgressoRelazione(0, ProgressoRelazioneMassimo);

    const auto& imp = ImpostazioniRelazione;
    std::error_code ec;
    fs::remove(temporaneo, ec);
    const std::string intestazione = imp.IntestazioneSuperiore ? imp.TestoIntestazione.Testo() : std::string();
    // The writer numbers the pages whenever it has a footer: "." gives the numbers alone.
    std::string pie = imp.TestoPiePagina.Testo();
    if (imp.NumeriPagina && pie.empty())
        pie = ".";
    if (!imp.NumeriPagina)
        pie.clear();
    const long n = std::max(0L, std::lround(10.0 * (static_cast<double>(imp.MargineSinistro) + imp.MargineDestro)));
    const std::string spaziatore(n >= 142 ? 0 : static_cast<std::size_t>(142 - n), ' ');
    if (!vantor::Rtf_OpenDoc(temporaneo.string(), intestazione, pie, imp.MargineSinistro, imp.MargineDestro,
                             imp.MargineSuperiore, imp.MargineInferiore, imp.IntestazionePrimaPagina, false, 0, 0,
                             primoCapitolo - 1, primaPagina, spaziatore, false, true))
        throw vantor::EErroreIO("Impossibile creare il file della relazione nella cartella \"" +
                                file.parent_path().string() + "\" (" + RelazioneMostrata(file) +
                                "): la cartella non esiste o non è scrivibile");
    vantor::StampaCharSize = imp.DimTesto > 0 ? imp.DimTesto : 10;
    vantor::StampaBold = vantor::StampaItalic = vantor::StampaUnderline = false;
    vantor::StampaPedice = vantor::StampaApice = false;
    vantor::StampaAlign = 0;
    try {
        vantor::StampaInitVar(primoCapitolo - 1);
        ScriviRelazione(elaborato);
        if (ProgressoRelazione)
            ProgressoRelazione(ProgressoRelazioneMassimo, ProgressoRelazioneMassimo);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
    } catch (...) {
        // The document is closed on the way out; what it holds is not a report.
        try {
            if (vantor::Rtf_DocumentoAperto())
                vantor::Rtf_CloseDoc(false, false, nullptr, true);
        } catch (...) {
        }
        fs::remove(temporaneo, ec);
        ParagrafiSaltati.clear();
        COSstampata = false;
        AzzeraCacheRisultati();
        // A write that fails (a full disk) names the report, not the
        // temporary file it was being written into.
        try {
            throw;
        } catch (const vantor::EErroreSistema& e) {
            throw vantor::EErroreSistema("Impossibile scrivere " + RelazioneMostrata(file) + ": " + e.Causa() +
                                             ". La relazione precedente è rimasta invariata.",
                                         e.Causa());
        }
    }
    AzzeraCacheRisultati();
}

// The new report takes its name; a rename that fails leaves the earlier one.
void RinominaElaborato(const fs::path& temporaneo, const fs::path& file)
{
    std::error_code ec;
    fs::rename(temporaneo, file, ec);
    if (ec) {
        fs::remove(temporaneo, ec);
        throw vantor::EErroreIO("Impossibile scrivere " + RelazioneMostrata(file) +
                                ": la relazione precedente è rimasta invariata");
    }
}

fs::path TemporaneoElaborato(const fs::path& file)
{
    fs::path t = file;
    t += ".tmp~";
    return t;
}

// What the run leaves to the caller: the skipped paragraphs and whether the
// user stopped it (the request is then cleared).
void ConcludiEsito(TEsitoRelazione& esito)
{
    esito.scritto = true;
    esito.saltati = ParagrafiSaltati;
    COSstampata = false;
    if (StopRelazione) {
        esito.interrotto = true;
        StopRelazione = false;
    }
}

} // namespace

TEsitoRelazione CreaRelazioneSuFile(const fs::path& file, int primoCapitolo, int primaPagina, TElaborato elaborato)
{
    TEsitoRelazione esito;
    esito.file = file;
    // The new report is written beside the old one and takes its name only
    // when complete.
    const fs::path temporaneo = TemporaneoElaborato(file);
    ScriviElaboratoTemporaneo(file, temporaneo, primoCapitolo, primaPagina, elaborato);
    RinominaElaborato(temporaneo, file);
    ConcludiEsito(esito);
    return esito;
}

TEsitoListaElaborati CreaListaElaborati(const fs::path& base, int primoCapitolo, int primaPagina)
{
    TEsitoListaElaborati esito;
    const fs::path relazione = fs::path(base.string() + SuffissoRelazione);
    const fs::path tabulati = fs::path(base.string() + SuffissoTabulati);
    esito.relazione.file = relazione;
    esito.tabulati.file = tabulati;
    const fs::path tmpRelazione = TemporaneoElaborato(relazione), tmpTabulati = TemporaneoElaborato(tabulati);
    ScriviElaboratoTemporaneo(relazione, tmpRelazione, primoCapitolo, primaPagina, TElaborato::Relazione);
    std::error_code ec;
    const bool interrotta = StopRelazione;
    if (interrotta) {
        // Stopped in the main report: what was written of it is kept as a
        // stopped report is; a listing of an earlier run would not match
        // its references, so none is left beside it.
        RinominaElaborato(tmpRelazione, relazione);
        ConcludiEsito(esito.relazione);
        fs::remove(tabulati, ec);
        return esito;
    }
    ConcludiEsito(esito.relazione);
    esito.relazione.scritto = false;
    try {
        ScriviElaboratoTemporaneo(tabulati, tmpTabulati, 1, 1, TElaborato::Tabulati);
    } catch (...) {
        // The pair stays as it was: the new main report is not kept without
        // its listing.
        fs::remove(tmpRelazione, ec);
        throw;
    }
    ConcludiEsito(esito.tabulati);
    esito.tabulati.scritto = false;
    RinominaElaborato(tmpRelazione, relazione);
    esito.relazione.scritto = true;
    try {
        RinominaElaborato(tmpTabulati, tabulati);
    } catch (...) {
        // The main report is new but its listing could not be put in place:
        // the reader must not find the old listing beside it.
        fs::remove(tabulati, ec);
        throw;
    }
    esito.tabulati.scritto = true;
    return esito;
}

} // namespace report