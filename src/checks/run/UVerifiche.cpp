// The check run: its phases and families, the files it checks before it
// starts, the lists of elements to check, each family's loop over its
// elements on the workers with the log, and the run from start to end. The
// passes over groups of elements after the families are a part of their
// own (UVerifiche_PassiDiInsieme).
#include "checks/run/UVerifiche.h"
#include "checks/run/USquadraVerifiche.h"

#include "checks/walls/UVerificaGruppiPareti.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "checks/joints/UVerificaNodi.h"

#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/global/UEquilibrioGlobaleModello.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>

#include "checkdata/records/UGuardiaFileDellaFase.h"
#include "checkdata/records/ULetturaRecordPreso.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checks/floors/UVerificaSolai.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/walls/UVerificaPareteXlam.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificheCedimentiPlinti.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UMessaggiCodiciVerifica.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Fem_Fili.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor2/MappaImmagine.h"

namespace checks {

namespace fs = std::filesystem;
using F = TTipoFaseVerifica;

const std::vector<TPassoVerifiche>& FasiVerifiche()
{
    // Beams before the capacity design that reads their resisting moments,
    // columns before the joints that read theirs; step 9 of the taskbar is
    // never shown.
    static const std::vector<TPassoVerifiche> fasi = {
        {F::FaseVerCampateElev, 1}, {F::FaseGerResPro, 2},        {F::FaseVerColonne, 3},
        {F::FaseVerCampateFond, 4}, {F::FaseVerNodiStru, 5},      {F::FaseGerResVer, 6},
        {F::FaseVerNodiEsitoGlob, 7}, {F::FaseVerPareti, 8},      {F::FaseVerPlatee, 10},
        {F::FaseVerSolai, 11},      {F::FaseVerBalconi, 12},      {F::FaseVerPlinti, 13},
        {F::FaseTamponamenti, 14}, {F::FaseVolte, 15},         {F::FaseArchi, 16},
    };
    return fasi;
}

void TContatoriVerifiche::Somma(const TContatoriVerifiche& c)
{
    Elementi += c.Elementi;
    Verificati += c.Verificati;
    Superati += c.Superati;
    Falliti += c.Falliti;
    NonVerificati += c.NonVerificati;
    NonRichiesti += c.NonRichiesti;
    Saltati += c.Saltati;
}

std::string ElencoNumeriVer(const std::vector<int>& numeri)
{
    // Runs of consecutive numbers as "first-last": a long beam line skipped
    // whole stays one short line.
    std::string s;
    for (std::size_t i = 0; i < numeri.size();) {
        std::size_t j = i;
        while (j + 1 < numeri.size() && numeri[j + 1] == numeri[j] + 1)
            ++j;
        if (!s.empty())
            s += ", ";
        s += std::to_string(numeri[i]);
        if (j > i)
            s += (j == i + 1 ? ", " : "-") + std::to_string(numeri[j]);
        i = j + 1;
    }
    return s;
}

std::string SuffissoDidascaliaVerifiche(const nubrel::TInputMovra& modello)
{
    const auto& c = modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const std::string metodo = c.MetodoVerifica != 0 ? "Tensioni ammissibili" : "Stati limite";
    return " - [Normativa: " + nubrel::TDatiGen::getDescrNormativa(c.Normativa) + "] - [Metodo: " + metodo + "]";
}

namespace {

// ---------------------------------------------------------------------------
// Family files.

struct TFileFamigliaVer {
    const char* Suffisso;
    std::size_t DimRecord;   // 0 for an indexed file
    std::size_t OffEsito;    // typed files: the outcome byte
};

TFileFamigliaVer DescrittoreFamigliaVer(TFamigliaVerifica f)
{
    switch (f) {
    case TFamigliaVerifica::Campate: return {".Campate", 0, 0};
    case TFamigliaVerifica::Colonne: return {".Colonne", 0, 0};
    case TFamigliaVerifica::Pareti: return {".Pareti", 0, 0};
    case TFamigliaVerifica::NodiStru: return {".NodiStru", 0, 0};
    case TFamigliaVerifica::Platee: return {".Platee", 4671, 13};
    case TFamigliaVerifica::Solai:
        return {".SolaiTC", checkdata::TSolaiTraveContinua::Dimensione, 16963};
    case TFamigliaVerifica::Balconi: return {".Balconi", checkdata::TBalcone::Dimensione, 671};
    case TFamigliaVerifica::Plinti: return {".Plinti", 934362, 221};
    // The infill's outcome is the last byte of its record.
    case TFamigliaVerifica::Tamponamenti: return {".Tamponamenti", 1687, 1686};
    // Vaults and arches: storey, number and the walls or lines that carry
    // them, the outcome last (the files the check-element generation and
    // the invalidation of the model name).
    case TFamigliaVerifica::Volte: return {".volte", 33, 32};
    case TFamigliaVerifica::Archi: return {".archi", 21, 20};
    default: return {"", 0, 0};
    }
}

int32_t Int32Da(const std::vector<uint8_t>& r, std::size_t off)
{
    if (off + 4 > r.size())
        throw vantor::ERangeError("campo oltre la fine del record di verifica");
    int32_t v;
    std::memcpy(&v, r.data() + off, 4);
    return v;
}

std::string NomeFileBreve(const std::string& p) { return fs::path(p).filename().string(); }

// The solver input belongs to the model when its members point at the
// model's members.
bool SefDelModelloVer(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    const int nAste = m.GestioneAste.getNumElemsGlob();
    if (sef.NumAste < 0 || sef.NumAste > static_cast<int>(sef.Aste.size()) - 1)
        return false;
    for (int e = 1; e <= sef.NumAste; ++e)
        if (sef.Aste[static_cast<std::size_t>(e)].AstaModello > nAste)
            return false;
    return true;
}

// Keeps an indexed family open for a phase: one open for all its reads and
// writes, closed however the phase ends.
template <class R>
class TApertoVer {
public:
    TApertoVer() { R::FileApri(false); }
    ~TApertoVer() { R::FileChiudi(); }
    TApertoVer(const TApertoVer&) = delete;
    TApertoVer& operator=(const TApertoVer&) = delete;
};

// ---------------------------------------------------------------------------
// Adapters of the family loop: how a family reads, writes, checks and logs
// one record.

// How a record of an indexed family is read from a stream of a worker's own
// at its place in the file: the same bytes the family's FileRead takes, read
// once (a fresh record has nothing to keep when its read fails: the error
// goes up as FileRead's does). Walls also read a second file and are read
// on the caller's thread.
template <class R>
struct TLetturaDaFlussoVer {
    static constexpr bool Possibile = false;
};
template <>
struct TLetturaDaFlussoVer<checkdata::TCampata> {
    static constexpr bool Possibile = true;
    static void Leggi(checkdata::TCampata& r, vantor::TFlusso& s) { r.LeggiCorpo(s, false); }
    // Into a record just built: its blocks are already reset.
    static void LeggiInNuovo(checkdata::TCampata& r, vantor::TFlusso& s) { r.LeggiCorpoInNuovo(s, false); }
    // Only to prove the record can be read: the concrete block passed over.
    static void Prova(checkdata::TCampata& r, vantor::TFlusso& s) { r.PassaCorpo(s, false, true); }
    static void LeggiIdentificativi(checkdata::TCampata& r, vantor::TFlusso& s) { r.LeggiIdentificativi(s); }
    static checkdata::TFileRisultati& File() { return checkdata::FileCampate(); }
};
template <>
struct TLetturaDaFlussoVer<checkdata::TColonna> {
    static constexpr bool Possibile = true;
    static void Leggi(checkdata::TColonna& r, vantor::TFlusso& s) { r.LeggiCorpo(s); }
    static void LeggiInNuovo(checkdata::TColonna& r, vantor::TFlusso& s) { r.LeggiCorpo(s); }
    static void Prova(checkdata::TColonna& r, vantor::TFlusso& s) { r.LeggiCorpo(s); }
    static void LeggiIdentificativi(checkdata::TColonna& r, vantor::TFlusso& s) { r.LeggiIdentificativi(s); }
    static checkdata::TFileRisultati& File() { return checkdata::FileColonne(); }
};
template <>
struct TLetturaDaFlussoVer<checkdata::TNodoStru> {
    static constexpr bool Possibile = true;
    static void Leggi(checkdata::TNodoStru& r, vantor::TFlusso& s) { s.LeggiBytes(&r, sizeof r); }
    static void LeggiInNuovo(checkdata::TNodoStru& r, vantor::TFlusso& s) { Leggi(r, s); }
    static void Prova(checkdata::TNodoStru& r, vantor::TFlusso& s) { Leggi(r, s); }
    // The record is the structure's bytes: its first three fields.
    static void LeggiIdentificativi(checkdata::TNodoStru& r, vantor::TFlusso& s)
    {
        s.LeggiBytes(&r.NodoGlob, sizeof r.NodoGlob);
        s.LeggiBytes(&r.Piano, sizeof r.Piano);
        s.LeggiBytes(&r.Nodo, sizeof r.Nodo);
    }
    static checkdata::TFileRisultati& File() { return checkdata::FileNodiStru(); }
};

template <class R, checkdata::TFileRisultati& (*FileR)()>
struct TAdattatoreIndicizzatoVer {
    using Record = R;
    std::unique_ptr<R> Leggi(int k)
    {
        auto r = std::make_unique<R>();
        r->FileRead(k);
        return r;
    }
    // Reading on the workers: the places are taken on the caller's thread
    // (the family's slot table is shared state), the bytes by each worker
    // from a stream of its own on the same file.
    static constexpr bool LetturaParallela = TLetturaDaFlussoVer<R>::Possibile;
    int64_t Posizione(int k) { return FileR().PosizioneLettura(k); }
    // The file the phase writes back.
    const checkdata::TFileRisultati* FileScritto() { return &FileR(); }
    std::filesystem::path Percorso() { return FileR().Flusso().Percorso(); }
    vantor::TFlusso& Flusso() { return FileR().Flusso(); }
    // `immagine`: a span's bytes as read, for its rewrite.
    std::unique_ptr<R> LeggiDa(vantor::TFlusso& s, int64_t p, checkdata::TImmagineRecord* immagine = nullptr)
    {
        auto r = std::make_unique<R>();
        if constexpr (TLetturaDaFlussoVer<R>::Possibile) {
            if (p != 0) {
                if constexpr (std::is_same_v<R, checkdata::TCampata>)
                    if (immagine) {
                        checkdata::LeggiCampataConImmagine(*r, s, p, *immagine);
                        return r;
                    }
                s.Posiziona(p);
                TLetturaDaFlussoVer<R>::LeggiInNuovo(*r, s);
            }
        }
        return r;
    }
    // A span rewritten in place is compared with its bytes as its reader
    // took them (`suFile`), not read again on the caller.
    void Scrivi(int k, R& r, const checkdata::TImmagineRecord* suFile = nullptr)
    {
        if constexpr (std::is_same_v<R, checkdata::TCampata>)
            r.FileWrite(k, false, suFile);
        else
            r.FileWrite(k);
    }
    // The reasons a failed record holds are logged by its phase.
    bool ErroriDelRecord() const { return true; }
    // The record's bytes reach the operating system: a failed write is
    // known before the element is counted.
    void Svuota() { FileR().Svuota(); }
};

struct TAdattatoreCampateVer : TAdattatoreIndicizzatoVer<checkdata::TCampata, checkdata::FileCampate> {
    bool Fondazione = false;
    const char* Prefisso() const { return "Trave "; }
    uint8_t Esito(const Record& r) const { return r.EsitoVerifica; }
    bool DellaFase(const Record& r) const { return r.eFondazione() == Fondazione; }
    // Whether the span at p is of the phase, from its leading fields alone
    // (the section type is among them). A span of the other phase is then
    // passed over as its whole read would go, failing where that fails,
    // into the thread's scratch record: a megabyte's record built, a block
    // copied and its bytes kept for a rewrite that never comes are spared
    // (the elevation spans read by the foundation phase, and the reverse).
    bool DellaFaseSuFile(vantor::TFlusso& s, int64_t p) const
    {
        static thread_local std::unique_ptr<checkdata::TCampata> prova;
        if (!prova)
            prova = std::make_unique<checkdata::TCampata>();
        s.Posiziona(p);
        prova->LeggiIdentificativi(s);
        if (DellaFase(*prova))
            return true;
        s.Posiziona(p);
        prova->PassaCorpo(s, false, true);
        return false;
    }
    TRisultatoElemento Verifica(Record& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) const
    {
        return VerificaCampata(r, ris, reg);
    }
    void Errori(const Record& r, TGiornaleVerifiche& g) const { VisualizzaErroriCampata(r, g); }
    bool Segnalazioni(const Record& r) const { return r.Mater == checkdata::MatCA && r.EsistonoSegnalazioniCampata(); }
    void Avvisi(const Record& r, TGiornaleVerifiche& g) const { VisualizzaSegnalazioniCampata(r, true, g); }
};

struct TAdattatoreColonneVer : TAdattatoreIndicizzatoVer<checkdata::TColonna, checkdata::FileColonne> {
    const char* Prefisso() const { return "Colonna "; }
    uint8_t Esito(const Record& r) const { return r.EsitoVerifica; }
    bool DellaFase(const Record&) const { return true; }
    TRisultatoElemento Verifica(Record& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) const
    {
        return VerificaColonna(r, ris, reg);
    }
    void Errori(const Record& r, TGiornaleVerifiche& g) const { VisualizzaErroriColonna(r, g); }
    bool Segnalazioni(const Record& r) const
    {
        return r.Mater == checkdata::MatCA && !r.Mat_CA.SezComp && r.EsistonoSegnalazioniColonna();
    }
    void Avvisi(const Record& r, TGiornaleVerifiche& g) const { VisualizzaSegnalazioniColonna(r, true, g); }
};

struct TAdattatorePareteVer : TAdattatoreIndicizzatoVer<checkdata::TParete, checkdata::FilePareti> {
    const char* Prefisso() const { return "Parete "; }
    uint8_t Esito(const Record& r) const { return r.EsitoVerifica; }
    bool DellaFase(const Record&) const { return true; }
    TRisultatoElemento Verifica(Record& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) const
    {
        return VerificaParete(r, ris, reg);
    }
    void Errori(const Record& r, TGiornaleVerifiche& g) const { VisualizzaErroriParete(r, g); }
    // A record whose piece count runs past its slots has no warnings to
    // show: its reasons are its checker's, the log goes on.
    bool Segnalazioni(const Record& r) const
    {
        try {
            return r.EsistonoSegnalazioniParete();
        } catch (const std::exception&) {
            return false;
        }
    }
    void Avvisi(const Record& r, TGiornaleVerifiche& g) const { VisualizzaSegnalazioniParete(r, true, g); }
};

struct TAdattatoreNodiVer : TAdattatoreIndicizzatoVer<checkdata::TNodoStru, checkdata::FileNodiStru> {
    const char* Prefisso() const { return "Nodo "; }
    uint8_t Esito(const Record& r) const { return r.EsitoVerifica; }
    bool DellaFase(const Record&) const { return true; }
    TRisultatoElemento Verifica(Record& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) const
    {
        return VerificaNodoStrutturale(r, ris, reg);
    }
    void Errori(const Record& r, TGiornaleVerifiche& g) const { VisualizzaErroriNodoStru(r, g); }
    // The joint, its hierarchy of strengths and the folded outcome are three
    // phases over one record, whose reasons hold all of them: only the last
    // phase that runs logs them, so that a failed node is listed once (a
    // phase's own error, thrown or reported, is still logged by that phase).
    bool UltimaFaseNodi = true;
    bool ErroriDelRecord() const { return UltimaFaseNodi; }
    // The warnings of a passed node (the beam-bar diameters) belong to the
    // joint check's phase.
    bool Segnalazioni(const Record& r) const { return Fase == F::FaseVerNodiStru && r.EsistonoSegnalazioni(); }
    void Avvisi(const Record& r, TGiornaleVerifiche& g) const { VisualizzaSegnalazioniNodoStru(r, g); }
    TTipoFaseVerifica Fase = F::FaseVerNodiStru;
    // The spans and columns the phase's checkers read, read first on the
    // phase's workers rather than by the first node on one thread while
    // the others wait for it.
    void PreparaFase(TSquadraVerifiche& s, int lavoratori, const TRegistroVerificatori& reg) const
    {
        if (FaseLeggeNodi(Fase, reg.Nodo(Fase)))
            PreparaLettureNodi(
                [&s](std::size_t n, const std::function<void(std::size_t, int)>& compito) { s.Esegui(n, compito); },
                lavoratori);
    }
};

// Typed files of fixed-size records: read and rewritten in place, record k
// at k times the record size.
// One code's text added to a floor entry's reasons, once, joined by "; ".
void AggiungiMotivoSolaio(std::string& perche, uint8_t cod)
{
    std::string t = checkdata::TCalcSolaioTraveCont::IdentificaErrore(cod);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    if (!t.empty() && perche.find(t) == std::string::npos)
        perche += (perche.empty() ? "" : "; ") + t;
}

// The texts of the codes of one span's result entry of a floor strip or
// balcony, without repeats, joined by "; ".
std::string MotiviVoceSolaio(const checkdata::TDatiVerSolaio& v)
{
    std::string perche;
    for (int c = 0; c < checkdata::CVS_NumCodici; ++c)
        if (const uint8_t cod = checkdata::CodiceVoceSolaio(v, static_cast<checkdata::TCodiceVoceSolaio>(c)))
            AggiungiMotivoSolaio(perche, cod);
    return perche;
}

// A floor strip's record and its result block, read together; false when
// the record is not one or has no block.
bool LeggiStrisciaSolaio(const std::vector<uint8_t>& r, checkdata::TSolaiTraveContinua& s,
                         checkdata::TBloccoRisultatiSolaio& blocco)
{
    if (r.size() != checkdata::TSolaiTraveContinua::Dimensione)
        return false;
    vantor::TImmagineByte<checkdata::TSolaiTraveContinua::Dimensione> img;
    std::memcpy(img.data(), r.data(), r.size());
    s = vantor2::DaImmagine<checkdata::TSolaiTraveContinua>(img);
    if (s.IndStream < 0 || TipoSolaioDelModulo(s.TipoSolaio))
        return false;
    s.get_Risultati_Stc(blocco);
    return true;
}

checkdata::TDatiVerSolaio VoceStrisciaSolaio(const checkdata::TBloccoRisultatiSolaio& blocco, int k)
{
    checkdata::TDatiVerSolaio v;
    std::memcpy(v.data(), blocco.data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1),
                checkdata::TDatiVerSolaio::Dimensione);
    return v;
}

int NumAsteStriscia(const checkdata::TSolaiTraveContinua& s)
{
    return std::clamp(s.NAste, 0, checkdata::TSolaiTraveContinua::MaxAste);
}

// The name of member k of a strip in the log: its end cantilevers by side.
std::string NomeAstaStriscia(const checkdata::TSolaiTraveContinua& s, int k)
{
    if (k == 1 && s.sbalzi[1].Esiste != 0)
        return "Sbalzo SX";
    if (k == NumAsteStriscia(s) && s.sbalzi[2].Esiste != 0)
        return "Sbalzo DX";
    return "Campata " + std::to_string(k);
}

} // namespace

