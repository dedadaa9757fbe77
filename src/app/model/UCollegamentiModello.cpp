/*
 * Ties the archive's hooks to a model reached through a getter, so that saving, opening, emptying
 * and previewing a project all act on the same object, and gathers the state from which the
 * program's actions are enabled. Opening and emptying first clear what the previous project left,
 * then act on the model, then run the caller's refresh. Result files are tested by letting their
 * own readers try them, and an exception from the non-linear or PGA reader counts as a refusal.
 * The state for the actions is a snapshot taken at each call.
 */
#include "app/model/UCollegamentiModello.h"

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace app {

namespace {

// What a project leaves in the program's own state and the next must not
// inherit: the drawing data's beam-line state and the pushover analysis
// browsed last.
void AzzeraStatoProgetto()
{
    checks::AzzeraStatoGraficizzazione();
    corlin::FeCalcolo_Nl_Dati.AzzeraDati();
    corlin::FeCalcolo_Nl_Temp.Azzera();
}

} // namespace

// The hooks stay in `a` after this function returns, so each lambda that needs the getter holds
// its own copy of it and none refers to the parameters. The getter must still be callable, and its
// model alive, whenever a hook runs; it is not called while binding.
void CollegaAganciModello(TAganciProgetto& a, std::function<nubrel::TInputMovra&()> modello,
                          std::function<void()> dopoCaricamento)
{
    auto m = std::move(modello);
    // Calling an empty std::function throws std::bad_function_call, and the callback is optional,
    // so this wrapper makes a missing one do nothing.
    auto dopo = [d = std::move(dopoCaricamento)] {
        if (d)
            d();
    };

    a.SalvaModello = [m](const std::string& nomeFileTmp, int versione) { m().SalvaFile(nomeFileTmp, versione); };
    a.ApriModello = [m, dopo](const std::string& nomeFileTmp, bool& convertito, std::string& messaggio) {
        // Outcomes 0 and 1 are the ones that run the refresh; starting from 2 means that an
        // outcome left unset is not taken for either.
        int esito = 2;
        // Cleared before the read, so what belonged to the previous project is gone even when the
        // opening fails.
        AzzeraStatoProgetto();
        m().ApriFile(nomeFileTmp, true, convertito, esito);
        messaggio = m().MessaggioApertura();
        if (esito == 0 || esito == 1)
            dopo();
        return esito;
    };
    a.ModelloModificatoInApertura = [m] { return m().ModificatoInApertura(); };
    a.NuovoModello = [m, dopo](bool archivioDurisol) {
        AzzeraStatoProgetto();
        m().nuovoFile(archivioDurisol);
        dopo();
    };
    a.StatoModello = [m] {
        const auto& d = m().DatiGenModello.StrutturaDatiGenerali;
        TStatoModelloArchivio s;
        s.valutazionePGA = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
        s.tipoAnalisi = d.Codici.TipoAnalisi;
        s.versioneModelloCorrente = nubrel::VersioneModelloCorrente;
        // A model not read from an archive (a new one) has no older version
        // to warn about when it is saved under its proposed name.
        s.versioneModelloLetta = d.Stati.VersioneLetta != 0 ? d.Stati.VersioneLetta : s.versioneModelloCorrente;
        return s;
    };
    // Each case zeroes one byte of the model's state and leaves the others. Nothing cascades from
    // here: a caller that drops the calculation has to ask separately for the results that depend
    // on it.
    a.AzzeraStato = [m](TStatoDaAzzerare s) {
        auto& st = m().DatiGenModello.StrutturaDatiGenerali.Stati;
        switch (s) {
        case TStatoDaAzzerare::Calcolo: st.StatoCalcolo = 0; break;
        case TStatoDaAzzerare::Verifiche: st.StatoVerifiche = 0; break;
        case TStatoDaAzzerare::Graficizzazione: st.StatoGraficizzazione = 0; break;
        case TStatoDaAzzerare::Unioni: st.StatoUnioniForza = 0; break;
        // The byte that the report and the strengthening take-off test
        // besides the calculation: the local-mechanism results, whose files
        // an archive never carries.
        case TStatoDaAzzerare::Ulteriore: st.StatoMeccanismiLocali = 0; break;
        }
    };
    a.DatiAnteprima = [m] {
        const auto& mod = m();
        const auto& d = mod.DatiGenModello.StrutturaDatiGenerali;
        TDatiAnteprima p;
        p.numFili = mod.FiliFissi.numFili();
        p.numPiani = d.NumPiani;
        p.data = d.Intestazione.Data;
        p.comune = d.Intestazione.Comune;
        p.provincia = d.Intestazione.Provincia;
        p.committente = d.Intestazione.Committente;
        for (int i = 1; i <= 8; ++i)
            p.oggetto[static_cast<std::size_t>(i - 1)] = d.Intestazione.Oggetto[i];
        return p;
    };
    a.ScriviPreferenzeVerifiche = [m](const std::string& file, int versione) {
        checkdata::ScriviPreferenzeVerifiche(m(), versione, false, file);
    };
    a.LeggiPreferenzeVerifiche = [m](const std::string& nomeFileTmp) {
        checkdata::LeggiPreferenzeVerifiche(m(), nomeFileTmp, true);
    };
    a.ImpostaPreferenzeVerificheDefault = [m] { checkdata::ImpostaPreferenzeVerificheDefault(m(), false); };
    a.CalcoloLineareValido = [](const std::string& fileCalcolo) { return corlin::FileCalcoloValido(fileCalcolo); };
    // The assessment results are kept when their own readers take them: a
    // file they refuse counts as stale.
    a.CalcoloNonLineareValido = [](const std::string& fileCalcolo) {
        try {
            std::vector<corlin::TDirAnalisiNL> elenco;
            // A file that reads well but lists no analysis counts as not valid, like one the
            // reader refuses.
            return corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(fileCalcolo, elenco) && !elenco.empty();
        } catch (const std::exception&) {
            return false;
        }
    };
    a.CalcoloPGAValido = [](const std::string& fileCalcoloPGA) {
        try {
            corlin::TDatiCalcoloPGA pga;
            // No outcome of Leggi is looked at: getting past it is the sign of success, and a
            // std::exception thrown on the way turns into false.
            pga.setNomeFileCalcolo(fileCalcoloPGA);
            pga.Leggi();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
}

namespace {

// Shared by the save made with an archive and the one made at the program's end. An EMovra stops
// here as a warning, so it cannot make the surrounding save fail; exceptions of other types pass
// through.
void SalvaPreferenzeDisegno(const std::filesystem::path& cartella, const std::string& base)
{
    try {
        checkdata::SalvaPreferenzeGraficizzazione(checkdata::PreferenzeGraficizzazione(), cartella, base);
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(std::string("Impossibile salvare le preferenze di graficizzazione: ") + e.what(),
                                     vantor::TTipoMessaggio::Avviso);
    }
}

} // namespace

void CollegaPreferenzeGraficizzazione(TAganciProgetto& a, const std::filesystem::path& cartellaUtente)
{
    checkdata::LeggiPreferenzeGraficizzazione(checkdata::PreferenzeGraficizzazione(), cartellaUtente, "");
    // The folder is captured by value because the hook outlives the reference passed in.
    a.LeggiPreferenzeGraficizzazione = [cartellaUtente](const std::string& nomeFileTmp) {
        checkdata::LeggiPreferenzeGraficizzazione(checkdata::PreferenzeGraficizzazione(), cartellaUtente, nomeFileTmp);
    };
    a.SalvaPreferenzeGraficizzazione = [cartellaUtente](const std::string& nomeFileTmp) {
        SalvaPreferenzeDisegno(cartellaUtente, nomeFileTmp);
    };
}

void SalvaPreferenzeGraficizzazioneUtente(const std::filesystem::path& cartellaUtente)
{
    SalvaPreferenzeDisegno(cartellaUtente, "");
}

bool ElementiPresenti(const nubrel::TInputMovra& m)
{
    // The casts bring the collections to their common base, because a braced list in a range loop
    // needs one element type.
    for (const nubrel::TGestioneElementi* c :
         {static_cast<const nubrel::TGestioneElementi*>(&m.GestioneAste), static_cast<const nubrel::TGestioneElementi*>(&m.Muri),
          static_cast<const nubrel::TGestioneElementi*>(&m.SolaiMaglie),
          static_cast<const nubrel::TGestioneElementi*>(&m.SolaiPlatee),
          static_cast<const nubrel::TGestioneElementi*>(&m.Volte)})
        if (c->getNumElemsGlob() > 0)
            return true;
    // A plinth alone is enough to count as an element, though it sits in a node and in none of the
    // collections above. Storeys run from 0 to MaxPiani and nodes from 1 to the storey's count,
    // both ends included.
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n)
            if (m.GestioneNodi.getNodo(s, n).TipoPlinto > 0)
                return true;
    return false;
}

movra::TSwitchRischioNL SwitchRischioNL(const std::string& filePreferenzePGA)
{
    if (filePreferenzePGA.empty())
        return {};
    try {
        corlin::TDatiCalcoloPGA pga;
        pga.setNomeFilePreferenze(filePreferenzePGA);
        const auto p = pga.getPreferenze();
        // The braces fill by position, SLV first and SLD second; swapped, they would still
        // compile.
        return {p.VerificaNLSLVPGA(), p.VerificaNLSLDPGA()};
    } catch (const vantor::EMovra&) {
        // A damaged preferences file: the risk class waits for valid ones
        // (the PGA window reports the damage when it is opened).
        return {};
    }
}

movra::TStatoProgetto StatoProgettoModello(const nubrel::TInputMovra& m, bool archivioInizializzato,
                                           bool flagModifiche, const std::string& filePreferenzePGA)
{
    const auto& dg = m.DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    movra::TStatoProgetto s;
    s.archivioInizializzato = archivioInizializzato;
    s.flagModifiche = flagModifiche;
    s.datiGenerali = d.Stati.DatiGeneraliInseriti;
    s.numeroPiani = d.NumPiani;
    s.statoCalcolo = d.Stati.StatoCalcolo;
    s.statoVerifiche = d.Stati.StatoVerifiche;
    s.statoCalcoloMeccanismi = d.Stati.StatoMeccanismiLocali;
    s.tipoCalcoloIndicatore = static_cast<uint8_t>(d.Codici.TipoIntervento);
    s.tipoAnalisi = d.Codici.TipoAnalisi;
    s.normativa = d.Codici.Normativa;
    s.archivioBloccoCassero = d.Codici.ArchivioDurisol;
    s.tipoInput = static_cast<int>(m.TipoInput);
    s.escludiCalcoloSismico = dg.escludiCalcoloSismico();
    s.zonaSismicaPerCalcolo = dg.zonaSismicaPerCalcolo();
    s.presenzaAstePREM = m.GestioneAste.presenzaAstePREM();
    // The query fills five flags through its parameters; only `cam` is passed on, the other four
    // are there because the call requires them.
    bool frpCls = false, frpNodi = false, cam = false, camicie = false, frpMuratura = false;
    m.getTipiConsolidamentiValidi(frpCls, frpNodi, cam, camicie, frpMuratura);
    s.consolidamentoValido3 = cam;
    // This field and those above are set before the risk class, since that function receives `s`
    // itself and can judge only from what is already in it.
    s.elementiPresenti = ElementiPresenti(m);
    // The switches are read only for a non-linear analysis, which alone
    // depends on them.
    s.classeRischioSismicoValido = movra::ClasseRischioSismicoValido(
        s, s.tipoAnalisi == 2 ? SwitchRischioNL(filePreferenzePGA) : movra::TSwitchRischioNL{});
    return s;
}

} // namespace app
