#include "report/ImpRel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Input.h"
#include "report/URelazione_Intro.h"
#include "report/URelazione_Teoria.h"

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

// Material kind of a member's section type (0 concrete, 2 steel, 3 timber,
// 4 masonry), -1 when it has none.
int MaterialeSezione(const nubrel::TInputMovra& m, int sezione)
{
    if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
        return -1;
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(sezione, s);
    return s.TipoMateriale;
}

// Section-type letter of a member, 0 when it has none.
uint8_t FormaSezione(const nubrel::TInputMovra& m, int sezione)
{
    if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
        return 0;
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(sezione, s);
    return s.Forma;
}

} // namespace

// ---------------------------------------------------------------------------
// Content scan

void RilevaContenutiRelazione(const nubrel::TInputMovra& m)
{
    Presenze = {};
    FileRisultatiPresenti = RilevaFileRisultati(NomeFileTmpRel);
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    Presenze.SismaVerticale = d.Sito.ComponenteVerticale != 0;
    Presenze.PresPesiImpalcati = NumPianiUsatiRel >= 0 && SefInputRel && !SefInputRel->PesoG.empty();
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    for (int j = 1; j <= nAz; ++j) {
        const int t = d.Azioni.Tipi[j];
        Presenze.PresVento = Presenze.PresVento || t == 4;
        Presenze.PresNeve = Presenze.PresNeve || t == 5;
    }
    const int ultimo = std::min(m.GestioneAste.numPiani(), NumPianiStampaMax - 1);
    for (int p = 0; p <= ultimo; ++p) {
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(p, n);
            if (PianoStampato(p) && FormaSezione(m, a.Sezione) == 'F')
                Presenze.PresTraviFondazione = true;
            switch (MaterialeSezione(m, a.Sezione)) {
            case 0: Presenze.PresCA = true; break;
            case 2: Presenze.PresAcciaio = true; break;
            case 3: Presenze.PresLegno = true; break;
            default: break;
            }
            for (int j = 1; j <= nAz; ++j)
                if (d.Azioni.Tipi[j] == 7 && a.Pretensione[j] != 0 && PianoStampato(p))
                    Presenze.PresPretensione = true;
        }
    }
    for (int p = 0; p <= m.Muri.numPiani(); ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            if (w.TipoMuraturaArmata >= 1 && w.TipoMuraturaArmata <= m.TipiMuraturaArmata.numTipi() &&
                m.TipiMuraturaArmata.get_tipo(w.TipoMuraturaArmata).Tipo == 5)
                Presenze.PresXlam = true;
            else if (w.TipoMateriale == 4)
                Presenze.PresMuratura = true;
            else {
                Presenze.PresPareteCAGenerica = true;
                Presenze.PresCA = true;
            }
            if (p >= 1)
                for (int i = 1; i <= 4; ++i)
                    Presenze.PresPressioneTerrenoPareti = Presenze.PresPressioneTerrenoPareti || w.PressioniTerreno[i] != 0;
        }
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= std::max(0, d.NumPiani); ++p)
            if (m.Plinti.esisteElemento(f, p))
                Presenze.PresPlinti = true;
    for (int p = 0; p <= m.SolaiPlatee.numPiani(); ++p)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n)
        {
            if (PianoStampato(p) && m.SolaiPlatee.getTipologiaPiastra(n, p) == 0)
                Presenze.PresPlateeFondazione = true;
            const int t = m.SolaiPlatee.getMaglia(n, p).TipoMuraturaArmata;
            if (t >= 1 && t <= m.TipiMuraturaArmata.numTipi() && m.TipiMuraturaArmata.get_tipo(t).Tipo == 5)
                Presenze.PresXlam = true;
        }
    if (SefInputRel) {
        const auto& sef = *SefInputRel;
        for (std::size_t i = 1; i < sef.Nodi.size() && !Presenze.PresCarichiConcentrati; ++i)
            Presenze.PresCarichiConcentrati = NodoConCarichiConcentrati(sef.Nodi[i].Forze, sef.Nodi[i].Momenti, nAz);
        for (std::size_t k = 1; k < sef.Master.size() && !Presenze.PresCarichiConcentrati; ++k)
            if (sef.Master[k].Tipo == 2)
                Presenze.PresCarichiConcentrati = NodoConCarichiConcentrati(sef.Master[k].Forze, sef.Master[k].Momenti, nAz);
    }
    if (SefInputRel)
        for (const auto& s : SefInputRel->Sezioni)
            Presenze.PresIsolatori = Presenze.PresIsolatori || s.Isolatore[0] > 0 || s.Isolatore[1] > 0;
}

