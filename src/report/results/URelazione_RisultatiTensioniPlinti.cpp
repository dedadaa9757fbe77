/*
 * Turns the binary plinth check records into the pressure rows of a report chapter. The state of
 * the file is settled first, and records are read only when it is valid. Each fixed-size record is
 * then loaded into one reused buffer, filtered on its first block and copied field by field into a
 * row. The result is all or nothing: a failure leaves the list empty and the reason in
 * `messaggio`.
 */
#include "report/results/URelazione_RisultatiTensioniPlinti.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRecordVerifiche.h"

namespace report {

namespace {

// Copies bytes instead of casting the pointer, since fields may sit at unaligned offsets such as
// 2. Nothing checks bounds: `off + sizeof(T)` must stay inside the buffer.
template <class T>
T CampoTensPlinto(const uint8_t* p, std::size_t off)
{
    T v{};
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

} // namespace

std::vector<TTensionePlintoRel> LeggiTensioniPlintiRel(const nubrel::TInputMovra& m, std::string& messaggio)
{
    namespace fs = std::filesystem;
    namespace O = checks::ris_plinto;
    messaggio.clear();
    std::vector<TTensionePlintoRel> out;
    const auto st = StatoFileRecordVerifiche(m, ".Plinti", checkdata::plinto::Dimensione);
    if (st == TStatoRecordVerifiche::Mancanti)
        return out;
    if (st != TStatoRecordVerifiche::Validi) {
        messaggio = MessaggioRecordVerifiche(st, "dei plinti");
        return out;
    }
    const fs::path file = NomeFileTmpRel + ".Plinti";
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // `dim` is meaningful only when `ec` is clear, so this test must precede the loop that divides
    // it.
    if (ec || !in) {
        messaggio = MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "dei plinti");
        return out;
    }
    std::vector<uint8_t> rec(checkdata::plinto::Dimensione);
    for (std::size_t r = 0; r < dim / rec.size(); ++r) {
        if (!in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()))) {
            // Drops the rows already gathered, so a short read never yields a partial table.
            out.clear();
            messaggio = MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, "dei plinti");
            return out;
        }
        const uint8_t* b = rec.data() + checkdata::plinto::Blocchi[0];
        if (b[0] == 0)
            continue;   // never reached by the run: no pressure to print
        const uint8_t* R = b + O::Inizio;
        const int32_t tipo = CampoTensPlinto<int32_t>(R, O::Tipo);
        if (tipo != 11 && tipo != 12)
            continue;   // caps on piles pass their load to the piles
        // A NaN or infinite pressure becomes 0, so callers cannot tell it from a true zero.
        auto f = [&](std::size_t off) {
            const float v = CampoTensPlinto<float>(R, off);
            return std::isfinite(v) ? static_cast<double>(v) : 0.0;
        };
        TTensionePlintoRel p;
        // Skipped records still count: if record 1 is skipped, the first row has number 2.
        p.Numero = static_cast<int>(r + 1);
        p.Filo = CampoTensPlinto<int32_t>(rec.data(), 2);
        p.SluA1 = f(O::KtMax);
        p.SluA2 = f(O::Ktmax_A2);
        p.SldA1 = f(O::KtMaxSld_A1);
        p.SldA2 = f(O::KtMaxSld_A2);
        p.Sle[0] = f(O::KtMax_SleR);
        p.Sle[1] = f(O::KtMax_SleF);
        p.Sle[2] = f(O::KtMax_SleQp);
        out.push_back(p);
    }
    return out;
}

} // namespace report
