// Parts 4 and 5 of the calculation report: the geotechnical report and the
// report on the foundations, in their fixed chapter order; see
// URelazione_Geotecnica.h. The check figures are those the foundation
// annex's chapters print and keep: nothing is computed here.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "checkdata/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Strati.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/annexes/URelazione_Geotecnica_Teoria.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRelazione.h"

namespace fs = std::filesystem;

namespace report {

namespace {

namespace v = vantor;

// A bold sub-heading and its empty line.
void SottotitoloGeo(const std::string& testo)
{
    v::StampaGenCr3(v::Rtf_B1 + testo + v::Rtf_B0);
    v::StampaCr3("");
}

struct TTipiFondazioneGeo {
    bool travi = false, platee = false, diretti = false, pali = false;
    bool Superficiali() const { return travi || platee || diretti; }
    bool Alcuna() const { return Superficiali() || pali; }
};

TTipiFondazioneGeo TipiFondazioneGeo(const nubrel::TInputMovra& m)
{
    TTipiFondazioneGeo t;
    const int n = std::min(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani), nubrel::MaxPiani);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= n; ++p)
            RilevaFondazioniFilo(p, f, t.travi, t.platee, t.diretti, t.pali, m);
    return t;
}

bool EsistenteGeo(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// The soil columns of the model as pictures, each after its name.
void ColonneStratigraficheGeo(const nubrel::TInputMovra& m)
{
    const int nc = std::clamp(m.ColonneStratigrafiche->numColonne(), 0, vantor2::TDatiStrati::MaxColonne);
    if (nc == 0) {
        StampaRigaFormattata("Il modello non ha colonne stratigrafiche.", false, 3);
        RigaVuota();
        return;
    }
    for (int k = 1; k <= nc; ++k) {
        v::Rtf_StampaImmagineCR(DisegnoStratigrafia(m, k), 2, 1, 0, false, 0, 0, v::clNone, 0, false, false, false,
                                false, 100);
        RigaVuota();
    }
}

// The theory of the shallow foundations: the sentence of the method, then
// the text of each stratigraphic case met among the fixed lines with a
// footing of their own or the default column, once per case.
void TeoriaSuperficialiGeo(const nubrel::TInputMovra& m, int M)
{
    v::StampaGenCr3(v::Rtf_B1 + "TEORIA DI CALCOLO PER FONDAZIONI SUPERFICIALI." + v::Rtf_B0);
    StampaTeoriaPortanzaPlinti(true);
    const auto& colonne = m.ColonneStratigrafiche->Dati().Colonne;
    const int nc = std::clamp(m.ColonneStratigrafiche->numColonne(), 0, vantor2::TDatiStrati::MaxColonne);
    std::vector<bool> stampati;
    bool falda = false;
    float profFalda = 0;
    // The column of each fixed line's foundation: its footing's, else the
    // one the preferences give every other foundation.
    const int predefinita = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    bool alcuna = false;
    for (int L = 1; L <= m.FiliFissi.numFili(); ++L) {
        int k = m.Plinti.getStrato(L, 0);
        if (k < 1)
            k = predefinita;
        if (k < 1 || k > nc)
            continue;
        const auto& c = colonne[static_cast<std::size_t>(k)];
        falda = c.PresFalda;
        if (falda)
            profFalda = static_cast<float>(c.ProfFalda);
        StampaTeoriaPortanzaColonna(L, falda, profFalda, 0, 0, stampati);
        alcuna = true;
        // The empirical and rock methods have one text whatever the column.
        if (M > 3)
            break;
    }
    if (!alcuna) {
        StampaRigaFormattata("Nessuna colonna stratigrafica assegnata alle fondazioni: la teoria del carico limite "
                             "non è riportata.",
                             false, 3);
        RigaVuota();
    }
}

void RigaRiepilogoGeo(const std::string& famiglia, const std::string& verifica, const TEstremiFattoriFnd& e,
                      std::vector<std::string>& nonRiportati, bool& primo)
{
    TestiCelle[0] = primo ? famiglia : "";
    TestiCelle[1] = verifica;
    if (e.Stampati) {
        TestiCelle[2] = e.Min >= 0.00001f ? FormatoRel("%1.2f", static_cast<double>(e.Min)) : "-";
        TestiCelle[3] = e.Max < 10000 ? FormatoRel("%1.2f", static_cast<double>(e.Max)) : "-";
    } else {
        TestiCelle[2] = TestiCelle[3] = "-";
        nonRiportati.push_back(verifica);
    }
    RigaTabellaBuffer(false);
    primo = false;
}

} // namespace

