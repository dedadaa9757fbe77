#include "report/engine/ImpRel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

#include "platform/corlin/Sef_variabili.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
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

TPresenzeRelazione Presenze;
TAlberoParagrafi AlberoParagrafi;
std::array<int, 4001> NodiAlberoParagrafi{};
std::function<void(const std::string&)> MostraStatoRelazione;
std::function<void(int, int)> ProgressoRelazione;
std::vector<TParagrafoSaltato> ParagrafiSaltati;

namespace {

int progressoValore = 0;
int progressoMassimo = 0;

void Stato(const std::string& t)
{
    if (MostraStatoRelazione)
        MostraStatoRelazione(t);
}

void Avanza()
{
    ++progressoValore;
    if (ProgressoRelazione)
        ProgressoRelazione(progressoValore, progressoMassimo);
}

} // namespace

// ---------------------------------------------------------------------------
// Tree

int TAlberoParagrafi::ItemAggiungi(const std::string& didascalia, int padre, bool spuntato, int id)
{
    voci_.push_back({id, didascalia, padre, spuntato});
    return static_cast<int>(voci_.size());
}

bool TAlberoParagrafi::ItemSelezionato(int handle) const
{
    return handle >= 1 && handle <= static_cast<int>(voci_.size()) && voci_[static_cast<std::size_t>(handle - 1)].spuntato;
}

void TAlberoParagrafi::ImpostaSelezionato(int handle, bool v)
{
    if (handle >= 1 && handle <= static_cast<int>(voci_.size()))
        voci_[static_cast<std::size_t>(handle - 1)].spuntato = v;
}