bool EsistonoCarichiTermici(const nubrel::TInputMovra& m)
{
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto t = m.GestioneAste.getAsta1(p, n).Termico;
            if (t[1] > 0 || t[2] != 0 || t[3] != 0)
                return true;
        }
    return false;
}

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
        {11, "Tipo di calcolo...", [] { StampaTipoCalcolo(M()); }},
        {12, "Condizioni di carico...", [] { StampaCondizioniCarico(M()); }},
        {13, "Verifica elementi...",
         [] {
             StampaTitoloProceduraVerifica();
             if (M().DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
                 StampaProceduraVerificaNonLineare(M());
         }},
        {14, "Elementi in C.A....", [] { StampaTeoriaElementiCA(M()); ++contatoreTeoria; }},
        {1856, "Elementi CAM....", {}},
        {18, "Elementi in legno...", [] { StampaTeoriaElementiLegno(); ++contatoreTeoria; }},
        {803, "", [] { StampaTeoriaElementiXlam(); }},
        {19, "Elementi in acciaio...", [] { StampaTeoriaElementiAcciaio(M()); ++contatoreTeoria; }},
        {1000, "Elementi in muratura...", [] { StampaTeoriaElementiMuratura(M()); ++contatoreTeoria; }},
        {157, "Colonne composte acciaio - calcestruzzo...", {}},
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
        {1850, "Azione del Vento...", {}},
        {1851, "Carico della Neve...", [] { StampaCaricoNeve(M()); }},
        {30, "Elenco sezioni trasversali...", [] { StampaElencoSezioniTrasversali(M()); }},
        {521, "Elenco sezioni Xlam...", [] { StampaSezioniXlam(M(), *EditorMaterialiRel); }, true},
        {1408, "Elenco e caratteristiche dei consolidamenti...", {}},
        {1409, "Consolidamenti in elevazione...", {}},
        {1400, "Consolidamenti in fondazione...", {}},
        {31, "Geometria struttura...", [] { StampaTitoloGeometriaStruttura(); }},
        {255, "Fili Fissi...", [] { StampaFiliFissi(M()); }},
        {32, "Caratteristiche Nodi...", [] { StampaCaratteristicheNodi(M()); }, true},
        {33, "Caratteristiche Aste...", [] { StampaCaratteristicheAste(M()); }},
        {280, "Caratteristiche Piastre...", [] { StampaCaratteristichePiastre(M(), *EditorMaterialiRel); }, true},
        {34, "Carichi ripartiti....", [] { StampaCarichiDistribuitiAste(M()); }, true},
        {250, "Carichi termici....", {}},
        {1650, "Carichi termici....", [] { StampaPretensionamentoAste(M()); }, true},
        {35, "Carichi concentrati....", [] { StampaCarichiConcentratiNodi(M()); }, true},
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

struct TVoceSchema {
    int id;
    int padre; // parent id, 0 top level
    const char* didascalia;
};

// The outline of the tree for the paragraphs of the main report.
const std::vector<TVoceSchema>& Schema()
{
    static const std::vector<TVoceSchema> s = {
        {2, 0, "Intestazione"},
        {3, 0, "Introduzione"},
        {4, 3, "Premessa"},
        {5, 4, "Cenni sulla casa produttrice del software"},
        {6, 4, "Descrizione dell'opera da calcolare"},
        {7, 3, "Riferimenti legislativi"},
        {8, 3, "Convenzioni, Unità di misura e Simboli adottati"},
        {9, 0, "Descrizione del modello"},
        {10, 9, "Modello assunto per il calcolo"},
        {11, 9, "Tipo di Calcolo"},
        {12, 9, "Condizioni di carico valutate"},
        {13, 9, "Procedure di Verifica degli elementi"},
        {14, 13, "Elementi in C.A."},
        {18, 13, "Elementi in Legno"},
        {803, 13, "Elementi in Xlam"},
        {19, 13, "Elementi in acciaio"},
        {1000, 13, "Elementi in Muratura"},
        {22, 0, "Dati"},
        {23, 22, "Dati generali"},
        {24, 22, "Elenco e caratteristiche dei materiali"},
        {256, 22, "Elenco e caratteristiche delle colonne stratigrafiche"},
        {25, 22, "Elenco dei carichi"},
        {26, 25, "Pesi Propri ed Elenco tipi solai"},
        {27, 25, "Carichi permanenti"},
        {28, 25, "Carichi variabili"},
        {29, 25, "Pesi Totali Impalcati"},
        {201, 25, "Pressione Terreno Pareti"},
        {1850, 25, "Azione del Vento"},
        {1851, 25, "Carico della Neve"},
        {30, 22, "Elenco e caratteristiche delle Sezioni Trasversali"},
        {521, 22, "Elenco e caratteristiche delle Sezioni Xlam"},
        {31, 22, "Geometria Struttura"},
        {255, 31, "Fili fissi"},
        {32, 31, "Caratteristiche Nodi"},
        {33, 31, "Caratteristiche Aste"},
        {280, 31, "Caratteristiche Piastre"},
        {34, 31, "Carichi ripartiti sugli elementi"},
        {1650, 31, "Pretensione sugli elementi"},
        {35, 31, "Carichi concentrati sugli elementi"},
    };
    return s;
}

bool CondizioneVoce(int id)
{
    const bool nonLineare =
        InputMovraRel && InputMovraRel->DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2;
    const bool eurocodice = InputMovraRel && InputMovraRel->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa ==
                                                 vantor::TNormativa::Eurocodici;
    switch (id) {
    case 14: return !nonLineare && Presenze.PresCA;
    case 18: return !nonLineare && Presenze.PresLegno;
    case 803: return Presenze.PresXlam;
    case 19: return !nonLineare && Presenze.PresAcciaio;
    case 1000: return !nonLineare && !eurocodice && Presenze.PresMuratura;
    case 256: return Presenze.PresTraviFondazione || Presenze.PresPlateeFondazione || Presenze.PresPlinti || Presenze.PresPaliFondazione;
    // A paragraph that needs the calculation is offered even without one:
    // the run then says why it was not written.
    case 29: return Presenze.PresPesiImpalcati || !CalcoloDisponibile();
    case 201: return Presenze.PresPressioneTerrenoPareti;
    case 1850: return Presenze.PresVento;
    case 1851: return Presenze.PresNeve;
    case 1650: return Presenze.PresPretensione;
    case 521: return Presenze.PresXlam;
    case 280: return Presenze.PresPareteCAGenerica || Presenze.PresMuratura || Presenze.PresPlateeFondazione || Presenze.PresXlam;
    case 35: return Presenze.PresCarichiConcentrati;
    default: return true;
    }
}

} // namespace

