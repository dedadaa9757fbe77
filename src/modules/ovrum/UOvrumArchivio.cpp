#include "modules/ovrum/UOvrumArchivio.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "modules/ovrum/UOvrumImmagini.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumListe.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Zip.h"

namespace ovrum {

namespace fs = std::filesystem;

namespace {

std::string MinuscoloNome(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

// Suffixes that belong to a work file's extension rather than its name.
bool SuffissoNoto(const std::string& s)
{
    static const std::string lista = MinuscoloNome("[bmp][rtf][nev][ven][trm][calcolazione][Preview.bmp][kdq.gen]");
    return lista.find("[" + MinuscoloNome(s) + "]") != std::string::npos;
}

} // namespace

void CreaCartellaLavoro(const TCartelleRelazione& c)
{
    std::error_code ec;
    fs::remove_all(c.CartellaLavoro, ec);
    // An old report's files left in the folder would join the new report
    // (and its next archive): a folder that cannot be emptied is refused.
    if (ec || fs::exists(c.CartellaLavoro, ec))
        throw vantor::EErroreIO("Impossibile svuotare la cartella di lavoro della relazione " +
                                c.CartellaLavoro.string() + " lasciata da una relazione precedente" +
                                (ec ? ": " + ec.message() : std::string()) +
                                ". Chiudere i programmi che ne usano i file e riaprire la relazione.");
    fs::create_directories(c.CartellaLavoro, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile creare la cartella di lavoro della relazione " +
                                c.CartellaLavoro.string() + ": " + ec.message());
}

void EliminaCartellaLavoro(const TCartelleRelazione& c)
{
    std::error_code ec;
    fs::remove_all(c.CartellaLavoro, ec);
}

std::string NomeFileLavoroInArchivio(const std::string& nome, const std::string& estensione)
{
    std::string s;
    bool separato = false;
    std::size_t i = nome.size();
    while (i > 0) {
        const char ch = nome[i - 1];
        if (ch == '.') {
            if (SuffissoNoto(s)) {
                s.insert(s.begin(), ch);
            } else {
                separato = true;
                break;
            }
        } else {
            s.insert(s.begin(), ch);
        }
        --i;
    }
    if (!separato)
        return nome;
    if (MinuscoloNome(s) == MinuscoloNome(estensione + ".rtf"))
        s = "Relazione.rtf";
    if (s == estensione)
        return "Archivio." + estensione;
    if (s == "KALDER" || s == "ovrum" || s == "Preview.bmp" || s == "kdq.gen")
        return nome;
    return "Archivio." + estensione + "." + s;
}

TFileRinominati RinominaFileLavoro(const fs::path& cartella, const std::string& estensione)
{
    TFileRinominati rinominati;
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.is_regular_file())
            nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    for (const auto& f : nomi) {
        const std::string n = NomeFileLavoroInArchivio(f, estensione);
        if (n == f || fs::exists(cartella / n))
            continue;
        std::error_code ec;
        fs::rename(cartella / f, cartella / n, ec);
        if (ec)
            throw vantor::EErroreIO("Impossibile rinominare " + f + " in " + n + ": " + ec.message());
        rinominati.emplace_back(f, n);
    }
    return rinominati;
}

void RinominaRiferimentiFileLavoro(TOvrum& r, const TFileRinominati& rinominati)
{
    if (rinominati.empty())
        return;
    auto segui = [&](std::string& nome) {
        for (const auto& [vecchio, nuovo] : rinominati)
            if (nome == vecchio) {
                nome = nuovo;
                return;
            }
    };
    segui(r.Imp.Immagine);
    auto& g = r.DescrGeom;
    for (auto& v : g.Liv) segui(v.Immagine);
    for (auto& v : g.Prosp) segui(v.Immagine);
    for (auto& v : g.Sez) segui(v.Immagine);
    for (auto& v : g.Ass) segui(v.Immagine);
    for (auto& v : g.Altro) segui(v.Immagine);
    auto& a = r.Azioni;
    for (auto* s : {&a.CarNeve.Immagine_1, &a.CarNeve.Immagine_2, &a.AzVento.Immagine_1, &a.AzVento.Immagine_2,
                    &a.AzTerm.Immagine_1, &a.AzTerm.Immagine_2, &a.ImmAltro, &a.CarNeve.FileNeve,
                    &a.AzVento.FileVento, &a.AzTerm.FileAzTerm})
        segui(*s);
    for (auto& s : r.Stratig.Immagine) segui(s);
}

std::string NomeArchivioProposto(bool importato, const std::string& nomeFileMovra, const std::string& nomeFile)
{
    if (importato)
        // The project's name comes without its extension: a name with a
        // dot of its own ("Casa.v2") keeps it, as the archive looked for
        // when the report opens again is that name + ".rgc".
        return fs::path(nomeFileMovra).filename().string() + ".rgc";
    return nomeFile;
}

bool SalvaConNome(const fs::path& nomeFile, bool nuovoNome, const TCartelleRelazione& c, TOvrum& r,
                  const TEditoriRelazione& editori)
{
    if (nuovoNome && !nomeFile.empty())
        RinominaRiferimentiFileLavoro(r, RinominaFileLavoro(c.CartellaLavoro));
    SalvaFileRelazione(c.NomeFileDati, r, editori);
    if (nomeFile.empty() || MinuscoloNome(nomeFile.extension().string()) != ".rgc")
        return false;
    fs::path tmp = nomeFile;
    tmp += ".tmp";
    vantor::TOpzioniZip o;
    o.maschere = {"*.*"};
    o.sottocartelle = false;
    o.nomeMostrato = nomeFile.filename().string();
    try {
        vantor::ZipCreaDaCartella(tmp, c.CartellaLavoro, o);
    } catch (...) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
    std::error_code ec;
    fs::rename(tmp, nomeFile, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw vantor::EErroreIO("Impossibile scrivere l'archivio " + nomeFile.string() + ": " + ec.message());
    }
    return true;
}

TEsitoLettura ApriArchivioRelazione(const fs::path& archivio, const TCartelleRelazione& c, TOvrum& r,
                                    TEditoriRelazione& editori)
{
    const std::string nome = archivio.filename().string();
    // Unpacked apart, so that a refused archive leaves nothing of itself
    // among the work files (ZipEstrai stops at the first bad entry, after
    // writing the ones before it).
    fs::path appoggio = c.CartellaLavoro;
    appoggio += ".apertura";
    std::error_code ec;
    fs::remove_all(appoggio, ec);
    fs::create_directories(appoggio, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile aprire la relazione " + nome + ": la cartella " + appoggio.string() +
                                " non si può creare (" + ec.message() + ")");
    struct TRimuovi {
        fs::path p;
        ~TRimuovi()
        {
            std::error_code e;
            fs::remove_all(p, e);
        }
    } rimuovi{appoggio};
    auto nuovo = std::make_unique<TOvrum>(r);
    auto ed = std::make_unique<TEditoriRelazione>(editori);
    TEsitoLettura esito;
    try {
        vantor::TOpzioniZip o;
        o.nomeMostrato = archivio.string();
        vantor::ZipEstrai(archivio, appoggio, o);
        const fs::path dati = appoggio / c.NomeFileDati.filename();
        if (!fs::is_regular_file(dati))
            throw vantor::EFileDanneggiato("manca il file dei dati " + c.NomeFileDati.filename().string());
        esito = LeggiFileRelazione(dati, *nuovo, *ed);
    } catch (const std::exception& e) {
        throw vantor::EFileDanneggiato("La relazione " + nome + " non si può aprire: " + e.what() +
                                       ". L'archivio resta com'è sul disco.");
    }
    // Only the folder's own files: the archive is written without
    // sub-folders, and nothing else is taken from one.
    for (const auto& f : fs::directory_iterator(appoggio)) {
        if (!f.is_regular_file())
            continue;
        const fs::path dest = c.CartellaLavoro / f.path().filename();
        fs::rename(f.path(), dest, ec);
        if (ec) {
            fs::copy_file(f.path(), dest, fs::copy_options::overwrite_existing, ec);
            if (ec)
                throw vantor::EErroreIO("Impossibile copiare " + f.path().filename().string() +
                                        " nella cartella di lavoro della relazione: " + ec.message());
        }
    }
    r = std::move(*nuovo);
    editori = std::move(*ed);
    return esito;
}

namespace {

// The import's log tells whether the project gave its check summary and
// its solver results.
bool VoceRegistro(const TRegistroImportazione& g, const std::string& testo, TSegnalazione tipo)
{
    for (int i = 1; i <= g.Conteggio && i < static_cast<int>(g.Testi.size()) && i < static_cast<int>(g.Tipi.size());
         ++i)
        if (g.Testi[static_cast<std::size_t>(i)] == testo && g.Tipi[static_cast<std::size_t>(i)] == tipo)
            return true;
    return false;
}

std::string DataFile(const fs::path& f)
{
    std::error_code ec;
    const auto t = fs::last_write_time(f, ec);
    if (ec)
        return "?";
    const std::time_t tt = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
    std::tm tm{};
    localtime_r(&tt, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%d/%m/%Y", &tm);
    return b;
}

// Whether a summary read back is the empty one, as the file gives it back
// (some fields do not come back as a fresh record holds them).
// The engineer's ticks of the check lists live in the summary's cells as
// their "made" flag: ticks alone are no summary.
bool RiepilogoVuoto(const TCartelleRelazione& c, const report::TStatiLimite& sl)
{
    fs::path f = c.CartellaLavoro;
    f += ".riepilogo-vuoto";
    auto vuoto = std::make_unique<report::TStatiLimite>();
    auto senzaSpunte = std::make_unique<report::TStatiLimite>(sl);
    for (auto& fam : senzaSpunte->Verifiche)
        for (auto& st : fam)
            for (auto& v : st) v.Eseguita = false;
    bool esito = false;
    try {
        vuoto->ScriviFile(f);
        auto letto = std::make_unique<report::TStatiLimite>();
        esito = letto->LeggiFile(f) && *letto == *senzaSpunte;
    } catch (const std::exception&) {
        esito = false;
    }
    std::error_code ec;
    fs::remove(f, ec);
    return esito;
}

void PrendiRisultati(const TOvrum& da, TOvrum& a)
{
    a.NumNodi = da.NumNodi;
    a.Nodo = da.Nodo;
    a.NumNodiMaster = da.NumNodiMaster;
    a.NodoMaster = da.NodoMaster;
    a.CoordNodMast = da.CoordNodMast;
    a.nomePianoNodo = da.nomePianoNodo;
    a.nomePianoNodoMaster = da.nomePianoNodoMaster;
    a.T1 = da.T1;
    a.NumAste = da.NumAste;
    a.Asta = da.Asta;
    a.AstaF = da.AstaF;
    a.nomePianoAsta = da.nomePianoAsta;
    a.GradoIntVinc = da.GradoIntVinc;
    a.NumPiastre = da.NumPiastre;
    a.Piastra = da.Piastra;
    a.Muro = da.Muro;
    a.nomePianoMuro = da.nomePianoMuro;
    a.Pla = da.Pla;
    a.nomePianoPla = da.nomePianoPla;
    a.FiliFissiPla = da.FiliFissiPla;
    a.EsitoCalcolo = da.EsitoCalcolo;
    a.T1Calcolo = da.T1Calcolo;
    a.C1Calcolo = da.C1Calcolo;
}

// The project's summary, with the engineer's ticks of the check lists: a
// check the saved summary had figures for and the engineer unticked stays
// off, one ticked by hand without figures stays on.
void PrendiRiepilogo(const TOvrum& da, TOvrum& a)
{
    const report::TVerSL_gen nonCalcolata;
    auto salvato = std::make_unique<report::TStatiLimite>(a.SL);
    a.SL = da.SL;
    for (std::size_t f = 0; f < a.SL.Verifiche.size(); ++f)
        for (std::size_t s = 0; s < a.SL.Verifiche[f].size(); ++s)
            for (std::size_t v = 0; v < a.SL.Verifiche[f][s].size(); ++v) {
                const auto& vecchia = salvato->Verifiche[f][s][v];
                auto& nuova = a.SL.Verifiche[f][s][v];
                const bool calcolata =
                    vecchia.CoeffSMin != nonCalcolata.CoeffSMin || vecchia.CoeffSMax != nonCalcolata.CoeffSMax;
                nuova.Eseguita = calcolata ? vecchia.Eseguita && nuova.Eseguita : vecchia.Eseguita || nuova.Eseguita;
            }
    a.ValTravePiano = da.ValTravePiano;
    a.ValPilPiano = da.ValPilPiano;
    a.NodoInTraviConv = da.NodoInTraviConv;
    a.NodoFinTraviConv = da.NodoFinTraviConv;
    a.NomePianoTraviConv = da.NomePianoTraviConv;
    a.SLD.NumTamp = da.SLD.NumTamp;
    a.SLD.NomeTamp = da.SLD.NomeTamp;
}

// The data the project defines and the calculation used. What no panel
// edits is taken from the project: the site's hazard and the importance
// factor, the behaviour-factor data, the load combinations and the model's
// kinds of analysis. What the engineer may have chosen in the panels (the
// site, nominal life and classes, the seismic action's figures, the kinds
// of analysis the chapters describe) stays the report's: only told when
// it differs from the project. The groups in that order, once each.
struct TDatiProgetto {
    std::vector<std::string> presi, diversi;
};
TDatiProgetto PrendiDatiProgetto(const TOvrum& da, TOvrum& a)
{
    TDatiProgetto esito;
    auto annota = [](std::vector<std::string>& l, const char* nome) {
        if (std::find(l.begin(), l.end(), nome) == l.end())
            l.emplace_back(nome);
    };
    auto prendi = [&](const char* nome, auto& campo, const auto& valore) {
        if (!(campo == valore)) {
            campo = valore;
            annota(esito.presi, nome);
        }
    };
    auto confronta = [&](const char* nome, const auto& campo, const auto& valore) {
        if (!(campo == valore))
            annota(esito.diversi, nome);
    };
    const char* sismica = "pericolosità sismica";
    prendi(sismica, a.DatiSpettro, da.DatiSpettro);
    prendi(sismica, a.Azioni.AzSism.CoeffProt, da.Azioni.AzSism.CoeffProt);
    prendi(sismica, a.Azioni.AzSism.FattImp, da.Azioni.AzSism.FattImp);
    prendi(sismica, a.CoeffGammaI, da.CoeffGammaI);
    prendi(sismica, a.datiCalcoloQX, da.datiCalcoloQX);
    prendi(sismica, a.datiCalcoloQY, da.datiCalcoloQY);
    prendi(sismica, a.PGA, da.PGA);
    prendi(sismica, a.duttilita, da.duttilita);
    const char* comb = "combinazioni";
    prendi(comb, a.DatiComb, da.DatiComb);
    for (auto c : {&TOvrum::NumCombFisse_SLV_SLC, &TOvrum::NumCombFisse_SLD_SLO, &TOvrum::NumCombFisse_SLE_Car,
                   &TOvrum::NumCombFisse_SLE_Freq, &TOvrum::NumCombFisse_SLE_QPerm, &TOvrum::NumAzFisse_SLV_SLC,
                   &TOvrum::NumAzFisse_SLD_SLO, &TOvrum::NumAzFisse_SLE_Car, &TOvrum::NumAzFisse_SLE_Freq,
                   &TOvrum::NumAzFisse_SLE_QPerm, &TOvrum::numCombUt_SLV_SLC, &TOvrum::numCombUt_SLD_SLO,
                   &TOvrum::numCombUt_SLE_Car, &TOvrum::numCombUt_SLE_Freq, &TOvrum::numCombUt_SLE_Qperm,
                   &TOvrum::numAzUt})
        prendi(comb, a.*c, da.*c);
    prendi(comb, a.nomeUtente, da.nomeUtente);
    prendi(comb, a.Coeff, da.Coeff);
    prendi(comb, a.datiDestUsoPiani, da.datiDestUsoPiani);
    prendi(comb, a.DorarSimultanei, da.DorarSimultanei);
    prendi(comb, a.eccentricitaSismaSec, da.eccentricitaSismaSec);
    prendi(comb, a.eccAccidentale, da.eccAccidentale);
    prendi(comb, a.percSismaSec, da.percSismaSec);
    const char* analisi = "tipo di analisi";
    prendi(analisi, a.TipoAnalisiOriz, da.TipoAnalisiOriz);
    prendi(analisi, a.TipoAnalisiVert, da.TipoAnalisiVert);

    // A project without a municipality leaves nothing to compare.
    if (!da.Loc.Comune.empty()) {
        confronta("sito", a.Loc.Comune, da.Loc.Comune);
        confronta("sito", a.Loc.Long, da.Loc.Long);
        confronta("sito", a.Loc.Lat, da.Loc.Lat);
    }
    if (!da.Loc.Provincia.empty())
        confronta("sito", a.Loc.Provincia, da.Loc.Provincia);
    const char* vita = "vita nominale e classi";
    confronta(vita, a.Vita.indice, da.Vita.indice);
    confronta(vita, a.Vita.Valore, da.Vita.Valore);
    confronta(vita, a.indiceClasse, da.indiceClasse);
    confronta(vita, a.ClasseDutt, da.ClasseDutt);
    const char* azione = "azione sismica";
    const auto &s = a.Azioni.AzSism, &t = da.Azioni.AzSism;
    confronta(azione, s.FattStrutt, t.FattStrutt);
    confronta(azione, s.CoeffQ0, t.CoeffQ0);
    confronta(azione, s.CoeffQz, t.CoeffQz);
    confronta(azione, s.SuoloFond, t.SuoloFond);
    confronta(azione, s.CoeffVisc, t.CoeffVisc);
    confronta(azione, s.FattAmpl, t.FattAmpl);
    confronta(azione, s.CatTopo, t.CatTopo);
    confronta(azione, a.ZonaSismica, da.ZonaSismica);
    confronta(azione, a.SismaZ_presente, da.SismaZ_presente);
    confronta(analisi, a.tipoStrutt, da.tipoStrutt);
    confronta(analisi, a.tipoAnOrizz, da.tipoAnOrizz);
    confronta(analisi, a.tipoAnVert, da.tipoAnVert);
    return esito;
}

// "a, b e c".
std::string Elenco(const std::vector<std::string>& l)
{
    std::string e;
    for (std::size_t i = 0; i < l.size(); ++i)
        e += std::string(i == 0 ? "" : i + 1 == l.size() ? " e " : ", ") + l[i];
    return e;
}

} // namespace

TEsitoRiapertura RiapriRelazioneDelProgetto(const fs::path& archivio, const TCartelleRelazione& c,
                                            const TOvrum& importato, const TEditoriRelazione& editoriImportati,
                                            const TRegistroImportazione& registro, TOvrum& r,
                                            TEditoriRelazione& editori)
{
    TEsitoRiapertura esito;
    const fs::path calcolo = c.CartellaLavoro / FileCalcoloGenerale;
    const bool risultati =
        fs::is_regular_file(calcolo) &&
        !VoceRegistro(registro, std::string(TestoCalcoloNonEffettuato) + SorgenteMaiuscola + "!", TSegnalazione::TSeg_Err);
    const bool riepilogo = VoceRegistro(registro, "Riassunto dei risultati", TSegnalazione::TSeg_None);
    // The archive's copy of the results lands over the project's: the
    // project's is kept aside to be put back.
    std::vector<uint8_t> calcoloProgetto;
    if (risultati)
        calcoloProgetto = vantor::CaricaFile(calcolo);
    // The plans and views the import has just drawn show the project as it
    // is: the archive's copies of the same names, drawn at the save, would
    // land over them and show a structure that may have changed since.
    std::vector<std::pair<fs::path, std::vector<uint8_t>>> disegniProgetto;
    {
        std::vector<std::string> nomi{FileVista3D, FileIntestazione};
        const auto& g = importato.DescrGeom;
        for (int s = 0; s < g.NumeroLiv && s < TDescrGeom::MaxViste; ++s)
            nomi.push_back(g.Liv[static_cast<std::size_t>(s)].Immagine);
        std::error_code e;
        for (const auto& n : nomi)
            if (const auto f = FileDiLavoro(c.CartellaLavoro, n); f && fs::is_regular_file(*f, e))
                disegniProgetto.emplace_back(*f, vantor::CaricaFile(*f));
    }
    auto nuovo = std::make_unique<TOvrum>(r);
    auto ed = std::make_unique<TEditoriRelazione>(editori);
    esito.lettura = ApriArchivioRelazione(archivio, c, *nuovo, *ed);
    bool disegniAggiornati = false;
    for (const auto& [f, dati] : disegniProgetto) {
        std::error_code e;
        if (fs::is_regular_file(f, e) && vantor::CaricaFile(f) == dati)
            continue;
        vantor::SalvaFileSicuro(f, dati.data(), dati.size());
        disegniAggiornati = true;
    }
    if (risultati) {
        vantor::SalvaFileSicuro(calcolo, calcoloProgetto.data(), calcoloProgetto.size());
        PrendiRisultati(importato, *nuovo);
        esito.risultatiDalProgetto = true;
    }
    // The report's material panels only list the model's materials: their
    // strengths are the project's, whatever the archive kept; the
    // engineer's mixes and kmod follow their material where the project's
    // table has moved it.
    nuovo->UsatoCls = importato.UsatoCls;
    nuovo->UsatoAccArm = importato.UsatoAccArm;
    nuovo->UsatoAccCarp = importato.UsatoAccCarp;
    nuovo->UsatoLegno = importato.UsatoLegno;
    nuovo->UsatoMuratura = importato.UsatoMuratura;
    ImpastiPerMateriale(*nuovo, ed->Materiali, editoriImportati.Materiali);
    ed->Materiali = editoriImportati.Materiali;
    if (riepilogo) {
        PrendiRiepilogo(importato, *nuovo);
        esito.riepilogoDalProgetto = true;
    }
    {
        auto d = PrendiDatiProgetto(importato, *nuovo);
        esito.datiDalProgetto = std::move(d.presi);
        esito.datiDiversi = std::move(d.diversi);
    }
    if (disegniAggiornati)
        esito.datiDalProgetto.push_back("piante dei piani e viste della struttura");
    // The levels' pages keep the engineer's texts and follow the project's
    // storeys: a storey list that no longer matches the project's is told.
    {
        const auto &a = nuovo->DescrGeom, &p = importato.DescrGeom;
        bool uguali = a.NumeroLiv == p.NumeroLiv;
        for (int s = 0; uguali && s < p.NumeroLiv && s < TDescrGeom::MaxViste; ++s)
            uguali = a.Liv[static_cast<std::size_t>(s)].NomeLiv == p.Liv[static_cast<std::size_t>(s)].NomeLiv;
        if (!uguali && p.NumeroLiv > 0) {
            esito.piani = RimappaPaginePiani(p, nuovo->DescrGeom);
            // Pages the engineer only named otherwise are no difference.
            if (esito.piani.Cambiati())
                esito.datiDiversi.push_back("piani");
        }
    }
    const bool vecchiRisultati = !risultati && esito.lettura.risultatiLetti;
    // A report saved from a project never checked holds an empty summary:
    // nothing stale to warn about.
    const bool vecchioRiepilogo = !riepilogo && esito.lettura.riepilogoLetto && !RiepilogoVuoto(c, nuovo->SL);
    const std::string data = DataFile(archivio);
    // One line the status bar holds whole: what is stale comes first, as
    // it is what the engineer must know before signing.
    if (vecchiRisultati && vecchioRiepilogo)
        esito.avviso = "Il progetto non ha risultati né verifiche: quelli della relazione sono del " + data +
                       " e potrebbero non corrispondere.";
    else if (vecchiRisultati)
        esito.avviso = "Il progetto non ha risultati del calcolo: quelli della relazione sono del " + data +
                       " e potrebbero non corrispondere.";
    else if (vecchioRiepilogo)
        esito.avviso = "Il progetto non ha il riassunto delle verifiche: quello della relazione è del " + data +
                       " e potrebbe non corrispondere.";
    else if (risultati && riepilogo)
        esito.avviso = "Risultati del calcolo e riassunto delle verifiche aggiornati dal progetto.";
    else if (risultati)
        esito.avviso = "Risultati del calcolo aggiornati dal progetto.";
    else if (riepilogo)
        esito.avviso = "Riassunto delle verifiche aggiornato dal progetto.";
    auto aggiungi = [&](const std::string& t) { esito.avviso += (esito.avviso.empty() ? "" : " ") + t; };
    if (!esito.datiDalProgetto.empty())
        aggiungi("Aggiornati dal progetto: " + Elenco(esito.datiDalProgetto) + ".");
    if (!esito.datiDiversi.empty())
        aggiungi("Diversi dal progetto, da controllare: " + Elenco(esito.datiDiversi) + ".");
    if (const std::string t = AvvisoPaginePiani(esito.piani); !t.empty())
        aggiungi(t);
    r = std::move(*nuovo);
    editori = std::move(*ed);
    return esito;
}

namespace {

// The plan the import draws for a storey named `nome`: "<nome>.bmp", or
// "<nome>_<n>.bmp" for the second storey of one name.
bool PiantaDisegnata(const std::string& immagine, const std::string& nome)
{
    if (nome.empty() || immagine.size() < nome.size() + 4 || immagine.compare(0, nome.size(), nome) != 0 ||
        immagine.compare(immagine.size() - 4, 4, ".bmp") != 0)
        return false;
    const std::string resto = immagine.substr(nome.size(), immagine.size() - 4 - nome.size());
    if (resto.empty())
        return true;
    return resto.size() >= 2 && resto[0] == '_' &&
           std::all_of(resto.begin() + 1, resto.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

} // namespace

TPaginePiani RimappaPaginePiani(const TDescrGeom& progetto, TDescrGeom& relazione)
{
    TPaginePiani esito;
    constexpr int Max = TDescrGeom::MaxViste;
    const int np = std::clamp(progetto.NumeroLiv, 0, Max);
    const int na = std::clamp(relazione.NumeroLiv, 0, Max);
    auto linee = [&](int k) {
        const auto& nl = relazione.NumLineeLiv;
        return static_cast<std::size_t>(k) + 1 < nl.size() ? nl[static_cast<std::size_t>(k) + 1] : 0;
    };
    // Page of the report for each storey of the project (-1 none).
    std::vector<int> pagina(static_cast<std::size_t>(np), -1);
    std::vector<bool> presa(static_cast<std::size_t>(na), false);
    for (int s = 0; s < np; ++s)
        for (int k = 0; k < na; ++k)
            if (!presa[static_cast<std::size_t>(k)] &&
                relazione.Liv[static_cast<std::size_t>(k)].NomeLiv == progetto.Liv[static_cast<std::size_t>(s)].NomeLiv) {
                pagina[static_cast<std::size_t>(s)] = k;
                presa[static_cast<std::size_t>(k)] = true;
                break;
            }
    // A storey and a page both left over at one place: the storey renamed
    // in the project, or the page renamed by the engineer ("Rinomina
    // pagina"): a page still named as the storey its plan was drawn for
    // takes the storey's new name, one the engineer named keeps its name.
    std::vector<bool> nomeProprio(static_cast<std::size_t>(na), false);
    for (int s = 0; s < np && s < na; ++s)
        if (pagina[static_cast<std::size_t>(s)] < 0 && !presa[static_cast<std::size_t>(s)]) {
            pagina[static_cast<std::size_t>(s)] = s;
            presa[static_cast<std::size_t>(s)] = true;
            const auto& liv = relazione.Liv[static_cast<std::size_t>(s)];
            const bool nomeDelPiano = PiantaDisegnata(liv.Immagine, liv.NomeLiv) || liv.Immagine.empty() ||
                                      liv.Immagine == "...";
            nomeProprio[static_cast<std::size_t>(s)] = !nomeDelPiano;
            if (nomeDelPiano)
                esito.rinominati.emplace_back(liv.NomeLiv, progetto.Liv[static_cast<std::size_t>(s)].NomeLiv);
        }
    TDescrGeom g = relazione;
    g.Liv = {};
    std::vector<int32_t> nl(1, 0);
    auto metti = [&](int posto, const TLivelli& liv, int32_t righe) {
        g.Liv[static_cast<std::size_t>(posto)] = liv;
        nl.push_back(righe);
    };
    for (int s = 0; s < np; ++s) {
        const auto& storey = progetto.Liv[static_cast<std::size_t>(s)];
        const int k = pagina[static_cast<std::size_t>(s)];
        if (k < 0) {
            esito.nuovi.push_back(storey.NomeLiv);
            metti(s, storey, 0);
            continue;
        }
        TLivelli liv = relazione.Liv[static_cast<std::size_t>(k)];
        // The plan drawn for the page's storey is the project's now; a
        // picture the engineer attached (or took away) stays.
        if (PiantaDisegnata(liv.Immagine, liv.NomeLiv) || PiantaDisegnata(liv.Immagine, storey.NomeLiv) ||
            liv.Immagine.empty())
            liv.Immagine = storey.Immagine;
        if (!nomeProprio[static_cast<std::size_t>(k)])
            liv.NomeLiv = storey.NomeLiv;
        metti(s, liv, linee(k));
    }
    int posto = np;
    for (int k = 0; k < na; ++k) {
        if (presa[static_cast<std::size_t>(k)])
            continue;
        const auto& liv = relazione.Liv[static_cast<std::size_t>(k)];
        if (posto >= Max) {
            esito.persi.push_back(liv.NomeLiv);
            continue;
        }
        esito.tolti.push_back(liv.NomeLiv);
        metti(posto++, liv, linee(k));
    }
    g.NumeroLiv = posto;
    g.NumLineeLiv = nl;
    relazione = std::move(g);
    return esito;
}

std::string AvvisoPaginePiani(const TPaginePiani& p)
{
    std::string t;
    auto frase = [&](const std::string& f) { t += (t.empty() ? "" : " ") + f; };
    if (!p.nuovi.empty())
        frase("Piani nuovi, pagine vuote: " + Elenco(p.nuovi) + ".");
    if (!p.rinominati.empty()) {
        std::vector<std::string> l;
        for (const auto& [da, a] : p.rinominati) l.push_back(da + " ora " + a);
        frase("Pagine dei piani rinominati: " + Elenco(l) + ".");
    }
    if (!p.tolti.empty())
        frase("Pagine di piani non più nel progetto, in coda: " + Elenco(p.tolti) + ".");
    if (!p.persi.empty())
        frase("Pagine di piani non più nel progetto oltre le 30, non riprese: " + Elenco(p.persi) + ".");
    return t;
}

std::optional<fs::path> FileDiLavoro(const fs::path& cartella, const std::string& nome)
{
    if (nome.empty() || nome == "..." || nome == "." || nome == ".." ||
        nome.find_first_of("/\\") != std::string::npos || nome.find('\0') != std::string::npos)
        return std::nullopt;
    return cartella / nome;
}

void CancellaImmagine(const fs::path& cartellaLavoro, TPannelliOvrum& p, const std::string& didascalia)
{
    if (const auto f = FileDiLavoro(cartellaLavoro, p.Testo(didascalia))) {
        std::error_code ec;
        if (fs::is_regular_file(*f, ec))
            fs::remove(*f, ec);
    }
    p.Testi[didascalia] = "...";
}

std::string NomeVistaInCartella(const std::string& nome, const std::vector<std::string>& usati)
{
    constexpr std::size_t limite = 20;
    auto libero = [&](const std::string& n) { return std::find(usati.begin(), usati.end(), n) == usati.end(); };
    if (nome.size() <= limite && libero(nome))
        return nome;
    const fs::path n(nome);
    const std::string ext = n.extension().string().size() <= 5 ? n.extension().string() : std::string();
    const std::string stem = nome.substr(0, nome.size() - ext.size());
    const std::string corto = stem.substr(0, limite - ext.size()) + ext;
    if (libero(corto))
        return corto;
    for (int k = 2;; ++k) {
        const std::string segno = "~" + std::to_string(k);
        const std::string c = stem.substr(0, limite - ext.size() - segno.size()) + segno + ext;
        if (libero(c))
            return c;
    }
}

std::string AllegaImmaginiViste(const fs::path& cartella, const fs::path& cartellaLavoro, TPannelliOvrum& p)
{
    std::vector<std::string> nomi;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(cartella, ec))
        if (e.is_regular_file() && vantor::CorrispondeMaschera(e.path().filename().string(), "*.bmp"))
            nomi.push_back(e.path().filename().string());
    if (ec)
        return "La cartella " + cartella.string() + " non si può leggere: " + ec.message();
    std::sort(nomi.begin(), nomi.end());
    std::vector<std::string> viste;
    std::string errore;
    for (const auto& n : nomi) {
        if (viste.size() >= static_cast<std::size_t>(TRisultati::MaxViste)) {
            errore = "Si possono allegare al più " + std::to_string(TRisultati::MaxViste) +
                     " viste: la cartella " + cartella.string() + " ne contiene " + std::to_string(nomi.size()) +
                     ", le altre non sono allegate.";
            break;
        }
        const std::string dest = NomeVistaInCartella(n, viste);
        if (!fs::exists(cartellaLavoro / dest)) {
            fs::copy_file(cartella / n, cartellaLavoro / dest, ec);
            if (ec) {
                errore = "Impossibile copiare l'immagine " + n + " nella cartella di lavoro: " + ec.message();
                break;
            }
        }
        viste.push_back(dest);
    }
    std::fill(p.ImmVisione.begin(), p.ImmVisione.end(), std::string());
    for (std::size_t i = 0; i < viste.size(); ++i) p.ImmVisione[i + 1] = viste[i];
    p.Voci["CheckListBox6"] = viste;
    p.SpunteVoci["CheckListBox6"] = std::vector<bool>(viste.size(), errore.empty());
    p.Voci["TabControl9"] = viste;
    p.Indici["TabControl9"] = viste.empty() ? -1 : 0;
    p.Indici["CheckListBox6"] = viste.empty() ? -1 : 0;
    return errore;
}

std::string AllegaVisteRisultati(const fs::path& cartella, const fs::path& cartellaLavoro, TPannelliOvrum& p,
                                 TOvrum& r)
{
    // A folder chosen by mistake must not take away the views and their
    // texts: without a bitmap nothing changes.
    {
        std::error_code ec;
        bool bitmap = false;
        for (const auto& e : fs::directory_iterator(cartella, ec))
            if (e.is_regular_file() && vantor::CorrispondeMaschera(e.path().filename().string(), "*.bmp")) {
                bitmap = true;
                break;
            }
        if (ec)
            return "La cartella " + cartella.string() + " non si può leggere: " + ec.message();
        if (!bitmap)
            return "La cartella " + cartella.string() +
                   " non contiene immagini bitmap (*.bmp): le viste allegate restano come sono.";
    }
    LasciaScheda(p, r, "TabControl9", p.Indice("TabControl9"));
    // A view's text was kept by its place in the list: by name it finds
    // its view in a list of another order.
    auto& sr = r.SommRisult;
    struct TTesto {
        int32_t righe = 0;
        std::vector<std::string> descr;
    };
    std::map<std::string, TTesto> testi;
    const std::vector<std::string> prima = p.VociDi("TabControl9");
    for (std::size_t k = 0; k < prima.size() && k < sr.DescrVis.size(); ++k) {
        const int32_t n = k + 1 < sr.NumLineeVis.size() ? sr.NumLineeVis[k + 1] : 0;
        if (n > 0 && testi.count(prima[k]) == 0)
            testi[prima[k]] = {n, sr.DescrVis[k]};
    }
    const std::string errore = AllegaImmaginiViste(cartella, cartellaLavoro, p);
    const std::vector<std::string>& dopo = p.VociDi("TabControl9");
    sr.NumLineeVis.assign(dopo.size() + 1, 0);
    for (auto& d : sr.DescrVis) d.clear();
    for (std::size_t k = 0; k < dopo.size() && k < sr.DescrVis.size(); ++k)
        if (const auto t = testi.find(dopo[k]); t != testi.end()) {
            sr.NumLineeVis[k + 1] = t->second.righe;
            sr.DescrVis[k] = t->second.descr;
        }
    if (dopo.empty())
        p.Righe["RichEdit32"].clear();
    else
        MostraScheda(p, r, "TabControl9", 0);
    return errore;
}

} // namespace ovrum
