#include "modules/dorarca/UPianiRealiDorarCA.h"

#include <cstddef>

#include "platform/nubrel/Inputmovra.h"

namespace dorarca {

namespace {

bool Verticale(nubrel::TTipoAsta t)
{
    return t == nubrel::TTipoAsta::Pilastro || t == nubrel::TTipoAsta::Asta3DVerticale;
}

bool HaNodi(const nubrel::TInputMovra& m, int p)
{
    return p >= 0 && p <= m.GestioneNodi.numPiani() && m.GestioneNodi.numElementi(p) > 0;
}

} // namespace

bool PianoDiFondazione(const nubrel::TInputMovra& m, int p)
{
    if (!HaNodi(m, p))
        return false;
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        if (m.Plinti.esisteElemento(f, p))
            return true;
    const auto& tip = m.EditorTipologie;
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if ((a.Piano1 == p || a.Piano2 == p) && a.Sezione >= 1 && a.Sezione <= tip.numTipologie() &&
                tip.eFondazione(a.Sezione))
                return true;
        }
    if (p <= m.SolaiPlatee.numPiani())
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n)
            if (m.SolaiPlatee.getTipologiaPiastra(n, p) == 0)
                return true;
    return false;
}

TPianiRealiDorarCA ClassificaPianiReali(const nubrel::TInputMovra& m)
{
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    const auto n = static_cast<std::size_t>(np < 0 ? 0 : np + 1);
    TPianiRealiDorarCA r{std::vector<bool>(n, false), std::vector<bool>(n, false), std::vector<bool>(n, false)};
    for (int p = 0; p <= np; ++p) {
        if (!HaNodi(m, p))
            continue;
        const auto i = static_cast<std::size_t>(p);
        r.PianiRealiValidi[i] = true;
        r.PianiRealiFondaz[i] = PianoDiFondazione(m, p);
        bool verticali = false;
        // The walls of the storey below the level and of the one above.
        for (int s : {p, p + 1})
            verticali = verticali || (s >= 1 && s <= m.Muri.numPiani() && m.Muri.numElementi(s) > 0);
        for (int s = 0; s <= m.GestioneAste.numPiani() && !verticali; ++s)
            for (int k = 1; k <= m.GestioneAste.numElementi(s) && !verticali; ++k) {
                const auto a = m.GestioneAste.getAsta1(s, k);
                verticali = a.Escludi == 0 && (a.Piano1 == p || a.Piano2 == p) && Verticale(a.TipoAsta) &&
                            !m.GestioneAste.eIsolatore(s, k, m.EditorTipologie);
            }
        r.PianiRealiEleVer[i] = verticali;
    }
    return r;
}

} // namespace dorarca
