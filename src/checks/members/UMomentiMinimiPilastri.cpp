/*
 * Keeps each column's eight minimum resisting moments in a binary file of fixed-size slots,
 * indexed by the member's global number. A slot also carries a hash of the bending-design record
 * it came from, and a lookup passes the hash of the present record along with the slot mark.
 * Results are either written at once or held in memory until the column is handed over, when they
 * reach the file only if its record still gives the same hash. One mutex guards the held map,
 * another the file.
 */
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checkdata/records/USlotSigillati.h"
#include "checkdata/records/UTimbroVerifiche.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Slot: mark, global number, print, the eight moments (foot then head, each
// max and min about x then about y).
constexpr uint32_t MarcaMomentiMinimi = 0x4E494D4D;
// 48 bytes, so member 3 starts at byte 144. Changing the size or the field order makes existing
// files unreadable.
constexpr std::size_t DimSlotMomentiMinimi = 4 + 4 + 8 + 8 * 4;
// Member numbers beyond this are not a model's: no slot that far.
constexpr int GlobMassimoMomentiMinimi = 10000000;

// FNV-1a: h carries over between calls, so successive ranges hash as one run of bytes.
void AccumulaImpronta(uint64_t& h, const uint8_t* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

// This order is the stored one; MomentiMinimiPilastro unpacks by the same indices.
std::array<float, 8> ValoriMomentiMinimi(const TMomRes_EstremiPil& m)
{
    return {m.PiedeMaxX, m.PiedeMinX, m.PiedeMaxY, m.PiedeMinY, m.TestaMaxX, m.TestaMinX, m.TestaMaxY, m.TestaMinY};
}

} // namespace

// Only these two byte ranges count: a change elsewhere in the record leaves stored moments valid.
// Altering the ranges or their order invalidates the slots already written.
uint64_t ImprontaFlessionePilastro(const checkdata::TColonnaPreFleSLU& pf)
{
    using P = checkdata::TColonnaPreFleSLU;
    uint64_t h = 14695981039346656037ull;
    AccumulaImpronta(h, pf.data() + P::MomResEstr, 32);
    AccumulaImpronta(h, pf.data() + P::ValResSezTrave, P::ValResSezTrave_SLD - P::ValResSezTrave);
    return h;
}

namespace {

// One slot ready to be written, with the file it belongs to.
struct TSlotMomentiMinimi {
    std::array<uint8_t, DimSlotMomentiMinimi> slot{};
    uint64_t impronta = 0;
    std::filesystem::path nome;
};

TSlotMomentiMinimi PreparaSlot(int glob, const checkdata::TColonnaPreFleSLU& pf, const TMomRes_EstremiPil& m)
{
    TSlotMomentiMinimi s;
    s.impronta = ImprontaFlessionePilastro(pf);
    const auto v = ValoriMomentiMinimi(m);
    const int32_t g = glob;
    std::memcpy(s.slot.data(), &MarcaMomentiMinimi, 4);
    std::memcpy(s.slot.data() + 4, &g, 4);
    std::memcpy(s.slot.data() + 8, &s.impronta, 8);
    std::memcpy(s.slot.data() + 16, v.data(), 32);
    // The path is fixed here, so a held slot later goes to the file named when it was prepared.
    s.nome = FileMomentiMinimiPilastri();
    return s;
}

void ScriviSlot(int glob, const TSlotMomentiMinimi& s)
{
    std::lock_guard<std::mutex> lk(MutexMomentiMinimiPilastri());
    // The caches keyed on the file's content (the joints' archive) see the
    // slot rewritten in place.
    checkdata::ContaScritturaRecordVerifiche(s.nome);
    std::error_code ec;
    // Opening with in and out does not create a missing file, while out alone would truncate the
    // other columns' slots; hence the separate creation.
    if (!std::filesystem::exists(s.nome, ec))
        std::ofstream(s.nome, std::ios::binary).flush();
    std::fstream f(s.nome, std::ios::binary | std::ios::in | std::ios::out);
    if (f) {
        f.seekp(static_cast<std::streamoff>(glob) * static_cast<std::streamoff>(DimSlotMomentiMinimi));
        f.write(reinterpret_cast<const char*>(s.slot.data()), static_cast<std::streamsize>(s.slot.size()));
        f.flush();
    }
    // Tested after the flush, so a failed open, seek or buffered write all end in the exception.
    if (!f)
        throw vantor::EErroreIO("Impossibile scrivere il file dei momenti resistenti dei pilastri \"" +
                                s.nome.string() + "\"");
}

// The held writes, the newest of each column.
std::mutex& MutexTrattenuti()
{
    static std::mutex m;
    return m;
}
std::map<int, TSlotMomentiMinimi>& Trattenuti()
{
    static std::map<int, TSlotMomentiMinimi> t;
    return t;
}

} // namespace

void RegistraMomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf, const TMomRes_EstremiPil& m)
{
    if (glob < 1 || glob > GlobMassimoMomentiMinimi)
        return;
    ScriviSlot(glob, PreparaSlot(glob, pf, m));
}

void TrattieniMomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf, const TMomRes_EstremiPil& m)
{
    if (glob < 1 || glob > GlobMassimoMomentiMinimi)
        return;
    auto s = PreparaSlot(glob, pf, m);
    std::lock_guard<std::mutex> lk(MutexTrattenuti());
    // A second hold for the same column replaces the first.
    Trattenuti()[glob] = std::move(s);
}

bool ScriviMomentiMinimiTrattenuti(const checkdata::TColonna& c)
{
    if (c.Aste.Conta() < 1)
        return false;
    const int glob = c.Aste.Id[1].Glob;
    TSlotMomentiMinimi s;
    {
        std::lock_guard<std::mutex> lk(MutexTrattenuti());
        auto it = Trattenuti().find(glob);
        if (it == Trattenuti().end())
            return false;
        // The entry leaves the map before the hash test, so a stale one is dropped for good. The
        // lock ends with this block, and the file is written without holding it.
        s = std::move(it->second);
        Trattenuti().erase(it);
    }
    if (s.impronta != ImprontaFlessionePilastro(c.Mat_CA.PreFle(0)))
        return false;
    ScriviSlot(glob, s);
    return true;
}

std::optional<TMomRes_EstremiPil> MomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf)
{
    if (glob < 1 || glob > GlobMassimoMomentiMinimi)
        return std::nullopt;
    const auto letto = checkdata::LeggiSlotSigillato<DimSlotMomentiMinimi>(
        FileMomentiMinimiPilastri(), MutexMomentiMinimiPilastri(), glob, MarcaMomentiMinimi, ImprontaFlessionePilastro(pf));
    if (!letto)
        return std::nullopt;
    const auto& slot = *letto;
    std::array<float, 8> v{};
    std::memcpy(v.data(), slot.data() + 16, 32);
    TMomRes_EstremiPil m;
    m.PiedeMaxX = v[0], m.PiedeMinX = v[1], m.PiedeMaxY = v[2], m.PiedeMinY = v[3];
    m.TestaMaxX = v[4], m.TestaMinX = v[5], m.TestaMaxY = v[6], m.TestaMinY = v[7];
    return m;
}

} // namespace checks
