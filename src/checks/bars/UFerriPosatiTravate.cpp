#include "checks/bars/UFerriPosatiTravate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <filesystem>
#include <system_error>
#include <thread>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "platform/corlin/Fem_Fili.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

namespace fs = std::filesystem;

namespace {

constexpr int32_t VersioneFerriPosati = 1;

// The files the record is laid from, as they were when it was written: their
// size and last write (ns). A record of other files is not theirs.
struct TImpronta {
    std::array<int64_t, 4> v{};
    bool operator==(const TImpronta&) const = default;
};
TImpronta ImprontaFileLinee()
{
    TImpronta r;
    std::size_t k = 0;
    for (const char* suffisso : {".Travate", ".Campate"}) {
        std::error_code ec;
        const fs::path p = checkdata::NomeFileLavoro(suffisso);
        const auto dim = fs::file_size(p, ec);
        r.v[k++] = ec ? -1 : static_cast<int64_t>(dim);
        const auto t = fs::last_write_time(p, ec);
        r.v[k++] = ec ? -1 : static_cast<int64_t>(t.time_since_epoch().count());
    }
    return r;
}

// The record last read or written, so that a sheet run reading its lines
// one by one reads the file once.
struct TCacheFerriPosati {
    fs::path File;
    TImpronta Impronta;
    std::vector<TFerriPosatiTravata> Linee;
    bool Valida = false;
};
TCacheFerriPosati& Cache()
{
    static TCacheFerriPosati c;
    return c;
}

fs::path FileFerriPosati() { return checkdata::NomeFileLavoro(".FerriTravate"); }

// Opens a work file for the layout and closes it afterwards only when the
// caller had not opened it.
class TApertoPerPosa {
public:
    explicit TApertoPerPosa(checkdata::TFileRisultati& f) : f_(f), mio_(!f.Aperto())
    {
        if (mio_)
            f_.Apri(false);
    }
    ~TApertoPerPosa()
    {
        if (mio_)
            f_.Chiudi();
    }
    TApertoPerPosa(const TApertoPerPosa&) = delete;
    TApertoPerPosa& operator=(const TApertoPerPosa&) = delete;

private:
    checkdata::TFileRisultati& f_;
    bool mio_;
};

bool Longitudinale(const checkdata::TFerroTravata& f) { return f.Nv >= 2 && f.Num > 0 && f.fi > 0; }

} // namespace

void ScriviFerriPosatiTravate(const std::vector<TFerriPosatiTravata>& r)
{
    vantor::TFlussoMemoria s;
    s.ScriviInteger(VersioneFerriPosati);
    s.ScriviInteger(static_cast<int32_t>(r.size()));
    const TImpronta impronta = ImprontaFileLinee();
    for (int64_t x : impronta.v)
        s.ScriviInt64(x);
    for (const auto& l : r) {
        s.ScriviBoolean(l.Posata);
        s.ScriviBoolean(l.BarreRichieste);
        s.ScriviAnsiString(l.Errore);
        s.ScriviInteger(static_cast<int32_t>(l.Ferri.size()));
        for (const auto& f : l.Ferri)
            checkdata::ScriviFerroTravata(s, f);
    }
    s.SalvaSuFile(FileFerriPosati());
    Cache() = {FileFerriPosati(), impronta, r, true};
}

