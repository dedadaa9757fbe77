// The plinth record's actions per load combination: what the column brings
// to the plinth, the resultant at its base and, on piles, each pile's load
// and head moments, family by family, so that the report prints the very
// figures the checks used.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

namespace checks {

namespace {

void ScriviSingleAzPl(uint8_t* R, std::size_t off, double v)
{
    // A value that a float cannot hold would print as garbage: 0 instead.
    const float f = std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
    std::memcpy(R + off, &f, sizeof f);
}

float LeggiSingleAzPl(const uint8_t* R, std::size_t off)
{
    float f;
    std::memcpy(&f, R + off, sizeof f);
    return std::isfinite(f) ? f : 0.0f;
}

} // namespace

void ScriviAzioniCombinazioniPlinto(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    namespace A = ris_plinto::azioni;
    uint8_t* R = blocco + ris_plinto::Inizio;
    const auto& d = run.Dati;
    const auto& ris = run.Ris;
    // The two damage-limit sets share one count: the larger one.
    const std::size_t nSld =
        std::min(A::MaxCombinazioni, std::max(d.famiglie[FamSldA1].size(), d.famiglie[FamSldA2].size()));
    for (std::size_t f = 0; f < NumFamiglie; ++f) {
        const A::TPosizioniFamiglia& o = A::Famiglie[f];
        const auto& az = d.famiglie[f];
        const auto& fam = ris.famiglie[f];
        const std::size_t n = std::min(A::MaxCombinazioni, az.size());
        R[A::Troncate + f] = az.size() > A::MaxCombinazioni ? 1 : 0;
        const bool sld = f == FamSldA1 || f == FamSldA2;
        const int32_t conteggio = static_cast<int32_t>(sld ? nSld : n);
        std::memcpy(R + o.Ncc, &conteggio, sizeof conteggio);
        for (std::size_t k = 0; k < n; ++k) {
            const TAzioneColonna& a = az[k];
            ScriviSingleAzPl(R, o.CarSn + 4 * k, a.N);
            ScriviSingleAzPl(R, o.CarMx + 4 * k, a.Mx);
            ScriviSingleAzPl(R, o.CarMy + 4 * k, a.My);
            ScriviSingleAzPl(R, o.CarTx + 4 * k, a.Tx);
            ScriviSingleAzPl(R, o.CarTy + 4 * k, a.Ty);
            // The calculator's tables count the combinations from 1.
            const std::size_t i = k + 1;
            if (!fam.eseguita)
                continue;
            if (i < fam.base.size()) {
                const TRisultanteBase& b = fam.base[i];
                const double v[10] = {b.N, 0, b.ex, b.ey, b.Mx, b.My, b.Tx, b.Ty, b.x, b.y};
                for (std::size_t j = 0; j < 10; ++j)
                    ScriviSingleAzPl(R, o.NTMxy + 4 * (10 * k + j), v[j]);
            }
            if (i < fam.caricoPali.size()) {
                const auto& c = fam.caricoPali[i];
                for (std::size_t j = 1; j < c.size() && j <= A::MaxPali; ++j)
                    ScriviSingleAzPl(R, o.Ktp + 4 * (A::MaxPali * k + j - 1), c[j]);
            }
            if (i < fam.momentiPali.size()) {
                const auto& m = fam.momentiPali[i];
                for (std::size_t j = 1; j < m.size() && j <= A::MaxPali; ++j) {
                    const std::size_t q = o.MomPli + 8 * (A::MaxPali * k + j - 1);
                    ScriviSingleAzPl(R, q, m[j].x);
                    ScriviSingleAzPl(R, q + 4, m[j].y);
                }
            }
        }
    }
}

TAzioniCombinazioniPlinto LeggiAzioniCombinazioniPlinto(const uint8_t* blocco, int famiglia)
{
    namespace A = ris_plinto::azioni;
    TAzioniCombinazioniPlinto out;
    if (blocco == nullptr || blocco[0] == 0 || famiglia < 0 || famiglia >= NumFamiglie)
        return out;
    const uint8_t* R = blocco + ris_plinto::Inizio;
    const A::TPosizioniFamiglia& o = A::Famiglie[famiglia];
    int32_t n;
    std::memcpy(&n, R + o.Ncc, sizeof n);
    if (n <= 0 || n > static_cast<int32_t>(A::MaxCombinazioni))
        return out;
    out.conteggio = static_cast<std::size_t>(n);
    out.troncata = R[A::Troncate + static_cast<std::size_t>(famiglia)] == 1;
    out.combinazioni.resize(out.conteggio);
    for (std::size_t k = 0; k < out.conteggio; ++k) {
        auto& c = out.combinazioni[k];
        c.N = LeggiSingleAzPl(R, o.CarSn + 4 * k);
        c.Mx = LeggiSingleAzPl(R, o.CarMx + 4 * k);
        c.My = LeggiSingleAzPl(R, o.CarMy + 4 * k);
        c.Tx = LeggiSingleAzPl(R, o.CarTx + 4 * k);
        c.Ty = LeggiSingleAzPl(R, o.CarTy + 4 * k);
        for (std::size_t j = 0; j < 10; ++j)
            c.base[j] = LeggiSingleAzPl(R, o.NTMxy + 4 * (10 * k + j));
        for (std::size_t j = 0; j < A::MaxPali; ++j) {
            c.Ktp[j] = LeggiSingleAzPl(R, o.Ktp + 4 * (A::MaxPali * k + j));
            c.MomPli[j][0] = LeggiSingleAzPl(R, o.MomPli + 8 * (A::MaxPali * k + j));
            c.MomPli[j][1] = LeggiSingleAzPl(R, o.MomPli + 8 * (A::MaxPali * k + j) + 4);
        }
    }
    return out;
}

} // namespace checks