void StampaTestoImpostazioniGeo(const std::vector<std::string>& righe)
{
    // The record ends each text with an empty element; a line that begins
    // with a blank runs on into the next.
    const std::size_t n = righe.empty() ? 0 : righe.size() - (righe.back().empty() ? 1 : 0);
    for (std::size_t i = 0; i < n; ++i) {
        v::StampaAlign = 3;
        if (!righe[i].empty() && righe[i][0] == ' ')
            v::Stampa3(righe[i]);
        else
            v::StampaCr3(righe[i]);
    }
}

void StampaTitoloRelazioneGeotecnica()
{
    v::IncrementaParagrafo(1);
    StampaTitoloCapitolo(v::GeneraIndiceParagrafo() + " RELAZIONE GEOTECNICA");
}

void StampaDescrizioneOperaFondazioni(const nubrel::TInputMovra& m, bool SoloPiante)
{
    const auto& g = ImpRelGeo;
    if (!SoloPiante) {
        v::IncrementaParagrafo(2);
        StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " DESCRIZIONE DELL’OPERA E DEGLI INTERVENTI.");
        v::StampaBold = false;
        StampaTestoImpostazioniGeo(g.descrOpera);
        RigaVuota();
        std::string tipi;
        DescriviTipologiaFondazioni(m, tipi);
        if (!tipi.empty()) {
            SottotitoloGeo(" Tipologie di fondazione.");
            StampaRigaFormattata(tipi, false, 3);
            RigaVuota();
        }
    }
    v::StampaSaltoPagina();
    SottotitoloGeo(" Piante fondazioni.");
    const std::size_t np = std::min(g.nomePiano.size(), g.sPiano.size());
    for (std::size_t i = 0; i < np; ++i) {
        StampaRigaFormattata(g.nomePiano[i], false, 3);
        RigaVuota();
        if (!g.sPiano[i].empty())
            StampaImmagineFile(fs::path(PathArchTmpRel) / (g.sPiano[i] + ".bmp"), 2, 100);
        v::StampaSaltoPagina();
    }
}

void StampaRelazioneGeotecnicaCap6(const nubrel::TInputMovra& m)
{
    const auto& g = ImpRelGeo;
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " RELAZIONE GEOTECNICA " + v::Rtf_I1 + "(CAP. 6 delle N.T.C.)" +
                          v::Rtf_I0);
    v::StampaBold = false;
    SottotitoloGeo(" Problemi geotecnici e scelte tipologiche.");
    StampaTestoImpostazioniGeo(g.problGeo);
    RigaVuota();
    SottotitoloGeo(" Descrizione del programma delle indagini e delle prove geotecniche.");
    StampaTestoImpostazioniGeo(g.descrProgGeo);
    RigaVuota();
    SottotitoloGeo(" Caratterizzazione geotecnica del sottosuolo.");
    ColonneStratigraficheGeo(m);
    SottotitoloGeo(" Verifiche GEO: Approcci progettuali e valori di progetto dei parametri geotecnici.");
    StampaVerificaPortanzaFondazioni(m, false);
    StampaVerificaStabilitaGlobale(m, false);
    v::StampaSaltoPagina();
}

void StampaTitoloRelazioneFondazioni()
{
    v::IncrementaParagrafo(1);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " RELAZIONE SULLE FONDAZIONI");
    v::StampaBold = false;
}

