// Lattice beams of the model: which members they are, the floor loads of
// their two construction phases, and the supports that the first phase
// looks at (cantilevers, wall groups).
#include <algorithm>
#include <cmath>

#include "platform/nubrel/Gestioneaste.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

const vantor2::TSezione* SezioneAsta(const TInputMovra& m, const TAstaMovra& a)
{
    if (a.Sezione <= 0 || a.Sezione > m.EditorTipologie.numTipologie())
        return nullptr;
    return &m.EditorTipologie.Tipologia(a.Sezione);
}

// Weight of the slab panels that rest on a beam between two fixed lines
// (daN/m, downward negative): each side carries half its span of simply
// supported joists, as the slab loads of the beams in the analysis.
double PesoSolaioSuTrave(const TInputMovra& m, int piano, int f1, int f2)
{
    const int n = m.Carichi.getNumCaricoFF(f1, f2, piano);
    if (n <= 0)
        return 0.0;
    const TCarico c = m.Carichi.getCarico(n, piano);
    if (c.Tipo != 5)
        return 0.0;
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    double q = 0.0;
    auto lato = [&](int tipo, float luce) {
        if (tipo < 1 || tipo > static_cast<int>(tipi.size()) || !(luce > 0))
            return;
        q -= tipi[static_cast<std::size_t>(tipo - 1)].Solaio.PesoProprio * (luce / 2.0 / 100.0);
    };
    lato(c.TipoSolaio1, c.LuceDx);
    lato(c.TipoSolaio2, c.LuceSx);
    return q;
}

} // namespace

bool TGestioneAste::ePREM(int piano, int num) const
{
    const vantor2::TSezione* s = SezioneAsta(Modello(), Elem(piano, num).Asta);
    return s != nullptr && FormaTipologia(s->Forma) == TFormaTipologia::Prem;
}

bool TGestioneAste::eTBS(int piano, int num) const
{
    const vantor2::TSezione* s = SezioneAsta(Modello(), Elem(piano, num).Asta);
    return s != nullptr && s->TipoAstaREP_BEAM != 0;
}

bool TGestioneAste::presenzaAstePREM() const
{
    if (!modello_)
        return false;
    for (int s = 0; s <= MaxPiani; ++s)
        for (int n = 1; n <= numElementi(s); ++n)
            if (ePREM(s, n))
                return true;
    return false;
}

void TGestioneAste::getCaricoDaPianta_PREM(int piano, int num, float& fase1Ini, float& fase1Fin, float& fase2Ini,
                                           float& fase2Fin) const
{
    const auto& a = Elem(piano, num).Asta;
    fase1Ini = fase1Fin = fase2Ini = fase2Fin = 0.0f;
    if (!AstaOrizzontale(a.TipoAsta))
        return;
    const auto& m = Modello();
    if (a.TipoAsta == TTipoAsta::Trave) {
        const double q = PesoSolaioSuTrave(m, piano, a.Filo1, a.Filo2);
        fase1Ini = fase1Fin = static_cast<float>(q);
    }
    fase2Ini = a.GIni.QzGlob;
    fase2Fin = a.GFin.QzGlob;
}

bool TGestioneAste::eMensola(int piano, int num) const
{
    const auto& a = Elem(piano, num).Asta;
    if (!AstaOrizzontale(a.TipoAsta))
        return false;
    const auto& m = Modello();
    auto libero = [&](int p, int nodo) {
        if (nodo < 1 || nodo > m.GestioneNodi.numElementi(p))
            return false;
        if (m.GestioneNodi.getNodo(p, nodo).Vincoli != 0)
            return false;
        for (const auto& pn : m.getAsteNodo(p, nodo))
            if (pn.Piano != piano || pn.Num != num)
                return false;
        return true;
    };
    return libero(a.Piano1, a.Filo1) || libero(a.Piano2, a.Filo2);
}

int TGestioneAste::getGruppoMuri(int piano, int num) const
{
    const auto& a = Elem(piano, num).Asta;
    if (!AstaOrizzontale(a.TipoAsta))
        return 0;
    const auto& m = Modello();
    if (a.Filo1 < 1 || a.Filo1 > m.GestioneNodi.numElementi(a.Piano1) || a.Filo2 < 1 ||
        a.Filo2 > m.GestioneNodi.numElementi(a.Piano2))
        return 0;
    const TNodo A = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
    const TNodo B = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    const double dx = B.X - A.X, dy = B.Y - A.Y, L = std::hypot(dx, dy);
    if (!(L > 0))
        return 0;
    // Distance in plan of a point from the beam's line (cm).
    auto distanza = [&](double x, double y) { return std::fabs((x - A.X) * dy - (y - A.Y) * dx) / L; };
    for (int p = piano; p <= std::min(piano + 1, MaxPiani); ++p)
        for (int w = 1; w <= m.Muri.numElementi(p); ++w) {
            const TMur muro = m.Muri.getMuro(w, p);
            if (muro.CodiceGruppo <= 0)
                continue;
            const bool tocca = muro.Filo1 == a.Filo1 || muro.Filo1 == a.Filo2 || muro.Filo2 == a.Filo1 ||
                               muro.Filo2 == a.Filo2;
            if (tocca && distanza(muro.X1, muro.Y1) <= 1.0 && distanza(muro.X2, muro.Y2) <= 1.0)
                return muro.CodiceGruppo;
        }
    return 0;
}

bool TGestioneAste::VerificaPresenzaGruppoFilo(int gruppo, int piano, int filo) const
{
    if (gruppo <= 0 || filo <= 0)
        return false;
    const auto& m = Modello();
    for (int p = std::max(piano, 0); p <= std::min(piano + 1, MaxPiani); ++p)
        for (int w = 1; w <= m.Muri.numElementi(p); ++w) {
            const TMur muro = m.Muri.getMuro(w, p);
            if (muro.CodiceGruppo == gruppo && (muro.Filo1 == filo || muro.Filo2 == filo))
                return true;
        }
    return false;
}

} // namespace nubrel
