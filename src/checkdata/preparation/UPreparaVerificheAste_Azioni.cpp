// Base actions of the steel and timber member checks read from the model:
// names, seismic flags, timber duration classes, load factors and ψ values
// of every load condition the solver calculates.
#include <cstddef>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/nubrel/Combinazioni.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {

struct TPsiAzione {
    float p0 = 0, p1 = 0, p2 = 0;
};

// ψ values the model does not store: NTC 2018 table 2.5.I for temperature,
// wind and snow (the model's own combinations take the same values).
constexpr TPsiAzione PsiTermiche{0.6f, 0.5f, 0.0f};
constexpr TPsiAzione PsiVento{0.6f, 0.2f, 0.0f};
TPsiAzione PsiNeve(const nubrel::TDatiGen& g)
{
    return g.StrutturaDatiGenerali.Sito.Altitudine > 1000 ? TPsiAzione{0.7f, 0.5f, 0.2f} : TPsiAzione{0.5f, 0.2f, 0.0f};
}

// Timber duration class (0 permanent .. 4 instantaneous) of a fixed load
// condition, which the model does not store: NTC 2018 table 4.4.II (EN
// 1995-1-1 table 2.2). Imposed floor loads are medium-term, storage (E)
// long-term, roofs for maintenance (H) short-term; temperature short-term;
// seismic conditions instantaneous.
uint8_t DurataAzioneFissa(int tipo, int categoriaUso)
{
    switch (tipo) {
    case 1: case 14: return 0;
    case 2: return categoriaUso == 5 ? 1 : categoriaUso == 8 ? 3 : 2;
    case 3: return 3;
    default: return 4;
    }
}

} // namespace

const TVetTipoAzioneSismica& TipiAzioneSismica()
{
    static const TVetTipoAzioneSismica t = [] {
        TVetTipoAzioneSismica v{};
        for (int k : {4, 5, 6, 7, 8})
            v[static_cast<std::size_t>(k)] = true;
        return v;
    }();
    return t;
}

std::vector<TAzioneBase> PreparaAzioniBaseVerificaAsta(const nubrel::TInputMovra& m, int piano, int gruppo,
                                                       const std::vector<int>& tipi)
{
    const nubrel::TDatiGen& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    if (piano < 0 || piano > nubrel::MaxPiani)
        vantor::LanciaRangeError(piano, 0, nubrel::MaxPiani);
    const std::vector<int> kinds = g.GetAzioniValide();
    if (kinds.size() > 50)
        vantor::LanciaRangeError(static_cast<long long>(kinds.size()), 0, 50);
    const nubrel::TDestUso uso = g.getValDestUso(piano);
    const nubrel::TCoeffParziali cp = g.getCoeffParziali(0, gruppo);
    const std::vector<std::string> nomi = g.GetNomiAzioni(tipi.empty() ? 0 : tipi.front());

    // The fixed conditions follow the solver's kinds; the user conditions
    // (kind 9 for the solver) are set below from their own kind.
    std::vector<TAzioneModello> am;
    int utente = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int k = kinds[i];
        TAzioneModello a;
        a.TipoSef = k;
        a.Sismica = TipiAzioneSismica()[static_cast<std::size_t>(k)];
        a.SismicaTipo4 = k == 4;
        if (k == 9) {
            ++utente;
            a.Nome = d.Azioni.Nomi[utente];
            a.Durata = Converti_TDurataAzioneUtente_In_TIMB_DutataAz(static_cast<int>(i) + 1, m);
        } else {
            a.Nome = i + 1 < nomi.size() ? nomi[i + 1] : std::string();
            a.Durata = DurataAzioneFissa(k, uso.Categoria);
        }
        am.push_back(a);
    }
    TFattoriAzioni f;
    f.FattoreTipo1 = cp.G1ns;
    f.FattoreTipo14 = cp.G2ns;
    f.FattoreVariabili = cp.Qns;
    // The storey's use record holds the ψ of its category as the model's
    // combinations apply them (the category's values unless the user
    // changed them).
    f.Psi = {PsiTermiche.p2, PsiTermiche.p1, PsiTermiche.p0, uso.Psi2, uso.Psi1, uso.Psi0};
    std::vector<TAzioneBase> v = AzioniBaseDaModello(am, f);

    // A user condition takes the factor and ψ of its own kind, as the
    // model's combinations do: a permanent one is not factored as a
    // variable load, wind and snow have their own ψ, seismic and unit
    // conditions none.
    utente = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != 9)
            continue;
        ++utente;
        TAzioneBase& b = v[i];
        TPsiAzione psi;
        switch (d.Azioni.Tipi[utente]) {
        case 1: case 8: b.FattoreCarico = cp.G1ns; break;
        case 3: b.FattoreCarico = cp.G2ns; break;
        case 2: b.FattoreCarico = cp.Qns; psi = {uso.Psi0, uso.Psi1, uso.Psi2}; break;
        case 4: b.FattoreCarico = cp.Qns; psi = PsiVento; break;
        case 5: b.FattoreCarico = cp.Qns; psi = PsiNeve(g); break;
        case 9: case 10: b.FattoreCarico = 1; b.Sismica = true; break;
        default: b.FattoreCarico = 1; break;
        }
        b.Psi0 = psi.p0, b.Psi1 = psi.p1, b.Psi2 = psi.p2;
    }
    return v;
}

} // namespace checkdata
