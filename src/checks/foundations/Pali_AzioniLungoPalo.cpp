// The actions along the most stressed pile in the plinth record: the
// envelope over the combinations of each group, section by section, with
// the combinations that give it (URecordPlinto.h gives the layout).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"

namespace checks {

namespace {

namespace PLP = ris_plinto::palo;

// The nine matrices in the order of TAzioniLungoPaloGruppo::TSezione::v.
constexpr std::size_t MatriciLungoPalo[9] = {PLP::NsdCalc,    PLP::MxdCalc,          PLP::MYdCalc,
                                             PLP::TxdCalc,    PLP::TYdCalc,          PLP::SpostamentoAssex,
                                             PLP::SpostamentoAssey, PLP::Rotazionex, PLP::Rotazioney};

// The families of the run in the record's group order.
constexpr int FamiglieGruppiLungoPalo[7] = {FamSluA1, FamSleR, FamSleF, FamSleQp, FamSluA2, FamSldA1, FamSldA2};

std::size_t CellaLungoPalo(std::size_t matrice, std::size_t sezione, std::size_t gruppo, std::size_t colonna)
{
    // Cells are 4-byte floats, ordered by section, then group, then column. Section 0, group 1,
    // column 2 lies 4 * (ColonneLungoPalo + 2) bytes into its matrix. Section and group count from
    // 0 here, while the public functions number the groups from 1.
    return matrice + 4 * ((sezione * PLP::GruppiLungoPalo + gruppo) * PLP::ColonneLungoPalo + colonna);
}

float LeggiFloatLungoPalo(const uint8_t* R, std::size_t off)
{
    float v;
    // The copy through memcpy works at any byte offset, where a cast to a float pointer would need
    // aligned storage.
    std::memcpy(&v, R + off, sizeof v);
    return v;
}

void ScriviFloatLungoPalo(uint8_t* R, std::size_t off, double v)
{
    // Everything is narrowed to float, the combination numbers too. Whole numbers up to 2^24
    // survive this exactly, well above the 100000 the reader accepts.
    const float f = static_cast<float>(v);
    std::memcpy(R + off, &f, sizeof f);
}

double ValoreAzioneLungoPalo(const TAzioneSezionePalo& a, std::size_t q)
{
    // This order must match MatriciLungoPalo entry by entry: q picks both the value here and the
    // matrix it is stored in.
    const double v[9] = {a.N, a.Mx, a.My, a.Tx, a.Ty, a.Ux, a.Uy, a.RotX, a.RotY};
    return v[q];
}

} // namespace

int GruppoLungoPaloDaFamiglia(int famiglia)
{
    // The record's groups are numbered from 1 in the order of the table, so FamSleR gives 2. A
    // family outside the table gives -1.
    for (int g = 0; g < 7; ++g)
        if (FamiglieGruppiLungoPalo[g] == famiglia)
            return g + 1;
    return -1;
}

int FamigliaDaGruppoLungoPalo(int gruppo)
{
    return gruppo >= 1 && gruppo <= 7 ? FamiglieGruppiLungoPalo[gruppo - 1] : -1;
}

void ScriviAzioniLungoPalo(uint8_t* blocco, const TRisSezionePaloPlinto& x)
{
    uint8_t* R = blocco + ris_plinto::Inizio;
    // One bit for each group with at least one finite value: group 3 has g = 2 and sets the value
    // 4. The reader tests the same bit before it looks at the matrices.
    uint8_t tenuti = 0;
    for (std::size_t g = 0; g < PLP::GruppiLungoPalo; ++g) {
        const auto& comb = x.lungo[static_cast<std::size_t>(FamiglieGruppiLungoPalo[g])];
        for (std::size_t k = 0; k < PLP::SezioniLungoPalo; ++k)
            for (std::size_t q = 0; q < 9; ++q) {
                // Largest and least over the combinations; of equals the
                // first one.
                bool trovato = false;
                double mx = 0, mn = 0;
                int cmx = 0, cmn = 0;
                for (std::size_t c = 0; c < comb.size(); ++c) {
                    // Combinations may have different numbers of sections; a shorter one simply
                    // takes no part in the deeper sections.
                    if (k >= comb[c].size())
                        continue;
                    const double v = ValoreAzioneLungoPalo(comb[c][k], q);
                    if (!std::isfinite(v))
                        continue;
                    // The first finite value seeds both extremes, so a series of negative values
                    // does not end with a false maximum of 0. The values -5, -3, -3 give the
                    // maximum -3 from combination 2 and the minimum -5 from combination 1.
                    if (!trovato || v > mx) {
                        mx = v;
                        cmx = static_cast<int>(c + 1);
                    }
                    if (!trovato || v < mn) {
                        mn = v;
                        cmn = static_cast<int>(c + 1);
                    }
                    trovato = true;
                }
                const std::size_t m = MatriciLungoPalo[q];
                // With no finite value the cell gets zeros, combination number 0 included. The
                // reader refuses a number below 1, so such a cell within the depths it reads makes
                // the whole group come back as not kept.
                ScriviFloatLungoPalo(R, CellaLungoPalo(m, k, g, 0), mx);
                ScriviFloatLungoPalo(R, CellaLungoPalo(m, k, g, 1), cmx);
                ScriviFloatLungoPalo(R, CellaLungoPalo(m, k, g, 2), mn);
                ScriviFloatLungoPalo(R, CellaLungoPalo(m, k, g, 3), cmn);
                for (std::size_t j = 4; j < PLP::ColonneLungoPalo; ++j)
                    ScriviFloatLungoPalo(R, CellaLungoPalo(m, k, g, j), 0);
                if (trovato)
                    tenuti = static_cast<uint8_t>(tenuti | (1u << g));
            }
    }
    R[ris_plinto::AzioniLungoPalo] = tenuti;
}

TAzioniLungoPaloGruppo LeggiAzioniLungoPalo(const uint8_t* blocco, int gruppo)
{
    TAzioniLungoPaloGruppo out;
    if (gruppo < 1 || gruppo > 7 || blocco[0] == 0)
        return out;
    const uint8_t* R = blocco + ris_plinto::Inizio;
    if ((R[ris_plinto::AzioniLungoPalo] & (1u << (gruppo - 1))) == 0)
        return out;
    // The sections from the head down while the depths grow.
    std::size_t n = 0;
    // The depths are not written by ScriviAzioniLungoPalo, so they must already be in the record.
    // The first must be exactly 0 and the count stops where they no longer grow: 0, 0.5, 1.0, 0
    // gives three sections.
    if (LeggiFloatLungoPalo(R, PLP::SezioniZ) == 0) {
        n = 1;
        for (float prima = 0; n < PLP::SezioniLungoPalo; ++n) {
            const float z = LeggiFloatLungoPalo(R, PLP::SezioniZ + 4 * n);
            if (!(z > prima))
                break;
            prima = z;
        }
    }
    // One section alone does not describe a length of pile, so the group counts as not kept.
    if (n < 2)
        return out;
    const auto g = static_cast<std::size_t>(gruppo - 1);
    out.sezioni.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        auto& s = out.sezioni[k];
        s.z = LeggiFloatLungoPalo(R, PLP::SezioniZ + 4 * k);
        for (std::size_t q = 0; q < 9; ++q) {
            const std::size_t m = MatriciLungoPalo[q];
            auto& e = s.v[q];
            e.max = LeggiFloatLungoPalo(R, CellaLungoPalo(m, k, g, 0));
            e.min = LeggiFloatLungoPalo(R, CellaLungoPalo(m, k, g, 2));
            const float cmx = LeggiFloatLungoPalo(R, CellaLungoPalo(m, k, g, 1));
            const float cmn = LeggiFloatLungoPalo(R, CellaLungoPalo(m, k, g, 3));
            // A damaged record never prints as actions.
            if (!std::isfinite(e.max) || !std::isfinite(e.min) || !(cmx >= 1 && cmx <= 100000) ||
                !(cmn >= 1 && cmn <= 100000) || e.min > e.max)
                return TAzioniLungoPaloGruppo{};
            e.combMax = static_cast<int>(cmx);
            e.combMin = static_cast<int>(cmn);
        }
    }
    // Set last, after every cell has passed its checks, so a caller that sees `tenuto` has
    // complete sections.
    out.tenuto = true;
    return out;
}

