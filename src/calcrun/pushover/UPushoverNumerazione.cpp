#include "calcrun/pushover/UPushoverNumerazione.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>

#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"

namespace calcrun {

namespace fs = std::filesystem;

namespace {

using vantor::TFlusso;
using vantor::TFlussoMemoria;

constexpr char FirmaNumerazione[8] = {'M', 'O', 'V', 'R', 'A', '-', 'N', 'N'};
// Signature, version, content size, CRC-32 of the content.
constexpr std::size_t DimIntestazioneNumerazione = 8 + 4 + 8 + 4;
// The smallest record of each list: a node (three coordinates, storey,
// body, model node, off-body flag, origin node), a body (kind, parent,
// three coordinates, storey, model node), an element (two nodes, role,
// solver kind, column flag, model member), an entry (direction,
// storeys and the three counts).
constexpr std::size_t DimNodoNum = 3 * 8 + 4 + 4 + 4 + 1 + 4;
constexpr std::size_t DimCorpoNum = 1 + 4 + 3 * 8 + 4 + 4;
constexpr std::size_t DimElementoNum = 4 + 4 + 1 + 1 + 1 + 4;
constexpr std::size_t DimVoceNum = 1 + 4 + 3 * 4;

int32_t ConteggioNum(std::size_t n)
{
    if (n > static_cast<std::size_t>(INT32_MAX))
        throw vantor::EIntOverflow("troppi elementi da salvare (" + std::to_string(n) + ")");
    return static_cast<int32_t>(n);
}

void ScriviVoceNum(TFlusso& s, const TVoceNumerazionePushover& v)
{
    const auto& m = v.Geometria;
    s.ScriviByte(v.Direzione);
    s.ScriviInteger(m.NumPiani);
    s.ScriviInteger(ConteggioNum(m.Nodi.size()));
    for (const auto& n : m.Nodi) {
        s.ScriviDouble(n.X);
        s.ScriviDouble(n.Y);
        s.ScriviDouble(n.Z);
        s.ScriviInteger(n.Piano);
        s.ScriviInteger(n.Master);
        s.ScriviInteger(n.NodoModello);
        s.ScriviBoolean(n.FuoriRigido);
        s.ScriviInteger(n.NodoOrigine);
    }
    s.ScriviInteger(ConteggioNum(m.Master.size()));
    for (const auto& c : m.Master) {
        s.ScriviByte(c.Tipo);
        s.ScriviInteger(c.Padre);
        s.ScriviDouble(c.X);
        s.ScriviDouble(c.Y);
        s.ScriviDouble(c.Z);
        s.ScriviInteger(c.Piano);
        s.ScriviInteger(c.NodoModello);
    }
    s.ScriviInteger(ConteggioNum(m.Aste.size()));
    for (const auto& a : m.Aste) {
        s.ScriviInteger(a.NodoI);
        s.ScriviInteger(a.NodoJ);
        s.ScriviByte(static_cast<uint8_t>(a.Ruolo));
        s.ScriviByte(a.Tipo);
        s.ScriviBoolean(a.Pilastro);
        s.ScriviInteger(a.AstaModello);
    }
}

// A fault of the file's content: the reader's reason, not a message of its
// own.
struct TDifettoNum {
    std::string Dettaglio;
};

double CoordinataNum(TFlusso& s, const char* cosa, std::size_t k)
{
    const double v = s.LeggiDouble();
    if (!std::isfinite(v))
        throw TDifettoNum{std::string(cosa) + " " + std::to_string(k) + ": coordinate non valide"};
    return v;
}

TVoceNumerazionePushover LeggiVoceNum(TFlusso& s)
{
    TVoceNumerazionePushover v;
    auto& m = v.Geometria;
    const uint8_t dir = s.LeggiByte();
    if (!corlin::DirAnalisiNLValida(dir))
        throw TDifettoNum{"direzione di analisi non valida (" + std::to_string(dir) + ")"};
    v.Direzione = static_cast<corlin::TDirAnalisiNL>(dir);
    m.NumPiani = s.LeggiInteger();
    if (m.NumPiani < 0)
        throw TDifettoNum{"numero di piani non valido (" + std::to_string(m.NumPiani) + ")"};
    // Every count is bounded by the bytes that remain; each list holds its
    // dummy entry 0.
    m.Nodi.assign(std::size_t(s.LeggiConteggio(DimNodoNum)), {});
    for (std::size_t k = 0; k < m.Nodi.size(); ++k) {
        auto& n = m.Nodi[k];
        n.X = CoordinataNum(s, "nodo", k);
        n.Y = CoordinataNum(s, "nodo", k);
        n.Z = CoordinataNum(s, "nodo", k);
        n.Piano = s.LeggiInteger();
        n.Master = s.LeggiInteger();
        n.NodoModello = s.LeggiInteger();
        n.FuoriRigido = s.LeggiBoolean();
        n.NodoOrigine = s.LeggiInteger();
    }
    m.Master.assign(std::size_t(s.LeggiConteggio(DimCorpoNum)), {});
    for (std::size_t k = 0; k < m.Master.size(); ++k) {
        auto& c = m.Master[k];
        c.Tipo = s.LeggiByte();
        c.Padre = s.LeggiInteger();
        c.X = CoordinataNum(s, "corpo rigido", k);
        c.Y = CoordinataNum(s, "corpo rigido", k);
        c.Z = CoordinataNum(s, "corpo rigido", k);
        c.Piano = s.LeggiInteger();
        c.NodoModello = s.LeggiInteger();
    }
    m.Aste.assign(std::size_t(s.LeggiConteggio(DimElementoNum)), {});
    for (auto& a : m.Aste) {
        a.NodoI = s.LeggiInteger();
        a.NodoJ = s.LeggiInteger();
        const uint8_t ruolo = s.LeggiByte();
        if (ruolo > static_cast<uint8_t>(TRuoloAstaPushover::Collegamento))
            throw TDifettoNum{"ruolo di elemento non valido (" + std::to_string(ruolo) + ")"};
        a.Ruolo = static_cast<TRuoloAstaPushover>(ruolo);
        a.Tipo = s.LeggiByte();
        a.Pilastro = s.LeggiBoolean();
        a.AstaModello = s.LeggiInteger();
    }
    if (m.Nodi.empty() || m.Master.empty() || m.Aste.empty())
        throw TDifettoNum{"elenchi senza la voce iniziale"};
    // Every node and body named must exist: a drawing that followed a
    // dangling number would put a member, or its stage, where nothing is.
    const auto nn = m.Nodi.size(), nc = m.Master.size();
    auto esiste = [](int k, std::size_t n, bool zero) { return k >= (zero ? 0 : 1) && std::size_t(k) < n; };
    for (std::size_t k = 1; k < m.Nodi.size(); ++k) {
        const auto& n = m.Nodi[k];
        if (!esiste(n.Master, nc, true))
            throw TDifettoNum{"il nodo " + std::to_string(k) + " nomina il corpo rigido " + std::to_string(n.Master) +
                           ", che non esiste"};
        if (!esiste(n.NodoOrigine, nn, true))
            throw TDifettoNum{"il nodo " + std::to_string(k) + " nomina il nodo " + std::to_string(n.NodoOrigine) +
                           ", che non esiste"};
    }
    for (std::size_t k = 1; k < m.Master.size(); ++k)
        if (!esiste(m.Master[k].Padre, nc, true))
            throw TDifettoNum{"il corpo rigido " + std::to_string(k) + " nomina il corpo rigido " +
                           std::to_string(m.Master[k].Padre) + ", che non esiste"};
    for (std::size_t k = 1; k < m.Aste.size(); ++k)
        for (const int n : {m.Aste[k].NodoI, m.Aste[k].NodoJ})
            if (!esiste(n, nn, false))
                throw TDifettoNum{"l'elemento " + std::to_string(k) + " nomina il nodo " + std::to_string(n) +
                               ", che non esiste"};
    return v;
}

// The entries of a file, or the reason it cannot be read.
struct TFileNumLetto {
    TStatoNumerazionePushover Stato = TStatoNumerazionePushover::Mancante;
    std::string Dettaglio;
    std::vector<TVoceNumerazionePushover> Voci;
};

TFileNumLetto LeggiFileNum(const fs::path& f)
{
    TFileNumLetto r;
    std::error_code ec;
    if (!fs::exists(f, ec)) {
        r.Stato = TStatoNumerazionePushover::Mancante;
        return r;
    }
    r.Stato = TStatoNumerazionePushover::Danneggiata;
    std::vector<uint8_t> dati;
    try {
        dati = vantor::CaricaFile(f);
    } catch (const std::exception&) {
        r.Dettaglio = "file non leggibile";
        return r;
    }
    if (dati.empty()) {
        r.Dettaglio = "file vuoto";
        return r;
    }
    if (dati.size() < sizeof FirmaNumerazione || std::memcmp(dati.data(), FirmaNumerazione, 8) != 0) {
        r.Dettaglio = "non è un file di numerazione";
        return r;
    }
    // The version first: a newer layout may have a header of its own.
    if (dati.size() < sizeof FirmaNumerazione + 4) {
        r.Dettaglio = "intestazione incompleta";
        return r;
    }
    const std::size_t totale = dati.size();
    TFlussoMemoria s(std::move(dati));
    s.Posiziona(8);
    const uint32_t versione = s.LeggiCardinal();
    if (versione > VersioneNumerazionePushover) {
        r.Stato = TStatoNumerazionePushover::Recente;
        return r;
    }
    if (versione == 0) {
        r.Dettaglio = "versione non valida";
        return r;
    }
    if (totale < DimIntestazioneNumerazione) {
        r.Dettaglio = "intestazione incompleta";
        return r;
    }
    const int64_t dimensione = s.LeggiInt64();
    const uint32_t crc = s.LeggiCardinal();
    if (dimensione < 0 || dimensione > s.Rimanenti()) {
        r.Dettaglio = "file incompleto";
        return r;
    }
    if (dimensione < s.Rimanenti()) {
        r.Dettaglio = "dati in eccesso alla fine del file";
        return r;
    }
    if (vantor::Crc32(s.Dati().data() + DimIntestazioneNumerazione, std::size_t(dimensione)) != crc) {
        r.Dettaglio = "dati alterati";
        return r;
    }
    try {
        const int32_t n = s.LeggiConteggio(DimVoceNum);
        for (int32_t k = 0; k < n; ++k)
            r.Voci.push_back(LeggiVoceNum(s));
        if (!s.Fine())
            throw TDifettoNum{"dati in eccesso alla fine del file"};
    } catch (const TDifettoNum& d) {
        r.Voci.clear();
        r.Dettaglio = d.Dettaglio;
        return r;
    } catch (const vantor::EFileDanneggiato&) {
        // A count past the bytes that remain or a read past the end: the
        // content agrees with its CRC, so it was written wrong, not cut.
        r.Voci.clear();
        r.Dettaglio = "contenuto incompleto";
        return r;
    }
    r.Stato = TStatoNumerazionePushover::Valida;
    return r;
}

std::string ContiModelloNum(std::size_t nodi, std::size_t corpi, std::size_t elementi)
{
    // The dummy entries 0 are not counted.
    auto meno1 = [](std::size_t n) { return std::to_string(n > 0 ? n - 1 : 0); };
    return meno1(nodi) + " nodi, " + meno1(corpi) + " corpi rigidi, " + meno1(elementi) + " elementi";
}

} // namespace

fs::path NomeFileNumerazionePushover(const fs::path& nomeCalcolo)
{
    fs::path p = nomeCalcolo;
    p += SuffissoNumerazionePushover;
    return p;
}

std::vector<uint8_t> ImmagineNumerazionePushover(const std::vector<TVoceNumerazionePushover>& voci)
{
    TFlussoMemoria c;
    c.ScriviInteger(ConteggioNum(voci.size()));
    for (const auto& v : voci)
        ScriviVoceNum(c, v);
    TFlussoMemoria s;
    s.ScriviBytes(FirmaNumerazione, sizeof FirmaNumerazione);
    s.ScriviCardinal(VersioneNumerazionePushover);
    s.ScriviInt64(static_cast<int64_t>(c.Dati().size()));
    s.ScriviCardinal(vantor::Crc32(c.Dati().data(), c.Dati().size()));
    s.ScriviBytes(c.Dati().data(), c.Dati().size());
    return std::move(s.Dati());
}

void SalvaNumerazionePushover(const fs::path& nomeCalcolo, corlin::TDirAnalisiNL dir, const TModelloPushover& m)
{
    const fs::path f = NomeFileNumerazionePushover(nomeCalcolo);
    TFileNumLetto letto = LeggiFileNum(f);
    std::vector<TVoceNumerazionePushover> voci;
    if (letto.Stato == TStatoNumerazionePushover::Valida)
        voci = std::move(letto.Voci);
    TVoceNumerazionePushover nuova{dir, GeometriaFrameNL(m)};
    bool sostituita = false;
    for (auto& v : voci)
        if (v.Direzione == dir) {
            v = nuova;
            sostituita = true;
        }
    if (!sostituita)
        voci.push_back(std::move(nuova));
    const std::vector<uint8_t> immagine = ImmagineNumerazionePushover(voci);
    // Beside its target and renamed into place: a failed write leaves the
    // old file whole.
    vantor::SalvaFileSicuro(f, immagine.data(), immagine.size());
}

void CancellaNumerazionePushover(const fs::path& nomeCalcolo)
{
    const fs::path f = NomeFileNumerazionePushover(nomeCalcolo);
    std::error_code ec;
    fs::remove(f, ec);
    if (ec || fs::exists(f))
        throw vantor::EErroreIO("Impossibile cancellare il file \"" + f.string() + "\"");
}

TNumerazionePushover LeggiNumerazionePushover(const fs::path& nomeCalcolo, const corlin::TFeCalcolo_Nl_Dati& d)
{
    TNumerazionePushover r;
    TFileNumLetto letto = LeggiFileNum(NomeFileNumerazionePushover(nomeCalcolo));
    r.Stato = letto.Stato;
    switch (letto.Stato) {
    case TStatoNumerazionePushover::Mancante:
        r.Motivo = "risultati di una versione precedente, senza la numerazione del modello a fibre";
        return r;
    case TStatoNumerazionePushover::Recente:
        r.Motivo = "numerazione del modello a fibre scritta da una versione più recente del programma";
        return r;
    case TStatoNumerazionePushover::Danneggiata:
        r.Motivo = "numerazione del modello a fibre danneggiata (" + letto.Dettaglio + ")";
        return r;
    default:
        break;
    }
    const TVoceNumerazionePushover* voce = nullptr;
    for (const auto& v : letto.Voci)
        if (v.Direzione == d.Direzione) {
            voce = &v;
            break;
        }
    r.Stato = TStatoNumerazionePushover::Estranea;
    if (!voce) {
        r.Motivo = "numerazione del modello a fibre senza l'analisi " +
                   corlin::FeCalcolo_Nl_DirAnalisiNL_Info[d.Direzione].DescrRid;
        return r;
    }
    const auto& g = voce->Geometria;
    // The analysis' own lists say how many nodes, bodies and elements its
    // model had (an empty list: the analysis stopped before it).
    auto diverso = [](std::size_t stored, std::size_t lista) { return lista != 0 && lista != stored; };
    bool estranea = diverso(g.Nodi.size(), d.TagNodiNL.size()) || diverso(g.Nodi.size(), d.ValNodiNL.size()) ||
                    diverso(g.Nodi.size(), d.NodoSuMaster.size()) || diverso(g.Master.size(), d.TagMasterNL.size()) ||
                    diverso(g.Master.size(), d.ValMasterNL.size()) ||
                    diverso(g.Aste.size(), d.StadiElementi.size()) ||
                    diverso(g.Aste.size(), d.LunghezzeCernieraNL.size());
    if (!estranea)
        for (const auto& e : d.Stadi)
            if (e.Elemento < 0 || std::size_t(e.Elemento) >= g.Aste.size()) {
                r.Motivo = "numerazione del modello a fibre di un altro calcolo (i risultati nominano l'elemento " +
                           std::to_string(e.Elemento) + ", che non vi esiste)";
                return r;
            }
    if (estranea) {
        const std::size_t nodi = !d.TagNodiNL.empty() ? d.TagNodiNL.size() : d.ValNodiNL.size();
        const std::size_t corpi = !d.TagMasterNL.empty() ? d.TagMasterNL.size() : d.ValMasterNL.size();
        const std::size_t elementi = !d.StadiElementi.empty() ? d.StadiElementi.size() : d.LunghezzeCernieraNL.size();
        r.Motivo = "numerazione del modello a fibre di un altro calcolo (" +
                   ContiModelloNum(g.Nodi.size(), g.Master.size(), g.Aste.size()) + "; i risultati: " +
                   ContiModelloNum(nodi, corpi, elementi) + ")";
        return r;
    }
    r.Stato = TStatoNumerazionePushover::Valida;
    r.Geometria = voce->Geometria;
    return r;
}

std::string NotaNumerazionePushover(const TNumerazionePushover& n)
{
    if (n.Valida())
        return {};
    return "Nota: " + n.Motivo + ": la vista mostra il modello lineare, senza gli stadi degli elementi";
}

} // namespace calcrun
