#include "checks/foundations/UVerificheCedimentiPlinti.h"

#include <cmath>
#include <cstring>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/foundations/URecordPlinto.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

namespace {

float SingleCedPli(const uint8_t* b, std::size_t o)
{
    float v = 0;
    std::memcpy(&v, b + o, sizeof v);
    return v;
}

} // namespace

TPlintoCedimenti CedimentiRecordPlinto(const uint8_t* record, std::size_t dimensione)
{
    if (!record || dimensione < checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto incompleto: cedimenti non leggibili");
    TPlintoCedimenti p;
    const std::size_t blocco = checkdata::plinto::Blocchi[0];
    p.Calcolato = record[blocco] != 0;
    p.X = SingleCedPli(record, 19);
    p.Y = SingleCedPli(record, 23);
    const std::size_t o = blocco + ris_plinto::Inizio + ris_plinto::CedPli;
    for (std::size_t k = 0; k < 3; ++k) {
        p.Ced.CedIst[k] = SingleCedPli(record, o + 4 * k);
        p.Ced.CedConsol[k] = SingleCedPli(record, o + 12 + 4 * k);
        p.Ced.Cedtot[k] = SingleCedPli(record, o + 24 + 4 * k);
        p.Ced.CedPaloAccorc[k] = SingleCedPli(record, o + 36 + 4 * k);
    }
    return p;
}

TAnalisiCedimentiPlinti AnalisiCedimentiPlinti(const std::vector<TPlintoCedimenti>& plinti, vantor::TNormativa normativa,
                                               bool tensioniAmmissibili, bool rara, bool frequente,
                                               bool quasiPermanente, float millesimi)
{
    TAnalisiCedimentiPlinti a;
    a.Riepilogo.cedlim = millesimi;
    a.Riepilogo.CedTot_i.resize(plinti.size() + 1);
    a.Riepilogo.Posizione.resize(plinti.size() + 1);
    // The plinths that take part, in file order; `numero` maps them back.
    TDaticed_In parte;
    parte.cedlim = millesimi;
    parte.CedTot_i.resize(1);
    parte.Posizione.resize(1);
    std::vector<int32_t> numero{0};
    for (std::size_t i = 0; i < plinti.size(); ++i) {
        const auto& p = plinti[i];
        a.Riepilogo.CedTot_i[i + 1] = p.Ced;
        a.Riepilogo.Posizione[i + 1] = {p.X, p.Y};
        bool numeri = std::isfinite(p.X) && std::isfinite(p.Y);
        for (float c : p.Ced.Cedtot)
            numeri = numeri && std::isfinite(c);
        if (!p.Calcolato || !numeri)
            continue;
        parte.CedTot_i.push_back(p.Ced);
        parte.Posizione.push_back({p.X, p.Y});
        numero.push_back(static_cast<int32_t>(i + 1));
    }
    a.Partecipanti = static_cast<int>(numero.size()) - 1;
    VerificaCedimentiDifferenzialiPlinti(a.Partecipanti, normativa, tensioniAmmissibili, a.Ris, quasiPermanente,
                                         frequente, rara, parte);
    for (std::size_t k = 0; k < 3; ++k) {
        auto& c = a.Ris.comb[k];
        c.iMin = c.iMin >= 1 && c.iMin <= a.Partecipanti ? numero[static_cast<std::size_t>(c.iMin)] : 0;
        c.iMax = c.iMax >= 1 && c.iMax <= a.Partecipanti ? numero[static_cast<std::size_t>(c.iMax)] : 0;
        if (a.Ris.codici[k] != 0)
            a.Messaggi.push_back(IdentificaErrorePlinto(static_cast<uint8_t>(a.Ris.codici[k]), c.cs) + " (plinti " +
                                 std::to_string(c.iMin) + " e " + std::to_string(c.iMax) + ")");
    }
    return a;
}

std::array<uint8_t, DimRecordCedimentiGlob> RecordCedimentiGlobPlinti(const TRisCedimentiDifferenziali& r)
{
    std::array<uint8_t, DimRecordCedimentiGlob> b{};
    auto single = [&](std::size_t o, double v) {
        const float f = static_cast<float>(v);
        std::memcpy(b.data() + o, &f, 4);
    };
    auto intero = [&](std::size_t o, int32_t v) { std::memcpy(b.data() + o, &v, 4); };
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& c = r.comb[k];
        single(0 + 4 * k, c.cs);
        single(12 + 4 * k, c.cedMin);
        single(24 + 4 * k, c.cedMax);
        intero(36 + 4 * k, c.iMin);
        intero(48 + 4 * k, c.iMax);
        single(60 + 4 * k, c.differenza);
        b[72 + k] = c.verificata ? 1 : 0;
        intero(75 + 4 * k, r.codici[k]);
        single(87 + 4 * k, c.distanza);
        single(99 + 4 * k, c.ammesso);
    }
    return b;
}

void SalvaAnalisiCedimentiPlinti(const TAnalisiCedimentiPlinti& a, const std::string& base)
{
    const auto r = RecordCedimentiGlobPlinti(a.Ris);
    vantor::TFlussoMemoria f;
    f.ScriviBytes(r.data(), r.size());
    f.SalvaSuFile(base + ".PlintiGlob");
    SalvaCedimentiPlinti(a.Riepilogo, base + ".PlintiGlob2");
}

} // namespace checks
