#include "platform/corlin/Sef_calcolo_02.h"

#include <algorithm>

#include "platform/corlin/Fem_Calcolo.h"

namespace corlin {

TSefRisultatoAste CalcolazioneAste(const TSefInput& input)
{
    TSefRisultatoAste r;
    TSefInput s = input;
    if (!s.TipiVerifica.empty())
        s.TipiVerifica.resize(1);
    s.TipoAnalisiH = 1;
    s.TipoAnalisiV = 1;
    for (auto& n : s.Nodi)
        n.Masse = {};
    for (auto& a : s.Aste)
        a.MassaLin = 0;
    std::vector<fem::RisultatiVerifica> out;
    fem::Esito e;
    if (!fem::Risolvi(s, fem::Opzioni{}, nullptr, out, e) || out.empty()) {
        r.Esito.Codice = e.Codice != 0 ? e.Codice : static_cast<uint8_t>(fem::EsitoInterno);
        r.Esito.Elemento = e.Elemento;
        r.Esito.Dettaglio = e.Dettaglio;
        return r;
    }
    const auto& casi = out.front().Casi;
    r.Aste.resize(casi.size());
    for (std::size_t c = 1; c < casi.size(); ++c) {
        auto& vc = r.Aste[c];
        vc.resize(static_cast<std::size_t>(s.NumAste + 1));
        for (int m = 1; m <= s.NumAste; ++m) {
            const auto& asta = s.Aste.at(static_cast<std::size_t>(m));
            const int n = std::clamp<int>(asta.Suddivisioni, 1, 19);
            const auto d = fem::DiagrammaAsta(s, casi[c], static_cast<int>(c), m, nullptr);
            const auto u = fem::DeformataAsta(s, casi[c], static_cast<int>(c), m,
                                              fem::InsiemeFessuratoAsta(s, m, static_cast<int>(c), out.front().Tipo));
            auto& vm = vc[static_cast<std::size_t>(m)];
            vm.resize(static_cast<std::size_t>(n + 1));
            for (std::size_t k = 0; k <= static_cast<std::size_t>(n); ++k) {
                auto& st = vm[k];
                st.Ux = u[k][0];
                st.Uy = u[k][1];
                st.Uz = u[k][2];
                st.N = d[k][3];
                st.M = d[k][5];
                st.V = d[k][6];
            }
        }
    }
    return r;
}

} // namespace corlin
