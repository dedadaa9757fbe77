#include "checks/bars/UFerriTravata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checks {

void TFerriOtt::Aggiungi(int32_t num, uint8_t diametro, std::vector<checkdata::TPuntoFerro> punti, uint8_t tipo)
{
    nFerriPos.push_back(num);
    fi.push_back(diametro);
    Coordinate.push_back(std::move(punti));
    TipoFerro.push_back(tipo);
    AncoraggioIniziale.push_back(0);
    AncoraggioFinale.push_back(0);
    PiegaturaMonconeIniziale.push_back(false);
    PiegaturaMonconeFinale.push_back(false);
    AncoraggioAggiuntoIniziale.push_back(0);
    AncoraggioAggiuntoFinale.push_back(0);
    Reggistaffe.push_back(false);
}

std::size_t TFerriOtt::Separa(std::size_t e, int32_t num)
{
    Aggiungi(num, fi.at(e), Coordinate.at(e), TipoFerro.at(e));
    const std::size_t z = Conta() - 1;
    AncoraggioIniziale[z] = AncoraggioIniziale[e];
    AncoraggioFinale[z] = AncoraggioFinale[e];
    PiegaturaMonconeIniziale[z] = PiegaturaMonconeIniziale[e];
    PiegaturaMonconeFinale[z] = PiegaturaMonconeFinale[e];
    AncoraggioAggiuntoIniziale[z] = AncoraggioAggiuntoIniziale[e];
    AncoraggioAggiuntoFinale[z] = AncoraggioAggiuntoFinale[e];
    return z;
}

namespace {

// Records of a bar list indexed by kind, diameter, vertex count and the
// 10 mm cell of their first vertex: a bar equal to a record (every vertex
// within 10 mm) has its first vertex in that record's cell or a neighbour.
class TIndiceFerri {
public:
    static int64_t Cella(float v) { return static_cast<int64_t>(std::floor(static_cast<double>(v) / 10.0)); }
    static uint64_t Chiave(uint8_t tipo, uint8_t fi, uint8_t nv, int64_t cx, int64_t cy)
    {
        uint64_t h = (static_cast<uint64_t>(tipo) << 16) | (static_cast<uint64_t>(fi) << 8) | nv;
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cx) * 0xC2B2AE3D27D4EB4Full;
        return h ^ static_cast<uint64_t>(cy) * 0x165667B19E3779F9ull;
    }
    void Aggiungi(const checkdata::TFerroTravata& f, std::size_t i)
    {
        const auto& v = f.Vertici[1];
        celle_[Chiave(f.TipoFerro, f.fi, f.Nv, Cella(v.x), Cella(v.y))].push_back(i);
    }
    // The first record, in list order, that matches.
    template <class Uguale>
    std::size_t Cerca(uint8_t tipo, uint8_t fi, uint8_t nv, const checkdata::TPuntoFerro& p, Uguale uguale) const
    {
        std::size_t migliore = SIZE_MAX;
        const int64_t cx = Cella(p.x), cy = Cella(p.y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = celle_.find(Chiave(tipo, fi, nv, cx + dx, cy + dy));
                if (it == celle_.end())
                    continue;
                for (std::size_t i : it->second)
                    if (i < migliore && uguale(i))
                        migliore = i;
            }
        return migliore;
    }

private:
    std::unordered_map<uint64_t, std::vector<std::size_t>> celle_;
};

} // namespace