bool EsistonoSegnalazioniSolaio(const std::vector<uint8_t>& r)
{
    checkdata::TSolaiTraveContinua s;
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    if (!LeggiStrisciaSolaio(r, s, *blocco))
        return false;
    for (int k = 1; k <= NumAsteStriscia(s); ++k)
        if (checkdata::AvvisoVoceSolaio(VoceStrisciaSolaio(*blocco, k)) != 0)
            return true;
    return false;
}

void VisualizzaSegnalazioniSolaio(const std::vector<uint8_t>& r, bool verificata, TGiornaleVerifiche& g)
{
    checkdata::TSolaiTraveContinua s;
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    if (!LeggiStrisciaSolaio(r, s, *blocco))
        return;
    bool titolo = false;
    for (int k = 1; k <= NumAsteStriscia(s); ++k) {
        const uint8_t w = checkdata::AvvisoVoceSolaio(VoceStrisciaSolaio(*blocco, k));
        if (w == 0)
            continue;
        if (verificata && !titolo)
            g.VisualizzaSottoTitolo("Verificato", ColoreGiornaleTitolo);
        titolo = true;
        g.VisualizzaSottoTitolo(NomeAstaStriscia(s, k), ColoreGiornaleTitolo);
        VisualizzaErroreSol_Stc(g, w, ColoreGiornaleAvviso);
    }
}

