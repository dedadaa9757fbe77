#include "platform/corlin/Tsef_IeT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/vantor/Errori.h"

namespace corlin {

namespace {

// A switched-off brace keeps its place, its mass and its weight; only its
// stiffness goes, so that member numbering and results stay aligned.
constexpr double FattoreSpento = 1e-9;

TSefInput InputSpento(const TSefInput& input, const std::vector<std::vector<int32_t>>& gruppi,
                      const std::vector<bool>& spenti)
{
    TSefInput s = input;
    std::map<int32_t, int32_t> copia; // section -> its switched-off copy
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        if (!spenti[g])
            continue;
        for (const int32_t i : gruppi[g]) {
            auto& a = s.Aste.at(static_cast<std::size_t>(i));
            auto it = copia.find(a.Sezione);
            if (it == copia.end()) {
                TSefSezione sz = s.Sezioni.at(static_cast<std::size_t>(a.Sezione));
                sz.E *= FattoreSpento;
                sz.G *= FattoreSpento;
                s.Sezioni.push_back(sz);
                s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;
                it = copia.emplace(a.Sezione, s.NumSezioni).first;
            }
            a.Sezione = it->second;
        }
    }
    return s;
}

double NMedio(const TSollConciAsta& d, int suddivisioni)
{
    const int n = std::clamp(suddivisioni, 1, 19);
    double s = 0;
    for (int k = 0; k <= n; ++k)
        s += d[static_cast<std::size_t>(k)][3];
    return s / (n + 1);
}

std::string Elenco(const std::vector<std::vector<int32_t>>& gruppi, const std::vector<bool>& spenti)
{
    std::string t;
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        if (spenti[g])
            for (const int32_t i : gruppi[g])
                t += (t.empty() ? "" : " ") + std::to_string(i);
    return t.empty() ? "nessuna" : t;
}

} // namespace

std::string NomeFileIeT(const std::string& base, int k)
{
    const std::filesystem::path p(base);
    std::string n = p.filename().string() + "_IeT" + std::to_string(k);
    if (n.size() > 50)
        n = "IeT" + std::to_string(k) + ".calcolazione";
    return (p.parent_path() / n).string();
}