void StampaStruttureFondazione(const nubrel::TInputMovra& m)
{
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Strutture di fondazione e del suolo di fondazione.");
    v::StampaBold = false;
    std::string tipi;
    DescriviTipologiaFondazioni(m, tipi);
    if (!tipi.empty()) {
        StampaRigaFormattata(tipi, false, 3);
        RigaVuota();
    }
    StampaDescrizioneOperaFondazioni(m, true);
    SottotitoloGeo(" Suolo di fondazione.");
    ColonneStratigraficheGeo(m);
}

void StampaSintesiRelazioneFondazioni(const nubrel::TInputMovra& m)
{
    const auto& g = ImpRelGeo;
    v::IncrementaParagrafo(2);
    const bool dm2008 = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == v::TNormativa::DM2008;
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Relazione sulle fondazioni " + v::Rtf_I1 +
                          (dm2008 ? "(D.M. 14/01/2008 e CIRCOLARE 617/2009)" : "(D.M. 17/01/2018)") + v::Rtf_I0);
    v::StampaBold = false;
    SottotitoloGeo(" Scelta del tipo di fondazioni.");
    StampaTestoImpostazioniGeo(g.sceltaTipFond);
    RigaVuota();
    SottotitoloGeo(" Ipotesi assunte ed analisi dei risultati nei riguardi del complesso terreno-opera di fondazione.");
    StampaTestoImpostazioniGeo(g.ipot_Assunte);
    RigaVuota();
    StampaRiepilogoRisultatiFondazioni(m);
}

void StampaVerificaPortanzaFondazioni(const nubrel::TInputMovra& m, bool SoloRiepilogo)
{
    if (SoloRiepilogo)
        return;
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    if (!pv.Calc_Port_Da_Strat) {
        StampaRigaFormattata("La capacità portante delle fondazioni non è calcolata dalla stratigrafia: la teoria "
                             "del carico limite non è riportata.",
                             false, 3);
        RigaVuota();
        return;
    }
    int M = pv.Metodo_verifica_capacita_portante;
    if (M == 7)
        M = 3;
    StampaTeoriaPortanzaFondazioni(m, M, t.diretti, t.travi, t.platee, t.pali);
}

void StampaTeoriaPortanzaFondazioni(const nubrel::TInputMovra& m, int M, bool diretti, bool travi, bool platee,
                                    bool pali)
{
    if (!checkdata::PreferenzeVerifiche().Varie.Calc_Port_Da_Strat)
        return;
    if (diretti || travi || platee) {
        TeoriaSuperficialiGeo(m, M);
        // The factors the soil checks of the beams and rafts used.
        if (M <= 3 && (travi || platee) && StampaFattoriPortanzaTraviPlatee(m))
            RigaVuota();
    }
    if (pali) {
        RigaVuota();
        v::StampaGenCr3(v::Rtf_B1 + "TEORIA DI CALCOLO PER FONDAZIONI PROFONDE." + v::Rtf_B0);
        RigaVuota();
        StampaTeoriaPali();
        RigaVuota();
        StampaPaliIniettati(m);
    }
    RigaVuota();
}

void StampaVerificaStabilitaGlobale(const nubrel::TInputMovra& m, bool SoloRiepilogo)
{
    if (SoloRiepilogo || EsistenteGeo(m))
        return;
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    if (pv.Scorrimento_Esegui || pv.Ribaltamento_Esegui)
        StampaEquilibrioGlobaleFondazioni(m, 1996);
}

