// The chapters of the floor annex for the floor kinds that are not solved
// as continuous beams of reinforced concrete: predalles, collaborating and
// non-collaborating steel deck, steel profiles laid side by side, steel
// beams with hollow tiles, timber with planking. Each chapter has its
// heading and the description of the kind's structural model, then one
// block per strip or balcony of the kind: the element's stored outcome and
// the floor module's own reduced report of it, written into this document.
// An element the check never reached is written as not checked, never as
// passed.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/annexes/URelazione_AllegatiSolai.h"

namespace fs = std::filesystem;

namespace report {

namespace {

// Whether floor kind `k` belongs to chapter kind `c` (1 predalles, 2
// collaborating deck, 3 non-collaborating deck, 4 side-by-side profiles, 5
// steel beams and hollow tiles, 6 timber and planking).
bool TipoNelCapitoloMM(int k, int c)
{
    switch (c) {
    case 1: return k == 6 || k == 7;
    case 2: return k == 2;
    case 3: return k == 5;
    case 4: return k == 8;
    case 5: return k == 11;
    case 6: return k == 10 || k == 13;
    default: return false;
    }
}

const char* TitoloCapitoloMM(int c, bool balconi)
{
    static const std::array<const char*, 7> solai = {
        "", " Verifica Solai Predalle", " Verifica Solai in Lamiera Grecata Collaborante",
        " Verifica Solai in Lamiera Grecata non Collaborante", " Verifica Solai con Profilati affiancati a secco",
        " Verifica Solai con Putrelle e Tavelloni", " Verifica Solai in Legno e Tavolato"};
    static const std::array<const char*, 7> bal = {
        "", " Verifica Balconi Predalle", " Verifica Balconi in Lamiera Grecata Collaborante",
        " Verifica Balconi in Lamiera Grecata non Collaborante", " Verifica Balconi con Profilati affiancati a secco",
        " Verifica Balconi con Putrelle e Tavelloni", " Verifica Balconi in Legno e Tavolato"};
    return (balconi ? bal : solai)[static_cast<std::size_t>(c)];
}

void RigaMM(const std::string& t) { StampaRigaFormattata(t, false, 3); }
void SottotitoloMM(const std::string& t)
{
    RigaVuota();
    vantor::StampaGenCr3(vantor::Rtf_B1 + t + vantor::Rtf_B0);
    RigaVuota();
}

void CondizioniCaricoMM()
{
    SottotitoloMM("Condizioni e combinazioni di carico.");
    RigaMM("Dallo studio delle linee di influenza della caratteristica flettente i carichi agenti sono stati "
           "combinati in modo da massimizzare le sollecitazioni di progetto in campata e sugli appoggi, ricavando "
           "più condizioni di carico risolte una ad una.");
    RigaMM("Le massime sollecitazioni di progetto derivano dall’inviluppo finale di tali condizioni.");
}

// The structural model of the kind, in the words of the design practice.
void TestoModelloMM(int c, bool balconi)
{
    const std::string el = balconi ? "i balconi" : "i solai";
    const std::string del = balconi ? "del balcone" : "del solaio";
    if (c == 1 || c == 2) {
        RigaMM("La seguente relazione riguarda tutti " + el + " realizzati " +
               (c == 1 ? std::string("con lastre predalle e getto di completamento in calcestruzzo armato collaborante.")
                       : std::string("con profilati in lamiera grecata e getto di completamento in calcestruzzo armato "
                                     "collaborante.")));
        RigaVuota();
        RigaMM("L’analisi globale " + del + " è di tipo elastico lineare, sia per gli stati limite di esercizio sia "
               "per gli stati limite ultimi.");
        SottotitoloMM("Modello strutturale in fase di getto");
        RigaMM(std::string("In fase di getto (1") + vantor::Rtf_A1 + "a" + vantor::Rtf_A0 + " fase), fino alla maturazione "
               "del calcestruzzo, " + (c == 1 ? "la lastra predalle" : "la lamiera grecata") +
               " funge da cassero e porta il peso proprio, il calcestruzzo fresco, l’armatura aggiuntiva e i carichi "
               "della fase di getto.");
        RigaMM("Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche in fase di getto "
               "il modello di riferimento è quello di " +
               std::string(!balconi ? "trave continua su più appoggi. Vengono considerati come appoggi i puntelli "
                                      "eventualmente presenti."
                           : c == 1 ? "trave con vincoli di incastro-appoggio."
                                    : "trave incastrata-appoggiata."));
        SottotitoloMM("Modello strutturale in fase di esercizio");
        RigaMM(std::string("In fase di esercizio (2") + vantor::Rtf_A1 + "a" + vantor::Rtf_A0 + " fase), a getto "
               "indurito, la sezione composta " +
               (c == 1 ? "(lastra, armatura aggiuntiva e calcestruzzo)" : "(lamiera, armatura aggiuntiva e calcestruzzo)") +
               " porta i carichi della fase di esercizio" + (c == 2 ? ", compreso il peso proprio." : "."));
        RigaMM("Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche in fase di "
               "esercizio il modello a cui si fa riferimento è quello di " +
               std::string(balconi ? "una mensola incastrata alla trave di bordo." : "trave continua su più appoggi."));
        if (!balconi)
            CondizioniCaricoMM();
    } else if (c == 3 || c == 4) {
        if (c == 3)
            RigaMM("La seguente relazione riguarda tutti gli sbalzi realizzati con profilati in lamiera grecata.");
        else
            RigaMM("La seguente relazione riguarda tutti " + el + " realizzati da profilati in acciaio accostati a secco.");
        SottotitoloMM("Modello e ipotesi di carico.");
        RigaMM("L’analisi globale " + std::string(c == 3 ? "dello sbalzo" : del) +
               " è di tipo elastico lineare, sia per gli stati limite di esercizio sia per gli stati limite ultimi.");
        RigaMM(std::string("Gli elementi strutturali resistenti sono costituiti da profilati di ") +
               (c == 3 ? "lamiera grecata" : "acciaio") +
               " accostati a secco, che portano il peso proprio e i carichi di progetto.");
        RigaMM("Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche il modello di "
               "riferimento è quello di " +
               std::string(balconi ? "una mensola incastrata alla trave di bordo."
                           : c == 3 ? "trave con un estremo libero e l’altro incastrato."
                                    : "trave continua su più appoggi."));
        if (!balconi)
            CondizioniCaricoMM();
    }
    if (c >= 1 && c <= 4) {
        RigaVuota(2);
    }
}

bool EsitoPositivoMM(uint8_t esito) { return esito == checkdata::EV_OK || esito == checkdata::EV_OKNOGRAF; }

// What a block says of its element: an element with no stored outcome is
// not checked; one the floor module calculated but could not check says
// so; one of a kind the module checks but with no stored entry had its
// checks never run (or their results lost). `dettaglio`: the floor
// module's report of the element follows.
std::string EsitoElementoMM(uint8_t esito, bool calcolatoDalModulo, bool dettaglio, bool tipoDelModulo, bool balcone)
{
    if (EsitoPositivoMM(esito))
        return dettaglio ? "Esito della verifica: verificato."
                         : "Esito della verifica: verificato (dettaglio delle verifiche non disponibile nella relazione).";
    if (esito == checkdata::EV_KO)
        return dettaglio
                   ? "Esito della verifica: NON VERIFICATO."
                   : "Esito della verifica: NON VERIFICATO (dettaglio delle verifiche non disponibile nella relazione).";
    if (calcolatoDalModulo)
        return "Elemento NON VERIFICATO: calcolato dal modulo solai, verifiche non eseguite.";
    if (tipoDelModulo)
        return std::string("Elemento NON VERIFICATO: le verifiche ") + (balcone ? "del balcone" : "del solaio") +
               " non sono state eseguite o i loro risultati non sono stati memorizzati; rieseguire le verifiche di "
               "solai e balconi.";
    return "Elemento NON VERIFICATO: la tipologia di solaio non è calcolata dalle verifiche del programma.";
}

// The entry the check run stored beside the record: the floor model, its
// check output and member results, and what the floor module said of the
// element (a datum missing for its check, a pre-calculation error). False
// when none is stored.
template <class R>
bool SolaioModuloMM(const R& r, int k, bool balconi, checkdata::Tpdl_class& modello, checkdata::TSolaioMemorizzato& dati)
{
    if (r.IndStream < 0 || r.TipoSolaio != k || !checks::TipoSolaioDelModulo(k))
        return false;
    const fs::path blob = NomeFileTmpRel + (balconi ? ".BalRis" : ".StcRis");
    std::error_code ec;
    if (!fs::exists(blob, ec))
        return false;
    dati = {};
    checkdata::LeggiSolaioMemorizzatoDa(r.SolaioASecco(), blob, modello, dati, r.IndStream);
    return true;
}

// The floor module's report settings from the report's own: the switches,
// margins and texts, and the three character sizes as positions in the
// module's size list 6 to 18 points.
pendrel::Tbrask_RelazioneImp ImpostazioniModuloSolaiMM()
{
    const auto& r = ImpostazioniRelazione;
    pendrel::Tbrask_RelazioneImp i;
    i.IntestazioneSuperiore = r.IntestazioneSuperiore;
    i.NumeriPagina = r.NumeriPagina;
    i.Sommario = r.Sommario;
    i.MargineSuperiore = r.MargineSuperiore;
    i.MargineInferiore = r.MargineInferiore;
    i.MargineSinistro = r.MargineSinistro;
    i.MargineDestro = r.MargineDestro;
    i.TestoIntestazione = r.TestoIntestazione.Testo();
    i.TestoNumeriPagina = r.TestoPiePagina.Testo();
    auto posizione = [](uint8_t punti, uint8_t altrimenti) {
        return punti >= 6 ? static_cast<uint8_t>(std::min(6, (punti - 6) / 2)) : altrimenti;
    };
    i.IndiceDimCapitolo = posizione(r.DimCapitolo, 4);
    i.IndiceDimParagrafo = posizione(r.DimParagrafo, 3);
    i.IndiceDimTesto = posizione(r.DimTesto, 2);
    i.ImmagineStruttura = r.ImmagineStruttura;
    i.AltreImmagini = false;
    i.IntestazionePrimaPagina = false;
    i.ModoConversioneImmagini = 1;
    return i;
}

template <class R>
void CapitoloModuloSolaiMM(int c, const nubrel::TInputMovra& m, bool balconi)
{
    vantor::IncrementaParagrafo(3);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    const char* titolo = c >= 1 && c <= 6 ? TitoloCapitoloMM(c, balconi) : "";
    // Timber balconies and steel beams with hollow tiles have no heading of
    // their own in the annex's outline: they are named here too, so that
    // their blocks are never read under another heading.
    if (c >= 1 && c <= 6) {
        StampaTitoloParagrafo(idx + titolo);
        TestoModelloMM(c, balconi);
    }
    if (c < 1 || c > 6)
        return;
    const fs::path file = NomeFileTmpRel + (balconi ? ".Balconi" : ".SolaiTC");
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !fs::exists(file, ec))
        throw vantor::EMovra("File \"" + file.filename().string() +
                             "\" mancante: eseguire le verifiche di solai e balconi prima di creare la relazione.");
    const auto rec = checkdata::LeggiFileRecord<R>(file);
    pendrel::TModuloPendrel modulo;
    const auto modello = modulo.CreaModello();
    const auto* locClass = dynamic_cast<const pendrel::Tpdl_class*>(modello.get());
    pendrel::TRelazioneSolaio relazione;
    const auto imp = ImpostazioniModuloSolaiMM();
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norma = dg.Codici.Normativa;
    for (std::size_t i = 0; i < rec.size(); ++i) {
        const auto& r = rec[i];
        const int nt = r.NumMaterSolaio;
        if (nt < 1 || nt > static_cast<int>(dg.TipiSolaio.size()) || nt > 30)
            throw vantor::EMovra("Tipo di solaio n. " + std::to_string(nt) +
                                 " non definito nel modello: il file delle verifiche dei solai non corrisponde al modello.");
        const auto& ts = dg.TipiSolaio[static_cast<std::size_t>(nt - 1)];
        const int k = ts.Solaio.Tipo;
        if (!TipoNelCapitoloMM(k, c) || !PianoStampato(r.Piano) || !checkdata::TipoSolaioVerificabile(k, norma))
            continue;
        // A strengthened strip belongs to the strengthened floors' chapter.
        if constexpr (std::is_same_v<R, checkdata::TSolaiTraveContinua>) {
            const int cons = r.NumTipoConsol;
            if (cons > 0 && cons <= m.EditorConsolidamenti.Conta() &&
                m.EditorConsolidamenti.Tipo(cons - 1).EConsolidamentoSolaio())
                continue;
        }
        if (r.Piano < 0 || r.Piano > nubrel::MaxPiani)
            throw vantor::EMovra("Impalcato n. " + std::to_string(r.Piano) + " fuori dal modello nel file delle verifiche.");
        vantor::StampaGenCr3(vantor::Rtf_B1 +
                             FormatoRel(balconi ? "- IMPALCATO %s - BALCONE %d - Nome Sezione: %s"
                                                : "- IMPALCATO %s - SOLAIO %d - Nome Sezione: %s",
                                        m.DatiGenModello.getNomePiano(r.Piano).c_str(), static_cast<int>(i + 1),
                                        ts.Solaio.Nome.c_str()) +
                             vantor::Rtf_B0);
        RigaVuota();
        checkdata::TSolaioMemorizzato dati;
        const bool calcolato = SolaioModuloMM(r, k, balconi, *modello, dati);
        const std::string motivo = calcolato ? dati.Messaggio : std::string();
        // The module's report only of an element its check ran on.
        const bool dettaglio = calcolato && locClass &&
                               (EsitoPositivoMM(r.EsitoVerifica) || r.EsitoVerifica == checkdata::EV_KO);
        RigaMM(EsitoElementoMM(r.EsitoVerifica, calcolato, dettaglio, checks::TipoSolaioDelModulo(k), balconi));
        if (!motivo.empty())
            RigaMM((EsitoPositivoMM(r.EsitoVerifica) ? "Note: " : "Motivo: ") + motivo);
        RigaVuota();
        if (dettaglio) {
            // A damaged entry costs its own detail, not the report: the
            // outcome above stands and the line says why the detail is
            // missing.
            try {
                relazione.RelazioneRidotta(*locClass, dati.Output, dati.RisAcciaio, dati.RisLegno, imp, 0, 0, false);
            } catch (const vantor::EMovra& e) {
                ImpostaCarattereTesto();
                RigaMM(std::string("Dettaglio delle verifiche non scritto: ") + e.what());
            }
            ImpostaCarattereTesto();
            RigaVuota();
        }
    }
    if (balconi)
        vantor::StampaSaltoPagina();
}

} // namespace

void StampaVerificaSolaiModuloSolai(int tipo, const nubrel::TInputMovra& m)
{
    CapitoloModuloSolaiMM<checkdata::TSolaiTraveContinua>(tipo, m, false);
}

void StampaVerificaBalconiModuloSolai(int tipo, const nubrel::TInputMovra& m)
{
    CapitoloModuloSolaiMM<checkdata::TBalcone>(tipo, m, true);
}

int TipoCapitoloModuloSolai(int tipoSolaio)
{
    for (int c = 1; c <= 6; ++c)
        if (TipoNelCapitoloMM(tipoSolaio, c))
            return c;
    return 0;
}

} // namespace report
