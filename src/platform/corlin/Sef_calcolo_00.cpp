#include "platform/corlin/Sef_calcolo_00.h"

#include "platform/corlin/Fem_Calcolo.h"

namespace corlin {

TSefRisultatoCalcolazione Calcolazione(const TSefInput& input)
{
    TSefRisultatoCalcolazione r;
    TSefInput s = input;
    if (!s.TipiVerifica.empty())
        s.TipiVerifica.resize(1);
    // Only the displacements are wanted: the dynamic conditions are solved as
    // static ones and no masses are taken.
    s.TipoAnalisiH = 1;
    s.TipoAnalisiV = 1;
    for (auto& n : s.Nodi)
        n.Masse = {};
    for (auto& m : s.Master)
        m.Masse = {};
    for (auto& a : s.Aste)
        a.MassaLin = 0;
    for (auto& p : s.Piastre) {
        p.Masse = {};
        p.Inerzie = {};
        for (auto& l : p.CarLati)
            l.Masse = {};
    }
    std::vector<fem::RisultatiVerifica> out;
    fem::Esito e;
    if (!fem::Risolvi(s, fem::Opzioni{}, nullptr, out, e)) {
        r.Esito.Codice = e.Codice;
        r.Esito.Elemento = e.Elemento;
        r.Esito.Dettaglio = e.Dettaglio;
        return r;
    }
    const auto& casi = out.front().Casi;
    r.Spostamenti.resize(casi.size());
    for (std::size_t c = 1; c < casi.size(); ++c) {
        auto& v = r.Spostamenti[c];
        v.resize(static_cast<std::size_t>(s.NumNodi + 1));
        for (int i = 1; i <= s.NumNodi; ++i)
            for (std::size_t k = 0; k < 6; ++k)
                v[static_cast<std::size_t>(i)][k] = casi[c].Spost[6 * static_cast<std::size_t>(i - 1) + k];
    }
    return r;
}

bool vincoli_truss(const TSefAsta& asta)
{
    const auto& v = asta.VincInt;
    for (int k : {4, 5})
        if (v.Ini(k) > 0 || v.Fin(k) > 0)
            return false;
    return v.Ini(3) <= 0 || v.Fin(3) <= 0;
}

} // namespace corlin
