// The paragraph registry: the writer of each paragraph of the main report in
// writing order, and the tick tree the settings window shows.
#include "report/URegistroParagrafi.h"

#include <algorithm>
#include <set>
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
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/members/URelazione_Tamponamenti.h"
#include "report/input/URelazione_Teoria.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/existing/URelazione_VerifichePGA.h"

namespace report {

int ContatoreTeoriaRelazione = 0;

namespace {

nubrel::TInputMovra& M() { return *InputMovraRel; }

} // namespace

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
             ++ContatoreTeoriaRelazione;
         }},
        {1856, "Elementi CAM....", [] { StampaElementiCAM(); }},
        {18, "Elementi in legno...", [] { StampaTeoriaElementiLegno(); ++ContatoreTeoriaRelazione; }},
        {803, "", [] { StampaTeoriaElementiXlam(); }},
        {19, "Elementi in acciaio...", [] { StampaTeoriaElementiAcciaio(M()); ++ContatoreTeoriaRelazione; }},
        {1000, "Elementi in muratura...", [] { StampaTeoriaElementiMuratura(M()); ++ContatoreTeoriaRelazione; }},
        {157, "Colonne composte acciaio - calcestruzzo...", [] { StampaTeoriaColonneComposte(); ++ContatoreTeoriaRelazione; }},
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
        // Parts 4 and 5, after the annexes: the geotechnical report and the report on the foundations.
        {149, "Relazione geotecnica e sulle fondazioni...", [] { StampaTitoloRelazioneGeotecnica(); }},
        {1995, "Descrizione dell'opera e degli interventi...", [] { StampaDescrizioneOperaFondazioni(M(), false); }},
        {1996, "Relazione geotecnica...", [] { StampaRelazioneGeotecnicaCap6(M()); }},
        {1997, "Relazione sulle fondazioni...", [] { StampaTitoloRelazioneFondazioni(); }},
        {1998, "Strutture di fondazione e del suolo di fondazione...", [] { StampaStruttureFondazione(M()); }},
        {1999, "Relazione sulle fondazioni...", [] { StampaSintesiRelazioneFondazioni(M()); }},
    };
    return righe;
}

namespace {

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
                        id != 1076 && id != 1077 && id != 1078 && id != 150 && id != 1778)
                        v.push_back(id);
            // The member checks follow the soil pressures.
            if (r.id == 2014) {
                for (int id : ParagrafiVerifiche())
                    v.push_back(id);
                for (int id : {142, 2005, 268, 267, 265, 263, 294, 458, 1063, 2007, 1064, 1073, 1074, 1075, 1076, 1077, 1078, 150, 151, 152, 154, 155, 156, 147, 148, 198, 252, 253, 254, 338, 1079, 1080, 1081, 1778, 1784, 1779, 1780, 1781, 1782, 1783})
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

void SalvaSelezioneParagrafi()
{
    for (int id = 1; id <= NumParagrafiMax; ++id) {
        const int h = NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        ImpostazioniRelazione.NodiParagrafi[static_cast<std::size_t>(id)] = h;
        if (h != 0)
            ImpostazioniRelazione.SelezioneParagrafi[static_cast<std::size_t>(id)] = AlberoParagrafi.ItemSelezionato(h) ? 1 : 0;
    }
}

const std::vector<int>& ParagrafiSenzaScrittore()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        std::set<int> visti;
        for (const auto& p : SchemaParagrafi(true))
            if (!EsisteScrittoreParagrafo(p.id) && visti.insert(p.id).second)
                v.push_back(p.id);
        return v;
    }();
    return ids;
}

void CostruisciAlberoParagrafi(bool relazioneMinima)
{
    NodiAlberoParagrafi.fill(0);
    if (InputMovraRel) {
        const auto& d = InputMovraRel->DatiGenModello.StrutturaDatiGenerali;
        RisultatiPresenti = (d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto && d.Stati.StatoCalcolo == 2) ||
                            d.Stati.StatoVerifiche == 2;
    }
    AlberoParagrafi.Svuota();
    if (InputMovraRel)
        RilevaContenutiRelazione(*InputMovraRel);
    const auto schema = SchemaParagrafi(false);
    // An item is shown when its writer exists or when it heads one that is
    // shown; the last item added for an id is the one that counts.
    std::vector<bool> mostra(schema.size(), false);
    std::map<int, std::size_t> ultimo;
    for (std::size_t i = 0; i < schema.size(); ++i)
        ultimo[schema[i].id] = i;
    for (std::size_t i = schema.size(); i-- > 0;) {
        if (ultimo[schema[i].id] != i)
            continue;
        if (EsisteScrittoreParagrafo(schema[i].id))
            mostra[i] = true;
        if (mostra[i] && schema[i].padre > 0) {
            // Parents always come before their children in the outline.
            const auto it = ultimo.find(schema[i].padre);
            if (it != ultimo.end() && it->second < i)
                mostra[it->second] = true;
        }
    }
    for (std::size_t i = 0; i < schema.size(); ++i) {
        if (!mostra[i])
            continue;
        const auto& v = schema[i];
        const int padre = v.padre > 0 ? NodiAlberoParagrafi[static_cast<std::size_t>(v.padre)] : 0;
        bool spunta = ImpostazioniRelazione.SelezioneParagrafi[static_cast<std::size_t>(v.id)] != 0;
        if (v.minima && relazioneMinima)
            spunta = false;
        std::string didascalia = v.didascalia;
        if (ParagrafoRichiedeCalcolo(v.id) && !CalcoloDisponibile())
            didascalia += " (richiede il calcolo)";
        NodiAlberoParagrafi[static_cast<std::size_t>(v.id)] = AlberoParagrafi.ItemAggiungi(didascalia, padre, spunta, v.id);
    }
}

std::string MotivoParagrafoNonScrivibile(int id)
{
    if (!ParagrafoRichiedeCalcolo(id))
        return {};
    if (!InputMovraRel)
        return "nessun modello aperto";
    const auto& st = InputMovraRel->DatiGenModello.StrutturaDatiGenerali.Stati;
    if (st.StatoCalcolo != 2)
        return "il calcolo della struttura non è stato eseguito (o i suoi risultati non sono più validi)";
    if (!CalcoloDisponibile())
        return "i risultati del calcolo non sono disponibili: ripetere il calcolo";
    return {};
}

} // namespace report