void ConvertiFerriTravata(const TFerriOtt& lavoro, TArrayFerroTravata& ferri, float ammorsamento)
{
    TIndiceFerri indice;
    ferri.reserve(ferri.size() + lavoro.Conta());
    for (std::size_t i = 0; i < ferri.size(); ++i)
        if (ferri[i].Nv >= 1 && ferri[i].Nv <= checkdata::TFerroTravata::MaxVertici)
            indice.Aggiungi(ferri[i], i);
    for (std::size_t k = 0; k < lavoro.Conta(); ++k) {
        const auto& punti = lavoro.Coordinate.at(k);
        if (punti.size() > static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici))
            throw vantor::EMovra("Un ferro della travata ha " + std::to_string(punti.size()) +
                                 " vertici: al massimo " + std::to_string(checkdata::TFerroTravata::MaxVertici));
        const auto nv = static_cast<uint8_t>(punti.size());
        auto uguale = [&](std::size_t j) {
            const auto& f = ferri[j];
            if (f.TipoFerro != lavoro.TipoFerro.at(k) || f.Nv != nv || f.fi != lavoro.fi.at(k))
                return false;
            for (std::size_t i = 0; i < punti.size(); ++i) {
                double d = 0;
                const auto& v = f.Vertici[i + 1];
                vantor::Matematica::Distanza(v.x, v.y, punti[i].x, punti[i].y, d);
                if (d > 10.0)
                    return false;
            }
            return true;
        };
        std::size_t trovato = SIZE_MAX;
        if (nv == 0) {
            for (std::size_t j = 0; j < ferri.size() && trovato == SIZE_MAX; ++j)
                if (uguale(j))
                    trovato = j;
        } else
            trovato = indice.Cerca(lavoro.TipoFerro.at(k), lavoro.fi.at(k), nv, punti[0], uguale);
        if (trovato != SIZE_MAX) {
            ferri[trovato].Num += lavoro.nFerriPos.at(k);
            continue;
        }
        checkdata::TFerroTravata f;
        f.Num = lavoro.nFerriPos.at(k);
        f.fi = lavoro.fi.at(k);
        f.Nv = nv;
        f.TipoFerro = lavoro.TipoFerro.at(k);
        f.daMAnipolazione = false;
        f.AncIni = lavoro.AncoraggioIniziale.at(k);
        f.AncFin = lavoro.AncoraggioFinale.at(k);
        f.AleIni = lavoro.PiegaturaMonconeIniziale.at(k);
        f.AleFin = lavoro.PiegaturaMonconeFinale.at(k);
        f.AncAggIni = lavoro.AncoraggioAggiuntoIniziale.at(k);
        f.AncAggFin = lavoro.AncoraggioAggiuntoFinale.at(k);
        f.SfasaYcm = 0;
        f.IndiceSez = 0;
        if (f.AleIni)
            f.AncIni = f.AncAggIni + f.AncIni + ammorsamento;
        if (f.AleFin)
            f.AncFin = f.AncAggFin + f.AncFin + ammorsamento;
        for (std::size_t i = 0; i < punti.size(); ++i)
            f.Vertici[i + 1] = punti[i];
        ferri.push_back(f);
        if (nv >= 1)
            indice.Aggiungi(ferri.back(), ferri.size() - 1);
    }
}

void OrdinaFerriTravataPerAscissa(uint16_t tipi, TArrayFerroTravata& ferri)
{
    auto dentro = [tipi](const checkdata::TFerroTravata& f) { return f.TipoFerro < 16 && (tipi & (1u << f.TipoFerro)); };
    auto chiave = [](const checkdata::TFerroTravata& f) {
        float x = std::numeric_limits<float>::max();
        for (int i = 1; i <= f.Nv && i <= checkdata::TFerroTravata::MaxVertici; ++i)
            x = std::min(x, f.Vertici[static_cast<std::size_t>(i)].x);
        return x;
    };
    // Sorted among the places the group holds: the others stay put. The
    // records are moved by swaps along the permutation's cycles, with no
    // copy of the group.
    std::vector<std::size_t> posti;
    std::vector<float> chiavi;
    for (std::size_t i = 0; i < ferri.size(); ++i)
        if (dentro(ferri[i])) {
            posti.push_back(i);
            chiavi.push_back(chiave(ferri[i]));
        }
    std::vector<std::size_t> ordine(posti.size());
    for (std::size_t k = 0; k < ordine.size(); ++k)
        ordine[k] = k;
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return chiavi[a] < chiavi[b]; });
    // Place k takes the record of place ordine[k].
    std::vector<bool> fatto(ordine.size(), false);
    for (std::size_t k = 0; k < ordine.size(); ++k) {
        if (fatto[k])
            continue;
        std::size_t j = k;
        while (ordine[j] != k) {
            std::swap(ferri[posti[j]], ferri[posti[ordine[j]]]);
            fatto[j] = true;
            j = ordine[j];
        }
        fatto[j] = true;
    }
}

void OrdinaFerriTravata(TArrayFerroTravata& ferri)
{
    using namespace checkdata;
    auto b = [](std::initializer_list<int> v) {
        uint16_t m = 0;
        for (int i : v)
            m = static_cast<uint16_t>(m | (1u << i));
        return m;
    };
    for (uint16_t tipi : {b({TF_DirittoSup}), b({TF_DirittoAlaSup}), b({TF_MonconeSupSx, TF_MonconeSupDx}),
                          b({TF_FerroDiPareteAnima_Sup}), b({TF_Sagomato}), b({TF_Mollettone}),
                          b({TF_FerroDiPareteAnima_Inf}), b({TF_MonconeInfSx, TF_MonconeInfDx}),
                          b({TF_DirittoAlaInf}), b({TF_DirittoInf})})
        OrdinaFerriTravataPerAscissa(tipi, ferri);
}

} // namespace checks
