/*
 * Keeps one 76-byte slot per joint in a working file, at an offset given by the node's global
 * number. A write stamps the slot with a mark, that number and a hash of the joint block; a read
 * passes the same three to the slot reader, which yields a slot or nothing. The block must
 * therefore have its final content before its stirrups are stored. One mutex serves writing,
 * reading and deletion.
 */
#include "checkdata/sections/UStaffeNodiStru.h"
#include "checkdata/records/USlotSigillati.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

namespace fs = std::filesystem;

// Slot of the joint stirrups' file: mark, node's global number, print of
// the joint's block, legs and limits, the steel of each direction.
constexpr uint32_t MarcaStaffeNodi = 0x5453444E;
constexpr std::size_t DimSlotStaffeNodi = 4 + 4 + 8 + 5 * 4 + 5 * 8;
// Node numbers beyond this are not a model's: no slot that far.
constexpr int GlobMassimoStaffeNodi = 10000000;

std::mutex& MutexStaffeNodi()
{
    static std::mutex m;
    return m;
}

fs::path FileStaffeNodi() { return NomeFileLavoro(SuffissoStaffeNodi); }

uint64_t ImprontaBloccoNodo(const TNodoConfinato& b)
{
    // A 64-bit FNV-1a hash over the raw bytes of the block, so a change to the struct's layout
    // makes stored slots mismatch too.
    uint64_t h = 14695981039346656037ull;
    const auto* p = reinterpret_cast<const uint8_t*>(&b);
    for (std::size_t i = 0; i < sizeof b; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

void RegistraStaffeNodo(const TNodoStru& n, const TStaffeNodoProgettate& s)
{
    const int glob = n.NodoGlob;
    if (glob < 0 || glob > GlobMassimoStaffeNodi)
        return;
    std::array<uint8_t, DimSlotStaffeNodi> slot{};
    const uint64_t impronta = ImprontaBloccoNodo(n.Confinamento_Slu);
    const int32_t g = glob;
    const int32_t interi[5] = {s.BracciX, s.BracciY, s.BracciLimiteX, s.BracciLimiteY, s.DiamLimite};
    const double reali[5] = {s.PassoLimite, s.AshRichiestaX, s.AshRichiestaY, s.AshFornitaX, s.AshFornitaY};
    // Mark at 0, number at 4, hash at 8, five int32 at 16, five doubles at 36, ending at 76.
    // StaffeNodoProgettate copies from the same offsets and in the same order, so both must change
    // together.
    std::memcpy(slot.data(), &MarcaStaffeNodi, 4);
    std::memcpy(slot.data() + 4, &g, 4);
    std::memcpy(slot.data() + 8, &impronta, 8);
    std::memcpy(slot.data() + 16, interi, sizeof interi);
    std::memcpy(slot.data() + 36, reali, sizeof reali);
    std::lock_guard<std::mutex> lk(MutexStaffeNodi());
    const auto nome = FileStaffeNodi();
    std::error_code ec;
    // Opening with in and out doesn't create a missing file, while out alone would truncate the
    // slots of the other nodes, so an empty file is made first.
    if (!fs::exists(nome, ec))
        std::ofstream(nome, std::ios::binary).flush();
    std::fstream f(nome, std::ios::binary | std::ios::in | std::ios::out);
    if (f) {
        // Node 3 starts at byte 228. Nodes may be written in any order, since a seek beyond the
        // end is allowed.
        f.seekp(static_cast<std::streamoff>(glob) * static_cast<std::streamoff>(DimSlotStaffeNodi));
        f.write(reinterpret_cast<const char*>(slot.data()), static_cast<std::streamsize>(slot.size()));
        f.flush();
    }
    if (!f)
        throw vantor::EErroreIO("Impossibile scrivere il file delle staffe dei nodi \"" + nome.string() + "\"");
}

std::optional<TStaffeNodoProgettate> StaffeNodoProgettate(const TNodoStru& n)
{
    const int glob = n.NodoGlob;
    if (glob < 0 || glob > GlobMassimoStaffeNodi || !n.Confinamento_Slu.Eseguita)
        return std::nullopt;
    const auto letto = LeggiSlotSigillato<DimSlotStaffeNodi>(FileStaffeNodi(), MutexStaffeNodi(), glob, MarcaStaffeNodi,
                                                            ImprontaBloccoNodo(n.Confinamento_Slu));
    if (!letto)
        return std::nullopt;
    const auto& slot = *letto;
    int32_t interi[5];
    double reali[5];
    std::memcpy(interi, slot.data() + 16, sizeof interi);
    std::memcpy(reali, slot.data() + 36, sizeof reali);
    TStaffeNodoProgettate s;
    s.BracciX = interi[0], s.BracciY = interi[1], s.BracciLimiteX = interi[2], s.BracciLimiteY = interi[3];
    s.DiamLimite = interi[4];
    s.PassoLimite = reali[0];
    s.AshRichiestaX = reali[1], s.AshRichiestaY = reali[2], s.AshFornitaX = reali[3], s.AshFornitaY = reali[4];
    return s;
}

void EliminaStaffeNodi()
{
    std::lock_guard<std::mutex> lk(MutexStaffeNodi());
    // The error code is ignored, so a file that isn't there is no failure.
    std::error_code ec;
    fs::remove(FileStaffeNodi(), ec);
}

} // namespace checkdata
