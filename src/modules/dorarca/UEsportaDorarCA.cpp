/*
 * Runs one DORAR.CA export: it gathers the filing's data from the model, the stored check results
 * and the calculation, writes the tables into a temporary folder, then packs that folder into the
 * archive. Data gathering comes first because the seismic table is written from one record, which
 * has to be filled before the first table goes out. The table writers share the working folder and
 * the log, and many also add to a list of omitted items that closes the log. A small helper builds
 * the path of the DORAR.CA program.
 */
#include "modules/dorarca/UEsportaDorarCA.h"

#include <algorithm>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "checks/global/UVerificaSLD.h"
#include "modules/dorarca/UAnalisiDorarCA.h"
#include "modules/dorarca/UArmaturePilastriDorarCA.h"
#include "modules/dorarca/UCarichiSolaiDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UFileSismicaDorarCA.h"
#include "modules/dorarca/UGeoDorarCA.h"
#include "modules/dorarca/UImpalcatiDorarCA.h"
#include "modules/dorarca/UMaterialiDorarCA.h"
#include "modules/dorarca/UPareteDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/UPilastriDorarCA.h"
#include "modules/dorarca/USchemaImpalcatiDorarCA.h"
#include "modules/dorarca/UTabelleCombinazioniDorarCA.h"
#include "modules/dorarca/UTabelleTelaiDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "modules/dorarca/UTraviDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace dorarca {

