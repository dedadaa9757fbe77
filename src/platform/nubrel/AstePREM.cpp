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

namespace {

// Points closer than this (cm) are one point, as the solver's mesh joins them.
constexpr double TolAppoggio = 1.0;

// Whether the point lies on the sides of the wall's outline: its base, its
// top (which follows the end level changes) or its two end edges. The wall
// meshes take the model nodes on their sides as their own nodes, so a beam
// ending there rests on the wall.
bool SulContornoMuro(const TMur& w, double x, double y, double z)
{
    const double dx = w.X2 - w.X1, dy = w.Y2 - w.Y1, L = std::hypot(dx, dy);
    if (!(L > 0) || !(w.Altezza > 0))
        return false;
    const double u = ((x - w.X1) * dx + (y - w.Y1) * dy) / L;
    const double d = std::fabs((x - w.X1) * dy - (y - w.Y1) * dx) / L;
    if (d > TolAppoggio || u < -TolAppoggio || u > L + TolAppoggio)
        return false;
    const double t = std::clamp(u / L, 0.0, 1.0);
    const double v = z - (w.Z1 + (w.Z2 - w.Z1) * t);
    const double cima = w.Altezza + w.DeltaZIni + (w.DeltaZFin - w.DeltaZIni) * t;
    if (v < -TolAppoggio || v > cima + TolAppoggio)
        return false;
    return std::fabs(v) <= TolAppoggio || std::fabs(v - cima) <= TolAppoggio || u <= TolAppoggio ||
           u >= L - TolAppoggio;
}

// Distance of a point from a segment (cm).
double DistanzaSegmento(const TNodo& a, const TNodo& b, double x, double y, double z)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double L2 = dx * dx + dy * dy + dz * dz;
    const double t = L2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy + (z - a.Z) * dz) / L2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy), z - (a.Z + t * dz));
}

} // namespace

bool TGestioneAste::EstremoLibero(int piano, int num, int pianoNodo, int nodo) const
{
    const auto& m = Modello();
    if (nodo < 1 || nodo > m.GestioneNodi.numElementi(pianoNodo))
        return false;
    const TNodo n = m.GestioneNodi.getNodo(pianoNodo, nodo);
    // A support that holds the end up: the vertical restraint, a vertical
    // spring or a plinth (its type restrains the node or gives it springs).
    // A restraint that leaves the end free to drop carries nothing.
    constexpr uint16_t VincoloZ = 4;
    if ((n.Vincoli & VincoloZ) != 0 || n.Molle[3] > 0 || n.TipoPlinto > 0)
        return false;
    // Any other member ending there: a column, a beam.
    for (const auto& pn : m.getAsteNodo(pianoNodo, nodo))
        if (pn.Piano != piano || pn.Num != num)
            return false;
    // A wall ending on the node's fixed line (the wall of this storey has
    // its top there, the one of the storey above its foot), or whose
    // outline passes through the node.
    for (int s = 0; s <= MaxPiani; ++s)
        for (int k = 1; k <= m.Muri.numElementi(s); ++k) {
            const TMur w = m.Muri.getMuro(k, s);
            if (n.Tipo == 0 && (s == pianoNodo || s == pianoNodo + 1) && (w.Filo1 == nodo || w.Filo2 == nodo))
                return false;
            if (SulContornoMuro(w, n.X, n.Y, n.Z))
                return false;
        }
    // Another member passing through the node, or ending on a coincident
    // node: the solver splits a member at the nodes of its storeys that lie
    // on it and joins coincident nodes.
    for (int s = 0; s <= MaxPiani; ++s)
        for (int k = 1; k <= numElementi(s); ++k) {
            if (s == piano && k == num)
                continue;
            const auto& b = Elem(s, k).Asta;
            if (pianoNodo < std::min(b.Piano1, b.Piano2) || pianoNodo > std::max(b.Piano1, b.Piano2))
                continue;
            if (b.Filo1 < 1 || b.Filo1 > m.GestioneNodi.numElementi(b.Piano1) || b.Filo2 < 1 ||
                b.Filo2 > m.GestioneNodi.numElementi(b.Piano2))
                continue;
            const TNodo A = m.GestioneNodi.getNodo(b.Piano1, b.Filo1);
            const TNodo B = m.GestioneNodi.getNodo(b.Piano2, b.Filo2);
            if (DistanzaSegmento(A, B, n.X, n.Y, n.Z) <= TolAppoggio)
                return false;
        }
    return true;
}

bool TGestioneAste::eMensola(int piano, int num) const
{
    const auto& a = Elem(piano, num).Asta;
    if (!AstaOrizzontale(a.TipoAsta))
        return false;
    return EstremoLibero(piano, num, a.Piano1, a.Filo1) || EstremoLibero(piano, num, a.Piano2, a.Filo2);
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