namespace {

using TScrittore = std::function<void()>;

struct TRigaDriver {
    int id;
    std::string stato;    // status text shown before the paragraph
    TScrittore scrittore; // empty: the paragraph comes with a later subsystem
    bool richiedeCalcolo = false;
};

int contatoreTeoria = 0;

nubrel::TInputMovra& M() { return *InputMovraRel; }

// The main report in writing order (the title page first).
const std::vector<TRigaDriver>& RigheDriver()
{
    static const std::vector<TRigaDriver> righe = {
        {2, "Intestazione...", [] { StampaFrontespizio(M(), 1); }},
        {3, "Introduzione...", [] { StampaCapitoloIntroduzione(); }},
        {4, "Premessa...", [] { StampaCapitoloPremessa(); }},
        {5, "Cenni vari...", [] { StampaCenniCasaProduttrice(); }},
        {6, "Descrizione dell'opera...", [] { StampaDescrizioneOpera(M()); }},
        {7, "Riferimenti Legislativi...", [] { StampaRiferimentiLegislativi(M()); }},
        {8, "Convenzioni e Unità di misura...", [] { StampaConvenzioniUnitaMisura(M()); }},
        {9, "Descrizione Modello...", [] { StampaTitoloDescrizioneModello(); }},
        {10, "Modello di calcolo...", [] { StampaModelloCalcolo(); }},
        {11, "Tipo di calcolo...",
         [] {
             if (M().DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
                 StampaTipoCalcoloNonLineare(M());
             else
                 StampaTipoCalcolo(M());
         }},
        {12, "Condizioni di carico...", [] { StampaCondizioniCarico(M()); }},
        {13, "Verifica elementi...",
         [] {
             StampaTitoloProceduraVerifica();
             if (M().DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
                 StampaProceduraVerificaNonLineare(M());
         }},
        {14, "Elementi in C.A....",
         [] {
             StampaTeoriaElementiCA(M());
             StampaPrescrizioneDiametroTravi();
             ++contatoreTeoria;
         }},
        {1856, "Elementi CAM....", [] { StampaElementiCAM(); }},
        {18, "Elementi in legno...", [] { StampaTeoriaElementiLegno(); ++contatoreTeoria; }},
        {803, "", [] { StampaTeoriaElementiXlam(); }},
        {19, "Elementi in acciaio...", [] { StampaTeoriaElementiAcciaio(M()); ++contatoreTeoria; }},
        {1000, "Elementi in muratura...", [] { StampaTeoriaElementiMuratura(M()); ++contatoreTeoria; }},
        {157, "Colonne composte acciaio - calcestruzzo...", [] { StampaTeoriaColonneComposte(); ++contatoreTeoria; }},
        {22, "Dati...", [] { StampaCapitoloDati(); }},
        {23, "Dati Generali...",
         [] {
             if (M().DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == vantor::TNormativa::Eurocodici)
                 StampaDatiGeneraliEurocodice(M());
             else
                 StampaDatiGeneraliNTC(M());
         }},
        {24, "Caratteristiche Materiali...", [] { StampaCapitoloMateriali(M(), *EditorMaterialiRel); }},
        {256, "Caratteristiche Colonne Stratigrafiche...", [] { StampaColonneStratigrafiche(M()); }},
        {25, "Elenco Carichi...", [] { StampaTitoloElencoCarichi(); }},
        {26, "Pesi propri solai...", [] { StampaPesiPropriG1(M(), false); }},
        {27, "Carichi permanenti...", [] { StampaCarichiPermanentiG2(M(), false); }},
        {28, "Carichi variabili...", [] { StampaCarichiVariabiliQ(M(), false); }},
        {29, "Peso impalcati...", [] { StampaPesiImpalcati(M()); }, true},
        {201, "Pressione Terreno Pareti...", [] { StampaPressioneTerrenoPareti(M()); }},
        {1850, "Azione del Vento...", [] { StampaAzioneVento(M()); }},
        {1851, "Carico della Neve...", [] { StampaCaricoNeve(M()); }},
        {30, "Elenco sezioni trasversali...", [] { StampaElencoSezioniTrasversali(M()); }},
        {521, "Elenco sezioni Xlam...", [] { StampaSezioniXlam(M(), *EditorMaterialiRel); }, true},
        {1408, "Elenco e caratteristiche dei consolidamenti...", [] { StampaTitoloConsolidamenti(); }},
        {1409, "Consolidamenti in elevazione...", [] { StampaConsolidamentiElevazione(M(), *EditorMaterialiRel); }},
        {1400, "Consolidamenti in fondazione...", [] { StampaConsolidamentiFondazione(M(), *EditorMaterialiRel); }},
        {31, "Geometria struttura...", [] { StampaTitoloGeometriaStruttura(); }},
        {255, "Fili Fissi...", [] { StampaFiliFissi(M()); }},
        {32, "Caratteristiche Nodi...", [] { StampaCaratteristicheNodi(M()); }, true},
        {33, "Caratteristiche Aste...",
         [] {
             StampaCaratteristicheAste(M());
             if (M().DatiGenModello.StrutturaDatiGenerali.Opzioni.BielleTamponamenti != 0)
                 StampaBielleTamponamenti();
         }},
        {280, "Caratteristiche Piastre...", [] { StampaCaratteristichePiastre(M(), *EditorMaterialiRel); }, true},
        {34, "Carichi ripartiti....", [] { StampaCarichiDistribuitiAste(M()); }, true},
        {250, "Carichi termici....", [] { StampaCarichiTermiciAste(M()); }, true},
        {1650, "Carichi termici....", [] { StampaPretensionamentoAste(M()); }, true},
        {35, "Carichi concentrati....", [] { StampaCarichiConcentratiNodi(M()); }, true},
        // Soil pressures of the results, then of the assessment's SLC and SLD Res groups.
        {103, "Tensioni Terreno...", [] { StampaParagrafoTensioniTerreno(0, M()); }, true},
        {1018, "Tensioni Terreno...", [] { StampaParagrafoTensioniTerreno(8, M()); }, true},
        {2014, "Tensioni Terreno...", [] { StampaParagrafoTensioniTerreno(1, M()); }, true},
    };
    return righe;
}

const TRigaDriver* Riga(int id)
{
    for (const auto& r : RigheDriver())
        if (r.id == id)
            return &r;
    return nullptr;
}

} // namespace

const std::vector<int>& OrdineParagrafi()
{
    static const std::vector<int> ordine = [] {
        std::vector<int> v;
        const auto& risultati = ParagrafiRisultati();
        for (const auto& r : RigheDriver()) {
            v.push_back(r.id);
            // The results part follows the nodal loads; the damage and
            // operational checks and the hazard annex come after the soil
            // pressures.
            if (r.id == 35)
                for (int id : risultati)
                    if (id != 142 && id != 2005 && id != 268 && id != 267 && id != 265 && id != 263 && id != 294 &&
                        id != 458 && id != 1063 && id != 2007 && id != 1064 && id != 1073 && id != 1074 && id != 1075 &&
                        id != 1076 && id != 150 && id != 1778)
                        v.push_back(id);
            // The member checks follow the soil pressures.
            if (r.id == 2014) {
                for (int id : ParagrafiVerifiche())
                    v.push_back(id);
                for (int id : {142, 2005, 268, 267, 265, 263, 294, 458, 1063, 2007, 1064, 1073, 1074, 1075, 1076, 150, 151, 152, 154, 155, 156, 147, 148, 198, 252, 253, 254, 338, 1079, 1080, 1081, 1778, 1784, 1779, 1780, 1781, 1782, 1783})
                    v.push_back(id);
            }
        }
        return v;
    }();
    return ordine;
}

bool EsisteScrittoreParagrafo(int id)
{
    const TRigaDriver* r = Riga(id);
    if (r && r->scrittore)
        return true;
    if (ParagrafoVerificheConScrittore(id, InputMovraRel))
        return true;
    if (id == 252 || id == 253 || id == 254 || id == 338 || id == 1079 || id == 1080 || id == 1081 || id == 1784 ||
        (id >= 1779 && id <= 1783) || ParagrafoAllegatoSolaiConScrittore(id))
        return true;
    // The foundation annex and its plinth and pile chapters.
    if (id == 156 || id == 147 || id == 148 || id == 198)
        return true;
    return ParagrafoRisultatiConScrittore(id, InputMovraRel);
}

bool ParagrafoRichiedeCalcolo(int id)
{
    const TRigaDriver* r = Riga(id);
    if (r)
        return r->richiedeCalcolo;
    // The annexes of the generic members' results and of the infill checks
    // read the calculation too.
    if (id == 253 || id == 254 || id == 338 || id == 1079 || id == 1080 || id == 1081 || id == 1784)
        return true;
    if (id == 147 || id == 148 || id == 198)
        return true;
    return id != 150 && id != 1778 && ParagrafoRisultatiConScrittore(id, nullptr);
}

void RipristinaAlberoParagrafi(bool relazioneMinima)
{
    for (int i = 1; i <= NumParagrafiMax; ++i)
        ImpostazioniRelazione.SelezioneParagrafi[static_cast<std::size_t>(i)] = 1;
    CostruisciAlberoParagrafi(relazioneMinima);
    // The combination tables stay out of a fresh selection.
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[850], false);
}

bool ParagrafoSelezionato(int id, bool avanza)
{
    if (RelazioneInterrotta())
        return false;
    if (id < 1 || id > NumParagrafiMax)
        return false;
    const int h = NodiAlberoParagrafi[static_cast<std::size_t>(id)];
    const bool s = h != 0 && AlberoParagrafi.ItemSelezionato(h);
    if (s && avanza)
        Avanza();
    return s;
}

void SalvaSelezioneParagrafi()
{
    for (int id = 1; id <= NumParagrafiMax; ++id) {
        const int h = NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        ImpostazioniRelazione.NodiParagrafi[static_cast<std::size_t>(id)] = h;
        if (h != 0)
            ImpostazioniRelazione.SelezioneParagrafi[static_cast<std::size_t>(id)] = AlberoParagrafi.ItemSelezionato(h) ? 1 : 0;
    }
}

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

void ScriviRelazione()
{
    if (!InputMovraRel)
        throw vantor::EMovra("Nessun modello da descrivere nella relazione");
    Stato("Creazione Relazione in corso...");
    Avanza();
    contatoreTeoria = 0;
    const bool calcolo = CalcoloDisponibile();
    for (const auto& r : RigheDriver()) {
        ScriviRigaDriver(r, calcolo);
        if (r.id == 35 && !RelazioneInterrotta())
            ScriviCapitoliRisultati(M());
        if (r.id == 2014 && !RelazioneInterrotta()) {
            ScriviCapitoliVerifiche(M());
            ScriviVerificheSpostamenti(M());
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
            ScriviAllegatoSolaiBalconi(M(), [&] {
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
                StampaVerificaPlinti(M(), tutte ? 148 : 147);
                fondazioniScritte = true;
                StampaImmaginiParagrafo(tutte ? 148 : 147);
                vantor::StampaSaltoPagina();
            }
            if (ParagrafoSelezionato(198, true)) {
                Stato("Verifica Pali di fondazione...");
                StampaVerificaPali(M());
                fondazioniScritte = true;
                StampaImmaginiParagrafo(198);
                vantor::StampaSaltoPagina();
            }
            // The annex closes with the soil factors of the foundation beams
            // and rafts and the global sliding and overturning.
            if (ParagrafoSelezionato(156, true)) {
                if (StampaFattoriPortanzaTraviPlatee(M())) {
                    vantor::StampaSaltoPagina();
                    fondazioniScritte = true;
                }
                const auto& varie = checkdata::PreferenzeVerifiche().Varie;
                if (varie.Scorrimento_Esegui || varie.Ribaltamento_Esegui) {
                    StampaEquilibrioGlobaleFondazioni(M(), 156);
                    fondazioniScritte = true;
                }
                // A heading over nothing would read as an annex of checks
                // that passed: say why it is empty.
                if (!fondazioniScritte)
                    ParagrafoNonVerificato(
                        156, std::string("Nessuna tabella da riportare: nessun plinto o palo verificato, ") +
                                 (ImpostazioniRelazione.FattoriPortanza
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
                StampaAsteGenericheCondizioni(M());
                StampaImmaginiParagrafo(253);
                vantor::StampaSaltoPagina();
            }
            if (ParagrafoSelezionato(254, true)) {
                Stato("Risultati aste generiche - Inviluppi...");
                StampaAsteGenericheInviluppi(M());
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
            allegato(338, " (Verifica a Martellamento)...", [] { StampaAllegatoMartellamento(M()); });
            allegato(1079, " (Scheda Sintetica NTC)...",
                     [] { StampaAllegatoSchedaSinteticaNTC(M(), *EditorMaterialiRel); });
            allegato(1080, " (Regolarità in pianta)...", [] {
                const auto& varie = checkdata::PreferenzeVerifiche().Varie;
                StampaAllegatoRegolaritaStrutturale(varie.ControlloRegolatita_StimaTipologia,
                                                    varie.ControlloRegolatita_EffettoImperfezioni,
                                                    varie.CalcolaCoeffTeta, M());
            });
            allegato(1081, " (Verifiche Tamponamenti)...", [] { StampaAllegatoTamponamenti(M()); });
            allegato(1778, " (Pericolosità sismica di base)...", [] { StampaAllegatoPericolositaSismica(M()); });
            allegato(1784, " (Frecce Travi PREM)...", [] { StampaAllegatoFrecceTraviPrefabbricate(M()); });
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
                        scrivi(M());
                        StampaImmaginiParagrafo(id);
                        vantor::StampaSaltoPagina();
                    }
            }
        }
        // The prescriptions close the element chapters, whichever were ticked.
        if (r.id == 157 && contatoreTeoria > 0 && !RelazioneInterrotta()) {
            StampaPrescrizioneTamponamentiIrregolari(M());
            if (ControlloDuttilitaDovuto(M()))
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
    const bool diLavoro = !PathArchTmpRel.empty() && !NomeArchRel.empty() &&
                          fs::equivalent(file.parent_path(), fs::path(PathArchTmpRel), ec);
    if (diLavoro)
        return "la relazione del progetto \"" + NomeArchRel + fs::path(NomeFileTmpRel).extension().string() + "\"";
    return "la relazione \"" + file.string() + "\"";
}

} // namespace

TEsitoRelazione CreaRelazioneSuFile(const fs::path& file, int primoCapitolo, int primaPagina)
{
    TEsitoRelazione esito;
    esito.file = file;
    const TMemoTimbroRelazione memoTimbro;
    ParagrafiSaltati.clear();
    NumeroTabella = 0;
    ContatoreAllegati = 0;
    ListaTraviRingrossiStampata = false;
    AzzeraCacheRisultati();
    // The calculation's result files are opened once for the whole run, and
    // the soil pressures prepared before the document is opened.
    ApriCalcoliRelazione();
    CalcolaTensioniTerreno([](const std::string& testo, int percento) {
        if (!testo.empty())
            Stato(testo + " (" + std::to_string(percento) + "%)");
    });
    progressoValore = 0;
    progressoMassimo = 0;
    for (int id = 1; id <= NumParagrafiMax; ++id)
        if (ParagrafoSelezionato(id, false))
            ++progressoMassimo;
    if (ProgressoRelazione)
        ProgressoRelazione(0, progressoMassimo);

    const auto& imp = ImpostazioniRelazione;
    // The new report is written beside the old one and takes its name only
    // when complete.
    fs::path temporaneo = file;
    temporaneo += ".tmp~";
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
                                file.parent_path().string() + "\": la cartella non esiste o non è scrivibile");
    vantor::StampaCharSize = imp.DimTesto > 0 ? imp.DimTesto : 10;
    vantor::StampaBold = vantor::StampaItalic = vantor::StampaUnderline = false;
    vantor::StampaPedice = vantor::StampaApice = false;
    vantor::StampaAlign = 0;
    try {
        vantor::StampaInitVar(primoCapitolo - 1);
        ScriviRelazione();
        if (ProgressoRelazione)
            ProgressoRelazione(progressoMassimo, progressoMassimo);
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
    fs::rename(temporaneo, file, ec);
    if (ec) {
        fs::remove(temporaneo, ec);
        throw vantor::EErroreIO("Impossibile scrivere " + RelazioneMostrata(file) +
                                ": la relazione precedente è rimasta invariata");
    }
    AzzeraCacheRisultati();
    esito.scritto = true;
    esito.saltati = ParagrafiSaltati;
    COSstampata = false;
    if (StopRelazione) {
        esito.interrotto = true;
        StopRelazione = false;
    }
    return esito;
}

} // namespace report