bool Tsef_IeT::calcolo_IeT(const TSefInput& input, const TNodiEstremiMuro* nodiBordo, const TPlot3DDatiGr& plot,
                           TSefDatiPianiCalcolo* piani, const TSefCallbackAvanzamento& avanzamento,
                           const TSefCallbackMessaggio& messaggio, const std::vector<int>& tipiAzione,
                           const std::array<int32_t, 10>& numComb, const std::vector<int32_t>& funzioni,
                           const std::vector<std::vector<int32_t>>& compressi, const std::vector<float>& coeff,
                           uint8_t opzione, bool inviluppoBase)
{
    if (coeff.size() * 4 != ByteCoeffIeT)
        throw vantor::EMovra("Coefficienti delle combinazioni del controllo controventi non validi");
    for (const auto& g : compressi)
        for (const int32_t i : g)
            if (i < 1 || i > input.NumAste)
                throw vantor::EMovra("Asta " + std::to_string(i) + " del controllo controventi inesistente");
    Tabelle = {};
    insiemi_.clear();
    info_ = {};
    const std::string base = getNomeFileCalcolo();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(std::fopen((base + "_IeT_ct.info").c_str(), "w"), &std::fclose);
    const double t0 = scrivi_su_file(log.get(), "controllo controventi: gruppi " + std::to_string(compressi.size()));

    // The standard solution, with every brace on.
    if (!AvviaSalvaCalcolo(input, nodiBordo, plot, piani, inviluppoBase, avanzamento, messaggio, 1, 0))
        return false;
    bool stop = false;

    // Switch-off sets solved so far: 0 the standard, k >= 1 in NomeFileIeT(base, k).
    std::vector<std::vector<bool>> insiemi{std::vector<bool>(compressi.size(), false)};
    std::vector<std::unique_ptr<TDatiCalcoloSEF>> calcoli;
    calcoli.push_back(nullptr); // this object
    // Mean axial force per (set, check kind, condition), per member.
    std::map<std::tuple<std::size_t, TTipoVerifica, int>, std::vector<double>> sforzi;
    const int nAz = input.NumAzioni();
    auto calcolo = [&](std::size_t k) -> TDatiCalcoloSEF& { return k == 0 ? *this : *calcoli[k]; };
    auto N = [&](std::size_t k, TTipoVerifica t, int r) -> const std::vector<double>& {
        auto key = std::tuple{k, t, r};
        auto it = sforzi.find(key);
        if (it != sforzi.end())
            return it->second;
        const auto d = calcolo(k).GetDiagAste(r, 0, t, 0, false, 1.0);
        std::vector<double> v(static_cast<std::size_t>(input.NumAste + 1), 0.0);
        for (int i = 1; i <= input.NumAste && static_cast<std::size_t>(i) < d.size(); ++i)
            v[static_cast<std::size_t>(i)] = NMedio(d[static_cast<std::size_t>(i)], input.Aste[static_cast<std::size_t>(i)].Suddivisioni);
        return sforzi.emplace(key, std::move(v)).first->second;
    };
    auto trova = [&](const std::vector<bool>& spenti) -> std::ptrdiff_t {
        for (std::size_t k = 0; k < insiemi.size(); ++k)
            if (insiemi[k] == spenti)
                return static_cast<std::ptrdiff_t>(k);
        const std::size_t k = insiemi.size();
        auto c = std::make_unique<TDatiCalcoloSEF>();
        c->setNomeFileCalcolo(NomeFileIeT(base, static_cast<int>(k)));
        scrivi_su_file(log.get(), "calcolo " + std::to_string(k) + ": aste spente " + Elenco(compressi, spenti), t0);
        if (avanzamento)
            avanzamento(0, "Controllo controventi: calcolo " + std::to_string(k), stop, 0, false);
        const TSefInput s = InputSpento(input, compressi, spenti);
        if (!c->AvviaSalvaCalcolo(s, nodiBordo, plot, nullptr, inviluppoBase, avanzamento, messaggio, 1, 0)) {
            info_ = c->GetInfoUscita();
            if (info_.Codice == 0)
                info_.Codice = 1;
            return -1;
        }
        insiemi.push_back(spenti);
        calcoli.push_back(std::move(c));
        return static_cast<std::ptrdiff_t>(k);
    };
    auto seismica = [&](int t, int c) {
        for (int r = 1; r <= nAz; ++r)
            if (static_cast<std::size_t>(r) < tipiAzione.size() && tipiAzione[static_cast<std::size_t>(r)] == 1 &&
                coeff[IndiceCoeffIeT(t, r, c)] != 0.0f)
                return true;
        return false;
    };

    for (const TTipoVerifica t : input.TipiVerifica) {
        if (t >= TipiCoeffIeT)
            continue;
        const int nc = std::clamp<int>(numComb[t], 0, ColonneCoeffIeT);
        std::vector<int32_t> indici;
        std::vector<std::string> file;
        std::map<std::size_t, int32_t> posizione; // set -> index in this row
        for (int c = 1; c <= nc; ++c) {
            if (stop)
                return false;
            const bool sisma = seismica(t, c);
            std::vector<bool> controllato(compressi.size(), false);
            for (std::size_t g = 0; g < compressi.size(); ++g)
                for (const int32_t i : compressi[g]) {
                    const int32_t f = static_cast<std::size_t>(i) < funzioni.size() ? funzioni[static_cast<std::size_t>(i)] : 0;
                    if (f == FunzioneTirante || (f == FunzioneDissipativa && sisma))
                        controllato[g] = true;
                }
            std::vector<bool> spenti(compressi.size(), false);
            std::size_t k = 0;
            for (std::size_t passo = 0; passo <= compressi.size(); ++passo) {
                const std::ptrdiff_t kk = trova(spenti);
                if (kk < 0)
                    return false;
                k = static_cast<std::size_t>(kk);
                // Combined axial force of each active controlled group.
                std::vector<double> Ng(compressi.size(), 0.0);
                double scala = 0;
                for (int r = 1; r <= nAz; ++r) {
                    const double a = coeff[IndiceCoeffIeT(t, r, c)];
                    if (a == 0)
                        continue;
                    const auto& v = N(k, t, r);
                    for (std::size_t g = 0; g < compressi.size(); ++g)
                        for (const int32_t i : compressi[g]) {
                            Ng[g] += a * v[static_cast<std::size_t>(i)];
                            scala = std::max(scala, std::abs(a * v[static_cast<std::size_t>(i)]));
                        }
                }
                const double toll = 1e-9 * scala + 1e-9;
                std::ptrdiff_t peggiore = -1;
                bool cambiato = false;
                for (std::size_t g = 0; g < compressi.size(); ++g) {
                    if (!controllato[g] || spenti[g] || Ng[g] >= -toll)
                        continue;
                    if (opzione & OpzioneIeTUnoAllaVolta) {
                        if (peggiore < 0 || Ng[g] < Ng[static_cast<std::size_t>(peggiore)])
                            peggiore = static_cast<std::ptrdiff_t>(g);
                    } else {
                        spenti[g] = true;
                        cambiato = true;
                    }
                }
                if (peggiore >= 0) {
                    spenti[static_cast<std::size_t>(peggiore)] = true;
                    cambiato = true;
                }
                if (!cambiato)
                    break;
            }
            auto [it, nuovo] = posizione.emplace(k, static_cast<int32_t>(file.size()));
            if (nuovo)
                file.push_back(k == 0 ? base : NomeFileIeT(base, static_cast<int>(k)));
            indici.push_back(it->second);
        }
        Tabelle.mapNm.push_back(std::move(file));
        Tabelle.mapInd.push_back(std::move(indici));
        Tabelle.arTTV.push_back(t);
    }
    Tabelle.names.push_back(base);
    for (std::size_t k = 1; k < insiemi.size(); ++k)
        Tabelle.names.push_back(NomeFileIeT(base, static_cast<int>(k)));
    insiemi_ = insiemi;
    scrivi_su_file(log.get(), "Fine", t0);
    return true;
}

} // namespace corlin