namespace {

// The record on disk when it holds `linee` lines, else nothing.
// With `copia` false a record found in memory is left there (`r` empty).
bool Leggi(int64_t linee, std::vector<TFerriPosatiTravata>& r, bool copia = true)
{
    r.clear();
    const fs::path p = FileFerriPosati();
    std::error_code ec;
    if (!fs::exists(p, ec))
        return false;
    const TImpronta impronta = ImprontaFileLinee();
    auto& c = Cache();
    if (c.Valida && c.File == p && c.Impronta == impronta && static_cast<int64_t>(c.Linee.size()) == linee) {
        if (copia)
            r = c.Linee;
        return true;
    }
    if (!copia)
        return false;
    vantor::TFlussoMemoria s;
    s.CaricaDaFile(p);
    try {
        if (s.Rimanenti() < 8 || s.LeggiInteger() != VersioneFerriPosati)
            return false;
        const int32_t n = s.LeggiInteger();
        if (n != linee || s.Rimanenti() < 32)
            return false;
        TImpronta scritta;
        for (auto& x : scritta.v)
            x = s.LeggiInt64();
        // Laid from lines or spans that have changed since: laid again.
        if (!(scritta == impronta))
            return false;
        r.resize(static_cast<std::size_t>(n));
        for (auto& l : r) {
            l.Posata = s.LeggiBoolean();
            l.BarreRichieste = s.LeggiBoolean();
            l.Errore = s.LeggiAnsiString();
            const int32_t m = s.LeggiConteggio(checkdata::DimFerroTravataFile);
            l.Ferri.resize(static_cast<std::size_t>(m));
            for (auto& f : l.Ferri)
                checkdata::LeggiFerroTravata(s, f);
        }
        if (!s.Fine())
            throw vantor::EFileDanneggiato("coda");
    } catch (const vantor::EFileDanneggiato&) {
        // A damaged record is laid again: it holds nothing the lines do not.
        r.clear();
        return false;
    }
    c = {p, impronta, r, true};
    return true;
}

// Whether some check section of the line asks for top or bottom bars (any
// family); a line whose families cannot be read asks them (its layout
// failed on them).
bool ChiedeBarre(const nubrel::TInputMovra& modello, const checkdata::TTravata& t, const TCampatePrestate* lette)
{
    try {
        const auto f = lette ? LeggiFamiglieTravata(modello, t, false, *lette) : LeggiFamiglieTravata(modello, t, false);
        for (const TLineaFerri* l : {&f.Angolo, &f.Continui, &f.Aggiunti, &f.Sagomati})
            for (const auto& c : l->Campate)
                for (const auto& z : c.Sezioni)
                    if (z.Sup > 0 || z.Inf > 0)
                        return true;
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

// Where the line's bars differ from those its spans were checked with: the
// first check section whose top or bottom count or diameter the layout does
// not give, said as the sheet's reason; empty when they agree. A layout
// option changed after the checks (the stubs' legs, the bottom stubs of
// lattice beams) lays other bars than the checked ones, and a sheet must
// never show bars nobody checked. The span file is open; `inMemoria`, when
// given, holds the line's span records as read from it, lent: the laid
// bars go into them to be compared and their bar bytes are put back.
std::string BarreDiverseDallaVerifica(const nubrel::TInputMovra& modello, const checkdata::TTravata& t,
                                      const TArrayFerroTravata& ferri, const TCampatePrestate* inMemoria)
{
    using TTab = std::vector<std::vector<TFerriFacceSezione>>;
    // Each span's bars as checked and as laid, and whether it is of concrete.
    std::vector<TTab> verificate, posateTab;
    std::vector<char> ca;
    if (!inMemoria) {
        std::vector<checkdata::TCampata> lette;
        lette.reserve(t.Campate.size());
        for (const auto& tc : t.Campate) {
            auto c = std::make_unique<checkdata::TCampata>();
            if (tc.Campata >= 1)
                c->FileRead(tc.Campata - 1);
            lette.push_back(*c);
        }
        auto posate = lette;
        RegistraFerriPosatiCampate(modello, t, ferri, posate, &lette);
        for (std::size_t v = 0; v < lette.size(); ++v) {
            verificate.push_back(LeggiFerriFacceCampata(lette[v]));
            posateTab.push_back(LeggiFerriFacceCampata(posate[v]));
            ca.push_back(lette[v].Mater == checkdata::MatCA);
        }
    } else {
        const auto& lette = *inMemoria;
        std::vector<TFerriSezioniCampata> comeLette(lette.size());
        for (std::size_t v = 0; v < lette.size(); ++v) {
            verificate.push_back(lette[v] ? LeggiFerriFacceCampata(*lette[v]) : TTab{});
            ca.push_back(lette[v] && lette[v]->Mater == checkdata::MatCA);
            if (lette[v])
                comeLette[v].Prendi(*lette[v]);
        }
        struct TRimetti {
            const TCampatePrestate& C;
            const std::vector<TFerriSezioniCampata>& B;
            ~TRimetti()
            {
                for (std::size_t v = 0; v < C.size(); ++v)
                    if (C[v])
                        B[v].Rimetti(*C[v]);
            }
        } rimetti{lette, comeLette};
        RegistraFerriPosatiCampate(modello, t, ferri, lette);
        for (std::size_t v = 0; v < lette.size(); ++v)
            posateTab.push_back(lette[v] ? LeggiFerriFacceCampata(*lette[v]) : TTab{});
    }
    auto faccia = [](int32_t n, uint8_t d) { return std::to_string(n) + "Ø" + std::to_string(d); };
    for (std::size_t v = 0; v < verificate.size(); ++v) {
        if (t.Campate[v].Campata < 1 || !ca[v])
            continue;
        const auto &a = verificate[v], &b = posateTab[v];
        for (std::size_t e = 0; e < a.size() && e < b.size(); ++e)
            for (std::size_t k = 0; k < a[e].size() && k < b[e].size(); ++k) {
                const auto &x = a[e][k], &y = b[e][k];
                if (x.NumSup == y.NumSup && x.DiamSup == y.DiamSup && x.NumInf == y.NumInf && x.DiamInf == y.DiamInf)
                    continue;
                return "campata " + std::to_string(v + 1) + ", elemento " + std::to_string(e + 1) + ", sezione " +
                       std::to_string(k + 1) + ": verificate " + faccia(x.NumSup, x.DiamSup) + " sup + " +
                       faccia(x.NumInf, x.DiamInf) + " inf, posate " + faccia(y.NumSup, y.DiamSup) + " sup + " +
                       faccia(y.NumInf, y.DiamInf) + " inf; eseguire di nuovo le verifiche";
            }
    }
    return {};
}

// Lays one line into `r`: from the span file (held open), or from
// `lette`, its span records as read from it, lent (given back as read).
void PosaLinea(const nubrel::TInputMovra& modello, const checkdata::TTravata& linea, const TCampatePrestate* lette,
               TFerriPosatiTravata& r)
{
    checkdata::TTravata t = linea;
    if (lette)
        CreaFerriTravataPrestate(modello, t, r.Ferri, nullptr, *lette, &r.Errore);
    else
        CreaFerriTravata(modello, false, t, r.Ferri, false, nullptr, nullptr, &r.Errore);
    r.Posata = t.EsitoVerifica == checkdata::EV_OK;
    if (r.Posata)
        r.Errore.clear();
    if (r.Posata) {
        r.Errore = BarreDiverseDallaVerifica(modello, linea, r.Ferri, lette);
        r.Posata = r.Errore.empty();
    }
    else if (r.Errore.empty())
        r.Errore = "disposizione delle barre non riuscita";
    if (!std::any_of(r.Ferri.begin(), r.Ferri.end(), Longitudinale))
        r.BarreRichieste = ChiedeBarre(modello, linea, lette);
}

// Where each span record of a line starts in the span file (0: a record the
// file does not hold, read as a cleared one), read here on the caller's
// thread; empty for a line that is laid from the file itself (a wall among
// its spans, a span past the file's end, a slot that cannot be read).
std::vector<int64_t> PosizioniLinea(const checkdata::TTravata& t, int64_t nCampate)
{
    std::vector<int64_t> p;
    for (const auto& tc : t.Campate) {
        if (tc.Campata < 1 || tc.Campata > nCampate)
            return {};
        try {
            p.push_back(checkdata::FileCampate().PosizioneLettura(tc.Campata - 1));
        } catch (...) {
            return {};
        }
    }
    return p;
}

int64_t LineeSuDisco()
{
    std::error_code ec;
    if (!fs::exists(checkdata::NomeFileLavoro(".Travate"), ec))
        return -1;
    TApertoPerPosa t(checkdata::FileTravate());
    return checkdata::TTravata::FileSize();
}

} // namespace

std::vector<TFerriPosatiTravata> PosaFerriTravate(const nubrel::TInputMovra& modello)
{
    std::vector<TFerriPosatiTravata> out;
    std::error_code ec;
    if (!fs::exists(checkdata::NomeFileLavoro(".Travate"), ec))
        return out;
    ApplicaOpzioniFerri(checkdata::PreferenzeGraficizzazione());
    std::vector<checkdata::TTravata> linee;
    {
        TApertoPerPosa t(checkdata::FileTravate());
        const int64_t n = checkdata::TTravata::FileSize();
        linee.resize(static_cast<std::size_t>(n));
        for (int64_t i = 0; i < n; ++i)
            linee[static_cast<std::size_t>(i)].FileRead(i);
    }
    out.resize(linee.size());
    if (fs::exists(checkdata::NomeFileLavoro(".Campate"), ec)) {
        TApertoPerPosa c(checkdata::FileCampate());
        const bool conPareti = fs::exists(checkdata::NomeFileLavoro(".Pareti"), ec);
        std::unique_ptr<TApertoPerPosa> p;
        if (conPareti)
            p = std::make_unique<TApertoPerPosa>(checkdata::FilePareti());
        // The lines are laid side by side on the threads the program asks
        // for: each worker reads its lines' span records from a stream of
        // its own (every write made before is handed to the system first),
        // and the layouts only read the files' counts, read here first.
        // A line with a wall, or whose records cannot be placed or read so,
        // is laid afterwards here from the files as before. Nothing is
        // written until every line is laid; a line that throws stops the
        // record as the first one in line order would have.
        auto& fileCampate = checkdata::FileCampate();
        const int64_t nCampate = checkdata::TCampata::FileSize();
        if (conPareti)
            (void)checkdata::TParete::FileSize();
        fileCampate.Svuota();
        const fs::path percorso = fileCampate.Flusso().Percorso();
        std::vector<std::vector<int64_t>> posizioni(linee.size());
        std::vector<std::size_t> aFianco;
        for (std::size_t i = 0; i < linee.size(); ++i) {
            posizioni[i] = PosizioniLinea(linee[i], nCampate);
            if (!posizioni[i].empty())
                aFianco.push_back(i);
        }
        std::vector<char> dalFile(linee.size(), 1);
        std::vector<std::exception_ptr> errori(linee.size());
        std::atomic<std::size_t> prossima{0};
        const auto lavora = [&] {
            std::unique_ptr<vantor::TFlussoFile> flusso;
            // The worker's records, kept from line to line: each cleared
            // in place and read, lent to the layout, which gives it back.
            std::vector<std::unique_ptr<checkdata::TCampata>> proprie;
            TCampatePrestate lette;
            for (std::size_t k; (k = prossima++) < aFianco.size();) {
                const std::size_t i = aFianco[k];
                lette.clear();
                try {
                    if (!flusso)
                        flusso = std::make_unique<vantor::TFlussoFile>(percorso, vantor::TFlussoFile::Modo::Leggi);
                    for (std::size_t v = 0; v < posizioni[i].size(); ++v) {
                        if (proprie.size() <= v)
                            proprie.push_back(std::make_unique<checkdata::TCampata>());
                        auto& c = *proprie[v];
                        c.Clear();
                        if (posizioni[i][v] != 0) {
                            flusso->Posiziona(posizioni[i][v]);
                            c.LeggiCorpoInNuovo(*flusso, false);
                        }
                        lette.push_back(&c);
                    }
                } catch (...) {
                    continue;
                }
                dalFile[i] = 0;
                try {
                    PosaLinea(modello, linee[i], &lette, out[i]);
                } catch (...) {
                    errori[i] = std::current_exception();
                }
            }
        };
        const std::size_t fili = std::min<std::size_t>(
            aFianco.size(), static_cast<std::size_t>(std::max(1, corlin::fem::FiliCalcolo::Liberi())));
        {
            std::vector<std::thread> altri;
            // A thread the system refuses leaves its lines to the others.
            try {
                for (std::size_t k = 1; k < fili; ++k)
                    altri.emplace_back(lavora);
            } catch (const std::system_error&) {
            }
            lavora();
            for (auto& t : altri)
                t.join();
        }
        for (std::size_t i = 0; i < linee.size(); ++i) {
            if (!dalFile[i])
                continue;
            out[i] = {};
            try {
                PosaLinea(modello, linee[i], nullptr, out[i]);
            } catch (...) {
                errori[i] = std::current_exception();
            }
        }
        for (const auto& e : errori)
            if (e)
                std::rethrow_exception(e);
    }
    ScriviFerriPosatiTravate(out);
    return out;
}

std::vector<TFerriPosatiTravata> FerriPosatiTravate(const nubrel::TInputMovra& modello)
{
    const int64_t n = LineeSuDisco();
    if (n < 0)
        return {};
    std::vector<TFerriPosatiTravata> r;
    if (Leggi(n, r))
        return r;
    return PosaFerriTravate(modello);
}

TFerriPosatiTravata FerriPosatiTravata(const nubrel::TInputMovra& modello, int travata)
{
    // A sheet run asks line by line: the one line out of the record kept in
    // memory, not a copy of every line each time.
    if (const int64_t n = LineeSuDisco(); n >= 0) {
        std::vector<TFerriPosatiTravata> vuoto;
        const auto& c = Cache();
        if (c.Valida && static_cast<int64_t>(c.Linee.size()) == n && Leggi(n, vuoto, false)) {
            if (travata < 0 || static_cast<std::size_t>(travata) >= c.Linee.size())
                vantor::LanciaRangeError(travata, 0, static_cast<int>(c.Linee.size()) - 1);
            return c.Linee[static_cast<std::size_t>(travata)];
        }
    }
    auto r = FerriPosatiTravate(modello);
    if (travata < 0 || static_cast<std::size_t>(travata) >= r.size())
        vantor::LanciaRangeError(travata, 0, static_cast<int>(r.size()) - 1);
    return std::move(r[static_cast<std::size_t>(travata)]);
}

void AnnullaFerriPosatiTravate()
{
    Cache().Valida = false;
    std::error_code ec;
    fs::remove(FileFerriPosati(), ec);
}

std::string ErroreFerriPosatiTravata(const TFerriPosatiTravata& r, int travata, int piano, int telaio)
{
    bool barre = false;
    for (const auto& f : r.Ferri)
        barre = barre || Longitudinale(f);
    if (r.Posata && (barre || !r.BarreRichieste))
        return {};
    char testo[160];
    std::snprintf(testo, sizeof testo, "Travata %d (piano %d, telaio %d): ", travata + 1, piano, telaio);
    std::string s = testo;
    if (!r.Posata)
        return s + "barre longitudinali non posate (" + r.Errore + "), tavola non disegnata";
    return s + "nessuna barra longitudinale posata per le campate verificate, tavola non disegnata";
}

} // namespace checks
