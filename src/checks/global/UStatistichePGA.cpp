/*
 * Gathers, floor by floor, how many checked elements reached a capacity PGA for one limit state
 * and one kind of check, with the least, mean and largest value. CalcolaStatistichePGA goes
 * through the record files of the chosen families in turn; their readers skip records without an
 * outcome and hand floor, brittle flag and capacity block to one shared TAccumulaStatPGA. The
 * accumulator only counts and sums while records arrive, so means and percentages exist after its
 * closing call, which must come last and only once.
 */
#include "checks/global/UStatistichePGA.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <type_traits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"

namespace checks {

namespace {

namespace fs = std::filesystem;
using checkdata::TPGALamda;

// Index of each kind of check in an element's capacity values.
constexpr int kIndicePFless = 0, kIndiceTaglio = 1, kIndiceCapDef = 2, kIndiceCapPort = 3, kIndiceNodo = 4;

// One element as the accumulator sees it. The pointer is borrowed and read only during Aggiungi,
// so it may point into a buffer that the next record overwrites.
struct TElementoStatPGA {
    int piano = 0;
    bool fragile = false;
    const TPGALamda* pga = nullptr; // nullptr: the block holds nothing for the state
};

class TAccumulaStatPGA {
public:
    // One entry per storey plus floor 0: 3 storeys give 4 entries. A negative count is taken as 0,
    // which still leaves floor 0.
    TAccumulaStatPGA(const TOpzioniStatPGA& o, int numPiani)
        : o_(o), somme_(static_cast<std::size_t>(std::max(numPiani, 0)) + 1, 0.0)
    {
        r.Piani.assign(somme_.size(), {});
        for (auto& p : r.Piani) {
            // Start values that the first capacity found replaces; Chiudi sets them to 0 on floors
            // where nothing was found.
            p.PgaMin = std::numeric_limits<double>::max();
            p.PgaMax = -std::numeric_limits<double>::max();
        }
    }
    void Aggiungi(const TElementoStatPGA& e)
    {
        // A floor outside the table drops the element altogether, from the counts as well as from
        // the percentages.
        if (e.piano < 0 || e.piano >= static_cast<int>(r.Piani.size()))
            return;
        auto& p = r.Piani[static_cast<std::size_t>(e.piano)];
        ++p.Elementi;
        if (e.fragile)
            ++p.Fragili;
        if (!e.pga)
            return;
        // Stays at the largest double unless a capacity below the threshold turns up. Under
        // Globale, with 0.20 for bending, 0.12 for shear and the other three not found, v ends at
        // 0.12.
        double v = std::numeric_limits<double>::max();
        if (o_.Verifica == TVerificaStatPGA::Globale) {
            for (int i : {kIndiceTaglio, kIndicePFless, kIndiceCapDef, kIndiceNodo, kIndiceCapPort})
                // Copied first: the record is packed, std::min would bind
                // a reference to a misaligned field.
                if (const double x = e.pga->VetPga[i]; x < TPGALamda::SogliaTrovata)
                    v = std::min(v, x);
        } else {
            const int i = Indice();
            if (e.pga->VetPga[i] < TPGALamda::SogliaTrovata)
                v = e.pga->VetPga[i];
        }
        if (!(v < TPGALamda::SogliaTrovata))
            return;
        ++p.Trovati;
        p.PgaMin = std::min(p.PgaMin, v);
        p.PgaMax = std::max(p.PgaMax, v);
        somme_[static_cast<std::size_t>(e.piano)] += v;
    }
    TStatistichePGA Chiudi()
    {
        // The total must be complete before the floor loop, because with PerStruttura every floor
        // divides by it.
        for (const auto& p : r.Piani)
            r.TotElementi += p.Elementi;
        for (std::size_t k = 0; k < r.Piani.size(); ++k) {
            auto& p = r.Piani[k];
            if (p.Trovati < 1) {
                p.PgaMin = p.PgaMax = p.PgaMedia = 0;
            } else {
                p.PgaMedia = somme_[k] / p.Trovati;
            }
            const int base = o_.PerStruttura ? r.TotElementi : p.Elementi;
            // With 4 found among 10 elements of a floor PercNV is 40; with PerStruttura and 50
            // elements in all it is 8, and the floors' shares then add up to that of the
            // structure. The test keeps an empty floor at 0 instead of dividing by zero.
            if (p.Elementi > 0 && base > 0) {
                p.PercNV = 100.0 / base * p.Trovati;
                p.PercFragili = 100.0 / base * p.Fragili;
            }
            r.TotPercNV += p.PercNV;
            r.TotPercFragili += p.PercFragili;
        }
        // Moves the result out, so the accumulator must not be used after this call.
        return std::move(r);
    }

private:
    int Indice() const
    {
        switch (o_.Verifica) {
        case TVerificaStatPGA::Taglio: return kIndiceTaglio;
        case TVerificaStatPGA::PFless: return kIndicePFless;
        case TVerificaStatPGA::CapDef: return kIndiceCapDef;
        case TVerificaStatPGA::Nodo: return kIndiceNodo;
        case TVerificaStatPGA::CapPortante: return kIndiceCapPort;
        default: return kIndicePFless;
        }
    }
    // Held by reference: the options must outlive the accumulator.
    const TOpzioniStatPGA& o_;
    std::vector<double> somme_;

public:
    TStatistichePGA r;
};

bool EsisteFileStatPGA(const char* suffisso)
{
    // With an error code the query answers false on a file system error instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(checkdata::NomeFileLavoro(suffisso), ec);
}

// The block of a beam, column or wall for the state.
template <class R>
const TPGALamda* BloccoMembraturaStatPGA(const R& e, TStatoStatPGA s)
{
    switch (s) {
    case TStatoStatPGA::Slv: return &e.PGALamda_Slv;
    case TStatoStatPGA::SldRig: return &e.PGALamda_SldRig;
    case TStatoStatPGA::Slc: return &e.PGALamda_Slc;
    case TStatoStatPGA::Slo: return &e.PGALamda_Slo;
    case TStatoStatPGA::SldRes: return &e.PGALamda_SldRes;
    }
    return nullptr;
}

// The elements of a family the assessment checks step by step: concrete
// ones of every family, steel and timber beams and columns (a seismic
// isolator, a steel column of its own kind, is not one of them).
template <class R>
bool MaterialeStatPGA(const R& e)
{
    if (e.Mater == checkdata::MatCA)
        return true;
    // Resolved at compile time, so that Mat_ME is read only for columns and the other record types
    // need not have it.
    if constexpr (std::is_same_v<R, checkdata::TParete>)
        return false;
    else if constexpr (std::is_same_v<R, checkdata::TColonna>)
        return (e.Mater == checkdata::MatAcciaio && !e.Mat_ME.Isolatore) || e.Mater == checkdata::MatLegno;
    else
        return e.Mater == checkdata::MatAcciaio || e.Mater == checkdata::MatLegno;
}

// Beams, columns and walls: the indexed record files.
template <class R>
void MembratureStatPGA(const char* suffisso, TAccumulaStatPGA& acc, TStatoStatPGA s)
{
    if (!EsisteFileStatPGA(suffisso))
        return;
    R::FileApri(false);
    // Closes the record file on every way out of the function, also when a read throws.
    struct TChiudiStatPGA {
        ~TChiudiStatPGA() { R::FileChiudi(); }
    } chiudi;
    const int64_t n = R::FileSize();
    auto e = std::make_unique<R>();
    for (int64_t k = 0; k < n; ++k) {
        e->FileRead(k);
        if (!MaterialeStatPGA(*e) || e->EsitoVerifica == checkdata::EV_None)
            continue;
        acc.Aggiungi({static_cast<int>(e->Piano), e->TipoElementoPGA == checkdata::TEPGA_Fragile,
                      BloccoMembraturaStatPGA(*e, s)});
    }
}

void NodiStatPGA(TAccumulaStatPGA& acc, TStatoStatPGA s)
{
    if (!EsisteFileStatPGA(".NodiStru"))
        return;
    checkdata::TNodoStru::FileApri(false);
    struct TChiudiNodiStatPGA {
        ~TChiudiNodiStatPGA() { checkdata::TNodoStru::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TNodoStru::FileSize();
    auto e = std::make_unique<checkdata::TNodoStru>();
    for (int64_t k = 0; k < n; ++k) {
        e->FileRead(k);
        if (e->EsitoVerifica == checkdata::EV_None)
            continue;
        // Joints have no block for SLD by stiffness or SLO here: under those states they are
        // counted, as brittle, but never as found.
        const TPGALamda* b = s == TStatoStatPGA::Slv   ? &e->PGALamda_slv
                             : s == TStatoStatPGA::Slc ? &e->PGALamda_Slc
                             : s == TStatoStatPGA::SldRes ? &e->PGALamda_SldRes
                                                          : nullptr;
        acc.Aggiungi({e->Piano, true, b});
    }
}

// A typed file of fixed-size records, read record by record up to `testa`
// bytes of each (a plinth record is close to a megabyte).
template <class F>
void RecordFissiStatPGA(const char* suffisso, std::size_t dimensione, std::size_t testa, F&& f)
{
    const fs::path file = checkdata::NomeFileLavoro(suffisso);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return;
    const auto dim = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in)
        return;
    // The same buffer serves every record, so f must copy whatever it wants to keep.
    std::vector<uint8_t> b(testa);
    // Only whole records are read: a file of 2500 bytes with records of 1000 gives two, and the
    // tail is ignored.
    for (uint64_t k = 0; (k + 1) * dimensione <= dim; ++k) {
        in.seekg(static_cast<std::streamoff>(k * dimensione));
        if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(testa)))
            return;
        f(b);
    }
}

TPGALamda LeggiPgaStatPGA(const std::vector<uint8_t>& b, std::size_t off)
{
    TPGALamda p;
    // Copied byte by byte because the offset in the buffer need not be aligned for a double.
    std::memcpy(p.VetPga, b.data() + off, sizeof p.VetPga);
    return p;
}

} // namespace

