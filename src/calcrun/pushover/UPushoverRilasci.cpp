#include "calcrun/pushover/UPushoverRilasci.h"

#include <algorithm>
#include <cmath>

#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/TFeCalcolo_Nl.h"

namespace calcrun {

namespace {

double Distanza(const TNodoPushover& a, const TNodoPushover& b)
{
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

bool NodoValido(const TModelloPushover& m, int n)
{
    return n >= 1 && std::size_t(n) < m.Nodi.size();
}

// End stiffness of the linear solver's connection for freedom k (0..5) of a
// member of length L, cracked: EA/L, 3EIz/L³, 3EIy/L³, GJ/L, 3EIy/L, 3EIz/L.
double RigidezzaRiferimento(int k, const std::array<double, 4>& f, double E, double G, double A, double J, double Iy,
                            double Iz, double L)
{
    const double EA = E * A * f[0], EIy = E * Iy * f[1], EIz = E * Iz * f[2], GJ = G * J * f[3];
    switch (k) {
    case 0: return EA / L;
    case 1: return 3 * EIz / (L * L * L);
    case 2: return 3 * EIy / (L * L * L);
    case 3: return GJ / L;
    case 4: return 3 * EIy / L;
    default: return 3 * EIz / L;
    }
}

// The reference stiffness of freedom k (0..5) over a release segment of
// length Ls, by which a coefficient becomes a spring.
double RigidezzaSegmento(int k, double E, double G, double A, double J, double Iy, double Iz, double Ls)
{
    switch (k) {
    case 0: return E * A / Ls;
    case 1: return 12 * E * Iz / (Ls * Ls * Ls);
    case 2: return 12 * E * Iy / (Ls * Ls * Ls);
    case 3: return G * J / Ls;
    case 4: return 4 * E * Iy / Ls;
    default: return 4 * E * Iz / Ls;
    }
}

double Valore(const std::array<double, 12>& v, int gdl, bool inizio)
{
    return v[std::size_t(2 * (gdl - 1) + (inizio ? 0 : 1))];
}

} // namespace

double LunghezzaSegmentoRilascio(double L)
{
    return std::min(1.0, 0.01 * std::max(L, 0.0));
}

bool presenzaVincInt(int gdl, bool inizio, const TAstaPushover& a)
{
    if (gdl < 1 || gdl > 6)
        return false;
    const double v = Valore(a.VincInt, gdl, inizio);
    return a.VincIntFattori ? v < 1.0 : v < corlin::VincInternoMax;
}

bool PresenzaVincoloInterno(bool inizio, const TAstaPushover& a)
{
    for (int g = 1; g <= 6; ++g)
        if (presenzaVincInt(g, inizio, a))
            return true;
    return false;
}

TVincIntSef getValoreVincoliInterni(const std::array<double, 4>& parametri, bool fattori, double E, double G,
                                    double A, double J, double Iy, double Iz, double L,
                                    const std::array<double, 12>& gradi)
{
    TVincIntSef r;
    for (int k = 0; k < 6; ++k)
        for (int e = 0; e < 2; ++e) {
            const double g = gradi[std::size_t(2 * k + e)];
            double v = 1;
            if (fattori) {
                v = std::isfinite(g) ? std::clamp(g, 0.0, 1.0) : 1.0;
            } else if (!(g < corlin::VincInternoMax)) {
                v = 1;
            } else if (g > 0) {
                // The typed spring cracks with the member (as in the linear
                // solver), so its degree is the uncracked one.
                const double kr = RigidezzaRiferimento(k, parametri, E, G, A, J, Iy, Iz, L);
                const double K = g * corlin::FattoreFessuratoVincolo(parametri, k);
                v = kr > 0 && std::isfinite(kr) ? K / (K + kr) : 1.0;
            } else {
                v = 0;
            }
            r.V[std::size_t(2 * k + e)] = v;
        }
    return r;
}

TCoefficientiStiffness CoefficientiStiffness(const std::array<double, 4>& parametri, double E, double G, double A,
                                             double J, double Iy, double Iz, double L, const TVincIntSef& v)
{
    TCoefficientiStiffness c{};
    const double Ls = LunghezzaSegmentoRilascio(L);
    for (int k = 0; k < 6; ++k)
        for (int e = 0; e < 2; ++e) {
            const int d = 1 + k + 6 * e;
            const double f = e == 0 ? v.Ini(k) : v.Fin(k);
            if (f >= 1) {
                c[d][d] = 1;
                continue;
            }
            // The linear solver's spring v/(1 − v)·kref, carried by a hinge
            // of length Ls/3 as a section stiffness of spring·Ls/3.
            const double molla = f > 0 ? f / (1 - f) * RigidezzaRiferimento(k, parametri, E, G, A, J, Iy, Iz, L) : 0;
            const double ks = RigidezzaSegmento(k, E, G, A, J, Iy, Iz, Ls);
            c[d][d] = Ls > 0 && ks > 0 ? molla * Ls / 3 / ks : 0;
        }
    return c;
}

void PreparaRilasciPushover(TModelloPushover& m)
{
    if (m.RilasciPreparati)
        return;
    m.RilasciPreparati = true;
    const std::size_t na = m.Aste.size();
    m.IndNodiZL_Eini.assign(na, 0);
    m.IndNodiZL_Efin.assign(na, 0);
    m.SegmentiRilascio.assign(1, {});
    for (std::size_t i = 1; i < na; ++i) {
        auto& a = m.Aste[i];
        if (a.Tipo == 3 || a.Ruolo != TRuoloAstaPushover::Telaio || !NodoValido(m, a.NodoI) || !NodoValido(m, a.NodoJ))
            continue;
        const bool ri = PresenzaVincoloInterno(true, a), rj = PresenzaVincoloInterno(false, a);
        if (!ri && !rj)
            continue;
        const TNodoPushover ni = m.Nodi[std::size_t(a.NodoI)], nj = m.Nodi[std::size_t(a.NodoJ)];
        const double L = Distanza(ni, nj);
        const double Lf = L - a.ZonaRigidaI - a.ZonaRigidaJ;
        const double Ls = LunghezzaSegmentoRilascio(Lf);
        // A member too short for its segments keeps its ends as they are.
        if (!(L > 0) || !(Ls > 0) || !(Lf - (int(ri) + int(rj)) * Ls > 0.1))
            continue;
        const double ux = (nj.X - ni.X) / L, uy = (nj.Y - ni.Y) / L, uz = (nj.Z - ni.Z) / L;
        auto nuovoNodo = [&](const TNodoPushover& da, double d, int origine) {
            TNodoPushover n;
            n.X = da.X + ux * d;
            n.Y = da.Y + uy * d;
            n.Z = da.Z + uz * d;
            n.Piano = -1;
            n.NodoOrigine = origine;
            m.Nodi.push_back(n);
            return int(m.Nodi.size()) - 1;
        };
        // The release node at the end of the rigid zone when the zone holds
        // the segment's flexible length: the member keeps its whole flexible
        // length and its hinge sits where the linear solver releases the
        // end. Past a shorter zone otherwise.
        auto distanza = [&](double zona) { return zona >= Ls ? zona : zona + Ls; };
        if (ri) {
            const double d = distanza(a.ZonaRigidaI);
            const int r = nuovoNodo(ni, d, a.NodoI);
            m.SegmentiRilascio.push_back({a.NodoI, r, int(i), true, d - Ls, 0, a.ZonaRigidaI});
            m.IndNodiZL_Eini[i] = r;
            a.NodoI = r;
            a.ZonaRigidaI = 0;
        }
        if (rj) {
            const double d = distanza(a.ZonaRigidaJ);
            const int r = nuovoNodo(nj, -d, a.NodoJ);
            m.SegmentiRilascio.push_back({r, a.NodoJ, int(i), false, 0, d - Ls, a.ZonaRigidaJ});
            m.IndNodiZL_Efin[i] = r;
            a.NodoJ = r;
            a.ZonaRigidaJ = 0;
        }
    }
}

int GetIndiceZLEstremo(bool inizio, const TModelloPushover& m, int asta, const std::vector<int>& indNodiZL)
{
    if (asta < 1 || std::size_t(asta) >= indNodiZL.size() || indNodiZL[std::size_t(asta)] == 0)
        return 0;
    const int r = indNodiZL[std::size_t(asta)];
    for (std::size_t s = 1; s < m.SegmentiRilascio.size(); ++s) {
        const auto& g = m.SegmentiRilascio[s];
        if (g.Asta == asta && g.Inizio == inizio && (inizio ? g.NodoJ : g.NodoI) == r)
            return int(s);
    }
    return 0;
}

TMolleRilascio MolleRilascio(const TAstaPushover& a, const TElasticaPushover& e, bool inizio, double Lmembro,
                             double Ls)
{
    TMolleRilascio r;
    const auto v = getValoreVincoliInterni(a.ParamRigFes, a.VincIntFattori, e.E, e.G, e.A, e.J, e.Iy, e.Iz, Lmembro,
                                           a.VincInt);
    const auto c = CoefficientiStiffness(a.ParamRigFes, e.E, e.G, e.A, e.J, e.Iy, e.Iz, Lmembro, v);
    for (std::size_t k = 0; k < 6; ++k) {
        const int g = TMolleRilascio::Gdl[k];
        if (!presenzaVincInt(g, inizio, a)) {
            r.Rigidezza[k] = RigidezzaBloccataNL;
            continue;
        }
        const int d = g + (inizio ? 0 : 6);
        const double ks = Ls > 0 ? c[std::size_t(d)][std::size_t(d)] * RigidezzaSegmento(g - 1, e.E, e.G, e.A, e.J,
                                                                                            e.Iy, e.Iz, Ls)
                                 : 0;
        r.Rigidezza[k] = std::max<double>(RigidezzaMinimaMollaNL, ks);
    }
    return r;
}

std::array<double, 3> BraccioNodoDalCorpo(const TModelloPushover& m, const std::vector<bool>& suCorpo, int n)
{
    if (n < 1 || std::size_t(n) >= suCorpo.size() || !suCorpo[std::size_t(n)] ||
        std::size_t(n) >= m.Nodi.size())
        return {};
    const auto& nd = m.Nodi[std::size_t(n)];
    if (nd.Master < 1 || std::size_t(nd.Master) >= m.Master.size())
        return {};
    const auto* corpo = &m.Master[std::size_t(nd.Master)];
    if (corpo->Tipo == 3) {
        if (corpo->Padre < 1 || std::size_t(corpo->Padre) >= m.Master.size())
            return {};
        corpo = &m.Master[std::size_t(corpo->Padre)];
    }
    if (corpo->Tipo != 2)
        return {};
    return {nd.X - corpo->X, nd.Y - corpo->Y, nd.Z - corpo->Z};
}

int AggiungiElementoRilascio(corlin::TFeCalcolo_Nl& fe, bool& esito, const TModelloPushover& m, int asta,
                             bool inizio, const std::vector<int>& tagNodi, const TElasticaPushover& e,
                             int tipoTrasformazione, const std::array<double, 3>& vettore, TContatoriNL contatori,
                             const std::vector<bool>& suCorpo)
{
    const auto& lista = inizio ? m.IndNodiZL_Eini : m.IndNodiZL_Efin;
    const int s = GetIndiceZLEstremo(inizio, m, asta, lista);
    if (s == 0)
        return 0;
    const auto& SegmentoRilascio = m.SegmentiRilascio[std::size_t(s)];
    const auto& a = m.Aste[std::size_t(asta)];
    const auto& ni = m.Nodi[std::size_t(SegmentoRilascio.NodoI)];
    const auto& nj = m.Nodi[std::size_t(SegmentoRilascio.NodoJ)];
    const double Ld = Distanza(ni, nj);
    const double Ls = Ld - SegmentoRilascio.ZonaRigidaI - SegmentoRilascio.ZonaRigidaJ;
    // The member's flexible length, for the linear solver's end stiffness.
    double Lmembro = Distanza(m.Nodi[std::size_t(NodoStruttura(m, a.NodoI))],
                              m.Nodi[std::size_t(NodoStruttura(m, a.NodoJ))]) -
                     a.ZonaRigidaI - a.ZonaRigidaJ;
    for (const bool estremo : {true, false})
        if (const int k = GetIndiceZLEstremo(estremo, m, asta, estremo ? m.IndNodiZL_Eini : m.IndNodiZL_Efin))
            Lmembro -= m.SegmentiRilascio[std::size_t(k)].ZonaRigidaAsta;
    const auto molle = MolleRilascio(a, e, inizio, Lmembro, Ls);
    std::vector<int> materiali, codici;
    for (std::size_t k = 0; k < 6; ++k) {
        const int t = ++contatori.Tag;
        materiali.push_back(t);
        codici.push_back(TMolleRilascio::Codici[k]);
        if (esito)
            esito = fe.Aggiungi_Materiale_ELA_01(t, molle.Rigidezza[k], 0.0);
    }
    const int q = ++contatori.Sezioni;
    fe.Aggiungi_Sezione_Aggregatore(q, materiali, codici, -1);
    const int r = ++contatori.Elementi;
    // The segment's own transformation: the member's orientation, and the
    // rigid zone only at the structure's node (the release node lies on the
    // member's axis).
    const double ux = Ld > 0 ? (nj.X - ni.X) / Ld : 0, uy = Ld > 0 ? (nj.Y - ni.Y) / Ld : 0,
                 uz = Ld > 0 ? (nj.Z - ni.Z) / Ld : 0;
    const double zi = SegmentoRilascio.ZonaRigidaI, zj = SegmentoRilascio.ZonaRigidaJ;
    const int tagI = tagNodi.at(std::size_t(SegmentoRilascio.NodoI));
    const int tagJ = tagNodi.at(std::size_t(SegmentoRilascio.NodoJ));
    const auto bi = BraccioNodoDalCorpo(m, suCorpo, SegmentoRilascio.NodoI);
    const auto bj = BraccioNodoDalCorpo(m, suCorpo, SegmentoRilascio.NodoJ);
    if (esito)
        esito = fe.Aggiungi_Trasformazione_Geom(r, tipoTrasformazione, vettore[0], vettore[1], vettore[2],
                                                bi[0] + ux * zi, bi[1] + uy * zi, bi[2] + uz * zi, bj[0] - ux * zj,
                                                bj[1] - uy * zj, bj[2] - uz * zj);
    // The springs sit in a hinge of a third of the segment at the release node.
    const double lpI = inizio ? 0.0 : Ls / 3, lpJ = inizio ? Ls / 3 : 0.0;
    if (esito)
        esito = fe.Aggiungi_Elemento_Beam_Hinges_3D(r, tagI, tagJ, q, lpI, q, lpJ, e.E, e.A, e.Iz, e.Iy, e.G, e.J, r,
                                                    0.0, 10, 1E-10, ParametroCerniereNL, e.As, e.As);
    return r;
}

int NodoStruttura(const TModelloPushover& m, int nodo)
{
    if (NodoValido(m, nodo) && m.Nodi[std::size_t(nodo)].NodoOrigine > 0)
        return m.Nodi[std::size_t(nodo)].NodoOrigine;
    return nodo;
}

} // namespace calcrun
