#include "modules/dorarca/UGeoDorarCA.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/URecordFondazioniDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"

namespace dorarca {

namespace {

template <class T>
T Campo(const std::vector<uint8_t>& r, std::size_t off)
{
    T v{};
    std::memcpy(&v, r.data() + off, sizeof v);
    return v;
}

// The plinth records of the working folder, in order; none without the file.
std::vector<std::vector<uint8_t>> RecordPlinti()
{
    std::vector<std::vector<uint8_t>> out;
    const auto nome = checkdata::NomeFileLavoro(".Plinti");
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec))
        return out;
    vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
    const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::plinto::Dimensione);
    for (int64_t i = 0; i < n; ++i) {
        auto& r = out.emplace_back(checkdata::plinto::Dimensione);
        f.LeggiBytes(r.data(), r.size());
    }
    return out;
}

// The pile layout code of the record (1..13): on piles for 1 to 10 and 13.
bool SuPali(const std::vector<uint8_t>& r)
{
    const int32_t t = Campo<int32_t>(r, checkdata::plinto::TipoPlinto);
    return (t >= 1 && t <= 10) || t == 13;
}

struct TRigaPali {
    int32_t Interi[3] = {0, 0, 0};
    float Reali[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace

int IndiceQuotaPali(TQuotePaliDorarCA& q, float quota)
{
    for (std::size_t i = 0; i < q.QuotePro.size(); ++i)
        if (std::fabs(q.QuotePro[i] - quota) < 1)
            return static_cast<int>(i);
    q.QuotePro.push_back(quota);
    q.IndVerPali.emplace_back();
    return static_cast<int>(q.QuotePro.size()) - 1;
}

TQuotePaliDorarCA RaggruppaPaliPerQuota(const nubrel::TInputMovra& modello)
{
    TQuotePaliDorarCA q;
    const auto record = RecordPlinti();
    for (std::size_t i = 0; i < record.size(); ++i) {
        const auto& r = record[i];
        if (!SuPali(r))
            continue;
        const int32_t tipo = Campo<int32_t>(r, record::PlintoNumeroTipologia);
        const double h = tipo >= 1 && tipo <= modello.EditorTipologiePlinti.numTipi()
                             ? modello.EditorTipologiePlinti.getTipo(tipo).H
                             : 0.0;
        // The node's level as the plinth check took it.
        const float z = Campo<float>(r, record::PlintoQuota);
        const int k = IndiceQuotaPali(q, static_cast<float>(z - h));
        q.IndVerPali[static_cast<std::size_t>(k)].push_back(static_cast<int>(i) + 1);
    }
    return q;
}

std::vector<std::string> TabellaFondazioniProfonde(const TQuotePaliDorarCA& quote)
{
    std::vector<std::string> t{"LIVELLO;Z;TP;TS$1;NS$1;CUB;CUS;QB;QSC;QST;QTR;CSI_MID$1;CSI_MIN$1;KW"};
    const std::size_t n = quote.QuotePro.size();
    if (n == 0)
        return t;
    // From the lowest level up; equal levels keep their order.
    std::vector<std::size_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](std::size_t a, std::size_t b) { return quote.QuotePro[a] < quote.QuotePro[b]; });
    const auto record = RecordPlinti();
    using namespace checks::ris_plinto;
    const std::size_t blocco = checkdata::plinto::Blocchi[0] + Inizio;
    TRigaPali riga;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t l = ordine[p];
        float migliore = std::numeric_limits<float>::max();
        for (const int i : quote.IndVerPali[l]) {
            if (i < 1 || static_cast<std::size_t>(i) > record.size())
                continue;
            const auto& r = record[static_cast<std::size_t>(i) - 1];
            // Checked (its limit-state block run) with an outcome, on piles.
            if (r[checkdata::plinto::Blocchi[0]] == 0 || r[checkdata::plinto::Esito] == checkdata::EV_None ||
                !SuPali(r))
                continue;
            const float cs = Campo<float>(r, blocco + palo::CoeffSicCaricoLimite);
            if (!(cs < migliore))
                continue;
            migliore = cs;
            for (std::size_t k = 0; k < 3; ++k)
                riga.Interi[k] = Campo<int32_t>(r, blocco + EsportazionePaloInteri + 4 * k);
            for (std::size_t k = 0; k < 9; ++k)
                riga.Reali[k] = Campo<float>(r, blocco + EsportazionePaloReali + 4 * k);
        }
        // The stored order: cu at the tip and along the shaft, unit base and
        // shaft resistances (compression, tension), the two correlation
        // factors, the unit lateral resistance, the subgrade modulus; the
        // table puts the lateral resistance before the factors.
        const float* v = riga.Reali;
        std::string s = FmtInt(static_cast<long long>(p) - static_cast<long long>(n)) + ";" +
                        Fmt2(CmAm(quote.QuotePro[l])) + ";" + FmtInt(riga.Interi[0]) + ";" + FmtInt(riga.Interi[1]) +
                        ";" + FmtInt(riga.Interi[2]);
        for (const float x : {v[0], v[1], v[2], v[3], v[4], v[7], v[5], v[6], v[8]})
            s += ";" + Fmt2(x);
        t.push_back(s);
    }
    return t;
}

void ScriviTabellaFondazioniProfonde(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                                     std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaFondazioniProfonde(RaggruppaPaliPerQuota(modello)), cartella / "F1_GEO_PRO", log);
}

} // namespace dorarca