void StampaRiepilogoRisultatiFondazioni(const nubrel::TInputMovra& m)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    const auto& e = EstremiPortanzaFondazioni();
    StampaRigaFormattata("Le analisi delle elaborazioni eseguite permette di evidenziare i seguenti livelli di "
                         "sicurezza:",
                         false, 3);
    RigaVuota();
    StampaRigaFormattata("Riassunto risultati verifiche:", false, 3);
    RigaVuota();
    std::vector<std::string> nonRiportati;
    if (t.diretti || t.pali) {
        ImpostaCarattereTabelle();
        const int larg[4] = {5000, 8000, 5000, 5000};
        for (int k = 0; k < 4; ++k)
            Colonna(k, larg[k], 1, true);
        ApriTabellaBuffer(4);
        const char* intest[4] = {"ELEMENTO", "Tipo verifica", "S Min", "S Max"};
        for (int k = 0; k < 4; ++k)
            TestiCelle[static_cast<std::size_t>(k)] = intest[k];
        RigaTabellaBuffer(true);
        if (t.diretti) {
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo("PLINTI DIRETTI", "Verifica a Carico Limite SLU-SLV", e.Plinti, nonRiportati, primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo("PLINTI DIRETTI", "Verifica a Carico Limite SLD", e.PlintiSld, nonRiportati, primo);
        }
        if (t.pali) {
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo("PALI DI FONDAZIONE", "Verifica Carico Limite Verticale SLU-SLV", e.Pali, nonRiportati,
                                 primo);
            RigaRiepilogoGeo("PALI DI FONDAZIONE", "Verifica Carico Limite Orizzontale", e.PaliOrizz, nonRiportati,
                             primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo("PALI DI FONDAZIONE", "Verifica Carico Limite Verticale SLD", e.PaliSld,
                                 nonRiportati, primo);
        }
        ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        RigaVuota();
    }
    // A check whose chapter did not print its factors in this report reads
    // "-": it is named, never shown as a factor of 0.
    if (!nonRiportati.empty()) {
        std::string elenco;
        for (const auto& s : nonRiportati)
            elenco += (elenco.empty() ? "" : "; ") + s;
        StampaRigaFormattata("Coefficienti non riportati (verifiche non eseguite o capitoli delle verifiche delle "
                             "fondazioni non compresi nella relazione): " +
                                 elenco + ".",
                             false, 3);
        RigaVuota();
    }
    if (t.travi || t.platee) {
        StampaRigaFormattata("I coefficienti di sicurezza della capacità portante delle travi di fondazione e delle "
                             "platee sono riportati con le verifiche dei singoli elementi.",
                             false, 3);
        RigaVuota();
    }
    const char* chiusura[] = {
        "La caratterizzazione geologica da un lato, le caratteristiche dimensionali, strutturali e le configurazioni "
        "di carico dall’altro, hanno reso possibile effettuare valutazioni che hanno conto del comportamento "
        "complessivo delle strutture e delle interazioni terreno–fondazione.",
        nullptr,
        "I coefficienti di sicurezza per tutte le verifiche di resistenza eseguite sulle strutture di fondazione, "
        "sono riportate nella Relazione di Calcolo allegata.",
        "Dalle verifiche eseguite su tutti gli elementi di fondazione risultano livelli di sicurezza accettabili e "
        "pertanto i lavori in oggetto si valutano realizzabili.",
        "Per quanto sopra esposto, a seguito delle analisi geomorfologiche e dalle verifiche geotecniche svolte "
        "l’intervento in oggetto, nel rispetto delle disposizioni progettuali individuate, si ritiene perfettamente "
        "compatibile con le caratteristiche del sottosuolo ed attuabile nel rispetto delle Norme vigenti e delle "
        "esigenze della Committenza.",
        "Si prescrive che in corso d’opera si debba riscontrare la rispondenza della caratterizzazione geotecnica "
        "assunta in progetto e la situazione reale e che la sistemazione esterna dovrà evitare infiltrazioni di acqua "
        "tale da variare le caratteristiche geotecniche del terreno di fondazione."};
    for (const char* r : chiusura) {
        StampaRigaFormattata(r ? std::string(r)
                               : "Si rimanda alla Relazione Geologica-Tecnica redatta dal Dott. Geologo " +
                                     ImpRelGeo.nomeGeo +
                                     " per prendere visione di ogni altra informazione relativa alla stratigrafia "
                                     "che caratterizza il suolo di fondazione.",
                             false, 3);
    }
    RigaVuota();
}

} // namespace report