void ScriviCinematichePalo(uint8_t* blocco, const TAzioniCinematichePalo& slu, const TAzioniCinematichePalo& sld)
{
    namespace K = PLP::cinematiche;
    uint8_t* R = blocco + ris_plinto::Inizio;
    // Clears the whole area first, so that nothing of an earlier run remains in the unused slots
    // or when neither analysis was made.
    std::memset(R + K::Tenuto, 0, K::Fine - K::Tenuto);
    if (!slu.eseguita && !sld.eseguita)
        return;
    R[K::Tenuto] = 1;
    for (const auto& [o, k] : {std::pair<std::size_t, const TAzioniCinematichePalo*>{K::Slu, &slu}, {K::Sld, &sld}}) {
        if (!k->eseguita)
            continue;
        R[o + K::S_Eseguita] = 1;
        ScriviFloatLungoPalo(R, o + K::S_amax, k->amax);
        // A layer table of 15 rows has 14 interfaces at most: the largest
        // moments are kept should a longer one come.
        std::vector<const TInterfacciaCinematicaPalo*> tenute;
        for (const auto& f : k->interfacce)
            tenute.push_back(&f);
        // Sorting by moment picks the ones to keep, and the second sort puts them back in order of
        // depth. Both sorts are stable, so equal values keep the order they came in.
        if (tenute.size() > K::MaxInterfacce) {
            std::stable_sort(tenute.begin(), tenute.end(),
                             [](const auto* a, const auto* b) { return a->M > b->M; });
            tenute.resize(K::MaxInterfacce);
            std::stable_sort(tenute.begin(), tenute.end(),
                             [](const auto* a, const auto* b) { return a->zPalo < b->zPalo; });
        }
        R[o + K::S_Numero] = static_cast<uint8_t>(tenute.size());
        for (std::size_t i = 0; i < tenute.size(); ++i) {
            const std::size_t c = o + K::S_Interfacce + K::DimInterfaccia * i;
            // The stored depth is measured from the pile head, not from the ground surface.
            ScriviFloatLungoPalo(R, c + K::I_z, tenute[i]->zPalo);
            ScriviFloatLungoPalo(R, c + K::I_M, tenute[i]->M);
            ScriviFloatLungoPalo(R, c + K::I_tauC, tenute[i]->tauC);
            ScriviFloatLungoPalo(R, c + K::I_rapportoVs, tenute[i]->rapportoVs);
        }
    }
}

