// Material queries of member sections: material family and unit weight of a
// section type, strengthening jackets, composite columns and the load an
// isolator gives to its node.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

int getMateriale(const nubrel::TInputMovra& m, int tipo)
{
    return m.EditorTipologie.Tipologia(tipo).TipoMateriale;
}

double getPesoSpec(const nubrel::TInputMovra& m, int tipo, uint8_t metodoVerifica)
{
    // The model keeps one unit weight per material whatever the check method.
    (void)metodoVerifica;
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipo);
    if (FormaTipologia(s.Forma) == TFormaTipologia::Composta)
        return s.PesoSpecificoK;
    const int n = s.NumMateriale;
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return 0.0;
    const auto& mat = m.EditorMateriali;
    switch (s.TipoMateriale) {
    case 0:
        return mat.Cls(n).GetPesoSP();
    case 2:
        return mat.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n).PesoSpecifico;
    case 3:
        return mat.Generico(vantor2::TTipoMateriale::Legno, n).PesoSpecifico;
    case 4:
        return mat.Generico(vantor2::TTipoMateriale::Muratura, n).PesoSpecifico;
    default:
        return 0.0;
    }
}

int getTipoAstaSER(const nubrel::TInputMovra& m, int tipo)
{
    // The model holds neither S.E.R. lattice records nor concrete-filled tube
    // types: no section is one of them.
    m.EditorTipologie.Tipologia(tipo); // range check
    return 0;
}

int GetIndTipoConsolidamento(const nubrel::TInputMovra& m, int tipo, int selettore, int tipoCons)
{
    (void)selettore;
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipo);
    const auto& editor = m.EditorConsolidamenti;
    for (int i = 1; i <= std::min<int>(s.NumConsolidamenti, 10); ++i) {
        const int numero = s.Consolidamenti[i]; // strengthening type 1..count
        if (numero < 1 || numero > editor.Conta())
            continue;
        if (editor.Tipo(numero - 1).Tipo == tipoCons)
            return i;
    }
    return 0;
}

double GetParametroPesato_SezCons(const nubrel::TInputMovra& m, int tipo, int quale, double valCons, double valSez)
{
    (void)quale; // moduli E and G are weighted alike
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipo);
    const int ind = GetIndTipoConsolidamento(m, tipo, Dulma_SetCons, 5);
    if (ind < 1)
        return valSez;
    const double t = m.EditorConsolidamenti.Tipo(s.Consolidamenti[ind] - 1).Spessore;
    const std::vector<double> p = vantor2::ParametriSezione(s);
    const double As = p.empty() ? 0.0 : std::fabs(p[0]);
    double Ac = 0;
    if (FormaTipologia(s.Forma) == TFormaTipologia::Rettangolare) {
        Ac = (s.D[1] + 2 * t) * (s.D[2] + 2 * t) - static_cast<double>(s.D[1]) * s.D[2];
    } else if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare) {
        const double d = s.D[1];
        Ac = std::numbers::pi / 4.0 * ((d + 2 * t) * (d + 2 * t) - d * d);
    } else {
        // Other outlines: the jacket's band along the perimeter.
        double perimetro = 0;
        for (const auto& anello : vantor2::VerticiSezione(s))
            for (std::size_t i = 0; i < anello.size(); ++i) {
                const auto& a = anello[i];
                const auto& b = anello[(i + 1) % anello.size()];
                perimetro += std::hypot(b.X - a.X, b.Y - a.Y);
            }
        Ac = perimetro * t + 4 * t * t;
    }
    if (!(Ac + As > 0))
        return valSez;
    return (valCons * Ac + valSez * As) / (Ac + As);
}

TProprietaColonnaMista SEF_Property_ColonnaMista(double As, double Es, double Gs, double ws, double Ac, double Ec,
                                                 double Gc, double wc)
{
    TProprietaColonnaMista r;
    const double A = As + Ac;
    if (!(A > 0))
        return r;
    r.E = (Es * As + Ec * Ac) / A;
    r.G = (Gs * As + Gc * Ac) / A;
    r.PesoSpecifico = (ws * As + wc * Ac) / A;
    return r;
}

// Only at the foot: an isolator column meets two nodes, and its weight
// given at both would count the device twice in the reactions and masses.
float CaricoIsolatoreSuNodo(const nubrel::TInputMovra& m, int piano, int nodo)
{
    float carico = 0;
    const nubrel::TNodo P = m.GestioneNodi.getNodo(piano, nodo);
    for (const auto& pn : m.getAsteNodo(piano, nodo)) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        if (nubrel::AstaOrizzontale(a.TipoAsta) || !m.GestioneAste.eIsolatore(pn.Piano, pn.Num, m.EditorTipologie))
            continue;
        const bool inizio = a.Piano1 == piano && a.Filo1 == nodo;
        const nubrel::TNodo altro =
            inizio ? m.GestioneNodi.getNodo(a.Piano2, a.Filo2) : m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
        if (altro.Z > P.Z)
            carico = m.EditorTipologie.getPesoIsolatore(a.Sezione); // a pendulum gives none
    }
    return carico;
}

} // namespace femprep