const std::vector<int>& OrdineParagrafi()
{
    static const std::vector<int> ordine = [] {
        std::vector<int> v;
        for (const auto& r : RigheDriver())
            v.push_back(r.id);
        return v;
    }();
    return ordine;
}

bool EsisteScrittoreParagrafo(int id)
{
    const TRigaDriver* r = Riga(id);
    return r && r->scrittore;
}

bool ParagrafoRichiedeCalcolo(int id)
{
    const TRigaDriver* r = Riga(id);
    return r && r->richiedeCalcolo;
}

std::string DidascaliaParagrafo(int id)
{
    for (const auto& v : Schema())
        if (v.id == id)
            return v.didascalia;
    return "Paragrafo " + std::to_string(id);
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
    for (const auto& v : Schema()) {
        // Only paragraphs whose writer exists, or headings over one.
        bool utile = EsisteScrittoreParagrafo(v.id);
        if (!utile)
            for (const auto& f : Schema())
                if (f.padre == v.id && EsisteScrittoreParagrafo(f.id) && CondizioneVoce(f.id))
                    utile = true;
        if (!utile || !CondizioneVoce(v.id))
            continue;
        const int padre = v.padre > 0 ? NodiAlberoParagrafi[static_cast<std::size_t>(v.padre)] : 0;
        const bool spunta = ImpostazioniRelazione.SelezioneParagrafi[static_cast<std::size_t>(v.id)] != 0;
        std::string didascalia = v.didascalia;
        if (ParagrafoRichiedeCalcolo(v.id) && !CalcoloDisponibile())
            didascalia += " (richiede il calcolo)";
        NodiAlberoParagrafi[static_cast<std::size_t>(v.id)] = AlberoParagrafi.ItemAggiungi(didascalia, padre, spunta, v.id);
    }
    (void)relazioneMinima;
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
        // The prescriptions close the element chapters, whichever were ticked.
        if (r.id == 157 && contatoreTeoria > 0 && !RelazioneInterrotta()) {
            StampaPrescrizioneTamponamentiIrregolari(M());
            if (ControlloDuttilitaDovuto(M()))
                StampaControlloDuttilita();
        }
    }
    if (!RelazioneInterrotta())
        StampaSommarioRelazione();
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

TEsitoRelazione CreaRelazioneSuFile(const fs::path& file, int primoCapitolo, int primaPagina)
{
    TEsitoRelazione esito;
    esito.file = file;
    ParagrafiSaltati.clear();
    NumeroTabella = 0;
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
        throw;
    }
    fs::rename(temporaneo, file, ec);
    if (ec) {
        fs::remove(temporaneo, ec);
        throw vantor::EErroreIO("Impossibile scrivere la relazione \"" + file.string() +
                                "\": la relazione precedente è rimasta invariata");
    }
    esito.scritto = true;
    esito.saltati = ParagrafiSaltati;
    if (StopRelazione) {
        esito.interrotto = true;
        StopRelazione = false;
    }
    return esito;
}

} // namespace report