// The working folder that cannot be created and a requested pounding check without its results
// stop the export with an exception. Unselected frames, omitted data and a failed archive only
// leave lines in the log, so the caller has to read the returned result to know how complete the
// export is.
TEsitoEsportaDorarCA EsportaDorarCA(const nubrel::TInputMovra& modello, const checkdata::TDatiDorarCA& scelte,
                                    const report::TStatiLimite& riepilogo, const TOpzioniEsportaDorarCA& op)
{
    TEsitoEsportaDorarCA esito;
    const std::string nome = NomeCartellaDorarCA(op.NomeFileArchivio);
    const fs::path w = op.CartellaTemp / nome;
    std::error_code ec;
    // Files left by an earlier run under the same name would otherwise be listed and packed beside
    // the new tables.
    if (fs::exists(w, ec))
        fs::remove_all(w, ec);
    fs::create_directories(w, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile creare la cartella di lavoro \"" + w.string() + "\": " + ec.message() +
                                ".");
    // The working folder goes whatever happens: a failed run leaves no
    // half-written tables for the next one to pack.
    struct TRimuoviCartella {
        fs::path p;
        ~TRimuoviCartella()
        {
            // The overload with an error code reports a failed deletion instead of throwing; an
            // exception leaving this destructor while another is unwinding would end the program.
            std::error_code e;
            fs::remove_all(p, e);
        }
    } rimuovi{w};
    esito.Archivio = op.Destinazione / (nome + EstensioneArchivioDorarCA);
    // A reference into the result, so every line the writers append is returned to the caller
    // without a copy at the end.
    auto& log = esito.Log;
    log.push_back("*** Genera tabelle ***");
    log.push_back(esito.Archivio.string());
    log.push_back("");

    // Without an executed input both frame numbers go in as 0, whatever the stored choices hold.
    // The common line found here later decides whether the member tables are written.
    const TFiliTelai telai =
        CalcolaFiliTelai(modello, scelte.InputEseguito ? scelte.NumTelaio1 : 0,
                         scelte.InputEseguito ? scelte.NumTelaio2 : 0);
    TDatiFileSismica dati;
    dati.FiloCom = telai.FiloCom;
    dati.NumImpalcati = ContaImpalcati(modello);
    // Stays null unless the damage-state results were read, and the steps below take null as "no
    // results". It points into `sld`, which keeps the ownership and so must live as long as it is
    // used.
    const checks::TVerificaSLD* drift = nullptr;
    auto sld = std::make_unique<checks::TVerificaSLD>();
    if (!op.Base.empty() && sld->Leggi(op.Base)) {
        const auto& pref = checkdata::PreferenzeVerifiche();
        // The element lists count only where the run checked element by
        // element.
        if (pref.Sld.TipoVerifica == 1) {
            // Slots 0 and 1 each have their own element file; where one is missing, the list keeps
            // what the main read left in it.
            for (int slot : {0, 1}) {
                const fs::path f = op.Base + checks::SuffissoElementiSLD(slot);
                if (fs::exists(f, ec))
                    sld->Elementi[static_cast<std::size_t>(slot)] = checks::TVerificaSLD::LeggiElementi(f);
            }
        } else {
            sld->Elementi[0].clear();
            sld->Elementi[1].clear();
        }
        // Resets only the copy in memory, and only slot 0: the pounding outcomes are taken from
        // slot 2 and still hold when this check is switched off.
        if (!static_cast<bool>(pref.Sld.EseguiVerifica))
            sld->Slot[0] = {};
        drift = sld.get();
    }
    dati.Verifiche = VerificheConsiderate(riepilogo, drift);
    {
        const auto& pref = checkdata::PreferenzeVerifiche();
        auto& g = dati.Giunti;
        g.Martellamento = static_cast<bool>(pref.Varie.Esegui_Martellamento);
        if (g.Martellamento) {
            // The pounding outcomes are the damage-state file's: a filing
            // that declares the check without them would say what was
            // never checked.
            if (drift == nullptr)
                throw vantor::EMovra("La verifica del martellamento è richiesta ma manca il file della verifica allo "
                                     "SLD (\".VerificaSLD\"): eseguire le verifiche prima di esportare.");
            g.Lati = drift->Slot[2].Martellamento;
            for (int l = 0; l < 4; ++l)
                g.DislivelloFond[static_cast<std::size_t>(l)] = checks::LatoMartellamento(pref.Varie.DatiMartel, l).DeltaZFond;
            if (const corlin::TSefInput* in = op.Calcolo ? op.Calcolo->GetPSefInput() : nullptr) {
                // Nodes are numbered from 1 to NumNodi, so element 0 is skipped.
                for (int i = 1; i <= in->NumNodi; ++i) {
                    const auto& n = in->Nodi[static_cast<std::size_t>(i)];
                    // The first node sets all four limits, later ones widen them: X values 500,
                    // 200, 800 give XMin 500, 200, 200 and XMax 500, 500, 800. The flag is raised
                    // after the four lines; raised earlier, the first node would be compared with
                    // limits not yet set.
                    g.XMin = g.HaNodi ? std::min<double>(g.XMin, n.X) : n.X;
                    g.XMax = g.HaNodi ? std::max<double>(g.XMax, n.X) : n.X;
                    g.YMin = g.HaNodi ? std::min<double>(g.YMin, n.Y) : n.Y;
                    g.YMax = g.HaNodi ? std::max<double>(g.YMax, n.Y) : n.Y;
                    g.HaNodi = true;
                }
            }
        }
    }
    dati.Pareti = SommePareti(LeggiParetiPerSomme());
    dati.Analisi = RaccogliDatiAnalisiLineare(modello, op.Calcolo);
    dati.CampateLunghe = CampateLungheNeiRecord();
    dati.ProfonditaFondazioni = ProfonditaFondazioniNeiRecord(modello);
    const TPianiRealiDorarCA piani = ClassificaPianiReali(modello);
    // The decks' combination tables, held until every table is written.
    TCombinazioniPiani combinazioni = PreparaCombinazioniPiani(modello, piani);
    // Snow on the floors comes from the prepared combinations, so these must exist before the
    // seismic table is written.
    dati.NeveSuiPiani = combinazioni.Neve();
    dati.SbalzoLungo = PrimoSbalzoLungo(modello);
    // The stored records are searched only when the model itself yields no long cantilever.
    if (dati.SbalzoLungo.empty())
        dati.SbalzoLungo = SbalzoLungoNeiRecord(modello);
    dati.ElementoInFalso = PrimoElementoInFalso(modello);
    if (!dati.SbalzoLungo.empty())
        log.push_back("ELEM_SBALZO=1: " + dati.SbalzoLungo + ".");
    if (!dati.ElementoInFalso.empty())
        log.push_back("ELEM_STRUTT_IN_FALSO=1: " + dati.ElementoInFalso +
                      " non poggia sulla fondazione né su un elemento verticale sottostante.");
    FondazioniPresenti(modello, dati.FondSuperficiali, dati.FondProfonde);
    if (!op.Base.empty()) {
        checks::TdatiStruCA ctrl;
        ctrl.Legge(op.Base + ".CtrlStru");
        // The version tells whether control data were loaded; at 0 the plan rigidity keeps its
        // initial value rather than taking an outcome nobody computed.
        if (ctrl.Versione > 0)
            dati.RigidoInPianta = ctrl.RegPia.Esito[3] ? 1 : 0;
    }

    // The optional callback receives a path inside the working folder, so the view it saves there
    // is listed and packed with the tables.
    if (op.SalvaVista)
        op.SalvaVista(w / NomeVista3D);

    std::vector<std::string> omessi;
    const TRigheDorarCA sismica = ScriviDatiSismici(modello, dati, omessi);
    SalvaTabellaDorarCA(sismica.Righe, w / "SISMICA", log);
    // Names may arrive with a trailing equals sign, dropped for the message: "ABC=" is reported as
    // "ABC".
    for (const auto& k : sismica.NonNumerici)
        log.push_back("Avviso: " + (!k.empty() && k.back() == '=' ? k.substr(0, k.size() - 1) : k) +
                      " non è un numero; scritto 0");
    ScriviTabelleMateriali(modello, w, log, omessi);
    ScriviTabellaFondazioniSuperficiali(modello, piani, w, log);
    ScriviTabellaFondazioniProfonde(modello, w, log);
    ScriviTabellaSchemaImpalcati(op.Calcolo, modello.DatiGenModello.StrutturaDatiGenerali.Sito.EccentricitaAccidentale,
                                 w, log, omessi);
    ScriviTabelleTelai(modello, telai, w, log, omessi);
    // Two reasons give the same result and the message separates them: both frames were chosen but
    // share no line, or at least one was not chosen.
    if (telai.FiloCom <= 0)
        log.push_back(scelte.InputEseguito && scelte.NumTelaio1 > 0 && scelte.NumTelaio2 > 0
                          ? "I due telai scelti non hanno un filo fisso in comune: le tabelle dei telai non sono scritte"
                          : "Telai non scelti: le tabelle dei telai non sono scritte");
    // The floors, the combinations, the inventory and the analysis, then
    // the members: the filing's order, which the log follows.
    ScriviTabelleCarichiSolai(modello, piani, w, log, omessi);
    ScriviTabelleCombinazioni(modello, combinazioni, w, log);
    ScriviTabellaDatiImpalcati(modello, piani, w, log);
    ScriviTabellaMuratureDeformabilita(w, log);
    ScriviTabellaMuratureFasce(w, log);
    ScriviTabellaMuratureMaschi(w, log);
    ScriviTabellaModi(op.Calcolo, modello.DatiGenModello.eTipoAnalisiDinamica(1), w, log);
    {
        // The pushover analyses stored beside the calculation's results.
        const std::filesystem::path nomeCalcolo =
            op.Calcolo ? std::filesystem::path(op.Calcolo->getNomeFileCalcolo()) : std::filesystem::path();
        for (const char d : {'x', 'y'}) {
            ScriviTabellaCurvaCapacita(nomeCalcolo, w, d, log);
            ScriviTabellaBilineare(nomeCalcolo, w, d, log);
        }
    }
    // These tables are built around the line common to both frames, so without one they are
    // skipped as a group.
    if (telai.FiloCom > 0) {
        ScriviTabellaVerifichePilastriCA(modello, op.Calcolo, telai.FiloCom, telai.FiliTel1, w, log, omessi);
        ScriviTabellaProgettoPilastriCA(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaPilastriCAEsistenti(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaVerificheTraviCA(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaProgettoTraviCA(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaTraviCAEsistenti(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaVerifichePilastriAcciaio(modello, op.Calcolo, telai.FiloCom, telai.FiliTel1, w, log, omessi);
        ScriviTabellaVerificheTraviAcciaio(modello, op.Calcolo, telai, w, log, omessi);
        ScriviTabellaVerifichePilastriLegno(modello, op.Calcolo, telai.FiloCom, telai.FiliTel1, w, log, omessi);
        ScriviTabellaVerificheTraviLegno(modello, op.Calcolo, telai, w, log, omessi);
    }
    // The walls whatever the frames: a frame's own walls name themselves.
    ScriviTabellaVerifichePareti(telai, w, log);
    ScriviTabellaProgettoPareti(modello, w, log, omessi);
    // Drops the prepared combinations once the last table is out, before packing starts.
    combinazioni = {};
    if (!omessi.empty()) {
        log.push_back("");
        log.push_back("Dati non esportati:");
        for (const auto& o : omessi)
            log.push_back("- " + o);
    }
    log.push_back("");
    log.push_back("*** Completata ***");

    // Must run while the working folder still exists, since it is deleted on return. Only regular
    // files directly inside it are listed, by name.
    for (const auto& e : fs::directory_iterator(w, ec))
        if (e.is_regular_file())
            esito.File.push_back(e.path().filename().string());
    // Directory iteration has no guaranteed order; sorting makes the list repeatable.
    std::sort(esito.File.begin(), esito.File.end());
    // A packing failure is logged and the result still returned. The flag is set only after
    // packing has returned normally, so it, not the completion line already logged, tells whether
    // the archive exists.
    try {
        CreaArchivioDorarCA(esito.Archivio, w);
        esito.ArchivioScritto = true;
    } catch (const std::exception& e) {
        log.push_back(std::string("Archivio non scritto: ") + e.what());
    }
    return esito;
}

fs::path ProgrammaDorarCA(const std::string& cartella)
{
    // An empty folder gives the bare program name; adding a separator to it would point to the
    // root instead.
    if (cartella.empty())
        return fs::path(NomeProgrammaDorarCA);
    std::string c = cartella;
    // Either kind of slash counts as a separator, so "dir" becomes "dir/" while "dir\" stays as it
    // is. Reading the last character relies on the empty case having returned above.
    if (c.back() != '\\' && c.back() != '/')
        c += '/';
    return fs::path(c + NomeProgrammaDorarCA);
}

} // namespace dorarca