namespace {

// Why each member of a dry floor's stored floor did not pass, as its window
// lists them: n members (the strip's spans, the balcony's cantilever).
std::vector<TMotivoCampataSolaio> MotiviMembratureSecco(const checkdata::TSolaioMemorizzato& d, int n)
{
    // The failing rows of a member's check as its window lists them, the
    // ratio to three decimals where the check gives one.
    auto falliti = [](const std::vector<pendrel::TRigaMembratura>& righe) {
        std::string t;
        for (const auto& r : righe) {
            if (r.Ok)
                continue;
            std::string v = r.Verifica;
            if (!r.SenzaRapporto && std::isfinite(r.Rapporto)) {
                char b[32];
                std::snprintf(b, sizeof b, "%.3f", static_cast<double>(r.Rapporto));
                v += ", rapporto " + std::string(b);
            }
            t += (t.empty() ? "" : "; ") + v;
        }
        return t;
    };
    std::vector<TMotivoCampataSolaio> motivi(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        auto& m = motivi[i];
        // The member of span k, as the spans' outcomes read it.
        if (!d.RisAcciaio.empty()) {
            if (i >= d.RisAcciaio.size())
                continue;
            const auto& o = d.RisAcciaio[i].Output;
            m.SenzaDomanda = checkdata::AstaSeccoSenzaDomanda(o);
            m.Superata = o.Superata() && !m.SenzaDomanda;
            if (!m.SenzaDomanda)
                m.Motivo = falliti(pendrel::RigheVerificaAcciaio(o));
        } else if (!d.RisLegno.empty()) {
            if (i >= d.RisLegno.size())
                continue;
            const auto& w = d.RisLegno[i];
            m.SenzaDomanda = w.Esito == 1 && checkdata::AstaSeccoSenzaDomanda(w.Risultati);
            m.Superata = w.Esito == 1 && !m.SenzaDomanda;
            if (!m.SenzaDomanda) {
                m.Motivo = falliti(pendrel::RigheVerificaLegno(w.Risultati));
                // The floor's own outcome byte failed a check its rows pass.
                if (m.Motivo.empty() && w.Esito != 1)
                    m.Motivo = "Verifica non soddisfatta";
            }
        }
        // A strengthened timber floor's span fails with its topping too.
        if (!d.Output.EsitiCampate.empty() && !(i < d.Output.EsitiCampate.size() && d.Output.EsitiCampate[i] == 1)) {
            m.SenzaDomanda = false;
            m.Superata = false;
            m.Motivo += (m.Motivo.empty() ? "" : "; ") + std::string("rinforzo in calcestruzzo non verificato");
        }
    }
    return motivi;
}

// The stored floor of a dry strip or balcony of the floor module; false
// when it is none or cannot be read (its members then keep their bare line).
template <class R>
bool SolaioSeccoMemorizzato(const R& rec, checkdata::TSolaioMemorizzato& d)
{
    if (!rec.SolaioASecco() || !TipoSolaioDelModulo(rec.TipoSolaio) || rec.IndStream < 0)
        return false;
    pendrel::Tpdl_class modello(false);
    try {
        rec.get_Risultati_Pendrel(modello, d);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

std::vector<TMotivoCampataSolaio> MotiviCampateSolaioSecco(const checkdata::TSolaiTraveContinua& s)
{
    checkdata::TSolaioMemorizzato d;
    if (!SolaioSeccoMemorizzato(s, d))
        return {};
    return MotiviMembratureSecco(d, NumAsteStriscia(s));
}

std::vector<TMotivoCampataSolaio> MotiviMembratureBalconeSecco(const checkdata::TBalcone& b)
{
    checkdata::TSolaioMemorizzato d;
    if (!SolaioSeccoMemorizzato(b, d))
        return {};
    const auto n = std::min<std::size_t>(std::max(d.RisAcciaio.size(), d.RisLegno.size()),
                                         checkdata::TSolaiTraveContinua::MaxAste);
    return MotiviMembratureSecco(d, static_cast<int>(n));
}

std::string TestoMembraturaBalconeSecco(const TMotivoCampataSolaio& m, std::size_t i, std::size_t n)
{
    if (m.Superata)
        return {};
    // A balcony is one cantilever: its member is named so.
    const std::string nome = n == 1 ? "Sbalzo" : "Asta " + std::to_string(i + 1) + " dello sbalzo";
    if (m.SenzaDomanda)
        return nome + " non sollecitato (nessuna verifica)";
    return nome + " non verificato" + (m.Motivo.empty() ? "" : ": " + m.Motivo);
}

// The spans of a failed floor strip that did not pass, each with the text
// of its first failed check, read from the strip's result block (a dry
// floor of the floor module: its members' failed checks, read from its
// stored floor, and a member that met no demand said unloaded, in the
// colour of a notice); then the warnings of its members.
void VisualizzaErroriSolaio(const std::vector<uint8_t>& r, TGiornaleVerifiche& g)
{
    if (r.size() != checkdata::TSolaiTraveContinua::Dimensione)
        return;
    vantor::TImmagineByte<checkdata::TSolaiTraveContinua::Dimensione> img;
    std::memcpy(img.data(), r.data(), r.size());
    const auto s = vantor2::DaImmagine<checkdata::TSolaiTraveContinua>(img);
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    // A strip of the floor module stores the module's floor, not the slab
    // calculator's entries: its spans are named without their codes.
    const bool modulo = TipoSolaioDelModulo(s.TipoSolaio);
    if (!modulo)
        s.get_Risultati_Stc(*blocco);
    const auto secco = modulo ? MotiviCampateSolaioSecco(s) : std::vector<TMotivoCampataSolaio>{};
    for (int k = 1; k <= std::clamp(s.NAste, 0, checkdata::TSolaiTraveContinua::MaxAste); ++k) {
        if (s.EsitiCamp[k] != 0)
            continue;
        const auto i = static_cast<std::size_t>(k - 1);
        if (i < secco.size() && secco[i].SenzaDomanda) {
            // Not a failure: no check was made on a member that carries nothing.
            g.VisualizzaErrore("Campata " + std::to_string(k) + " non sollecitata (nessuna verifica)",
                               ColoreGiornaleAvviso);
            continue;
        }
        checkdata::TDatiVerSolaio v;
        std::memcpy(v.data(), blocco->data() + checkdata::TDatiVerSolaio::Dimensione * i,
                    checkdata::TDatiVerSolaio::Dimensione);
        const std::string perche = !modulo ? MotiviVoceSolaio(v) : i < secco.size() ? secco[i].Motivo : std::string();
        g.VisualizzaErrore("Campata " + std::to_string(k) + " non verificata" + (perche.empty() ? "" : ": " + perche),
                           ColoreGiornaleErrore);
    }
    VisualizzaSegnalazioniSolaio(r, false, g);
}

// A failed balcony: the texts of the codes of its result entry; a dry
// balcony of the floor module each member not passed with its failed checks,
// or said unloaded (no check made, in the colour of a notice). Its other
// floors of the module say their reasons through the checker's own lines.
void VisualizzaErroriBalcone(const std::vector<uint8_t>& r, TGiornaleVerifiche& g)
{
    if (r.size() != checkdata::TBalcone::Dimensione)
        return;
    vantor::TImmagineByte<checkdata::TBalcone::Dimensione> img;
    std::memcpy(img.data(), r.data(), r.size());
    const auto b = vantor2::DaImmagine<checkdata::TBalcone>(img);
    if (b.IndStream < 0)
        return;
    if (TipoSolaioDelModulo(b.TipoSolaio)) {
        const auto motivi = MotiviMembratureBalconeSecco(b);
        for (std::size_t i = 0; i < motivi.size(); ++i) {
            const auto& m = motivi[i];
            if (m.Superata)
                continue;
            g.VisualizzaErrore(TestoMembraturaBalconeSecco(m, i, motivi.size()),
                               m.SenzaDomanda ? ColoreGiornaleAvviso : ColoreGiornaleErrore);
        }
        return;
    }
    checkdata::TDatiVerSolaio v;
    b.get_Risultati_Stc(v);
    std::string perche = MotiviVoceSolaio(v);
    // A failed punching check fails the balcony without a code of its own.
    if (const uint8_t w = checkdata::AvvisoVoceSolaio(v))
        AggiungiMotivoSolaio(perche, w);
    if (!perche.empty())
        g.VisualizzaErrore("Sbalzo non verificato: " + perche, ColoreGiornaleErrore);
}

namespace {

struct TAdattatoreTipizzatoVer {
    using Record = std::vector<uint8_t>;
    static constexpr bool LetturaParallela = false;
    int64_t Posizione(int) { return 0; }
    std::filesystem::path Percorso() { return {}; }
    vantor::TFlusso& Flusso() { return *File; }
    std::unique_ptr<Record> LeggiDa(vantor::TFlusso&, int64_t) { return {}; }
    TFamigliaVerifica Famiglia;
    TFileFamigliaVer D;
    std::unique_ptr<vantor::TFlussoFile> File;
    const char* Prefisso() const { return ""; }
    // The log's title of element k: rafts and floor strips their list line
    // after the family's name; balconies, plinths, infills, vaults and
    // arches a title of their own, which says what the element stands on.
    std::string Titolo(const Record& r, int k, const std::string& riga) const
    {
        const std::string n = std::to_string(k + 1);
        const auto i32 = [&r](std::size_t off) { return r.size() >= off + 4 ? std::to_string(Int32Da(r, off)) : "?"; };
        switch (Famiglia) {
        case TFamigliaVerifica::Platee: return "Platea " + riga;
        case TFamigliaVerifica::Solai: return "Solaio " + riga;
        case TFamigliaVerifica::Balconi:
            return "Balcone " + n + " Piano " + i32(1) + (!r.empty() && r[0] ? " Trave " : " Muro ") + i32(5);
        case TFamigliaVerifica::Plinti:
            return "Plinto " + n + " Piano " + (r.size() > 1 ? std::to_string(r[1]) : "?") + " Filo " + i32(2);
        case TFamigliaVerifica::Tamponamenti: return "Tamponamento " + n + " Piano " + i32(16) + " Fi " + i32(0) + " Ff " + i32(4);
        case TFamigliaVerifica::Volte: return "Volta " + n + " Piano " + i32(0) + " Num " + i32(4);
        case TFamigliaVerifica::Archi: return "Arco " + n + " Piano " + i32(0) + " Muro " + i32(4);
        default: return riga;
        }
    }
    std::unique_ptr<Record> Leggi(int k)
    {
        auto r = std::make_unique<Record>(D.DimRecord);
        File->Posiziona(static_cast<int64_t>(k) * static_cast<int64_t>(D.DimRecord));
        File->LeggiBytes(r->data(), r->size());
        return r;
    }
    void Scrivi(int k, Record& r, const checkdata::TImmagineRecord* = nullptr)
    {
        File->Posiziona(static_cast<int64_t>(k) * static_cast<int64_t>(D.DimRecord));
        File->ScriviBytes(r.data(), r.size());
    }
    void Svuota() { File->Svuota(); }
    uint8_t Esito(const Record& r) const { return r[D.OffEsito]; }
    bool DellaFase(const Record&) const { return true; }
    bool ErroriDelRecord() const { return true; }
    TRisultatoElemento Verifica(Record& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) const
    {
        return VerificaRecord(Famiglia, r, D.OffEsito, ris, reg);
    }
    void Errori(const Record& r, TGiornaleVerifiche& g) const
    {
        const int prima = g.NumErrori();
        ErroriFamiglia(r, g);
        // A failed element always says so under its title, even when its
        // codes name nothing the log can spell out.
        if (g.NumErrori() == prima)
            g.VisualizzaErrore("Verifica non superata: i motivi sono nei risultati dell'elemento",
                               ColoreGiornaleErrore);
    }
    void ErroriFamiglia(const Record& r, TGiornaleVerifiche& g) const
    {
        if (Famiglia == TFamigliaVerifica::Platee)
            VisualizzaErroriPlatea(r, g);
        if (Famiglia == TFamigliaVerifica::Solai)
            VisualizzaErroriSolaio(r, g);
        if (Famiglia == TFamigliaVerifica::Balconi)
            VisualizzaErroriBalcone(r, g);
        if (Famiglia == TFamigliaVerifica::Plinti)
            VisualizzaErroriPlinto(r, g);
        if (Famiglia == TFamigliaVerifica::Tamponamenti)
            VisualizzaErroriTamponamento(r, g);
        // Not a computed failure: there is no check to make (in the colour
        // of a notice).
        if (Famiglia == TFamigliaVerifica::Volte || Famiglia == TFamigliaVerifica::Archi)
            g.VisualizzaErrore(MotivoVolteArchi, ColoreGiornaleAvviso);
    }
    bool Segnalazioni(const Record& r) const
    {
        return (Famiglia == TFamigliaVerifica::Tamponamenti && AvvisoMaterialeTamponamento(r)) ||
               (Famiglia == TFamigliaVerifica::Platee && EsistonoSegnalazioniPlatea(r)) ||
               (Famiglia == TFamigliaVerifica::Solai && r.size() > D.OffEsito &&
                r[D.OffEsito] == checkdata::EV_OK && EsistonoSegnalazioniSolaio(r));
    }
    void Avvisi(const Record& r, TGiornaleVerifiche& g) const
    {
        if (Famiglia == TFamigliaVerifica::Tamponamenti)
            VisualizzaAvvisiTamponamento(r, g);
        if (Famiglia == TFamigliaVerifica::Platee)
            VisualizzaSegnalazioniPlatea(r, true, g);
        if (Famiglia == TFamigliaVerifica::Solai)
            VisualizzaSegnalazioniSolaio(r, true, g);
    }
};

std::string DidascaliaFaseVer(TTipoFaseVerifica f)
{
    switch (f) {
    case F::FaseVerCampateElev: return "Verifica Travi di Elevazione";
    case F::FaseVerCampateFond: return "Verifica Travi di Fondazione";
    case F::FaseVerColonne: return "Verifica Colonne";
    case F::FaseGerResPro:
    case F::FaseGerResVer:
    case F::FaseVerNodiStru:
    case F::FaseVerNodiEsitoGlob: return "Verifica Nodi Strutturali";
    case F::FaseVerPareti: return "Verifica Pareti";
    case F::FaseVerPlatee: return "Verifica Platee";
    case F::FaseVerSolai: return "Verifica Solai";
    case F::FaseVerBalconi: return "Verifica Balconi";
    case F::FaseVerPlinti: return "Verifica Plinti";
    case F::FaseIdentificaElementiPGA: return "Identifica Elementi PGA";
    case F::FaseTamponamenti: return "Verifica Tamponamenti";
    case F::FaseVolte: return "Verifica Volte";
    case F::FaseArchi: return "Verifica Archi";
    default: return {};
    }
}

// The family as the user names it, in the messages of the run.
const char* NomeFamigliaVer(TFamigliaVerifica f)
{
    switch (f) {
    case TFamigliaVerifica::Campate: return "delle travi";
    case TFamigliaVerifica::Colonne: return "dei pilastri";
    case TFamigliaVerifica::Pareti: return "delle pareti";
    case TFamigliaVerifica::NodiStru: return "dei nodi strutturali";
    case TFamigliaVerifica::Platee: return "delle platee";
    case TFamigliaVerifica::Solai: return "dei solai";
    case TFamigliaVerifica::Balconi: return "dei balconi";
    case TFamigliaVerifica::Plinti: return "dei plinti";
    case TFamigliaVerifica::Tamponamenti: return "dei tamponamenti";
    case TFamigliaVerifica::Volte: return "delle volte";
    case TFamigliaVerifica::Archi: return "degli archi";
    default: return "";
    }
}

// The preparation of the capacity design and the node outcome fold what
// the node checks made: without their task nothing is left unchecked. The
// capacity-design check counts only when the preferences ask for it.
// The phases whose checks read nothing of the file their phase writes back
// (the guard of each task holds them to it): their next batch is checked
// while the last is written.
bool FaseSovrapponibileVer(TTipoFaseVerifica f)
{
    switch (f) {
    case F::FaseVerCampateElev:
    case F::FaseVerCampateFond:
    case F::FaseVerColonne:
    case F::FaseVerNodiStru:
    case F::FaseGerResPro:
    case F::FaseGerResVer:
    case F::FaseVerNodiEsitoGlob:
        return true;
    default:
        return false;
    }
}

bool FaseNodiAusiliaria(TTipoFaseVerifica f)
{
    return f == F::FaseGerResPro || f == F::FaseVerNodiEsitoGlob;
}

} // namespace

// ---------------------------------------------------------------------------

TMotoreVerifiche::TMotoreVerifiche(nubrel::TInputMovra& modello, std::string base, std::string fileCalcolo)
    : PosaFerriCampata(RicavaFerriSezioniDaTravata), modello_(modello), base_(std::move(base)),
      fileCalcolo_(std::move(fileCalcolo))
{
}

TMotoreVerifiche::~TMotoreVerifiche() = default;

uint8_t TMotoreVerifiche::SceltaInviluppoBase() const
{
    return modello_.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0 ? 5 : 0;
}

int TMotoreVerifiche::ThreadEffettivi() const
{
    if (NumThread > 0)
        return NumThread;
    return corlin::fem::FiliCalcolo::Liberi();
}

bool TMotoreVerifiche::Completate() const
{
    return !interrotta_ && EsitoVerificheGlob != EVG_Negativo && Totali.Falliti == 0 && Totali.NonVerificati == 0;
}

void TMotoreVerifiche::ControllaFile() const { ControllaFileConElenchi(nullptr); }

namespace {

// The floor bays no strip crosses, as not-checked elements of the slab
// phase: how many, and the reason the log gives with their storeys and
// mesh numbers.
std::pair<int, std::string> CampiSolaioScopertiVer(const nubrel::TInputMovra& m)
{
    const auto scoperti = CampiSolaioSenzaStriscia(m);
    std::string elenco;
    for (const auto& [piano, num] : scoperti)
        elenco += (elenco.empty() ? "" : ", ") + m.DatiGenModello.getNomePiano(piano) + " n. " + std::to_string(num);
    return {static_cast<int>(scoperti.size()), "campi di solaio senza striscia di verifica: " + elenco};
}

// The rows of the element lists of the indexed families: "n) ..." with n
// the record number from 1 and the element's storey and ends or line.
std::string RigaElencoVer(int64_t k, const checkdata::TCampata& c)
{
    return std::to_string(k + 1) + ") Imp." + std::to_string(c.Piano) + " NodoI " + std::to_string(c.Ni) + " NodoF " +
           std::to_string(c.Nf);
}
std::string RigaElencoVer(int64_t k, const checkdata::TColonna& c)
{
    return std::to_string(k + 1) + ") Imp." + std::to_string(c.Piano) + " Pil. " + std::to_string(c.Filo);
}
std::string RigaElencoVer(int64_t k, const checkdata::TParete& c)
{
    return std::to_string(k + 1) + ") Imp." + std::to_string(c.Piano) + " NodoI " + std::to_string(c.Ni) + " NodoF " +
           std::to_string(c.Nf);
}
std::string RigaElencoVer(int64_t k, const checkdata::TNodoStru& c)
{
    return std::to_string(k + 1) + ") Imp." + std::to_string(c.Piano) + " Filo " + std::to_string(c.Nodo);
}

} // namespace

void TMotoreVerifiche::ControllaFileConElenchi(std::map<TFamigliaVerifica, std::vector<std::string>>* elenchi) const
{
    const std::string nomeCalcolo = NomeFileBreve(fileCalcolo_);
    const auto& stati = modello_.DatiGenModello.StrutturaDatiGenerali.Stati;
    if (!fs::exists(fileCalcolo_))
        throw vantor::EMovra("Risultati del calcolo mancanti (file \"" + nomeCalcolo +
                             "\"): eseguire il calcolo della struttura prima delle verifiche");
    // The model resets its calculation state on every change.
    if (stati.StatoCalcolo != 2)
        throw vantor::EMovra("I risultati del calcolo (file \"" + nomeCalcolo +
                             "\") sono precedenti alle ultime modifiche del modello: eseguire di nuovo il calcolo");
    {
        corlin::TDatiCalcoloSEF c;
        c.setNomeFileCalcolo(fileCalcolo_);
        const corlin::TSefInput* sef = nullptr;
        try {
            sef = c.GetPSefInput();
        } catch (const std::exception& e) {
            throw vantor::EMovra("File dei risultati del calcolo danneggiato: \"" + nomeCalcolo + "\" (" + e.what() +
                                 "). Eseguire di nuovo il calcolo");
        }
        if (!sef || !SefDelModelloVer(modello_, *sef))
            throw vantor::EMovra("I risultati del calcolo (file \"" + nomeCalcolo +
                                 "\") non appartengono al modello: eseguire di nuovo il calcolo");
    }

    // Every check file is read whole before a byte is written (but those
    // this process has just made, as it left them).
    checkdata::ImpostaNomeFileTmp(base_);
    std::unique_ptr<TSquadraVerifiche> squadra;
    if (ThreadEffettivi() > 1)
        squadra = std::make_unique<TSquadraVerifiche>(ThreadEffettivi());
    const auto danneggiato = [](const std::string& nome, const std::string& perche) {
        return vantor::EMovra("File di verifica danneggiato: \"" + nome + "\" (" + perche +
                              "). Eseguire di nuovo il calcolo");
    };
    const auto controllaIndicizzato = [&](auto tipo, TFamigliaVerifica fam) {
        using R = typename decltype(tipo)::type;
        const std::string nome = base_ + DescrittoreFamigliaVer(fam).Suffisso;
        if (!fs::exists(nome))
            return;
        std::vector<std::string> righe;
        try {
            TApertoVer<R> aperto;
            const int64_t n = R::FileSize();
            if (elenchi)
                righe.reserve(static_cast<std::size_t>(std::max<int64_t>(n, 0)));
            const auto leggiInOrdine = [&] {
                auto r = std::make_unique<R>();
                for (int64_t k = 0; k < n; ++k) {
                    r->FileRead(k);
                    if (elenchi)
                        righe.push_back(RigaElencoVer(k, *r));
                }
            };
            if constexpr (TLetturaDaFlussoVer<R>::Possibile) {
                // The records read on all cores, each worker on a stream of
                // its own into a record of its own; the places come from the
                // family's slot table on this thread. The first damaged
                // record in file order is the one reported. A file with a
                // record never written (its list row repeats the one before)
                // is read in order.
                std::vector<int64_t> posizioni(static_cast<std::size_t>(std::max<int64_t>(n, 0)));
                bool tutti = true;
                for (int64_t k = 0; k < n && squadra; ++k) {
                    posizioni[static_cast<std::size_t>(k)] = TLetturaDaFlussoVer<R>::File().PosizioneLettura(k);
                    tutti = tutti && posizioni[static_cast<std::size_t>(k)] != 0;
                }
                if (n > 1 && squadra && tutti) {
                    const std::filesystem::path percorso = TLetturaDaFlussoVer<R>::File().Flusso().Percorso();
                    // A file the generation of the check elements made and
                    // no one has changed since holds what this process's
                    // record writers wrote: read whole only to prove it can
                    // be read, it is not; the lists take each record's
                    // leading fields alone.
                    const bool comeFatto = checkdata::FileRecordComeFatto(percorso);
                    const int nt = ThreadEffettivi();
                    std::vector<std::unique_ptr<vantor::TFlussoFile>> flussi(static_cast<std::size_t>(nt));
                    std::vector<std::unique_ptr<R>> prove(static_cast<std::size_t>(nt));
                    std::vector<std::string> errori(static_cast<std::size_t>(n));
                    std::vector<char> guasti(static_cast<std::size_t>(n), 0);
                    std::vector<std::string> tutte(elenchi ? static_cast<std::size_t>(n) : 0);
                    const std::function<void(std::size_t, int)> leggi = [&](std::size_t k, int w) {
                        try {
                            auto& f = flussi[static_cast<std::size_t>(w)];
                            auto& r = prove[static_cast<std::size_t>(w)];
                            if (!f)
                                f = std::make_unique<vantor::TFlussoFile>(percorso, vantor::TFlussoFile::Modo::Leggi);
                            if (!r)
                                r = std::make_unique<R>();
                            f->Posiziona(posizioni[k]);
                            if (!comeFatto)
                                TLetturaDaFlussoVer<R>::Prova(*r, *f);
                            else if (elenchi)
                                TLetturaDaFlussoVer<R>::LeggiIdentificativi(*r, *f);
                            if (elenchi)
                                tutte[k] = RigaElencoVer(static_cast<int64_t>(k), *r);
                        } catch (const std::exception& e) {
                            errori[k] = e.what();
                            guasti[k] = 1;
                        } catch (...) {
                            errori[k] = "errore di lettura";
                            guasti[k] = 1;
                        }
                    };
                    squadra->Esegui(static_cast<std::size_t>(n), leggi);
                    for (int64_t k = 0; k < n; ++k)
                        if (guasti[static_cast<std::size_t>(k)])
                            throw vantor::EMovra(errori[static_cast<std::size_t>(k)]);
                    righe = std::move(tutte);
                } else {
                    leggiInOrdine();
                }
            } else {
                leggiInOrdine();
            }
        } catch (const std::exception& e) {
            throw danneggiato(NomeFileBreve(nome), e.what());
        }
        if (elenchi)
            (*elenchi)[fam] = std::move(righe);
    };
    controllaIndicizzato(std::type_identity<checkdata::TCampata>{}, TFamigliaVerifica::Campate);
    controllaIndicizzato(std::type_identity<checkdata::TColonna>{}, TFamigliaVerifica::Colonne);
    controllaIndicizzato(std::type_identity<checkdata::TParete>{}, TFamigliaVerifica::Pareti);
    controllaIndicizzato(std::type_identity<checkdata::TNodoStru>{}, TFamigliaVerifica::NodiStru);
    for (TFamigliaVerifica f : {TFamigliaVerifica::Platee, TFamigliaVerifica::Solai, TFamigliaVerifica::Balconi,
                                TFamigliaVerifica::Plinti, TFamigliaVerifica::Tamponamenti, TFamigliaVerifica::Volte,
                                TFamigliaVerifica::Archi}) {
        const TFileFamigliaVer d = DescrittoreFamigliaVer(f);
        const std::string nome = base_ + d.Suffisso;
        std::error_code ec;
        if (!fs::exists(nome, ec))
            continue;
        const auto dim = fs::file_size(nome, ec);
        if (ec || dim % d.DimRecord != 0)
            throw danneggiato(NomeFileBreve(nome), "la lunghezza del file non è un multiplo di " +
                                                       std::to_string(d.DimRecord) + " byte");
    }
}

// ---------------------------------------------------------------------------
// Element lists.

void TMotoreVerifiche::GeneraElencoElementiDaVerificare(TTipoFaseVerifica fase)
{
    TipoFaseVerifica = fase;
    ElencoElementiDaVerificare.clear();
    NumElementiDaVerificare = 0;
    checkdata::ImpostaNomeFileTmp(base_);
    const TFamigliaVerifica fam = FamigliaDellaFase(fase);
    const TFileFamigliaVer d = DescrittoreFamigliaVer(fam);
    Didascalia = DidascaliaFaseVer(fase);
    const auto riga = [this](const std::string& s) { ElencoElementiDaVerificare.push_back(s); };
    const auto n = [this] { return std::to_string(ElencoElementiDaVerificare.size() + 1); };
    // The run's check of the files has just read the family whole and built
    // its list: the storeys, ends and lines it names are never changed by a
    // check, and the count is that of the file still.
    const auto controllato = elenchiControllati_.find(fam);
    const auto delFile = [&]() -> int64_t {
        switch (fam) {
        case TFamigliaVerifica::Campate: {
            TApertoVer<checkdata::TCampata> a;
            return checkdata::TCampata::FileSize();
        }
        case TFamigliaVerifica::Colonne: {
            TApertoVer<checkdata::TColonna> a;
            return checkdata::TColonna::FileSize();
        }
        case TFamigliaVerifica::Pareti: {
            TApertoVer<checkdata::TParete> a;
            return checkdata::TParete::FileSize();
        }
        case TFamigliaVerifica::NodiStru: {
            TApertoVer<checkdata::TNodoStru> a;
            return checkdata::TNodoStru::FileSize();
        }
        default: return -1;
        }
    };
    if (controllato != elenchiControllati_.end() && fs::exists(base_ + d.Suffisso) &&
        delFile() == static_cast<int64_t>(controllato->second.size())) {
        ElencoElementiDaVerificare = controllato->second;
        NumElementiDaVerificare = static_cast<int>(ElencoElementiDaVerificare.size());
    } else if (fam != TFamigliaVerifica::Nessuna && fs::exists(base_ + d.Suffisso)) {
        // A damaged record stops the list where it is; the count stays that
        // of the file (ControllaFile has refused such files already).
        try {
            switch (fam) {
            case TFamigliaVerifica::Campate: {
                TApertoVer<checkdata::TCampata> a;
                NumElementiDaVerificare = static_cast<int>(checkdata::TCampata::FileSize());
                auto c = std::make_unique<checkdata::TCampata>();
                for (int k = 0; k < NumElementiDaVerificare; ++k) {
                    c->FileRead(k, true);
                    riga(n() + ") Imp." + std::to_string(c->Piano) + " NodoI " + std::to_string(c->Ni) + " NodoF " +
                         std::to_string(c->Nf));
                }
                break;
            }
            case TFamigliaVerifica::Colonne: {
                TApertoVer<checkdata::TColonna> a;
                NumElementiDaVerificare = static_cast<int>(checkdata::TColonna::FileSize());
                auto c = std::make_unique<checkdata::TColonna>();
                for (int k = 0; k < NumElementiDaVerificare; ++k) {
                    c->FileRead(k);
                    riga(n() + ") Imp." + std::to_string(c->Piano) + " Pil. " + std::to_string(c->Filo));
                }
                break;
            }
            case TFamigliaVerifica::Pareti: {
                TApertoVer<checkdata::TParete> a;
                NumElementiDaVerificare = static_cast<int>(checkdata::TParete::FileSize());
                auto c = std::make_unique<checkdata::TParete>();
                for (int k = 0; k < NumElementiDaVerificare; ++k) {
                    c->FileRead(k);
                    riga(n() + ") Imp." + std::to_string(c->Piano) + " NodoI " + std::to_string(c->Ni) + " NodoF " +
                         std::to_string(c->Nf));
                }
                break;
            }
            case TFamigliaVerifica::NodiStru: {
                TApertoVer<checkdata::TNodoStru> a;
                NumElementiDaVerificare = static_cast<int>(checkdata::TNodoStru::FileSize());
                auto c = std::make_unique<checkdata::TNodoStru>();
                for (int k = 0; k < NumElementiDaVerificare; ++k) {
                    c->FileRead(k);
                    riga(n() + ") Imp." + std::to_string(c->Piano) + " Filo " + std::to_string(c->Nodo));
                }
                break;
            }
            default: {
                const auto dim = fs::file_size(base_ + d.Suffisso);
                NumElementiDaVerificare = static_cast<int>(dim / d.DimRecord);
                vantor::TFlussoFile file(base_ + d.Suffisso, vantor::TFlussoFile::Modo::Leggi);
                std::vector<uint8_t> r(d.DimRecord);
                for (int k = 0; k < NumElementiDaVerificare; ++k) {
                    file.Posiziona(static_cast<int64_t>(k) * static_cast<int64_t>(d.DimRecord));
                    // Only the head of a plinth's record names it.
                    file.LeggiBytes(r.data(), fam == TFamigliaVerifica::Plinti ? 8 : r.size());
                    switch (fam) {
                    case TFamigliaVerifica::Platee: {
                        const int piano = r[0], pla = Int32Da(r, 1);
                        std::string fili;
                        try {
                            fili = modello_.SolaiPlatee.getElencoFiliFissi(piano, pla);
                        } catch (const std::exception&) {
                        }
                        riga(n() + ") Imp." + std::to_string(piano) + " Pla. " + std::to_string(pla) + " Fili:" + fili);
                        break;
                    }
                    case TFamigliaVerifica::Solai: {
                        const int32_t nApp = std::clamp(Int32Da(r, 12), 0, 30);
                        std::string maglie;
                        for (int i = 1; i < nApp; ++i)
                            maglie += (i > 1 ? "," : "") +
                                      std::to_string(Int32Da(r, 16 + 560 * static_cast<std::size_t>(i - 1) + 24));
                        riga(n() + ") Piano " + std::to_string(Int32Da(r, 0)) + " Maglie " + maglie);
                        break;
                    }
                    case TFamigliaVerifica::Balconi:
                        riga(n() + ") Imp." + std::to_string(Int32Da(r, 1)) + (r[0] ? " Tra. " : " Mur. ") +
                             std::to_string(Int32Da(r, 5)));
                        break;
                    case TFamigliaVerifica::Plinti:
                        riga(n() + ") Imp." + std::to_string(r[1]) + " Filo " + std::to_string(Int32Da(r, 2)));
                        break;
                    case TFamigliaVerifica::Tamponamenti:
                        riga(n() + ") Imp." + std::to_string(Int32Da(r, 16)) + " Fi " + std::to_string(Int32Da(r, 0)) +
                             " Ff " + std::to_string(Int32Da(r, 4)));
                        break;
                    case TFamigliaVerifica::Volte:
                        riga(n() + ") Imp." + std::to_string(Int32Da(r, 0)) + " Num " + std::to_string(Int32Da(r, 4)));
                        break;
                    case TFamigliaVerifica::Archi:
                        riga(n() + ") Imp." + std::to_string(Int32Da(r, 0)) + " Fi " + std::to_string(Int32Da(r, 12)) +
                             " Ff " + std::to_string(Int32Da(r, 16)));
                        break;
                    default: break;
                    }
                }
                break;
            }
            }
        } catch (const std::exception&) {
        }
    }
    Didascalia += SuffissoDidascaliaVerifiche(modello_);
    // The caption names the phase in hand: a phase with nothing to check
    // (the arches of a building without arches) leaves it as it was.
    if (Vista.Titolo && NumElementiDaVerificare > 0)
        Vista.Titolo(Didascalia);
}

// ---------------------------------------------------------------------------
// The family loop.

template <class A>
void TMotoreVerifiche::CicloFamiglia(A& ad, uint8_t inviluppoBase, bool salta)
{
    using Record = typename A::Record;
    struct TInMano {
        int Indice = 0;
        std::unique_ptr<Record> Rec;
        bool DellaFase = true;
        bool DaVerificare = false;
        bool Saltato = false;   // its stored outcome kept
        uint8_t EsitoLetto = checkdata::EV_None; // its outcome byte as read
        TRisultatoElemento Risultato;
        // A file the checker wrote could not be written (a full disk).
        std::exception_ptr ErroreScrittura;
        // The check looked at the file its own phase writes: the run stops.
        std::exception_ptr ErroreFatale;
        // The record's bytes as a worker read them (spans of an overlapped
        // phase), for the caller's rewrite.
        checkdata::TImmagineRecord Immagine;
    };
    const TTipoFaseVerifica fase = TipoFaseVerifica;
    const int n = NumElementiDaVerificare;
    const int nThread = ThreadEffettivi();
    std::vector<std::unique_ptr<TRisorseVerifica>> risorse;
    for (int w = 0; w < nThread; ++w) {
        risorse.push_back(std::make_unique<TRisorseVerifica>(modello_, fileCalcolo_, inviluppoBase, fase));
        risorse.back()->MoltiplicatoreSismico = MoltiplicatoreSismico;
        risorse.back()->PassoPGA = PassoPGA;
        risorse.back()->PrimoPassoPGA = PassoPGA && PrimoPassoPGA;
        risorse.back()->ImpostaPreferenzePGA(preferenzePGA_);
        risorse.back()->MemoriaUnioniPGA = memoriaUnioni_;
        // A span's design checks its sections with the bars its beam line
        // will lay.
        risorse.back()->PosaFerriCampata = PosaFerriCampata;
    }
    // The workers of the phase, started once; none when the family has no
    // checker (its elements are only counted).
    std::unique_ptr<TSquadraVerifiche> squadra;
    if (nThread > 1 && Verificatori.HaVerificatori(FamigliaDellaFase(fase), fase))
        squadra = std::make_unique<TSquadraVerifiche>(nThread);
    // A few elements per worker keep them busy; a bounded batch bounds the
    // memory (a span's record is about a megabyte).
    const int dimLotto = squadra ? std::min(64, 4 * nThread) : 1;

    if (Vista.InizioFase)
        Vista.InizioFase(fase, n);
    if constexpr (requires { ad.PreparaFase(*squadra, nThread, Verificatori); })
        if (squadra && n > 0)
            ad.PreparaFase(*squadra, nThread, Verificatori);
    if (fase == F::FaseVerCampateElev)
        esitiCampate_.clear();
    if (fase == F::FaseVerPareti) {
        esitiPareti_.clear();
        paretiSaltate_.clear();
    }
    TContatoriVerifiche cont;
    std::map<std::string, int> nonVerificati;   // reason -> count
    std::map<std::string, int> nonRichiesti;    // reason -> count
    std::vector<int> saltati;                   // element numbers (from 1) that kept their outcome
    std::exception_ptr guasto;                  // the write that failed
    bool tuttiSuperati = EsitoVerificheGlob != EVG_Negativo;
    bool rosso = false;
    int k = 0;
    using Orologio = std::chrono::steady_clock;
    const auto secondi = [](Orologio::time_point a) {
        return std::chrono::duration<double>(Orologio::now() - a).count();
    };
    // The file a phase that may be overlapped writes back, guarded during
    // each of its checks at any number of threads: a check that looks at
    // it fails the same way on one thread as on eight.
    const checkdata::TFileRisultati* guardato = nullptr;
    if constexpr (A::LetturaParallela)
        if (FaseSovrapponibileVer(fase))
            guardato = ad.FileScritto();
    const auto verificaElemento = [&](TInMano& e, TRisorseVerifica& r) {
        checkdata::TGuardiaFileDellaFase guardia(guardato);
        try {
            e.Risultato = ad.Verifica(*e.Rec, r, Verificatori);
        } catch (const checkdata::ELetturaFileDellaFase&) {
            e.ErroreFatale = std::current_exception();
        } catch (const vantor::EErroreSistema&) {
            e.ErroreScrittura = std::current_exception();
        } catch (const std::exception& x) {
            e.Risultato.Esito = TEsitoElemento::Fallito;
            e.Risultato.Messaggio = x.what();
        } catch (...) {
            e.Risultato.Esito = TEsitoElemento::Fallito;
            e.Risultato.Messaggio = "Errore imprevisto durante la verifica";
        }
    };
    // Whether an element read is of the phase and is to be checked, from
    // its record alone; false when the automatic first run stops at it.
    const auto scegli = [&](TInMano& e) {
        e.DellaFase = ad.DellaFase(*e.Rec);
        const uint8_t esito = ad.Esito(*e.Rec);
        e.EsitoLetto = esito;
        if (!e.DellaFase)
            return true;
        const bool esitoValido =
            esito == checkdata::EV_OK || esito == checkdata::EV_OKNOGRAF || esito == checkdata::EV_KO;
        if (esitoValido && salta) {
            // Stored outcome: counted, not checked again. A byte that is no
            // outcome is no earlier check: the element is checked again,
            // never taken as passed.
            e.Risultato.Esito = esito == checkdata::EV_KO ? TEsitoElemento::Fallito : TEsitoElemento::Superato;
            e.Saltato = true;
        } else if (CercaPrimoElementoDaVerificare && esito == checkdata::EV_None) {
            // The automatic first run stops at the first element still to
            // be checked.
            return false;
        } else {
            e.DaVerificare = true;
        }
        return true;
    };
    // A failed write stops the run at this element, with the family named.
    const auto scrivi = [&](TInMano& e) {
        try {
            ad.Scrivi(e.Indice, *e.Rec, &e.Immagine);
            ad.Svuota();
            return true;
        } catch (const vantor::EErroreSistema& x) {
            guasto = std::make_exception_ptr(ErroreScritturaVer(x, FamigliaDellaFase(fase)));
            Interrompi = true;
            return false;
        }
    };
    // Written back and logged in record order: the files and the log do
    // not depend on the number of threads.
    const auto scriviInOrdine = [&](std::vector<TInMano>& lotto) {
        for (auto& e : lotto) {
            if (Vista.Elemento)
                Vista.Elemento(e.Indice + 1, ElencoElementiDaVerificare.size() > static_cast<std::size_t>(e.Indice)
                                                 ? ElencoElementiDaVerificare[static_cast<std::size_t>(e.Indice)]
                                                 : std::string());
            if (!e.DellaFase)
                continue;
            if (e.ErroreFatale) {
                guasto = e.ErroreFatale;
                Interrompi = true;
                return;
            }
            if (e.DaVerificare && (e.ErroreScrittura || (e.Risultato.Esito != TEsitoElemento::NonVerificato &&
                                                         e.Risultato.Esito != TEsitoElemento::NonRichiesto))) {
                // On disk before it is counted: a write that fails stops the
                // run at this element, and the counts say what the files hold.
                try {
                    if (e.ErroreScrittura)
                        std::rethrow_exception(e.ErroreScrittura);
                    if (e.Risultato.InOrdine)
                        e.Risultato.InOrdine();
                } catch (const vantor::EErroreSistema& x) {
                    guasto = std::make_exception_ptr(ErroreScritturaVer(x, FamigliaDellaFase(fase)));
                    Interrompi = true;
                    return;
                }
                if (!scrivi(e))
                    return;
                ++cont.Verificati;
                // The joints' hierarchy design leaves the outcome as it
                // found it: it judges nothing.
                if (fase != F::FaseGerResPro)
                    esitiDellaCorsa_.insert({FamigliaDellaFase(fase), e.Indice});
            } else if (e.DaVerificare && e.EsitoLetto != checkdata::EV_None &&
                       !esitiDellaCorsa_.count({FamigliaDellaFase(fase), e.Indice})) {
                // Not checked or not asked this time, over an outcome an
                // earlier run stored (another preference, another checker):
                // the record goes back with its outcome cleared (the entry
                // cleared it), so that no window, summary or later skip
                // takes that outcome for this run's.
                if (!scrivi(e))
                    return;
            }
            ++cont.Elementi;
            if (e.Saltato) {
                ++cont.Saltati;
                saltati.push_back(e.Indice + 1);
            }
            const std::string riga = static_cast<std::size_t>(e.Indice) < ElencoElementiDaVerificare.size()
                                         ? ElencoElementiDaVerificare[static_cast<std::size_t>(e.Indice)]
                                         : std::to_string(e.Indice + 1);
            std::string titolo;
            if constexpr (requires { ad.Titolo(*e.Rec, e.Indice, riga); })
                titolo = e.Rec ? ad.Titolo(*e.Rec, e.Indice, riga) : riga;
            else
                titolo = std::string(ad.Prefisso()) + riga;
            switch (e.Risultato.Esito) {
            case TEsitoElemento::Fallito:
                ++cont.Falliti;
                if (!rosso && Vista.GaugeRosso)
                    Vista.GaugeRosso();
                rosso = true;
                if (Giornale && (ad.ErroriDelRecord() || !e.Risultato.Messaggio.empty() || !e.Risultato.Dettagli.empty() ||
                                 !e.Risultato.Avvisi.empty())) {
                    Giornale->VisualizzaTitolo(titolo, ColoreGiornaleTitolo, static_cast<int>(FamigliaDellaFase(fase)),
                                               e.Indice);
                    if (!e.Risultato.Messaggio.empty())
                        Giornale->VisualizzaErrore(e.Risultato.Messaggio, ColoreGiornaleErrore);
                    for (const auto& m : e.Risultato.Dettagli)
                        Giornale->VisualizzaErrore(m, ColoreGiornaleErrore);
                    if (ad.ErroriDelRecord())
                        ad.Errori(*e.Rec, *Giornale);
                    for (const auto& m : e.Risultato.Avvisi)
                        Giornale->VisualizzaErrore(m, ColoreGiornaleAvviso);
                }
                break;
            case TEsitoElemento::Superato:
                ++cont.Superati;
                if (Giornale && (ad.Segnalazioni(*e.Rec) || !e.Risultato.Avvisi.empty())) {
                    Giornale->VisualizzaTitolo(titolo, ColoreGiornaleTitolo, static_cast<int>(FamigliaDellaFase(fase)),
                                               e.Indice);
                    if (ad.Segnalazioni(*e.Rec))
                        ad.Avvisi(*e.Rec, *Giornale);
                    else
                        Giornale->VisualizzaTitolo("VERIFICATA", ColoreGiornaleTitolo);
                    for (const auto& m : e.Risultato.Avvisi)
                        Giornale->VisualizzaErrore(m, ColoreGiornaleAvviso);
                }
                break;
            case TEsitoElemento::NonVerificato:
                ++cont.NonVerificati;
                ++nonVerificati[e.Risultato.Motivo.empty() ? std::string("verifica non eseguita") : e.Risultato.Motivo];
                break;
            case TEsitoElemento::NonRichiesto:
                ++cont.NonRichiesti;
                ++nonRichiesti[e.Risultato.Motivo];
                break;
            }
            tuttiSuperati = tuttiSuperati && (e.Risultato.Esito == TEsitoElemento::Superato ||
                                              e.Risultato.Esito == TEsitoElemento::NonRichiesto);
            if (fase == F::FaseVerCampateElev)
                esitiCampate_[e.Indice] = e.Risultato.Esito;
            if (fase == F::FaseVerPareti) {
                esitiPareti_[e.Indice] = e.Risultato.Esito;
                if (e.Saltato)
                    paretiSaltate_.insert(e.Indice);
            }
            if (Vista.EsitoElemento)
                Vista.EsitoElemento(fase, e.Indice, e.Risultato);
            if (DopoElemento)
                DopoElemento(fase, e.Indice, e.Risultato);
            if (DopoElementoRecord)
                DopoElementoRecord(fase, e.Indice, e.Risultato,
                                   TRecordElementoVer(static_cast<const Record*>(e.Rec.get())));
            if (Vista.ElaboraMessaggi)
                Vista.ElaboraMessaggi();
        }
    };
    // The next batch read and checked on the other workers while the caller
    // writes back the last one. The records are the same as in turn: no
    // element of the next batch is written by the last, and no check looks
    // at the file its phase writes (each task holds a guard on that file,
    // and a check that reaches it stops the run). The automatic first run,
    // which stops at an element while reading, keeps the route in turn.
    bool sovrapposto = false;
    if constexpr (A::LetturaParallela)
        sovrapposto = squadra && !CercaPrimoElementoDaVerificare && FaseSovrapponibileVer(fase);
    if constexpr (A::LetturaParallela) {
        if (sovrapposto) {
            struct TLottoInVolo {
                std::vector<TInMano> Elementi;
                std::vector<int64_t> Posizioni;
                std::vector<std::exception_ptr> Errori;
                std::vector<std::unique_ptr<vantor::TFlussoFile>> Flussi;
                std::function<void(std::size_t, int)> Compito;
            };
            const std::filesystem::path percorso = ad.Percorso();
            const checkdata::TFileRisultati* scritto = ad.FileScritto();
            // The buffers of the images of the batches written, handed to
            // the next ones (a span's bytes, some 283 kB, not made afresh
            // and zeroed for every read); on the caller's thread only.
            std::vector<std::vector<uint8_t>> immaginiLibere;
            // The places are taken here, on the caller's thread, while no
            // write is under way; the workers' streams are opened afresh.
            const auto prepara = [&](TLottoInVolo& b) {
                const int quanti = std::min(dimLotto, n - k);
                b.Elementi.clear();
                b.Elementi.resize(static_cast<std::size_t>(quanti));
                for (auto& e : b.Elementi) {
                    if (immaginiLibere.empty())
                        break;
                    e.Immagine.Byte = std::move(immaginiLibere.back());
                    immaginiLibere.pop_back();
                }
                b.Posizioni.resize(static_cast<std::size_t>(quanti));
                b.Errori.assign(static_cast<std::size_t>(quanti), nullptr);
                b.Flussi.clear();
                b.Flussi.resize(static_cast<std::size_t>(nThread));
                for (int i = 0; i < quanti; ++i) {
                    b.Elementi[static_cast<std::size_t>(i)].Indice = k + i;
                    b.Posizioni[static_cast<std::size_t>(i)] = ad.Posizione(k + i);
                }
                k += quanti;
                b.Compito = [&b, &ad, &risorse, &percorso, &verificaElemento, &scegli, scritto](std::size_t j, int w) {
                    checkdata::TGuardiaFileDellaFase guardia(scritto);
                    TInMano& e = b.Elementi[j];
                    try {
                        auto& f = b.Flussi[static_cast<std::size_t>(w)];
                        if (!f)
                            f = std::make_unique<vantor::TFlussoFile>(percorso, vantor::TFlussoFile::Modo::Leggi);
                        // A record of another phase is only counted: its
                        // record is never looked at, written or logged.
                        if constexpr (requires { ad.DellaFaseSuFile(*f, int64_t{}); })
                            if (b.Posizioni[j] != 0 && !ad.DellaFaseSuFile(*f, b.Posizioni[j])) {
                                e.DellaFase = false;
                                return;
                            }
                        e.Rec = ad.LeggiDa(*f, b.Posizioni[j], &e.Immagine);
                    } catch (...) {
                        b.Errori[j] = std::current_exception();
                        return;
                    }
                    scegli(e);
                    if (e.DaVerificare)
                        verificaElemento(e, *risorse[static_cast<std::size_t>(w)]);
                };
            };
            TLottoInVolo lotti[2];
            // Whatever leaves this block, no task is left running on the
            // batches.
            struct TAttesa {
                TSquadraVerifiche& S;
                ~TAttesa() { S.Attendi(); }
            } attesa{*squadra};
            auto t0 = Orologio::now();
            prepara(lotti[0]);
            squadra->Avvia(lotti[0].Elementi.size(), lotti[0].Compito);
            Tempi.Lettura += secondi(t0);
            for (int cur = 0;; cur = 1 - cur) {
                TLottoInVolo& b = lotti[cur];
                t0 = Orologio::now();
                squadra->Attendi();
                Tempi.Verifica += secondi(t0);
                // The first record that cannot be read stops the phase, as
                // its read in order would; the batches before it are written.
                for (const auto& x : b.Errori)
                    if (x)
                        std::rethrow_exception(x);
                const bool altro = k < n && !Interrompi;
                if (altro) {
                    t0 = Orologio::now();
                    prepara(lotti[1 - cur]);
                    squadra->Avvia(lotti[1 - cur].Elementi.size(), lotti[1 - cur].Compito);
                    Tempi.Lettura += secondi(t0);
                }
                t0 = Orologio::now();
                scriviInOrdine(b.Elementi);
                for (auto& e : b.Elementi)
                    if (e.Immagine.Byte.capacity() > 0)
                        immaginiLibere.push_back(std::move(e.Immagine.Byte));
                b.Elementi.clear();
                Tempi.Scrittura += secondi(t0);
                // An interruption or a failed write leaves the batch in
                // flight unwritten, as a batch not yet read.
                if (!altro || Interrompi)
                    break;
            }
        }
    }
    // The workers' own streams on the family's file, opened afresh for each
    // batch: what the caller wrote back after the last one is on disk by
    // then, and no worker keeps bytes of it from before.
    std::vector<std::unique_ptr<vantor::TFlussoFile>> flussi(static_cast<std::size_t>(nThread));
    while (!sovrapposto && k < n && !Interrompi) {
        auto t0 = Orologio::now();
        std::vector<TInMano> lotto;
        // The batch's records read ahead on the workers; each is taken
        // below in record order as if read there.
        std::vector<std::unique_ptr<Record>> letti;
        if constexpr (A::LetturaParallela) {
            if (squadra) {
                const int quanti = std::min(dimLotto, n - k);
                std::vector<int64_t> posizioni(static_cast<std::size_t>(quanti));
                for (int i = 0; i < quanti; ++i)
                    posizioni[static_cast<std::size_t>(i)] = ad.Posizione(k + i);
                const std::filesystem::path percorso = ad.Percorso();
                for (auto& f : flussi)
                    f.reset();
                letti.resize(static_cast<std::size_t>(quanti));
                std::vector<std::exception_ptr> errori(static_cast<std::size_t>(quanti));
                const std::function<void(std::size_t, int)> leggi = [&](std::size_t j, int w) {
                    try {
                        auto& f = flussi[static_cast<std::size_t>(w)];
                        if (!f)
                            f = std::make_unique<vantor::TFlussoFile>(percorso, vantor::TFlussoFile::Modo::Leggi);
                        letti[j] = ad.LeggiDa(*f, posizioni[j]);
                    } catch (...) {
                        errori[j] = std::current_exception();
                    }
                };
                squadra->Esegui(static_cast<std::size_t>(quanti), leggi);
                // The first record that cannot be read stops the phase, as
                // its read in order would.
                for (const auto& x : errori)
                    if (x)
                        std::rethrow_exception(x);
            }
        }
        while (k < n && static_cast<int>(lotto.size()) < dimLotto && !Interrompi) {
            TInMano e;
            e.Indice = k;
            const std::size_t i = lotto.size();
            if (i < letti.size())
                e.Rec = std::move(letti[i]);
            else if constexpr (A::LetturaParallela)
                // Read once into the fresh record, on the family's own stream.
                e.Rec = ad.LeggiDa(ad.Flusso(), ad.Posizione(k));
            else
                e.Rec = ad.Leggi(k);
            if (!scegli(e)) {
                Interrompi = true;
                break;
            }
            lotto.push_back(std::move(e));
            ++k;
        }
        Tempi.Lettura += secondi(t0);
        t0 = Orologio::now();
        // Check the batch, spread over the workers.
        std::vector<std::size_t> daFare;
        for (std::size_t i = 0; i < lotto.size(); ++i)
            if (lotto[i].DaVerificare)
                daFare.push_back(i);
        const auto verifica = [&](std::size_t i, TRisorseVerifica& r) { verificaElemento(lotto[i], r); };
        if (!squadra || daFare.size() <= 1) {
            for (std::size_t i : daFare)
                verifica(i, *risorse[0]);
        } else {
            const std::function<void(std::size_t, int)> compito = [&](std::size_t j, int w) {
                verifica(daFare[j], *risorse[static_cast<std::size_t>(w)]);
            };
            squadra->Esegui(daFare.size(), compito);
        }
        Tempi.Verifica += secondi(t0);
        t0 = Orologio::now();
        scriviInOrdine(lotto);
        Tempi.Scrittura += secondi(t0);
    }
    // A floor bay no strip crosses has no record of its own, yet it is an
    // element of the model with a check: counted as not checked, named in
    // the log, and the run's outcome is not positive.
    if (fase == F::FaseVerSolai)
        if (const auto [quanti, motivo] = CampiSolaioScopertiVer(modello_); quanti > 0) {
            cont.Elementi += quanti;
            cont.NonVerificati += quanti;
            nonVerificati[motivo] += quanti;
            tuttiSuperati = false;
        }
    // A family that could not be checked says so once, never as passed.
    if (Giornale) {
        // Which elements kept the outcome of an earlier run, so that the
        // engineer knows what this run did not look at again.
        if (!saltati.empty())
            Giornale->VisualizzaTitolo(DidascaliaFaseVer(fase) + ": " + std::to_string(saltati.size()) +
                                           (saltati.size() == 1 ? " elemento già verificato, non ripetuto"
                                                                : " elementi già verificati, non ripetuti") +
                                           " (esito memorizzato): " + ElencoNumeriVer(saltati),
                                       ColoreGiornaleAvviso);
        for (const auto& [motivo, quanti] : nonVerificati)
            Giornale->VisualizzaTitolo(DidascaliaFaseVer(fase) + ": " + std::to_string(quanti) +
                                           (quanti == 1 ? " elemento non verificato (" : " elementi non verificati (") +
                                           motivo + ")",
                                       ColoreGiornaleErrore);
        for (const auto& [motivo, quanti] : nonRichiesti)
            if (senzaVerificaDette_.emplace(FamigliaDellaFase(fase), motivo).second)
                Giornale->VisualizzaTitolo(DidascaliaFaseVer(fase) + ": " + std::to_string(quanti) +
                                           (quanti == 1 ? " elemento senza verifica (" : " elementi senza verifica (") +
                                           motivo + ")",
                                       ColoreGiornaleTitolo);
    }
    EsitoVerificheGlob = tuttiSuperati ? EVG_Positivo : EVG_Negativo;
    PerFase[fase].Somma(cont);
    Totali.Somma(cont);
    if (Vista.FineFase)
        Vista.FineFase(fase, cont);
    // The phase is counted as far as it was written; the run, or the caller
    // of the phase, stops on the failed write.
    if (guasto)
        std::rethrow_exception(guasto);
}

void TMotoreVerifiche::VerificaElementi(uint8_t inviluppoBase, TTipoFaseVerifica fase, bool salta)
{
    if (!inCorsa_) {
        senzaVerificaDette_.clear();
        preferenzePGA_ = PreferenzePGACorsa(modello_);
        memoriaUnioni_ = MemoriaUnioniPGA ? MemoriaUnioniPGA : std::make_shared<TMemoriaUnioniPGA>();
    }
    // A phase made on its own on a stamped check set (the capacity design
    // of the model input, after a run) rewrites its records with this
    // calculation and model: the families valid before are stamped again
    // with what it leaves, once it went through. Within a run there is no
    // stamp until the run's end.
    std::optional<checkdata::TRiscritturaRecord> riscrittura;
    if (checkdata::TimbroVerifichePresente(base_)) {
        std::vector<checkdata::TFamigliaRecord> tutte;
        for (int f = 0; f < checkdata::NumFamiglieRecord; ++f)
            tutte.push_back(static_cast<checkdata::TFamigliaRecord>(f));
        riscrittura.emplace(base_, std::move(tutte), &modello_);
    }
    VerificaElementiFase(inviluppoBase, fase, salta);
    if (riscrittura)
        riscrittura->Conferma();
}

void TMotoreVerifiche::VerificaElementiFase(uint8_t inviluppoBase, TTipoFaseVerifica fase, bool salta)
{
    GeneraElencoElementiDaVerificare(fase);
    if (NumElementiDaVerificare <= 0) {
        TContatoriVerifiche cont;
        // Floor bays with no strip at all: not checked, said so.
        if (fase == F::FaseVerSolai)
            if (const auto [quanti, motivo] = CampiSolaioScopertiVer(modello_); quanti > 0) {
                cont.Elementi = cont.NonVerificati = quanti;
                if (Giornale)
                    Giornale->VisualizzaTitolo(DidascaliaFaseVer(fase) + ": " + std::to_string(quanti) +
                                                   (quanti == 1 ? " elemento non verificato ("
                                                                : " elementi non verificati (") +
                                                   motivo + ")",
                                               ColoreGiornaleErrore);
                EsitoVerificheGlob = EVG_Negativo;
                PerFase[fase].Somma(cont);
                Totali.Somma(cont);
            }
        if (Vista.FineFase)
            Vista.FineFase(fase, cont);
        return;
    }
    const TFamigliaVerifica fam = FamigliaDellaFase(fase);
    switch (fam) {
    case TFamigliaVerifica::Campate: {
        TApertoVer<checkdata::TCampata> a;
        TAdattatoreCampateVer ad;
        ad.Fondazione = fase == F::FaseVerCampateFond;
        if (fase == F::FaseVerCampateElev)
            esitoPrimaCampate_ = EsitoVerificheGlob;
        CicloFamiglia(ad, inviluppoBase, salta);
        break;
    }
    case TFamigliaVerifica::Colonne: {
        TApertoVer<checkdata::TColonna> a;
        TAdattatoreColonneVer ad;
        CicloFamiglia(ad, inviluppoBase, salta);
        break;
    }
    case TFamigliaVerifica::Pareti: {
        TApertoVer<checkdata::TParete> a;
        TAdattatorePareteVer ad;
        esitoPrimaPareti_ = EsitoVerificheGlob;
        CicloFamiglia(ad, inviluppoBase, salta);
        if (!Interrompi)
            UniformaPileParetiCAVer(inviluppoBase);
        if (!Interrompi)
            VerificaGruppiPareteCAVer(inviluppoBase);
        break;
    }
    case TFamigliaVerifica::NodiStru: {
        // The preparation and the outcome of the joints have nothing to do
        // without the node check's task.
        if (!Verificatori.Nodo(fase) &&
            (FaseNodiAusiliaria(fase) ||
             (fase == F::FaseGerResVer && !checkdata::PreferenzeVerifiche().Varie.Gerarchia_Resistenze_Verifica)))
            break;
        TApertoVer<checkdata::TNodoStru> a;
        TAdattatoreNodiVer ad;
        ad.Fase = fase;
        {
            // The joints' phases in the order of the run.
            const F nodi[] = {F::FaseGerResPro, F::FaseVerNodiStru, F::FaseGerResVer, F::FaseVerNodiEsitoGlob};
            const auto qui = std::find(std::begin(nodi), std::end(nodi), fase);
            ad.UltimaFaseNodi = qui == std::end(nodi) ||
                                std::none_of(qui + 1, std::end(nodi), [&](F f) { return Verificatori.Nodo(f) != nullptr; });
        }
        // The joints' phases share one outcome byte: a node's stored outcome
        // says its joint was checked, not that the hierarchy of strengths or
        // the folded outcome were. Skipping them on it would leave, after a
        // run stopped in the joints and started again, the hierarchy of every
        // node already checked undone and its outcome that of the joint
        // alone. Both fold what the record holds and run again from it.
        CicloFamiglia(ad, inviluppoBase, salta && fase == F::FaseVerNodiStru);
        break;
    }
    case TFamigliaVerifica::Platee:
    case TFamigliaVerifica::Solai:
    case TFamigliaVerifica::Balconi:
    case TFamigliaVerifica::Plinti:
    case TFamigliaVerifica::Tamponamenti:
    case TFamigliaVerifica::Volte:
    case TFamigliaVerifica::Archi: {
        TAdattatoreTipizzatoVer ad;
        ad.Famiglia = fam;
        ad.D = DescrittoreFamigliaVer(fam);
        ad.File = std::make_unique<vantor::TFlussoFile>(base_ + ad.D.Suffisso, vantor::TFlussoFile::Modo::LeggiScrivi);
        CicloFamiglia(ad, inviluppoBase, salta);
        // The plinths' differential settlements, once every plinth has its
        // own: under the service combinations, so with the ultimate run of
        // a design or an assessment, not at the steps of its search.
        if (fam == TFamigliaVerifica::Plinti && !Interrompi && inviluppoBase == corlin::TV_SLV && !PassoPGA)
            AnalisiCedimentiPlintiVer(*ad.File);
        break;
    }
    default: break;
    }
}

vantor::EErroreSistema TMotoreVerifiche::ErroreScritturaVer(const vantor::EErroreSistema& e,
                                                           TFamigliaVerifica famiglia) const
{
    const std::string causa = e.Causa().empty() ? std::string("errore di scrittura sul disco") : e.Causa();
    const std::string archivio = NomeArchivio.empty() ? std::string() : " \"" + NomeArchivio + "\"";
    const std::string fam = NomeFamigliaVer(famiglia);
    const bool spazio = causa == vantor::DescrizioneErroreApi(ENOSPC) || causa == vantor::DescrizioneErroreApi(EDQUOT);
    return vantor::EErroreSistema("Impossibile scrivere i risultati delle verifiche" + (fam.empty() ? "" : " " + fam) +
                                      " del progetto" + archivio + ": " + causa + "." +
                                      (spazio ? " Liberare spazio sul disco e riavviare le verifiche."
                                              : " Riavviare le verifiche."),
                                  causa);
}

void TMotoreVerifiche::ScritturaFallitaVer(const vantor::EErroreSistema& e, TFamigliaVerifica famiglia)
{
    ErroreScrittura = ErroreScritturaVer(e, famiglia).Messaggio();
    // The final message carries the cause: the log may be long.
    const std::string archivio = NomeArchivio.empty() ? std::string() : " \"" + NomeArchivio + "\"";
    erroreBreve_ = "Risultati non scritti nel progetto" + archivio + ": " +
                   (e.Causa().empty() ? std::string("errore di scrittura sul disco") : e.Causa());
    Interrompi = true;
    if (Giornale) {
        Giornale->RigaVuota();
        Giornale->VisualizzaTitolo(ErroreScrittura, ColoreGiornaleErrore);
    }
}

bool TMotoreVerifiche::Esegui(bool salta)
{
    // The lists are those of this run's files only, however it ends.
    struct TElenchiDellaCorsa {
        std::map<TFamigliaVerifica, std::vector<std::string>>& E;
        ~TElenchiDellaCorsa() { E.clear(); }
    } elenchi{elenchiControllati_};
    elenchiControllati_.clear();
    using Orologio = std::chrono::steady_clock;
    const auto secondi = [](Orologio::time_point a) {
        return std::chrono::duration<double>(Orologio::now() - a).count();
    };
    const auto inizioControllo = Orologio::now();
    ControllaFileConElenchi(&elenchiControllati_);
    const double controllo = secondi(inizioControllo);
    // From the first record written until the stamp at the end, the folder
    // holds no check set: a run killed on the way leaves none behind.
    checkdata::AvviaTimbroVerifiche(base_);
    // The beam lines' bar record of the checks before goes with them.
    AnnullaFerriPosatiTravate();
    interrotta_ = false;
    Interrompi = false;
    senzaVerificaDette_.clear();
    esitiDellaCorsa_.clear();
    preferenzePGA_ = PreferenzePGACorsa(modello_);
    memoriaUnioni_ = MemoriaUnioniPGA ? MemoriaUnioniPGA : std::make_shared<TMemoriaUnioniPGA>();
    inCorsa_ = true;
    struct TFineCorsa {
        bool& c;
        ~TFineCorsa() { c = false; }
    } fineCorsa{inCorsa_};
    Totali = {};
    PerFase.clear();
    Tempi = {};
    Tempi.Controllo = controllo;
    MessaggioFinale.clear();
    // The calculation's results read once for the run's length: the workers
    // of every phase share what this reader holds instead of each reading
    // the whole file again. A missing or damaged file is left to the
    // checkers that need it, which report it as before.
    corlin::TDatiCalcoloSEF risultatiDellaCorsa;
    if (std::error_code ec; !fileCalcolo_.empty() && std::filesystem::is_regular_file(fileCalcolo_, ec)) {
        risultatiDellaCorsa.setNomeFileCalcolo(fileCalcolo_);
        try {
            risultatiDellaCorsa.GetPSefInput();
        } catch (const std::exception&) {
        }
    }
    ErroreScrittura.clear();
    erroreBreve_.clear();
    if (Giornale) {
        Giornale->Inizializza();
        // The foundations' soil checks take approach 2 whatever the
        // preferences ask when the code admits no other: the log says so
        // once, before the elements.
        if (const auto avviso = checkdata::AvvisoApproccioFondazioni(
                checkdata::PreferenzeVerifiche(), modello_.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
            !avviso.empty())
            Giornale->VisualizzaTitolo(avviso, ColoreGiornaleAvviso);
    }
    const uint8_t inviluppo = SceltaInviluppoBase();
    // "Annulla" in the sliding and overturning window stops the run before
    // its first phase.
    // A write that fails (a full disk) stops the run where it happens, with
    // its cause in the log; a failed write of an element is handled in the
    // family loop, which keeps the counts of what was written.
    TFamigliaVerifica famiglia = TFamigliaVerifica::Nessuna;
    // The checkers ask each node's members (free ends, cantilevers) from an
    // index built once: no check moves a node or a member's end.
    const nubrel::TIndiceAsteNodi asteNodi(modello_);
    try {
        const bool prosegui = PassoPGA || VerificaEquilibrioGlobaleVer();
        if (!prosegui)
            Interrompi = true;
        bool prima = true;
        for (const auto& p : FasiVerifiche()) {
            if ((!prima || !prosegui) && Interrompi)
                break;
            prima = false;
            famiglia = FamigliaDellaFase(p.Fase);
            VerificaElementi(inviluppo, p.Fase, salta);
            if (p.Fase == F::FaseVerCampateElev && !Interrompi) {
                const auto t0 = Orologio::now();
                RiverificaCampateConFerriPosatiVer(inviluppo);
                Tempi.Riverifica += secondi(t0);
            }
            if (Vista.ProgressoBarra)
                Vista.ProgressoBarra(p.PassoBarra, 16);
        }
    } catch (const vantor::EErroreSistema& e) {
        ScritturaFallitaVer(e, famiglia);
    }
    interrotta_ = Interrompi;
    // Last of the files: the stamp of the records as the run left them, with
    // the calculation and the model they were made on. One that cannot be
    // written (the disk that stopped the run is still full) leaves a set no
    // reader takes; the run says so, with the first cause it met.
    const auto inizioTimbro = Orologio::now();
    try {
        checkdata::ScriviTimbroVerifiche(base_, modello_, !interrotta_);
        Tempi.Timbro = secondi(inizioTimbro);
    } catch (const vantor::EErroreSistema& e) {
        if (erroreBreve_.empty())
            ScritturaFallitaVer(e, TFamigliaVerifica::Nessuna);
        interrotta_ = true;
    }
    // The caption of the run as a whole, once no phase is in hand.
    Didascalia = "Verifiche" + SuffissoDidascaliaVerifiche(modello_);
    if (Vista.Titolo)
        Vista.Titolo(Didascalia);
    if (interrotta_) {
        MessaggioFinale = "VERIFICHE INTERROTTE!";
        if (!erroreBreve_.empty())
            MessaggioFinale += " " + erroreBreve_;
        ColoreFinale = ColoreGiornaleErrore;
    } else {
        MessaggioFinale = "VERIFICHE COMPLETATE CON ESITO ";
        if (EsitoVerificheGlob == EVG_Positivo) {
            MessaggioFinale += "POSITIVO";
            ColoreFinale = ColoreGiornalePositivo;
        } else if (EsitoVerificheGlob == EVG_Nessuno) {
            MessaggioFinale += "POSITIVO";
            ColoreFinale = vantor::clBlue;
        } else {
            MessaggioFinale += "NEGATIVO";
            ColoreFinale = ColoreGiornaleErrore;
        }
    }
    if (Giornale) {
        Giornale->RigaVuota();
        Giornale->RigaVuota();
        Giornale->VisualizzaTitolo(MessaggioFinale, ColoreFinale);
    }
    return !interrotta_;
}

} // namespace checks