TCinematichePaloRecord LeggiCinematichePalo(const uint8_t* blocco)
{
    namespace K = PLP::cinematiche;
    TCinematichePaloRecord out;
    if (blocco == nullptr || blocco[0] == 0)
        return out;
    const uint8_t* R = blocco + ris_plinto::Inizio;
    if (R[K::Tenuto] != 1)
        return out;
    for (const auto& [o, serie] : {std::pair<std::size_t, TCinematichePaloRecord::TSerie*>{K::Slu, &out.slu},
                                   {K::Sld, &out.sld}}) {
        // The flag has three outcomes: 0 skips this series, 1 reads it, and any other value
        // rejects the record just below.
        if (R[o + K::S_Eseguita] == 0)
            continue;
        const std::size_t n = R[o + K::S_Numero];
        const float amax = LeggiFloatLungoPalo(R, o + K::S_amax);
        // The count is checked before the loop, which keeps the reads within the MaxInterfacce
        // slots of the series.
        if (R[o + K::S_Eseguita] != 1 || n > K::MaxInterfacce || !std::isfinite(amax) || !(amax >= 0))
            return {};
        serie->eseguita = true;
        serie->amax = amax;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t c = o + K::S_Interfacce + K::DimInterfaccia * i;
            TCinematichePaloRecord::TInterfaccia f{LeggiFloatLungoPalo(R, c + K::I_z), LeggiFloatLungoPalo(R, c + K::I_M),
                                                  LeggiFloatLungoPalo(R, c + K::I_tauC),
                                                  LeggiFloatLungoPalo(R, c + K::I_rapportoVs)};
            // One bad interface discards everything, including a first series that was already
            // read in full. A caller never gets half a record.
            if (!std::isfinite(f.z) || !std::isfinite(f.M) || !std::isfinite(f.tauC) || !std::isfinite(f.rapportoVs) ||
                !(f.z >= 0) || !(f.M >= 0))
                return {};
            serie->interfacce.push_back(f);
        }
    }
    out.tenuto = true;
    return out;
}

} // namespace checks