bool FamigliaHaVerificaStatPGA(TFamigliaStatPGA f, TVerificaStatPGA v)
{
    using V = TVerificaStatPGA;
    switch (f) {
    case TFamigliaStatPGA::Travi: return v != V::Nodo;
    case TFamigliaStatPGA::Pilastri: return v == V::Globale || v == V::Taglio || v == V::PFless || v == V::CapDef;
    case TFamigliaStatPGA::Pareti: return v == V::Globale || v == V::Taglio || v == V::PFless;
    case TFamigliaStatPGA::Nodi: return v == V::Globale || v == V::CapDef || v == V::Nodo;
    case TFamigliaStatPGA::Platee:
    case TFamigliaStatPGA::Plinti:
    case TFamigliaStatPGA::Tamponamenti: return v != V::CapDef && v != V::Nodo;
    }
    return false;
}

TStatistichePGA CalcolaStatistichePGA(const TOpzioniStatPGA& o, int numPiani)
{
    TAccumulaStatPGA acc(o, numPiani);
    // A chosen family that does not take part in the kind of check is left out entirely, so its
    // elements do not weigh on the percentages either.
    auto scelta = [&](TFamigliaStatPGA f) {
        return o.Famiglie[static_cast<std::size_t>(f)] && FamigliaHaVerificaStatPGA(f, o.Verifica);
    };
    if (scelta(TFamigliaStatPGA::Travi))
        MembratureStatPGA<checkdata::TCampata>(".Campate", acc, o.Stato);
    if (scelta(TFamigliaStatPGA::Pilastri))
        MembratureStatPGA<checkdata::TColonna>(".Colonne", acc, o.Stato);
    if (scelta(TFamigliaStatPGA::Pareti))
        MembratureStatPGA<checkdata::TParete>(".Pareti", acc, o.Stato);
    if (scelta(TFamigliaStatPGA::Nodi))
        NodiStatPGA(acc, o.Stato);
    // Rafts and plinths keep their SLV and SLC capacities only; infill
    // records keep none: those elements count, but are never found.
    const bool slv = o.Stato == TStatoStatPGA::Slv, slc = o.Stato == TStatoStatPGA::Slc;
    if (scelta(TFamigliaStatPGA::Platee)) {
        using P = checkdata::TPLatea;
        // The head read stops where the SLD block starts, so everything the callback reads, the
        // SLV and SLC blocks included, has to lie before that offset.
        RecordFissiStatPGA(".Platee", sizeof(P), P::PGALamda_sld, [&](const std::vector<uint8_t>& b) {
            if (b[P::EsitoVerifica] == checkdata::EV_None)
                return;
            // For a state other than SLV the SLC block is loaded, but it is passed on only when
            // the state really is SLC.
            const TPGALamda pga = LeggiPgaStatPGA(b, slv ? P::PGALamda_slv : P::PGALamda_slc);
            acc.Aggiungi({b[P::Piano], true, slv || slc ? &pga : nullptr});
        });
    }
    if (scelta(TFamigliaStatPGA::Plinti)) {
        namespace pl = checkdata::plinto;
        // The outcome is the last byte of the head, hence the + 1; the floor and both capacity
        // blocks must come before it.
        RecordFissiStatPGA(".Plinti", pl::Dimensione, pl::Esito + 1, [&](const std::vector<uint8_t>& b) {
            if (b[pl::Esito] == checkdata::EV_None)
                return;
            const TPGALamda pga = LeggiPgaStatPGA(b, slv ? pl::PGALamda[0] : pl::PGALamda[1]);
            acc.Aggiungi({b[1], true, slv || slc ? &pga : nullptr});
        });
    }
    if (scelta(TFamigliaStatPGA::Tamponamenti)) {
        RecordFissiStatPGA(".Tamponamenti", DimRecordTamponamento, DimRecordTamponamento,
                           [&](const std::vector<uint8_t>& b) {
                               if (b[OffEsitoTamponamento] == checkdata::EV_None)
                                   return;
                               acc.Aggiungi({LeggiRecordTamponamento(b).Piano, true, nullptr});
                           });
    }
    return acc.Chiudi();
}

} // namespace checks
